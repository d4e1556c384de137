#pragma once

#include <string>

namespace tarnwick::posix {

enum class ModuleLifetime {
    Owner, // unloaded with the object that loaded it
    Process, // stays mapped until the process ends
};

/// One of the program's modules, loaded on the first entry point asked of it and unloaded
/// with this object. A module that cannot be loaded is a run-time failure (48), and so is
/// an entry point it lacks (453), as a missing library or function is on Windows.
class ModuleLoader {
public:
    explicit ModuleLoader(std::string modulePath, ModuleLifetime lifetime = ModuleLifetime::Owner);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    template <typename Function> Function entryPoint(const char* name)
    {
        return reinterpret_cast<Function>(symbol(name));
    }

private:
    void* symbol(const char* name);

    std::string m_modulePath;
    ModuleLifetime m_lifetime;
    void* m_module = nullptr;
};

} // namespace tarnwick::posix
