/*
 * Tests timers that run on a settable clock, and the loading overlay whose dots and delayed
 * closing are timed by it. init() stops the clock at a fixed moment and Clock::advance() moves it
 * on, firing what falls due on the way, so delays are checked to the millisecond without waiting.
 * The only real waiting is for the main window to be exposed. The overlay builds its content only
 * for a QMainWindow parent, and the last test covers another one.
 */
#include "widgets/clock.h"
#include "widgets/clocktimer.h"
#include "widgets/loadingdialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QtTest>

class TestLoadingDialog : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from the same moment, which lets the first one compare the full date and
    // time at its end.
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)); }
    void cleanup() { Clock::reset(); }

    void clockTimersFireInOrderAsTheClockPasses()
    {
        ClockTimer repeating, once;
        repeating.setInterval(30);
        once.setSingleShot(true);
        QList<qint64> fired;
        QStringList who;
        connect(&repeating, &ClockTimer::timeout, [&] {
            fired << Clock::elapsedMs();
            who << "r";
        });
        connect(&once, &ClockTimer::timeout, [&] {
            fired << Clock::elapsedMs();
            who << "o";
        });
        // Due times are counted from here, as the elapsed time need not start at zero.
        const qint64 start = Clock::elapsedMs();
        repeating.start();
        once.start(50);
        // One step passes four due times. The clock has to stand at each of them while its handler
        // runs; jumping straight to the end would record start + 100 four times.
        Clock::advance(100);
        QCOMPARE(who, QStringList({ "r", "o", "r", "r" }));
        QCOMPARE(fired, QList<qint64>({ start + 30, start + 50, start + 60, start + 90 }));
        QVERIFY(!once.isActive());
        repeating.stop();
        Clock::advance(100);
        QCOMPARE(who.size(), 4);
        // Both steps count, 200 ms in all, although no timer was running during the second.
        QCOMPARE(Clock::now(), QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0, 200), Qt::UTC));
    }

    void dotsCycleAndCloseHidesAfter100ms()
    {
        QMainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LoadingDialog overlay(&window);
        overlay.hide();
        const QString text = QStringLiteral("Calculating Resource Usage");
        overlay.setTextwithQstring(text);
        QCOMPARE(overlay.shownText(), text);

        overlay.show();
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(overlay.movie()->state(), QMovie::Running);
        // The first dot appears with show() itself, not after the first 100 ms. The cycle then
        // runs one, two, three and back to one, never to none.
        QCOMPARE(overlay.shownText(), text + ".");
        Clock::advance(100);
        QCOMPARE(overlay.shownText(), text + "..");
        Clock::advance(100);
        QCOMPARE(overlay.shownText(), text + "...");
        Clock::advance(100);
        QCOMPARE(overlay.shownText(), text + ".");
        // Stops 1 ms short of the next dot, at 399 ms after showing.
        Clock::advance(99);
        QCOMPARE(overlay.shownText(), text + ".");
        // text() gives the caption as it was set, without the dots.
        QCOMPARE(overlay.text(), text);

        overlay.close();
        QVERIFY(overlay.isVisible());
        Clock::advance(60);
        // The first close came at 399 ms and hides at 499. Had this call at 459 restarted the
        // delay, the overlay would still be visible then.
        overlay.close(); // does not restart the 100 ms
        Clock::advance(39);
        QVERIFY(overlay.isVisible());
        Clock::advance(1);
        QVERIFY(!overlay.isVisible());
        QCOMPARE(overlay.movie()->state(), QMovie::NotRunning);
        const QString last = overlay.shownText();
        Clock::advance(500);
        QCOMPARE(overlay.shownText(), last); // the dots stopped

        // Closing a hidden overlay does nothing; showing again starts at one dot.
        overlay.close();
        // A close left pending here would hide the overlay again soon after the next show().
        QVERIFY(!overlay.isClosing());
        overlay.show();
        QCOMPARE(overlay.shownText(), text + ".");
        overlay.close();
        Clock::advance(100);
        QVERIFY(!overlay.isVisible());
    }

    void veilAndSpinner()
    {
        QMainWindow window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LoadingDialog overlay(&window);
        QVERIFY(overlay.movie()->isValid());
        QCOMPARE(overlay.movie()->frameCount(), 8);
        QCOMPARE(overlay.movie()->scaledSize(), QSize(50, 50));
        overlay.show();
        // The grab keeps transparency, so the veil's own alpha can be read at a corner, away from
        // the middle.
        const QImage image = overlay.grab().toImage();
        const QColor corner = image.pixelColor(2, 2);
        // A range rather than one value: the veil has to be there but stay nearly transparent.
        QVERIFY2(corner.alpha() > 20 && corner.alpha() < 32, qPrintable(QString::number(corner.alpha())));
        QCOMPARE(corner.red(), 0);
        overlay.hide();
    }

    void otherParentGivesAnEmptyDialog()
    {
        // A plain widget, not a QMainWindow, so the overlay makes no movie and no labels. Setting
        // a text and closing must still work without them.
        QWidget parent;
        LoadingDialog overlay(&parent);
        QVERIFY(!overlay.movie());
        QVERIFY(overlay.findChildren<QLabel *>().isEmpty());
        overlay.setTextwithQstring(QStringLiteral("Working"));
        overlay.close();
        QVERIFY(!overlay.isClosing());
    }
};

QTEST_MAIN(TestLoadingDialog)
#include "tst_loadingdialog.moc"
