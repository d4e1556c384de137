/*
 * Holds the process-wide code page behind toAnsi and fromAnsi, which is UTF-8 until a backend
 * installs another.
 */
#include "platform/runtime/CodePage.h"

#include "platform/runtime/Utf8.h"

namespace tarnwick::rt {

namespace {

class DefaultUtf8CodePage final : public CodePage {
public:
    std::string toAnsi(std::u16string_view text) const override { return utf8FromUtf16(text); }
    std::u16string fromAnsi(std::string_view bytes) const override { return utf16FromUtf8(bytes); }
};

const DefaultUtf8CodePage kDefaultCodePage;
const CodePage* g_installed = &kDefaultCodePage;

} // namespace

void installCodePage(const CodePage* page)
{
    // Null puts UTF-8 back, so codePage() never dereferences null.
    g_installed = page != nullptr ? page : &kDefaultCodePage;
}

const CodePage& codePage() { return *g_installed; }

// Always the built-in UTF-8, whatever is installed.
const CodePage& utf8CodePage() { return kDefaultCodePage; }

} // namespace tarnwick::rt
