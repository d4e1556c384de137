/*
 * Converts between UTF-16 text and the system ANSI code page with two calls per direction: one to
 * learn the size and one to write, after which the result is trimmed to what was written.
 */
#include "platform/win32/Win32CodePage.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/win32/NativeHandles.h"

#include <climits>

namespace tarnwick::win32 {

namespace {

// The conversion functions count in ints; a longer text cannot cross in one call.
int checkedLength(std::size_t length)
{
    // A text longer than INT_MAX units is reported as the runtime's out-of-memory error instead of
    // being cut short.
    if (length > static_cast<std::size_t>(INT_MAX))
        throw rt::RuntimeError(rt::ErrorNumber::OutOfMemory);
    return static_cast<int>(length);
}

} // namespace

std::string Win32CodePage::toAnsi(std::u16string_view text) const
{
    // Empty input returns at once, since the conversion functions treat a zero length as a
    // failure.
    if (text.empty())
        return {};
    // An explicit length (not -1) converts every unit, nulls included, and adds no terminator.
    const auto* source = reinterpret_cast<const wchar_t*>(text.data());
    const int length = checkedLength(text.size());
    const int needed
        = ::WideCharToMultiByte(CP_ACP, 0, source, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(needed), '\0');
    const int written
        = ::WideCharToMultiByte(CP_ACP, 0, source, length, result.data(), needed, nullptr, nullptr);
    // If the writing call fails it returns 0 and the result comes back empty; a failing sizing
    // call gives a size of 0 and an empty string as well.
    result.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return result;
}

std::u16string Win32CodePage::fromAnsi(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    const int length = checkedLength(bytes.size());
    const int needed = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    std::u16string result(static_cast<std::size_t>(needed), u'\0');
    const int written = ::MultiByteToWideChar(
        CP_ACP, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(result.data()), needed);
    // The same trim as in toAnsi, so a failed conversion yields empty text and never a run of
    // nulls.
    result.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return result;
}

} // namespace tarnwick::win32
