#include "platform/posix/PrivateSoundServer.h"
#include "platform/posix/SoundThemeBell.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace tarnwick::posix {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The bell against a real sound server of the test's own: the theme's bell through
// libcanberra's PulseAudio driver, as on a desktop with PulseAudio or pipewire-pulse.
class SoundThemeBellServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("PULSE_SERVER", m_server.address().c_str(), 1);
        ::setenv("CANBERRA_DRIVER", "pulse", 1);
        ::setenv("XDG_DATA_DIRS", "/usr/share", 1);
        ::unsetenv("XDG_DATA_HOME");
        // The sound library remembers sounds it did not find, across processes, in the cache.
        ::setenv("XDG_CACHE_HOME", m_cache.path().c_str(), 1);
    }

    // The ring's answer and how long the caller waited for it.
    std::pair<bool, Clock::duration> timedRing()
    {
        const auto start = Clock::now();
        const bool rang = m_bell.ring();
        return { rang, Clock::now() - start };
    }

    // Until the server has taken a ring, or a few seconds have passed.
    bool ringsWithin(std::chrono::seconds patience)
    {
        const auto giveUp = Clock::now() + patience;
        while (Clock::now() < giveUp) {
            if (m_bell.ring())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    testing::TempFolder m_cache;
    testing::PrivateSoundServer m_server;
    SoundThemeBell m_bell { TARNWICK_BELL_MODULE };
};

TEST_F(SoundThemeBellServerTest, AFrozenServerHoldsNoRingLongerThanTheBound)
{
    ASSERT_TRUE(ringsWithin(5s)) << "the server never took the bell";
    m_server.freeze();
    // The first ring waits for the bound and is left to the caller's own bell; while it is
    // still with the server, later rings are dropped at once instead of queueing.
    for (int ring = 0; ring < 5; ++ring) {
        const auto [rang, waited] = timedRing();
        EXPECT_FALSE(rang) << "ring " << ring;
        EXPECT_LT(waited, ring == 0 ? 400ms : 50ms) << "ring " << ring;
    }
    m_server.thaw();
    EXPECT_TRUE(ringsWithin(5s)) << "the bell did not come back with the server";
}

TEST_F(SoundThemeBellServerTest, EveryRingAfterARestartReachesTheNewServer)
{
    ASSERT_TRUE(ringsWithin(5s)) << "the server never took the bell";
    for (int restart = 0; restart < 2; ++restart) {
        m_server.restart();
        EXPECT_TRUE(m_bell.ring()) << "the first ring after restart " << restart << " was lost";
        EXPECT_TRUE(m_bell.ring());
    }
}

} // namespace
} // namespace tarnwick::posix
