/*
 * Splits a registry sub key path into levels and measures names in UTF-16 units against Windows'
 * limits. Only bytes that are not 10xxxxxx continuation bytes are counted, and a lead byte of 0xF0
 * or above counts two. For example, "a", "é" (2 bytes) and a 4-byte emoji give 1 + 1 + 2 = 4
 * units.
 */
#include "platform/posix/KeyPath.h"

namespace tarnwick::posix {

std::size_t KeyPath::utf16Length(std::string_view name)
{
    std::size_t count = 0;
    for (const char byte : name) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80) {
            count += value >= 0xF0 ? 2 : 1; // four bytes make a surrogate pair
        }
    }
    return count;
}

win::LONG KeyPath::split(const char* subKey, std::vector<std::string>& levels)
{
    levels.clear();
    if (subKey == nullptr) {
        return win::ERROR_SUCCESS;
    }
    std::string_view rest(subKey);
    if (!rest.empty() && rest.front() == '\\') {
        return win::ERROR_BAD_PATHNAME;
    }
    while (!rest.empty()) {
        const std::size_t slash = rest.find('\\');
        const std::string_view level = rest.substr(0, slash);
        // The check runs before the level is added, so the 513th level is refused and any levels
        // already split are dropped.
        if (utf16Length(level) > kMaxLevelLength || levels.size() == kMaxDepth) {
            levels.clear();
            return win::ERROR_INVALID_PARAMETER;
        }
        levels.emplace_back(level);
        // Example: "a\\\\b\\" yields "a" and "b", because the skip runs past every backslash and a
        // trailing run empties the rest.
        const std::size_t next = rest.find_first_not_of('\\', level.size());
        rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
    }
    return win::ERROR_SUCCESS;
}

} // namespace tarnwick::posix
