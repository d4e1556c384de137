// INI read benchmark: GetPrivateProfileStringA on the POSIX layer against the bare floor,
// a raw read of the same 1,000-line file and a scan of its lines for the key. Prints the
// time per call of each and their ratio (floor / INI; 1.0 would be as fast as the floor).
#include "platform/posix/PosixProfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 1000;
constexpr int kCalls = 20000;
constexpr int kRounds = 7;

std::string makeFile(const std::string& folder)
{
    std::string content = "[Settings]\r\n";
    for (int i = 1; i < kLines; ++i) {
        content += "Key" + std::to_string(i) + "=value number " + std::to_string(i) + "\r\n";
    }
    const std::string path = folder + "/bench.ini";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0
        || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        std::perror(path.c_str());
        std::exit(1);
    }
    close(fd);
    return path;
}

// The floor: read the whole file, walk its lines, copy the value of the line that starts
// with the key and '='.
std::string rawRead(const std::string& path, std::string_view prefix)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info { };
    fstat(fd, &info);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    const ssize_t got = read(fd, bytes.data(), bytes.size());
    close(fd);
    const char* line = bytes.data();
    const char* end = line + std::max<ssize_t>(got, 0);
    while (line < end) {
        const char* next = static_cast<const char*>(std::memchr(line, '\n', end - line));
        const char* lineEnd = next != nullptr ? next : end;
        if (static_cast<std::size_t>(lineEnd - line) >= prefix.size()
            && std::memcmp(line, prefix.data(), prefix.size()) == 0) {
            const char* value = line + prefix.size();
            const char* valueEnd = lineEnd > value && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
            return std::string(value, valueEnd);
        }
        line = lineEnd + 1;
    }
    return {};
}

template <typename Call> double microsecondsPerCall(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
        call();
    }
    const std::chrono::duration<double, std::micro> spent
        = std::chrono::steady_clock::now() - start;
    return spent.count() / kCalls;
}

// The fastest round of each: on a busy machine the others measure the machine.
double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main()
{
    char folderTemplate[] = "/tmp/tarnwick-bench-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (folder == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string path = makeFile(folder);
    const std::string key = "Key" + std::to_string(kLines - 2);
    const std::string expected = "value number " + std::to_string(kLines - 2);
    tarnwick::posix::PosixProfile profile;
    char buffer[256];
    const auto ini = [&] {
        profile.GetPrivateProfileStringA(
            "Settings", key.c_str(), "", buffer, sizeof buffer, path.c_str());
    };
    const auto raw = [&] { return rawRead(path, key + "="); };
    ini();
    if (buffer != expected || raw() != expected) {
        std::fprintf(stderr, "the two reads disagree: \"%s\" and \"%s\"\n", buffer, raw().c_str());
        return 1;
    }

    std::vector<double> iniTimes;
    std::vector<double> rawTimes;
    for (int round = 0; round < kRounds; ++round) {
        rawTimes.push_back(microsecondsPerCall(raw));
        iniTimes.push_back(microsecondsPerCall(ini));
    }
    unlink(path.c_str());
    rmdir(folder);

    const double iniTime = fastest(iniTimes);
    const double rawTime = fastest(rawTimes);
    std::printf("INI read of a %d-line file: %.2f us per call; raw read and scan: %.2f us\n",
        kLines, iniTime, rawTime);
    std::printf("INI read ratio: %.2f of the raw floor (target >= 0.50)\n", rawTime / iniTime);
    return 0;
}
