// A package written aside counts as saved only once its file is whole at its name: a writer
// the system gives no thread still writes (the caller waiting), the modified mark stays while
// the file is written and after it when the document was edited meanwhile, a target that
// another writer changed meanwhile is not replaced unseen, and a copy (the autosave's) leaves
// the document's mark and path as they are. While a save packs its archive its work folder is
// marked for rescue, and a start writes a marked folder a killed program left as the recovery
// copy it names.
#include "document/savepacking.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "document/tlsaverescue.h"
#include "model/tltaskinfo.h"
#include "testsupport/writerhold.h"
#include "tlfilepathmanager.h"
#include "tlzip.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>

namespace {
// The document part of a package, as the program reads it; empty when there is none.
QByteArray documentPart(const QString &path)
{
    QByteArray bytes;
    if (!TLZip::readXmlEntry(path, QStringLiteral("document.xml"), TLDocument::maxDocumentPartSize(), bytes))
        return QByteArray();
    return bytes;
}

// A plan of a few tasks saved at `path`, then edited: the document is modified.
std::unique_ptr<TLDocument> editedPlan(const QString &path, const QString &note)
{
    auto doc = std::make_unique<TLDocument>();
    for (int i = 0; i < 3; ++i)
        doc->addTaskInfo();
    if (!doc->saveTo(path, false, true))
        return nullptr;
    if (!TLTaskEdits::setNotes(doc.get(), doc->getTaskInfoAt(0), note) || !doc->m_modified)
        return nullptr;
    return doc;
}
} // namespace

class TestPackageSave : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writerWithoutThreadStillWrites_data();
    void writerWithoutThreadStillWrites();
    void markStaysUntilTheFileIsWhole_data();
    void markStaysUntilTheFileIsWhole();
    void targetChangedMeanwhileIsNotReplaced_data();
    void targetChangedMeanwhileIsNotReplaced();
    void workFolderMarkedWhilePacked();
    void abandonedFolderBecomesACopy_data();
    void abandonedFolderBecomesACopy();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPackageSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPackageSave::cleanup()
{
    SavePacking::setThreadStart(nullptr);
    SavePacking::setBeforeReplace(nullptr);
    TLPackageSave::waitForAll();
}

void TestPackageSave::writerWithoutThreadStillWrites_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("written aside (Save)") << QStringLiteral("aside");
    QTest::newRow("written while the caller waits (Save As, closing)") << QStringLiteral("here");
    QTest::newRow("a copy (the autosave's)") << QStringLiteral("copy");
}

// The system refuses the thread (a process or pids limit, no memory for a stack). Before, the
// save aside never ended and had cleared the mark at once; the save the caller waited for
// counted the write that never ran as written: no file, and "saved".
void TestPackageSave::writerWithoutThreadStillWrites()
{
    QFETCH(QString, route);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    const std::unique_ptr<TLDocument> doc = editedPlan(path, QStringLiteral("edited"));
    QVERIFY(doc);
    const QByteArray plan = doc->documentXml();
    std::atomic<int> refused { 0 };
    SavePacking::setThreadStart([&refused](QThread &) {
        ++refused;
        return EAGAIN;
    });

    if (route == QLatin1String("here")) {
        QVERIFY(doc->saveTo(path, false, true));
        QVERIFY(!doc->m_modified);
        QCOMPARE(documentPart(path), plan);
    } else {
        const bool copy = route == QLatin1String("copy");
        const QString target = copy ? m_dir->filePath(QStringLiteral("copy.tlpx")) : path;
        TLPackageSave::Outcome failure;
        TLPackageSave *write = copy ? TLPackageSave::beginCopy(doc.get(), target, &failure)
                                    : TLPackageSave::begin(doc.get(), target, &failure);
        QVERIFY(write);
        QSignalSpy finished(write, &TLPackageSave::finished);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!TLPackageSave::running(doc.get()));
        QVERIFY(!TLPackageSave::copying(doc.get()));
        QCOMPARE(documentPart(target), plan);
        // A copy is no save: the document still lacks its file.
        QCOMPARE(doc->m_modified, copy);
        QCOMPARE(doc->m_filePath, path);
    }
    QVERIFY(refused > 0);
}

void TestPackageSave::markStaysUntilTheFileIsWhole_data()
{
    QTest::addColumn<bool>("editedMeanwhile");
    QTest::newRow("no edit during the write: saved") << false;
    QTest::newRow("an edit during the write: still modified") << true;
}

// Before, the mark went when the write began: for the seconds of a large write the document
// said it was saved while the old file was on disk, and a crash then lost the edit.
void TestPackageSave::markStaysUntilTheFileIsWhole()
{
    QFETCH(bool, editedMeanwhile);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    const std::unique_ptr<TLDocument> doc = editedPlan(path, QStringLiteral("edited"));
    QVERIFY(doc);
    const QByteArray old = documentPart(path);
    const QByteArray plan = doc->documentXml();
    WriterHold hold(path);
    TLPackageSave::Outcome failure;
    TLPackageSave *write = TLPackageSave::begin(doc.get(), path, &failure);
    QVERIFY(write);
    QVERIFY(hold.reached());
    QVERIFY(doc->m_modified);
    QCOMPARE(documentPart(path), old);
    if (editedMeanwhile)
        QVERIFY(TLTaskEdits::setNotes(doc.get(), doc->getTaskInfoAt(1), QStringLiteral("meanwhile")));
    hold.release();
    QVERIFY(write->wait());
    QCOMPARE(documentPart(path), plan);
    QCOMPARE(doc->m_modified, editedMeanwhile);
}

void TestPackageSave::targetChangedMeanwhileIsNotReplaced_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("another document saved to the same file") << QStringLiteral("other save") << false;
    QTest::newRow("another program wrote into the file") << QStringLiteral("written in place") << false;
    // As the check at the start sees it: nothing is there to lose.
    QTest::newRow("the file was removed") << QStringLiteral("removed") << true;
}

// The target is looked at when the write begins and again just before the archive replaces it.
// Before, only the first look was made: the later write replaced the earlier silently and
// both documents said they were saved.
void TestPackageSave::targetChangedMeanwhileIsNotReplaced()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, replaced);
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    const std::unique_ptr<TLDocument> first = editedPlan(path, QStringLiteral("first"));
    QVERIFY(first);
    const QByteArray firstPlan = first->documentXml();
    WriterHold hold(path);
    TLPackageSave::Outcome failure;
    TLPackageSave *write = TLPackageSave::begin(first.get(), path, &failure);
    QVERIFY(write);
    QVERIFY(hold.reached());

    QByteArray there;
    if (meanwhile == QLatin1String("other save")) {
        // The same package open twice: the second saves while the first is being packed.
        TLDocument second;
        QVERIFY(second.loadFromFile(path));
        QVERIFY(TLTaskEdits::setNotes(&second, second.getTaskInfoAt(1), QStringLiteral("second")));
        TLPackageSave *other = TLPackageSave::begin(&second, path, &failure);
        QVERIFY(other);
        QVERIFY(other->wait());
        QVERIFY(!second.m_modified);
        there = documentPart(path);
        QCOMPARE(there, second.documentXml());
    } else if (meanwhile == QLatin1String("written in place")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write("more") == 4);
        file.close();
        QFile whole(path);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        there = whole.readAll();
    } else {
        QVERIFY(QFile::remove(path));
    }
    hold.release();
    const bool saved = write->wait();
    QCOMPARE(saved, replaced);
    if (replaced) {
        QVERIFY(!first->m_modified);
        QCOMPARE(documentPart(path), firstPlan);
    } else {
        QCOMPARE(write->outcome().error, TLDocument::SaveChangedOnDisk);
        QVERIFY(first->m_modified);
        if (meanwhile == QLatin1String("other save")) {
            QCOMPARE(documentPart(path), there);
        } else {
            QFile whole(path);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QCOMPARE(whole.readAll(), there);
        }
    }
    // Nothing of the write that was not put in place is left beside the file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plan.tlpx") });
}

QTEST_MAIN(TestPackageSave)
#include "tst_packagesave.moc"

namespace {
QStringList marks()
{
    return QDir(TLFilePathManager::temporaryArea())
        .entryList({ QStringLiteral("*.rescue") }, QDir::Files | QDir::Hidden);
}

int tasksIn(const QString &path)
{
    TLDocument doc;
    return doc.loadFromFile(path) ? doc.taskCount() : -1;
}
} // namespace

void TestPackageSave::workFolderMarkedWhilePacked()
{
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    const QString copy
        = TLFilePathManager::configDir(QStringLiteral("autosave")) + QStringLiteral("/plan_backup_1.tlpx");
    for (const bool withCopy : { true, false }) {
        auto doc = editedPlan(path, QStringLiteral("noted"));
        QVERIFY(doc);
        WriterHold hold(path);
        QVERIFY(TLPackageSave::begin(doc.get(), path, nullptr, withCopy ? copy : QString()));
        QVERIFY(hold.reached());
        // The parts are whole while the archive is packed: marked with the copy they go to.
        const QStringList held = marks();
        QCOMPARE(held.size(), withCopy ? 1 : 0);
        if (withCopy) {
            QFile mark(TLFilePathManager::temporaryArea() + QLatin1Char('/') + held.first());
            QVERIFY(mark.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(mark.readLine()).trimmed(), copy);
        }
        hold.release();
        TLPackageSave::waitForAll();
        QVERIFY(!doc->m_modified);
        QVERIFY(marks().isEmpty());
        QVERIFY(!QFileInfo::exists(copy));
    }
}

void TestPackageSave::abandonedFolderBecomesACopy_data()
{
    // What the autosave folder holds already: nothing, a copy older than the plan, one written
    // after the plan was taken (later edits, kept); and marks that must write nothing.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("markedCopy");
    QTest::addColumn<bool>("partsWhole");
    QTest::addColumn<QString>("rescuedAt");
    QTest::addColumn<int>("copies");
    QTest::newRow("no copy yet") << ""
                                 << "plan_backup_1.tlpx" << true << "plan_backup_1.tlpx" << 1;
    QTest::newRow("older copy replaced") << "older"
                                         << "plan_backup_1.tlpx" << true << "plan_backup_1.tlpx" << 1;
    QTest::newRow("newer copy kept, the plan beside it")
        << "newer"
        << "plan_backup_1.tlpx" << true << "plan_backup_1_saved.tlpx" << 2;
    QTest::newRow("a place outside the autosave folder") << ""
                                                         << "../elsewhere.tlpx" << true << "" << 0;
    QTest::newRow("parts not whole") << ""
                                     << "plan_backup_1.tlpx" << false << "" << 0;
}

void TestPackageSave::abandonedFolderBecomesACopy()
{
    QFETCH(QString, before);
    QFETCH(QString, markedCopy);
    QFETCH(bool, partsWhole);
    QFETCH(QString, rescuedAt);
    QFETCH(int, copies);
    const QString autosave = TLFilePathManager::configDir(QStringLiteral("autosave"));
    QVERIFY(!autosave.isEmpty());
    for (const QString &old : QDir(autosave).entryList(QDir::Files))
        QVERIFY(QFile::remove(autosave + QLatin1Char('/') + old));
    const QString copy = autosave + QStringLiteral("/plan_backup_1.tlpx");

    // The plan of five tasks a killed save laid out, in a work folder of the private area.
    const QString package = m_dir->filePath(QStringLiteral("plan.tlpx"));
    {
        TLDocument plan;
        for (int i = 0; i < 4; ++i)
            plan.addTaskInfo();
        QVERIFY(plan.saveTo(package, false, true));
    }
    const int planTasks = tasksIn(package);
    QString folder = TLFilePathManager::temporaryArea() + QStringLiteral("/work-abandoned");
    QVERIFY(TLZip::unZip(package, folder));
    if (!partsWhole)
        QVERIFY(QFile::remove(folder + QStringLiteral("/document.xml")));
    const qint64 taken = QDateTime::currentMSecsSinceEpoch() - 60000;
    if (!before.isEmpty()) {
        TLDocument older;
        QVERIFY(older.saveTo(copy, false, true));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime when
            = QDateTime::fromMSecsSinceEpoch(taken + (before == QLatin1String("newer") ? 1000 : -1000));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const int copyTasks = before.isEmpty() ? -1 : tasksIn(copy);
    QVERIFY(copyTasks != planTasks);
    if (!markedCopy.startsWith(QLatin1String(".."))) {
        QVERIFY(TLSaveRescue::mark(folder, autosave + QLatin1Char('/') + markedCopy, taken));
    } else {
        // A mark written by hand: the program's own mark refuses such a place.
        QVERIFY(!TLSaveRescue::mark(folder, autosave + QLatin1Char('/') + markedCopy, taken));
        QFile mark(TLSaveRescue::markOf(folder));
        QVERIFY(mark.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mark.write((autosave + QLatin1Char('/') + markedCopy).toUtf8() + '\n' + QByteArray::number(taken) + '\n');
    }

    QCOMPARE(TLSaveRescue::rescueAbandoned(), rescuedAt.isEmpty() ? 0 : 1);
    QVERIFY(marks().isEmpty());
    QVERIFY(!QFileInfo::exists(autosave + QStringLiteral("/../elsewhere.tlpx")));
    if (!rescuedAt.isEmpty())
        QCOMPARE(tasksIn(autosave + QLatin1Char('/') + rescuedAt), planTasks);
    if (before == QLatin1String("newer"))
        QCOMPARE(tasksIn(copy), copyTasks);
    QCOMPARE(QDir(autosave).entryList({ QStringLiteral("*.tlpx") }, QDir::Files).size(), copies);
    QDir(folder).removeRecursively();
}
