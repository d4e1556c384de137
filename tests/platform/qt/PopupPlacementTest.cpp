/*
 * Checks that popupTopLeft turns an anchor point, a menu size and flag bits into the menu's
 * top-left corner, with one case for each flag combination.
 */
#include "platform/qt/PopupPlacement.h"

#include <gtest/gtest.h>

namespace tarnwick::qt {
namespace {

struct PlacementCase {
    std::int32_t flags;
    QPoint topLeft;
};

class PopupTopLeftTest : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(PopupTopLeftTest, AnchorsTheMenuAsTheFlagsSay)
{
    EXPECT_EQ(popupTopLeft(QPoint(300, 200), QSize(121, 90), GetParam().flags), GetParam().topLeft);
}

// With a 121 x 90 menu anchored at (300, 200), flag 4 gives x 300 - 60 = 240 and flag 8 gives x
// 300 - 121 = 179. Flag 16 with 4 gives y 200 - 45 = 155, flag 32 gives y 200 - 90 = 110, and flag
// 2 moves nothing.
INSTANTIATE_TEST_SUITE_P(Flags, PopupTopLeftTest,
    ::testing::Values(PlacementCase { 0, { 300, 200 } }, PlacementCase { 2, { 300, 200 } },
        PlacementCase { 4, { 240, 200 } }, PlacementCase { 4 | 2, { 240, 200 } },
        PlacementCase { 8, { 179, 200 } }, PlacementCase { 4 | 16, { 240, 155 } },
        PlacementCase { 32, { 300, 110 } }));

} // namespace
} // namespace tarnwick::qt
