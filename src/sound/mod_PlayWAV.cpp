#include "sound/mod_PlayWAV.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

namespace tarnwick {

namespace {

constexpr std::int16_t kHandedOn = -1;
constexpr std::int16_t kNotHandedOn = 0;

constexpr std::u16string_view kTitleSuffix = u" - Sound file error.";

std::u16string wrongEndingPrompt(const std::u16string& soundFile)
{
    using namespace rt;
    Text prompt = u"Can't play this wave file, wrong .wav extent passed to function.";
    prompt += kCr;
    prompt += u"PlayWAV(";
    prompt += u'"';
    prompt += soundFile;
    prompt += u'"';
    prompt += u", ...";
    return prompt;
}

std::u16string failurePrompt(const rt::RuntimeError& failure)
{
    using namespace rt;
    Text prompt = failure.description();
    prompt += kCrLf;
    prompt += kTab;
    prompt += u"Err ";
    prompt += digits(failure.number());
    return prompt;
}

} // namespace

std::int16_t PlayWAV(
    const Platform& platform, std::u16string soundFile, WavLoop loop, WavErrors errors)
{
    const bool showErrors = errors != WavErrors::Silent;
    const std::u16string title = platform.app.productName + std::u16string(kTitleSuffix);
    try {
        // An empty name is let through on purpose: it asks the player to stop the current sound.
        if (rt::upper(rt::right(soundFile, 4)) != u".DAT") {
            if (!(rt::upper(rt::right(soundFile, 4)) == u".WAV" || soundFile.empty())) {
                if (showErrors)
                    platform.MsgBox(wrongEndingPrompt(soundFile), forms::kMsgExclamation, title);
                return kNotHandedOn;
            }
        }
        // Only SND_ASYNC and SND_LOOP: without SND_NODEFAULT a file the player cannot find
        // still gives the system's default sound, so a cue is never silent.
        const win::DWORD flags
            = loop != WavLoop::Once ? (win::SND_ASYNC | win::SND_LOOP) : win::SND_ASYNC;
        const std::string name = rt::toAnsi(soundFile);
        platform.sound.PlaySoundA(name.c_str(), 0, flags);
        return kHandedOn;
    } catch (const rt::RuntimeError& failure) {
        if (showErrors)
            platform.MsgBox(failurePrompt(failure), forms::kMsgOkOnly, title);
        return kNotHandedOn;
    }
}

} // namespace tarnwick
