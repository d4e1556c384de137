/*
 * Pins down PlayWAV against the recording test platform: which names reach the player, which flags
 * the loop setting turns into, and what message box each failure shows. Each case builds a fresh
 * TestPlatform and reads back the sound calls and message boxes it noted, so nothing carries over
 * from one case to the next.
 */
#include "sound/mod_PlayWAV.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

using testing::TestPlatform;

// The title both error boxes carry, whether the ending was wrong or the player threw.
constexpr std::u16string_view kTitle = u"Tarnwick - Sound file error.";

struct NameCase {
    const char16_t* name;
    std::int16_t result;
};

// The gtest hook for printing a parameter, so a failing row shows its quoted name.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << testing::narrow(c.name) << '"';
}

class PlayWAVNames : public ::testing::TestWithParam<NameCase> { };

TEST_P(PlayWAVNames, OnlyDatAndWavEndingsOrAnEmptyNameReachThePlayer)
{
    TestPlatform test;
    const NameCase& c = GetParam();
    EXPECT_EQ(PlayWAV(test.platform(), c.name, WavLoop::Once, WavErrors::Silent), c.result);
    // A name that reaches the player goes to it unchanged apart from narrowing, with no module and
    // only SND_ASYNC, so the call never waits for the sound.
    if (c.result == -1) {
        ASSERT_EQ(test.sound.calls().size(), 1u);
        const testing::SoundCall& call = test.sound.calls()[0];
        EXPECT_EQ(call.name, testing::narrow(c.name));
        EXPECT_EQ(call.module, 0u);
        EXPECT_EQ(call.flags, win::SND_ASYNC);
    } else {
        EXPECT_TRUE(test.sound.calls().empty());
    }
    EXPECT_TRUE(test.dialogs.msgBoxes().empty()) << "show-errors was off";
}

// The ending is matched without regard to case but only at the very end: ".wav" alone and the
// empty name pass, while ".wave", a trailing space and "wav" without its dot answer 0 and never
// reach the player.
INSTANTIATE_TEST_SUITE_P(Endings, PlayWAVNames,
    ::testing::Values(NameCase { u"C:\\Windows\\Media\\chord.wav", -1 },
        NameCase { u"C:\\Windows\\Media\\CHORD.WAV", -1 }, NameCase { u"C:\\sounds\\bell.Dat", -1 },
        NameCase { u".wav", -1 }, NameCase { u"", -1 },
        NameCase { u"C:\\Windows\\Media\\chord.wave", 0 },
        NameCase { u"C:\\Windows\\Media\\Town.mid", 0 },
        NameCase { u"C:\\Windows\\Media\\chord.wav ", 0 }, NameCase { u"wav", 0 }));

TEST(PlayWAV, AnyNonZeroLoopFlagLoopsAndNoOtherFlagIsEverSet)
{
    const struct {
        WavLoop loop;
        win::DWORD flags;
    } cases[] = { { WavLoop::Once, 1 }, { WavLoop { 1 }, 9 }, { WavLoop::Repeat, 9 } };
    for (const auto& c : cases) {
        TestPlatform test;
        EXPECT_EQ(PlayWAV(test.platform(), u"C:\\a.wav", c.loop, WavErrors::Silent), -1);
        ASSERT_EQ(test.sound.calls().size(), 1u);
        EXPECT_EQ(test.sound.calls()[0].flags, c.flags) << "loop " << static_cast<int>(c.loop);
    }
}

TEST(PlayWAV, WrongEndingBoxQuotesTheCallAfterALoneCarriageReturn)
{
    TestPlatform test;
    EXPECT_EQ(
        PlayWAV(test.platform(), u"C:\\Windows\\Media\\Town.mid", WavLoop::Once, WavErrors::Shown),
        0);
    ASSERT_EQ(test.dialogs.msgBoxes().size(), 1u);
    const testing::MsgBoxCall& box = test.dialogs.msgBoxes()[0];
    EXPECT_EQ(box.prompt,
        u"Can't play this wave file, wrong .wav extent passed to function.\r"
        u"PlayWAV(\"C:\\Windows\\Media\\Town.mid\", ...");
    // Style 48 is the exclamation icon with an OK button, and the prompt above breaks its lines
    // with a lone \r rather than \r\n.
    EXPECT_EQ(box.style, 48);
    EXPECT_EQ(box.title, kTitle);
    EXPECT_TRUE(test.sound.calls().empty());
}

TEST(PlayWAV, AFailureOfThePlayerIsTrappedAndAnswersZero)
{
    // The errors value 1 is built directly, so a non-Silent value must show the box while Silent
    // must not, and both answer 0.
    for (const WavErrors showErrors : { WavErrors::Silent, WavErrors { 1 } }) {
        TestPlatform test;
        test.sound.failAlways(rt::RuntimeError(48, u"File not found: winmm.dll"));
        EXPECT_EQ(
            PlayWAV(test.platform(), u"C:\\Windows\\Media\\chord.wav", WavLoop::Once, showErrors),
            0);
        if (showErrors == WavErrors::Silent) {
            EXPECT_TRUE(test.dialogs.msgBoxes().empty());
            continue;
        }
        ASSERT_EQ(test.dialogs.msgBoxes().size(), 1u);
        const testing::MsgBoxCall& box = test.dialogs.msgBoxes()[0];
        // The trapped error's text and number make the prompt, joined by \r\n and a tab; style 0
        // is a plain OK box.
        EXPECT_EQ(box.prompt, u"File not found: winmm.dll\r\n\tErr 48");
        EXPECT_EQ(box.style, 0);
        EXPECT_EQ(box.title, kTitle);
    }
}

} // namespace
} // namespace tarnwick
