/*
 * Checks that Win32Environment reads a value whole and by case-insensitive name, and answers empty
 * once the variable is removed. Also checks that folderOf drops the file name from a path.
 */
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32ProgramFolder.h"

#include "platform/win32/NativeHandles.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::win32 {
namespace {

TEST(Win32Environment, AnswersTheValueOrNothing)
{
    // Longer than the first buffer, so the answer must be read again in full.
    const std::wstring value(300, L'x');
    ::SetEnvironmentVariableW(L"TARNWICK_TEST_VALUE", value.c_str());
    Win32Environment environment;
    EXPECT_EQ(environment.Environ(u"TARNWICK_TEST_VALUE"), std::u16string(300, u'x'));
    EXPECT_EQ(environment.Environ(u"tarnwick_test_value"), std::u16string(300, u'x'))
        << "names are not case-sensitive on Windows";
    ::SetEnvironmentVariableW(L"TARNWICK_TEST_VALUE", nullptr);
    EXPECT_EQ(environment.Environ(u"TARNWICK_TEST_VALUE"), u"");
}

TEST(Win32ProgramFolder, KeepsTheSeparatorOnlyAtARoot)
{
    const std::pair<std::u16string, std::u16string> rows[] = {
        { u"C:\\Program Files\\Tarnwick\\tarnwick.exe", u"C:\\Program Files\\Tarnwick" },
        { u"C:\\tarnwick.exe", u"C:\\" },
        { u"\\\\server\\share\\tarnwick.exe", u"\\\\server\\share" },
    };
    for (const auto& [path, folder] : rows)
        EXPECT_EQ(folderOf(path), folder);
    const std::u16string running = programFolder();
    ASSERT_FALSE(running.empty());
    // Holds while the test program runs from below a drive root.
    EXPECT_NE(running.back(), u'\\');
}

} // namespace
} // namespace tarnwick::win32
