/*
 * Checks a frameless-style dialog that draws its own title band, border and close button and
 * handles the mouse itself. The dialog is placed at a known spot, mouse events are sent at points
 * given in its own coordinates, and then its position, result, signals or painted pixels are
 * compared. Colours depend on a static flag of the ribbon style that is shared by all dialogs, so
 * it is put back after a test. The last test ties the width of the title area to the measured
 * width of the text.
 */
#include "framemouse.h"
#include "ribbonkit/officestyle.h"
#include "widgets/flatdialog.h"

#include <QtTest>

using namespace FrameMouse;

// A 300 x 200 flat dialog: band y 1..24, close square x 265..298 (hover x 267..297,
// y 3..21), drag follows while x < 265.
class TestFlatDialog : public QObject
{
    Q_OBJECT
private:
    // The corner at (100, 100) is the origin from which the drag test counts, and the size of 300
    // x 200 fixes the pixel positions used below.
    void place(FlatDialog &dialog) { QVERIFY(showAt(&dialog, QRect(100, 100, 300, 200))); }

private slots:
    // A failed check returns from the test function at once, so resetting the flag here keeps dark
    // colours from leaking into the next test.
    void cleanup() { Ribbon::OfficeStyle::s_isOffice2013Dark = false; }

    void dragsByTheBandOnly_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("movedBy");
        QTest::newRow("band") << QPoint(50, 10) << QPoint(30, 40);
        // Row 24 is the last one of the band and row 0 is the border above it, so these two rows
        // mark the limits of the area that drags.
        QTest::newRow("lowest band row") << QPoint(50, 24) << QPoint(30, 40);
        QTest::newRow("border row: offset kept, no drag") << QPoint(50, 0) << QPoint(0, 0);
        QTest::newRow("content") << QPoint(50, 100) << QPoint(0, 0);
    }

    void dragsByTheBandOnly()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, movedBy);
        FlatDialog dialog;
        place(dialog);
        drag(&dialog, pressAt, QPoint(30, 40), 3);
        // A press outside the band has an expected movement of (0, 0), so the dialog must stay at
        // its corner. The pointer ends at most at x 80, far from the close button, which is why
        // the dialog stays open.
        QCOMPARE(dialog.pos(), QPoint(100, 100) + movedBy);
        QVERIFY(dialog.isVisible());
    }

    void releaseOverCloseRejects_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<int>("button");
        // Only the place of the release matters: neither the button used nor the point where the
        // press began keeps the dialog from closing.
        QTest::newRow("pressed on the content") << QPoint(50, 100) << int(Qt::LeftButton);
        QTest::newRow("right button") << QPoint(50, 100) << int(Qt::RightButton);
        QTest::newRow("dragged by the band onto the close button") << QPoint(240, 10) << int(Qt::LeftButton);
    }

    void releaseOverCloseRejects()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(int, button);
        FlatDialog dialog;
        place(dialog);
        // Rejected is 0, which is also the result of a fresh dialog. Starting from 7 shows that
        // the close really set it.
        dialog.setResult(7);
        QStringList order;
        connect(&dialog, &QDialog::rejected, [&] { order << "rejected"; });
        connect(&dialog, &FlatDialog::closeClicked, [&] { order << "closeClicked"; });
        const auto b = Qt::MouseButton(button);
        const QPoint start = global(&dialog, pressAt);
        press(&dialog, start, b);
        // The pointer travels right to the close button; a band drag stops
        // following once it is within 35 pixels of the right edge.
        for (int x = pressAt.x(); x <= 280; x += 10)
            move(&dialog, global(&dialog, QPoint(x, 10)), b);
        // x 285 lies inside the hover area of 267 to 297, so the button is lit before the release.
        // During a band drag the window has moved along, and the point is worked out again from
        // its current position.
        move(&dialog, global(&dialog, QPoint(285, 10)), b);
        QVERIFY(dialog.closeHovered());
        release(&dialog, global(&dialog, QPoint(285, 10)), b);
        // The order is part of the contract: a slot on closeClicked finds the dialog already
        // rejected.
        QCOMPARE(order, QStringList({ "rejected", "closeClicked" }));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void firstTitleStays()
    {
        FlatDialog dialog;
        QVERIFY(dialog.title().isNull());
        dialog.setWindowTitle(QStringLiteral("Hyperlink"));
        // The second title is ignored, for title() as well as for windowTitle(), so a dialog can't
        // be renamed once it has a title.
        dialog.setWindowTitle(QStringLiteral("Other"));
        QCOMPARE(dialog.title(), QStringLiteral("Hyperlink"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Hyperlink"));
    }

    void coloursFollowTheRibbonStyle()
    {
        FlatDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Excel"));
        place(dialog);
        QImage image = dialog.grab().toImage();
        // The samples are the left border, the band between the title and the close button, and
        // the content. Moving them or using a longer title could hit text instead of plain colour.
        QCOMPARE(image.pixelColor(0, 100).rgb(), QColor("#bebebe").rgb());
        QCOMPARE(image.pixelColor(250, 12).rgb(), QColor("#d8d8d8").rgb());
        QCOMPARE(image.pixelColor(150, 100).rgb(), QColor("#ffffff").rgb());
        QVERIFY(image.pixelColor(19, 12).rgb() != QColor("#d8d8d8").rgb()); // the icon

        // The flag is read while painting: the next grab shows the dark colours without the dialog
        // being told of the change.
        Ribbon::OfficeStyle::s_isOffice2013Dark = true;
        image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(0, 100).rgb(), QColor("#434040").rgb());
        QCOMPARE(image.pixelColor(250, 12).rgb(), QColor("#4f4d4d").rgb());
        QCOMPARE(image.pixelColor(150, 100).rgb(), QColor("#5f5f5f").rgb());
        // No button is held, so this is a plain hover. Pixel (268, 4) lies just inside the lit
        // area.
        move(&dialog, global(&dialog, QPoint(285, 10)), Qt::NoButton);
        image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(268, 4).rgb(), QColor("#464646").rgb());
        // The pointer hasn't moved, so the button is still hovered and must change to the light
        // hover colour.
        Ribbon::OfficeStyle::s_isOffice2013Dark = false;
        image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(268, 4).rgb(), QColor("#d8e1f2").rgb());
    }

    void titleIsReadWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("export to Word") << QStringLiteral("Quillfern Tavloplan Map Word");
        QTest::newRow("import from Excel") << QStringLiteral("Excel Map Quillfern Tavloplan");
        QTest::newRow("long") << QStringLiteral("Quillfern Tavloplan Map Excel, every column of the resource sheet");
    }

    // The map dialogs' titles were cut to "Quillfern Tavloplan Ma" by a band of 200 pixels.
    void titleIsReadWhole()
    {
        QFETCH(QString, title);
        FlatDialog dialog;
        dialog.setWindowTitle(title);
        // The size is asked for after the title is set, so a later resize must not cut the text
        // either.
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int text = QFontMetrics(FlatDialog::titleFont()).horizontalAdvance(title);
        // Taken with the check below, a title wider than the room left in 300 pixels needs a
        // window that is wider than requested.
        QVERIFY2(dialog.titleTextRect().width() >= text,
            qPrintable(QStringLiteral("%1 < %2").arg(dialog.titleTextRect().width()).arg(text)));
        // The title ends before the close button's square.
        QVERIFY(dialog.titleTextRect().right() < dialog.width() - 36);
    }
};

QTEST_MAIN(TestFlatDialog)
#include "tst_flatdialog.moc"
