#include "platform/win32/Win32AppInfo.h"

#include <cstddef>
#include <span>

namespace tarnwick::win32 {
namespace {

// RT_VERSION, spelled so that it does not depend on whether UNICODE is defined.
constexpr WORD kVersionType = 16;

} // namespace

std::optional<VersionResource> moduleVersionResource(HMODULE module, WORD id)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kVersionType));
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return std::nullopt;
    }
    return parseVersionResource(
        std::span(static_cast<const std::byte*>(data), SizeofResource(module, found)));
}

forms::AppInfo appInfoFromVersion(const VersionResource& version, std::u16string programFolder)
{
    forms::AppInfo info;
    info.productName = version.text(u"ProductName");
    info.fileDescription = version.text(u"FileDescription");
    info.copyright = version.text(u"LegalCopyright");
    info.website = version.text(u"Website");
    info.email = version.text(u"Email");
    info.major = version.fileVersion[0];
    info.minor = version.fileVersion[1];
    info.revision = version.fileVersion[2];
    info.programFolder = std::move(programFolder);
    return info;
}

forms::AppInfo appInformation(std::u16string programFolder)
{
    return appInfoFromVersion(
        moduleVersionResource(nullptr).value_or(VersionResource {}), std::move(programFolder));
}

} // namespace tarnwick::win32
