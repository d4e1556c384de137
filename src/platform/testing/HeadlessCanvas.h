#pragma once

#include "platform/winapi/WinTypes.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tarnwick::testing {

/// A form's persistent image in memory: pixels 0x00BBGGRR, rows from the top.
struct HeadlessCanvas {
    int width = 0;
    int height = 0;
    std::vector<win::COLORREF> pixels;

    void resize(int newWidth, int newHeight);
    win::COLORREF at(int x, int y) const;
    void fill(const win::RECT& rect, win::COLORREF colour);
};

/// Device contexts of the headless views, for the drawing functions.
class CanvasRegistry {
public:
    win::HDC add(HeadlessCanvas& canvas);
    void remove(win::HDC dc) { m_canvases.erase(dc); }
    HeadlessCanvas* find(win::HDC dc) const;

private:
    std::map<win::HDC, HeadlessCanvas*> m_canvases;
    win::HDC m_next = 0x1000;
};

} // namespace tarnwick::testing
