#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// Application information: the program file's version information and its folder.
struct AppInfo {
    std::u16string productName; // also the application title
    std::u16string fileDescription;
    std::u16string copyright;
    std::u16string website;
    std::u16string email;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t revision = 0;
    // The program file's folder: no trailing separator except at a root.
    std::u16string programFolder;
};

} // namespace tarnwick
