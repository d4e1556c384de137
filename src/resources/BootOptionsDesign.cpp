#include "resources/BootOptionsDesign.h"

#include "resources/DesignBuilder.h"

#include <cstdint>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

ControlDesign topMessage()
{
    ControlDesign label = placedControl(
        ControlKind::Label, u"lab_TopMessage", u"Reboot this computer now?", 720, 120, 2535, 255);
    // Transparent, so the gradient shows behind the text.
    label.transparent = true;
    label.font = { u"MS Sans Serif", 8.25, true, false };
    return label;
}

ControlDesign pling()
{
    // The picture comes from the program's icon when the dialog loads.
    ControlDesign image = placedControl(ControlKind::Image, u"imgPling", u"", 120, 120, 480, 480);
    image.enabled = false;
    return image;
}

ControlDesign rebootType(std::int16_t index, const char16_t* caption, int top)
{
    ControlDesign option
        = placedControl(ControlKind::OptionButton, u"optRebootType", caption, 720, top, 3855, 255);
    option.index = index;
    option.tabIndex = index;
    return option;
}

ControlDesign okButton()
{
    // Neither default nor cancel button: Enter and Esc reach it only through the key handlers.
    ControlDesign button
        = placedControl(ControlKind::CommandButton, u"comOK", u"&OK", 3480, 1200, 975, 375);
    button.tabIndex = 3;
    return button;
}

forms::FormDesign build()
{
    forms::FormDesign design;
    design.name = u"frmBootOptions";
    design.caption = u"Computer boot type.";
    design.clientWidth = 4545;
    design.clientHeight = 1695;
    design.border = forms::BorderStyle::FixedDialog;
    design.minButton = false;
    design.maxButton = false;
    design.showInTaskbar = false;
    design.startUpPosition = forms::StartUpPosition::CenterOwner;
    // The gradient is drawn once into the form's image and read back for the options.
    design.autoRedraw = true;
    design.keyPreview = false;

    ControlDesign cancel = rebootType(2, u"Cancel. Don't reboot now.", 840);
    cancel.value = true;
    design.controls = {
        topMessage(),
        pling(),
        rebootType(0, u"Reboot now, with warning if unsaved data found.", 360),
        rebootType(1, u"Reboot now,unsaved data will be lost.", 600),
        cancel,
        okButton(),
    };
    return design;
}

} // namespace

const forms::FormDesign& bootOptionsDesign()
{
    static const forms::FormDesign design = build();
    return design;
}

} // namespace tarnwick::resources
