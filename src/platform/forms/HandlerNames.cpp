/*
 * Checks the handler names a form uses against its design and stops the process on one that names
 * nothing. designRaises answers for one source and event by looking at the form itself, then its
 * controls, then its menu tree at any depth; stopOnUnknownHandler prints the handler's name to the
 * error output and aborts.
 */
#include "platform/forms/HandlerNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace tarnwick::forms {

namespace {

bool hasMenu(std::span<const MenuDesign> menus, std::u16string_view name)
{
    return std::any_of(menus.begin(), menus.end(), [name](const MenuDesign& menu) {
        // Recurses into each item's children, so an item nested at any depth matches.
        return menu.name == name || hasMenu(menu.children, name);
    });
}

void write(std::u16string_view text)
{
    for (const char16_t c : text)
        std::fputc(c < 0x80 ? static_cast<char>(c) : '?', stderr);
}

} // namespace

bool designRaises(const FormDesign& design, std::u16string_view source, Event event)
{
    const bool timer = event == Event::Timer;
    // The form raises every event but Timer.
    if (source == kFormEvents)
        return !timer;
    // These three come only from the form, which was handled above, so any other source raises
    // none of them.
    if (event == Event::Load || event == Event::Activate || event == Event::Unload)
        return false;
    const bool control
        = std::any_of(design.controls.begin(), design.controls.end(), [&](const ControlDesign& c) {
              // The control's kind must agree with the event: Timer is raised only by a timer, and
              // other events only by controls that are not timers.
              return c.name == source && (c.kind == ControlKind::Timer) == timer;
          });
    // Menu items raise only Click.
    return control || (event == Event::Click && hasMenu(design.menus, source));
}

void stopOnUnknownHandler(
    std::u16string_view form, const char* does, std::u16string_view source, Event event)
{
    std::fputs("Form ", stderr);
    write(form);
    std::fputc(' ', stderr);
    std::fputs(does, stderr);
    std::fputc(' ', stderr);
    write(source);
    std::fputc('_', stderr);
    write(eventName(event));
    std::fputs(", which its design does not have\n", stderr);
    std::abort();
}

} // namespace tarnwick::forms
