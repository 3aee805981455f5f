#pragma once
// A timer that keeps to Clock: on the real clock it is an ordinary QTimer; once a
// test has fixed the clock (Clock::setNow or Clock::advance) a timer started
// after that fires only as Clock::advance passes its deadlines, each at its own
// time, so tests step animations and delays without waiting.

#include <QObject>

class QTimer;

class ClockTimer : public QObject
{
    Q_OBJECT
public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const;

public slots:
    void start();
    void start(int ms);
    void stop();

signals:
    void timeout();

private:
    friend class Clock;
    // The timer on the fixed clock due first at or before `until`, or null.
    static ClockTimer *nextDue(qint64 until);
    qint64 deadline() const { return m_deadline; }
    void fire();

    QTimer *m_timer = nullptr;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_manual = false; // running on the fixed clock
    qint64 m_deadline = 0;
};
