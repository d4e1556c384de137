#pragma once

#include "platform/forms/Input.h"

#include <memory>
#include <vector>

namespace tarnwick::forms {

class Control;

/// The order in which a form's controls take the focus. A control takes it when its design
/// gives it a tab index; the tab indexes order them. All option buttons of a form are one
/// group and one stop, at the place of the first of them, entered at the selected option.
class TabOrder {
public:
    TabOrder() = default;
    explicit TabOrder(const std::vector<std::unique_ptr<Control>>& controls);

    /// Every control that takes the focus, by tab index.
    const std::vector<Control*>& controls() const { return m_controls; }
    /// Where the focus goes when the form shows: the first stop that can take it.
    Control* first() const { return next(nullptr, FocusStep::Forward); }
    /// Where Tab (or Shift+Tab) moves the focus from `from`, round from the last stop to the
    /// first; null when no stop can take it.
    Control* next(const Control* from, FocusStep step) const;

private:
    // The stop that `control` belongs to, or -1.
    int stopOf(const Control* control) const;
    // The control the focus lands on at the stop, or null when it cannot take it now.
    Control* landing(Control* stop) const;

    std::vector<Control*> m_controls;
    std::vector<Control*> m_stops;
    std::vector<Control*> m_options;
};

} // namespace tarnwick::forms
