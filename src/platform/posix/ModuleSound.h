#pragma once

#include "platform/posix/ModuleLoader.h"
#include "platform/winapi/Sound.h"

#include <memory>
#include <string>

namespace tarnwick::posix {

/// The wave player, loaded from a module file on the first request so that starting the
/// program does not pay for the audio stack. A module that cannot be loaded is a run-time
/// failure of every request (48, or 453 for a missing entry point), as a missing sound
/// library is on Windows.
class ModuleSound final : public win::Sound {
public:
    explicit ModuleSound(std::string modulePath);
    ~ModuleSound() override;
    ModuleSound(const ModuleSound&) = delete;
    ModuleSound& operator=(const ModuleSound&) = delete;

    win::BOOL PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags) override;

private:
    win::Sound& player();

    // The player's code lives in the module, so the module outlives it.
    ModuleLoader m_module;
    std::unique_ptr<win::Sound> m_player;
};

} // namespace tarnwick::posix
