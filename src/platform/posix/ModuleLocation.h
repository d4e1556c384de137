#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

// Where a module of the program lies: beside the program file, or, for programs that run
// from the build tree (the tests), in the folder the build puts the modules in.
std::string moduleLocation(std::string_view fileName);

} // namespace tarnwick::posix
