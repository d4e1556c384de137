#pragma once

#include "platform/Environment.h"

namespace tarnwick::posix {

/// The process environment through getenv; names and values in the system code page.
class PosixEnvironment final : public Environment {
public:
    std::u16string Environ(std::u16string_view name) override;
};

} // namespace tarnwick::posix
