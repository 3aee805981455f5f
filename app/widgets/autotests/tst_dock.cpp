/*
 * Checks a dock widget that answers a close request with a signal instead of closing, and a custom
 * title bar with a button area at its right end. Mouse presses are sent straight to the bar, and
 * whether it accepts them decides if they go on to the dock. Hovering is checked both through the
 * bar's state and through the pixels it paints. The bar takes its orientation and its reaction to
 * clicks from the dock it belongs to, so it is also tried without one.
 */
#include "widgets/docktitlebar.h"
#include "widgets/dockwidget.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

class TestDock : public QObject
{
    Q_OBJECT
private:
    // Sends a press at x along a bar and tells whether the bar accepted it.
    static bool pressAccepted(QWidget *bar, const QPoint &pos)
    {
        QMouseEvent press(
            QEvent::MouseButtonPress, pos, bar->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Starting from accepted means that a false result comes from a deliberate ignore() during
        // delivery.
        press.setAccepted(true);
        QCoreApplication::sendEvent(bar, &press);
        return press.isAccepted();
    }

private slots:
    void dockRefusesToClose()
    {
        QMainWindow window;
        auto *dock = new DockWidget(&window);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy closed(dock, &DockWidget::closeDock);
        // close() returns false when the widget refuses the close event. The dock stays visible,
        // yet closeDock is still emitted once, so the owner can decide what to do.
        QVERIFY(!dock->close());
        QVERIFY(dock->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(dock->focusPolicy(), Qt::NoFocus);
    }

    void dockReportsEveryResize()
    {
        DockWidget dock;
        QCOMPARE(dock.size(), QSize(100, 300));
        QSignalSpy spy(&dock, &DockWidget::dockSizeChange);
        dock.show();
        dock.resize(180, 320);
        QVERIFY(!spy.isEmpty());
        // Only the last report is compared, since showing the dock may report a size of its own
        // before the resize.
        QCOMPARE(spy.last().at(0).toSize(), QSize(180, 320));
    }

    void titleBarButton()
    {
        QDockWidget dock;
        auto *bar = new DockTitleBar(&dock);
        dock.setTitleBarWidget(bar);
        bar->resize(200, 25);
        QCOMPARE(bar->minimumSizeHint(), QSize(100, 25));
        QSignalSpy shown(bar, &DockTitleBar::showDockWd);
        // Positions are counted back from 199, the last column of a bar 200 wide, so the three
        // presses land at x 99, 179 and 169. The first is left to the dock, the second emits the
        // signal, and the third is accepted without emitting.
        QVERIFY(!pressAccepted(bar, QPoint(199 - 100, 10))); // k = 6: goes on to the dock
        QVERIFY(pressAccepted(bar, QPoint(199 - 20, 10))); // k = 0: the button
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toBool(), false);
        QVERIFY(pressAccepted(bar, QPoint(199 - 30, 10))); // k = 1: swallowed
        QCOMPARE(shown.count(), 1);

        ViewDriver::move(bar, QPoint(190, 10));
        QVERIFY(bar->isHovered());
        ViewDriver::move(bar, QPoint(100, 10));
        QVERIFY(!bar->isHovered());
        // The pointer goes back over the button first, so that the Leave event has a hover state
        // to clear.
        ViewDriver::move(bar, QPoint(190, 10));
        sendSimple(bar, QEvent::Leave);
        QVERIFY(!bar->isHovered());
    }

    void titleBarPaintsHoverBackground()
    {
        QDockWidget dock;
        auto *bar = new DockTitleBar(&dock);
        dock.setTitleBarWidget(bar);
        dock.resize(200, 300);
        dock.show();
        const int w = bar->width();
        QCOMPARE(bar->height(), 25);
        // The same pixel is read before and after the pointer arrives. Column w - 23 lies inside
        // the button area, which begins at w - 25.
        QCOMPARE(pixel(grabImage(bar), w - 23, 12), QColor(Qt::white)); // the button area: last 25 px
        ViewDriver::move(bar, QPoint(w - 10, 10));
        QVERIFY(bar->isHovered());
        QCOMPARE(pixel(grabImage(bar), w - 23, 12), QColor(QStringLiteral("#d8e1f2")));
    }

    void verticalTitleBarSwapsHint()
    {
        QDockWidget dock;
        // The feature is set before the bar is created and asked; the hint of 100 x 25 then turns
        // into 25 x 100.
        dock.setFeatures(dock.features() | QDockWidget::DockWidgetVerticalTitleBar);
        auto *bar = new DockTitleBar(&dock);
        dock.setTitleBarWidget(bar);
        QCOMPARE(bar->minimumSizeHint(), QSize(25, 100));
    }

    void titleBarWithoutDockDoesNothing()
    {
        DockTitleBar bar;
        bar.resize(200, 25);
        QSignalSpy shown(&bar, &DockTitleBar::showDockWd);
        QVERIFY(!pressAccepted(&bar, QPoint(190, 10)));
        QCOMPARE(shown.count(), 0);
        bar.setAutoFillBackground(true);
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        bar.setPalette(palette);
        // All 5000 pixels keep the palette's colour, so a bar without a dock paints nothing of its
        // own, not even the button.
        QCOMPARE(countColour(grabImage(&bar), QColor(1, 2, 3)), 200 * 25);
    }
};

QTEST_MAIN(TestDock)
#include "tst_dock.moc"
