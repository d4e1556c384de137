#pragma once

#include "platform/winapi/WinTypes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace tarnwick::posix {

/// What an open key handle stands for.
struct OpenKey {
    enum class Store { Machine, User };
    Store store = Store::Machine;
    std::int64_t key = 0; // the key's row in its store
    win::REGSAM access = 0;
    std::uint64_t generation = 0; // of the store file the row was found in
};

/// The handles of open keys: opaque numbers that never collide with the predefined
/// roots and are never reused within a process, so a stale or forged handle is
/// refused rather than reaching another key. Used from the one GUI thread only.
class KeyHandleTable {
public:
    win::HKEY add(const OpenKey& key);
    std::optional<OpenKey> find(win::HKEY handle) const;
    bool remove(win::HKEY handle); // false when the handle is not open

private:
    std::unordered_map<win::HKEY, OpenKey> m_keys;
    win::HKEY m_next = 0x1000;
};

} // namespace tarnwick::posix
