// Printing the shown view: the Print page without a printer, the preview and the print
// job counting the sheets the pagination gives, print to file as PDF (read back with
// poppler) and to a file that cannot be written, the page range of the printer dialog,
// each view on paper, sheets painting only their own rows, and the Gantt PDF command.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"

#include "fulldisk.h"

#include "backstage/printlayout.h"
#include "backstage/printpreviewwidget.h"
#include "backstage/printsetupdialog.h"
#include "backstage/printzoomview.h"
#include "widgets/stylebutton.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbonsliderpane.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/resourceinfodata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

namespace {

// Thirty tasks over about six months, one resource on every third task.
QString longPlan()
{
    // The number is padded to two digits, so i = 3 gives "Task03 Work | days=4 | res=Anna". With
    // the padding no name is part of another one: a search for "Task01" cannot hit "Task10", which
    // the text checks on printed pages depend on.
    QString plan;
    for (int i = 1; i <= 30; ++i)
        plan += QStringLiteral("Task%1 %2 | days=4%3\n")
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i == 1 ? QStringLiteral("Survey") : QStringLiteral("Work"))
                    .arg(i % 3 == 0 ? QStringLiteral(" | res=Anna") : QString());
    return plan;
}

// Returns what the program wrote to standard output. The exit code and the error output are not
// passed on, so a tool that fails shows up in the caller as missing text.
QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    // waitForFinished is false both after 30 seconds and when the program could not be started, so
    // the two cases give the same empty string.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the window's own pagination gives for the shown view.
PrintSheets sheetsOf(MainWindow &window)
{
    // calcPrintSheet fills the four fields through its arguments and returns the scale. The result
    // holds for the print settings at the moment of the call, so call this again after changing
    // m_printConfig.
    PrintSheets s;
    s.scale = window.calcPrintSheet(s.down, s.across, s.pageWidth, s.pageHeight);
    return s;
}

// Finding pdfinfo stands for the whole poppler-utils package, which pdftotext belongs to as well.
bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

// Reads the number from the "Pages:" line of pdfinfo, so "Pages:   3" gives 3. Without a match the
// capture is empty and toInt gives 0, which means that a file that is not there or is no PDF
// counts as zero pages.
int pdfPages(const QString &path)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(run(QStringLiteral("pdfinfo"), { path })).captured(1).toInt();
}

// Page numbers start at 1, and 0 stands for the whole document. Page 2 becomes "-f 2 -l 2", first
// and last page being the same.
QString pdfText(const QString &path, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The closing "-" sends the text to standard output, where run() picks it up. Without it
    // pdftotext would write a text file beside the PDF.
    return run(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

} // namespace

// The tests share one pattern: build a window with a plan, set the document's m_printConfig, queue
// the answers to the coming dialogs in DialogSeam, call the window's command, then check the file,
// the messages or the widgets. Answers have to be queued first because the dialog comes up inside
// the command. What a PDF should hold is mostly taken from the window's own pagination, not from
// fixed numbers. Qt Test runs init() and cleanup() around each data row too, so a row starts with
// an empty folder.
class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageWorksWithoutPrinter();
    // Qt Test finds the table of a test by its name with "_data" added and runs the test once for
    // each row. Renaming one of the two means renaming the other.
    void previewShowsThePaginatedSheets_data();
    void previewShowsThePaginatedSheets();
    void printToFileWritesTheSheets();
    void fileNameOnPaperFollowsTheOption_data();
    void fileNameOnPaperFollowsTheOption();
    void previewPlusZoomsIn();
    void printToFileNamesThePdf_data();
    void printToFileNamesThePdf();
    void cancelledPrintToFilePrintsNothing();
    void printWithoutPrinterSaysSo();
    void printToFileThatCannotBeWritten_data();
    void printToFileThatCannotBeWritten();
    void printsTheChosenPageRange_data();
    void printsTheChosenPageRange();
    void printerDialogOffersTheSheets();
    void zoomInPrintsMoreSheets();
    void eachViewPrints_data();
    void eachViewPrints();
    void sheetsPaintOnlyTheirOwnRows();
    void setupDialogFromThePage();
    void hiddenControlsKeepPrinterAndBoxes();
    void hiddenDocumentListChoosesTheDocument();
    void ganttPdfOpensOnlyAfterSuccess();
    void ganttPdfNamedAsSaveAsNamesIt_data();
    void ganttPdfNamedAsSaveAsNamesIt();
    void renders();

private:
    // A window with the long plan and the Print page built on a page of its own.
    void open(MainWindow &window, Ribbon::RibbonBackstagePage &page);
    // Returns the path that was queued, which is not the file written when the window adds a
    // suffix to a bare name.
    QString printToFile(MainWindow &window, const QString &name);

    // Replaced in init(). Deleting a QTemporaryDir removes the folder with its files, so nothing
    // in it outlasts the test row.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The URLs handed to ExternalOpener since the last clear, in order. Tests look here to see
    // what would have been opened.
    QList<QUrl> m_opened;
};

void TestPrinting::initTestCase()
{
    DialogSeam::setTestMode(true);
    MainWindow::initialize();
    ProjectFixture::useFormats();
    // The handler takes the place of an outside program: it notes the URL and returns true. It is
    // set once and serves the whole run, which is why init() has to empty m_opened.
    ExternalOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestPrinting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    DialogSeam::clear();
    m_opened.clear();
    // s_config is static and outlives a test, so the folder must be pointed at the new directory
    // each time. The one from the test before is gone by now.
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestPrinting::cleanup()
{
    // Whatever DialogSeam still reports as unanswered fails the test here, even when the test
    // itself did not look for it. The failure message joins the entries with "|".
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
}

void TestPrinting::open(MainWindow &window, Ribbon::RibbonBackstagePage &page)
{
    // release() gives up the fixture's ownership, as addDocument takes a plain pointer. The
    // document goes in before the page is built, and updateDocToPrint() comes last, when document,
    // page and page size are all in place.
    window.addDocument(ProjectFixture::build(longPlan()).release());
    window.createPrintPage(&page);
    page.resize(1200, 900);
    window.updateDocToPrint();
}

QString TestPrinting::printToFile(MainWindow &window, const QString &name)
{
    const QString path = m_dir->filePath(name);
    // The tick is what sends quickPrint() to a file. A successful print takes it away again, so it
    // is set for each call, and the file name is queued before the command that asks for it.
    window.printToFileBox()->setChecked(true);
    DialogSeam::queueFile(path);
    window.quickPrint();
    return path;
}

void TestPrinting::pageWorksWithoutPrinter()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    QCOMPARE(page.windowTitle(), QStringLiteral("Print"));
    // The checks below describe a machine without printers, so the test stops here where one is
    // installed.
    if (!window.printerNames().isEmpty())
        QSKIP("a printer is installed here; the page lists it instead");
    QCOMPARE(window.printerButton()->m_title, QStringLiteral("No printer"));
    QStringList papers;
    for (int i = 0; i < window.paperGroup()->itemCount(); ++i)
        papers << window.paperGroup()->item(i)->caption();
    // The lists are compared as a whole, so the order of the papers counts as well as their names.
    QCOMPARE(papers, QStringList({ "A3", "A4", "A5", "Letter", "Legal" }));
    // The document's 210 x 297 mm is found as A4.
    QCOMPARE(window.paperButton()->m_title, QStringLiteral("A4"));
    QCOMPARE(window.paperButton()->m_detail, QStringLiteral("210 mm x 297 mm"));
    DialogSeam::queueButton(QStringLiteral("OK"));
    window.printPropertyDialog();
    // value(0) gives an empty string when no message came up, so the comparison fails cleanly
    // where an index into an empty list would stop the program.
    QCOMPARE(DialogSeam::messageTexts().value(0), QStringLiteral("No printer available."));
}

void TestPrinting::previewShowsThePaginatedSheets_data()
{
    QTest::addColumn<bool>("fit");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("portrait");
    // The test sets HSheet to 2 but leaves VSheet alone, so this row relies on the document's own
    // VSheet.
    QTest::newRow("fit 2 x 1") << true << 100 << false;
    QTest::newRow("adjust 100 %") << false << 100 << false;
    QTest::newRow("adjust 400 % portrait") << false << 400 << true;
}

void TestPrinting::previewShowsThePaginatedSheets()
{
    QFETCH(bool, fit);
    QFETCH(int, zoom);
    QFETCH(bool, portrait);
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    // Does not use open(), because the settings have to be in place before the page is built and
    // the preview counts its sheets.
    window.addDocument(ProjectFixture::build(longPlan()).release());
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    config.FittoSheet = fit;
    config.HSheet = 2;
    config.Zoom = zoom;
    config.Portrait = portrait;
    window.createPrintPage(&page);
    window.updateDocToPrint();
    const PrintSheets sheets = sheetsOf(window);
    // Without this check a pagination that gave nothing would pass, as zero preview pages would
    // equal zero sheets.
    QVERIFY(sheets.scale > 0 && sheets.count() > 0);
    QCOMPARE(window.printPreviewWidget()->pageCount(), sheets.count());
}

void TestPrinting::printToFileWritesTheSheets()
{
    if (!havePoppler())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    // Fitting to 2 sheets across and 1 down gives 2 x 1 = 2 pages, the number checked below.
    config.FittoSheet = true;
    config.HSheet = 2;
    config.VSheet = 1;
    config.Portrait = false;
    const QString path = printToFile(window, QStringLiteral("plan.prn"));
    QVERIFY(DialogSeam::asked().contains(QStringLiteral("Print to File")));
    // The tick lasts for one successful print. The next Print goes to the printer unless the box
    // is ticked again.
    QVERIFY(!window.printToFileBox()->isChecked());
    const QString info = run(QStringLiteral("pdfinfo"), { path });
    QCOMPARE(pdfPages(path), 2);
    // A4 on its side is 297 mm x 210 mm, which is 841.89 x 595.28 points. The pattern takes 841
    // with decimals or a rounded 842, and 595 with or without decimals.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(841\\.\\d+|842) x 595(\\.\\d+)? pts"))),
        qPrintable(info));
    QVERIFY(pdfText(path).contains(QStringLiteral("Task01 Survey")));

    // Printed text stays within its row: a name's height is below the row's 30 pixels on paper.
    const QString layout = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    // With -bbox, pdftotext writes each word as an element with its box in points. The two
    // captures are the top and bottom of the word "Task01", and their difference is the height of
    // the text.
    const QRegularExpression word(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Task01</word>"));
    const QRegularExpressionMatch m = word.match(layout);
    // The failure message is cut to 2000 characters, since the layout lists every word of the PDF.
    QVERIFY2(m.hasMatch(), qPrintable(layout.left(2000)));
    const double textHeight = m.captured(2).toDouble() - m.captured(1).toDouble();
    const PrintSheets sheets = sheetsOf(window);
    // Turns the row's 30 drawing pixels into points. The scale gives page units, and pageHeight of
    // these units make up the 210 mm short side, 595.276 points. With a scale of 0.5 and a
    // pageHeight of 794, say, a row would be 30 x 0.5 x 595.276 / 794, about 11.2 points.
    const double rowPoints = 30.0 * sheets.scale * 595.276 / sheets.pageHeight;
    QVERIFY2(textHeight > 0 && textHeight < rowPoints,
        qPrintable(QStringLiteral("text %1 pt, row %2 pt").arg(textHeight).arg(rowPoints)));
}

// The preview's "+" always gives a larger page: from a zoom the user chose, and from a
// fitted view whose zoom changed with the window (the slider once kept the old value).
void TestPrinting::previewPlusZoomsIn()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    page.show();
    // The fitted zoom further down depends on the real size of the preview, so the page has to be
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *slider = page.findChild<Ribbon::RibbonSliderPane *>();
    QVERIFY(slider);
    PrintPreviewWidget *preview = window.printPreviewWidget();

    slider->setValue(50);
    // The slider counts in percent and the preview in fractions, so 50 stands for 0.5. QCOMPARE
    // allows for rounding in doubles, which lets 0.6 be compared directly.
    QCOMPARE(preview->zoomFactor(), 0.5);
    QTest::mouseClick(slider->plusButton(), Qt::LeftButton);
    QCOMPARE(slider->value(), 60);
    QCOMPARE(preview->zoomFactor(), 0.6);

    // The button is looked up by its object name, which is the path of its icon. Moving or
    // renaming the icon breaks the lookup.
    auto *fit = page.findChild<QToolButton *>(QStringLiteral(":/printPage/image32/printPage/fitview.png"));
    QVERIFY(fit);
    QTest::mouseClick(fit, Qt::LeftButton);
    // The new size changes the fitted zoom without the slider being touched. The short wait lets
    // the resize be handled before the zoom is read.
    page.resize(1600, 1150);
    QTest::qWait(100);
    const double fitted = preview->zoomFactor();
    // The slider has to follow the fitted zoom, rounded to whole percent: 0.734 becomes 73. If it
    // still stood at 50, a click on plus would set 60 and shrink a page fitted at 0.9.
    QCOMPARE(slider->value(), qRound(fitted * 100));
    QTest::mouseClick(slider->plusButton(), Qt::LeftButton);
    QVERIFY2(preview->zoomFactor() > fitted,
        qPrintable(QStringLiteral("%1 after %2").arg(preview->zoomFactor()).arg(fitted)));
}

void TestPrinting::printToFileNamesThePdf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name gets .pdf") << "plan1"
                                         << "plan1.pdf";
    QTest::newRow(".pdf kept") << "plan1.pdf"
                               << "plan1.pdf";
    QTest::newRow("a chosen suffix is kept") << "plan1.prn"
                                             << "plan1.prn";
}

void TestPrinting::printToFileNamesThePdf()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    // The returned path is not used, because for a bare name the file is written under another
    // one.
    printToFile(window, typed);
    QFile file(m_dir->filePath(written));
    // On failure the message lists the files that are there, which shows the name the print really
    // got.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QDir(m_dir->path()).entryList(QDir::Files).join(',')));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    // Exactly one file: a bare "plan1" must not be left beside "plan1.pdf".
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
}

void TestPrinting::fileNameOnPaperFollowsTheOption_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestPrinting::fileNameOnPaperFollowsTheOption()
{
    if (!havePoppler())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    QFETCH(bool, option);
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    // A word that does not occur in the plan, so finding it in the PDF means that the file name
    // was printed.
    window.currentDocument()->setFileName(QStringLiteral("Quayside"));
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    // One sheet holds the whole drawing, band included.
    config.FittoSheet = true;
    config.HSheet = 1;
    config.VSheet = 1;
    // The flag is static and shared by all windows. It is put back right after the print and
    // before the checks, because a failed QCOMPARE leaves the function at once and would pass the
    // changed flag on to later tests.
    const bool before = MainWindow::AddProjectName_flag;
    MainWindow::AddProjectName_flag = option;
    const QString path = printToFile(window, QStringLiteral("named.prn"));
    MainWindow::AddProjectName_flag = before;
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    // Comparing with the option covers both rows: the name must be there when it is on and must be
    // absent when it is off.
    QCOMPARE(text.contains(QStringLiteral("Quayside")), option);
    QVERIFY(text.contains(QStringLiteral("Task01 Survey")));
    // The name is a line of its own above the header's titles, not mixed into a row.
    if (option)
        QVERIFY2(text.indexOf(QStringLiteral("Quayside")) < text.indexOf(QStringLiteral("Task01")), qPrintable(text));
}

void TestPrinting::cancelledPrintToFilePrintsNothing()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    window.printToFileBox()->setChecked(true);
    // An empty file name stands for a cancelled file dialog. The box then stays ticked, no message
    // comes up and the folder stays empty.
    DialogSeam::queueFile(QString());
    window.quickPrint();
    QVERIFY(window.printToFileBox()->isChecked());
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TestPrinting::printWithoutPrinterSaysSo()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    if (!window.printerNames().isEmpty())
        QSKIP("a printer is installed here");
    DialogSeam::queueButton(QStringLiteral("OK"));
    window.quickPrint();
    // Comparing the whole list also shows that the message came up once and not twice.
    QCOMPARE(DialogSeam::messageTexts(), QStringList({ "No printer available." }));
}

void TestPrinting::printToFileThatCannotBeWritten_data()
{
    // The file chosen, in a folder "plain.txt" is a file and "kept.pdf" a print of before.
    QTest::addColumn<QString>("name");
    // fullDisk runs the print while a FullDisk object exists, and readOnlyFolder takes away the
    // right to create files in the folder. The reason is the system's own error text, which the
    // message must contain.
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder gone") << "gone/plan.pdf" << false << false << "No such file or directory";
    QTest::newRow("folder is a file") << "plain.txt/plan.pdf" << false << false << "Not a directory";
    QTest::newRow("a folder in the way") << "folder.pdf" << false << false << "Is a directory";
    QTest::newRow("disk full, a print of before") << "kept.pdf" << true << false << "No space left on device";
    QTest::newRow("disk full, a new file") << "plan.pdf" << true << false << "No space left on device";
    // The print of before may be written, the folder takes no new file beside it.
    QTest::newRow("folder takes no new files, a print of before") << "kept.pdf" << false << true << "Permission denied";
    // With both obstacles the folder's refusal is the one reported: the print fails on creating
    // its new file, before the lack of space can matter.
    QTest::newRow("folder takes no new files, full disk") << "kept.pdf" << true << true << "Permission denied";
}

// The box names the file and what stops it, and Print to File stays ticked, so that the next
// Print asks for a file again rather than going to a printer. The file that was there stays
// as it was, and no part of the print is left beside it.
void TestPrinting::printToFileThatCannotBeWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    // Permission bits do not stop root, so the print would succeed and the row would prove
    // nothing.
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("root writes into read-only folders; the ctest variant tst_printing_nobody runs this as a normal user");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    const QDir folder(m_dir->path());
    QVERIFY(folder.mkdir(QStringLiteral("folder.pdf")));
    // The old content starts with the PDF signature too. Checks that tell old from new must
    // therefore compare the full content or the size, not just the first five bytes.
    const QByteArray before("%PDF- a print of before");
    for (const char *existing : { "plain.txt", "kept.pdf" }) {
        QFile file(folder.filePath(QLatin1String(existing)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // Taken after the fixture files are made and with hidden files included, so that a temporary
    // file left by the print would show up as a difference.
    const QStringList there = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString path = folder.filePath(name);
    // The old print itself is writable, so in the read-only rows it is the folder and not the file
    // that refuses.
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("kept.pdf")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    window.printToFileBox()->setChecked(true);
    DialogSeam::queueFile(path);
    // The box is the only one up: the print's progress box is gone before it comes.
    int progressBoxes = -1;
    // The handler answers the message box in place of a queued button. It runs while the box is
    // up, the one moment at which a progress box still open could be seen, and it writes to a
    // local that must live until quickPrint() returns.
    DialogSeam::queueHandler([&window, &progressBoxes](QDialog *) {
        progressBoxes = window.findChildren<QProgressDialog *>().size();
        return 0;
    });
    // Read and execute let the owner list and enter the folder but not add files. This comes last
    // in the setup, as the files above could not be created afterwards.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // The block ends the FullDisk object right after the print, so the checks and the second
        // print work with a normal disk again.
        std::unique_ptr<FullDisk> full(fullDisk ? new FullDisk(folder.path()) : nullptr);
        window.quickPrint();
    }
    // Write access comes back before the checks: the second print needs it, and so does removing
    // the temporary folder if a check fails and leaves the function early.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(progressBoxes, 0);
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    const QString message = DialogSeam::messageTexts().constFirst();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(reason), qPrintable(message));
    // A file that cannot be written must not be reported as a missing printer.
    QVERIFY(!message.contains(QStringLiteral("No printer")));
    QVERIFY(window.printToFileBox()->isChecked());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), there);
    QFile kept(folder.filePath(QStringLiteral("kept.pdf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);

    // The next Print asks for a file again, and a folder that can be written takes the print.
    DialogSeam::queueFile(folder.filePath(QStringLiteral("kept.pdf")));
    window.quickPrint();
    // Both prints asked for a file, the failed one and this one, which makes two. A print that had
    // gone to a printer would leave the count at one.
    QCOMPARE(DialogSeam::asked().count(QStringLiteral("Print to File")), 2);
    QFile written(folder.filePath(QStringLiteral("kept.pdf")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(5), QByteArray("%PDF-"));
    // The old content also began with "%PDF-", so the larger size is what shows that it was
    // replaced.
    QVERIFY(written.size() > before.size());
    QVERIFY(!window.printToFileBox()->isChecked());
    // Still the one message from the failed print, so the second print added none.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), there);
}

void TestPrinting::printsTheChosenPageRange_data()
{
    // The range as the printer dialog leaves it on the printer (from 0: all pages), and the
    // sheets of the whole print that are printed.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("sheets");
    QTest::newRow("all pages") << 0 << 0 << QList<int> { 1, 2, 3 };
    QTest::newRow("2 to 2") << 2 << 2 << QList<int> { 2 };
    QTest::newRow("2 to 3") << 2 << 3 << QList<int> { 2, 3 };
    QTest::newRow("1 to 1") << 1 << 1 << QList<int> { 1 };
    // The range is cut at the last sheet: of 3 to 9, only sheet 3 exists.
    QTest::newRow("3 to 9, past the last") << 3 << 9 << QList<int> { 3 };
    QTest::newRow("4 to 5, none there") << 4 << 5 << QList<int> {};
}

void TestPrinting::printsTheChosenPageRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, sheets);
    if (!havePoppler())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    // A zoom that prints the plan on three sheets.
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    config.FittoSheet = false;
    config.Portrait = true;
    // The zoom that gives three sheets depends on the size of the drawing, so it is searched for
    // and not written down. It goes down from 400 in steps of 5 and reaches 10 after 78 steps at
    // the latest, where the check below fails if three sheets were not found.
    config.Zoom = 400;
    while (config.Zoom > 10 && sheetsOf(window).count() != 3)
        config.Zoom -= 5;
    QCOMPARE(sheetsOf(window).count(), 3);
    QPrinter *printer = window.printer();
    // The reference print must hold the whole plan, so that its pages can be matched with those of
    // the chosen range.
    printer->setPrintRange(QPrinter::AllPages);
    const QString whole = printToFile(window, QStringLiteral("whole.pdf"));
    QCOMPARE(pdfPages(whole), 3);
    QStringList wholeText;
    for (int sheet = 1; sheet <= 3; ++sheet)
        wholeText << pdfText(whole, sheet);
    // Each sheet shows a part of its own, the first the task names.
    QVERIFY(wholeText.at(0).contains(QStringLiteral("Task01")));
    // The set drops equal texts, so three entries mean that the sheets differ. If two were alike,
    // the comparison below could not tell a wrong sheet from the right one.
    QCOMPARE(QSet<QString>(wholeText.cbegin(), wholeText.cend()).size(), 3);

    if (from > 0) {
        // Set after the reference print, because a finished print puts the printer back to all
        // pages and would drop the range. For from 0 nothing is set and the print stays at all
        // pages.
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(from, to);
    }
    const QString range = m_dir->filePath(QStringLiteral("range.pdf"));
    window.printToFileBox()->setChecked(true);
    DialogSeam::queueFile(range);
    // A range without sheets brings up a message box, which needs an answer. In the other rows
    // none comes.
    if (sheets.isEmpty())
        DialogSeam::queueButton(QStringLiteral("OK"));
    window.quickPrint();
    if (sheets.isEmpty()) {
        QCOMPARE(DialogSeam::messageTexts().size(), 1);
        // The text fits the one row without sheets. Another such row would need its own numbers
        // here.
        QVERIFY2(DialogSeam::messageTexts().constFirst().contains(QStringLiteral("4 to 5")),
            qPrintable(DialogSeam::messageTexts().constFirst()));
        QVERIFY(!QFileInfo::exists(range));
        // Nothing was printed, so the tick stays for the next try, as it does after a file that
        // cannot be written.
        QVERIFY(window.printToFileBox()->isChecked());
        return;
    }
    QCOMPARE(pdfPages(range), sheets.size());
    // Page i + 1 of the range file is matched with its sheet in the whole print. For 2 to 3 the
    // list is { 2, 3 }: page 1 must equal sheet 2, at index 1 of wholeText, and page 2 must equal
    // sheet 3.
    for (int i = 0; i < sheets.size(); ++i)
        QCOMPARE(pdfText(range, i + 1), wholeText.at(sheets.at(i) - 1));
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    // The chosen pages were that print's only: the next one prints the whole plan.
    QCOMPARE(printer->printRange(), QPrinter::AllPages);
}

// The range the printer dialog offers is the print's sheets.
void TestPrinting::printerDialogOffersTheSheets()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    if (window.printerNames().isEmpty())
        QSKIP("no printer is installed here: Printer Properties says so instead");
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    // One sheet across and three down make 3 sheets, so the dialog should offer pages 1 to 3.
    config.FittoSheet = true;
    config.HSheet = 1;
    config.VSheet = 3;
    int first = 0;
    int last = 0;
    bool offered = false;
    // If some other dialog came up, offered would stay false and the test would fail below.
    // Rejecting closes the dialog without accepting a choice.
    DialogSeam::queueHandler([&](QDialog *dialog) {
        if (auto *printDialog = qobject_cast<QPrintDialog *>(dialog)) {
            first = printDialog->minPage();
            last = printDialog->maxPage();
            offered = printDialog->isOptionEnabled(QAbstractPrintDialog::PrintPageRange);
        }
        return int(QDialog::Rejected);
    });
    window.printPropertyDialog();
    QVERIFY(offered);
    QCOMPARE(first, 1);
    QCOMPARE(last, 3);
}

void TestPrinting::zoomInPrintsMoreSheets()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    config.FittoSheet = false;
    QList<int> pages;
    for (int zoom : { 100, 400 }) {
        config.Zoom = zoom;
        // Counted before printing and with the same settings, so the file is measured against what
        // the pagination promised for this zoom.
        const int count = sheetsOf(window).count();
        const QString path = printToFile(window, QStringLiteral("zoom%1.prn").arg(zoom));
        pages << pdfPages(path);
        QCOMPARE(pages.last(), count);
    }
    // The loop shows that file and pagination agree. This line shows that the zoom has an effect
    // at all, which two equal counts would hide.
    QVERIFY2(pages.at(1) > pages.at(0), qPrintable(QStringLiteral("%1 / %2").arg(pages.at(0)).arg(pages.at(1))));
}

void TestPrinting::eachViewPrints_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("text");
    // The last of the thirty tasks, so the print must reach the end of the grid.
    QTest::newRow("grid and chart") << 0 << QStringLiteral("Task30 Work");
    QTest::newRow("resource views") << 1 << QStringLiteral("Anna");
    QTest::newRow("report") << 2 << QStringLiteral("Task01");
}

void TestPrinting::eachViewPrints()
{
    QFETCH(int, view);
    QFETCH(QString, text);
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    if (view == 1)
        window.resourceStatus();
    else if (view == 2)
        window.showReport(9); // the cost of the top-level tasks
    // The numbers in the table are the values of currentViewKind(). The check makes sure that the
    // switch took place, as a print of the wrong view could still contain the text.
    QCOMPARE(window.currentViewKind(), view);
    const QSizeF drawing = window.measureDrawing();
    QVERIFY(!drawing.isEmpty());
    const QString path = printToFile(window, QStringLiteral("view%1.prn").arg(view));
    QVERIFY(pdfPages(path) >= 1);
    QVERIFY2(pdfText(path).contains(text), qPrintable(pdfText(path).left(500)));
    // The drawing measured before the print and the one printed must have the same size, or
    // pagination and paper would go by different measures.
    QCOMPARE(window.printDrawingSize(), drawing);
}

void TestPrinting::sheetsPaintOnlyTheirOwnRows()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    config.FittoSheet = false;
    config.Zoom = 300;
    config.Portrait = true;
    const PrintSheets sheets = sheetsOf(window);
    const int down = sheets.down;
    const int across = sheets.across;
    // At least three rows of sheets keep the first and the last apart, with at least one row of
    // sheets between them.
    QVERIFY(down >= 3);
    const QString path = printToFile(window, QStringLiteral("rows.prn"));
    QCOMPARE(pdfPages(path), down * across);
    // Text outside a sheet's clip would still be in its page: only the rows under the
    // clip may be painted.
    const auto rowText = [&](int row) {
        // Sheets are numbered across first, then down. With 2 across, row 1 is made of pages 1 x 2
        // + 1 = 3 and 1 x 2 + 2 = 4. The texts are joined, so it does not matter which of these
        // sheets carries the task names.
        QString text;
        for (int c = 1; c <= across; ++c)
            text += pdfText(path, row * across + c);
        return text;
    };
    const QString first = rowText(0);
    const QString last = rowText(down - 1);
    QVERIFY(first.contains(QStringLiteral("Task01")));
    QVERIFY(!first.contains(QStringLiteral("Task30")));
    QVERIFY(last.contains(QStringLiteral("Task30")));
    QVERIFY(!last.contains(QStringLiteral("Task01")));
}

void TestPrinting::setupDialogFromThePage()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLDocument *doc = window.currentDocument();
    // With fitting off, the zoom entered in the dialog is the setting in force.
    doc->m_printConfig.FittoSheet = false;
    // The preview measured the drawing; the sketch counts the sheets as the print does.
    const PrintSheets sheets = sheetsOf(window);
    const int down = sheets.down;
    const int across = sheets.across;
    DialogSeam::queueHandler([&](QDialog *dialog) {
        auto *setup = qobject_cast<PrintSetupDialog *>(dialog);
        if (!setup)
            return int(QDialog::Rejected);
        // The sketch gives its count as a QSize, with the sheets across as width and the sheets
        // down as height.
        const QSize sketch = setup->zoomView()->sheetCount();
        if (sketch != QSize(across, down))
            qWarning() << "sketch" << sketch << "print" << across << down;
        // The handler must return an int, so the QVERIFY macros, which leave with a plain return,
        // cannot be used in it. A mismatch is printed and the dialog rejected; the zoom is then
        // not taken over and the comparison with 80 reports it.
        if (sketch != QSize(across, down))
            return int(QDialog::Rejected);
        setup->findChild<QComboBox *>(QStringLiteral("sizeCombo"))->setEditText(QStringLiteral("80%"));
        return int(QDialog::Accepted);
    });
    window.printSetupDialog();
    QCOMPARE(doc->m_printConfig.Zoom, 80);

    // The second round enters another zoom and rejects: 25 must not reach the document, which
    // keeps 80. The text has a space before the percent sign this time.
    DialogSeam::queueHandler([](QDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("sizeCombo"))->setEditText(QStringLiteral("25 %"));
        return int(QDialog::Rejected);
    });
    window.printSetupDialog();
    QCOMPARE(doc->m_printConfig.Zoom, 80);
}

void TestPrinting::hiddenControlsKeepPrinterAndBoxes()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    window.currentDocument()->m_printConfig.FittoSheet = false;
    window.currentDocument()->m_printConfig.Zoom = 300;
    // The settings were changed directly in the document, so the preview is brought up to date
    // before its pages are counted.
    window.printPreviewWidget()->updatePreview();
    const int count = window.printPreviewWidget()->pageCount();
    // The steps below go to page 3 and use 1 to 2 as a range that is less than the whole, so fewer
    // than three sheets would not do.
    QVERIFY2(count >= 3, qPrintable(QString::number(count)));
    // Printing offers all pages only: the page builds these and shows none of them.
    const QList<QWidget *> hidden { window.pageRangeButton(), window.collationButton(), window.fromPageBox(),
        window.toPageBox(), window.printDocumentList(), window.previousPageButton(), window.nextPageButton(),
        window.pageEdit() };
    // isHidden() and not !isVisible(): the page is not shown in this test, so none of its widgets
    // is visible, and the second check would pass for controls that were not hidden at all.
    for (QWidget *control : hidden)
        QVERIFY(control && control->isHidden());
    QCOMPARE(window.pageRangeButton()->m_title, QStringLiteral("Print All Pages"));
    QCOMPARE(window.pageRangeGallery()->checkedIndex(), 0);
    QCOMPARE(window.collationGallery()->objectName(), QStringLiteral("m_uncollatedPopupGallery"));
    QPrinter *printer = window.printer();
    Ribbon::RibbonGalleryGroup *ranges = window.pageRangeGallery()->galleryGroup();

    // The page box moves the preview; the arrows stop at either end.
    window.pageEdit()->setText(QStringLiteral("2"));
    QCOMPARE(window.printPreviewWidget()->currentPage(), 2);
    window.theNextPage();
    QCOMPARE(window.pageEdit()->text(), QStringLiteral("3"));
    QCOMPARE(window.printPreviewWidget()->currentPage(), 3);
    window.pageEdit()->setText(QString::number(count));
    // On the last page the step changes nothing and the button for it is off. The first page below
    // behaves the same way in the other direction.
    window.theNextPage();
    QCOMPARE(window.pageEdit()->text(), QString::number(count));
    QVERIFY(!window.nextPageButton()->isEnabled());
    window.pageEdit()->setText(QStringLiteral("1"));
    window.thePreviousPage();
    QCOMPARE(window.pageEdit()->text(), QStringLiteral("1"));
    QVERIFY(!window.previousPageButton()->isEnabled() && window.nextPageButton()->isEnabled());
    // A page that is not there empties the box; leaving it puts the shown page back.
    window.pageEdit()->setText(QString::number(count + 1));
    QVERIFY(window.pageEdit()->text().isEmpty());
    window.pageEditFinished();
    QCOMPARE(window.pageEdit()->text(), QStringLiteral("1"));

    // The range entries set the printer's range and the From and To boxes.
    window.pageEdit()->setText(QStringLiteral("2"));
    // The gallery handlers are called directly with an item, as the controls are hidden. Item 0 is
    // all pages and item 1 the current page.
    window.pagePrintSelectGallery(ranges->item(1));
    QCOMPARE(printer->printRange(), QPrinter::CurrentPage);
    QCOMPARE(window.pageRangeButton()->m_title, QStringLiteral("Print Current Page"));
    QCOMPARE(window.fromPageBox()->value(), 2);
    QCOMPARE(window.toPageBox()->value(), 2);
    // With the current-page entry, From and To follow the page box.
    window.pageEdit()->setText(QStringLiteral("3"));
    QCOMPARE(window.fromPageBox()->value(), 3);
    QCOMPARE(window.toPageBox()->value(), 3);
    window.pagePrintSelectGallery(ranges->item(0));
    QCOMPARE(printer->printRange(), QPrinter::AllPages);
    QCOMPARE(window.fromPageBox()->value(), 1);
    QCOMPARE(window.toPageBox()->value(), count);
    // From and To pick the entry they describe.
    window.toPageBox()->setValue(2);
    // From is 1 and To is 2 here, less than the count of at least 3, so this is a custom range.
    // With To at the count, the boxes cover the whole print and the entry goes back to all pages.
    QCOMPARE(printer->printRange(), QPrinter::PageRange);
    QCOMPARE(window.pageRangeButton()->m_title, QStringLiteral("Print Custom Range"));
    window.toPageBox()->setValue(count);
    QCOMPARE(printer->printRange(), QPrinter::AllPages);
    // A From past To goes back to 1, a To past the sheets back to their count.
    window.toPageBox()->setValue(2);
    window.fromPageBox()->setValue(3);
    QCOMPARE(window.fromPageBox()->value(), 1);
    window.toPageBox()->setValue(count + 1);
    QCOMPARE(window.toPageBox()->value(), count);

    // Collation is the printer's.
    Ribbon::RibbonGalleryGroup *collation = window.collationGallery()->galleryGroup();
    window.uncollatedGallery(collation->item(1));
    QVERIFY(!printer->collateCopies());
    QCOMPARE(window.collationButton()->m_title, QStringLiteral("Uncollated"));
    window.uncollatedGallery(collation->item(0));
    QVERIFY(printer->collateCopies());
    QCOMPARE(window.collationButton()->m_title, QStringLiteral("Collated"));
    QCOMPARE(window.collationButton()->m_detail, QStringLiteral("1,2,3 1,2,3 1,2,3"));
}

void TestPrinting::hiddenDocumentListChoosesTheDocument()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLDocument *first = window.currentDocument();
    first->m_printConfig.Portrait = true;
    // The document added last becomes the current one and takes row 1 of the list. The two differ
    // in orientation, so the button shows which document the page is describing.
    window.addDocument(ProjectFixture::build(QStringLiteral("Other | days=2\n")).release());
    TLDocument *second = window.currentDocument();
    second->m_printConfig.Portrait = false;
    window.updateDocToPrint();
    QListWidget *list = window.printDocumentList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), first->m_fileName);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(window.orientationButton()->m_text, QStringLiteral("Landscape Orientation"));

    // Choosing a row does more than mark it: the window changes its current document, and the
    // orientation button and gallery follow.
    list->setCurrentRow(0);
    QCOMPARE(window.currentDocument(), first);
    QCOMPARE(window.currentViewKind(), 0);
    QCOMPARE(window.orientationButton()->m_text, QStringLiteral("Portrait Orientation"));
    QCOMPARE(window.orientationPopupGallery()->checkedIndex(), 0);
}

void TestPrinting::ganttPdfOpensOnlyAfterSuccess()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(longPlan()).release());
    const QString good = m_dir->filePath(QStringLiteral("gantt.pdf"));
    DialogSeam::queueFile(good);
    window.exportPDFGantt();
    QVERIFY(QFileInfo(good).size() > 0);
    QCOMPARE(m_opened, QList<QUrl>({ QUrl::fromLocalFile(good) }));
    // Without poppler only the look at the text is dropped; the rest of the test still runs.
    if (havePoppler())
        QVERIFY(pdfText(good).contains(QStringLiteral("Task01 Survey")));

    // Emptied so that the check below speaks for the failing export alone. The queued name lies in
    // folders that do not exist.
    m_opened.clear();
    DialogSeam::queueFile(m_dir->filePath(QStringLiteral("missing/folder/gantt.pdf")));
    DialogSeam::queueButton(QStringLiteral("OK"));
    window.exportPDFGantt();
    QVERIFY(m_opened.isEmpty());
    // One message over both exports, which means that the successful one gave none.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
}

void TestPrinting::ganttPdfNamedAsSaveAsNamesIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name gets .pdf") << "plan1"
                                         << "plan1.pdf";
    QTest::newRow(".pdf kept") << "plan1.pdf"
                               << "plan1.pdf";
    // Unlike Print to File, which keeps a typed suffix such as ".prn", this command adds ".pdf" to
    // an ending that is not the PDF's.
    QTest::newRow("another ending is not the PDF's") << "plan1.v2"
                                                     << "plan1.v2.pdf";
}

// The Gantt PDF command and Save As as PDF write the same file for the same typed name, and
// open that file.
void TestPrinting::ganttPdfNamedAsSaveAsNamesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MainWindow window;
    window.addDocument(ProjectFixture::build(longPlan()).release());
    const QDir folder(m_dir->path());
    for (const QString &route : { QStringLiteral("export"), QStringLiteral("save as") }) {
        // Each route gets its own folder, so the listing below shows just the file that route
        // wrote.
        const QString sub = route == QLatin1String("export") ? QStringLiteral("export") : QStringLiteral("saveas");
        QVERIFY(folder.mkpath(sub));
        const QDir into(folder.filePath(sub));
        m_opened.clear();
        if (route == QLatin1String("export")) {
            DialogSeam::queueFile(into.filePath(typed));
            window.exportPDFGantt();
        } else {
            // The filter is queued with the name, so that Save As is answered with PDF as the
            // chosen type.
            DialogSeam::queueFile(into.filePath(typed), QStringLiteral("Adobe PDF(*.pdf)"));
            window.saveAs();
            // Waits for saves still running, so that the file is complete and its opening noted
            // before the checks.
            TLPackageSave::waitForAll();
        }
        QCOMPARE(into.entryList(QDir::Files), QStringList { written });
        QFile file(into.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
        QCOMPARE(m_opened, QList<QUrl>({ QUrl::fromLocalFile(into.filePath(written)) }));
    }
}

void TestPrinting::renders()
{
    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    open(window, page);
    TLPrintConfig &config = window.currentDocument()->m_printConfig;
    config.FittoSheet = true;
    config.HSheet = 2;
    page.show();
    window.updateDocToPrint();
    QTest::qWait(50);
    const QImage shot = page.grab().toImage();
    // Saved in the system's temporary folder and not in m_dir, which is deleted after the test, so
    // the picture stays for a person to look at.
    QVERIFY(shot.save(QDir::temp().filePath(QStringLiteral("tavlo-print-page.png"))));
    // The preview shows white sheets on its grey background.
    const QImage preview = window.printPreviewWidget()->grab().toImage();
    // Takes every fourth pixel in both directions, so one hit stands for 16 pixels and more than
    // 100 hits for over 1600 white ones.
    int white = 0;
    for (int y = 0; y < preview.height(); y += 4)
        for (int x = 0; x < preview.width(); x += 4)
            white += preview.pixelColor(x, y) == Qt::white;
    QVERIFY(white > 100);

    // The printed sheet as poppler renders it, kept beside the page for a look.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return;
    const QString pdf = printToFile(window, QStringLiteral("look.prn"));
    const QString stem = QDir::temp().filePath(QStringLiteral("tavlo-print-sheet"));
    // Renders the first page at 60 dots per inch. With -singlefile no page number is added, so the
    // file is the stem plus ".png", the name read back below.
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem });
    const QImage sheet(stem + QLatin1String(".png"));
    QVERIFY(!sheet.isNull());
    // Counts samples darker than middle grey, every second pixel each way. A blank sheet would
    // give 0, so more than 50 shows that something was drawn.
    int dark = 0;
    for (int y = 0; y < sheet.height(); y += 2)
        for (int x = 0; x < sheet.width(); x += 2)
            dark += qGray(sheet.pixel(x, y)) < 128;
    QVERIFY(dark > 50);
}

// QTEST_MAIN provides main() with an application object for the widgets. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
