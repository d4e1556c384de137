#include "resources/AboutAppDesign.h"

#include "resources/DesignBuilder.h"

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// A label the gradient shows through.
ControlDesign label(
    const char16_t* name, const char16_t* caption, int left, int top, int width, int height)
{
    ControlDesign design
        = placedControl(ControlKind::Label, name, caption, left, top, width, height);
    design.transparent = true;
    return design;
}

// A transparent label whose size follows its caption.
ControlDesign fittingLabel(
    const char16_t* name, const char16_t* caption, int left, int top, int width, int height)
{
    ControlDesign design = label(name, caption, left, top, width, height);
    design.autoSize = true;
    return design;
}

// Blue, underlined and with a pointing hand, so that the address reads as something to click.
ControlDesign linkLabel(
    const char16_t* name, const char16_t* placeholder, int left, int top, int width)
{
    ControlDesign design = fittingLabel(name, placeholder, left, top, width, 195);
    design.foreColour = 0xFF0000;
    design.font = { u"MS Sans Serif", 8.25, false, true };
    design.pointer = forms::MousePointer::PointingHand;
    return design;
}

ControlDesign okButton()
{
    ControlDesign button
        = placedControl(ControlKind::CommandButton, u"com_OK", u"&OK", 120, 1800, 615, 375);
    button.tabIndex = 0;
    return button;
}

ControlDesign appName()
{
    ControlDesign name = fittingLabel(u"labAppName", u"Application title.", 120, 0, 1815, 345);
    name.font = { u"Arial Narrow", 14.25, true, false };
    return name;
}

forms::FormDesign build()
{
    forms::FormDesign design;
    design.name = u"frmAboutApp";
    design.caption = u"About this application.";
    design.clientWidth = 2790;
    design.clientHeight = 2280;
    design.border = forms::BorderStyle::FixedSingle;
    design.minButton = false;
    design.maxButton = false;
    design.startUpPosition = forms::StartUpPosition::CenterOwner;
    design.autoRedraw = true;
    // The image's picture is always given at run time, from the dialog's icon.
    design.controls = {
        okButton(),
        linkLabel(u"lab_Email_address", u"Email address", 1440, 1320, 1050),
        linkLabel(u"lab_Website_URL", u"Web URL", 1440, 1080, 540),
        fittingLabel(u"lab_By_value", u"Me", 1440, 840, 225, 195),
        fittingLabel(u"lab_Version_value", u"#.##.####", 1440, 600, 825, 195),
        label(u"lab_Email", u"Email:", 720, 1320, 930, 195),
        label(u"lab_Website", u"Website:", 720, 1080, 930, 195),
        label(u"lab_By", u"By:", 720, 840, 930, 195),
        label(u"lab_Version", u"Version:", 720, 600, 930, 195),
        placedControl(ControlKind::Image, u"ico_Info", u"", 120, 360, 480, 480),
        fittingLabel(u"labAppTitle", u"Application title.", 720, 360, 1110, 195),
        fittingLabel(u"labProgInfo", u"Program information.", 120, 1560, 1440, 195),
        appName(),
    };
    return design;
}

} // namespace

const forms::FormDesign& aboutAppDesign()
{
    static const forms::FormDesign design = build();
    return design;
}

} // namespace tarnwick::resources
