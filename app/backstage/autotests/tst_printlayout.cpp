// The sheet arithmetic of printing, the preview and the setup sketch: zoom and fit-to
// scales, sheet counts, orientation, sheet placement and the zoom text.
#include "backstage/printlayout.h"
#include "backstage/printpreviewwidget.h"

#include "format/tlprintconfig.h"

#include <QtTest>

// Checks the print arithmetic with plain numbers, without a printer. Most tests are tables: a
// _data function fills the rows and the function of the same name runs once for each. sheets()
// turns a page size and the extent of a drawing into a PrintSheets, and sheetPlacement() hands
// such a result on to sheetRect() to find where a single sheet lies. The tests share no members,
// so they can run in any order.
class TestPrintLayout : public QObject
{
    Q_OBJECT
private slots:
    void sheets_data();
    void sheets();
    void orientationDecidesTheWidth_data();
    void orientationDecidesTheWidth();
    void sheetPlacement();
    void parseZoom_data();
    void parseZoom();
    void previewWheelZoom_data();
    void previewWheelZoom();
};

void TestPrintLayout::sheets_data()
{
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("hSheets");
    QTest::addColumn<int>("vSheets");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("extent"); // drawing plus margins
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<double>("scale");
    const QSizeF page(1000, 700);
    QTest::newRow("exactly one page") << false << 100 << 1 << 1 << page << QSizeF(1000, 100) << 1 << 1 << 1.0;
    QTest::newRow("1004 px stays on one sheet") << false << 100 << 1 << 1 << page << QSizeF(1004, 100) << 1 << 1 << 1.0;
    // A small overhang is dropped before sheets are counted: 4 pixels over cost nothing, 10 pixels
    // over take a second sheet. By the same rule the 5 x 5 drawing further down gets no sheet at
    // all.
    QTest::newRow("1010 px takes two") << false << 100 << 1 << 1 << page << QSizeF(1010, 100) << 2 << 1 << 1.0;
    // 3000 x 900 at half size is 1500 x 450, which takes two pages across and one down. The 1 x 1
    // in the row sets no limit, as fit is off.
    QTest::newRow("50 % of 3000 x 900") << false << 50 << 1 << 1 << page << QSizeF(3000, 900) << 2 << 1 << 0.5;
    QTest::newRow("400 % of 1000 x 700") << false << 400 << 1 << 1 << page << QSizeF(1000, 700) << 4 << 4 << 4.0;
    // Fitting takes the smaller of two ratios: 2000 / 3000 across against 700 / 600 down, so the
    // width decides. In the next row 1000 / 500 stands against 2100 / 4200, and the height decides
    // with 0.5.
    QTest::newRow("fit 2 x 1") << true << 100 << 2 << 1 << page << QSizeF(3000, 600) << 2 << 1 << 2000.0 / 3000.0;
    QTest::newRow("fit 1 x 3, height decides") << true << 100 << 1 << 3 << page << QSizeF(500, 4200) << 1 << 3 << 0.5;
    QTest::newRow("tiny drawing, no margins: 0 sheets")
        << false << 100 << 1 << 1 << page << QSizeF(5, 5) << 0 << 0 << 1.0;
    QTest::newRow("zoom 0 prints nothing") << false << 0 << 1 << 1 << page << QSizeF(3000, 900) << 0 << 0 << 0.0;
    // An extent of zero offers nothing to divide by, so the scale is expected to stay at 1 with a
    // single sheet.
    QTest::newRow("empty drawing fitted at its own size")
        << true << 100 << 1 << 1 << page << QSizeF(0, 0) << 1 << 1 << 1.0;
}

void TestPrintLayout::sheets()
{
    QFETCH(bool, fit);
    QFETCH(int, zoom);
    QFETCH(int, hSheets);
    QFETCH(int, vSheets);
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, extent);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(double, scale);
    const PrintSheets s = PrintLayout::sheets(fit, zoom, hSheets, vSheets, page, extent);
    QCOMPARE(s.across, across);
    QCOMPARE(s.down, down);
    // An absolute tolerance also suits the row whose scale is 0, where a relative comparison
    // leaves no room at all.
    QVERIFY2(qAbs(s.scale - scale) < 1e-9, qPrintable(QString::number(s.scale)));
    QCOMPARE(s.count(), across * down);
}

void TestPrintLayout::orientationDecidesTheWidth_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("wide");
    // Only the flag decides which side lies across. The two lengths may be stored in either order:
    // portrait takes the shorter as width, landscape the longer.
    QTest::newRow("portrait 297 x 210 is laid 210 wide") << true << 297.0 << 210.0 << false;
    QTest::newRow("portrait 210 x 297") << true << 210.0 << 297.0 << false;
    QTest::newRow("landscape 210 x 297 is laid 297 wide") << false << 210.0 << 297.0 << true;
}

void TestPrintLayout::orientationDecidesTheWidth()
{
    QFETCH(bool, portrait);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, wide);
    TLPrintConfig config;
    config.Portrait = portrait;
    config.Width = width;
    config.Height = height;
    const QSizeF page = PrintLayout::orientedPageSize(config);
    // Millimetres at a fixed 96 dpi, whatever the screen.
    const double small = 210 * 96 / 25.4;
    const double large = 297 * 96 / 25.4;
    // At 96 dpi, 210 mm come to about 793.7 pixels and 297 mm to about 1122.5.
    QCOMPARE(page, wide ? QSizeF(large, small) : QSizeF(small, large));
}

void TestPrintLayout::sheetPlacement()
{
    // Three across, two down: sheet 4 is the first of the second row.
    PrintSheets s = PrintLayout::sheets(false, 100, 1, 1, QSizeF(1000, 700), QSizeF(2900, 1200));
    QCOMPARE(s.across, 3);
    QCOMPARE(s.down, 2);
    // The drawing is the extent less a margin of 20 on each side: 2900 - 40 and 1200 - 40.
    const QSizeF drawing(2860, 1160);
    const QRectF first = PrintLayout::sheetRect(s, 0, drawing, 20, 20);
    const QRectF fourth = PrintLayout::sheetRect(s, 3, drawing, 20, 20);
    QCOMPARE(fourth.x(), first.x());
    // Index 3 starts the second row, one page height of 700 lower and in the same column as index
    // 0.
    QCOMPARE(fourth.y(), first.y() + 700);
    // Centred across the sheets; down them the sheets start 15 pixels higher than centring
    // would put them.
    QCOMPARE(first.x() + 1500, -20 + 2900 / 2.0);
    // Half the block of sheets is 1500 wide and 700 high. Its middle lies at 1430 across, the
    // middle of the drawing, so first.x() is -70. Downwards, 580 - 700 - 15 gives a first.y() of
    // -135.
    QCOMPARE(first.y() + 700 + 15, -20 + 1200 / 2.0);
    // Three by two sheets have the indexes 0 to 5; the first one past the end gives a null
    // rectangle.
    QVERIFY(PrintLayout::sheetRect(s, 6, drawing, 20, 20).isNull());

    // One sheet and a smaller drawing: centred left to right, the sheet 15 pixels higher.
    s = PrintLayout::sheets(false, 100, 1, 1, QSizeF(1000, 700), QSizeF(540, 340));
    // The drawing of 500 x 300 has its middle at (250, 150), so the sheet's centre is expected at
    // (250, 135).
    const QRectF only = PrintLayout::sheetRect(s, 0, QSizeF(500, 300), 20, 20);
    QCOMPARE(only.center().x(), 250.0);
    QCOMPARE(only.center().y(), 150.0 - 15);
}

void TestPrintLayout::parseZoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("percent");
    QTest::newRow("with blank") << "80 %" << true << 80.0;
    QTest::newRow("without blank") << "80%" << true << 80.0;
    QTest::newRow("bare") << "150" << true << 150.0;
    QTest::newRow("fraction") << "37.5 %" << true << 37.5;
    // Being a number is not enough: 0.5, 0 and -20 are refused just like text.
    QTest::newRow("below 1") << "0.5 %" << false << 0.0;
    QTest::newRow("zero") << "0" << false << 0.0;
    QTest::newRow("negative") << "-20 %" << false << 0.0;
    QTest::newRow("text") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestPrintLayout::parseZoom()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, percent);
    // Refused rows expect 0 in value, so a failed parse must not leave a number such as -20
    // behind.
    double value = 0;
    QCOMPARE(PrintLayout::parseZoom(text, &value), ok);
    QCOMPARE(value, percent);
}

void TestPrintLayout::previewWheelZoom_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("zoom");
    QTest::newRow("stops at 2") << 1.95 << 240 << 2.0;
    QTest::newRow("stops at 0.1") << 0.12 << -120 << 0.1;
    // One wheel notch is a delta of 120 and adds 0.06 here. At that step the rows above would
    // reach 2.07 and 0.06, so they show the limits of 2 and 0.1 at work.
    QTest::newRow("one notch in") << 0.7 << 120 << 0.76;
}

void TestPrintLayout::previewWheelZoom()
{
    QFETCH(double, factor);
    QFETCH(int, delta);
    QFETCH(double, zoom);
    // Sums such as 0.7 + 0.06 are not exact in binary, hence the tolerance.
    QVERIFY(qAbs(PrintPreviewWidget::wheelZoom(factor, delta) - zoom) < 1e-9);
}

QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
