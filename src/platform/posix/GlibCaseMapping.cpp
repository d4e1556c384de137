#include "platform/posix/GlibCaseMapping.h"

#include <glib.h>

namespace tarnwick::posix {

namespace {

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// GLib answers with a whole code point; only one that fits a single unit replaces it.
char16_t oneUnitOr(char16_t unit, gunichar mapped)
{
    return mapped <= 0xFFFF && !isSurrogate(static_cast<char16_t>(mapped))
        ? static_cast<char16_t>(mapped)
        : unit;
}

} // namespace

char16_t GlibCaseMapping::toUpper(char16_t unit) const
{
    return isSurrogate(unit) ? unit : oneUnitOr(unit, g_unichar_toupper(unit));
}

char16_t GlibCaseMapping::toLower(char16_t unit) const
{
    return isSurrogate(unit) ? unit : oneUnitOr(unit, g_unichar_tolower(unit));
}

} // namespace tarnwick::posix
