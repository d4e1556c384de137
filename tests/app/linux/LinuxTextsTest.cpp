#include "app/linux/LinuxTexts.h"

#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Stands for whatever code page was installed before, so that UTF-8 afterwards shows the
// install and not the runtime's own default.
class OtherCodePage final : public rt::CodePage {
public:
    std::string toAnsi(std::u16string_view) const override { return {}; }
    std::u16string fromAnsi(std::string_view) const override { return {}; }
};

TEST(LinuxTextsTest, InstallsGlibCaseMappingAndUtf8)
{
    const OtherCodePage before;
    rt::installCodePage(&before);

    installLinuxTexts();
    EXPECT_EQ(rt::upper(u"\u00e4\u03c3"), u"\u00c4\u03a3");
    EXPECT_EQ(&rt::codePage(), &rt::utf8CodePage());

    rt::installCaseMapping(nullptr);
    rt::installCodePage(nullptr);
}

} // namespace
} // namespace tarnwick
