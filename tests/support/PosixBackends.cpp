/*
 * Supplies the Linux build's backends for the shared tables: the POSIX shell, profile and
 * registry, and Qt's wave player. The registry sandbox points the registry folder variable at a
 * temporary folder for its lifetime and then restores the old value, so the store a test writes
 * never touches the user's own.
 */
#include "support/Backends.h"

#include "app/linux/LinuxTexts.h"
#include "platform/posix/PosixProfile.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixShell.h"
#include "platform/posix/RegistryFolder.h"
#include "platform/qt/sound/QtSound.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "support/TempFolder.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace tarnwick::testing {

namespace {

// Qt's player loads and plays on an application's event loop.
void ensureApplication()
{
    // Only one application object may exist, and another test or the forms runtime may have made
    // it already.
    if (QCoreApplication::instance() != nullptr)
        return;
    // Static because QCoreApplication keeps its argc and argv references for its whole life; the
    // application then lasts until the process ends.
    static int argc = 1;
    static char name[] = "tarnwick_tests";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
}

} // namespace

Backend backend() { return Backend::Posix; }

const char* backendName() { return "POSIX layer"; }

std::unique_ptr<win::Shell> makeShell() { return std::make_unique<posix::PosixShell>(); }

std::unique_ptr<win::Sound> makeSound()
{
    ensureApplication();
    return std::make_unique<qt::QtSound>();
}

std::unique_ptr<win::Profile> makeProfile() { return std::make_unique<posix::PosixProfile>(); }

BackendTexts::BackendTexts() { installLinuxTexts(); }

BackendTexts::~BackendTexts()
{
    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

struct RegistrySandbox::State {
    TempFolder folder;
    std::optional<std::string> savedVariable;
    std::unique_ptr<posix::PosixRegistry> registry;
};

RegistrySandbox::RegistrySandbox()
    : m_state(std::make_unique<State>())
{
    // The variable's earlier value is kept before it is overwritten, so the destructor can restore
    // it, or unset it when there was none.
    if (const char* saved = std::getenv(posix::RegistryFolder::kVariable))
        m_state->savedVariable = saved;
    ::setenv(posix::RegistryFolder::kVariable, m_state->folder.path().c_str(), 1);
    m_state->registry = std::make_unique<posix::PosixRegistry>();
}

RegistrySandbox::~RegistrySandbox()
{
    // The registry goes first, while the variable still names its folder and before that folder is
    // removed along with State.
    m_state->registry.reset();
    if (m_state->savedVariable)
        ::setenv(posix::RegistryFolder::kVariable, m_state->savedVariable->c_str(), 1);
    else
        ::unsetenv(posix::RegistryFolder::kVariable);
}

win::Registry& RegistrySandbox::registry() { return *m_state->registry; }

void RegistrySandbox::reopen()
{
    // Made anew at the same address, so the tests' references to it stay good.
    posix::PosixRegistry* registry = m_state->registry.get();
    // The destructor and default constructor run in place, so the unique_ptr keeps owning the same
    // object throughout.
    std::destroy_at(registry);
    std::construct_at(registry);
}

// The store is the test's own, so every path is already inside it.
std::string RegistrySandbox::keyPath(std::string_view path) const { return std::string(path); }

std::string testProgramFolder()
{
    // /proc/self/exe links to the running executable, so its parent is the folder the helper
    // programs are built into.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

void setEnvironment(const std::string& name, const std::string& value)
{
    ::setenv(name.c_str(), value.c_str(), 1);
}

} // namespace tarnwick::testing
