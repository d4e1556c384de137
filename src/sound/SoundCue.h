#pragma once

#include "platform/Platform.h"

#include <initializer_list>
#include <string_view>

namespace tarnwick {

/// A sound cue: each media file (below the Windows folder) is tried with PlayWAV until one
/// is handed to the player; when none is, the system beep sounds.
void PlayCue(const Platform& platform, std::initializer_list<std::u16string_view> mediaFiles);

} // namespace tarnwick
