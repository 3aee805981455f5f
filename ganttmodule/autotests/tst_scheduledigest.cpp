// The full reschedule and the move of a chain's first task give, task for task, the
// dates, late dates, slack, roll-ups and bar geometry recorded in
// data/scheduledigests.txt: a guard for work that makes them faster. Set
// TAVLO_SCHEDULE_DUMP to a folder to have every schedule written there as text, to
// find what differs; set TAVLO_SCHEDULE_RECORD to print fresh digest lines.
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "mspdi/tlmstime.h"
#include "mspdifixture.h"
#include "testsupport/tlprojectgenerator.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {
QByteArray number(double value) { return QByteArray::number(value, 'g', 17); }

template <typename T> QByteArray listText(const QList<T> &list)
{
    QByteArray text;
    for (const T &value : list)
        text += number(double(value)) + ',';
    return text;
}

// Everything the reschedule sets on a task and the axis it lays the bars on, one line each.
QByteArray scheduleText(TLDocument &doc)
{
    const TLTaskCollection *c = doc.m_taskCollection;
    // A project without tasks lays its axis from today: only its scale is the schedule's.
    const bool empty = doc.taskList().isEmpty();
    QByteArray text = "axis ";
    if (empty)
        text += "from today ";
    else
        text += number(c->rangeStart) + ' ' + number(c->rangeFinish) + ' ' + number(c->totalWidth) + ' ';
    text += number(doc.m_unitWidth) + ' ' + number(doc.getMinorUnit()) + '\n';
    for (const TLTaskInfo *t : doc.taskList()) {
        if (!t)
            continue;
        text += number(t->ID) + ' ' + number(t->Start) + ' ' + number(t->Finish) + ' ' + number(t->LateStart) + ' '
            + number(t->LateFinish) + " [" + t->EarlySlack.toUtf8() + "] [" + t->LateSlack.toUtf8() + "] "
            + number(t->CriticalPath) + ' ' + number(t->Percent) + ' ' + number(t->BarBegin.x()) + ' '
            + number(t->BarBegin.y()) + ' ' + number(t->BarEnd.x()) + ' ' + number(t->BarEnd.y()) + ' '
            + number(t->CountWidth) + ' ' + number(t->FirstWidth) + ' ' + number(t->Cost) + ' ' + number(t->Work) + ' '
            + number(t->RemainingCost) + " [" + t->Resources.toUtf8() + "] " + listText(t->SplitPointList) + ' '
            + listText(t->SplitAbscissaList) + '\n';
    }
    return text;
}

QByteArray digest(const QString &name, TLDocument &doc)
{
    const QByteArray text = scheduleText(doc);
    const QString dumpDir = qEnvironmentVariable("TAVLO_SCHEDULE_DUMP");
    if (!dumpDir.isEmpty()) {
        QFile dump(QDir(dumpDir).filePath(name + QStringLiteral(".txt")));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(text);
    }
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
}

QHash<QString, QByteArray> recorded()
{
    QHash<QString, QByteArray> digests;
    QFile file(QStringLiteral(TAVLO_TEST_DIR "/data/scheduledigests.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return digests;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int space = line.lastIndexOf(' ');
        if (space > 0 && !line.startsWith('#'))
            digests.insert(QString::fromUtf8(line.left(space)), line.mid(space + 1));
    }
    return digests;
}

void compareWithRecord(const QString &name, TLDocument &doc)
{
    const QByteArray now = digest(name, doc);
    if (qEnvironmentVariableIsSet("TAVLO_SCHEDULE_RECORD")) {
        qInfo("%s %s", qPrintable(name), now.constData());
        return;
    }
    static const QHash<QString, QByteArray> digests = recorded();
    QVERIFY2(digests.contains(name), qPrintable(QStringLiteral("no recorded digest for ") + name));
    QCOMPARE(now, digests.value(name));
}

// Drops the first task a week later as the chart does, pushing every successor.
void moveFirstTask(TLDocument &doc)
{
    TLTaskCollection *c = doc.m_taskCollection;
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    const unsigned int old = first->Start;
    first->updateMoveAfter(&doc, c->positionFromSecs(old + 7 * 86400));
    c->updateDependonTask(first, &doc, old);
    TLTaskInfo::updateOneTaskFirstWidth(&doc, first);
    c->updateRageAndTaskPoint();
}
} // namespace

class TestScheduleDigest : public QObject
{
    Q_OBJECT
private slots:
    // Files whose tasks have no start begin on the day they are read: the digests were
    // recorded on a Sunday, 13 December 2026.
    void initTestCase() { TLMsTime::s_fixedToday = QDate(2026, 12, 13); }
    void cleanupTestCase() { TLMsTime::s_fixedToday = QDate(); }
    void generated_data();
    void generated();
    void corpus_data() { mspdifixture::addCorpusRows(); }
    void corpus();
};

void TestScheduleDigest::generated_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<bool>("chain");
    QTest::addColumn<int>("leafSecs");
    QTest::addColumn<int>("minorUnit"); // -1: the automatic zoom
    QTest::addColumn<bool>("halfHours");
    QTest::newRow("outline") << 42u << 3000 << false << 0 << -1 << false;
    QTest::newRow("outline, hours") << 7u << 600 << false << 0 << int(TLTaskInfo::Hour) << false;
    QTest::newRow("outline, half-hour days") << 8u << 800 << false << 0 << -1 << true;
    QTest::newRow("outline, minutes, half-hour days") << 9u << 300 << false << 0 << int(TLTaskInfo::Minute) << true;
    QTest::newRow("chain") << 13u << 2000 << true << 0 << -1 << false;
    QTest::newRow("chain of eighth days") << 14u << 3000 << true << 86400 / 8 << -1 << false;
}

void TestScheduleDigest::generated()
{
    QFETCH(quint32, seed);
    QFETCH(int, tasks);
    QFETCH(bool, chain);
    QFETCH(int, leafSecs);
    QFETCH(int, minorUnit);
    QFETCH(bool, halfHours);
    TLProjectGenerator::Options options;
    options.chain = chain;
    options.leafDurationSecs = unsigned(leafSecs);
    if (chain)
        options.maxDurationDays = 2;
    TLDocument doc;
    if (halfHours) {
        doc.clearDayTimes();
        doc.m_dayTimes.append(new TLDayTime(8 * 3600 + 1800, 12 * 3600));
        doc.m_dayTimes.append(new TLDayTime(13 * 3600, 17 * 3600 + 1800));
    }
    TLProjectGenerator(seed, tasks, options).generate(doc);
    // Progress here and there, summaries included, so that completed parts are measured.
    for (int pos = 0; pos < doc.taskCount(); pos += 7)
        doc.getTaskInfoAt(pos)->Percent = 0.25 * (pos % 4);
    if (minorUnit >= 0) {
        doc.m_autoZoom = false;
        doc.m_majorUnit = minorUnit - 1;
        doc.m_minorUnit = 0;
        QCOMPARE(doc.getMinorUnit(), minorUnit);
    }
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    doc.rescheduleAll();
    compareWithRecord(name, doc);
    if (chain) {
        moveFirstTask(doc);
        compareWithRecord(name + QStringLiteral(", moved"), doc);
        doc.rescheduleAll();
        compareWithRecord(name + QStringLiteral(", moved and rescheduled"), doc);
    }
}

void TestScheduleDigest::corpus()
{
    QFETCH(QString, path);
    TAVLO_REQUIRE_CORPUS(path);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    doc.rescheduleAll();
    compareWithRecord(QStringLiteral("corpus ") + QFileInfo(path).fileName(), doc);
}

QTEST_MAIN(TestScheduleDigest)
#include "tst_scheduledigest.moc"
