/*
 * Keeps one precise QTimer per timer control, parented to the owner so the timers are destroyed
 * with it. Each timeout calls the tick function, and sync starts or stops the timer from the
 * control's state.
 */
#include "platform/qt/ControlTimers.h"

#include "platform/forms/Control.h"

#include <QTimer>

namespace tarnwick::qt {

ControlTimers::ControlTimers(QObject& owner, Tick tick)
    : m_owner(owner)
    , m_tick(std::move(tick))
{
}

void ControlTimers::add(forms::Control& timer)
{
    auto* qtimer = new QTimer(&m_owner);
    // Qt's default coarse timer may fire up to 5 % early; a tick must never come early.
    qtimer->setTimerType(Qt::PreciseTimer);
    // The slot holds this object and the control by reference, so both must outlive the owner's
    // timers.
    QObject::connect(qtimer, &QTimer::timeout, &m_owner, [this, &timer] { m_tick(timer); });
    m_timers.emplace(&timer, qtimer);
    sync(timer);
}

void ControlTimers::sync(forms::Control& timer)
{
    auto found = m_timers.find(&timer);
    if (found == m_timers.end())
        return;
    if (timer.isTicking())
        found->second->start(timer.Interval());
    else
        found->second->stop();
}

void ControlTimers::stopAll()
{
    for (auto& [control, timer] : m_timers)
        timer->stop();
}

} // namespace tarnwick::qt
