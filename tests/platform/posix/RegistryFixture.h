#pragma once

#include "platform/posix/PosixRegistry.h"
#include "platform/posix/RegistryFolder.h"
#include "support/RegistryCalls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tarnwick::testing {

/// A real registry whose stores live in a temporary folder named by the environment, for
/// what only the POSIX layer has: its store files.
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv(posix::RegistryFolder::kVariable, m_folder.path().c_str(), 1);
        reopen();
    }
    void TearDown() override { unsetenv(posix::RegistryFolder::kVariable); }

    std::string machineFile() const { return m_folder.file(posix::RegistryFolder::kMachineFile); }
    std::string userFile() const { return m_folder.file(posix::RegistryFolder::kUserFile); }

    // A fresh registry on the same folder, as another run of the program would have.
    void reopen()
    {
        m_calls.reset();
        m_registry = std::make_unique<posix::PosixRegistry>();
        m_calls = std::make_unique<RegistryCalls>(*m_registry);
    }

    // A value under a path of the local machine hive, read through a key opened to read.
    RegistryCalls::Read queryAt(const std::string& path, const char* name)
    {
        return m_calls->queryAt(win::HKEY_LOCAL_MACHINE, path, name);
    }

    TempFolder m_folder;
    std::unique_ptr<posix::PosixRegistry> m_registry;
    std::unique_ptr<RegistryCalls> m_calls;
};

} // namespace tarnwick::testing
