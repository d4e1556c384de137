#include "platform/posix/PosixRegistry.h"

#include "platform/posix/KeyPath.h"
#include "platform/posix/RegistryFolder.h"

#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <utility>

namespace tarnwick::posix {

namespace {

constexpr win::REGSAM kDelete = 0x00010000;
constexpr win::REGSAM kWriteDac = 0x00040000;
constexpr win::REGSAM kWriteOwner = 0x00080000;
constexpr win::REGSAM kKeyCreateLink = 0x0020;
constexpr win::REGSAM kMaximumAllowed = 0x02000000;
constexpr win::REGSAM kGenericAll = 0x10000000;
constexpr win::REGSAM kGenericExecute = 0x20000000;
constexpr win::REGSAM kGenericWrite = 0x40000000;
constexpr win::REGSAM kGenericRead = 0x80000000;
constexpr win::DWORD kOptionOpenLink = 0x0008;

// Rights that change the store; a read-only store file refuses them at open.
constexpr win::REGSAM kWriteRights = win::KEY_SET_VALUE | win::KEY_CREATE_SUB_KEY | kKeyCreateLink
    | kDelete | kWriteDac | kWriteOwner;

// Windows' limit on a value name, in UTF-16 units; a name beyond the second cannot even
// be converted for the call.
constexpr std::size_t kMaxValueNameLength = 16383;
constexpr std::size_t kMaxConvertibleName = 32766;
const std::int64_t kLastRoot = RegistryDatabase::rootKey(win::HKEY_DYN_DATA);

bool isRoot(win::HKEY handle)
{
    return handle >= win::HKEY_CLASSES_ROOT && handle <= win::HKEY_DYN_DATA;
}

std::string_view nameOf(const char* valueName)
{
    return valueName != nullptr ? std::string_view(valueName) : std::string_view();
}

// A name too long to be converted for the call is a bad argument; one merely longer than
// any stored name can be is a value that is not there.
win::LONG checkName(std::string_view name)
{
    const std::size_t length = KeyPath::utf16Length(name);
    if (length > kMaxConvertibleName) {
        return win::ERROR_INVALID_PARAMETER;
    }
    return length > kMaxValueNameLength ? win::ERROR_FILE_NOT_FOUND : win::ERROR_SUCCESS;
}

// Nothing but an answer crosses the seam: a name or value too large for memory is a
// call that failed, as it is on Windows.
template <class Call> win::LONG withoutThrowing(Call&& call) noexcept
{
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return win::ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::exception&) {
        return win::ERROR_REGISTRY_IO_FAILED;
    }
}

} // namespace

PosixRegistry::PosixRegistry()
    : PosixRegistry(RegistryFolder::fromEnvironment())
{
}

PosixRegistry::PosixRegistry(const std::string& folder)
    : PosixRegistry(folder, RegistryDefaults())
{
}

PosixRegistry::PosixRegistry(const std::string& folder, RegistryDefaults defaults)
    : m_machinePath(folder + "/" + RegistryFolder::kMachineFile)
    , m_defaults(std::move(defaults))
    , m_machine(m_machinePath)
    , m_user(folder + "/" + RegistryFolder::kUserFile)
{
}

void PosixRegistry::seedMachineStore()
{
    // Once a run: a store that exists now is the user's from then on.
    if (!m_defaultsChecked) {
        m_defaultsChecked = true;
        m_defaults.seedStore(m_machinePath);
    }
}

RegistryDatabase& PosixRegistry::database(OpenKey::Store store)
{
    return store == OpenKey::Store::User ? m_user : m_machine;
}

win::LONG PosixRegistry::beginCall(win::HKEY handle, OpenKey& key)
{
    if (isRoot(handle)) {
        // The performance-data root is no key at all on this system.
        if (handle == win::HKEY_PERFORMANCE_DATA) {
            return win::ERROR_INVALID_HANDLE;
        }
        key.store
            = handle == win::HKEY_CURRENT_USER ? OpenKey::Store::User : OpenKey::Store::Machine;
        key.key = RegistryDatabase::rootKey(handle);
        key.access = win::KEY_ALL_ACCESS;
        if (key.store == OpenKey::Store::Machine)
            seedMachineStore();
        RegistryDatabase& store = database(key.store);
        store.beginCall();
        key.generation = store.generation();
        return win::ERROR_SUCCESS;
    }
    const auto found = m_handles.find(handle);
    if (!found) {
        return win::ERROR_INVALID_HANDLE;
    }
    key = *found;
    RegistryDatabase& store = database(key.store);
    store.beginCall();
    // A key found in a store file that has since been replaced is gone, as a key deleted
    // under an open handle is on Windows; the roots are in every file.
    if (key.generation != store.generation() && key.key > kLastRoot) {
        return win::ERROR_KEY_DELETED;
    }
    return win::ERROR_SUCCESS;
}

win::LONG PosixRegistry::grant(
    win::REGSAM requested, const RegistryDatabase& database, win::REGSAM& granted) const
{
    granted = requested & win::KEY_ALL_ACCESS;
    if ((requested & (kGenericRead | kGenericExecute)) != 0) {
        granted |= win::KEY_READ;
    }
    if ((requested & kGenericWrite) != 0) {
        granted |= win::KEY_WRITE;
    }
    if ((requested & kGenericAll) != 0) {
        granted |= win::KEY_ALL_ACCESS;
    }
    // Asking the file costs a stat: only a request that may write pays it.
    if ((requested & kMaximumAllowed) != 0) {
        const bool writable = database.checkWritable() == win::ERROR_SUCCESS;
        granted |= win::KEY_READ | (writable ? win::KEY_WRITE : 0);
    }
    if ((granted & kWriteRights) != 0 && database.checkWritable() != win::ERROR_SUCCESS) {
        return win::ERROR_ACCESS_DENIED;
    }
    return win::ERROR_SUCCESS;
}

win::LONG PosixRegistry::callOpenKeyExA(
    win::HKEY parent, const char* subKey, win::DWORD options, win::REGSAM access, win::HKEY* result)
{
    if (result == nullptr) {
        return win::ERROR_INVALID_PARAMETER;
    }
    *result = 0;
    OpenKey base;
    if (const win::LONG resolved = beginCall(parent, base); resolved != win::ERROR_SUCCESS) {
        return resolved;
    }
    if ((options & ~kOptionOpenLink) != 0) {
        return win::ERROR_INVALID_PARAMETER;
    }
    std::vector<std::string> levels;
    if (const win::LONG split = KeyPath::split(subKey, levels); split != win::ERROR_SUCCESS) {
        return split;
    }
    RegistryDatabase& store = database(base.store);
    OpenKey opened { base.store, 0, 0, store.generation() };
    if (const win::LONG found = store.findKey(base.key, levels, opened.key);
        found != win::ERROR_SUCCESS) {
        return found;
    }
    if (const win::LONG granted = grant(access, store, opened.access);
        granted != win::ERROR_SUCCESS) {
        return granted;
    }
    *result = m_handles.add(opened);
    return win::ERROR_SUCCESS;
}

win::LONG PosixRegistry::callCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
    char* /*keyClass*/, win::DWORD options, win::REGSAM access,
    const win::SECURITY_ATTRIBUTES* /*security*/, win::HKEY* result, win::DWORD* disposition)
{
    // The class text and security record have no meaning in these stores: every key
    // is readable by whoever can read the file, and writable by whoever can write it.
    if (result == nullptr) {
        return win::ERROR_INVALID_PARAMETER;
    }
    *result = 0;
    OpenKey base;
    if (const win::LONG resolved = beginCall(parent, base); resolved != win::ERROR_SUCCESS) {
        return resolved;
    }
    // Volatile keys would need a store that forgets at shutdown; only lasting keys are made.
    if (reserved != 0 || options != win::REG_OPTION_NON_VOLATILE) {
        return win::ERROR_INVALID_PARAMETER;
    }
    std::vector<std::string> levels;
    if (const win::LONG split = KeyPath::split(subKey, levels); split != win::ERROR_SUCCESS) {
        return split;
    }
    RegistryDatabase& store = database(base.store);
    OpenKey opened { base.store, 0, 0, store.generation() };
    if (const win::LONG granted = grant(access, store, opened.access);
        granted != win::ERROR_SUCCESS) {
        return granted;
    }
    bool created = false;
    win::LONG answer = store.findKey(base.key, levels, opened.key);
    if (answer == win::ERROR_FILE_NOT_FOUND) {
        answer = store.createKey(base.key, levels, opened.key, created);
    }
    if (answer != win::ERROR_SUCCESS) {
        return answer;
    }
    if (disposition != nullptr) {
        *disposition = created ? win::REG_CREATED_NEW_KEY : win::REG_OPENED_EXISTING_KEY;
    }
    *result = m_handles.add(opened);
    return win::ERROR_SUCCESS;
}

win::LONG PosixRegistry::callQueryValueExA(win::HKEY key, const char* valueName,
    win::DWORD* reserved, win::DWORD* type, win::BYTE* data, win::DWORD* dataSize)
{
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) {
        return win::ERROR_INVALID_PARAMETER;
    }
    // Past the argument checks, a failure leaves no type and, without a buffer, no size,
    // whatever the caller had put there.
    if (type != nullptr) {
        *type = win::REG_NONE;
    }
    if (data == nullptr && dataSize != nullptr) {
        *dataSize = 0;
    }
    OpenKey open;
    if (const win::LONG resolved = beginCall(key, open); resolved != win::ERROR_SUCCESS) {
        return resolved;
    }
    if ((open.access & win::KEY_QUERY_VALUE) == 0) {
        return win::ERROR_ACCESS_DENIED;
    }
    const std::string_view name = nameOf(valueName);
    if (const win::LONG checked = checkName(name); checked != win::ERROR_SUCCESS) {
        return checked;
    }
    win::DWORD storedType = win::REG_NONE;
    std::string& stored = m_valueBuffer;
    if (const win::LONG found = database(open.store).queryValue(open.key, name, storedType, stored);
        found != win::ERROR_SUCCESS) {
        return found;
    }
    const auto size = static_cast<win::DWORD>(stored.size());
    if (type != nullptr) {
        *type = storedType;
    }
    if (data != nullptr && *dataSize < size) {
        *dataSize = size;
        return win::ERROR_MORE_DATA;
    }
    if (data != nullptr && size > 0) {
        std::memcpy(data, stored.data(), size);
    }
    if (dataSize != nullptr) {
        *dataSize = size;
    }
    return win::ERROR_SUCCESS;
}

win::LONG PosixRegistry::callSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
    win::DWORD type, const win::BYTE* data, win::DWORD dataSize)
{
    OpenKey open;
    if (const win::LONG resolved = beginCall(key, open); resolved != win::ERROR_SUCCESS) {
        return resolved;
    }
    const std::string_view name = nameOf(valueName);
    if (reserved != 0 || (data == nullptr && dataSize != 0)
        || KeyPath::utf16Length(name) > kMaxValueNameLength) {
        return win::ERROR_INVALID_PARAMETER;
    }
    if ((open.access & win::KEY_SET_VALUE) == 0) {
        return win::ERROR_ACCESS_DENIED;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), dataSize);
    return database(open.store).setValue(open.key, name, type, bytes);
}

win::LONG PosixRegistry::callDeleteValueA(win::HKEY key, const char* valueName)
{
    OpenKey open;
    if (const win::LONG resolved = beginCall(key, open); resolved != win::ERROR_SUCCESS) {
        return resolved;
    }
    if ((open.access & win::KEY_SET_VALUE) == 0) {
        return win::ERROR_ACCESS_DENIED;
    }
    RegistryDatabase& store = database(open.store);
    if (const win::LONG writable = store.checkWritable(); writable != win::ERROR_SUCCESS) {
        return writable;
    }
    const std::string_view name = nameOf(valueName);
    if (const win::LONG checked = checkName(name); checked != win::ERROR_SUCCESS) {
        return checked;
    }
    return store.deleteValue(open.key, name);
}

win::LONG PosixRegistry::RegOpenKeyExA(
    win::HKEY parent, const char* subKey, win::DWORD options, win::REGSAM access, win::HKEY* result)
{
    return withoutThrowing([&] { return callOpenKeyExA(parent, subKey, options, access, result); });
}

win::LONG PosixRegistry::RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
    char* keyClass, win::DWORD options, win::REGSAM access,
    const win::SECURITY_ATTRIBUTES* security, win::HKEY* result, win::DWORD* disposition)
{
    return withoutThrowing([&] {
        return callCreateKeyExA(
            parent, subKey, reserved, keyClass, options, access, security, result, disposition);
    });
}

win::LONG PosixRegistry::RegQueryValueExA(win::HKEY key, const char* valueName,
    win::DWORD* reserved, win::DWORD* type, win::BYTE* data, win::DWORD* dataSize)
{
    return withoutThrowing(
        [&] { return callQueryValueExA(key, valueName, reserved, type, data, dataSize); });
}

win::LONG PosixRegistry::RegSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
    win::DWORD type, const win::BYTE* data, win::DWORD dataSize)
{
    return withoutThrowing(
        [&] { return callSetValueExA(key, valueName, reserved, type, data, dataSize); });
}

win::LONG PosixRegistry::RegDeleteValueA(win::HKEY key, const char* valueName)
{
    return withoutThrowing([&] { return callDeleteValueA(key, valueName); });
}

win::LONG PosixRegistry::RegCloseKey(win::HKEY key)
{
    if (isRoot(key)) {
        return win::ERROR_SUCCESS; // predefined keys are never really open
    }
    return m_handles.remove(key) ? win::ERROR_SUCCESS : win::ERROR_INVALID_HANDLE;
}

} // namespace tarnwick::posix
