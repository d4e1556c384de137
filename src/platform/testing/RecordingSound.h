#pragma once

#include "platform/runtime/RuntimeError.h"
#include "platform/testing/Journal.h"
#include "platform/winapi/Sound.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct SoundCall {
    std::string name;
    win::HMODULE module = 0;
    win::DWORD flags = 0;
};

/// Records each sound request; can be told to fail as an unloadable player does.
class RecordingSound final : public win::Sound {
public:
    explicit RecordingSound(Journal& journal)
        : m_journal(journal)
    {
    }

    win::BOOL PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags) override;

    // Every call raises this failure, as when the sound library cannot be loaded.
    void failAlways(rt::RuntimeError failure) { m_failure = std::move(failure); }

    const std::vector<SoundCall>& calls() const { return m_calls; }

private:
    Journal& m_journal;
    std::vector<SoundCall> m_calls;
    std::optional<rt::RuntimeError> m_failure;
};

} // namespace tarnwick::testing
