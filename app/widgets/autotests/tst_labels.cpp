/*
 * Paints small label and line widgets into images and checks single pixels, along with their
 * geometry, cursors and signals. For lines, paintLine() puts the widget on a white ground and
 * markedRows() turns the image into the indexes of the rows or columns that hold ink. Line colours
 * also depend on a static dark theme flag, which cleanup() resets so that one test's theme does
 * not colour the next. Link, icon and picture labels and the small buttons are tested on their
 * own.
 */
#include "ribbonkit/officestyle.h"
#include "widgets/closebutton.h"
#include "widgets/iconlabel.h"
#include "widgets/line.h"
#include "widgets/linklabel.h"
#include "widgets/pixlabel.h"

#include "widgettesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

class TestLabels : public QObject
{
    Q_OBJECT
private:
    // The line painted over white, so that only its own pixels differ.
    static QImage paintLine(Line &line, QSize size)
    {
        line.setAutoFillBackground(true);
        QPalette palette = line.palette();
        palette.setColor(QPalette::Window, Qt::white);
        line.setPalette(palette);
        line.resize(size);
        return grabImage(&line);
    }
    // Rows (or columns) holding a non-white pixel.
    static QList<int> markedRows(const QImage &image, bool columns = false)
    {
        // Indexes come out in rising order, each at most once, because the inner loop stops at the
        // first marked pixel. With columns set the axes swap, so a vertical line is judged in the
        // same way.
        QList<int> rows;
        const int outer = columns ? image.width() : image.height();
        const int inner = columns ? image.height() : image.width();
        for (int i = 0; i < outer; ++i) {
            for (int j = 0; j < inner; ++j) {
                const QColor c = columns ? pixel(image, i, j) : pixel(image, j, i);
                if (c != QColor(Qt::white)) {
                    rows << i;
                    break;
                }
            }
        }
        return rows;
    }

private slots:
    // The flag is static and outlives the widgets, so it is put back even after a failed test.
    void cleanup() { Ribbon::OfficeStyle::s_isOffice2013Dark = false; }

    void linePosition_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("columns");
        // Above size 1 the solid and dashed rows fit size / 2 + 1 in whole numbers: 3 gives 2, 5
        // gives 3, and 2 gives 2, just past the last row, so nothing shows. Size 1 is drawn at 0.
        QTest::newRow("solid, height 1") << 0 << QSize(50, 1) << QList<int> { 0 } << false;
        QTest::newRow("solid, height 2 draws outside") << 0 << QSize(50, 2) << QList<int> {} << false;
        QTest::newRow("solid, height 3") << 0 << QSize(50, 3) << QList<int> { 2 } << false;
        QTest::newRow("dashed, height 1") << 3 << QSize(50, 1) << QList<int> { 0 } << false;
        QTest::newRow("dashed, height 5") << 3 << QSize(50, 5) << QList<int> { 3 } << false;
        QTest::newRow("vertical, width 3") << 1 << QSize(3, 20) << QList<int> { 2 } << true;
        QTest::newRow("vertical dashed, width 1") << 4 << QSize(1, 20) << QList<int> { 0 } << true;
        QTest::newRow("unknown style paints nothing") << 5 << QSize(50, 3) << QList<int> {} << false;
    }
    void linePosition()
    {
        QFETCH(int, style);
        QFETCH(QSize, size);
        QFETCH(QList<int>, rows);
        QFETCH(bool, columns);
        Line line;
        line.m_style = style;
        // A strong colour, since markedRows() can find only pixels that differ from white.
        line.m_color = QColor(200, 30, 30);
        QCOMPARE(markedRows(paintLine(line, size), columns), rows);
    }

    void lineColours()
    {
        Line line;
        QCOMPARE(line.geometry(), QRect(0, 0, 300, 1));
        line.m_style = Line::HorizontalDashed;
        QImage image = paintLine(line, QSize(40, 1));
        // Sampled at x = 0, where the first dash begins; a pixel further along could fall into a
        // gap.
        QCOMPARE(pixel(image, 0, 0), QColor(150, 150, 150)); // the default colour, darkened and opaque

        line.m_style = Line::HorizontalSolid;
        line.m_color = QColor(0, 0, 200);
        image = paintLine(line, QSize(40, 1));
        QCOMPARE(pixel(image, 20, 0), QColor(0, 0, 200));
        // In the dark theme the line's own colour is no longer used, although it is still set.
        Ribbon::OfficeStyle::s_isOffice2013Dark = true;
        image = paintLine(line, QSize(40, 1));
        QCOMPARE(pixel(image, 20, 0), QColor(QStringLiteral("#414141")));
        // The object name alone selects another dark tone, and only for the solid line: the dashed
        // one below goes back to #414141.
        line.setObjectName(QStringLiteral("MenuLine"));
        image = paintLine(line, QSize(40, 1));
        QCOMPARE(pixel(image, 20, 0), QColor(QStringLiteral("#3b3b3b")));
        line.m_style = Line::HorizontalDashed;
        image = paintLine(line, QSize(40, 1));
        QCOMPARE(pixel(image, 0, 0), QColor(QStringLiteral("#414141")));
    }

    void separatorWithNotch()
    {
        Line line;
        line.setSeparatorLine(true, 50, 12); // rule at y = 12 - 3 = 9, apex at round(9 / 3) = 3
        // Minimum and maximum are equal, so a layout cannot stretch the separator.
        QCOMPARE(line.minimumHeight(), 12);
        QCOMPARE(line.maximumHeight(), 12);
        const QImage image = paintLine(line, QSize(100, 12));
        QCOMPARE(pixel(image, 20, 9), QColor(120, 120, 120));
        QCOMPARE(pixel(image, 80, 9), QColor(120, 120, 120));
        QCOMPARE(pixel(image, 2, 9), QColor(Qt::white)); // the rule starts at x = 5
        // The cut-out has 7 * 3 = 21 pixels, so fewer than 21 white ones means that part of the
        // notch was drawn there.
        QVERIFY(countColour(image.copy(47, 2, 7, 3), Qt::white) < 21); // the notch near its apex
        QCOMPARE(pixel(image, 50, 9), QColor(Qt::white)); // the notch's gap in the rule

        Line low;
        // The three heights used fit h - h / 4 in whole numbers: 12 gives 9, 7 gives 6 and 6 gives
        // 5. The separator is drawn from y = 6 on.
        low.setSeparatorLine(true, 50, 7); // y = 6: still a separator
        QCOMPARE(pixel(paintLine(low, QSize(100, 7)), 20, 6), QColor(120, 120, 120));
        Line tooLow;
        tooLow.setSeparatorLine(true, 50, 6); // y = 5: the style line instead
        tooLow.m_color = QColor(0, 0, 200);
        tooLow.m_style = Line::HorizontalSolid;
        // Back to the position rule of the plain styles: 6 / 2 + 1 = 4.
        QCOMPARE(markedRows(paintLine(tooLow, QSize(100, 6))), QList<int> { 4 });
    }

    void linkLabel()
    {
        LinkLabel label;
        label.setText(QStringLiteral("Sign up"));
        label.resize(80, 20);
        QSignalSpy spy(&label, &LinkLabel::released);
        sendSimple(&label, QEvent::Enter);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&label, Qt::LeftButton);
        // The right click must add nothing, so the count below stays at one.
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(spy.count(), 1);
        sendSimple(&label, QEvent::Leave);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);

        // An inactive link gives up both signs of being clickable, the hand cursor and the signal.
        label.setActiveClicked(false);
        sendSimple(&label, QEvent::Enter);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void iconLabelDot()
    {
        IconLabel label;
        label.resize(40, 40);
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::white);
        label.setPalette(palette);
        QImage image = grabImage(&label);
        QCOMPARE(countColour(image, Qt::white), 40 * 40); // no picture: nothing visible

        label.setPixmap(solidPixmap(16, 16, Qt::blue));
        // The picture is centred: (40 - 16) / 2 = 12.
        QCOMPARE(label.pixmapPos(), QPoint(12, 12));
        // The picture covers 12 to 27, the dot 24 to 28, so the dot sits over the lower right
        // corner and sticks out by one pixel.
        QCOMPARE(label.dotRect(), QRect(24, 24, 5, 5));
        label.setModify(true);
        image = grabImage(&label);
        QCOMPARE(pixel(image, 26, 26), QColor(Qt::red));
        // The dot covers only its corner; the rest of the picture keeps its colour.
        QCOMPARE(pixel(image, 14, 14), QColor(Qt::blue));

        label.setEnabled(false);
        image = grabImage(&label);
        const QColor faded = pixel(image, 14, 14);
        // Blue at half strength over white gives about 127 in red and green; the margin of 2
        // allows for rounding.
        QVERIFY2(near(faded, QColor(127, 127, 255), 2), qPrintable(faded.name()));

        // Shown first because a hidden widget gets its resize event only when it appears. Then (60
        // - 16) / 2 = 22.
        label.show();
        label.resize(60, 40); // the picture follows the size
        QCOMPARE(label.pixmapPos(), QPoint(22, 12));
    }

    void pixLabelKeepsPictureAtScaleOne()
    {
        PixLabel label;
        QPixmap picture = solidPixmap(32, 32, Qt::green);
        label.setPixmap(picture, 10, 10);
        // The caller's pixmap is checked as well as the label's, so neither may come out scaled.
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(label.pixmap()->size(), QSize(32, 32));
    }

    void smallButtons()
    {
        CloseButton close;
        QCOMPARE(close.size(), QSize(26, 26));
        QCOMPARE(close.iconSize(), QSize(16, 16));
        QWidget owner;
        RightDockButton dock(&owner);
        // The button is given an owner but does not become its child, so the owner will not delete
        // it.
        QVERIFY(!dock.parent());
        SoftStartLabel soft;
        QVERIFY(soft.text().isEmpty());
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
