#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's text operations on 16-bit texts. Positions count from 1; a count that
// runs past the end takes what there is.
namespace tarnwick::rt {

using Text = std::u16string;
using TextView = std::u16string_view;

std::int32_t length(TextView text);
Text left(TextView text, std::int32_t count);
Text right(TextView text, std::int32_t count);
// `count` < 0 takes the rest of the text from `start`.
Text mid(TextView text, std::int32_t start, std::int32_t count = -1);
// 1-based position of `find` in `text` from `start`, or 0. An empty `find` answers `start`
// when it lies within the text.
std::int32_t find(TextView text, TextView find, std::int32_t start = 1);
// One character for one, by the platform's case mapping (see CaseMapping.h).
Text upper(TextView text);
Text lower(TextView text);
// Removes spaces (U+0020 only) at both ends.
Text trim(TextView text);
Text blanks(std::int32_t count);
Text fromCode(std::int32_t code);
// Decimal digits: a minus sign for negatives only, no blanks, no leading zeros.
Text digits(std::int64_t number);

// Carriage return and line feed.
inline constexpr char16_t kCr = u'\r';
inline constexpr char16_t kLf = u'\n';
inline constexpr char16_t kTab = u'\t';
inline constexpr TextView kCrLf = u"\r\n";

// Plain-ASCII helpers for literals in code; never for user texts.
Text fromAscii(std::string_view ascii);

} // namespace tarnwick::rt
