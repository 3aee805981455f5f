// The print setup dialog: the zoom list and text, the two modes, the paper and drawing
// lines, and a sketch that counts the sheets as the print does.
#include "standinwindow.h"

#include "backstage/printlayout.h"
#include "backstage/printsetupdialog.h"
#include "backstage/printzoomview.h"

#include "document/tldocument.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

class TestPrintSetupDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomShownOnOpening_data();
    void zoomShownOnOpening();
    void zoomText_data();
    void zoomText();
    void modesSwitchTheControls();
    void paperAndDrawingLines_data();
    void paperAndDrawingLines();
    void sketchCountsAsThePrint_data();
    void sketchCountsAsThePrint();
    void withoutDocumentNoSketch();
    void renders();

private:
    // Gives null when no child has this name, and the tests use the result unchecked, so a new
    // object name in the dialog has to be followed here.
    QComboBox *combo(PrintSetupDialog &d) { return d.findChild<QComboBox *>(QStringLiteral("sizeCombo")); }

    StandInWindow *m_window = nullptr;
    TLDocument *m_doc = nullptr;
    QPrinter *m_printer = nullptr;
};

void TestPrintSetupDialog::init()
{
    // QtTest calls init() before each test function and each data row, so no row sees the print
    // setup that a former one left in the document.
    m_doc = new TLDocument;
    m_printer = new QPrinter(QPrinter::HighResolution);
    m_window = new StandInWindow;
    m_window->m_doc = m_doc;
    m_window->m_printer = m_printer;
    // The dialog shows this drawing as a page of 2000 x 700, 40 more each way, which
    // paperAndDrawingLines() checks.
    m_window->m_drawing = QSizeF(1960, 660);
}

void TestPrintSetupDialog::cleanup()
{
    // The window goes first because it still points at the printer and the document.
    delete m_window;
    delete m_printer;
    delete m_doc;
}

void TestPrintSetupDialog::zoomShownOnOpening_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Index 3 is the list's 100 % and index 4 its 75 %. A zoom outside the list changes only the
    // text: 80 leaves index 3 current under the text "80 %".
    QTest::newRow("listed") << 75 << 4 << "75 %";
    QTest::newRow("not listed keeps 100 %") << 80 << 3 << "80 %";
}

void TestPrintSetupDialog::zoomShownOnOpening()
{
    QFETCH(int, zoom);
    QFETCH(int, index);
    QFETCH(QString, text);
    m_doc->m_printConfig.Zoom = zoom;
    m_doc->m_printConfig.FittoSheet = false;
    PrintSetupDialog dialog(m_window);
    QCOMPARE(combo(dialog)->currentIndex(), index);
    QCOMPARE(combo(dialog)->currentText(), text);
    QCOMPARE(dialog.m_printConfig.Zoom, zoom);
    // The lookup itself answers -1 for 80; staying on index 3 is the dialog's doing.
    QCOMPARE(PrintSetupDialog::zoomSizeindexOf(zoom), zoom == 80 ? -1 : index);
}

void TestPrintSetupDialog::zoomText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("sketch");
    QTest::newRow("with blank") << "150 %" << 150 << 1.5;
    QTest::newRow("without blank") << "80%" << 80 << 0.8;
    QTest::newRow("bare number") << "150" << 150 << 1.5;
    // The stored zoom is a whole number, so 37.5 becomes 37, while the sketch scales by 37.5 / 100
    // = 0.375.
    QTest::newRow("fraction truncated, sketch exact") << "37.5 %" << 37 << 0.375;
    // Refused text leaves the values the dialog opened with, 100 and 1.0.
    QTest::newRow("below 1 refused") << "0.5 %" << 100 << 1.0;
    QTest::newRow("no number refused") << "abc" << 100 << 1.0;
}

void TestPrintSetupDialog::zoomText()
{
    QFETCH(QString, typed);
    QFETCH(int, zoom);
    QFETCH(double, sketch);
    m_doc->m_printConfig.FittoSheet = false;
    PrintSetupDialog dialog(m_window);
    // No Enter key or change of focus follows, so the dialog has to take the text as it changes.
    combo(dialog)->setEditText(typed);
    QCOMPARE(dialog.m_printConfig.Zoom, zoom);
    QCOMPARE(dialog.zoomView()->zoom(), sketch);
    // The document keeps its setup until the caller stores the dialog's copy.
    QCOMPARE(m_doc->m_printConfig.Zoom, 100);
}

void TestPrintSetupDialog::modesSwitchTheControls()
{
    m_doc->m_printConfig.FittoSheet = false;
    PrintSetupDialog dialog(m_window);
    auto *fit = dialog.findChild<QRadioButton *>(QStringLiteral("fitBtn"));
    auto *adjust = dialog.findChild<QRadioButton *>(QStringLiteral("adjustBtn"));
    auto *across = dialog.findChild<QSpinBox *>(QStringLiteral("hSheetSpinBox"));
    auto *down = dialog.findChild<QSpinBox *>(QStringLiteral("vSheetSpinBox"));
    QVERIFY(adjust->isChecked());
    QVERIFY(combo(dialog)->isEnabled());
    QVERIFY(!across->isEnabled());
    QTest::mouseClick(fit, Qt::LeftButton);
    QVERIFY(dialog.m_printConfig.FittoSheet);
    QVERIFY(!combo(dialog)->isEnabled());
    QVERIFY(across->isEnabled() && down->isEnabled());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("hSheet"))->isEnabled());
    QVERIFY(!dialog.zoomView()->adjustMode());
    across->setValue(3);
    down->setValue(200); // the box stops at 100
    // QCOMPARE wants both sides of one type, hence the casts.
    QCOMPARE(dialog.m_printConfig.HSheet, quint16(3));
    QCOMPARE(dialog.m_printConfig.VSheet, quint16(100));
    QCOMPARE(dialog.zoomView()->sheetCount(), QSize(0, 0)); // no paper yet
    QTest::mouseClick(adjust, Qt::LeftButton);
    QVERIFY(!dialog.m_printConfig.FittoSheet);
    QVERIFY(combo(dialog)->isEnabled());
    QVERIFY(!across->isEnabled());
}

void TestPrintSetupDialog::paperAndDrawingLines_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("paper");
    // Millimetres turned into units of 96 to the inch: 210 gives about 793.7 and 297 about 1122.5.
    QTest::newRow("portrait") << 0 << QSizeF(210 * 96 / 25.4, 297 * 96 / 25.4);
    QTest::newRow("landscape swaps the sketch only") << 1 << QSizeF(297 * 96 / 25.4, 210 * 96 / 25.4);
}

void TestPrintSetupDialog::paperAndDrawingLines()
{
    QFETCH(int, orientation);
    QFETCH(QSizeF, paper);
    PrintSetupDialog dialog(m_window);
    // The dialog takes an index into the printer's own list of sizes, which differs between
    // machines, so A4 is looked up first.
    int a4 = -1;
    const QList<QPageSize> sizes = QPrinterInfo(*m_printer).supportedPageSizes();
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes.at(i).id() == QPageSize::A4)
            a4 = i;
    if (sizes.isEmpty())
        a4 = 1; // the standard list: A3, A4, A5, Letter, Legal
    // A printer that lists sizes but no A4 fails here instead of handing -1 to the dialog.
    QVERIFY(a4 >= 0);
    dialog.setPrintSizeIndex(orientation, a4);
    // The text names the paper upright in both rows; only the sketch's size below turns with the
    // orientation.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("printerPaper"))->text(),
        QStringLiteral("Printer Paper: A4, 210 x 297 mm"));
    QCOMPARE(
        dialog.findChild<QLabel *>(QStringLiteral("drawingPage"))->text(), QStringLiteral("Drawing Page: 2000 x 700"));
    const QSizeF sketch = dialog.zoomView()->paperSize();
    QVERIFY(qAbs(sketch.width() - paper.width()) < 1e-6 && qAbs(sketch.height() - paper.height()) < 1e-6);
    QCOMPARE(dialog.zoomView()->drawingSize(), QSizeF(2000, 700));

    // Indexes the printer does not have leave the place-holders.
    PrintSetupDialog other(m_window);
    // The first call has a size index far past the list, the second an orientation of -1. The one
    // check after them covers both.
    other.setPrintSizeIndex(orientation, 500);
    other.setPrintSizeIndex(-1, 0);
    QCOMPARE(other.findChild<QLabel *>(QStringLiteral("printerPaper"))->text(),
        QStringLiteral("Printer Paper: Letter, 8.5 X 11 in"));
}

void TestPrintSetupDialog::sketchCountsAsThePrint_data()
{
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSizeF>("drawing");
    QTest::newRow("100 % two sheets across") << false << 100 << QSizeF(1200, 500);
    QTest::newRow("400 %") << false << 400 << QSizeF(1960, 660);
    // With the 40 that the drawing page adds, 1082 becomes 1122, just under the 1122.5 of a
    // landscape A4 sheet.
    QTest::newRow("just within one sheet") << false << 100 << QSizeF(1082, 500);
    QTest::newRow("fit 2 x 1") << true << 100 << QSizeF(1960, 660);
}

void TestPrintSetupDialog::sketchCountsAsThePrint()
{
    QFETCH(bool, fit);
    QFETCH(int, zoom);
    QFETCH(QSizeF, drawing);
    TLPrintConfig &config = m_doc->m_printConfig;
    config.FittoSheet = fit;
    config.Zoom = zoom;
    config.HSheet = 2;
    // Has to agree with the orientation 1 passed to the dialog below: the print reads it from the
    // setup, the dialog gets it as an argument.
    config.Portrait = false;
    m_window->m_drawing = drawing;
    PrintSetupDialog dialog(m_window);
    QList<QPageSize> sizes = QPrinterInfo(*m_printer).supportedPageSizes();
    int a4 = 1;
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes.at(i).id() == QPageSize::A4)
            a4 = i;
    dialog.setPrintSizeIndex(1, a4);
    // The expected count comes from the print's own layout rather than from fixed numbers, so a
    // change there that the sketch does not follow shows up here.
    const PrintSheets print = PrintLayout::sheets(config, drawing);
    QCOMPARE(dialog.zoomView()->sheetCount(), QSize(print.across, print.down));
}

void TestPrintSetupDialog::withoutDocumentNoSketch()
{
    // Only the window loses the document; the test's own m_doc still holds it for cleanup() to
    // delete.
    m_window->m_doc = nullptr;
    PrintSetupDialog dialog(m_window);
    QVERIFY(!dialog.zoomView());
    // There is no sketch to update now, so the call only has to return.
    dialog.setPrintSizeIndex(0, 0);
    PrintSetupDialog orphan;
    // A dialog with no window at all does get a sketch, unlike one whose window has no document.
    QVERIFY(orphan.zoomView());
    orphan.zoomView()->update();
}

void TestPrintSetupDialog::renders()
{
    m_doc->m_printConfig.FittoSheet = false;
    m_doc->m_printConfig.Zoom = 150;
    PrintSetupDialog dialog(m_window);
    dialog.setPrintSizeIndex(1, 1);
    // grab() paints the dialog into a pixmap without showing it on the screen.
    const QImage shot = dialog.grab().toImage();
    shot.save(QDir::temp().filePath(QStringLiteral("tavlo-print-setup.png")));
    const QImage sketch = dialog.zoomView()->grab().toImage();
    // Grey around, a white drawing page in the middle.
    QCOMPARE(sketch.pixelColor(3, 3), QColor(150, 150, 150));
    QCOMPARE(sketch.pixelColor(sketch.width() / 2, sketch.height() / 2 - 20), QColor(Qt::white));
}

// The Q_OBJECT class is declared in a .cpp file, so moc's output has to be included after it. The
// macro also creates the application object that widgets need.
QTEST_MAIN(TestPrintSetupDialog)
#include "tst_printsetupdialog.moc"
