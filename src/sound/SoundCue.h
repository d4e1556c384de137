#pragma once

#include "platform/Platform.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tarnwick {

/// A sound cue: each media file (below the Windows folder) is tried with PlayWAV until one
/// is handed to the player; when none is, the system beep sounds.
void PlayCue(const Platform& platform, std::span<const std::u16string_view> mediaFiles);

inline void PlayCue(const Platform& platform, std::initializer_list<std::u16string_view> mediaFiles)
{
    PlayCue(platform, std::span<const std::u16string_view>(mediaFiles.begin(), mediaFiles.size()));
}

// The reboot options dialog closing, whichever way it closes.
inline constexpr std::array<std::u16string_view, 3> kBootOptionsClosingCue
    = { u"\\Media\\ringout.wav", u"\\Media\\chimes.wav", u"\\Media\\chord.wav" };

// A click on any of the reboot options.
inline constexpr std::array<std::u16string_view, 2> kBootOptionClickCue
    = { u"\\Media\\Windows Default.wav", u"\\Media\\Windows Exclamation.wav" };

// The About box opening.
inline constexpr std::array<std::u16string_view, 2> kAboutOpeningCue
    = { u"\\Media\\Windows Proximity Connection.wav", u"\\Media\\Windows Background.wav" };

} // namespace tarnwick
