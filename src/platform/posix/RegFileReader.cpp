/*
 * Turns the bytes of a registry editor export into the list of keys and values it sets. read
 * decodes the bytes to UTF-8, joins continued lines, drops blanks and comments, and checks the
 * header line. It then hands each later line to parseLine, which opens a key for a bracketed line
 * and otherwise adds a value to the last key. Any error stops the read at once, with the message
 * prefixed by the number of the file line it came from.
 */
#include "platform/posix/RegFileReader.h"

#include "platform/posix/Utf16Units.h"
#include "platform/posix/lookup/AsciiCase.h"
#include "platform/runtime/Utf8.h"

#include <array>
#include <charconv>
#include <glib.h>
#include <utility>

namespace tarnwick::posix {

namespace {

using Key = RegFileReader::Key;
using Value = RegFileReader::Value;

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

struct Line {
    std::string text;
    int number = 0;
};

struct HiveName {
    std::string_view name;
    win::HKEY hive;
};

// The hives of the machine's store; the user's own hive has a store of its own.
constexpr std::array<HiveName, 4> kMachineHives { {
    { "HKEY_LOCAL_MACHINE", win::HKEY_LOCAL_MACHINE },
    { "HKEY_CLASSES_ROOT", win::HKEY_CLASSES_ROOT },
    { "HKEY_USERS", win::HKEY_USERS },
    { "HKEY_CURRENT_CONFIG", win::HKEY_CURRENT_CONFIG },
} };

std::string_view trimmed(std::string_view text)
{
    // Carriage returns are trimmed too, so a file with Windows line endings reads like one
    // without.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// UTF-16LE bytes, as the editor writes every text of the file and the hex forms of texts.
bool utf8FromUtf16(std::string_view bytes, std::string& text)
{
    // An odd byte count cannot be whole UTF-16 units.
    if (bytes.size() % 2 != 0)
        return false;
    text = rt::utf8FromUtf16(utf16Units(bytes, ByteOrder::LittleEndian));
    return true;
}

bool decode(std::string_view bytes, std::string& text, std::string& error)
{
    // The UTF-16 mark alone picks that encoding; anything else must be valid UTF-8, with its own
    // mark dropped if present.
    if (bytes.starts_with(kUtf16Mark)) {
        if (!utf8FromUtf16(bytes.substr(kUtf16Mark.size()), text)) {
            error = "the UTF-16 text ends in half a character";
            return false;
        }
        return true;
    }
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    if (!g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) {
        error = "the text is neither UTF-8 nor UTF-16 with its byte-order mark";
        return false;
    }
    text = bytes;
    return true;
}

// The lines that say something, with a line ending in a backslash joined to the next, as
// the editor continues long hex lists.
std::vector<Line> logicalLines(std::string_view text)
{
    std::vector<Line> lines;
    bool continued = false;
    // number counts every physical line, skipped ones included, so a logical line keeps the number
    // of the line it starts on.
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // A continued line takes the next physical line even when that line is blank or begins
        // with ';'.
        if (continued)
            lines.back().text += line;
        else if (!line.empty() && !line.starts_with(';'))
            lines.push_back({ std::string(line), number });
        else
            continue;
        // Only the trailing backslash goes: "hex:00,01,\" followed by "02" becomes "hex:00,01,02".
        continued = lines.back().text.ends_with('\\');
        if (continued)
            lines.back().text.pop_back();
    }
    return lines;
}

bool parseKeyLine(std::string_view line, Key& key, std::string& error)
{
    // Drops the brackets, which parseLine has already checked; "[]" leaves an empty hive name that
    // matches nothing.
    std::string_view path = line.substr(1, line.size() - 2);
    if (path.starts_with('-')) {
        error = "a key is removed, and defaults can only add";
        return false;
    }
    // The hive is the text before the first backslash, matched without regard to ASCII case.
    // "[hkey_local_machine\Software]" gives HKEY_LOCAL_MACHINE with path "Software", and a bare
    // hive gives an empty path. HKEY_CURRENT_USER is refused here.
    const std::string_view root = path.substr(0, path.find('\\'));
    for (const HiveName& hive : kMachineHives) {
        if (equalsIgnoringAsciiCase(root, hive.name)) {
            key.hive = hive.hive;
            path.remove_prefix(root.size());
            key.path = path.empty() ? std::string() : std::string(path.substr(1));
            return true;
        }
    }
    error = "\"" + std::string(root) + "\" is not a hive of the machine";
    return false;
}

// A quoted text at the start of `rest`, taken off it; \\ and \" stand for \ and ".
bool takeQuoted(std::string_view& rest, std::string& text)
{
    if (!rest.starts_with('"'))
        return false;
    text.clear();
    // On success `rest` starts just after the closing quote: "a\\b" followed by =x yields the text
    // a\b and leaves =x. Any other escape, or a missing closing quote, fails.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return true;
        }
        if (rest[i] == '\\') {
            if (++i == rest.size() || (rest[i] != '\\' && rest[i] != '"'))
                return false;
        }
        text += rest[i];
    }
    return false;
}

bool parseHexList(std::string_view list, std::string& bytes)
{
    bytes.clear();
    while (!list.empty()) {
        // Each comma-separated item, trimmed, must be one or two hex digits. "0a, ff" gives two
        // bytes, while "100" or an empty item between commas fails; a trailing comma and an empty
        // list are accepted.
        const std::string_view item = trimmed(list.substr(0, list.find(',')));
        unsigned value = 0;
        const auto [end, failure]
            = std::from_chars(item.data(), item.data() + item.size(), value, 16);
        if (item.empty() || item.size() > 2 || failure != std::errc()
            || end != item.data() + item.size())
            return false;
        bytes += static_cast<char>(value);
        const std::size_t comma = list.find(',');
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return true;
}

// hex: or hex(type): with its byte list; texts among them are UTF-16, as the editor writes them.
bool parseHex(std::string_view data, Value& value)
{
    const std::size_t colon = data.find(':');
    const std::string_view form = data.substr(0, colon);
    // Plain hex: is REG_BINARY, and hex(N): reads N in hex. So "hex(2):41,00,00,00" has type 2, a
    // text type, and stores "A" with its null.
    value.type = win::REG_BINARY;
    if (form != "hex") {
        const std::string_view type = form.substr(std::min<std::size_t>(4, form.size()));
        // "hex()" fails because the type text must hold more than its closing parenthesis.
        const bool typed = form.starts_with("hex(") && type.ends_with(')') && type.size() > 1;
        const auto [end, failure]
            = std::from_chars(type.data(), type.data() + type.size() - 1, value.type, 16);
        if (!typed || failure != std::errc() || end != type.data() + type.size() - 1)
            return false;
    }
    if (colon == std::string_view::npos || !parseHexList(data.substr(colon + 1), value.data))
        return false;
    // Text types are decoded from UTF-16LE into value.data; the copy is made because data is both
    // source and destination.
    return !value.holdsText() || utf8FromUtf16(std::string(value.data), value.data);
}

bool parseData(std::string_view data, Value& value, std::string& error)
{
    if (data == "-") {
        error = "a value is removed, and defaults can only add";
        return false;
    }
    if (data.starts_with('"')) {
        value.type = win::REG_SZ;
        if (!takeQuoted(data, value.data) || !data.empty()) {
            error = "the text is not closed by a quote";
            return false;
        }
        // Quoted texts get their closing null here, as the A functions store them; takeQuoted has
        // already resolved the escapes.
        value.data += '\0';
        return true;
    }
    if (data.starts_with("dword:")) {
        const std::string_view digits = data.substr(6);
        win::DWORD number = 0;
        const auto [end, failure]
            = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // Up to eight digits, stored least significant byte first: "dword:0000002a" gives bytes 2a
        // 00 00 00.
        if (digits.empty() || digits.size() > 8 || failure != std::errc()
            || end != digits.data() + digits.size()) {
            error = "dword: takes up to eight hex digits";
            return false;
        }
        value.type = win::REG_DWORD;
        for (int shift = 0; shift < 32; shift += 8)
            value.data += static_cast<char>((number >> shift) & 0xFF);
        return true;
    }
    if (!parseHex(data, value)) {
        error = "the value is none of \"text\", dword:, hex: or hex(type):";
        return false;
    }
    return true;
}

bool parseValueLine(std::string_view line, Value& value, std::string& error)
{
    // @ leaves value.name empty, which is the default value; any other name must be quoted.
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else if (!takeQuoted(line, value.name)) {
        error = "a line is neither a key in brackets nor a value";
        return false;
    }
    line = trimmed(line);
    if (!line.starts_with('=')) {
        error = "the value's name is not followed by =";
        return false;
    }
    return parseData(trimmed(line.substr(1)), value, error);
}

bool parseLine(const Line& line, std::vector<Key>& keys, std::string& error)
{
    const std::string_view text = line.text;
    if (text.starts_with('[') && text.ends_with(']')) {
        // The key is added before parsing, but a failure ends the whole read, so a half-filled key
        // is never answered.
        keys.emplace_back();
        return parseKeyLine(text, keys.back(), error);
    }
    if (keys.empty()) {
        error = "a value comes before any key";
        return false;
    }
    Value value;
    if (!parseValueLine(text, value, error))
        return false;
    keys.back().values.push_back(std::move(value));
    return true;
}

} // namespace

std::optional<std::vector<RegFileReader::Key>> RegFileReader::read(
    std::string_view bytes, std::string& error)
{
    std::string text;
    if (!decode(bytes, text, error))
        return std::nullopt;
    const std::vector<Line> lines = logicalLines(text);
    // Blank and comment lines may come before the header, which must then match exactly after
    // trimming.
    if (lines.empty() || lines.front().text != kHeader) {
        error = "it does not begin with \"" + std::string(kHeader) + "\"";
        return std::nullopt;
    }
    std::vector<Key> keys;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!parseLine(lines[i], keys, error)) {
            error = "line " + std::to_string(lines[i].number) + ": " + error;
            return std::nullopt;
        }
    }
    return keys;
}

} // namespace tarnwick::posix
