#include "platform/win32/Win32CodePage.h"

#include "platform/win32/NativeHandles.h"

#include <gtest/gtest.h>

#include <string>

// This file includes <windows.h>: the system's names are used for constants throughout.
namespace tarnwick::win32 {
namespace {

using namespace std::string_literals;

TEST(Win32CodePage, KeepsEmbeddedNullsAndLengthsBothWays)
{
    const Win32CodePage codePage;
    EXPECT_EQ(codePage.toAnsi(u"a\0b\0"s), "a\0b\0"s);
    EXPECT_EQ(codePage.fromAnsi("a\0b\0\0"s), u"a\0b\0\0"s);
    EXPECT_EQ(codePage.toAnsi(u""), "");
    EXPECT_EQ(codePage.fromAnsi(""), u"");
    EXPECT_EQ(codePage.fromAnsi(codePage.toAnsi(u"HKEY_LOCAL_MACHINE\\SOFTWARE")),
        u"HKEY_LOCAL_MACHINE\\SOFTWARE");
}

TEST(Win32CodePage, UsesTheSystemsAnsiCodePage)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the system's ANSI code page is " << ::GetACP() << ", not 1252";
    const Win32CodePage codePage;
    EXPECT_EQ(codePage.toAnsi(u"Gr\u00fc\u00dfe \u20ac"),
        "Gr\xFC\xDF"
        "e \x80");
    EXPECT_EQ(codePage.fromAnsi("Gr\xFC\xDF"
                                "e \x80"),
        u"Gr\u00fc\u00dfe \u20ac");
    // A character the code page lacks becomes the system's default character.
    EXPECT_EQ(codePage.toAnsi(u"\u041a"), "?");
}

} // namespace
} // namespace tarnwick::win32
