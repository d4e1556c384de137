/*
 * Owns one native GDI handle and deletes it when the owner is destroyed, reset or assigned over.
 * Ownership moves but is never copied, and a moved-from owner holds null and deletes nothing.
 */
#pragma once

#include "platform/win32/NativeHandles.h"

#include <utility>

namespace tarnwick::win32 {

/// A GDI object (brush, bitmap, ...) that this code owns: deleted when it goes.
template <typename Handle> class UniqueGdiObject {
public:
    UniqueGdiObject() = default;
    explicit UniqueGdiObject(Handle object)
        : m_object(object)
    {
    }
    ~UniqueGdiObject() { reset(); }
    UniqueGdiObject(UniqueGdiObject&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    UniqueGdiObject& operator=(UniqueGdiObject&& other) noexcept
    {
        // Self-move is skipped, because resetting first would delete the very object being kept.
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    UniqueGdiObject(const UniqueGdiObject&) = delete;
    UniqueGdiObject& operator=(const UniqueGdiObject&) = delete;

    Handle get() const { return m_object; }
    void reset()
    {
        // The member is nulled before DeleteObject runs, so a second reset or the destructor never
        // deletes the handle twice.
        if (m_object != nullptr)
            ::DeleteObject(std::exchange(m_object, nullptr));
    }

private:
    Handle m_object = nullptr;
};

using UniqueBrush = UniqueGdiObject<::HBRUSH>;
using UniqueBitmap = UniqueGdiObject<::HBITMAP>;

} // namespace tarnwick::win32
