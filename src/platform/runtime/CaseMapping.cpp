#include "platform/runtime/CaseMapping.h"

namespace tarnwick::rt {

namespace {

// Enough for the program's own literals until the backend installs the real mapping.
class AsciiCaseMapping final : public CaseMapping {
public:
    char16_t toUpper(char16_t unit) const override
    {
        return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit;
    }
    char16_t toLower(char16_t unit) const override
    {
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
    }
};

const AsciiCaseMapping kAsciiMapping;
const CaseMapping* g_installed = &kAsciiMapping;

} // namespace

void installCaseMapping(const CaseMapping* mapping)
{
    g_installed = mapping != nullptr ? mapping : &kAsciiMapping;
}

const CaseMapping& caseMapping() { return *g_installed; }

} // namespace tarnwick::rt
