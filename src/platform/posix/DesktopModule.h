#pragma once

#include "platform/win/WinTypes.h"

#include <string>

namespace tarnwick::posix {

/// The desktop opener (documents, folders, links through GIO), loaded from its module on
/// the first use: GIO and what it pulls in cost start-up time that programs never need.
/// A module that cannot be loaded is a run-time failure (48, or 453 for an entry point).
class DesktopModule {
public:
    explicit DesktopModule(std::string modulePath);
    ~DesktopModule();
    DesktopModule(const DesktopModule&) = delete;
    DesktopModule& operator=(const DesktopModule&) = delete;

    win::HINSTANCE openDocument(const std::string& path, const std::string& workingFolder);
    win::HINSTANCE openLink(const std::string& link, const std::string& workingFolder);

private:
    using Open = win::HINSTANCE (*)(const char*, const char*);
    Open entryPoint(const char* name);

    std::string m_modulePath;
    void* m_module = nullptr;
};

} // namespace tarnwick::posix
