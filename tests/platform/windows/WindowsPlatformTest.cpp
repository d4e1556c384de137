#include "platform/windows/WindowsPlatform.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Text.h"
#include "platform/win32/Win32CodePage.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Each family must be served by its Windows backend, in its own slot of the Platform: the
// slots are references, so a swapped pair of the same interface would still compile.
TEST(WindowsPlatformTest, WiresEachFamilyToItsWindowsBackendAndInstallsTheTexts)
{
    forms::AppInfo app;
    app.productName = u"Tarnwick";
    app.programFolder = u"C:\\Tarnwick";
    WindowsPlatform wired(app, win32::LastFormClosed::KeepsRunning);
    const Platform& platform = wired.platform();

    EXPECT_NE(dynamic_cast<win32::Win32Shell*>(&platform.shell), nullptr);
    EXPECT_NE(dynamic_cast<win32::Win32Sound*>(&platform.sound), nullptr);
    EXPECT_NE(dynamic_cast<win32::Win32FormsGdi*>(&platform.gdi), nullptr);
    EXPECT_NE(dynamic_cast<win32::Win32Registry*>(&platform.registry), nullptr);
    EXPECT_NE(dynamic_cast<win32::Win32Profile*>(&platform.profile), nullptr);
    EXPECT_EQ(&platform.forms, &wired.forms());
    EXPECT_NE(dynamic_cast<win32::Win32Dialogs*>(&platform.dialogs), nullptr);
    EXPECT_NE(dynamic_cast<win32::Win32Environment*>(&platform.environment), nullptr);
    EXPECT_EQ(platform.app.programFolder, u"C:\\Tarnwick");

    EXPECT_EQ(rt::upper(u"\u00e4"), u"\u00c4");
    EXPECT_NE(dynamic_cast<const win32::Win32CodePage*>(&rt::codePage()), nullptr);

    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

} // namespace
} // namespace tarnwick
