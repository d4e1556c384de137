/*
 * Holds a form's drawing in a 32-bit top-down DIB section selected into a memory DC made at
 * construction. resize builds the new bitmap, paints the background and the old overlap into it
 * through a temporary DC, then swaps it in. pixel reads the DIB memory directly, and copyTo blits
 * areas out to a window.
 */
#include "platform/win32/forms/FormImage.h"

#include <algorithm>

namespace tarnwick::win32 {

namespace {

UniqueBitmap topDownDib(int width, int height, void** bits)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the first row at the top, as the pixel reads expect.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return UniqueBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

} // namespace

FormImage::FormImage()
    : m_dc(::CreateCompatibleDC(nullptr))
{
}

FormImage::~FormImage()
{
    // The bitmap cannot be deleted while it is still selected.
    if (m_originalBitmap)
        ::SelectObject(m_dc.get(), m_originalBitmap);
}

void FormImage::resize(int width, int height, COLORREF background)
{
    // Sizes under one pixel become one, so an empty client area still has a bitmap.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_width && height == m_height)
        return;
    void* bits = nullptr;
    UniqueBitmap bitmap = topDownDib(width, height, &bits);
    // If the DIB cannot be made, the old image and size stay as they were.
    if (!bitmap.get())
        return;
    UniqueMemoryDc staging(::CreateCompatibleDC(nullptr));
    const HGDIOBJ stagingOriginal = ::SelectObject(staging.get(), bitmap.get());
    UniqueBrush fill(::CreateSolidBrush(background));
    const RECT all { 0, 0, width, height };
    ::FillRect(staging.get(), &all, fill.get());
    // Growing 200×100 to 300×80 copies the 200×80 overlap; the rest keeps the background.
    if (m_bitmap.get())
        ::BitBlt(staging.get(), 0, 0, std::min(width, m_width), std::min(height, m_height),
            m_dc.get(), 0, 0, SRCCOPY);
    ::SelectObject(staging.get(), stagingOriginal);

    const HGDIOBJ previous = ::SelectObject(m_dc.get(), bitmap.get());
    // Only the first selection returns the DC's own bitmap, which the destructor restores; later
    // ones return the previous DIB.
    if (!m_originalBitmap)
        m_originalBitmap = previous;
    m_bitmap = std::move(bitmap);
    m_bits = static_cast<const std::uint32_t*>(bits);
    m_width = width;
    m_height = height;
}

COLORREF FormImage::pixel(int x, int y) const
{
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    // Drawing may still be queued in GDI's batch.
    ::GdiFlush();
    const std::uint32_t value = m_bits[static_cast<std::size_t>(y) * m_width + x];
    // The DIB holds 0x00RRGGBB, so red and blue change places to make a COLORREF.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void FormImage::copyTo(HDC target, const RECT& area) const
{
    ::BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
        m_dc.get(), area.left, area.top, SRCCOPY);
}

} // namespace tarnwick::win32
