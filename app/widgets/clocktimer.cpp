/*
 * Runs a timer on a QTimer while the clock is live, or as an entry in a shared list while it is
 * fixed. The choice is made at start(); Clock::advance then takes due entries from the list and
 * fires them.
 */
#include "widgets/clocktimer.h"

#include "widgets/clock.h"

#include <QList>
#include <QTimer>

namespace {
// Timers running on the fixed clock, in the order they were started.
QList<ClockTimer *> &manualTimers()
{
    static QList<ClockTimer *> timers;
    return timers;
}
} // namespace

ClockTimer::ClockTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
}

// A deleted timer left in the list would be a dangling pointer for nextDue().
ClockTimer::~ClockTimer() { manualTimers().removeAll(this); }

void ClockTimer::setInterval(int ms)
{
    m_interval = ms;
    m_timer->setInterval(ms);
}

void ClockTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_timer->setSingleShot(singleShot);
}

bool ClockTimer::isActive() const { return m_manual || m_timer->isActive(); }

void ClockTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void ClockTimer::start()
{
    // Keeps a restarted timer from standing in the list twice.
    stop();
    if (Clock::isFixed()) {
        m_manual = true;
        // A zero interval would fire for ever within one advance.
        m_deadline = Clock::elapsedMs() + qMax(1, m_interval);
        manualTimers().append(this);
    } else {
        m_timer->start();
    }
}

void ClockTimer::stop()
{
    m_timer->stop();
    if (m_manual) {
        m_manual = false;
        manualTimers().removeAll(this);
    }
}

ClockTimer *ClockTimer::nextDue(qint64 until)
{
    ClockTimer *first = nullptr;
    for (ClockTimer *t : manualTimers()) {
        // The strict comparison lets the timer started earlier win between equal deadlines.
        if (t->m_deadline <= until && (!first || t->m_deadline < first->m_deadline))
            first = t;
    }
    return first;
}

void ClockTimer::fire()
{
    // The state is settled before the signal, so a slot may stop or restart the timer.
    if (m_singleShot)
        stop();
    else
        m_deadline += qMax(1, m_interval);
    emit timeout();
}
