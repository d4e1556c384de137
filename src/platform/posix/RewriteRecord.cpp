/*
 * Encodes and recognizes a fixed-size trailer of kSize bytes that records a rewrite in place.
 * After a CRLF and a ';' comment marker, it holds three 16-digit hex numbers (kept, old size, copy
 * position) and a stage letter, padded with spaces and closed by CRLF. find reads the last kSize
 * bytes of a file. decode accepts them only when the layout matches exactly and the numbers
 * describe regions inside that file.
 */
#include "platform/posix/RewriteRecord.h"

#include "platform/posix/DescriptorIo.h"

#include <array>
#include <charconv>

namespace tarnwick::posix {

namespace {

// A comment line to any INI reader; to this layer's readers, a record only where every
// number fits the file it ends.
constexpr std::string_view kStart = "\r\n;unfinished rewrite in place, kept ";
constexpr std::string_view kOld = " old ";
constexpr std::string_view kCopy = " copy ";
constexpr std::string_view kStage = " stage ";
constexpr std::string_view kEnd = "\r\n";
constexpr std::size_t kDigits = 16;

// Writes exactly 16 lowercase hex digits, zero-padded on the left: 416 becomes "00000000000001a0".
// Sixteen digits hold any 64-bit value, so to_chars cannot run short.
void appendHex(std::string& text, std::uint64_t value)
{
    std::array<char, kDigits> digits {};
    digits.fill('0');
    std::array<char, kDigits> written {};
    const auto end = std::to_chars(written.data(), written.data() + kDigits, value, 16).ptr;
    const auto length = static_cast<std::size_t>(end - written.data());
    std::copy(written.data(), end, digits.data() + kDigits - length);
    text.append(digits.data(), kDigits);
}

// Reads a field of the record at `at`, moving `at` past it; false when it is not there.
bool readField(std::string_view tail, std::size_t& at, std::string_view label, std::uint64_t& value)
{
    if (tail.substr(at, label.size()) != label) {
        return false;
    }
    at += label.size();
    const char* first = tail.data() + at;
    // All 16 characters must parse: a space or other non-hex character inside the field rejects
    // the record.
    const auto [end, error] = std::from_chars(first, first + kDigits, value, 16);
    at += kDigits;
    return error == std::errc() && end == first + kDigits;
}

} // namespace

std::size_t RewriteRecord::stageOffset()
{
    // The letter follows the fixed prefix and the three labelled fields, so its position never
    // depends on the values.
    return kStart.size() + kOld.size() + kCopy.size() + 3 * kDigits + kStage.size();
}

char RewriteRecord::stageLetter(Stage stage) { return stage == Stage::Copying ? 'C' : 'D'; }

std::string RewriteRecord::encode() const
{
    std::string text(kStart);
    appendHex(text, kept);
    text.append(kOld);
    appendHex(text, oldSize);
    text.append(kCopy);
    appendHex(text, copyAt);
    text.append(kStage);
    text.push_back(stageLetter(stage));
    // The static_assert in decode guarantees this count is not negative.
    text.append(kSize - text.size() - kEnd.size(), ' ');
    text.append(kEnd);
    return text;
}

std::optional<RewriteRecord> RewriteRecord::decode(std::string_view tail, std::uint64_t fileSize)
{
    static_assert(
        kStart.size() + kOld.size() + kCopy.size() + kStage.size() + 3 * kDigits + 1 + kEnd.size()
        <= kSize);
    // Checks the length and the closing CRLF before any field, so every fixed offset read below
    // lies inside `tail`.
    if (tail.size() != kSize || tail.substr(kSize - kEnd.size()) != kEnd) {
        return std::nullopt;
    }
    RewriteRecord record;
    std::size_t at = 0;
    if (!readField(tail, at, kStart, record.kept) || !readField(tail, at, kOld, record.oldSize)
        || !readField(tail, at, kCopy, record.copyAt) || tail.substr(at, kStage.size()) != kStage) {
        return std::nullopt;
    }
    const char letter = tail[stageOffset()];
    if (letter != stageLetter(Stage::Copying) && letter != stageLetter(Stage::Copied)) {
        return std::nullopt;
    }
    record.stage = letter == stageLetter(Stage::Copying) ? Stage::Copying : Stage::Copied;
    // Accepted only when kept ≤ old size ≤ copy position ≤ file size, the copy region ends within
    // the file, and the record ends exactly at the file's end.
    const bool fits = record.kept <= record.oldSize && record.oldSize <= record.copyAt
        && record.copyAt <= fileSize && record.copySize() <= fileSize - record.copyAt
        && record.recordAt() + kSize == fileSize;
    return fits ? std::optional(record) : std::nullopt;
}

std::optional<RewriteRecord> RewriteRecord::find(int fd, std::uint64_t fileSize)
{
    if (fileSize < kSize) {
        return std::nullopt;
    }
    std::array<char, kSize> tail {};
    // A failed read is treated as no record.
    if (preadAll(fd, tail.data(), kSize, fileSize - kSize) != 0) {
        return std::nullopt;
    }
    return decode(std::string_view(tail.data(), kSize), fileSize);
}

} // namespace tarnwick::posix
