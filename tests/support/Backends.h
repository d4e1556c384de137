#pragma once

#include "platform/winapi/Profile.h"
#include "platform/winapi/Registry.h"
#include "platform/winapi/Shell.h"
#include "platform/winapi/Sound.h"

#include <memory>
#include <string>
#include <string_view>

// The build's own backend of the Windows functions: the POSIX layer (and Qt's wave player)
// in the Linux build, Windows' own functions in the Windows build. The tables that pin
// those functions down are written once against this header and run against both; where
// the two disagree, the tables say which answer is the real one.
namespace tarnwick::testing {

/// Which backend this build tests, for messages and for the rare case a table must know.
enum class Backend { Posix, Win32 };
Backend backend();
const char* backendName();

std::unique_ptr<win::Shell> makeShell();
/// On Linux the player needs an application object; the first call makes one.
std::unique_ptr<win::Sound> makeSound();
std::unique_ptr<win::Profile> makeProfile();

/// Installs the backend's case mapping and code page for the runtime, as the program's
/// start-up does, and puts the runtime's defaults back at the end.
class BackendTexts {
public:
    BackendTexts();
    ~BackendTexts();
    BackendTexts(const BackendTexts&) = delete;
    BackendTexts& operator=(const BackendTexts&) = delete;
};

/// A registry of the test's own. On Linux a fresh store in a temporary folder; on Windows
/// the real registry, where every path the test names is put below a key of the test's own
/// in each hive it uses, and that key is deleted with all it holds at the end.
class RegistrySandbox {
public:
    RegistrySandbox();
    ~RegistrySandbox();
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    win::Registry& registry();
    /// Starts the registry afresh on the same data, as another run of the program would;
    /// handles from before are gone. Windows' registry outlives the process anyway.
    void reopen();
    /// Where `path` (levels separated by backslashes) lies inside the sandbox.
    std::string keyPath(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// The folder of the running test executable, where its helper programs are built.
std::string testProgramFolder();

/// Sets a variable of this process's environment, which the programs it starts inherit.
void setEnvironment(const std::string& name, const std::string& value);

} // namespace tarnwick::testing
