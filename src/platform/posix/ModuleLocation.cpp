#include "platform/posix/ModuleLocation.h"

#include "platform/posix/ProgramFolder.h"
#include "platform/runtime/CodePage.h"

#include <filesystem>

namespace tarnwick::posix {

std::string moduleLocation(std::string_view fileName)
{
    const std::filesystem::path beside
        = std::filesystem::path(rt::toAnsi(programFolder())) / fileName;
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error))
        return beside.string();
    return (std::filesystem::path(TARNWICK_BUILD_MODULE_DIR) / fileName).string();
}

} // namespace tarnwick::posix
