/*
 * Keeps brush handles, numbered up from 0x1000, mapped to colours, and fills rectangles of the
 * image registered under a device-context handle, telling the registry the image changed.
 */
#include "platform/qt/QtGdi.h"

#include "platform/qt/ImageRegistry.h"
#include "platform/qt/QtColour.h"

#include <QPainter>

namespace tarnwick::qt {

QtGdi::QtGdi(ImageRegistry& images)
    : m_images(images)
{
}

win::HBRUSH QtGdi::CreateSolidBrush(win::COLORREF colour)
{
    // Handles are never reused; the same colour twice gives two brushes.
    const win::HBRUSH brush = m_next++;
    m_brushes.emplace(brush, toQColor(colour));
    return brush;
}

win::INT QtGdi::FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush)
{
    QImage* image = m_images.image(dc);
    auto found = m_brushes.find(brush);
    // An unknown device context or brush, or a null rectangle, answers 0 and draws nothing.
    if (!image || !rect || found == m_brushes.end())
        return 0;
    // An empty or inverted rectangle fills nothing, yet is no failure.
    if (rect->right > rect->left && rect->bottom > rect->top) {
        // Clipped to the image; a rectangle from 10,10 to 5,20 is inverted, paints nothing, yet
        // answers 1.
        const QRect area
            = QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top)
                  .intersected(image->rect());
        QPainter painter(image);
        painter.fillRect(area, found->second);
    }
    m_images.changed(dc);
    return 1;
}

win::BOOL QtGdi::DeleteObject(win::HGDIOBJ object) { return m_brushes.erase(object) ? 1 : 0; }

} // namespace tarnwick::qt
