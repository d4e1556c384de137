/*
 * Makes a folder with a fresh name under a parent folder, the system temporary folder by default,
 * and removes it and everything in it on destruction. Whole-file read and write helpers work on
 * any path, not only inside the folder. Copies are deleted so only one object removes the folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tarnwick::testing {

/// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    explicit TempFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::random_device seed;
        std::mt19937 pick(seed());
        const std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
        // Each name is "tarnwick-" plus eight random letters or digits; create_directory returns
        // false for a name already taken, so a clash just tries another, and after 100 failures
        // the constructor throws.
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = "tarnwick-";
            for (int i = 0; i < 8; ++i)
                name += letters[letter(pick)];
            // Errors go into `failure` instead of throwing, so an error just counts as a failed
            // attempt.
            std::error_code failure;
            if (std::filesystem::create_directory(parent / name, failure)) {
                m_path = (parent / name).string();
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    // Every error is swallowed into `ignored`, so the destructor never throws, even when the
    // folder is already gone.
    ~TempFolder()
    {
        // Tests take write permission away; give it back so everything can go.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    /// `name` inside the folder, joined with the system's own separator.
    std::string file(std::string_view name) const
    {
        return (std::filesystem::path(m_path) / std::filesystem::path(name)).string();
    }

    static std::string read(const std::string& path)
    {
        // A missing or unreadable file gives an empty string, since the failed stream yields an
        // empty iterator range.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& path, std::string_view content)
    {
        // trunc replaces any earlier content; a file that cannot be opened is left unwritten
        // without any error.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

private:
    std::string m_path;
};

} // namespace tarnwick::testing
