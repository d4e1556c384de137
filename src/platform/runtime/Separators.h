#pragma once

#include <string>
#include <string_view>

namespace tarnwick::rt {

/// A Windows path as POSIX reads it: each backslash becomes the slash that separates folders
/// there. Nothing else changes, so drive letters and doubled separators stay as they are.
std::string toSlashes(std::string_view windowsPath);
std::u16string toSlashes(std::u16string_view windowsPath);

} // namespace tarnwick::rt
