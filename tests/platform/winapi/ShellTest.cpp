/*
 * Starts an argument-recorder program through the backend's ShellExecuteA and checks what reached
 * it. The parameter string must be split by Windows' command-line rules, and targets that are not
 * there must get SE_ERR_FNF without starting anything. The recorder lives in the test's temporary
 * folder and reports the arguments of its last run.
 */
#include "support/Backends.h"
#include "support/RecorderProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Starts the argument recorder through the backend's ShellExecuteA.
class Shell : public ::testing::Test {
protected:
    // The verb is "open", no working folder is given, and the window shows normally.
    win::HINSTANCE open(const std::string& file, const char* parameters)
    {
        return m_shell->ShellExecuteA(
            0, "open", file.c_str(), parameters, nullptr, win::SW_SHOWNORMAL);
    }

    // Declared first, so the folder exists before the recorder placed in it is built.
    TempFolder m_folder;
    RecorderProgram m_recorder { m_folder };
    std::unique_ptr<win::Shell> m_shell = makeShell();
};

TEST_F(Shell, StartedProgramAnswers42AndGetsItsParametersSplitAsWindowsSplitsThem)
{
    struct Case {
        const char* parameters;
        std::vector<std::string> arguments;
    };
    // Shell metacharacters pass through as plain text and single quotes are ordinary characters.
    // Backslashes are literal unless they come before a quote: 2n of them give n and let the quote
    // open or close ("a\\\\\"b c\"" gives "a\\b c"), while 2n+1 of them give n and a literal
    // quote.
    const std::vector<Case> cases {
        { "", {} },
        { "stop audiosrv", { "stop", "audiosrv" } },
        { "/r /t 0 /f", { "/r", "/t", "0", "/f" } },
        { R"(  "two words"   semi;colon $(touch made) `touch made` $HOME * 'single')",
            { "two words", "semi;colon", "$(touch", "made)", "`touch", "made`", "$HOME", "*",
                "'single'" } },
        { R"("say \"hi\"" a\b "" end)", { R"(say "hi")", R"(a\b)", "", "end" } },
        { R"("C:\dir\\" a\\\\"b c" a\\\"q)", { R"(C:\dir\)", R"(a\\b c)", R"(a\"q)" } },
        { R"(ab"cd ef"gh "unclosed quote)", { "abcd efgh", "unclosed quote" } },
    };
    for (const Case& c : cases) {
        // Clears the previous row's recording, so each row is checked against its own run only.
        m_recorder.forget();
        ASSERT_EQ(open(m_recorder.path(), c.parameters), win::SHELL_STARTED) << c.parameters;
        EXPECT_EQ(m_recorder.arguments(), c.arguments) << c.parameters;
    }
}

TEST_F(Shell, TargetThatIsNotThereAnswersTheFailureCode)
{
    struct Case {
        std::string file;
        win::HINSTANCE answer;
    };
    const std::vector<Case> cases {
        { m_folder.file("missing.exe"), win::SE_ERR_FNF },
        { m_folder.file("missing.txt"), win::SE_ERR_FNF },
        // The shell looks a target up before anything else: a folder that is missing on the
        // way, or a file taken for a folder, still means the file was not found.
        { m_folder.file("no-folder\\missing.exe"), win::SE_ERR_FNF },
        { m_recorder.path() + "\\inside", win::SE_ERR_FNF },
    };
    for (const Case& c : cases)
        EXPECT_EQ(open(c.file, ""), c.answer) << c.file;
    // A wrongly started program would record asynchronously, so the check waits 100 ms before
    // looking.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(m_recorder.recorded()) << "a failed call started something";
}

} // namespace
} // namespace tarnwick::testing
