// A Project XML file named at start-up is read and parsed on a worker while the window is
// built. The document that takes it must be the one a plain import gives, a file changed
// or another file must be read anew, and the zone tables the reading writes at every date
// are kept apart for each thread.
#include "mspdifixture.h"
#include "zonescope.h"

#include "document/tldocument.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "mspdi/tlmstime.h"
#include "testsupport/tlprojectgenerator.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes, int secondsAhead = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // The stamp is kept to the millisecond: a rewrite within one must still be told apart.
    if (secondsAhead)
        file.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime);
    return true;
}

QByteArray generatedFile(unsigned int seed, int tasks)
{
    TLDocument source;
    TLProjectGenerator(seed, tasks).generate(source);
    return TLProjectGenerator::writeMspdi(source);
}

// What the document stores, and the file it would write back.
QByteArray exportOf(TLDocument &doc, const QString &path)
{
    if (!doc.saveXml(path, true))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void compareImports(TLDocument &got, TLDocument &want, const QString &scratch)
{
    // Every document is given a fresh identity of its own.
    got.m_docGuid = want.m_docGuid;
    QCOMPARE(got.taskCount(), want.taskCount());
    QCOMPARE(got.m_projectStart, want.m_projectStart);
    QCOMPARE(got.m_projectFinish, want.m_projectFinish);
    QCOMPARE(got.m_defaultStartTime, want.m_defaultStartTime);
    const QStringList gotLines = QString::fromUtf8(got.documentXml()).split(QLatin1Char('\n'));
    const QStringList wantLines = QString::fromUtf8(want.documentXml()).split(QLatin1Char('\n'));
    QCOMPARE(gotLines.size(), wantLines.size());
    for (int i = 0; i < gotLines.size(); ++i)
        QCOMPARE(gotLines.at(i), wantLines.at(i));
    QCOMPARE(
        exportOf(got, scratch + QStringLiteral(".got.xml")), exportOf(want, scratch + QStringLiteral(".want.xml")));
}

// Local seconds of every hour of the dates around the clock changes of a few years, and the
// dates read back from them, as this thread's tables give them.
struct ZoneReadings
{
    QVector<qint64> seconds;
    QVector<QDate> dates;
    quint64 generation = 0;
};

ZoneReadings readZone()
{
    ZoneReadings r;
    const QDate first(2023, 1, 1);
    for (QDate d = first; d < first.addYears(3); d = d.addDays(1)) {
        for (int hour = 0; hour < 24; hour += 1) {
            const qint64 secs = TLLocalDays::at(d, hour * 3600 + 1800);
            r.seconds.append(secs);
            r.dates.append(TLLocalDays::dateOf(secs));
        }
    }
    r.generation = TLLocalDays::generation();
    return r;
}
} // namespace

class TestImportWorker : public QObject
{
    Q_OBJECT
private slots:
    // Tasks are stamped with the time they are read: the worker and the plain import
    // must not read it a second apart.
    void initTestCase() { TLMsTime::s_fixedNow = QDateTime(QDate(2026, 12, 14), QTime(9, 30)); }
    void cleanupTestCase() { TLMsTime::s_fixedNow = QDateTime(); }
    void init() { QVERIFY(m_dir.isValid()); }
    void prefetchedFileImportsAlike_data();
    void prefetchedFileImportsAlike();
    void changedOrOtherFileReadAnew();
    void convertedFileIsReadWithItsOwnRule();
    void zoneTablesApartPerThread_data();
    void zoneTablesApartPerThread();
    void zoneNumberFollowsTheZone();

private:
    QTemporaryDir m_dir;
};

void TestImportWorker::prefetchedFileImportsAlike_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::newRow("generated plan with links, assignments and holidays") << QString() << generatedFile(17, 400) << true;
    QTest::newRow("empty project") << QString()
                                   << QByteArray("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/"
                                                 "project\"><Name>n</Name></Project>")
                                   << true;
    // Refused on the worker and again by the plain reading: nothing opens either way.
    QByteArray cut = generatedFile(3, 40);
    cut.chop(cut.size() / 3);
    QTest::newRow("file cut short") << QString() << cut << false;
    QTest::newRow("entity declared") << QString()
                                     << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY e \"x\">]>"
                                                   "<Project><Name>&e;</Name></Project>")
                                     << false;
    const QStringList corpus
        = QDir(mspdifixture::corpusDir()).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    for (int i = 0; i < corpus.size(); i += qMax(1, corpus.size() / 4))
        QTest::newRow(qPrintable(QStringLiteral("corpus ") + corpus.at(i)))
            << mspdifixture::corpusDir() + QLatin1Char('/') + corpus.at(i) << QByteArray() << true;
    // Kept as a row of its own, so that a missing corpus is reported rather than unseen.
    if (corpus.isEmpty())
        QTest::newRow("corpus missing") << QString() << QByteArray() << true;
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("none.xml")) << QByteArray() << false;
}

void TestImportWorker::prefetchedFileImportsAlike()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    if (QByteArray(QTest::currentDataTag()).startsWith("corpus "))
        TAVLO_REQUIRE_CORPUS(path);
    if (path.isEmpty()) {
        path = m_dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(writeFile(path, bytes));
    }
    TLDocument plain;
    QCOMPARE(plain.loadFromXml(path), opens);

    TLDocument::prefetchProjectXml(path);
    TLDocument prefetched;
    QCOMPARE(prefetched.loadFromXml(path), opens);
    if (opens)
        compareImports(prefetched, plain, m_dir.filePath(QStringLiteral("export")));
    else
        QCOMPARE(prefetched.taskCount(), 0);
}

void TestImportWorker::changedOrOtherFileReadAnew()
{
    const QString path = m_dir.filePath(QStringLiteral("start.xml"));
    const QString other = m_dir.filePath(QStringLiteral("other.xml"));
    QVERIFY(writeFile(path, generatedFile(5, 60)));
    QVERIFY(writeFile(other, generatedFile(6, 25)));

    // Replaced after the worker read it: the new file is what opens.
    TLDocument::prefetchProjectXml(path);
    QTest::qWait(50);
    QVERIFY(writeFile(path, generatedFile(7, 33), 5));
    TLDocument replaced;
    QVERIFY(replaced.loadFromXml(path));
    QCOMPARE(replaced.taskCount(), 33);

    // Another file opened first: it opens as itself, and the one read ahead is dropped, so
    // that a later change of it is seen too.
    TLDocument::prefetchProjectXml(path);
    TLDocument second;
    QVERIFY(second.loadFromXml(other));
    QCOMPARE(second.taskCount(), 25);
    QVERIFY(writeFile(path, generatedFile(8, 12), 10));
    TLDocument later;
    QVERIFY(later.loadFromXml(path));
    QCOMPARE(later.taskCount(), 12);
}

void TestImportWorker::convertedFileIsReadWithItsOwnRule()
{
    // A file converted from .mpp reads its milestones the other way; one read ahead as a
    // plain file must not stand in for it.
    const QByteArray bytes = "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                             "<Tasks><Task><UID>0</UID><ID>0</ID><Name>P</Name></Task>"
                             "<Task><UID>1</UID><ID>1</ID><Name>a</Name><Start>2027-01-04T08:00:00</Start>"
                             "<Finish>2027-01-05T17:00:00</Finish><Milestone>1</Milestone></Task></Tasks></Project>";
    const QString path = m_dir.filePath(QStringLiteral("converted.xml"));
    QVERIFY(writeFile(path, bytes));

    TLDocument::prefetchProjectXml(path);
    TLDocument::isMPPXML = true;
    TLDocument converted;
    const bool loaded = converted.loadFromXml(path);
    TLDocument::isMPPXML = false;
    QVERIFY(loaded);
    QCOMPARE(converted.taskCount(), 1);
    QVERIFY(!converted.getTaskInfoAt(0)->Milestone);

    TLDocument::prefetchProjectXml(path);
    TLDocument plain;
    QVERIFY(plain.loadFromXml(path));
    QVERIFY(plain.getTaskInfoAt(0)->Milestone);
}

void TestImportWorker::zoneTablesApartPerThread_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("universal time") << QByteArray("UTC");
    QTest::newRow("summer time at 2:00") << QByteArray("Europe/Berlin");
    // 2024-09-07 23:30 lies in the last hour before a midnight the clocks skip.
    QTest::newRow("clocks change at midnight") << QByteArray("America/Santiago");
    QTest::newRow("half-hour change") << QByteArray("Australia/Lord_Howe");
    // The clocks go back at 1:00 to midnight, and at midnight to 23:00 of the day before.
    QTest::newRow("midnight passed twice") << QByteArray("America/Havana");
    QTest::newRow("back to the day before") << QByteArray("Asia/Beirut");
}

void TestImportWorker::zoneTablesApartPerThread()
{
    QFETCH(QByteArray, zone);
    if (!ZoneScope::installed(zone))
        QSKIP("zone data missing");
    const ZoneScope scope(zone);
    // Both threads fill their tables at once, from empty; each must give what QDateTime
    // gives, whatever the other wrote meanwhile.
    ZoneReadings worker;
    std::atomic<bool> go { false };
    std::thread thread([&] {
        while (!go.load())
            std::this_thread::yield();
        worker = readZone();
    });
    go.store(true);
    const ZoneReadings main = readZone();
    thread.join();

    QCOMPARE(worker.seconds, main.seconds);
    QCOMPARE(worker.dates, main.dates);
    QCOMPARE(worker.generation, main.generation);
    int i = 0;
    const QDate first(2023, 1, 1);
    for (QDate d = first; d < first.addYears(3); d = d.addDays(1)) {
        for (int hour = 0; hour < 24; ++hour, ++i) {
            const QDateTime want(d, QTime(hour, 30));
            QCOMPARE(main.seconds.at(i), want.toSecsSinceEpoch());
            // A time the clocks skip has no date of its own to come back to.
            const QDateTime back = QDateTime::fromSecsSinceEpoch(main.seconds.at(i));
            if (back.time() == QTime(hour, 30))
                QCOMPARE(main.dates.at(i), back.date());
        }
    }
}

void TestImportWorker::zoneNumberFollowsTheZone()
{
    if (!ZoneScope::installed("Europe/Berlin") || !ZoneScope::installed("Asia/Tokyo"))
        QSKIP("zone data missing");
    quint64 berlin = 0;
    quint64 tokyo = 0;
    {
        const ZoneScope scope("Europe/Berlin");
        berlin = TLLocalDays::generation();
    }
    {
        const ZoneScope scope("Asia/Tokyo");
        tokyo = TLLocalDays::generation();
        quint64 onWorker = 0;
        std::thread([&onWorker] { onWorker = TLLocalDays::generation(); }).join();
        QCOMPARE(onWorker, tokyo);
    }
    QVERIFY(tokyo != berlin);
    // What was laid for a zone holds again when the zone comes back.
    const ZoneScope scope("Europe/Berlin");
    QCOMPARE(TLLocalDays::generation(), berlin);
    QCOMPARE(TLLocalDays::at(QDate(2027, 7, 1), 0), QDateTime(QDate(2027, 7, 1), QTime(0, 0)).toSecsSinceEpoch());
}

QTEST_MAIN(TestImportWorker)
#include "tst_importworker.moc"
