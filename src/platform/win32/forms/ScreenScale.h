#pragma once

namespace tarnwick::win32 {

/// Twips (1440 to the inch) against the screen's pixels at its dots per inch.
class ScreenScale {
public:
    explicit ScreenScale(int dotsPerInch);
    /// The scale of the primary screen as this process sees it.
    static ScreenScale ofScreen();

    int dotsPerInch() const { return m_dotsPerInch; }
    float twipsPerPixel() const;
    int pixels(float twips) const;
    float twips(int pixels) const;
    /// A font's height in pixels for its size in points.
    int fontPixels(double points) const;

private:
    int m_dotsPerInch;
};

} // namespace tarnwick::win32
