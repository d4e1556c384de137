/*
 * Carries out the two help commands on a settings store built over the registry and profile
 * families. ShowHelp reads the saved help path and tries it, then a fixed list of documents in the
 * program folder, through ShellOpen, counting only kShellOpened as a success; when every attempt
 * fails it asks, in a yes/no box, whether to open the program folder. SetHelpLocation shows the
 * saved path in an input box and writes, deletes or keeps the value according to the answer. Both
 * read through readHelpPath, so they agree on the key, name, type and default.
 */
#include "help/HelpCommands.h"

#include "help/HelpSetting.h"
#include "launch/mod_FileOpen.h"
#include "platform/runtime/Text.h"
#include "settings/modRegistry.h"

namespace tarnwick {

namespace {

// Tried in this order once the saved path fails. Each begins with a backslash because
// programFolder carries no trailing separator: "C:\Prog" gives "C:\Prog\HelpInfo.doc".
constexpr const char16_t* kFallbackDocuments[]
    = { u"\\HelpInfo.doc", u"\\VersionInfo.doc", u"\\VersionInfo.txt" };

// The empty text passed here is the read's default value.
std::u16string readHelpPath(const Platform& platform, modRegistry& store)
{
    std::u16string path;
    store.RegValueRead(kHelpSettingLocation, helpSettingKeyPath(platform.app), kHelpSettingName,
        kHelpSettingType, rt::Variant(u""), path);
    return path;
}

bool opened(const Platform& platform, const std::u16string& target)
{
    return ShellOpen(platform, target, u"", WindowMode::Normal) == kShellOpened;
}

} // namespace

void ShowHelp(const Platform& platform)
{
    modRegistry store(platform.registry, platform.profile);
    const std::u16string path = readHelpPath(platform, store);
    // An empty path ends the command silently: neither the fallback documents nor the prompt are
    // tried.
    if (path.empty())
        return;
    if (opened(platform, path))
        return;
    const std::u16string& folder = platform.app.programFolder;
    for (const char16_t* document : kFallbackDocuments) {
        if (opened(platform, folder + document))
            return;
    }

    const std::u16string& product = platform.app.productName;
    std::u16string prompt = u"Can't find or load the help file for " + product + u".";
    prompt += rt::kCrLf;
    prompt += u"Do you wish to view the program directory?";
    // Only a Yes answer opens the folder; any other answer ends the command.
    const std::int32_t answer = platform.MsgBox(
        prompt, forms::kMsgExclamation | forms::kMsgYesNo, product + u" - Help not found.");
    if (answer == forms::kAnswerYes)
        ShellOpen(platform, folder, u"", WindowMode::Normal);
}

void SetHelpLocation(const Platform& platform, const forms::Form& owner)
{
    modRegistry store(platform.registry, platform.profile);
    const std::u16string keyPath = helpSettingKeyPath(platform.app);
    const std::u16string current = readHelpPath(platform, store);
    const std::u16string answer = platform.dialogs.InputBox(u"Help file path and name:",
        platform.app.productName + u" - Set Help file location.", current, owner.Left(),
        owner.Top());
    // An empty answer changes nothing, so erasing the box does not clear the setting; only typing
    // blanks does.
    if (answer.empty())
        return;
    // Blanks only clear the setting; anything else is kept exactly as typed.
    if (rt::trim(answer).empty())
        store.RegValueDelete(kHelpSettingLocation, keyPath, kHelpSettingName);
    else
        store.RegValueWrite(
            kHelpSettingLocation, keyPath, kHelpSettingName, kHelpSettingType, rt::Variant(answer));
}

} // namespace tarnwick
