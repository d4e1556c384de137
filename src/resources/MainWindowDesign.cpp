#include "resources/MainWindowDesign.h"

#include "resources/DesignBuilder.h"

#include "resources/ProgramIcon.h"
#include "resources/VersionInfo.h"

#include <string>

namespace tarnwick::resources {

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::MenuDesign;

ControlDesign commandButton(const char16_t* name, const char16_t* caption, int top, int tabIndex)
{
    ControlDesign button
        = placedControl(ControlKind::CommandButton, name, caption, 120, top, 1815, 375);
    button.tabIndex = tabIndex;
    return button;
}

ControlDesign audioTimer()
{
    // Enabled with no interval: it ticks only once the audio test gives it one.
    ControlDesign timer;
    timer.kind = ControlKind::Timer;
    timer.name = u"timAudioTimer";
    timer.visible = false;
    timer.enabled = true;
    timer.interval = 0;
    return timer;
}

MenuDesign menuItem(const char16_t* name, const char16_t* caption, std::int16_t index = -1)
{
    MenuDesign item;
    item.name = name;
    item.caption = caption;
    item.index = index;
    return item;
}

MenuDesign audioList()
{
    static constexpr const char16_t* kTunes[] = { u"5 &beeps then stops", u"Tune &1", u"Tune &2",
        u"Tune &3", u"Tune &4", u"Tune &5", u"Tune &6", u"Tune &7", u"Tune &8", u"Tune &9" };
    MenuDesign list = menuItem(u"menu_AudioList", u"&Audio test tune");
    for (std::int16_t index = 0; index < 10; ++index) {
        MenuDesign tune = menuItem(u"menu_AudioType", kTunes[index], index);
        tune.checked = index == 0;
        list.children.push_back(tune);
    }
    return list;
}

MenuDesign popupMenuTree()
{
    MenuDesign top = menuItem(u"menu", u"&Menu");
    top.visible = false;
    top.children.push_back(menuItem(u"menu_About", u"&About this application"));
    top.children.push_back(menuItem(u"menu_Help", u"Application &help"));
    top.children.push_back(menuItem(u"menu_MenuBar01", u"-"));
    top.children.push_back(audioList());
    MenuDesign helpPath = menuItem(u"menu_HelpFilePathSet", u"Set path to help file");
    helpPath.visible = false;
    top.children.push_back(helpPath);
    return top;
}

forms::FormDesign build()
{
    forms::FormDesign design;
    design.name = u"frmMainWindow";
    design.caption = kProductName;
    design.clientWidth = 2055;
    design.clientHeight = 2535;
    design.border = forms::BorderStyle::FixedSingle;
    design.minButton = false;
    design.maxButton = false;
    design.startUpPosition = forms::StartUpPosition::WindowsDefault;
    design.icon = programIcon();
    design.controls = {
        commandButton(u"comStopAudio", u"Sto&p audio", 120, 0),
        commandButton(u"comStartAudio", u"Star&t audio", 600, 1),
        commandButton(u"comAudioTest", u"Audio t&est  (Play)", 1080, 2),
        commandButton(u"comDeviceManager", u"Device &manager", 1560, 3),
        commandButton(u"comRebootComputer", u"&Reboot computer", 2040, 4),
        audioTimer(),
    };
    design.menus = { popupMenuTree() };
    return design;
}

} // namespace

const forms::FormDesign& mainWindowDesign()
{
    static const forms::FormDesign design = build();
    return design;
}

} // namespace tarnwick::resources
