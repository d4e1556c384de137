#pragma once

#include "platform/qt/QtText.h"

namespace tarnwick::qt {

// Captions break lines with carriage return and line feed; Qt wants a line feed alone.
inline QString captionText(const std::u16string& caption)
{
    QString text = toQString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace tarnwick::qt
