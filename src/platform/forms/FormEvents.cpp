/*
 * Names each event and keeps a form's handler bindings, one handler per pair of source and event,
 * in a list searched in order.
 */
#include "platform/forms/FormEvents.h"

namespace tarnwick::forms {

std::u16string_view eventName(Event event)
{
    switch (event) {
    case Event::Load:
        return u"Load";
    case Event::Activate:
        return u"Activate";
    case Event::Unload:
        return u"Unload";
    case Event::Click:
        return u"Click";
    case Event::KeyDown:
        return u"KeyDown";
    case Event::MouseDown:
        return u"MouseDown";
    case Event::Timer:
        return u"Timer";
    }
    // Reached only by a value outside the listed events.
    return u"";
}

void FormEvents::bind(std::u16string_view source, Event event, EventHandler handler)
{
    for (Binding& binding : m_bindings) {
        // Rebinding replaces the handler in place, so the binding keeps its position.
        if (binding.event == event && binding.source == source) {
            binding.handler = std::move(handler);
            return;
        }
    }
    // The source is copied, so the caller's text need not outlive the binding.
    m_bindings.push_back({ std::u16string(source), event, std::move(handler) });
}

const EventHandler* FormEvents::find(std::u16string_view source, Event event) const
{
    for (const Binding& binding : m_bindings) {
        if (binding.event == event && binding.source == source)
            return &binding.handler;
    }
    // The returned pointer points into the vector, and a later bind that appends can move it.
    return nullptr;
}

} // namespace tarnwick::forms
