#pragma once

#include "platform/forms/Form.h"
#include "platform/testing/HeadlessFormsHost.h"

#include <cstdint>
#include <string_view>

// The user at the reboot dialog, one gesture at a time, through the forms' own rules.
namespace tarnwick::testing {

inline void choose(forms::Form& form, std::int16_t option)
{
    click(form.control(u"optRebootType", option));
}

inline void pressOk(forms::Form& form) { click(form.control(u"comOK")); }

inline void press(
    forms::Form& form, std::u16string_view control, std::int16_t index, std::int16_t key)
{
    pressKey(form.control(control, index), key);
}

} // namespace tarnwick::testing
