/*
 * Maps each value kind to its type letter, registry type and byte size through one table.
 * valueKindOf searches the table by the upper-cased letter. infoOf indexes the table directly by
 * the kind's number.
 */
#include "settings/ValueKind.h"

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

// Rows must follow the enum's order, from Text at row 0 to Qword at row 5. The number kinds give
// their byte widths: Binary 2, Dword 4, Qword 8.
constexpr std::array<ValueKindInfo, 6> kValueKinds { {
    { ValueKind::Text, u'S', win::REG_SZ, 0 },
    { ValueKind::MultiText, u'M', win::REG_MULTI_SZ, 0 },
    { ValueKind::ExpandText, u'E', win::REG_EXPAND_SZ, 0 },
    { ValueKind::Binary, u'B', win::REG_BINARY, 2 },
    { ValueKind::Dword, u'D', win::REG_DWORD, 4 },
    { ValueKind::Qword, u'Q', win::REG_QWORD, 8 },
} };

constexpr bool listedInDeclaredOrder()
{
    for (std::size_t i = 0; i < kValueKinds.size(); ++i) {
        if (static_cast<std::size_t>(kValueKinds[i].kind) != i) {
            return false;
        }
    }
    return true;
}
// This check runs at compile time, so reordering either the enum or the table without the other
// stops the build.
static_assert(listedInDeclaredOrder(), "infoOf indexes the table by kind");

} // namespace

std::optional<ValueKind> valueKindOf(rt::TextView typeLetter)
{
    const rt::Text letter = rt::upper(typeLetter);
    if (letter.size() != 1) {
        return std::nullopt;
    }
    const auto row = std::find_if(kValueKinds.begin(), kValueKinds.end(),
        [&letter](const ValueKindInfo& info) { return info.letter == letter.front(); });
    return row != kValueKinds.end() ? std::optional(row->kind) : std::nullopt;
}

const ValueKindInfo& infoOf(ValueKind kind) { return kValueKinds[static_cast<std::size_t>(kind)]; }

} // namespace tarnwick
