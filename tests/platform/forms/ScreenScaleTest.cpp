/*
 * Checks the conversion between twips and pixels at three screen densities, and the fallback when
 * no density is given.
 */
#include "platform/forms/ScreenScale.h"

#include <gtest/gtest.h>

namespace tarnwick::forms {
namespace {

struct ScaleCase {
    int dotsPerInch;
    float twipsPerPixel;
    int mainWindowWidth; // 2055 twips
    int mainWindowHeight; // 2535 twips
    int fontPixels; // 8.25 points
};

class ScreenScaleTest : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ScreenScaleTest, ConvertsTwipsAtTheScreensDpi)
{
    const ScaleCase& row = GetParam();
    const ScreenScale scale(row.dotsPerInch);
    EXPECT_FLOAT_EQ(scale.twipsPerPixel(), row.twipsPerPixel);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 2055 twips are 137 pixels; at 144 dpi, 2055 /
    // 10 = 205.5 comes out as 206.
    EXPECT_EQ(scale.pixels(2055), row.mainWindowWidth);
    EXPECT_EQ(scale.pixels(2535), row.mainWindowHeight);
    EXPECT_FLOAT_EQ(scale.twips(scale.pixels(1500)), 1500.0f);
    // 8.25 points are 8.25 × 96 / 72 = 11 pixels at 96 dpi, and 13.75 becomes 14 at 120 dpi.
    EXPECT_EQ(scale.fontPixels(8.25), row.fontPixels);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScreenScaleTest,
    ::testing::Values(ScaleCase { 96, 15.0f, 137, 169, 11 }, ScaleCase { 120, 12.0f, 171, 211, 14 },
        ScaleCase { 144, 10.0f, 206, 254, 17 }));

TEST(ScreenScale, FallsBackToTheStandardDpiWithoutAnAnswer)
{
    EXPECT_EQ(ScreenScale(0).dotsPerInch(), 96);
}

} // namespace
} // namespace tarnwick::forms
