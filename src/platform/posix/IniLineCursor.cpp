#include "platform/posix/IniLineCursor.h"

namespace tarnwick::posix {

IniLineCursor::IniLineCursor(std::string_view text, std::size_t from, std::size_t to)
    : m_text(text)
    , m_pos(from)
    , m_end(to < text.size() ? to : text.size())
{
}

bool IniLineCursor::next()
{
    const char* data = m_text.data();
    std::size_t pos = m_pos;
    std::size_t lineStart = pos;
    for (; pos < m_end; ++pos) {
        const char c = data[pos];
        if (c == '\n' || c == '\r') {
            lineStart = pos + 1;
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    if (pos >= m_end) {
        m_pos = m_end;
        return false;
    }
    m_lineStart = lineStart;
    m_textStart = pos;
    while (pos < m_end && data[pos] != '\n' && data[pos] != '\r') {
        ++pos;
    }
    m_textEnd = pos;
    if (pos + 1 < m_end && data[pos] == '\r' && data[pos + 1] == '\n') {
        pos += 2;
    } else if (pos < m_end) {
        ++pos;
    }
    m_pos = pos;
    return true;
}

} // namespace tarnwick::posix
