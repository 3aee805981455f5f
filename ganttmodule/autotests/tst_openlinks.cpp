// A project opened from a file follows its finish-to-start links: a task that starts
// before a predecessor ends is placed after it, once, its successors following; tasks
// whose dates the file fixes keep them, and a file that agrees with its links opens as
// it was written.
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "schedulefixture.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QProcess>
#include <QtTest>

namespace {
// Task time of a day of March 2026 (the 2nd is a Monday).
unsigned int march(int day) { return unsigned(QDateTime(QDate(2026, 3, day), QTime(0, 0)).toSecsSinceEpoch()); }

// One Task element from the 8:00 of its first day to the 17:00 of its last, both in March
// 2026, with its outline level, its predecessors (plain finish-to-start) and more.
QString msTask(
    int uid, int first, int last, const QList<int> &predecessors = {}, const QString &more = QString(), int level = 1)
{
    QString links;
    for (int p : predecessors)
        links += QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID><Type>1</Type></PredecessorLink>")
                     .arg(p);
    return QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>%2</OutlineLevel>"
                          "<Start>2026-03-%3T08:00:00</Start><Finish>2026-03-%4T17:00:00</Finish>%5%6</Task>")
        .arg(uid)
        .arg(level)
        .arg(first, 2, 10, QLatin1Char('0'))
        .arg(last, 2, 10, QLatin1Char('0'))
        .arg(more, links);
}

QString msProject(const QString &tasks)
{
    return QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                          "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>"
                          "<Tasks><Task><UID>0</UID><ID>0</ID><Name>Project</Name><OutlineLevel>0</OutlineLevel></Task>"
                          "%1</Tasks></Project>")
        .arg(tasks);
}

// What an XPath expression selects of a file, one text a line, as xmllint reads it.
QStringList xpath(const QString &path, const QString &expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path });
    if (!lint.waitForFinished(20000) || lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return { QStringLiteral("xmllint failed") };
    return QString::fromUtf8(lint.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first day of each task, as days of March 2026.
QList<int> startDays(const TLDocument &doc)
{
    QList<int> days;
    for (const TLTaskInfo *t : doc.taskList())
        days.append(QDateTime::fromSecsSinceEpoch(t->Start).date().day());
    return days;
}
} // namespace

class TestOpenLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void projectXmlFollowsItsLinks_data();
    void projectXmlFollowsItsLinks();
    void datesTheFileFixesStay_data();
    void datesTheFileFixesStay();
    void packageFollowsItsLinks();
    void exportKeepsLinksThatHoldNoTaskBack();
    void lagsPlaceTasksAndRoundTrip();
    void lagsCountWorkingDaysAtEveryScale_data();
    void lagsCountWorkingDaysAtEveryScale();
    void lagsPastTaskTimeHoldTheTaskThere_data();
    void lagsPastTaskTimeHoldTheTaskThere();
    void zeroLagsKeepTheirFormat_data();
    void zeroLagsKeepTheirFormat();
    void chainPastTheLastTimeIsHeld();
    void heldChainKeepsTheScaleAndItsCriticalPath();
    void droppedLoopLinksAreNamedOnce();
    void editsKeepTheFilesLags_data();
    void editsKeepTheFilesLags();

private:
    QString write(const QString &text);
    QTemporaryDir m_dir;
    int m_count = 0;
};

void TestOpenLinks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ScheduleFixture::fillVocabulary();
}

QString TestOpenLinks::write(const QString &text)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.xml").arg(++m_count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

void TestOpenLinks::projectXmlFollowsItsLinks_data()
{
    QTest::addColumn<QString>("tasks");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("finishes"); // exclusive: the day after the last
    QTest::newRow("chain on one day") << msTask(1, 2, 2) + msTask(2, 2, 2, { 1 }) + msTask(3, 2, 2, { 2 })
                                      << QList<int> { 2, 3, 4 } << QList<int> { 3, 4, 5 };
    QTest::newRow("over a weekend") << msTask(1, 5, 5) + msTask(2, 5, 5, { 1 }) + msTask(3, 5, 5, { 2 })
                                    << QList<int> { 5, 6, 9 } << QList<int> { 6, 7, 10 };
    QTest::newRow("latest of two predecessors") << msTask(1, 2, 2) + msTask(2, 2, 3) + msTask(3, 2, 2, { 1, 2 })
                                                << QList<int> { 2, 2, 4 } << QList<int> { 3, 4, 5 };
    QTest::newRow("listed before its predecessor")
        << msTask(1, 2, 2, { 2 }) + msTask(2, 2, 3) << QList<int> { 4, 2 } << QList<int> { 5, 4 };
    QTest::newRow("already after") << msTask(1, 2, 2) + msTask(2, 4, 5, { 1 }) << QList<int> { 2, 4 }
                                   << QList<int> { 3, 6 };
    // A link into a summary holds back every task under it; the summary spans them again
    // and holds back its own successors.
    QTest::newRow("summary") << msTask(1, 2, 2) + msTask(2, 2, 3, { 1 }) + msTask(3, 2, 2, {}, {}, 2)
            + msTask(4, 3, 3, {}, {}, 2) + msTask(5, 2, 2, { 2 })
                             << QList<int> { 2, 3, 3, 3, 4 } << QList<int> { 3, 4, 4, 4, 5 };
    // A sub-task already past the summary's predecessor stays, and so does its summary.
    QTest::newRow("summary in time") << msTask(1, 2, 2) + msTask(2, 3, 4, { 1 }) + msTask(3, 3, 4, {}, {}, 2)
                                     << QList<int> { 2, 3, 3 } << QList<int> { 3, 5, 5 };
}

void TestOpenLinks::projectXmlFollowsItsLinks()
{
    QFETCH(QString, tasks);
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, finishes);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(msProject(tasks))));
    QCOMPARE(startDays(doc), starts);
    QList<int> ends;
    for (const TLTaskInfo *t : doc.taskList())
        ends.append(QDateTime::fromSecsSinceEpoch(t->Finish).date().day());
    QCOMPARE(ends, finishes);
    // A moved task keeps its length, and its bar is laid where its dates are.
    for (const TLTaskInfo *t : doc.taskList()) {
        QCOMPARE(t->BarBegin.x(), std::trunc(doc.m_taskCollection->positionFromSecs(t->Start)));
        QVERIFY(t->BarEnd.x() > t->BarBegin.x());
    }
}

void TestOpenLinks::datesTheFileFixesStay_data()
{
    QTest::addColumn<QString>("more"); // of the second task
    QTest::addColumn<QString>("link"); // of the second task's link, besides its UID
    QTest::addColumn<QList<int>>("starts");
    const QList<int> moved { 2, 3, 4 };
    const QList<int> kept { 2, 2, 3 }; // its successor still follows it
    const QString fs = QStringLiteral("<Type>1</Type>");
    QTest::newRow("automatic") << "<Manual>0</Manual>" << fs << moved;
    QTest::newRow("manual") << "<Manual>1</Manual>" << fs << kept;
    QTest::newRow("actual start") << "<ActualStart>2026-03-02T08:00:00</ActualStart>" << fs << kept;
    QTest::newRow("progress") << "<PercentComplete>10</PercentComplete>" << fs << kept;
    QTest::newRow("must start on") << "<ConstraintType>2</ConstraintType>" << fs << kept;
    QTest::newRow("must finish on") << "<ConstraintType>3</ConstraintType>" << fs << kept;
    QTest::newRow("start no earlier than") << "<ConstraintType>4</ConstraintType>" << fs << moved;
    QTest::newRow("no link type") << QString() << QString() << moved;
    // A day of lag: the task starts a working day after its predecessor ends.
    QTest::newRow("lag") << QString() << "<Type>1</Type><LinkLag>4800</LinkLag>" << QList<int> { 2, 4, 5 };
    QTest::newRow("lead") << QString() << "<Type>1</Type><LinkLag>-4800</LinkLag>" << kept;
    QTest::newRow("start to start") << QString() << "<Type>3</Type>" << kept;
    QTest::newRow("finish to finish") << QString() << "<Type>0</Type>" << kept;
}

void TestOpenLinks::datesTheFileFixesStay()
{
    QFETCH(QString, more);
    QFETCH(QString, link);
    QFETCH(QList<int>, starts);
    const QString second = QStringLiteral("<Task><UID>2</UID><ID>2</ID><Name>T2</Name><OutlineLevel>1</OutlineLevel>"
                                          "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-02T17:00:00</Finish>%1"
                                          "<PredecessorLink><PredecessorUID>1</PredecessorUID>%2</PredecessorLink>"
                                          "</Task>")
                               .arg(more, link);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(msProject(msTask(1, 2, 2) + second + msTask(3, 2, 2, { 2 })))));
    QCOMPARE(startDays(doc), starts);
    QCOMPARE(doc.getTaskInfoAt(1)->Predecessors, QList<unsigned int> { doc.getTaskInfoAt(0)->ID });
}

void TestOpenLinks::packageFollowsItsLinks()
{
    using namespace ScheduleFixture;
    TLDocument doc;
    // Monday 8 January 2024, all on one day; the third task already begun.
    TLTaskInfo *a = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *b = addTask(doc, 2, day(8), day(9));
    TLTaskInfo *c = addTask(doc, 3, day(8), day(9));
    TLTaskInfo *d = addTask(doc, 4, day(8), day(9));
    link(a, b);
    link(b, c);
    link(c, d);
    c->setPercent(0.5);
    const QString path = m_dir.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(doc.saveTo(path, false, true));

    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QList<unsigned int> starts;
    for (const TLTaskInfo *t : back.taskList())
        starts.append(t->Start);
    QCOMPARE(starts, QList<unsigned int>({ day(8), day(9), day(8), day(9) }));
    QCOMPARE(back.getTaskInfoAt(1)->Finish, day(10));

    // Opened again, nothing moves: the begun task stays where the file has it.
    QVERIFY(back.saveTo(path, false, true));
    TLDocument again;
    QVERIFY(again.loadFromFile(path));
    QCOMPARE(again.documentXml(), back.documentXml());
}

void TestOpenLinks::exportKeepsLinksThatHoldNoTaskBack()
{
    // Written back as finish-to-start without a lead, such a link would move its task the
    // next time the file opens, here or in the planner it came from.
    const QString link = QStringLiteral("<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>3</Type>"
                                        "<LinkLag>-4800</LinkLag></PredecessorLink>");
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(msProject(msTask(1, 2, 3) + msTask(2, 2, 2, {}, link) + msTask(3, 2, 2, { 1 })))));
    QCOMPARE(startDays(doc), QList<int>({ 2, 2, 4 }));
    const QString again = m_dir.filePath(QStringLiteral("again.xml"));
    QVERIFY(doc.saveXml(again, true, false));

    QFile file(again);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument written;
    QVERIFY(written.setContent(&file));
    QStringList links;
    const QDomNodeList elements = written.elementsByTagName(QStringLiteral("PredecessorLink"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        links.append(e.firstChildElement(QStringLiteral("Type")).text() + QLatin1Char('/')
            + e.firstChildElement(QStringLiteral("LinkLag")).text());
    }
    QCOMPARE(links, QStringList({ "3/-4800", "1/0" }));

    TLDocument back;
    QVERIFY(back.loadFromXml(again));
    QCOMPARE(startDays(back), startDays(doc));
}

void TestOpenLinks::lagsPlaceTasksAndRoundTrip()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    const QString fixture = QStringLiteral(TAVLO_TEST_DIR "/data/linklags.xml");
    TLDocument doc;
    QVERIFY(doc.loadFromXml(fixture));
    const QString again = m_dir.filePath(QStringLiteral("lags.xml"));
    QVERIFY(doc.saveXml(again, true, false));

    // Finish-to-start lags count working days, over the weekend too; a task already later
    // stays, and so do the successors of other link types and of an elapsed lag.
    const QString starts
        = QStringLiteral("//*[local-name()='Task'][*[local-name()='UID']!='0']/*[local-name()='Start']/text()");
    QCOMPARE(xpath(again, starts),
        QStringList({ "2026-03-02T08:00:00", "2026-03-04T08:00:00", "2026-03-06T08:00:00", "2026-03-10T08:00:00",
            "2026-03-03T08:00:00", "2026-03-03T08:00:00", "2026-03-05T08:00:00", "2026-03-09T08:00:00",
            "2026-03-05T12:30:00" }));
    // Every link is written back with the type, lag and lag format it was read with.
    for (const char *field : { "Type", "LinkLag", "LagFormat" }) {
        const QString e = QStringLiteral("//*[local-name()='PredecessorLink']/*[local-name()='%1']/text()")
                              .arg(QLatin1String(field));
        QCOMPARE(xpath(again, e), xpath(fixture, e));
    }
    // Opened again, the file agrees with its links and lags: nothing moves.
    TLDocument back;
    QVERIFY(back.loadFromXml(again));
    const QString twice = m_dir.filePath(QStringLiteral("lags2.xml"));
    QVERIFY(back.saveXml(twice, true, false));
    QCOMPARE(xpath(twice, starts), xpath(again, starts));
}

void TestOpenLinks::lagsCountWorkingDaysAtEveryScale_data()
{
    QTest::addColumn<int>("unit"); // the chart's, years to minutes, when the file is read
    QTest::addColumn<QString>("lag"); // tenths of a minute
    QTest::addColumn<QString>("start"); // of the successor
    const QStringList scales = { "years", "quarters", "months", "weeks", "days", "hours", "minutes" };
    for (int unit = TLTaskInfo::Year; unit <= TLTaskInfo::Minute; ++unit) {
        const QByteArray scale = scales.at(unit).toLatin1();
        QTest::addRow("a day at %s", scale.constData()) << unit << "4800"
                                                        << "2026-03-04T08:00:00";
        QTest::addRow("two days at %s", scale.constData()) << unit << "9600"
                                                           << "2026-03-05T08:00:00";
        QTest::addRow("half a day at %s", scale.constData()) << unit << "2400"
                                                             << "2026-03-03T12:30:00";
    }
}

// A lag read from a file counts working days whatever unit the chart draws: the successor lands
// where it lands at days.
void TestOpenLinks::lagsCountWorkingDaysAtEveryScale()
{
    QFETCH(int, unit);
    QFETCH(QString, lag);
    QFETCH(QString, start);
    const QString link = QStringLiteral("<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type>"
                                        "<LinkLag>%1</LinkLag><LagFormat>7</LagFormat></PredecessorLink>")
                             .arg(lag);
    TLDocument doc;
    // As zooming to the unit leaves the chart: its upper row one unit coarser.
    doc.m_majorUnit = qMax(unit - 1, 0);
    doc.m_minorUnit = doc.m_majorUnit == 0 ? unit : 0;
    QVERIFY(doc.loadFromXml(write(msProject(msTask(1, 2, 2) + msTask(2, 2, 2, {}, link)))));
    QCOMPARE(doc.getMinorUnit(), unit);
    const QString again = m_dir.filePath(QStringLiteral("scaled.xml"));
    QVERIFY(doc.saveXml(again, true, false));
    QCOMPARE(xpath(again,
                 QStringLiteral("//*[local-name()='Task'][*[local-name()='UID']='2']/*[local-name()='Start']/text()")),
        QStringList { start });
}

void TestOpenLinks::lagsPastTaskTimeHoldTheTaskThere_data()
{
    QTest::addColumn<QString>("lag"); // tenths of a minute
    QTest::addColumn<QString>("minutesPerDay"); // empty: the element is left out
    QTest::addColumn<QDate>("start"); // of the successor
    const QDate last(2106, 2, 7);
    // Two hundred thousand days: past 2106, inside the dates a day can have.
    QTest::newRow("past the last day") << "1000000000" << QString() << last;
    // More days than a date can step over; more than a 64-bit count of them.
    QTest::newRow("past every date") << "1e16" << QString() << last;
    QTest::newRow("past a 64-bit count of days") << "4.5e22" << QString() << last;
    QTest::newRow("far past a 64-bit count of days") << "1e23" << QStringLiteral("480") << last;
    // Days of a thousandth of a minute, which a file may declare.
    QTest::newRow("tiny days") << "9e16" << QStringLiteral("0.001") << last;
    QTest::newRow("tiny days, past a 64-bit count") << "1e17" << QStringLiteral("0.001") << last;
    QTest::newRow("tiny days, one of lag") << "0.01" << QStringLiteral("0.001") << QDate(2026, 3, 4);
}

// A lag longer than task time holds its task where task time ends, as a chain of links
// that runs past it does.
void TestOpenLinks::lagsPastTaskTimeHoldTheTaskThere()
{
    QFETCH(QString, lag);
    QFETCH(QString, minutesPerDay);
    QFETCH(QDate, start);
    const QString link = QStringLiteral("<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type>"
                                        "<LinkLag>%1</LinkLag><LagFormat>7</LagFormat></PredecessorLink>")
                             .arg(lag);
    QString text = msProject(msTask(1, 2, 2) + msTask(2, 2, 2, {}, link));
    if (!minutesPerDay.isEmpty())
        text.replace(
            QStringLiteral("<Tasks>"), QStringLiteral("<MinutesPerDay>%1</MinutesPerDay><Tasks>").arg(minutesPerDay));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(text)));
    const TLTaskInfo *successor = doc.getTaskInfoAt(1);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(successor->Start).date(), start);
    const bool held = start.year() == 2106;
    QCOMPARE(successor->Finish == UINT_MAX, held);
    QCOMPARE(doc.takeNotice().heldTasks, held ? QStringList({ "T2" }) : QStringList());

    // Written back with the lag as it was read; read again, the task stays where it is.
    const QString again = m_dir.filePath(QStringLiteral("past.xml"));
    QVERIFY(doc.saveXml(again, true, false));
    TLDocument back;
    QVERIFY(back.loadFromXml(again));
    QCOMPARE(back.getTaskInfoAt(1)->Start, successor->Start);
    QCOMPARE(back.getTaskInfoAt(1)->looseLinkFrom(back.getTaskInfoAt(0))->lag, lag);
}

void TestOpenLinks::zeroLagsKeepTheirFormat_data()
{
    QTest::addColumn<QString>("read"); // the link's LinkLag and LagFormat elements
    QTest::addColumn<QString>("written"); // LinkLag/LagFormat
    QTest::newRow("days") << "<LinkLag>0</LinkLag><LagFormat>7</LagFormat>" << QStringLiteral("0/7");
    QTest::newRow("elapsed days") << "<LinkLag>0</LinkLag><LagFormat>8</LagFormat>" << QStringLiteral("0/8");
    QTest::newRow("hours, lag written as a decimal")
        << "<LinkLag>0.0</LinkLag><LagFormat>5</LagFormat>" << QStringLiteral("0.0/5");
    QTest::newRow("format only") << "<LagFormat>7</LagFormat>" << QStringLiteral("0/7");
    // As a link made here is written.
    QTest::newRow("no format") << "<LinkLag>0</LinkLag>" << QStringLiteral("0/0");
}

// A link without lag is written back with the lag format it was read with, and still
// places its task right after the predecessor.
void TestOpenLinks::zeroLagsKeepTheirFormat()
{
    QFETCH(QString, read);
    QFETCH(QString, written);
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    const QString link
        = QStringLiteral("<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type>%1</PredecessorLink>")
              .arg(read);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(msProject(msTask(1, 2, 2) + msTask(2, 2, 2, {}, link)))));
    QCOMPARE(startDays(doc), QList<int>({ 2, 3 }));
    const QString again = m_dir.filePath(QStringLiteral("zero.xml"));
    QVERIFY(doc.saveXml(again, true, false));
    const QString field = QStringLiteral("//*[local-name()='PredecessorLink']/*[local-name()='%1']/text()");
    QCOMPARE(xpath(again, field.arg(QLatin1String("LinkLag"))).join(QString()) + QLatin1Char('/')
            + xpath(again, field.arg(QLatin1String("LagFormat"))).join(QString()),
        written);
    TLDocument back;
    QVERIFY(back.loadFromXml(again));
    QCOMPARE(startDays(back), startDays(doc));
}

namespace {
// No task before its predecessor, none before the chain's first day (a wrap lands in 1970).
QString brokenChain(const TLDocument &doc, unsigned int firstDay)
{
    for (const TLTaskInfo *t : doc.taskList()) {
        if (t->Start < firstDay || t->Finish < t->Start)
            return t->Name + QStringLiteral(" wraps");
        for (unsigned int id : t->Predecessors) {
            if (t->Start < doc.getTaskInfoByID(id)->Finish)
                return t->Name + QStringLiteral(" starts before its predecessor ends");
        }
    }
    return QString();
}
} // namespace

// Held at the end of task time, the chain's bars step as the header's cells do, one cell a
// day, and the held ones end inside the last cell; with no slack anywhere, every task of the
// chain is critical (counted back from the held finish, the first three showed a day).
void TestOpenLinks::heldChainKeepsTheScaleAndItsCriticalPath()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(QStringLiteral(TAVLO_TEST_DIR "/data/chainpast2106.xml")));
    const TLTaskCollection *axis = doc.m_taskCollection;
    QCOMPARE(doc.getMinorUnit(), int(TLTaskInfo::Day));
    QVERIFY(axis->dayDateList.size() > 0);
    const double cell = double(axis->totalWidth) / axis->dayDateList.size();
    const QList<TLTaskInfo *> &tasks = doc.taskList();
    QCOMPARE(tasks.size(), 7);
    for (int i = 1; i < 5; ++i) {
        const double step = tasks.at(i)->BarBegin.x() - tasks.at(i - 1)->BarBegin.x();
        QVERIFY2(qAbs(step - cell) < 1e-6,
            qPrintable(QStringLiteral("%1 steps %2, a cell is %3").arg(tasks.at(i)->Name).arg(step).arg(cell)));
    }
    for (const TLTaskInfo *task : tasks)
        QVERIFY2(task->BarEnd.x() <= axis->totalWidth, qPrintable(task->Name));

    doc.updateAllTaskEarlyLate();
    QStringList critical;
    for (const TLTaskInfo *task : tasks) {
        if (task->CriticalPath)
            critical << task->Name;
    }
    QCOMPARE(critical, QStringList({ "Task 1", "Task 2", "Task 3", "Task 4", "Task 5", "Task 6", "Task 7" }));
    QCOMPARE(tasks.at(0)->LateStart, tasks.at(0)->Start);
}

void TestOpenLinks::chainPastTheLastTimeIsHeld()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(QStringLiteral(TAVLO_TEST_DIR "/data/chainpast2106.xml")));
    QCOMPARE(brokenChain(doc, unsigned(QDateTime(QDate(2106, 2, 1), QTime(0, 0)).toSecsSinceEpoch())), QString());
    // Five fit in the week; the two that would pass the last time are held there, and said once.
    QCOMPARE(startDays(doc), QList<int>({ 1, 2, 3, 4, 5, 7, 7 }));
    QCOMPARE(doc.takeNotice().heldTasks, QStringList({ "Task 6", "Task 7" }));
    QVERIFY(doc.takeNotice().isEmpty());
    // Written and read again, the held tasks stay where they are held.
    const QString again = m_dir.filePath(QStringLiteral("held.xml"));
    QVERIFY(doc.saveXml(again, true, false));
    TLDocument back;
    QVERIFY(back.loadFromXml(again));
    QCOMPARE(brokenChain(back, unsigned(QDateTime(QDate(2106, 2, 1), QTime(0, 0)).toSecsSinceEpoch())), QString());
    QCOMPARE(startDays(back), startDays(doc));

    // Two thousand one-day tasks from 2100: the chain reaches the end of task time.
    QString tasks;
    for (int i = 1; i <= 2000; ++i) {
        tasks += QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>1</OutlineLevel>"
                                "<Start>2100-01-04T08:00:00</Start><Finish>2100-01-04T17:00:00</Finish>%2</Task>")
                     .arg(i)
                     .arg(i > 1 ? QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID>"
                                                 "<Type>1</Type></PredecessorLink>")
                                      .arg(i - 1)
                                : QString());
    }
    TLDocument long2100;
    QVERIFY(long2100.loadFromXml(write(msProject(tasks))));
    QCOMPARE(brokenChain(long2100, unsigned(QDateTime(QDate(2100, 1, 4), QTime(0, 0)).toSecsSinceEpoch())), QString());
    const QStringList held = long2100.takeNotice().heldTasks;
    QVERIFY(!held.isEmpty());
    QCOMPARE(held.last(), QStringLiteral("T2000"));
    QCOMPARE(long2100.getTaskInfoAt(2000 - held.size() - 1)->Finish < UINT_MAX, true);
    QCOMPARE(long2100.getTaskInfoAt(2000 - held.size())->Finish, UINT_MAX);
}

void TestOpenLinks::droppedLoopLinksAreNamedOnce()
{
    using namespace ScheduleFixture;
    TLDocument fromXml;
    QVERIFY(fromXml.loadFromXml(QStringLiteral(TAVLO_TEST_DIR "/data/linkloop.xml")));
    const TLDocumentBase::Notice xmlNotice = fromXml.takeNotice();
    // The link the file lists last closes the loop; the other links stay.
    QCOMPARE(xmlNotice.droppedLinks, QStringList({ QStringLiteral("Task 2 \u2192 Task 1") }));
    QVERIFY(xmlNotice.heldTasks.isEmpty());
    QVERIFY(fromXml.takeNotice().isEmpty());
    QCOMPARE(fromXml.getTaskInfoAt(0)->Predecessors, QList<unsigned int>());
    QCOMPARE(fromXml.getTaskInfoAt(1)->Predecessors, QList<unsigned int>({ 1 }));
    QCOMPARE(fromXml.getTaskInfoAt(2)->Predecessors, QList<unsigned int>({ 2 }));

    // A package written with a loop (no edit can make one) is told the same way.
    TLDocument looped;
    TLTaskInfo *a = addTask(looped, 1, day(8), day(9));
    TLTaskInfo *b = addTask(looped, 2, day(9), day(10));
    link(a, b);
    link(b, a);
    const QString path = m_dir.filePath(QStringLiteral("loop.tlpx"));
    QVERIFY(looped.saveTo(path, false, true));
    TLDocument fromPackage;
    QVERIFY(fromPackage.loadFromFile(path));
    QCOMPARE(fromPackage.takeNotice().droppedLinks, QStringList({ QStringLiteral("Task 2 \u2192 Task 1") }));
    QVERIFY(fromPackage.takeNotice().isEmpty());
}

QTEST_MAIN(TestOpenLinks)
#include "tst_openlinks.moc"

void TestOpenLinks::editsKeepTheFilesLags_data()
{
    QTest::addColumn<int>("edited"); // the task edited, by its UID
    QTest::addColumn<int>("days"); // its new duration, in working days
    QTest::addColumn<QList<int>>("starts"); // each task's first day after the edit

    // T1 (Mon 2nd) -> a day's lag -> T2 (Wed 4th) -> T3 (Thu 5th).
    QTest::newRow("the predecessor longer") << 1 << 2 << QList<int> { 2, 5, 6 };
    QTest::newRow("the predecessor a week") << 1 << 5 << QList<int> { 2, 10, 11 };
    QTest::newRow("the successor longer") << 2 << 2 << QList<int> { 2, 4, 6 };
}

// An edit holds a task behind its predecessor by the same rule opening did: the lag read
// from the file, in working days, and not the predecessor's finish alone. A full recompute
// afterwards finds nothing to move.
void TestOpenLinks::editsKeepTheFilesLags()
{
    QFETCH(int, edited);
    QFETCH(int, days);
    QFETCH(QList<int>, starts);
    const QString lag = QStringLiteral("<Type>1</Type><LinkLag>4800</LinkLag><LagFormat>7</LagFormat>");
    const QString link
        = QStringLiteral("<PredecessorLink><PredecessorUID>1</PredecessorUID>%1</PredecessorLink>").arg(lag);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(msProject(msTask(1, 2, 2) + msTask(2, 4, 4, {}, link) + msTask(3, 5, 5, { 2 })))));
    QCOMPARE(startDays(doc), QList<int>({ 2, 4, 5 }));
    TLTaskInfo *task = doc.taskList().value(edited - 1);
    QVERIFY(task);
    QVERIFY(TLTaskEdits::setDuration(&doc, task, days) != 0);
    QCOMPARE(startDays(doc), starts);
    doc.rescheduleAll(false);
    QCOMPARE(startDays(doc), starts);
}
