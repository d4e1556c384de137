/*
 * Copies the compiled version constants into a fresh AppInfo and adds the caller's program folder.
 */
#include "resources/AppInformation.h"

#include "resources/VersionInfo.h"

namespace tarnwick::resources {

AppInfo appInformation(std::u16string programFolder)
{
    AppInfo info;
    info.productName = kProductName;
    info.fileDescription = kFileDescription;
    info.copyright = kCopyright;
    info.website = kWebsite;
    info.email = kEmail;
    info.major = kVersionMajor;
    info.minor = kVersionMinor;
    info.revision = kVersionRevision;
    // The folder is moved out of the by-value parameter, so a temporary string passed by the
    // caller is not copied again.
    info.programFolder = std::move(programFolder);
    return info;
}

} // namespace tarnwick::resources
