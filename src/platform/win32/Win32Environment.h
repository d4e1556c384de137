#pragma once

#include "platform/Environment.h"

namespace tarnwick::win32 {

/// The process environment through GetEnvironmentVariableW.
class Win32Environment final : public Environment {
public:
    std::u16string Environ(std::u16string_view name) override;
};

} // namespace tarnwick::win32
