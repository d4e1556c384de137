#include "platform/posix/DesktopModule.h"

#include "platform/runtime/RuntimeError.h"

#include <dlfcn.h>

namespace tarnwick::posix {

DesktopModule::DesktopModule(std::string modulePath)
    : m_modulePath(std::move(modulePath))
{
}

DesktopModule::~DesktopModule()
{
    if (m_module)
        dlclose(m_module);
}

DesktopModule::Open DesktopModule::entryPoint(const char* name)
{
    if (!m_module)
        m_module = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module)
        throw rt::RuntimeError(rt::ErrorNumber::DllNotFound);
    auto open = reinterpret_cast<Open>(dlsym(m_module, name));
    if (!open)
        throw rt::RuntimeError(rt::ErrorNumber::EntryPointNotFound);
    return open;
}

win::HINSTANCE DesktopModule::openDocument(
    const std::string& path, const std::string& workingFolder)
{
    return entryPoint("tarnwick_open_document")(path.c_str(), workingFolder.c_str());
}

win::HINSTANCE DesktopModule::openLink(const std::string& link, const std::string& workingFolder)
{
    return entryPoint("tarnwick_open_link")(link.c_str(), workingFolder.c_str());
}

} // namespace tarnwick::posix
