#pragma once

#include "platform/runtime/CaseMapping.h"

namespace tarnwick::posix {

/// Unicode's simple case mapping as GLib knows it. A unit whose mapping needs more than
/// one unit (or lies outside the 16-bit range) stays as it is, so 'ß' is its own upper case.
class GlibCaseMapping final : public rt::CaseMapping {
public:
    char16_t toUpper(char16_t unit) const override;
    char16_t toLower(char16_t unit) const override;
};

} // namespace tarnwick::posix
