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

SoundThemeBell::SoundThemeBell(std::string modulePath)
    : m_module(std::move(modulePath))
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
