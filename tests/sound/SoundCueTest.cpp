/*
 * Checks PlayCue, which tries the files of a cue chain in turn: it moves to the next file only
 * when the player throws, stops at the first request that returns at all, even with FALSE, and
 * beeps once the whole chain has thrown. FlakySound throws for a set number of requests and
 * answers FALSE after that, so each failure count from none up to the chain's length is traced.
 */
#include "sound/SoundCue.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::TestPlatform;

// A player that cannot be reached for its first few requests, as when its library fails
// to load, and answers FALSE to the rest, as for a missing file. Every request is noted.
class FlakySound final : public win::Sound {
public:
    explicit FlakySound(int failures)
        : m_failuresLeft(failures)
    {
    }

    // The request is noted before the throw, so requests that fail count among those tried.
    win::BOOL PlaySoundA(const char* sound, win::HMODULE, win::DWORD) override
    {
        requests.emplace_back(sound);
        if (m_failuresLeft > 0) {
            --m_failuresLeft;
            throw rt::RuntimeError(48, u"File not found: winmm.dll");
        }
        return 0;
    }

    std::vector<std::string> requests;

private:
    int m_failuresLeft;
};

// A cue from SoundCue.h paired with the full paths its files should expand to under the test
// platform's Windows folder.
struct Chain {
    const char* name;
    std::span<const std::u16string_view> files;
    std::vector<std::string> paths;
};

const Chain kChains[] = {
    { "boot options closing", kBootOptionsClosingCue,
        { "C:\\Windows\\Media\\ringout.wav", "C:\\Windows\\Media\\chimes.wav",
            "C:\\Windows\\Media\\chord.wav" } },
    { "option click", kBootOptionClickCue,
        { "C:\\Windows\\Media\\Windows Default.wav",
            "C:\\Windows\\Media\\Windows Exclamation.wav" } },
    { "About opening", kAboutOpeningCue,
        { "C:\\Windows\\Media\\Windows Proximity Connection.wav",
            "C:\\Windows\\Media\\Windows Background.wav" } },
};

TEST(PlayCue, EachChainMovesOnOnlyPastAnUnreachablePlayerAndEndsInABeep)
{
    for (const Chain& chain : kChains) {
        const int length = static_cast<int>(chain.paths.size());
        for (int failures = 0; failures <= length; ++failures) {
            TestPlatform test;
            FlakySound sound(failures);
            Platform& base = test.platform();
            // The test's own platform with only the flaky player swapped in.
            Platform platform { base.shell, sound, base.gdi, base.registry, base.profile,
                base.forms, base.dialogs, base.environment, base.app };

            PlayCue(platform, chain.files);

            // One request more than the failures, capped at the chain's length: with 3 files and 1
            // failure, ringout and chimes are asked for; with 3 failures all three are, and only
            // then does a beep follow.
            const int tried = std::min(failures + 1, length);
            const std::vector<std::string> expected(
                chain.paths.begin(), chain.paths.begin() + tried);
            EXPECT_EQ(sound.requests, expected) << chain.name << ", failures " << failures;
            EXPECT_EQ(test.dialogs.beeps(), failures == length ? 1 : 0)
                << chain.name << ", failures " << failures;
            EXPECT_TRUE(test.dialogs.msgBoxes().empty()) << chain.name;
        }
    }
}

TEST(PlayCue, TheWindowsFolderIsTakenAsItIsWithNoSeparatorAdded)
{
    TestPlatform test;
    test.environment.set(u"SystemRoot", u"D:\\WINNT\\");
    PlayCue(test.platform(), kBootOptionClickCue);
    ASSERT_EQ(test.sound.calls().size(), 1u);
    // SystemRoot already ends in a backslash, and the doubled separator shows the folder is joined
    // exactly as it stands.
    EXPECT_EQ(test.sound.calls()[0].name, "D:\\WINNT\\\\Media\\Windows Default.wav");
}

} // namespace
} // namespace tarnwick
