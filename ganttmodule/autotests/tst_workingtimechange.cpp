// What the Working Hours dialog's OK keeps of a task: the working time of a task whose dates
// the change leaves working as they did, and otherwise its stored duration, work and cost, its
// finish giving way. Held by the edit check's judges, which measure working time apart from the
// scheduler, and by the task's own stored duration.
#include "document/actionmanager.h"
#include "model/resource.h"
#include "model/tlcalendar.h"
#include "schedulefixture.h"
#include "testsupport/tleditcheck.h"
#include "testsupport/tleditjudges.h"
#include "testsupport/tleditroutes.h"

#include <QtTest>

#include <functional>

using namespace ScheduleFixture;

namespace {
using Plan = std::function<TLTaskInfo *(TLDocument &doc)>;
using Change = std::function<void(TLEditRoutes::WorkingTime &w)>;

// A task from `start` in `unit` holding `days` working days (a duration in weeks keeps its
// working days), laid by a full recompute.
TLTaskInfo *taskOf(TLDocument &doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    TLTaskInfo *a = addTask(doc, 1, start, finish);
    a->DurationUnits = unit;
    a->DurationSecs = TLTaskInfo::durationSecs(&doc, start, finish, unit);
    addTask(doc, 2, day(1), day(2));
    return a;
}

void sevenHoursWithSaturday(TLDocument &doc)
{
    doc.clearDayTimes();
    for (const auto &period : TLEditCheck::sevenHourDay())
        doc.m_dayTimes.append(new TLDayTime(period.first, period.second));
    doc.m_calendars.append(
        new TLCalendar(TLEditRoutes::exceptionOn(QDate(2024, 1, 13), true, { { 8 * 3600, 12 * 3600 } })));
    doc.calendarsChanged();
}
} // namespace
Q_DECLARE_METATYPE(Plan)
Q_DECLARE_METATYPE(Change)

class TestWorkingTimeChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TLEditCheck::fillStepNames(); }
    void cleanup() { ActionManager::clearUndoAction(); }
    void changeKeepsWhatTasksHold_data();
    void changeKeepsWhatTasksHold();
};

void TestWorkingTimeChange::changeKeepsWhatTasksHold_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("edit"); // the edit check's name of the change
    QTest::addColumn<Change>("change");
    QTest::addColumn<unsigned int>("finish"); // the task's, after it; 0: as the judges have it
    // 2.5 working days from Tuesday 9 January: Tuesday, Wednesday and Thursday morning. With
    // Wednesday off it works Friday morning instead: half a week of four working days is
    // two, and it ended on Thursday evening.
    QTest::newRow("a weekday off under a task in weeks")
        << Plan([](TLDocument &doc) { return taskOf(doc, day(9), day(11) + 38400, TLTaskInfo::Week); })
        << QStringLiteral("working time (week)")
        << Change([](TLEditRoutes::WorkingTime &w) { w.week[Qt::Wednesday - 1] = false; }) << day(12) + 38400;
    // From Thursday 11 January: Saturday made working gives it Saturday morning, where half a
    // week of six working days ran to Saturday evening.
    QTest::newRow("Saturday working under a task in weeks")
        << Plan([](TLDocument &doc) { return taskOf(doc, day(11), day(15) + 38400, TLTaskInfo::Week); })
        << QStringLiteral("working time (week)")
        << Change([](TLEditRoutes::WorkingTime &w) { w.week[Qt::Saturday - 1] = true; }) << day(13) + 38400;
    // Monday 8 to Sunday 14 January on the 7-hour day, Saturday worked in a morning of its
    // own: new hours lay it again from its duration, which it keeps to the second. Measured
    // again from the new dates, it came out 26 seconds longer.
    QTest::newRow("new hours under a worked Saturday") << Plan([](TLDocument &doc) {
        sevenHoursWithSaturday(doc);
        return taskOf(doc, day(8), day(14), TLTaskInfo::Day);
    }) << QStringLiteral("working time (hours)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.hours = { { 9 * 3600, 12 * 3600 }, { 13 * 3600, 18 * 3600 } };
    }) << 0u;
    // A day's task on Saturday 13 January, which two exceptions give hours of their own that
    // together cover its window: new hours of the day make a day of duration shorter, and the
    // task with it, though the Saturday's own periods stay as they were. It kept its old day.
    QTest::newRow("new hours under a Saturday of two exceptions") << Plan([](TLDocument &doc) {
        const QDate saturday(2024, 1, 13);
        doc.m_calendars.append(new TLCalendar(
            TLEditRoutes::exceptionOn(saturday, true, { { 8 * 3600, 12 * 3600 }, { 13 * 3600, 17 * 3600 } })));
        doc.m_calendars.append(new TLCalendar(
            TLEditRoutes::exceptionOn(saturday, true, { { 7 * 3600, 11 * 3600 }, { 12 * 3600, 16 * 3600 } })));
        doc.calendarsChanged();
        return taskOf(doc, day(13), day(13) + 76800, TLTaskInfo::Day);
    }) << QStringLiteral("working time (hours)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.hours = { { 8 * 3600, 12 * 3600 }, { 13 * 3600, 16 * 3600 } };
    }) << day(13) + 75600;
    // A task in months split from Wednesday 10 to Saturday 13 January: a holiday in June
    // leaves it as it was. Its gap was laid again, its end moved off the Saturday, two days
    // longer.
    QTest::newRow("a far holiday beside a split task") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = taskOf(doc, day(8), day(25), TLTaskInfo::Month);
        a->SplitPointList = { day(10), day(13) };
        a->addSplitOffset(&doc, a->DurationUnits);
        return a;
    }) << QStringLiteral("working time (holiday)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.exceptions.append(TLEditRoutes::exceptionOn(QDate(2024, 6, 12), false, w.hours));
    }) << day(25);
    // A task in months is its span: from Monday 8 January at noon to Saturday 20 January, it
    // keeps it when that Saturday is made working. Laid again, it ended half a day earlier.
    QTest::newRow("a working Saturday after a task in months") << Plan([](TLDocument &doc) {
        return taskOf(doc, day(8) + 38400, day(20), TLTaskInfo::Month);
    }) << QStringLiteral("working time (working day)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.exceptions.append(TLEditRoutes::exceptionOn(QDate(2024, 1, 20), true, w.hours));
    }) << day(20);
    // A task in months from Thursday 11 January 13:20 for 148 days and 10 h 40 min: Thursday made
    // a day off moves its start to the start of Friday, and it keeps its span to the second.
    // Laid by whole days it lost the 10 h 40 min.
    QTest::newRow("a weekday off under the start of a task in months") << Plan([](TLDocument &doc) {
        return taskOf(doc, day(11) + 48000, day(11) + 48000 + 12825600, TLTaskInfo::Month);
    }) << QStringLiteral("working time (week)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.week[Qt::Thursday - 1] = false;
    }) << day(12) + 12825600;
    // Monday 8 to Friday 12 January at noon, split from Wednesday noon to Thursday: on a 7-hour
    // day the gap opens at 11:33:20, inside a clock minute. The rest after it was laid as
    // many seconds long as the part before it, measured to the minute, came out short.
    QTest::newRow("new hours under a split task") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = taskOf(doc, day(8), day(12) + 38400, TLTaskInfo::Day);
        a->SplitPointList = { day(10) + 38400, day(11) };
        a->addSplitOffset(&doc, a->DurationUnits);
        return a;
    }) << QStringLiteral("working time (hours)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.hours = { { 8 * 3600, 12 * 3600 }, { 13 * 3600, 16 * 3600 } };
    }) << 0u;
    // The same split task worked by one resource at an hourly rate, its gap ending inside a
    // clock minute: new hours keep its day of work and charge the hours that day now holds.
    // Its parts measured to the minute gave it a second more or less work than its stored
    // duration less its gap holds, on a change that did not touch its length.
    QTest::newRow("new hours under a split task with a resource") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = taskOf(doc, day(8), day(12) + 38400, TLTaskInfo::Day);
        a->SplitPointList = { day(10) + 38400, day(11) + 16797 };
        a->addSplitOffset(&doc, a->DurationUnits);
        auto *worker = new Resource;
        worker->Name = QStringLiteral("Welder");
        worker->Cost = 30;
        worker->CostUnit = 1;
        a->ResourceList.append(worker);
        a->updateResourceWorkSecs(&doc);
        a->updateCostAndWork(&doc);
        return a;
    }) << QStringLiteral("working time (hours)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.hours = { { 8 * 3600, 12 * 3600 }, { 13 * 3600, 16 * 3600 } };
    }) << 0u;
    // A task read from a file by its dates alone, no duration stored: Monday 8 to Wednesday 10
    // January. A holiday on the Tuesday gives it Thursday instead; laid from the duration it
    // did not store, it had no length left. (The judges hold a task to its stored duration,
    // which this one lacks: its finish says what it keeps.)
    QTest::newRow("a holiday under a task read without a duration") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = taskOf(doc, day(8), day(11), TLTaskInfo::Day);
        a->DurationSecs = 0;
        return a;
    }) << QStringLiteral("working time (holiday)") << Change([](TLEditRoutes::WorkingTime &w) {
        w.exceptions.append(TLEditRoutes::exceptionOn(QDate(2024, 1, 9), false, w.hours));
    }) << day(12);
}

void TestWorkingTimeChange::changeKeepsWhatTasksHold()
{
    QFETCH(Plan, plan);
    QFETCH(QString, edit);
    QFETCH(Change, change);
    QFETCH(unsigned int, finish);
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *a = plan(doc);
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    const unsigned int duration = a->DurationSecs;
    const QList<unsigned int> gaps = a->SplitPointList;
    const TLEditJudges::Plan before = TLEditJudges::take(doc);
    QVERIFY(TLEditRoutes::changeWorkingTime(&doc, change, QDateTime::fromSecsSinceEpoch(day(1))) != TLChange::None);
    TLEditJudges::Edit facts;
    facts.name = edit;
    const QString broken = TLEditJudges::judge(before, doc, facts);
    if (duration != 0)
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // A split task's stored duration spans its gaps, which new hours make longer or shorter.
    if (gaps.isEmpty() && duration != 0)
        QCOMPARE(a->DurationSecs, duration);
    QCOMPARE(a->SplitPointList, gaps);
    if (finish != 0)
        QCOMPARE(text(a->Finish), text(finish));
}

QTEST_GUILESS_MAIN(TestWorkingTimeChange)
#include "tst_workingtimechange.moc"
