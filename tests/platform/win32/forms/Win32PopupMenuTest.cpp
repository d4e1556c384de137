/*
 * Checks Win32PopupMenu, which turns a form's menu tree into a native popup menu. The design holds
 * one hidden top menu whose items are a plain item, a separator, a submenu built from a
 * three-element menu array with one checked element, and an invisible item. The tests read the
 * built HMENU back through the menu API and map command ids back to the form's items with item().
 * They also check the TrackPopupMenu flags that trackFlags derives, and run a real popup whose
 * queued keys choose an item.
 */
#include "platform/win32/forms/Win32PopupMenu.h"

#include "platform/win32/forms/FormsFixture.h"

#include <string>

namespace tarnwick::win32 {
namespace {

// Three elements of one menu array, told apart by index; only index 1 is checked.
constexpr forms::MenuDesign kTunes[] = {
    { .name = u"menu_Tune", .index = 0, .caption = u"Tune" },
    { .name = u"menu_Tune", .index = 1, .caption = u"Tune", .checked = true },
    { .name = u"menu_Tune", .index = 2, .caption = u"Tune" },
};

// A caption of "-" becomes a separator, and visible = false keeps an item out of the popup, so
// these four items give three.
constexpr forms::MenuDesign kItems[] = {
    { .name = u"menu_About", .caption = u"&About" },
    { .name = u"menu_Bar", .caption = u"-" },
    { .name = u"menu_Tunes", .caption = u"&Tunes", .children = kTunes },
    { .name = u"menu_Hidden", .caption = u"Hidden", .visible = false },
};

forms::FormDesign menuDesign()
{
    forms::FormDesign design;
    design.name = u"frmMenu";
    design.clientWidth = 3000;
    design.clientHeight = 3000;
    // The top menu is hidden yet still serves as the popup's source.
    design.menus.push_back(
        { .name = u"menu", .caption = u"&Menu", .visible = false, .children = kItems });
    return design;
}

std::wstring itemText(HMENU menu, int position)
{
    wchar_t text[64] {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

using Win32PopupMenuTest = FormsFixture;

TEST_F(Win32PopupMenuTest, BuildsTheVisibleItemsWithChecksAndTheDefaultItem)
{
    const forms::FormDesign design = menuDesign();
    forms::Form& form = load(design);
    // The second argument names the default item, which GetMenuDefaultItem reports by position,
    // here 0.
    const Win32PopupMenu popup(form.menu(u"menu"), &form.menu(u"menu_About"));
    const HMENU menu = popup.handle();

    ASSERT_EQ(::GetMenuItemCount(menu), 3) << "the hidden item is left out";
    EXPECT_EQ(itemText(menu, 0), L"&About");
    EXPECT_EQ(::GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR, UINT { MF_SEPARATOR });
    EXPECT_EQ(::GetMenuDefaultItem(menu, TRUE, 0), 0u);

    const HMENU tunes = ::GetSubMenu(menu, 2);
    ASSERT_NE(tunes, nullptr);
    ASSERT_EQ(::GetMenuItemCount(tunes), 3);
    for (int position = 0; position < 3; ++position) {
        const bool checked = ::GetMenuState(tunes, position, MF_BYPOSITION) & MF_CHECKED;
        EXPECT_EQ(checked, position == 1) << position;
    }
    // item() maps a command id back to the form's menu element, even for an array element inside a
    // submenu.
    const UINT secondTune = ::GetMenuItemID(tunes, 1);
    EXPECT_EQ(popup.item(secondTune), &form.menu(u"menu_Tune", 1));
    EXPECT_EQ(popup.item(::GetMenuItemID(menu, 0)), &form.menu(u"menu_About"));
    // TrackPopupMenu with TPM_RETURNCMD answers 0 when nothing was chosen, so 0 must map to no
    // item.
    EXPECT_EQ(popup.item(0), nullptr) << "a menu closed without a choice";
}

TEST(Win32PopupMenuFlags, MapTheAlignmentAndTheRightButton)
{
    struct Row {
        std::int32_t flags;
        UINT expected;
    };
    const Row rows[] = {
        { 0, TPM_LEFTALIGN | TPM_LEFTBUTTON },
        { 4, TPM_CENTERALIGN | TPM_LEFTBUTTON },
        { 2, TPM_LEFTALIGN | TPM_RIGHTBUTTON },
        { 6, TPM_CENTERALIGN | TPM_RIGHTBUTTON },
        { 8, TPM_RIGHTALIGN | TPM_LEFTBUTTON },
        { 4 | 16, TPM_CENTERALIGN | TPM_VCENTERALIGN },
        { 32, TPM_BOTTOMALIGN },
    };
    // Only the alignment bits and TPM_RIGHTBUTTON are compared, so any other bit trackFlags sets
    // leaves a row's result alone; TPM_RETURNCMD is checked separately.
    const UINT alignment = TPM_CENTERALIGN | TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_BOTTOMALIGN;
    for (const Row& row : rows) {
        const UINT flags = Win32PopupMenu::trackFlags(row.flags);
        EXPECT_EQ(flags & (alignment | TPM_RIGHTBUTTON), row.expected) << row.flags;
        EXPECT_TRUE(flags & TPM_RETURNCMD) << "the choice is answered, not posted";
    }
}

TEST_F(Win32PopupMenuTest, RaisesTheChosenItemsClickBeforeReturning)
{
    const forms::FormDesign design = menuDesign();
    // -2 is neither a real index nor the -1 a non-array item's Click carries, so it shows whether
    // Click ran at all.
    std::int16_t clicked = -2;
    forms::FormEvents events;
    events.bind(u"menu_About", forms::Event::Click,
        [&](forms::EventArgs& click) { clicked = click.index; });
    forms::Form& form = load(design, std::move(events));
    form.Show();
    pump();
    // The menu's own loop takes the keys queued for the form's window: down to the first
    // item, then Enter.
    ::PostMessageW(window(form), WM_KEYDOWN, VK_DOWN, 1);
    ::PostMessageW(window(form), WM_KEYDOWN, VK_RETURN, 1);
    // PopupMenu blocks in the menu's own loop until a choice is made, so the keys must be queued
    // beforehand, and the Click must already have run when it returns.
    form.PopupMenu(form.menu(u"menu"), 0, 150, 150, nullptr);
    EXPECT_EQ(clicked, -1);
}

} // namespace
} // namespace tarnwick::win32
