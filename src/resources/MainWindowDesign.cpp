/*
 * Lays out the main window's static design: five command buttons stacked one above another, a
 * hidden timer, and a hidden menu whose audio submenu lists ten tunes. The commandButton and tune
 * builders fix the fields every row shares, so the tables spell out only what differs. The design
 * takes its caption from the product name and its icon from programIcon. It is built once, on the
 * first call, and returned by reference.
 */
#include "resources/MainWindowDesign.h"

#include "resources/ProgramIcon.h"
#include "resources/VersionInfo.h"

#include <iterator>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::MenuDesign;

// Every button is 1815 wide at left 120. With the 2055 client width, that leaves 120 twips on each
// side.
constexpr ControlDesign commandButton(
    std::u16string_view name, std::u16string_view caption, int top, int tabIndex)
{
    return { .kind = ControlKind::CommandButton,
        .name = name,
        .caption = caption,
        .left = 120,
        .top = top,
        .width = 1815,
        .height = 375,
        .tabIndex = tabIndex };
}

// The button tops step by 480, which is the 375 height plus a 105 gap. The last button ends at
// 2040 + 375 = 2415, leaving 120 below it in the 2535 client height.
constexpr ControlDesign kControls[] = {
    commandButton(u"comStopAudio", u"Sto&p audio", 120, 0),
    commandButton(u"comStartAudio", u"Star&t audio", 600, 1),
    commandButton(u"comAudioTest", u"Audio t&est  (Play)", 1080, 2),
    commandButton(u"comDeviceManager", u"Device &manager", 1560, 3),
    commandButton(u"comRebootComputer", u"&Reboot computer", 2040, 4),
    // Enabled with no interval: it ticks only once the audio test gives it one.
    { .kind = ControlKind::Timer,
        .name = u"timAudioTimer",
        .enabled = true,
        .visible = false,
        .interval = 0 },
};

constexpr MenuDesign tune(std::int16_t index, std::u16string_view caption)
{
    // Only index 0 is checked, so "5 beeps then stops" is the tune ticked in the design.
    return { .name = u"menu_AudioType", .index = index, .caption = caption, .checked = index == 0 };
}

constexpr MenuDesign kTunes[] = {
    tune(0, u"5 &beeps then stops"),
    tune(1, u"Tune &1"),
    tune(2, u"Tune &2"),
    tune(3, u"Tune &3"),
    tune(4, u"Tune &4"),
    tune(5, u"Tune &5"),
    tune(6, u"Tune &6"),
    tune(7, u"Tune &7"),
    tune(8, u"Tune &8"),
    tune(9, u"Tune &9"),
};

constexpr MenuDesign kPopupItems[] = {
    { .name = u"menu_About", .caption = u"&About this application" },
    { .name = u"menu_Help", .caption = u"Application &help" },
    { .name = u"menu_MenuBar01", .caption = u"-" },
    { .name = u"menu_AudioList", .caption = u"&Audio test tune", .children = kTunes },
    { .name = u"menu_HelpFilePathSet", .caption = u"Set path to help file", .visible = false },
};

constexpr MenuDesign kMenus[] = {
    { .name = u"menu", .caption = u"&Menu", .visible = false, .children = kPopupItems },
};

} // namespace

const forms::FormDesign& mainWindowDesign()
{
    // The static is built on the first call and shared by every caller after that.
    static const forms::FormDesign design {
        .name = u"frmMainWindow",
        .caption = kProductName,
        .clientWidth = 2055,
        .clientHeight = 2535,
        .border = forms::BorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .startUpPosition = forms::StartUpPosition::WindowsDefault,
        .icon = programIcon(),
        .controls = { std::begin(kControls), std::end(kControls) },
        .menus = { std::begin(kMenus), std::end(kMenus) },
    };
    return design;
}

} // namespace tarnwick::resources
