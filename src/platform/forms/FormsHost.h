#pragma once

#include "platform/forms/ScreenScale.h"
#include "platform/forms/Units.h"

#include <cstdint>

namespace tarnwick::forms {

class Form;
class FormView;
class Menu;

/// The toolkit side of the forms runtime.
class FormsHost {
public:
    virtual ~FormsHost() = default;

    /// Twips against the screen's pixels. Geometry read and written in pixels, the pixel
    /// grid of the forms' insides and the points of mouse presses follow it.
    virtual ScreenScale scale() const { return ScreenScale(); }
    float twipsPerPixel() const { return scale().twipsPerPixel(); }
    /// A new window for `form`, built from its design. The host owns it.
    virtual FormView* createView(Form& form) = 0;
    /// Shows `form` modally over `owner` (showing its window through Form::showWindow) and
    /// returns once `form` has unloaded.
    virtual void showModal(Form& form, Form* owner) = 0;
    /// Shows `menu`'s children as a pop-up over `form`; x and y in the form's scale.
    /// Flag 4 centres the menu on x; without flag 2 only the left button chooses.
    /// `defaultItem` (may be null) is drawn bold. A chosen item's Click is raised on
    /// the form before this returns.
    virtual void popupMenu(
        Form& form, Menu& menu, std::int32_t flags, float x, float y, Menu* defaultItem)
        = 0;
};

} // namespace tarnwick::forms
