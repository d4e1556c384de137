#pragma once

#include "platform/forms/Picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A form as data: what both forms runtimes build a window from. Geometry in twips. Controls,
// fonts and menu items are plain records whose texts are views: a program's designs are
// constant tables of them, with texts that live as long as the program.
namespace tarnwick::forms {

enum class ControlKind { CommandButton, Label, Image, OptionButton, Timer };

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

enum class MousePointer { Default, PointingHand };

struct FontDesign {
    std::u16string_view name {}; // empty: the form's font
    double points = 0; // 0: the form's size
    bool bold = false;
    bool underline = false;
};

struct ControlDesign {
    ControlKind kind = ControlKind::CommandButton;
    std::u16string_view name {};
    std::int16_t index = -1; // -1: not part of a control array
    std::u16string_view caption {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = -1; // -1: takes no focus
    FontDesign font {};
    std::optional<std::uint32_t> foreColour {}; // 0x00BBGGRR
    std::optional<std::uint32_t> backColour {};
    bool transparent = false; // labels: paint no background
    bool autoSize = false; // labels: size follows the caption
    bool enabled = true;
    bool visible = true;
    bool value = false; // option buttons: selected
    MousePointer pointer = MousePointer::Default;
    std::int32_t interval = 0; // timers, milliseconds; 0 = no ticks
};

struct MenuDesign {
    std::u16string_view name {};
    std::int16_t index = -1;
    std::u16string_view caption {}; // "-" draws a separator
    bool checked = false;
    bool visible = true;
    std::span<const MenuDesign> children {};
};

struct FormDesign {
    std::u16string name {};
    std::u16string caption {};
    int clientWidth = 0;
    int clientHeight = 0;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    bool autoRedraw = false;
    bool keyPreview = false;
    PicturePtr icon {};
    FontDesign font { u"MS Sans Serif", 8.25, false, false };
    std::vector<ControlDesign> controls {};
    std::vector<MenuDesign> menus {};
};

} // namespace tarnwick::forms
