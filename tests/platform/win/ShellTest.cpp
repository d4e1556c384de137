/*
 * Starts a copy of the argument recorder through the backend's ShellExecuteA and checks what it
 * received. SetUp copies the program into a temporary folder and puts the record file's path in
 * the TARNWICK_STUB_RECORD environment variable. recordedArguments then waits for that file and
 * splits it at nulls. One test pins down how the parameters are split into arguments, and the
 * other the failure code for targets that are not there.
 */
#include "support/Backends.h"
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

// Each argument in the record is followed by a null: "a\0\0" gives "a" and "", and an empty record
// gives no arguments.
std::vector<std::string> splitAtNull(const std::string& record)
{
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    while (start < record.size()) {
        const auto stop = record.find('\0', start);
        arguments.push_back(record.substr(start, stop - start));
        start = stop + 1;
    }
    return arguments;
}

/// Starts the argument recorder, copied into a temporary folder, through the backend's
/// ShellExecuteA, and reads back what it received.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(fs::path(testProgramFolder()) / TARNWICK_ARGUMENT_RECORDER, m_program);
        setEnvironment("TARNWICK_STUB_RECORD", m_record);
    }

    win::HINSTANCE open(const std::string& file, const char* parameters)
    {
        return m_shell->ShellExecuteA(
            0, "open", file.c_str(), parameters, nullptr, win::SW_SHOWNORMAL);
    }

    // Polls every 10 ms for up to 20 s, since the started program runs on its own. On timeout it
    // answers nothing, so the comparison fails instead of hanging.
    std::optional<std::vector<std::string>> recordedArguments() const
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(m_record))
                return splitAtNull(TempFolder::read(m_record));
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    TempFolder m_folder;
    // Declared after m_folder, from which both paths are built.
    std::string m_program = m_folder.file(TARNWICK_ARGUMENT_RECORDER);
    std::string m_record = m_folder.file("record");
    std::unique_ptr<win::Shell> m_shell = makeShell();
};

TEST_F(Shell, StartedProgramAnswers42AndGetsItsParametersSplitAsWindowsSplitsThem)
{
    struct Case {
        const char* parameters;
        std::vector<std::string> arguments;
    };
    // Backslashes count only before a quote. In "C:\dir\\" two become one and the quote closes the
    // span. Four before a quote give two and the quote opens a span. Three give one backslash plus
    // a literal quote. Quotes inside a word join it, as in ab"cd ef"gh, an unclosed quote runs to
    // the end, and $( or * pass through as plain text.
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
        // Removed first so a record left by the previous case cannot pass for this one.
        fs::remove(m_record);
        ASSERT_EQ(open(m_program, c.parameters), win::SHELL_STARTED) << c.parameters;
        EXPECT_EQ(recordedArguments(), c.arguments) << c.parameters;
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
        { m_program + "\\inside", win::SE_ERR_FNF },
    };
    for (const Case& c : cases)
        EXPECT_EQ(open(c.file, ""), c.answer) << c.file;
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(m_record)) << "a failed call started something";
}

} // namespace
} // namespace tarnwick::testing
