/*
 * Turns the UTF-16 text of titles and prompts into narrow journal text through the runtime's ANSI
 * conversion.
 */
#include "platform/testing/Journal.h"

#include "platform/runtime/CodePage.h"

namespace tarnwick::testing {

std::string narrow(const std::u16string& text) { return rt::toAnsi(text); }

} // namespace tarnwick::testing
