#include "fade/mod_BackgroundFade.h"

#include <cmath>

namespace tarnwick {

namespace {

constexpr int kBands = 64;

// Whole numbers from reals round half to even, as everywhere in the runtime: a band
// edge at 56.5 belongs to row 56, and a channel of 195.5 paints 196.
std::int32_t roundToEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// One colour channel's walk from the start colour towards the end colour.
struct Channel {
    float value;
    float step;

    Channel(std::int32_t start, std::int32_t end)
        : value(static_cast<float>(start))
        , step(static_cast<float>(start - end) / kBands)
    {
    }
};

std::int32_t red(std::int32_t colour) { return colour & 255; }
std::int32_t green(std::int32_t colour) { return (colour / 256) & 255; }
std::int32_t blue(std::int32_t colour) { return (colour / 65536) & 255; }

} // namespace

void BackgroundFade(
    const Platform& platform, forms::Form& form, std::int32_t startColour, std::int32_t endColour)
{
    // The callers read their controls' places in pixels afterwards, so the mode stays.
    form.setScaleMode(forms::ScaleMode::Pixels);
    const float h = form.ScaleHeight() / kBands;
    Channel r(red(startColour), red(endColour));
    Channel g(green(startColour), green(endColour));
    Channel b(blue(startColour), blue(endColour));

    float y = 0;
    win::RECT rect;
    rect.left = 0;
    rect.right = roundToEven(form.ScaleWidth());
    rect.top = 0;
    rect.bottom = roundToEven(h);
    for (int band = 0; band < kBands; ++band) {
        const win::COLORREF colour = static_cast<win::COLORREF>(
            roundToEven(r.value) + 256 * roundToEven(g.value) + 65536 * roundToEven(b.value));
        // One brush at a time: each is gone before the next band asks for its own.
        const win::HBRUSH brush = platform.gdi.CreateSolidBrush(colour);
        platform.gdi.FillRect(form.hDC(), &rect, brush);
        platform.gdi.DeleteObject(brush);

        r.value -= r.step;
        g.value -= g.step;
        b.value -= b.step;
        y += h;
        const float nextEdge = y + h;
        rect.top = roundToEven(y);
        rect.bottom = roundToEven(nextEdge);
    }
}

} // namespace tarnwick
