/*
 * Tests that fileSize answers the byte count of an ordinary file, zero for an empty one, and no
 * value for a folder, a missing file or a name with an embedded null.
 */
#include "platform/runtime/FileSize.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnwick::rt {
namespace {

// The fixture's paths as 16-bit texts, ASCII like every temporary folder, with every
// separator turned into `separator`.
Text withSeparators(const std::string& path, char separator)
{
    std::string text = path;
    // Both separator kinds become the chosen one, so each case can be run with forward slashes and
    // with backslashes.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '/' || c == '\\'; }, separator);
    return fromAscii(text);
}

TEST(FileSizeTest, AnswersOnlyForOrdinaryFiles)
{
    const testing::TempFolder folder;
    testing::TempFolder::write(folder.file("five.ini"), "12345");
    testing::TempFolder::write(folder.file("empty.ini"), "");
    std::filesystem::create_directory(folder.file("sub"));

    struct Case {
        const char* name;
        char separator;
        std::optional<std::uint64_t> expected;
    };
    const Case cases[] = {
        { "five.ini", '/', 5 },
        { "five.ini", '\\', 5 },
        { "empty.ini", '/', 0 },
        { "sub", '/', std::nullopt },
        { "missing.ini", '/', std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileSize(withSeparators(folder.file(c.name), c.separator)), c.expected)
            << c.name << ' ' << c.separator;
    }
    // The null and x after a real file name must not let fileSize answer for five.ini.
    EXPECT_EQ(fileSize(fromAscii(folder.file("five.ini")) + u'\0' + u"x"), std::nullopt);
}

} // namespace
} // namespace tarnwick::rt
