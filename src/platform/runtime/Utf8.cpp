/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Encoding joins a high surrogate with
 * a low surrogate that directly follows it, and writes any other surrogate as U+FFFD. Decoding
 * classifies each lead byte to learn the sequence length and the allowed range of the second byte.
 * At the first byte that breaks a sequence, it emits U+FFFD and resumes at that byte.
 */
#include "platform/runtime/Utf8.h"

#include <cstdint>

namespace tarnwick::rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Every caller passes a scalar value below U+110000, so the payload fits beside the lead byte's
// prefix bits: U+00E9 gives C3 A9.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // Splits the value into a surrogate pair: U+1F600 minus 0x10000 is 0xF600, whose top 10
        // bits 0x3D and low 10 bits 0x200 give D83D DE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

// The range the second byte of a sequence must lie in; it is narrower than
// 80..BF after a few lead bytes, which is how overlong forms, encoded surrogates
// and values beyond U+10FFFF are refused.
struct LeadByte {
    int length; // 0 for a byte that cannot start a sequence
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

LeadByte classify(std::uint8_t lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return { 2, 0x80, 0xBF };
    if (lead == 0xE0)
        return { 3, 0xA0, 0xBF };
    if (lead == 0xED)
        return { 3, 0x80, 0x9F };
    if (lead >= 0xE1 && lead <= 0xEF)
        return { 3, 0x80, 0xBF };
    if (lead == 0xF0)
        return { 4, 0x90, 0xBF };
    if (lead >= 0xF1 && lead <= 0xF3)
        return { 4, 0x80, 0xBF };
    if (lead == 0xF4)
        return { 4, 0x80, 0x8F };
    return { 0, 0, 0 };
}

// Decodes the sequence at `pos`, advancing past it, or past its longest valid
// beginning when it is malformed (then answering the replacement character).
char32_t decodeOne(std::string_view bytes, std::size_t& pos)
{
    const auto lead = static_cast<std::uint8_t>(bytes[pos++]);
    if (lead < 0x80)
        return lead;
    const LeadByte kind = classify(lead);
    if (kind.length == 0)
        return kReplacement;
    // Keeps the payload bits of the lead byte: the mask 0xFF >> (length + 1) is 0x1F for two
    // bytes, 0x0F for three and 0x07 for four.
    char32_t code = lead & (0xFF >> (kind.length + 1));
    for (int i = 1; i < kind.length; ++i) {
        // A text that ends inside a sequence yields one U+FFFD for the bytes read so far.
        if (pos >= bytes.size())
            return kReplacement;
        const auto next = static_cast<std::uint8_t>(bytes[pos]);
        const std::uint8_t low = i == 1 ? kind.secondLow : 0x80;
        const std::uint8_t high = i == 1 ? kind.secondHigh : 0xBF;
        // pos stays on the offending byte, so the next call reads it as a lead byte of its own: E0
        // 80 gives two U+FFFD, one for E0 and one for the stray 80.
        if (next < low || next > high)
            return kReplacement;
        code = (code << 6) | (next & 0x3F);
        ++pos;
    }
    return code;
}

} // namespace

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // For D83D DE00 the sum rebuilds U+1F600, and the second unit is skipped by the extra
        // increment.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            const char32_t code
                = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            appendUtf8(out, code);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size())
        appendUtf16(out, decodeOne(bytes, pos));
    return out;
}

} // namespace tarnwick::rt
