#pragma once

#include "platform/AppInfo.h"
#include "platform/win32/VersionResource.h"

#include <string>

namespace tarnwick::win32 {

// The application information as a version resource records it.
AppInfo appInfoFromVersion(const VersionResource& version, std::u16string programFolder);

// The application information of the running program, from its own version resource: the
// texts are empty and the version 0.0.0 when the file carries none.
AppInfo appInformation(std::u16string programFolder);

} // namespace tarnwick::win32
