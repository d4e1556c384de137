#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace tarnwick {

// Window modes the callers pass to ShellOpen.
inline constexpr std::int16_t kWindowNormal = 0;
inline constexpr std::int16_t kWindowMaximised = 1;
inline constexpr std::int16_t kWindowMinimised = 2;

// Every caller that looks at ShellOpen's answer counts exactly this as "opened".
inline constexpr std::int32_t kShellOpened = 42;

/// Opens a program (with its parameter text), document, folder or link through the shell,
/// without waiting for it. An empty target opens "Help.txt" in the program folder.
/// Answers the shell's result unchanged, or 0 after a run-time failure, which it reports.
std::int32_t ShellOpen(const Platform& platform, std::u16string target, std::u16string parameters,
    std::int16_t windowMode);

} // namespace tarnwick
