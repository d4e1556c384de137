#include "platform/qt/QtFont.h"

#include "platform/qt/QtText.h"

#include <QStringList>

#include <cmath>

namespace tarnwick::qt {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultPoints = 8.25;

// The Windows faces the designs name, each followed by free faces of about its widths,
// so that captions fit the controls laid out for them.
QStringList familiesFor(const QString& name)
{
    const QString key = name.toLower();
    if (key == QLatin1String("ms sans serif") || key == QLatin1String("microsoft sans serif"))
        return { name, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("Helvetica") };
    if (key == QLatin1String("arial"))
        return { name, QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("Helvetica") };
    if (key == QLatin1String("arial narrow"))
        return { name, QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("Nimbus Sans Narrow") };
    return { name };
}

} // namespace

QFont toQFont(const forms::FontDesign& design, const forms::FontDesign& formFont)
{
    // A control that sets nothing of its own takes the form's font whole, bold included.
    const bool ownFont
        = !design.name.empty() || design.points > 0 || design.bold || design.underline;
    const forms::FontDesign& font = ownFont ? design : formFont;
    const std::u16string_view name = font.name.empty() ? formFont.name : font.name;
    double points = font.points > 0 ? font.points : formFont.points;
    if (points <= 0)
        points = kDefaultPoints;

    QFont result;
    // Where none of the faces is installed, the font matcher still picks a sans-serif one.
    if (!name.empty())
        result.setFamilies(familiesFor(toQString(name)));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(points * kPixelsPerPoint)));
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

} // namespace tarnwick::qt
