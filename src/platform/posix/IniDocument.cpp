#include "platform/posix/IniDocument.h"

#include "platform/posix/NameFolding.h"

#include <algorithm>

namespace tarnwick::posix {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string_view unquote(std::string_view text)
{
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'')
        && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    return NameFolding::fold(a) == NameFolding::fold(b);
}

} // namespace

IniDocument::IniDocument(std::string_view content)
{
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        if (newline == std::string_view::npos) {
            m_lines.push_back({ std::string(content), {} });
            break;
        }
        const bool crlf = newline > 0 && content[newline - 1] == '\r';
        const std::size_t textLength = crlf ? newline - 1 : newline;
        m_lines.push_back({ std::string(content.substr(0, textLength)), crlf ? "\r\n" : "\n" });
        content.remove_prefix(newline + 1);
    }
}

std::string IniDocument::content() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

IniDocument::Parsed IniDocument::parse(std::size_t index) const
{
    std::string_view text = m_lines[index].text;
    if (index == 0 && text.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        text.remove_prefix(kUtf8Mark.size());
    }
    text = trim(text);
    Parsed parsed;
    if (text.empty() || text.front() == ';') {
        return parsed;
    }
    if (text.front() == '[') {
        // A header without its closing bracket still opens a section, named by the rest.
        const std::size_t close = text.find(']');
        parsed.kind = Kind::Section;
        parsed.name = trim(text.substr(1, close == std::string_view::npos ? close : close - 1));
        return parsed;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return parsed;
    }
    parsed.kind = Kind::Entry;
    parsed.name = trim(text.substr(0, equals));
    parsed.valueStart = m_lines[index].text.find('=') + 1;
    return parsed;
}

std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section) const
{
    const std::string_view wanted = trim(section);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Parsed header = parse(i);
        if (header.kind != Kind::Section || !sameName(header.name, wanted)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < m_lines.size() && parse(end).kind != Kind::Section) {
            ++end;
        }
        return Range { i, end };
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Range& range, std::string_view key) const
{
    const std::string_view wanted = trim(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const Parsed entry = parse(i);
        if (entry.kind == Kind::Entry && sameName(entry.name, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string IniDocument::lineEnding(std::size_t index) const
{
    for (std::size_t i = std::min(index + 1, m_lines.size()); i > 0; --i) {
        if (!m_lines[i - 1].ending.empty()) {
            return m_lines[i - 1].ending;
        }
    }
    for (const Line& line : m_lines) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\r\n"; // a new file gets the line ending of the files this format comes from
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    if (!range) {
        return std::nullopt;
    }
    const auto line = findKey(*range, key);
    if (!line) {
        return std::nullopt;
    }
    const std::string& text = m_lines[*line].text;
    return std::string(unquote(trim(std::string_view(text).substr(parse(*line).valueStart))));
}

std::vector<std::string> IniDocument::sectionNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (Parsed header = parse(i); header.kind == Kind::Section) {
            names.push_back(std::move(header.name));
        }
    }
    return names;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    if (const auto range = findSection(section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            if (Parsed entry = parse(i); entry.kind == Kind::Entry) {
                names.push_back(std::move(entry.name));
            }
        }
    }
    return names;
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto range = findSection(section);
    if (!range) {
        const std::string ending = lineEnding(m_lines.size());
        if (!m_lines.empty() && m_lines.back().ending.empty()) {
            m_lines.back().ending = ending;
        }
        m_lines.push_back({ "[" + std::string(trim(section)) + "]", ending });
        m_lines.push_back({ std::string(trim(key)) + "=" + std::string(value), ending });
        return true;
    }
    if (const auto line = findKey(*range, key)) {
        // The key's own spelling and spacing up to the '=' stay; only the value changes.
        std::string& text = m_lines[*line].text;
        std::string changed = text.substr(0, parse(*line).valueStart) + std::string(value);
        if (changed == text) {
            return false;
        }
        text = std::move(changed);
        return true;
    }
    // A new key goes after the section's last line that is not blank, so the blank lines
    // that part it from the next section stay where they are.
    std::size_t at = range->header + 1;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (!trim(m_lines[i].text).empty()) {
            at = i + 1;
        }
    }
    const std::string ending = lineEnding(at - 1);
    if (m_lines[at - 1].ending.empty()) {
        m_lines[at - 1].ending = ending;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
        Line { std::string(trim(key)) + "=" + std::string(value), ending });
    return true;
}

bool IniDocument::removeKey(std::string_view section, std::string_view key)
{
    const auto range = findSection(section);
    if (!range) {
        return false;
    }
    const auto line = findKey(*range, key);
    if (!line) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool IniDocument::removeSection(std::string_view section)
{
    const auto range = findSection(section);
    if (!range) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
        m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

} // namespace tarnwick::posix
