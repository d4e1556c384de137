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
    EXPECT_EQ(WindowsFolder::locate(bin.string()), "");
    fs::create_directories(installed);
    EXPECT_EQ(WindowsFolder::locate(bin.string()), installed.string());
    // A build tree keeps the folder beside the program; it wins over an install below it.
    fs::create_directories(bin / "windows");
    EXPECT_EQ(WindowsFolder::locate(bin.string()), (bin / "windows").string());
    EXPECT_EQ(WindowsFolder::locate(""), "");
}

TEST(WindowsFolder, SystemRootFromTheEnvironmentStaysAndNamesSystem32)
{
    ::setenv("SystemRoot", "/opt/other\\windows", 1);
    WindowsFolder::provideSystemRoot();
    EXPECT_STREQ(std::getenv("SystemRoot"), "/opt/other\\windows");
    EXPECT_EQ(WindowsFolder::systemFolder(), "/opt/other/windows/System32");
    ::unsetenv("SystemRoot");
    EXPECT_EQ(WindowsFolder::systemFolder(), "");
}

} // namespace
} // namespace tarnwick::posix
