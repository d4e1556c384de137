/*
 * Sleeps in short naps but never past the deadline of the whole call.
 */
#include "platform/posix/LockWait.h"

#include <algorithm>
#include <thread>

namespace tarnwick::posix {

bool LockWait::napBefore(Deadline deadline, Clock::duration nap)
{
    const auto now = Clock::now();
    if (now >= deadline) {
        return false;
    }
    std::this_thread::sleep_for(std::min(nap, deadline - now));
    return true;
}

} // namespace tarnwick::posix
