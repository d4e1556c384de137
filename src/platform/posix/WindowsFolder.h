#pragma once

#include <string>

namespace tarnwick::posix {

/// The folder that stands in for Windows' own: System32/ with the system programs the
/// program starts, and Media/ with its sounds. It ships with the program, so it is found
/// from the program's own place, in the build tree and under any installation prefix.
class WindowsFolder {
public:
    /// `windows` beside the program file, else `../lib/tarnwick/windows` from it; empty when
    /// neither is there.
    static std::string locate(const std::string& programFolder);

    /// Points SystemRoot at the program's Windows folder for this process and what it
    /// starts, unless the environment names a folder that has a System32 folder: an
    /// administrator's own is kept, but a value without one (empty, or a Windows path such
    /// as C:\Windows) would send every system program to PATH, where others of the same
    /// name live.
    static void provideSystemRoot();
    /// The same, with `ownFolder` as the program's Windows folder (empty: none).
    static void provideSystemRoot(const std::string& ownFolder);

    /// The System32 folder below SystemRoot, as a POSIX path; empty when SystemRoot is unset.
    static std::string systemFolder();

private:
    static bool hasSystemFolder();
};

} // namespace tarnwick::posix
