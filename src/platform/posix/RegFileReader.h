#pragma once

#include "platform/winapi/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::posix {

/// What a file in the registry editor's text format sets: the header line "Windows Registry
/// Editor Version 5.00", then keys in brackets, each followed by its values ("name"="text",
/// @= for the default value, dword:, hex: and hex(type):, hex lists continued with a
/// backslash), blank lines and ";" comments. The file is UTF-8, with or without its byte-order
/// mark, or UTF-16LE with its mark. Only the machine's hives may be named, and nothing may be
/// removed: such a file holds defaults for a store that has nothing yet.
class RegFileReader {
public:
    struct Value {
        std::string name; // empty for the key's default value
        win::DWORD type = win::REG_NONE;
        // As the A functions store it: texts in UTF-8 with their closing nulls.
        std::string data;

        bool holdsText() const
        {
            return type == win::REG_SZ || type == win::REG_EXPAND_SZ || type == win::REG_MULTI_SZ;
        }
    };
    struct Key {
        win::HKEY hive = 0;
        std::string path; // below the hive, levels separated by backslashes
        std::vector<Value> values;
    };

    /// The keys the file sets, in its order; nothing when it is not such a file, with
    /// `error` saying why and on which line.
    static std::optional<std::vector<Key>> read(std::string_view bytes, std::string& error);
};

} // namespace tarnwick::posix
