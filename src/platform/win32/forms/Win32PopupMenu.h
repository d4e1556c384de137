#pragma once

#include "platform/win32/forms/UniqueHandles.h"

#include "platform/win32/NativeHandles.h"

#include <cstdint>
#include <vector>

namespace tarnwick::forms {
class Menu;
}

namespace tarnwick::win32 {

/// A pop-up menu built from a menu item's visible children: separators, submenus, check
/// marks and the default item in bold.
class Win32PopupMenu {
public:
    Win32PopupMenu(const forms::Menu& menu, const forms::Menu* defaultItem);

    HMENU handle() const { return m_menu.get(); }
    /// The item a command of this menu stands for; null for none.
    forms::Menu* item(UINT command) const;
    /// Shows the menu at `screen` for `owner` and answers the chosen item once it closes.
    forms::Menu* track(HWND owner, POINT screen, std::int32_t flags) const;
    /// TrackPopupMenuEx's flags for the runtime's pop-up flags.
    static UINT trackFlags(std::int32_t flags);

private:
    void addItems(HMENU into, const forms::Menu& parent);

    UniqueMenu m_menu;
    const forms::Menu* m_default;
    std::vector<forms::Menu*> m_items;
};

} // namespace tarnwick::win32
