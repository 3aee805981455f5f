#include "costfixture.h"
#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tlhyperlink.h"
#include "model/tllatedates.h"
#include "schedulefixture.h"
#include "zonescope.h"

#include <QRandomGenerator>
#include <QtTest>

#include <ctime>
#include <limits>

using namespace CostFixture;

namespace {
// The definition, literally: every chain of successors enumerated by recursion.
void literalChains(TLDocument *doc, const TLTaskInfo *task, double sum, unsigned int u, QList<double> &chains)
{
    if (task->Depends.isEmpty()) {
        chains.append(sum);
        return;
    }
    for (unsigned int id : task->Depends) {
        const TLTaskInfo *next = doc->getTaskInfoByID(id);
        if (!next)
            continue;
        const double d
            = TLTaskInfo::getDurationValue(doc, TLTaskInfo::durationSecs(doc, next->Start, next->Finish, u), int(u));
        literalChains(doc, next, sum + d, u, chains);
    }
}

struct LateValues
{
    unsigned int lateStart = 0;
    unsigned int lateFinish = 0;
    QString earlySlack;
    QString lateSlack;
    bool critical = false;
};

LateValues literalLateDates(TLDocument *doc, const TLTaskInfo *task, unsigned int projectFinish)
{
    const int minor = doc->getMinorUnit();
    const unsigned int u = (minor == TLTaskInfo::Day || minor == TLTaskInfo::Hour || minor == TLTaskInfo::Minute)
        ? unsigned(minor)
        : unsigned(TLTaskInfo::Day);
    const double dur
        = TLTaskInfo::getDurationValue(doc, TLTaskInfo::durationSecs(doc, task->Start, task->Finish, u), int(u));
    LateValues v;
    if (!task->Depends.isEmpty()) {
        QList<double> chains;
        literalChains(doc, task, 0.0, u, chains);
        const double tail = chains.isEmpty() ? 0.0 : *std::max_element(chains.cbegin(), chains.cend());
        v.lateStart = TLTaskInfo::backwardsDateTime(doc, projectFinish, -(dur + tail), u);
        v.lateFinish = TLTaskInfo::backwardsDateTime(doc, projectFinish, -tail, u);
    } else {
        v.lateFinish = projectFinish;
        v.lateStart
            = task->Finish == projectFinish ? task->Start : TLTaskInfo::backwardsDateTime(doc, projectFinish, -dur, u);
    }
    const double startSlack = doc->getDurationValue(task->Start, v.lateStart, u, true);
    const double finishSlack = doc->getDurationValue(task->Finish, v.lateFinish, u, true);
    const QString unitName = QLatin1Char(' ') + TLDocument::getNameByMinorUnit(u, false);
    v.earlySlack = DataFormat::formatNumber(task->Percent != 0.0 ? 0.0 : startSlack, 3, 2, 1) + unitName;
    v.lateSlack = DataFormat::formatNumber(finishSlack, 3, 2, 1) + unitName;
    // Critical: no slack as the day scale shows it, at whatever scale.
    v.critical = doc->getDurationValue(task->Finish, v.lateFinish, TLTaskInfo::Day, true) == 0.0;
    return v;
}

// Empty when every task's late dates, slack and critical mark are the literal definition's,
// counted back from the latest finish; else which task differs first, by its place in the list.
QByteArray differsFromLiteral(TLDocument *doc, const QList<TLTaskInfo *> &tasks)
{
    unsigned int projectFinish = 0;
    for (const TLTaskInfo *task : tasks)
        projectFinish = qMax(projectFinish, task->Finish);
    for (int i = 0; i < tasks.size(); ++i) {
        const TLTaskInfo *task = tasks.at(i);
        const LateValues expected = literalLateDates(doc, task, projectFinish);
        if (task->LateStart != expected.lateStart || task->LateFinish != expected.lateFinish
            || task->EarlySlack != expected.earlySlack || task->LateSlack != expected.lateSlack
            || task->CriticalPath != expected.critical) {
            return QStringLiteral(
                "task %1 (ID %2): late %3-%4, slack %5/%6, critical %7; literally %8-%9, %10/%11, %12")
                .arg(i)
                .arg(task->ID)
                .arg(task->LateStart)
                .arg(task->LateFinish)
                .arg(task->EarlySlack, task->LateSlack)
                .arg(task->CriticalPath)
                .arg(expected.lateStart)
                .arg(expected.lateFinish)
                .arg(expected.earlySlack, expected.lateSlack)
                .arg(expected.critical)
                .toUtf8();
        }
    }
    return {};
}

} // namespace

class TestLateDates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void singleTask();
    void twoUnlinkedTasks_data();
    void twoUnlinkedTasks();
    void criticalAtEveryScale_data();
    void criticalAtEveryScale();
    void chainFollowsLongestTail();
    void startedTaskHasNoStartSlack();
    void missingSuccessors();
    void sameAsEveryChain();
    void sameAsLiteralDefinition_data();
    void sameAsLiteralDefinition();
    void tailsPastTheEarliestTime_data();
    void tailsPastTheEarliestTime();
    void countedBackFromTheEndOfTaskTime_data();
    void countedBackFromTheEndOfTaskTime();
    void anyListOrder_data();
    void anyListOrder();
    void diamondOfThirtyLayers();
    void loopedLinksEnd();
    void wholePassSameAsListOrder_data();
    void wholePassSameAsListOrder();
    void longChainKeepsTheStack();
    void withoutCollection();
    void fullReschedule();
    void keptAcrossScaleUnits_data();
    void keptAcrossScaleUnits();
    void linkTags();
    void hyperlinksText();
};

void TestLateDates::singleTask()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 0, 3);
    doc.updateAllTaskEarlyLate();
    QCOMPARE(task->LateStart, task->Start);
    QCOMPARE(task->LateFinish, task->Finish);
    QCOMPARE(task->EarlySlack, QStringLiteral("0 d"));
    QCOMPARE(task->LateSlack, QStringLiteral("0 d"));
    QVERIFY(task->CriticalPath);
}

void TestLateDates::twoUnlinkedTasks_data()
{
    QTest::addColumn<int>("majorUnit");
    QTest::addColumn<int>("minorUnit");
    QTest::addColumn<QString>("slack");
    // The lower scale's unit: week over day gives days; day over hour gives working hours.
    QTest::newRow("day scale") << 3 << 0 << QStringLiteral("3 d");
    QTest::newRow("week scale reads days") << 2 << 0 << QStringLiteral("3 d");
    QTest::newRow("month scale reads days") << 0 << 2 << QStringLiteral("3 d");
    QTest::newRow("hour scale") << 3 << 1 << QStringLiteral("24 h");
    QTest::newRow("minute scale") << 4 << 1 << QStringLiteral("1,440 min");
}

void TestLateDates::twoUnlinkedTasks()
{
    QFETCH(int, majorUnit);
    QFETCH(int, minorUnit);
    QFETCH(QString, slack);
    TLDocument doc;
    doc.m_majorUnit = majorUnit;
    doc.m_minorUnit = minorUnit;
    TLTaskInfo *a = addTask(doc, 0, 2);
    TLTaskInfo *b = addTask(doc, 0, 5);
    doc.updateAllTaskEarlyLate();
    QCOMPARE(a->LateFinish, b->Finish);
    QCOMPARE(a->LateSlack, slack);
    QCOMPARE(a->EarlySlack, slack);
    QVERIFY(!a->CriticalPath);
    QVERIFY(b->CriticalPath);
    QCOMPARE(b->LateStart, b->Start);
}

void TestLateDates::criticalAtEveryScale_data()
{
    QTest::addColumn<int>("majorUnit");
    QTest::addColumn<int>("minorUnit");
    QTest::addColumn<QString>("slack");
    QTest::newRow("day scale") << 3 << 0 << QStringLiteral("0 d");
    QTest::newRow("month scale") << 0 << 2 << QStringLiteral("0 d");
    QTest::newRow("hour scale") << 3 << 1 << QStringLiteral("0.2 h");
    QTest::newRow("minute scale") << 4 << 1 << QStringLiteral("10 min");
}

// A (1 d) and B, ending ten working minutes before A: the slack B shows follows the scale,
// but whether B is critical is a fact of the plan, the same at every scale (a zoom, or
// the automatic fit after a refresh or a reopen, changes no flag). The day scale's reading
// stands: less than a twentieth of a working day is none.
void TestLateDates::criticalAtEveryScale()
{
    QFETCH(int, majorUnit);
    QFETCH(int, minorUnit);
    QFETCH(QString, slack);
    TLDocument doc;
    doc.m_majorUnit = majorUnit;
    doc.m_minorUnit = minorUnit;
    TLTaskInfo *a = addTask(doc, 0, 1);
    TLTaskInfo *b = addTask(doc, 0, 1);
    b->Finish = TLTaskInfo::backwardsDateTime(&doc, b->Start, 470.0, TLTaskInfo::Minute);
    doc.updateAllTaskEarlyLate();
    QCOMPARE(b->LateSlack, slack);
    QVERIFY(a->CriticalPath);
    QVERIFY(b->CriticalPath);
}

void TestLateDates::chainFollowsLongestTail()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0, 1);
    TLTaskInfo *b = addTask(doc, 1, 3);
    TLTaskInfo *c = addTask(doc, 3, 4);
    link(a, b);
    link(b, c);
    doc.updateAllTaskEarlyLate();
    for (TLTaskInfo *t : { a, b, c }) {
        QVERIFY2(t->CriticalPath, qPrintable(t->Name));
        QCOMPARE(t->LateStart, t->Start);
        QCOMPARE(t->LateFinish, t->Finish);
        QCOMPARE(t->LateSlack, QStringLiteral("0 d"));
    }

    // A second, shorter successor of A: A still follows B and C.
    TLTaskInfo *d = addTask(doc, 1, 2);
    link(a, d);
    doc.updateAllTaskEarlyLate();
    QCOMPARE(a->LateFinish, a->Finish);
    QCOMPARE(a->LateStart, a->Start);
    QVERIFY(a->CriticalPath);
    QCOMPARE(d->LateFinish, c->Finish);
    QCOMPARE(d->LateSlack, QStringLiteral("2 d"));
    QCOMPARE(d->EarlySlack, QStringLiteral("2 d"));
    QVERIFY(!d->CriticalPath);

    QList<double> chains;
    double sum = 0;
    a->recurDependTaskMaxDurValue(&doc, a, sum, chains);
    QCOMPARE(chains, (QList<double> { 3.0, 1.0 }));
}

void TestLateDates::startedTaskHasNoStartSlack()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0, 2);
    addTask(doc, 0, 5);
    a->Percent = 0.5;
    doc.updateAllTaskEarlyLate();
    QCOMPARE(a->EarlySlack, QStringLiteral("0 d"));
    QCOMPARE(a->LateSlack, QStringLiteral("3 d"));
}

void TestLateDates::missingSuccessors()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0, 1);
    TLTaskInfo *b = addTask(doc, 1, 2);
    TLTaskInfo *end = addTask(doc, 0, 5);
    a->Depends << 999;
    b->Depends << 998 << end->ID;
    doc.updateAllTaskEarlyLate();
    // Only missing successors: the project finish.
    QCOMPARE(a->LateFinish, end->Finish);
    // A missing successor adds no chain beside the real one.
    QCOMPARE(b->LateFinish, day(0));

    QList<double> chains;
    double sum = 0;
    a->recurDependTaskMaxDurValue(&doc, a, sum, chains);
    QVERIFY(chains.isEmpty());
    b->recurDependTaskMaxDurValue(&doc, b, sum, chains);
    QCOMPARE(chains, QList<double> { 5.0 });
    a->recurDependTaskMaxDurValue(nullptr, a, sum, chains);
    a->recurDependTaskMaxDurValue(&doc, nullptr, sum, chains);
    QCOMPARE(chains.size(), 1);
}

void TestLateDates::sameAsEveryChain()
{
    // The shared chain lengths give what enumerating every chain gives, on small
    // random link graphs with missing successors and dead ends among them.
    QRandomGenerator random(20260302);
    for (int round = 0; round < 40; ++round) {
        TLDocument doc;
        QList<TLTaskInfo *> tasks;
        for (int i = 0; i < 12; ++i) {
            const int from = int(random.bounded(20));
            tasks << addTask(doc, from, from + 1 + int(random.bounded(4)));
        }
        for (int i = 0; i < tasks.size(); ++i) {
            for (int j = i + 1; j < tasks.size(); ++j) {
                if (random.bounded(4) == 0)
                    link(tasks.at(i), tasks.at(j));
            }
            if (random.bounded(6) == 0)
                tasks.at(i)->Depends.insert(int(random.bounded(tasks.at(i)->Depends.size() + 1)), 500 + i);
        }
        doc.updateAllTaskEarlyLate();
        const unsigned int finish = doc.getMaxFinishSecs();
        for (TLTaskInfo *task : qAsConst(tasks)) {
            if (task->Depends.isEmpty())
                continue;
            QList<double> chains;
            double sum = 0;
            task->recurDependTaskMaxDurValue(&doc, task, sum, chains);
            const double tail = chains.isEmpty() ? 0.0 : *std::max_element(chains.begin(), chains.end());
            QCOMPARE(task->LateFinish, TLTaskInfo::backwardsDateTime(&doc, finish, -tail, TLTaskInfo::Day));
            const double dur = TLTaskInfo::getDurationValue(
                &doc, TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, TLTaskInfo::Day), TLTaskInfo::Day);
            QCOMPARE(task->LateStart, TLTaskInfo::backwardsDateTime(&doc, finish, -(dur + tail), TLTaskInfo::Day));
        }
    }
}

void TestLateDates::sameAsLiteralDefinition_data()
{
    QTest::addColumn<int>("majorUnit");
    QTest::addColumn<int>("minorUnit");
    QTest::addColumn<int>("stepSecs");
    // Task times on whole days, on quarter hours and on odd minutes, read in days,
    // working hours and minutes; durations that are not whole binary fractions test
    // that shared chain lengths add up as the chains themselves do.
    QTest::newRow("days") << 3 << 0 << 86400;
    QTest::newRow("quarter hours in days") << 3 << 0 << 900;
    QTest::newRow("odd minutes in hours") << 3 << 1 << 420;
    QTest::newRow("odd minutes in minutes") << 4 << 1 << 420;
    QTest::newRow("quarter hours on a month scale") << 0 << 2 << 900;
}

void TestLateDates::sameAsLiteralDefinition()
{
    // Small awkward projects compared field by field with the recursive definition:
    // chains, diamonds, summaries linked to and from their own sub-tasks, split bars,
    // milestones, missing successors and holidays in the calendar.
    QFETCH(int, majorUnit);
    QFETCH(int, minorUnit);
    QFETCH(int, stepSecs);
    QRandomGenerator random(quint32(20261212 + stepSecs + minorUnit));
    for (int round = 0; round < 25; ++round) {
        TLDocument doc;
        doc.m_majorUnit = majorUnit;
        doc.m_minorUnit = minorUnit;
        for (int h = 0; h < 3; ++h) {
            auto *holiday = new TLCalendar;
            holiday->CdStartDate = holiday->CdFinishDate = QDate(2026, 3, 2).addDays(int(random.bounded(30)));
            holiday->CdIsException = true;
            holiday->CdIsWork = false;
            doc.m_calendars.append(holiday);
            doc.calendarsChanged();
        }
        const int count = 6 + int(random.bounded(8));
        QList<TLTaskInfo *> tasks;
        TLTaskInfo *summary = nullptr;
        for (int i = 0; i < count; ++i) {
            const unsigned int start = day(0) + unsigned(random.bounded(20 * 86400 / stepSecs)) * unsigned(stepSecs);
            const bool milestone = random.bounded(8) == 0;
            const unsigned int length = milestone ? 0u : unsigned(1 + random.bounded(5 * 86400 / stepSecs)) * stepSecs;
            TLTaskInfo *task = addTask(doc, 0, 0, summary && random.bounded(2) ? summary : nullptr);
            task->Start = start;
            task->Finish = start + length;
            task->Milestone = milestone;
            task->Percent = random.bounded(5) == 0 ? 0.5 : 0.0;
            if (length > 2u * unsigned(stepSecs) && random.bounded(4) == 0)
                task->SplitPointList << start + unsigned(stepSecs) << start + 2u * unsigned(stepSecs);
            if (!summary && random.bounded(4) == 0)
                summary = task;
            tasks << task;
        }
        // Links only forward in the list, so none closes a cycle; a summary may be
        // linked with its own sub-tasks.
        for (int i = 0; i < tasks.size(); ++i) {
            for (int j = i + 1; j < tasks.size(); ++j) {
                if (random.bounded(3) == 0)
                    link(tasks.at(i), tasks.at(j));
            }
            if (random.bounded(7) == 0)
                tasks.at(i)->Depends.append(900 + unsigned(i));
        }
        doc.updateAllTaskEarlyLate();
        const QByteArray differs = differsFromLiteral(&doc, tasks);
        QVERIFY2(differs.isEmpty(), QByteArray("round " + QByteArray::number(round) + ", " + differs).constData());
    }
}

void TestLateDates::tailsPastTheEarliestTime_data()
{
    QTest::addColumn<int>("majorUnit");
    QTest::addColumn<int>("minorUnit");
    QTest::addColumn<int>("firstYear");
    // Tasks of years each, so that the longer chains reach back before the earliest
    // task time there is (1970) and the shorter ones do not; from the usual dates and
    // from the last years task time can hold.
    QTest::newRow("days") << 3 << 0 << 2026;
    QTest::newRow("hours") << 3 << 1 << 2026;
    QTest::newRow("minutes") << 4 << 1 << 2026;
    QTest::newRow("days near the end of task time") << 3 << 0 << 2060;
    QTest::newRow("month scale near the end of task time") << 0 << 2 << 2060;
}

void TestLateDates::tailsPastTheEarliestTime()
{
    // Random link graphs of long tasks, each task compared with the recursive
    // definition, whose every count back is walked in full.
    QFETCH(int, majorUnit);
    QFETCH(int, minorUnit);
    QFETCH(int, firstYear);
    QRandomGenerator random(quint32(20261213 + firstYear + minorUnit * 7 + majorUnit));
    const qint64 first = QDateTime(QDate(firstYear, 1, 5), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 last = qint64(std::numeric_limits<unsigned int>::max()) - 40 * 86400;
    int pastFloor = 0;
    int withinReach = 0;
    for (int round = 0; round < 12; ++round) {
        TLDocument doc;
        doc.m_majorUnit = majorUnit;
        doc.m_minorUnit = minorUnit;
        auto *holiday = new TLCalendar;
        holiday->CdStartDate = holiday->CdFinishDate = QDate(firstYear, 2, 2).addDays(int(random.bounded(300)));
        holiday->CdIsException = true;
        holiday->CdIsWork = false;
        doc.m_calendars.append(holiday);
        doc.calendarsChanged();
        const int count = 10 + int(random.bounded(8));
        QList<TLTaskInfo *> tasks;
        for (int i = 0; i < count; ++i) {
            const qint64 start = qMin(first + qint64(random.bounded(3000)) * 86400, last);
            const qint64 length
                = qint64(random.bounded(4) == 0 ? random.bounded(40) : 2000 + random.bounded(8000)) * 86400
                + qint64(random.bounded(24)) * 3600;
            TLTaskInfo *task = addTask(doc, 0, 0);
            task->Start = unsigned(start);
            task->Finish = unsigned(qMin(start + length, last));
            tasks << task;
        }
        for (int i = 0; i < tasks.size(); ++i) {
            for (int j = i + 1; j < tasks.size(); ++j) {
                if (random.bounded(2) == 0)
                    link(tasks.at(i), tasks.at(j));
            }
        }
        doc.updateAllTaskEarlyLate();
        const QByteArray differs = differsFromLiteral(&doc, tasks);
        QVERIFY2(differs.isEmpty(), QByteArray("round " + QByteArray::number(round) + ", " + differs).constData());
        for (const TLTaskInfo *task : qAsConst(tasks)) {
            if (task->LateStart < 86400u * 366)
                ++pastFloor;
            else
                ++withinReach;
        }
    }
    // The fixtures hold both kinds of chain.
    QVERIFY(pastFloor >= 5);
    QVERIFY(withinReach >= 5);
}

void TestLateDates::countedBackFromTheEndOfTaskTime_data()
{
    QTest::addColumn<int>("majorUnit");
    QTest::addColumn<int>("minorUnit");
    QTest::addColumn<int>("workingWeekend");
    QTest::newRow("day scale, working Saturdays") << 3 << 0 << 6;
    QTest::newRow("month scale, working Saturdays") << 0 << 2 << 6;
    QTest::newRow("hour scale, working Saturdays") << 3 << 1 << 6;
    QTest::newRow("day scale, working Sundays") << 3 << 0 << 7;
}

// A milestone held at the last second of task time, on Sunday 7 February 2106, makes that
// the project finish; with a weekend day worked, every other task counts back from that
// very second, each by its own chain. Chains of more than a week all came out where the
// first one counted ended (the working time up to the last date measured as none), in
// the whole pass and after an edit alike, so which task was counted first decided the
// late starts of the others.
void TestLateDates::countedBackFromTheEndOfTaskTime()
{
    QFETCH(int, majorUnit);
    QFETCH(int, minorUnit);
    QFETCH(int, workingWeekend);
    TLDocument doc;
    doc.m_majorUnit = majorUnit;
    doc.m_minorUnit = minorUnit;
    doc.setWorkDayOfWeek(workingWeekend, true);
    TLTaskInfo *end = addTask(doc, 0, 0);
    end->Start = end->Finish = std::numeric_limits<unsigned int>::max();
    end->Milestone = true;
    TLTaskInfo *a = addTask(doc, 0, 1); // then B, then C: a chain of 11 d
    TLTaskInfo *b = addTask(doc, 7, 14);
    TLTaskInfo *c = addTask(doc, 14, 21);
    TLTaskInfo *d = addTask(doc, 0, 28); // 20 d or more
    TLTaskInfo *e = addTask(doc, 0, 12); // 10 d or more
    link(a, b);
    link(b, c);
    const QList<TLTaskInfo *> tasks { end, a, b, c, d, e };
    doc.updateAllTaskEarlyLate();
    QVERIFY2(differsFromLiteral(&doc, tasks).isEmpty(), differsFromLiteral(&doc, tasks).constData());
    QVERIFY(d->LateStart < a->LateStart);
    QVERIFY(a->LateStart < e->LateStart);
    QVERIFY(e->LateStart < c->LateStart);

    // After an edit only what it reaches is counted again, from the same finish.
    a->Finish = day(2);
    e->Finish = day(16);
    doc.updateChangedTaskEarlyLate();
    QVERIFY2(differsFromLiteral(&doc, tasks).isEmpty(), differsFromLiteral(&doc, tasks).constData());
    const QString edited = ScheduleFixture::lateState(doc);
    doc.updateAllTaskEarlyLate();
    QCOMPARE(ScheduleFixture::lateState(doc), edited);
}

void TestLateDates::anyListOrder_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("ties");
    QTest::addColumn<bool>("repeatedId");
    // The pass keeps what it knows of a task by the task's place in the list, and a
    // late finish is the late start of the successor the longest chain runs through:
    // successors listed after their predecessors, before them and anywhere, chains of
    // equal length through different successors, and two tasks with the same id.
    QTest::newRow("successors after") << QStringLiteral("forward") << false << false;
    QTest::newRow("successors before") << QStringLiteral("backward") << false << false;
    QTest::newRow("shuffled") << QStringLiteral("shuffled") << false << false;
    QTest::newRow("shuffled, equal chains") << QStringLiteral("shuffled") << true << false;
    QTest::newRow("successors before, equal chains") << QStringLiteral("backward") << true << false;
    QTest::newRow("shuffled, a repeated id") << QStringLiteral("shuffled") << false << true;
}

void TestLateDates::anyListOrder()
{
    QFETCH(QString, order);
    QFETCH(bool, ties);
    QFETCH(bool, repeatedId);
    QRandomGenerator random(quint32(20261214 + order.size() * 3 + (ties ? 1 : 0) + (repeatedId ? 2 : 0)));
    for (int round = 0; round < 25; ++round) {
        TLDocument doc;
        doc.m_majorUnit = 3;
        doc.m_minorUnit = round % 2;
        const int count = 8 + int(random.bounded(10));
        QList<TLTaskInfo *> tasks;
        for (int i = 0; i < count; ++i) {
            const unsigned int start = day(int(random.bounded(30))) + unsigned(random.bounded(4)) * 6 * 3600;
            const unsigned int length
                = ties ? unsigned(1 + random.bounded(2)) * 86400u : unsigned(1 + random.bounded(5 * 24)) * 3600u;
            TLTaskInfo *task = addTask(doc, 0, 0);
            task->Start = start;
            task->Finish = start + length;
            tasks << task;
        }
        // The links follow a rank of the tasks, which the list order shows forward,
        // backward or shuffled.
        QList<TLTaskInfo *> ranked = tasks;
        if (order == QLatin1String("backward")) {
            std::reverse(ranked.begin(), ranked.end());
        } else if (order == QLatin1String("shuffled")) {
            for (int i = ranked.size() - 1; i > 0; --i)
                ranked.swapItemsAt(i, int(random.bounded(i + 1)));
        }
        for (int i = 0; i < ranked.size(); ++i) {
            for (int j = i + 1; j < ranked.size(); ++j) {
                if (random.bounded(3) == 0)
                    link(ranked.at(i), ranked.at(j));
            }
        }
        if (repeatedId) {
            // Damaged data: a task without links takes the id of another one.
            for (TLTaskInfo *task : qAsConst(tasks)) {
                if (task->Depends.isEmpty() && task->Predecessors.isEmpty() && task != tasks.first()) {
                    task->ID = tasks.first()->ID;
                    break;
                }
            }
        }
        doc.updateAllTaskEarlyLate();
        const QByteArray differs = differsFromLiteral(&doc, tasks);
        QVERIFY2(differs.isEmpty(), QByteArray("round " + QByteArray::number(round) + ", " + differs).constData());
    }
}

void TestLateDates::diamondOfThirtyLayers()
{
    // Two tasks a layer, each linked to both tasks of the next: 2^30 chains from the
    // first layer. Measured once per task, this takes a moment.
    TLDocument doc;
    for (int d = 1; d <= 7; ++d)
        doc.setWorkDayOfWeek(d, true);
    QList<TLTaskInfo *> previous;
    QList<TLTaskInfo *> all;
    for (int layer = 0; layer < 30; ++layer) {
        QList<TLTaskInfo *> current { addTask(doc, layer, layer + 1), addTask(doc, layer, layer + 1) };
        for (TLTaskInfo *from : qAsConst(previous)) {
            for (TLTaskInfo *to : qAsConst(current))
                link(from, to);
        }
        all << current;
        previous = current;
    }
    doc.updateAllTaskEarlyLate();
    for (const TLTaskInfo *task : qAsConst(all)) {
        QVERIFY(task->CriticalPath);
        QCOMPARE(task->LateStart, task->Start);
        QCOMPARE(task->LateFinish, task->Finish);
    }
}

void TestLateDates::loopedLinksEnd()
{
    // Damaged links that loop: the walks end and the tasks get dates all the same.
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0, 1);
    TLTaskInfo *b = addTask(doc, 1, 2);
    TLTaskInfo *c = addTask(doc, 2, 3);
    link(a, b);
    link(b, c);
    link(c, a);
    link(b, b);
    doc.updateAllTaskEarlyLate();
    QVERIFY(c->LateFinish <= c->Finish);
    QList<double> chains;
    double sum = 0;
    a->recurDependTaskMaxDurValue(&doc, a, sum, chains);
    QVERIFY(chains.isEmpty());
}

void TestLateDates::wholePassSameAsListOrder_data()
{
    QTest::addColumn<QString>("links");
    // The whole pass counts from the last task to the first, and again from the first
    // after a loop of links: the same dates as each task counted in list order, loops
    // included, where the chains depend on where a walk began.
    QTest::newRow("chain down the list") << QStringLiteral("0>1 1>2 2>3 3>4 4>5");
    QTest::newRow("chain up the list") << QStringLiteral("5>4 4>3 3>2 2>1 1>0");
    QTest::newRow("diamonds") << QStringLiteral("0>1 0>2 1>3 2>3 3>4 3>5 4>6 5>6");
    QTest::newRow("loop of three") << QStringLiteral("0>1 1>2 2>0 2>3 3>4");
    QTest::newRow("loop late in the list") << QStringLiteral("0>1 1>2 2>3 4>5 5>6 6>4 3>4");
    QTest::newRow("task its own successor") << QStringLiteral("0>1 1>1 1>2 3>2");
    QTest::newRow("missing successors") << QStringLiteral("0>1 1>9 2>8 2>3");
}

void TestLateDates::wholePassSameAsListOrder()
{
    QFETCH(QString, links);
    for (int unit = 0; unit < 2; ++unit) {
        TLDocument doc;
        doc.m_majorUnit = 3;
        doc.m_minorUnit = unit;
        QList<TLTaskInfo *> tasks;
        for (int i = 0; i < 7; ++i) {
            TLTaskInfo *task = addTask(doc, 2 * i, 2 * i + 1 + i % 3);
            task->Finish += unsigned(i) * 5400;
            tasks << task;
        }
        for (const QString &pair : links.split(QLatin1Char(' '))) {
            const int from = pair.section(QLatin1Char('>'), 0, 0).toInt();
            const int to = pair.section(QLatin1Char('>'), 1, 1).toInt();
            if (to < tasks.size())
                link(tasks.at(from), tasks.at(to));
            else
                tasks.at(from)->Depends.append(900 + unsigned(to));
        }
        const unsigned int projectFinish = TLLateDates::projectFinish(&doc);
        TLLateDates inOrder(&doc);
        QList<LateValues> expected;
        for (TLTaskInfo *task : qAsConst(tasks)) {
            task->updateEarlyLate(&doc, projectFinish, inOrder);
            expected.append(
                { task->LateStart, task->LateFinish, task->EarlySlack, task->LateSlack, task->CriticalPath });
            task->LateStart = task->LateFinish = 0;
            task->EarlySlack.clear();
            task->LateSlack.clear();
            task->CriticalPath = false;
        }
        doc.updateAllTaskEarlyLate();
        for (int i = 0; i < tasks.size(); ++i) {
            const TLTaskInfo *task = tasks.at(i);
            const QByteArray where = QStringLiteral("unit %1, task %2").arg(unit).arg(i).toUtf8();
            QVERIFY2(task->LateStart == expected.at(i).lateStart, where.constData());
            QVERIFY2(task->LateFinish == expected.at(i).lateFinish, where.constData());
            QVERIFY2(task->EarlySlack == expected.at(i).earlySlack, where.constData());
            QVERIFY2(task->LateSlack == expected.at(i).lateSlack, where.constData());
            QVERIFY2(task->CriticalPath == expected.at(i).critical, where.constData());
        }
    }
}

void TestLateDates::longChainKeepsTheStack()
{
    // 100,000 linked tasks, and as deep an outline: the walks use work lists, not the
    // call stack. Zero-length tasks keep the duration arithmetic out of the way.
    TLDocument doc;
    const int count = 100000;
    TLTaskInfo *previous = nullptr;
    for (int i = 0; i < count; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = unsigned(i + 1);
        task->Start = task->Finish = day(0);
        if (previous) {
            previous->Depends.append(task->ID);
            previous->Childs.append(task->ID);
            task->ParentID = previous->ID;
        }
        doc.appendTaskInfoList(task);
        previous = task;
    }
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    TLLateDates chains(&doc);
    QCOMPARE(chains.longestTail(first), 0.0);
    QList<double> all;
    double sum = 0;
    first->recurDependTaskMaxDurValue(&doc, first, sum, all);
    QCOMPARE(all, QList<double> { 0.0 });
    previous->Cost = 2;
    previous->updateParentCostAndWork(&doc, 2, 0, false);
    QCOMPARE(first->Cost, 2.0);
    first->basisSubUpdateCostAndWork(&doc);
    QCOMPARE(first->Cost, 2.0);
}

void TestLateDates::withoutCollection()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 0, 3);
    task->LateSlack = QStringLiteral("kept");
    delete doc.m_taskCollection;
    doc.m_taskCollection = nullptr;
    doc.updateAllTaskEarlyLate();
    task->updateEarlyLate(nullptr, 0);
    QCOMPARE(task->LateSlack, QStringLiteral("kept"));
    TLDocument empty;
    empty.updateAllTaskEarlyLate();
}

void TestLateDates::fullReschedule()
{
    // Spans first, then roll-ups, then late dates: a stale summary finish far out
    // must not become the project finish.
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 20);
    TLTaskInfo *a = addTask(doc, 0, 2, summary);
    TLTaskInfo *b = addTask(doc, 2, 9, summary); // five working days over a weekend
    link(a, b);
    a->Percent = 1.0;
    // Costs of their assignments, $30 for A's 16 hours and $12 for B's 40.
    assign(a, QStringLiteral("Ann"), 0, 30.0 / 16.0);
    assign(b, QStringLiteral("Bob"), 0, 12.0 / 40.0);
    doc.rescheduleAll();
    QCOMPARE(summary->Start, day(0));
    QCOMPARE(summary->Finish, day(9));
    QCOMPARE(summary->Cost, 42.0);
    QCOMPARE(summary->Percent, 2.0 / 7.0);
    QVERIFY(summary->FirstWidth > 0.0);
    QCOMPARE(a->LateFinish, b->Start);
    QCOMPARE(b->LateFinish, day(9));
    QVERIFY(a->CriticalPath && b->CriticalPath && summary->CriticalPath);

    TLDocument bare;
    TLTaskInfo *alone = addTask(bare, 0, 3);
    delete bare.m_taskCollection;
    bare.m_taskCollection = nullptr;
    bare.rescheduleAll();
    QCOMPARE(alone->LateFinish, 0u);
}

void TestLateDates::keptAcrossScaleUnits_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("stepSecs");
    // Half days and odd minutes do not come out whole in days or hours; the chains cross
    // the spring change of Berlin's clocks (29 March 2026).
    QTest::newRow("UTC, half days") << QByteArray("UTC") << 43200;
    QTest::newRow("UTC, odd minutes") << QByteArray("UTC") << 420;
    QTest::newRow("Europe/Berlin, half days") << QByteArray("Europe/Berlin") << 43200;
    QTest::newRow("Europe/Berlin, odd minutes") << QByteArray("Europe/Berlin") << 420;
}

// The late dates kept from the last pass serve the next one while the unit they are
// measured in is the same, whatever the timescale shows: after any zoom and edit, the
// dates the changed tasks get must be those of a full pass.
void TestLateDates::keptAcrossScaleUnits()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, stepSecs);
    if (!ZoneScope::installed(zone))
        QSKIP("The time zone data is not installed.");
    const ZoneScope scope(zone);
    // Upper and lower rows giving every unit from years to minutes, coarse ones twice.
    const QVector<QPair<int, int>> scales { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 0 }, { 1, 1 }, { 2, 0 },
        { 2, 1 }, { 3, 0 }, { 3, 1 }, { 4, 0 }, { 4, 1 } };
    QRandomGenerator random(quint32(20261214 + stepSecs));
    TLDocument doc;
    // A holiday, a short working Saturday with its own hours, and a working week of
    // two periods a day.
    auto *holiday = new TLCalendar;
    holiday->CdStartDate = holiday->CdFinishDate = QDate(2026, 3, 18);
    holiday->CdIsException = true;
    holiday->CdIsWork = false;
    doc.m_calendars.append(holiday);
    auto *saturday = new TLCalendar;
    saturday->CdStartDate = saturday->CdFinishDate = QDate(2026, 3, 28);
    saturday->CdIsException = true;
    saturday->CdIsWork = true;
    saturday->m_dayTimes.append(new TLDayTime(9 * 3600 + 1800, 13 * 3600));
    doc.m_calendars.append(saturday);
    doc.calendarsChanged();
    QList<TLTaskInfo *> tasks;
    for (int i = 0; i < 60; ++i) {
        const unsigned int start = day(0) + unsigned(random.bounded(40 * 86400 / stepSecs)) * unsigned(stepSecs);
        const unsigned int length
            = random.bounded(9) == 0 ? 0u : unsigned(1 + random.bounded(4 * 86400 / stepSecs)) * unsigned(stepSecs);
        TLTaskInfo *task = addTask(doc, 0, 0);
        task->Start = start;
        task->Finish = start + length;
        task->Milestone = length == 0;
        tasks << task;
    }
    for (int i = 0; i < tasks.size(); ++i) {
        for (int j = i + 1; j < qMin(tasks.size(), i + 6); ++j) {
            if (random.bounded(3) == 0)
                link(tasks.at(i), tasks.at(j));
        }
    }
    int keptUnit = 0;
    for (int step = 0; step < 120; ++step) {
        const unsigned int before = TLLateDates::unitOf(&doc);
        const QPair<int, int> scale = scales.at(random.bounded(scales.size()));
        doc.m_majorUnit = scale.first;
        doc.m_minorUnit = scale.second;
        if (TLLateDates::unitOf(&doc) == before)
            ++keptUnit;
        TLTaskInfo *task = tasks.at(random.bounded(tasks.size()));
        const unsigned int amount = unsigned(1 + random.bounded(3)) * unsigned(stepSecs);
        switch (random.bounded(4)) {
        case 0: // a zoom alone
            break;
        case 1:
            task->Finish += amount;
            break;
        case 2:
            task->Finish = qMax(task->Start, task->Finish - amount);
            break;
        case 3:
            task->Percent = task->Percent == 0.0 ? 0.5 : 0.0;
            break;
        }
        doc.updateChangedTaskEarlyLate();
        const QString kept = ScheduleFixture::lateState(doc);
        doc.updateAllTaskEarlyLate();
        const QByteArray where
            = QStringLiteral("step %1, scale %2/%3").arg(step).arg(scale.first).arg(scale.second).toUtf8();
        QVERIFY2(kept == ScheduleFixture::lateState(doc), where.constData());
    }
    QVERIFY(keptUnit > 20);
}

void TestLateDates::linkTags()
{
    TLDocument doc;
    QList<TLTaskInfo *> tasks;
    for (int i = 0; i < 8; ++i)
        tasks << addTask(doc, 0, 1);
    TLTaskInfo *task = tasks.at(0);
    QCOMPARE(task->getDependOnListTagContent(&doc, true), QString());
    task->Predecessors << tasks.at(2)->ID << 999 << tasks.at(6)->ID;
    task->Depends << tasks.at(4)->ID;
    QCOMPARE(task->getDependOnListTagContent(&doc, true), QStringLiteral("3; 7"));
    QCOMPARE(task->getDependOnListTagContent(&doc, false), QStringLiteral("5"));
    QCOMPARE(task->getDependOnListTagContent(nullptr, true), QString());
    // A hidden task shows the tag of the nearest shown task before it.
    tasks.at(6)->HideID = 1;
    doc.invalidateRows();
    QCOMPARE(task->getDependOnListTagContent(&doc, true), QStringLiteral("3; 6"));
}

void TestLateDates::hyperlinksText()
{
    TLTaskInfo task;
    QCOMPARE(task.getHyperlinksContent(false), QString());
    const auto add = [&task](int type, const QString &address, const QString &subAddress) {
        auto *link = new TLHyperlink;
        link->Type = type;
        link->Address = address;
        link->SubAddress = subAddress;
        task.Hyperlinks.appendHyperlink(link);
    };
    add(TLHyperlink::File, QString(), QString());
    add(TLHyperlink::File, QStringLiteral("/home/ann/plans/site.tlpx"), QStringLiteral("Task 3"));
    add(TLHyperlink::ThisProject, QStringLiteral("ignored"), QStringLiteral("Task 5"));
    add(TLHyperlink::Internet, QStringLiteral("https://example.org/a/"), QString());
    add(TLHyperlink::Folder, QString(), QString());
    QCOMPARE(task.getHyperlinksContent(false), QStringLiteral("site.tlpx;Task 5;;"));
    QCOMPARE(
        task.getHyperlinksContent(true), QStringLiteral("/home/ann/plans/site.tlpx;Task 5;https://example.org/a/;"));
}

QTEST_GUILESS_MAIN(TestLateDates)
#include "tst_latedates.moc"
