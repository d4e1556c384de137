#include "platform/win32/Win32CaseMapping.h"

#include "platform/win32/NativeHandles.h"

namespace tarnwick::win32 {

namespace {

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

char16_t mapped(char16_t unit, DWORD how)
{
    if (isSurrogate(unit))
        return unit;
    const wchar_t source = static_cast<wchar_t>(unit);
    wchar_t target[2] {};
    // Linguistic casing is Unicode's simple mapping (dotless i, final sigma and micro sign
    // included), which the plain tables leave out; the invariant locale keeps it free of
    // any language's special rules.
    const int count
        = ::LCMapStringW(LOCALE_INVARIANT, how | LCMAP_LINGUISTIC_CASING, &source, 1, target, 2);
    return count == 1 && !isSurrogate(static_cast<char16_t>(target[0]))
        ? static_cast<char16_t>(target[0])
        : unit;
}

} // namespace

char16_t Win32CaseMapping::toUpper(char16_t unit) const { return mapped(unit, LCMAP_UPPERCASE); }

char16_t Win32CaseMapping::toLower(char16_t unit) const { return mapped(unit, LCMAP_LOWERCASE); }

} // namespace tarnwick::win32
