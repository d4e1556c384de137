#pragma once

#include "platform/winapi/WinTypes.h"

#include <QColor>

namespace tarnwick::qt {

// Colour numbers are 0x00BBGGRR, the reverse of Qt's 0xRRGGBB.
inline QColor toQColor(win::COLORREF colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

inline win::COLORREF fromQRgb(QRgb rgb)
{
    return static_cast<win::COLORREF>(qRed(rgb)) | static_cast<win::COLORREF>(qGreen(rgb)) << 8
        | static_cast<win::COLORREF>(qBlue(rgb)) << 16;
}

} // namespace tarnwick::qt
