/*
 * Makes the child windows of one form's controls and keeps them in step with the controls. create
 * walks the controls in window order, making a BUTTON or STATIC window with control id 100 plus
 * its position, subclassing it with the filter and applying caption, colours, value and picture;
 * apply repeats one such step when a property changes. Each entry pairs a control with its window,
 * brush and icon, found by linear search. backgroundBrush and drawImage paint controls from the
 * form's image.
 */
#include "platform/win32/forms/ControlWindows.h"

#include "platform/forms/Form.h"
#include "platform/win32/WideText.h"
#include "platform/win32/forms/FormImage.h"
#include "platform/win32/forms/PictureIcon.h"

#include <algorithm>
#include <string>

namespace tarnwick::win32 {

namespace {

// Ids are this plus the entry's position, so controlWithId maps 103 back to the fourth entry.
constexpr int kFirstControlId = 100;

struct WindowKind {
    const wchar_t* className;
    DWORD style;
};

WindowKind kindOf(const forms::Control& control)
{
    switch (control.kind()) {
    case forms::ControlKind::CommandButton:
        return { L"BUTTON", BS_PUSHBUTTON };
    case forms::ControlKind::OptionButton:
        return { L"BUTTON", BS_AUTORADIOBUTTON };
    case forms::ControlKind::Label:
        // Labels report clicks, which the program may handle.
        return { L"STATIC", SS_LEFT | SS_NOTIFY };
    case forms::ControlKind::Image:
        return { L"STATIC", SS_OWNERDRAW | SS_NOTIFY };
    case forms::ControlKind::Timer:
        break;
    }
    return { nullptr, 0 };
}

// The windows' order: the controls that take the focus in the form's tab order, then the
// others in the design's order.
std::vector<forms::Control*> windowOrder(const forms::Form& form)
{
    std::vector<forms::Control*> ordered = form.focusOrder();
    for (const auto& control : form.controls()) {
        if (!control->takesFocus() && control->kind() != forms::ControlKind::Timer)
            ordered.push_back(control.get());
    }
    return ordered;
}

} // namespace

ControlWindows::ControlWindows(forms::ScreenScale scale, const forms::FontDesign& formFont,
    SUBCLASSPROC filter, DWORD_PTR filterData)
    : m_scale(scale)
    , m_fonts(formFont, scale)
    , m_filter(filter)
    , m_filterData(filterData)
{
}

ControlWindows::~ControlWindows()
{
    // The windows go before their fonts, brushes and icons.
    for (const auto& entry : m_entries) {
        // A window already destroyed is skipped; the subclass, id 0 as set in create, comes off
        // before the window goes, so the filter sees none of its destruction messages.
        if (::IsWindow(entry->window)) {
            ::RemoveWindowSubclass(entry->window, m_filter, 0);
            ::DestroyWindow(entry->window);
        }
    }
}

void ControlWindows::create(HWND parent, const forms::Form& form)
{
    // Stored first because createWindow makes every window a child of it.
    m_parent = parent;
    bool inOptions = false;
    for (forms::Control* control : windowOrder(form)) {
        const bool option = control->kind() == forms::ControlKind::OptionButton;
        auto entry = std::make_unique<Entry>();
        entry->control = control;
        // Taken before the push, so a window that fails to be made leaves its id to the next
        // control and ids stay positions.
        const int id = kFirstControlId + static_cast<int>(m_entries.size());
        // Arrow keys move among the options only: the group starts at the first option,
        // and the next control starts a group of its own.
        entry->window = createWindow(*control, id, !(option && inOptions));
        // For the order option, option, button, option, the first option, the button and the last
        // option start groups.
        inOptions = option;
        if (!entry->window)
            continue;
        ::SetWindowSubclass(entry->window, m_filter, 0, m_filterData);
        m_entries.push_back(std::move(entry));
        // The entry lives behind a unique_ptr, so this reference survives later growth of the
        // vector.
        Entry& made = *m_entries.back();
        applyCaption(made);
        applyColours(made);
        applyValue(made);
        applyPicture(made);
    }
}

// Returns null for a timer or a failed window; positions and sizes go from twips to pixels through
// the screen scale.
HWND ControlWindows::createWindow(forms::Control& control, int id, bool startsGroup)
{
    const WindowKind kind = kindOf(control);
    if (!kind.className)
        return nullptr;
    // Overlapping transparent labels each show their text: the one in front clips the other.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
    if (control.Visible())
        style |= WS_VISIBLE;
    if (!control.Enabled())
        style |= WS_DISABLED;
    if (control.takesFocus())
        style |= WS_TABSTOP;
    if (startsGroup)
        style |= WS_GROUP;
    // A child window takes its id in the menu parameter; that id is what controlWithId reverses.
    HWND window = ::CreateWindowExW(0, kind.className, L"", style,
        m_scale.pixels(control.leftTwips()), m_scale.pixels(control.topTwips()),
        m_scale.pixels(control.widthTwips()), m_scale.pixels(control.heightTwips()), m_parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    // The font comes from the cache, resolved from the control's design; FALSE skips the redraw,
    // since the window has just been made.
    if (window)
        ::SendMessageW(window, WM_SETFONT,
            reinterpret_cast<WPARAM>(m_fonts.font(control.design().font)), FALSE);
    return window;
}

void ControlWindows::apply(forms::Control& control, forms::ControlProperty property)
{
    Entry* found = entry(control);
    if (!found)
        return;
    switch (property) {
    case forms::ControlProperty::Caption:
        applyCaption(*found);
        break;
    case forms::ControlProperty::Geometry:
        applyGeometry(*found);
        break;
    case forms::ControlProperty::Visible:
        ::ShowWindow(found->window, control.Visible() ? SW_SHOWNA : SW_HIDE);
        break;
    case forms::ControlProperty::Enabled:
        // A disabled image still shows its picture in full colour; it only stops taking
        // the mouse, which then reaches the form beneath it.
        ::EnableWindow(found->window, control.Enabled() ? TRUE : FALSE);
        break;
    case forms::ControlProperty::Value:
        applyValue(*found);
        break;
    // Both colours need a fresh brush and a repaint; the fore colour is read when the window
    // paints, in backgroundBrush.
    case forms::ControlProperty::BackColour:
    case forms::ControlProperty::ForeColour:
        applyColours(*found);
        break;
    case forms::ControlProperty::Picture:
        applyPicture(*found);
        break;
    case forms::ControlProperty::Timer:
        break;
    }
}

// SWP_NOZORDER keeps the window's place in the sibling order that create set up in tab order.
void ControlWindows::applyGeometry(const Entry& entry)
{
    const forms::Control& control = *entry.control;
    ::SetWindowPos(entry.window, nullptr, m_scale.pixels(control.leftTwips()),
        m_scale.pixels(control.topTwips()), m_scale.pixels(control.widthTwips()),
        m_scale.pixels(control.heightTwips()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindows::applyCaption(const Entry& entry)
{
    ::SetWindowTextW(entry.window, wide(entry.control->Caption()).c_str());
}

void ControlWindows::applyValue(const Entry& entry)
{
    // Only option buttons show a value: true checks the button, false clears it.
    if (entry.control->kind() != forms::ControlKind::OptionButton)
        return;
    const bool selected = entry.control->Value();
    ::SendMessageW(entry.window, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ControlWindows::applyColours(Entry& entry)
{
    const forms::ControlKind kind = entry.control->kind();
    if (kind != forms::ControlKind::Label && kind != forms::ControlKind::OptionButton)
        return;
    // The new brush replaces the entry's previous one; the repaint asks for colours again, which
    // backgroundBrush answers from the entry.
    entry.background = UniqueBrush(::CreateSolidBrush(entry.control->BackColor()));
    ::InvalidateRect(entry.window, nullptr, TRUE);
}

void ControlWindows::applyPicture(Entry& entry)
{
    // Only image controls hold a picture; the repaint draws it through drawImage.
    if (entry.control->kind() != forms::ControlKind::Image)
        return;
    entry.picture = iconFromPicture(entry.control->Picture());
    ::InvalidateRect(entry.window, nullptr, TRUE);
}

HWND ControlWindows::window(const forms::Control& control) const
{
    for (const auto& entry : m_entries) {
        if (entry->control == &control)
            return entry->window;
    }
    return nullptr;
}

forms::Control* ControlWindows::control(HWND window) const
{
    const Entry* found = entry(window);
    return found ? found->control : nullptr;
}

forms::Control* ControlWindows::controlWithId(int id) const
{
    const int position = id - kFirstControlId;
    if (position < 0 || position >= static_cast<int>(m_entries.size()))
        return nullptr;
    return m_entries[static_cast<std::size_t>(position)]->control;
}

ControlWindows::Entry* ControlWindows::entry(const forms::Control& control)
{
    for (const auto& entry : m_entries) {
        if (entry->control == &control)
            return entry.get();
    }
    return nullptr;
}

ControlWindows::Entry* ControlWindows::entry(HWND window) const
{
    for (const auto& entry : m_entries) {
        if (entry->window == window)
            return entry.get();
    }
    return nullptr;
}

// Measures in the DC of the control's own window, or of the parent when the control has none, with
// the control's font selected.
SIZE ControlWindows::measureCaption(const forms::Control& control)
{
    const HWND window = this->window(control);
    const HDC dc = ::GetDC(window ? window : m_parent);
    const HGDIOBJ previous = ::SelectObject(dc, m_fonts.font(control.design().font));
    const std::wstring text = wide(control.Caption());
    // DT_CALCRECT only sizes the text, widening bounds from zero to fit it.
    RECT bounds { 0, 0, 0, 0 };
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
        DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
    // An empty caption measures zero high, so the font's full character height stands in: width 0,
    // height tmHeight.
    if (text.empty()) {
        TEXTMETRICW metrics {};
        ::GetTextMetricsW(dc, &metrics);
        bounds.bottom = metrics.tmHeight;
    }
    ::SelectObject(dc, previous);
    ::ReleaseDC(window ? window : m_parent, dc);
    return { bounds.right - bounds.left, bounds.bottom - bounds.top };
}

HBRUSH ControlWindows::backgroundBrush(HWND window, HDC dc, const FormImage& image)
{
    Entry* found = entry(window);
    if (!found)
        return nullptr;
    const forms::Control& control = *found->control;
    ::SetTextColor(dc, control.ForeColor());
    if (control.kind() == forms::ControlKind::Label && control.design().transparent) {
        // The label's own painting fills nothing: what lies under it on the form's image is
        // copied in first, so the gradient shows through around the text.
        RECT inside {};
        ::GetClientRect(window, &inside);
        // The label's client origin, mapped into the parent's coordinates, is where its part of
        // the form's image starts.
        POINT origin { 0, 0 };
        ::MapWindowPoints(window, m_parent, &origin, 1);
        ::BitBlt(dc, 0, 0, inside.right, inside.bottom, image.dc(), origin.x, origin.y, SRCCOPY);
        ::SetBkMode(dc, TRANSPARENT);
        // NULL_BRUSH makes the control fill nothing over the copied image.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    ::SetBkColor(dc, control.BackColor());
    return found->background.get();
}

void ControlWindows::drawImage(const DRAWITEMSTRUCT& item, const FormImage& image)
{
    const Entry* found = entry(item.hwndItem);
    if (!found)
        return;
    // Copies the form's image under the area being drawn, offset by the control's place on the
    // parent, so the picture sits on the form's own background.
    POINT origin { 0, 0 };
    ::MapWindowPoints(item.hwndItem, m_parent, &origin, 1);
    const RECT& area = item.rcItem;
    ::BitBlt(item.hDC, area.left, area.top, area.right - area.left, area.bottom - area.top,
        image.dc(), origin.x + area.left, origin.y + area.top, SRCCOPY);
    // The icon goes at the top left corner at its own size; without a picture only the background
    // shows.
    if (found->picture)
        ::DrawIconEx(item.hDC, 0, 0, found->picture.get(), 0, 0, 0, nullptr, DI_NORMAL);
}

} // namespace tarnwick::win32
