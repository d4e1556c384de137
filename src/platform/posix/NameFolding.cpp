#include "platform/posix/NameFolding.h"

#include "platform/runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <glib.h>

namespace tarnwick::posix {

namespace {

using UnitTable = std::array<char16_t, 0x10000>;

char16_t foldUnit(char16_t unit)
{
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return unit;
    }
    const gunichar upper = g_unichar_toupper(unit);
    const bool roundTrip = upper != unit && upper <= 0xFFFF && g_unichar_tolower(upper) == unit;
    return roundTrip ? static_cast<char16_t>(upper) : unit;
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

char foldAscii(char byte) { return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 0x20) : byte; }

} // namespace

std::string NameFolding::fold(std::string_view name)
{
    const bool ascii = std::all_of(
        name.begin(), name.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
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
    static const std::string name = "bmp-simple-upper/glib-" + std::to_string(glib_major_version)
        + "." + std::to_string(glib_minor_version);
    return name;
}

} // namespace tarnwick::posix
