#pragma once

#include "platform/posix/bell/CanberraBell.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tarnwick::posix {

/// Rings the bell on a thread of its own, so that a sound server that has stopped answering
/// holds up that thread and never the caller's. At most one ring is with the server at a
/// time: a ring asked for meanwhile is dropped, not queued, so that a hung server cannot
/// save up minutes of bells to play when it wakes.
class BellWorker {
public:
    BellWorker();
    /// The thread may be stuck in the sound server for as long as it likes; it is never
    /// joined, and ends with the process.
    ~BellWorker();
    BellWorker(const BellWorker&) = delete;
    BellWorker& operator=(const BellWorker&) = delete;

    /// True when the server took the bell within `bound`. False when it refused it, when it
    /// did not answer in time, or when an earlier ring is still waiting for it: the caller
    /// then rings what it has instead.
    bool ring(std::chrono::milliseconds bound);

private:
    enum class State { Idle, Asked, Ringing, Answered };

    void serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle;
    bool m_callerLeft = false;
    bool m_rang = false;
    CanberraBell m_bell;
    std::thread m_thread;
};

} // namespace tarnwick::posix
