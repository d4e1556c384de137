#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::win {

/// The wave player, as winmm exports it.
class Sound {
public:
    virtual ~Sound() = default;

    /// Plays the wave file `sound` (SND_ASYNC: returns at once; SND_LOOP: repeats until
    /// the next call). An empty or null name stops the current sound. A missing file or
    /// a machine without a sound device answers FALSE and never blocks or throws.
    virtual BOOL PlaySoundA(const char* sound, HMODULE module, DWORD flags) = 0;
};

} // namespace tarnwick::win
