#pragma once

#include "platform/runtime/Text.h"

#include <cstdint>

namespace tarnwick::rt {

/// The file test: the name (last path component) of the ordinary file at `path`, or ""
/// when there is none. Attributes 0 looks for ordinary files only: folders, hidden and
/// system files are not found. Wildcard characters are matched literally. A malformed
/// path (an embedded null) is RuntimeError 52. Backslashes separate folders, as slashes do.
Text Dir(TextView path, std::int32_t attributes = 0);

} // namespace tarnwick::rt
