#include "platform/win32/NativeHandles.h"

#include <gtest/gtest.h>

#include <cstdint>

// This file includes <windows.h>: the system's names are used for constants throughout.
namespace tarnwick::win32 {
namespace {

TEST(NativeHandles, PredefinedRootsKeepTheir32BitValuesOnTheSeam)
{
    const struct {
        std::uintptr_t seam;
        ::HKEY native;
    } roots[] = {
        { 0x80000000u, HKEY_CLASSES_ROOT },
        { 0x80000001u, HKEY_CURRENT_USER },
        { 0x80000002u, HKEY_LOCAL_MACHINE },
        { 0x80000003u, HKEY_USERS },
        { 0x80000004u, HKEY_PERFORMANCE_DATA },
        { 0x80000005u, HKEY_CURRENT_CONFIG },
        { 0x80000006u, HKEY_DYN_DATA },
    };
    for (const auto& root : roots) {
        EXPECT_EQ(toNativeKey(root.seam), root.native) << std::hex << root.seam;
        EXPECT_EQ(fromNativeKey(root.native), root.seam) << std::hex << root.seam;
    }
    // On 64-bit Windows the system's roots are the same numbers widened with their sign.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(HKEY_LOCAL_MACHINE),
        static_cast<std::uintptr_t>(static_cast<std::intptr_t>(std::int32_t(0x80000002))));
}

TEST(NativeHandles, OpenedKeysCrossAsTheSystemsOwnValues)
{
    ::HKEY opened = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &opened), ERROR_SUCCESS);
    const std::uintptr_t seam = fromNativeKey(opened);
    EXPECT_EQ(seam, reinterpret_cast<std::uintptr_t>(opened));
    EXPECT_EQ(toNativeKey(seam), opened);
    EXPECT_EQ(::RegCloseKey(toNativeKey(seam)), ERROR_SUCCESS);
    // Past the predefined range nothing is widened.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(toNativeKey(0x80000007u)), 0x80000007u);
}

} // namespace
} // namespace tarnwick::win32
