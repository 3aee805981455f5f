// The export pages: the PDF button runs the window's command; the Excel and Word exports
// go through the save and mapping dialogs, append the right suffix, report failures and
// open only what was written; pictures of the view in PNG, JPEG and TIFF. A failed export
// says why, as a failed save does.
#include "fulldisk.h"
#include "standinwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"

#include "backstage/exceldialog.h"
#include "backstage/graphicspage.h"
#include "backstage/officepage.h"
#include "backstage/pdfetcpage.h"
#include "backstage/worddialog.h"
#include "widgets/stylebutton.h"

#include "spreadsheet/xlsxdatabase.h"
#include "wordpdf/worddatabase.h"

#include <QImageReader>
#include <QImageWriter>
#include <QTableWidget>
#include <QtTest>

class TestExportPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pdfButtonRunsTheWindowCommand();
    void tilesShowTheirNames_data();
    void tilesShowTheirNames();
    void excelExport_data();
    void excelExport();
    void cancelledMappingWritesNothing();
    void failedExportIsReportedNotOpened();
    void failedExportNamesItsReason_data();
    void failedExportNamesItsReason();
    void wordWritesTasksAndResources_data();
    void wordWritesTasksAndResources();
    void pictures_data();
    void pictures();
    void pagesStayEmptyWithoutWindow();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TLDocument> m_doc;
    // Gets the bare pointer m_doc.get() in init(), so the document has to outlive the window:
    // cleanup() resets the window first, and the order of declaration does the same at
    // destruction.
    std::unique_ptr<StandInWindow> m_window;
    QList<QUrl> m_opened;
};

void TestExportPages::initTestCase()
{
    DialogSeam::setTestMode(true);
    BackstageFixture::fillVocabulary();
    // The handler records the address and starts nothing itself, so m_opened shows what an export
    // wanted opened, and in which order.
    ExternalOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestExportPages::init()
{
    DialogSeam::clear();
    m_opened.clear();
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so
    // files of one row cannot turn up in the next.
    m_dir = std::make_unique<QTemporaryDir>();
    // s_config is static and outlasts each test. Starting from the root of the temporary folder
    // lets a test see the change when an export stores the subfolder chosen.
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
    m_doc = ProjectFixture::build(QStringLiteral("Survey | res=Anna\nBuild | after=1\n"));
    m_doc->setFileName(QStringLiteral("Plan"));
    m_window = std::make_unique<StandInWindow>();
    m_window->m_doc = m_doc.get();
}

void TestExportPages::cleanup()
{
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    m_window.reset();
    m_doc.reset();
}

void TestExportPages::pdfButtonRunsTheWindowCommand()
{
    PdfEtcPage page(m_window.get());
    // A tile is found by its picture path plus "-StyleButton". findChild() returns null when no
    // child has that name, hence the check before the button is used.
    auto *button = page.findChild<StyleButton *>(QStringLiteral(":/backstage/image32/backstage/4_pdf.png-StyleButton"));
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(120, 90));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_window->m_pdfExports, 1);
}

void TestExportPages::tilesShowTheirNames_data()
{
    QTest::addColumn<int>("page"); // 0 PDF, 1 Office, 2 Graphics
    QTest::addColumn<QString>("picture");
    QTest::newRow("PDF") << 0 << "4_pdf.png";
    QTest::newRow("Excel") << 1 << "4_excel.png";
    QTest::newRow("Word") << 1 << "4_word.png";
    QTest::newRow("Graphics") << 2 << "4_jpg.png";
}

// Dark pixels under the picture: the tile's name is written there. A tile that shows only
// its picture has none.
static int inkUnderPicture(StyleButton *button)
{
    const QImage image = button->grab().toImage();
    int ink = 0;
    // Starting at row 46 skips the picture, and two pixels are left out at the other edges so that
    // a frame is not counted as text. On a tile of 120 x 90 pixels this looks at rows 46 to 87 and
    // columns 2 to 117.
    for (int y = 46; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

void TestExportPages::tilesShowTheirNames()
{
    QFETCH(int, page);
    QFETCH(QString, picture);
    std::unique_ptr<QWidget> widget;
    if (page == 0)
        widget = std::make_unique<PdfEtcPage>(m_window.get());
    else if (page == 1)
        widget = std::make_unique<OfficePage>(m_window.get());
    else
        widget = std::make_unique<GraphicsPage>(m_window.get());
    auto *button = widget->findChild<StyleButton *>(
        QStringLiteral(":/backstage/image32/backstage/") + picture + QStringLiteral("-StyleButton"));
    QVERIFY(button);
    // Asking for more than 20 dark pixels keeps a few stray ones from passing as a name.
    QVERIFY2(inkUnderPicture(button) > 20, qPrintable(picture));
}

void TestExportPages::excelExport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("xlsx appended") << "Plan"
                                   << "Excel Format(*.xlsx)"
                                   << "Plan.xlsx";
    QTest::newRow("xls appended") << "Plan"
                                  << "Excel Format(*.xls)"
                                  << "Plan.xls";
    // A suffix that is already there must not be doubled into Plan.xls.xls.
    QTest::newRow("xls kept") << "Plan.xls"
                              << "Excel Format(*.xls)"
                              << "Plan.xls";
}

void TestExportPages::excelExport()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QWidget *window = m_window.get();
    OfficePage page(window);
    // A subfolder, not m_dir itself: init() already stored m_dir as the recent folder, so only a
    // different one proves that the export updates it.
    const QString sub = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(sub));
    // The file name answers the save dialog, and Accepted answers the mapping dialog that follows.
    DialogSeam::queueFile(sub + QLatin1Char('/') + typed, filter);
    DialogSeam::queueAnswer(QDialog::Accepted);
    page.exportExcel();
    const QString path = sub + QLatin1Char('/') + written;
    // size() is 0 for a missing file as well as for an empty one, so one check covers both.
    QVERIFY(QFileInfo(path).size() > 0);
    // The exact list also rules out a second file under the name as typed or a leftover temporary
    // one.
    QCOMPARE(QDir(sub).entryList(QDir::Files), QStringList({ written }));
    QCOMPARE(m_opened, QList<QUrl>({ QUrl::fromLocalFile(path) }));
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_recentFileFolder, sub);
    QVERIFY(DialogSeam::asked().contains(QStringLiteral("Quillfern Tavloplan Map Excel")));
    // The dialog is gone, and with it the lists it left for the writer.
    QVERIFY(ExcelTitles::s_excelTaskTitles.isEmpty());
}

void TestExportPages::cancelledMappingWritesNothing()
{
    OfficePage page(m_window.get());
    const QString sub = m_dir->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(sub));
    DialogSeam::queueFile(sub + QStringLiteral("/Plan.xlsx"), QStringLiteral("Excel Format(*.xlsx)"));
    // The save dialog has already been accepted here, so the path is known when the mapping is
    // cancelled; it still must not be created.
    DialogSeam::queueAnswer(QDialog::Rejected);
    page.exportExcel();
    QVERIFY(QDir(sub).entryList(QDir::Files).isEmpty());
    QVERIFY(m_opened.isEmpty());
    // The next export starts in the folder chosen.
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_recentFileFolder, sub);
}

void TestExportPages::failedExportIsReportedNotOpened()
{
    OfficePage page(m_window.get());
    // The folders in this path are never made, so the workbook cannot be created there although
    // both dialogs are accepted.
    DialogSeam::queueFile(
        m_dir->filePath(QStringLiteral("no/such/folder/Plan.xlsx")), QStringLiteral("Excel Format(*.xlsx)"));
    DialogSeam::queueAnswer(QDialog::Accepted);
    DialogSeam::queueButton(QStringLiteral("OK"));
    page.exportExcel();
    QVERIFY(m_opened.isEmpty());
    // Exactly one message is expected, and the OK queued above closes it.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(DialogSeam::messageTexts().first().contains(QStringLiteral("Plan.xlsx")));
}

void TestExportPages::failedExportNamesItsReason_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // %1: the file that could not be written
    const QString exportFailed = QStringLiteral("Export failed! %1 could not be written.");
    QTest::newRow("Excel workbook") << "Excel"
                                    << "Plan.xlsx" << exportFailed;
    // The xls row expects a different sentence from the other three, with the path in quotes.
    QTest::newRow("Excel 97-2003") << "Excel"
                                   << "Plan.xls" << QStringLiteral("The file \"%1\" could not be written.");
    QTest::newRow("Word") << "Word"
                          << "Plan.docx" << exportFailed;
    QTest::newRow("picture") << "Picture"
                             << "view.png" << exportFailed;
}

void TestExportPages::failedExportNamesItsReason()
{
    QFETCH(QString, route);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString sub = m_dir->filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(sub));
    const QString path = sub + QLatin1Char('/') + name;
    // The picture route needs something to draw. With a null image it would report a failure for
    // that reason, and the row would say nothing about the full disk.
    m_window->m_picture = QImage(300, 200, QImage::Format_RGB32);
    m_window->m_picture.fill(Qt::white);
    OfficePage office(m_window.get());
    GraphicsPage graphics(m_window.get());
    {
        // The inner block limits FullDisk to the export call, so the checks below run after it is
        // gone. active() is verified first because without a full disk the export would simply
        // succeed.
        FullDisk full(sub);
        QVERIFY(full.active());
        // Pictures have no mapping dialog, so this route queues a file name and no Accepted.
        if (route == QLatin1String("Picture")) {
            DialogSeam::queueFile(path, QStringLiteral("PNG Image(*.png)"));
        } else {
            // The filter is put together from the row: "Excel" and "Plan.xls" give "Excel
            // Format(*.xls)".
            DialogSeam::queueFile(path, QStringLiteral("%1 Format(*.%2)").arg(route, QFileInfo(name).suffix()));
            DialogSeam::queueAnswer(QDialog::Accepted);
        }
        DialogSeam::queueButton(QStringLiteral("OK"));
        if (route == QLatin1String("Excel"))
            office.exportExcel();
        else if (route == QLatin1String("Word"))
            office.exportWord();
        else
            graphics.graphicsFormat();
    }
    QVERIFY(m_opened.isEmpty());
    // The whole message is compared: the row's sentence with the native path, a line break, then
    // the system's own text for ENOSPC. Comparing lists also proves that there was only one
    // message.
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList({ text.arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + qt_error_string(ENOSPC) }));
    // Hidden files are listed too, so a half-written temporary file with a leading dot would also
    // fail the test.
    QVERIFY(QDir(sub).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestExportPages::wordWritesTasksAndResources_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("resources");
    QTest::addColumn<QStringList>("files");
    // The name of the resource document depends on what was typed. "Plan.docx" loses its suffix
    // and gains "_Resour.docx", while a name without a lower-case .docx gets "Resour.docx" joined
    // on directly, with no underscore.
    QTest::newRow("both documents") << "Plan.docx" << true << QStringList({ "Plan.docx", "Plan_Resour.docx" });
    QTest::newRow("no suffix") << "Plan" << true << QStringList({ "Plan.docx", "PlanResour.docx" });
    QTest::newRow("suffix tests are case-sensitive")
        << "Plan.DOCX" << true << QStringList({ "Plan.DOCX.docx", "Plan.DOCXResour.docx" });
    QTest::newRow("every resource column left out") << "Plan.docx" << false << QStringList({ "Plan.docx" });
}

void TestExportPages::wordWritesTasksAndResources()
{
    QFETCH(QString, typed);
    QFETCH(bool, resources);
    QFETCH(QStringList, files);
    OfficePage page(m_window.get());
    const QString sub = m_dir->filePath(QStringLiteral("word"));
    QVERIFY(QDir().mkpath(sub));
    DialogSeam::queueFile(sub + QLatin1Char('/') + typed, QStringLiteral("Word Format(*.docx)"));
    // A handler is queued here instead of a plain answer because the test has to work inside the
    // dialog. For any other dialog it returns Rejected, and the file list below then fails to
    // match. Both results are cast to int so that the lambda has a single return type.
    DialogSeam::queueHandler([resources](QDialog *dialog) {
        auto *word = qobject_cast<WordDialog *>(dialog);
        if (!word)
            return int(QDialog::Rejected);
        if (!resources) {
            // onNext() has to come first: after it, table() lists the resource columns. Clearing
            // the check mark in column 0 of each row leaves nothing for the resource document,
            // which is then not written.
            word->onNext();
            for (int r = 0; r < word->table()->rowCount(); ++r)
                word->table()->item(r, 0)->setCheckState(Qt::Unchecked);
        }
        return int(QDialog::Accepted);
    });
    page.exportWord();
    QStringList found = QDir(sub).entryList(QDir::Files);
    found.sort();
    // Both lists are sorted because the directory order is not part of the test. Sorting also puts
    // the task document first, as '.' comes before both 'R' and '_', and the check of
    // m_opened.first() relies on that.
    files.sort();
    QCOMPARE(found, files);
    QCOMPARE(m_opened.size(), files.size());
    QCOMPARE(m_opened.first(), QUrl::fromLocalFile(sub + QLatin1Char('/') + files.first()));
}

void TestExportPages::pictures_data()
{
    QTest::addColumn<bool>("tiff");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("png") << false << "view"
                         << "PNG Image(*.png)"
                         << "view.png";
    // The typed suffix wins over the chosen filter: view.jpg stays as it is under the PNG filter.
    QTest::newRow("jpeg by name") << false << "view.jpg"
                                  << "PNG Image(*.png)"
                                  << "view.jpg";
    QTest::newRow("tiff") << true << "view"
                          << "TIFF Image(*.tif)"
                          << "view.tif";
}

void TestExportPages::pictures()
{
    QFETCH(bool, tiff);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    // TIFF support comes from a separate plugin, so a machine without it skips the row instead of
    // failing.
    if (tiff && !QImageWriter::supportedImageFormats().contains("tiff"))
        QSKIP("the TIFF image plugin (qt5-image-formats-plugins) is not installed");
    QImage view(300, 200, QImage::Format_RGB32);
    view.fill(Qt::white);
    view.setPixelColor(10, 10, Qt::red);
    m_window->m_picture = view;
    GraphicsPage page(m_window.get());
    DialogSeam::queueFile(m_dir->filePath(typed), filter);
    tiff ? page.tiffFormat() : page.graphicsFormat();
    const QString path = m_dir->filePath(written);
    QImageReader reader(path);
    const QImage back = reader.read();
    // read() returns a null image of size 0 x 0 for a missing or undecodable file, so comparing
    // the size also proves that the file can be read.
    QCOMPARE(back.size(), QSize(300, 200));
    QCOMPARE(m_opened, QList<QUrl>({ QUrl::fromLocalFile(path) }));

    // Nothing to draw: reported, nothing opened.
    m_opened.clear();
    // The page already exists when the picture is taken away, so it has to ask the window anew at
    // each export. This half uses graphicsFormat() in every row, the TIFF one included.
    m_window->m_picture = QImage();
    DialogSeam::queueFile(m_dir->filePath(QStringLiteral("empty.png")), QStringLiteral("PNG Image(*.png)"));
    DialogSeam::queueButton(QStringLiteral("OK"));
    page.graphicsFormat();
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("empty.png"))));
}

void TestExportPages::pagesStayEmptyWithoutWindow()
{
    // An ordinary widget takes the place of the program's window. It is declared first so that it
    // outlives the three pages that are given its address.
    QWidget plain;
    OfficePage office(&plain);
    PdfEtcPage pdf(&plain);
    GraphicsPage graphics(&plain);
    QVERIFY(office.children().isEmpty());
    QVERIFY(pdf.children().isEmpty());
    QVERIFY(graphics.children().isEmpty());
    // Without a window the commands must return before they ask anything; the empty asked() list
    // at the end proves it.
    office.exportExcel();
    pdf.pdfVectorFormat();
    graphics.graphicsFormat();
    QVERIFY(DialogSeam::asked().isEmpty());
}

// The class uses Q_OBJECT inside a .cpp file, so its moc file has to be included below it, or the
// meta-object would be missing at link time.
QTEST_MAIN(TestExportPages)
#include "tst_exportpages.moc"
