/*
 * Plays sounds through winmm's PlaySoundA, converting only the module handle to the native type.
 */
#include "platform/win32/Win32Sound.h"

#include "platform/win32/NativeHandles.h"

#include <mmsystem.h>

namespace tarnwick::win32 {

win::BOOL Win32Sound::PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags)
{
    return ::PlaySoundA(sound, toNativeModule(module), flags);
}

} // namespace tarnwick::win32
