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

} // namespace tarnwick::forms
