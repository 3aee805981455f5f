#include "model/resource.h"
#include "model/tlcalendar.h"
#include "model/tlworkdayindex.h"
#include "schedulefixture.h"
#include "testsupport/tlprojectgenerator.h"

#include <QElapsedTimer>
#include <QtTest>

#include "timebudget.h"
#include <ctime>

using namespace ScheduleFixture;

// Moving and stretching tasks on the chart, and how their successors follow.
class TestTaskMove : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void cleanup() { TLTaskInfo::s_isSetTime = false; }
    void snapOnDayScale_data();
    void snapOnDayScale();
    void snapOnClockScales_data();
    void snapOnClockScales();
    void snapBeforeAxisStart();
    void dropHeldByPredecessor();
    void dropHeldBySummaryPredecessor();
    void dropOnWeekend();
    void finishNeverAtStart();
    void milestonePlacedByItsEnd();
    void stretchBeforeStart_data();
    void stretchBeforeStart();
    void stretchUpdatesWork();
    void stretchSnappingBackKeepsWork();
    void chainFollowsStretch();
    void linkSettings_data();
    void linkSettings();
    void predecessorFollowsDrag();
    void followingPredecessorIsSpannedByItsSummary();
    void summaryCarriesSubTasks();
    void summaryStretchLeavesSubTasks();
    void loopsNeverHang_data();
    void loopsNeverHang();
    void ancestorsOfLoopedParents_data();
    void ancestorsOfLoopedParents();
    void longChain();
    void pushPastFinishAsFullLayouts_data();
    void pushPastFinishAsFullLayouts();

private:
    // Default scale (days under weeks), no auto zoom, laid out.
    static void prepare(TLDocument &doc)
    {
        doc.m_autoZoom = false;
        doc.m_taskCollection->updateRageAndTaskPoint();
    }
    static double x(TLDocument &doc, unsigned int t) { return doc.m_taskCollection->positionFromSecs(t); }
};

void TestTaskMove::snapOnDayScale_data()
{
    QTest::addColumn<unsigned int>("dropped");
    QTest::addColumn<unsigned int>("snapped");
    QTest::newRow("05:59:59 down") << day(10) + 21599 << day(10);
    QTest::newRow("06:00 to noon") << day(10) + 21600 << day(10, 12);
    QTest::newRow("17:59:59 to noon") << day(10) + 64799 << day(10, 12);
    QTest::newRow("18:00 up") << day(10) + 64800 << day(11);
}

void TestTaskMove::snapOnDayScale()
{
    QFETCH(unsigned int, dropped);
    QFETCH(unsigned int, snapped);
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 1, day(8), day(12));
    prepare(doc);
    QCOMPARE(text(task->onHalfOrOneDaySecs(&doc, dropped)), text(snapped));
    TLTaskInfo::s_isSetTime = true;
    QCOMPARE(task->onHalfOrOneDaySecs(&doc, dropped), dropped);
}

void TestTaskMove::snapOnClockScales_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("setTime");
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<QTime>("snapped");
    QTest::newRow("hour: 14 min down") << 1 << false << QTime(10, 14) << QTime(10, 0);
    QTest::newRow("hour: 15 min to half") << 1 << false << QTime(10, 15) << QTime(10, 30);
    QTest::newRow("hour: 44 min to half") << 1 << false << QTime(10, 44) << QTime(10, 30);
    QTest::newRow("hour: 45 min up") << 1 << false << QTime(10, 45) << QTime(11, 0);
    QTest::newRow("hour, time set: as is") << 1 << true << QTime(10, 44) << QTime(10, 44);
    QTest::newRow("minute: as is") << 2 << false << QTime(10, 44) << QTime(10, 44);
    QTest::newRow("minute, time set") << 2 << true << QTime(15, 1) << QTime(15, 1);
}

void TestTaskMove::snapOnClockScales()
{
    QFETCH(int, minor);
    QFETCH(bool, setTime);
    QFETCH(QTime, clock);
    QFETCH(QTime, snapped);
    TLDocument doc;
    doc.m_minorUnit = minor;
    TLTaskInfo *task = addTask(doc, 1, day(8), day(12));
    prepare(doc);
    const unsigned int c = unsigned(QDateTime(QDate(2024, 1, 10), clock).toSecsSinceEpoch());
    const unsigned int t = TLTaskInfo::secsHourTransDay(&doc, c);
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, t), c);
    TLTaskInfo::s_isSetTime = setTime;
    const unsigned int result = task->onHalfOrOneDaySecs(&doc, t);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(result), QDateTime(QDate(2024, 1, 10), snapped));
}

void TestTaskMove::snapBeforeAxisStart()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 1, day(12), day(15)); // Friday to the end of Sunday
    prepare(doc);
    const unsigned int before = doc.m_taskCollection->rangeStart;
    // Monday 1 lies before the axis: the axis starts that day, and the result moves back
    // by the days off the span would gain there.
    const unsigned int result = task->onHalfOrOneDaySecs(&doc, day(1, 3));
    QCOMPARE(doc.m_taskCollection->rangeStart, day(1));
    QVERIFY(before != day(1));
    // Two days off in the old span, none in the new one: two days later.
    QCOMPARE(text(result), text(day(3)));
}

void TestTaskMove::dropHeldByPredecessor()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 1, day(8), day(13));
    TLTaskInfo *p = addTask(doc, 2, day(8), day(10), 1); // ends with Tuesday
    TLTaskInfo *t = addTask(doc, 3, day(11), day(13), 1);
    link(p, t);
    prepare(doc);
    // Dropped on Tuesday: held at the predecessor's finish.
    t->moveToStop(&doc, x(doc, day(9)), nullptr, true);
    QCOMPARE(text(t->Start), text(day(10)));
    QCOMPARE(text(t->Finish), text(day(12)));
    QCOMPARE(t->DurationSecs, 2u * 86400u);
    QCOMPARE(t->BarBegin.x(), x(doc, day(10)));
    // Moved together with the summary, without snapping: the predecessor inside it
    // moves too and does not hold the task.
    t->moveToStop(&doc, x(doc, day(9)), summary, false);
    QCOMPARE(text(t->Start), text(day(9)));
}

void TestTaskMove::dropHeldBySummaryPredecessor()
{
    TLDocument doc;
    TLTaskInfo *q = addTask(doc, 1, day(8), day(12)); // ends with Thursday
    TLTaskInfo *s = addTask(doc, 2, day(12), day(16));
    TLTaskInfo *t = addTask(doc, 3, day(15), day(16), 2);
    link(q, s);
    prepare(doc);
    t->moveToStop(&doc, x(doc, day(10)), nullptr, true);
    QCOMPARE(text(t->Start), text(day(12)));
}

void TestTaskMove::dropOnWeekend()
{
    TLDocument doc;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(13)); // five working days
    prepare(doc);
    t->moveToStop(&doc, x(doc, day(13)), nullptr, true);
    QCOMPARE(text(t->Start), text(day(15)));
    QCOMPARE(text(t->Finish), text(day(20)));
    QCOMPARE(t->DurationSecs, 5u * 86400u);
}

void TestTaskMove::finishNeverAtStart()
{
    TLDocument doc;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(8));
    addTask(doc, 2, day(8), day(20));
    prepare(doc);
    t->moveToStop(&doc, x(doc, day(10)), nullptr, true);
    QCOMPARE(text(t->Start), text(day(10)));
    QCOMPARE(t->Finish, day(10) + 1);
}

void TestTaskMove::milestonePlacedByItsEnd()
{
    TLDocument doc;
    TLTaskInfo *m = addTask(doc, 1, day(8), day(10));
    m->Milestone = true;
    addTask(doc, 2, day(8), day(20));
    prepare(doc);
    m->moveToStop(&doc, x(doc, day(17)), nullptr, true);
    // Two working days before Wednesday 17, and two after that again.
    QCOMPARE(text(m->Start), text(day(15)));
    QCOMPARE(text(m->Finish), text(day(17)));
}

void TestTaskMove::stretchBeforeStart_data()
{
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<unsigned int>("span");
    QTest::newRow("days: half a task day") << 4u << 43200u;
    // One clock minute of a nine-hour window is 160 s of task time.
    QTest::newRow("weeks: one clock minute") << 3u << 160u;
}

void TestTaskMove::stretchBeforeStart()
{
    QFETCH(unsigned int, unit);
    QFETCH(unsigned int, span);
    TLDocument doc;
    // One working period, so that the shortest span does not end in a break.
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
    TLTaskInfo *t = addTask(doc, 1, day(10), day(12));
    t->DurationUnits = unit;
    prepare(doc);
    t->stretch(&doc, x(doc, day(9)), true);
    // A finish is pulled back to working time by its last second.
    QVERIFY2(
        t->Finish > t->Start && qAbs(qint64(t->Finish - t->Start) - qint64(span)) <= 5, qPrintable(text(t->Finish)));
    QCOMPARE(t->BarEnd.x(), x(doc, t->Finish));
}

void TestTaskMove::stretchUpdatesWork()
{
    TLDocument doc;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(10));
    auto *worker = new Resource;
    worker->Percent = 0.5;
    auto *material = new Resource;
    material->Type = 1;
    material->WorkSecs = 77;
    t->ResourceList = { worker, material };
    prepare(doc);
    t->stretch(&doc, x(doc, day(12)), true);
    QCOMPARE(text(t->Finish), text(day(12)));
    QCOMPARE(t->DurationSecs, 4u * 86400u);
    QCOMPARE(worker->WorkSecs, 2u * 86400u);
    QCOMPARE(material->WorkSecs, 0u);
    // The task's work follows, in its own unit.
    QCOMPARE(t->Work, 2.0);
}

void TestTaskMove::stretchSnappingBackKeepsWork()
{
    // Monday to Friday, with work that is not its units over the span (as a file may bring
    // it): dragged to Sunday noon, the end snaps back to Friday's, and nothing changes.
    TLDocument doc;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(13));
    auto *worker = new Resource;
    worker->Percent = 0.5;
    worker->WorkSecs = 3u * 86400u;
    worker->Cost = 10.0;
    t->ResourceList = { worker };
    t->updateCostAndWork(&doc);
    const double cost = t->Cost;
    QVERIFY(cost > 0.0);
    prepare(doc);
    t->stretch(&doc, x(doc, day(14, 12)), true);
    QCOMPARE(text(t->Finish), text(day(13)));
    QCOMPARE(worker->WorkSecs, 3u * 86400u);
    QCOMPARE(t->Cost, cost);
}

void TestTaskMove::chainFollowsStretch()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(11)); // Monday to Wednesday
    TLTaskInfo *b = addTask(doc, 2, day(11), day(13)); // Thursday and Friday
    TLTaskInfo *c = addTask(doc, 3, day(15), day(17)); // Monday and Tuesday
    link(a, b);
    link(b, c);
    prepare(doc);
    a->stretch(&doc, x(doc, day(12)), true);
    QCOMPARE(text(a->Finish), text(day(12)));
    // One working day later each, over the weekend.
    QCOMPARE(text(b->Start), text(day(12)));
    QCOMPARE(text(b->Finish), text(day(16)));
    QCOMPARE(text(c->Start), text(day(16)));
    QCOMPARE(text(c->Finish), text(day(18)));
    QCOMPARE(c->BarBegin.x(), x(doc, day(16)));
}

void TestTaskMove::linkSettings_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("delay");
    QTest::addColumn<unsigned int>("oldFinish");
    QTest::addColumn<unsigned int>("newFinish");
    QTest::addColumn<unsigned int>("succStart");
    QTest::addColumn<unsigned int>("expected");
    QTest::addColumn<bool>("pushed");
    // The predecessor ends with Tuesday (finish Wednesday 10); the successor takes two days.
    const unsigned int wed = day(10);
    QTest::newRow("later past it, neither: pushed") << false << false << wed << day(12) << day(11) << day(12) << true;
    QTest::newRow("later past it, keep: lag kept") << true << false << wed << day(12) << day(11) << day(15) << false;
    QTest::newRow("later past it, delay: pushed") << false << true << wed << day(12) << day(11) << day(12) << true;
    QTest::newRow("later short of it, neither") << false << false << wed << day(11) << day(15) << day(15) << false;
    QTest::newRow("later short of it, keep") << true << false << wed << day(11) << day(15) << day(16) << false;
    QTest::newRow("later short of it, delay") << false << true << wed << day(11) << day(15) << day(15) << false;
    QTest::newRow("earlier, no lag, neither") << false << false << wed << day(9) << wed << wed << false;
    QTest::newRow("earlier, no lag, keep") << true << false << wed << day(9) << wed << day(9) << false;
    QTest::newRow("earlier, no lag, delay: pulled") << false << true << wed << day(9) << wed << day(9) << false;
    QTest::newRow("earlier, lag, neither") << false << false << wed << day(9) << day(12) << day(12) << false;
    QTest::newRow("earlier, lag, keep") << true << false << wed << day(9) << day(12) << day(11) << false;
    QTest::newRow("earlier, lag, delay") << false << true << wed << day(9) << day(12) << day(12) << false;
    QTest::newRow("earlier, no lag, both") << true << true << wed << day(9) << wed << day(9) << false;
    for (bool keep : { false, true }) {
        for (bool delay : { false, true }) {
            const QByteArray name
                = QByteArray("no old finish, keep ") + (keep ? "on" : "off") + ", delay " + (delay ? "on" : "off");
            QTest::newRow(name.constData()) << keep << delay << 0u << day(12) << day(11) << day(12) << true;
        }
    }
}

void TestTaskMove::linkSettings()
{
    QFETCH(bool, keep);
    QFETCH(bool, delay);
    QFETCH(unsigned int, oldFinish);
    QFETCH(unsigned int, newFinish);
    QFETCH(unsigned int, succStart);
    QFETCH(unsigned int, expected);
    QFETCH(bool, pushed);
    LinkSettings settings(keep, delay);
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), newFinish);
    TLTaskInfo *s = addTask(doc, 2, succStart, TLTaskInfo::backwardsDateTime(&doc, succStart, 2.0, TLTaskInfo::Day));
    link(p, s);
    prepare(doc);
    QCOMPARE(doc.m_taskCollection->compareTaskAndDepenTask(p, s, oldFinish), pushed);
    QCOMPARE(text(s->Start), text(expected));
    QCOMPARE(s->DurationSecs, 2u * 86400u);
}

void TestTaskMove::predecessorFollowsDrag()
{
    LinkSettings settings(true, false);
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *t = addTask(doc, 2, day(10), day(12));
    link(p, t);
    prepare(doc);
    const unsigned int oldStart = t->Start;
    t->moveToStop(&doc, x(doc, day(12)), nullptr, true);
    doc.m_taskCollection->updateDependonTask(t, &doc, oldStart);
    // The unstarted predecessor that ended where the task started comes along.
    QCOMPARE(text(p->Start), text(day(10)));
    QCOMPARE(text(p->Finish), text(day(12)));
    QCOMPARE(text(t->Start), text(day(12)));

    // One with progress stays.
    p->Start = day(8);
    p->Finish = day(10);
    p->Percent = 0.5;
    t->Start = day(10);
    t->Finish = day(12);
    doc.m_taskCollection->updateRageAndTaskPoint();
    t->moveToStop(&doc, x(doc, day(12)), nullptr, true);
    doc.m_taskCollection->updateDependonTask(t, &doc, day(10));
    QCOMPARE(text(p->Start), text(day(8)));
}

// The predecessor that follows a dragged task moves in working time and its summary spans
// it where it lands, as a full recompute lays it.
void TestTaskMove::followingPredecessorIsSpannedByItsSummary()
{
    LinkSettings settings(true, false);
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *p = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *t = addTask(doc, 3, day(10), day(12));
    link(p, t);
    prepare(doc);
    const unsigned int oldStart = t->Start;
    // From Wednesday to Friday: p follows to Wednesday and Thursday.
    t->moveToStop(&doc, x(doc, day(12)), nullptr, true);
    doc.m_taskCollection->updateDependonTask(t, &doc, oldStart);
    QCOMPARE(text(p->Start), text(day(10)));
    QCOMPARE(text(p->Finish), text(day(12)));
    QCOMPARE(text(s->Start), text(day(10)));
    QCOMPARE(text(s->Finish), text(day(12)));
    QCOMPARE(text(t->Start), text(day(12)));
}

void TestTaskMove::summaryCarriesSubTasks()
{
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(13));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *b = addTask(doc, 3, day(10), day(13), 1);
    TLTaskInfo *after = addTask(doc, 4, day(15), day(16));
    link(a, b);
    link(b, after);
    prepare(doc);
    s->updateMoveAfter(&doc, x(doc, day(15)));
    // Each sub-task keeps its working offset from the summary's start.
    QCOMPARE(text(s->Start), text(day(15)));
    QCOMPARE(text(a->Start), text(day(15)));
    QCOMPARE(text(b->Start), text(day(17)));
    QCOMPARE(text(s->Finish), text(day(20)));
    // The successor outside was pushed behind the moved sub-task, past the weekend.
    QCOMPARE(text(after->Start), text(day(22)));
}

void TestTaskMove::summaryStretchLeavesSubTasks()
{
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(13));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *b = addTask(doc, 3, day(10), day(13), 1);
    prepare(doc);
    // A stretch has no old start to follow: the sub-tasks stay (measured from an old
    // start of 0 they would be sent decades ahead).
    s->stretch(&doc, x(doc, day(16)), true);
    QCOMPARE(text(s->Finish), text(day(16)));
    QCOMPARE(text(a->Start), text(day(8)));
    QCOMPARE(text(b->Start), text(day(10)));
}

void TestTaskMove::loopsNeverHang_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("delay");
    QTest::newRow("neither") << false << false;
    QTest::newRow("keep") << true << false;
    QTest::newRow("delay") << false << true;
    QTest::newRow("both") << true << true;
}

void TestTaskMove::loopsNeverHang()
{
    QFETCH(bool, keep);
    QFETCH(bool, delay);
    LinkSettings settings(keep, delay);
    // A damaged plan as a file could hold it: links in a ring, parents in a ring, a link
    // between a task and its own summary.
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *b = addTask(doc, 2, day(10), day(12));
    TLTaskInfo *c = addTask(doc, 3, day(12), day(16));
    link(a, b);
    link(b, c);
    link(c, a);
    TLTaskInfo *p = addTask(doc, 4, day(8), day(20));
    TLTaskInfo *q = addTask(doc, 5, day(9), day(19), 4);
    p->ParentID = 5;
    q->Childs.append(4);
    link(q, p);
    link(p, a);
    TimeBudget::CpuTimer timer;
    timer.start();
    prepare(doc);
    doc.m_taskCollection->updateTaskCollection();
    a->stretch(&doc, x(doc, day(11)), true);
    b->updateMoveAfter(&doc, x(doc, day(22)));
    doc.m_taskCollection->compareTaskAndDepenTask(c, a, day(16));
    q->updateMoveAfter(&doc, x(doc, day(23)));
    p->moveToStop(&doc, x(doc, day(24)), q, false);
    doc.m_taskCollection->updateDependonTask(a, &doc, day(8));
    doc.m_taskCollection->moveBackDependOnTask(b, &doc, day(10));
    QList<unsigned int> ids;
    doc.m_taskCollection->subIDListByTask(p, ids);
    QCOMPARE(ids, QList<unsigned int>({ 5 }));
    QList<TLTaskInfo *> up;
    doc.m_taskCollection->parentIDListByTask(p, up);
    QCOMPARE(up, QList<TLTaskInfo *>({ q }));
    QVERIFY(!doc.m_taskCollection->taskDependTask(a, c));
    for (const TLTaskInfo *t : doc.taskList())
        QVERIFY2(t->Start < t->Finish, qPrintable(QString::number(t->ID)));
    QVERIFY(timer.elapsed() < TimeBudget::ms(20000));
}

void TestTaskMove::ancestorsOfLoopedParents_data()
{
    // Tasks 1 … depth, each the parent of the one after it, task 1's parent being `loopTo`
    // (0: none). The walk from the last task lists every ancestor once, nearest first.
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("loopTo");
    QTest::newRow("top of the outline") << 1 << 0;
    QTest::newRow("own parent") << 1 << 1;
    QTest::newRow("shallow, no loop") << 5 << 0;
    QTest::newRow("shallow ring") << 5 << 5;
    QTest::newRow("shallow loop above the middle") << 5 << 3;
    QTest::newRow("deep, no loop") << 40 << 0;
    QTest::newRow("deep ring") << 40 << 40;
    QTest::newRow("deep loop near the top") << 40 << 3;
    QTest::newRow("deep loop below the first few") << 40 << 30;
}

void TestTaskMove::ancestorsOfLoopedParents()
{
    QFETCH(int, depth);
    QFETCH(int, loopTo);
    TLDocument doc;
    for (int id = 1; id <= depth; ++id)
        addTask(doc, unsigned(id), day(8), day(10), unsigned(id == 1 ? loopTo : id - 1));
    TLTaskInfo *last = doc.getTaskInfoByID(unsigned(depth));
    QList<TLTaskInfo *> expected;
    // Up from the last task until a task already passed (the last one included) comes again.
    QSet<unsigned int> passed { unsigned(depth) };
    for (unsigned int id = last->ParentID; id != 0 && !passed.contains(id);) {
        passed.insert(id);
        TLTaskInfo *t = doc.getTaskInfoByID(id);
        expected.append(t);
        id = t->ParentID;
    }
    QList<TLTaskInfo *> up;
    doc.m_taskCollection->parentIDListByTask(last, up);
    QCOMPARE(up, expected);
}

void TestTaskMove::longChain()
{
    // A hundred thousand quarter-day tasks, each linked to the next, every day a working
    // day: the chain ends in 2092, inside task time.
    TLDocument doc;
    for (int d = 1; d <= 7; ++d)
        doc.setWorkDayOfWeek(d, true);
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
    constexpr int count = 100000;
    constexpr unsigned int quarter = 21600;
    TLTaskInfo *previous = nullptr;
    QVector<TLTaskInfo *> tasks;
    tasks.reserve(count);
    unsigned int start = day(8);
    for (int i = 0; i < count; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = unsigned(i + 1);
        task->Start = start;
        task->Finish = start + quarter;
        task->DurationUnits = TLTaskInfo::Day;
        task->DurationSecs = quarter;
        start += quarter;
        doc.appendTaskInfoList(task);
        tasks.append(task);
        if (previous)
            link(previous, task);
        previous = task;
    }
    QVERIFY(QDateTime::fromSecsSinceEpoch(previous->Finish).date().year() < 2100);
    const unsigned int lastStart = previous->Start;
    prepare(doc);
    QElapsedTimer timer;
    timer.start();
    TLTaskInfo *first = tasks.first();
    first->stretch(&doc, x(doc, day(8, 12)), true);
    qDebug() << "chain of" << count << "pushed in" << timer.elapsed() << "ms";
    QVERIFY(qAbs(qint64(first->Finish) - qint64(day(8, 12))) <= 10);
    // The bar snaps; its successor follows its finish to the second.
    QCOMPARE(text(tasks.at(1)->Start), text(first->Finish));
    // Every task a quarter day later, to the working-time walk's precision.
    for (int i = 1; i < count; i += 997)
        QVERIFY2(qAbs(qint64(tasks.at(i)->Start) - qint64(day(8) + (i + 1) * quarter)) <= 300,
            qPrintable(QString::number(i)));
    QVERIFY(qAbs(qint64(previous->Start) - qint64(lastStart + quarter)) <= 300);
}

namespace {
// Dates and bars of every task, the positions to the last bit.
QString planState(const TLDocument &doc)
{
    QString out;
    for (const TLTaskInfo *t : doc.taskList()) {
        out += QStringLiteral("%1:%2-%3 %4,%5 %6,%7 %8 %9\n")
                   .arg(t->ID)
                   .arg(t->Start)
                   .arg(t->Finish)
                   .arg(t->BarBegin.x(), 0, 'g', 17)
                   .arg(t->BarBegin.y(), 0, 'g', 17)
                   .arg(t->BarEnd.x(), 0, 'g', 17)
                   .arg(t->BarEnd.y(), 0, 'g', 17)
                   .arg(t->CountWidth, 0, 'g', 17)
                   .arg(t->FirstWidth, 0, 'g', 17);
    }
    const TLTaskCollection *c = doc.m_taskCollection;
    return out
        + QStringLiteral("axis %1-%2 %3 days %4")
              .arg(c->rangeStart)
              .arg(c->rangeFinish)
              .arg(c->totalWidth)
              .arg(c->dayDateList.size());
}

// The first task `pushDays` later (a month unless given), as a dropped bar moves it,
// pushing its successors past the plan's finish.
QString pushedPlan(
    int shape, int major, int minor, bool reference, bool *pastFinish, const QDate &start = QDate(), int pushDays = 30)
{
    TLDocument doc;
    TLProjectGenerator::Options options;
    options.resourceCount = 0;
    if (start.isValid())
        options.projectStart = start;
    if (shape != 1) {
        options.chain = true;
        options.leafDurationSecs = 86400 / 8;
    } else {
        // Every leaf linked to the one before it, under summaries.
        options.linkChance = 1.0;
        options.linkReach = 1;
        options.maxDurationDays = 3;
    }
    TLProjectGenerator(7, 300, options).generate(doc);
    if (shape == 2) {
        // A second successor of the first task, checked after the chain has grown the
        // axis: it follows the end of its predecessor's bar.
        TLTaskInfo *head = doc.getTaskInfoAt(0);
        addTask(doc, unsigned(doc.taskCount() + 1), head->Finish, head->Finish + 86400 / 8);
        link(head, doc.getTaskInfoAt(doc.taskCount() - 1));
    }
    while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
        doc.m_rowColumn->m_rowHeights.append(24.0);
    doc.m_autoZoom = false;
    doc.m_majorUnit = major;
    doc.m_minorUnit = minor;
    TLWorkdayIndex::s_literalWalks = reference;
    TLTaskCollection *c = doc.m_taskCollection;
    c->updateRageAndTaskPoint();
    TLTaskInfo *first = nullptr;
    for (TLTaskInfo *t : doc.taskList()) {
        if (!t->isParent()) {
            first = t;
            break;
        }
    }
    const auto lastFinish = [&doc] {
        unsigned int f = 0;
        for (const TLTaskInfo *t : doc.taskList())
            f = qMax(f, t->Finish);
        return f;
    };
    const unsigned int finish = lastFinish();
    const unsigned int old = first->Start;
    first->updateMoveAfter(&doc, c->positionFromSecs(old + unsigned(pushDays) * 86400));
    c->updateDependonTask(first, &doc, old);
    TLTaskInfo::updateOneTaskFirstWidth(&doc, first);
    c->updateRageAndTaskPoint();
    TLWorkdayIndex::s_literalWalks = false;
    *pastFinish = lastFinish() > finish + unsigned(pushDays) * 2 / 3 * 86400;
    return planState(doc);
}
} // namespace

void TestTaskMove::pushPastFinishAsFullLayouts_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("pushDays");
    const char *zones[] = { "UTC", "Europe/Berlin" };
    const char *shapes[] = { "chain of part days", "outline of chains", "fork" };
    struct Scale
    {
        const char *name;
        int major;
        int minor;
    };
    const Scale scales[] = { { "days", 3, 0 }, { "hours", 4, 0 }, { "weeks", 2, 0 }, { "months", 1, 0 } };
    for (const char *zone : zones) {
        for (int shape = 0; shape < 3; ++shape) {
            for (const Scale &scale : scales) {
                QTest::addRow("%s, %s, %s", zone, shapes[shape], scale.name)
                    << QByteArray(zone) << shape << scale.major << scale.minor << QDate() << 30;
            }
        }
    }
    // Cells of uneven length all the way: the axis grows by many months, or by days of 23
    // and 25 hours. Days whose midnight the clock skips (Sao Paulo's spring change of
    // 2017) have no midnight at all.
    QTest::newRow("Europe/Berlin, outline of chains, months, a year later")
        << QByteArray("Europe/Berlin") << 1 << 1 << 0 << QDate() << 365;
    QTest::newRow("UTC, fork, months, a year later") << QByteArray("UTC") << 2 << 1 << 0 << QDate() << 365;
    QTest::newRow("Europe/Berlin, fork, days over the spring change")
        << QByteArray("Europe/Berlin") << 2 << 3 << 0 << QDate(2027, 3, 1) << 30;
    QTest::newRow("Europe/Berlin, outline of chains, days over the autumn change")
        << QByteArray("Europe/Berlin") << 1 << 3 << 0 << QDate(2027, 10, 4) << 30;
    QTest::newRow("America/Sao_Paulo, chain of part days, days over a skipped midnight")
        << QByteArray("America/Sao_Paulo") << 0 << 3 << 0 << QDate(2017, 9, 18) << 30;
}

// A chain pushed past the plan's finish grows the axis task by task; the bars and dates
// must be those of the reference, which lays every bar at each growth.
void TestTaskMove::pushPastFinishAsFullLayouts()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, shape);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QDate, start);
    QFETCH(int, pushDays);
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone)))
        QSKIP("The time zone data is not installed.");
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    bool pushed = false;
    const QString reference = pushedPlan(shape, major, minor, true, &pushed, start, pushDays);
    const QString plan = pushedPlan(shape, major, minor, false, &pushed, start, pushDays);
    qputenv("TZ", oldTz);
    tzset();
    QVERIFY2(pushed, "the move did not push the plan past its finish");
    QCOMPARE(plan, reference);
}

QTEST_GUILESS_MAIN(TestTaskMove)
#include "tst_taskmove.moc"
