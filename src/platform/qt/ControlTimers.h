#pragma once

#include <QObject>

#include <functional>
#include <unordered_map>

class QTimer;

namespace tarnwick::forms {
class Control;
}

namespace tarnwick::qt {

/// One Qt timer for each timer control of a form, ticking while the control says so.
class ControlTimers {
public:
    using Tick = std::function<void(forms::Control&)>;

    ControlTimers(QObject& owner, Tick tick);

    void add(forms::Control& timer);
    /// Follows the control's Enabled and Interval. Like the runtime's own timers, any
    /// change starts the interval afresh.
    void sync(forms::Control& timer);
    void stopAll();

private:
    QObject& m_owner;
    Tick m_tick;
    std::unordered_map<forms::Control*, QTimer*> m_timers;
};

} // namespace tarnwick::qt
