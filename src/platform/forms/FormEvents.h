#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarnwick::forms {

// Handlers as the runtime calls them. `index` is the item's index in a control or menu
// array, -1 otherwise. Key codes are passed by reference: a handler may change them.
using PlainHandler = std::function<void()>;
using ClickHandler = std::function<void(std::int16_t index)>;
using KeyDownHandler
    = std::function<void(std::int16_t index, std::int16_t& keyCode, std::int16_t shift)>;
using MouseDownHandler = std::function<void(
    std::int16_t index, std::int16_t button, std::int16_t shift, float x, float y)>;

// The name under which the form's own events are registered.
inline constexpr std::u16string_view kFormEvents = u"Form";

/// Which handler serves which control and event; filled by the program form.
class FormEvents {
public:
    PlainHandler load;
    PlainHandler activate;
    PlainHandler unload;

    void onClick(std::u16string_view source, ClickHandler handler);
    void onKeyDown(std::u16string_view source, KeyDownHandler handler);
    void onMouseDown(std::u16string_view source, MouseDownHandler handler);
    void onTimer(std::u16string_view source, PlainHandler handler);

    const ClickHandler* click(std::u16string_view source) const;
    const KeyDownHandler* keyDown(std::u16string_view source) const;
    const MouseDownHandler* mouseDown(std::u16string_view source) const;
    const PlainHandler* timer(std::u16string_view source) const;

    /// Calls `visit`(source name, event name) for every handler bound by name.
    template <class Visit> void forEachBinding(Visit visit) const
    {
        for (const auto& entry : m_click)
            visit(entry.first, u"Click");
        for (const auto& entry : m_keyDown)
            visit(entry.first, u"KeyDown");
        for (const auto& entry : m_mouseDown)
            visit(entry.first, u"MouseDown");
        for (const auto& entry : m_timer)
            visit(entry.first, u"Timer");
    }

private:
    std::unordered_map<std::u16string, ClickHandler> m_click;
    std::unordered_map<std::u16string, KeyDownHandler> m_keyDown;
    std::unordered_map<std::u16string, MouseDownHandler> m_mouseDown;
    std::unordered_map<std::u16string, PlainHandler> m_timer;
};

} // namespace tarnwick::forms
