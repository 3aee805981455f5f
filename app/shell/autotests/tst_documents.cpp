// The main window's documents: new projects, opening by suffix, dropped files, Save,
// Save As, exports, the close question, undo to a point, the watermark gallery and the
// autosave copies. Every failure must be reported and lose nothing.
#include "panels/mdititle.h"
#include "shell/filerecoverydialog.h"
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/clock.h"
#include "widgets/clocktimer.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "windowtest.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "filesizelimit.h"
#include "model/tltaskinfo.h"
#include "spreadsheet/importmpp.h"
#include "spreadsheet/xlsdataengine.h"
#include "tlfilepathmanager.h"
#include "xmlparser.h"

#include "backstage/exceldialog.h"
#include "document/customtable.h"
#include "document/taskedits.h"
#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "reports/reportsview.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Drives the real main window through opening, saving, exporting, closing, undo and crash
// recovery, and checks what reaches the disk, the tabs, the messages and the lists. Each test
// queues its answers in DialogSeam first and then calls the window, so a dialog opened inside that
// call is answered from the queue and its text is recorded. Packages and autosave copies are
// written outside the call that asks for them, so a test waits with TLPackageSave::waitForAll() or
// a QTRY macro before it reads results. The document list, the configuration, the clock and the
// converter folder are static and shared by the tests, which is why the fixture resets several of
// them before or after each run.
class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these three by name. The first runs once, the other two run around each test
    // function and, for a test with a _data partner, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void newProjectsAreNumbered();
    // A slot ending in _data fills the table for the test of the same name without the ending. The
    // two names must stay in step, or the test runs without its rows.
    void openDispatchesBySuffix_data();
    void openDispatchesBySuffix();
    void openingAnOpenPathShowsItsTab();
    void projectXmlOpensWithEveryTaskAfterItsLinks();
    void whatTheDocumentChangedIsToldOnce();
    void openCommandRecordsOnlyOpenedFiles();
    void damagedFileLeavesOtherDocumentsAlone_data();
    void damagedFileLeavesOtherDocumentsAlone();
    void mppWithoutConverterOpensNothing();
    void mppOpensUntitledThroughTheConverter_data();
    void mppOpensUntitledThroughTheConverter();
    void dropOpensFileUrls();
    void saveAsWritesAndAdoptsThePath();
    void saveAsOffersXmlOnlyOverAnImport();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void closeQuestion_data();
    void closeQuestion();
    void closingTheWindowAsksForEveryDocument();
    void removingADocumentDropsItsTab_data();
    void removingADocumentDropsItsTab();
    void workbookColumnsGoThroughTheMaps_data();
    void workbookColumnsGoThroughTheMaps();
    void cancelledMapsWriteAndOpenNothing();
    void importWithoutAskingTakesTitleMatches();
    void exportOpensOnlyAfterSuccess_data();
    void exportOpensOnlyAfterSuccess();
    void outputsShowTheGridsDates_data();
    void outputsShowTheGridsDates();
    void heldFinishShowsNoWrappedDate_data();
    void heldFinishShowsNoWrappedDate();
    void undoToAPointUndoesThatManySteps();
    void watermarkGalleryIsOneUndoStep();
    void autosaveKeepsOneCopyPerModifiedDocument();
    void recoveryOffersNewCopiesOnce();
    void recoveryDialogDeletesRows();
    void recoveryLeavesARunningInstancesCopies();
    void disturbedLockStillOffersTheCopy_data();
    void disturbedLockStillOffersTheCopy();
    void renders();
    void specialFilesAreRefusedAtOnce_data();
    void specialFilesAreRefusedAtOnce();
    void workbookFailureSaysWhy();
    void linkToAnOpenProjectShowsItsTab();
    void changedOnDiskIsNotOverwrittenWithoutAsking();
    void dropOfManyMissingFilesIsOneBox();
    void autosaveFailureIsSaidOnce();
    void hostilePasteLeavesEveryDocument();

private:
    // Builds a project from the fixture's plan text and saves it in the test's folder. It gives
    // back the full path, or an empty string when the save failed.
    QString writePlan(const QString &name, const QString &plan = QStringLiteral("A\nB\n"));
    static QString autosaveFolder() { return TLFilePathManager::configDir(QStringLiteral("autosave")); }
    // Names without folders of the autosave copies the recovery dialog would list, in the order it
    // gives them. A copy under a live instance's lock is left out.
    static QStringList copies();

    // Held by pointer so that init() can put a fresh folder in place for each row; replacing it
    // removes the old folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the program asked the desktop to open since the last init() or clear(). An export that
    // failed or was cancelled must add nothing here.
    QList<QUrl> m_opened;
};

void TestDocuments::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    // The handler records the address and reports success, so an export believes its file was
    // opened while no viewer starts on the test machine.
    ExternalOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Leftover answers and recorded texts of the row before would be taken for this one's, since
    // tests compare whole lists of messages and not just the last.
    DialogSeam::clear();
    m_opened.clear();
    // These corners make an empty rectangle: its width is -1 - 0 + 1 = 0, and its height likewise.
    // No window place remembered by an earlier test carries over.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    // The list of recent files lives in the temporary folder, so entry 0 in a test is a file that
    // test opened or saved.
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
    // Showing the recovery dialog raises this to the clock's time, and copies older than it are
    // not offered. Without the reset one recovery test could hide the copies of the next.
    TLDocument::s_config.m_lastCrashTime = 0;
    QDir(autosaveFolder()).removeRecursively();
}

void TestDocuments::cleanup()
{
    // A dialog no test expected fails the run here, with the recorded texts joined by a bar, even
    // when the test's own checks passed.
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    Clock::reset();
}

QString TestDocuments::writePlan(const QString &name, const QString &plan)
{
    // Checks that use QVERIFY cannot stand in this helper, because the macro returns without a
    // value. A failed save is told through the empty path instead.
    auto doc = ProjectFixture::build(plan);
    const QString path = m_dir->filePath(name);
    return doc->saveTo(path, false, true) ? path : QString();
}

// An unsaved change: one more task.
static TLDocument *edit(TLDocument *doc)
{
    // Tests count on exactly one task more. A plan of \"A\" and \"B\" has 2 tasks on disk and 3 in
    // memory after this, so the count read back tells which of the two was written.
    doc->addTaskInfo();
    // Set by hand, because the close question, the autosave and the tab's mark go by this flag.
    doc->m_modified = true;
    return doc;
}

// Returns the document so that a test can change it and keep the pointer in one statement.
static TLDocument *editCurrent(MainWindow &window) { return edit(window.currentDocument()); }

// Gives a file a chosen age, for the tests where a copy's or a lock's time decides. A QVERIFY that
// fails here marks the test as failed but leaves only this helper; the caller goes on.
static void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // The time can be set only through an open file, and opening for reading and writing leaves
    // the content as it is.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Some Microsoft Project XML of the repository's own: these tests need a project of that
// format, not any file of the corpus.
static QString projectXml() { return QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/linklags.xml"); }

// The first row of a workbook as an outside reader sees it; empty when the reader is missing.
static QStringList workbookHeader(const QString &path, const QString &module)
{
    // Any module name other than openpyxl gets the xlrd script. Both print the first row of the
    // first sheet joined by bars, so one split serves both formats.
    const QString script = module == QLatin1String("openpyxl")
        ? QStringLiteral("import openpyxl,sys\n"
                         "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                         "print('|'.join(str(c.value) for c in ws[1]))")
        : QStringLiteral("import xlrd,sys\n"
                         "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                         "print('|'.join(str(v) for v in s.row_values(0)))");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    // A missing interpreter, a module that cannot be imported (python then exits with 1) and a run
    // over 30 seconds end alike in an empty list. The caller has to treat that as not read, not as
    // an empty header.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
}

// Searches the first column only and gives the first match, or -1. Cells without an item are
// skipped, since item() may return null.
static int rowOf(QTableWidget *table, const QString &text)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 0)->text() == text)
            return r;
    return -1;
}

QStringList TestDocuments::copies()
{
    QStringList names;
    for (const QFileInfo &info : FileRecoveryDialog::autosaveCopies())
        names << info.fileName();
    return names;
}

void TestDocuments::newProjectsAreNumbered()
{
    MainWindow window;
    // A project's number counts the documents taken in so far, not just the new ones: Project1,
    // then the opened plan takes the second place, then Project3.
    window.newDrawing();
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project1"));
    QCOMPARE(window.currentDocument()->taskCount(), 1);
    QVERIFY(!window.currentDocument()->m_modified);
    QVERIFY(window.openFile(writePlan(QStringLiteral("plan.tlpx"))));
    window.newDrawing();
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project3"));
    MdiTitle *tabs = window.mdiTitle();
    QCOMPARE(tabs->buttons().size(), 3);
    // The tab shows the file's name without its suffix.
    QCOMPARE(tabs->buttons().at(1)->text(), QStringLiteral("plan"));
    // Choosing a tab makes its document current.
    QTest::mouseClick(tabs->buttons().at(0), Qt::LeftButton);
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project1"));
}

// A task count of -1 stands for a file whose number of tasks is not fixed by this test; then it
// only has to be above zero. For the rows that must not open the count is not looked at.
void TestDocuments::openDispatchesBySuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("tasks");
    QTest::newRow("native package") << "tlpx" << true << 3;
    QTest::newRow("Microsoft Project XML") << "xml" << true << -1;
    QTest::newRow("Excel 97-2003 workbook") << "xls" << true << 3;
    QTest::newRow("Excel workbook") << "xlsx" << true << 3;
    QTest::newRow("upper-case native suffix") << "TLPX" << false << 0;
    QTest::newRow("plain text") << "txt" << false << 0;
}

void TestDocuments::openDispatchesBySuffix()
{
    QFETCH(QString, suffix);
    QFETCH(bool, opens);
    QFETCH(int, tasks);
    // The name has a space and a letter outside ASCII, so a step that mangles the encoding or
    // splits the path shows up for each format.
    const QString path = m_dir->filePath(QStringLiteral("plän one.") + suffix);
    auto source = ProjectFixture::build(QStringLiteral("Design\nBuild\nShip\n"));
    if (suffix == QLatin1String("xml")) {
        QVERIFY(QFile::copy(projectXml(), path));
    } else if (suffix.startsWith(QLatin1String("xls"))) {
        // exportToFile() takes the name by reference and may change it, so it gets a copy, which
        // is compared with the path afterwards.
        QString target = path;
        MainWindow exporter;
        // release() gives up the fixture's hold on the document; from here it belongs to the
        // window's list, and source is null.
        exporter.addDocument(source.release());
        // The column map is asked for inside the export, so its answer has to wait in the queue
        // before the call.
        DialogSeam::queueButton(QStringLiteral("OK"));
        QVERIFY(exporter.exportToFile(target, QStringLiteral("Excel Format(*.%1)").arg(suffix)));
        // The workbook is written under the name asked for, not a recomposed one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("plän one.") + suffix });
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(target, path);
    } else {
        QVERIFY(source->saveTo(path, false, true));
    }
    MainWindow window;
    // A workbook's title row is mapped in the import dialog; its own titles match.
    if (suffix.startsWith(QLatin1String("xls")))
        DialogSeam::queueButton(QStringLiteral("OK"));
    if (!opens)
        DialogSeam::queueAnswer(QMessageBox::Ok);
    QCOMPARE(window.openFile(path), opens);
    if (!opens) {
        // A file of a type the table does not know is named, and why.
        QCOMPARE(DialogSeam::messageTexts(),
            QStringList { QStringLiteral("Open file failed!\n%1: unknown type").arg(path) });
        // Refusing a file in an empty window leaves no half-made document behind.
        QVERIFY(!window.currentDocument());
        return;
    }
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    QCOMPARE(doc->m_fileName, QStringLiteral("plän one"));
    QCOMPARE(doc->m_projectName, doc->m_fileName);
    QVERIFY(!doc->m_modified);
    if (tasks >= 0)
        QCOMPARE(doc->taskCount(), tasks);
    else
        QVERIFY(doc->taskCount() > 0);
    // Only the native package and MSPDI keep the path Save writes to.
    QCOMPARE(doc->m_filePath.isEmpty(), suffix.startsWith(QLatin1String("xls")));
    // The completed parts of its bars are left for its first frame and the idle window to
    // count; whatever reads them before counts them as a layout of the whole plan does.
    QVERIFY(doc->firstWidthsDue());
    // Reads the widths in the order of the task list, so that two readings can be compared as
    // whole lists.
    const auto widths = [doc] {
        QVector<double> all;
        for (const TLTaskInfo *task : doc->taskList())
            all.append(task->FirstWidth);
        return all;
    };
    // The widths are settled on their own first, and then the whole plan is laid out. If the quick
    // way counted differently from the full layout, the two lists would differ.
    doc->settleFirstWidths();
    QVERIFY(!doc->firstWidthsDue());
    const QVector<double> settled = widths();
    doc->layoutAll();
    QCOMPARE(widths(), settled);
}

void TestDocuments::openingAnOpenPathShowsItsTab()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    MainWindow window;
    QVERIFY(window.openFile(path));
    // The edit makes 3 tasks of the 2 on disk. If the second open loaded the file again, the count
    // would fall back to 2 and the change would be lost.
    TLDocument *doc = editCurrent(window);
    window.newDrawing();
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project2"));
    // Success here means the file is shown, not that it was read: no document is added and the
    // first tab becomes current.
    QVERIFY(window.openFile(path));
    QCOMPARE(window.currentDocument(), doc);
    QCOMPARE(MainWindow::m_documents.size(), 2);
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->taskCount(), 3);
    QCOMPARE(window.mdiTitle()->currentIndex(), 0);
    QCOMPARE(window.mdiTitle()->buttons().at(0)->text(), QStringLiteral("plan"));
    QVERIFY(window.mdiTitle()->buttons().at(0)->isModifyShown());
    // Project3 and not Project4: showing a tab that was already there used up no number.
    window.newDrawing();
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project3"));
}

void TestDocuments::projectXmlOpensWithEveryTaskAfterItsLinks()
{
    // As another planner hands a plan over: no project summary first, every task on one
    // day, each linked after the one before.
    QString tasks;
    // The first task gets no link and each later one names the UID before its own, giving the
    // chain 1, 2, 3. Type 1 is the finish-to-start link.
    for (int uid = 1; uid <= 3; ++uid) {
        const QString link = uid > 1 ? QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID>"
                                                      "<Type>1</Type></PredecessorLink>")
                                           .arg(uid - 1)
                                     : QString();
        tasks += QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>Step %1</Name><OutlineLevel>1</OutlineLevel>"
                                "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-02T17:00:00</Finish>%2</Task>")
                     .arg(uid)
                     .arg(link);
    }
    const QString path = m_dir->filePath(QStringLiteral("handed over.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                              "<DefaultStartTime>08:00:00</DefaultStartTime>"
                              "<DefaultFinishTime>17:00:00</DefaultFinishTime><Tasks>%1</Tasks></Project>")
                   .arg(tasks)
                   .toUtf8());
    // The text may still be in the file's buffer; closing puts it on disk before the window reads
    // it.
    file.close();

    MainWindow window;
    // Bar positions are compared below, so the window gets a size and is on screen before the file
    // opens.
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFile(path));
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    TLDocument *doc = window.currentDocument();
    QCOMPARE(doc->taskCount(), 3);
    QVERIFY(!doc->m_modified);
    // 2 March 2026 is a Monday. Starts are kept as seconds since 1970 and compared here at
    // midnight of local time, although the file says 08:00.
    const unsigned int monday = unsigned(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    for (int i = 0; i < 3; ++i) {
        const TLTaskInfo *task = doc->getTaskInfoAt(i);
        QCOMPARE(task->Name, QStringLiteral("Step %1").arg(i + 1));
        // Each link pushes its task to the next day although the file puts them all on the 2nd:
        // the starts are monday, monday + 86400 and monday + 172800, that is the 2nd, 3rd and 4th
        // of March.
        QCOMPARE(task->Start, monday + unsigned(i) * 86400u);
        if (i > 0) {
            // The arrow runs forward, on the chart as in the dates.
            const TLTaskInfo *before = doc->getTaskInfoAt(i - 1);
            QCOMPARE(task->Predecessors, QList<unsigned int> { before->ID });
            // Equal positions are allowed: a bar may begin just where the one before ends, but not
            // to the left of it.
            QVERIFY(task->BarBegin.x() >= before->BarEnd.x());
        }
    }
}

// A file whose links loop opens with the closing link dropped, and the box names it, once;
// an edit that carries a task past the last date a task can take names that task, once.
void TestDocuments::whatTheDocumentChangedIsToldOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("loop.xml"));
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_TEST_DIR "/../../../ganttmodule/autotests/data/linkloop.xml"), path));
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(window.openFile(path));
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY2(DialogSeam::messageTexts().first().contains(QStringLiteral("Task 2 \u2192 Task 1")),
        qPrintable(DialogSeam::messageTexts().first()));
    // A notice can be queued for the event loop, so the events are run before the count is
    // believed. A second telling of the same loop would show up here.
    QCoreApplication::processEvents();
    QCOMPARE(DialogSeam::messageTexts().size(), 1);

    // Task 3 follows Task 2, which moves to the last Friday before the end.
    TLDocument *doc = window.currentDocument();
    // Task times are unsigned 32-bit seconds, and the last one is 4294967295, early on Sunday 7
    // February 2106. The 5th is the Friday before; the task that follows would have to start on
    // Monday the 8th, which no longer fits.
    const unsigned int friday = unsigned(QDateTime(QDate(2106, 2, 5), QTime(0, 0)).toSecsSinceEpoch());
    DialogSeam::queueAnswer(QMessageBox::Ok);
    // The edit itself succeeds and says nothing yet: the count is still 1 right after it and
    // becomes 2 when the events have run. The box is thus shown outside the edit.
    QVERIFY(TLTaskEdits::setStart(doc, doc->getTaskInfoAt(1), QDateTime::fromSecsSinceEpoch(friday)));
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(DialogSeam::messageTexts().size(), 2);
    QVERIFY2(DialogSeam::messageTexts().last().endsWith(QStringLiteral("\nTask 3")),
        qPrintable(DialogSeam::messageTexts().last()));
    QCoreApplication::processEvents();
    QCOMPARE(DialogSeam::messageTexts().size(), 2);
}

void TestDocuments::openCommandRecordsOnlyOpenedFiles()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    // A folder with a project's suffix passes the file dialog's filter but cannot be opened, which
    // gives a file that was chosen and still must not be recorded.
    const QString broken = m_dir->filePath(QStringLiteral("broken.tlpx"));
    QVERIFY(QDir().mkpath(broken));
    MainWindow window;
    // The command asks for a file from the Open page's Local Document category.
    QTest::mouseClick(window.openGroup()->buttons().at(1), Qt::LeftButton);
    // An empty name stands for a cancelled file dialog; no box may follow and no document may
    // appear.
    DialogSeam::queueFile(QString());
    window.open();
    QVERIFY(!window.currentDocument());
    DialogSeam::queueFile(broken);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.open();
    DialogSeam::queueFile(path);
    window.open();
    QCOMPARE(window.currentDocument()->m_filePath, path);
    QVector<TLRecentFileManager::RecFileInfo> recent;
    TLDocument::s_config.m_recentFiles.getRecentFiles(recent);
    // The newest entry comes first. value(0) gives an empty entry when the list is empty, so a
    // missing record fails the comparison and does not crash the test.
    QCOMPARE(recent.value(0).m_path, path);
    for (const auto &entry : recent)
        QVERIFY(entry.m_path != broken);
}

void TestDocuments::damagedFileLeavesOtherDocumentsAlone_data()
{
    // Each row stands for one way a path can fail to give a project. The reason column is the
    // exact text after the file's name, so a change of wording has to be made here too.
    QTest::addColumn<QString>("name");
    // What stands at the path: "file" (the content), "missing", "folder", "fifo", "plan" (a
    // good package), "unreadable", "long" (a package with notes past the readers' limit),
    // "tasks" (the content, with the bound of tasks lowered to two).
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text named .tlpx") << "broken.tlpx"
                                      << "file" << QByteArray("not a zip at all") << "damaged";
    // The length is given because the bytes hold zeros, at which a plain string would end.
    QTest::newRow("truncated zip") << "cut.tlpx"
                                   << "file" << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << "damaged";
    // The entity would grow only to 4 times 8, that is 32 letters, so no size bound is near; the
    // file is reported as damaged all the same.
    QTest::newRow("entity expansion in MSPDI")
        << "evil.xml"
        << "file"
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<Project xmlns=\"http://schemas.microsoft.com/project\"><Name>&b;</Name></Project>")
        << "damaged";
    QTest::newRow("not XML") << "plain.xml"
                             << "file" << QByteArray("<Project><Tasks>") << "damaged";
    QTest::newRow("missing") << "gone.tlpx"
                             << "missing" << QByteArray() << "not found";
    // The name has 300 letters and 5 more for the suffix, above the 255 bytes that common file
    // systems allow, so the file cannot even be created and the row only asks for it.
    QTest::newRow("name past the system's limit")
        << QString(300, QLatin1Char('n')) + QStringLiteral(".tlpx") << "missing" << QByteArray() << "name too long";
    // Here the content column holds the raw file name. The byte 0xff occurs in no valid UTF-8
    // text, so decoding puts U+FFFD in its place, and that text no longer leads to the file.
    QTest::newRow("name not valid UTF-8")
        << QStringLiteral("plan\uFFFD.tlpx") << "raw name" << QByteArray("plan\xff.tlpx") << "name not valid UTF-8";
    QTest::newRow("folder") << "folder.tlpx"
                            << "folder" << QByteArray() << "a folder";
    QTest::newRow("named pipe") << "pipe.tlpx"
                                << "fifo" << QByteArray() << "not a regular file";
    QTest::newRow("unknown suffix") << "notes.txt"
                                    << "file" << QByteArray("A\nB\n") << "unknown type";
    // The type table compares suffixes as the program writes them, in lower case.
    QTest::newRow("suffix in capitals") << "GOOD.TLPX"
                                        << "plan" << QByteArray() << "unknown type";
    QTest::newRow("no permission") << "locked.tlpx"
                                   << "unreadable" << QByteArray() << "no permission";
    // A bound passed is named, with its number.
    const QString tooLong = QStringLiteral("too large: it holds a value, text or tag longer than 4 KiB (a picture's "
                                           "data 32 KiB), or a tag of more than 256 attributes, the most the program "
                                           "reads");
    // Notes of 5000 letters exceed the bound that the test lowers to 4096 bytes, which is why the
    // expected text speaks of 4 KiB.
    QTest::newRow("notes too long") << "long notes.tlpx"
                                    << "long" << QByteArray() << tooLong;
    QTest::newRow("Project XML notes too long")
        << "long notes.xml"
        << "long"
        << QByteArray("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks><Task>"
                      "<UID>1</UID><Name>A</Name><Notes>"
               + QByteArray(5000, 'n') + "</Notes></Task></Tasks></Project>")
        << tooLong;
    // The file has 55 bytes, less than one step of 128, so its size earns no further tasks and the
    // lowered bound of 2 holds against its three.
    QTest::newRow("Project XML past its tasks")
        << "three tasks.xml"
        << "tasks" << QByteArray("<Project><Tasks><Task/><Task/><Task/></Tasks></Project>")
        << "too large: it holds more than 2 tasks, the most a Microsoft Project XML file of this size may hold (2, "
           "or one for each 128 bytes of a larger file)";
    // The 300 nested elements stand inside Project and Name, so the depth reaches 302 and passes
    // the bound of 256. The markup is well formed, so depth is the one reason to refuse it.
    QTest::newRow("Project XML nested too deep")
        << "deep.xml"
        << "file"
        << QByteArray("<Project><Name>") + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300)
            + QByteArray("</Name></Project>")
        << "too deep: its elements nest more than 256 levels deep, the most the program reads";
}

void TestDocuments::damagedFileLeavesOtherDocumentsAlone()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(name);
    // Permissions do not stop root, so the file would be read and the row would prove nothing.
    if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads any file");
    if (kind == QLatin1String("tasks"))
        TLDocument::setMinXmlTasks(2);
    // The bound is static and would shrink later tests' files too. The guard also runs when a
    // QVERIFY leaves the function early.
    const auto restoreTasks = qScopeGuard([] { TLDocument::setMinXmlTasks(0); });
    if (kind == QLatin1String("file") || kind == QLatin1String("unreadable") || kind == QLatin1String("tasks")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Writing is left to the owner and reading to nobody, so the file is seen in the folder
        // but cannot be opened for reading.
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (kind == QLatin1String("raw name")) {
        // Made under its bytes as they are: a name that no text decodes to.
        const QByteArray raw = QFile::encodeName(m_dir->path()) + '/' + content;
        // The system call takes the name as bytes; QFile would encode a text and could not make
        // this name. O_EXCL makes the call fail if the file is already there.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        // Shows that the path given to the window is just what a folder listing would give for
        // this file.
        QCOMPARE(QFile::decodeName(raw), path);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("plan")) {
        // A good package is written under a lower-case suffix and then renamed, so the capitals
        // are the one thing that can cause the refusal.
        QVERIFY(QFile::rename(writePlan(QStringLiteral("plan for capitals.tlpx")), path));
    } else if (kind == QLatin1String("long")) {
        // The readers' limit lowered, so that notes of a few kilobytes pass it.
        if (content.isEmpty()) {
            auto doc = ProjectFixture::build(QStringLiteral("A\n"));
            doc->getTaskInfoAt(0)->Notes = QString(5000, QLatin1Char('n'));
            // Saved while the readers' limit still has its usual value; the limit is lowered only
            // after the file stands.
            QVERIFY(doc->saveTo(path, true, false));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        XmlParser::setMaxTokenBytes(4096);
    }
    // Zero puts the limit back for the tests that follow, on each way out of the function.
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });

    MainWindow window;
    // Opened under the lowered limits as well, which shows that they do not turn an ordinary small
    // project away.
    QVERIFY(window.openFile(writePlan(QStringLiteral("good.tlpx"))));
    TLDocument *good = window.currentDocument();
    good->m_modified = true;
    // The snapshot is taken after the flag is set and compared at the end, so a failed open that
    // touched the other document in any field it covers is found.
    const QByteArray before = ProjectFixture::snapshot(*good);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(!window.openFile(path));
    // Once, with the file and why it did not open.
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("Open file failed!\n%1: %2").arg(QDir::toNativeSeparators(path), reason) });
    // A package offered as a recovery copy is told alike.
    if (path.endsWith(QLatin1String(".tlpx"))) {
        DialogSeam::queueAnswer(QMessageBox::Ok);
        QVERIFY(!window.openRecoveryCopy(path));
        QCOMPARE(DialogSeam::messageTexts().size(), 2);
        // The second box must have the very text of the first: both ways in share one wording for
        // the same reason.
        QCOMPARE(DialogSeam::messageTexts().last(), DialogSeam::messageTexts().first());
    }
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QCOMPARE(window.currentDocument(), good);
    QCOMPARE(window.mdiTitle()->buttons().size(), 1);
    QVERIFY(good->m_modified);
    QCOMPARE(ProjectFixture::snapshot(*good), before);
}

void TestDocuments::mppWithoutConverterOpensNothing()
{
    QTemporaryDir noConverter;
    // An empty folder in place of the library's makes the converter missing, whether or not the
    // machine has one.
    ImportMpp::s_libraryFolder = noConverter.path();
    const QString path = m_dir->filePath(QStringLiteral("plan.mpp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mpp");
    file.close();
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(!window.openFile(path));
    // Emptied right after the open, because the folder is static and the other converter test
    // relies on its own setting.
    ImportMpp::s_libraryFolder.clear();
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(DialogSeam::messageTexts().first().contains(QLatin1String("not installed")));
    QVERIFY(MainWindow::m_documents.isEmpty());
    // Only the .mpp itself is left, so no converted file was put beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("plan.mpp") });
}

void TestDocuments::mppOpensUntitledThroughTheConverter_data()
{
    // An empty source stands for a file whose elements are never closed; the other row is a whole
    // project.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("opens");
    QTest::newRow("converted project") << projectXml() << true;
    QTest::newRow("converter output that is no project") << QString() << false;
}

void TestDocuments::mppOpensUntitledThroughTheConverter()
{
#ifndef MPP4C_STANDIN_DIR
    QSKIP("the stand-in converter is not built");
#else
    QFETCH(QString, source);
    QFETCH(bool, opens);
    const QString path = m_dir->filePath(QStringLiteral("road map.mpp"));
    if (source.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Project><Tasks>");
    } else {
        QVERIFY(QFile::copy(source, path));
    }
    ImportMpp::s_libraryFolder = QStringLiteral(MPP4C_STANDIN_DIR);
    // The converted file is written to the program's own template folder. Its listing is taken
    // before and compared afterwards, so files already there do not matter.
    const QString privateArea = TLFilePathManager::templatePath();
    const QStringList before = QDir(privateArea).entryList(QDir::Files);
    MainWindow window;
    if (!opens)
        DialogSeam::queueAnswer(QMessageBox::Ok);
    QCOMPARE(window.openFile(path), opens);
    ImportMpp::s_libraryFolder.clear();
    // The converted file never stays, whatever the outcome.
    QCOMPARE(QDir(privateArea).entryList(QDir::Files), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("road map.mpp") });
    QCOMPARE(MainWindow::m_documents.size(), opens ? 1 : 0);
    if (!opens) {
        QCOMPARE(DialogSeam::messageTexts().size(), 1);
        return;
    }
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc->taskCount() > 0);
    QCOMPARE(doc->m_fileName, QStringLiteral("road map"));
    // No path in the temporary area to save into: Save asks for a place.
    QVERIFY(doc->m_filePath.isEmpty());
    // This flag is static; left set, it would mark a project opened later as converted too.
    QVERIFY(!TLDocument::isMPPXML);
#endif
}

void TestDocuments::dropOpensFileUrls()
{
    const QString spaced = writePlan(QStringLiteral("my plan.tlpx"));
    const QString accented = writePlan(QStringLiteral("Überblick ñ.tlpx"));
    const QString text = m_dir->filePath(QStringLiteral("notes.txt"));
    MainWindow window;

    QMimeData onlyText;
    // The file does not exist, and the drag is refused by its suffix alone, before anything is
    // opened.
    onlyText.setUrls({ QUrl::fromLocalFile(text) });
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &onlyText, Qt::LeftButton, Qt::NoModifier);
    window.drag(&refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    // The file that fails stands between two good ones, so the test also shows that the loop goes
    // on after a failure.
    files.setUrls({ QUrl::fromLocalFile(spaced), QUrl::fromLocalFile(text), QUrl::fromLocalFile(accented) });
    // The URLs are percent-encoded: a decoded path is what must reach the loader.
    QVERIFY(files.text().contains(QLatin1String("%20")) || files.urls().first().toEncoded().contains("%20"));
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    window.drag(&accepted);
    // One file of a known type is enough for the drag to be accepted, even with the text file
    // among them.
    QVERIFY(accepted.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // The good ones open; the one that does not is named with why, in one box.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    // The drop counts as done because two of its three files opened. The last good one becomes
    // current and heads the recent files.
    QVERIFY(window.drop(&drop));
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Open file failed!\n%1: not found").arg(text) });
    QCOMPARE(MainWindow::m_documents.size(), 2);
    QCOMPARE(window.currentDocument()->m_filePath, accented);
    QVector<TLRecentFileManager::RecFileInfo> recent;
    TLDocument::s_config.m_recentFiles.getRecentFiles(recent);
    QVERIFY(recent.size() >= 2);
    QCOMPARE(recent.at(0).m_path, accented);
    QCOMPARE(recent.at(1).m_path, spaced);
}

void TestDocuments::saveAsWritesAndAdoptsThePath()
{
    MainWindow window;
    window.newDrawing();
    // A new project has one task, so the saved file must hold 2 and, after the next edit, 3.
    TLDocument *doc = editCurrent(window);
    // A new project has no place yet: Save shows the File view's Save As page, whose Browse
    // asks for one.
    const QString path = m_dir->filePath(QStringLiteral("plan"));
    // The File view is closed first; otherwise its being open after Save would not show that Save
    // opened it.
    window.backstageView()->close();
    window.save();
    QVERIFY(window.backstageView()->isOpen());
    QCOMPARE(window.backstageView()->activePage(), window.saveAsPage());
    QVERIFY(DialogSeam::asked().isEmpty());
    // The name has no suffix; the chosen filter supplies it, and the document adopts the full name
    // plan.tlpx.
    DialogSeam::queueFile(path, QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    window.saveAs();
    // The package is written aside. The path, the name and the cleared mark are read only when the
    // writer has finished.
    TLPackageSave::waitForAll();
    QCOMPARE(doc->m_filePath, path + QLatin1String(".tlpx"));
    QCOMPARE(doc->m_fileName, QStringLiteral("plan"));
    QCOMPARE(doc->m_projectName, QStringLiteral("plan"));
    QVERIFY(!doc->m_modified);
    QCOMPARE(window.mdiTitle()->buttons().at(0)->text(), QStringLiteral("plan"));
    QVERIFY(!window.mdiTitle()->buttons().at(0)->isModifyShown());
    // A second document reads the file, so the check rests on what is on disk and not on the one
    // in memory.
    TLDocument back;
    QVERIFY(back.loadFromFile(doc->m_filePath));
    QCOMPARE(back.taskCount(), 2);
    QVector<TLRecentFileManager::RecFileInfo> recent;
    TLDocument::s_config.m_recentFiles.getRecentFiles(recent);
    QCOMPARE(recent.value(0).m_path, doc->m_filePath);

    // Now it has one: Save writes there without asking.
    edit(doc);
    window.save();
    TLPackageSave::waitForAll();
    QVERIFY(!doc->m_modified);
    QVERIFY(back.loadFromFile(doc->m_filePath));
    // The same object loads a second time and has 3 tasks, not 5: loading replaces what it held.
    QCOMPARE(back.taskCount(), 3);
    // One file dialog in the whole test: the first Save showed a page and the second wrote to the
    // known path.
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Save As") });
}

void TestDocuments::saveAsOffersXmlOnlyOverAnImport()
{
    TLDocument plain;
    QVERIFY(!MainWindow::saveAsFilter(&plain).contains(QLatin1String("(*.xml)")));
    TLDocument imported;
    // The choice of XML depends on where the document came from, so this one has to be loaded from
    // Project XML and not just built.
    QVERIFY(imported.loadFromXml(projectXml()));
    QVERIFY(MainWindow::saveAsFilter(&imported).endsWith(QLatin1String("(*.xml)")));
}

void TestDocuments::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<int>("reason");
    // A full disk is played by a limit on the size of written files, for which the system reports
    // EFBIG. The reason column is compared with the system's own words for that number.
    QTest::newRow("Save: full disk") << "full" << false << EFBIG;
    QTest::newRow("Save: folder at the path") << "folder" << false << EISDIR;
    QTest::newRow("Save As: full disk") << "full" << true << EFBIG;
    QTest::newRow("Save As: folder at the path") << "folder" << true << EISDIR;
    QTest::newRow("Save As: missing folder") << "missing" << true << ENOENT;
}

void TestDocuments::failedSaveLosesNothing()
{
    QFETCH(QString, failure);
    QFETCH(bool, saveAs);
    QFETCH(int, reason);
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    MainWindow window;
    QVERIFY(window.openFile(path));
    TLDocument *doc = editCurrent(window);
    // Makes the autosave copy before the failing save, because that copy is the user's second
    // chance and has to be there afterwards too.
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    const QStringList copiesBefore = copies();
    QCOMPARE(copiesBefore.size(), 1);

    QString target = path;
    if (saveAs) {
        // The folder \"gone\" is not created, so the system finds no place for the file and says
        // ENOENT.
        target = m_dir->filePath(
            failure == QLatin1String("missing") ? QStringLiteral("gone/other.tlpx") : QStringLiteral("other.tlpx"));
        if (failure != QLatin1String("full"))
            QFile::remove(target);
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The bytes on disk before the attempt. They must be the same afterwards, whichever step of
    // the save failed.
    const QByteArray bytes = original.readAll();
    original.close();
    // With plain Save the target is the project's own file, which is replaced by a folder here.
    // That is why the comparison of bytes further down leaves this one case out.
    if (failure == QLatin1String("folder")) {
        QFile::remove(target);
        QVERIFY(QDir().mkpath(target));
    }
    {
        // Held by pointer so that the limit exists only in the full-disk rows, and ends with the
        // block before the checks write or read anything. The wait has to stay inside the block,
        // or the writer could finish after the limit is gone.
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == QLatin1String("full"))
            limit = std::make_unique<FileSizeLimit>(64);
        if (saveAs) {
            DialogSeam::queueFile(target, QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
            DialogSeam::queueAnswer(QMessageBox::Ok);
            window.saveAs();
            TLPackageSave::waitForAll();
        } else {
            DialogSeam::queueAnswer(QMessageBox::Ok);
            window.save();
            TLPackageSave::waitForAll();
        }
    }
    // The reason (each one's words are checked in tst_savereasons), and on a second line what
    // the system says stopped the write.
    const QStringList lines = DialogSeam::messageTexts().value(0).split(QLatin1Char('\n'));
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(lines.value(0).startsWith(QLatin1String("Save failed. ")));
    // A file size limit is first met by a part in the private work area, which is named after it.
    QVERIFY2(lines.value(1).startsWith(qt_error_string(reason)), qPrintable(lines.value(1)));
    QCOMPARE(lines.size(), 2);
    // A failed Save As must not move the document: its path is still the old one, it still counts
    // as changed, and all 3 tasks are there.
    QCOMPARE(doc->m_filePath, path);
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->taskCount(), 3);
    // The copy is removed only by a save that worked; here the same one file must still be listed.
    QCOMPARE(copies(), copiesBefore);
    if (failure != QLatin1String("folder") || saveAs) {
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes);
    }
    // Nothing half-written is left beside the target.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
}

void TestDocuments::closeQuestion_data()
{
    // An empty answer means Escape. An empty file answer means the file dialog is cancelled, which
    // counts as cancelling the close.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("hasPath");
    QTest::addColumn<QString>("fileAnswer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel keeps it") << "Cancel" << true << QString() << false << false;
    QTest::newRow("Escape keeps it") << "" << true << QString() << false << false;
    QTest::newRow("Don't Save closes unsaved") << "Don't Save" << true << QString() << true << false;
    QTest::newRow("Save writes its own file") << "Save" << true << QString() << true << true;
    QTest::newRow("Save, then cancelled file dialog") << "Save" << false << QString() << false << false;
    QTest::newRow("Save to a new file") << "Save" << false << "fresh" << true << true;
    QTest::newRow("Save to a folder's place") << "Save" << false << "taken.tlpx" << false << false;
}

void TestDocuments::closeQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, hasPath);
    QFETCH(QString, fileAnswer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    // Made for each row, though only the last one saves there: a folder with the project's name
    // stops the write at its end.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("taken.tlpx"))));
    MainWindow window;
    if (hasPath)
        QVERIFY(window.openFile(writePlan(QStringLiteral("plan.tlpx"))));
    else
        window.newDrawing();
    TLDocument *doc = editCurrent(window);
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    // The copy's name and the path are taken now, because the document may be gone when they are
    // checked.
    const QString copy = autosaveFolder() + QLatin1Char('/') + doc->m_autosaveName + QLatin1String(".tlpx");
    QVERIFY(QFileInfo::exists(copy));
    const QString path = doc->m_filePath;

    if (answer.isEmpty())
        DialogSeam::queueEscape();
    else
        DialogSeam::queueButton(answer);
    if (!hasPath && answer == QLatin1String("Save"))
        DialogSeam::queueFile(fileAnswer.isEmpty() ? QString() : m_dir->filePath(fileAnswer),
            QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    if (fileAnswer == QLatin1String("taken.tlpx"))
        DialogSeam::queueAnswer(QMessageBox::Ok);
    // A package is written aside: the document goes once its file is whole, after the call.
    QCOMPARE(window.closeDocument(0), closes && !saved);
    // The macros keep the event loop running, which the writer's end needs to reach the window.
    // The answers have to be used up first, then the document goes or stays.
    QTRY_VERIFY_WITH_TIMEOUT(DialogSeam::pendingAnswers() == 0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(MainWindow::m_documents.size(), closes ? 0 : 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
    QCOMPARE(DialogSeam::asked().first(), QStringLiteral("Tavloplan"));
    QCOMPARE(window.mdiTitle()->buttons().size(), closes ? 0 : 1);
    if (!closes) {
        QCOMPARE(window.currentDocument(), doc);
        QVERIFY(doc->m_modified);
        // Keeping the document keeps its recovery copy too; closing it, saved or not, takes the
        // copy away.
        QVERIFY(QFileInfo::exists(copy));
    } else {
        QVERIFY(!window.currentDocument());
        QVERIFY(!QFileInfo::exists(copy));
    }
    const QString written = hasPath ? path : m_dir->filePath(QStringLiteral("fresh.tlpx"));
    TLDocument back;
    if (saved) {
        QVERIFY(back.loadFromFile(written));
        // An opened plan has 2 tasks and the edit makes 3; a new project has 1 and becomes 2.
        QCOMPARE(back.taskCount(), hasPath ? 3 : 2);
    } else if (hasPath) {
        QVERIFY(back.loadFromFile(written));
        // Without a save the file on disk still has its 2 tasks: neither the question nor the
        // autosave wrote to it.
        QCOMPARE(back.taskCount(), 2);
    }
    if (fileAnswer == QLatin1String("taken.tlpx"))
        QCOMPARE(DialogSeam::messageTexts().last(),
            QStringLiteral("Save failed. A folder of the same name is in the way.\n") + qt_error_string(EISDIR));
}

void TestDocuments::closingTheWindowAsksForEveryDocument()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFile(writePlan(QStringLiteral("plan.tlpx"))));
    edit(window.currentDocument());
    window.newDrawing();
    edit(window.currentDocument());
    // The last tab is asked first; a cancel there keeps the window and both documents.
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    // The cancel ends the round at the first question, so the other document is not asked about,
    // as the list of texts below shows.
    QVERIFY(!window.close());
    QCOMPARE(MainWindow::m_documents.size(), 2);
    // The queue follows the tabs from the last to the first: Don't Save is for Project2, Save is
    // for the plan.
    DialogSeam::queueButton(QStringLiteral("Don't Save"));
    DialogSeam::queueButton(QStringLiteral("Save"));
    // The window closes once the saved one is written, after the call.
    QVERIFY(!window.close());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    QVERIFY(MainWindow::m_documents.isEmpty());
    // Project2 is asked about twice, once before the cancel and once in the second round.
    QCOMPARE(DialogSeam::messageTexts(),
        (QStringList { QStringLiteral("Do you want to save Project2?"), QStringLiteral("Do you want to save Project2?"),
            QStringLiteral("Do you want to save plan?") }));
    TLDocument back;
    QVERIFY(back.loadFromFile(m_dir->filePath(QStringLiteral("plan.tlpx"))));
    QCOMPARE(back.taskCount(), 3);
    QVERIFY(copies().isEmpty());
}

void TestDocuments::removingADocumentDropsItsTab_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    // The number is a place in the list before the removal.
    QTest::addColumn<int>("nowCurrent"); // index among the three, -1 for none left
    QTest::newRow("the current one, in the middle") << 1 << 1 << 0;
    QTest::newRow("the current one, first") << 0 << 0 << 1;
    QTest::newRow("another one") << 2 << 0 << 2;
}

void TestDocuments::removingADocumentDropsItsTab()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, nowCurrent);
    MainWindow window;
    QList<TLDocument *> docs;
    for (int i = 0; i < 3; ++i) {
        window.newDrawing();
        docs.append(window.currentDocument());
    }
    QTest::mouseClick(window.mdiTitle()->buttons().at(current), Qt::LeftButton);
    QCOMPARE(window.currentDocument(), docs.at(current));

    // Not through the tab: the window's own removal must take the tab with it.
    window.removeDocument(docs.takeAt(removed));
    // A reference to the living list of tabs; the emptiness check at the end reads its state at
    // that time.
    const QList<MdiButton *> &tabs = window.mdiTitle()->buttons();
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(MainWindow::m_documents.size(), 2);
    // Tabs and documents must stay in the same order, since closing goes by a tab's place in the
    // list.
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(tabs.at(i)->document(), MainWindow::m_documents.at(i));
    // Turns a place among the three into one among the remaining two. With the first removed,
    // place 2 becomes docs.at(1); with the middle one removed, place 0 stays docs.at(0).
    TLDocument *expected = nowCurrent < removed ? docs.at(nowCurrent) : docs.at(nowCurrent - 1);
    QCOMPARE(window.currentDocument(), expected);
    QVERIFY(MainWindow::m_documents.contains(window.currentDocument()));
    QCOMPARE(tabs.at(window.mdiTitle()->currentIndex())->document(), expected);
    // The views paint the live document, and the rest go the same way.
    window.grab();
    window.removeDocument(docs.takeFirst());
    window.removeDocument(docs.takeFirst());
    QVERIFY(tabs.isEmpty());
    QVERIFY(!window.currentDocument());
    QCOMPARE(window.mdiTitle()->currentIndex(), -1);
}

void TestDocuments::workbookColumnsGoThroughTheMaps_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("reader");
    QTest::newRow("Excel workbook") << "Excel Format(*.xlsx)"
                                    << ".xlsx"
                                    << "openpyxl";
    QTest::newRow("Excel 97-2003") << "Excel Format(*.xls)"
                                   << ".xls"
                                   << "xlrd";
}

void TestDocuments::workbookColumnsGoThroughTheMaps()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(QString, reader);
    MainWindow exporter;
    exporter.addDocument(ProjectFixture::build(QStringLiteral("Design\nBuild\nShip\n")).release());
    // Save As: the task column is written under the title typed in the map.
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *map = qobject_cast<ExcelDialog *>(dialog);
        const int task = map ? rowOf(map->table(), QStringLiteral("Task")) : -1;
        if (task < 0)
            return int(QDialog::Rejected);
        map->table()->item(task, 1)->setText(QStringLiteral("Step"));
        map->onOk();
        // The dialog's own result is passed on, because onOk() may refuse and leave the dialog
        // unaccepted.
        return map->result();
    });
    QString path = m_dir->filePath(QStringLiteral("renamed"));
    QVERIFY(exporter.exportToFile(path, filter));
    // The name was given without a suffix; the export adds the filter's one and hands it back
    // through the reference.
    QCOMPARE(path, m_dir->filePath(QStringLiteral("renamed")) + suffix);
    QCOMPARE(DialogSeam::asked().value(0), QStringLiteral("Quillfern Tavloplan Map Excel"));
    const QStringList header = workbookHeader(path, reader);
    if (header.isEmpty())
        qWarning("python3 with %s is missing: the written titles are not read back", qPrintable(reader));
    else
        QVERIFY2(header.contains(QStringLiteral("Step")) && !header.contains(QStringLiteral("Task")),
            qPrintable(header.join(QLatin1Char('|'))));

    // Opening it: "Step" names no project column, so OK is refused until it is mapped to Task.
    DialogSeam::clear();
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *map = qobject_cast<ExcelDialog *>(dialog);
        if (!map || map->isExport())
            return int(QDialog::Rejected);
        // The first OK must be refused. If the dialog accepts it with \"Step\" unmapped, the
        // handler rejects and the open fails in the test.
        map->onOk();
        if (map->result() == QDialog::Accepted)
            return int(QDialog::Rejected);
        const int step = rowOf(map->table(), QStringLiteral("Step"));
        // importCoBox() is given only the title, so the current cell has to name the row it is
        // for.
        map->table()->setCurrentCell(step, 1);
        map->importCoBox(QStringLiteral("Task"));
        map->onOk();
        return map->result();
    });
    // Queued after the handler, since the warning box opens while the handler is still running,
    // inside its first onOk().
    DialogSeam::queueButton(QStringLiteral("Ok"));
    MainWindow window;
    QVERIFY(window.openFile(path));
    QCOMPARE(DialogSeam::asked().value(0), QStringLiteral("Excel Map Quillfern Tavloplan"));
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("Must map at least ID, Task, Start, Finish columns!") });
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    QCOMPARE(doc->taskCount(), 3);
    QStringList names;
    // Names are read by row, so the order of the workbook's rows is checked along with their
    // content.
    for (int row = 0; row < 3; ++row)
        names << doc->getTaskInfoByRow(row)->Name;
    QCOMPARE(names, QStringList({ "Design", "Build", "Ship" }));
    QVERIFY(!doc->m_modified);
}

void TestDocuments::cancelledMapsWriteAndOpenNothing()
{
    const QString sheet = m_dir->filePath(QStringLiteral("sheet.xlsx"));
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("Design\nBuild\n")).release());
    QString writable = sheet;
    // One export that works first, so that the later cancelled import has a real workbook to
    // refuse.
    DialogSeam::queueButton(QStringLiteral("OK"));
    QVERIFY(window.exportToFile(writable, QStringLiteral("Excel Format(*.xlsx)")));
    m_opened.clear();
    TLDocument *doc = window.currentDocument();
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);

    // Each of the three formats asks for its columns before it writes; cancelling there must come
    // before any file is made.
    for (const QString &filter : { QStringLiteral("Excel Format(*.xlsx)"), QStringLiteral("Excel Format(*.xls)"),
             QStringLiteral("Word(*.docx)") }) {
        QString name = m_dir->filePath(QStringLiteral("plan"));
        DialogSeam::queueButton(QStringLiteral("Cancel"));
        QVERIFY(!window.exportToFile(name, filter));
    }
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    QVERIFY(!window.openFile(sheet));

    // The listing holds the first workbook only. A file begun and left behind by a cancelled
    // export would change it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QCOMPARE(window.mdiTitle()->buttons().size(), 1);
    QCOMPARE(window.currentDocument(), doc);
}

void TestDocuments::importWithoutAskingTakesTitleMatches()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("Design\nBuild\n")).release());
    QString sheet = m_dir->filePath(QStringLiteral("sheet.xls"));
    DialogSeam::queueButton(QStringLiteral("OK"));
    QVERIFY(window.exportToFile(sheet, QStringLiteral("Excel Format(*.xls)")));
    // Forgets the export's dialog, so the empty list below speaks for the import alone.
    DialogSeam::clear();

    MainWindow importer;
    QVERIFY(importer.importfile(sheet));
    QVERIFY(DialogSeam::asked().isEmpty());
    QCOMPARE(importer.currentDocument()->taskCount(), 2);
    QCOMPARE(importer.currentDocument()->m_fileName, QStringLiteral("sheet"));
    // Unlike an opened workbook, a document taken in this way counts as changed at once.
    QVERIFY(importer.currentDocument()->m_modified);
    // Anything else gives an empty project named after the file.
    QVERIFY(importer.importfile(m_dir->filePath(QStringLiteral("notes.txt"))));
    QCOMPARE(importer.currentDocument()->m_fileName, QStringLiteral("notes"));
    // notes.txt was never written: the name alone is used, and the call still succeeds.
    QCOMPARE(importer.currentDocument()->taskCount(), 0);
    QCOMPARE(importer.mdiTitle()->buttons().size(), 2);
}

void TestDocuments::exportOpensOnlyAfterSuccess_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("PDF") << "Adobe PDF(*.pdf)"
                         << ".pdf" << QByteArray("%PDF");
    QTest::newRow("Excel workbook") << "Excel Format(*.xlsx)"
                                    << ".xlsx" << QByteArray("PK");
    QTest::newRow("Excel 97-2003") << "Excel Format(*.xls)"
                                   << ".xls" << QByteArray("\xD0\xCF\x11\xE0", 4);
    QTest::newRow("Word") << "Word(*.docx)"
                          << ".docx" << QByteArray("PK");
}

void TestDocuments::exportOpensOnlyAfterSuccess()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, magic);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("Design | days=2\nBuild\n")).release());
    TLDocument *doc = window.currentDocument();

    // Workbooks and Word documents ask for their columns first.
    const bool mapped = !filter.contains(QLatin1String("pdf"));
    QString name = m_dir->filePath(QStringLiteral("out put"));
    if (mapped)
        DialogSeam::queueButton(QStringLiteral("OK"));
    QVERIFY(window.exportToFile(name, filter));
    QCOMPARE(name, m_dir->filePath(QStringLiteral("out put")) + suffix);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the first bytes with the format's signature, so a file with the right name but
    // another content is found.
    QVERIFY(file.read(magic.size()) == magic);
    QCOMPARE(m_opened.value(0), QUrl::fromLocalFile(name));
    // Word writes the resource document beside the task document and opens both.
    QCOMPARE(m_opened.size(), suffix == QLatin1String(".docx") ? 2 : 1);
    // An export is no save: the document keeps its place and mark.
    QVERIFY(doc->m_filePath.isEmpty());

    m_opened.clear();
    QString blocked = m_dir->filePath(QStringLiteral("blocked") + suffix);
    // A folder at the full name, suffix included, lets the export run up to the write and fail
    // there.
    QVERIFY(QDir().mkpath(blocked));
    if (mapped)
        DialogSeam::queueButton(QStringLiteral("OK"));
    // Two answers in order: OK for the column map, then Ok for the box that tells of the failure.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(!window.exportToFile(blocked, filter));
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(QFileInfo(blocked).isDir());
}

// A milestone pushed over a holiday onto the next working day, last in its summary: the
// grid shows it on the Tuesday from start to finish, and its summary ending with it.
static const char *const kPushedMilestone = "Phase\n"
                                            "  Build | start=2027-02-01 | days=5\n"
                                            "  Launch | after=2 | milestone\n";

// The rows of an output as cell texts, read by an outside program where there is one: the
// PDF's lines (its dates found in each), the Word table, the first worksheet, the report.
static QList<QStringList> outputRows(MainWindow &window, const QString &kind, const QString &path)
{
    QList<QStringList> rows;
    QString script;
    if (kind == QLatin1String("report")) {
        // The report is no file: its table is filled from the window's visible columns and read
        // from memory, and the path is not used.
        window.taskVisibleCol();
        const CustomTable *table = window.reportsView()->table();
        for (int i = 0; i < table->m_rows.size(); ++i) {
            QStringList cells;
            // A missing row still adds an empty list, so places in the result match places in the
            // table.
            if (const TableRow *row = table->getRowByPos(i)) {
                for (const Cell *cell : row->m_cells)
                    cells << cell->m_text;
            }
            rows << cells;
        }
        return rows;
    }
    if (kind == QLatin1String("pdf")) {
        QProcess pdf;
        pdf.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
        // An empty result means that the reader failed. A reader that ran gives at least one row,
        // because even empty output splits into one empty line.
        if (!pdf.waitForFinished(30000) || pdf.exitCode() != 0)
            return rows;
        const QRegularExpression date(QStringLiteral("\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2})?"));
        for (const QString &line : QString::fromUtf8(pdf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // The task's name, then the dates of the line in their columns' order.
            QStringList cells { line.simplified().section(QLatin1Char(' '), 1, 1) };
            for (auto it = date.globalMatch(line); it.hasNext();)
                cells << it.next().captured(0);
            rows << cells;
        }
        return rows;
    }
    if (kind == QLatin1String("docx"))
        script = QStringLiteral("import docx,sys\n"
                                "for r in docx.Document(sys.argv[1]).tables[0].rows:\n"
                                "    print('\\t'.join(c.text for c in r.cells))");
    else if (kind == QLatin1String("xlsx"))
        script
            = QStringLiteral("import openpyxl,sys\n"
                             "for r in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True):\n"
                             "    print('\\t'.join('' if v is None else str(v) for v in r))");
    else
        script = QStringLiteral("import xlrd,sys\n"
                                "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                "for i in range(s.nrows):\n"
                                "    print('\\t'.join(str(v) for v in s.row_values(i)))");
    // The scripts print one line for each row, with a tab between cells, so that spaces inside
    // names and dates do no harm.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return rows;
    for (const QString &line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n')))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

void TestDocuments::outputsShowTheGridsDates_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reader");
    QTest::newRow("PDF") << "Adobe PDF(*.pdf)"
                         << "pdf"
                         << "pdftotext";
    QTest::newRow("Word") << "Word(*.docx)"
                          << "docx"
                          << "docx";
    QTest::newRow("Excel workbook") << "Excel Format(*.xlsx)"
                                    << "xlsx"
                                    << "openpyxl";
    QTest::newRow("Excel 97-2003") << "Excel Format(*.xls)"
                                   << "xls"
                                   << "xlrd";
    QTest::newRow("report") << QString() << "report" << QString();
}

void TestDocuments::outputsShowTheGridsDates()
{
    QFETCH(QString, filter);
    QFETCH(QString, kind);
    QFETCH(QString, reader);
    if (reader == QLatin1String("pdftotext") && QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP("poppler-utils are not installed");
    if (!reader.isEmpty() && reader != QLatin1String("pdftotext")) {
        // Tries the import alone before the real work, so a machine without the module skips the
        // row and does not report a failure.
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral("import ") + reader });
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QSKIP("python3 cannot read this format here");
    }
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(kPushedMilestone)).release());
    TLDocument *doc = window.currentDocument();
    // Monday the 8th becomes a holiday: the milestone moves onto Tuesday.
    TLTaskEdits::setWorkingTime(
        doc,
        [doc] {
            // One day marked as an exception that is not worked. The document's calendar list
            // keeps the object, so it is not deleted here.
            auto *holiday = new TLCalendar;
            holiday->CdExceptionName = QStringLiteral("Holiday");
            holiday->CdStartDate = QDate(2027, 2, 8);
            holiday->CdFinishDate = QDate(2027, 2, 8);
            holiday->CdIsException = true;
            holiday->CdIsWork = false;
            doc->m_calendars.append(holiday);
            doc->calendarsChanged();
            // Tells the edit what kind of change took place.
            return unsigned(TLTaskEdits::WorkingTimeChanged);
        },
        Clock::now(), UndoName::Option);

    // The expected dates are what the grid shows, not fixed ones. The outputs are thus held to the
    // screen, and only the milestone's day is checked against the calendar.
    QMap<QString, QStringList> grid;
    for (const char *name : { "Phase", "Build", "Launch" }) {
        TLTaskInfo *task = doc->getTaskInfoByName(QLatin1String(name));
        QVERIFY(task);
        const int row = doc->getRowByTaskID(task->ID);
        grid.insert(QLatin1String(name),
            { GridCellText::cell(doc, row, task, GridColumnKind::Start).text,
                GridCellText::cell(doc, row, task, GridColumnKind::Finish).text });
    }
    // Build takes Monday 1 to Friday 5 February. The milestone after it would fall on Monday the
    // 8th, now a holiday, and so lands on the 9th.
    QVERIFY2(grid.value(QStringLiteral("Launch")).value(0).startsWith(QLatin1String("2027-02-09")),
        qPrintable(grid.value(QStringLiteral("Launch")).join(QLatin1Char(' '))));

    QString path = m_dir->filePath(QStringLiteral("pushed"));
    if (!filter.isEmpty()) {
        if (kind != QLatin1String("pdf"))
            DialogSeam::queueButton(QStringLiteral("OK"));
        QVERIFY(window.exportToFile(path, filter));
    }
    const QList<QStringList> rows = outputRows(window, kind, path);
    QVERIFY2(!rows.isEmpty(), "the output was not read back");
    // Each task's row: its name, then its start and finish in their columns' order.
    int startColumn = -1;
    int finishColumn = -1;
    // Some outputs have lines above their table, so the title row is the first one holding both
    // Start and Finish, wherever it stands.
    for (const QStringList &row : rows) {
        if (startColumn < 0 && row.contains(QStringLiteral("Start")) && row.contains(QStringLiteral("Finish"))) {
            startColumn = row.indexOf(QStringLiteral("Start"));
            finishColumn = row.indexOf(QStringLiteral("Finish"));
        }
    }
    // The PDF's rows were put together by outputRows() as name, first date, second date, so the
    // places are known without titles.
    if (kind == QLatin1String("pdf")) {
        startColumn = 1;
        finishColumn = 2;
    } else if (kind == QLatin1String("report")) {
        // The report's columns are the grid's shown ones, in their order.
        QStringList titles;
        // Hidden columns are not in the report and must be skipped, or the places would be shifted
        // by one for each of them.
        for (const RowColumnData::ColumnData *column : qAsConst(doc->m_rowColumn->m_colDataList)) {
            if (!column->IsHide)
                titles << column->Key;
        }
        startColumn = titles.indexOf(QStringLiteral("Start"));
        finishColumn = titles.indexOf(QStringLiteral("Finish"));
    }
    // Some outputs add the time of day to the grid's date: the dates are compared.
    const auto day = [](const QString &text) { return text.left(10); };
    for (QStringList &dates : grid)
        dates = QStringList { day(dates.value(0)), day(dates.value(1)) };
    QMap<QString, QStringList> shown;
    // The first row with a task's name wins. If a column was not found, its place is -1 and
    // value() gives an empty text, so the comparison fails without a crash.
    for (const QStringList &row : rows) {
        for (auto it = grid.cbegin(); it != grid.cend(); ++it) {
            if (row.contains(it.key()) && !shown.contains(it.key()))
                shown.insert(it.key(), { day(row.value(startColumn)), day(row.value(finishColumn)) });
        }
    }
    // Prints what was read before the comparison fails, because the difference of two maps alone
    // does not show how the output looked.
    if (shown != grid) {
        for (const QStringList &row : rows)
            qWarning("%s", qPrintable(row.join(QLatin1String(" | "))));
    }
    QCOMPARE(shown, grid);
    // And the grid itself: no finish before its start, no summary ending before its last task.
    for (const QStringList &dates : grid)
        QVERIFY2(dates.value(0) <= dates.value(1), qPrintable(dates.join(QLatin1Char(' '))));
    // Texts can be compared like this because year, month and day stand in that order with leading
    // zeros.
    QVERIFY(grid.value(QStringLiteral("Phase")).value(1) >= grid.value(QStringLiteral("Launch")).value(1));

    // A workbook read back by our own importer shows the same dates.
    if (kind != QLatin1String("xls") && kind != QLatin1String("xlsx"))
        return;
    DialogSeam::clear();
    DialogSeam::queueButton(QStringLiteral("OK"));
    MainWindow reopened;
    QVERIFY(reopened.openFile(path));
    TLDocument *read = reopened.currentDocument();
    // Both windows live at the same time, so the test makes sure that the document read back is
    // not the one exported.
    QVERIFY(read && read != doc);
    QMap<QString, QStringList> readBack;
    for (auto it = grid.cbegin(); it != grid.cend(); ++it) {
        TLTaskInfo *task = read->getTaskInfoByName(it.key());
        QVERIFY2(task, qPrintable(it.key()));
        const int row = read->getRowByTaskID(task->ID);
        readBack.insert(it.key(),
            { day(GridCellText::cell(read, row, task, GridColumnKind::Start).text),
                day(GridCellText::cell(read, row, task, GridColumnKind::Finish).text) });
    }
    QCOMPARE(readBack, grid);
}

void TestDocuments::heldFinishShowsNoWrappedDate_data()
{
    QTest::addColumn<QString>("view");
    // The outside reader the view needs, if any.
    QTest::addColumn<QString>("reader");
    QTest::newRow("grid, Finish") << "grid" << QString();
    QTest::newRow("grid, Early Finish") << "early" << QString();
    QTest::newRow("side panel") << "panel" << QString();
    QTest::newRow("chart tip") << "tip" << QString();
    QTest::newRow("report") << "report" << QString();
    QTest::newRow("PDF") << "pdf"
                         << "pdftotext";
    QTest::newRow("Word") << "docx"
                          << "docx";
    QTest::newRow("Excel workbook") << "xlsx"
                                    << "openpyxl";
    QTest::newRow("Excel 97-2003") << "xls"
                                   << "xlrd";
    QTest::newRow("Project XML") << "xml" << QString();
    QTest::newRow("Project XML, made a milestone") << "milestone" << QString();
}

// A chain whose last tasks are held at the last second of task time: no view or output shows
// their finish wrapped to the first second of 1970.
void TestDocuments::heldFinishShowsNoWrappedDate()
{
    QFETCH(QString, view);
    QFETCH(QString, reader);
    if (reader == QLatin1String("pdftotext") && QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP("poppler-utils are not installed");
    if (!reader.isEmpty() && reader != QLatin1String("pdftotext")) {
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral("import ") + reader });
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QSKIP("python3 cannot read this format here");
    }
    auto loaded = std::make_unique<TLDocument>();
    QVERIFY(loaded->loadFromXml(QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/chainpast2106.xml")));
    // Without held tasks in the file the rows would pass for no reason, so this is checked first.
    QVERIFY(!loaded->takeNotice().heldTasks.isEmpty());
    MainWindow window;
    window.addDocument(loaded.release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *task = doc->getTaskInfoByName(QStringLiteral("Task 7"));
    QVERIFY(task);
    // The largest unsigned value, 4294967295, is the last second of task time. One more second
    // wraps to 0, which would be shown as 1 January 1970.
    QCOMPARE(task->Start, UINT_MAX);
    const int row = doc->getRowByTaskID(task->ID);

    // What the view shows of Task 7: its finish, or its whole row.
    QString shown;
    // How many dates in 2106 the text must have: one where only the finish is read, two where
    // start and finish are both in it.
    int dates = 1;
    if (view == QLatin1String("grid") || view == QLatin1String("early")) {
        shown = GridCellText::cell(
            doc, row, task, view == QLatin1String("grid") ? GridColumnKind::Finish : GridColumnKind::EarlyFinish)
                    .text;
    } else if (view == QLatin1String("panel")) {
        // The side panel shows the selected task, so the row is selected and the panel brought up
        // to date before its field is read.
        WindowTest::select(window, { row });
        window.updateDockingPages();
        shown = window.taskPage()->finishEdit()->dateTime().toString(Qt::ISODate);
    } else if (view == QLatin1String("tip")) {
        shown = window.ganttView()->taskInformationText(task);
        dates = 2;
    } else if (view == QLatin1String("xml") || view == QLatin1String("milestone")) {
        if (view == QLatin1String("milestone")) {
            QVERIFY(TLTaskEdits::toggleMilestone(doc, { task }));
            QVERIFY(task->Milestone);
            // Making it a milestone takes away its length but must leave its finish at the last
            // second.
            QCOMPARE(task->Finish, UINT_MAX);
        }
        const QString path = m_dir->filePath(QStringLiteral("held.xml"));
        QVERIFY(doc->saveXml(path, true, false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // The shortest match across lines takes the first Finish after the name, which is the one
        // of the same task.
        const QRegularExpression finish(QStringLiteral("<Name>Task 7</Name>.*?<Finish>([^<]*)</Finish>"),
            QRegularExpression::DotMatchesEverythingOption);
        shown = finish.match(xml).captured(1);
    } else {
        QString path = m_dir->filePath(QStringLiteral("held"));
        if (view != QLatin1String("report")) {
            const QString filter = view == QLatin1String("pdf") ? QStringLiteral("Adobe PDF(*.pdf)")
                : view == QLatin1String("docx")                 ? QStringLiteral("Word(*.docx)")
                : view == QLatin1String("xlsx")                 ? QStringLiteral("Excel Format(*.xlsx)")
                                                                : QStringLiteral("Excel Format(*.xls)");
            if (view != QLatin1String("pdf"))
                DialogSeam::queueButton(QStringLiteral("OK"));
            QVERIFY(window.exportToFile(path, filter));
        }
        if (view == QLatin1String("pdf")) {
            // The table's line of the task, as the reader lays it out.
            QProcess pdf;
            pdf.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
            QVERIFY(pdf.waitForFinished(30000) && pdf.exitCode() == 0);
            // The line is searched here because outputRows() keeps one word of the name from a
            // PDF, and \"Task 7\" has two. For the same reason the loop below finds no PDF row and
            // leaves this text alone.
            for (const QString &line : QString::fromUtf8(pdf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
                if (line.simplified().contains(QStringLiteral(" Task 7 ")))
                    shown = line;
            }
        }
        for (const QStringList &cells : outputRows(window, view, path)) {
            if (cells.contains(task->Name))
                shown = cells.join(QLatin1Char('|'));
        }
        dates = 2;
    }
    QVERIFY2(!shown.contains(QLatin1String("1970")), qPrintable(shown));
    // An empty text would pass the check for 1970. Asking for 2106 makes sure that the view did
    // show the dates.
    QVERIFY2(shown.count(QLatin1String("2106")) >= dates, qPrintable(shown));
}

void TestDocuments::undoToAPointUndoesThatManySteps()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("A\nB\n")).release());
    TLDocument *doc = window.currentDocument();
    Ribbon::RibbonGalleryGroup *gallery = window.createWaterMarkGalleryItems();
    const QByteArray start = ProjectFixture::snapshot(*doc);
    window.clickedWatermarkItem(gallery->item(1));
    // Kept between the first and second step, as the state that undoing two of three steps must
    // reach.
    const QByteArray afterFirst = ProjectFixture::snapshot(*doc);
    window.clickedWatermarkItem(gallery->item(6));
    window.clickedWatermarkItem(gallery->item(11));
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 3);

    // Entry 1 of the history is the second newest step: two steps go.
    window.undoToIndex(1);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 1);
    QCOMPARE(ProjectFixture::snapshot(*doc), afterFirst);
    window.undoToIndex(0);
    QCOMPARE(ProjectFixture::snapshot(*doc), start);
    // The stack is empty by now; an index past its end must change nothing.
    window.undoToIndex(5);
    QCOMPARE(ProjectFixture::snapshot(*doc), start);
    // The steps undone are kept for redo, and the first to come back is the oldest one.
    window.redoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), afterFirst);
}

void TestDocuments::watermarkGalleryIsOneUndoStep()
{
    // Gallery places and icon numbers are not the same: there is no icon 12, while item 12 of the
    // gallery is a real choice further down.
    QVERIFY(MainWindow::generateWatermarkIcon(12).isNull());
    QCOMPARE(MainWindow::generateWatermarkIcon(0).size(), QSize(113, 100));
    MainWindow window;
    Ribbon::RibbonGalleryGroup *gallery = window.createWaterMarkGalleryItems();
    QCOMPARE(gallery->itemCount(), 15);
    // The View tab's WaterMark button drops the gallery down, with the remove command below.
    QMenu *menu = window.action(QStringLiteral("WaterMark"))->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Remove Watermark..."));
    // Without a document nothing happens.
    window.clickedWatermarkItem(gallery->item(12));
    window.addDocument(ProjectFixture::build(QStringLiteral("A\n")).release());
    TLDocument *doc = window.currentDocument();
    // Put down by hand, so that the flag seen after the click was set by the click.
    doc->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*doc);

    // Pointing at an item shows it through a separate preview; leaving the gallery drops the
    // preview without an undo step.
    window.moveHoverWatermark(gallery->item(4));
    QVERIFY(doc->m_watermarkHover);
    QCOMPARE(window.previewWatermark()->Text, QStringLiteral("CONFIDENTIAL"));
    QCOMPARE(window.previewWatermark()->Mode, qint16(1));
    window.hoverLeavePage();
    QVERIFY(!doc->m_watermarkHover);
    QVERIFY(!window.previewWatermark());

    // Item 0 is one that changes nothing: no mark on the document and no step on the stack.
    window.clickedWatermarkItem(gallery->item(0));
    QVERIFY(!doc->m_modified);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    window.clickedWatermarkItem(gallery->item(12));
    QCOMPARE(doc->m_watermark.Type, 2);
    QCOMPARE(doc->m_watermark.Text, QStringLiteral("DRAFT"));
    QCOMPARE(doc->m_watermark.Mode, qint16(1));
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 1);
    // The state with the mark set serves twice: for redo, and for undoing the removal below.
    const QByteArray drafted = ProjectFixture::snapshot(*doc);
    window.undoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    window.redoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), drafted);

    // Removing is a step of its own, so the stack grows to 2 and one undo brings the same text
    // back.
    window.removeWatermark();
    QCOMPARE(doc->m_watermark.Type, 0);
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 2);
    window.undoSlot();
    QCOMPARE(ProjectFixture::snapshot(*doc), drafted);
}

void TestDocuments::autosaveKeepsOneCopyPerModifiedDocument()
{
    // The test sets the time, so that ten minutes pass in an instant and the timer fires exactly
    // when told.
    Clock::setNow(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    MainWindow window;
    QCOMPARE(window.saveTimer()->interval(), 600 * 1000);
    window.newDrawing();
    TLDocument *first = window.currentDocument();
    window.newDrawing();
    TLDocument *second = window.currentDocument();
    first->addTaskInfo();
    first->m_modified = true;
    // One second short of the 600 second interval; nothing may be written yet. The next 1000 ms
    // complete it.
    Clock::advance(599 * 1000);
    QVERIFY(copies().isEmpty());
    Clock::advance(1000);
    // The copies are written aside.
    TLPackageSave::waitForAll();
    // Two documents are open but only the first is changed, so there is one copy.
    QCOMPARE(copies(), QStringList { first->m_autosaveName + QLatin1String(".tlpx") });
    second->m_modified = true;
    // The first has 1 + 1 + 1 = 3 tasks now. There are still only two copies, so its new one
    // replaced the one before and did not stand beside it.
    first->addTaskInfo();
    Clock::advance(600 * 1000);
    TLPackageSave::waitForAll();
    QCOMPARE(copies().size(), 2);
    TLDocument back;
    QVERIFY(back.loadFromFile(autosaveFolder() + QLatin1Char('/') + first->m_autosaveName + QLatin1String(".tlpx")));
    QCOMPARE(back.taskCount(), 3);

    // Saving moves the document to a new autosave name: the old copy goes with it.
    QTest::mouseClick(window.mdiTitle()->buttons().at(0), Qt::LeftButton);
    DialogSeam::queueFile(m_dir->filePath(QStringLiteral("first.tlpx")));
    window.saveAs();
    TLPackageSave::waitForAll();
    // What remains is the second document's copy; the one of the saved document is gone.
    QCOMPARE(copies().size(), 1);
    // Closing a tab takes its copy away.
    DialogSeam::queueButton(QStringLiteral("Don't Save"));
    QVERIFY(window.closeDocument(1));
    QVERIFY(copies().isEmpty());
}

void TestDocuments::recoveryOffersNewCopiesOnce()
{
    Clock::setNow(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    {
        auto doc = ProjectFixture::build(QStringLiteral("A\nB\nC\n"));
        doc->setFileName(QStringLiteral("Roadmap"));
        doc->m_modified = true;
        // Writes the copy directly, without waiting for the timer.
        QVERIFY(doc->saveBackup());
        // Left behind as after a crash: the document is never destroyed normally.
        doc->m_autosaveName.clear();
    }
    QCOMPARE(copies().size(), 1);
    MainWindow window;
    QStringList rows;
    // Looks at the rows while the dialog is open, since they cannot be read once it has closed,
    // and then accepts as a user would.
    DialogSeam::queueHandler([&rows](QDialog *dialog) {
        auto *recovery = qobject_cast<FileRecoveryDialog *>(dialog);
        for (int i = 0; recovery && i < recovery->list()->count(); ++i)
            rows << qobject_cast<RecoveryItem *>(recovery->list()->itemWidget(recovery->list()->item(i)))->text();
        recovery->accept();
        return int(QDialog::Accepted);
    });
    window.showFileRecoveryDialog();
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("File recovery") });
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().startsWith(QLatin1String("Roadmap_backup_")));
    // Showing the dialog stamps the time, in whole seconds, that later starts compare the copies
    // with.
    QCOMPARE(TLDocument::s_config.m_lastCrashTime, quint32(Clock::now().toSecsSinceEpoch()));

    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    QCOMPARE(doc->taskCount(), 3);
    // The ending \"_backup_\" with its number is taken off, so the project has its old name again.
    QCOMPARE(doc->m_fileName, QStringLiteral("Roadmap"));
    QVERIFY(doc->m_filePath.isEmpty());
    QVERIFY(doc->m_modified);
    // Untitled: Save leads to the Save As page rather than writing into the autosave folder.
    window.save();
    QCOMPARE(window.backstageView()->activePage(), window.saveAsPage());
    QVERIFY(window.backstageView()->isOpen());
    QVERIFY(!DialogSeam::asked().contains(QStringLiteral("Save As")));

    // The next start offers nothing older than this one.
    DialogSeam::clear();
    Clock::advance(5000);
    // The copy is dated 3600 seconds before a clock that moved on by 5, so it is 3595 seconds
    // older than the stamp and must not be offered.
    setModified(FileRecoveryDialog::autosaveCopies().first().absoluteFilePath(), Clock::now().addSecs(-3600));
    window.showFileRecoveryDialog();
    QVERIFY(DialogSeam::asked().isEmpty());
}

void TestDocuments::recoveryDialogDeletesRows()
{
    // The files are empty, which is enough: the list goes by name and time and does not open them.
    // They are one minute apart, with copy4 the newest.
    for (int i = 0; i < 5; ++i) {
        QFile file(autosaveFolder() + QStringLiteral("/copy%1_backup_0000000%1.tlpx").arg(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setModified(file.fileName(), QDateTime(QDate(2024, 1, 1), QTime(10, i), Qt::UTC));
    }
    QFile other(autosaveFolder() + QStringLiteral("/stray.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    MainWindow window;
    FileRecoveryDialog dialog(&window, false);
    QListWidget *list = dialog.list();
    QCOMPARE(list->count(), 5);
    // The dialog starts on the newest copy.
    QVERIFY(dialog.currentItem()->path().endsWith(QLatin1String("copy4_backup_00000004.tlpx")));
    // Row 2 is the middle one of five, copy2. After its deletion four rows are left and the row
    // above becomes current.
    list->setCurrentRow(2);
    dialog.itemReleasedRecovery();
    DialogSeam::queueButton(QStringLiteral("Yes"));
    dialog.deleteRecovery();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(!QFileInfo::exists(autosaveFolder() + QStringLiteral("/copy2_backup_00000002.tlpx")));

    // No must leave both the rows and the files; only the second try, answered with Yes, deletes
    // them.
    DialogSeam::queueButton(QStringLiteral("No"));
    dialog.deleteAllRecovery();
    QCOMPARE(list->count(), 4);
    QCOMPARE(copies().size(), 4);
    DialogSeam::queueButton(QStringLiteral("Yes"));
    dialog.deleteAllRecovery();
    QCOMPARE(list->count(), 0);
    QVERIFY(copies().isEmpty());
    // Deleting everything means the listed copies, not the folder: a file that is no copy stays.
    QVERIFY(other.exists());
    QVERIFY(!dialog.currentItem());
    // With no row left this must do nothing. No answer is queued, so a question here would be
    // found by cleanup().
    dialog.deleteRecovery();
}

// Two copies, one under the lock a running instance keeps: only the other is offered and
// deleted; once that instance has given the lock up, its copy is offered too.
void TestDocuments::recoveryLeavesARunningInstancesCopies()
{
    const QString folder = autosaveFolder();
    for (const char *name : { "Mine_backup_00000001", "Theirs_backup_00000002" }) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".tlpx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString theirs = folder + QStringLiteral("/Theirs_backup_00000002.tlpx");
    // A lock belongs to a copy by its name: the same base with .lock in place of .tlpx.
    auto running = std::make_unique<QLockFile>(folder + QStringLiteral("/Theirs_backup_00000002.lock"));
    QVERIFY(running->tryLock(0));

    MainWindow window;
    QCOMPARE(copies(), QStringList { QStringLiteral("Mine_backup_00000001.tlpx") });
    {
        FileRecoveryDialog dialog(&window, true);
        QCOMPARE(dialog.list()->count(), 1);
        DialogSeam::queueButton(QStringLiteral("Yes"));
        dialog.deleteAllRecovery();
    }
    // Delete all goes through the offered rows only, so the locked copy is still there.
    QVERIFY(QFileInfo::exists(theirs));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Mine_backup_00000001.tlpx")));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    // Opening by path does not go through the list, so the lock has to be looked at there as well.
    QVERIFY(!window.openRecoveryCopy(theirs));
    QVERIFY(!window.currentDocument());

    // Destroying the QLockFile gives the lock up and removes its file, as an instance that ends
    // normally does.
    running.reset();
    QCOMPARE(copies(), QStringList { QStringLiteral("Theirs_backup_00000002.tlpx") });
    FileRecoveryDialog dialog(&window, false);
    QCOMPARE(dialog.list()->count(), 1);
}

void TestDocuments::disturbedLockStillOffersTheCopy_data()
{
    // What stands where the copy's lock would be, and whether the copy is offered.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("offered");
    QTest::newRow("empty, left by a power cut") << "empty" << true;
    QTest::newRow("other text") << "text" << true;
    QTest::newRow("a number and nothing else") << "number" << true;
    QTest::newRow("larger than any lock") << "large" << true;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("a folder with files") << "full folder" << true;
    QTest::newRow("a link to /dev/zero") << "zero link" << true;
    QTest::newRow("a link to nothing") << "dangling link" << true;
    QTest::newRow("a named pipe") << "fifo" << true;
    QTest::newRow("unreadable") << "unreadable" << true;
    QTest::newRow("a process that is gone") << "gone" << true;
    // Still in use: a live instance's lock, and one made a moment ago whose lines are on their way.
    QTest::newRow("held by a live instance") << "held" << false;
    QTest::newRow("empty, being written") << "new empty" << false;
}

// A crash can leave the lock of a copy in any shape; reading it follows no link, waits on no
// pipe and reads no more than a lock holds. Whatever no live instance holds is offered, and
// the copy opens under a lock of its own.
void TestDocuments::disturbedLockStillOffersTheCopy()
{
    QFETCH(QString, shape);
    QFETCH(bool, offered);
    if (shape == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads any file; the ctest variant tst_documents_nobody runs this as a normal user");
    const QString folder = autosaveFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/Plan_backup_0000000a.tlpx");
    // A real project of two tasks, since the rows that offer the copy go on to open it.
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(copy, true, false));
    const QString lock = folder + QStringLiteral("/Plan_backup_0000000a.lock");
    // The system calls below need the name as bytes in the file system's encoding.
    const QByteArray native = QFile::encodeName(lock);
    const auto write = [&lock](const QByteArray &text) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    };
    // Declared out here so that the lock stays held until the end of the test and not just of its
    // branch.
    std::unique_ptr<QLockFile> held;
    if (shape == QLatin1String("empty") || shape == QLatin1String("new empty") || shape == QLatin1String("unreadable"))
        write(QByteArray());
    else if (shape == QLatin1String("text"))
        write("not a lock\nat all\n");
    else if (shape == QLatin1String("number"))
        write("1");
    else if (shape == QLatin1String("large"))
        write(QByteArray::number(::getpid()) + "\nTavloplan\n" + QByteArray(8192, 'h') + '\n');
    else if (shape == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lock));
    else if (shape == QLatin1String("full folder"))
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inner/deeper")));
    else if (shape == QLatin1String("zero link"))
        QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
    else if (shape == QLatin1String("dangling link"))
        QCOMPARE(::symlink("/nonexistent/lock", native.constData()), 0);
    else if (shape == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    // Changed only after the file is written, because it could not be handled the same way
    // afterwards.
    if (shape == QLatin1String("unreadable"))
        QVERIFY(QFile::setPermissions(lock, QFile::WriteOwner));
    if (shape == QLatin1String("gone")) {
        // The number of a process that has ended, in the lock's own lines.
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        QVERIFY(ended > 0);
        // The ended child must be collected. Until then it remains as a zombie, and its number
        // would still pass for a running process.
        QCOMPARE(::waitpid(ended, nullptr, 0), ended);
        // The three lines QLockFile writes: process number, program name and host name. With this
        // host's name the number can be checked here.
        write(QByteArray::number(qint64(ended)) + "\nTavloplan\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    if (shape == QLatin1String("held")) {
        held = std::make_unique<QLockFile>(lock);
        QVERIFY(held->tryLock(0));
    }
    // A lock left by a crash is older than the moment it takes to write one.
    if (shape != QLatin1String("new empty") && QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink()
        && shape != QLatin1String("unreadable")) {
        // A lock of 60 seconds ago is no longer being written. The held one is made older as well:
        // a living instance's lock counts whatever its age.
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    QElapsedTimer timer;
    timer.start();
    const QStringList expected = offered ? QStringList { QStringLiteral("Plan_backup_0000000a.tlpx") } : QStringList();
    QCOMPARE(copies(), expected);
    MainWindow window;
    QCOMPARE(FileRecoveryDialog::autosaveCopies().size(), offered ? 1 : 0);
    {
        FileRecoveryDialog dialog(&window, true);
        QCOMPARE(dialog.list()->count(), offered ? 1 : 0);
    }
    if (offered) {
        // Opening takes the lock over, so whatever stood at its place has to be cleared or
        // replaced first, even a folder with files in it.
        QVERIFY(window.openRecoveryCopy(copy));
        QVERIFY(window.currentDocument());
        QCOMPARE(window.currentDocument()->taskCount(), 2);
        // Now held by this instance, as a lock of its own shape.
        QVERIFY(window.copyLocks().holds(QStringLiteral("Plan_backup_0000000a")));
        // A link or pipe left at that place would not be a lock other instances can read; it must
        // be a regular file now.
        QFileInfo now(lock);
        QVERIFY(now.isFile() && !now.isSymLink());
    } else {
        DialogSeam::queueAnswer(QMessageBox::Ok);
        QVERIFY(!window.openRecoveryCopy(copy));
        // Refusing the copy must not remove it, as it belongs to the instance that holds the lock.
        QVERIFY(QFileInfo::exists(copy));
    }
    QVERIFY2(timer.elapsed() < 20000, "reading the lock waited");
}

// Pictures to look at: set TAVLO_RENDER_DIR to keep them.
void TestDocuments::renders()
{
    const QString keep = qEnvironmentVariable("TAVLO_RENDER_DIR");
    const QImage diagonal = MainWindow::generateWatermarkIcon(3).toImage();
    const QImage level = MainWindow::generateWatermarkIcon(2).toImage();
    // The frame is grey, the middle of a level text is drawn on the centre line only.
    QCOMPARE(diagonal.pixelColor(1, 50), QColor(168, 168, 168));
    QVERIFY(diagonal != level);
    // Counts the dark pixels of one line, leaving out 5 at each side so that the frame is not
    // counted as text.
    auto inked = [](const QImage &image, int y) {
        int dark = 0;
        for (int x = 5; x < image.width() - 5; ++x)
            dark += image.pixelColor(x, y).lightness() < 240;
        return dark;
    };
    QVERIFY(inked(level, 50) > 0);
    QCOMPARE(inked(level, 20), 0);
    QVERIFY(inked(diagonal, 20) > 0);

    MainWindow window;
    window.resize(1200, 700);
    window.newDrawing();
    window.newDrawing();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const QRect tabs = window.mdiTitle()->geometry();
    QVERIFY(tabs.height() > 10);
    QCOMPARE(window.mdiTitle()->buttons().at(1)->text(), QStringLiteral("Project2"));

    // An empty file with a copy's name is enough to give the dialog one row to draw.
    QFile copy(autosaveFolder() + QStringLiteral("/Plan_backup_01234567.tlpx"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();
    FileRecoveryDialog dialog(&window, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage box = dialog.grab().toImage();
    // The pictures are written only when a folder is named; the checks run either way.
    if (!keep.isEmpty()) {
        shot.save(keep + QLatin1String("/documents-window.png"));
        box.save(keep + QLatin1String("/recovery-dialog.png"));
        level.save(keep + QLatin1String("/watermark-level.png"));
        diagonal.save(keep + QLatin1String("/watermark-diagonal.png"));
    }
    QCOMPARE(dialog.list()->count(), 1);
    QVERIFY(dialog.list()->visualItemRect(dialog.list()->item(0)).height() >= 54);
}

void TestDocuments::specialFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Opening a pipe for reading waits until somebody writes to it, and nobody does here.
    // /dev/zero has no end. Each would hold the program, so the kind of file has to be looked at
    // before it is read.
    QTest::newRow("named pipe .xml") << "pipe.xml"
                                     << "fifo";
    QTest::newRow("named pipe .xls") << "pipe.xls"
                                     << "fifo";
    QTest::newRow("named pipe .tlpx") << "pipe.tlpx"
                                      << "fifo";
    QTest::newRow("named pipe .xlsx") << "pipe.xlsx"
                                      << "fifo";
    QTest::newRow("link to /dev/zero .xml") << "zero.xml"
                                            << "zero";
    QTest::newRow("link to /dev/zero .xls") << "zero.xls"
                                            << "zero";
}

void TestDocuments::specialFilesAreRefusedAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(name);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    // The library's own entry points refuse it too.
    QElapsedTimer timer;
    // Started before both ways in, so the library's loading and the window's share the ten
    // seconds.
    timer.start();
    if (name.endsWith(QLatin1String(".xml"))) {
        TLDocument doc;
        QVERIFY(!doc.loadFromXml(path));
    }
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(!window.openFile(path));
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    // Only the first line is compared; the reason after it is not part of this test.
    QCOMPARE(DialogSeam::messageTexts().first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Open file failed!"));
    QVERIFY(MainWindow::m_documents.isEmpty());
}

void TestDocuments::workbookFailureSaysWhy()
{
    const QString path = m_dir->filePath(QStringLiteral("damaged.xls"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // The reader is asked directly first, to get its own words, and the window's box must then
    // carry exactly those.
    XLSDataEngine reader(nullptr);
    QVERIFY(!reader.initExcelTitles(path));
    QVERIFY(!reader.errorString().isEmpty());
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(!window.openFile(path));
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("Open file failed!\n%1: %2").arg(path, reader.errorString()) });
}

void TestDocuments::linkToAnOpenProjectShowsItsTab()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    const QString link = m_dir->filePath(QStringLiteral("link.tlpx"));
    QVERIFY(QFile::link(path, link));
    // Another spelling of the same file. Together with the link it shows that files are compared
    // by what the path leads to and not by its text.
    const QString dotted = m_dir->path() + QLatin1String("/./plan.tlpx");
    MainWindow window;
    QVERIFY(window.openFile(path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(window.openFile(link));
    QVERIFY(window.openFile(dotted));
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QCOMPARE(window.currentDocument(), doc);
    QCOMPARE(window.mdiTitle()->buttons().size(), 1);
    // The place of the document in the list, found through the link; 0 is the first tab.
    QCOMPARE(window.isDocumentOpened(link), 0);
}

void TestDocuments::changedOnDiskIsNotOverwrittenWithoutAsking()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    MainWindow window;
    QVERIFY(window.openFile(path));
    TLDocument *doc = editCurrent(window);
    // Another program writes the file after it was opened.
    const QString other = writePlan(QStringLiteral("other.tlpx"), QStringLiteral("X\nY\nZ\nW\n"));
    // QFile::copy() does not replace an existing file, so the old one has to go first.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(other, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray theirs = file.readAll();
    file.close();

    DialogSeam::queueAnswer(QMessageBox::No);
    window.save();
    QCOMPARE(DialogSeam::asked().size(), 1);
    QVERIFY(DialogSeam::messageTexts().first().contains(QLatin1String("changed on disk")));
    QVERIFY(doc->m_modified);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Answering No leaves the other program's bytes exactly as they were, and the document still
    // counts as changed.
    QCOMPARE(file.readAll(), theirs);
    file.close();

    // Asked again, the user replaces it; after that save the file is ours and no question comes.
    DialogSeam::queueAnswer(QMessageBox::Yes);
    window.save();
    TLPackageSave::waitForAll();
    QVERIFY(!doc->m_modified);
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    // Three tasks are the document's own, 2 and the edit; the other program's file had 4.
    QCOMPARE(back.taskCount(), 3);
    edit(doc);
    window.save();
    TLPackageSave::waitForAll();
    // Two questions for three saves. The last finds the file as the second one left it and has
    // nothing to ask.
    QCOMPARE(DialogSeam::asked().size(), 2);
    QVERIFY(!doc->m_modified);
}

void TestDocuments::dropOfManyMissingFilesIsOneBox()
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << m_dir->filePath(QStringLiteral("missing %1.tlpx").arg(i));
    QMimeData text;
    // Dropped as plain text with one path on each line, not as file addresses.
    text.setText(lines.join(QLatin1Char('\n')));
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!window.drop(&drop));
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    const QStringList shown = DialogSeam::messageTexts().first().split(QLatin1Char('\n'));
    QCOMPARE(shown.first(), QStringLiteral("Open file failed!"));
    QCOMPARE(shown.at(1), lines.first() + QStringLiteral(": not found"));
    QCOMPARE(shown.last(), QStringLiteral("... and 1990 more"));
    // The heading, the first 10 files and the closing line make 12; 2000 - 10 leaves the 1990 it
    // names.
    QCOMPARE(shown.size(), 12);

    // One file that fails keeps the usual box.
    QMimeData one;
    one.setText(lines.first());
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QDropEvent single(QPointF(5, 5), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    // With a single failure there is no closing line and the box has its usual two lines.
    QVERIFY(!window.drop(&single));
    QCOMPARE(DialogSeam::messageTexts().last(), QStringLiteral("Open file failed!\n%1: not found").arg(lines.first()));
}

void TestDocuments::autosaveFailureIsSaidOnce()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    MainWindow window;
    QVERIFY(window.openFile(path));
    editCurrent(window);
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.active());
        // One answer for five ticks: a second box would find nothing in the queue and be reported
        // by cleanup().
        DialogSeam::queueAnswer(QMessageBox::Ok);
        for (int tick = 0; tick < 5; ++tick)
            window.saveTimerTimeOut();
        TLPackageSave::waitForAll();
    }
    // Five ticks under the limit and one message: a failure that lasts is not repeated at each
    // interval.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(DialogSeam::messageTexts().first().startsWith(
        QLatin1String("The automatic recovery copy could not be saved.\n")));
    // Once it works again, a later failure is said again.
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    // The copy that now worked also ends the silence, so the next failure counts as a new one.
    QCOMPARE(copies().size(), 1);
    {
        FileSizeLimit limit(64);
        DialogSeam::queueAnswer(QMessageBox::Ok);
        window.saveTimerTimeOut();
        TLPackageSave::waitForAll();
        // The wait before this tick lets the first failure become known; the second must still
        // stay quiet. The total of 2 below is one message for each stretch of failures.
        window.saveTimerTimeOut();
        TLPackageSave::waitForAll();
    }
    QCOMPARE(DialogSeam::messageTexts().size(), 2);
}

void TestDocuments::hostilePasteLeavesEveryDocument()
{
    // Clipboard data whose document type declares a megabyte default for each of 40,000
    // tasks: the paste is refused in moments, as an open is; the document pasted into and
    // the other one, with its unsaved edit, keep what they hold.
    MainWindow window;
    QVERIFY(window.openFile(writePlan(QStringLiteral("first.tlpx"))));
    TLDocument *first = window.currentDocument();
    QVERIFY(window.openFile(writePlan(QStringLiteral("second.tlpx"), QStringLiteral("C\nD\nE\n"))));
    // This document is not the one pasted into and has 3 + 1 = 4 tasks, one of them unsaved.
    TLDocument *second = editCurrent(window);
    const QByteArray secondBefore = ProjectFixture::snapshot(*second);
    QTest::mouseClick(window.mdiTitle()->buttons().at(0), Qt::LeftButton);
    QCOMPARE(window.currentDocument(), first);
    const QByteArray firstBefore = ProjectFixture::snapshot(*first);
    window.treeView()->updataItem(0, 1, false);
    window.treeView()->copy();

    // The text itself is little more than a megabyte, but the default of 1048576 letters applies
    // to each of the 40000 tasks. Filled in everywhere, it would come to about 42 thousand million
    // letters.
    QByteArray data = "<?xml version=\"1.0\"?><!DOCTYPE Clipboard [<!ATTLIST Task Notes CDATA \""
        + QByteArray(1 << 20, 'n') + "\">]><Clipboard><TaskList>" + QByteArray("<Task/>").repeated(40000)
        + "</TaskList></Clipboard>";
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/tavlo-xml"), data);
    // The clipboard data has its own hold on the bytes, so the test lets go of its copy before the
    // paste.
    data.clear();
    // The clipboard takes the object over and deletes it, so there is no delete here.
    QGuiApplication::clipboard()->setMimeData(mime);
    QElapsedTimer clock;
    clock.start();
    DialogSeam::queueButton(QStringLiteral("OK"));
    window.pasteSlot();
    // Five seconds leave room for reading the text once, but not for writing the default out for
    // each task.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // The refusal says so.
    QCOMPARE(
        DialogSeam::messageTexts(), QStringList { QStringLiteral("The tasks on the clipboard could not be read.") });

    QCOMPARE(MainWindow::m_documents.size(), 2);
    QCOMPARE(window.currentDocument(), first);
    QCOMPARE(ProjectFixture::snapshot(*first), firstBefore);
    QCOMPARE(ProjectFixture::snapshot(*second), secondBefore);
    QVERIFY(second->m_modified);
    QCOMPARE(second->taskCount(), 4);
    // The clipboard belongs to the whole program, so the large text is not left for whatever runs
    // after this.
    QGuiApplication::clipboard()->clear();
}

// Makes the main function with a GUI application and runs the slots in the order they are
// declared. The class stands in this source file, so its generated moc code has to be included
// here too.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
