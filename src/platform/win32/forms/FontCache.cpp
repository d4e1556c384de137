#include "platform/win32/forms/FontCache.h"

#include "platform/win32/WideText.h"

namespace tarnwick::win32 {

namespace {

constexpr double kDefaultPoints = 8.25;

bool sameFont(const forms::FontDesign& a, const forms::FontDesign& b)
{
    return a.name == b.name && a.points == b.points && a.bold == b.bold
        && a.underline == b.underline;
}

} // namespace

FontCache::FontCache(const forms::FontDesign& formFont, forms::ScreenScale scale)
    : m_formFont(formFont)
    , m_scale(scale)
{
}

forms::FontDesign FontCache::resolve(const forms::FontDesign& design) const
{
    // A control that sets nothing of its own takes the form's font whole, bold included.
    const bool ownFont
        = !design.name.empty() || design.points > 0 || design.bold || design.underline;
    forms::FontDesign font = ownFont ? design : m_formFont;
    if (font.name.empty())
        font.name = m_formFont.name;
    if (font.points <= 0)
        font.points = m_formFont.points > 0 ? m_formFont.points : kDefaultPoints;
    return font;
}

HFONT FontCache::font(const forms::FontDesign& design)
{
    const forms::FontDesign wanted = resolve(design);
    for (const Entry& entry : m_fonts) {
        if (sameFont(entry.design, wanted))
            return entry.font.get();
    }
    const std::wstring face = wide(wanted.name);
    // A negative height asks for the character height, which is what a point size means.
    HFONT made = ::CreateFontW(-m_scale.fontPixels(wanted.points), 0, 0, 0,
        wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, wanted.underline ? TRUE : FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_SWISS, face.c_str());
    m_fonts.push_back({ wanted, UniqueGdiObject<HFONT>(made) });
    return made;
}

} // namespace tarnwick::win32
