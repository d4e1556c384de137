#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace tarnwick::win32 {

/// What a module's version resource records: the four parts of the file version and the
/// texts of its first string table ("ProductName", "LegalCopyright", ...).
struct VersionResource {
    std::uint16_t fileVersion[4] {};
    std::map<std::u16string, std::u16string> strings;

    std::u16string text(const std::u16string& name) const;
};

/// Reads a VS_VERSIONINFO block as the resource compiler lays it out. Answers nothing when
/// the block is not one or is cut short; a string entry whose length runs past its table
/// ends the table there. Never reads outside the given bytes.
std::optional<VersionResource> parseVersionResource(std::span<const std::byte> block);

} // namespace tarnwick::win32
