#pragma once

#include "platform/winapi/Sound.h"

namespace tarnwick::win32 {

/// The wave player of winmm itself.
class Win32Sound final : public win::Sound {
public:
    win::BOOL PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags) override;
};

} // namespace tarnwick::win32
