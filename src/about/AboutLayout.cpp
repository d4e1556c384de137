#include "about/frmAboutApp.h"

#include "fade/mod_BackgroundFade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarnwick {

namespace {

// Space right of the widest text, between the description and OK, and below OK (twips).
constexpr std::int16_t kMargin = 128;

// The labels whose right edges the dialog is sized to; the caption labels, the icon and OK
// lie inside these anyway.
constexpr const char16_t* kSizingLabels[] = { u"labAppName", u"labAppTitle", u"lab_Version_value",
    u"lab_By_value", u"lab_Website_URL", u"lab_Email_address", u"labProgInfo" };

// A right edge in whole twips, rounded half to even, held in 16 bits. An edge beyond 32,767
// twips (some 22 inches of text) stops there: the dialog is then cut off on the right
// rather than refused.
std::int16_t rightEdge(const forms::Control& label)
{
    const float edge = std::nearbyint(label.Left() + label.Width());
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(edge, lowest, highest));
}

} // namespace

void frmAboutApp::Form_Activate()
{
    if (m_laidOut)
        return;
    m_laidOut = true;

    forms::Form& dialog = form();
    dialog.control(u"ico_Info").setPicture(dialog.Icon());

    std::int16_t widest = std::numeric_limits<std::int16_t>::min();
    for (const char16_t* name : kSizingLabels)
        widest = std::max(widest, rightEdge(dialog.control(name)));

    forms::Control& ok = dialog.control(u"com_OK");
    const forms::Control& description = dialog.control(u"labProgInfo");
    ok.setTop(description.Top() + description.Height() + kMargin);
    ok.setLeft(widest - ok.Width());
    dialog.setWidth(widest + kMargin + (dialog.Width() - dialog.ScaleWidth()));
    dialog.setHeight(ok.Top() + ok.Height() + kMargin + (dialog.Height() - dialog.ScaleHeight()));

    // Last: the painter leaves the dialog measuring in pixels.
    BackgroundFade(m_platform, dialog, kDialogFadeTop, kDialogFadeBottom);
}

} // namespace tarnwick
