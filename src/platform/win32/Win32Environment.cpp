/*
 * Reads an environment variable through the wide system call, growing the buffer until the value
 * fits.
 */
#include "platform/win32/Win32Environment.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/WideText.h"

#include <string>
#include <vector>

namespace tarnwick::win32 {

std::u16string Win32Environment::Environ(std::u16string_view name)
{
    const std::wstring key = wide(name);
    std::vector<wchar_t> value(256);
    for (;;) {
        const DWORD length = ::GetEnvironmentVariableW(
            key.c_str(), value.data(), static_cast<DWORD>(value.size()));
        // A zero return, as for a missing variable, gives empty text.
        if (length == 0)
            return {};
        // A value that fits returns a length below the buffer size, terminator not counted: a
        // 300-character value first returns 301, the buffer grows to 301, and the second call
        // returns 300.
        if (length < value.size())
            return fromWide(std::wstring_view(value.data(), length));
        // Too small: the answer is the size needed, terminator included.
        value.resize(length);
    }
}

} // namespace tarnwick::win32
