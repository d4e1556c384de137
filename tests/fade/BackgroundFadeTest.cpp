#include "fade/mod_BackgroundFade.h"
#include "platform/forms/Form.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarnwick {
namespace {

using testing::TestPlatform;

constexpr std::int32_t kLightGrey = 0xEEEEEE;
constexpr std::int32_t kMidGrey = 0x999999;

// A bare form of the given inner size in pixels, loaded without a screen.
class FadedForm : public ::testing::Test {
protected:
    forms::Form& load(int widthPixels, int heightPixels)
    {
        m_design.name = u"frmFaded";
        m_design.autoRedraw = true;
        m_design.clientWidth = widthPixels * forms::kTwipsPerPixel;
        m_design.clientHeight = heightPixels * forms::kTwipsPerPixel;
        m_form = std::make_unique<forms::Form>(m_design, test.forms, forms::FormEvents {});
        m_form->load();
        return *m_form;
    }

    const std::vector<testing::FillCall>& fills() const { return test.gdi.fills(); }

    TestPlatform test;

private:
    forms::FormDesign m_design;
    std::unique_ptr<forms::Form> m_form;
};

struct Band {
    int band;
    int top;
    int bottom;
    win::COLORREF colour;
};

TEST_F(FadedForm, TheDialogsHeightGivesTheKnownBands)
{
    forms::Form& form = load(303, 113);
    BackgroundFade(test.platform(), form, kLightGrey, kMidGrey);

    ASSERT_EQ(fills().size(), 64u);
    const Band bands[] = {
        { 0, 0, 2, 0xEEEEEE },
        { 1, 2, 4, 0xEDEDED },
        { 2, 4, 5, 0xEBEBEB },
        { 13, 23, 25, 0xDDDDDD },
        { 31, 55, 56, 0xC5C5C5 },
        { 32, 56, 58, 0xC4C4C4 }, // top edge 56.5 and channel 195.5 both round to even
        { 63, 111, 113, 0x9A9A9A },
    };
    for (const Band& b : bands) {
        const testing::FillCall& fill = fills()[static_cast<std::size_t>(b.band)];
        EXPECT_EQ(fill.rect.left, 0) << "band " << b.band;
        EXPECT_EQ(fill.rect.right, 303) << "band " << b.band;
        EXPECT_EQ(fill.rect.top, b.top) << "band " << b.band;
        EXPECT_EQ(fill.rect.bottom, b.bottom) << "band " << b.band;
        EXPECT_EQ(fill.colour, b.colour) << "band " << b.band;
        EXPECT_EQ(form.Point(0, static_cast<float>(b.top)), b.colour) << "band " << b.band;
        EXPECT_EQ(form.Point(302, static_cast<float>(b.bottom - 1)), b.colour) << "band " << b.band;
    }
}

struct FadeCase {
    const char* name;
    int height;
    std::int32_t start;
    std::int32_t end;
};

void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class FadeShapes : public FadedForm, public ::testing::WithParamInterface<FadeCase> { };

int channel(std::int32_t colour, int shift) { return (colour >> shift) & 255; }

// Every band of any height and colour pair, from the closed form of the band walk: rows
// round(k n / 64) to round((k + 1) n / 64), channels round(start - k (start - end) / 64).
// Both are exact in doubles, so this is independent of the routine's 32-bit walk.
TEST_P(FadeShapes, BandsMeetWithoutGapsAndStepEachChannel)
{
    const FadeCase& c = GetParam();
    forms::Form& form = load(40, c.height);
    BackgroundFade(test.platform(), form, c.start, c.end);

    ASSERT_EQ(fills().size(), 64u);
    for (int k = 0; k < 64; ++k) {
        const testing::FillCall& fill = fills()[static_cast<std::size_t>(k)];
        EXPECT_EQ(fill.rect.top, std::nearbyint(k * c.height / 64.0)) << c.name << " band " << k;
        EXPECT_EQ(fill.rect.bottom, std::nearbyint((k + 1) * c.height / 64.0))
            << c.name << " band " << k;
        EXPECT_EQ(fill.rect.right, 40) << c.name << " band " << k;
        win::COLORREF colour = 0;
        for (int shift : { 16, 8, 0 }) {
            const int from = channel(c.start, shift);
            const int to = channel(c.end, shift);
            colour = colour * 256
                + static_cast<win::COLORREF>(std::nearbyint(from - k * (from - to) / 64.0));
        }
        EXPECT_EQ(fill.colour, colour) << c.name << " band " << k;
    }
    EXPECT_EQ(fills().back().rect.bottom, c.height) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeShapes,
    ::testing::Values(FadeCase { "dialog", 113, kLightGrey, kMidGrey },
        FadeCase { "under 64 pixels", 40, kLightGrey, kMidGrey },
        FadeCase { "one row a band", 64, kLightGrey, kMidGrey },
        FadeCase { "tall", 301, kLightGrey, kMidGrey },
        FadeCase { "channels apart", 113, 0x00336699, 0x00CC9933 },
        FadeCase { "equal colours", 113, 0x00405060, 0x00405060 },
        FadeCase { "black to white", 113, 0x000000, 0xFFFFFF }),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(FadedForm, BlackToWhiteLightensDownwardsAndStopsShortOfWhite)
{
    forms::Form& form = load(20, 113);
    BackgroundFade(test.platform(), form, 0x000000, 0xFFFFFF);
    EXPECT_EQ(form.Point(0, 0), 0x000000u);
    EXPECT_EQ(form.Point(0, 112), 0xFBFBFBu);
}

// A form resized to a height that is no whole number of pixels, as the About box sizes
// itself, shows the real window's whole rows: each band ends where it does on a form of
// that whole height, so no row takes its neighbouring band's grey.
TEST_F(FadedForm, AHeightBetweenPixelsPaintsTheBandsOfTheWindowsWholeRows)
{
    forms::Form& form = load(303, 100);
    form.setHeight(form.Height() - 100 * forms::kTwipsPerPixel + 2431); // 162.07 pixels
    BackgroundFade(test.platform(), form, kLightGrey, kMidGrey);
    EXPECT_EQ(form.ScaleHeight(), 162);

    ASSERT_EQ(fills().size(), 64u);
    for (int k = 0; k < 64; ++k) {
        const testing::FillCall& fill = fills()[static_cast<std::size_t>(k)];
        EXPECT_EQ(fill.rect.top, std::nearbyint(k * 162 / 64.0)) << "band " << k;
        EXPECT_EQ(fill.rect.bottom, std::nearbyint((k + 1) * 162 / 64.0)) << "band " << k;
    }
    EXPECT_EQ(form.Point(0, 161), 0x9A9A9Au);
}

TEST_F(FadedForm, LeavesTheFormInPixelsWithOneBrushAtATime)
{
    forms::Form& form = load(303, 113);
    ASSERT_EQ(form.scaleMode(), forms::ScaleMode::Twips);
    BackgroundFade(test.platform(), form, kLightGrey, kMidGrey);
    EXPECT_EQ(form.scaleMode(), forms::ScaleMode::Pixels);
    EXPECT_EQ(form.ScaleWidth(), 303);
    EXPECT_EQ(form.ScaleHeight(), 113);
    EXPECT_EQ(test.gdi.mostBrushesAlive(), 1u);
    EXPECT_EQ(test.gdi.liveBrushes(), 0u);
}

} // namespace
} // namespace tarnwick
