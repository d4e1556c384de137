#pragma once

#include <chrono>

namespace tarnwick::posix {

/// The wait of one call of the Windows functions for locks other processes hold: their INI
/// files' and their registry stores'. The caller is the window's thread, and another
/// process holds such a lock only for the few steps of one call, so every wait of a call
/// ends at one deadline, and the lock is tried again after short naps.
class LockWait {
public:
    using Clock = std::chrono::steady_clock;
    using Deadline = Clock::time_point;
    static constexpr auto kBudget = std::chrono::seconds(2);

    static Deadline deadlineFromNow() { return Clock::now() + kBudget; }

    // Sleeps for `nap`, or until `deadline` when that comes first; false, at once, when
    // the deadline has passed.
    static bool napBefore(Deadline deadline, Clock::duration nap);
};

} // namespace tarnwick::posix
