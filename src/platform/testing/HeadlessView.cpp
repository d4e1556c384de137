#include "platform/testing/HeadlessView.h"

#include "platform/forms/Form.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::testing {

HeadlessView::HeadlessView(forms::Form& form, CanvasRegistry& canvases)
    : m_form(form)
    , m_canvases(canvases)
    , m_dc(canvases.add(m_canvas))
{
    fitCanvas();
}

HeadlessView::~HeadlessView()
{
    if (!m_destroyed)
        m_canvases.remove(m_dc);
}

void HeadlessView::formChanged(forms::FormProperty property)
{
    if (property == forms::FormProperty::Size)
        fitCanvas();
}

void HeadlessView::fitCanvas()
{
    const auto pixels
        = [](float twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); };
    m_canvas.resize(pixels(m_form.clientWidthTwips()), pixels(m_form.clientHeightTwips()));
}

forms::TwipsSize HeadlessView::measureCaption(const forms::Control& label)
{
    const forms::FontDesign& font = label.design().font;
    const double points = font.points > 0 ? font.points : m_form.design().font.points;
    const float scale = static_cast<float>(points / 8.25);
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    const std::u16string& caption = label.Caption();
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
            ++i;
        } else {
            ++current;
        }
    }
    longest = std::max(longest, current);
    return { std::round(static_cast<float>(longest) * kCharWidthTwips * scale),
        std::round(static_cast<float>(lines) * kLineHeightTwips * scale) };
}

void HeadlessView::destroy()
{
    m_destroyed = true;
    m_shown = false;
    m_canvases.remove(m_dc);
}

} // namespace tarnwick::testing
