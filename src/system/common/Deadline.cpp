/*
 * Turns a run's bound into a deadline, then into per-call timeouts and bounded main-loop waits.
 */
#include "system/common/Deadline.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>

namespace tarnwick::system {

namespace {

constexpr std::chrono::milliseconds kRunBound { 25000 };

std::chrono::milliseconds configuredBound()
{
    const char* text = std::getenv("TARNWICK_SYSTEM_DEADLINE_MS");
    if (text == nullptr || *text == '\0')
        return kRunBound;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Trailing characters, a value of zero or less, or one over 25000 give the default. The
    // variable can only shorten a run: "5000" gives 5 s, while "30000" gives 25 s.
    if (*end != '\0' || value <= 0 || value > kRunBound.count())
        return kRunBound;
    return std::chrono::milliseconds(value);
}

} // namespace

Deadline Deadline::forThisRun() { return Deadline(configuredBound()); }

Deadline::Deadline(std::chrono::milliseconds bound)
    : m_end(Clock::now() + bound)
{
}

std::chrono::milliseconds Deadline::remaining() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_end - Clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

int Deadline::timeoutMs(std::chrono::milliseconds cap) const
{
    // With 200 ms left and a 10 s cap this gives 200; once the deadline has passed, 0 becomes 1.
    return static_cast<int>(std::max<long long>(1, std::min(cap, remaining()).count()));
}

Deadline Deadline::within(std::chrono::milliseconds cap) const
{
    return Deadline(std::min(m_end, Clock::now() + cap));
}

bool Deadline::iterateUntil(const std::function<bool()>& done) const
{
    bool timedOut = false;
    const unsigned timer = g_timeout_add(
        static_cast<unsigned>(timeoutMs(remaining())),
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut);
    while (!done() && !timedOut)
        g_main_context_iteration(nullptr, TRUE);
    // A timer that fired has already removed itself by returning G_SOURCE_REMOVE.
    if (!timedOut)
        g_source_remove(timer);
    // A done() that turned true in the same iteration the timer fired still counts as finished.
    return !timedOut || done();
}

} // namespace tarnwick::system
