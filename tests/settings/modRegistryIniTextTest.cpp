/*
 * Checks that a text read from an INI file costs a single profile text read, whatever the text's
 * length. CountingProfile forwards each of its four calls to the profile from makeProfile, and
 * counts only GetPrivateProfileStringA. The test resets that count before each case and then
 * expects exactly one.
 */
#include "settings/modRegistry.h"

#include "platform/runtime/CodePage.h"
#include "support/Backends.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

// The store's whole-text INI read, against the build's own profile functions: however long
// the text, the file is read once per call.
namespace tarnwick::testing {
namespace {

using rt::Variant;

/// Passes every call on to the real profile functions and counts the text reads.
class CountingProfile : public win::Profile {
public:
    win::DWORD GetPrivateProfileStringA(const char* section, const char* key,
        const char* defaultText, char* buffer, win::DWORD size, const char* fileName) override
    {
        // Only text reads are counted; a read that went through GetPrivateProfileIntA instead
        // would leave the count at 0 and fail the check.
        ++textReads;
        return m_profile->GetPrivateProfileStringA(
            section, key, defaultText, buffer, size, fileName);
    }
    win::UINT GetPrivateProfileIntA(
        const char* section, const char* key, win::INT defaultValue, const char* fileName) override
    {
        return m_profile->GetPrivateProfileIntA(section, key, defaultValue, fileName);
    }
    win::BOOL WritePrivateProfileStringA(
        const char* section, const char* key, const char* text, const char* fileName) override
    {
        return m_profile->WritePrivateProfileStringA(section, key, text, fileName);
    }
    win::DWORD GetLastError() override { return m_profile->GetLastError(); }

    int textReads = 0;

private:
    std::unique_ptr<win::Profile> m_profile = makeProfile();
};

TEST(modRegistryIniText, ReadsTheFileOncePerCallForTheWholeText)
{
    BackendTexts texts;
    RegistrySandbox sandbox;
    CountingProfile profile;
    modRegistry store(sandbox.registry(), profile);
    TempFolder folder;
    const std::string file = folder.file("long.ini");
    // 200,000 characters, so a store that read again with a bigger buffer would be caught by the
    // count.
    const std::string longText(200000, 'x');
    TempFolder::write(file, "[Long]\r\nText=" + longText + "\r\nShort=s\r\n");

    struct Case {
        const char* key;
        std::string fallback;
        std::string expected;
    };
    // A missing key with a 1000-character fallback must return the whole fallback, still after one
    // read.
    const std::vector<Case> cases {
        { "Text", "d", longText },
        { "Short", "d", "s" },
        { "Missing", std::string(1000, 'd'), std::string(1000, 'd') },
    };
    for (const Case& c : cases) {
        // Reset per case, so each case's count stands alone.
        profile.textReads = 0;
        Variant value;
        EXPECT_EQ(store.RegValueRead(rt::fromAnsi(file), u"Long", rt::fromAnsi(c.key), u"S",
                      Variant(rt::fromAnsi(c.fallback)), value),
            0)
            << c.key;
        EXPECT_EQ(value, Variant(rt::fromAnsi(c.expected))) << c.key;
        EXPECT_EQ(profile.textReads, 1) << c.key;
    }
}

} // namespace
} // namespace tarnwick::testing
