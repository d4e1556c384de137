#pragma once

#include "platform/runtime/Text.h"

#include <cstdint>
#include <optional>

namespace tarnwick::rt {

/// The size in bytes of the ordinary file at `path`, or none when there is no such file,
/// the path names a folder or something else, or the size cannot be learnt. Backslashes
/// separate folders, as slashes do.
std::optional<std::uint64_t> fileSize(TextView path);

} // namespace tarnwick::rt
