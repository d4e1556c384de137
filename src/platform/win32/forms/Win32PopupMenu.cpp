/*
 * Builds a native pop-up menu from a forms menu tree and maps the chosen command back to its item.
 * Leaf items get command ids 1, 2, 3 in the order they are appended, each its position in m_items
 * plus one, which leaves 0 for no choice, the answer TrackPopupMenuEx gives with TPM_RETURNCMD
 * when the menu is dismissed.
 */
#include "platform/win32/forms/Win32PopupMenu.h"

#include "platform/forms/Menu.h"
#include "platform/forms/Units.h"
#include "platform/win32/WideText.h"

#include <string>

namespace tarnwick::win32 {

Win32PopupMenu::Win32PopupMenu(const forms::Menu& menu, const forms::Menu* defaultItem)
    : m_menu(::CreatePopupMenu())
    , m_default(defaultItem)
{
    addItems(m_menu.get(), menu);
}

void Win32PopupMenu::addItems(HMENU into, const forms::Menu& parent)
{
    for (const auto& child : parent.children()) {
        // A hidden item is left out together with all its children.
        if (!child->Visible())
            continue;
        if (child->isSeparator()) {
            ::AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring caption = wide(child->Caption());
        // A submenu entry gets no command id; only leaves can be chosen.
        if (!child->children().empty()) {
            // The submenu belongs to this menu from here on and goes with it.
            const HMENU submenu = ::CreatePopupMenu();
            addItems(submenu, *child);
            ::AppendMenuW(
                into, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
        } else {
            // Pushed before appending, so m_items.size() is this item's id: the first leaf gets 1.
            m_items.push_back(child.get());
            ::AppendMenuW(into, MF_STRING | (child->Checked() ? MF_CHECKED : MF_UNCHECKED),
                m_items.size(), caption.c_str());
        }
        // The default is found by position as the entry just appended, which covers submenu
        // entries and leaves alike.
        if (child.get() == m_default)
            ::SetMenuDefaultItem(into, static_cast<UINT>(::GetMenuItemCount(into) - 1), TRUE);
    }
}

forms::Menu* Win32PopupMenu::item(UINT command) const
{
    // Command 0 means the menu was dismissed without a choice.
    if (command == 0 || command > m_items.size())
        return nullptr;
    return m_items[command - 1];
}

UINT Win32PopupMenu::trackFlags(std::int32_t flags)
{
    // TPM_NONOTIFY keeps WM_COMMAND from reaching the owner; the choice comes back as the return
    // value instead.
    UINT track = TPM_RETURNCMD | TPM_NONOTIFY;
    // Centre wins over right when both flags are set, and vertical centre wins over bottom.
    if (flags & forms::kPopupCenterAlign)
        track |= TPM_CENTERALIGN;
    else if (flags & forms::kPopupRightAlign)
        track |= TPM_RIGHTALIGN;
    else
        track |= TPM_LEFTALIGN;
    if (flags & forms::kPopupVerticalCentre)
        track |= TPM_VCENTERALIGN;
    else if (flags & forms::kPopupBottomAlign)
        track |= TPM_BOTTOMALIGN;
    else
        track |= TPM_TOPALIGN;
    track |= (flags & forms::kPopupRightButton) ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    return track;
}

forms::Menu* Win32PopupMenu::track(HWND owner, POINT screen, std::int32_t flags) const
{
    // A menu whose owner is not in the foreground would not close when the user clicks
    // elsewhere; the posted message lets it close at once after a choice.
    ::SetForegroundWindow(owner);
    const BOOL command
        = ::TrackPopupMenuEx(m_menu.get(), trackFlags(flags), screen.x, screen.y, owner, nullptr);
    ::PostMessageW(owner, WM_NULL, 0, 0);
    return item(static_cast<UINT>(command));
}

} // namespace tarnwick::win32
