/*
 * Passes each ring from a caller to the worker thread through one state guarded by one mutex:
 * Idle, then Asked by ring(), then Ringing while serve() talks to the server, then Answered or
 * back to Idle.
 */
#include "platform/posix/bell/BellWorker.h"

namespace tarnwick::posix {

BellWorker::BellWorker()
    : m_thread([this] { serve(); })
{
}

BellWorker::~BellWorker() { m_thread.detach(); }

bool BellWorker::ring(std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    if (m_state != State::Idle)
        return false;
    m_state = State::Asked;
    m_callerLeft = false;
    m_changed.notify_all();
    if (!m_changed.wait_for(lock, bound, [this] { return m_state == State::Answered; })) {
        // The ring stays with the server; whatever it answers later goes unheard.
        m_callerLeft = true;
        return false;
    }
    m_state = State::Idle;
    return m_rang;
}

void BellWorker::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_state == State::Asked; });
        m_state = State::Ringing;
        lock.unlock();
        const bool rang = m_bell.ring();
        lock.lock();
        m_rang = rang;
        // A caller that timed out left Ringing behind, so this goes straight to Idle and lets the
        // next ring through, since no one waits for this answer.
        m_state = m_callerLeft ? State::Idle : State::Answered;
        m_changed.notify_all();
    }
}

} // namespace tarnwick::posix
