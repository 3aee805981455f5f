/*
 * Drives WaterMarkDialog through its own widgets and compares the outcome with the document's
 * m_watermark, its undo stack and what the test host recorded. A fresh host and document are built
 * before each test function and each data row, while the settings shared by the whole run are made
 * once. Answers to the boxes the dialog opens are queued in DialogSeam, so a reply has to be
 * queued before the click or call that needs it. The last test also follows a watermark through
 * saving, reloading and printing, and ends by counting pixels.
 */
#include "format/watermarkdialog.h"
#include "formattesthost.h"
#include "testsupport/projectfixture.h"
#include "widgets/checkbox.h"
#include "widgets/dialogseam.h"
#include "widgets/stylebutton.h"

#include "pictures/pictures.h"
#include "ribbonkit/ribbongallery.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestWaterMarkDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, init() before
    // each test function and data row, and a slot ending in _data supplies the rows for the slot
    // of the same name.
    void initTestCase();
    void init();
    void newDocumentShowsDefaults();
    void showsTheDocumentsWatermark();
    void kindSwitchingResetsTheColour();
    void scaleAndSizeParsing_data();
    void scaleAndSizeParsing();
    void applyIsOneUndoStepAndCancelKeepsIt();
    void okMarksModified();
    void pictureChoice();
    void colourFromGalleryOrDialog();
    void draftDiagonalSurvivesSaveAndPrint();

private:
    QPushButton *button(WaterMarkDialog &dialog, QDialogButtonBox::ButtonRole role);

    // The host keeps a raw pointer to the document. Members are destroyed in reverse order, so
    // declaring the document first lets it outlive the host.
    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<FormatTestHost> m_host;
};

void TestWaterMarkDialog::initTestCase()
{
    initPictures();
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    // With test mode on, boxes are answered from the seam's queue instead of waiting for a user.
    DialogSeam::setTestMode(true);
}

void TestWaterMarkDialog::init()
{
    // The seam is static and shared by the tests, so it is reset here to keep one test's queue out
    // of the next.
    DialogSeam::clear();
    // The old host is replaced before the old document, so it is gone before the document it
    // points to is freed.
    m_host = std::make_unique<FormatTestHost>();
    m_doc = ProjectFixture::build(QStringLiteral("Design\nBuild\n"));
    m_host->doc = m_doc.get();
}

// Finds a button by its role, so the tests don't depend on captions. Returns null when no button
// has the role; the callers click the result unchecked and so rely on the role being there.
QPushButton *TestWaterMarkDialog::button(WaterMarkDialog &dialog, QDialogButtonBox::ButtonRole role)
{
    for (QAbstractButton *b : dialog.buttonBox()->buttons()) {
        if (dialog.buttonBox()->buttonRole(b) == role)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}

void TestWaterMarkDialog::newDocumentShowsDefaults()
{
    WaterMarkDialog dialog(m_host.get());
    QVERIFY(dialog.noRadioBtn()->isChecked());
    QVERIFY(!dialog.pictureArea()->isEnabled());
    QVERIFY(!dialog.textArea()->isEnabled());
    QCOMPARE(dialog.scaleBox()->currentText(), QStringLiteral("Auto"));
    QVERIFY(dialog.grayBox()->isChecked());
    QCOMPARE(dialog.textBox()->currentText(), QStringLiteral("ASAP"));
    QCOMPARE(dialog.sizeBox()->currentText(), QStringLiteral("Auto"));
    QCOMPARE(dialog.buttonColor(), QColor(220, 220, 220));
    QVERIFY(dialog.semitransparentBox()->isChecked());
    QVERIFY(dialog.horizontalRadio()->isChecked());
    QCOMPARE(dialog.textBox()->count(), 10);
    QCOMPARE(dialog.textBox()->itemText(8), QStringLiteral("TOPSECREF"));
}

void TestWaterMarkDialog::showsTheDocumentsWatermark()
{
    // The fields are set before the dialog is built because the checks follow directly on its
    // construction. Type 2 selects the text watermark, Mode 1 the diagonal, Transparency 255
    // leaves the semitransparent box unticked, and Zoom 1.5 reads as "150%" even though the
    // picture area is not in use.
    m_doc->m_watermark.Type = 2;
    m_doc->m_watermark.Text = QStringLiteral("URGENT");
    m_doc->m_watermark.Mode = 1;
    m_doc->m_watermark.FontSize = 120;
    m_doc->m_watermark.Color = QColor(Qt::red);
    m_doc->m_watermark.Transparency = 255;
    m_doc->m_watermark.Zoom = 1.5;
    WaterMarkDialog dialog(m_host.get());
    QVERIFY(dialog.textRadioBtn()->isChecked());
    QVERIFY(dialog.textArea()->isEnabled());
    QVERIFY(dialog.diagonalRadio()->isChecked());
    QCOMPARE(dialog.sizeBox()->currentText(), QStringLiteral("120"));
    QCOMPARE(dialog.textBox()->currentText(), QStringLiteral("URGENT"));
    QCOMPARE(dialog.buttonColor(), QColor(Qt::red));
    QVERIFY(!dialog.semitransparentBox()->isChecked());
    QCOMPARE(dialog.scaleBox()->currentText(), QStringLiteral("150%"));
}

void TestWaterMarkDialog::kindSwitchingResetsTheColour()
{
    m_doc->m_watermark.Type = 2;
    m_doc->m_watermark.Color = QColor(Qt::red);
    WaterMarkDialog dialog(m_host.get());
    // Starting from red, going to the picture kind and back to text must bring back the default
    // grey 220, not the document's colour.
    dialog.picRadioBtn()->click();
    QVERIFY(dialog.pictureArea()->isEnabled());
    QVERIFY(!dialog.textArea()->isEnabled());
    dialog.textRadioBtn()->click();
    QVERIFY(dialog.textArea()->isEnabled());
    QCOMPARE(dialog.buttonColor(), QColor(220, 220, 220));
    dialog.noRadioBtn()->click();
    QVERIFY(!dialog.pictureArea()->isEnabled());
    QVERIFY(!dialog.textArea()->isEnabled());
}

void TestWaterMarkDialog::scaleAndSizeParsing_data()
{
    QTest::addColumn<int>("scaleIndex");
    QTest::addColumn<QString>("scaleText");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("fontSize");
    // A null scaleText leaves the chosen entry alone, so entry 3 gives 150 / 100 = 1.5. Text typed
    // over that entry wins, and "75" counts as a percentage without its sign.
    QTest::newRow("entry 150%") << 3 << QString() << 1.5 << "72" << 72;
    QTest::newRow("typed without percent") << 3 << "75" << 0.75 << "Auto" << -1;
    // setEditText() leaves the current index alone, so entry 0 still means Auto and the typed
    // "80%" yields -1. The size box goes by its text instead: "96" gives 96 although no entry was
    // chosen.
    QTest::newRow("typed while Auto is chosen") << 0 << "80%" << -1.0 << "96" << 96;
    // Text that holds no number becomes 0, which stays distinct from the -1 of Auto.
    QTest::newRow("no number") << 2 << "abc" << 0.0 << "big" << 0;
}

void TestWaterMarkDialog::scaleAndSizeParsing()
{
    QFETCH(int, scaleIndex);
    QFETCH(QString, scaleText);
    QFETCH(double, zoom);
    QFETCH(QString, sizeText);
    QFETCH(int, fontSize);
    WaterMarkDialog dialog(m_host.get());
    dialog.picRadioBtn()->click();
    dialog.scaleBox()->setCurrentIndex(scaleIndex);
    // Tests for null rather than empty: only a row that passes QString() skips the typing.
    if (!scaleText.isNull())
        dialog.scaleBox()->setEditText(scaleText);
    dialog.applyWatermark();
    QCOMPARE(m_doc->m_watermark.Type, 1);
    QCOMPARE(m_doc->m_watermark.Zoom, zoom);

    // The same dialog applies a second time as text, which shows that switching the kind does not
    // wipe the zoom stored by the first apply.
    dialog.textRadioBtn()->click();
    dialog.sizeBox()->setEditText(sizeText);
    dialog.applyWatermark();
    QCOMPARE(m_doc->m_watermark.Type, 2);
    QCOMPARE(m_doc->m_watermark.FontSize, fontSize);
    QCOMPARE(m_doc->m_watermark.Zoom, zoom); // the picture's fields stay in the copy
}

void TestWaterMarkDialog::applyIsOneUndoStepAndCancelKeepsIt()
{
    // Taken before the dialog exists, so a change made merely by opening it would also show up
    // when undo is compared with this state.
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    WaterMarkDialog dialog(m_host.get());
    dialog.textRadioBtn()->click();
    dialog.textBox()->setCurrentIndex(4);
    dialog.diagonalRadio()->click();
    button(dialog, QDialogButtonBox::ApplyRole)->click();
    QCOMPARE(m_doc->m_watermark.Type, 2);
    QCOMPARE(m_doc->m_watermark.Text, QStringLiteral("DRAFT"));
    // QCOMPARE wants both sides of one type, hence the cast to the type of Mode. The 128 below
    // comes from the semitransparent box, which is ticked by default.
    QCOMPARE(m_doc->m_watermark.Mode, qint16(1));
    QCOMPARE(m_doc->m_watermark.Transparency, 128);
    QVERIFY(m_doc->m_modified);
    // Comparing the whole list proves that kind, text and direction went in as one step; a step
    // for each field would make it longer.
    QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Document Change") });
    QCOMPARE(m_host->repaints, 1);
    const QByteArray after = ProjectFixture::snapshot(*m_doc);
    QVERIFY(after != before);

    m_doc->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
    m_doc->m_actionManager.redo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), after);

    // Cancel keeps what Apply wrote.
    button(dialog, QDialogButtonBox::RejectRole)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(ProjectFixture::snapshot(*m_doc), after);
}

void TestWaterMarkDialog::okMarksModified()
{
    WaterMarkDialog dialog(m_host.get());
    button(dialog, QDialogButtonBox::AcceptRole)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_doc->m_modified);
    // The document announces the change: the views repaint and the undo buttons follow the
    // modified mark.
    QCOMPARE(m_host->edits, QList<unsigned int> { TLChange::Look | ViewChange::History });
    QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty()); // the window applies after OK
}

void TestWaterMarkDialog::pictureChoice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    // Width and height differ, so a swapped or rescaled picture would not pass the size checks
    // below.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));

    WaterMarkDialog dialog(m_host.get());
    dialog.picRadioBtn()->click();
    DialogSeam::queueFile(path);
    // findChild() matches the object name exactly and returns null for any other spelling, so this
    // string has to stay the same as the name the dialog sets.
    dialog.findChild<QPushButton *>(QStringLiteral("selPicureBtn"))->click();
    QCOMPARE(dialog.picturePath(), path);
    QCOMPARE(DialogSeam::asked().last(), QStringLiteral("Select Picture"));
    DialogSeam::queueFile(QString()); // cancelled: the earlier choice stays
    dialog.findChild<QPushButton *>(QStringLiteral("selPicureBtn"))->click();
    QCOMPARE(dialog.picturePath(), path);
    dialog.applyWatermark();
    QCOMPARE(m_doc->m_watermark.Type, 1);
    QCOMPARE(m_doc->m_watermark.Data.size(), QSize(40, 20));

    // Choosing "Picture watermark" again without a file keeps the picture.
    WaterMarkDialog again(m_host.get());
    QVERIFY(again.picRadioBtn()->isChecked());
    again.applyWatermark();
    QCOMPARE(m_doc->m_watermark.Data.size(), QSize(40, 20));
}

void TestWaterMarkDialog::colourFromGalleryOrDialog()
{
    // The configuration is static and outlives a test, so it is emptied to make the exact list and
    // count below hold.
    TLDocument::s_config.m_shapeColors.clear();
    m_host->makeColors({ QColor(Qt::red), QColor(Qt::darkGreen) });
    WaterMarkDialog dialog(m_host.get());
    dialog.textRadioBtn()->click();
    // Emitting the signal stands in for a mouse click. Item 1 is the second colour, dark green,
    // which is remembered by name as "#008000".
    emit dialog.colorGallery()->itemClicked(m_host->colors->item(1));
    QCOMPARE(dialog.buttonColor(), QColor(Qt::darkGreen));
    QCOMPARE(TLDocument::s_config.m_shapeColors, QStringList { QColor(Qt::darkGreen).name() });

    // The handler plays the user: it sets a colour in the box and returns the result code. The
    // cast is unchecked, so the next box to open must be the colour dialog.
    DialogSeam::queueHandler([](QDialog *box) {
        static_cast<QColorDialog *>(box)->setCurrentColor(QColor(200, 10, 10));
        return int(QDialog::Accepted);
    });
    dialog.moreColor();
    QCOMPARE(dialog.buttonColor(), QColor(200, 10, 10));
    QCOMPARE(m_host->fillColor(), QColor(200, 10, 10));
    QCOMPARE(TLDocument::s_config.m_shapeColors.size(), 1); // not among the recent colours
    dialog.applyWatermark();
    QCOMPARE(m_doc->m_watermark.Color, QColor(200, 10, 10));
}

void TestWaterMarkDialog::draftDiagonalSurvivesSaveAndPrint()
{
    {
        WaterMarkDialog dialog(m_host.get());
        dialog.textRadioBtn()->click();
        dialog.textBox()->setCurrentIndex(dialog.textBox()->findText(QStringLiteral("DRAFT")));
        dialog.diagonalRadio()->click();
        dialog.applyWatermark();
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("draft.tlpx"));
    QVERIFY(m_doc->save(file));
    TLDocument reopened;
    QVERIFY(reopened.loadFromFile(file));
    QCOMPARE(reopened.m_watermark.Type, 2);
    QCOMPARE(reopened.m_watermark.Text, QStringLiteral("DRAFT"));
    QCOMPARE(reopened.m_watermark.Mode, qint16(1));

    // The page as printing paints it: the watermark over a white A4 page, through a PDF printer.
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&printer);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        // Maps 1000 by 800 units onto the printable area, with separate factors for width and
        // height.
        painter.scale(page.width() / 1000.0, page.height() / 800.0);
        reopened.m_watermark.draw(painter);
    }
    QProcess pdftoppm;
    // With -singlefile the output is named page.png without a page number, which is the name
    // loaded below. At 20 dpi a landscape A4 page is about 234 by 165 pixels.
    pdftoppm.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            dir.filePath(QStringLiteral("page")) });
    // Without the tool only the pixel checks are skipped; saving and reloading have been verified
    // by then.
    if (!pdftoppm.waitForStarted())
        QSKIP("pdftoppm is not installed");
    QVERIFY(pdftoppm.waitForFinished());
    const QImage raster(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!raster.isNull());

    // Grey ink lies along the rising diagonal, none in the two other corners.
    auto greyShare = [&](double fx, double fy) {
        const QRect box(int(raster.width() * fx) - 15, int(raster.height() * fy) - 15, 30, 30);
        int grey = 0;
        int total = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = raster.pixelColor(x, y);
                ++total;
                // Below 248 rules out white paper, and nearly equal channels rule out colour. Grey
                // 220 laid at 128 of 255 over white comes to about 237, so it counts.
                if (c.red() < 248 && qAbs(c.red() - c.green()) < 6 && qAbs(c.green() - c.blue()) < 6)
                    ++grey;
            }
        }
        return double(grey) / total;
    };
    // y grows downwards, so these three points climb from lower left to upper right.
    QVERIFY(greyShare(0.3, 0.64) > 0.15);
    QVERIFY(greyShare(0.5, 0.5) > 0.15);
    QVERIFY(greyShare(0.7, 0.36) > 0.15);
    QCOMPARE(greyShare(0.15, 0.15), 0.0);
    QCOMPARE(greyShare(0.85, 0.85), 0.0);
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestWaterMarkDialog)
#include "tst_watermarkdialog.moc"
