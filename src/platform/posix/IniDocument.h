#pragma once

#include "platform/posix/IniEdit.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// An INI text, read and changed the way the Windows profile functions do: section and
/// key names compared without regard to case, blanks around names and values ignored, a
/// value in matching quotes read without them. Keys before the first header belong to the
/// section named "". The document is a view: it keeps no copy of the text and no table of
/// its lines, so a large file costs no more than its one buffer.
class IniDocument {
public:
    // `text` must outlive the document.
    explicit IniDocument(std::string_view text);

    // The first such key in the first such section; blanks and matching quotes removed,
    // and cut at a null, where a C string would end.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // Names each followed by a null; a section named "" is not listed.
    std::string sectionList() const;
    // Key names each followed by a null; empty when the section is missing or has no keys.
    std::string keyList(std::string_view section) const;

    // Each answers the change to make, or nothing when the text would stay as it is.
    // Only the line concerned changes; a new key goes after its section's last line that
    // is not blank, so blank lines parting it from the next section stay where they are.
    std::optional<IniEdit> setValue(
        std::string_view section, std::string_view key, std::string_view value) const;
    std::optional<IniEdit> removeKey(std::string_view section, std::string_view key) const;
    std::optional<IniEdit> removeSection(std::string_view section) const;

private:
    enum class Kind { Section, Entry, Other };
    struct Parsed {
        Kind kind = Kind::Other;
        std::string_view name; // trimmed
        std::size_t equals = 0; // for an entry: where its '=' is
    };
    struct Range {
        std::size_t start; // the header line's start, or the text's start for section ""
        std::size_t body; // just past the header
        std::size_t lastLine; // just past its last line that is not blank
        std::size_t end; // where the next header's line starts
    };
    struct Entry {
        std::size_t lineStart;
        std::size_t equals;
        std::size_t textEnd;
        std::size_t after;
    };

    Parsed parse(std::string_view line, std::size_t textStart) const;
    std::optional<Range> findSection(std::string_view section) const;
    std::optional<Entry> findKey(const Range& range, std::string_view key) const;
    // The line break new lines get: the one at `at`'s line, else the file's first one.
    std::string_view lineBreak(std::size_t at) const;
    IniEdit insertLines(std::size_t at, std::string_view lines) const;

    std::string_view m_text;
    std::size_t m_start = 0; // past a UTF-8 byte-order mark
};

} // namespace tarnwick::posix
