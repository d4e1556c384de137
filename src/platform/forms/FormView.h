#pragma once

#include "platform/winapi/WinTypes.h"

#include <cstdint>

namespace tarnwick::forms {

class Control;
class Menu;

enum class FormProperty { Caption, Icon, Position, Size };
enum class ControlProperty {
    Caption,
    Geometry,
    Visible,
    Enabled,
    Value,
    BackColour,
    ForeColour,
    Picture,
    Timer
};

/// Which show of its window a view is asked for (see FormView::show).
enum class ShowStep : std::uint8_t {
    /// The first since the form loaded: place the window (Form::startUpTopLeft), give the
    /// focus to Form::firstFocus, show it, and report an activation (Form::windowActivated)
    /// from the event loop even when the window system activates no new window.
    First,
    /// The window is shown already: bring it to the front.
    Again,
};

struct TwipsSize {
    float width = 0;
    float height = 0;
};

/// The toolkit's window for one loaded form. The form tells it what changed. The view turns
/// what the user did into the form's neutral calls (Form::keyDown, mouseDown, mouseUp,
/// click, windowActivated) and carries out what they answer; what an input means is the
/// form's to decide. Created by FormsHost::createView when the form loads, and let go with
/// `destroy` when it unloads.
class FormView {
public:
    virtual ~FormView() = default;

    virtual void formChanged(FormProperty property) = 0;
    virtual void controlChanged(Control& control, ControlProperty property) = 0;
    virtual void menuChanged(Menu& menu) = 0;

    /// The size a label's caption needs in its font, in twips (for labels that size to their text).
    virtual TwipsSize measureCaption(const Control& label) = 0;
    /// Outer size less inner size, in twips: the frame and title bar.
    virtual TwipsSize frameAllowance() = 0;

    /// The device context of the form's persistent image, for the drawing functions.
    virtual win::HDC deviceContext() = 0;
    /// The colour (0x00BBGGRR) of the persistent image at a pixel.
    virtual win::COLORREF pixel(int x, int y) = 0;

    /// Shows the window without blocking.
    virtual void show(ShowStep step) = 0;
    /// The form has unloaded: close the window. The view must not call into the form
    /// afterwards; it may be deleted later, once its own event handling has returned.
    virtual void destroy() = 0;
};

} // namespace tarnwick::forms
