#pragma once

#include "platform/forms/FormDesign.h"
#include "platform/forms/FormEvents.h"

#include <string_view>

namespace tarnwick::forms {

/// Whether `design` (or the form itself, under kFormEvents) has something that raises `event`
/// under the name `source`. Load, Activate and Unload come from the form; a Click from the
/// form, a control other than a timer, or a menu item; KeyDown and MouseDown from the form or
/// a control other than a timer; Timer from a timer.
bool designRaises(const FormDesign& design, std::u16string_view source, Event event);

/// Says on the error output that form `form` `does` the handler `source`_`event`, which its
/// design does not have, and ends the process: a debug build's answer to a name that would
/// silently do nothing.
[[noreturn]] void stopOnUnknownHandler(
    std::u16string_view form, const char* does, std::u16string_view source, Event event);

} // namespace tarnwick::forms
