#pragma once

#include <string>
#include <string_view>

namespace tarnwick::rt {

// UTF-16 and UTF-8 texts, lengths counted rather than terminators, so embedded nulls
// survive. What cannot be encoded (a lone surrogate, a malformed byte sequence) becomes
// U+FFFD, one for each maximal ill-formed part, as Unicode recommends: a damaged text
// still converts, and the damage stays visible.
std::string utf8FromUtf16(std::u16string_view text);
std::u16string utf16FromUtf8(std::string_view bytes);

} // namespace tarnwick::rt
