/*
 * Keeps form images in memory and hands out device-context handles that the drawing functions turn
 * back into canvases through CanvasRegistry.
 */
#include "platform/testing/HeadlessCanvas.h"

#include <algorithm>

namespace tarnwick::testing {

void HeadlessCanvas::resize(int newWidth, int newHeight)
{
    // New pixels start white. The old pixels are copied through at() before width, height and
    // pixels are replaced, because at() reads the old size.
    std::vector<win::COLORREF> resized(static_cast<std::size_t>(newWidth * newHeight), 0xFFFFFF);
    for (int y = 0; y < std::min(height, newHeight); ++y)
        for (int x = 0; x < std::min(width, newWidth); ++x)
            resized[static_cast<std::size_t>(y * newWidth + x)] = at(x, y);
    width = newWidth;
    height = newHeight;
    pixels = std::move(resized);
}

win::COLORREF HeadlessCanvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return win::CLR_INVALID;
    return pixels[static_cast<std::size_t>(y * width + x)];
}

void HeadlessCanvas::fill(const win::RECT& rect, win::COLORREF colour)
{
    // Clips the rectangle to the canvas; right and bottom are exclusive, so RECT {0,0,2,1} paints
    // two pixels.
    const int left = std::max<int>(rect.left, 0);
    const int top = std::max<int>(rect.top, 0);
    const int right = std::min<int>(rect.right, width);
    const int bottom = std::min<int>(rect.bottom, height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] = colour;
}

win::HDC CanvasRegistry::add(HeadlessCanvas& canvas)
{
    // The counter only advances, so this registry never hands out a removed handle again. The
    // canvas is not owned and must stay alive until it is removed.
    const win::HDC dc = m_next++;
    m_canvases[dc] = &canvas;
    return dc;
}

HeadlessCanvas* CanvasRegistry::find(win::HDC dc) const
{
    auto found = m_canvases.find(dc);
    return found == m_canvases.end() ? nullptr : found->second;
}

} // namespace tarnwick::testing
