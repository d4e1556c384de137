/*
 * Tests how PosixRegistry seeds its machine store from a RegistryDefaults file. The Defaults
 * fixture lays out a temporary registry folder and a share folder holding the defaults file. Each
 * helper opens a fresh PosixRegistry, as a new run of the program would. The tests check that the
 * store is seeded only when it is first made, whether by a read or a write, and that
 * %TarnwickData% resolves to the defaults file's folder. They also check that bad or missing
 * defaults leave no store and say why on standard error, and where ofProgram looks for the file.
 */
#include "platform/posix/RegistryDefaults.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/RegistryFolder.h"
#include "support/RegistryCalls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The machine-wide defaults an installation carries: copied into a user's machine store once,
// when it is made, and never again.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string kDefaults = "Windows Registry Editor Version 5.00\n\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\n"
                              "\"HelpFileName\"=\"%TarnwickData%/tarnwick-help.html\"\n";

class Defaults : public ::testing::Test {
protected:
    std::string registryFolder() const { return m_folder.file("home/registry"); }
    std::string machineStore() const
    {
        return registryFolder() + "/" + posix::RegistryFolder::kMachineFile;
    }
    std::string shareFolder() const { return m_folder.file("usr/share/tarnwick"); }
    std::string defaultsFile() const
    {
        return shareFolder() + "/" + posix::RegistryDefaults::kFileName;
    }

    void writeDefaults(const std::string& text)
    {
        fs::create_directories(shareFolder());
        TempFolder::write(defaultsFile(), text);
    }

    // A registry as a new run of the program makes it, reading the help path.
    RegistryCalls::Read helpPath(const std::string& defaults)
    {
        // A new registry on each call, so the store is read back from disk as in a new run.
        posix::PosixRegistry registry(registryFolder(), posix::RegistryDefaults(defaults));
        return RegistryCalls(registry).queryAt(
            win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick", "HelpFileName");
    }

    // With the error_code overload a missing folder yields no entries instead of throwing, so no
    // registry folder reads as an empty list.
    std::vector<std::string> registryFiles() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(registryFolder(), error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder m_folder;
};

TEST_F(Defaults, SeedOnlyTheNewStoreWithThePathResolvedFromTheFilesFolder)
{
    writeDefaults(kDefaults);
    const RegistryCalls::Read seeded = helpPath(defaultsFile());
    EXPECT_EQ(seeded.answer, 0);
    EXPECT_EQ(seeded.type, win::REG_SZ);
    // %TarnwickData% becomes the folder the defaults file lies in, and the stored text keeps its
    // closing NUL.
    EXPECT_EQ(seeded.bytes, shareFolder() + "/tarnwick-help.html\0"s);
    // Made whole and put in place: nothing is left beside the store.
    EXPECT_EQ(registryFiles(), std::vector<std::string> { posix::RegistryFolder::kMachineFile });

    // What the user changes stays, whatever the defaults say later.
    {
        posix::PosixRegistry registry(registryFolder(), posix::RegistryDefaults(defaultsFile()));
        RegistryCalls calls(registry);
        const win::HKEY key = calls.create(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick");
        EXPECT_EQ(calls.set(key, "HelpFileName", win::REG_SZ, "/mine.html\0"s), 0);
        registry.RegCloseKey(key);
    }
    EXPECT_EQ(helpPath(defaultsFile()).bytes, "/mine.html\0"s);
    {
        posix::PosixRegistry registry(registryFolder(), posix::RegistryDefaults(defaultsFile()));
        win::HKEY key = 0;
        ASSERT_EQ(registry.RegOpenKeyExA(
                      win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick", 0, win::KEY_SET_VALUE, &key),
            0);
        // Deleting the value leaves a store that no longer holds HelpFileName.
        EXPECT_EQ(registry.RegDeleteValueA(key, "HelpFileName"), 0);
        registry.RegCloseKey(key);
    }
    writeDefaults(kDefaults + "\"Other\"=\"x\"\n");
    // The store already exists, so changed defaults are not applied again and the deleted value
    // stays missing.
    EXPECT_EQ(helpPath(defaultsFile()).answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Defaults, AFirstWriteAlsoStartsFromTheDefaults)
{
    writeDefaults(kDefaults);
    {
        posix::PosixRegistry registry(registryFolder(), posix::RegistryDefaults(defaultsFile()));
        RegistryCalls calls(registry);
        // The first access is a write to another key, yet the store it makes still carries the
        // defaults, as the read below shows.
        const win::HKEY key = calls.create(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Other");
        EXPECT_EQ(calls.set(key, "Value", win::REG_SZ, "v\0"s), 0);
        registry.RegCloseKey(key);
    }
    EXPECT_EQ(helpPath(defaultsFile()).bytes, shareFolder() + "/tarnwick-help.html\0"s);
}

TEST_F(Defaults, DamagedOrUnreadableDefaultsLeaveTheStoreEmptyAndSaySo)
{
    struct Case {
        const char* what;
        std::string contents; // none: the file is missing
        std::string message;
    };
    const std::vector<Case> cases {
        { "no registry file", "<html>help</html>\n", "does not begin with" },
        { "a broken line", kDefaults + "\"Count\"=dword:xyz\n", "line 5:" },
        { "the user's hive", kDefaults + "[HKEY_CURRENT_USER\\Software]\n", "line 5:" },
        { "missing", "", "No such file" },
    };
    for (const Case& c : cases) {
        // Both folders are wiped each round, so every case starts with no store and only its own
        // defaults file.
        fs::remove_all(registryFolder());
        fs::remove_all(shareFolder());
        // An empty contents field leaves the defaults file missing.
        if (!c.contents.empty())
            writeDefaults(c.contents);
        ::testing::internal::CaptureStderr();
        const RegistryCalls::Read read = helpPath(defaultsFile());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(read.answer, win::ERROR_FILE_NOT_FOUND) << c.what;
        // The message must name the defaults file and that it was not applied, then give the
        // reason.
        EXPECT_NE(said.find(defaultsFile() + " were not applied"), std::string::npos) << said;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
        // Failed seeding leaves no store file behind.
        EXPECT_TRUE(registryFiles().empty()) << c.what;

        // The store works as one without defaults.
        posix::PosixRegistry registry(registryFolder(), posix::RegistryDefaults(defaultsFile()));
        RegistryCalls calls(registry);
        ::testing::internal::CaptureStderr();
        // Standard error is captured around create and discarded, so whatever it prints stays out
        // of the test log.
        const win::HKEY key = calls.create(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick");
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(calls.set(key, "HelpFileName", win::REG_SZ, "/mine.html\0"s), 0) << c.what;
        registry.RegCloseKey(key);
    }
}

TEST_F(Defaults, WithoutDefaultsAReadMakesNoStore)
{
    // An empty defaults path means no defaults: a read finds nothing and creates no file.
    EXPECT_EQ(helpPath("").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(registryFiles().empty());
}

TEST_F(Defaults, TheProgramsFileLiesBesideItOrInItsInstallationsShareFolder)
{
    const std::string buildTree = m_folder.file("build/src/app");
    const std::string installed = m_folder.file("usr/bin");
    fs::create_directories(buildTree);
    fs::create_directories(installed);
    TempFolder::write(buildTree + "/" + posix::RegistryDefaults::kFileName, kDefaults);
    writeDefaults(kDefaults);

    // A defaults file lying beside the program's folder is the one chosen.
    EXPECT_EQ(posix::RegistryDefaults::ofProgram(buildTree).file(),
        buildTree + "/" + posix::RegistryDefaults::kFileName);
    // For usr/bin, the file in usr/share/tarnwick is chosen.
    EXPECT_EQ(posix::RegistryDefaults::ofProgram(installed).file(), defaultsFile());
    // With no file in either place, or an empty folder, the file name is empty.
    EXPECT_EQ(posix::RegistryDefaults::ofProgram(m_folder.file("elsewhere")).file(), "");
    EXPECT_EQ(posix::RegistryDefaults::ofProgram("").file(), "");
}

} // namespace
} // namespace tarnwick::testing
