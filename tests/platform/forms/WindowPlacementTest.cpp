/*
 * Checks where a window's top-left corner goes: centred on an owner and kept inside the screen,
 * placed by its start-up position, or, for an input box, set from twips or centred on the screen.
 * Every case uses a 1024 by 768 screen.
 */
#include "platform/forms/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tarnwick::forms {
namespace {

constexpr ScreenRect kScreen { 0, 0, 1024, 768 };

struct CentreCase {
    const char* what;
    ScreenRect owner;
    ScreenSize outer;
    ScreenPoint topLeft;
};

class CentredTopLeftTest : public ::testing::TestWithParam<CentreCase> { };

TEST_P(CentredTopLeftTest, CentresOnTheOwnerWithinTheScreen)
{
    EXPECT_EQ(centredTopLeft(GetParam().owner, GetParam().outer, kScreen), GetParam().topLeft)
        << GetParam().what;
}

// The owner's middle is at 370.5, 297.5, so a 307 by 139 window starts at 217, 228. Off the bottom
// right, 867 is pulled back to 1024 − 307 = 717. A window wider than the screen keeps its left
// edge at 0.
INSTANTIATE_TEST_SUITE_P(Cases, CentredTopLeftTest,
    ::testing::Values(CentreCase { "centred", { 300, 200, 141, 195 }, { 307, 139 }, { 217, 228 } },
        CentreCase { "off the left edge", { 0, 0, 141, 195 }, { 307, 139 }, { 0, 28 } },
        CentreCase { "off the bottom right", { 950, 700, 141, 195 }, { 307, 139 }, { 717, 629 } },
        CentreCase { "wider than the screen", { 300, 200, 141, 195 }, { 2000, 139 }, { 0, 228 } }));

TEST(CentredTopLeftTest, WithoutAScreenOnlyCentres)
{
    // An empty screen rect turns off the clamping, so 50 − 150 = −100 stands.
    EXPECT_EQ(
        centredTopLeft({ 0, 0, 100, 100 }, { 300, 100 }, ScreenRect {}), (ScreenPoint { -100, 0 }));
}

struct StartUpCase {
    const char* what;
    StartUpPosition position;
    std::optional<ScreenRect> owner;
    std::optional<ScreenPoint> topLeft;
};

class StartUpTopLeftTest : public ::testing::TestWithParam<StartUpCase> { };

TEST_P(StartUpTopLeftTest, PlacesTheWindowAsItsStartUpPositionSays)
{
    const StartUpCase& row = GetParam();
    // Centring a 200 by 100 window on the screen gives (1024 − 200) / 2 = 412 and (768 − 100) / 2
    // = 334; WindowsDefault gives no corner.
    const std::optional<ScreenPoint> topLeft
        = startUpTopLeft(row.position, { 40, 30 }, { 200, 100 }, row.owner, kScreen);
    EXPECT_EQ(topLeft, row.topLeft) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Positions, StartUpTopLeftTest,
    ::testing::Values(
        StartUpCase { "manual", StartUpPosition::Manual, std::nullopt, ScreenPoint { 40, 30 } },
        StartUpCase { "on the owner", StartUpPosition::CenterOwner,
            ScreenRect { 100, 100, 400, 300 }, ScreenPoint { 200, 200 } },
        StartUpCase { "no owner on the screen", StartUpPosition::CenterOwner, std::nullopt,
            ScreenPoint { 412, 334 } },
        StartUpCase { "on the screen", StartUpPosition::CenterScreen,
            ScreenRect { 100, 100, 400, 300 }, ScreenPoint { 412, 334 } },
        StartUpCase {
            "the window system's", StartUpPosition::WindowsDefault, std::nullopt, std::nullopt }));

TEST(InputBoxTopLeftTest, StandsAtItsTwipsOrInTheMiddleOfTheScreen)
{
    const ScreenScale scale(96);
    EXPECT_EQ(inputBoxTopLeft(1500.0f, 3000.0f, scale, { 361, 157 }, kScreen),
        (ScreenPoint { 100, 200 }));
    // Centred, (1024 − 361) / 2 drops its half pixel to give 331.
    EXPECT_EQ(inputBoxTopLeft(1500.0f, std::nullopt, scale, { 361, 157 }, kScreen),
        (ScreenPoint { 331, 305 }))
        << "only both coordinates place it";
}

} // namespace

// Lets gtest print a ScreenPoint when an expectation fails; it sits in the type's namespace so
// that lookup finds it.
void PrintTo(ScreenPoint point, std::ostream* out) { *out << point.x << "," << point.y; }

} // namespace tarnwick::forms
