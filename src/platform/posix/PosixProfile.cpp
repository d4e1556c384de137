#include "platform/posix/PosixProfile.h"

#include "platform/posix/IniDocument.h"
#include "platform/posix/IniEncoding.h"
#include "platform/posix/IniFile.h"
#include "platform/posix/IniFileUpdate.h"
#include "platform/posix/LockWait.h"
#include "platform/posix/ProfileNumber.h"
#include "platform/runtime/Separators.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>

namespace tarnwick::posix {

namespace {

thread_local win::DWORD t_lastError = 0;

void setLastError(win::DWORD error) { t_lastError = error; }

// Only the runtime's own exceptions may cross the seam; anything else becomes the code
// the real function would have answered for it.
void setErrorForException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        setLastError(win::ERROR_NOT_ENOUGH_MEMORY);
    } catch (const std::exception&) {
        setLastError(win::ERROR_GEN_FAILURE);
    }
}

std::string posixPath(const char* fileName)
{
    std::string path(fileName);
    path = rt::toSlashes(path);
    return path;
}

// What a line could not hold without breaking the file apart: a line break anywhere,
// a ']' in a section name, a '=' in a key name or a key that would read as a header
// or a comment. Windows writes such text as it stands and damages the file.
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

// Spaces go from the default's end, but never its first character; then a default in
// matching quotes loses them, as a value does.
std::string_view effectiveDefault(const char* text)
{
    std::string_view fallback = text != nullptr ? text : "";
    while (fallback.size() > 1 && fallback.back() == ' ') {
        fallback.remove_suffix(1);
    }
    if (fallback.size() >= 2 && (fallback.front() == '"' || fallback.front() == '\'')
        && fallback.back() == fallback.front()) {
        fallback = fallback.substr(1, fallback.size() - 2);
    }
    return fallback;
}

win::DWORD copyText(std::string_view text, char* buffer, win::DWORD size)
{
    const auto count = static_cast<win::DWORD>(std::min<std::size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

// A list of names, each ended by a null, and one more null at its end. A list that does
// not fit is cut, still closed by two nulls, and the answer is the size less 2.
win::DWORD copyList(std::string_view list, char* buffer, win::DWORD size)
{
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

// A key listing that finds no keys gives the default instead, closed as a list is.
win::DWORD copyDefaultAsList(std::string_view fallback, char* buffer, win::DWORD size)
{
    const win::DWORD count = copyText(fallback, buffer, size);
    if (count + 1 < size) {
        buffer[count + 1] = '\0';
    }
    return count;
}

// The file's text, as UTF-8 for a UTF-16 file; its error, or 0.
win::DWORD readText(const char* fileName, std::string& text)
{
    IniFile file;
    win::DWORD error = file.open(AT_FDCWD, posixPath(fileName), IniFile::Access::Read);
    if (error == win::ERROR_SUCCESS
        && file.lock(LockWait::deadlineFromNow()) == FileLock::Outcome::TimedOut) {
        error = win::ERROR_LOCK_VIOLATION;
    }
    if (error == win::ERROR_SUCCESS) {
        error = file.readAll();
    }
    if (error == win::ERROR_SUCCESS) {
        const IniEncoding::Kind kind = IniEncoding::of(file.bytes());
        text = kind == IniEncoding::Kind::Bytes ? file.takeBytes()
                                                : IniEncoding::decode(file.bytes(), kind);
    }
    return error;
}

// The request to flush the cache of INI files, which this layer does not keep. Windows
// answers it with FALSE whatever happened, clearing the last error only when the file it
// names exists.
void flushRequest(const char* fileName)
{
    IniFile file;
    if (fileName != nullptr
        && file.open(AT_FDCWD, posixPath(fileName), IniFile::Access::Read) == win::ERROR_SUCCESS) {
        setLastError(win::ERROR_SUCCESS);
    }
}

} // namespace

win::DWORD PosixProfile::GetLastError() { return t_lastError; }

win::DWORD PosixProfile::GetPrivateProfileStringA(const char* section, const char* key,
    const char* defaultText, char* buffer, win::DWORD size, const char* fileName)
{
    try {
        return readString(section, key, defaultText, buffer, size, fileName);
    } catch (...) {
        setErrorForException();
        return buffer != nullptr && size > 0 ? copyText(effectiveDefault(defaultText), buffer, size)
                                             : 0;
    }
}

win::DWORD PosixProfile::readString(const char* section, const char* key, const char* defaultText,
    char* buffer, win::DWORD size, const char* fileName)
{
    if (buffer == nullptr || fileName == nullptr) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (size == 0) {
        setLastError(win::ERROR_MORE_DATA);
        return 0;
    }
    std::string text;
    const win::DWORD error = readText(fileName, text);
    setLastError(error);
    const IniDocument document(text);
    const std::string_view fallback = effectiveDefault(defaultText);
    if (section == nullptr) {
        return copyList(document.sectionList(), buffer, size);
    }
    if (key == nullptr) {
        const std::string list = document.keyList(section);
        return list.empty() ? copyDefaultAsList(fallback, buffer, size)
                            : copyList(list, buffer, size);
    }
    if (const auto value = document.value(section, key)) {
        return copyText(*value, buffer, size);
    }
    if (error == win::ERROR_SUCCESS) {
        setLastError(win::ERROR_FILE_NOT_FOUND);
    }
    return copyText(fallback, buffer, size);
}

win::UINT PosixProfile::GetPrivateProfileIntA(
    const char* section, const char* key, win::INT defaultValue, const char* fileName)
{
    try {
        return readNumber(section, key, defaultValue, fileName);
    } catch (...) {
        setErrorForException();
        return static_cast<win::UINT>(defaultValue);
    }
}

win::UINT PosixProfile::readNumber(
    const char* section, const char* key, win::INT defaultValue, const char* fileName)
{
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return static_cast<win::UINT>(defaultValue);
    }
    std::string text;
    const win::DWORD error = readText(fileName, text);
    setLastError(error);
    if (error != win::ERROR_SUCCESS) {
        return static_cast<win::UINT>(defaultValue);
    }
    const auto value = IniDocument(text).value(section, key);
    if (!value || value->empty()) {
        setLastError(win::ERROR_FILE_NOT_FOUND);
        return static_cast<win::UINT>(defaultValue);
    }
    return ProfileNumber::parse(*value);
}

win::BOOL PosixProfile::WritePrivateProfileStringA(
    const char* section, const char* key, const char* text, const char* fileName)
{
    try {
        return writeString(section, key, text, fileName);
    } catch (...) {
        setErrorForException();
        return 0;
    }
}

win::BOOL PosixProfile::writeString(
    const char* section, const char* key, const char* text, const char* fileName)
{
    if (section == nullptr && key == nullptr && text == nullptr) {
        flushRequest(fileName);
        return 0;
    }
    if (fileName == nullptr || section == nullptr || !fitsOnItsLine(section, key, text)) {
        setLastError(win::ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool removing = key == nullptr || text == nullptr;
    const win::DWORD error = IniFileUpdate::apply(posixPath(fileName),
        removing ? IniFileUpdate::Missing::Skip : IniFileUpdate::Missing::Create,
        [&](const IniDocument& document) {
            return key == nullptr ? document.removeSection(section)
                : text == nullptr ? document.removeKey(section, key)
                                  : document.setValue(section, key, text);
        });
    setLastError(error);
    return error == win::ERROR_SUCCESS ? 1 : 0;
}

} // namespace tarnwick::posix
