#pragma once

namespace tarnwick::rt {

/// The platform's simple Unicode case mapping, one UTF-16 unit to one. Units that
/// have no single-unit mapping (and surrogates) map to themselves.
class CaseMapping {
public:
    virtual ~CaseMapping() = default;
    virtual char16_t toUpper(char16_t unit) const = 0;
    virtual char16_t toLower(char16_t unit) const = 0;
};

// The mapping `upper` and `lower` use. Installed once at start-up by the backend
// wiring (and by test mains); until then only ASCII letters are mapped.
void installCaseMapping(const CaseMapping* mapping);
const CaseMapping& caseMapping();

} // namespace tarnwick::rt
