#include "platform/posix/SoundThemeBell.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarnwick::posix {
namespace {

// Only the ways the bell gives up can be shown here: a ring that works makes a real sound.
TEST(SoundThemeBell, LeavesTheBellToTheCallerWithoutModuleThemeOrServer)
{
    EXPECT_FALSE(SoundThemeBell("/nonexistent/libtarnwick_bell.so").ring());

    const testing::TempFolder empty;
    ::setenv("XDG_DATA_HOME", empty.path().c_str(), 1);
    ::setenv("XDG_DATA_DIRS", empty.path().c_str(), 1);
    SoundThemeBell noTheme(TARNWICK_BELL_MODULE);
    EXPECT_FALSE(noTheme.ring());
    EXPECT_FALSE(noTheme.ring()) << "a failed ring must leave the bell ready for the next";

    ::setenv("CANBERRA_DRIVER", "tarnwick-no-such-driver", 1);
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_FALSE(SoundThemeBell(TARNWICK_BELL_MODULE).ring());
}

} // namespace
} // namespace tarnwick::posix
