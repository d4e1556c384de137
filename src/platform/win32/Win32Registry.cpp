/*
 * Forwards the registry seam's calls to advapi32, converting seam key handles to native ones and
 * back. The seam's in/out DWORDs and out keys pass through scoped copies: each copy takes the
 * caller's value when built, hands the system a pointer to itself, and writes back when the
 * forwarding function's locals are destroyed, after the system call has returned.
 */
#include "platform/win32/Win32Registry.h"

#include "platform/win32/NativeHandles.h"

#include <optional>

namespace tarnwick::win32 {

namespace {

// The seam's DWORD is a 32-bit int and the system's a 32-bit long: the same bits, different
// types. An in/out DWORD crosses through a native copy, and a null pointer stays null so the
// system sees exactly what the caller passed.
class NativeDword {
public:
    // A null seam pointer leaves the copy at zero, and get then hands the system null.
    explicit NativeDword(win::DWORD* seam)
        : m_seam(seam)
        , m_native(seam != nullptr ? *seam : 0)
    {
    }
    ~NativeDword()
    {
        if (m_seam != nullptr)
            *m_seam = m_native;
    }
    NativeDword(const NativeDword&) = delete;
    NativeDword& operator=(const NativeDword&) = delete;

    ::DWORD* get() { return m_seam != nullptr ? &m_native : nullptr; }

private:
    win::DWORD* m_seam;
    ::DWORD m_native;
};

// The same for an out key handle.
class NativeKeyOut {
public:
    explicit NativeKeyOut(win::HKEY* seam)
        : m_seam(seam)
        , m_native(seam != nullptr ? toNativeKey(*seam) : nullptr)
    {
    }
    ~NativeKeyOut()
    {
        if (m_seam != nullptr)
            *m_seam = fromNativeKey(m_native);
    }
    NativeKeyOut(const NativeKeyOut&) = delete;
    NativeKeyOut& operator=(const NativeKeyOut&) = delete;

    ::HKEY* get() { return m_seam != nullptr ? &m_native : nullptr; }

private:
    win::HKEY* m_seam;
    ::HKEY m_native;
};

} // namespace

win::LONG Win32Registry::RegOpenKeyExA(
    win::HKEY parent, const char* subKey, win::DWORD options, win::REGSAM access, win::HKEY* result)
{
    NativeKeyOut key(result);
    return ::RegOpenKeyExA(toNativeKey(parent), subKey, options, access, key.get());
}

win::LONG Win32Registry::RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
    char* keyClass, win::DWORD options, win::REGSAM access,
    const win::SECURITY_ATTRIBUTES* security, win::HKEY* result, win::DWORD* disposition)
{
    // The optional holds a native copy of the caller's security attributes, copied field by field;
    // without them the system receives null, as the caller passed.
    std::optional<::SECURITY_ATTRIBUTES> nativeSecurity;
    if (security != nullptr)
        nativeSecurity = ::SECURITY_ATTRIBUTES { security->nLength, security->lpSecurityDescriptor,
            security->bInheritHandle };
    NativeKeyOut key(result);
    // disposition tells whether the key was created or already existed; it is copied back only
    // when the caller asked for it.
    NativeDword nativeDisposition(disposition);
    return ::RegCreateKeyExA(toNativeKey(parent), subKey, reserved, keyClass, options, access,
        nativeSecurity ? &*nativeSecurity : nullptr, key.get(), nativeDisposition.get());
}

win::LONG Win32Registry::RegQueryValueExA(win::HKEY key, const char* valueName,
    win::DWORD* reserved, win::DWORD* type, win::BYTE* data, win::DWORD* dataSize)
{
    // All three in/out DWORDs cross through copies, so dataSize reports the needed or written byte
    // count back to the caller; data is bytes already and goes directly.
    NativeDword nativeReserved(reserved);
    NativeDword nativeType(type);
    NativeDword nativeSize(dataSize);
    return ::RegQueryValueExA(toNativeKey(key), valueName, nativeReserved.get(), nativeType.get(),
        data, nativeSize.get());
}

win::LONG Win32Registry::RegSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
    win::DWORD type, const win::BYTE* data, win::DWORD dataSize)
{
    // Input-only values need no copy; the seam's DWORD converts to the native one by value.
    return ::RegSetValueExA(toNativeKey(key), valueName, reserved, type, data, dataSize);
}

win::LONG Win32Registry::RegDeleteValueA(win::HKEY key, const char* valueName)
{
    return ::RegDeleteValueA(toNativeKey(key), valueName);
}

win::LONG Win32Registry::RegCloseKey(win::HKEY key) { return ::RegCloseKey(toNativeKey(key)); }

} // namespace tarnwick::win32
