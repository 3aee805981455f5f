/*
 * Checks the check box widget in its two forms, the labelled box and the sliding switch. Geometry
 * is compared as exact rectangles, and looks are read as single pixels from a grabbed image at
 * points worked out from those rectangles. Pointer input goes through ViewDriver where hover,
 * press and release matter separately, and through QTest::mouseClick for a plain click. The
 * table-driven tests take their rows from the matching _data slot, which Qt Test runs first.
 */
#include "widgets/checkbox.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

class TestCheckBox : public QObject
{
    Q_OBJECT
private:
    // QRect::right() is the last column inside the box, so for a box at x 0 and 12 wide it is 11
    // and the sample lies at x 14.
    static QColor background(const QImage &image, const QRect &box)
    {
        return pixel(image, box.right() + 3, box.top()); // between the box and its label
    }

private slots:
    // The box is 12 pixels high and centred, with a half pixel rounded downwards on the screen:
    // (20 - 12) / 2 = 4, while (21 - 12) / 2 = 4.5 becomes 5.
    void boxTop_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::newRow("even height") << 20 << 4;
        QTest::newRow("odd height") << 21 << 5;
        QTest::newRow("box height") << 12 << 0;
    }
    void boxTop()
    {
        QFETCH(int, height);
        QFETCH(int, top);
        CheckBox box(QStringLiteral("Label"));
        box.resize(100, height);
        QCOMPARE(box.getBorderRect(), QRect(0, top, 12, 12));
    }

    // An invalid QColor in a row means there is no fixed colour to expect: for "inside" the test
    // compares with the surrounding background, for "mark" it skips the check.
    void boxLooks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("corner"); // the box's top-left pixel
        QTest::addColumn<QColor>("inside"); // a pixel inside, away from the mark
        QTest::addColumn<QColor>("mark"); // the mark's rising stroke; invalid: no mark
        const QColor blue(45, 140, 240);
        const QColor border(220, 222, 226);
        QTest::newRow("enabled checked: blue, no outline") << true << true << blue << blue << QColor(Qt::white);
        QTest::newRow("enabled unchecked: white with outline")
            << true << false << border << QColor(Qt::white) << QColor();
        QTest::newRow("disabled checked: outline and grey mark")
            << false << true << border << QColor() << QColor(204, 204, 204);
    }
    void boxLooks()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(QColor, corner);
        QFETCH(QColor, inside);
        QFETCH(QColor, mark);
        CheckBox box(QStringLiteral("Print to File"));
        box.resize(140, 20);
        box.setChecked(checked);
        box.setEnabled(enabled);
        const QImage image = grabImage(&box);
        const QRect r = box.getBorderRect();
        // The corner pixel tells outline from fill: a checked, enabled box is blue right to its
        // corner, the other rows show the border colour there.
        QCOMPARE(pixel(image, r.left(), r.top()), corner);
        // No fill on a disabled box: the background shows through.
        const QColor expectedInside = inside.isValid() ? inside : background(image, r);
        QCOMPARE(pixel(image, r.left() + 1, r.top() + 1), expectedInside);
        // The stroke is antialiased, so its colour is compared with a tolerance of 30 and not
        // exactly. The colour name is printed on failure.
        const QColor lowest = pixel(image, r.left() + 6, r.top() + 5); // on the rising stroke
        if (mark.isValid())
            QVERIFY2(near(lowest, mark, 30), qPrintable(lowest.name()));
    }

    // Both boxes share text and size and differ in the elide flag alone, so a difference between
    // the pictures comes from that flag.
    void labelElision()
    {
        const QString text = QStringLiteral("A label far too long for the little box it is given");
        CheckBox elided(text);
        elided.resize(80, 20);
        CheckBox clipped(text);
        clipped.resize(80, 20);
        clipped.setElide(false);
        QVERIFY(grabImage(&elided) != grabImage(&clipped));
    }

    void boxFormTogglesThroughTheBase()
    {
        CheckBox box(QStringLiteral("Option"));
        box.resize(100, 20);
        QSignalSpy clicked(&box, &QCheckBox::clicked);
        // With a height of 20 the box covers y 4 to 15, so (5, 10) lies on it. One click must give
        // one clicked signal, not a second one from the subclass.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(box.isChecked());
    }

    // The same two points are visited with the flag on and then off. Just one of the four moves,
    // off the box with the flag cleared, replaces the hand with the arrow.
    void cursorOutsideTheBoxWithoutCursorFlag()
    {
        CheckBox box(QStringLiteral("Option"));
        box.resize(100, 20);
        box.setCursor(Qt::PointingHandCursor);
        ViewDriver::move(&box, QPoint(6, 10)); // on the box: unchanged
        QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);
        ViewDriver::move(&box, QPoint(60, 10)); // flag set: unchanged
        QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);
        box.setCursorFlag(false);
        ViewDriver::move(&box, QPoint(6, 10));
        QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);
        ViewDriver::move(&box, QPoint(60, 10));
        QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
    }

    // The steps build on each other: the first press and release turn the switch on, the second
    // pair turns it off again, and the looks are then sampled from that state.
    void switchTogglesOnceWithoutClicked()
    {
        CheckBox toggle;
        QVERIFY(toggle.isSwitch());
        QCOMPARE(toggle.size(), QSize(44, 24));
        QSignalSpy toggled(&toggle, &QCheckBox::toggled);
        QSignalSpy clicked(&toggle, &QCheckBox::clicked);
        // The knob: d = min(22, 22); unchecked at x = 2, checked at 44 - 2 - 22 = 20.
        QCOMPARE(toggle.knobRect(), QRect(2, 1, 22, 22));
        ViewDriver::press(&toggle, QPoint(40, 12));
        QCOMPARE(toggle.knobRect(), QRect(2, 1, 33, 22)); // 1.5 times as wide while held
        // The release lies far outside the 44 x 24 switch and still toggles it. This differs from
        // an ordinary button, which drops a click released elsewhere.
        ViewDriver::release(&toggle, QPoint(400, 400)); // anywhere
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(toggle.isChecked());
        QCOMPARE(toggle.knobRect(), QRect(20, 1, 22, 22));
        ViewDriver::press(&toggle, QPoint(5, 5));
        // The resting checked knob ends at 20 + 22 = 42; widened to 33 it has to start at 42 - 33
        // = 9 to keep that edge.
        QCOMPARE(toggle.knobRect(), QRect(9, 1, 33, 22)); // the right edge stays put

        // This release switches back to unchecked, which the "off" picture and the "Off" tool tip
        // below rely on.
        ViewDriver::release(&toggle, QPoint(5, 5));
        toggle.setCheckText(QStringLiteral("On"));
        toggle.setUncheckText(QStringLiteral("Off"));
        const QImage off = grabImage(&toggle);
        // The track is sampled on the side the knob has left: x 36 is beyond the unchecked knob (2
        // to 23), and x 8 further down is before the checked one (20 to 41).
        QCOMPARE(pixel(off, 36, 3), QColor(204, 204, 204)); // grey track
        QCOMPARE(pixel(off, 12, 12), QColor(Qt::white)); // knob at the left
        QCOMPARE(toggle.toolTip(), QStringLiteral("Off"));
        toggle.setChecked(true);
        const QImage on = grabImage(&toggle);
        QCOMPARE(pixel(on, 8, 3), QColor(45, 140, 240)); // blue track
        QCOMPARE(pixel(on, 31, 12), QColor(Qt::white)); // knob at the right
        QCOMPARE(toggle.toolTip(), QStringLiteral("On"));
    }

    // With equal sides the rounded ends meet and leave no straight part, so the centre is filled
    // while opposite corners of the transparent image stay untouched.
    void pillOfASquareIsACircle()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        CheckBox::fillPath(painter, QRect(0, 0, 20, 20), Qt::red);
        painter.end();
        QCOMPARE(pixel(image, 10, 10), QColor(Qt::red));
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)).alpha(), 0);
        QCOMPARE(QColor::fromRgba(image.pixel(19, 19)).alpha(), 0);
    }
};

// Supplies main() with an application object and runs the test slots. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
