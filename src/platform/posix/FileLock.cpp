#include "platform/posix/FileLock.h"

#include <cerrno>
#include <sys/file.h>

namespace tarnwick::posix {

FileLock::Outcome FileLock::take(
    int fd, Mode mode, LockWait::Deadline deadline, const std::function<bool()>& stillWanted)
{
    // The kernel's own wait has no time limit, so the lock is tried and tried again. Short
    // naps keep a waiter from being outrun by a busy writer that takes the lock back at
    // once: it is free only in the moments between that writer's calls.
    constexpr auto kNap = std::chrono::milliseconds(1);
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    for (;;) {
        if (flock(fd, operation) == 0) {
            return Outcome::Taken;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return Outcome::Taken;
        }
        if (stillWanted && !stillWanted()) {
            return Outcome::Abandoned;
        }
        if (!LockWait::napBefore(deadline, kNap)) {
            return Outcome::TimedOut;
        }
    }
}

} // namespace tarnwick::posix
