/*
 * Filters events for pop-up menus. Presses and double-clicks of any button but the left one are
 * swallowed inside the menu, every non-left release is swallowed, and everything else passes
 * through.
 */
#include "platform/qt/LeftButtonFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace tarnwick::qt {

bool LeftButtonFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        const auto* menu = qobject_cast<QWidget*>(watched);
        // A watched object that is not a widget lets the press through.
        return mouse.button() != Qt::LeftButton && menu
            && menu->rect().contains(mouse.position().toPoint());
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent&>(*event).button() != Qt::LeftButton;
    default:
        return false;
    }
}

} // namespace tarnwick::qt
