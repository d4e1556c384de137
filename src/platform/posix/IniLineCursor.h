#pragma once

#include <cstddef>
#include <string_view>

namespace tarnwick::posix {

/// Walks the lines of an INI text that hold more than blanks, as positions into the text.
/// A line ends at LF, CRLF or a lone CR. Line breaks are looked for eight bytes at a time,
/// and a run of blank lines is passed in one loop, so a file of many empty lines costs no
/// work per line.
class IniLineCursor {
public:
    IniLineCursor(std::string_view text, std::size_t from, std::size_t to);

    // Moves to the next line that is not blank; false at the end.
    bool next();

    std::size_t lineStart() const { return m_lineStart; } // leading blanks included
    std::size_t textStart() const { return m_textStart; } // its first character that is not blank
    std::size_t textEnd() const { return m_textEnd; } // just before its line break
    std::size_t after() const { return m_pos; } // just past its line break
    std::string_view text() const { return m_text.substr(m_textStart, m_textEnd - m_textStart); }

private:
    // The first CR or LF at or after `from`, or the end.
    std::size_t findBreak(std::size_t from) const;

    std::string_view m_text;
    std::size_t m_pos;
    std::size_t m_end;
    std::size_t m_lineStart = 0;
    std::size_t m_textStart = 0;
    std::size_t m_textEnd = 0;
};

} // namespace tarnwick::posix
