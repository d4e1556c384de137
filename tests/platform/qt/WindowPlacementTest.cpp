/*
 * Checks that centredTopLeft centres a window of a given outer size on its owner, pulls it back
 * inside the screen, and only centres when the screen rectangle is null.
 */
#include "platform/qt/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tarnwick::qt {
namespace {

const QRect kScreen(0, 0, 1024, 768);

struct CentreCase {
    const char* what;
    QRect owner;
    QSize outer;
    QPoint topLeft;
};

class CentredTopLeftTest : public ::testing::TestWithParam<CentreCase> { };

TEST_P(CentredTopLeftTest, CentresOnTheOwnerWithinTheScreen)
{
    EXPECT_EQ(centredTopLeft(GetParam().owner, GetParam().outer, kScreen), GetParam().topLeft)
        << GetParam().what;
}

// Halved sizes set the centre, e.g. x = 300 + 141/2 - 307/2 = 217 and y = 200 + 195/2 - 139/2 =
// 228; off the bottom right, x 867 is pulled back to 1024 - 307 = 717.
INSTANTIATE_TEST_SUITE_P(Cases, CentredTopLeftTest,
    ::testing::Values(CentreCase { "centred", { 300, 200, 141, 195 }, { 307, 139 }, { 217, 228 } },
        CentreCase { "off the left edge", { 0, 0, 141, 195 }, { 307, 139 }, { 0, 28 } },
        CentreCase { "off the bottom right", { 950, 700, 141, 195 }, { 307, 139 }, { 717, 629 } },
        CentreCase { "wider than the screen", { 300, 200, 141, 195 }, { 2000, 139 }, { 0, 228 } }));

TEST(CentredTopLeftTest, WithoutAScreenOnlyCentres)
{
    EXPECT_EQ(centredTopLeft({ 0, 0, 100, 100 }, { 300, 100 }, QRect()), QPoint(-100, 0));
}

} // namespace
} // namespace tarnwick::qt
