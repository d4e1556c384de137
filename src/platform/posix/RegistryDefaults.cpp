/*
 * Seeds a new machine store from the shipped defaults file. seedStore returns at once unless the
 * store is missing. It reads the file through GLib and RegFileReader, replaces the folder
 * placeholder in text values, and writes every key into a store named after the process id beside
 * the target. It then hard-links that store into place and removes the side name. Each failure is
 * reported on standard error and leaves the target absent.
 */
#include "platform/posix/RegistryDefaults.h"

#include "platform/posix/KeyPath.h"
#include "platform/posix/RegistryDatabase.h"
#include "platform/posix/ShippedLocation.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarnwick::posix {

namespace {

using Key = RegFileReader::Key;

void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // The search resumes after the inserted text, so a replacement that itself holds `what` is not
    // expanded again: replacing "%D%" by "/a%D%" in "%D%x" gives "/a%D%x".
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// Clears a store and the rollback journal SQLite keeps beside it under the "-journal" suffix.
void removeStoreFile(const std::string& path)
{
    ::unlink(path.c_str());
    ::unlink((path + "-journal").c_str());
}

// Puts the finished store in its place unless another process has put one there first.
void publish(const std::string& building, const std::string& storePath)
{
    // link never replaces an existing name, so EEXIST means another run published first and its
    // store stays.
    if (::link(building.c_str(), storePath.c_str()) == 0 || errno == EEXIST)
        return;
    // A file system without hard links: the store is renamed into place instead, which is
    // safe as long as no other process makes the same store in the same instant.
    struct stat info { };
    // Renames only while the target name is free; any other lstat failure leaves the target
    // untouched.
    if (::lstat(storePath.c_str(), &info) != 0 && errno == ENOENT)
        ::rename(building.c_str(), storePath.c_str());
}

} // namespace

RegistryDefaults::RegistryDefaults(std::string file)
    : m_file(std::move(file))
{
}

RegistryDefaults RegistryDefaults::ofProgram(const std::string& programFolder)
{
    return RegistryDefaults(locateShipped(programFolder, kFileName, "share", ShippedKind::File));
}

void RegistryDefaults::seedStore(const std::string& storePath) const
{
    struct stat info { };
    // No defaults file, an existing store, or a store whose presence cannot be told (an error
    // other than ENOENT) all leave the target alone.
    if (m_file.empty() || ::lstat(storePath.c_str(), &info) == 0 || errno != ENOENT)
        return;
    std::vector<Key> keys;
    if (!readKeys(keys) || keys.empty())
        return;
    resolveFolder(keys);
    // Built aside and then put in place whole, so that nobody ever sees half the defaults,
    // and a store made in the meantime by another run is never overwritten.
    const std::string building = storePath + ".defaults-" + std::to_string(::getpid());
    // A leftover from an earlier process with the same id would otherwise receive these keys on
    // top of its own.
    removeStoreFile(building);
    if (writeStore(building, keys))
        publish(building, storePath);
    // After a successful link the store keeps its own name, so removing the side name is harmless;
    // after a failure this discards the partial build.
    removeStoreFile(building);
}

bool RegistryDefaults::readKeys(std::vector<Key>& keys) const
{
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(m_file.c_str(), &contents, &length, &error)) {
        report(error->message);
        g_error_free(error);
        return false;
    }
    std::string failure;
    auto read = RegFileReader::read(std::string_view(contents, length), failure);
    g_free(contents);
    if (!read) {
        report(failure);
        return false;
    }
    keys = std::move(*read);
    return true;
}

void RegistryDefaults::resolveFolder(std::vector<Key>& keys) const
{
    // For "/opt/t/share/tarnwick/machine-defaults.reg" the placeholder becomes
    // "/opt/t/share/tarnwick".
    const std::string folder = std::filesystem::path(m_file).parent_path().string();
    for (Key& key : keys) {
        for (RegFileReader::Value& value : key.values) {
            if (value.holdsText())
                replaceAll(value.data, kFolderPlaceholder, folder);
        }
    }
}

bool RegistryDefaults::writeStore(const std::string& path, const std::vector<Key>& keys) const
{
    RegistryDatabase store(path);
    for (const Key& key : keys) {
        std::vector<std::string> levels;
        std::int64_t row = 0;
        bool created = false;
        win::LONG answer = KeyPath::split(key.path.c_str(), levels);
        if (answer == win::ERROR_SUCCESS) {
            // Each createKey and setValue runs as its own call, with its own lock deadline and
            // transaction.
            store.beginCall();
            answer = store.createKey(RegistryDatabase::rootKey(key.hive), levels, row, created);
        }
        // Stops at the first failing value, and stores no values when the key path could not be
        // split or created.
        for (auto value = key.values.begin();
             answer == win::ERROR_SUCCESS && value != key.values.end(); ++value) {
            store.beginCall();
            answer = store.setValue(row, value->name, value->type, value->data);
        }
        if (answer != win::ERROR_SUCCESS) {
            report("the key " + key.path + " could not be stored (error " + std::to_string(answer)
                + ")");
            return false;
        }
    }
    return true;
}

void RegistryDefaults::report(const std::string& what) const
{
    std::fprintf(stderr, "tarnwick: the machine-wide defaults in %s were not applied: %s\n",
        m_file.c_str(), what.c_str());
}

} // namespace tarnwick::posix
