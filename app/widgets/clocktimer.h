#pragma once
// A repeating timer that follows Clock: on the real clock it is a QTimer; once a
// test has fixed the clock, it fires only as Clock::advance moves past its
// deadlines, once per interval and in order, so timed behaviour is tested
// without waiting.

#include <QObject>

class QTimer;

class ClockTimer : public QObject
{
    Q_OBJECT
public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    int interval() const { return m_interval; }
    // As QTimer: changing the interval of a running timer restarts it.
    void setInterval(int ms);
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const;
    // Milliseconds of the fixed clock at which it fires next (-1 when it is idle
    // or runs on the real clock).
    qint64 deadline() const { return m_deadline; }

public slots:
    void start();
    void start(int ms);
    void stop();

signals:
    void timeout();

private:
    friend class Clock;
    // The earliest deadline at or before target among the fixed-clock timers.
    static ClockTimer *nextDue(qint64 target);
    void fire();

    QTimer *m_timer = nullptr;
    int m_interval = 0;
    bool m_singleShot = false;
    qint64 m_deadline = -1;
    quint64 m_order = 0;
};
