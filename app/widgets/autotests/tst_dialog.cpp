/*
 * Checks the self-drawn dialog frame through real pointer events: which zone a point falls in, how
 * dragging a zone moves or resizes the window, what the title bar buttons emit, and how frame and
 * mask look. Tests place a dialog at a known geometry, send events by global position and compare
 * the geometry, the zone number or grabbed pixels. A zone is set by a hover or a press and ended
 * by release, leave or hide. DialogSeam and ScreenCompositing hold static state, so each test
 * starts by resetting both.
 */
#include "framemouse.h"
#include "widgets/dialog.h"
#include "widgets/dialogseam.h"
#include "widgets/framepainter.h"
#include "widgets/screencompositing.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QtTest>

using namespace FrameMouse;

// The frame's zones at defaults for a 400 x 300 dialog: card from x 9 to 389 and
// y 9 to 294, title bar down to y 50, close square x 353..378, hit y 18..43.
class TestDialog : public QObject
{
    Q_OBJECT
private:
    // The zone positions in the tables assume this 400 x 300 size. A failing QVERIFY here is
    // recorded but returns from this helper alone, so the calling test continues.
    void place(Dialog &dialog) { QVERIFY(showAt(&dialog, QRect(100, 100, 400, 300))); }

private slots:
    void init()
    {
        DialogSeam::setTestMode(true);
        DialogSeam::clear();
        // -1 removes the override. It is done before each test because a check that fails in the
        // compositing test returns before that test's own reset.
        ScreenCompositing::setOverride(-1);
    }

    // The rows probe both sides of the borders between zones. The zone numbers are those of
    // operateZone(): 0 none, 1 title bar, 2 close, 3 to 6 the top, bottom, left and right edges, 7
    // to 10 the corners.
    void zones_data()
    {
        QTest::addColumn<bool>("canScale");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("cursor"); // -1: left as it was

        QTest::newRow("top-left corner, vertical bar") << true << QPoint(8, 14) << 7 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-left corner, horizontal bar") << true << QPoint(13, 10) << 7 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right corner") << true << QPoint(389, 10) << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left corner") << true << QPoint(9, 290) << 9 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right corner") << true << QPoint(385, 294) << 10 << int(Qt::SizeFDiagCursor);
        QTest::newRow("left edge, outer end") << true << QPoint(6, 150) << 5 << int(Qt::SizeHorCursor);
        // The point lies in both the left grip and the title bar. The grip has to win, or the edge
        // couldn't be grabbed over the height of the title bar.
        QTest::newRow("left edge beats the title bar") << true << QPoint(10, 30) << 5 << int(Qt::SizeHorCursor);
        // One pixel further out than the row with x 6, which is still in the grip.
        QTest::newRow("outside the left grip") << true << QPoint(5, 150) << 0 << int(Qt::ArrowCursor);
        QTest::newRow("right edge") << true << QPoint(391, 150) << 6 << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << true << QPoint(200, 7) << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << true << QPoint(200, 296) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("title bar") << true << QPoint(100, 30) << 1 << int(Qt::ArrowCursor);
        // Over the close square the cursor isn't touched, so whatever shape was set before has to
        // remain.
        QTest::newRow("close button") << true << QPoint(360, 30) << 2 << -1;
        QTest::newRow("close square is hit one pixel lower") << true << QPoint(360, 17) << 1 << int(Qt::ArrowCursor);
        QTest::newRow("content") << true << QPoint(200, 200) << 0 << int(Qt::ArrowCursor);
        // With scaling off, the point that gave corner 7 above falls through to the title bar,
        // zone 1, and can be used for moving.
        QTest::newRow("fixed: corner is content") << false << QPoint(13, 10) << 1 << int(Qt::ArrowCursor);
        QTest::newRow("fixed: edge is content") << false << QPoint(8, 150) << 0 << int(Qt::ArrowCursor);
    }

    void zones()
    {
        QFETCH(bool, canScale);
        QFETCH(QPoint, pos);
        QFETCH(int, zone);
        QFETCH(int, cursor);
        Dialog dialog;
        dialog.setCanScale(canScale);
        place(dialog);
        // A shape that the frame doesn't set itself, so that a cursor left alone can be told from
        // one set to the arrow.
        dialog.setCursor(Qt::WaitCursor);
        // No button is held: the zone is found by hovering, before a press.
        move(&dialog, global(&dialog, pos), Qt::NoButton);
        QCOMPARE(dialog.operateZone(), zone);
        QCOMPARE(int(dialog.cursor().shape()), cursor < 0 ? int(Qt::WaitCursor) : cursor);
    }

    // The shadow counts as 10 pixels. For "top" the pointer goes from y 109 to 89, so the window's
    // top becomes 89 - 10 = 79 and its height 400 - 79 = 321, with the bottom edge unmoved.
    void resizeByZone_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("geometry");
        // An edge goes to the pointer's global position plus or minus the shadow.
        QTest::newRow("top") << QPoint(200, 9) << QPoint(0, -20) << QRect(100, 79, 400, 321);
        // The pointer ends at 394 + 30 = 424, and 424 + 10 = 434 becomes the last row inside the
        // window, so the height is 434 - 100 + 1 = 335.
        QTest::newRow("bottom") << QPoint(200, 294) << QPoint(0, 30) << QRect(100, 100, 400, 335);
        QTest::newRow("left") << QPoint(8, 150) << QPoint(-20, 0) << QRect(78, 100, 422, 300);
        QTest::newRow("right") << QPoint(389, 150) << QPoint(25, 0) << QRect(100, 100, 425, 300);
        // A corner applies both edge rules at once. The results differ slightly from the drag
        // distance because they depend on where in the grip the press was: x 109 - 10 - 10 = 89, y
        // 110 - 10 - 10 = 90.
        QTest::newRow("top-left") << QPoint(9, 10) << QPoint(-10, -10) << QRect(89, 90, 411, 310);
        QTest::newRow("top-right") << QPoint(389, 10) << QPoint(10, -10) << QRect(100, 90, 410, 310);
        QTest::newRow("bottom-left") << QPoint(9, 293) << QPoint(-10, 10) << QRect(89, 100, 411, 314);
        QTest::newRow("bottom-right") << QPoint(388, 293) << QPoint(10, 10) << QRect(100, 100, 409, 314);
    }

    void resizeByZone()
    {
        QFETCH(QPoint, pos);
        QFETCH(QPoint, delta);
        QFETCH(QRect, geometry);
        Dialog dialog;
        place(dialog);
        drag(&dialog, pos, delta);
        QCOMPARE(dialog.geometry(), geometry);
        // Released: moving on no longer resizes.
        move(&dialog, global(&dialog, QPoint(200, 150)), Qt::NoButton);
        QCOMPARE(dialog.geometry(), geometry);
    }

    void resizeKeepsMinimumAndTheOtherEdge()
    {
        Dialog dialog;
        place(dialog);
        dialog.setMinimumSize(300, 200);
        // The left edge dragged 150 pixels in would leave 252 pixels: it stays.
        drag(&dialog, QPoint(8, 150), QPoint(150, 0));
        QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
        // The right edge would go to 489 - 150 + 10 = 349, a width of 250 against the minimum of
        // 300. The change is refused as a whole and not cut off at the minimum.
        drag(&dialog, QPoint(389, 150), QPoint(-150, 0));
        QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
        // The same for the height: the bottom would come to 394 - 150 + 10 = 254, which leaves 155
        // of the required 200.
        drag(&dialog, QPoint(200, 294), QPoint(0, -150));
        QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
        // Within the minimum the dragged edge follows.
        drag(&dialog, QPoint(8, 150), QPoint(50, 0));
        // The left edge lands at 108 + 50 - 10 = 148 and the right one stays, so the width is 500
        // - 148 = 352.
        QCOMPARE(dialog.geometry(), QRect(148, 100, 352, 300));
        // An edge dragged across the opposite one changes nothing.
        drag(&dialog, QPoint(8, 150), QPoint(600, 0));
        QCOMPARE(dialog.geometry(), QRect(148, 100, 352, 300));
    }

    void titleBarMovesFixedDialogIgnoresContent()
    {
        Dialog dialog;
        dialog.setCanScale(false);
        place(dialog);
        // Two steps show that the move doesn't add up wrongly: the window shifts after the first
        // one, and the end position still equals the full drag of (50, 20).
        drag(&dialog, QPoint(100, 30), QPoint(50, 20), 2);
        QCOMPARE(dialog.geometry(), QRect(150, 120, 400, 300));
        // A press on the content of a fixed dialog is not taken.
        drag(&dialog, QPoint(200, 200), QPoint(40, 40));
        QCOMPARE(dialog.geometry(), QRect(150, 120, 400, 300));
        QCOMPARE(dialog.operateZone(), 0);
    }

    // The press on the close square decides; the release at (100, 200) is far away from it and
    // still closes the dialog.
    void closeButtonRejectsWhereverReleased()
    {
        Dialog dialog;
        DialogSeam::queueHandler([this](QDialog *d) {
            auto *frame = static_cast<Dialog *>(d);
            place(*frame);
            QSignalSpy closed(frame, &Dialog::closeClicked);
            press(frame, global(frame, QPoint(365, 30)));
            release(frame, global(frame, QPoint(100, 200)));
            // QCOMPARE returns without a value when it fails, which the handler can't do because
            // it returns an int. The inner lambda returns nothing and so can hold the check.
            [&] { QCOMPARE(closed.count(), 1); }();
            return d->result();
        });
        // A new dialog's result is already 0, the value of Rejected. Starting from 5 shows that
        // closing really sets it.
        dialog.setResult(5);
        QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void webButtons()
    {
        Dialog dialog;
        dialog.setIsWeb(true);
        place(dialog);
        QSignalSpy home(&dialog, &Dialog::homeClicked);
        QSignalSpy refresh(&dialog, &Dialog::refreshClicked);
        // Refresh square 31 pixels left of the close square, home 31 further.
        const QPoint refreshPos(329, 30), homePos(298, 30);
        move(&dialog, global(&dialog, refreshPos), Qt::NoButton);
        QCOMPARE(dialog.operateZone(), 12);
        press(&dialog, global(&dialog, refreshPos));
        release(&dialog, global(&dialog, refreshPos));
        press(&dialog, global(&dialog, homePos));
        release(&dialog, global(&dialog, homePos));
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(home.count(), 1);
        // Unlike the close square, the two web buttons just emit their signals and leave the
        // dialog open.
        QVERIFY(dialog.isVisible());
    }

    void titleRaisesMinimumWidthOnly()
    {
        Dialog dialog;
        dialog.resize(200, 150);
        const QString longTitle = QStringLiteral("Customize the columns of the task grid and the chart");
        dialog.setWindowTitle(longTitle);
        // The title's width in the title font plus 99 pixels, cut to a whole number as the last
        // step; rounding the parts separately could differ by a pixel.
        const int needed = int(QFontMetricsF(FramePainter::titleFont()).horizontalAdvance(longTitle) + 99);
        QCOMPARE(dialog.minimumWidth(), needed);
        // A shorter title must not lower the minimum again.
        dialog.setWindowTitle(QStringLiteral("Find"));
        QCOMPARE(dialog.minimumWidth(), needed);
    }

    void hideAndLeaveEndThePress()
    {
        Dialog dialog;
        place(dialog);
        press(&dialog, global(&dialog, QPoint(100, 30)));
        QEvent leave(QEvent::Leave);
        // After leaving, a move with the button still held must not drag the dialog, even though
        // no release was seen.
        QApplication::sendEvent(&dialog, &leave);
        move(&dialog, global(&dialog, QPoint(150, 60)), Qt::LeftButton);
        QCOMPARE(dialog.geometry(), QRect(100, 100, 400, 300));
        // Hovers the left edge first, so that hiding has a zone and a resize cursor to clear.
        move(&dialog, global(&dialog, QPoint(8, 150)), Qt::NoButton);
        QCOMPARE(dialog.operateZone(), 5);
        dialog.hide();
        QCOMPARE(dialog.operateZone(), 0);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    }

    void painting()
    {
        Dialog dialog;
        dialog.setWindowTitle(QStringLiteral("Working Time"));
        place(dialog);
        QImage image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0); // outside the shadow
        QCOMPARE(image.pixelColor(200, 30).rgb(), QColor("#e0e0e0").rgb()); // title bar
        QCOMPARE(image.pixelColor(200, 150).rgb(), QColor("#fafafa").rgb()); // card
        // x 354 is just inside the left border of the close square, where the background shows
        // beside the drawn cross. The same pixel turns darker below, once the pointer is over the
        // square.
        QCOMPARE(image.pixelColor(354, 30).rgb(), QColor("#e0e0e0").rgb()); // close square, idle
        // The shadow is heavier below the card than above it.
        QVERIFY(image.pixelColor(200, 296).alpha() > image.pixelColor(200, 7).alpha());

        move(&dialog, global(&dialog, QPoint(360, 30)), Qt::NoButton);
        image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(354, 30).rgb(), QColor("#c8c8c8").rgb());

        dialog.setIsAbout(true);
        image = dialog.grab().toImage();
        // In the about form the title colour reaches further down: y 80 showed the card colour
        // before and now has the title's, while y 90 is card again.
        QCOMPARE(image.pixelColor(200, 80).rgb(), QColor("#e0e0e0").rgb());
        QCOMPARE(image.pixelColor(200, 90).rgb(), QColor("#fafafa").rgb());
    }

    void withoutShadowOnlyBackground()
    {
        Dialog dialog;
        // Without the shadow neither title bar nor buttons exist: the background fills the window
        // to its corner, and a click where the close square would be has no effect.
        dialog.setDrawShadow(false);
        place(dialog);
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(2, 2).rgb(), QColor("#fafafa").rgb());
        QCOMPARE(image.pixelColor(200, 30).rgb(), QColor("#fafafa").rgb());
        QSignalSpy closed(&dialog, &Dialog::closeClicked);
        press(&dialog, global(&dialog, QPoint(365, 30)));
        release(&dialog, global(&dialog, QPoint(365, 30)));
        QCOMPARE(closed.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void setLayoutLeavesRoomForTheTitle()
    {
        Dialog dialog;
        auto *layout = new QVBoxLayout;
        layout->setContentsMargins(25, 25, 25, 25);
        dialog.setLayout(layout);
        // Just the top margin grows, from 25 to 67, to make room for the title bar; the other
        // three stay as the caller set them.
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(25, 67, 25, 25));
    }

    void shadowOnlyWhereTheScreenComposites_data()
    {
        QTest::addColumn<int>("composited");
        QTest::addColumn<bool>("cut");
        QTest::newRow("offscreen: nothing is seen, nothing is cut") << -1 << false;
        QTest::newRow("no compositing manager") << 0 << true;
        QTest::newRow("compositing manager") << 1 << false;
    }

    // Without a compositor the shadow margin would show black: the window is cut to its
    // rounded card, and follows the card when resized. With one, the shadow is seen.
    // (The offscreen platform warns that it takes no shapes; the widget keeps its mask.)
    void shadowOnlyWhereTheScreenComposites()
    {
        QFETCH(int, composited);
        QFETCH(bool, cut);
        // Set before the dialog is constructed and shown, so the dialog meets this state from the
        // start.
        ScreenCompositing::setOverride(composited);
        Dialog dialog;
        place(dialog);
        if (!cut) {
            QVERIFY(dialog.mask().isEmpty());
            // This branch returns early and doesn't reach the reset at the end of the test.
            ScreenCompositing::setOverride(-1);
            return;
        }
        // Built from two corner points, both of which belong to the rectangle, so the card is 381
        // x 286.
        const QRect card(QPoint(9, 9), QPoint(389, 294));
        QCOMPARE(dialog.mask().boundingRect(), card);
        QVERIFY(!dialog.mask().contains(QPoint(5, 150))); // shadow margin
        QVERIFY(!dialog.mask().contains(QPoint(9, 9))); // outside the rounded corner
        QVERIFY(dialog.mask().contains(QPoint(200, 30))); // title bar
        QVERIFY(dialog.mask().contains(QPoint(9, 150))); // the card's edge takes the pointer
        dialog.resize(500, 320);
        // The margins stay the same at the new size: 500 - 11 = 489 and 320 - 6 = 314. The check
        // is retried while events are processed, so the mask needn't be updated when resize()
        // returns.
        QTRY_COMPARE(dialog.mask().boundingRect(), QRect(QPoint(9, 9), QPoint(489, 314)));
        ScreenCompositing::setOverride(-1);
    }
};

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
