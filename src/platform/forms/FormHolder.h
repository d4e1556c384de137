#pragma once

#include "platform/forms/Form.h"

#include <memory>

namespace tarnwick::forms {

/// A program form's window: loaded afresh from the design on the first access after
/// each unload, as the runtime does. The form-level variables live in the program
/// form's class, so they survive the unload.
class FormHolder {
public:
    /// Each load of the form is given its own copy of `events`.
    FormHolder(const FormDesign& design, FormsHost& host, FormEvents events);

    // Loads the form when it is not loaded (running its Load handler), then gives it.
    Form& get();
    Form* operator->() { return &get(); }
    bool isLoaded() const { return m_form && m_form->isLoaded(); }

private:
    const FormDesign& m_design;
    FormsHost& m_host;
    FormEvents m_events;
    std::unique_ptr<Form> m_form;
    // The previous instance stays alive until the next load, because its own handlers
    // may still be running when it unloads itself.
    std::unique_ptr<Form> m_retired;
};

} // namespace tarnwick::forms
