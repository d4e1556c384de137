#include "platform/win32/VersionResource.h"

#include <algorithm>

namespace tarnwick::win32 {
namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t kFixedInfoSize = 52;
constexpr std::size_t kHeaderSize = 6;

// One node of the tree: every node starts with its total length, its value's length and
// whether the value is text, then a NUL-ended name; value and children start on 32-bit
// boundaries, counted from the start of the whole resource.
struct Node {
    std::u16string key;
    std::span<const std::byte> value;
    std::span<const std::byte> children;
    std::size_t childrenOffset = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::byte> block)
        : m_block(block)
    {
    }

    std::uint16_t word(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(m_block[offset])
            | std::to_integer<unsigned>(m_block[offset + 1]) << 8);
    }

    std::uint32_t dword(std::size_t offset) const
    {
        return word(offset) | static_cast<std::uint32_t>(word(offset + 2)) << 16;
    }

    // The node at `offset`, within `end`; nothing when it does not fit there.
    std::optional<Node> node(std::size_t offset, std::size_t end) const
    {
        if (offset + kHeaderSize > end) {
            return std::nullopt;
        }
        const std::size_t length = word(offset);
        const std::size_t valueLength = word(offset + 2);
        const bool isText = word(offset + 4) == 1;
        if (length < kHeaderSize || offset + length > end) {
            return std::nullopt;
        }
        const std::size_t nodeEnd = offset + length;
        Node node;
        std::size_t position = offset + kHeaderSize;
        for (;; position += 2) {
            if (position + 2 > nodeEnd) {
                return std::nullopt;
            }
            const char16_t unit = word(position);
            if (unit == 0) {
                position += 2;
                break;
            }
            node.key.push_back(unit);
        }
        position = std::min(align(position), nodeEnd);
        // Compilers disagree on whether a text's length counts characters or bytes, so
        // the value runs to the node's end at most and a text stops at its NUL.
        const std::size_t valueBytes
            = std::min(isText ? valueLength * 2 : valueLength, nodeEnd - position);
        node.value = m_block.subspan(position, valueBytes);
        node.childrenOffset = std::min(align(position + valueBytes), nodeEnd);
        node.children = m_block.subspan(node.childrenOffset, nodeEnd - node.childrenOffset);
        return node;
    }

    template <typename Visit> void eachChild(const Node& parent, Visit visit) const
    {
        const std::size_t end = parent.childrenOffset + parent.children.size();
        std::size_t offset = parent.childrenOffset;
        while (auto child = node(offset, end)) {
            visit(*child);
            const std::size_t length = word(offset);
            offset = align(offset + length);
        }
    }

private:
    static std::size_t align(std::size_t offset) { return (offset + 3) & ~std::size_t { 3 }; }

    std::span<const std::byte> m_block;
};

std::u16string text(std::span<const std::byte> value)
{
    std::u16string result;
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const auto unit = static_cast<char16_t>(
            std::to_integer<unsigned>(value[i]) | std::to_integer<unsigned>(value[i + 1]) << 8);
        if (unit == 0) {
            break;
        }
        result.push_back(unit);
    }
    return result;
}

void readStrings(const Reader& reader, const Node& stringFileInfo, VersionResource& resource)
{
    bool tableRead = false;
    reader.eachChild(stringFileInfo, [&](const Node& table) {
        if (tableRead) {
            return;
        }
        tableRead = true;
        reader.eachChild(table,
            [&](const Node& entry) { resource.strings.emplace(entry.key, text(entry.value)); });
    });
}

} // namespace

std::u16string VersionResource::text(const std::u16string& name) const
{
    const auto found = strings.find(name);
    return found == strings.end() ? std::u16string {} : found->second;
}

std::optional<VersionResource> parseVersionResource(std::span<const std::byte> block)
{
    const Reader reader(block);
    const auto root = reader.node(0, block.size());
    if (!root || root->key != u"VS_VERSION_INFO" || root->value.size() < kFixedInfoSize) {
        return std::nullopt;
    }
    const std::size_t fixed = static_cast<std::size_t>(root->value.data() - block.data());
    if (reader.dword(fixed) != kFixedInfoSignature) {
        return std::nullopt;
    }
    VersionResource resource;
    // dwFileVersionMS holds the first two parts, high word first; dwFileVersionLS the rest.
    resource.fileVersion[0] = reader.word(fixed + 10);
    resource.fileVersion[1] = reader.word(fixed + 8);
    resource.fileVersion[2] = reader.word(fixed + 14);
    resource.fileVersion[3] = reader.word(fixed + 12);
    reader.eachChild(*root, [&](const Node& child) {
        if (child.key == u"StringFileInfo") {
            readStrings(reader, child, resource);
        }
    });
    return resource;
}

} // namespace tarnwick::win32
