/*
 * Exports the two desktop-opener calls with C linkage and default visibility, so a loader can look
 * them up by name; each only forwards to DesktopOpener.
 */
#include "platform/posix/desktop/DesktopOpener.h"

// The desktop opener's entry points, looked up by DesktopModule.
#define TARNWICK_EXPORT extern "C" __attribute__((visibility("default")))

TARNWICK_EXPORT tarnwick::win::HINSTANCE tarnwick_open_document(
    const char* path, const char* workingFolder)
{
    return tarnwick::posix::DesktopOpener::openDocument(path, workingFolder);
}

TARNWICK_EXPORT tarnwick::win::HINSTANCE tarnwick_open_link(
    const char* link, const char* workingFolder)
{
    return tarnwick::posix::DesktopOpener::openLink(link, workingFolder);
}
