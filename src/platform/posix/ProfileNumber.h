#pragma once

#include "platform/winapi/WinTypes.h"

#include <string_view>

namespace tarnwick::posix {

/// How the profile functions read a value as a whole number: as Windows' integer
/// conversion does, with blanks and control characters skipped first, one optional sign,
/// then "0x", "0o" or "0b" (in lower case only) choosing the base, and digits up to the
/// first character that is not one; the result wraps to 32 bits.
class ProfileNumber {
public:
    static win::UINT parse(std::string_view text);
};

} // namespace tarnwick::posix
