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
using SplitEdit = std::function<unsigned int(TLDocument &doc, TLTaskInfo *task)>;
}
Q_DECLARE_METATYPE(SplitEdit)

// Split bars: the gaps of a task, their chart positions and how they follow moves.
class TestSplitBars : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fillVocabulary();
        TLEditCheck::fillStepNames();
    }
    void cleanup()
    {
        ActionManager::clearUndoAction();
        TLTaskInfo::s_isSetTime = false;
    }
    void accessors();
    void shifts();
    void drawingCopy_data();
    void drawingCopy();
    void gapDurations();
    void snapGapsToHalfDays_data();
    void snapGapsToHalfDays();
    void gapReachingFinishPushesIt();
    void rebuildGapEnds();
    void pushedSuccessorKeepsGap();
    void chartDrags();
    void shiftedGapsStayInThePlan_data();
    void shiftedGapsStayInThePlan();
    void completedPartLeavesGapsOut_data();
    void completedPartLeavesGapsOut();
    void splitKeepsWorkingTime_data();
    void splitKeepsWorkingTime();
    void splitMovesSuccessorByLinkSettings_data();
    void splitMovesSuccessorByLinkSettings();
    void gapsAreNeverCharged_data();
    void gapsAreNeverCharged();
    void gapWithoutWorkIsDropped_data();
    void gapWithoutWorkIsDropped();

private:
    // One working period of nine hours, so that task time and working time run alike.
    static void plainDay(TLDocument &doc)
    {
        doc.clearDayTimes();
        doc.m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
        doc.m_autoZoom = false;
    }
};

void TestSplitBars::accessors()
{
    TLTaskInfo task;
    task.setSplitPointList(100);
    task.setSplitPointList(0);
    task.setSplitAbscissaPointList(5.0);
    task.setSplitAbscissaPointList(0.0);
    task.setSplitOffsetList(7);
    QCOMPARE(task.getSplitPointListAt(-1), 0u);
    QCOMPARE(task.getSplitPointListAt(2), 0u);
    QCOMPARE(task.getSplitPointListAt(0), 100u);
    QCOMPARE(task.getSplitAbscissaPointListAt(2), 0.0);
    QCOMPARE(task.getSplitOffsetListAT(0), 7u);
    QCOMPARE(task.getSplitOffsetListAT(1), 0u);
    // An unset point or x stays unset.
    task.setSplitPointListAt(1, 55);
    task.setSplitPointListAt(0, 200);
    task.setSplitPointListAt(5, 1);
    QCOMPARE(task.SplitPointList, QList<unsigned int>({ 200, 0 }));
    task.setSplitAbscissaPointListAt(1, 9.0);
    task.setSplitAbscissaPointListAt(0, 6.0);
    QCOMPARE(task.SplitAbscissaList, QList<double>({ 6.0, 0.0 }));
}

void TestSplitBars::shifts()
{
    TLTaskInfo one;
    one.SplitPointList = { 1000 };
    one.allSplitPointMove(50);
    QCOMPARE(one.SplitPointList, QList<unsigned int>({ 1000 }));
    one.SplitPointAddOffset(50);
    QCOMPARE(one.SplitPointList, QList<unsigned int>({ 1050 }));
    QCOMPARE(one.getmaxpoint(), 0u);

    TLTaskInfo task;
    task.SplitPointList = { 1000, 0, 3000, 4000 };
    task.SplitAbscissaList = { 10.0, 0.0, 30.0, 40.0 };
    task.SplitPointMove(2000, 100, 1.0);
    QCOMPARE(task.SplitPointList, QList<unsigned int>({ 1000, 0, 3100, 4100 }));
    QCOMPARE(task.SplitAbscissaList, QList<double>({ 10.0, 0.0, 31.0, 41.0 }));
    task.SplitPointAbscissaMove(35.0, 2.0);
    QCOMPARE(task.SplitAbscissaList, QList<double>({ 10.0, 0.0, 31.0, 43.0 }));
    task.spltAbscissaAddOffset(1.0);
    QCOMPARE(task.SplitAbscissaList, QList<double>({ 11.0, 0.0, 32.0, 44.0 }));
    task.allSplitPointMove(-100);
    QCOMPARE(task.SplitPointList, QList<unsigned int>({ 900, 0, 3000, 4000 }));
    QCOMPARE(task.getmaxpoint(), 4000u);
    task.Splitmovewhenreless(1.0, 10);
    QCOMPARE(task.SplitPointList, QList<unsigned int>({ 910, 10, 3010, 4010 }));
    QCOMPARE(task.SplitAbscissaList, QList<double>({ 12.0, 1.0, 33.0, 45.0 }));
    task.SplitAbscissaList.removeLast();
    task.Splitmovewhenreless(1.0, 10);
    QCOMPARE(task.SplitPointList.first(), 910u);
    task.BarBegin = QPointF(5, 3);
    task.BarEnd = QPointF(50, 3);
    task.move(10);
    task.splitEndMove(2.5);
    QCOMPARE(task.BarBegin, QPointF(15, 3));
    QCOMPARE(task.BarEnd, QPointF(62.5, 3));
}

void TestSplitBars::drawingCopy_data()
{
    QTest::addColumn<QList<unsigned int>>("points");
    QTest::addColumn<QList<unsigned int>>("drawn");
    QTest::newRow("one point") << QList<unsigned int>({ 5 }) << QList<unsigned int>({ 5 });
    QTest::newRow("unpaired last dropped") << QList<unsigned int>({ 9, 3, 7 }) << QList<unsigned int>({ 3, 9 });
    QTest::newRow("pairs sorted") << QList<unsigned int>({ 8, 9, 1, 2 }) << QList<unsigned int>({ 1, 2, 8, 9 });
}

void TestSplitBars::drawingCopy()
{
    QFETCH(QList<unsigned int>, points);
    QFETCH(QList<unsigned int>, drawn);
    TLTaskInfo task;
    task.SplitPointList = points;
    task.initpreSplitpointlis();
    QCOMPARE(task.PreSplitPointList, drawn);
}

void TestSplitBars::gapDurations()
{
    TLDocument doc;
    TLTaskInfo task;
    task.SplitPointList = { day(10) };
    task.SplitOffsetDuration = { 5 };
    task.addSplitOffset(&doc, TLTaskInfo::Day);
    QCOMPARE(task.SplitOffsetDuration, QList<unsigned int>({ 5 }));
    task.SplitPointList = { day(10), day(12), day(15) };
    task.addSplitOffset(&doc, TLTaskInfo::Day);
    QCOMPARE(task.SplitOffsetDuration, QList<unsigned int>({ 2 * 86400 }));
}

void TestSplitBars::snapGapsToHalfDays_data()
{
    QTest::addColumn<unsigned int>("gapEnd");
    QTest::addColumn<int>("points");
    QTest::addColumn<unsigned int>("snappedEnd");
    QTest::newRow("short gap removed") << day(10) + 20000 << 0 << 0u;
    QTest::newRow("two and a half halves grow to three") << day(11) + 21600 << 2 << day(11, 12);
    QTest::newRow("two halves and two hours shrink") << day(11) + 7200 << 2 << day(11);
    QTest::newRow("whole days stay") << day(12) << 2 << day(12);
}

void TestSplitBars::snapGapsToHalfDays()
{
    QFETCH(unsigned int, gapEnd);
    QFETCH(int, points);
    QFETCH(unsigned int, snappedEnd);
    TLDocument doc;
    plainDay(doc);
    TLTaskInfo *task = addTask(doc, 1, day(8), day(19));
    task->SplitPointList = { day(10), gapEnd };
    task->SplitAbscissaList = { 200.0, 250.0 };
    task->makeMinumisAllDaywithSplit(&doc, TLTaskInfo::Day);
    QCOMPARE(task->SplitPointList.size(), points);
    QCOMPARE(task->SplitAbscissaList.size(), points);
    if (points > 0) {
        // Working-time walks end on the last working second before a finish: a gap end
        // lands within seconds of the half day.
        const qint64 off = qint64(task->SplitPointList.at(1)) - qint64(snappedEnd);
        QVERIFY2(qAbs(off) <= 10, qPrintable(text(task->SplitPointList.at(1))));
        QCOMPARE(task->SplitPointList.at(0), day(10));
    }
    QCOMPARE(task->Finish, day(19));
}

void TestSplitBars::gapReachingFinishPushesIt()
{
    TLDocument doc;
    plainDay(doc);
    TLTaskInfo *task = addTask(doc, 1, day(8), day(12));
    task->SplitPointList = { day(10), day(12) };
    task->makeMinumisAllDaywithSplit(&doc, TLTaskInfo::Day);
    // 43,600 s of working time: a little more than half a day (to the working-time
    // walk's precision of a clock minute).
    const unsigned int pushed = TLTaskInfo::durationSecs(&doc, day(12), task->Finish, TLTaskInfo::Day);
    QVERIFY2(qAbs(int(pushed) - 43600) <= 200, qPrintable(text(task->Finish)));
    QVERIFY(task->Finish > day(12, 12));
}

void TestSplitBars::rebuildGapEnds()
{
    TLDocument doc;
    plainDay(doc);
    TLTaskInfo task;
    task.SplitPointList = { day(8), day(9), day(10), day(15) };
    task.SplitOffsetDuration = { 86400, 0 };
    task.makeMinumisAllDay(&doc, TLTaskInfo::Day);
    QCOMPARE(task.SplitPointList, QList<unsigned int>({ day(8), day(9), day(10), day(15) }));
    task.SplitOffsetDuration = { 2 * 86400, 86400 };
    task.makeMinumisAllDay(&doc, TLTaskInfo::Day);
    QCOMPARE(text(task.SplitPointList.at(3)), text(day(11)));
    QCOMPARE(text(task.SplitPointList.at(1)), text(day(10)));
}

void TestSplitBars::pushedSuccessorKeepsGap()
{
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *s = addTask(doc, 2, day(10), day(16));
    link(p, s);
    // A gap of one working day on Thursday.
    s->SplitPointList = { day(11), day(12) };
    s->addSplitOffset(&doc, TLTaskInfo::Day);
    doc.m_taskCollection->updateRageAndTaskPoint();
    doc.m_taskCollection->assignmentsplitxpointlist(s);
    const double oldX = s->SplitAbscissaList.at(0);
    p->stretch(&doc, doc.m_taskCollection->positionFromSecs(day(12)), true);
    QCOMPARE(text(s->Start), text(day(12)));
    // The gap moves with the start and is re-derived to stay one working day long.
    QCOMPARE(text(s->SplitPointList.at(0)), text(day(13)));
    QCOMPARE(TLTaskInfo::durationSecs(&doc, s->SplitPointList.at(0), s->SplitPointList.at(1), TLTaskInfo::Day), 86400u);
    QCOMPARE(s->SplitAbscissaList.at(0), oldX + 200.0);
}

void TestSplitBars::chartDrags()
{
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(16));
    TLTaskCollection *c = doc.m_taskCollection;
    c->updateRageAndTaskPoint();
    t->SplitPointList = { day(10), day(11) };
    c->assignmentsplitxpointlist(t);
    QCOMPARE(t->SplitAbscissaList, QList<double>({ c->positionFromSecs(day(10)), c->positionFromSecs(day(11)) }));
    c->moveSplitPoint(t, 100.0); // one day on the day scale
    QCOMPARE(t->SplitPointList, QList<unsigned int>({ day(11), day(12) }));
    // Gap starts snap to half days; gap ends stay where they were dropped, to the minute.
    c->ishalfmoveSplitPoint(&doc, t, 130.0);
    QCOMPARE(text(t->SplitPointList.at(0)), text(day(12, 12)));
    QCOMPARE(text(t->SplitPointList.at(1)), text(day(13) + 25920));
    QCOMPARE(t->PreSplitPointList, t->SplitPointList);
    c->moveSplitAbscissaPoint(t, 10.0);
    c->assignmentsplitlist(t);
    // The x values were not moved by the drags above: the points follow them back.
    QCOMPARE(text(t->SplitPointList.at(0)), text(day(10) + 8640));
    QCOMPARE(text(t->SplitPointList.at(1)), text(day(11) + 8640));
    t->setmaxpoint(3600, c);
    QCOMPARE(text(t->SplitPointList.at(0)), text(day(10) + 8640 + 3600));
}

void TestSplitBars::shiftedGapsStayInThePlan_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("dt");
    const char *const names[] = { "years", "quarters", "months", "weeks", "days", "hours", "minutes" };
    for (int unit = TLTaskInfo::Year; unit <= TLTaskInfo::Minute; ++unit) {
        QTest::addRow("eight hours back at %s", names[unit]) << unit << -28800;
        QTest::addRow("an hour on at %s", names[unit]) << unit << 3600;
    }
}

// A split's end taken on the chart shifts the points by a number of seconds, then reads them
// back from their positions: at every scale they land where the day scale puts them, in the
// plan, not at a position the hour and minute axes give the start of 1970.
void TestSplitBars::shiftedGapsStayInThePlan()
{
    QFETCH(int, unit);
    QFETCH(int, dt);
    TLDocument doc;
    doc.m_autoZoom = false;
    // As zooming to the unit leaves the chart: its upper row one unit coarser.
    doc.m_majorUnit = qMax(unit - 1, 0);
    doc.m_minorUnit = doc.m_majorUnit == 0 ? unit : 0;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(16));
    TLTaskCollection *c = doc.m_taskCollection;
    c->updateRageAndTaskPoint();
    QCOMPARE(doc.getMinorUnit(), unit);
    t->SplitPointList = { day(10), day(11) };
    c->assignmentsplitxpointlist(t);
    const QList<unsigned int> laid { c->secsFromPosition(t->SplitAbscissaList.at(0)),
        c->secsFromPosition(t->SplitAbscissaList.at(1)) };
    t->setmaxpoint(dt, c);
    c->assignmentsplitlist(t);
    QCOMPARE(t->SplitPointList, laid);
}

void TestSplitBars::completedPartLeavesGapsOut_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<unsigned int>("end");
    // Four days of work: Monday, a gap over Tuesday and Wednesday, then Thursday, Friday and
    // Monday.
    QTest::newRow("none") << 0.0 << day(8);
    QTest::newRow("up to the gap") << 0.25 << day(9);
    QTest::newRow("a day after the gap") << 0.5 << day(12);
    QTest::newRow("to the week's end") << 0.75 << day(13);
    QTest::newRow("all") << 1.0 << day(16);
}

// The completed part of a split bar ends where the share of its work is done, its gaps
// neither counted as work nor walked as such.
void TestSplitBars::completedPartLeavesGapsOut()
{
    QFETCH(double, percent);
    QFETCH(unsigned int, end);
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(16));
    t->Percent = percent;
    doc.m_taskCollection->updateRageAndTaskPoint();
    // Kept for the bar as it was before the gap opened, with the same dates and progress.
    doc.updateAllTaskFirstWidth();
    t->SplitPointList = { day(9), day(11) };
    t->addSplitOffset(&doc, TLTaskInfo::Day);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, t), 4.0);
    QCOMPARE(text(TLTaskInfo::getTaskPercentFinishSecs(&doc, t)), text(end));
    // The bar's completed part, kept or laid anew, reaches that far.
    const double x = doc.m_taskCollection->positionFromSecs(end) - t->BarBegin.x();
    doc.updateAllTaskFirstWidth();
    QCOMPARE(t->FirstWidth, x);
    TLTaskInfo::updateOneTaskFirstWidth(&doc, t);
    QCOMPARE(t->FirstWidth, x);
}

void TestSplitBars::splitKeepsWorkingTime_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("finish");
    QTest::addColumn<QTime>("press");
    QTest::addColumn<int>("days"); // dragged right by whole task days
    QTest::addColumn<int>("durationUnit");
    const int hours = TLTaskInfo::Hour;
    const int days = TLTaskInfo::Day;
    const int minutes = TLTaskInfo::Minute;
    const QDate mon(2024, 1, 8);
    // Saturday 13 January works 08:00-17:00, with no break.
    const QDate fri(2024, 1, 12);
    QTest::newRow("a one-hour task") << days << mon << QTime(8, 0) << QTime(9, 0) << QTime(8, 25) << 3 << hours;
    QTest::newRow("a one-hour task at minutes")
        << minutes << mon << QTime(8, 10, 30) << QTime(9, 10, 30) << QTime(8, 41) << 1 << hours;
    QTest::newRow("pressed in the midday break")
        << days << mon << QTime(8, 0) << QTime(17, 0) << QTime(12, 30) << 2 << hours;
    QTest::newRow("the rest after a night")
        << days << mon << QTime(8, 0) << QTime(17, 0) << QTime(10, 50) << 2 << hours;
    QTest::newRow("the rest over the midday break at minutes")
        << minutes << mon << QTime(8, 0) << QTime(17, 0) << QTime(10, 50, 7) << 1 << hours;
    QTest::newRow("the rest on a Saturday of other hours")
        << days << fri << QTime(8, 0) << QTime(17, 0) << QTime(11, 0) << 1 << days;
}

// Split Task on the default working day (08:00-12:00, 13:00-17:00), pressed on the bar and
// dragged right: the gap opens inside the bar, the task keeps its start, and the work after
// the gap is the work that lay after the press, to the second, with the break left out (a
// date an exception works other hours of keeps the day's break, as a duration counts it).
void TestSplitBars::splitKeepsWorkingTime()
{
    QFETCH(int, unit);
    QFETCH(QDate, date);
    QFETCH(QTime, start);
    QFETCH(QTime, finish);
    QFETCH(QTime, press);
    QFETCH(int, days);
    QFETCH(int, durationUnit);
    TLDocument doc;
    doc.m_autoZoom = false;
    auto *saturday = new TLCalendar;
    saturday->CdStartDate = saturday->CdFinishDate = QDate(2024, 1, 13);
    saturday->CdIsException = true;
    saturday->CdIsWork = true;
    saturday->m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
    doc.m_calendars.append(saturday);
    doc.calendarsChanged();
    const auto taskAt = [&doc, &date](const QTime &clock) {
        return TLTaskInfo::secsHourTransDay(&doc, unsigned(QDateTime(date, clock).toSecsSinceEpoch()));
    };
    TLTaskInfo *t = addTask(doc, 1, taskAt(start), taskAt(finish));
    t->DurationUnits = unsigned(durationUnit);
    t->DurationSecs = TLTaskInfo::durationSecs(&doc, t->Start, t->Finish, t->DurationUnits);
    // The axis reaches well past the drag.
    addTask(doc, 2, day(1), day(1) + 3600);
    addTask(doc, 3, day(20), day(20) + 3600);
    TLEditCheck::setScale(doc, unit);
    TLEditRoutes::layBars(&doc);
    const TLWorkClock clock(doc);
    const unsigned int wasStart = t->Start;
    const unsigned int wasFinish = t->Finish;
    const unsigned int at = taskAt(press);
    QVERIFY(TLEditRoutes::split(&doc, t, at, at + unsigned(days) * 86400) & TLChange::Dates);
    QCOMPARE(t->SplitPointList.size(), 2);
    const unsigned int open = t->SplitPointList.at(0);
    const unsigned int close = t->SplitPointList.at(1);
    QCOMPARE(text(t->Start), text(wasStart));
    QVERIFY2(open > wasStart && open < wasFinish, qPrintable(text(open)));
    QVERIFY2(close < t->Finish, qPrintable(text(t->Finish)));
    const double after = clock.work(close, t->Finish);
    const double was = clock.work(open, wasFinish);
    QVERIFY2(qAbs(after - was) <= 1.0,
        qPrintable(QStringLiteral("%1 s of work after the gap, %2 s before").arg(after).arg(was)));
}

void TestSplitBars::splitMovesSuccessorByLinkSettings_data()
{
    QTest::addColumn<bool>("keep"); // "Keep the time interval between linked tasks unchanged"
    QTest::addColumn<bool>("delay"); // "Move the task and don't change the delay time"
    QTest::addColumn<unsigned int>("expected"); // B's start
    QTest::newRow("neither") << false << false << day(12);
    QTest::newRow("keep") << true << false << day(15);
    QTest::newRow("delay") << false << true << day(12);
    QTest::newRow("both") << true << true << day(15);
}

// A (Monday 8 and Tuesday 9) -> B (Friday 12, two working days after A), the chart at days:
// Split Task on A opens a day's gap, and A ends a day later. B keeps its two days after A's
// new finish when the interval is kept, else stays where it is, clear of A.
void TestSplitBars::splitMovesSuccessorByLinkSettings()
{
    QFETCH(bool, keep);
    QFETCH(bool, delay);
    QFETCH(unsigned int, expected);
    const LinkSettings settings(keep, delay);
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *b = addTask(doc, 2, day(12), day(13));
    link(a, b);
    addTask(doc, 3, day(1), day(2));
    addTask(doc, 4, day(25), day(26));
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    QCOMPARE(text(b->Start), text(day(12)));
    QVERIFY(TLEditRoutes::split(&doc, a, day(8, 12), day(9, 12)) & TLChange::Dates);
    QCOMPARE(a->SplitPointList.size(), 2);
    QCOMPARE(text(a->Finish), text(day(11)));
    QCOMPARE(text(b->Start), text(expected));
}

void TestSplitBars::gapsAreNeverCharged_data()
{
    QTest::addColumn<SplitEdit>("edit");
    QTest::addColumn<double>("units"); // of A's assignments together
    QTest::addColumn<double>("work"); // A's, in days
    QTest::addColumn<double>("cost");
    const auto workingTime = [](const std::function<void(TLEditRoutes::WorkingTime &)> &change) {
        return SplitEdit([change](TLDocument &doc, TLTaskInfo *) {
            return TLEditRoutes::changeWorkingTime(&doc, change, QDateTime::fromSecsSinceEpoch(day(1)));
        });
    };
    QTest::newRow("a holiday no task touches") << workingTime([](TLEditRoutes::WorkingTime &w) {
        w.exceptions.append(TLEditRoutes::exceptionOn(QDate(2024, 2, 20), false, {}));
    }) << 1.0 << 4.0 << 3200.0;
    QTest::newRow("Saturdays made working")
        << workingTime([](TLEditRoutes::WorkingTime &w) { w.week[Qt::Saturday - 1] = true; }) << 1.0 << 4.0 << 3200.0;
    QTest::newRow("the day's hours changed to nine") << workingTime([](TLEditRoutes::WorkingTime &w) {
        w.hours = { { 8 * 3600, 12 * 3600 }, { 13 * 3600, 18 * 3600 } };
    }) << 1.0 << 4.0 << 3600.0;
    QTest::newRow("Cancel Split") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        return TLTaskEdits::removeSplits(&doc, task);
    }) << 1.0 << 6.0 << 4800.0;
    QTest::newRow("a duration typed") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        return TLTaskEdits::setDuration(&doc, task, 5.0);
    }) << 1.0 << 5.0 << 4000.0;
    QTest::newRow("a finish typed a day later") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        const QDateTime shown = TLTaskInfo::showDateTime(&doc, task->Finish, false);
        return TLTaskEdits::setFinish(&doc, task, shown.addDays(1));
    }) << 1.0 << 5.0 << 4000.0;
    QTest::newRow("Ann's units typed") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        return TLTaskEdits::setAssignmentValue(
            &doc, task, QStringLiteral("Ann"), TLTaskEdits::AssignmentValue::Units, 50.0, 4.0);
    }) << 0.5 << 2.0 << 1600.0;
    QTest::newRow("Ann's work typed") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        return TLTaskEdits::setAssignmentValue(
            &doc, task, QStringLiteral("Ann"), TLTaskEdits::AssignmentValue::Work, 2.0, 4.0);
    }) << 0.5 << 2.0 << 1600.0;
    QTest::newRow("Bob assigned, at no rate") << SplitEdit([](TLDocument &doc, TLTaskInfo *task) {
        return TLTaskEdits::setAssignments(&doc, task, { { QStringLiteral("Bob"), true } });
    }) << 2.0 << 8.0 << 3200.0;
}

// A (4 d from Monday 8 January, Ann at 100 an hour: work 4 d, cost 3,200) split by two days:
// its work and cost are those of its working time, the gap left out, after any edit. A new
// working time that keeps A's working time keeps them; Cancel Split gives A the working time
// of its whole span, and charges it at once; an assignment works the task's parts. Undo gives
// the split task's back, and the plan saved and opened again holds what the edit left.
void TestSplitBars::gapsAreNeverCharged()
{
    QFETCH(SplitEdit, edit);
    QFETCH(double, units);
    QFETCH(double, work);
    QFETCH(double, cost);
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(12));
    auto *ann = new Resource;
    ann->Name = QStringLiteral("Ann");
    ann->Cost = 100.0;
    ann->WorkSecs = a->DurationSecs;
    a->ResourceList.append(ann);
    a->updateCostAndWork(&doc);
    // The axis reaches well past the drag.
    addTask(doc, 2, day(1), day(2));
    addTask(doc, 3, day(40), day(41));
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    QVERIFY(TLEditRoutes::split(&doc, a, day(9, 12), day(11, 12)) & TLChange::Dates);
    QCOMPARE(a->SplitPointList.size(), 2);
    QCOMPARE(a->Work, 4.0);
    QCOMPARE(a->Cost, 3200.0);
    const unsigned int start = a->Start;
    const QString split = TLEditCheck::facts(doc);

    QVERIFY(edit(doc, a) != TLChange::None);
    QCOMPARE(text(a->Start), text(start));
    // The assignments work A's working time as its duration shows it, to the task-second;
    // the working clock places A within a few task-seconds of its days.
    const double shown = TLTaskInfo::getDurValueByTaskInfo(&doc, a);
    QVERIFY2(qAbs(a->Work - shown * units) * 86400.0 <= units,
        qPrintable(QStringLiteral("work %1, duration %2").arg(a->Work, 0, 'f', 6).arg(shown, 0, 'f', 6)));
    QVERIFY2(qAbs(a->Work - work) * 86400.0 <= 5.0, qPrintable(QString::number(a->Work, 'f', 6)));
    QVERIFY2(qAbs(a->Cost - cost) < 0.05, qPrintable(QString::number(a->Cost, 'f', 2)));

    TLDocument reopened;
    reopened.m_autoZoom = false;
    QVERIFY(reopened.readDocumentBytes(doc.documentXml(), 0));
    reopened.settleLinksOnOpen();
    reopened.rescheduleAll();
    QCOMPARE(reopened.getTaskInfoByID(1)->Work, a->Work);
    QCOMPARE(reopened.getTaskInfoByID(1)->Cost, a->Cost);

    doc.m_actionManager.undo();
    QVERIFY2(
        TLEditCheck::facts(doc) == split, qPrintable(TLEditCheck::firstDifference(TLEditCheck::facts(doc), split)));
}

void TestSplitBars::gapWithoutWorkIsDropped_data()
{
    QTest::addColumn<SplitEdit>("then");
    QTest::newRow("the holiday alone") << SplitEdit();
    QTest::newRow("Shift All a day later")
        << SplitEdit([](TLDocument &doc, TLTaskInfo *) { return TLTaskEdits::shiftAll(&doc, 1.0); });
    QTest::newRow("Shift All a day earlier")
        << SplitEdit([](TLDocument &doc, TLTaskInfo *) { return TLTaskEdits::shiftAll(&doc, -1.0); });
    QTest::newRow("indented") << SplitEdit(
        [](TLDocument &doc, TLTaskInfo *task) { return TLTaskEdits::indent(&doc, { doc.getPosByID(task->ID) }); });
}

// A (4 d from Monday 8 January) with a gap of one working day on Wednesday 10: a holiday on
// that Wednesday leaves the gap no working time, and it is no gap any more, as a gap too short
// is none when a split makes it. A keeps its four days, and no edit after finds a gap that
// closes where it opens.
void TestSplitBars::gapWithoutWorkIsDropped()
{
    QFETCH(SplitEdit, then);
    TLDocument doc;
    doc.m_autoZoom = false;
    addTask(doc, 1, day(1), day(2));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(13));
    addTask(doc, 3, day(40), day(41));
    a->SplitPointList = { day(10), day(11) };
    a->addSplitOffset(&doc, TLTaskInfo::Day);
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, a), 4.0);
    QVERIFY(TLEditRoutes::changeWorkingTime(
                &doc,
                [](TLEditRoutes::WorkingTime &w) {
                    w.exceptions.append(TLEditRoutes::exceptionOn(QDate(2024, 1, 10), false, {}));
                },
                QDateTime::fromSecsSinceEpoch(day(1)))
        != TLChange::None);
    if (then)
        QVERIFY(then(doc, a) != TLChange::None);
    QStringList empty;
    for (int i = 1; i < a->SplitPointList.size(); i += 2) {
        const unsigned int open = a->SplitPointList.at(i - 1);
        const unsigned int close = a->SplitPointList.at(i);
        if (TLTaskInfo::durationSecs(&doc, open, close, TLTaskInfo::Day) <= 1)
            empty << text(open) + QStringLiteral(" - ") + text(close);
    }
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QStringLiteral(", "))));
    QVERIFY2(qAbs(TLTaskInfo::getDurValueByTaskInfo(&doc, a) - 4.0) * 86400.0 <= 1.0,
        qPrintable(QString::number(TLTaskInfo::getDurValueByTaskInfo(&doc, a), 'f', 6)));
}

QTEST_GUILESS_MAIN(TestSplitBars)
#include "tst_splitbars.moc"
