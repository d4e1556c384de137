#pragma once

#include "platform/win32/UniqueGdiObject.h"
#include "platform/win32/forms/UniqueHandles.h"

#include "platform/win32/NativeHandles.h"

#include <cstdint>

namespace tarnwick::win32 {

/// A form's persistent image: a 32-bit DIB section selected into a memory DC, which the
/// drawing functions paint on and WM_PAINT copies to the window.
class FormImage {
public:
    FormImage();
    ~FormImage();
    FormImage(const FormImage&) = delete;
    FormImage& operator=(const FormImage&) = delete;

    /// Gives the image a new size, keeping what was drawn where it still fits; new area
    /// is filled with `background`.
    void resize(int width, int height, COLORREF background);
    HDC dc() const { return m_dc.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The colour (0x00BBGGRR) at a pixel; CLR_INVALID outside the image.
    COLORREF pixel(int x, int y) const;
    /// Copies `area` (client pixels) onto `target` at the same place.
    void copyTo(HDC target, const RECT& area) const;

private:
    UniqueMemoryDc m_dc;
    UniqueBitmap m_bitmap;
    HGDIOBJ m_originalBitmap = nullptr;
    const std::uint32_t* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace tarnwick::win32
