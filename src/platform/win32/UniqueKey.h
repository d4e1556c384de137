#pragma once

#include "platform/win32/NativeHandles.h"

#include <utility>

namespace tarnwick::win32 {

/// An open registry key that this code owns: closed when it goes. The program's own keys
/// are opened and closed through the seam; this is for code that holds a key of its own.
class UniqueKey {
public:
    UniqueKey() = default;
    explicit UniqueKey(::HKEY key)
        : m_key(key)
    {
    }
    ~UniqueKey() { reset(); }
    UniqueKey(UniqueKey&& other) noexcept
        : m_key(std::exchange(other.m_key, nullptr))
    {
    }
    UniqueKey& operator=(UniqueKey&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_key = std::exchange(other.m_key, nullptr);
        }
        return *this;
    }
    UniqueKey(const UniqueKey&) = delete;
    UniqueKey& operator=(const UniqueKey&) = delete;

    ::HKEY get() const { return m_key; }
    void reset()
    {
        if (m_key != nullptr)
            ::RegCloseKey(std::exchange(m_key, nullptr));
    }

private:
    ::HKEY m_key = nullptr;
};

} // namespace tarnwick::win32
