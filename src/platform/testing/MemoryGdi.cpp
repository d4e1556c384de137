/*
 * Hands out integer brush handles, paints each fill onto the canvas registered for its device
 * context, and logs every fill that succeeds.
 */
#include "platform/testing/MemoryGdi.h"

#include <algorithm>

namespace tarnwick::testing {

win::HBRUSH MemoryGdi::CreateSolidBrush(win::COLORREF colour)
{
    const win::HBRUSH brush = m_next++;
    // Only the low 24 bits are kept, so a colour with its high byte set fills as its plain RGB
    // value.
    m_brushes[brush] = colour & 0xFFFFFF;
    m_mostAlive = std::max(m_mostAlive, m_brushes.size());
    return brush;
}

win::INT MemoryGdi::FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush)
{
    auto found = m_brushes.find(brush);
    HeadlessCanvas* canvas = m_canvases.find(dc);
    // A missing rect, an unknown or deleted brush, or a device context with no canvas records
    // nothing and returns 0.
    if (!rect || found == m_brushes.end() || !canvas)
        return 0;
    m_fills.push_back({ dc, *rect, found->second });
    canvas->fill(*rect, found->second);
    return 1;
}

win::BOOL MemoryGdi::DeleteObject(win::HGDIOBJ object) { return m_brushes.erase(object) ? 1 : 0; }

} // namespace tarnwick::testing
