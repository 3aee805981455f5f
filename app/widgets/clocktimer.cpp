#include "widgets/clocktimer.h"

#include "widgets/clock.h"

#include <QList>
#include <QTimer>

namespace {
QList<ClockTimer *> &timers()
{
    static QList<ClockTimer *> list;
    return list;
}
quint64 s_startCount = 0;
} // namespace

ClockTimer::ClockTimer(QObject *parent)
    : QObject(parent)
{
    timers().append(this);
}

ClockTimer::~ClockTimer() { timers().removeOne(this); }

void ClockTimer::setInterval(int ms)
{
    m_interval = qMax(0, ms);
    if (isActive())
        start();
}

bool ClockTimer::isActive() const { return m_deadline >= 0 || (m_timer && m_timer->isActive()); }

void ClockTimer::start()
{
    stop();
    if (Clock::isFixed()) {
        m_deadline = Clock::elapsedMs() + m_interval;
        m_order = ++s_startCount;
        return;
    }
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    m_timer->setSingleShot(m_singleShot);
    m_timer->start(m_interval);
}

void ClockTimer::start(int ms)
{
    m_interval = qMax(0, ms);
    start();
}

void ClockTimer::stop()
{
    m_deadline = -1;
    if (m_timer)
        m_timer->stop();
}

ClockTimer *ClockTimer::nextDue(qint64 target)
{
    ClockTimer *best = nullptr;
    for (ClockTimer *t : timers()) {
        if (t->m_deadline < 0 || t->m_deadline > target)
            continue;
        if (!best || t->m_deadline < best->m_deadline
            || (t->m_deadline == best->m_deadline && t->m_order < best->m_order))
            best = t;
    }
    return best;
}

void ClockTimer::fire()
{
    if (m_singleShot) {
        m_deadline = -1;
    } else {
        // A zero interval would fire forever within one advance; it waits a millisecond.
        m_deadline += qMax(1, m_interval);
        m_order = ++s_startCount;
    }
    emit timeout();
}
