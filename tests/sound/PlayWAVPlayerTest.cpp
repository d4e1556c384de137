#include "platform/runtime/CodePage.h"
#include "sound/mod_PlayWAV.h"
#include "support/Backends.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// PlayWAV on the build's own wave player: Qt's on Linux, PlaySoundA itself under Wine.
// Whatever the player answers (and a machine without a sound device answers FALSE), the
// routine's result depends on the name's ending alone, and it never waits for a sound.
namespace tarnwick::testing {
namespace {

// A tenth of a second of 8 kHz, 8-bit mono silence.
std::string silentWave()
{
    const auto le32 = [](std::uint32_t v) {
        return std::string { char(v), char(v >> 8), char(v >> 16), char(v >> 24) };
    };
    const auto le16 = [](std::uint16_t v) { return std::string { char(v), char(v >> 8) }; };
    const std::uint32_t samples = 800;
    return "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000)
        + le32(8000) + le16(1) + le16(8) + "data" + le32(samples) + std::string(samples, '\x80');
}

TEST(PlayWAVWithThePlayer, EndingTableHoldsWhateverThePlayerAnswers)
{
    BackendTexts texts;
    TestPlatform test;
    std::unique_ptr<win::Sound> sound = makeSound();
    const Platform platform { test.shell, *sound, test.gdi, test.platform().registry,
        test.platform().profile, test.forms, test.dialogs, test.environment, test.app };
    TempFolder folder;
    TempFolder::write(folder.file("chord.wav"), silentWave());
    TempFolder::write(folder.file("bell.Dat"), silentWave());
    TempFolder::write(folder.file("Town.mid"), "MThd");

    const struct {
        std::string name;
        std::int16_t result;
    } cases[] = {
        { folder.file("chord.wav"), -1 },
        { folder.file("CHORD.WAV"), -1 },
        { folder.file("bell.Dat"), -1 },
        { folder.file("missing.wav"), -1 },
        { "", -1 },
        { folder.file("chord.wave"), 0 },
        { folder.file("Town.mid"), 0 },
        { folder.file("chord.wav "), 0 },
        { "wav", 0 },
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(
            PlayWAV(platform, rt::fromAnsi(c.name), WavLoop::Once, WavErrors::Silent), c.result)
            << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
            << c.name << ": the player was waited for";
    }
    EXPECT_EQ(PlayWAV(platform, rt::fromAnsi(folder.file("chord.wav")), WavLoop::Repeat,
                  WavErrors::Silent),
        -1);
    EXPECT_TRUE(test.dialogs.msgBoxes().empty());
    sound->PlaySoundA(nullptr, 0, 0); // stops the looped sound before its file goes
}

} // namespace
} // namespace tarnwick::testing
