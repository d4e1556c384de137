#pragma once

#include "platform/posix/ModuleLoader.h"
#include "platform/winapi/WinTypes.h"

#include <string>

namespace tarnwick::posix {

/// The desktop opener (documents, folders, links through GIO), loaded from its module on
/// the first use: GIO and what it pulls in cost start-up time that programs never need.
/// A module that cannot be loaded is a run-time failure (48, or 453 for an entry point).
class DesktopModule {
public:
    explicit DesktopModule(std::string modulePath);

    win::HINSTANCE openDocument(const std::string& path, const std::string& workingFolder);
    win::HINSTANCE openLink(const std::string& link, const std::string& workingFolder);

private:
    ModuleLoader m_module;
};

} // namespace tarnwick::posix
