/*
 * Stands in for the screen. It owns every view it creates and records each modal show and pop-up
 * for the test to inspect. It plays the user's part from the scripts and the pending pop-up choice
 * the test queued. The free functions send clicks, keys and timer ticks into a loaded form's
 * HeadlessView.
 */
#include "platform/testing/HeadlessFormsHost.h"

#include "platform/forms/Form.h"

#include <stdexcept>

namespace tarnwick::testing {

forms::FormView* HeadlessFormsHost::createView(forms::Form& form)
{
    // Views live as long as the host; the form gets only the raw pointer.
    m_views.push_back(std::make_unique<HeadlessView>(form, m_canvases));
    return m_views.back().get();
}

HeadlessView* HeadlessFormsHost::viewOf(const forms::Form& form)
{
    return dynamic_cast<HeadlessView*>(form.view());
}

void HeadlessFormsHost::showModal(forms::Form& form, forms::Form* owner)
{
    m_journal.add("show " + narrow(form.design().name));
    m_modalShows.push_back({ form.design().name, owner ? owner->design().name : u"" });
    if (HeadlessView* view = viewOf(form))
        view->prepareModal(owner ? viewOf(*owner) : nullptr);
    form.showWindow();
    auto scripts = m_scripts.find(form.design().name);
    if (scripts != m_scripts.end() && !scripts->second.empty()) {
        // The script is moved out and dequeued before it runs, so a script that shows the same
        // form again gets the next one in the queue.
        UserScript script = std::move(scripts->second.front());
        scripts->second.pop_front();
        script(form);
    }
    // A form still loaded after its script counts as left open; closing it lets the calling code
    // go on.
    if (form.isLoaded()) {
        m_formsLeftOpen.push_back(form.design().name);
        form.requestClose();
    }
}

void HeadlessFormsHost::popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x,
    float y, forms::Menu* defaultItem)
{
    PopupShow popup { menu.name(), flags, x, y, defaultItem ? defaultItem->name() : u"", {} };
    for (const auto& child : menu.children()) {
        if (child->Visible())
            popup.visibleItems.push_back(child->Caption());
    }
    m_journal.add("popup " + narrow(menu.name()));
    m_popups.push_back(std::move(popup));
    if (m_popupChoice) {
        const auto [item, index] = *m_popupChoice;
        // Cleared before the click, so a handler that opens another pop-up does not pick the same
        // item again.
        m_popupChoice.reset();
        form.raiseClick(item, index);
    }
}

void HeadlessFormsHost::whenShown(const std::u16string& formName, UserScript script)
{
    m_scripts[formName].push_back(std::move(script));
}

void HeadlessFormsHost::chooseInNextPopup(std::u16string item, std::int16_t index)
{
    m_popupChoice = std::make_pair(std::move(item), index);
}

HeadlessView& userView(forms::Form& form)
{
    HeadlessView* view = HeadlessFormsHost::viewOf(form);
    if (!view)
        throw std::logic_error("the form is not loaded on a headless forms host");
    return *view;
}

void click(forms::Control& control)
{
    // A left press at (1, 1) with no shift keys.
    userView(control.form()).press(&control, forms::kLeftButton, 0, 1.0f, 1.0f);
}

void pressKey(forms::Control& control, std::int16_t keyCode, std::int16_t shift)
{
    HeadlessView& view = userView(control.form());
    view.setFocus(&control);
    view.key(keyCode, shift);
}

bool tick(forms::Form& form, std::u16string_view timer)
{
    // A timer that is not ticking raises no event and answers false.
    if (!form.control(timer).isTicking())
        return false;
    form.raiseTimer(timer);
    return true;
}

} // namespace tarnwick::testing
