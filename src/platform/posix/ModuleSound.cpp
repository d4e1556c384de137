#include "platform/posix/ModuleSound.h"

namespace tarnwick::posix {

namespace {

using CreateSound = win::Sound* (*)();

} // namespace

ModuleSound::ModuleSound(std::string modulePath)
    : m_module(std::move(modulePath))
{
}

ModuleSound::~ModuleSound() = default;

win::Sound& ModuleSound::player()
{
    if (!m_player)
        m_player.reset(m_module.entryPoint<CreateSound>("tarnwick_create_sound")());
    return *m_player;
}

win::BOOL ModuleSound::PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags)
{
    return player().PlaySoundA(sound, module, flags);
}

} // namespace tarnwick::posix
