#include "platform/qt/sound/QtSound.h"

#include "platform/runtime/Separators.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace tarnwick::qt {

QtSound::QtSound()
    : QtSound([] { return !QMediaDevices::audioOutputs().isEmpty(); })
{
}

QtSound::QtSound(OutputCheck hasOutput)
    : m_hasOutput(std::move(hasOutput))
{
}

QtSound::~QtSound() = default;

win::BOOL QtSound::PlaySoundA(const char* sound, win::HMODULE /*module*/, win::DWORD flags)
{
    // A new request always ends the current sound, whether or not the new one can play.
    m_current.reset();
    if (sound == nullptr || *sound == '\0')
        return 1;
    if (QCoreApplication::instance() == nullptr)
        return 0;

    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(rt::toSlashes(sound))));
    if (!file.isFile() || !file.isReadable() || !m_hasOutput())
        return 0;

    // Decoding and playing happen later on the event loop; a file that does not decode, or
    // a device that goes away, only leaves the player silent.
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->setLoopCount((flags & win::SND_LOOP) != 0 ? QSoundEffect::Infinite : 1);
    effect->play();
    m_current = std::move(effect);
    return 1;
}

} // namespace tarnwick::qt
