/*
 * Opens a shared library on the first symbol lookup and closes it when destroyed. A failed dlopen
 * leaves m_module null, so every later lookup tries again and throws DllNotFound until the load
 * succeeds.
 */
#include "platform/posix/ModuleLoader.h"

#include "platform/runtime/RuntimeError.h"

#include <dlfcn.h>

namespace tarnwick::posix {

ModuleLoader::ModuleLoader(std::string modulePath, ModuleLifetime lifetime)
    : m_modulePath(std::move(modulePath))
    , m_lifetime(lifetime)
{
}

ModuleLoader::~ModuleLoader()
{
    if (m_module)
        dlclose(m_module);
}

void* ModuleLoader::symbol(const char* name)
{
    if (!m_module) {
        // RTLD_NODELETE keeps a Process-lifetime module mapped even after the destructor's
        // dlclose.
        const int keep = m_lifetime == ModuleLifetime::Process ? RTLD_NODELETE : 0;
        m_module = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_LOCAL | keep);
    }
    if (!m_module)
        throw rt::RuntimeError(rt::ErrorNumber::DllNotFound);
    void* entry = dlsym(m_module, name);
    if (!entry)
        throw rt::RuntimeError(rt::ErrorNumber::EntryPointNotFound);
    return entry;
}

} // namespace tarnwick::posix
