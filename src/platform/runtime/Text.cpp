/*
 * Implements the runtime's 1-based text functions on UTF-16 texts. Each function checks its count
 * or position first and throws RuntimeError 5 for a negative count or a start below 1. It then
 * clamps the count to what the text holds, so reading past the end gives a shorter text instead of
 * failing. Case mapping goes unit by unit through the shared CaseMapping table.
 */
#include "platform/runtime/Text.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/RuntimeError.h"

#include <algorithm>

namespace tarnwick::rt {

namespace {

// A negative count or a position before the first character is a caller's slip;
// the runtime reports it rather than guessing what was meant.
void requireNotNegative(std::int32_t value)
{
    if (value < 0)
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
}

void requirePosition(std::int32_t position)
{
    if (position < 1)
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
}

// Called only after the count is known to be non-negative, so the cast to size_t cannot wrap; a
// count of 10 on a 4-unit text gives 4.
std::size_t clampedCount(TextView text, std::int32_t count)
{
    return std::min(text.size(), static_cast<std::size_t>(count));
}

} // namespace

std::int32_t length(TextView text) { return static_cast<std::int32_t>(text.size()); }

Text left(TextView text, std::int32_t count)
{
    requireNotNegative(count);
    return Text(text.substr(0, clampedCount(text, count)));
}

Text right(TextView text, std::int32_t count)
{
    requireNotNegative(count);
    // Starts at the size minus the clamped count: right(u"hello", 3) starts at 5 - 3 = 2 and gives
    // "llo", and a count beyond the length starts at 0.
    return Text(text.substr(text.size() - clampedCount(text, count)));
}

Text mid(TextView text, std::int32_t start, std::int32_t count)
{
    requirePosition(start);
    const auto offset = static_cast<std::size_t>(start - 1);
    // A start past the end is not an error: mid(u"abc", 5) gives an empty text.
    if (offset >= text.size())
        return {};
    const TextView rest = text.substr(offset);
    return Text(count < 0 ? rest : rest.substr(0, clampedCount(rest, count)));
}

std::int32_t find(TextView text, TextView find, std::int32_t start)
{
    requirePosition(start);
    const auto offset = static_cast<std::size_t>(start - 1);
    // Checked before searching, so a start beyond the text answers 0 even for an empty find.
    if (offset >= text.size())
        return 0;
    const auto at = text.find(find, offset);
    // Turns the 0-based hit into a 1-based position, so a match at the first unit answers 1 and 0
    // stays free to mean not found.
    return at == TextView::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

Text upper(TextView text)
{
    const CaseMapping& mapping = caseMapping();
    Text result(text);
    for (char16_t& unit : result)
        unit = mapping.toUpper(unit);
    return result;
}

Text lower(TextView text)
{
    const CaseMapping& mapping = caseMapping();
    Text result(text);
    for (char16_t& unit : result)
        unit = mapping.toLower(unit);
    return result;
}

Text trim(TextView text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == TextView::npos)
        return {};
    const auto last = text.find_last_not_of(u' ');
    return Text(text.substr(first, last - first + 1));
}

Text blanks(std::int32_t count)
{
    requireNotNegative(count);
    return Text(static_cast<std::size_t>(count), u' ');
}

Text fromCode(std::int32_t code)
{
    // Codes are UTF-16 units; negative ones name the upper half of the range, as a
    // 16-bit integer holding such a unit would read.
    if (code < -32768 || code > 0xFFFF)
        throw RuntimeError(ErrorNumber::InvalidProcedureCall);
    // Masking keeps the low 16 bits: -1 becomes unit 0xFFFF and -32768 becomes 0x8000.
    return Text(1, static_cast<char16_t>(code & 0xFFFF));
}

Text digits(std::int64_t number) { return fromAscii(std::to_string(number)); }

Text fromAscii(std::string_view ascii)
{
    Text result;
    result.reserve(ascii.size());
    for (char byte : ascii)
        result += static_cast<char16_t>(static_cast<unsigned char>(byte));
    return result;
}

} // namespace tarnwick::rt
