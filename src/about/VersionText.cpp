#include "about/VersionText.h"

#include "platform/runtime/Variant.h"

namespace tarnwick {

namespace {

// Fixed at release time by hand, not taken from the build clock, so that every copy of
// one version reads the same.
constexpr rt::TextView kBuildStamp = u"16/12/2025, 12:30pm";

} // namespace

rt::Text VersionText(std::int32_t major, std::int32_t minor, std::int32_t revision)
{
    rt::Text text = rt::digits(major);
    text += u".";
    text += rt::formatPicture(minor, u"##00");
    text += u".";
    text += rt::formatPicture(revision, u"##0000");
    text += u"  (";
    text += kBuildStamp;
    text += u")";
    return text;
}

} // namespace tarnwick
