#include "platform/qt/QtFont.h"

#include "platform/qt/QtText.h"

#include <QStringList>

#include <cmath>

namespace tarnwick::qt {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultPoints = 8.25;

} // namespace

QFont toQFont(const forms::FontDesign& design, const forms::FontDesign& formFont)
{
    // A control that sets nothing of its own takes the form's font whole, bold included.
    const bool ownFont
        = !design.name.empty() || design.points > 0 || design.bold || design.underline;
    const forms::FontDesign& font = ownFont ? design : formFont;
    const std::u16string& name = font.name.empty() ? formFont.name : font.name;
    double points = font.points > 0 ? font.points : formFont.points;
    if (points <= 0)
        points = kDefaultPoints;

    QFont result;
    // The designs name Windows fonts; where a family is missing, the font matcher
    // substitutes a sans-serif face instead of the application's default.
    if (!name.empty())
        result.setFamilies(QStringList { toQString(name) });
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(points * kPixelsPerPoint)));
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

} // namespace tarnwick::qt
