/*
 * Describes the about dialog as a static form design whose sizes are in twips: an OK button, an
 * icon image, caption labels with value labels beside them, and two title labels. The builders
 * stack on one another. label gives a transparent label 195 high, fittingLabel adds auto-size, and
 * linkLabel adds link styling, so each entry in the control table stays one line. aboutAppDesign
 * builds the design once and hands back the same object each time.
 */
#include "resources/AboutAppDesign.h"

#include <iterator>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// A label the gradient shows through.
constexpr ControlDesign label(
    std::u16string_view name, std::u16string_view caption, int left, int top, int width)
{
    return { .kind = ControlKind::Label,
        .name = name,
        .caption = caption,
        .left = left,
        .top = top,
        .width = width,
        .height = 195,
        .transparent = true };
}

// A transparent label whose size follows its caption.
constexpr ControlDesign fittingLabel(
    std::u16string_view name, std::u16string_view caption, int left, int top, int width)
{
    ControlDesign design = label(name, caption, left, top, width);
    design.autoSize = true;
    return design;
}

// Blue, underlined and with a pointing hand, so that the address reads as something to click.
constexpr ControlDesign linkLabel(
    std::u16string_view name, std::u16string_view placeholder, int left, int top, int width)
{
    ControlDesign design = fittingLabel(name, placeholder, left, top, width);
    // Windows colours are stored blue-green-red, so 0xFF0000 is full blue.
    design.foreColour = 0xFF0000;
    design.font = { u"MS Sans Serif", 8.25, false, true };
    design.pointer = forms::MousePointer::PointingHand;
    return design;
}

constexpr ControlDesign appName()
{
    // It starts at 345 high instead of the usual 195, to fit its 14.25-point bold font. Auto-size
    // stays on from fittingLabel.
    ControlDesign design = fittingLabel(u"labAppName", u"Application title.", 120, 0, 1815);
    design.height = 345;
    design.font = { u"Arial Narrow", 14.25, true, false };
    return design;
}

// Each value label sits at left 1440 on the same row as its caption at left 720. For example,
// Version is at top 600 and Website at 1080, so the rows step down by 240.
constexpr ControlDesign kControls[] = {
    { .kind = ControlKind::CommandButton,
        .name = u"com_OK",
        .caption = u"&OK",
        .left = 120,
        .top = 1800,
        .width = 615,
        .height = 375,
        .tabIndex = 0 },
    linkLabel(u"lab_Email_address", u"Email address", 1440, 1320, 1050),
    linkLabel(u"lab_Website_URL", u"Web URL", 1440, 1080, 540),
    fittingLabel(u"lab_By_value", u"Me", 1440, 840, 225),
    fittingLabel(u"lab_Version_value", u"#.##.####", 1440, 600, 825),
    label(u"lab_Email", u"Email:", 720, 1320, 930),
    label(u"lab_Website", u"Website:", 720, 1080, 930),
    label(u"lab_By", u"By:", 720, 840, 930),
    label(u"lab_Version", u"Version:", 720, 600, 930),
    // Its picture is always given at run time, from the dialog's icon.
    { .kind = ControlKind::Image,
        .name = u"ico_Info",
        .left = 120,
        .top = 360,
        .width = 480,
        .height = 480 },
    fittingLabel(u"labAppTitle", u"Application title.", 720, 360, 1110),
    fittingLabel(u"labProgInfo", u"Program information.", 120, 1560, 1440),
    appName(),
};

} // namespace

const forms::FormDesign& aboutAppDesign()
{
    // The static is built on the first call from the kControls range. Every later call returns
    // this same design.
    static const forms::FormDesign design {
        .name = u"frmAboutApp",
        .caption = u"About this application.",
        .clientWidth = 2790,
        .clientHeight = 2280,
        .border = forms::BorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .startUpPosition = forms::StartUpPosition::CenterOwner,
        .autoRedraw = true,
        .controls = { std::begin(kControls), std::end(kControls) },
    };
    return design;
}

} // namespace tarnwick::resources
