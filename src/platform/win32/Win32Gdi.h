#pragma once

#include "platform/winapi/Gdi.h"

namespace tarnwick::win32 {

/// Solid fills with gdi32 and user32 themselves, on whatever device context the forms
/// runtime hands out.
class Win32Gdi final : public win::Gdi {
public:
    win::HBRUSH CreateSolidBrush(win::COLORREF colour) override;
    win::INT FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush) override;
    win::BOOL DeleteObject(win::HGDIOBJ object) override;
};

} // namespace tarnwick::win32
