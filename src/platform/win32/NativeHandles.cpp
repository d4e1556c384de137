/*
 * Converts between the seam's integer handles and the system's pointer handles. Most handles are
 * simply reinterpreted, while the predefined registry roots are mapped between their 32-bit seam
 * values and the system's sign-extended form.
 */
#include "platform/win32/NativeHandles.h"

#include <cstdint>

namespace tarnwick::win32 {

namespace {

// The seam's values of the predefined roots, HKEY_CLASSES_ROOT to HKEY_DYN_DATA.
constexpr std::uint32_t kFirstRoot = 0x80000000u;
constexpr std::uint32_t kLastRoot = 0x80000006u;

// Covers the seven root values 0x80000000 through 0x80000006.
bool isSeamRoot(win::HKEY key) { return key >= kFirstRoot && key <= kLastRoot; }

template <typename Native> Native toNative(std::uintptr_t handle)
{
    return reinterpret_cast<Native>(handle);
}

} // namespace

::HKEY toNativeKey(win::HKEY key)
{
    if (isSeamRoot(key)) {
        // The system's roots are 32-bit LONGs widened with their sign.
        const auto root = static_cast<LONG>(static_cast<std::uint32_t>(key));
        // Going through LONG and then LONG_PTR sign-extends: 0x80000001 is the LONG -2147483647
        // and, on a 64-bit system, the pointer 0xFFFFFFFF80000001.
        return reinterpret_cast<::HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(root)));
    }
    return toNative<::HKEY>(key);
}

win::HKEY fromNativeKey(::HKEY key)
{
    const auto value = reinterpret_cast<LONG_PTR>(key);
    const auto narrowed = static_cast<std::uint32_t>(static_cast<ULONG_PTR>(value));
    // The low 32 bits count as a root only if sign-extending them gives back the whole value, so
    // an opened key whose low bits fall in the root range passes through unchanged.
    if (isSeamRoot(narrowed) && value == static_cast<LONG_PTR>(static_cast<LONG>(narrowed)))
        return narrowed;
    return reinterpret_cast<std::uintptr_t>(key);
}

::HWND toNativeWindow(win::HWND window) { return toNative<::HWND>(window); }

::HDC toNativeDc(win::HDC dc) { return toNative<::HDC>(dc); }

::HBRUSH toNativeBrush(win::HBRUSH brush) { return toNative<::HBRUSH>(brush); }

win::HBRUSH fromNativeBrush(::HBRUSH brush) { return reinterpret_cast<std::uintptr_t>(brush); }

::HGDIOBJ toNativeObject(win::HGDIOBJ object) { return toNative<::HGDIOBJ>(object); }

::HMODULE toNativeModule(win::HMODULE module) { return toNative<::HMODULE>(module); }

} // namespace tarnwick::win32
