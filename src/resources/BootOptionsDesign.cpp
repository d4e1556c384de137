#include "resources/BootOptionsDesign.h"

#include <cstdint>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

ControlDesign topMessage()
{
    ControlDesign label;
    label.kind = ControlKind::Label;
    label.name = u"lab_TopMessage";
    label.caption = u"Reboot this computer now?";
    label.left = 720;
    label.top = 120;
    label.width = 2535;
    label.height = 255;
    // Transparent, so the gradient shows behind the text.
    label.transparent = true;
    label.font = { u"MS Sans Serif", 8.25, true, false };
    return label;
}

ControlDesign pling()
{
    // The picture comes from the program's icon when the dialog loads.
    ControlDesign image;
    image.kind = ControlKind::Image;
    image.name = u"imgPling";
    image.left = 120;
    image.top = 120;
    image.width = 480;
    image.height = 480;
    image.enabled = false;
    return image;
}

ControlDesign rebootType(std::int16_t index, const char16_t* caption, int top)
{
    ControlDesign option;
    option.kind = ControlKind::OptionButton;
    option.name = u"optRebootType";
    option.index = index;
    option.caption = caption;
    option.left = 720;
    option.top = top;
    option.width = 3855;
    option.height = 255;
    option.tabIndex = index;
    return option;
}

ControlDesign okButton()
{
    // Neither default nor cancel button: Enter and Esc reach it only through the key handlers.
    ControlDesign button;
    button.kind = ControlKind::CommandButton;
    button.name = u"comOK";
    button.caption = u"&OK";
    button.left = 3480;
    button.top = 1200;
    button.width = 975;
    button.height = 375;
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
