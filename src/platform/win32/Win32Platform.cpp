/*
 * Owns every Windows backend and gives one Platform references to them, installing the runtime's
 * case mapping and code page for the object's lifetime.
 */
#include "platform/win32/Win32Platform.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/win32/forms/Win32ProgramFolder.h"

namespace tarnwick::win32 {

namespace {

// The runtime's texts must follow the system's rules before anything reads a text, the
// application information included.
const forms::AppInfo& installed(const Win32CaseMapping& caseMapping, const Win32CodePage& codePage,
    const Win32Platform::AppInfoReader& readAppInfo, forms::AppInfo& app)
{
    rt::installCaseMapping(&caseMapping);
    rt::installCodePage(&codePage);
    app = readAppInfo(programFolder());
    return app;
}

} // namespace

// installed runs within the last member's initializer, so m_app is filled before Platform takes
// its reference.
Win32Platform::Win32Platform(const AppInfoReader& readAppInfo, LastFormClosed lastClosed)
    : m_forms(lastClosed)
    , m_gdi(m_forms)
    , m_dialogs(m_forms.scale())
    , m_platform { m_shell, m_sound, m_gdi, m_registry, m_profile, m_forms, m_dialogs,
        m_environment, installed(m_caseMapping, m_codePage, readAppInfo, m_app) }
{
}

Win32Platform::~Win32Platform()
{
    // This body runs before the members die, so the runtime never points at a destroyed mapping.
    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

} // namespace tarnwick::win32
