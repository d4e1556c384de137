/*
 * Tests QtSound's PlaySoundA against real QSoundEffect players inside a QCoreApplication that the
 * suite creates once, together with a temporary folder holding two small generated wave files and
 * one file of plain text. Each test calls PlaySoundA and then inspects current(), the player now
 * in use, for its source URL, loop count or status, or expects it to be null after a stop. The
 * fixture's m_sound is built with a check that always answers true, while the last test uses the
 * default constructor so the machine's own outputs decide.
 */
#include "platform/qt/sound/QtSound.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace tarnwick::qt {
namespace {

namespace fs = std::filesystem;

// A tenth of a second of a 16-bit mono tone at 8 kHz, as a minimal RIFF wave file.
std::string tinyWave()
{
    // 800 samples at 8000 per second last a tenth of a second; at two bytes each the data chunk is
    // 1600 bytes.
    const std::uint32_t samples = 800;
    std::string wave;
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wave += "RIFF";
    // The RIFF size counts everything after this field: 4 for the form type, 24 for the format
    // chunk, 8 for the data header, plus 1600 data bytes, 1636 in all.
    put(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(8000, 4);
    // Byte rate is 8000 samples times 2 bytes; then 2 bytes per frame and 16 bits per sample.
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put((i % 20) * 1500, 2);
    return wave;
}

std::string toWindowsPath(const fs::path& path)
{
    std::string text = path.string();
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    return text;
}

// Lets the player load, decode and find (or miss) its device, as the program's event loop
// would, for a bounded time.
void runEventLoop(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class QtSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static, because QCoreApplication keeps references to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "QtSoundTest";
        static char* argv[] = { name, nullptr };
        s_application = new QCoreApplication(argc, argv);

        s_temp = std::make_unique<testing::TempFolder>();
        s_folder = s_temp->path();
        std::ofstream(s_folder / "tone.wav", std::ios::binary) << tinyWave();
        std::ofstream(s_folder / "other.wav", std::ios::binary) << tinyWave();
        std::ofstream(s_folder / "noise.wav", std::ios::binary) << "not a wave file at all";
    }

    static void TearDownTestSuite()
    {
        s_temp.reset();
        delete s_application;
        s_application = nullptr;
    }

    static QUrl urlOf(const char* file)
    {
        return QUrl::fromLocalFile(QString::fromStdString((s_folder / file).string()));
    }

    static inline QCoreApplication* s_application = nullptr;
    static inline std::unique_ptr<testing::TempFolder> s_temp;
    static inline fs::path s_folder;

    // Plays as if the machine had a sound output, so the player's side can be checked on a
    // machine that has none.
    QtSound m_sound { [] { return true; } };
};

TEST_F(QtSoundTest, HandsAWaveFileToThePlayerAndReturnsAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(m_sound.PlaySoundA((s_folder / "tone.wav").c_str(), 0, win::SND_ASYNC), 1);
    EXPECT_LT(clock.elapsed(), 1000);

    ASSERT_NE(m_sound.current(), nullptr);
    EXPECT_EQ(m_sound.current()->source(), urlOf("tone.wav"));
    EXPECT_EQ(m_sound.current()->loopCount(), 1);
    runEventLoop(300);
}

TEST_F(QtSoundTest, LoopsUntilTheNextCallReplacesIt)
{
    // Backslash separators must name the same file, so the player's source still equals the URL
    // built with slashes.
    const std::string looped = toWindowsPath(s_folder / "tone.wav");
    ASSERT_EQ(m_sound.PlaySoundA(looped.c_str(), 0, win::SND_ASYNC | win::SND_LOOP), 1);
    ASSERT_NE(m_sound.current(), nullptr);
    EXPECT_EQ(m_sound.current()->source(), urlOf("tone.wav"));
    EXPECT_EQ(m_sound.current()->loopCount(), QSoundEffect::Infinite);
    runEventLoop(100);

    ASSERT_EQ(m_sound.PlaySoundA((s_folder / "other.wav").c_str(), 0, win::SND_ASYNC), 1);
    ASSERT_NE(m_sound.current(), nullptr);
    EXPECT_EQ(m_sound.current()->source(), urlOf("other.wav"));
    EXPECT_EQ(m_sound.current()->loopCount(), 1);
}

TEST_F(QtSoundTest, EmptyOrMissingNameStopsTheCurrentSound)
{
    struct Case {
        const char* name;
        win::BOOL answer;
    };
    const std::string missing = (s_folder / "missing.wav").string();
    const std::string folder = s_folder.string();
    // An empty or null name answers TRUE, a missing file or a folder FALSE, yet every case leaves
    // no current sound.
    const Case cases[] = {
        { "", 1 },
        { nullptr, 1 },
        { missing.c_str(), 0 },
        { folder.c_str(), 0 },
    };
    const std::string looped = (s_folder / "tone.wav").string();
    for (const Case& c : cases) {
        // A fresh looping sound before each case gives the next call something to stop.
        ASSERT_EQ(m_sound.PlaySoundA(looped.c_str(), 0, win::SND_ASYNC | win::SND_LOOP), 1);
        EXPECT_EQ(m_sound.PlaySoundA(c.name, 0, win::SND_ASYNC), c.answer)
            << (c.name ? c.name : "(null)");
        EXPECT_EQ(m_sound.current(), nullptr) << (c.name ? c.name : "(null)");
    }
}

TEST_F(QtSoundTest, AFileThatDoesNotDecodeNeitherBlocksNorFails)
{
    EXPECT_EQ(m_sound.PlaySoundA((s_folder / "noise.wav").c_str(), 0, win::SND_ASYNC), 1);
    runEventLoop(300);
    ASSERT_NE(m_sound.current(), nullptr);
    // The file is accepted with TRUE and stays current, but never reaches Ready.
    EXPECT_NE(m_sound.current()->status(), QSoundEffect::Ready);
}

TEST_F(QtSoundTest, TheMachinesOwnOutputDecidesTheAnswer)
{
    // Under the test run there is usually no sound server at all: the call must still come
    // back at once, and answer FALSE exactly when Qt sees no output.
    QtSound sound;
    const bool hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(sound.PlaySoundA((s_folder / "tone.wav").c_str(), 0, win::SND_ASYNC | win::SND_LOOP),
        hasOutput ? 1 : 0);
    EXPECT_LT(clock.elapsed(), 1000);
    runEventLoop(300);
    // Stopping with an empty name answers TRUE whether or not there is an output.
    EXPECT_EQ(sound.PlaySoundA("", 0, win::SND_ASYNC), 1);
}

} // namespace
} // namespace tarnwick::qt
