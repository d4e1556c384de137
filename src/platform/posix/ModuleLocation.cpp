#include "platform/posix/ModuleLocation.h"

#include "platform/posix/ProgramFolder.h"
#include "platform/runtime/CodePage.h"

#include <cstdlib>
#include <filesystem>

namespace tarnwick::posix {

std::string moduleLocation(std::string_view fileName)
{
    // The tests run from folders of their own, far from the modules; they say where those are.
    if (const char* folder = std::getenv("TARNWICK_MODULE_DIR"); folder != nullptr && *folder != 0)
        return (std::filesystem::path(folder) / fileName).string();

    const std::filesystem::path programDir(rt::toAnsi(programFolder()));
    const std::filesystem::path beside = programDir / fileName;
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error))
        return beside.string();
    // Installed under a prefix: the program in bin/, its modules in lib/tarnwick/. Found from the
    // program file rather than a compiled-in prefix, so the same package works under any prefix.
    return (programDir.parent_path() / "lib" / "tarnwick" / fileName).string();
}

} // namespace tarnwick::posix
