#pragma once

#include "platform/AppInfo.h"

#include <string>

namespace tarnwick::resources {

// The application information from the compiled version information and the given folder.
AppInfo appInformation(std::u16string programFolder);

} // namespace tarnwick::resources
