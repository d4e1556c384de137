#include "help/HelpSetting.h"
#include "launch/mod_FileOpen.h"
#include "main_window/frmMainWindow.h"
#include "platform/runtime/Text.h"
#include "settings/modRegistry.h"

namespace tarnwick {

namespace {

constexpr const char16_t* kFallbackDocuments[] = {u"\\HelpInfo.doc", u"\\VersionInfo.doc",
                                                  u"\\VersionInfo.txt"};

std::u16string readHelpPath(const Platform& platform, modRegistry& store)
{
    std::u16string path;
    store.RegValueRead(kHelpSettingLocation, helpSettingKeyPath(platform.app), kHelpSettingName,
                       kHelpSettingType, rt::Variant(u""), path);
    return path;
}

bool opened(const Platform& platform, const std::u16string& target)
{
    return ShellOpen(platform, target, u"", kWindowNormal) == kShellOpened;
}

} // namespace

void frmMainWindow::menu_Help_Click()
{
    modRegistry store(m_platform.registry, m_platform.profile);
    const std::u16string path = readHelpPath(m_platform, store);
    if (path.empty())
        return;
    if (opened(m_platform, path))
        return;
    const std::u16string& folder = m_platform.app.programFolder;
    for (const char16_t* document : kFallbackDocuments) {
        if (opened(m_platform, folder + document))
            return;
    }

    const std::u16string& product = m_platform.app.productName;
    std::u16string prompt = u"Can't find or load the help file for " + product + u".";
    prompt += rt::kCrLf;
    prompt += u"Do you wish to view the program directory?";
    const std::int32_t answer = m_platform.MsgBox(prompt, forms::kMsgExclamation | forms::kMsgYesNo,
                                                  product + u" - Help not found.");
    if (answer == forms::kAnswerYes)
        ShellOpen(m_platform, folder, u"", kWindowNormal);
}

void frmMainWindow::menu_HelpFilePathSet_Click()
{
    modRegistry store(m_platform.registry, m_platform.profile);
    const std::u16string keyPath = helpSettingKeyPath(m_platform.app);
    const std::u16string current = readHelpPath(m_platform, store);
    forms::Form& window = form();
    const std::u16string answer = m_platform.dialogs.InputBox(
        u"Help file path and name:", m_platform.app.productName + u" - Set Help file location.",
        current, window.Left(), window.Top());
    if (answer.empty())
        return;
    // Blanks only clear the setting; anything else is kept exactly as typed.
    if (rt::trim(answer).empty())
        store.RegValueDelete(kHelpSettingLocation, keyPath, kHelpSettingName);
    else
        store.RegValueWrite(kHelpSettingLocation, keyPath, kHelpSettingName, kHelpSettingType,
                            rt::Variant(answer));
}

} // namespace tarnwick
