#include "app/windows/WindowsTexts.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/win32/Win32CaseMapping.h"
#include "platform/win32/Win32CodePage.h"

namespace tarnwick {

void installWindowsTexts()
{
    // Stateless, and needed for as long as the process runs.
    static const win32::Win32CaseMapping caseMapping;
    static const win32::Win32CodePage codePage;
    rt::installCaseMapping(&caseMapping);
    rt::installCodePage(&codePage);
}

} // namespace tarnwick
