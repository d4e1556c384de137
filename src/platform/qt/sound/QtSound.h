#pragma once

#include "platform/winapi/Sound.h"

#include <functional>
#include <memory>

class QSoundEffect;

namespace tarnwick::qt {

/// The wave player on Qt Multimedia. One sound plays at a time: every call first stops the
/// one before. Every request is served asynchronously, whatever its flags say, because the
/// program only ever asks for that and nothing may wait for a sound.
///
/// Needs a QCoreApplication (or QApplication) and must be called on its thread: the sound is
/// loaded and played by that thread's event loop. Without an application, or on a machine
/// without a sound output, it answers FALSE.
class QtSound final : public win::Sound {
public:
    /// Tells whether the machine has a sound output; by default Qt Multimedia's own answer.
    using OutputCheck = std::function<bool()>;

    QtSound();
    explicit QtSound(OutputCheck hasOutput);
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    win::BOOL PlaySoundA(const char* sound, win::HMODULE module, win::DWORD flags) override;

    /// The sound handed to the player by the last call, or null when nothing plays.
    const QSoundEffect* current() const { return m_current.get(); }

private:
    OutputCheck m_hasOutput;
    std::unique_ptr<QSoundEffect> m_current;
};

} // namespace tarnwick::qt
