#pragma once

#include <QPoint>

#include <cstdint>
#include <memory>
#include <unordered_map>

class QAction;
class QMenu;

namespace tarnwick::forms {
class Menu;
}

namespace tarnwick::qt {

class LeftButtonFilter;

/// A pop-up menu built from a menu item's children: visible items only, "-" as a
/// separator, submenus, check marks, and the default item in bold.
class QtPopupMenu {
public:
    /// Flag 2 lets the right button choose too; without it only the left one does.
    QtPopupMenu(const forms::Menu& menu, const forms::Menu* defaultItem, std::int32_t flags);
    ~QtPopupMenu();

    QMenu& menu() const { return *m_menu; }
    /// The menu item an action of the pop-up stands for.
    forms::Menu* item(const QAction* action) const;
    /// Shows the pop-up with its top-left corner at `topLeft` (screen pixels) until it
    /// closes, and answers the chosen item, or null.
    forms::Menu* exec(QPoint topLeft);

private:
    void addItems(QMenu& into, const forms::Menu& parent);

    const forms::Menu* m_default;
    // Declared before the menu, so that it outlives the menus it watches.
    std::unique_ptr<LeftButtonFilter> m_leftOnly;
    std::unique_ptr<QMenu> m_menu;
    std::unordered_map<const QAction*, forms::Menu*> m_items;
};

} // namespace tarnwick::qt
