#include "platform/qt/PopupPlacement.h"

#include <cmath>

namespace tarnwick::qt {

namespace {

constexpr std::int32_t kRightAlign = 8;
constexpr std::int32_t kVerticalCentre = 16;
constexpr std::int32_t kBottomAlign = 32;

int toPixels(float value, forms::ScaleMode scale)
{
    const float pixels = scale == forms::ScaleMode::Pixels ? value : value / forms::kTwipsPerPixel;
    return static_cast<int>(std::lround(pixels));
}

} // namespace

QPoint clientPixels(float x, float y, forms::ScaleMode scale)
{
    return { toPixels(x, scale), toPixels(y, scale) };
}

QPoint popupTopLeft(QPoint anchor, QSize menuSize, std::int32_t flags)
{
    int left = anchor.x();
    if (flags & forms::kPopupCenterAlign)
        left -= menuSize.width() / 2;
    else if (flags & kRightAlign)
        left -= menuSize.width();
    int top = anchor.y();
    if (flags & kVerticalCentre)
        top -= menuSize.height() / 2;
    else if (flags & kBottomAlign)
        top -= menuSize.height();
    return { left, top };
}

} // namespace tarnwick::qt
