#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::win {

/// The solid-fill drawing functions of gdi32 and user32.
class Gdi {
public:
    virtual ~Gdi() = default;

    /// A new brush of `colour` (0x00BBGGRR); 0 when none can be made.
    virtual HBRUSH CreateSolidBrush(COLORREF colour) = 0;
    /// Fills `rect` (pixels, right and bottom excluded) on the device context. Non-zero on success.
    virtual INT FillRect(HDC dc, const RECT* rect, HBRUSH brush) = 0;
    /// Frees a brush made by CreateSolidBrush. Non-zero on success.
    virtual BOOL DeleteObject(HGDIOBJ object) = 0;
};

} // namespace tarnwick::win
