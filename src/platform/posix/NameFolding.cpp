#include "platform/posix/NameFolding.h"

#include "platform/runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <glib.h>

namespace tarnwick::posix {

namespace {

using UnitTable = std::array<char16_t, 0x10000>;

// GLib maps letters only; Unicode also pairs the Roman numerals and the circled letters,
// which are numbers and symbols.
char16_t pairedSymbol(char16_t unit)
{
    if (unit >= 0x2160 && unit <= 0x216F) {
        return static_cast<char16_t>(unit + 0x10);
    }
    if (unit >= 0x24B6 && unit <= 0x24CF) {
        return static_cast<char16_t>(unit + 0x1A);
    }
    return unit;
}

char16_t foldUnit(char16_t unit)
{
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return unit;
    }
    if (const char16_t symbol = pairedSymbol(unit); symbol != unit) {
        return symbol;
    }
    const gunichar lower = g_unichar_tolower(unit);
    const bool bothWays = lower != unit && lower <= 0xFFFF && g_unichar_toupper(lower) == unit;
    return bothWays ? static_cast<char16_t>(lower) : unit;
}

// Built once: names are folded on every call, and GLib's lookups cost more than an index.
const UnitTable& unitTable()
{
    static const UnitTable table = [] {
        UnitTable built {};
        for (std::size_t unit = 0; unit < built.size(); ++unit) {
            built[unit] = foldUnit(static_cast<char16_t>(unit));
        }
        return built;
    }();
    return table;
}

char foldAscii(char byte)
{
    return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + 0x20) : byte;
}

} // namespace

std::string NameFolding::fold(std::string_view name)
{
    const bool ascii = std::all_of(name.begin(), name.end(),
        [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    std::string folded(name);
    if (ascii) {
        std::transform(folded.begin(), folded.end(), folded.begin(), foldAscii);
        return folded;
    }
    std::u16string units = rt::utf16FromUtf8(name);
    if (rt::utf8FromUtf16(units) != name) {
        // Not UTF-8: the bytes are not characters this layer knows, only ASCII letters are.
        std::transform(folded.begin(), folded.end(), folded.begin(), foldAscii);
        return folded;
    }
    const UnitTable& table = unitTable();
    for (char16_t& unit : units) {
        unit = table[unit];
    }
    return rt::utf8FromUtf16(units);
}

const std::string& NameFolding::version()
{
    static const std::string name = "bmp-simple-lower/glib-" + std::to_string(glib_major_version)
        + "." + std::to_string(glib_minor_version);
    return name;
}

} // namespace tarnwick::posix
