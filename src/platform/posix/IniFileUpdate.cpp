#include "platform/posix/IniFileUpdate.h"

#include "platform/posix/AtomicFileWriter.h"
#include "platform/posix/FilePermission.h"
#include "platform/posix/InPlaceFileWriter.h"
#include "platform/posix/IniEncoding.h"
#include "platform/posix/IniFileError.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace tarnwick::posix {

IniFileUpdate::IniFileUpdate(UniqueDescriptor folder, std::string name)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
{
}

win::DWORD IniFileUpdate::apply(const std::string& path, Missing missing, const Change& change)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder
        = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        return win::ERROR_ACCESS_DENIED; // a path naming a folder
    }
    UniqueDescriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid()) {
        return IniFileError::fromErrno(errno, IniFileError::Target::Folder);
    }
    while (flock(folderFd.get(), LOCK_EX) != 0 && errno == EINTR) { }
    IniFileUpdate update(std::move(folderFd), std::move(name));
    return update.run(missing, change);
}

win::DWORD IniFileUpdate::run(Missing missing, const Change& change)
{
    if (const win::DWORD error = m_file.open(m_folder.get(), m_name, IniFile::Access::Update);
        error == win::ERROR_FILE_NOT_FOUND) {
        if (missing == Missing::Skip) {
            return win::ERROR_SUCCESS; // nothing to remove from a file that does not exist
        }
    } else if (error != win::ERROR_SUCCESS) {
        return error;
    } else if (FilePermission::ofStatus(m_file.status()) == FilePermission::State::ReadOnly) {
        return win::ERROR_ACCESS_DENIED;
    } else if (const win::DWORD readError = m_file.readAll(); readError != win::ERROR_SUCCESS) {
        return readError;
    }
    const std::string_view bytes = m_file.bytes();
    const IniEncoding::Kind kind = IniEncoding::of(bytes);
    const bool bytesOnly = kind == IniEncoding::Kind::Bytes;
    const std::string decoded = bytesOnly ? std::string() : IniEncoding::decode(bytes, kind);
    auto edit = change(IniDocument(bytesOnly ? bytes : std::string_view(decoded)));
    if (!edit) {
        return win::ERROR_SUCCESS;
    }
    // Only what the edit puts in is encoded: every other byte of the file stays as it was.
    if (!bytesOnly) {
        edit = IniEncoding::encodeEdit(bytes, kind, *edit);
    }
    const std::array<std::string_view, 3> content { edit->before(bytes), edit->text,
        edit->after(bytes) };
    return write(content);
}

bool IniFileUpdate::nameIsLink() const
{
    struct stat info { };
    return fstatat(m_folder.get(), m_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISLNK(info.st_mode);
}

win::DWORD IniFileUpdate::openThroughLink()
{
    // A dangling link gets its file created where it points, as the kernel's open does.
    const int fd = openat(
        m_folder.get(), m_name.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return IniFileError::fromErrno(errno, IniFileError::Target::Folder);
    }
    close(fd);
    const win::DWORD error = m_file.open(m_folder.get(), m_name, IniFile::Access::Update);
    return error == win::ERROR_SUCCESS ? m_file.readAll() : error;
}

win::DWORD IniFileUpdate::write(std::span<const std::string_view> content)
{
    // Renaming over a link would put a plain file in its place; the file it names is
    // rewritten instead, reached by the kernel's own rules for following links.
    if (nameIsLink()) {
        if (!m_file.isOpen()) {
            if (const win::DWORD error = openThroughLink(); error != win::ERROR_SUCCESS) {
                return error;
            }
        }
        const int failure = InPlaceFileWriter::overwrite(m_file.descriptor(), content);
        return failure == 0 ? win::ERROR_SUCCESS
                            : IniFileError::fromErrno(failure, IniFileError::Target::Folder);
    }
    int failure = AtomicFileWriter::replace(
        m_folder.get(), m_name, content, m_file.isOpen() ? &m_file.status() : nullptr);
    // A writable file in a folder that is not can still be changed, just not atomically.
    if ((failure == EACCES || failure == EPERM) && m_file.isOpen()) {
        failure = InPlaceFileWriter::overwrite(m_file.descriptor(), content);
    }
    return failure == 0 ? win::ERROR_SUCCESS
                        : IniFileError::fromErrno(failure, IniFileError::Target::Folder);
}

} // namespace tarnwick::posix
