#include "platform/win32/VersionResource.h"

#include <algorithm>
#include <cstring>

namespace tarnwick::win32 {
namespace {

// RT_VERSION, spelled so that it does not depend on whether UNICODE is defined.
constexpr WORD kVersionType = 16;

// A value of a version block: bytes for a binary value, characters for a text.
struct Value {
    const void* data = nullptr;
    UINT length = 0;
};

// wchar_t and char16_t are the same 16-bit units on Windows.
Value query(const std::vector<std::byte>& block, const std::u16string& path)
{
    void* data = nullptr;
    UINT length = 0;
    const auto* widePath = reinterpret_cast<const wchar_t*>(path.c_str());
    if (!VerQueryValueW(block.data(), widePath, &data, &length) || data == nullptr)
        return {};
    return { data, length };
}

// The path of a translation's string table: language and code page as eight hex digits.
std::u16string tablePath(WORD language, WORD codePage)
{
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    const std::uint32_t code = static_cast<std::uint32_t>(language) << 16 | codePage;
    std::u16string path = u"\\StringFileInfo\\";
    for (int shift = 28; shift >= 0; shift -= 4)
        path += kDigits[(code >> shift) & 0xF];
    return path + u'\\';
}

} // namespace

VersionResource::VersionResource(std::vector<std::byte> block)
    : m_block(std::move(block))
{
}

std::optional<VersionResource> VersionResource::ofModule(HMODULE module, WORD id)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kVersionType));
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return std::nullopt;
    const auto* bytes = static_cast<const std::byte*>(data);
    VersionResource resource({ bytes, bytes + SizeofResource(module, found) });

    VS_FIXEDFILEINFO fixed;
    const Value root = query(resource.m_block, u"\\");
    if (root.length < sizeof fixed)
        return std::nullopt;
    std::memcpy(&fixed, root.data, sizeof fixed);
    if (fixed.dwSignature != VS_FFI_SIGNATURE)
        return std::nullopt;
    resource.m_fileVersion = { HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
        HIWORD(fixed.dwFileVersionLS), LOWORD(fixed.dwFileVersionLS) };

    WORD translation[2];
    const Value translations = query(resource.m_block, u"\\VarFileInfo\\Translation");
    if (translations.length >= sizeof translation) {
        std::memcpy(translation, translations.data, sizeof translation);
        resource.m_table = tablePath(translation[0], translation[1]);
    }
    return resource;
}

std::u16string VersionResource::text(std::u16string_view name) const
{
    if (m_table.empty())
        return {};
    const Value value = query(m_block, m_table + std::u16string(name));
    // The length counts characters, with the NUL or without, or bytes by some resource
    // compilers: the text ends at its NUL or its length, whichever comes first.
    const auto* units = static_cast<const char16_t*>(value.data);
    return { units, std::find(units, units + value.length, u'\0') };
}

} // namespace tarnwick::win32
