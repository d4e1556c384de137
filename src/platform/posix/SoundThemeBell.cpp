#include "platform/posix/SoundThemeBell.h"

#include "platform/posix/ModuleLocation.h"
#include "platform/runtime/RuntimeError.h"

namespace tarnwick::posix {

namespace {

using RingBell = int (*)();

} // namespace

SoundThemeBell::SoundThemeBell()
    : SoundThemeBell(moduleLocation("libtarnwick_bell.so"))
{
}

// The sound library starts threads of its own and keeps state in the libraries it loads,
// which do not all survive being unloaded, so the module stays for the process's life.
SoundThemeBell::SoundThemeBell(std::string modulePath)
    : m_module(std::move(modulePath), ModuleLifetime::Process)
{
}

bool SoundThemeBell::ring()
{
    try {
        return m_module.entryPoint<RingBell>("tarnwick_ring_bell")() != 0;
    } catch (const rt::RuntimeError&) {
        // A machine without the module still has a bell; it is the caller's to ring.
        return false;
    }
}

} // namespace tarnwick::posix
