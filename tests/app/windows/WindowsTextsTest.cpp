/*
 * Checks that installWindowsTexts installs the system's case mapping and code page. Upper-casing ä
 * needs a mapping beyond ASCII.
 */
#include "app/windows/WindowsTexts.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Text.h"
#include "platform/win32/Win32CodePage.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(WindowsTextsTest, InstallsTheSystemsCaseMappingAndCodePage)
{
    installWindowsTexts();
    EXPECT_EQ(rt::upper(u"\u00e4"), u"\u00c4");
    EXPECT_NE(dynamic_cast<const win32::Win32CodePage*>(&rt::codePage()), nullptr);

    // Both are reset to null so that later tests do not inherit them.
    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

} // namespace
} // namespace tarnwick
