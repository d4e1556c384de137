#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// The process environment.
class Environment {
public:
    virtual ~Environment() = default;
    /// The variable's value, "" when it is not defined.
    virtual std::u16string Environ(std::u16string_view name) = 0;
};

} // namespace tarnwick
