#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::posix {

/// The lines of an INI file, read and changed the way the Windows profile functions do:
/// section and key names compared without regard to case, blanks around names and values
/// ignored, a value in matching quotes read without them. A change touches only the line
/// it concerns; every other byte of the file, line endings included, is kept.
class IniDocument {
public:
    explicit IniDocument(std::string_view content = {});

    std::string content() const;

    // The first such key in the first such section; blanks and matching quotes removed.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

    // Each answers whether the content changed.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    struct Line {
        std::string text; // without its line ending
        std::string ending; // "\r\n", "\n", or "" for a last line without one
    };
    enum class Kind { Section, Entry, Other };
    struct Parsed {
        Kind kind = Kind::Other;
        std::string name; // trimmed
        std::size_t valueStart = 0; // for an entry: just past the '='
    };
    struct Range {
        std::size_t header; // the section's header line
        std::size_t end; // one past its last line
    };

    Parsed parse(std::size_t index) const;
    std::optional<Range> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Range& range, std::string_view key) const;
    // The line ending of the nearest line at or before `index` that has one.
    std::string lineEnding(std::size_t index) const;

    std::vector<Line> m_lines;
};

} // namespace tarnwick::posix
