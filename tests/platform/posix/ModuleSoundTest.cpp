#include "platform/posix/ModuleSound.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace tarnwick::posix {
namespace {

TEST(ModuleSound, AMissingPlayerIsARunTimeFailureOfEveryRequest)
{
    ModuleSound sound("/nonexistent/libtarnwick_sound.so");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            sound.PlaySoundA("C:\\Windows\\Media\\chord.wav", 0, win::SND_ASYNC);
            FAIL() << "no failure";
        } catch (const rt::RuntimeError& failure) {
            EXPECT_EQ(failure.number(), 48);
        }
    }
}

TEST(ModuleSound, ForwardsToTheLoadedPlayer)
{
    ModuleSound sound(TARNWICK_SOUND_MODULE);
    // Without an application object the player refuses, but it is reached and answers.
    EXPECT_EQ(sound.PlaySoundA("/nonexistent/chord.wav", 0, win::SND_ASYNC), 0);
}

} // namespace
} // namespace tarnwick::posix
