#pragma once

#include "platform/posix/FileLocation.h"
#include "platform/posix/FileLock.h"
#include "platform/posix/IniDocument.h"
#include "platform/posix/IniFile.h"
#include "platform/posix/LockWait.h"
#include "platform/winapi/WinTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace tarnwick::posix {

/// One change to an INI file: read, edit and write back while holding the file's exclusive
/// lock, so that writers in other processes wait for each other and no acknowledged write
/// is lost. The file is found where it really lies, links followed, and replaced
/// atomically in its folder; where that folder is read-only, it is rewritten in place.
/// A replaced file takes its lock with it, so a writer that waited on it looks again.
class IniFileUpdate {
public:
    using Change = std::function<std::optional<IniEdit>(const IniDocument&)>;
    enum class Missing { Create, Skip };

    // `path` is used as given, relative to the current folder when it is not absolute.
    static win::DWORD apply(const std::string& path, Missing missing, const Change& change);

private:
    explicit IniFileUpdate(std::string path);

    win::DWORD run(Missing missing, const Change& change);
    // Opens the file its path names now, made when missing, and takes its lock. Leaves
    // m_file closed when the file is missing and is to stay so.
    win::DWORD openLocked(Missing missing);
    // One try: false in `settled` when another writer replaced or made the file meanwhile.
    win::DWORD tryOpenLocked(Missing missing, bool& settled);
    win::DWORD edit(const Change& change);
    win::DWORD write(std::string_view bytes, const IniEdit& edit);

    std::string m_path;
    LockWait::Deadline m_deadline;
    FileLocation m_location;
    IniFile m_file;
    bool m_created = false;
};

} // namespace tarnwick::posix
