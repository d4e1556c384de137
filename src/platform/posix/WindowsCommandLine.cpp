#include "platform/posix/WindowsCommandLine.h"

#include <cstddef>
#include <utility>

namespace tarnwick::posix {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

// Follows the C runtime's rules rather than the simpler ones of the shell's own splitter,
// because the runtime is what every ordinary Windows program uses to read its arguments:
// blanks separate, quotes group and vanish, backslashes only matter just before a quote
// (2n then a quote: n backslashes and the quote toggles grouping; 2n+1 then a quote: n
// backslashes and a literal quote), and a doubled quote inside a group is a literal quote.
std::vector<std::string> WindowsCommandLine::split(std::string_view text)
{
    std::vector<std::string> arguments;
    std::size_t at = 0;
    const std::size_t end = text.size();

    while (true) {
        while (at < end && isBlank(text[at]))
            ++at;
        if (at == end)
            break;

        std::string argument;
        bool quoted = false;
        while (at < end) {
            std::size_t backslashes = 0;
            while (at < end && text[at] == '\\') {
                ++backslashes;
                ++at;
            }
            if (at < end && text[at] == '"') {
                const bool escaped = backslashes % 2 == 1;
                argument.append(backslashes / 2, '\\');
                if (escaped) {
                    argument += '"';
                } else if (quoted && at + 1 < end && text[at + 1] == '"') {
                    argument += '"';
                    ++at;
                } else {
                    quoted = !quoted;
                }
                ++at;
                continue;
            }
            argument.append(backslashes, '\\');
            if (at == end || (!quoted && isBlank(text[at])))
                break;
            argument += text[at];
            ++at;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

} // namespace tarnwick::posix
