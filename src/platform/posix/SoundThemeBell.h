#pragma once

#include "platform/posix/ModuleLoader.h"

#include <string>

namespace tarnwick::posix {

/// The desktop sound theme's bell, played through the sound server by a module loaded on
/// the first ring, so that starting the program pays nothing for the sound stack.
class SoundThemeBell {
public:
    SoundThemeBell();
    explicit SoundThemeBell(std::string modulePath);

    /// Asks the sound server to play the bell. False when there is no module, no theme with
    /// a bell or no server to play it: the caller then rings what it has instead.
    bool ring();

private:
    ModuleLoader m_module;
};

} // namespace tarnwick::posix
