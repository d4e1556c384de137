#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormsHost.h"
#include "platform/forms/WindowPlacement.h"

#include <cstdint>
#include <memory>
#include <optional>

// The forms runtimes, driven as a user drives them. The table of forms behaviours is written
// once against this header and runs against the headless runtime in every build and against
// the build's own toolkit: Qt Widgets in the Linux build, the Win32 windows in the Windows
// build (under Wine). A gesture goes in as the runtime's own input (Qt events, window
// messages, the headless view's calls), so what comes out is what the runtime decided.
namespace tarnwick::testing {

class FormsRuntime {
public:
    virtual ~FormsRuntime() = default;
    virtual const char* name() const = 0;
    virtual forms::FormsHost& host() = 0;

    /// Presses and releases mouse `button` (1 left, 2 right, 4 middle) with `shift` held, at
    /// x, y pixels inside `control`, or inside the form's background when it is null.
    virtual void click(forms::Form& form, forms::Control* control, std::int16_t button,
        std::int16_t shift, int x, int y)
        = 0;
    /// Double-clicks `control` with the left button at x, y pixels inside it.
    virtual void doubleClick(forms::Form& form, forms::Control& control, int x, int y) = 0;
    /// Presses and releases a key (a virtual-key code) with `shift` held, on whatever has the
    /// focus in the form's window.
    virtual void key(forms::Form& form, std::int16_t keyCode, std::int16_t shift) = 0;
    /// Gives `control` the focus, as the program or a click elsewhere might.
    virtual void focus(forms::Form& form, forms::Control& control) = 0;
    /// The control that has the focus; null when it is none of the form's.
    virtual forms::Control* focused(forms::Form& form) = 0;
    /// The window system activates the form's shown window once more.
    virtual void activateAgain(forms::Form& form) = 0;
    /// Handles whatever the runtime has queued.
    virtual void settle() = 0;
    /// The frame of the form's window on the screen.
    virtual forms::ScreenRect frame(forms::Form& form) = 0;
    /// The free area of the screen the windows show on.
    virtual forms::ScreenRect workArea() = 0;
    /// Opens the input box with x, y (twips), closes it and answers where it stood.
    virtual forms::ScreenRect inputBoxFrame(std::optional<float> x, std::optional<float> y) = 0;
};

std::unique_ptr<FormsRuntime> makeHeadlessRuntime();
/// Qt Widgets in the Linux build, the Win32 windows in the Windows build.
std::unique_ptr<FormsRuntime> makeNativeRuntime();
/// The name of the build's own toolkit, known without starting it.
const char* nativeRuntimeName();

} // namespace tarnwick::testing
