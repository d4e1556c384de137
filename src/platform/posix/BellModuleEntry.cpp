#include "platform/posix/CanberraBell.h"

// The bell module's entry point, looked up by SoundThemeBell. The bell lives as long as the
// module: it goes, and lets go of the sound server, when the program unloads the module.
extern "C" __attribute__((visibility("default"))) int tarnwick_ring_bell()
{
    static tarnwick::posix::CanberraBell bell;
    return bell.ring() ? 1 : 0;
}
