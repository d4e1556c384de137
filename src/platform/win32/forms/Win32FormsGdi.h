#pragma once

#include "platform/win32/Win32Gdi.h"
#include "platform/winapi/Gdi.h"

namespace tarnwick::win32 {

class Win32FormsHost;

/// The drawing functions of gdi32 itself, which also tell the forms when they drew on a
/// form's persistent image, so that the window shows the change.
class Win32FormsGdi final : public win::Gdi {
public:
    explicit Win32FormsGdi(Win32FormsHost& host);

    win::HBRUSH CreateSolidBrush(win::COLORREF colour) override;
    win::INT FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush) override;
    win::BOOL DeleteObject(win::HGDIOBJ object) override;

private:
    Win32Gdi m_gdi;
    Win32FormsHost& m_host;
};

} // namespace tarnwick::win32
