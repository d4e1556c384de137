#include "settings/modRegistry.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Dir.h"
#include "platform/runtime/FileSize.h"
#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace tarnwick {

namespace {

// An INI text is read into a buffer as large as the text can be, so that the file is read
// once: the file's size, half as much again for a UTF-16 file read as 8-bit text, or the
// default's length. Where the file's size cannot be learnt the buffer starts at 255 and
// doubles. A text longer than kLargestProfileText arrives cut to that length.
constexpr win::DWORD kFirstProfileBuffer = 255;
constexpr win::DWORD kLargestProfileText = 128u * 1024 * 1024;

struct Hive {
    rt::TextView longName;
    rt::TextView shortName;
    win::HKEY handle;
};

// In the order they are tried, each long name before its short one.
constexpr std::array<Hive, 6> kHives { {
    { u"HKEY_CLASSES_ROOT", u"HKCR", win::HKEY_CLASSES_ROOT },
    { u"HKEY_CURRENT_USER", u"HKCU", win::HKEY_CURRENT_USER },
    { u"HKEY_LOCAL_MACHINE", u"HKLM", win::HKEY_LOCAL_MACHINE },
    { u"HKEY_USERS", u"HKU", win::HKEY_USERS },
    { u"HKEY_CURRENT_CONFIG", u"HKCC", win::HKEY_CURRENT_CONFIG },
    { u"HKEY_DYN_DATA", u"HKDD", win::HKEY_DYN_DATA },
} };

win::DWORD profileBufferSize(rt::TextView file, std::size_t defaultLength)
{
    const std::optional<std::uint64_t> bytes = rt::fileSize(file);
    const std::uint64_t longest = bytes ? *bytes + *bytes / 2 : kFirstProfileBuffer - 1;
    return static_cast<win::DWORD>(std::min<std::uint64_t>(
        std::max<std::uint64_t>(longest, defaultLength) + 2, kLargestProfileText + 1));
}

bool holdsNull(rt::TextView text) { return text.find(u'\0') != rt::TextView::npos; }

std::string littleEndian(std::uint64_t number, std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::uint64_t fromLittleEndian(const std::array<win::BYTE, 8>& bytes)
{
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        number |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return number;
}

// The number a value of a number kind is stored as. A value that fails its conversion
// throws the run-time failure.
std::uint64_t storedNumber(ValueKind kind, const rt::Variant& value)
{
    switch (kind) {
    case ValueKind::Binary:
        return static_cast<std::uint16_t>(rt::toInteger(value));
    case ValueKind::Dword:
        return static_cast<std::uint32_t>(rt::toLong(rt::Variant(rt::toDecimal(value))));
    default: // a quad word
        return static_cast<std::uint64_t>(rt::toInt64(value));
    }
}

std::string encode(ValueKind kind, const rt::Variant& value)
{
    if (isText(kind)) {
        return rt::toAnsi(rt::toText(value)) + '\0';
    }
    return littleEndian(storedNumber(kind, value), infoOf(kind).size);
}

// The number a kind's bytes hold, little-endian and signed.
rt::Variant decodeNumber(ValueKind kind, std::uint64_t raw)
{
    switch (kind) {
    case ValueKind::Binary:
        return rt::Variant(static_cast<std::int16_t>(static_cast<std::uint16_t>(raw)));
    case ValueKind::Dword:
        return rt::Variant(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
    default: // a quad word
        return rt::Variant(rt::Currency::fromWhole(static_cast<std::int64_t>(raw)));
    }
}

/// Closes an open key exactly once: by `close` on the paths whose answer counts, or on
/// leaving the scope otherwise, a run-time failure included.
class KeyCloser {
public:
    KeyCloser(win::Registry& registry, win::HKEY key)
        : m_registry(registry)
        , m_key(key)
    {
    }
    ~KeyCloser()
    {
        if (m_open) {
            m_registry.RegCloseKey(m_key);
        }
    }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

    win::LONG close()
    {
        m_open = false;
        return m_registry.RegCloseKey(m_key);
    }

private:
    win::Registry& m_registry;
    win::HKEY m_key;
    bool m_open = true;
};

} // namespace

modRegistry::modRegistry(win::Registry& registry, win::Profile& profile)
    : m_registry(registry)
    , m_profile(profile)
{
}

std::uint32_t modRegistry::RegRootFromName(rt::Text location) const
{
    try {
        const rt::Text name = rt::upper(location);
        for (const Hive& hive : kHives) {
            if (name == hive.longName || name == hive.shortName) {
                return static_cast<std::uint32_t>(hive.handle);
            }
        }
        // The file test looks at the text as the caller gave it; a path it cannot take
        // counts as no file.
        return rt::Dir(location, 0).empty() ? kNoLocation : kIniFile;
    } catch (const rt::RuntimeError&) {
        return kNoLocation;
    }
}

std::string modRegistry::ValueAddress::ansiLocation() const { return rt::toAnsi(location); }
std::string modRegistry::ValueAddress::ansiKeyPath() const { return rt::toAnsi(keyPath); }
std::string modRegistry::ValueAddress::ansiValueName() const { return rt::toAnsi(valueName); }

template <class First, class Body>
std::int32_t modRegistry::guarded(const ValueAddress& address, First&& first, Body&& body)
{
    Progress progress;
    try {
        first();
        const std::uint32_t root = RegRootFromName(rt::Text(address.location));
        if (root == kNoLocation) {
            return kNothingDone;
        }
        // An 8-bit call would see a name only up to its first null and act on another name.
        if (holdsNull(address.keyPath) || holdsNull(address.valueName)) {
            return win::ERROR_INVALID_PARAMETER;
        }
        return body(root, progress);
    } catch (const rt::RuntimeError&) {
        return progress.systemCalled ? win::ERROR_INVALID_DATA : progress.status;
    } catch (const std::bad_alloc&) {
        return win::ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::exception&) {
        return win::ERROR_GEN_FAILURE;
    }
}

std::int32_t modRegistry::RegValueRead(rt::TextView location, rt::TextView keyPath,
    rt::TextView valueName, rt::TextView typeLetter, const rt::Variant& defaultValue,
    rt::Variant& value)
{
    return readValue({ location, keyPath, valueName }, typeLetter, defaultValue,
        [&value](const rt::Variant& stored) { value = stored; });
}

std::int32_t modRegistry::RegValueRead(rt::TextView location, rt::TextView keyPath,
    rt::TextView valueName, rt::TextView typeLetter, const rt::Variant& defaultValue,
    rt::Text& value)
{
    return readValue({ location, keyPath, valueName }, typeLetter, defaultValue,
        [&value](const rt::Variant& stored) { value = rt::toText(stored); });
}

std::int32_t modRegistry::readValue(const ValueAddress& address, rt::TextView typeLetter,
    const rt::Variant& defaultValue, const Store& store)
{
    return guarded(
        address, [&] { store(defaultValue); },
        [&](std::uint32_t root, Progress& progress) {
            const std::optional<ValueKind> kind = valueKindOf(typeLetter);
            if (root == kIniFile) {
                return readIni(kind, address, defaultValue, store, progress);
            }
            return readRegistry(root, kind, address, store, progress);
        });
}

std::int32_t modRegistry::readIni(std::optional<ValueKind> kind, const ValueAddress& address,
    const rt::Variant& defaultValue, const Store& store, Progress& progress)
{
    const std::string file = address.ansiLocation();
    const std::string section = address.ansiKeyPath();
    const std::string key = address.ansiValueName();
    // Only a text letter reads text; every other letter, known or not, reads a number.
    if (kind == ValueKind::Text) {
        const std::string fallback = rt::toAnsi(rt::toText(defaultValue));
        progress.systemCalled = true;
        const win::DWORD size = profileBufferSize(address.location, fallback.size());
        store(rt::Variant(rt::fromAnsi(readProfileText(section, key, fallback, file, size))));
        return win::ERROR_SUCCESS;
    }
    progress.systemCalled = true;
    const win::UINT number
        = m_profile.GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, file.c_str());
    store(rt::Variant(static_cast<std::int32_t>(number)));
    return win::ERROR_SUCCESS;
}

std::string modRegistry::readProfileText(const std::string& section, const std::string& key,
    const std::string& defaultText, const std::string& file, win::DWORD size)
{
    for (;;) {
        // Left unfilled, the pages of a large buffer the text does not reach cost nothing.
        const std::unique_ptr<char[]> buffer(new char[size]);
        const win::DWORD count = m_profile.GetPrivateProfileStringA(
            section.c_str(), key.c_str(), defaultText.c_str(), buffer.get(), size, file.c_str());
        // A count of size - 1 may mean the text was cut.
        if (count + 1 < size || size > kLargestProfileText) {
            return std::string(buffer.get(), std::min(count, size - 1));
        }
        size = std::min(size * 2, kLargestProfileText + 1);
    }
}

std::int32_t modRegistry::readRegistry(win::HKEY root, std::optional<ValueKind> kind,
    const ValueAddress& address, const Store& store, Progress& progress)
{
    const std::string subKey = address.ansiKeyPath();
    const std::string name = address.ansiValueName();
    win::HKEY key = 0;
    progress.systemCalled = true;
    progress.status = m_registry.RegOpenKeyExA(root, subKey.c_str(), 0, win::KEY_QUERY_VALUE, &key);
    if (progress.status != win::ERROR_SUCCESS) {
        return progress.status;
    }
    KeyCloser closer(m_registry, key);
    // A letter that is not recognised reads nothing and comes straight to the closing.
    if (kind) {
        std::optional<rt::Variant> read;
        progress.status = isText(*kind) ? queryText(key, name, *kind, read)
                                        : queryNumber(key, name, *kind, read);
        if (progress.status != win::ERROR_SUCCESS) {
            return progress.status;
        }
        if (!read) {
            return win::ERROR_SUCCESS; // a value without data delivers nothing
        }
        store(*read);
    }
    progress.status = closer.close();
    return progress.status;
}

win::LONG modRegistry::queryText(
    win::HKEY key, const std::string& name, ValueKind kind, std::optional<rt::Variant>& read)
{
    // A size of 0 with a real data pointer makes the registry answer 234 and tell the
    // stored length; a null pointer would answer 0 instead.
    const win::DWORD preset = infoOf(kind).registryType;
    win::DWORD type = preset;
    win::DWORD size = 0;
    win::BYTE probe = 0;
    win::LONG answer
        = m_registry.RegQueryValueExA(key, name.c_str(), nullptr, &type, &probe, &size);
    if (answer == win::ERROR_SUCCESS) {
        read.reset();
        return answer;
    }
    if (answer != win::ERROR_MORE_DATA) {
        return answer;
    }
    std::string buffer(size, '\0');
    type = preset;
    answer = m_registry.RegQueryValueExA(
        key, name.c_str(), nullptr, &type, reinterpret_cast<win::BYTE*>(buffer.data()), &size);
    if (answer != win::ERROR_SUCCESS) {
        return answer;
    }
    buffer.resize(std::min<std::size_t>(size, buffer.size()));
    // Only a terminating null is dropped: a text stored without one keeps its last character.
    if (!buffer.empty() && buffer.back() == '\0') {
        buffer.pop_back();
    }
    read = rt::Variant(rt::fromAnsi(buffer));
    return win::ERROR_SUCCESS;
}

win::LONG modRegistry::queryNumber(
    win::HKEY key, const std::string& name, ValueKind kind, std::optional<rt::Variant>& read)
{
    // A shorter stored value fills only the low-order bytes; the rest stay 0.
    std::array<win::BYTE, 8> bytes {};
    win::DWORD size = infoOf(kind).size;
    win::DWORD type = infoOf(kind).registryType;
    const win::LONG answer
        = m_registry.RegQueryValueExA(key, name.c_str(), nullptr, &type, bytes.data(), &size);
    if (answer != win::ERROR_SUCCESS) {
        return answer;
    }
    read = decodeNumber(kind, fromLittleEndian(bytes));
    return answer;
}

std::int32_t modRegistry::RegValueWrite(rt::TextView location, rt::TextView keyPath,
    rt::TextView valueName, rt::TextView typeLetter, const rt::Variant& value)
{
    const ValueAddress address { location, keyPath, valueName };
    return guarded(
        address, [] {},
        [&](std::uint32_t root, Progress& progress) {
            const std::optional<ValueKind> kind = valueKindOf(typeLetter);
            if (root == kIniFile) {
                return writeIni(kind, address, value, progress);
            }
            return writeRegistry(root, kind, address, value, progress);
        });
}

std::int32_t modRegistry::writeIni(std::optional<ValueKind> kind, const ValueAddress& address,
    const rt::Variant& value, Progress& progress)
{
    if (kind != ValueKind::Text) {
        return kNothingDone;
    }
    const std::string text = rt::toAnsi(rt::toText(value));
    if (text.find('\0') != std::string::npos) {
        return win::ERROR_INVALID_PARAMETER;
    }
    const std::string file = address.ansiLocation();
    const std::string section = address.ansiKeyPath();
    const std::string key = address.ansiValueName();
    progress.systemCalled = true;
    if (m_profile.WritePrivateProfileStringA(
            section.c_str(), key.c_str(), text.c_str(), file.c_str())
        == 0) {
        return profileFailure();
    }
    return win::ERROR_SUCCESS;
}

std::int32_t modRegistry::writeRegistry(win::HKEY root, std::optional<ValueKind> kind,
    const ValueAddress& address, const rt::Variant& value, Progress& progress)
{
    const std::string subKey = address.ansiKeyPath();
    const std::string name = address.ansiValueName();
    char noClass[] = "";
    const win::SECURITY_ATTRIBUTES security {};
    win::HKEY key = 0;
    win::DWORD disposition = 0;
    progress.systemCalled = true;
    progress.status
        = m_registry.RegCreateKeyExA(root, subKey.c_str(), 0, noClass, win::REG_OPTION_NON_VOLATILE,
            win::KEY_CREATE_SUB_KEY | win::KEY_SET_VALUE, &security, &key, &disposition);
    if (progress.status != win::ERROR_SUCCESS) {
        return progress.status;
    }
    // The key stays created even when the letter or the value turns out to be unusable.
    KeyCloser closer(m_registry, key);
    if (kind) {
        const std::string bytes = encode(*kind, value);
        progress.status = m_registry.RegSetValueExA(key, name.c_str(), 0,
            infoOf(*kind).registryType, reinterpret_cast<const win::BYTE*>(bytes.data()),
            static_cast<win::DWORD>(bytes.size()));
    }
    if (progress.status != win::ERROR_SUCCESS) {
        return progress.status;
    }
    progress.status = closer.close();
    return progress.status;
}

std::int32_t modRegistry::RegValueDelete(
    rt::TextView location, rt::TextView keyPath, rt::TextView valueName)
{
    const ValueAddress address { location, keyPath, valueName };
    return guarded(
        address, [] {},
        [&](std::uint32_t root, Progress& progress) {
            return root == kIniFile ? deleteIni(address, progress)
                                    : deleteRegistry(root, address, progress);
        });
}

std::int32_t modRegistry::deleteIni(const ValueAddress& address, Progress& progress)
{
    // The key is blanked, not removed: it stays with an empty value.
    const std::string file = address.ansiLocation();
    const std::string section = address.ansiKeyPath();
    const std::string key = address.ansiValueName();
    progress.systemCalled = true;
    if (m_profile.WritePrivateProfileStringA(section.c_str(), key.c_str(), "", file.c_str()) == 0) {
        return profileFailure();
    }
    return win::ERROR_SUCCESS;
}

std::int32_t modRegistry::deleteRegistry(
    win::HKEY root, const ValueAddress& address, Progress& progress)
{
    const std::string subKey = address.ansiKeyPath();
    const std::string name = address.ansiValueName();
    win::HKEY key = 0;
    progress.systemCalled = true;
    progress.status = m_registry.RegOpenKeyExA(root, subKey.c_str(), 0, win::KEY_SET_VALUE, &key);
    if (progress.status == win::ERROR_FILE_NOT_FOUND) {
        return win::ERROR_SUCCESS; // no such key: nothing to delete
    }
    if (progress.status != win::ERROR_SUCCESS) {
        return progress.status;
    }
    KeyCloser closer(m_registry, key);
    progress.status = m_registry.RegDeleteValueA(key, name.c_str());
    closer.close();
    const bool gone
        = progress.status == win::ERROR_SUCCESS || progress.status == win::ERROR_FILE_NOT_FOUND;
    return gone ? win::ERROR_SUCCESS : progress.status;
}

std::int32_t modRegistry::profileFailure()
{
    const win::DWORD error = m_profile.GetLastError();
    return error != 0 ? static_cast<std::int32_t>(error) : win::ERROR_GEN_FAILURE;
}

} // namespace tarnwick
