#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

enum class ShippedKind { File, Folder };

// Where `name`, which ships with the program, lies: beside the program file in
// `programFolder` (the build tree), else in `installFolder`/tarnwick/ beside the program's
// bin/ folder (an installation). Found from the program's own place rather than a
// compiled-in prefix, so one package works under any prefix, moved or not. Empty when it is
// in neither place, or the program's folder is not known.
std::string locateShipped(const std::string& programFolder, std::string_view name,
    std::string_view installFolder, ShippedKind kind);

} // namespace tarnwick::posix
