#pragma once

#include "platform/win/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarnwick::testing {

/// An INI file in a temporary folder, and the profile calls the tests make on it.
class ProfileFixture : public ::testing::Test {
protected:
    explicit ProfileFixture(std::unique_ptr<win::Profile> profile)
        : m_profile(std::move(profile))
    {
    }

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
