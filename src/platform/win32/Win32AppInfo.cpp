/*
 * Builds the application information from the version resource's string table and file version, or
 * from the program folder alone when the running module has no version resource.
 */
#include "platform/win32/Win32AppInfo.h"

namespace tarnwick::win32 {

AppInfo appInfoFromVersion(const VersionResource& version, std::u16string programFolder)
{
    AppInfo info;
    info.productName = version.text(u"ProductName");
    info.fileDescription = version.text(u"FileDescription");
    info.copyright = version.text(u"LegalCopyright");
    info.website = version.text(u"Website");
    info.email = version.text(u"Email");
    // Only the first three parts of the file version are used, and the fourth is dropped.
    info.major = version.fileVersion()[0];
    info.minor = version.fileVersion()[1];
    info.revision = version.fileVersion()[2];
    info.programFolder = std::move(programFolder);
    return info;
}

AppInfo appInformation(std::u16string programFolder)
{
    // A null module means the running program's own file.
    if (const auto version = VersionResource::ofModule(nullptr))
        return appInfoFromVersion(*version, std::move(programFolder));
    AppInfo info;
    info.programFolder = std::move(programFolder);
    return info;
}

} // namespace tarnwick::win32
