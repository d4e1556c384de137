#include "platform/posix/ModuleLoader.h"

#include "platform/runtime/RuntimeError.h"

#include <dlfcn.h>

namespace tarnwick::posix {

ModuleLoader::ModuleLoader(std::string modulePath)
    : m_modulePath(std::move(modulePath))
{
}

ModuleLoader::~ModuleLoader()
{
    if (m_module)
        dlclose(m_module);
}

void* ModuleLoader::symbol(const char* name)
{
    if (!m_module)
        m_module = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module)
        throw rt::RuntimeError(rt::ErrorNumber::DllNotFound);
    void* entry = dlsym(m_module, name);
    if (!entry)
        throw rt::RuntimeError(rt::ErrorNumber::EntryPointNotFound);
    return entry;
}

} // namespace tarnwick::posix
