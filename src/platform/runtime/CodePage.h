#pragma once

#include <string>
#include <string_view>

namespace tarnwick::rt {

/// The system's 8-bit code page, used only where a text crosses into a Windows function.
/// Embedded nulls are kept: lengths, not terminators, decide.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual std::string toAnsi(std::u16string_view text) const = 0;
    virtual std::u16string fromAnsi(std::string_view bytes) const = 0;
};

// Installed once at start-up, like the case mapping. Until then UTF-8 is used.
void installCodePage(const CodePage* codePage);
const CodePage& codePage();

/// UTF-8, malformed input becoming U+FFFD and embedded nulls kept: the default, and the code
/// page of a Linux desktop, where file names, settings and command lines are UTF-8.
const CodePage& utf8CodePage();

inline std::string toAnsi(std::u16string_view text) { return codePage().toAnsi(text); }
inline std::u16string fromAnsi(std::string_view bytes) { return codePage().fromAnsi(bytes); }

} // namespace tarnwick::rt
