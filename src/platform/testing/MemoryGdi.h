/*
 * Stands in for the GDI seam in tests. Brushes exist only as entries in a map from handle to
 * colour, and fills are drawn into the registry's canvases and logged. The live and peak brush
 * counts let a test catch brushes that are never deleted.
 */
#pragma once

#include "platform/testing/HeadlessCanvas.h"
#include "platform/winapi/Gdi.h"

#include <map>
#include <vector>

namespace tarnwick::testing {

struct FillCall {
    win::HDC dc = 0;
    win::RECT rect;
    win::COLORREF colour = 0;
};

/// Brushes and fills on the headless views' images, with the brush count watched.
class MemoryGdi final : public win::Gdi {
public:
    explicit MemoryGdi(CanvasRegistry& canvases)
        : m_canvases(canvases)
    {
    }

    win::HBRUSH CreateSolidBrush(win::COLORREF colour) override;
    win::INT FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush) override;
    win::BOOL DeleteObject(win::HGDIOBJ object) override;

    const std::vector<FillCall>& fills() const { return m_fills; }
    std::size_t liveBrushes() const { return m_brushes.size(); }
    std::size_t mostBrushesAlive() const { return m_mostAlive; }
    void clear() { m_fills.clear(); }

private:
    CanvasRegistry& m_canvases;
    std::map<win::HBRUSH, win::COLORREF> m_brushes;
    std::vector<FillCall> m_fills;
    // Handles count up from 0x2000 by one, and a deleted handle is never given out again.
    win::HBRUSH m_next = 0x2000;
    std::size_t m_mostAlive = 0;
};

} // namespace tarnwick::testing
