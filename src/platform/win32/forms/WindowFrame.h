#pragma once

#include "platform/forms/WindowPlacement.h"
#include "platform/win32/NativeHandles.h"

// The screen's areas as the start-up position reads them from the window system.
namespace tarnwick::win32 {

forms::ScreenRect screenRect(const RECT& rect);
/// The work area of `monitor`: the screen less the taskbar and docked bars; empty when the
/// system cannot tell.
forms::ScreenRect freeArea(HMONITOR monitor);

} // namespace tarnwick::win32
