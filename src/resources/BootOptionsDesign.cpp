#include "resources/BootOptionsDesign.h"

#include <cstdint>
#include <iterator>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

constexpr ControlDesign rebootType(std::int16_t index, std::u16string_view caption, int top)
{
    return { .kind = ControlKind::OptionButton,
        .name = u"optRebootType",
        .index = index,
        .caption = caption,
        .left = 720,
        .top = top,
        .width = 3855,
        .height = 255,
        .tabIndex = index };
}

constexpr ControlDesign selected(ControlDesign option)
{
    option.value = true;
    return option;
}

constexpr ControlDesign kControls[] = {
    // Transparent, so the gradient shows behind the text.
    { .kind = ControlKind::Label,
        .name = u"lab_TopMessage",
        .caption = u"Reboot this computer now?",
        .left = 720,
        .top = 120,
        .width = 2535,
        .height = 255,
        .font = { u"MS Sans Serif", 8.25, true, false },
        .transparent = true },
    // The picture comes from the program's icon when the dialog loads.
    { .kind = ControlKind::Image,
        .name = u"imgPling",
        .left = 120,
        .top = 120,
        .width = 480,
        .height = 480,
        .enabled = false },
    rebootType(0, u"Reboot now, with warning if unsaved data found.", 360),
    rebootType(1, u"Reboot now,unsaved data will be lost.", 600),
    selected(rebootType(2, u"Cancel. Don't reboot now.", 840)),
    // Neither default nor cancel button: Enter and Esc reach it only through the key handlers.
    { .kind = ControlKind::CommandButton,
        .name = u"comOK",
        .caption = u"&OK",
        .left = 3480,
        .top = 1200,
        .width = 975,
        .height = 375,
        .tabIndex = 3 },
};

} // namespace

const forms::FormDesign& bootOptionsDesign()
{
    static const forms::FormDesign design {
        .name = u"frmBootOptions",
        .caption = u"Computer boot type.",
        .clientWidth = 4545,
        .clientHeight = 1695,
        .border = forms::BorderStyle::FixedDialog,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .startUpPosition = forms::StartUpPosition::CenterOwner,
        // The gradient is drawn once into the form's image and read back for the options.
        .autoRedraw = true,
        .keyPreview = false,
        .controls = { std::begin(kControls), std::end(kControls) },
    };
    return design;
}

} // namespace tarnwick::resources
