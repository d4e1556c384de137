#include "platform/win32/forms/PictureIcon.h"

#include "platform/win32/UniqueGdiObject.h"

#include <cstring>

namespace tarnwick::win32 {

namespace {

// From the program file's own resources; an icon the file does not have gives none.
UniqueIcon loadIcon(const forms::Picture& picture)
{
    return UniqueIcon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(picture.iconResource),
            IMAGE_ICON, picture.width, picture.height, LR_DEFAULTCOLOR)));
}

} // namespace

UniqueIcon iconFromPicture(const forms::PicturePtr& picture)
{
    if (picture && picture->iconResource != 0)
        return loadIcon(*picture);
    if (!picture || picture->width <= 0 || picture->height <= 0
        || picture->argb.size() < static_cast<std::size_t>(picture->width) * picture->height)
        return UniqueIcon();
    BITMAPV5HEADER header {};
    header.bV5Size = sizeof(header);
    header.bV5Width = picture->width;
    header.bV5Height = -picture->height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    UniqueBitmap colour(::CreateDIBSection(
        nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour.get())
        return UniqueIcon();
    // 0xAARRGGBB in memory order is exactly the DIB's blue, green, red, alpha bytes.
    std::memcpy(bits, picture->argb.data(),
        static_cast<std::size_t>(picture->width) * picture->height * sizeof(std::uint32_t));
    // With an alpha channel the mask is ignored, but an icon must still have one.
    UniqueBitmap mask(::CreateBitmap(picture->width, picture->height, 1, 1, nullptr));
    ICONINFO info {};
    info.fIcon = TRUE;
    info.hbmColor = static_cast<HBITMAP>(colour.get());
    info.hbmMask = static_cast<HBITMAP>(mask.get());
    return UniqueIcon(::CreateIconIndirect(&info));
}

} // namespace tarnwick::win32
