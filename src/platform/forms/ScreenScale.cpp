/*
 * Converts between twips, pixels and font points at one dots-per-inch value.
 */
#include "platform/forms/ScreenScale.h"

#include <cmath>

namespace tarnwick::forms {

namespace {

constexpr float kTwipsPerInch = 1440.0f;

} // namespace

ScreenScale::ScreenScale(int dotsPerInch)
    : m_dotsPerInch(dotsPerInch > 0 ? dotsPerInch : kStandardDotsPerInch)
{
}

float ScreenScale::twipsPerPixel() const
{
    return kTwipsPerInch / static_cast<float>(m_dotsPerInch);
}

int ScreenScale::pixels(float twips) const
{
    // At 96 DPI, 100 twips gives 6.67, which rounds to 7.
    return static_cast<int>(std::lround(twips * static_cast<float>(m_dotsPerInch) / kTwipsPerInch));
}

float ScreenScale::twips(float pixels) const { return pixels * twipsPerPixel(); }

int ScreenScale::fontPixels(double points) const
{
    // There are 72 points to the inch; 10 points at 96 DPI gives 13.33, which rounds to 13.
    return static_cast<int>(std::lround(points * m_dotsPerInch / 72.0));
}

} // namespace tarnwick::forms
