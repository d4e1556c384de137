#include "platform/posix/IniFile.h"
#include "platform/posix/PosixProfile.h"
#include "support/ProfileFixture.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The INI files under load, damage and hostile file types: second processes, large and
// special files in the temporary folder.
// A sanitizer reserves more address space than any cap this test could set.
#if defined(__has_feature)
#define TARNWICK_HAS_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#else
#define TARNWICK_HAS_ADDRESS_SANITIZER 0
#endif

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct ChildRun {
    int status; // the body's answer, or -1 when it did not end normally
    long peakKilobytes;
};

// Starts `body` in a child process, so that its memory and its crashes are its own. Only
// this one thread ever forks: a fork while another thread holds an allocator lock can leave
// the child waiting for it forever.
pid_t startChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(body());
    }
    return pid;
}

ChildRun finishChild(pid_t pid)
{
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss };
}

ChildRun inChild(const std::function<int()>& body) { return finishChild(startChild(body)); }

// Processor time rather than wall time: flushing 100 MB to a slow disk, or a machine busy
// with other work, says nothing about the cost of the code.
double secondsOf(const std::function<void()>& call)
{
    const auto now = [] {
        timespec time {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    call();
    return now() - start;
}

double wallSecondsOf(const std::function<void()>& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Gives up every privilege of the superuser, so that permission bits bind this process as
// they bind an ordinary user, whoever runs the tests.
bool dropPrivileges()
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    return syscall(SYS_capset, &header, data) == 0;
}

/// Another process holding a lock on a file or folder, as any reader of it may, until the
/// holder goes; it lets go by itself after ten seconds, so that a caller that waits for
/// ever shows up as a slow call rather than a test that never ends.
class LockHolder {
public:
    LockHolder(const std::string& path, int operation)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            alarm(10);
            close(m_release[1]);
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const char locked = fd >= 0 && flock(fd, operation) == 0 ? 1 : 0;
            [[maybe_unused]] const ssize_t told = write(ready[1], &locked, 1);
            char ignored = 0;
            [[maybe_unused]] const ssize_t got = read(m_release[0], &ignored, 1);
            _exit(0);
        }
        close(ready[1]);
        close(m_release[0]);
        char locked = 0;
        m_locked = read(ready[0], &locked, 1) == 1 && locked == 1;
        close(ready[0]);
    }
    ~LockHolder()
    {
        close(m_release[1]);
        if (m_pid > 0) {
            waitpid(m_pid, nullptr, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return m_locked; }

private:
    pid_t m_pid = -1;
    int m_release[2] { -1, -1 };
    bool m_locked = false;
};

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class IniFiles : public ProfileFixture {
protected:
    IniFiles()
        : ProfileFixture(std::make_unique<posix::PosixProfile>())
    {
    }
};

TEST_F(IniFiles, WritersInTwoProcessesLoseNoKey)
{
    // A link in another folder leads to the same file as its real name does.
    TempFolder elsewhere;
    const std::string link = elsewhere.file("linked.ini");
    fs::create_symlink(m_file, link);
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        int keysEach;
    };
    const std::vector<Case> cases {
        { "both by name", m_file, m_file, 500 },
        { "one through a link in another folder", link, m_file, 400 },
    };
    const auto writer = [this](const std::string& file, int process, int keys) {
        return [this, file, process, keys] {
            int failed = 0;
            for (int i = 0; i < keys; ++i) {
                const std::string key = "p" + std::to_string(process) + "k" + std::to_string(i);
                failed += put("Shared", key.c_str(), "v", file) == 1 ? 0 : 1;
            }
            return failed;
        };
    };
    for (const Case& c : cases) {
        TempFolder::write(m_file, kProfileSample);
        const pid_t first = startChild(writer(c.first, 1, c.keysEach));
        const pid_t second = startChild(writer(c.second, 2, c.keysEach));
        EXPECT_EQ(finishChild(first).status, 0) << c.what;
        EXPECT_EQ(finishChild(second).status, 0) << c.what;

        const Got keys = get("Shared", nullptr, "", 65536);
        const auto kept = std::count(keys.text.begin(), keys.text.end(), '\0');
        EXPECT_EQ(kept, 2 * c.keysEach) << c.what;
        std::printf("[ figure   ] %s: %ld of %d keys kept\n", c.what, static_cast<long>(kept),
            2 * c.keysEach);
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

TEST_F(IniFiles, CallsWaitForALockAboutTwoSecondsAtMost)
{
    struct Case {
        const char* what;
        std::string path;
        int operation;
        bool writable; // whether a write gets through
        bool readable;
    };
    const std::vector<Case> cases {
        { "file held exclusively", m_file, LOCK_EX, false, false },
        { "file held shared", m_file, LOCK_SH, false, true },
        { "folder held", m_folder.path(), LOCK_EX, true, true },
    };
    for (const Case& c : cases) {
        const LockHolder holder(c.path, c.operation);
        ASSERT_TRUE(holder.locked()) << c.what;
        win::BOOL written = 0;
        const double writing = wallSecondsOf([&] { written = put("Main", "Name", "x"); });
        const win::DWORD writeError = m_profile->GetLastError();
        Got got {};
        const double reading = wallSecondsOf([&] { got = get("Main", "Word", "d"); });
        const win::DWORD readError = m_profile->GetLastError();
        std::printf("[ figure   ] %s: write %.2f s, read %.2f s\n", c.what, writing, reading);

        EXPECT_LT(writing, 5.0) << c.what;
        EXPECT_LT(reading, 5.0) << c.what;
        EXPECT_EQ(written, c.writable ? 1 : 0) << c.what;
        EXPECT_EQ(writeError, c.writable ? 0u : 33u) << c.what;
        EXPECT_EQ(got.text, c.readable ? "abc" : "d") << c.what;
        EXPECT_EQ(readError, c.readable ? 0u : 33u) << c.what;
        if (!c.writable) {
            EXPECT_GT(writing, 1.0) << c.what; // it did wait for the holder
        }
    }
    EXPECT_EQ(get("Main", "Name", "d").text, "x"); // the one write that got through
}

TEST_F(IniFiles, AHundredMegabyteFileAnswersQuicklyFromOneBuffer)
{
    {
        std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
        const std::string blankLines(1 << 20, '\n');
        out << "[Main]\n";
        for (int i = 0; i < 100; ++i) {
            out << blankLines;
        }
        out << "[End]\nKey=found\n";
    }
    const ChildRun run = inChild([this] {
        Got got {};
        const double reading = secondsOf([&] { got = get("end", "key", "d"); });
        win::BOOL written = 0;
        const double writing = secondsOf([&] { written = put("End", "Key", "changed"); });
        if (got.text != "found" || written != 1 || get("End", "Key", "d").text != "changed") {
            return 1;
        }
        // Far above what a busy machine makes of the linear cost, a fraction of a second,
        // and far below a cost that grows with the square of the file's lines: hours.
        return reading < 30.0 && writing < 30.0 ? 0 : 2;
    });
    EXPECT_EQ(run.status, 0) << "1: wrong answers, 2: over 30 s of processor time";

#if !defined(__SANITIZE_ADDRESS__) && !TARNWICK_HAS_ADDRESS_SANITIZER
    // The sanitizer's shadow memory would count against the file's buffer.
    EXPECT_LT(run.peakKilobytes, 300 * 1024);

    // Under a memory cap the calls answer 8 rather than letting bad_alloc end the program.
    const ChildRun capped = inChild([this] {
        rlimit limit { 64u << 20, 64u << 20 };
        rlimit current {};
        getrlimit(RLIMIT_AS, &current);
        std::ifstream status("/proc/self/statm");
        std::size_t pages = 0;
        status >> pages;
        limit.rlim_cur = limit.rlim_max = pages * sysconf(_SC_PAGESIZE) + (32u << 20);
        setrlimit(RLIMIT_AS, &limit);
        const bool read = get("End", "Key", "d").text == "d"
            && m_profile->GetLastError() == win::ERROR_NOT_ENOUGH_MEMORY;
        const bool written = put("End", "Key", "x") == 0
            && m_profile->GetLastError() == win::ERROR_NOT_ENOUGH_MEMORY;
        return read && written ? 0 : 1;
    });
    EXPECT_EQ(capped.status, 0);
#endif
}

TEST_F(IniFiles, AFileAboveTheLimitIsRefused)
{
    ASSERT_EQ(truncate(m_file.c_str(), posix::IniFile::kLargestSize + 1), 0); // sparse
    EXPECT_EQ(get("Main", "Name", "d").text, "d");
    EXPECT_EQ(m_profile->GetLastError(), 223u);
    EXPECT_EQ(put("Main", "Name", "x"), 0);
    EXPECT_EQ(m_profile->GetLastError(), 223u);
    EXPECT_EQ(fs::file_size(m_file), posix::IniFile::kLargestSize + 1);
}

TEST_F(IniFiles, OnlyRegularFilesAreReadOrWritten)
{
    const std::string fifo = m_folder.file("fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketFile = m_folder.file("socket.ini");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    socketFile.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string device = m_folder.file("device.ini");
    fs::create_symlink("/dev/null", device);
    const std::string folder = m_folder.file("folder.ini");
    fs::create_directory(folder);

    for (const std::string& file : { fifo, socketFile, device, folder }) {
        // A FIFO with no writer would block a plain open or read for ever.
        EXPECT_EQ(get("Main", "Name", "d", 256, file).text, "d") << file;
        EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_ACCESS_DENIED) << file;
        EXPECT_EQ(put("Main", "Name", "x", file), 0) << file;
        EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_ACCESS_DENIED) << file;
    }
    close(listener);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_socket(socketFile));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(fs::read_symlink(device), "/dev/null");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(IniFiles, ALinkIsFollowedAsTheKernelFollowsIt)
{
    // A dangling link gets its file where it points, and stays a link.
    const std::string link = m_folder.file("link.ini");
    fs::create_symlink("target.ini", link);
    EXPECT_EQ(put("Main", "Name", "through", link), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TempFolder::read(m_folder.file("target.ini")), "[Main]\r\nName=through\r\n");
}

TEST_F(IniFiles, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    const std::string folder = m_folder.file("locked");
    fs::create_directory(folder);
    const std::string file = folder + "/settings.ini";
    TempFolder::write(file, kProfileSample);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    struct stat before { };
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    // The superuser may create files in any folder; an unprivileged user may not.
    const ChildRun run = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            return 3;
        }
        if (put("Main", "Name", "in place", file) != 1) {
            return 1;
        }
        const bool refused = put("Main", "Name", "x", folder + "/new.ini") == 0
            && m_profile->GetLastError() == win::ERROR_ACCESS_DENIED;
        return refused ? 0 : 2;
    });
    EXPECT_EQ(run.status, 0);
    struct stat after { };
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(get("Main", "Name", "d", 256, file).text, "in place");
    EXPECT_EQ(get("Other Section", "Last", "d", 256, file).text, "no line break");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string> { "settings.ini" }));
}

TEST_F(IniFiles, AWritableFileInAFolderThatCannotBeListedIsWritten)
{
    // A drop box: its users may reach and write files in it, but not list it.
    const std::string folder = m_folder.file("dropbox");
    fs::create_directory(folder);
    const std::string file = folder + "/settings.ini";
    TempFolder::write(file, kProfileSample);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 01333), 0);

    const ChildRun run = inChild([&] {
        if (!dropPrivileges()) {
            return 3;
        }
        if (put("Main", "Name", "dropped", file) != 1) {
            return 1;
        }
        return get("Main", "Name", "d", 256, file).text == "dropped" ? 0 : 2;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(get("Main", "Name", "d", 256, file).text, "dropped");
    EXPECT_EQ(get("Other Section", "Last", "d", 256, file).text, "no line break");
}

// In a child with a 64 KB file system of its own: a write that does not fit, to a file in
// a read-only folder and to one reached through a link. Exit status: 0 each answered 112
// and left its file and the link as they were, 1 one did not, 2 no file system could be
// mounted here.
int writeToAFullDisk(const std::string& mountPoint, win::Profile& profile)
{
    if (!mountSmallFileSystem(mountPoint, "64k")) {
        return 2;
    }
    const std::string locked = mountPoint + "/locked";
    const std::string data = mountPoint + "/data";
    const std::string links = mountPoint + "/links";
    for (const std::string& folder : { locked, data, links }) {
        fs::create_directory(folder);
    }
    TempFolder::write(locked + "/settings.ini", kProfileSample);
    TempFolder::write(data + "/settings.ini", kProfileSample);
    fs::create_symlink("../data/settings.ini", links + "/settings.ini");
    if (chmod((locked + "/settings.ini").c_str(), 0666) != 0 || chmod(locked.c_str(), 0555) != 0
        || !dropPrivileges()) {
        return 1;
    }
    const std::string large(100000, 'x');
    for (const std::string& file : { locked + "/settings.ini", links + "/settings.ini" }) {
        const bool refused
            = profile.WritePrivateProfileStringA("Main", "Name", large.c_str(), file.c_str()) == 0
            && profile.GetLastError() == 112;
        if (!refused || TempFolder::read(file) != kProfileSample) {
            return 1;
        }
    }
    return fs::is_symlink(links + "/settings.ini") ? 0 : 1;
}

TEST_F(IniFiles, AFullDiskAnswers112AndLeavesTheFileAsItWas)
{
    const std::string mountPoint = m_folder.file("small");
    fs::create_directory(mountPoint);
    const ChildRun run = inChild([&] { return writeToAFullDisk(mountPoint, *m_profile); });
    if (run.status == 2) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(run.status, 0);
}

/// Tells when a file is written to, from the kernel's notes of its changes.
class ChangeWatch {
public:
    explicit ChangeWatch(const std::string& file)
        : m_fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, file.c_str(), IN_MODIFY);
    }
    ~ChangeWatch() { close(m_fd); }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Forgets the changes seen so far.
    void forget()
    {
        char events[4096];
        while (read(m_fd, events, sizeof events) > 0) { }
    }
    // Waits for the next change, two seconds at most.
    void waitForChange()
    {
        pollfd watch { m_fd, POLLIN, 0 };
        poll(&watch, 1, 2000);
    }

private:
    int m_fd;
};

TEST_F(IniFiles, AKilledRewriteInPlaceLeavesTheOldOrTheNewContent)
{
    // In memory where the system has a memory file system, so that the kills fall on the
    // writing, not on waits for the disk.
    const TempFolder memory(fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path());
    const std::string folder = memory.file("locked");
    fs::create_directory(folder);
    const std::string file = folder + "/settings.ini";
    std::string content = "[Main]\r\nEdited=first\r\n[Filler]\r\n";
    for (int i = 0; i < 200000; ++i) {
        content += "key" + std::to_string(i) + "=a value of some length\r\n";
    }
    content += "[Last]\r\nKey=last\r\n";
    TempFolder::write(file, content);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    constexpr win::DWORD kListSize = 1u << 23;
    const std::string fillerKeys = get("Filler", nullptr, "", kListSize, file).text;

    ChangeWatch watch(file);
    // Starts a rewrite in a process without privileges, and answers once it writes.
    const auto startRewrite = [&](const std::string& value) {
        watch.forget();
        const pid_t writer = startChild([&, value] {
            if (!dropPrivileges()) {
                return 2;
            }
            return put("Main", "Edited", value.c_str(), file) == 1 ? 0 : 1;
        });
        watch.waitForChange();
        return writer;
    };
    // One whole rewrite is timed from its first change, and the others killed anywhere in
    // that time after theirs.
    const pid_t timed = startRewrite("second");
    const double writing = wallSecondsOf([&] { EXPECT_EQ(finishChild(timed).status, 0); });
    std::mt19937 pick(std::random_device {}());
    std::uniform_real_distribution<double> moment(0.0, writing);
    std::string previous = "second";
    for (int round = 0; round < 20; ++round) {
        // Longer and shorter by turns, so that the rest of the file moves both ways, and
        // never the value the file holds, so that each rewrite writes.
        const std::string value
            = round % 2 == 0 ? std::string(200 + round, 'v') : "short" + std::to_string(round);
        const pid_t writer = startRewrite(value);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(pick)));
        kill(writer, SIGKILL);
        finishChild(writer);

        const std::string edited = get("Main", "Edited", "gone", 1024, file).text;
        EXPECT_TRUE(edited == previous || edited == value) << round << ": " << edited;
        EXPECT_TRUE(get("Filler", nullptr, "", kListSize, file).text == fillerKeys) << round;
        EXPECT_EQ(get("Last", "Key", "gone", 256, file).text, "last") << round;
        EXPECT_EQ(get(nullptr, nullptr, "", 256, file).text, "Main\0Filler\0Last\0"s) << round;
        previous = edited;
    }
    EXPECT_EQ(namesIn(folder), (std::vector<std::string> { "settings.ini" }));
}

TEST_F(IniFiles, AWriteInAFolderOfAHundredThousandFilesIsQuick)
{
    for (int i = 0; i < 100000; ++i) {
        close(open(m_folder.file("other" + std::to_string(i)).c_str(),
            O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
    struct Median {
        double processor;
        double wall;
    };
    const auto medianWrite = [this](const std::string& file) {
        std::vector<double> processor;
        std::vector<double> wall;
        for (int i = 0; i < 5; ++i) {
            const std::string value = std::to_string(i);
            wall.push_back(wallSecondsOf([&] {
                processor.push_back(
                    secondsOf([&] { EXPECT_EQ(put("Main", "Name", value.c_str(), file), 1); }));
            }));
        }
        std::sort(processor.begin(), processor.end());
        std::sort(wall.begin(), wall.end());
        return Median { processor[2], wall[2] };
    };
    TempFolder small;
    const std::string alone = small.file("settings.ini");
    TempFolder::write(alone, kProfileSample);
    const Median crowded = medianWrite(m_file);
    const Median usual = medianWrite(alone);
    std::printf("[ figure   ] write, median of 5: among 100,000 files %.1f ms processor, %.1f ms "
                "wall; alone %.1f ms processor, %.1f ms wall\n",
        crowded.processor * 1000, crowded.wall * 1000, usual.processor * 1000, usual.wall * 1000);
    // Processor time: listing the folder is the machine's work, waiting for the disk is not.
    EXPECT_LT(crowded.processor, 0.050);
    EXPECT_LT(crowded.processor, usual.processor + 0.005); // the other files cost nothing
}

TEST_F(IniFiles, KilledWritersLeaveNoTemporaryFiles)
{
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                put("Main", "Name", std::to_string(i).c_str());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round % 7));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // What a writer killed after naming its temporary file leaves goes at the next write,
    // which looks for it by its name alone.
    TempFolder::write(m_folder.file(".settings.ini.tmp~"), "left");
    EXPECT_EQ(put("Main", "Name", "last"), 1);
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string> { "settings.ini" }));
    // A name too long to lend itself to a temporary name still gets one.
    const std::string longName(250, 'n');
    EXPECT_EQ(put("Main", "Name", "long", m_folder.file(longName)), 1);
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string> { longName, "settings.ini" }));
    EXPECT_EQ(get("Other Section", "Last", "d").text, "no line break");
}

} // namespace
} // namespace tarnwick::testing
