#pragma once

#include <cstdint>

namespace tarnwick::forms {

// Twips to a pixel at 96 dots per inch, 1440 / 96; a host on a screen of another DPI
// answers its own (FormsHost::scale).
inline constexpr int kTwipsPerPixel = 15;

enum class ScaleMode : std::int16_t { Twips = 1, Pixels = 3 };

// Mouse buttons and shift-state bits as the handlers receive them.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

// Key codes (Windows virtual-key codes) the handlers test and the runtime gives a meaning.
inline constexpr std::int16_t kKeyTab = 9;
inline constexpr std::int16_t kKeyEnter = 13;
inline constexpr std::int16_t kKeyPause = 19;
inline constexpr std::int16_t kKeyEscape = 27;
inline constexpr std::int16_t kKeySpace = 32;

// Pop-up menu flags: without kPopupRightButton only the left button chooses; kPopupCenterAlign
// centres the menu on x and kPopupRightAlign puts its right edge there (else its left edge);
// kPopupVerticalCentre centres it on y and kPopupBottomAlign puts its bottom edge there (else
// its top edge).
inline constexpr std::int32_t kPopupRightButton = 2;
inline constexpr std::int32_t kPopupCenterAlign = 4;
inline constexpr std::int32_t kPopupRightAlign = 8;
inline constexpr std::int32_t kPopupVerticalCentre = 16;
inline constexpr std::int32_t kPopupBottomAlign = 32;

} // namespace tarnwick::forms
