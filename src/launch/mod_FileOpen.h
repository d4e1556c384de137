#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// How the opened program's window first appears. Other values show it normally.
enum class WindowMode : std::int16_t { Normal = 0, Maximised = 1, Minimised = 2 };

// Every caller that looks at ShellOpen's answer counts exactly this as "opened".
inline constexpr std::int32_t kShellOpened = 42;

/// Opens a program (with its parameter text), document, folder or link through the shell,
/// without waiting for it. An empty target opens "Help.txt" in the program folder.
/// Answers the shell's result unchanged, or 0 after a run-time failure, which it reports.
std::int32_t ShellOpen(const Platform& platform, std::u16string target, std::u16string parameters,
    WindowMode windowMode);

} // namespace tarnwick
