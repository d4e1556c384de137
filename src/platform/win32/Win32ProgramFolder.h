#pragma once

#include <string>

namespace tarnwick::win32 {

/// The folder of the running program file, without a trailing separator except at a
/// drive's root.
std::u16string programFolder();

/// The folder part of a Windows path by the same rule.
std::u16string folderOf(std::u16string_view path);

} // namespace tarnwick::win32
