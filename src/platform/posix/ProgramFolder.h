#pragma once

#include <string>

namespace tarnwick::posix {

// The folder of the running program file, without a trailing separator except at the root.
std::u16string programFolder();

} // namespace tarnwick::posix
