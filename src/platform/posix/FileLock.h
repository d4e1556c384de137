#pragma once

#include "platform/winapi/WinTypes.h"

#include <chrono>
#include <functional>

namespace tarnwick::posix {

/// A whole-file lock (flock) taken on an open file for one INI call. Anyone who can read a
/// file can hold such a lock, and so can a writer stopped by a signal, while the caller is
/// the window's thread: every lock of one call is waited for until one deadline at most.
class FileLock {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    static constexpr auto kBudget = std::chrono::seconds(2);

    enum class Mode { Shared, Exclusive };
    enum class Outcome { Taken, TimedOut, Abandoned };

    static Deadline deadlineFromNow() { return std::chrono::steady_clock::now() + kBudget; }

    // Taken also where the file system has no locks: such a file is still read and written.
    // `stillWanted`, when given, is asked between tries; false abandons the wait.
    static Outcome take(
        int fd, Mode mode, Deadline deadline, const std::function<bool()>& stillWanted = nullptr);
};

} // namespace tarnwick::posix
