/*
 * Builds the SHUTDOWN parameters from the answer: RebootWithWarning gives "/r /t 0" and
 * RebootLosingData "/r /t 0 /f"; both commands run minimised.
 */
#include "reboot/RebootCommand.h"

#include "launch/mod_FileOpen.h"

namespace tarnwick {

void RunRebootCommand(const Platform& platform, RebootAction action)
{
    if (action == RebootAction::DoNotReboot)
        return;
    std::u16string parameters = u"/r /t 0";
    if (action == RebootAction::RebootLosingData)
        parameters += u" /f";
    ShellOpen(platform, u"ECHO", u"off", WindowMode::Minimised);
    ShellOpen(platform, u"SHUTDOWN", parameters, WindowMode::Minimised);
}

} // namespace tarnwick
