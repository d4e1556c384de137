/*
 * Reads and edits INI text without changing it. Every lookup walks the text line by line with
 * IniLineCursor, and parse sorts each line into a section header, an entry or neither. sameName
 * compares names with ASCII case folded and hands other names to NameFolding. The editing methods
 * answer an IniEdit (where, how many bytes to replace, and with what) against the text the
 * document was made from, or nothing where the text would stay the same. Every walk starts at
 * m_start, past a leading UTF-8 mark.
 */
#include "platform/posix/IniDocument.h"

#include "platform/posix/IniLineCursor.h"
#include "platform/posix/NameFolding.h"

namespace tarnwick::posix {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Drops one pair of matching quotes of either kind: 'a' gives a, while 'a" and a lone quote stay
// as they are.
std::string_view unquote(std::string_view text)
{
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'')
        && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Most names are ASCII; only those that are not pay for the full folding.
bool sameName(std::string_view a, std::string_view b)
{
    // Bytes are compared with ASCII letters folded; at the first byte of 0x80 or above within the
    // shared length, the whole pair goes to NameFolding::equal.
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) {
            return NameFolding::equal(a, b);
        }
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(x) != lower(y)) {
            return false;
        }
    }
    // Unequal lengths with an equal ASCII start are left to NameFolding::equal rather than
    // refused.
    return a.size() == b.size() || NameFolding::equal(a, b);
}

// Whether a line cannot hold the key `wanted`, judged from its start without finding its
// '=': a difference in letters before any byte that is not ASCII settles it. Most lines
// of a section are passed over this way.
bool cannotHoldKey(std::string_view line, std::string_view wanted)
{
    const std::size_t common = line.size() < wanted.size() ? line.size() : wanted.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(line[i]);
        const auto y = static_cast<unsigned char>(wanted[i]);
        if (x == y) {
            continue;
        }
        // A byte of 0x80 or above on either side might fold to the other, so the line is not ruled
        // out and is parsed in full.
        if ((x | y) >= 0x80) {
            return false;
        }
        // A line is ruled out only where the bytes differ beyond the case of a letter: for the key
        // color, Colour=1 stops at u against r, while KEY=1 passes K against k.
        if ((x | 0x20) != (y | 0x20) || static_cast<unsigned>((x | 0x20) - 'a') > 25u) {
            return true;
        }
    }
    return false;
}

} // namespace

IniDocument::IniDocument(std::string_view text)
    : m_text(text)
    , m_start(text.substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0)
{
}

IniDocument::Parsed IniDocument::parse(std::string_view line, std::size_t textStart) const
{
    Parsed parsed;
    if (line.front() == ';') {
        return parsed;
    }
    if (line.front() == '[') {
        // The name runs to the last ']'; without one the line is no header.
        if (const std::size_t close = line.rfind(']'); close != std::string_view::npos) {
            parsed.kind = Kind::Section;
            parsed.name = trim(line.substr(1, close - 1));
            return parsed;
        }
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
        parsed.kind = Kind::Entry;
        parsed.name = trim(line.substr(0, equals));
        parsed.equals = textStart + equals;
    }
    return parsed;
}

std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section) const
{
    const std::string_view wanted = trim(section);
    std::optional<Range> found;
    if (wanted.empty()) {
        // The empty name stands for the lines before the first header: a range with no header
        // line, so start equals body.
        found = Range { m_start, m_start, m_start, m_text.size() };
    }
    IniLineCursor line(m_text, m_start, m_text.size());
    while (line.next()) {
        const Parsed parsed = parse(line.text(), line.textStart());
        if (parsed.kind != Kind::Section) {
            if (found) {
                // lastLine follows every non-header line, comments included, and it is where
                // setValue adds a new key.
                found->lastLine = line.after();
            }
        } else if (found) {
            // The next header ends the range even when it has the same name, so a repeated section
            // is never reached.
            found->end = line.lineStart();
            return found;
        } else if (sameName(parsed.name, wanted)) {
            found = Range { line.lineStart(), line.after(), line.after(), m_text.size() };
        }
    }
    return found;
}

std::optional<IniDocument::Entry> IniDocument::findKey(
    const Range& range, std::string_view key) const
{
    const std::string_view wanted = trim(key);
    IniLineCursor line(m_text, range.body, range.end);
    while (line.next()) {
        const Parsed parsed = parse(line.text(), line.textStart());
        if (parsed.kind == Kind::Entry && sameName(parsed.name, wanted)) {
            return Entry { line.lineStart(), parsed.equals, line.textEnd(), line.after() };
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> IniDocument::value(
    std::string_view section, std::string_view key) const
{
    // One pass, and only the lines of the section sought are taken apart.
    const std::string_view wantedSection = trim(section);
    const std::string_view wantedKey = trim(key);
    bool inside = wantedSection.empty();
    bool found = inside;
    IniLineCursor line(m_text, m_start, m_text.size());
    while (line.next()) {
        const char first = line.text().front();
        // Non-header lines are passed over unparsed outside the wanted section, or where
        // cannotHoldKey rules them out; headers are always parsed to track the section's bounds.
        if (first != '[' && (!inside || cannotHoldKey(line.text(), wantedKey))) {
            continue;
        }
        const Parsed parsed = parse(line.text(), line.textStart());
        if (parsed.kind == Kind::Section) {
            if (found) {
                return std::nullopt; // only the first section of the name counts
            }
            inside = found = sameName(parsed.name, wantedSection);
        } else if (parsed.kind == Kind::Entry && sameName(parsed.name, wantedKey)) {
            const std::size_t start = parsed.equals + 1;
            const std::string_view text
                = unquote(trim(m_text.substr(start, line.textEnd() - start)));
            // The value is trimmed, then unquoted, then cut at a NUL byte, so for k = "  x  " the
            // answer keeps the spaces inside the quotes.
            return text.substr(0, text.find('\0'));
        }
    }
    return std::nullopt;
}

std::string IniDocument::sectionList() const
{
    std::string list;
    IniLineCursor line(m_text, m_start, m_text.size());
    while (line.next()) {
        const Parsed parsed = parse(line.text(), line.textStart());
        // Each non-empty header name is followed by a NUL, repeats included, so [a], [b], [a] give
        // a, b and a, each ending in a NUL.
        if (parsed.kind == Kind::Section && !parsed.name.empty()) {
            list.append(parsed.name).push_back('\0');
        }
    }
    return list;
}

std::string IniDocument::keyList(std::string_view section) const
{
    std::string list;
    // Only the first section of the name is listed, with a NUL after each entry name; a missing
    // section answers an empty string.
    if (const auto range = findSection(section)) {
        IniLineCursor line(m_text, range->body, range->end);
        while (line.next()) {
            const Parsed parsed = parse(line.text(), line.textStart());
            if (parsed.kind == Kind::Entry) {
                list.append(parsed.name).push_back('\0');
            }
        }
    }
    return list;
}

std::string_view IniDocument::lineBreak(std::size_t at) const
{
    // The break of the nearest line before `at`, else the first one after it.
    std::size_t found = at > 0 ? m_text.find_last_of("\r\n", at - 1) : std::string_view::npos;
    if (found == std::string_view::npos) {
        found = m_text.find_first_of("\r\n", at);
    } else if (m_text[found] == '\n' && found > 0 && m_text[found - 1] == '\r') {
        --found;
    }
    if (found == std::string_view::npos) {
        return "\r\n"; // a new file gets the line break of the files this format comes from
    }
    return m_text.substr(found, m_text.substr(found, 2) == "\r\n" ? 2 : 1);
}

IniEdit IniDocument::insertLines(std::size_t at, std::string_view lines) const
{
    // `at` is just past a line, or the end of a text whose last line has no break.
    const bool needsBreak = at > m_start && m_text[at - 1] != '\n' && m_text[at - 1] != '\r';
    const std::string_view ending = lineBreak(at);
    IniEdit edit { at, 0, {} };
    if (needsBreak) {
        edit.text.append(ending);
    }
    std::size_t begin = 0;
    // Each '\n'-separated piece ends with the text's own break, so the lines [s] and k=v each end
    // in CR LF in a CR LF file; a trailing '\n' adds no empty line.
    for (std::size_t end = lines.find('\n'); begin < lines.size(); end = lines.find('\n', begin)) {
        edit.text.append(lines.substr(begin, end - begin)).append(ending);
        begin = end == std::string_view::npos ? lines.size() : end + 1;
    }
    return edit;
}

std::optional<IniEdit> IniDocument::setValue(
    std::string_view section, std::string_view key, std::string_view value) const
{
    const std::string line = std::string(trim(key)) + "=" + std::string(value);
    const auto range = findSection(section);
    if (!range) {
        return insertLines(m_text.size(), "[" + std::string(trim(section)) + "]\n" + line);
    }
    const auto entry = findKey(*range, key);
    if (!entry) {
        // A new key goes after the section's last non-header line.
        return insertLines(range->lastLine, line);
    }
    // The key's own spelling and spacing up to the '=' stay; only the value changes.
    const std::size_t start = entry->equals + 1;
    // The raw text after '=' is compared, so k= v set to the value v still answers an edit.
    if (m_text.substr(start, entry->textEnd - start) == value) {
        return std::nullopt;
    }
    // Everything from after '=' to the end of the line's text is replaced: k = old set to new
    // becomes k =new.
    return IniEdit { start, entry->textEnd - start, std::string(value) };
}

std::optional<IniEdit> IniDocument::removeKey(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    const auto entry = range ? findKey(*range, key) : std::nullopt;
    if (!entry) {
        return std::nullopt;
    }
    return IniEdit { entry->lineStart, entry->after - entry->lineStart, {} };
}

std::optional<IniEdit> IniDocument::removeSection(std::string_view section) const
{
    const auto range = findSection(section);
    // end equals start only for the empty name with no lines before the first header, so there is
    // nothing to remove.
    if (!range || range->end == range->start) {
        return std::nullopt;
    }
    // The header and every line up to the next header go; a later section of the same name stays.
    return IniEdit { range->start, range->end - range->start, {} };
}

} // namespace tarnwick::posix
