#include "platform/posix/bell/BellWorker.h"

#include <chrono>

namespace {

// Long enough for a server that answers to take the bell, short enough that a countdown
// ticking once a second keeps its pace when the server does not.
constexpr std::chrono::milliseconds kAnswerBound { 200 };

} // namespace

// The bell module's entry point, looked up by SoundThemeBell. The worker is never destroyed:
// its thread may be stuck in a server that stopped answering, and must not hold up the end
// of the process.
extern "C" __attribute__((visibility("default"))) int tarnwick_ring_bell()
{
    static auto* worker = new tarnwick::posix::BellWorker;
    return worker->ring(kAnswerBound) ? 1 : 0;
}
