/*
 * Builds the order in which a form's controls take the focus, and walks it for Tab. The
 * constructor keeps the controls that take the focus, sorts them by tab index, and makes every
 * option button one shared stop. next() steps round the stops, stopOf finds where the walk starts,
 * and landing picks the control inside a stop.
 */
#include "platform/forms/TabOrder.h"

#include "platform/forms/Control.h"

#include <algorithm>

namespace tarnwick::forms {

namespace {

bool isOption(const Control& control) { return control.kind() == ControlKind::OptionButton; }

bool canTakeFocus(const Control& control) { return control.Visible() && control.Enabled(); }

} // namespace

TabOrder::TabOrder(const std::vector<std::unique_ptr<Control>>& controls)
{
    for (const auto& control : controls) {
        if (control->takesFocus())
            m_controls.push_back(control.get());
    }
    // Being stable, the sort keeps controls with equal tab indexes in the order the list gives
    // them.
    std::stable_sort(m_controls.begin(), m_controls.end(), [](const Control* a, const Control* b) {
        return a->design().tabIndex < b->design().tabIndex;
    });
    for (Control* control : m_controls) {
        // The first option button stands for all of them; Text1, Opt1, Opt2, Cmd1 give stops
        // Text1, Opt1, Cmd1 and options Opt1, Opt2.
        if (!isOption(*control))
            m_stops.push_back(control);
        else if (m_options.empty())
            m_stops.push_back(control);
        if (isOption(*control))
            m_options.push_back(control);
    }
}

Control* TabOrder::next(const Control* from, FocusStep step) const
{
    const int count = static_cast<int>(m_stops.size());
    if (count == 0)
        return nullptr;
    const int at = stopOf(from);
    const int direction = step == FocusStep::Forward ? 1 : -1;
    // Without a stop to start from, the first step forward lands on the first stop and the
    // first step backward on the last.
    const int start = at >= 0 ? at : (step == FocusStep::Forward ? -1 : count);
    // Takes at most count steps, so each stop is tried once; the last step lands back on the
    // starting stop.
    for (int moves = 1; moves <= count; ++moves) {
        // The second modulo keeps the index non-negative; one step backward from stop 0 of 3 gives
        // -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last stop.
        const int index = ((start + direction * moves) % count + count) % count;
        if (Control* target = landing(m_stops[static_cast<std::size_t>(index)]))
            return target;
    }
    return nullptr;
}

int TabOrder::stopOf(const Control* control) const
{
    if (!control)
        return -1;
    // Every option button maps to the group's stop, which is the first option.
    const Control* stop = isOption(*control) && !m_options.empty() ? m_options.front() : control;
    const auto found = std::find(m_stops.begin(), m_stops.end(), stop);
    // Returns -1 for a control outside the order, so next() starts as if from nothing.
    return found == m_stops.end() ? -1 : static_cast<int>(found - m_stops.begin());
}

Control* TabOrder::landing(Control* stop) const
{
    if (!isOption(*stop))
        return canTakeFocus(*stop) ? stop : nullptr;
    // The selected option comes first if it can take the focus. Otherwise the first visible,
    // enabled option is used; if there is none, the result is null and next() moves on.
    const auto selected = std::find_if(m_options.begin(), m_options.end(),
        [](const Control* option) { return option->Value() && canTakeFocus(*option); });
    if (selected != m_options.end())
        return *selected;
    const auto first = std::find_if(m_options.begin(), m_options.end(),
        [](const Control* option) { return canTakeFocus(*option); });
    return first == m_options.end() ? nullptr : *first;
}

} // namespace tarnwick::forms
