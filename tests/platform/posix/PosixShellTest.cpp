/*
 * Tests PosixShell's ShellExecuteA against a temporary desktop in which a stub shell script on
 * PATH stands in for every program. Each started stub writes its arguments, working folder and
 * standard input to files named by an environment variable, and each test polls for those files
 * and reads them back. SetUpTestSuite builds the desktop once and points PATH and the XDG
 * variables at it before any call is made. SetUp then gives each test its own folder and record
 * path. The tests cover literal argument passing, Windows path translation, failure codes,
 * hand-off of documents, folders and links to the registered program, System32 lookup, refusal of
 * programs in the working or current folder, and reaping of started children.
 */
#include "platform/posix/PosixShell.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tarnwick::posix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every started stub writes its arguments, NUL-separated, to the file named by this
// variable, and its working folder and standard input beside it. It renames the argument
// file into place last, so a reader never sees it half written.
constexpr const char* recordVariable = "TARNWICK_STUB_RECORD";
// pwd -P writes the physical working folder, which is why it is later compared with fs::canonical.
// readlink on descriptor 0 names whatever standard input is attached to.
constexpr const char* stubScript = R"(#!/bin/sh
record="$TARNWICK_STUB_RECORD"
{ pwd -P; readlink /proc/self/fd/0; } > "$record.where"
for argument in "$@"; do printf '%s\0' "$argument"; done > "$record.tmp"
mv "$record.tmp" "$record"
)";

// Only swaps slashes, so the POSIX root is kept: /tmp/x/a becomes \tmp\x\a. The tests rely on the
// shell mapping such backslash paths back to the same file.
std::string toWindowsPath(const fs::path& path)
{
    std::string text = path.string();
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    return text;
}

// Creates any missing parent folders, then writes in binary mode so the bytes reach the file
// unchanged; an existing file is overwritten.
void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Polls every 10 ms for at most ten seconds and returns the whole file once it exists, or nullopt
// on time-out. Because the stub renames its record into place, existence means the record is
// complete.
std::optional<std::string> waitForFile(const fs::path& path)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(path)) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            return content.str();
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

// Each argument ends in a NUL. For example, "a\0\0b\0" gives "a" (start 0, NUL at 1), then ""
// (start 2, NUL at 2), then "b" (start 3, NUL at 4), and stops at start 5. An empty record gives
// no arguments.
std::vector<std::string> splitAtNul(const std::string& record)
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

// The children of this process that have ended but were never collected.
std::vector<int> zombieChildren()
{
    std::vector<int> zombies;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the numeric entries of /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        // The command name in parentheses may itself hold spaces or ')', so the state letter and
        // the parent's pid are read after the last ')'.
        const auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 1));
        char state = 0;
        int parent = 0;
        fields >> state >> parent;
        // State Z is a process that has ended but was never waited for; only those whose parent is
        // this test process count.
        if (state == 'Z' && parent == ::getpid())
            zombies.push_back(std::stoi(name));
    }
    return zombies;
}

// Static members hold the desktop, which is made once for the whole suite. Each test gets its own
// folder under tests/<test name> and a fresh PosixShell.
class PosixShellTest : public ::testing::Test {
protected:
    // The desktop's program registry is read once per process, so the temporary desktop is
    // set up once, before anything asks it: a stub viewer registered for plain text,
    // folders and one link scheme, and no other program the desktop could start.
    static void SetUpTestSuite()
    {
        // The temporary folder lives until TearDownTestSuite, so the stub and every test's folder
        // lie beneath s_root.
        s_folder = std::make_unique<testing::TempFolder>();
        s_root = s_folder->path();
        s_stub = s_root / "bin" / "recorder";
        writeFile(s_stub, stubScript);
        // A freshly written file is not executable; owner_all gives the owner read, write and
        // execute, which is enough to run the stub.
        fs::permissions(s_stub, fs::perms::owner_all);

        // bin goes first on PATH, so the bare name recorder resolves to the stub.
        const std::string path = (s_root / "bin").string() + ":" + std::getenv("PATH");
        ::setenv("PATH", path.c_str(), 1);

        // The %u field code stands for one file or URL, so the viewer stub receives exactly that
        // one argument and none of the caller's parameters.
        writeFile(s_root / "data" / "applications" / "tarnwick-stub-viewer.desktop",
            "[Desktop Entry]\nType=Application\nName=Stub viewer\nNoDisplay=true\n"
            "Exec="
                + s_stub.string()
                + " %u\nMimeType=text/plain;inode/directory;x-scheme-handler/"
                  "tarnwicktest;\n");
        // Desktops record the user's chosen programs here; the MimeType line alone makes a
        // program a candidate, not the default.
        writeFile(s_root / "config" / "mimeapps.list",
            "[Default Applications]\n"
            "text/plain=tarnwick-stub-viewer.desktop\n"
            "inode/directory=tarnwick-stub-viewer.desktop\n"
            "x-scheme-handler/tarnwicktest=tarnwick-stub-viewer.desktop\n");
        // Empty system folders stand in for the machine's XDG_DATA_DIRS and XDG_CONFIG_DIRS, so no
        // installed program or default is found. Only the MIME database is linked in, when
        // present, so file types can still be recognised.
        fs::create_directories(s_root / "system-data");
        fs::create_directories(s_root / "system-config");
        if (fs::exists("/usr/share/mime"))
            fs::create_directory_symlink("/usr/share/mime", s_root / "system-data" / "mime");
        ::setenv("XDG_DATA_HOME", (s_root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (s_root / "config").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (s_root / "system-data").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (s_root / "system-config").c_str(), 1);
    }

    // Removes the whole temporary desktop after the suite's last test.
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Folders are named after the test, so no two tests share a record.
        m_folder = s_root / "tests" / test->name();
        fs::create_directories(m_folder);
        // The record variable is set before any launch, so a stub started by this test writes into
        // this test's folder.
        m_record = m_folder / "record";
        ::setenv(recordVariable, m_record.c_str(), 1);
    }

    // Passes no window handle and SW_SHOWNORMAL; a null directory means no working folder is
    // given.
    win::HINSTANCE open(const std::string& file, const char* parameters = "",
        const char* directory = nullptr, const char* operation = "open")
    {
        return m_shell.ShellExecuteA(
            0, operation, file.c_str(), parameters, directory, win::SW_SHOWNORMAL);
    }

    // Returns nullopt when nothing wrote the record within ten seconds, so a comparison with an
    // expected vector fails instead of hanging.
    std::optional<std::vector<std::string>> recordedArguments() const
    {
        auto record = waitForFile(m_record);
        if (!record)
            return std::nullopt;
        return splitAtNul(*record);
    }

    static inline std::unique_ptr<testing::TempFolder> s_folder;
    static inline fs::path s_root;
    static inline fs::path s_stub;
    fs::path m_folder;
    fs::path m_record;
    PosixShell m_shell;
};

TEST_F(PosixShellTest, ProgramOnPathReceivesEveryArgumentLiterally)
{
    const fs::path work = m_folder / "work";
    fs::create_directories(work);
    // These are split by Windows command-line rules: spaces separate, double quotes group, \"
    // gives a quote, and single quotes and backslashes not before a quote stay literal. A "" gives
    // an empty argument.
    const char* parameters
        = R"(plain "two words" semi;colon $(touch made-by-shell) `touch made-by-backtick` )"
          R"("say \"hi\"" 'single' a\b $HOME * "" end)";

    ASSERT_EQ(open("recorder", parameters, work.c_str()), win::SHELL_STARTED);

    // Shell syntax ($( ), backticks, $HOME, *) must arrive as plain text. If a shell had run it,
    // touch would have made a file in work, which the emptiness check below catches.
    const std::vector<std::string> expected { "plain", "two words", "semi;colon", "$(touch",
        "made-by-shell)", "`touch", "made-by-backtick`", R"(say "hi")", "'single'", R"(a\b)",
        "$HOME", "*", "", "end" };
    EXPECT_EQ(recordedArguments(), expected);
    EXPECT_TRUE(fs::is_empty(work)) << "a shell ran part of the parameters";
}

TEST_F(PosixShellTest, ProgramByWindowsPathRunsInTheGivenFolderWithoutInput)
{
    const fs::path work = m_folder / "work";
    fs::create_directories(work);

    // Both the program and the folder are given with backslashes, and a null operation still
    // starts the program. The minimised show command must not change what the program receives.
    ASSERT_EQ(m_shell.ShellExecuteA(0, nullptr, toWindowsPath(s_stub).c_str(), "/r /t 0",
                  toWindowsPath(work).c_str(), win::SW_SHOWMINIMIZED),
        win::SHELL_STARTED);

    EXPECT_EQ(recordedArguments(), (std::vector<std::string> { "/r", "/t", "0" }));
    // The .where file is written before the record is renamed, so it is complete by now. It must
    // hold the canonical work folder, then /dev/null as standard input.
    EXPECT_EQ(
        waitForFile(m_record.string() + ".where"), fs::canonical(work).string() + "\n/dev/null\n");
}

TEST_F(PosixShellTest, AnswersTheShellFailureCodes)
{
    writeFile(m_folder / "notes.txt", "text\n");
    fs::create_directories(m_folder / "readme");
    const std::string folder = toWindowsPath(m_folder);
    struct Case {
        std::string file;
        std::string directory; // empty: none
        const char* operation;
        win::HINSTANCE answer;
    };
    // A missing file or program gives SE_ERR_FNF, a missing working folder gives SE_ERR_PNF, and a
    // verb the target has no handler for gives SE_ERR_NOASSOC.
    const Case cases[] = {
        { "tarnwick-no-such-program", "", "open", win::SE_ERR_FNF },
        // Program names match exactly: no change of case, no guessed ending.
        { "RECORDER", "", "open", win::SE_ERR_FNF },
        { "recorder.exe", "", "open", win::SE_ERR_FNF },
        { folder + "\\missing.txt", "", "open", win::SE_ERR_FNF },
        // Windows looks the target up first: a missing folder on its way is a missing file.
        { folder + "\\no-folder\\missing.txt", "", "open", win::SE_ERR_FNF },
        { folder + "\\notes.txt\\inside", "", "open", win::SE_ERR_FNF },
        { "", "", "open", win::SE_ERR_FNF },
        { "recorder", folder + "\\no-folder", "open", win::SE_ERR_PNF },
        { "recorder", "", "print", win::SE_ERR_NOASSOC },
        { folder + "\\notes.txt", "", "edit", win::SE_ERR_NOASSOC },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            open(c.file, "", c.directory.empty() ? nullptr : c.directory.c_str(), c.operation),
            c.answer)
            << c.operation << " " << c.file;
    }
    // Only a started stub writes the record, so its absence shows that no case launched anything.
    EXPECT_FALSE(fs::exists(m_record)) << "a failed call started something";
}

TEST_F(PosixShellTest, DocumentsFoldersAndLinksOpenInTheRegisteredProgram)
{
    writeFile(m_folder / "notes.txt", "Plain text for the registered viewer.\n");
    fs::create_directories(m_folder / "folder");
    struct Case {
        std::string target;
        std::string path; // of a file target, which may arrive as a path or a file URI
        std::string link;
    };
    const Case cases[] = {
        { toWindowsPath(m_folder / "notes.txt"), (m_folder / "notes.txt").string(), "" },
        { toWindowsPath(m_folder / "folder"), (m_folder / "folder").string(), "" },
        // The scheme is matched without regard to case, as Windows does.
        { "TarnwickTest://example.org/a?b=c", "", "tarnwicktest://example.org/a?b=c" },
    };
    for (const Case& c : cases) {
        // Removed before each launch so recordedArguments waits for this case's stub and not for
        // the previous case's record.
        fs::remove(m_record);
        ASSERT_EQ(open(c.target, "ignored parameters"), win::SHELL_STARTED) << c.target;
        const auto received = recordedArguments();
        ASSERT_TRUE(received) << c.target << " never reached the registered program";
        // %u carries only the target and the parameters are dropped, so exactly one argument
        // arrives.
        ASSERT_EQ(received->size(), 1u) << c.target;
        if (c.link.empty())
            EXPECT_TRUE(received->front() == c.path || received->front() == "file://" + c.path)
                << received->front();
        else
            EXPECT_EQ(received->front(), c.link);
    }
}

TEST_F(PosixShellTest, TargetsWithoutARegisteredProgramAnswerNoAssociation)
{
    // A made-up extension that no program in the temporary desktop claims.
    writeFile(m_folder / "data.tarnwick-unknown", std::string("\x00\x01\x02\xff", 4));
    EXPECT_EQ(open(toWindowsPath(m_folder / "data.tarnwick-unknown")), win::SE_ERR_NOASSOC);
    // The desktop's system folders are empty and only one scheme is registered, so neither mailto
    // nor https has a handler.
    EXPECT_EQ(open("MailTo:support@tarnwick.example.org"), win::SE_ERR_NOASSOC);
    EXPECT_EQ(open("https://tarnwick.example.org/"), win::SE_ERR_NOASSOC);
    EXPECT_FALSE(fs::exists(m_record));
}

// Stands in for a system program: records that it was the one started, then its arguments.
constexpr const char* systemStubScript = R"(#!/bin/sh
for argument in System32 "$@"; do printf '%s\0' "$argument"; done > "$TARNWICK_STUB_RECORD.tmp"
mv "$TARNWICK_STUB_RECORD.tmp" "$TARNWICK_STUB_RECORD"
)";

// Adds a Windows folder whose System32 holds two stubs that record System32 before their
// arguments, plus a non-executable readme. SystemRoot is then pointed at it in Windows form.
class SystemFolderTest : public PosixShellTest {
protected:
    void SetUp() override
    {
        PosixShellTest::SetUp();
        m_windows = m_folder / "windows";
        for (const char* name : { "shutdown", "recorder" }) {
            writeFile(m_windows / "System32" / name, systemStubScript);
            fs::permissions(m_windows / "System32" / name, fs::perms::owner_all);
        }
        writeFile(m_windows / "System32" / "readme", "not a program\n");
        ::setenv("SystemRoot", toWindowsPath(m_windows).c_str(), 1);
    }
    // SystemRoot is removed after each test, so tests of the base fixture see no System32.
    void TearDown() override { ::unsetenv("SystemRoot"); }

    fs::path m_windows;
};

TEST_F(SystemFolderTest, BareNamesAreLookedUpInSystem32WithoutRegardToCaseBeforePath)
{
    const std::vector<std::string> fromSystem32 { "System32", "/r", "/t", "0" };
    // The name matches shutdown in System32 whatever its case. recorder is found in System32
    // before the PATH stub of the same name, as the leading System32 argument shows.
    for (const char* name : { "SHUTDOWN", "shutdown", "ShutDown", "recorder" }) {
        fs::remove(m_record);
        ASSERT_EQ(open(name, "/r /t 0"), win::SHELL_STARTED) << name;
        EXPECT_EQ(recordedArguments(), fromSystem32) << name;
    }
    // A file there that is no program is passed over for the program on PATH, whose name
    // matches exactly or not at all.
    writeFile(s_root / "bin" / "readme", stubScript);
    fs::permissions(s_root / "bin" / "readme", fs::perms::owner_all);
    fs::remove(m_record);
    // readme in System32 is not executable, so lookup moves on to PATH, where the upper-case
    // README does not match.
    EXPECT_EQ(open("README"), win::SE_ERR_FNF);
    ASSERT_EQ(open("readme", "x"), win::SHELL_STARTED);
    // The PATH stub records only x, showing that it ran rather than the System32 file.
    EXPECT_EQ(recordedArguments(), std::vector<std::string> { "x" });
    // Removed because bin is shared by the whole suite.
    fs::remove(s_root / "bin" / "readme");
}

TEST_F(PosixShellTest, BareNamesNeverStartAProgramFromTheWorkingOrCurrentFolder)
{
    const fs::path work = m_folder / "work";
    writeFile(work / "planted", stubScript);
    fs::permissions(work / "planted", fs::perms::owner_all);
    writeFile(work / "notes.txt", "text\n");
    const std::string folder = toWindowsPath(work);
    const std::string searchPath = std::getenv("PATH");

    // The planted program in the given working folder is not found by its bare name.
    EXPECT_EQ(open("planted", "", folder.c_str()), win::SE_ERR_FNF);
    const fs::path before = fs::current_path();
    // EXPECT rather than ASSERT keeps the test running to its end, so PATH and the current folder
    // are always restored.
    fs::current_path(work);
    EXPECT_EQ(open("planted"), win::SE_ERR_FNF);
    // Empty and relative entries of PATH name the current folder too.
    for (const std::string& path : { ":" + searchPath, ".:" + searchPath, "./:" + searchPath }) {
        ::setenv("PATH", path.c_str(), 1);
        EXPECT_EQ(open("planted"), win::SE_ERR_FNF) << path;
    }
    ::setenv("PATH", searchPath.c_str(), 1);
    fs::current_path(before);
    EXPECT_FALSE(fs::exists(m_record)) << "the planted program ran";

    // A document named alone still opens from the working folder.
    ASSERT_EQ(open("notes.txt", "", folder.c_str()), win::SHELL_STARTED);
    EXPECT_TRUE(recordedArguments());
}

TEST_F(PosixShellTest, LeavesNoZombiesBehind)
{
    writeFile(m_folder / "notes.txt", "text\n");
    // Three launches start the stub directly and the fourth hands notes.txt to the registered
    // viewer, so both ways of starting are covered. Each launch writes its own record, so no wait
    // is satisfied by an earlier launch's file.
    for (int launch = 0; launch < 4; ++launch) {
        const fs::path record = m_folder / ("record-" + std::to_string(launch));
        ::setenv(recordVariable, record.c_str(), 1);
        const std::string target
            = launch == 3 ? toWindowsPath(m_folder / "notes.txt") : std::string("recorder");
        ASSERT_EQ(open(target, "x"), win::SHELL_STARTED);
        ASSERT_TRUE(waitForFile(record)) << "launch " << launch << " never ran";
    }

    // The stubs have written their records but may not have exited yet; give the reaping a
    // bounded while to catch up.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The list is compared only once the loop finds none or time runs out, so a slow exit is not
    // taken for a leak.
    while (!zombieChildren().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(zombieChildren(), std::vector<int> {});
}

} // namespace
} // namespace tarnwick::posix
