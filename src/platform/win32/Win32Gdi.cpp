/*
 * Forwards brush creation, rectangle fills and object deletion to the system, converting seam
 * handles to native ones and back.
 */
#include "platform/win32/Win32Gdi.h"

#include "platform/win32/NativeHandles.h"

namespace tarnwick::win32 {

win::HBRUSH Win32Gdi::CreateSolidBrush(win::COLORREF colour)
{
    return fromNativeBrush(::CreateSolidBrush(colour));
}

win::INT Win32Gdi::FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush)
{
    if (rect == nullptr)
        return ::FillRect(toNativeDc(dc), nullptr, toNativeBrush(brush));
    // The seam's RECT is copied field by field into a native RECT.
    const ::RECT native { rect->left, rect->top, rect->right, rect->bottom };
    return ::FillRect(toNativeDc(dc), &native, toNativeBrush(brush));
}

win::BOOL Win32Gdi::DeleteObject(win::HGDIOBJ object)
{
    return ::DeleteObject(toNativeObject(object));
}

} // namespace tarnwick::win32
