/*
 * Checks that ClockTimer follows the settable Clock, so that timeouts can be tested without
 * waiting. Each test starts at a fixed UTC time, moves it on with Clock::advance() and looks at
 * when and in which order the timers fired. The last test goes back to the real clock and waits in
 * the event loop.
 */
#include "widgets/clock.h"
#include "widgets/clocktimer.h"

#include <QSignalSpy>
#include <QtTest>

class TestClockTimer : public QObject
{
    Q_OBJECT
private slots:
    // The clock is static state shared by the tests, so it is set before and reset after each one,
    // even when a check fails halfway.
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)); }
    void cleanup() { Clock::reset(); }

    void firesOncePerIntervalWithinOneAdvance()
    {
        ClockTimer timer;
        QList<qint64> firedAt;
        connect(&timer, &ClockTimer::timeout, [&] { firedAt << Clock::elapsedMs(); });
        // Elapsed time is compared relative to this reading, so the test doesn't assume that it
        // counts from zero.
        const qint64 start = Clock::elapsedMs();
        timer.start(100);
        Clock::advance(350);
        // Inside each timeout the clock shows the moment that was due, not the end of the advance.
        // The last 50 of the 350 ms bring no further timeout.
        QCOMPARE(firedAt, QList<qint64>({ start + 100, start + 200, start + 300 }));
        QCOMPARE(Clock::elapsedMs(), start + 350);
        QCOMPARE(Clock::now(), QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0, 350), Qt::UTC));
        timer.stop();
        Clock::advance(1000);
        QCOMPARE(firedAt.size(), 3);
    }

    void intervalChangeRestarts()
    {
        ClockTimer timer;
        QSignalSpy spy(&timer, &ClockTimer::timeout);
        timer.setInterval(300);
        timer.start();
        Clock::advance(200);
        // Setting the same value still restarts: the timeout due at 300 moves to 200 + 300 = 500,
        // so nothing fires at 400.
        timer.setInterval(300); // restarts at 300 from now
        Clock::advance(200);
        QCOMPARE(spy.count(), 0);
        Clock::advance(100);
        QCOMPARE(spy.count(), 1);
    }

    void changingTheIntervalInsideTimeoutTakesEffectNext()
    {
        ClockTimer timer;
        QList<qint64> firedAt;
        const qint64 start = Clock::elapsedMs();
        connect(&timer, &ClockTimer::timeout, [&] {
            firedAt << Clock::elapsedMs() - start;
            timer.setInterval(100);
        });
        timer.start(300);
        Clock::advance(500);
        // The first interval runs its full 300, then 100 applies. A timeout due exactly at the end
        // of the advance, at 500, is included.
        QCOMPARE(firedAt, QList<qint64>({ 300, 400, 500 }));
    }

    void singleShotAndOrder()
    {
        ClockTimer a;
        ClockTimer b;
        a.setSingleShot(true);
        QStringList order;
        connect(&a, &ClockTimer::timeout, [&] { order << QStringLiteral("a"); });
        connect(&b, &ClockTimer::timeout, [&] { order << QStringLiteral("b"); });
        b.start(50);
        a.start(50);
        Clock::advance(120);
        // Timers due at the same moment fire in the order they were started, b before a, although
        // a was created first. At 100 just the repeating b is left.
        QCOMPARE(order, QStringList({ "b", "a", "b" }));
        QVERIFY(!a.isActive());
        QVERIFY(b.isActive());
    }

    void realClockUsesARealTimer()
    {
        Clock::reset();
        ClockTimer timer;
        QSignalSpy spy(&timer, &ClockTimer::timeout);
        timer.setSingleShot(true);
        timer.start(1);
        QVERIFY(timer.isActive());
        // A deadline of -1 shows that no set clock is driving the timer; spy.wait() runs the event
        // loop so that the real one can fire.
        QCOMPARE(timer.deadline(), -1);
        QVERIFY(spy.wait(1000));
    }
};

QTEST_MAIN(TestClockTimer)
#include "tst_clocktimer.moc"
