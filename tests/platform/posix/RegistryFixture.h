#pragma once

#include "platform/posix/PosixRegistry.h"
#include "platform/posix/RegistryFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tarnwick::testing {

/// A real registry whose stores live in a temporary folder named by the environment,
/// with short helpers for the calls most tests make.
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv(posix::RegistryFolder::kVariable, m_folder.path().c_str(), 1);
        m_registry = std::make_unique<posix::PosixRegistry>();
    }
    void TearDown() override { unsetenv(posix::RegistryFolder::kVariable); }

    std::string machineFile() const { return m_folder.file(posix::RegistryFolder::kMachineFile); }
    std::string userFile() const { return m_folder.file(posix::RegistryFolder::kUserFile); }

    // A fresh registry on the same folder, as another run of the program would have.
    void reopen() { m_registry = std::make_unique<posix::PosixRegistry>(); }

    win::HKEY create(win::HKEY parent, const char* path)
    {
        win::HKEY key = 0;
        EXPECT_EQ(m_registry->RegCreateKeyExA(
                      parent, path, 0, nullptr, 0, win::KEY_ALL_ACCESS, nullptr, &key, nullptr),
            0)
            << path;
        return key;
    }

    win::LONG set(win::HKEY key, const char* name, win::DWORD type, const std::string& bytes)
    {
        return m_registry->RegSetValueExA(key, name, 0, type,
            reinterpret_cast<const win::BYTE*>(bytes.data()),
            static_cast<win::DWORD>(bytes.size()));
    }

    struct Read {
        win::LONG answer = -1;
        win::DWORD type = 0;
        std::string bytes;
    };
    // Asks for the size first, then for the data, as careful callers do.
    Read query(win::HKEY key, const char* name)
    {
        Read read;
        win::DWORD size = 0;
        read.answer = m_registry->RegQueryValueExA(key, name, nullptr, &read.type, nullptr, &size);
        if (read.answer != 0) {
            return read;
        }
        read.bytes.assign(size, '\0');
        read.answer = m_registry->RegQueryValueExA(
            key, name, nullptr, &read.type, reinterpret_cast<win::BYTE*>(read.bytes.data()), &size);
        read.bytes.resize(size);
        return read;
    }

    // A value under a path of the local machine hive, read through a key opened to read.
    Read queryAt(const char* path, const char* name)
    {
        win::HKEY key = 0;
        Read read;
        read.answer = m_registry->RegOpenKeyExA(
            win::HKEY_LOCAL_MACHINE, path, 0, win::KEY_QUERY_VALUE, &key);
        if (read.answer == 0) {
            read = query(key, name);
            m_registry->RegCloseKey(key);
        }
        return read;
    }

    TempFolder m_folder;
    std::unique_ptr<posix::PosixRegistry> m_registry;
};

} // namespace tarnwick::testing
