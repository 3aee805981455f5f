// A failed save says why it failed: no permission, a full disk (at the file or in the
// private work area), a missing folder, a file larger than the system allows, a project too
// large for a package. Each is met through the window as a user meets it, and each keeps
// the old file and the unsaved work. A failed export says why as a save does.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "filesizelimit.h"
#include "fulldisk.h"
#include "model/tltaskinfo.h"
#include "tlallocationprobe.h"
#include "tlfilepathmanager.h"
#include "xmlparser.h"

#include <QMessageBox>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

// Drives a real main window into saves, autosaves and exports that must fail, then compares the
// one message shown with the expected text and checks what is left on disk. Each test queues its
// dialog answers first, applies one obstacle, triggers the action, waits for background writes
// where there are any, and lifts the obstacle before comparing. The obstacles are mostly
// process-wide: size limits, an allocation probe, folder permissions, an environment variable.
// init() and cleanup() therefore run around every data row, giving it an empty folder and putting
// limits and permissions back.
class TestSaveReasons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for
    // each row that one adds, so the two must be renamed together.
    void failedSaveNamesItsReason_data();
    void failedSaveNamesItsReason();
    void failedAutosaveKeepsTheOldCopy();
    void failedExportNamesItsReason_data();
    void failedExportNamesItsReason();
    void deepOutlineAsProjectXmlSaysWhy();

private:
    // Replaced by init() for each row. The assignment deletes the previous folder with its files,
    // which works only if cleanup() has made that folder writable again.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSaveReasons::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
}

void TestSaveReasons::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DialogSeam::clear();
    // The corners (0, 0) and (-1, -1) make a null rectangle, of width -1 - 0 + 1 = 0 and the same
    // height, so no window geometry left in the static configuration by an earlier row is carried
    // over.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestSaveReasons::cleanup()
{
    // The limits and the probe are static and would reach into the next row. They are reset here
    // rather than at the end of each test, because a failing QVERIFY or QCOMPARE returns from the
    // test at once and skips its last lines.
    TLDocument::setMaxDocumentPartSize(0);
    XmlParser::setMaxTokenBytes(0);
    TLAllocationProbe::failAt(nullptr);
    // Repeats what the tests do themselves, for a row that stopped while its folder was read-only:
    // the temporary folder could not be emptied and removed otherwise.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
}

// "failure" picks the obstacle in the test, "reason" is the first line of the message, and "error"
// is the errno whose system text must follow on the second line. An error of 0 marks a message
// that has no second line. In "reason", %1 stands for the test folder and %2 for a size known only
// after the save.
void TestSaveReasons::failedSaveNamesItsReason_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("error");
    QTest::newRow("folder missing") << "missing"
                                    << "Save failed. The folder \"%1/gone\" does not exist." << ENOENT;
    QTest::newRow("name past the system's limit")
        << "nameTooLong"
        << "Save failed. The file name is longer than the system allows." << ENAMETOOLONG;
    QTest::newRow("read-only folder") << "readOnly"
                                      << "Save failed. You do not have enough access privileges to create the file."
                                      << EACCES;
    QTest::newRow("disk full") << "full"
                               << "Save failed. There is not enough free space on the disk." << ENOSPC;
    QTest::newRow("work area full") << "workAreaFull"
                                    << "Save failed. There is not enough free space on the disk." << ENOSPC;
    QTest::newRow("file size limit") << "sizeLimit"
                                     << "Save failed. The file would be larger than the disk or the system allows."
                                     << EFBIG;
    // The "1 KB" here and the "4 KB" of the next row are the limits the test sets, 1024 and 4096
    // bytes; text and limit have to change together.
    QTest::newRow("too large for a package")
        << "tooLarge"
        << "Save failed. The project is too large to be saved as one package: its tasks take %2, and a package "
           "holds at most 1 KB."
        << 0;
    QTest::newRow("text too long to be read back")
        << "textTooLong"
        << "Save failed. A text in the project (a task's notes, say) is longer than a file may hold: at most 4 KB."
        << 0;
    // Memory that runs out half-way through a save fails that save, not the program.
    QTest::newRow("out of memory") << "outOfMemory"
                                   << "Save failed. There was not enough memory to write the file. Nothing was "
                                      "written, and the file that was there is as it was."
                                   << 0;
}

void TestSaveReasons::failedSaveNamesItsReason()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    QFETCH(int, error);
    if (failure == QLatin1String("readOnly") && ::geteuid() == 0)
        QSKIP("root writes into read-only folders; the ctest variant tst_savereasons_nobody runs this as a "
              "normal user");
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    // Written before any obstacle is in place, so that there is an old file to lose. Its bytes are
    // compared again at the end.
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    MainWindow window;
    window.resize(1200, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.openFile(path));
    TLDocument *doc = window.currentDocument();
    // The added task makes the plan differ from the file, so a save that went through by mistake
    // would show in the byte comparison. The modified mark is set by hand, and the check at the
    // end then proves that the failed save did not clear it.
    doc->addTaskInfo();
    doc->m_modified = true;
    window.updateUIBtnStatus(1022);

    // Read and execute rights are kept, so plan.tlpx can still be found and read; only creating,
    // renaming or removing names in the folder is refused. This has to come after openFile() and
    // the first save.
    if (failure == QLatin1String("readOnly"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    if (failure == QLatin1String("tooLarge"))
        TLDocument::setMaxDocumentPartSize(1024);
    if (failure == QLatin1String("outOfMemory"))
        TLAllocationProbe::failAt("save.package");
    if (failure == QLatin1String("textTooLong")) {
        XmlParser::setMaxTokenBytes(4096);
        // 5000 ASCII letters take 5000 bytes in the file, past the 4096 allowed for one text.
        doc->getTaskInfoAt(0)->Notes = QString(5000, QLatin1Char('n'));
    }
    {
        // Both obstacles last until the end of this block. The package is written on a thread of
        // its own, so waitForAll() must be called inside the block; otherwise the disk could have
        // room again before the writer reaches it.
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<FullDisk> full;
        if (failure == QLatin1String("sizeLimit"))
            limit = std::make_unique<FileSizeLimit>(64);
        if (failure == QLatin1String("full"))
            full = std::make_unique<FullDisk>(m_dir->path());
        if (failure == QLatin1String("workAreaFull"))
            full = std::make_unique<FullDisk>(TLFilePathManager::temporaryArea());
        // A row without this obstacle passes here. Where one was asked for but could not be set
        // up, the row stops now instead of failing later over a save that succeeded.
        QVERIFY(!limit || limit->active());
        QVERIFY(!full || full->active());
        if (failure == QLatin1String("missing") || failure == QLatin1String("nameTooLong")) {
            // 256 bytes: one more than a name may have.
            const QString chosen = failure == QLatin1String("missing")
                ? QStringLiteral("gone/plan.tlpx")
                : QString(251, QLatin1Char('n')) + QStringLiteral(".tlpx");
            // Save As is needed because plain Save would go to the path already opened. The folder
            // "gone" is never created. File and answer are queued before the call, since the
            // dialogs are answered while it runs.
            DialogSeam::queueFile(m_dir->filePath(chosen), QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
            DialogSeam::queueAnswer(QMessageBox::Ok);
            window.saveAs();
            TLPackageSave::waitForAll();
        } else {
            DialogSeam::queueAnswer(QMessageBox::Ok);
            QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
            TLPackageSave::waitForAll();
        }
    }
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The reason in the program's words, then the system's own, and where, when it was not
    // at the file itself.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    const QStringList lines = DialogSeam::messageTexts().first().split(QLatin1Char('\n'));
    if (failure == QLatin1String("textTooLong") || failure == QLatin1String("outOfMemory")) {
        QCOMPARE(lines, QStringList { reason });
    } else if (failure == QLatin1String("tooLarge")) {
        QCOMPARE(lines.size(), 1);
        // Save writes aside: the size its write found.
        const TLPackageSave *write = doc->findChild<TLPackageSave *>();
        // The size is taken from the finished write if it is still a child of the document,
        // otherwise from the document itself.
        const qint64 part = write ? write->outcome().partSize : doc->lastSavedPartSize();
        QVERIFY(part > 1024 && part < 1024 * 1024);
        // The size is rounded up to whole KB: 1500 bytes give (1500 + 1023) / 1024 = 2, so "2 KB".
        // arg() fills the lowest marker present, which is %2 as this reason has no %1.
        QCOMPARE(lines.first(), reason.arg(QStringLiteral("%1 KB").arg((part + 1023) / 1024)));
    } else {
        // Only the missing-folder row carries %1 here. Calling arg() on a text without a marker
        // would log a warning.
        QCOMPARE(lines.first(), reason.contains(QLatin1String("%1")) ? reason.arg(m_dir->path()) : reason);
        QString system = qt_error_string(error);
        // A file size limit binds every file: the first past it is a part in the work area.
        if (failure == QLatin1String("workAreaFull") || failure == QLatin1String("sizeLimit"))
            system += QStringLiteral(" (%1)").arg(TLFilePathManager::temporaryArea());
        // value(1) yields an empty string when the message has a single line, so the comparison
        // fails with both texts shown instead of reading past the end of the list.
        QCOMPARE(lines.value(1), system);
        QCOMPARE(lines.size(), 2);
    }
    // Nothing is lost: the old file, the path and the unsaved mark stay.
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->m_filePath, path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), bytes);
    // Hidden files are listed too, so that a temporary file left beside the plan is noticed
    // whatever its name.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plan.tlpx") });
}

// An autosave copy is replaced as a save replaces its file: when its folder takes no new file,
// the copy written before stays whole and the reason is told.
void TestSaveReasons::failedAutosaveKeepsTheOldCopy()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders; the ctest variant tst_savereasons_nobody runs this as a "
              "normal user");
    MainWindow window;
    window.newDrawing();
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->m_modified = true;
    // The timer's handler is called directly, so no interval has to pass. This first round, with
    // the folder still writable, produces the copy that the second round must leave alone.
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    const QString copy = folder + QLatin1Char('/') + doc->m_autosaveName + QStringLiteral(".tlpx");
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    written.close();
    // The autosave folder belongs to the configuration and not to the test folder, so it may hold
    // other copies. The listing is compared with itself, before and after, rather than with a
    // fixed list.
    const QStringList there = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);

    // Gives the second round a plan that differs from the copy, so replacing the copy would change
    // its bytes.
    doc->addTaskInfo();
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    // No check stands between taking the write permission away and giving it back: a failing one
    // would return early and leave this folder read-only, and cleanup() restores only the test
    // folder.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("The automatic recovery copy could not be saved.\n") + qt_error_string(EACCES) });
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bytes);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), there);
    QVERIFY(doc->m_modified);
}

void TestSaveReasons::failedExportNamesItsReason_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("text"); // %1: the file that could not be written
    QTest::addColumn<int>("error");
    const QString exportFailed = QStringLiteral("Export failed! %1 could not be written.");
    // Each route gives a full-disk row and a read-only row, ten in all. "Export PDF" goes through
    // the window's own export command and "PDF" through exportToFile(), so both ways to a PDF are
    // covered. The xls route has its own wording.
    const struct
    {
        const char *route;
        QString text;
    } routes[] = {
        { "Export PDF", exportFailed },
        { "PDF", exportFailed },
        { "xlsx", exportFailed },
        { "xls", QStringLiteral("The file \"%1\" could not be written.") },
        { "docx", exportFailed },
    };
    for (const auto &route : routes) {
        QTest::addRow("%s, disk full", route.route) << route.route << "full" << route.text << ENOSPC;
        QTest::addRow("%s, read-only folder", route.route) << route.route << "readOnly" << route.text << EACCES;
    }
    // The parts of a workbook or a Word document are laid out in the temporary folder first;
    // without it the message named no reason at all. %2: that folder.
    const QString noTemporaryFolder
        = QStringLiteral("Export failed! %1 could not be written: the temporary folder \"%2\" does not exist.");
    // The error is 0 because this message already holds its reason and is compared whole, without
    // a system text.
    for (const char *route : { "xlsx", "docx" })
        QTest::addRow("%s, temporary folder missing", route) << route << "noTemporaryFolder" << noTemporaryFolder << 0;
}

void TestSaveReasons::failedExportNamesItsReason()
{
    QFETCH(QString, route);
    QFETCH(QString, failure);
    QFETCH(QString, text);
    QFETCH(int, error);
    if (failure == QLatin1String("readOnly") && ::geteuid() == 0)
        QSKIP("root writes into read-only folders; the ctest variant tst_savereasons_nobody runs this as a "
              "normal user");
    MainWindow window;
    // release() ends the unique_ptr's ownership; otherwise the document would be deleted at the
    // end of this statement while the window still shows it.
    window.addDocument(ProjectFixture::build(QStringLiteral("Design | days=2\nBuild\n")).release());
    // The route doubles as the suffix in lower case, "PDF" giving "pdf". "Export PDF" would give
    // "export pdf", hence the exception.
    const QString suffix = route == QLatin1String("Export PDF") ? QStringLiteral("pdf") : route.toLower();
    QString path = m_dir->filePath(QStringLiteral("plan.") + suffix);
    if (failure == QLatin1String("readOnly"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    // Qt takes the temporary folder from TMPDIR on Unix. The old value is kept because the
    // variable holds for the whole process, and later temporary folders would be sought in the
    // missing one.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString goneTmp = m_dir->filePath(QStringLiteral("gone-tmp"));
    if (failure == QLatin1String("noTemporaryFolder"))
        qputenv("TMPDIR", QFile::encodeName(goneTmp));
    {
        std::unique_ptr<FullDisk> full;
        if (failure == QLatin1String("full"))
            full = std::make_unique<FullDisk>(m_dir->path());
        QVERIFY(!full || full->active());
        // This route asks for the file in a dialog and is judged by its message alone.
        // exportToFile() is given path and filter and must also return false; its workbook and
        // Word routes need an extra OK before the message is answered.
        if (route == QLatin1String("Export PDF")) {
            DialogSeam::queueFile(path);
            DialogSeam::queueAnswer(QMessageBox::Ok);
            window.exportPDFGantt();
        } else {
            const QString filter = route == QLatin1String("PDF") ? QStringLiteral("Adobe PDF(*.pdf)")
                : route == QLatin1String("docx")                 ? QStringLiteral("Word(*.docx)")
                                                                 : QStringLiteral("Excel Format(*.%1)").arg(suffix);
            if (route != QLatin1String("PDF"))
                DialogSeam::queueButton(QStringLiteral("OK"));
            DialogSeam::queueAnswer(QMessageBox::Ok);
            QVERIFY(!window.exportToFile(path, filter));
        }
    }
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A null array means that the variable was not set at all, which differs from set but empty,
    // so it is removed rather than set to nothing.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);

    // The export's own words, then the system's reason, as a failed save gives it.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    if (failure == QLatin1String("noTemporaryFolder")) {
        // The two-argument arg() fills both markers in one pass, so a percent sign and digit
        // inside the path would not be taken for a marker.
        QCOMPARE(DialogSeam::messageTexts().first(),
            text.arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(goneTmp)));
    } else {
        QCOMPARE(DialogSeam::messageTexts().first().split(QLatin1Char('\n')),
            QStringList({ text.arg(QDir::toNativeSeparators(path)), qt_error_string(error) }));
    }
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// An outline deeper than Project XML is written for is refused with the depth and the way out,
// before anything is written; before, the save built every task's outline number and ran out
// of memory on deep outlines, ending the program.
void TestSaveReasons::deepOutlineAsProjectXmlSaysWhy()
{
    // One level past the limit. The message expected below spells out 101 and 100, so it must
    // change if the constant does.
    const int depth = TLDocument::MaxProjectXmlOutlineLevel + 1;
    QByteArray tasks;
    for (int level = 1; level <= depth; ++level) {
        // arg() replaces every %1, so level 3 gives UID 3, name T3 and outline level 3. Each task
        // lies one level below the one before it, a single chain as deep as it is long.
        tasks += QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>%1</OutlineLevel>"
                                "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-02T17:00:00</Finish></Task>")
                     .arg(level)
                     .toUtf8();
    }
    const QByteArray bytes = "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                             "<Name>P</Name><Tasks>"
        + tasks + "</Tasks></Project>";
    const QString path = m_dir->filePath(QStringLiteral("deep.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    MainWindow window;
    window.resize(1200, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.openFile(path));
    TLDocument *doc = window.currentDocument();
    // Confirms that reading kept the full depth; with a flatter outline the save below would not
    // meet the limit.
    QCOMPARE(doc->deepestOutlineLevel(), depth);
    doc->m_modified = true;
    window.updateUIBtnStatus(1022);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
    // Compared straight after the key, without waiting for a writer: the refusal has to come while
    // the key is handled.
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("Save failed. The outline is 101 levels deep, and Microsoft Project XML is "
                                     "written for at most 100 levels. Outdent the deepest tasks, or save the "
                                     "project as a Tavloplan package (.tlpx).") });
    QVERIFY(doc->m_modified);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
}

QTEST_MAIN(TestSaveReasons)
#include "tst_savereasons.moc"
