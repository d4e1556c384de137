#include "platform/posix/ModuleSound.h"

#include "platform/runtime/RuntimeError.h"

#include <dlfcn.h>

namespace tarnwick::posix {

namespace {

using CreateSound = win::Sound* (*)();
constexpr char kEntryPoint[] = "tarnwick_create_sound";

} // namespace

ModuleSound::ModuleSound(std::string modulePath)
    : m_modulePath(std::move(modulePath))
{
}

ModuleSound::~ModuleSound()
{
    m_player.reset();
    if (m_module)
        dlclose(m_module);
}

win::Sound& ModuleSound::player()
{
    if (m_player)
        return *m_player;
    if (!m_module)
        m_module = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module)
        throw rt::RuntimeError(rt::ErrorNumber::DllNotFound);
    auto create = reinterpret_cast<CreateSound>(dlsym(m_module, kEntryPoint));
    if (!create)
        throw rt::RuntimeError(rt::ErrorNumber::EntryPointNotFound);
    m_player.reset(create());
    return *m_player;
}

win::BOOL ModuleSound::PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags)
{
    return player().PlaySoundA(sound, module, flags);
}

} // namespace tarnwick::posix
