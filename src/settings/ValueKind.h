#pragma once

#include "platform/runtime/Text.h"
#include "platform/winapi/WinTypes.h"

#include <optional>

namespace tarnwick {

/// The kinds of value the settings store reads and writes, each named by a type letter.
enum class ValueKind { Text, MultiText, ExpandText, Binary, Dword, Qword };

/// How the registry holds a kind of value.
struct ValueKindInfo {
    ValueKind kind;
    char16_t letter;
    win::DWORD registryType; // the type written, and the preset of a query
    win::DWORD size; // the bytes of a number; 0 for a text, which is as long as it is
};

/// The kind a type letter names, in either case; nothing for any other text, a longer or
/// an empty one included.
std::optional<ValueKind> valueKindOf(rt::TextView typeLetter);
const ValueKindInfo& infoOf(ValueKind kind);
inline bool isText(ValueKind kind) { return infoOf(kind).size == 0; }

} // namespace tarnwick
