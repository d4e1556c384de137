#include "sound/SoundCue.h"

#include "sound/mod_PlayWAV.h"

#include <string>

namespace tarnwick {

void PlayCue(const Platform& platform, std::span<const std::u16string_view> mediaFiles)
{
    // PlayWAV answers 0 only when it trapped a failure (every cue file ends in .wav), so
    // the next file is tried only when the player itself could not be reached.
    for (const std::u16string_view file : mediaFiles) {
        const std::u16string path = platform.Environ(u"SystemRoot") + std::u16string(file);
        if (PlayWAV(platform, path, WavLoop::Once, WavErrors::Silent) != 0)
            return;
    }
    platform.Beep();
}

} // namespace tarnwick
