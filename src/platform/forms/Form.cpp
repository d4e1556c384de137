/*
 * Keeps a loaded form's state and turns what its view reports into program events. Construction
 * builds the controls, menus and tab order from the design but creates no window. load creates the
 * view, fits controls to their captions and raises Load; Unload raises Unload and then destroys
 * the view. Setters store the value and then tell the view, which is null before load and after
 * unload, so they also work on a form with no window. Input calls go to the UserInput member, and
 * every event passes through raise, which checks its source against the design in debug builds.
 */
#include "platform/forms/Form.h"

#include "platform/forms/FormsHost.h"
#include "platform/forms/HandlerNames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tarnwick::forms {

namespace {

// The real window's inside is a whole number of pixels; keeping the model's inner size
// on that grid makes ScaleWidth and ScaleHeight answer what is really there.
float wholePixels(float twips, float twipsPerPixel)
{
    // Example: at 15 twips per pixel, 4810 twips is 320.67 pixels, which rounds to 321 and gives
    // back 4815. A negative size becomes 0.
    const long pixels = std::lround(twips / twipsPerPixel);
    return static_cast<float>(std::max(0L, pixels)) * twipsPerPixel;
}

} // namespace

Form::Form(const FormDesign& design, FormsHost& host, FormEvents events)
    : m_design(design)
    , m_host(host)
    , m_events(std::move(events))
    , m_caption(design.caption)
    , m_icon(design.icon)
    , m_clientWidth(wholePixels(static_cast<float>(design.clientWidth), host.twipsPerPixel()))
    , m_clientHeight(wholePixels(static_cast<float>(design.clientHeight), host.twipsPerPixel()))
    , m_input(*this)
{
    // Controls keep design order, and control() and selectOption search them in that order.
    for (const ControlDesign& control : design.controls)
        m_controls.push_back(std::make_unique<Control>(*this, control));
    addMenus(design.menus, nullptr, m_menus);
    // Built only after every control exists, because it works from m_controls.
    m_tabOrder = TabOrder(m_controls);
}

Form::~Form()
{
    // Destroys the window without raising Unload.
    if (m_view)
        m_view->destroy();
}

void Form::addMenus(
    std::span<const MenuDesign> designs, Menu* parent, std::vector<std::unique_ptr<Menu>>& into)
{
    for (const MenuDesign& design : designs)
        into.push_back(std::make_unique<Menu>(*this, design, parent));
}

void Form::load()
{
    // A second load raises no second Load.
    if (m_loaded)
        return;
    // Bindings are checked before Load, so a mistyped name is caught before any handler runs.
    checkBindings();
    m_loaded = true;
    // These reset on every load, so the first show after each load raises Activate once.
    m_shown = false;
    m_activatePending = false;
    // The view exists before the captions are fitted and before Load runs, so hDC is already
    // non-zero inside a Load handler.
    m_view = m_host.createView(*this);
    for (auto& control : m_controls)
        control->fitToCaption();
    EventArgs args;
    raise(kFormEvents, Event::Load, args);
}

void Form::Show()
{
    load();
    showWindow();
}

void Form::showWindow()
{
    // With no view, for example after unload, showing does nothing.
    if (!m_view)
        return;
    // Only the first show since load arms Activate. Later shows use ShowStep::Again and do not arm
    // it again.
    const bool first = !m_shown;
    if (first) {
        m_shown = true;
        m_activatePending = true;
    }
    m_view->show(first ? ShowStep::First : ShowStep::Again);
}

void Form::ShowModal(Form& owner)
{
    load();
    // A Load handler that unloads the form clears m_loaded, and then no modal show happens.
    if (m_loaded)
        m_host.showModal(*this, &owner);
}

void Form::Unload()
{
    if (!m_loaded)
        return;
    // Cleared before Unload is raised, so an Unload call made from the handler returns at once.
    m_loaded = false;
    EventArgs args;
    raise(kFormEvents, Event::Unload, args);
    if (m_view) {
        // The view is detached before it is destroyed, so a notify triggered during destruction
        // finds no view.
        FormView* view = m_view;
        m_view = nullptr;
        view->destroy();
    }
}

void Form::requestClose() { Unload(); }

// Both name and index must match, and index -1 means the control is not in an array. Throws
// out_of_range when nothing matches.
Control& Form::control(std::u16string_view name, std::int16_t index)
{
    for (auto& control : m_controls) {
        if (control->name() == name && control->index() == index)
            return *control;
    }
    throw std::out_of_range("no such control on the form");
}

namespace {

// Depth first: each menu is tested before its children, and its children before its next sibling.
Menu* findMenu(
    const std::vector<std::unique_ptr<Menu>>& menus, std::u16string_view name, std::int16_t index)
{
    for (const auto& menu : menus) {
        if (menu->name() == name && menu->index() == index)
            return menu.get();
        if (Menu* found = findMenu(menu->children(), name, index))
            return found;
    }
    return nullptr;
}

} // namespace

Menu& Form::menu(std::u16string_view name, std::int16_t index)
{
    if (Menu* found = findMenu(m_menus, name, index))
        return *found;
    throw std::out_of_range("no such menu on the form");
}

// Every option button is cleared except `selected`, which is set even if it was already selected.
void Form::selectOption(Control& selected)
{
    for (auto& control : m_controls) {
        if (control->kind() == ControlKind::OptionButton)
            control->setSelected(control.get() == &selected);
    }
}

// A name bound to a handler that the design does not have is a typo that would leave the
// handler silent; a debug build stops at once and says which.
void Form::checkBindings() const
{
#ifndef NDEBUG
    // Each binding's source and event must be one the design raises.
    m_events.forEachBinding([this](std::u16string_view source, Event event) {
        if (!designRaises(m_design, source, event))
            stopOnUnknownHandler(m_design.name, "binds a handler to", source, event);
    });
#endif
}

// Raising an event under a name the design does not have, which no handler could serve, is
// the same typo made in the raising (a test standing in for the user, say).
void Form::checkSource(std::u16string_view source, Event event) const
{
#ifndef NDEBUG
    if (!designRaises(m_design, source, event))
        stopOnUnknownHandler(m_design.name, "raises", source, event);
#else
    (void)source;
    (void)event;
#endif
}

void Form::setCaption(std::u16string caption)
{
    m_caption = std::move(caption);
    notify(FormProperty::Caption);
}

void Form::setIcon(PicturePtr icon)
{
    m_icon = std::move(icon);
    notify(FormProperty::Icon);
}

// Width is the client width plus the frame. Without a view the frame counts as 0.
float Form::Width() const
{
    return m_clientWidth + (m_view ? m_view->frameAllowance().width : 0.0f);
}

float Form::Height() const
{
    return m_clientHeight + (m_view ? m_view->frameAllowance().height : 0.0f);
}

void Form::setLeft(float left)
{
    m_left = left;
    notify(FormProperty::Position);
}

void Form::setTop(float top)
{
    m_top = top;
    notify(FormProperty::Position);
}

void Form::setWidth(float width)
{
    // Example: with a 120-twip frame and 15 twips per pixel, setWidth(5000) keeps 4880 as 325
    // pixels (4875 twips), so Width then reads 4995.
    m_clientWidth = wholePixels(
        width - (m_view ? m_view->frameAllowance().width : 0.0f), m_host.twipsPerPixel());
    notify(FormProperty::Size);
}

void Form::setHeight(float height)
{
    m_clientHeight = wholePixels(
        height - (m_view ? m_view->frameAllowance().height : 0.0f), m_host.twipsPerPixel());
    notify(FormProperty::Size);
}

// No notify: the view reported this position, so there is nothing to send back.
void Form::windowMoved(float left, float top)
{
    m_left = left;
    m_top = top;
}

// Returns 0 when there is no window.
win::HDC Form::hDC() const { return m_view ? m_view->deviceContext() : 0; }

win::COLORREF Form::Point(float x, float y) const
{
    if (!m_view)
        return 0;
    // x and y are in the form's scale. In twips, x = 150 at 15 twips per pixel reads pixel column
    // 10.
    const float toPixels = m_scaleMode == ScaleMode::Pixels ? 1.0f : 1.0f / m_host.twipsPerPixel();
    return m_view->pixel(
        static_cast<int>(std::floor(x * toPixels)), static_cast<int>(std::floor(y * toPixels)));
}

void Form::PopupMenu(Menu& menu, std::int32_t flags, float x, float y, Menu* defaultItem)
{
    m_host.popupMenu(*this, menu, flags, x, y, defaultItem);
}

float Form::fromTwips(float twips) const
{
    // Only Pixels mode converts, and any other mode is taken as twips. toTwips is the inverse.
    return m_scaleMode == ScaleMode::Pixels ? twips / m_host.twipsPerPixel() : twips;
}

float Form::toTwips(float value) const
{
    return m_scaleMode == ScaleMode::Pixels ? value * m_host.twipsPerPixel() : value;
}

void Form::notify(FormProperty property)
{
    if (m_view)
        m_view->formChanged(property);
}

ScreenScale Form::scale() const { return m_host.scale(); }

std::optional<ScreenPoint> Form::startUpTopLeft(
    ScreenSize outer, const std::optional<ScreenRect>& owner, const ScreenRect& screen) const
{
    // Left and Top are twips, so they become screen pixels for a Manual start-up position.
    const ScreenScale pixels = scale();
    return forms::startUpTopLeft(m_design.startUpPosition,
        { pixels.pixels(m_left), pixels.pixels(m_top) }, outer, owner, screen);
}

InputOutcome Form::keyDown(Control* focus, std::int16_t keyCode, std::int16_t shift)
{
    return m_input.keyDown(focus, keyCode, shift);
}

InputOutcome Form::mouseDown(
    Control* control, std::int16_t button, std::int16_t shift, float x, float y, Press press)
{
    return m_input.mouseDown(control, button, shift, x, y, press);
}

InputOutcome Form::mouseUp(Control& control, std::int16_t button, bool over)
{
    return m_input.mouseUp(control, button, over);
}

void Form::click(Control& control) { m_input.click(control); }

void Form::windowActivated()
{
    // Activate comes once per show and never after the form unloads.
    if (!m_activatePending || !m_loaded)
        return;
    m_activatePending = false;
    raiseActivate();
}

void Form::raiseActivate()
{
    if (!m_loaded)
        return;
    EventArgs args;
    raise(kFormEvents, Event::Activate, args);
}

void Form::raiseClick(std::u16string_view source, std::int16_t index)
{
    EventArgs args;
    args.index = index;
    raise(source, Event::Click, args);
}

void Form::raiseKeyDown(
    std::u16string_view source, std::int16_t index, std::int16_t& keyCode, std::int16_t shift)
{
    EventArgs args;
    args.index = index;
    args.keyCode = keyCode;
    args.shift = shift;
    raise(source, Event::KeyDown, args);
    // Copied back so that a handler setting the key code to 0 uses the key up for the caller.
    keyCode = args.keyCode;
}

void Form::raiseMouseDown(std::u16string_view source, std::int16_t index, std::int16_t button,
    std::int16_t shift, float x, float y)
{
    // Field order: index, keyCode (0), button, shift, x, y.
    EventArgs args { index, 0, button, shift, x, y };
    raise(source, Event::MouseDown, args);
}

void Form::raiseTimer(std::u16string_view source)
{
    EventArgs args;
    raise(source, Event::Timer, args);
}

void Form::raise(std::u16string_view source, Event event, EventArgs& args)
{
    checkSource(source, event);
    // An event with no bound handler is simply dropped.
    if (const EventHandler* handler = m_events.find(source, event))
        (*handler)(args);
}

} // namespace tarnwick::forms
