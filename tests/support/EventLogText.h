#pragma once

#include <string>
#include <string_view>

namespace tarnwick::testing {

// The forms tests log events as short ASCII lines; names and numbers are written the same
// way in every log, so that one expected line fits every runtime.

inline std::string asciiName(std::u16string_view text)
{
    return std::string(text.begin(), text.end());
}

// A coordinate without trailing zeros: 12.5 as "12.5", 3 as "3".
inline std::string shortNumber(float value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace tarnwick::testing
