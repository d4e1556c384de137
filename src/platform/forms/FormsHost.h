#pragma once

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

    /// Twips to one of the screen's pixels: 1440 / the screen's dots per inch. Geometry read
    /// and written in pixels, and the pixel grid of the forms' insides, follow it.
    virtual float twipsPerPixel() const { return static_cast<float>(kTwipsPerPixel); }
    /// A new window for `form`, built from its design. The host owns it.
    virtual FormView* createView(Form& form) = 0;
    /// Shows `form` modally over `owner` and returns once `form` has unloaded.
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
