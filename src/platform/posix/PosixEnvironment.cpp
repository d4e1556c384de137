/*
 * Reads one environment variable by converting its name to the system code page, asking getenv,
 * and converting any value back.
 */
#include "platform/posix/PosixEnvironment.h"

#include "platform/runtime/CodePage.h"

#include <cstdlib>
#include <string>

namespace tarnwick::posix {

std::u16string PosixEnvironment::Environ(std::u16string_view name)
{
    const std::string narrowName = rt::toAnsi(name);
    // A null inside the name would make getenv look up a shorter name, so such a name counts as
    // unset.
    if (narrowName.empty() || narrowName.find('\0') != std::string::npos)
        return {};
    const char* value = std::getenv(narrowName.c_str());
    return value ? rt::fromAnsi(value) : std::u16string();
}

} // namespace tarnwick::posix
