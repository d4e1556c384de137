#include "platform/linux/LinuxPlatform.h"

#include "platform/posix/RegistryFolder.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Text.h"
#include "support/TempFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarnwick {
namespace {

// Each family must be served by its Linux backend, in its own slot of the Platform: the slots
// are references, so a swapped pair of the same interface would still compile.
TEST(LinuxPlatformTest, WiresEachFamilyToItsLinuxBackendAndInstallsTheTexts)
{
    int argc = 1;
    char name[] = "linux_platform_test";
    char* argv[] = { name, nullptr };
    QApplication application(argc, argv);
    // Keeps the settings store, should anything open it, out of the user's own.
    const testing::TempFolder store;
    ::setenv(posix::RegistryFolder::kVariable, store.path().c_str(), 1);

    forms::AppInfo app;
    app.productName = u"Tarnwick";
    app.programFolder = u"/opt/tarnwick";
    LinuxPlatform wired(app);
    const Platform& platform = wired.platform();

    EXPECT_NE(dynamic_cast<posix::PosixShell*>(&platform.shell), nullptr);
    EXPECT_NE(dynamic_cast<posix::ModuleSound*>(&platform.sound), nullptr);
    EXPECT_NE(dynamic_cast<qt::QtGdi*>(&platform.gdi), nullptr);
    EXPECT_NE(dynamic_cast<posix::PosixRegistry*>(&platform.registry), nullptr);
    EXPECT_NE(dynamic_cast<posix::PosixProfile*>(&platform.profile), nullptr);
    EXPECT_NE(dynamic_cast<qt::QtFormsHost*>(&platform.forms), nullptr);
    EXPECT_NE(dynamic_cast<qt::QtDialogs*>(&platform.dialogs), nullptr);
    EXPECT_NE(dynamic_cast<posix::PosixEnvironment*>(&platform.environment), nullptr);
    EXPECT_EQ(platform.app.programFolder, u"/opt/tarnwick");
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tarnwick"));

    EXPECT_EQ(rt::upper(u"\u00e4\u03c3"), u"\u00c4\u03a3");
    EXPECT_EQ(&rt::codePage(), &rt::utf8CodePage());

    rt::installCaseMapping(nullptr);
    ::unsetenv(posix::RegistryFolder::kVariable);
}

} // namespace
} // namespace tarnwick
