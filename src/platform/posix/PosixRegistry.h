#pragma once

#include "platform/posix/KeyHandleTable.h"
#include "platform/posix/RegistryDatabase.h"
#include "platform/posix/RegistryDefaults.h"
#include "platform/winapi/Registry.h"

#include <string>

namespace tarnwick::posix {

/// The registry functions on two SQLite stores: one for the machine hives, one for the
/// current user's hive. Key handles are numbers from a table, never pointers. Like the
/// program, it runs on one thread.
class PosixRegistry : public win::Registry {
public:
    PosixRegistry(); // in the folder RegistryFolder names
    explicit PosixRegistry(const std::string& folder);
    // The machine store is made from `defaults` at its first use when it does not exist yet.
    PosixRegistry(const std::string& folder, RegistryDefaults defaults);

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
    // The calls themselves; the public functions only keep exceptions from leaving.
    win::LONG callOpenKeyExA(win::HKEY parent, const char* subKey, win::DWORD options,
        win::REGSAM access, win::HKEY* result);
    win::LONG callCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
        char* keyClass, win::DWORD options, win::REGSAM access,
        const win::SECURITY_ATTRIBUTES* security, win::HKEY* result, win::DWORD* disposition);
    win::LONG callQueryValueExA(win::HKEY key, const char* valueName, win::DWORD* reserved,
        win::DWORD* type, win::BYTE* data, win::DWORD* dataSize);
    win::LONG callSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
        win::DWORD type, const win::BYTE* data, win::DWORD dataSize);
    win::LONG callDeleteValueA(win::HKEY key, const char* valueName);

    // Resolves a handle and starts the call on its store.
    win::LONG beginCall(win::HKEY handle, OpenKey& key);
    RegistryDatabase& database(OpenKey::Store store);
    void seedMachineStore();
    win::LONG grant(
        win::REGSAM requested, const RegistryDatabase& database, win::REGSAM& granted) const;

    std::string m_machinePath;
    RegistryDefaults m_defaults;
    bool m_defaultsChecked = false;
    RegistryDatabase m_machine;
    RegistryDatabase m_user;
    KeyHandleTable m_handles;
    std::string m_valueBuffer; // kept between queries, so a read costs no allocation
};

} // namespace tarnwick::posix
