#include "platform/posix/KeyHandleTable.h"

namespace tarnwick::posix {

win::HKEY KeyHandleTable::add(const OpenKey& key)
{
    // Steps of 4 like system handles; the predefined roots' range is skipped.
    m_next += 4;
    if (m_next >= win::HKEY_CLASSES_ROOT && m_next <= win::HKEY_DYN_DATA) {
        m_next = win::HKEY_DYN_DATA + 0x1000;
    }
    m_keys.emplace(m_next, key);
    return m_next;
}

std::optional<OpenKey> KeyHandleTable::find(win::HKEY handle) const
{
    const auto found = m_keys.find(handle);
    if (found == m_keys.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool KeyHandleTable::remove(win::HKEY handle) { return m_keys.erase(handle) == 1; }

} // namespace tarnwick::posix
