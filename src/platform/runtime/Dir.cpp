#include "platform/runtime/Dir.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Separators.h"

#include <filesystem>
#include <system_error>

namespace tarnwick::rt {

namespace {

// The attribute bits that widen the search beyond ordinary files.
constexpr std::int32_t kHidden = 2;
constexpr std::int32_t kFolder = 16;

bool isHiddenName(TextView name) { return !name.empty() && name.front() == u'.'; }

bool kindWanted(const std::filesystem::file_status& status, std::int32_t attributes)
{
    if (std::filesystem::is_regular_file(status))
        return true;
    return (attributes & kFolder) != 0 && std::filesystem::is_directory(status);
}

} // namespace

Text Dir(TextView path, std::int32_t attributes)
{
    if (path.find(u'\0') != TextView::npos)
        throw RuntimeError(ErrorNumber::BadFileName);
    const Text unixPath = toSlashes(path);

    const TextView name = TextView(unixPath).substr(unixPath.find_last_of(u'/') + 1);
    if (name.empty() || name == u"." || name == u"..")
        return {};
    if (isHiddenName(name) && (attributes & kHidden) == 0)
        return {};

    // The path is handed over byte for byte, so no wildcard or other character is
    // interpreted on the way; the status follows symbolic links to what they name.
    std::error_code failure;
    const auto status = std::filesystem::status(std::filesystem::path(toAnsi(unixPath)), failure);
    if (failure || !kindWanted(status, attributes))
        return {};
    return Text(name);
}

} // namespace tarnwick::rt
