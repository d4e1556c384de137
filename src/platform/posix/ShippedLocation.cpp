/*
 * Looks for a shipped file or folder in two places in turn, beside the program and then under
 * ../installFolder/tarnwick/, and answers the first that exists, as a normalised path.
 */
#include "platform/posix/ShippedLocation.h"

#include <filesystem>
#include <system_error>

namespace tarnwick::posix {

std::string locateShipped(const std::string& programFolder, std::string_view name,
    std::string_view installFolder, ShippedKind kind)
{
    if (programFolder.empty())
        return {};
    const std::filesystem::path program(programFolder);
    for (const std::filesystem::path& candidate :
        { program / name, program / ".." / installFolder / "tarnwick" / name }) {
        std::error_code error;
        // A failed check sets error instead of throwing, and counts as not found.
        const bool found = kind == ShippedKind::File
            ? std::filesystem::is_regular_file(candidate, error)
            : std::filesystem::is_directory(candidate, error);
        if (found)
            return candidate.lexically_normal().string();
    }
    return {};
}

} // namespace tarnwick::posix
