// A package written aside counts as saved only once its file is whole at its name: a writer
// the system gives no thread still writes (the caller waiting), the modified mark stays while
// the file is written and after it when the document was edited meanwhile, a target that
// another writer changed meanwhile is not replaced unseen, and a copy (the autosave's) leaves
// the document's mark and path as they are.
#include "document/savepacking.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/tltaskinfo.h"
#include "testsupport/writerhold.h"
#include "tlzip.h"

#include <QDir>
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
