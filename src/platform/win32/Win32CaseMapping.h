#pragma once

#include "platform/runtime/CaseMapping.h"

namespace tarnwick::win32 {

/// The system's own case mapping, the same whatever the user's language: a Turkish user's
/// 'i' still upper-cases to 'I', so hive names and file endings compare as they do elsewhere.
/// A unit whose mapping is not a single unit (and a surrogate) stays as it is.
class Win32CaseMapping final : public rt::CaseMapping {
public:
    char16_t toUpper(char16_t unit) const override;
    char16_t toLower(char16_t unit) const override;
};

} // namespace tarnwick::win32
