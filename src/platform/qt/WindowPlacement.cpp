/*
 * Places a framed window's top-left corner so that the window is centred on an area yet stays on
 * screen.
 */
#include "platform/qt/WindowPlacement.h"

#include <algorithm>

namespace tarnwick::qt {

QPoint centredTopLeft(const QRect& area, const QSize& outer, const QRect& screen)
{
    const int left = area.x() + (area.width() - outer.width()) / 2;
    const int top = area.y() + (area.height() - outer.height()) / 2;
    if (!screen.isValid())
        return { left, top };
    // right() is inclusive, hence the + 1; an oversized window gets the screen's edge, e.g. width
    // 2000 on 1920 pixels gives 0.
    const int right = std::max(screen.left(), screen.right() + 1 - outer.width());
    const int bottom = std::max(screen.top(), screen.bottom() + 1 - outer.height());
    return { std::clamp(left, screen.left(), right), std::clamp(top, screen.top(), bottom) };
}

} // namespace tarnwick::qt
