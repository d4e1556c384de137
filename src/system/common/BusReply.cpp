#include "system/common/BusReply.h"

#include <array>
#include <string_view>

namespace tarnwick::system {

bool BusReply::meansAbsent() const
{
    if (succeeded())
        return false;
    static constexpr std::array<std::string_view, 5> absentNames = {
        "org.freedesktop.DBus.Error.ServiceUnknown",
        "org.freedesktop.DBus.Error.NameHasNoOwner",
        "org.freedesktop.DBus.Error.UnknownMethod",
        "org.freedesktop.DBus.Error.UnknownObject",
        "org.freedesktop.DBus.Error.UnknownInterface",
    };
    for (std::string_view name : absentNames) {
        if (errorName == name)
            return true;
    }
    return errorName.starts_with("org.freedesktop.DBus.Error.Spawn.");
}

} // namespace tarnwick::system
