#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

// Where a module of the program lies: in the folder named by TARNWICK_MODULE_DIR when that is
// set (the tests), else beside the program file (the build tree), else in lib/tarnwick/ beside
// the program's bin/ folder (an installed program).
std::string moduleLocation(std::string_view fileName);

} // namespace tarnwick::posix
