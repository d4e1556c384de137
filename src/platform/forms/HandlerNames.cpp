#include "platform/forms/HandlerNames.h"

#include <algorithm>

namespace tarnwick::forms {

namespace {

bool hasMenu(const std::vector<MenuDesign>& menus, std::u16string_view name)
{
    return std::any_of(menus.begin(), menus.end(), [name](const MenuDesign& menu) {
        return menu.name == name || hasMenu(menu.children, name);
    });
}

bool raises(const FormDesign& design, std::u16string_view source, std::u16string_view event)
{
    const bool timer = event == u"Timer";
    if (source == kFormEvents)
        return !timer;
    const bool control
        = std::any_of(design.controls.begin(), design.controls.end(), [&](const ControlDesign& c) {
              return c.name == source && (c.kind == ControlKind::Timer) == timer;
          });
    return control || (event == u"Click" && hasMenu(design.menus, source));
}

} // namespace

std::vector<std::u16string> unknownHandlers(const FormDesign& design, const FormEvents& events)
{
    std::vector<std::u16string> unknown;
    events.forEachBinding([&](std::u16string_view source, std::u16string_view event) {
        if (!raises(design, source, event))
            unknown.push_back(std::u16string(source) + u"_" + std::u16string(event));
    });
    std::sort(unknown.begin(), unknown.end());
    return unknown;
}

} // namespace tarnwick::forms
