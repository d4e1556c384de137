#pragma once

#include "platform/posix/LockWait.h"

#include <functional>

namespace tarnwick::posix {

/// A whole-file lock (flock) taken on an open file for one INI call. Anyone who can read a
/// file can hold such a lock, and so can a writer stopped by a signal, while the caller is
/// the window's thread: every lock of one call is waited for until one deadline at most.
class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome { Taken, TimedOut, Abandoned };

    // Taken also where the file system has no locks: such a file is still read and written.
    // `stillWanted`, when given, is asked between tries; false abandons the wait.
    static Outcome take(int fd, Mode mode, LockWait::Deadline deadline,
        const std::function<bool()>& stillWanted = nullptr);
};

} // namespace tarnwick::posix
