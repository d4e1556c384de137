/*
 * Reads a profile value as a 32-bit whole number digit by digit, stopping quietly at the first
 * character outside the chosen base.
 */
#include "platform/posix/ProfileNumber.h"

namespace tarnwick::posix {

namespace {

unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    // 99 is above every base, so any other character ends the digits.
    return 99;
}

unsigned takeBase(std::string_view& text)
{
    if (text.size() >= 2 && text[0] == '0') {
        // Only lower-case letters pick a base: "0X1F" stays base 10, stops at the X and gives 0.
        const unsigned base = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : text[1] == 'b' ? 2 : 10;
        if (base != 10) {
            text.remove_prefix(2);
        }
        return base;
    }
    return 10;
}

} // namespace

win::UINT ProfileNumber::parse(std::string_view text)
{
    // The unsigned char cast keeps bytes above 127 from counting as blanks.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const unsigned base = takeBase(text);
    win::UINT value = 0;
    for (const char c : text) {
        const unsigned digit = digitValue(c);
        if (digit >= base) {
            break;
        }
        value = value * base + digit;
    }
    // Negation wraps too: "-1" gives 4294967295.
    return negative ? 0u - value : value;
}

} // namespace tarnwick::posix
