#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

/// Folds registry and INI names so that names differing only in letter case compare
/// equal, the way Windows compares them. The folding is fixed here rather than taken
/// from the installed case mapping: folded names are kept on disk, so every process
/// and every release must fold alike.
class NameFolding {
public:
    // Bytes that form valid UTF-8 are folded per character (ASCII, Latin-1, Latin
    // Extended-A, Greek and Cyrillic letters); any other byte is folded as ASCII.
    static std::string fold(std::string_view name);
    static bool equal(std::string_view a, std::string_view b) { return fold(a) == fold(b); }

private:
    static char32_t foldCodePoint(char32_t c);
};

} // namespace tarnwick::posix
