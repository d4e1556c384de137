#include "platform/posix/PosixProfile.h"

#include "platform/posix/AtomicFileWriter.h"
#include "platform/posix/FilePermission.h"
#include "platform/posix/IniDocument.h"
#include "platform/runtime/Separators.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

constexpr win::DWORD kErrorGenFailure = 31;
constexpr win::DWORD kErrorDiskFull = 112;
constexpr win::DWORD kErrorFilenameTooLong = 206;

thread_local win::DWORD t_lastError = 0;

void setLastError(win::DWORD error) { t_lastError = error; }

win::DWORD answerForErrno(int error, bool fileMayBeMissing)
{
    switch (error) {
    case ENOENT:
        return fileMayBeMissing ? win::ERROR_FILE_NOT_FOUND : win::ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
        return win::ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return win::ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
        return kErrorDiskFull;
    case ENAMETOOLONG:
        return kErrorFilenameTooLong;
    case ENOMEM:
        return win::ERROR_NOT_ENOUGH_MEMORY;
    default:
        return kErrorGenFailure;
    }
}

std::string posixPath(const char* fileName)
{
    std::string path(fileName);
    path = rt::toSlashes(path);
    return path;
}

// A link is followed, so that the file it names is replaced rather than the link.
std::string resolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

// What a line could not hold without breaking the file apart: a line break anywhere,
// a ']' in a section name, a '=' in a key name or a key that would read as a header
// or a comment.
bool fitsOnItsLine(const char* section, const char* key, const char* text)
{
    const auto has = [](const char* value, std::string_view forbidden) {
        return value != nullptr
            && std::string_view(value).find_first_of(forbidden) != std::string_view::npos;
    };
    if (has(section, "]\r\n") || has(key, "=\r\n") || has(text, "\r\n")) {
        return false;
    }
    if (key != nullptr) {
        const std::string_view name(key);
        const std::size_t first = name.find_first_not_of(" \t");
        if (first != std::string_view::npos && (name[first] == '[' || name[first] == ';')) {
            return false;
        }
    }
    return true;
}

// Windows reads a number the way its integer conversion does: an optional sign, then
// decimal digits or "0x" and hexadecimal ones, up to the first other character; the
// result wraps to 32 bits.
win::UINT parseNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    win::UINT value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            break;
        }
        value = value * base + digit;
    }
    return negative ? 0u - value : value;
}

} // namespace

win::DWORD PosixProfile::GetLastError() { return t_lastError; }

std::optional<std::string> PosixProfile::readFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setLastError(answerForErrno(errno, true));
        return std::nullopt;
    }
    std::string content;
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            setLastError(answerForErrno(errno, true));
            close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return content;
}

win::DWORD PosixProfile::copyText(const std::string& text, char* buffer, win::DWORD size)
{
    const win::DWORD count = static_cast<win::DWORD>(std::min<std::size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

win::DWORD PosixProfile::copyList(
    const std::vector<std::string>& names, char* buffer, win::DWORD size)
{
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    // The list ends in two nulls; when it does not fit it is cut, still closed by two
    // nulls, and the answer is the size less 2.
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<win::DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

win::DWORD PosixProfile::GetPrivateProfileStringA(const char* section, const char* key,
    const char* defaultText, char* buffer, win::DWORD size, const char* fileName)
{
    if (buffer == nullptr || fileName == nullptr) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (size == 0) {
        setLastError(win::ERROR_MORE_DATA);
        return 0;
    }
    setLastError(win::ERROR_SUCCESS);
    const auto content = readFile(posixPath(fileName));
    const IniDocument document(content ? std::string_view(*content) : std::string_view());
    if (section == nullptr) {
        return copyList(document.sectionNames(), buffer, size);
    }
    if (key == nullptr) {
        return copyList(document.keyNames(section), buffer, size);
    }
    if (const auto value = document.value(section, key)) {
        return copyText(*value, buffer, size);
    }
    if (content) {
        setLastError(win::ERROR_FILE_NOT_FOUND);
    }
    // Only spaces are dropped from the default's end; a tab there is part of it.
    std::string fallback = defaultText != nullptr ? defaultText : "";
    fallback.erase(fallback.find_last_not_of(' ') + 1);
    return copyText(fallback, buffer, size);
}

win::UINT PosixProfile::GetPrivateProfileIntA(
    const char* section, const char* key, win::INT defaultValue, const char* fileName)
{
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return static_cast<win::UINT>(defaultValue);
    }
    setLastError(win::ERROR_SUCCESS);
    const auto content = readFile(posixPath(fileName));
    if (!content) {
        return static_cast<win::UINT>(defaultValue);
    }
    const auto value = IniDocument(*content).value(section, key);
    if (!value || value->empty()) {
        setLastError(win::ERROR_FILE_NOT_FOUND);
        return static_cast<win::UINT>(defaultValue);
    }
    return parseNumber(*value);
}

win::BOOL PosixProfile::WritePrivateProfileStringA(
    const char* section, const char* key, const char* text, const char* fileName)
{
    if (fileName == nullptr && section == nullptr && key == nullptr && text == nullptr) {
        return 1; // a request to flush a cache this layer does not keep
    }
    if (fileName == nullptr || section == nullptr || !fitsOnItsLine(section, key, text)) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = resolvedPath(posixPath(fileName));
    const bool removing = key == nullptr || text == nullptr;
    std::optional<std::string> content = readFile(path);
    if (!content) {
        if (t_lastError != win::ERROR_FILE_NOT_FOUND) {
            return 0;
        }
        if (removing) {
            setLastError(win::ERROR_SUCCESS);
            return 1; // nothing to remove from a file that does not exist
        }
        content.emplace(); // a new file, as Windows creates one
    } else if (FilePermission::ofFile(path) == FilePermission::State::ReadOnly) {
        setLastError(win::ERROR_ACCESS_DENIED);
        return 0;
    }
    IniDocument document(*content);
    const bool changed = key == nullptr ? document.removeSection(section)
        : text == nullptr               ? document.removeKey(section, key)
                                        : document.setValue(section, key, text);
    if (changed) {
        if (const int failure = AtomicFileWriter::replace(path, document.content()); failure != 0) {
            setLastError(answerForErrno(failure, false));
            return 0;
        }
    }
    setLastError(win::ERROR_SUCCESS);
    return 1;
}

} // namespace tarnwick::posix
