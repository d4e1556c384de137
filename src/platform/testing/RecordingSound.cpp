/*
 * Logs each sound request and reports success, unless a standing failure is set.
 */
#include "platform/testing/RecordingSound.h"

namespace tarnwick::testing {

win::BOOL RecordingSound::PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags)
{
    // The failure is thrown before logging and is never cleared, so failing calls leave no journal
    // line.
    if (m_failure)
        throw *m_failure;
    SoundCall call { sound ? sound : "", module, flags };
    m_journal.add("sound " + call.name);
    m_calls.push_back(call);
    return 1;
}

} // namespace tarnwick::testing
