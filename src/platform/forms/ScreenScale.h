#pragma once

namespace tarnwick::forms {

/// Twips (1440 to the inch) against a screen's pixels at its dots per inch: the one
/// conversion every forms runtime draws its windows and reads its input with.
class ScreenScale {
public:
    /// 96 dots per inch, 15 twips a pixel, unless told otherwise; 0 or less means 96.
    explicit ScreenScale(int dotsPerInch = kStandardDotsPerInch);

    int dotsPerInch() const { return m_dotsPerInch; }
    float twipsPerPixel() const;
    /// The nearest whole pixel.
    int pixels(float twips) const;
    float twips(float pixels) const;
    /// A font's height in pixels for its size in points.
    int fontPixels(double points) const;

private:
    static constexpr int kStandardDotsPerInch = 96;

    int m_dotsPerInch;
};

} // namespace tarnwick::forms
