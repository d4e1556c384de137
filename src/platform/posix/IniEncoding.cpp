#include "platform/posix/IniEncoding.h"

#include "platform/runtime/CodePage.h"

namespace tarnwick::posix {

namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::size_t kMarkSize = 2;

/// Walks the code units of a UTF-16 file's text, one character (a pair of surrogates, or
/// one unit) at a time, with its length in UTF-8.
class Utf16Walk {
public:
    Utf16Walk(std::string_view bytes, IniEncoding::Kind kind)
        : m_bytes(bytes)
        , m_bigEndian(kind == IniEncoding::Kind::Utf16BigEndian)
    {
    }

    bool atEnd() const { return m_at + 2 > m_bytes.size(); }
    std::size_t offset() const { return m_at; }

    // The next character, or U+FFFD for a lone surrogate.
    char32_t next()
    {
        const char16_t first = unitAt(m_at);
        m_at += 2;
        if (first >= 0xD800 && first < 0xDC00 && !atEnd()) {
            const char16_t second = unitAt(m_at);
            if (second >= 0xDC00 && second < 0xE000) {
                m_at += 2;
                return 0x10000 + ((char32_t(first) - 0xD800) << 10) + (second - 0xDC00);
            }
        }
        return first >= 0xD800 && first < 0xE000 ? U'\uFFFD' : char32_t(first);
    }

private:
    char16_t unitAt(std::size_t at) const
    {
        const auto high = static_cast<unsigned char>(m_bytes[m_bigEndian ? at : at + 1]);
        const auto low = static_cast<unsigned char>(m_bytes[m_bigEndian ? at + 1 : at]);
        return static_cast<char16_t>((high << 8) | low);
    }

    std::string_view m_bytes;
    bool m_bigEndian;
    std::size_t m_at = kMarkSize;
};

std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void appendUtf8(std::string& text, char32_t c)
{
    const std::size_t length = utf8Length(c);
    if (length == 1) {
        text += static_cast<char>(c);
        return;
    }
    constexpr unsigned char kLead[] = { 0, 0, 0xC0, 0xE0, 0xF0 };
    text += static_cast<char>(kLead[length] | (c >> (6 * (length - 1))));
    for (std::size_t i = length - 1; i > 0; --i) {
        text += static_cast<char>(0x80 | ((c >> (6 * (i - 1))) & 0x3F));
    }
}

// The offset in the file's bytes of the character at `position` of its decoded text.
std::size_t byteOffsetOf(Utf16Walk& walk, std::size_t& decoded, std::size_t position)
{
    while (decoded < position && !walk.atEnd()) {
        decoded += utf8Length(walk.next());
    }
    return walk.offset();
}

} // namespace

IniEncoding::Kind IniEncoding::of(std::string_view bytes)
{
    const std::string_view mark = bytes.substr(0, kMarkSize);
    return mark == kLittleEndianMark ? Kind::Utf16LittleEndian
        : mark == kBigEndianMark     ? Kind::Utf16BigEndian
                                     : Kind::Bytes;
}

std::string IniEncoding::decode(std::string_view bytes, Kind kind)
{
    std::string text;
    text.reserve(bytes.size() / 2);
    for (Utf16Walk walk(bytes, kind); !walk.atEnd();) {
        appendUtf8(text, walk.next());
    }
    return text;
}

IniEdit IniEncoding::encodeEdit(std::string_view bytes, Kind kind, const IniEdit& edit)
{
    // Edits start and end at line breaks, '=' or the end, never inside a character.
    Utf16Walk walk(bytes, kind);
    std::size_t decoded = 0;
    const std::size_t start = byteOffsetOf(walk, decoded, edit.at);
    const std::size_t end = byteOffsetOf(walk, decoded, edit.at + edit.length);
    IniEdit encoded { start, end - start, {} };
    const std::u16string units = rt::utf8CodePage().fromAnsi(edit.text);
    encoded.text.reserve(2 * units.size());
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        encoded.text += kind == Kind::Utf16BigEndian ? high : low;
        encoded.text += kind == Kind::Utf16BigEndian ? low : high;
    }
    return encoded;
}

} // namespace tarnwick::posix
