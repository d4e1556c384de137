#include "platform/posix/KeyPath.h"

namespace tarnwick::posix {

std::size_t KeyPath::characters(std::string_view name)
{
    std::size_t count = 0;
    for (const char byte : name) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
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
    if (!rest.empty() && rest.back() == '\\') {
        rest.remove_suffix(1);
        if (rest.empty()) {
            return win::ERROR_INVALID_PARAMETER;
        }
    }
    while (!rest.empty()) {
        const std::size_t slash = rest.find('\\');
        const std::string_view level = rest.substr(0, slash);
        if (level.empty() || characters(level) > kMaxLevelLength || levels.size() == kMaxDepth) {
            levels.clear();
            return win::ERROR_INVALID_PARAMETER;
        }
        levels.emplace_back(level);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
        if (rest.empty()) {
            levels.clear(); // a backslash before the trailing one: an empty level
            return win::ERROR_INVALID_PARAMETER;
        }
    }
    return win::ERROR_SUCCESS;
}

} // namespace tarnwick::posix
