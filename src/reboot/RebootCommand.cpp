#include "reboot/RebootCommand.h"

#include "launch/mod_FileOpen.h"

namespace tarnwick {

namespace {

constexpr std::int16_t kDoNotReboot = 2;
constexpr std::int16_t kRebootLosingData = 7;

} // namespace

void RunRebootCommand(const Platform& platform, std::int16_t action)
{
    if (action == kDoNotReboot)
        return;
    std::u16string parameters = u"/r /t 0";
    if (action == kRebootLosingData)
        parameters += u" /f";
    ShellOpen(platform, u"ECHO", u"off", kWindowMinimised);
    ShellOpen(platform, u"SHUTDOWN", parameters, kWindowMinimised);
}

} // namespace tarnwick
