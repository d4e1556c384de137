/*
 * Supplies the Windows versions of the test backend functions: factories for the Win32 shell,
 * sound and profile, text tables for the life of a BackendTexts, and a registry sandbox. A sandbox
 * gets one name for its lifetime, builds key paths below kSandboxes from it, and deletes that
 * name's tree from four hives when it ends. It also finds the folder of the running test program
 * and sets environment variables.
 */
#include "support/Backends.h"

#include "app/windows/WindowsTexts.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/UniqueKey.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace tarnwick::testing {

namespace {

// Every sandbox of every test run lies below this key, one key per sandbox.
constexpr const char* kSandboxes = "Software\\TarnwickTests";

std::string uniqueSandboxName()
{
    // Atomic so sandboxes made on several threads get distinct numbers; the process id keeps
    // separate test runs apart, giving names like "4120-1", "4120-2".
    static std::atomic<int> counter { 0 };
    return std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

void deleteSandbox(::HKEY hive, const std::string& name)
{
    ::HKEY opened = nullptr;
    // A hive that holds no sandbox parent key is skipped.
    if (::RegOpenKeyExA(hive, kSandboxes, 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS)
        return;
    const win32::UniqueKey sandboxes(opened);
    ::RegDeleteTreeA(sandboxes.get(), name.c_str());
    // Only removes the parent when no other sandbox is left in it.
    ::RegDeleteKeyA(hive, kSandboxes);
}

} // namespace

Backend backend() { return Backend::Win32; }

const char* backendName() { return "Windows functions"; }

std::unique_ptr<win::Shell> makeShell() { return std::make_unique<win32::Win32Shell>(); }

std::unique_ptr<win::Sound> makeSound() { return std::make_unique<win32::Win32Sound>(); }

std::unique_ptr<win::Profile> makeProfile() { return std::make_unique<win32::Win32Profile>(); }

BackendTexts::BackendTexts() { installWindowsTexts(); }

BackendTexts::~BackendTexts()
{
    // Clears the installed case mapping and code page so later code does not keep using them.
    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

struct RegistrySandbox::State {
    // Drawn once per sandbox, so keyPath and the destructor's deletion use the same name.
    std::string name = uniqueSandboxName();
    win32::Win32Registry registry;
};

RegistrySandbox::RegistrySandbox()
    : m_state(std::make_unique<State>())
{
}

RegistrySandbox::~RegistrySandbox()
{
    for (::HKEY hive : { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS })
        deleteSandbox(hive, m_state->name);
}

win::Registry& RegistrySandbox::registry() { return m_state->registry; }

void RegistrySandbox::reopen() { }

std::string RegistrySandbox::keyPath(std::string_view path) const
{
    // E.g. keyPath("A\\B") gives "Software\\TarnwickTests\\<name>\\A\\B"; an empty path gives the
    // sandbox key itself.
    std::string full = std::string(kSandboxes) + "\\" + m_state->name;
    if (!path.empty())
        full += "\\" + std::string(path);
    return full;
}

std::string testProgramFolder()
{
    wchar_t buffer[MAX_PATH] {};
    // A null module gives the running executable's path; only the `length` characters written are
    // kept.
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(std::wstring(buffer, length)).parent_path().string();
}

void setEnvironment(const std::string& name, const std::string& value)
{
    // Sets the C runtime's copy and the system's, which started programs inherit.
    ::_putenv_s(name.c_str(), value.c_str());
}

} // namespace tarnwick::testing
