#pragma once

#include "platform/posix/KeyHandleTable.h"
#include "platform/posix/RegistryDatabase.h"
#include "platform/win/Registry.h"

#include <mutex>
#include <string>

namespace tarnwick::posix {

/// The registry functions on two SQLite stores: one for the machine hives, one for the
/// current user's hive. Key handles are numbers from a table, never pointers.
class PosixRegistry : public win::Registry {
public:
    PosixRegistry(); // in the folder RegistryFolder names
    explicit PosixRegistry(const std::string& folder);

    win::LONG RegOpenKeyExA(win::HKEY parent, const char* subKey, win::DWORD options,
        win::REGSAM access, win::HKEY* result) override;
    win::LONG RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
        char* keyClass, win::DWORD options, win::REGSAM access,
        const win::SECURITY_ATTRIBUTES* security, win::HKEY* result,
        win::DWORD* disposition) override;
    win::LONG RegQueryValueExA(win::HKEY key, const char* valueName, win::DWORD* reserved,
        win::DWORD* type, win::BYTE* data, win::DWORD* dataSize) override;
    win::LONG RegSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
        win::DWORD type, const win::BYTE* data, win::DWORD dataSize) override;
    win::LONG RegDeleteValueA(win::HKEY key, const char* valueName) override;
    win::LONG RegCloseKey(win::HKEY key) override;

private:
    // Windows' limit on a value name, in characters.
    static constexpr std::size_t kMaxValueNameLength = 16383;

    win::LONG resolve(win::HKEY handle, OpenKey& key) const;
    RegistryDatabase& database(OpenKey::Store store);
    win::LONG grant(
        win::REGSAM requested, const RegistryDatabase& database, win::REGSAM& granted) const;

    std::mutex m_mutex;
    RegistryDatabase m_machine;
    RegistryDatabase m_user;
    KeyHandleTable m_handles;
};

} // namespace tarnwick::posix
