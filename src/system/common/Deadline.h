#pragma once

#include <chrono>
#include <functional>

namespace tarnwick::system {

// The moment by which a program must have finished, whatever it waits for: a bus, a service
// or a job. Every wait is cut at it, so a run ends in time even when nothing answers.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    // 25 s from now, inside the 30 s a run may take; TARNWICK_SYSTEM_DEADLINE_MS sets another
    // bound, so that tests of services that never answer need not wait that long.
    static Deadline forThisRun();
    explicit Deadline(std::chrono::milliseconds bound);

    std::chrono::milliseconds remaining() const;
    // The timeout for one call that should take at most `cap`: never past the deadline, and
    // at least 1 ms, since 0 would mean the library's own default.
    int timeoutMs(std::chrono::milliseconds cap) const;
    // A deadline `cap` from now, or this one when it comes first.
    Deadline within(std::chrono::milliseconds cap) const;

    // Runs the default main context until `done` or the deadline; false when the deadline
    // came first.
    bool iterateUntil(const std::function<bool()>& done) const;

private:
    explicit Deadline(Clock::time_point end)
        : m_end(end)
    {
    }

    Clock::time_point m_end;
};

} // namespace tarnwick::system
