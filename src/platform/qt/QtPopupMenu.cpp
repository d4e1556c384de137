/*
 * Builds a QMenu tree from a menu item's visible children and records which action stands for
 * which item, so that the action exec returns maps back to a menu item.
 */
#include "platform/qt/QtPopupMenu.h"

#include "platform/forms/Menu.h"
#include "platform/forms/Units.h"
#include "platform/qt/LeftButtonFilter.h"
#include "platform/qt/QtText.h"

#include <QMenu>

namespace tarnwick::qt {

QtPopupMenu::QtPopupMenu(
    const forms::Menu& menu, const forms::Menu* defaultItem, std::int32_t flags)
    : m_default(defaultItem)
    , m_menu(std::make_unique<QMenu>())
{
    // Without the right-button flag a filter is made, and addItems installs it on the menu and
    // every submenu.
    if (!(flags & forms::kPopupRightButton))
        m_leftOnly = std::make_unique<LeftButtonFilter>();
    addItems(*m_menu, menu);
}

QtPopupMenu::~QtPopupMenu() = default;

void QtPopupMenu::addItems(QMenu& into, const forms::Menu& parent)
{
    if (m_leftOnly)
        into.installEventFilter(m_leftOnly.get());
    // Hidden items are skipped with their whole subtree; an item with children becomes a submenu
    // built recursively.
    for (const auto& child : parent.children()) {
        if (!child->Visible())
            continue;
        if (child->isSeparator()) {
            into.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (!child->children().empty()) {
            QMenu* submenu = into.addMenu(toQString(child->Caption()));
            addItems(*submenu, *child);
            action = submenu->menuAction();
        } else {
            action = into.addAction(toQString(child->Caption()));
            // Only a checked item is checkable: an unchecked one shows no empty box.
            action->setCheckable(child->Checked());
            action->setChecked(child->Checked());
        }
        // The default item is matched by pointer, so only that exact item is bold.
        if (child.get() == m_default) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        // Submenu actions are recorded too, so item answers for them as well.
        m_items.emplace(action, child.get());
    }
}

forms::Menu* QtPopupMenu::item(const QAction* action) const
{
    auto found = m_items.find(action);
    return found == m_items.end() ? nullptr : found->second;
}

// A dismissed menu returns a null action, which item maps to null.
forms::Menu* QtPopupMenu::exec(QPoint topLeft) { return item(m_menu->exec(topLeft)); }

} // namespace tarnwick::qt
