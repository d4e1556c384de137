#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::forms {

/// What a form raises: its own lifecycle, and what the user does with the form, its controls
/// and its menu items.
enum class Event { Load, Activate, Unload, Click, KeyDown, MouseDown, Timer };

/// The event's name as it ends a handler's name: "Click" in comOK_Click.
std::u16string_view eventName(Event event);

/// What an event carries. `index` is the item's index in a control or menu array, -1
/// otherwise. A KeyDown handler may change `keyCode`: 0 uses the key up.
struct EventArgs {
    std::int16_t index = -1;
    std::int16_t keyCode = 0; // KeyDown
    std::int16_t button = 0; // MouseDown
    std::int16_t shift = 0; // KeyDown, MouseDown
    float x = 0; // MouseDown, in the form's scale
    float y = 0;
};

using EventHandler = std::function<void(EventArgs& args)>;

// The name under which the form's own events are bound.
inline constexpr std::u16string_view kFormEvents = u"Form";

/// An event served by a member function of a program form, given what its parameters ask for.
template <class Owner> struct MemberEvent {
    Event event;
    void (*call)(Owner& form, EventArgs& args);
};

/// One line of a program form's table of handlers: { u"comOK", onClick<&frmX::comOK_Click> }.
template <class Owner> struct MemberHandler {
    std::u16string_view source;
    MemberEvent<Owner> handler;
};

namespace detail {

template <class Member> struct MemberTraits;
template <class Form, class... Parameters> struct MemberTraits<void (Form::*)(Parameters...)> {
    using Owner = Form;
    static constexpr std::size_t parameters = sizeof...(Parameters);
};
template <auto Member> using OwnerOf = typename MemberTraits<decltype(Member)>::Owner;
template <auto Member>
inline constexpr std::size_t parametersOf = MemberTraits<decltype(Member)>::parameters;

template <auto Member> void callPlain(OwnerOf<Member>& form, EventArgs&)
{
    static_assert(parametersOf<Member> == 0, "the handler takes nothing");
    (form.*Member)();
}

// Click: with the index when the item is one of an array.
template <auto Member> void callClick(OwnerOf<Member>& form, EventArgs& args)
{
    static_assert(parametersOf<Member> <= 1, "Click handlers take at most the index");
    if constexpr (parametersOf<Member> == 0)
        (form.*Member)();
    else
        (form.*Member)(args.index);
}

template <auto Member> void callKeyDown(OwnerOf<Member>& form, EventArgs& args)
{
    static_assert(parametersOf<Member> == 2 || parametersOf<Member> == 3,
        "KeyDown handlers take (keyCode, shift), or the index before them");
    if constexpr (parametersOf<Member> == 2)
        (form.*Member)(args.keyCode, args.shift);
    else
        (form.*Member)(args.index, args.keyCode, args.shift);
}

template <auto Member> void callMouseDown(OwnerOf<Member>& form, EventArgs& args)
{
    static_assert(parametersOf<Member> == 4 || parametersOf<Member> == 5,
        "MouseDown handlers take (button, shift, x, y), or the index before them");
    if constexpr (parametersOf<Member> == 4)
        (form.*Member)(args.button, args.shift, args.x, args.y);
    else
        (form.*Member)(args.index, args.button, args.shift, args.x, args.y);
}

} // namespace detail

template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onLoad { Event::Load,
    &detail::callPlain<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onActivate { Event::Activate,
    &detail::callPlain<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onUnload { Event::Unload,
    &detail::callPlain<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onTimer { Event::Timer,
    &detail::callPlain<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onClick { Event::Click,
    &detail::callClick<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onKeyDown { Event::KeyDown,
    &detail::callKeyDown<Member> };
template <auto Member>
inline constexpr MemberEvent<detail::OwnerOf<Member>> onMouseDown { Event::MouseDown,
    &detail::callMouseDown<Member> };

/// Which handler serves which event of which source (kFormEvents: the form itself). A form
/// has a few dozen at most, so a short list searched in order is all it needs.
class FormEvents {
public:
    FormEvents() = default;

    /// The handlers of program form `form`, from its table.
    template <class Owner, std::size_t Count>
    FormEvents(Owner& form, const MemberHandler<Owner> (&handlers)[Count])
    {
        m_bindings.reserve(Count);
        for (const MemberHandler<Owner>& line : handlers) {
            bind(line.source, line.handler.event,
                [&form, call = line.handler.call](EventArgs& args) { call(form, args); });
        }
    }

    /// Binds `handler` to `source`'s `event`, in place of the one bound before.
    void bind(std::u16string_view source, Event event, EventHandler handler);

    /// The handler of `source`'s `event`, null when none is bound.
    const EventHandler* find(std::u16string_view source, Event event) const;

    /// Calls `visit`(source, event) for every binding.
    template <class Visit> void forEachBinding(Visit visit) const
    {
        for (const Binding& binding : m_bindings)
            visit(std::u16string_view(binding.source), binding.event);
    }

private:
    struct Binding {
        std::u16string source;
        Event event;
        EventHandler handler;
    };
    std::vector<Binding> m_bindings;
};

} // namespace tarnwick::forms
