/*
 * Finds the running program's folder by cutting its module path at the last separator.
 */
#include "platform/win32/Win32ProgramFolder.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/WideText.h"

#include <vector>

namespace tarnwick::win32 {

std::u16string folderOf(std::u16string_view path)
{
    // Either separator counts: "C:\Tools\run.exe" gives "C:\Tools", "C:\run.exe" gives "C:\", and
    // a bare name gives an empty string.
    const std::size_t separator = path.find_last_of(u"\\/");
    if (separator == std::u16string_view::npos)
        return {};
    std::u16string folder(path.substr(0, separator));
    // "C:" alone would name the drive's current folder, not its root.
    if (folder.empty() || (folder.size() == 2 && folder[1] == u':'))
        folder += u'\\';
    return folder;
}

std::u16string programFolder()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length
            = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return folderOf(fromWide(std::wstring_view(path.data(), length)));
        // A full buffer means the path was cut short, so the buffer doubles and the call repeats.
        path.resize(path.size() * 2);
    }
}

} // namespace tarnwick::win32
