#pragma once

#include "platform/winapi/Gdi.h"

#include <QColor>

#include <unordered_map>

namespace tarnwick::qt {

class ImageRegistry;

/// Solid fills on the forms' persistent images.
class QtGdi final : public win::Gdi {
public:
    explicit QtGdi(ImageRegistry& images);

    win::HBRUSH CreateSolidBrush(win::COLORREF colour) override;
    win::INT FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush) override;
    win::BOOL DeleteObject(win::HGDIOBJ object) override;

    /// How many brushes are alive (made and not yet deleted).
    std::size_t liveBrushes() const { return m_brushes.size(); }

private:
    ImageRegistry& m_images;
    std::unordered_map<win::HBRUSH, QColor> m_brushes;
    win::HBRUSH m_next = 0x1000;
};

} // namespace tarnwick::qt
