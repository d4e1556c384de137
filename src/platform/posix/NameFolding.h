#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

/// Folds registry and INI names so that names differing only in letter case compare
/// equal, the way Windows compares them: each UTF-16 unit is replaced by its simple
/// lower case, but only where that mapping runs both ways (so 'ı', 'ſ', 'ς' and the
/// Kelvin sign keep their own identity), and characters beyond the Basic Multilingual
/// Plane never fold, since Windows compares one unit at a time.
class NameFolding {
public:
    // A name that is not valid UTF-8 folds its ASCII letters only.
    static std::string fold(std::string_view name);
    static bool equal(std::string_view a, std::string_view b) { return fold(a) == fold(b); }

    // Names the case tables the folding comes from. Folded names are kept on disk, so a
    // store folded under another version must be folded anew.
    static const std::string& version();
};

} // namespace tarnwick::posix
