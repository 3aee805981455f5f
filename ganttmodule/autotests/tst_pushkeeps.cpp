// What a push keeps of the plan: a moved task's working time across the midday break,
// a successor exactly at its predecessor's finish (to the second, at every scale), the
// lag the link settings keep, and a split bar's gaps inside it.
#include "costfixture.h"
#include "document/taskedits.h"
#include "document/tlbaredits.h"
#include "document/tldocument.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "schedulefixture.h"
#include "testsupport/tleditroutes.h"
#include "testsupport/tlprojectgenerator.h"

#include <QTemporaryDir>
#include <QtTest>

using ScheduleFixture::link;
using ScheduleFixture::LinkSettings;
using ScheduleFixture::text;

namespace {
unsigned int clockAt(const QDate &date, int hour, int minute = 0, int second = 0)
{
    return unsigned(QDateTime(date, QTime(hour, minute, second)).toSecsSinceEpoch());
}

// Midnight of a date of December 2026, the month the link-setting plans are laid in.
unsigned int december(int d) { return clockAt(QDate(2026, 12, d), 0); }

// Task time of a clock time on the default working day (08:00-12:00, 13:00-17:00).
unsigned int taskAt(TLDocument &doc, const QDate &date, int hour, int minute = 0, int second = 0)
{
    return TLTaskInfo::secsHourTransDay(&doc, clockAt(date, hour, minute, second));
}

QString clockText(TLDocument &doc, unsigned int t)
{
    return QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(&doc, t)).toString(QStringLiteral("MM-dd HH:mm"));
}

void setScale(TLDocument &doc, int unit)
{
    doc.m_autoZoom = false;
    doc.m_majorUnit = 0;
    doc.m_minorUnit = unit;
    doc.m_taskCollection->updateRageAndTaskPoint();
}

bool isWorkingDate(TLDocument &doc, const QDate &date)
{
    return TLTaskInfo::isWorkday(&doc, QDateTime(date, QTime(0, 0))) != 0;
}

// A task time one working day later, at the same place in its day; a finish (the end of
// its last second's date) the same, on the next working date.
unsigned int oneWorkingDayLater(TLDocument &doc, unsigned int t, bool finish)
{
    const QDateTime c = QDateTime::fromSecsSinceEpoch(qint64(finish ? t - 1 : t));
    const qint64 offset = qint64(t) - QDateTime(c.date(), QTime(0, 0)).toSecsSinceEpoch();
    QDate next = c.date().addDays(1);
    for (int guard = 0; guard < 400 && !isWorkingDate(doc, next); ++guard)
        next = next.addDays(1);
    return unsigned(QDateTime(next, QTime(0, 0)).toSecsSinceEpoch() + offset);
}

// Every link of the plan: the successor starts at its predecessor's finish, to the second,
// or where work starts again when that finish ends the last working day before days off.
QString brokenLink(TLDocument &doc)
{
    for (const TLTaskInfo *task : doc.taskList()) {
        for (unsigned int id : task->Predecessors) {
            const TLTaskInfo *p = doc.getTaskInfoByID(id);
            if (!p)
                continue;
            QDateTime at = QDateTime::fromSecsSinceEpoch(p->Finish);
            while (!isWorkingDate(doc, at.date()))
                at = QDateTime(at.date().addDays(1), QTime(0, 0));
            if (task->Start != unsigned(at.toSecsSinceEpoch()))
                return QStringLiteral("%1 ends %2, %3 starts %4")
                    .arg(p->Name, text(p->Finish), task->Name, text(task->Start));
        }
    }
    return QString();
}

// A working day of 08:00-12:00 and 13:00-16:00: a window of eight clock hours, so that a
// clock second is three seconds of task time.
void workSevenHours(TLDocument &doc)
{
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(8 * 3600, 12 * 3600));
    doc.m_dayTimes.append(new TLDayTime(13 * 3600, 16 * 3600));
}

const QStringList scaleNames = { "years", "quarters", "months", "weeks", "days", "hours", "minutes" };

// One row a scale of the chart, years to minutes, in a column "unit".
void addScaleRows()
{
    QTest::addColumn<int>("unit");
    for (int unit = TLTaskInfo::Year; unit <= TLTaskInfo::Minute; ++unit)
        QTest::newRow(qPrintable(scaleNames.at(unit))) << unit;
}
} // namespace

class TestPushKeeps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ScheduleFixture::fillVocabulary();
        CostFixture::fillVocabulary();
    }
    void workingTimeAcrossTheBreak_data();
    void workingTimeAcrossTheBreak();
    void projectXmlChainToTheSecond();
    void longChainAtEveryScale_data();
    void longChainAtEveryScale();
    void linkSettings_data();
    void linkSettings();
    void shiftAllKeepsGapAtStart();
    void keptIntervalOnEveryRoute_data();
    void keptIntervalOnEveryRoute();
    void keptIntervalWhenAPredecessorEndsEarlier();
    void keptIntervalBehindASummaryThatStays();
    void keptIntervalBehindASummaryThatSpansAsItDid();
    void keptIntervalBehindASummaryLeftWithoutSubTasks();
    void keptLagRoundsHalfTenthsUp();
    void movedDelayDragHeldBackMovesNothing();
    void elapsedUnitKeepsItsSpan_data();
    void elapsedUnitKeepsItsSpan();
    void fileLagToTheSecond();
    void typedStartAtEveryScale_data();
    void typedStartAtEveryScale();
    void movedTaskKeepsDuration_data();
    void movedTaskKeepsDuration();
    void newHoursKeepASubTaskAtItsPredecessor();
    void summaryLeftWithoutSubTasksWorksItsDuration_data();
    void summaryLeftWithoutSubTasksWorksItsDuration();
    void taskOffTheMinuteKeepsItsDuration_data();
    void taskOffTheMinuteKeepsItsDuration();
    void keptIntervalOfAPredecessorNotMoved_data();
    void keptIntervalOfAPredecessorNotMoved();
    void keptIntervalToTheSecond_data();
    void keptIntervalToTheSecond();
    void pushKeepsStoredDurations_data();
    void pushKeepsStoredDurations();
    void farHolidayMovesNothing_data();
    void farHolidayMovesNothing();
    void typedDurationLandsExactly_data();
    void typedDurationLandsExactly();
    void keptIntervalAfterAMilestoneTyped_data();
    void keptIntervalAfterAMilestoneTyped();
    void keptIntervalFromAMilestoneGivenWork_data();
    void keptIntervalFromAMilestoneGivenWork();
    void holidayUnderATaskLaysItToTheSecond();
};

void TestPushKeeps::workingTimeAcrossTheBreak_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("typedStart"); // else A's duration typed
    for (int unit = TLTaskInfo::Year; unit <= TLTaskInfo::Minute; ++unit) {
        const QByteArray scale = scaleNames.at(unit).toLatin1();
        QTest::addRow("start typed at %s", scale.constData()) << unit << true;
        QTest::addRow("duration typed at %s", scale.constData()) << unit << false;
    }
}

// A 08:00-10:00, B 10:00-12:00, C 13:00-14:00, linked in a row: A one hour later (or an
// hour longer) pushes B over the break, which keeps its two working hours, and C after it.
void TestPushKeeps::workingTimeAcrossTheBreak()
{
    QFETCH(int, unit);
    QFETCH(bool, typedStart);
    TLDocument doc;
    const QDate mon(2024, 1, 8);
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, taskAt(doc, mon, 8), taskAt(doc, mon, 10));
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 2, taskAt(doc, mon, 10), taskAt(doc, mon, 12));
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 3, taskAt(doc, mon, 13), taskAt(doc, mon, 14));
    for (TLTaskInfo *task : { a, b, c }) {
        task->DurationUnits = TLTaskInfo::Hour;
        task->DurationSecs = TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, TLTaskInfo::Hour);
        CostFixture::assign(task, QStringLiteral("R%1").arg(task->ID), 0, 10.0);
        task->updateCostAndWork(&doc);
    }
    link(a, b);
    link(b, c);
    setScale(doc, unit);
    QCOMPARE(b->DurationSecs, 7200u);
    const double bWork = b->Work;
    const double bCost = b->Cost;
    if (typedStart)
        QVERIFY(TLTaskEdits::setStart(&doc, a, QDateTime(mon, QTime(9, 0))));
    else
        QVERIFY(TLTaskEdits::setDuration(&doc, a, 3.0));
    QCOMPARE(clockText(doc, a->Finish), QStringLiteral("01-08 11:00"));
    QCOMPARE(clockText(doc, b->Start), QStringLiteral("01-08 11:00"));
    QCOMPARE(clockText(doc, b->Finish), QStringLiteral("01-08 14:00"));
    QCOMPARE(b->DurationSecs, 7200u);
    QCOMPARE(b->Work, bWork);
    QCOMPARE(b->Cost, bCost);
    QCOMPARE(clockText(doc, c->Start), QStringLiteral("01-08 14:00"));
    QCOMPARE(clockText(doc, c->Finish), QStringLiteral("01-08 15:00"));
    QCOMPARE(c->DurationSecs, 3600u);
    // The full recompute lays the plan where the edit did.
    const unsigned int bStart = b->Start;
    const unsigned int bFinish = b->Finish;
    doc.rescheduleAll();
    QCOMPARE(text(b->Start), text(bStart));
    QCOMPARE(text(b->Finish), text(bFinish));
    QCOMPARE(b->DurationSecs, 7200u);
}

// Times to the second, as Project XML carries them: a chain of eight tasks of 1 h 7 min
// 30 s, its head moved one working day, is moved whole, every link kept to the second.
void TestPushKeeps::projectXmlChainToTheSecond()
{
    QString tasks;
    QDateTime at(QDate(2026, 3, 2), QTime(8, 0));
    for (int uid = 1; uid <= 8; ++uid) {
        QDateTime end = at.addSecs(3600 + 450);
        if (at.time() < QTime(12, 0) && end.time() > QTime(12, 0))
            end = end.addSecs(3600);
        const QString link = uid == 1 ? QString()
                                      : QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID>"
                                                       "<Type>1</Type></PredecessorLink>")
                                            .arg(uid - 1);
        tasks += QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>1</OutlineLevel>"
                                "<Start>%2</Start><Finish>%3</Finish><Duration>PT1H7M30S</Duration>%4</Task>")
                     .arg(uid)
                     .arg(at.toString(Qt::ISODate), end.toString(Qt::ISODate), link);
        at = end;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chain.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                              "<DefaultStartTime>08:00:00</DefaultStartTime>"
                              "<DefaultFinishTime>17:00:00</DefaultFinishTime><Tasks><Task><UID>0</UID><ID>0</ID>"
                              "<Name>Project</Name><OutlineLevel>0</OutlineLevel></Task>%1</Tasks></Project>")
                   .arg(tasks)
                   .toUtf8());
    file.close();
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    QCOMPARE(doc.taskCount(), 8);
    QCOMPARE(brokenLink(doc), QString());
    QList<QPair<unsigned int, unsigned int>> dates;
    for (const TLTaskInfo *task : doc.taskList())
        dates.append({ task->Start, task->Finish });
    TLTaskInfo *head = doc.taskList().constFirst();
    QVERIFY(TLTaskEdits::setStart(&doc, head, QDateTime(QDate(2026, 3, 3), QTime(8, 0))));
    QCOMPARE(brokenLink(doc), QString());
    for (int i = 0; i < doc.taskCount(); ++i) {
        const TLTaskInfo *task = doc.taskList().at(i);
        QCOMPARE(text(task->Start), text(oneWorkingDayLater(doc, dates.at(i).first, false)));
        QCOMPARE(text(task->Finish), text(oneWorkingDayLater(doc, dates.at(i).second, true)));
    }
}

void TestPushKeeps::longChainAtEveryScale_data() { addScaleRows(); }

// A chain of 2,000 eighth-day tasks, its head typed one working day later: its last task
// finishes exactly one working day later, at every scale.
void TestPushKeeps::longChainAtEveryScale()
{
    QFETCH(int, unit);
    TLDocument doc;
    TLProjectGenerator::Options options;
    options.chain = true;
    options.resourceCount = 0;
    options.leafDurationSecs = 86400 / 8;
    TLProjectGenerator(7, 2000, options).generate(doc);
    while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
        doc.m_rowColumn->m_rowHeights.append(24.0);
    setScale(doc, unit);
    TLTaskInfo *head = doc.taskList().constFirst();
    TLTaskInfo *last = doc.taskList().constLast();
    const unsigned int finish = last->Finish;
    const unsigned int start = oneWorkingDayLater(doc, head->Start, false);
    QVERIFY(
        TLTaskEdits::setStart(&doc, head, QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(&doc, start))));
    QCOMPARE(text(head->Start), text(start));
    QCOMPARE(text(last->Finish), text(oneWorkingDayLater(doc, finish, true)));
    QCOMPARE(brokenLink(doc), QString());
}

void TestPushKeeps::linkSettings_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("delay");
    QTest::addColumn<double>("lag"); // working days typed in the link panel
    QTest::addColumn<double>("duration"); // A's new duration, working days (3 before)
    QTest::addColumn<QDate>("expected"); // B's start
    // A starts Wednesday 12/16/2026 and takes three days: it ends with Friday, and B starts
    // on Monday 12/21, or with a lag of two days on Wednesday 12/23.
    const QDate pushed(2026, 12, 24); // behind A's new finish, a lag typed once being a gap
    struct Row
    {
        const char *name;
        double lag;
        double duration;
        QDate neither, keep, delay, both;
    };
    const Row rows[] = {
        { "later past it", 2, 6, pushed, QDate(2026, 12, 28), pushed, QDate(2026, 12, 28) },
        { "later short of it", 2, 4, QDate(2026, 12, 23), QDate(2026, 12, 24), QDate(2026, 12, 23),
            QDate(2026, 12, 24) },
        { "earlier, lag", 2, 2, QDate(2026, 12, 23), QDate(2026, 12, 22), QDate(2026, 12, 23), QDate(2026, 12, 22) },
        { "earlier, no lag", 0, 2, QDate(2026, 12, 21), QDate(2026, 12, 18), QDate(2026, 12, 18), QDate(2026, 12, 18) },
        { "later, no lag", 0, 6, pushed, pushed, pushed, pushed },
    };
    for (const Row &row : rows) {
        QTest::addRow("%s, neither", row.name) << false << false << row.lag << row.duration << row.neither;
        QTest::addRow("%s, keep", row.name) << true << false << row.lag << row.duration << row.keep;
        QTest::addRow("%s, delay", row.name) << false << true << row.lag << row.duration << row.delay;
        QTest::addRow("%s, both", row.name) << true << true << row.lag << row.duration << row.both;
    }
}

// A's duration typed, B linked after it with a lag typed in the link panel, for each
// combination of the two link settings.
void TestPushKeeps::linkSettings()
{
    QFETCH(bool, keep);
    QFETCH(bool, delay);
    QFETCH(double, lag);
    QFETCH(double, duration);
    QFETCH(QDate, expected);
    TLDocument doc;
    const unsigned int wed = clockAt(QDate(2026, 12, 16), 0);
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, wed, TLTaskInfo::backwardsDateTime(&doc, wed, 3, TLTaskInfo::Day));
    const unsigned int mon = clockAt(QDate(2026, 12, 21), 0);
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 2, mon, TLTaskInfo::backwardsDateTime(&doc, mon, 1, TLTaskInfo::Day));
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    {
        // As the link panel takes a lag: the successor moved to that working time after the
        // finish (with the settings off, which would move the predecessor along).
        const LinkSettings off(false, false);
        if (lag != 0)
            TLTaskEdits::applyStart(&doc, b, TLTaskInfo::backwardsDateTime(&doc, a->Finish, lag, TLTaskInfo::Day));
    }
    QCOMPARE(text(b->Start), text(clockAt(lag != 0 ? QDate(2026, 12, 23) : QDate(2026, 12, 21), 0)));
    const LinkSettings settings(keep, delay);
    QVERIFY(TLTaskEdits::setDuration(&doc, a, duration));
    QCOMPARE(text(b->Start), text(clockAt(expected, 0)));
    QCOMPARE(b->DurationSecs, 86400u);
    QVERIFY(b->Start >= a->Finish);
}

// Shift All moves a gap that opens where its task starts with the task, by working time:
// it stays inside the bar, at its start, and keeps its working length.
void TestPushKeeps::shiftAllKeepsGapAtStart()
{
    TLDocument doc;
    // From Friday 12 January, the gap on Friday and Monday: work Tuesday and Wednesday.
    TLTaskInfo *task = ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(12), ScheduleFixture::day(18));
    task->SplitPointList = { ScheduleFixture::day(12), ScheduleFixture::day(16) };
    task->DurationSecs = 2 * 86400;
    setScale(doc, TLTaskInfo::Day);
    QVERIFY(TLTaskEdits::shiftAll(&doc, 1.0));
    QCOMPARE(text(task->Start), text(ScheduleFixture::day(15)));
    QCOMPARE(task->SplitPointList.size(), 2);
    QCOMPARE(text(task->SplitPointList.at(0)), text(ScheduleFixture::day(15)));
    QCOMPARE(text(task->SplitPointList.at(1)), text(ScheduleFixture::day(17)));
    QCOMPARE(text(task->Finish), text(ScheduleFixture::day(19)));
}

void TestPushKeeps::keptIntervalOnEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QDate>("expected"); // C's start
    // X Monday 12/14/2026 one day, A after it three days (Tuesday to Thursday), C after A
    // with three days between (Friday, Monday and Tuesday free): C starts Wednesday 12/23.
    // X two days longer pushes A to Thursday-Monday; C keeps its three days: Friday 12/25.
    QTest::newRow("a predecessor pushed along") << "x duration" << QDate(2026, 12, 25);
    // Z (Monday to Wednesday) linked before A pushes A to Thursday-Monday as well, by the
    // forward pass: C still keeps its three days.
    QTest::newRow("a predecessor pushed by a new link") << "link z to a" << QDate(2026, 12, 25);
    // Linking X to C as well makes a new link, which has no interval to keep: C stays.
    QTest::newRow("a new link") << "link x to c" << QDate(2026, 12, 23);
    // A made a summary by indenting Y (Friday and Monday) under it: A now ends with Monday
    // 12/21, and C follows three days after that, on Friday.
    QTest::newRow("a predecessor made a summary") << "indent" << QDate(2026, 12, 25);
}

// With "Keep the time interval between linked tasks unchanged", the lag a successor had
// behind its predecessor's finish is kept however the finish moved later.
void TestPushKeeps::keptIntervalOnEveryRoute()
{
    QFETCH(QString, route);
    QFETCH(QDate, expected);
    const LinkSettings settings(true, false);
    TLDocument doc;
    const auto day = december;
    TLTaskInfo *x = ScheduleFixture::addTask(doc, 1, day(14), day(15));
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 2, day(15), day(18));
    TLTaskInfo *y = ScheduleFixture::addTask(doc, 3, day(18), day(22));
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 4, day(23), day(24));
    TLTaskInfo *z = ScheduleFixture::addTask(doc, 5, day(14), day(17));
    link(x, a);
    link(a, c);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(text(c->Start), text(day(23)));
    if (route == QLatin1String("x duration")) {
        QVERIFY(TLTaskEdits::setDuration(&doc, x, 3.0));
        QCOMPARE(text(a->Start), text(day(17)));
    } else if (route == QLatin1String("link z to a")) {
        QVERIFY(TLTaskEdits::link(&doc, { z, a }));
        QCOMPARE(text(a->Start), text(day(17)));
    } else if (route == QLatin1String("link x to c")) {
        QVERIFY(TLTaskEdits::link(&doc, { x, y }));
        QCOMPARE(text(y->Start), text(day(18)));
        QVERIFY(TLTaskEdits::link(&doc, { x, c }));
    } else {
        QVERIFY(TLTaskEdits::indent(&doc, { doc.getPosByID(y->ID) }));
        QVERIFY(a->isParent());
        QCOMPARE(text(a->Finish), text(day(22)));
    }
    QCOMPARE(text(c->Start), text(clockAt(expected, 0)));
    QCOMPARE(c->DurationSecs, 86400u);
}

// The kept interval is working time both ways: a predecessor that ends earlier takes its
// successor back by the working time it lost, the weekend between left out.
void TestPushKeeps::keptIntervalWhenAPredecessorEndsEarlier()
{
    const LinkSettings settings(true, false);
    TLDocument doc;
    const auto day = [](int d) { return QDate(2026, 12, d); };
    // A Tuesday 12/15 to Monday 12/21, five working days; C starts half a working day later
    // (Tuesday 08:00-12:00) and is one day long.
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, clockAt(day(15), 0), clockAt(day(22), 0));
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 2, taskAt(doc, day(22), 13), taskAt(doc, day(23), 13));
    link(a, c);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(clockText(doc, c->Start), QStringLiteral("12-22 13:00"));
    const unsigned int duration = c->DurationSecs;
    // A four days long ends with Friday: C starts half a working day after it, on Monday at
    // 13:00 (three calendar days earlier would be Friday, inside A), and keeps its day.
    QVERIFY(TLTaskEdits::setDuration(&doc, a, 4.0));
    QCOMPARE(text(a->Finish), text(clockAt(day(19), 0)));
    QCOMPARE(clockText(doc, c->Start), QStringLiteral("12-21 13:00"));
    // Its day's work is done at Tuesday's midday break.
    QCOMPARE(clockText(doc, c->Finish), QStringLiteral("12-22 12:00"));
    QCOMPARE(c->DurationSecs, duration);
}

// A summary dragged earlier whose sub-task its predecessor holds where it is spans that
// sub-task again, where it was: its successor, pulled along while the summary was dragged,
// stays where its kept interval has it, and the drag changes nothing.
void TestPushKeeps::keptIntervalBehindASummaryThatStays()
{
    const LinkSettings settings(true, false);
    TLDocument doc;
    const auto day = december;
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, day(14), day(16));
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 2, day(16), day(17));
    TLTaskInfo *x = ScheduleFixture::addTask(doc, 3, day(16), day(17));
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 4, day(21), day(22));
    setScale(doc, TLTaskInfo::Day);
    QVERIFY(TLTaskEdits::indent(&doc, { doc.getPosByID(x->ID) }));
    QVERIFY(s->isParent());
    link(p, x);
    link(s, c);
    doc.rescheduleAll();
    QCOMPARE(text(s->Start), text(day(16)));
    QCOMPARE(text(c->Start), text(day(21)));
    TLEditRoutes::layBars(&doc);
    QCOMPARE(TLEditRoutes::moveBar(&doc, s, day(15), false), unsigned(TLChange::None));
    QCOMPARE(text(s->Start), text(day(16)));
    QCOMPARE(text(x->Start), text(day(16)));
    QCOMPARE(text(c->Start), text(day(21)));
}

// S {A (Mon 14 - Wed 16), B (Mon 14 - Sat 19)} -> C (Mon 21, right after S). Both rows deleted:
// B goes first and S spans A alone, then A, and S is a task of A's span, ending Wednesday. With
// the interval kept, C follows S's new finish, as it follows any finish moved earlier; without
// it, C stays. C stayed in both: S no longer a summary, nothing compared it with C again.
void TestPushKeeps::keptIntervalBehindASummaryLeftWithoutSubTasks()
{
    for (const bool keep : { true, false }) {
        const LinkSettings settings(keep, false);
        TLDocument doc;
        const auto day = december;
        TLTaskInfo *s = ScheduleFixture::addTask(doc, 1, day(14), day(19));
        ScheduleFixture::addTask(doc, 2, day(14), day(16), s->ID);
        ScheduleFixture::addTask(doc, 3, day(14), day(19), s->ID);
        TLTaskInfo *c = ScheduleFixture::addTask(doc, 4, day(21), day(22));
        link(s, c);
        setScale(doc, TLTaskInfo::Day);
        doc.rescheduleAll();
        QCOMPARE(text(c->Start), text(day(21)));
        QVERIFY(TLTaskEdits::removeTasks(&doc, { doc.getPosByID(2), doc.getPosByID(3) }) != TLChange::None);
        QVERIFY(!s->isParent());
        QCOMPARE(text(s->Finish), text(day(16)));
        QCOMPARE(text(c->Start), text(keep ? day(16) : day(21)));
    }
}

// An indent of two rows: C goes under S, whose span grows to C's finish for as long as B,
// C's predecessor, has not yet taken M as its sub-task; then B spans M alone, C follows B's
// earlier finish with its lag kept, and S ends where it did. D, one working day behind S,
// was pushed by the span S had for a moment and comes back: S's finish did not move.
void TestPushKeeps::keptIntervalBehindASummaryThatSpansAsItDid()
{
    const LinkSettings settings(true, false);
    TLDocument doc;
    const auto day = december;
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 1, day(14), day(19));
    ScheduleFixture::addTask(doc, 2, day(14), day(19), s->ID);
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 3, day(15), day(17), s->ID);
    TLTaskInfo *m = ScheduleFixture::addTask(doc, 4, day(15), day(16), s->ID);
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 5, day(17), day(22));
    TLTaskInfo *d = ScheduleFixture::addTask(doc, 6, day(22), day(23));
    link(b, c);
    link(s, d);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(text(d->Start), text(day(22)));
    QVERIFY(TLTaskEdits::indent(&doc, { doc.getPosByID(m->ID), doc.getPosByID(c->ID) }));
    QVERIFY(b->isParent());
    QCOMPARE(c->ParentID, s->ID);
    QCOMPARE(text(b->Finish), text(day(16)));
    QCOMPARE(text(c->Start), text(day(16)));
    QCOMPARE(text(s->Finish), text(day(19)));
    QCOMPARE(text(d->Start), text(day(22)));
}

// The link panel shows a lag to a tenth of a working day, halves up: 0.35 of a day (2.8
// hours) is 0.4, not the 0.3 the double just below 0.35 would format to. The interval kept
// is the 2.8 hours themselves (it was kept as the 0.4 shown, 3.2 hours).
void TestPushKeeps::keptLagRoundsHalfTenthsUp()
{
    const LinkSettings settings(true, false);
    TLDocument doc;
    const auto day = [](int d) { return QDate(2026, 12, d); };
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, december(21), december(22));
    TLTaskInfo *c = ScheduleFixture::addTask(doc, 2, taskAt(doc, day(22), 10, 48), taskAt(doc, day(23), 10, 48));
    link(a, c);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(TLTaskCollection::linkLag(&doc, a->Finish, c->Start), 0.4);
    QVERIFY(TLTaskEdits::setDuration(&doc, a, 2.0));
    QCOMPARE(clockText(doc, c->Start), QStringLiteral("12-23 10:48"));
    QCOMPARE(TLTaskCollection::linkLag(&doc, a->Finish, c->Start), 0.4);
}

// With "Move the task and don't change the delay time", a bar dragged earlier than its
// predecessor's finish is held there, and the drag changes nothing: the predecessor that ends
// where it starts stays too. (It was sent to start at its own finish, a whole duration later,
// and pushed the dragged bar and its successor a day on.)
void TestPushKeeps::movedDelayDragHeldBackMovesNothing()
{
    const LinkSettings settings(false, true);
    TLDocument doc;
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, december(15), december(16));
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 2, december(16), december(17));
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 3, december(17), december(18));
    link(p, a);
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    TLEditRoutes::layBars(&doc);
    QCOMPARE(TLEditRoutes::moveBar(&doc, a, december(15), false), unsigned(TLChange::None));
    QCOMPARE(text(p->Start), text(december(15)));
    QCOMPARE(text(a->Start), text(december(16)));
    QCOMPARE(text(b->Start), text(december(17)));
}

void TestPushKeeps::elapsedUnitKeepsItsSpan_data()
{
    QTest::addColumn<bool>("shiftAll"); // else its predecessor typed longer
    QTest::newRow("pushed") << false;
    QTest::newRow("shift all") << true;
}

// A duration in months counts calendar days: moved four working days over a weekend, the
// task still spans its 30 days (by working time its finish would move six).
void TestPushKeeps::elapsedUnitKeepsItsSpan()
{
    QFETCH(bool, shiftAll);
    TLDocument doc;
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(5), ScheduleFixture::day(6));
    TLTaskInfo *m = ScheduleFixture::addTask(doc, 2, ScheduleFixture::day(8), ScheduleFixture::day(38));
    m->DurationUnits = TLTaskInfo::Month;
    m->DurationSecs = TLTaskInfo::durationSecs(&doc, m->Start, m->Finish, TLTaskInfo::Month);
    link(p, m);
    setScale(doc, TLTaskInfo::Day);
    const unsigned int span = m->DurationSecs;
    QCOMPARE(span, 30u * 86400u);
    if (shiftAll)
        QVERIFY(TLTaskEdits::shiftAll(&doc, 4.0));
    else
        QVERIFY(TLTaskEdits::setDuration(&doc, p, 5.0));
    QCOMPARE(text(m->Start), text(ScheduleFixture::day(12)));
    QCOMPARE(text(m->Finish), text(ScheduleFixture::day(42)));
    QCOMPARE(m->DurationSecs, span);
    doc.rescheduleAll();
    QCOMPARE(text(m->Finish), text(ScheduleFixture::day(42)));
}

// A lag read from Project XML is working time to the second: 1 h 7 min 30 s (an eighth of
// the file's nine-hour day) after a finish at 09:00, the successor (which the file starts
// too early) starts at 10:07:30 exactly.
void TestPushKeeps::fileLagToTheSecond()
{
    const QString tasks = QStringLiteral(
        "<Task><UID>1</UID><ID>1</ID><Name>T1</Name><OutlineLevel>1</OutlineLevel>"
        "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-02T09:00:00</Finish><Duration>PT1H0M0S</Duration></Task>"
        "<Task><UID>2</UID><ID>2</ID><Name>T2</Name><OutlineLevel>1</OutlineLevel>"
        "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-02T09:00:00</Finish><Duration>PT1H0M0S</Duration>"
        "<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type><LinkLag>675</LinkLag>"
        "<LagFormat>5</LagFormat></PredecessorLink></Task>");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lag.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                              "<DefaultStartTime>08:00:00</DefaultStartTime><MinutesPerDay>540</MinutesPerDay>"
                              "<DefaultFinishTime>17:00:00</DefaultFinishTime><Tasks><Task><UID>0</UID><ID>0</ID>"
                              "<Name>Project</Name><OutlineLevel>0</OutlineLevel></Task>%1</Tasks></Project>")
                   .arg(tasks)
                   .toUtf8());
    file.close();
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    const TLTaskInfo *t1 = doc.taskList().constFirst();
    const TLTaskInfo *t2 = doc.taskList().constLast();
    // The file's day has no break: an eighth of it is an eighth of the task day, where the
    // clock's minute would have put 10:08.
    QCOMPARE(t2->Start - t1->Finish, 86400u / 8);
}

void TestPushKeeps::movedTaskKeepsDuration_data()
{
    QTest::addColumn<bool>("saturday"); // the week's hours 07:00-11:00, 12:00-16:00 and a working
                                        // Saturday of its own 08:00-12:00, 13:00-17:00
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QDateTime>("start"); // B's, clock time
    QTest::addColumn<double>("days"); // B's duration
    const QDate fri(2024, 1, 12);
    const QDate sat(2024, 1, 13);
    // The Saturday works its own periods and the week's: 07:00 to 16:00, more than a plain day.
    QTest::newRow("pushed onto the working Saturday") << true << "duration" << QDateTime(fri, QTime(7, 0)) << 1.0;
    QTest::newRow("shifted off the working Saturday") << true << "shift" << QDateTime(sat, QTime(7, 0)) << 6.0;
    QTest::newRow("shifted onto the working Saturday") << true << "shift" << QDateTime(fri, QTime(7, 0)) << 2.0;
    // Between its ends the Saturday counts as a plain day, at an end as what it works.
    QTest::newRow("shifted across the working Saturday") << true << "shift" << QDateTime(fri, QTime(12, 0)) << 3.0;
    // A predecessor's finish half a minute into a clock minute: the duration is read to the
    // clock's minute.
    QTest::newRow("pushed to half a clock minute")
        << false << "start" << QDateTime(QDate(2024, 1, 8), QTime(10, 0)) << 2.0;
}

// B, linked after A (from Monday 8 January), moved by a push of A (its duration typed, or
// its start typed) or by Shift All of one day, keeps its duration, work and
// cost: only edits of its own duration or finish change them.
void TestPushKeeps::movedTaskKeepsDuration()
{
    QFETCH(bool, saturday);
    QFETCH(QString, edit);
    QFETCH(QDateTime, start);
    QFETCH(double, days);
    TLDocument doc;
    if (saturday) {
        doc.clearDayTimes();
        doc.m_dayTimes.append(new TLDayTime(7 * 3600, 11 * 3600));
        doc.m_dayTimes.append(new TLDayTime(12 * 3600, 16 * 3600));
        auto *working = new TLCalendar;
        working->CdExceptionName = QStringLiteral("Working Saturday");
        working->CdStartDate = working->CdFinishDate = QDate(2024, 1, 13);
        working->CdIsException = true;
        working->CdIsWork = true;
        working->m_dayTimes.append(new TLDayTime(8 * 3600, 12 * 3600));
        working->m_dayTimes.append(new TLDayTime(13 * 3600, 17 * 3600));
        doc.m_calendars.append(working);
        doc.calendarsChanged();
    }
    const auto taskTime = [&doc](const QDateTime &clock) {
        return TLTaskInfo::secsHourTransDay(&doc, unsigned(clock.toSecsSinceEpoch()));
    };
    const QDate mon(2024, 1, 8);
    const unsigned int aStart = clockAt(mon, 0);
    // A ends half a clock minute (80 task seconds) after 09:00 on the plain week.
    const unsigned int aFinish
        = saturday ? taskTime(QDateTime(mon, QTime(8, 0))) : taskTime(QDateTime(mon, QTime(9, 0))) + 80;
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, aStart, aFinish);
    const unsigned int bStart = taskTime(start);
    TLTaskInfo *b
        = ScheduleFixture::addTask(doc, 2, bStart, TLTaskInfo::backwardsDateTime(&doc, bStart, days, TLTaskInfo::Day));
    for (TLTaskInfo *task : { a, b }) {
        task->DurationSecs = TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, TLTaskInfo::Day);
        CostFixture::assign(task, QStringLiteral("R%1").arg(task->ID), 0, 10.0);
        task->updateCostAndWork(&doc);
    }
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    const unsigned int duration = b->DurationSecs;
    QCOMPARE(duration, unsigned(std::lround(days * 86400)));
    const double work = b->Work;
    const double cost = b->Cost;
    if (edit == QLatin1String("shift"))
        QVERIFY(TLTaskEdits::shiftAll(&doc, 1.0));
    else if (edit == QLatin1String("duration"))
        QVERIFY(TLTaskEdits::setDuration(&doc, a, 5.0));
    else
        QVERIFY(TLTaskEdits::setStart(&doc, a, QDateTime(mon, QTime(10, 0))));
    QVERIFY(b->Start != bStart);
    QVERIFY(b->Start >= a->Finish);
    QCOMPARE(b->DurationSecs, duration);
    QCOMPARE(b->Work, work);
    QCOMPARE(b->Cost, cost);
}

void TestPushKeeps::typedStartAtEveryScale_data() { addScaleRows(); }

// A start typed with its time lands on that time, whatever the chart's scale, on a plan two
// years long where a pixel of the chart spans hours.
void TestPushKeeps::typedStartAtEveryScale()
{
    QFETCH(int, unit);
    TLDocument doc;
    const QDate mon(2024, 1, 8);
    TLTaskInfo *task = ScheduleFixture::addTask(doc, 1, taskAt(doc, mon, 8), taskAt(doc, mon.addDays(1), 8));
    ScheduleFixture::addTask(doc, 2, taskAt(doc, QDate(2025, 12, 1), 8), taskAt(doc, QDate(2025, 12, 2), 8));
    setScale(doc, unit);
    const QDate thu(2025, 3, 13);
    QVERIFY(TLTaskEdits::setStart(&doc, task, QDateTime(thu, QTime(9, 7))));
    QCOMPARE(text(task->Start), text(taskAt(doc, thu, 9, 7)));
    QCOMPARE(task->DurationSecs, 86400u);
}

// New working hours lay every task again; a summary then spans its sub-tasks where they
// landed before anything is pushed. Pushed from the start it had, it carried its sub-task
// by the distance from that start: half a clock minute past its predecessor's finish.
void TestPushKeeps::newHoursKeepASubTaskAtItsPredecessor()
{
    TLDocument doc;
    workSevenHours(doc);
    const QDate mon(2024, 1, 8);
    const unsigned int aStart = taskAt(doc, mon, 9);
    TLTaskInfo *a
        = ScheduleFixture::addTask(doc, 1, aStart, TLTaskInfo::backwardsDateTime(&doc, aStart, 2.0, TLTaskInfo::Day));
    // B and its summary start at 09:00 on A's last day, where A ends a second later.
    const unsigned int bStart = taskAt(doc, mon.addDays(2), 9);
    const unsigned int bFinish = TLTaskInfo::backwardsDateTime(&doc, bStart, 1.0, TLTaskInfo::Day);
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 2, bStart, bFinish);
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 3, bStart, bFinish, s->ID);
    link(a, s);
    setScale(doc, TLTaskInfo::Day);
    // 09:00-12:00, 13:00-18:00: A's start, 09:00 before, is read half a minute into 10:07.
    QVERIFY(TLEditRoutes::changeWorkingTime(
        &doc,
        [](TLEditRoutes::WorkingTime &w) {
            w.hours = { { 9 * 3600, 12 * 3600 }, { 13 * 3600, 18 * 3600 } };
        },
        QDateTime(mon, QTime(8, 0))));
    QCOMPARE(clockText(doc, a->Start), QStringLiteral("01-08 10:08"));
    // B starts at A's finish, or at most a clock second after it (a finish is kept as its
    // last second, a start read to the minute), and its summary with it.
    QVERIFY2(b->Start >= a->Finish && b->Start <= a->Finish + 3,
        qPrintable(QStringLiteral("A ends %1, B starts %2").arg(text(a->Finish), text(b->Start))));
    QCOMPARE(text(s->Start), text(b->Start));
}

void TestPushKeeps::summaryLeftWithoutSubTasksWorksItsDuration_data()
{
    // The summary's span, from Monday, in task time (a clock minute of task time is 180 s).
    QTest::addColumn<unsigned int>("finish");
    QTest::newRow("20 clock seconds over two days") << clockAt(QDate(2024, 1, 10), 0, 1);
    QTest::newRow("20 clock seconds short of two days") << clockAt(QDate(2024, 1, 9), 23, 59);
}

// A summary left without sub-tasks keeps their span, and its duration is what that span
// measures, to the clock minute. Its split sub-task's gap held seconds more or less than
// whole minutes: the span worked that much more or less than the duration, and the first
// push laid the duration alone, so that the task's working time changed. It now works its
// duration as it is left, its successor follows the finish that gives it, and a push keeps
// both.
void TestPushKeeps::summaryLeftWithoutSubTasksWorksItsDuration()
{
    QFETCH(unsigned int, finish);
    TLDocument doc;
    workSevenHours(doc);
    const QDate mon(2024, 1, 8);
    const unsigned int start = clockAt(mon, 0);
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, clockAt(QDate(2024, 1, 5), 0), start);
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 2, start, finish);
    TLTaskInfo *x = ScheduleFixture::addTask(doc, 3, start, finish, s->ID);
    x->SplitPointList = { clockAt(mon, 19, 26), clockAt(mon.addDays(1), 19, 27) };
    x->addSplitOffset(&doc, TLTaskInfo::Day);
    x->DurationSecs = 86400;
    s->DurationSecs = TLTaskInfo::durationSecs(&doc, s->Start, s->Finish, TLTaskInfo::Day);
    TLTaskInfo *t = ScheduleFixture::addTask(doc, 4, finish, clockAt(QDate(2024, 1, 12), 0));
    link(p, s);
    link(s, t);
    setScale(doc, TLTaskInfo::Day);
    QVERIFY(TLTaskEdits::outdent(&doc, { doc.getPosByID(x->ID) }));
    QVERIFY(!s->isParent());
    // The successor is pushed to a later finish; without a link setting nothing pulls it
    // back to an earlier one.
    QCOMPARE(text(t->Start), text(qMax(finish, s->Finish)));
    const auto worked = [&doc](const TLTaskInfo *task) {
        return TLTaskInfo::workingDaysBetween(&doc, task->Start, task->Finish) * 86400.0;
    };
    // To a clock second and one of rounding (four task seconds on this day).
    QVERIFY2(qAbs(worked(s) - double(s->DurationSecs)) <= 4.0,
        qPrintable(QStringLiteral("works %1 s, duration %2 s").arg(worked(s)).arg(s->DurationSecs)));
    const double before = worked(s);
    const unsigned int duration = s->DurationSecs;
    QVERIFY(TLTaskEdits::setDuration(&doc, p, 2.0));
    QVERIFY(s->Start >= p->Finish);
    QCOMPARE(s->DurationSecs, duration);
    QVERIFY2(qAbs(worked(s) - before) <= 4.0, qPrintable(QStringLiteral("%1 s, was %2 s").arg(worked(s)).arg(before)));
}

void TestPushKeeps::taskOffTheMinuteKeepsItsDuration_data()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("split") << true;
    QTest::newRow("whole") << false;
}

// A task whose span lies seconds off its duration's clock minutes (a split task's gap drawn
// to the task time's minute, 20 clock seconds; a span a push left so): moved to starts
// between clock minutes, its ends read to the minute measure a minute more or less at some
// of them. The split task's duration, work and cost changed with it while it worked what it
// worked; the whole one was laid again from its duration, and worked 20 clock seconds less.
// Both keep their working time, duration and cost wherever they start.
void TestPushKeeps::taskOffTheMinuteKeepsItsDuration()
{
    QFETCH(bool, split);
    TLDocument doc;
    workSevenHours(doc);
    const QDate mon(2024, 1, 8);
    const unsigned int start = clockAt(mon, 0);
    TLTaskInfo *x = ScheduleFixture::addTask(doc, 1, start, clockAt(mon.addDays(2), 0, 1));
    if (split) {
        x->SplitPointList = { clockAt(mon, 19, 26), clockAt(mon.addDays(1), 19, 27) };
        x->addSplitOffset(&doc, TLTaskInfo::Day);
    }
    CostFixture::assign(x, QStringLiteral("R1"), 0, 10.0);
    x->updateCostAndWork(&doc);
    setScale(doc, TLTaskInfo::Day);
    const unsigned int duration = x->DurationSecs;
    const double cost = x->Cost;
    const double worked = TLTaskInfo::workingDaysBetween(&doc, x->Start, x->Finish);
    QStringList changed;
    // Starts a prime number of seconds apart: every place of a start within a clock minute.
    for (int k = 1; k <= 60; ++k) {
        x->moveToTime(&doc, start + unsigned(k) * 3607u, nullptr);
        x->updateCostAndWork(&doc);
        const double now = TLTaskInfo::workingDaysBetween(&doc, x->Start, x->Finish);
        if (x->DurationSecs != duration || x->Cost != cost || qAbs(now - worked) * 86400.0 > 4.0)
            changed << QStringLiteral("%1: %2 s, %3").arg(text(x->Start)).arg(x->DurationSecs).arg(x->Cost);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
}

void TestPushKeeps::keptIntervalOfAPredecessorNotMoved_data()
{
    QTest::addColumn<bool>("underSummary"); // S's summary follows P1, S itself P2
    QTest::newRow("successor") << false;
    QTest::newRow("sub-task of a summary successor") << true;
}

// P1 3 d and P2 2 d from Monday 01/08; S on Friday 01/12, one working day after P1 and two
// after P2. With "Keep the time interval between linked tasks unchanged", P1 typed 1 d long
// moves S's interval to P1 back with it; P2 did not move, and S keeps at least its two days
// after P2: it stays where it was. (It went to Wednesday, onto P2's finish.)
void TestPushKeeps::keptIntervalOfAPredecessorNotMoved()
{
    QFETCH(bool, underSummary);
    const LinkSettings settings(true, false);
    TLDocument doc;
    using ScheduleFixture::day;
    TLTaskInfo *p1 = ScheduleFixture::addTask(doc, 1, day(8), day(11));
    TLTaskInfo *p2 = ScheduleFixture::addTask(doc, 2, day(8), day(10));
    TLTaskInfo *summary = underSummary ? ScheduleFixture::addTask(doc, 3, day(12), day(13)) : nullptr;
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 4, day(12), day(13), underSummary ? 3 : 0);
    link(p1, underSummary ? summary : s);
    link(p2, s);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(text(s->Start), text(day(12)));
    QVERIFY(TLTaskEdits::setDuration(&doc, p1, 1.0));
    QCOMPARE(text(p1->Finish), text(day(9)));
    QCOMPARE(text(s->Start), text(day(12)));
    QCOMPARE(text(s->Finish), text(day(13)));
    if (summary)
        QCOMPARE(text(summary->Start), text(day(12)));
}

void TestPushKeeps::keptIntervalToTheSecond_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("shownLag"); // the link panel's, in working days
    QTest::newRow("one hour") << 1 << 0 << 0.1;
    QTest::newRow("two hours") << 2 << 0 << 0.3;
    QTest::newRow("twenty minutes") << 0 << 20 << 0.0;
    QTest::newRow("three and a half hours") << 3 << 30 << 0.4;
    QTest::newRow("across the midday break") << 4 << 30 << 0.6;
}

// A 1 d from Monday 01/08; B starts an interval of working time after A's finish. With
// "Keep the time interval between linked tasks unchanged", A typed 2 d long moves B a working
// day on, the interval kept to the second: not as the tenth of a working day the link panel
// shows (one hour became 48 minutes, twenty minutes none, two hours forty-eight 3.2 hours).
void TestPushKeeps::keptIntervalToTheSecond()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(double, shownLag);
    const LinkSettings settings(true, false);
    TLDocument doc;
    const QDate tue(2024, 1, 9);
    const int m = 8 * 60 + hours * 60 + minutes + (hours * 60 + minutes > 4 * 60 ? 60 : 0);
    using ScheduleFixture::day;
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, day(8), day(9));
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 2, taskAt(doc, tue, m / 60, m % 60), taskAt(doc, tue.addDays(1), 8));
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(TLTaskCollection::linkLag(&doc, a->Finish, b->Start), shownLag);
    const unsigned int duration = b->DurationSecs;
    QVERIFY(TLTaskEdits::setDuration(&doc, a, 2.0));
    QCOMPARE(text(a->Finish), text(day(10)));
    QCOMPARE(text(b->Start), text(taskAt(doc, tue.addDays(1), m / 60, m % 60)));
    QCOMPARE(b->DurationSecs, duration);
    QCOMPARE(TLTaskCollection::linkLag(&doc, a->Finish, b->Start), shownLag);
}

namespace {
// A as the project generator's chains have it: A a working day from Monday 01/08, then
// eighth-day tasks in a row, each starting where the one before ends. An eighth of a task
// day is not an eighth of a working day (on the default day, 67.5 clock minutes against the
// one hour the duration says): spans and stored durations disagree, as read from a file.
QList<TLTaskInfo *> eighthDayChain(TLDocument &doc, bool sevenHours)
{
    if (sevenHours)
        workSevenHours(doc);
    using ScheduleFixture::day;
    QList<TLTaskInfo *> tasks { ScheduleFixture::addTask(doc, 1, day(8), day(9)) };
    // Four: the fifth would lie in the seven-hour day's midday break, a task of no working
    // time.
    for (unsigned int id = 2; id <= 5; ++id) {
        const unsigned int start = tasks.last()->Finish;
        TLTaskInfo *t = ScheduleFixture::addTask(doc, id, start, start + 86400 / 8);
        t->DurationSecs = 86400 / 8;
        link(tasks.last(), t);
        tasks.append(t);
    }
    setScale(doc, TLTaskInfo::Day);
    return tasks;
}

void addCalendarRows()
{
    QTest::addColumn<bool>("sevenHours");
    QTest::newRow("default day") << false;
    QTest::newRow("seven-hour day") << true;
}
} // namespace

void TestPushKeeps::pushKeepsStoredDurations_data() { addCalendarRows(); }

// The head of the chain typed longer pushes every task after it: each keeps its stored
// duration and the working time of its span, to the second, and starts at its predecessor's
// finish. Each had its duration measured again in its new place, its ends read to the clock
// minute: a minute and a half more or less, alternately, and equal tasks no longer were.
void TestPushKeeps::pushKeepsStoredDurations()
{
    QFETCH(bool, sevenHours);
    TLDocument doc;
    const QList<TLTaskInfo *> tasks = eighthDayChain(doc, sevenHours);
    QHash<unsigned int, double> worked;
    for (const TLTaskInfo *t : tasks)
        worked.insert(t->ID, TLTaskInfo::workingDaysBetween(&doc, t->Start, t->Finish));
    for (const double typed : { 1.3, 2.05 }) {
        QVERIFY(TLTaskEdits::setDuration(&doc, tasks.first(), typed));
        QStringList changed;
        for (const TLTaskInfo *t : tasks.mid(1)) {
            if (t->DurationSecs != 86400u / 8
                || TLTaskInfo::workingDaysBetween(&doc, t->Start, t->Finish) != worked.value(t->ID))
                changed << QStringLiteral("%1: %2 s").arg(t->Name).arg(t->DurationSecs);
        }
        QVERIFY2(
            changed.isEmpty(), qPrintable(QStringLiteral("%1 d: ").arg(typed) + changed.join(QStringLiteral(", "))));
        QVERIFY2(brokenLink(doc).isEmpty(), qPrintable(brokenLink(doc)));
    }
}

void TestPushKeeps::farHolidayMovesNothing_data() { addCalendarRows(); }

// A holiday months after every task, through the Working Hours dialog's route, changes no
// task's working time: none moves, and each keeps its stored duration. Each was laid again
// from its duration measured to the clock minute, and moved by seconds.
void TestPushKeeps::farHolidayMovesNothing()
{
    QFETCH(bool, sevenHours);
    TLDocument doc;
    const QList<TLTaskInfo *> tasks = eighthDayChain(doc, sevenHours);
    QStringList before;
    for (const TLTaskInfo *t : tasks)
        before << QStringLiteral("%1 %2-%3 %4 s").arg(t->Name, text(t->Start), text(t->Finish)).arg(t->DurationSecs);
    TLTaskEdits::setWorkingTime(
        &doc,
        [&doc] {
            doc.m_calendars.append(new TLCalendar(TLEditRoutes::exceptionOn(QDate(2024, 6, 12), false, {})));
            doc.calendarsChanged();
            return unsigned(TLTaskEdits::WorkingTimeChanged);
        },
        QDateTime(QDate(2024, 1, 1), QTime(9, 0)), UndoName::Option);
    QStringList after;
    for (const TLTaskInfo *t : tasks)
        after << QStringLiteral("%1 %2-%3 %4 s").arg(t->Name, text(t->Start), text(t->Finish)).arg(t->DurationSecs);
    QCOMPARE(after, before);
}

void TestPushKeeps::typedDurationLandsExactly_data()
{
    QTest::addColumn<int>("startHour");
    QTest::addColumn<double>("days");
    QTest::addColumn<int>("finishHour");
    QTest::addColumn<int>("finishMinute");
    QTest::addColumn<bool>("inHours"); // the unit changed to hours, the number shown kept
    QTest::newRow("three hours to the midday break") << 9 << 0.375 << 12 << 0 << false;
    QTest::newRow("half a day to the midday break") << 8 << 0.5 << 12 << 0 << false;
    QTest::newRow("three hours before it") << 8 << 0.375 << 11 << 0 << false;
    QTest::newRow("across the break") << 10 << 0.5 << 15 << 0 << false;
    QTest::newRow("a part of a minute") << 8 << 0.14 << 9 << 7 << false;
    QTest::newRow("three hours in hours") << 9 << 0.375 << 12 << 0 << true;
}

// A duration typed for A (from Monday 01/08, at a whole hour, half an hour long) ends where
// its working time is done, to the second, and B (one working hour, after A) is pushed there: at the midday break it
// works from 13:00. A finish was laid a clock second short, as the last working second, so
// that B began a second of work before the break.
void TestPushKeeps::typedDurationLandsExactly()
{
    QFETCH(int, startHour);
    QFETCH(double, days);
    QFETCH(int, finishHour);
    QFETCH(int, finishMinute);
    QFETCH(bool, inHours);
    TLDocument doc;
    const QDate mon(2024, 1, 8);
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, taskAt(doc, mon, startHour), taskAt(doc, mon, startHour, 30));
    TLTaskInfo *b
        = ScheduleFixture::addTask(doc, 2, taskAt(doc, mon, startHour, 30), taskAt(doc, mon, startHour + 1, 30));
    b->DurationUnits = TLTaskInfo::Hour;
    b->DurationSecs = 3600;
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    if (inHours)
        QVERIFY(TLTaskEdits::setDurationUnit(&doc, a, TLTaskInfo::Hour, days * 8.0));
    else
        QVERIFY(TLTaskEdits::setDuration(&doc, a, days));
    // 0.14 of a working day is 67.2 minutes: 12 seconds into the minute.
    const int second = days == 0.14 ? 12 : 0;
    QCOMPARE(text(a->Finish), text(taskAt(doc, mon, finishHour, finishMinute, second)));
    QCOMPARE(text(b->Start), text(a->Finish));
    const int bEnds = finishHour == 12 ? 14 : finishHour + 1;
    QCOMPARE(text(b->Finish), text(taskAt(doc, mon, bEnds, finishMinute, second)));
}

void TestPushKeeps::keptIntervalAfterAMilestoneTyped_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<unsigned int>("start"); // S's, after P typed 0 d long
    using ScheduleFixture::day;
    // Its working day kept after P, which now lets it start at P's own start: a milestone
    // is started with, so the day runs from there, not from the second after it.
    QTest::newRow("interval kept") << true << day(9);
    // Pushes go forward only.
    QTest::newRow("neither setting") << false << day(11);
}

// P two days from Monday 01/08, S on Thursday, a working day after it. P's duration typed 0 d
// makes it a milestone at its start: with "Keep the time interval between linked tasks
// unchanged", S follows P's earlier finish and keeps its working day after it. It stayed
// where it was: a duration of none pushed and pulled nothing.
void TestPushKeeps::keptIntervalAfterAMilestoneTyped()
{
    QFETCH(bool, keep);
    QFETCH(unsigned int, start);
    const LinkSettings settings(keep, false);
    TLDocument doc;
    using ScheduleFixture::day;
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, day(8), day(10));
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 2, day(11), day(12));
    link(p, s);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QVERIFY(TLTaskEdits::setDuration(&doc, p, 0.0));
    QVERIFY(p->Milestone);
    QCOMPARE(text(p->Finish), text(day(8) + 1));
    QCOMPARE(text(s->Start), text(start));
    QCOMPARE(s->DurationSecs, 86400u);
}

void TestPushKeeps::keptIntervalFromAMilestoneGivenWork_data()
{
    QTest::addColumn<double>("days"); // typed as P's duration
    QTest::addColumn<int>("date"); // S's start after it, in January 2024
    QTest::addColumn<int>("hour"); // of the clock
    QTest::newRow("a day") << 1.0 << 11 << 0;
    // P ends at Monday's midday break: S two days later, where Wednesday's work resumes.
    QTest::newRow("half a day") << 0.5 << 10 << 13;
    QTest::newRow("two days") << 2.0 << 12 << 0;
}

// P a milestone on Monday 01/08, S two working days after it, on Wednesday, with "Keep the
// time interval" set. P given a duration keeps S two working days after its new finish. The
// interval was measured from the second after P's start, where P ends, though P lets S start
// at its start: S came a second short of the day, at the last second of the one before.
void TestPushKeeps::keptIntervalFromAMilestoneGivenWork()
{
    QFETCH(double, days);
    QFETCH(int, date);
    QFETCH(int, hour);
    const LinkSettings settings(true, false);
    TLDocument doc;
    using ScheduleFixture::day;
    TLTaskInfo *p = ScheduleFixture::addTask(doc, 1, day(8), day(8) + 1);
    p->Milestone = true;
    TLTaskInfo *s = ScheduleFixture::addTask(doc, 2, day(10), day(11));
    link(p, s);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QCOMPARE(text(s->Start), text(day(10)));
    QVERIFY(TLTaskEdits::setDuration(&doc, p, days));
    const unsigned int start = hour == 0 ? day(date) : taskAt(doc, QDate(2024, 1, date), hour);
    QCOMPARE(text(s->Start), text(start));
    QCOMPARE(s->DurationSecs, 86400u);
}

// A 1.5 d from Monday 01/08 08:00 ends at Tuesday's midday break. A holiday on Tuesday, through
// the Working Hours dialog's route, lays it again on the new working time: it ends at
// Wednesday's break, to the second, and B after it starts there. It ended a clock second short.
void TestPushKeeps::holidayUnderATaskLaysItToTheSecond()
{
    TLDocument doc;
    using ScheduleFixture::day;
    const QDate mon(2024, 1, 8);
    TLTaskInfo *a = ScheduleFixture::addTask(doc, 1, day(8), day(9));
    TLTaskInfo *b = ScheduleFixture::addTask(doc, 2, day(9), day(10));
    link(a, b);
    setScale(doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    QVERIFY(TLTaskEdits::setDuration(&doc, a, 1.5));
    QCOMPARE(text(a->Finish), text(taskAt(doc, mon.addDays(1), 12)));
    TLTaskEdits::setWorkingTime(
        &doc,
        [&doc, &mon] {
            doc.m_calendars.append(new TLCalendar(TLEditRoutes::exceptionOn(mon.addDays(1), false, {})));
            doc.calendarsChanged();
            return unsigned(TLTaskEdits::WorkingTimeChanged);
        },
        QDateTime(QDate(2024, 1, 1), QTime(9, 0)), UndoName::Option);
    QCOMPARE(text(a->Finish), text(taskAt(doc, mon.addDays(2), 12)));
    QCOMPARE(text(b->Start), text(a->Finish));
}

QTEST_MAIN(TestPushKeeps)
#include "tst_pushkeeps.moc"
