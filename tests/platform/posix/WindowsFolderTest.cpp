/*
 * Tests where the program finds its windows folder and how it treats SystemRoot. locate is tried
 * against a temporary prefix as folders appear: none, then prefix/lib/tarnwick/windows, then
 * bin/windows, which takes precedence. systemFolder turns SystemRoot into a slash path ending in
 * System32, or empty when unset. provideSystemRoot keeps an inherited SystemRoot only when it is
 * an absolute folder containing System32, and otherwise sets the folder it is given.
 */
#include "platform/posix/WindowsFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tarnwick::posix {
namespace {

namespace fs = std::filesystem;

TEST(WindowsFolder, IsFoundBesideTheProgramThenUnderTheInstallPrefix)
{
    const testing::TempFolder root;
    const fs::path prefix = root.path();
    const fs::path bin = prefix / "bin";
    const fs::path installed = prefix / "lib" / "tarnwick" / "windows";

    fs::create_directories(bin);
    // With only bin present neither place exists, so locate answers an empty string.
    EXPECT_EQ(WindowsFolder::locate(bin.string()), "");
    fs::create_directories(installed);
    EXPECT_EQ(WindowsFolder::locate(bin.string()), installed.string());
    // A build tree keeps the folder beside the program; it wins over an install below it.
    fs::create_directories(bin / "windows");
    EXPECT_EQ(WindowsFolder::locate(bin.string()), (bin / "windows").string());
    EXPECT_EQ(WindowsFolder::locate(""), "");
}

TEST(WindowsFolder, SystemRootNamesSystem32)
{
    ::setenv("SystemRoot", "/opt/other\\windows", 1);
    // Backslashes become slashes: /opt/other\windows gives /opt/other/windows/System32.
    EXPECT_EQ(WindowsFolder::systemFolder(), "/opt/other/windows/System32");
    ::unsetenv("SystemRoot");
    EXPECT_EQ(WindowsFolder::systemFolder(), "");
}

// Only a SystemRoot with a System32 folder is kept; any other value would leave the system
// programs to be found on PATH, where Samba's `net` lives on Debian.
TEST(WindowsFolder, SystemRootWithoutSystem32GivesWayToTheProgramsOwn)
{
    const testing::TempFolder root;
    const fs::path own = fs::path(root.path()) / "own";
    const fs::path administrators = fs::path(root.path()) / "admin" / "windows";
    fs::create_directories(administrators / "System32");
    fs::create_directories(fs::path(root.path()) / "relative" / "System32");
    const fs::path before = fs::current_path();
    // Working in the temporary root makes the relative cases name folders that really exist, so
    // only their being relative rejects them; the previous directory is restored at the end.
    fs::current_path(root.path());

    const struct {
        const char* inherited;
        std::string expected;
    } cases[] = {
        { nullptr, own.string() },
        { "", own.string() },
        { "C:\\Windows", own.string() },
        { "/nonexistent/windows", own.string() },
        { "relative", own.string() },
        { "admin/windows", own.string() },
        { administrators.c_str(), administrators.string() },
    };
    for (const auto& [inherited, expected] : cases) {
        if (inherited)
            ::setenv("SystemRoot", inherited, 1);
        else
            ::unsetenv("SystemRoot");
        WindowsFolder::provideSystemRoot(own.string());
        EXPECT_STREQ(std::getenv("SystemRoot"), expected.c_str())
            << "inherited: " << (inherited ? inherited : "(unset)");
    }
    fs::current_path(before);
    ::unsetenv("SystemRoot");
}

} // namespace
} // namespace tarnwick::posix
