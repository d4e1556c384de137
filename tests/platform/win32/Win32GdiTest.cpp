/*
 * Checks Win32Gdi's brush and fill calls against a real memory device context. MemoryDc selects a
 * 16 by 8, 32-bit DIB section into a fresh DC, paints it white, and hands the DC across as an
 * integer through seamHandle. The tests draw through Win32Gdi and read every pixel back with
 * GetPixel.
 */
#include "platform/win32/Win32Gdi.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/UniqueGdiObject.h"

#include <gtest/gtest.h>

#include <cstdint>

// This file includes <windows.h>: the system's names are used for constants throughout.
namespace tarnwick::win32 {
namespace {

/// A 16 x 8 pixel memory device context, white to begin with.
class MemoryDc {
public:
    MemoryDc()
        : m_dc(::CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = UniqueBitmap(::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        // The DC's first bitmap is kept so the destructor can put it back before DeleteDC.
        // m_bitmap is destroyed after the destructor body, once it is no longer selected.
        m_previous = ::SelectObject(m_dc, m_bitmap.get());
        const RECT all { 0, 0, kWidth, kHeight };
        ::FillRect(m_dc, &all, static_cast<::HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ~MemoryDc()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteDC(m_dc);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    std::uintptr_t seamHandle() const { return reinterpret_cast<std::uintptr_t>(m_dc); }
    COLORREF pixel(int x, int y) const { return ::GetPixel(m_dc, x, y); }

    static constexpr int kWidth = 16;
    static constexpr int kHeight = 8;

private:
    ::HDC m_dc;
    UniqueBitmap m_bitmap;
    ::HGDIOBJ m_previous = nullptr;
};

TEST(Win32Gdi, FillsTheRectangleWithoutItsRightAndBottomEdges)
{
    MemoryDc dc;
    Win32Gdi gdi;
    const COLORREF colour = 0x00336699; // blue 0x33, green 0x66, red 0x99
    const std::uintptr_t brush = gdi.CreateSolidBrush(colour);
    ASSERT_NE(brush, 0u);
    // The fill covers x 2 to 9 and y 1 to 3, 8 by 3 = 24 pixels, while column 10 and row 4 stay
    // white.
    const win::RECT band { 2, 1, 10, 4 };
    EXPECT_NE(gdi.FillRect(dc.seamHandle(), &band, brush), 0);
    EXPECT_NE(gdi.DeleteObject(brush), 0);

    for (int y = 0; y < MemoryDc::kHeight; ++y) {
        for (int x = 0; x < MemoryDc::kWidth; ++x) {
            const bool inside = x >= 2 && x < 10 && y >= 1 && y < 4;
            EXPECT_EQ(dc.pixel(x, y), inside ? colour : RGB(255, 255, 255)) << x << "," << y;
        }
    }
}

TEST(Win32Gdi, ABandOfNoRowsPaintsNothing)
{
    MemoryDc dc;
    Win32Gdi gdi;
    // UniqueBrush deletes the brush when the test ends.
    const UniqueBrush owned(reinterpret_cast<::HBRUSH>(gdi.CreateSolidBrush(0)));
    // Top and bottom are both 3, so the band has no rows and row 3 stays white.
    const win::RECT empty { 0, 3, MemoryDc::kWidth, 3 };
    gdi.FillRect(dc.seamHandle(), &empty, reinterpret_cast<std::uintptr_t>(owned.get()));
    for (int x = 0; x < MemoryDc::kWidth; ++x)
        EXPECT_EQ(dc.pixel(x, 3), RGB(255, 255, 255));
}

} // namespace
} // namespace tarnwick::win32
