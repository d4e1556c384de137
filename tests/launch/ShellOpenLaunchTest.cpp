/*
 * Runs ShellOpen through the build's real shell launcher while every other service comes from
 * TestPlatform. A RecorderProgram in a temporary folder notes the arguments it was started with.
 * The launcher is created first and the Platform is assembled around it, so ShellOpen's result is
 * the launcher's own answer.
 */
#include "launch/mod_FileOpen.h"
#include "platform/runtime/CodePage.h"
#include "support/Backends.h"
#include "support/RecorderProgram.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <memory>

// ShellOpen on the build's own launcher: the POSIX layer on Linux, the shell's
// ShellExecuteA itself under Wine. Everything but the launcher is the recording platform.
namespace tarnwick::testing {
namespace {

class ShellOpenLaunch : public ::testing::Test {
protected:
    BackendTexts m_texts;
    TestPlatform m_test;
    // Declared before m_platform, which holds a reference to *m_shell, so this order must stay.
    std::unique_ptr<win::Shell> m_shell = makeShell();
    Platform m_platform { *m_shell, m_test.sound, m_test.gdi, m_test.platform().registry,
        m_test.platform().profile, m_test.forms, m_test.dialogs, m_test.environment, m_test.app };
    TempFolder m_folder;
    // m_folder is declared first because the recorder is built inside it.
    RecorderProgram m_recorder { m_folder };
};

TEST_F(ShellOpenLaunch, StartedProgramCounts42)
{
    const WindowMode windowModes[]
        = { WindowMode::Normal, WindowMode::Maximised, WindowMode::Minimised };
    for (const WindowMode mode : windowModes) {
        // Clears the previous run's record so each mode is checked on its own launch.
        m_recorder.forget();
        EXPECT_EQ(
            ShellOpen(m_platform, rt::fromAnsi(m_recorder.path()), u"stop audiosrv", mode), 42)
            << "window mode " << static_cast<int>(mode);
        // The parameter text is split at the space into two arguments.
        EXPECT_EQ(m_recorder.arguments(), (std::vector<std::string> { "stop", "audiosrv" }));
    }
    EXPECT_TRUE(m_test.dialogs.msgBoxes().empty());
}

TEST_F(ShellOpenLaunch, MissingFileGivesTheShellsCodeUnchangedAndNoMessage)
{
    // Both a missing program and a missing document return the shell's 2 unchanged, start nothing
    // and show no box.
    EXPECT_EQ(
        ShellOpen(m_platform, rt::fromAnsi(m_folder.file("missing.exe")), u"", WindowMode::Normal),
        2);
    EXPECT_EQ(ShellOpen(m_platform, rt::fromAnsi(m_folder.file("missing.txt")), u"",
                  WindowMode::Minimised),
        2);
    EXPECT_TRUE(m_test.dialogs.msgBoxes().empty());
    EXPECT_FALSE(m_recorder.recorded());
}

} // namespace
} // namespace tarnwick::testing
