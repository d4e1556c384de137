/*
 * Turns a Windows-style shutdown command line into one of three actions. Each argument from index
 * 1 goes to readOption, which sets its flag in Options and, for /t, also consumes the next
 * argument. An unknown, repeated or malformed option gives ShowUsage, and so does a line without
 * both /r and a zero delay.
 */
#include "system/shutdown/ShutdownRequest.h"

#include <glib.h>

#include <string_view>

namespace tarnwick::system {

namespace {

struct Options {
    bool reboot = false;
    bool force = false;
    bool noDelay = false;
};

bool isZero(std::string_view value)
{
    // True only for a non-empty run of zeros: "0" and "000" pass, but "" and "01" do not.
    return !value.empty() && value.find_first_not_of('0') == std::string_view::npos;
}

// Reads one option at argv[index], moving index past its value; false on anything not offered.
bool readOption(int argc, const char* const* argv, int& index, Options& options)
{
    const std::string_view argument = argv[index];
    if (argument.size() != 2 || (argument[0] != '/' && argument[0] != '-'))
        return false;
    bool* seen = nullptr;
    switch (g_ascii_tolower(argument[1])) {
    case 'r':
        seen = &options.reboot;
        break;
    case 'f':
        seen = &options.force;
        break;
    case 't':
        // The delay's value is the next argument, so index moves onto it; "/t" as the last
        // argument, or "/t 5", is refused.
        if (++index >= argc || !isZero(argv[index]))
            return false;
        seen = &options.noDelay;
        break;
    default:
        return false;
    }
    // A flag given twice, as in "/r -R", is refused.
    if (*seen)
        return false;
    *seen = true;
    return true;
}

} // namespace

ShutdownAction parseShutdownRequest(int argc, const char* const* argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        if (!readOption(argc, argv, index, options))
            return ShutdownAction::ShowUsage;
    }
    if (!options.reboot || !options.noDelay)
        return ShutdownAction::ShowUsage;
    return options.force ? ShutdownAction::RebootWithoutSession
                         : ShutdownAction::RebootThroughSession;
}

} // namespace tarnwick::system
