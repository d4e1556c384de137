#include "platform/posix/IniLineCursor.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tarnwick::posix {

IniLineCursor::IniLineCursor(std::string_view text, std::size_t from, std::size_t to)
    : m_text(text)
    , m_pos(from)
    , m_end(to < text.size() ? to : text.size())
{
}

std::size_t IniLineCursor::findBreak(std::size_t from) const
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const char* data = m_text.data();
    std::size_t pos = from;
    // (v - 14 * ones) & ~v has a high bit set in a byte below 14 ('\r' is 13), and its
    // lowest such bit marks the first of them; most bytes of a line are above, so eight
    // are passed at once. A tab or another control character found this way is passed.
    if constexpr (std::endian::native == std::endian::little) {
        while (pos + 8 <= m_end) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + pos, sizeof word);
            const std::uint64_t low = (word - kOnes * 14) & ~word & kHighs;
            if (low == 0) {
                pos += 8;
                continue;
            }
            pos += static_cast<std::size_t>(std::countr_zero(low) / 8);
            if (data[pos] == '\r' || data[pos] == '\n') {
                return pos;
            }
            ++pos;
        }
    }
    while (pos < m_end && data[pos] != '\r' && data[pos] != '\n') {
        ++pos;
    }
    return pos;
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
    pos = findBreak(pos);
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
