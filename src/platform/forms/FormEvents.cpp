#include "platform/forms/FormEvents.h"

namespace tarnwick::forms {

namespace {

template <class Map>
const typename Map::mapped_type* lookUp(const Map& handlers, std::u16string_view source)
{
    auto found = handlers.find(std::u16string(source));
    return found == handlers.end() ? nullptr : &found->second;
}

} // namespace

void FormEvents::onClick(std::u16string_view source, ClickHandler handler)
{
    m_click[std::u16string(source)] = std::move(handler);
}

void FormEvents::onKeyDown(std::u16string_view source, KeyDownHandler handler)
{
    m_keyDown[std::u16string(source)] = std::move(handler);
}

void FormEvents::onMouseDown(std::u16string_view source, MouseDownHandler handler)
{
    m_mouseDown[std::u16string(source)] = std::move(handler);
}

void FormEvents::onTimer(std::u16string_view source, PlainHandler handler)
{
    m_timer[std::u16string(source)] = std::move(handler);
}

const ClickHandler* FormEvents::click(std::u16string_view source) const
{
    return lookUp(m_click, source);
}

const KeyDownHandler* FormEvents::keyDown(std::u16string_view source) const
{
    return lookUp(m_keyDown, source);
}

const MouseDownHandler* FormEvents::mouseDown(std::u16string_view source) const
{
    return lookUp(m_mouseDown, source);
}

const PlainHandler* FormEvents::timer(std::u16string_view source) const
{
    return lookUp(m_timer, source);
}

} // namespace tarnwick::forms
