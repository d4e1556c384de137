#pragma once

#include "platform/AppInfo.h"

#include <string>

namespace tarnwick {

// Where the help document's path is kept: one machine-wide text value.
inline constexpr char16_t kHelpSettingLocation[] = u"HKEY_LOCAL_MACHINE";
inline constexpr char16_t kHelpSettingName[] = u"HelpFileName";
inline constexpr char16_t kHelpSettingType[] = u"S";

inline std::u16string helpSettingKeyPath(const AppInfo& app)
{
    return u"SOFTWARE\\" + app.productName;
}

} // namespace tarnwick
