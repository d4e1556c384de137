#include "platform/posix/WindowsCommandLine.h"

#include <gtest/gtest.h>

namespace tarnwick::posix {
namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> arguments;
};

class WindowsCommandLineSplit : public ::testing::TestWithParam<SplitCase> { };

TEST_P(WindowsCommandLineSplit, GivesTheArgumentsAWindowsProgramWouldSee)
{
    EXPECT_EQ(WindowsCommandLine::split(GetParam().text), GetParam().arguments)
        << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Rules, WindowsCommandLineSplit,
    ::testing::Values(SplitCase { "", {} }, SplitCase { " \t ", {} },
        SplitCase { "stop audiosrv", { "stop", "audiosrv" } },
        SplitCase { "  /r\t/t  0 /f  ", { "/r", "/t", "0", "/f" } },
        SplitCase { R"("two words" next)", { "two words", "next" } },
        SplitCase { R"(a"b c"d)", { "ab cd" } }, SplitCase { R"("")", { "" } },
        SplitCase { R"(a "" b)", { "a", "", "b" } },
        SplitCase { R"("unterminated text)", { "unterminated text" } },
        // Backslashes are literal unless a quote follows them.
        SplitCase { R"(C:\Windows\Media a\\b)", { R"(C:\Windows\Media)", R"(a\\b)" } },
        SplitCase { R"(end\\)", { R"(end\\)" } },
        // 2n backslashes and a quote: n backslashes, the quote groups.
        SplitCase { R"(a\\"b c")", { R"(a\b c)" } },
        SplitCase { R"("dir\\" next)", { R"(dir\)", "next" } },
        // 2n+1 backslashes and a quote: n backslashes and a literal quote.
        SplitCase { R"(a\"b)", { R"(a"b)" } }, SplitCase { R"(a\\\"b)", { R"(a\"b)" } },
        SplitCase { R"("C:\Program Files\" x)", { R"(C:\Program Files" x)" } },
        // A doubled quote inside a group is a literal quote and the group goes on.
        SplitCase { R"("a""b c")", { R"(a"b c)" } }, SplitCase { R"("a""")", { R"(a")" } },
        SplitCase { R"("""a" b)", { R"("a)", "b" } },
        // Outside a group a doubled quote opens and closes an empty one.
        SplitCase { R"(a""b)", { "ab" } },
        // Nothing a POSIX shell would interpret means anything here.
        SplitCase { R"($(id) `id` a;b 'c d' *)", { "$(id)", "`id`", "a;b", "'c", "d'", "*" } }));

} // namespace
} // namespace tarnwick::posix
