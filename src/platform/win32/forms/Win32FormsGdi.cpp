/*
 * Passes the gdi32 brush calls straight through, and after each FillRect tells the host which
 * device context and area changed, so that any open form showing that image repaints.
 */
#include "platform/win32/forms/Win32FormsGdi.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/forms/Win32FormsHost.h"

namespace tarnwick::win32 {

Win32FormsGdi::Win32FormsGdi(Win32FormsHost& host)
    : m_host(host)
{
}

win::HBRUSH Win32FormsGdi::CreateSolidBrush(win::COLORREF colour)
{
    return m_gdi.CreateSolidBrush(colour);
}

win::INT Win32FormsGdi::FillRect(win::HDC dc, const win::RECT* rect, win::HBRUSH brush)
{
    const win::INT result = m_gdi.FillRect(dc, rect, brush);
    // The host is told after every fill, whatever FillRect answered; a null rect reaches it as
    // null.
    if (rect) {
        const ::RECT area { rect->left, rect->top, rect->right, rect->bottom };
        m_host.imageDrawn(toNativeDc(dc), &area);
    } else {
        m_host.imageDrawn(toNativeDc(dc), nullptr);
    }
    return result;
}

win::BOOL Win32FormsGdi::DeleteObject(win::HGDIOBJ object) { return m_gdi.DeleteObject(object); }

} // namespace tarnwick::win32
