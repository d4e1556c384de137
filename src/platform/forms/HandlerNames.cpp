#include "platform/forms/HandlerNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tarnwick::forms {

namespace {

bool hasMenu(const std::vector<MenuDesign>& menus, std::u16string_view name)
{
    return std::any_of(menus.begin(), menus.end(), [name](const MenuDesign& menu) {
        return menu.name == name || hasMenu(menu.children, name);
    });
}

} // namespace

bool designRaises(const FormDesign& design, std::u16string_view source, std::u16string_view event)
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

std::vector<std::u16string> unknownHandlers(const FormDesign& design, const FormEvents& events)
{
    std::vector<std::u16string> unknown;
    events.forEachBinding([&](std::u16string_view source, std::u16string_view event) {
        if (!designRaises(design, source, event))
            unknown.push_back(std::u16string(source) + u"_" + std::u16string(event));
    });
    std::sort(unknown.begin(), unknown.end());
    return unknown;
}

void stopOnBadNames(std::u16string_view formName, std::u16string_view wentWrong)
{
    std::string message = "Form ";
    for (const std::u16string_view part : { formName, std::u16string_view(u" "), wentWrong }) {
        for (const char16_t c : part)
            message += c < 0x80 ? static_cast<char>(c) : '?';
    }
    message += "\n";
    std::fputs(message.c_str(), stderr);
    std::abort();
}

} // namespace tarnwick::forms
