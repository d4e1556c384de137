#include "platform/posix/IniEncoding.h"

#include "platform/posix/Utf16Units.h"
#include "platform/runtime/Utf8.h"

namespace tarnwick::posix {

namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::size_t kMarkSize = 2;

std::u16string unitsOf(std::string_view bytes, IniEncoding::Kind kind)
{
    const ByteOrder order = kind == IniEncoding::Kind::Utf16BigEndian ? ByteOrder::BigEndian
                                                                      : ByteOrder::LittleEndian;
    return utf16Units(bytes.substr(kMarkSize), order);
}

/// Walks the code units of a UTF-16 file's text one character (a pair of surrogates, or one
/// unit) at a time, counting the length in UTF-8 of the decoded text before it.
class Utf16Walk {
public:
    explicit Utf16Walk(std::u16string_view units)
        : m_units(units)
    {
    }

    // The offset in the file's bytes of the character at `position` of its decoded text.
    std::size_t byteOffsetOf(std::size_t position)
    {
        while (m_decoded < position && m_at < m_units.size()) {
            const std::size_t length = startsPair() ? 2 : 1;
            m_decoded += rt::utf8FromUtf16(m_units.substr(m_at, length)).size();
            m_at += length;
        }
        return kMarkSize + 2 * m_at;
    }

private:
    bool startsPair() const
    {
        return m_at + 1 < m_units.size() && m_units[m_at] >= 0xD800 && m_units[m_at] < 0xDC00
            && m_units[m_at + 1] >= 0xDC00 && m_units[m_at + 1] < 0xE000;
    }

    std::u16string_view m_units;
    std::size_t m_at = 0;
    std::size_t m_decoded = 0;
};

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
    return rt::utf8FromUtf16(unitsOf(bytes, kind));
}

IniEdit IniEncoding::encodeEdit(std::string_view bytes, Kind kind, const IniEdit& edit)
{
    // Edits start and end at line breaks, '=' or the end, never inside a character.
    const std::u16string fileUnits = unitsOf(bytes, kind);
    Utf16Walk walk(fileUnits);
    const std::size_t start = walk.byteOffsetOf(edit.at);
    const std::size_t end = walk.byteOffsetOf(edit.at + edit.length);
    IniEdit encoded { start, end - start, {} };
    const std::u16string units = rt::utf16FromUtf8(edit.text);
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
