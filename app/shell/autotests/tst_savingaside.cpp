// Save as the window makes it: the plan is taken at the key and the file written on a thread
// of its own while the window goes on taking input. The file holds the plan as it stood at the
// key, byte for byte what a plain save writes; an edit made meanwhile keeps the document
// marked and goes into the next save; a failed write keeps the old file and says why; closing
// waits for the write. Save in the question before closing writes aside as well: the document
// goes once its file is on disk, and stays, modified, when the write fails.
#include "panels/mdititle.h"
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "widgets/dialogseam.h"

#include "document/savepacking.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/tltaskinfo.h"
#include "testsupport/writerhold.h"
#include "tlallocationprobe.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"
#include "tlzip.h"

#include <QComboBox>

#include <QMessageBox>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>

namespace {
// The document part of a package, as the program reads it.
QByteArray documentPart(const QString &path)
{
    QByteArray bytes;
    if (!TLZip::readXmlEntry(path, QStringLiteral("document.xml"), TLDocument::maxDocumentPartSize(), bytes))
        return QByteArray();
    return bytes;
}

// Every entry of a package, its name and a digest of its bytes, as Python's zipfile reads them.
QString zipEntries(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import hashlib, sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1])\n"
                           "for n in z.namelist(): print(n, hashlib.sha256(z.read(n)).hexdigest())\n"),
            path });
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The autosave copy of `doc`, where the recovery finds it.
QString autosaveCopy(const TLDocument *doc)
{
    return TLFilePathManager::configDir(QStringLiteral("autosave")) + QLatin1Char('/') + doc->m_autosaveName
        + QStringLiteral(".tlpx");
}
} // namespace

class TestSavingAside : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileHoldsThePlanAtTheKey_data();
    void fileHoldsThePlanAtTheKey();
    void editDuringTheWriteGoesIntoTheNextSave_data();
    void editDuringTheWriteGoesIntoTheNextSave();
    void failedWriteKeepsTheOldFileAndTheEdits();
    void closingWaitsForTheWrite_data();
    void closingWaitsForTheWrite();
    void writerThatCannotStartStillWritesTheFile_data();
    void writerThatCannotStartStillWritesTheFile();
    void markAndRecoveryCopyStayUntilTheFileIsOnDisk();
    void fileChangedDuringTheWriteIsNotReplacedUnasked_data();
    void fileChangedDuringTheWriteIsNotReplacedUnasked();
    void closeQuestionSaveWritesAside_data();
    void closeQuestionSaveWritesAside();
    void closeQuestionSaveThatFailsKeepsTheDocument_data();
    void closeQuestionSaveThatFailsKeepsTheDocument();
    void quitWaitsForEveryDocumentItSaves();
    void editDuringTheCloseWriteIsAskedAbout();

private:
    // Closes the window's first tab as `route` names it: its close button, quitting, or the
    // restart a language change asks for. The answers to the questions that follow are queued
    // after it.
    static void requestClose(MainWindow &window, const QString &route, const std::function<void()> &answers);
    // The window with the package at `path` opened.
    bool open(MainWindow &window, const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSavingAside::initTestCase()
{
    DialogSeam::setTestMode(true);
    MainWindow::initialize();
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
}

void TestSavingAside::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DialogSeam::clear();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestSavingAside::cleanup()
{
    TLDocument::setMaxDocumentPartSize(0);
    SavePacking::setThreadStart(nullptr);
    SavePacking::setBeforeReplace(nullptr);
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    QVERIFY2(DialogSeam::messageTexts().isEmpty(), qPrintable(DialogSeam::messageTexts().join(QLatin1Char('|'))));
}

bool TestSavingAside::open(MainWindow &window, const QString &path)
{
    window.resize(1200, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window) && window.openFile(path) && window.currentDocument();
}

void TestSavingAside::fileHoldsThePlanAtTheKey_data()
{
    // How the undo history's copies of the tasks stand when the key comes: not made yet,
    // compared with the tasks after an edit, and compared before a zoom moved every bar.
    QTest::addColumn<QString>("before");
    QTest::newRow("just opened") << QStringLiteral("opened");
    QTest::newRow("edited, the window idle since") << QStringLiteral("edited");
    QTest::newRow("bars moved by a zoom") << QStringLiteral("zoomed");
}

void TestSavingAside::fileHoldsThePlanAtTheKey()
{
    QFETCH(QString, before);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    {
        TLDocument generated;
        TLProjectGenerator(11, 1500).generate(generated);
        QVERIFY(generated.saveTo(path, false, true));
    }
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    if (before != QLatin1String("opened")) {
        TLTaskInfo *task = nullptr;
        for (int i = doc->taskCount() / 2; i < doc->taskCount() && !task; ++i) {
            if (!doc->getTaskInfoAt(i)->isParent())
                task = doc->getTaskInfoAt(i);
        }
        QVERIFY(task);
        QVERIFY(TLTaskEdits::setDuration(doc, task, 7));
        QTRY_VERIFY(doc->m_actionManager.shadowCurrent());
    }
    if (before == QLatin1String("zoomed")) {
        const QPointF bar = doc->getTaskInfoAt(1)->BarBegin;
        window.zoomInGantt();
        QVERIFY(doc->getTaskInfoAt(1)->BarBegin != bar);
    }
    // The plan at the key, written from the document's own tasks.
    const QByteArray atKey = doc->documentXml();
    window.save();
    QVERIFY(TLPackageSave::running(doc));
    TLPackageSave::waitForAll();
    QVERIFY(!TLPackageSave::running(doc));
    QVERIFY(!doc->m_modified);
    QCOMPARE(documentPart(path), atKey);

    // A plain save of the same plan writes the same parts.
    const QString plain = m_dir->filePath(QStringLiteral("plain.tlpx"));
    QVERIFY(doc->saveTo(plain, true, false));
    const QString entries = zipEntries(path);
    if (entries.isEmpty())
        QSKIP("python3 with zipfile is needed to read the packages");
    QCOMPARE(entries, zipEntries(plain));
}

void TestSavingAside::editDuringTheWriteGoesIntoTheNextSave_data()
{
    QTest::addColumn<bool>("saveDuringTheWrite");
    QTest::newRow("saved again after the write") << false;
    QTest::newRow("Save pressed again during the write") << true;
}

void TestSavingAside::editDuringTheWriteGoesIntoTheNextSave()
{
    QFETCH(bool, saveDuringTheWrite);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\nC\n"))->saveTo(path, false, true));
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("before the key")));
    const QByteArray atKey = doc->documentXml();

    window.save();
    QVERIFY(TLPackageSave::running(doc));
    // The write runs on; the window takes the next edit.
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(1), QStringLiteral("during the write")));
    QVERIFY(doc->m_modified);
    const QByteArray edited = doc->documentXml();
    QVERIFY(edited != atKey);

    if (saveDuringTheWrite) {
        // The second save follows the first, with the plan as it stands when the first ends.
        window.save();
        QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
    } else {
        TLPackageSave::waitForAll();
        QCOMPARE(documentPart(path), atKey);
        QVERIFY(doc->m_modified);
        window.save();
        TLPackageSave::waitForAll();
    }
    QVERIFY(!doc->m_modified);
    QCOMPARE(documentPart(path), edited);
    auto reopened = std::make_unique<TLDocument>();
    QVERIFY(reopened->loadFromFile(path));
    QCOMPARE(reopened->getTaskInfoAt(1)->Notes, QStringLiteral("during the write"));
}

void TestSavingAside::failedWriteKeepsTheOldFileAndTheEdits()
{
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    const QByteArray old = fileBytes(path);
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QString(4000, QLatin1Char('n'))));
    // The writer finds the part larger than a package may hold, on its own thread.
    TLDocument::setMaxDocumentPartSize(1024);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.save();
    QVERIFY(TLPackageSave::running(doc));
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(1), QStringLiteral("during the write")));
    TLPackageSave::waitForAll();

    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY2(DialogSeam::messageTexts().first().contains(QLatin1String("too large")),
        qPrintable(DialogSeam::messageTexts().first()));
    DialogSeam::clear();
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->m_filePath, path);
    QCOMPARE(doc->getTaskInfoAt(1)->Notes, QStringLiteral("during the write"));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plan.tlpx") });
}

void TestSavingAside::closingWaitsForTheWrite_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("the write ends well: no question") << false;
    QTest::newRow("the write fails: said, then the question") << true;
}

void TestSavingAside::closingWaitsForTheWrite()
{
    QFETCH(bool, writeFails);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    const QByteArray old = fileBytes(path);
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QString(4000, QLatin1Char('n'))));
    const QByteArray atKey = doc->documentXml();
    if (writeFails) {
        TLDocument::setMaxDocumentPartSize(1024);
        DialogSeam::queueAnswer(QMessageBox::Ok);
        DialogSeam::queueButton(QStringLiteral("Don't Save"));
    }
    window.save();
    QVERIFY(TLPackageSave::running(doc));
    // The window goes on taking input meanwhile, and closes once the write has ended.
    QVERIFY(!window.close());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    if (writeFails) {
        // Why the write failed, then the question about what the file lacks.
        const QStringList texts = DialogSeam::messageTexts();
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.at(0).contains(QLatin1String("too large")), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).contains(QLatin1String("Do you want to save")), qPrintable(texts.at(1)));
        DialogSeam::clear();
        QCOMPARE(fileBytes(path), old);
    } else {
        QVERIFY(DialogSeam::asked().isEmpty());
        QCOMPARE(documentPart(path), atKey);
    }
}

void TestSavingAside::writerThatCannotStartStillWritesTheFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Ctrl+S") << QStringLiteral("save");
    QTest::newRow("Ctrl+S, then the tab closed") << QStringLiteral("save, close");
    QTest::newRow("Save As") << QStringLiteral("save as");
    QTest::newRow("Save in the close question") << QStringLiteral("close, Save");
}

// The system gives no thread (a per-user process limit, a container's pids limit, no memory
// for a stack). The save was counted done at the key and nothing was written: later saves did
// nothing, closing asked nothing, Save As took a path with no file at it.
void TestSavingAside::writerThatCannotStartStillWritesTheFile()
{
    QFETCH(QString, route);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("edited")));
    const QByteArray edited = doc->documentXml();
    std::atomic<int> refused { 0 };
    SavePacking::setThreadStart([&refused](QThread &) {
        ++refused;
        return EAGAIN;
    });

    QString target = path;
    if (route.startsWith(QLatin1String("save"))) {
        if (route == QLatin1String("save as")) {
            target = m_dir->filePath(QStringLiteral("other.tlpx"));
            DialogSeam::queueFile(target, QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
            window.saveAs();
        } else {
            QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
        QVERIFY(refused > 0);
        QVERIFY(!doc->m_modified);
        QCOMPARE(doc->m_filePath, target);
        QCOMPARE(documentPart(target), edited);
        // Not stuck: the next edit is saved by the next key.
        QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(1), QStringLiteral("next")));
        const QByteArray next = doc->documentXml();
        QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
        QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
        QVERIFY(!doc->m_modified);
        QCOMPARE(documentPart(target), next);
        if (route == QLatin1String("save, close")) {
            QVERIFY(window.close());
            QVERIFY(DialogSeam::asked().isEmpty());
        }
        return;
    }
    DialogSeam::queueButton(QStringLiteral("Save"));
    // Written here, the window waiting; the window closes from the event loop, as after a
    // write aside.
    window.close();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    QVERIFY(refused > 0);
    QCOMPARE(DialogSeam::asked().size(), 1);
    DialogSeam::clear();
    QCOMPARE(documentPart(path), edited);
}

// A write held half-way, as a large plan or a slow disk holds it for seconds: the document
// says it is modified until the file is whole, and the autosave still writes its copy, which
// is all that holds the edits if the program ends meanwhile. Before, the mark went at the key
// and the autosave skipped the document for the whole write.
void TestSavingAside::markAndRecoveryCopyStayUntilTheFileIsOnDisk()
{
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    const QByteArray old = fileBytes(path);
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("edited")));
    const QByteArray edited = doc->documentXml();
    const QString copy = autosaveCopy(doc);
    {
        WriterHold hold(path);
        QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
        QVERIFY(hold.reached());
        QVERIFY(TLPackageSave::running(doc));
        QCoreApplication::processEvents();
        QVERIFY(doc->m_modified);
        QCOMPARE(fileBytes(path), old);
        // The autosave's tick comes while the file is written.
        window.saveTimerTimeOut();
        TLPackageSave::waitForCopies(doc);
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(documentPart(copy), edited);
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
    }
    QVERIFY(!doc->m_modified);
    QCOMPARE(documentPart(path), edited);
    // The file holds the edits now: the copy is not offered again.
    QVERIFY(!QFileInfo::exists(copy));
}

void TestSavingAside::fileChangedDuringTheWriteIsNotReplacedUnasked_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("kept: the other instance's file stays") << int(QMessageBox::No);
    QTest::newRow("replaced: this window's file goes in") << int(QMessageBox::Yes);
}

// One package open in two instances of the program, an edit in each, Save in the window and
// then in the other instance, whose write ends while the window's is still being packed.
// Before, the window's write replaced the other's file unseen and said it was saved: the other
// instance's work was gone.
void TestSavingAside::fileChangedDuringTheWriteIsNotReplacedUnasked()
{
    QFETCH(int, answer);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("this window")));
    const QByteArray ownPlan = doc->documentXml();
    // The other instance's document, read from the same file.
    TLDocument other;
    QVERIFY(other.loadFromFile(path));
    QVERIFY(TLTaskEdits::setNotes(&other, other.getTaskInfoAt(1), QStringLiteral("other instance")));
    const QByteArray otherPlan = other.documentXml();

    WriterHold hold(path);
    window.save();
    QVERIFY(hold.reached());
    QVERIFY(other.saveTo(path, false, true));
    QCOMPARE(documentPart(path), otherPlan);
    DialogSeam::queueAnswer(answer);
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(DialogSeam::pendingAnswers() == 0, 30000);
    TLPackageSave::waitForAll();

    // Asked as a save asks when the file changed before it began.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY2(DialogSeam::messageTexts().first().contains(QLatin1String("has been changed on disk")),
        qPrintable(DialogSeam::messageTexts().first()));
    DialogSeam::clear();
    if (answer == QMessageBox::No) {
        QVERIFY(doc->m_modified);
        QCOMPARE(documentPart(path), otherPlan);
    } else {
        QVERIFY(!doc->m_modified);
        QCOMPARE(documentPart(path), ownPlan);
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plan.tlpx") });
}

void TestSavingAside::requestClose(MainWindow &window, const QString &route, const std::function<void()> &answers)
{
    if (route == QLatin1String("language"))
        DialogSeam::queueButton(TLVersion::s_langID == 0 ? QStringLiteral("Restart Now") : QStringLiteral("现在重启"));
    answers();
    if (route == QLatin1String("tab"))
        QTest::mouseClick(window.mdiTitle()->buttons().first()->closeButton(), Qt::LeftButton);
    else if (route == QLatin1String("quit"))
        window.close();
    else
        window.languageCombo()->setCurrentIndex(TLVersion::s_langID == 0 ? 1 : 0);
}

void TestSavingAside::closeQuestionSaveWritesAside_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("tab close button") << QStringLiteral("tab");
    QTest::newRow("quit") << QStringLiteral("quit");
    QTest::newRow("restart after a language change") << QStringLiteral("language");
}

// Save in the question before closing, the write held half-way as a large plan or a slow disk
// holds it for seconds. Before, the window waited for the whole write, input held. The
// document stays, marked, until its file is whole; asked to close again meanwhile, nothing is
// asked and nothing goes before the file is there.
void TestSavingAside::closeQuestionSaveWritesAside()
{
    QFETCH(QString, route);
    const int language = TLVersion::s_langID;
    const TLConfig config = TLDocument::s_config;
    const auto restore = qScopeGuard([&] {
        TLVersion::s_langID = language;
        TLDocument::s_config = config;
    });
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    const QByteArray old = fileBytes(path);
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("edited")));
    const QByteArray edited = doc->documentXml();
    {
        WriterHold hold(path);
        requestClose(window, route, [] { DialogSeam::queueButton(QStringLiteral("Save")); });
        QVERIFY(hold.reached());
        QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Do you want to save plan?") });
        // The window takes input: no save is waited for in the foreground.
        QVERIFY(!SavePacking::active());
        QTest::qWait(50);
        QCOMPARE(MainWindow::m_documents, QList<TLDocument *> { doc });
        QCOMPARE(window.mdiTitle()->buttons().size(), 1);
        QVERIFY(window.isVisible());
        QVERIFY(doc->m_modified);
        QCOMPARE(fileBytes(path), old);

        // Asked again: nothing is asked, nothing goes.
        const int asked = DialogSeam::asked().size();
        if (route == QLatin1String("tab"))
            QTest::mouseClick(window.mdiTitle()->buttons().first()->closeButton(), Qt::LeftButton);
        else
            QVERIFY(!window.close());
        QCOMPARE(DialogSeam::asked().size(), asked);
        QCOMPARE(MainWindow::m_documents.size(), 1);
        QVERIFY(window.isVisible());
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::m_documents.isEmpty(), 30000);
    }
    QCOMPARE(documentPart(path), edited);
    QCOMPARE(window.mdiTitle()->buttons().size(), 0);
    QTRY_COMPARE(window.isVisible(), route == QLatin1String("tab"));
    QCOMPARE(window.restartOnExit(), route == QLatin1String("language"));
    DialogSeam::clear();
}

void TestSavingAside::closeQuestionSaveThatFailsKeepsTheDocument_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("too large");
    const QString memory = QStringLiteral("memory");
    QTest::newRow("tab: the write fails") << QStringLiteral("tab") << QStringLiteral("tooLarge") << tooLarge;
    QTest::newRow("quit: the write fails") << QStringLiteral("quit") << QStringLiteral("tooLarge") << tooLarge;
    QTest::newRow("restart: the write fails") << QStringLiteral("language") << QStringLiteral("tooLarge") << tooLarge;
    QTest::newRow("tab: the writer cannot begin") << QStringLiteral("tab") << QStringLiteral("noMemory") << memory;
    QTest::newRow("quit: the writer cannot begin") << QStringLiteral("quit") << QStringLiteral("noMemory") << memory;
}

// The write of the close question's Save fails on its thread (the part too large for a
// package), or cannot begin (no memory to take the plan): the reason is told, and the document
// stays with its tab, its edits and its mark; the window stays, and no restart follows.
void TestSavingAside::closeQuestionSaveThatFailsKeepsTheDocument()
{
    QFETCH(QString, route);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const int language = TLVersion::s_langID;
    const TLConfig config = TLDocument::s_config;
    const auto restore = qScopeGuard([&] {
        TLVersion::s_langID = language;
        TLDocument::s_config = config;
        TLAllocationProbe::failAt(nullptr);
    });
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    const QByteArray old = fileBytes(path);
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QString(4000, QLatin1Char('n'))));
    const QByteArray edited = doc->documentXml();
    if (failure == QLatin1String("tooLarge"))
        TLDocument::setMaxDocumentPartSize(1024);
    else
        TLAllocationProbe::failAt("save.package");
    requestClose(window, route, [] {
        DialogSeam::queueButton(QStringLiteral("Save"));
        DialogSeam::queueAnswer(QMessageBox::Ok);
    });
    QTRY_VERIFY_WITH_TIMEOUT(DialogSeam::pendingAnswers() == 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!TLPackageSave::running(doc), 30000);
    QCoreApplication::processEvents();

    const QStringList texts = DialogSeam::messageTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0), QStringLiteral("Do you want to save plan?"));
    QVERIFY2(texts.at(1).contains(reason), qPrintable(texts.at(1)));
    DialogSeam::clear();
    QCOMPARE(MainWindow::m_documents, QList<TLDocument *> { doc });
    QCOMPARE(window.mdiTitle()->buttons().size(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(!window.restartOnExit());
    QVERIFY(doc->m_modified);
    QCOMPARE(doc->m_filePath, path);
    QCOMPARE(doc->documentXml(), edited);
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plan.tlpx") });

    // Nothing stuck: the next close saves and goes.
    TLDocument::setMaxDocumentPartSize(0);
    DialogSeam::queueButton(QStringLiteral("Save"));
    window.close();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    QVERIFY(MainWindow::m_documents.isEmpty());
    QCOMPARE(documentPart(path), edited);
    DialogSeam::clear();
}

// Quitting with two modified documents, Save for both: each is written aside, the second
// asked while the first is written; the window closes only once both files are whole.
void TestSavingAside::quitWaitsForEveryDocumentItSaves()
{
    const QString first = m_dir->filePath(QStringLiteral("first.tlpx"));
    const QString second = m_dir->filePath(QStringLiteral("second.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(first, false, true));
    QVERIFY(ProjectFixture::build(QStringLiteral("C\nD\nE\n"))->saveTo(second, false, true));
    MainWindow window;
    QVERIFY(open(window, first));
    TLDocument *firstDoc = window.currentDocument();
    QVERIFY(window.openFile(second));
    TLDocument *secondDoc = window.currentDocument();
    QVERIFY(secondDoc != firstDoc);
    QVERIFY(TLTaskEdits::setNotes(firstDoc, firstDoc->getTaskInfoAt(0), QStringLiteral("first")));
    QVERIFY(TLTaskEdits::setNotes(secondDoc, secondDoc->getTaskInfoAt(2), QStringLiteral("second")));
    const QByteArray firstPlan = firstDoc->documentXml();
    const QByteArray secondPlan = secondDoc->documentXml();
    const QByteArray firstOld = fileBytes(first);
    {
        // The last tab is asked first; the first tab's write is held.
        WriterHold hold(first);
        DialogSeam::queueButton(QStringLiteral("Save"));
        DialogSeam::queueButton(QStringLiteral("Save"));
        QVERIFY(!window.close());
        QCOMPARE(DialogSeam::messageTexts(),
            (QStringList {
                QStringLiteral("Do you want to save second?"), QStringLiteral("Do you want to save first?") }));
        QVERIFY(hold.reached());
        // The second one goes once written; the first stays while its write is held, and so
        // does the window.
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::m_documents.contains(secondDoc), 30000);
        QCOMPARE(documentPart(second), secondPlan);
        QTest::qWait(50);
        QCOMPARE(MainWindow::m_documents, QList<TLDocument *> { firstDoc });
        QVERIFY(firstDoc->m_modified);
        QCOMPARE(fileBytes(first), firstOld);
        QVERIFY(window.isVisible());
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    }
    QVERIFY(MainWindow::m_documents.isEmpty());
    QCOMPARE(documentPart(first), firstPlan);
    QCOMPARE(DialogSeam::asked().size(), 2);
    DialogSeam::clear();
}

// An edit made while the close question's Save is written is not in the file: the document
// is asked about again once the write ends, rather than closed with the edit lost.
void TestSavingAside::editDuringTheCloseWriteIsAskedAbout()
{
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));
    MainWindow window;
    QVERIFY(open(window, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(0), QStringLiteral("before the close")));
    {
        WriterHold hold(path);
        DialogSeam::queueButton(QStringLiteral("Save"));
        window.close();
        QVERIFY(hold.reached());
        QVERIFY(TLTaskEdits::setNotes(doc, doc->getTaskInfoAt(1), QStringLiteral("during the write")));
        DialogSeam::queueButton(QStringLiteral("Save"));
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    }
    QCOMPARE(DialogSeam::messageTexts(),
        (QStringList { QStringLiteral("Do you want to save plan?"), QStringLiteral("Do you want to save plan?") }));
    DialogSeam::clear();
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.getTaskInfoAt(0)->Notes, QStringLiteral("before the close"));
    QCOMPARE(back.getTaskInfoAt(1)->Notes, QStringLiteral("during the write"));
}

QTEST_MAIN(TestSavingAside)
#include "tst_savingaside.moc"
