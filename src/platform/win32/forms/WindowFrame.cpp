/*
 * Converts window-system rectangles to ScreenRect as left, top, width, height: left 10, right 110
 * gives width 100.
 */
#include "platform/win32/forms/WindowFrame.h"

namespace tarnwick::win32 {

forms::ScreenRect screenRect(const RECT& rect)
{
    return { rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top };
}

forms::ScreenRect freeArea(HMONITOR monitor)
{
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    return ::GetMonitorInfoW(monitor, &info) ? screenRect(info.rcWork) : forms::ScreenRect {};
}

} // namespace tarnwick::win32
