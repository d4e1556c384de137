/*
 * Holds what a form is built from and, on access, makes and loads a new Form whenever the current
 * one is not loaded.
 */
#include "platform/forms/FormHolder.h"

namespace tarnwick::forms {

FormHolder::FormHolder(const FormDesign& design, FormsHost& host, FormEvents events)
    : m_design(design)
    , m_host(host)
    , m_events(std::move(events))
{
}

Form& FormHolder::get()
{
    if (!isLoaded()) {
        // The previous form lives on until the next rebuild, so references to it stay valid
        // meanwhile.
        m_retired = std::move(m_form);
        // Each new form gets its own copy of the bindings.
        m_form = std::make_unique<Form>(m_design, m_host, m_events);
        m_form->load();
    }
    return *m_form;
}

} // namespace tarnwick::forms
