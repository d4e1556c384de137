#include "platform/qt/PopupPlacement.h"

namespace tarnwick::qt {

namespace {

int toPixels(float value, forms::ScaleMode mode, const forms::ScreenScale& scale)
{
    return scale.pixels(mode == forms::ScaleMode::Pixels ? scale.twips(value) : value);
}

} // namespace

QPoint clientPixels(float x, float y, forms::ScaleMode mode, const forms::ScreenScale& scale)
{
    return { toPixels(x, mode, scale), toPixels(y, mode, scale) };
}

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
