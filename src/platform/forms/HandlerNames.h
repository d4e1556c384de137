#pragma once

#include "platform/forms/FormDesign.h"
#include "platform/forms/FormEvents.h"

#include <string>
#include <vector>

namespace tarnwick::forms {

/// The handlers in `events` bound to a name that `design` has nothing of that kind for,
/// named as the system names handlers ("comOk_Click"), in the order of the names. A Click
/// comes from the form, a control other than a timer, or a menu item; KeyDown and MouseDown
/// from the form or a control other than a timer; Timer from a timer.
std::vector<std::u16string> unknownHandlers(const FormDesign& design, const FormEvents& events);

/// Whether something in `design` (or the form itself) raises `event` under the name `source`.
bool designRaises(const FormDesign& design, std::u16string_view source, std::u16string_view event);

/// Says on the error output that form `formName` `went wrong` with names, and ends the
/// process: a debug build's answer to a name that would silently do nothing.
[[noreturn]] void stopOnBadNames(std::u16string_view formName, std::u16string_view wentWrong);

} // namespace tarnwick::forms
