#include "platform/qt/ImageRegistry.h"

namespace tarnwick::qt {

win::HDC ImageRegistry::add(QImage& image, Repaint repaint)
{
    // Handles are never reused, so a stale one held by a caller finds nothing.
    const win::HDC dc = m_next++;
    m_entries.emplace(dc, Entry { &image, std::move(repaint) });
    return dc;
}

void ImageRegistry::remove(win::HDC dc) { m_entries.erase(dc); }

QImage* ImageRegistry::image(win::HDC dc) const
{
    auto found = m_entries.find(dc);
    return found == m_entries.end() ? nullptr : found->second.image;
}

void ImageRegistry::changed(win::HDC dc) const
{
    auto found = m_entries.find(dc);
    if (found != m_entries.end() && found->second.repaint)
        found->second.repaint();
}

} // namespace tarnwick::qt
