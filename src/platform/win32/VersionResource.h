#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::win32 {

/// A module's version resource, read by the system's own version functions: the four parts
/// of the file version and the texts of the string table of its first translation
/// ("ProductName", "LegalCopyright", ...).
class VersionResource {
public:
    /// The version resource `id` of `module` (the program's own for a null module); nothing
    /// when the module carries none or the resource holds no fixed version part.
    static std::optional<VersionResource> ofModule(HMODULE module, WORD id = VS_VERSION_INFO);

    const std::array<std::uint16_t, 4>& fileVersion() const { return m_fileVersion; }
    /// The text `name` of the table; "" when the table or the text is missing.
    std::u16string text(std::u16string_view name) const;

private:
    explicit VersionResource(std::vector<std::byte> block);

    // A copy of the resource: the version functions are free to write into their block,
    // and a module's resources are mapped read-only.
    std::vector<std::byte> m_block;
    std::array<std::uint16_t, 4> m_fileVersion {};
    // "\StringFileInfo\<language and code page>\", or empty without a translation.
    std::u16string m_table;
};

} // namespace tarnwick::win32
