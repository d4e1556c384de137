/*
 * Converts between twips and screen pixels at a dots-per-inch value, read from the primary
 * screen's LOGPIXELSY or taken as 96 when that is missing or not positive.
 */
#include "platform/win32/forms/ScreenScale.h"

#include "platform/win32/NativeHandles.h"

#include <cmath>

namespace tarnwick::win32 {

namespace {

constexpr float kTwipsPerInch = 1440.0f;
constexpr int kStandardDotsPerInch = 96;

} // namespace

ScreenScale::ScreenScale(int dotsPerInch)
    : m_dotsPerInch(dotsPerInch > 0 ? dotsPerInch : kStandardDotsPerInch)
{
}

ScreenScale ScreenScale::ofScreen()
{
    const HDC screen = ::GetDC(nullptr);
    const int dotsPerInch = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : kStandardDotsPerInch;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return ScreenScale(dotsPerInch);
}

float ScreenScale::twipsPerPixel() const
{
    return kTwipsPerInch / static_cast<float>(m_dotsPerInch);
}

int ScreenScale::pixels(float twips) const
{
    // Rounds to nearest: at 120 dpi, 100 twips is 8.33, so 8 pixels.
    return static_cast<int>(std::lround(twips * static_cast<float>(m_dotsPerInch) / kTwipsPerInch));
}

float ScreenScale::twips(int pixels) const { return static_cast<float>(pixels) * twipsPerPixel(); }

int ScreenScale::fontPixels(double points) const
{
    // Points are 1/72 inch: 9 points at 96 dpi is 12 pixels.
    return static_cast<int>(std::lround(points * m_dotsPerInch / 72.0));
}

} // namespace tarnwick::win32
