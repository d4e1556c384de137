#include "platform/posix/ModuleSound.h"

namespace tarnwick::posix {

namespace {

using CreateSound = win::Sound* (*)();

} // namespace

// The player brings in the toolkit's multimedia libraries, whose threads and global state
// outlive any one player: unmapping them while the process runs is not safe.
ModuleSound::ModuleSound(std::string modulePath)
    : m_module(std::move(modulePath), ModuleLifetime::Process)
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
