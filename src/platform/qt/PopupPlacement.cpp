/*
 * Centring wins over right alignment, and vertical centring wins over bottom alignment. For
 * example, anchor (100, 50) and size 80×40 with the centre and bottom flags give (60, 10).
 */
#include "platform/qt/PopupPlacement.h"

namespace tarnwick::qt {

QPoint popupTopLeft(QPoint anchor, QSize menuSize, std::int32_t flags)
{
    int left = anchor.x();
    if (flags & forms::kPopupCenterAlign)
        left -= menuSize.width() / 2;
    else if (flags & forms::kPopupRightAlign)
        left -= menuSize.width();
    int top = anchor.y();
    if (flags & forms::kPopupVerticalCentre)
        top -= menuSize.height() / 2;
    else if (flags & forms::kPopupBottomAlign)
        top -= menuSize.height();
    return { left, top };
}

} // namespace tarnwick::qt
