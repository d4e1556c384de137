#pragma once

#include <cstdint>

namespace tarnwick::forms {

/// What a view does with a user's key or mouse press once the form has taken it (see
/// Form::keyDown, Form::mouseDown, Form::mouseUp).
enum class InputOutcome : std::uint8_t {
    /// The toolkit goes on as it would: a left press presses the button and gives it the
    /// focus, Space presses the focused button, Tab and the arrow keys move the focus.
    Native,
    /// The form has used the input up, or unloaded meanwhile: the toolkit must not see it.
    UsedUp,
};

/// A mouse press on its own, or the second of a double click.
enum class Press : std::uint8_t { Single, Double };

/// Which way Tab moves the focus: Tab forward, Shift+Tab backward.
enum class FocusStep : std::uint8_t { Forward, Backward };

} // namespace tarnwick::forms
