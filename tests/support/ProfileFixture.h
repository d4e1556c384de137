#pragma once

#include "platform/winapi/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarnwick::testing {

// Odd spacing and letter case, quotes, a comment, a line without '=', both line endings and
// no final line break: what a reader must see through, and the bytes a write must leave alone.
inline const std::string kProfileSample = "; settings written by hand\r\n"
                                          "\r\n"
                                          "[Main]\r\n"
                                          "Name=Value\r\n"
                                          "  Spaced Key  =   spaced value   \r\n"
                                          "Quoted=\"in quotes\"\r\n"
                                          "Single='single'\r\n"
                                          "Mismatched=\"abc'\r\n"
                                          ";Commented=hidden\r\n"
                                          "NoEquals\r\n"
                                          "Name=second\r\n"
                                          "Empty=\r\n"
                                          "Number=42\r\n"
                                          "Padded=   42 \r\n"
                                          "Negative=-7\r\n"
                                          "Plus=+3\r\n"
                                          "Trailing=42abc\r\n"
                                          "Hex=0x1F\r\n"
                                          "Word=abc\r\n"
                                          "QuotedNumber=\"7\"\r\n"
                                          "Wrapping=4294967297\r\n"
                                          "QuotedBlank=\" 42\"\r\n"
                                          "UpperHex=0X1F\r\n"
                                          "Octal=0o17\r\n"
                                          "Binary=0b101\r\n"
                                          "SpaceAfterSign=- 7\r\n"
                                          "\r\n"
                                          "  [ Other Section ]  ; a comment after the header\n"
                                          "Name=other\n"
                                          "\tTabbed\t=\ttabbed\t\n"
                                          "Last=no line break";

/// An INI file in a temporary folder, holding kProfileSample at the start of each test, and
/// the profile calls the tests make on it.
class ProfileFixture : public ::testing::Test {
protected:
    explicit ProfileFixture(std::unique_ptr<win::Profile> profile)
        : m_profile(std::move(profile))
    {
    }

    void SetUp() override { TempFolder::write(m_file, kProfileSample); }

    struct Got {
        win::DWORD count;
        std::string text;
    };

    // Reads into a buffer of `size` with guard bytes behind it; `file` defaults to m_file.
    Got get(const char* section, const char* key, const char* fallback, win::DWORD size = 256,
        const std::string& file = {})
    {
        std::string buffer(size + 4, '#');
        const win::DWORD count = m_profile->GetPrivateProfileStringA(
            section, key, fallback, buffer.data(), size, (file.empty() ? m_file : file).c_str());
        return { count, buffer.substr(0, count) };
    }

    win::BOOL put(
        const char* section, const char* key, const char* text, const std::string& file = {})
    {
        return m_profile->WritePrivateProfileStringA(
            section, key, text, (file.empty() ? m_file : file).c_str());
    }

    TempFolder m_folder;
    std::string m_file = m_folder.file("settings.ini");
    std::unique_ptr<win::Profile> m_profile;
};

} // namespace tarnwick::testing
