/*
 * Carries out one read-edit-write of an INI file. apply builds an update whose deadline bounds
 * every retry and lock wait. run opens and locks the file, edits it, and removes a file it made
 * but never wrote. openLocked repeats tryOpenLocked until the locked file is still the one its
 * path names. edit lets the Change compute an IniEdit on the text, and for UTF-16 maps it back
 * onto the file's bytes. write replaces the file atomically, or rewrites it in place when the
 * folder refuses.
 */
#include "platform/posix/IniFileUpdate.h"

#include "platform/posix/AtomicFileWriter.h"
#include "platform/posix/FilePermission.h"
#include "platform/posix/InPlaceFileWriter.h"
#include "platform/posix/IniEncoding.h"
#include "platform/posix/IniFileError.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarnwick::posix {

IniFileUpdate::IniFileUpdate(std::string path)
    : m_path(std::move(path))
    , m_deadline(LockWait::deadlineFromNow())
{
}

win::DWORD IniFileUpdate::apply(const std::string& path, Missing missing, const Change& change)
{
    // The constructor fixes the deadline, so every try and lock wait of this one call shares a
    // single LockWait::kBudget.
    IniFileUpdate update(path);
    return update.run(missing, change);
}

win::DWORD IniFileUpdate::run(Missing missing, const Change& change)
{
    if (const win::DWORD error = openLocked(missing); error != win::ERROR_SUCCESS) {
        return error;
    }
    // The file is left closed only when it was missing and Missing::Skip was asked.
    if (!m_file.isOpen()) {
        return win::ERROR_SUCCESS; // nothing to remove from a file that does not exist
    }
    const win::DWORD error = edit(change);
    // A file made for a write that did not happen goes again, while its lock keeps other
    // writers from replacing it in the meantime.
    if (m_created && m_file.isNamed(m_location.folder(), m_location.name())) {
        unlinkat(m_location.folder(), m_location.name().c_str(), 0);
    }
    return error;
}

win::DWORD IniFileUpdate::openLocked(Missing missing)
{
    for (;;) {
        bool settled = true;
        if (const win::DWORD error = tryOpenLocked(missing, settled); error != win::ERROR_SUCCESS) {
            return error;
        }
        // An unsettled try means the file was made or replaced by someone else, so the path is
        // opened again until the deadline.
        if (settled) {
            return win::ERROR_SUCCESS;
        }
        if (std::chrono::steady_clock::now() >= m_deadline) {
            return win::ERROR_LOCK_VIOLATION;
        }
    }
}

win::DWORD IniFileUpdate::tryOpenLocked(Missing missing, bool& settled)
{
    // Looked up afresh each time: a link may lead somewhere else by now.
    if (const win::DWORD error = m_location.resolve(m_path); error != win::ERROR_SUCCESS) {
        return error;
    }
    const int folder = m_location.folder();
    const std::string& name = m_location.name();
    // Each try starts from a fresh IniFile, so no descriptor or content from an earlier try is
    // kept.
    m_file = IniFile();
    m_created = false;
    win::DWORD error = m_file.open(folder, name, IniFile::Access::Update);
    if (error == win::ERROR_FILE_NOT_FOUND) {
        if (missing == Missing::Skip) {
            return win::ERROR_SUCCESS;
        }
        // Made empty and locked like any other file: writers that make it at once meet here.
        error = m_file.create(folder, name);
        // ERROR_FILE_EXISTS means another process made the file between the failed open and this
        // create; the next try opens that file.
        settled = error != win::ERROR_FILE_EXISTS;
        m_created = error == win::ERROR_SUCCESS;
        if (!settled) {
            return win::ERROR_SUCCESS;
        }
    }
    if (error != win::ERROR_SUCCESS) {
        return error;
    }
    // Only a file that already existed is checked for read-only permission; a file just made here
    // skips the check.
    if (!m_created
        && FilePermission::ofStatus(m_file.status()) == FilePermission::State::ReadOnly) {
        return win::ERROR_ACCESS_DENIED;
    }
    const auto named = [&] { return m_file.isNamed(folder, name); };
    const FileLock::Outcome outcome = m_file.lock(m_deadline, named);
    if (outcome == FileLock::Outcome::TimedOut) {
        return win::ERROR_LOCK_VIOLATION;
    }
    // Settled only when the lock was taken and the path still names this file. A file replaced
    // while waiting leaves settled false, and the loop reopens it.
    settled = outcome == FileLock::Outcome::Taken && named();
    return win::ERROR_SUCCESS;
}

win::DWORD IniFileUpdate::edit(const Change& change)
{
    if (const win::DWORD error = m_file.readAll(); error != win::ERROR_SUCCESS) {
        return error;
    }
    const std::string_view bytes = m_file.bytes();
    const IniEncoding::Kind kind = IniEncoding::of(bytes);
    if (kind == IniEncoding::Kind::Bytes) {
        // For an 8-bit file the document reads the raw bytes, so the edit's offsets are already
        // byte offsets.
        const auto edit = change(IniDocument(bytes));
        return edit ? write(bytes, *edit) : win::ERROR_SUCCESS;
    }
    // The decoded UTF-8 is kept in a local because the IniDocument only views it.
    const std::string text = IniEncoding::decode(bytes, kind);
    const auto edit = change(IniDocument(text));
    return edit ? write(bytes, IniEncoding::encodeEdit(bytes, kind, *edit)) : win::ERROR_SUCCESS;
}

win::DWORD IniFileUpdate::write(std::string_view bytes, const IniEdit& edit)
{
    // The new content is assembled from three views: the bytes before the edit, its text, and the
    // bytes after.
    const std::array<std::string_view, 3> whole { edit.before(bytes), edit.text,
        edit.after(bytes) };
    int failure = AtomicFileWriter::replace(
        m_location.folder(), m_location.name(), whole, &m_file.status());
    // A writable file in a folder that is not can still be changed, just not by replacing it.
    if (failure == EACCES || failure == EPERM) {
        // Only the edit's text and what follows it are written, starting at edit.at, so the bytes
        // before stay untouched.
        const std::array<std::string_view, 2> rest { edit.text, edit.after(bytes) };
        failure = InPlaceFileWriter::rewrite(
            m_file.descriptor(), { bytes, m_file.unfinished(), edit.at, rest });
    }
    if (failure == 0) {
        m_created = false;
        return win::ERROR_SUCCESS;
    }
    // Errors are mapped with the Folder target, so ENOENT here answers a missing path.
    return IniFileError::fromErrno(failure, IniFileError::Target::Folder);
}

} // namespace tarnwick::posix
