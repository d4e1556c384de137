#pragma once

#include "platform/runtime/Text.h"
#include "platform/runtime/Variant.h"
#include "platform/winapi/Profile.h"
#include "platform/winapi/Registry.h"
#include "settings/ValueKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

/// The settings store: typed, named values under a registry key or in an INI file
/// section. Every routine answers a status: 0 done, 99 nothing done, or the Windows
/// error code of the call that failed. No failure passes to the caller.
class modRegistry {
public:
    // Location handles besides the hives' predefined keys.
    static constexpr std::uint32_t kNoLocation = 0;
    static constexpr std::uint32_t kIniFile = 1;
    static constexpr std::int32_t kNothingDone = 99;

    modRegistry(win::Registry& registry, win::Profile& profile);

    /// A hive's predefined key for its long or short name (in any case), 1 for the path
    /// of an existing ordinary file, else 0.
    std::uint32_t RegRootFromName(rt::Text location) const;

    /// Puts `defaultValue` into `value`, then the value read, when there is one.
    std::int32_t RegValueRead(rt::TextView location, rt::TextView keyPath, rt::TextView valueName,
        rt::TextView typeLetter, const rt::Variant& defaultValue, rt::Variant& value);
    /// The same into a text variable: whatever is stored into it is converted to text.
    std::int32_t RegValueRead(rt::TextView location, rt::TextView keyPath, rt::TextView valueName,
        rt::TextView typeLetter, const rt::Variant& defaultValue, rt::Text& value);

    std::int32_t RegValueWrite(rt::TextView location, rt::TextView keyPath, rt::TextView valueName,
        rt::TextView typeLetter, const rt::Variant& value);
    std::int32_t RegValueDelete(
        rt::TextView location, rt::TextView keyPath, rt::TextView valueName);

private:
    using Store = std::function<void(const rt::Variant&)>;

    // Where a value lives: a hive's name or an INI file's path, the key path below the hive
    // or the file's section, and the value's or the section key's name.
    struct ValueAddress {
        rt::TextView location;
        rt::TextView keyPath;
        rt::TextView valueName;

        // The same in the 8-bit code page the Windows functions take.
        std::string ansiLocation() const;
        std::string ansiKeyPath() const;
        std::string ansiValueName() const;
    };

    // How far a routine got: a run-time failure after a system call must not be taken
    // for success, so the routines remember whether they made one.
    struct Progress {
        std::int32_t status = kNothingDone;
        bool systemCalled = false;
    };

    // The prologue every routine shares: `first` runs, the location is resolved and the
    // names checked, then `body` runs with the location handle; no failure gets out.
    template <class First, class Body>
    std::int32_t guarded(const ValueAddress& address, First&& first, Body&& body);

    std::int32_t readValue(const ValueAddress& address, rt::TextView typeLetter,
        const rt::Variant& defaultValue, const Store& store);
    std::int32_t readIni(std::optional<ValueKind> kind, const ValueAddress& address,
        const rt::Variant& defaultValue, const Store& store, Progress& progress);
    // The text read with a first buffer of `size` bytes, doubled until the text fits.
    std::string readProfileText(const std::string& section, const std::string& key,
        const std::string& defaultText, const std::string& file, win::DWORD size);
    std::int32_t readRegistry(win::HKEY root, std::optional<ValueKind> kind,
        const ValueAddress& address, const Store& store, Progress& progress);
    win::LONG queryText(
        win::HKEY key, const std::string& name, ValueKind kind, std::optional<rt::Variant>& read);
    win::LONG queryNumber(
        win::HKEY key, const std::string& name, ValueKind kind, std::optional<rt::Variant>& read);

    std::int32_t writeIni(std::optional<ValueKind> kind, const ValueAddress& address,
        const rt::Variant& value, Progress& progress);
    std::int32_t writeRegistry(win::HKEY root, std::optional<ValueKind> kind,
        const ValueAddress& address, const rt::Variant& value, Progress& progress);
    std::int32_t deleteIni(const ValueAddress& address, Progress& progress);
    std::int32_t deleteRegistry(win::HKEY root, const ValueAddress& address, Progress& progress);
    std::int32_t profileFailure();

    win::Registry& m_registry;
    win::Profile& m_profile;
};

} // namespace tarnwick
