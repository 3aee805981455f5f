/*
 * Checks how a plan's leaf values reach its summaries: progress, cost, work, remaining cost,
 * baseline figures and resource names. Small outlines are built by hand or generated, leaves get
 * values, summaries are often given stale ones, and then a roll-up runs and the summaries are
 * compared with worked figures. Three routes must agree: walks from a single task, one pass over
 * the whole document, and the roll-up that an edit does itself. Where a pass is compared with
 * walks, several identical documents or saved results are used. The last tests run edits on a
 * rated outline, then recompute fully and, for the edits table, undo and redo.
 */
#include "costfixture.h"
#include "testsupport/tleditcheck.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"

#include "timebudget.h"
#include <QtTest>

using namespace CostFixture;

namespace {
using Edit = std::function<unsigned int(TLDocument &doc)>;

// S { P { A: 4 d, Ann at $10 an hour, half done }, B: 2 d, Bob at $20 an hour }: S costs
// $640 for 48 h of work, $480 of it still to spend. Rolled up by a full recompute, as
// after opening.
struct RatedOutline
{
    RatedOutline()
    {
        TLEditCheck::fillStepNames();
        doc.m_autoZoom = false;
        s = addTask(doc, 0, 4);
        p = addTask(doc, 0, 4, s);
        a = addTask(doc, 0, 4, p);
        b = addTask(doc, 0, 2, s);
        c = addTask(doc, 0, 1);
        assign(a, QStringLiteral("Ann"), 0, 10.0);
        assign(b, QStringLiteral("Bob"), 0, 20.0);
        a->setPercent(0.5);
        // Leaves take their cost and work from their assignments here, before the full recompute
        // sums them: A gives 4 * 8 h * $10 = $320 and B 2 * 8 h * $20 = $320. Summaries are
        // skipped because their figures come from below. One row height is added per task so that
        // the heights match the task list when the rows are laid out.
        for (TLTaskInfo *t : doc.taskList()) {
            doc.m_rowColumn->m_rowHeights.append(24.0);
            if (!t->isParent())
                t->updateCostAndWork(&doc);
        }
        doc.invalidateRows();
        doc.rescheduleAll();
        // Building the plan counts as no change, so a test starts from an unmodified document.
        doc.m_modified = false;
    }
    // The roll-ups and late dates a full pass gives over the dates the edit laid, against
    // what the edit left.
    QString notRolledUp()
    {
        // The state has to be taken before the recompute, which overwrites the roll-ups in the
        // same document. An empty result means that the recompute changed nothing. Dates are not
        // laid again, so only roll-ups and late dates can differ.
        const QString left = TLEditCheck::state(doc);
        doc.rollUpAll();
        doc.updateAllSummaryPercent();
        doc.updateAllTaskEarlyLate();
        return TLEditCheck::firstDifference(left, TLEditCheck::state(doc));
    }

    TLDocument doc;
    // Nothing here deletes these tasks. An edit may take A out of the plan, so after an edit the
    // tests read only s and p through these pointers and the edits find their tasks by row.
    TLTaskInfo *s = nullptr;
    TLTaskInfo *p = nullptr;
    TLTaskInfo *a = nullptr;
    TLTaskInfo *b = nullptr;
    TLTaskInfo *c = nullptr; // on its own, below S
};
} // namespace

// Lets a test table hold an edit as a column value. The macro specialises a Qt template and so has
// to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Edit)

class TestRollups : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, ahead of the test functions.
    void initTestCase() { fillVocabulary(); }
    void percentComplete_data();
    void percentComplete();
    void percentUpTheOutline();
    void percentMovesCompletedWidth();
    void percentWeighsWorkingTime();
    void allSummariesAsByWalks();
    void costsAndNamesAsByWalks_data();
    void costsAndNamesAsByWalks();
    void deepOutlineRollsUpInOnePass();
    void workInHours();
    void baselineCost_data();
    void baselineCost();
    void baselineCostDifference();
    void baselineDates();
    void namesKeepWholeNames();
    void namesOfLeavingTask();
    void namesAfterOutdent();
    void joinAndLeave();
    void fullRebuild();
    void namesOfWholeDocument();
    void loopedOutlineEnds();
    void withoutDocument();
    void editsSumTheSubTasks_data();
    void editsSumTheSubTasks();
    void cutRollsUpSpansItLaid();
};

void TestRollups::percentComplete_data()
{
    QTest::addColumn<int>("firstDays");
    QTest::addColumn<double>("firstPercent");
    QTest::addColumn<int>("secondDays");
    QTest::addColumn<double>("secondPercent");
    QTest::addColumn<double>("percent");
    // 2 days done and 6 not begun: (2 * 1.0 + 6 * 0.0) / 8 = 0.25. A plain mean of the two
    // percentages would give 0.5.
    QTest::newRow("weighted by duration") << 2 << 1.0 << 6 << 0.0 << 0.25;
    QTest::newRow("both half done") << 2 << 0.5 << 6 << 0.5 << 0.5;
    // With a total weight of 0 there is nothing to divide by; the summary reads 0 even though its
    // sub-tasks have progress.
    QTest::newRow("zero durations only") << 0 << 1.0 << 0 << 0.5 << 0.0;
    QTest::newRow("nothing done") << 3 << 0.0 << 1 << 0.0 << 0.0;
}

void TestRollups::percentComplete()
{
    QFETCH(int, firstDays);
    QFETCH(double, firstPercent);
    QFETCH(int, secondDays);
    QFETCH(double, secondPercent);
    QFETCH(double, percent);
    TLDocument doc;
    // All seven days are working days, so that a sub-task of 6 days is not shortened by a weekend
    // and weighs its full 6.
    for (int d = 1; d <= 7; ++d)
        doc.setWorkDayOfWeek(d, true);
    TLTaskInfo *summary = addTask(doc, 0, 6);
    // A stale value that the roll-up has to replace, also in the rows that expect 0.
    summary->Percent = 0.9;
    TLTaskInfo *a = addTask(doc, 0, firstDays, summary);
    TLTaskInfo *b = addTask(doc, 0, secondDays, summary);
    a->Percent = firstPercent;
    b->Percent = secondPercent;
    a->updateParentPercent(&doc);
    QCOMPARE(summary->Percent, percent);
    // The walk starts at the parent and leaves the progress of the task it is called on alone.
    QCOMPARE(a->Percent, firstPercent);
}

void TestRollups::percentUpTheOutline()
{
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 10);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *leaf = addTask(doc, 0, 5, summary);
    // Day 0 is a Monday, so days 7 to 14 are the second week, which weighs as much as the first.
    TLTaskInfo *other = addTask(doc, 7, 14, top); // five working days
    // An id that finds no task must be passed over, neither ending the walk nor adding weight.
    top->Childs.append(999); // names no task
    leaf->Percent = 1.0;
    other->Percent = 0.0;
    leaf->updateParentPercent(&doc);
    QCOMPARE(summary->Percent, 1.0);
    // The walk goes on past the direct parent: summary weighs 5 days at 1.0 and other 5 days at
    // 0.0, so top gets 5 / 10.
    QCOMPARE(top->Percent, 0.5);

    // A leaf without a parent changes nothing.
    TLTaskInfo *alone = addTask(doc, 0, 1);
    alone->Percent = 0.3;
    alone->updateParentPercent(&doc);
    QCOMPARE(alone->Percent, 0.3);
}

void TestRollups::percentMovesCompletedWidth()
{
    // The summaries' completed bar parts follow their new progress, at every level.
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 14);
    TLTaskInfo *summary = addTask(doc, 0, 14, top);
    TLTaskInfo *a = addTask(doc, 0, 5, summary);
    TLTaskInfo *b = addTask(doc, 7, 14, summary);
    // The bars have to be placed first, since the expected width below is measured from the bar's
    // beginning.
    doc.m_taskCollection->updateRageAndTaskPoint();
    // A width no bar here should end with, so a level that the walk misses shows up.
    top->FirstWidth = summary->FirstWidth = 999;
    a->Percent = 1.0;
    a->updateParentPercent(&doc);
    QCOMPARE(summary->Percent, 0.5);
    QCOMPARE(top->Percent, 0.5);
    for (TLTaskInfo *task : { summary, top }) {
        // Half of ten working days from Monday: the completed part ends with Friday.
        const double half = doc.getDurationValue(task->Start, task->Finish, TLTaskInfo::Day, false) * 0.5;
        const unsigned int done = TLTaskInfo::backwardsDateTime(&doc, task->Start, half, TLTaskInfo::Day);
        QCOMPARE(done, day(5));
        const double width = doc.m_taskCollection->positionFromSecs(done) - task->BarBegin.x();
        QVERIFY(width > 0.0);
        QCOMPARE(task->FirstWidth, width);
    }
    // Back to nothing done: no completed part.
    a->Percent = 0.0;
    // The walk starts from b although a changed: a summary is summed from all its sub-tasks, so it
    // does not matter which of them starts the walk.
    b->updateParentPercent(&doc);
    QCOMPARE(summary->FirstWidth, 0.0);
    QCOMPARE(top->FirstWidth, 0.0);
}

void TestRollups::percentWeighsWorkingTime()
{
    // S { 2 d done, 5 d half done, 3 h not begun }: 4.5 of 7.375 working days are done,
    // whatever unit each sub-task shows. Every route that rolls progress up agrees: a
    // progress edit, the full recompute and the package saved and opened again.
    const double done = 4.5 / 7.375;
    // The 3 hours weigh 3 / 8 = 0.375 of a day, which makes 2 + 5 + 0.375 = 7.375 days. Done are 2
    // * 1.0 + 5 * 0.5 = 4.5 days. Adding the bare numbers 2, 5 and 3 would give 4.5 / 10 instead.
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *s = addTask(doc, 0, 7);
    TLTaskInfo *a = addTask(doc, 0, 2, s);
    TLTaskInfo *b = addTask(doc, 0, 7, s);
    TLTaskInfo *c = addTask(doc, 0, 1, s, TLTaskInfo::Hour);
    for (int i = 0; i < doc.taskCount(); ++i)
        doc.m_rowColumn->m_rowHeights.append(24.0);
    doc.invalidateRows();
    doc.rescheduleAll();
    // The hour task is laid by its dates first and gets its 3 hours only after the full recompute,
    // through the same edit a user would make.
    QVERIFY(TLTaskEdits::setDuration(&doc, c, 3.0) != 0);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, c), 3.0);
    // Days 0 to 7 hold a weekend, so b weighs 5 days and not 7.
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, b), 5.0);
    QVERIFY(TLTaskEdits::setProgress(&doc, { a }, 1.0) != 0);
    QVERIFY(TLTaskEdits::setProgress(&doc, { b }, 0.5) != 0);
    QVERIFY(qFuzzyCompare(s->Percent, done));

    // Cleared so that the recompute has to produce the value; otherwise the one left by the edits
    // would pass.
    s->Percent = 0.0;
    doc.rescheduleAll();
    QVERIFY(qFuzzyCompare(s->Percent, done));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.tlpx"));
    QVERIFY(doc.saveToTLGT(path, true, false));
    TLDocument reopened;
    QVERIFY(reopened.loadFromTLGT(path));
    // Checked once straight after loading and again after a recompute: the opened value must
    // already be right and must not shift.
    QVERIFY(qFuzzyCompare(reopened.getTaskInfoByID(s->ID)->Percent, done));
    reopened.rescheduleAll();
    QVERIFY(qFuzzyCompare(reopened.getTaskInfoByID(s->ID)->Percent, done));
}

void TestRollups::allSummariesAsByWalks()
{
    // One pass over the summaries, deepest first, leaves every summary as the walks up
    // from every task in list order do.
    TLDocument doc;
    TLProjectGenerator(7, 400).generate(doc);
    doc.m_taskCollection->updateRageAndTaskPoint();
    for (TLTaskInfo *task : doc.taskList())
        task->updateParentPercent(&doc);
    // Keeps the result of the walks by task id, progress first and completed width second, because
    // the same document is then spoiled and rolled up again.
    QHash<unsigned int, QPair<double, double>> walked;
    for (TLTaskInfo *task : doc.taskList()) {
        if (task->isParent()) {
            walked.insert(task->ID, qMakePair(task->Percent, task->FirstWidth));
            task->Percent = 0.77;
            task->FirstWidth = 999;
        }
    }
    // Guards the test itself: with few or no summaries the comparison below would pass without
    // proving much.
    QVERIFY(walked.size() > 20);
    // Deepest first matters because a summary weighs the progress of its own sub-summaries; taken
    // the other way round, it would read their 0.77.
    doc.updateAllSummaryPercent();
    for (const TLTaskInfo *task : doc.taskList()) {
        if (!task->isParent())
            continue;
        QCOMPARE(task->Percent, walked.value(task->ID).first);
        QCOMPARE(task->FirstWidth, walked.value(task->ID).second);
    }
}

void TestRollups::costsAndNamesAsByWalks_data()
{
    QTest::addColumn<int>(
        "depth"); // 0: a generated outline; -1: a summary of many names; else each task below the one before
    QTest::newRow("generated outline") << 0;
    QTest::newRow("deep outline") << 300;
    // More names than a summary seeks in its list: blank and padded ones among them.
    QTest::newRow("many names") << -1;
}

void TestRollups::costsAndNamesAsByWalks()
{
    // The document's refreshes in one pass leave every task as the walks below every
    // summary and above every task, in list order, do; stale values included. The three
    // refreshes taken in one walk of the outline leave exactly what they leave in turn, as
    // do the costs and names taken in one walk after the roll-up.
    QFETCH(int, depth);
    TLDocument walked;
    TLDocument passed;
    TLDocument fused;
    TLDocument costsAndNames;
    // Four documents are built by the same steps, so the task at a given position is the same one
    // in each and can be compared by position.
    for (TLDocument *doc : { &walked, &passed, &fused, &costsAndNames }) {
        if (depth == 0) {
            TLProjectGenerator::Options options;
            options.maxDepth = 6;
            TLProjectGenerator(21, 400, options).generate(*doc);
        } else if (depth < 0) {
            TLTaskInfo *top = addTask(*doc, 0, 1);
            TLTaskInfo *inner = addTask(*doc, 0, 1, top);
            for (int i = 0; i < 130; ++i) {
                TLTaskInfo *leaf = addTask(*doc, i % 4, 2, i % 3 ? top : inner);
                // Names repeat because of the remainder by 45, and blanks come at 0, 1 and
                // multiples of 17. Task 10 gets " Res 10 " with padding, while task 7 gets "Res 7"
                // and, from the extra assignment below, a plain "Res 10", so names that differ
                // only in padding meet in one summary.
                const QString name = i < 2 || i % 17 == 0 ? QString()
                    : i % 5 == 0                          ? QStringLiteral(" Res %1 ").arg(i % 45)
                                                          : QStringLiteral("Res %1").arg(i % 45);
                assign(leaf, name, i % 2, 10.0 + i, 2.0);
                if (i % 7 == 0)
                    assign(leaf, QStringLiteral("Res %1").arg((i + 3) % 45), 0, 5.0);
            }
        } else {
            TLTaskInfo *parent = nullptr;
            for (int i = 0; i < depth; ++i) {
                parent = addTask(*doc, 0, 1 + i % 5, parent);
                // A task without sub-tasks beside every summary.
                if (i % 3 == 0 && parent->ParentID) {
                    // The leaf goes under the parent of the task just added, which is thereby its
                    // sibling. The top task has no parent, so the condition leaves it out.
                    TLTaskInfo *leaf = addTask(*doc, 1, 3, doc->getTaskInfoByID(parent->ParentID));
                    assign(leaf, QStringLiteral("Res %1").arg(i % 7), i % 2, 10.0 + i, 2.0);
                }
            }
            assign(parent, QStringLiteral(" Res 1 "), 0, 5.0);
        }
        // Spoils summaries and leaves alike with values that vary by position. Baseline cost is
        // set on every fourth task only, so empty texts take part too. Cost and work are then
        // worked out for leaves only, which leaves the summaries to the roll-ups under test.
        int n = 0;
        for (TLTaskInfo *task : doc->taskList()) {
            ++n;
            task->Percent = (n % 5) * 0.2;
            task->RemainingCost = n % 11; // stale
            if (n % 4 == 0)
                task->BaselineCost = QString::number(n * 1.5);
            task->BaseStart = day(n % 9);
            task->BaseFinish = day(n % 9 + n % 4);
            if (!task->isParent())
                task->updateCostAndWork(doc);
        }
    }
    // Keeps the comparison from passing on a nearly empty outline.
    QVERIFY(walked.taskCount() > 100);

    // The reference: cost, work and baseline figures first, then remaining costs, then names, each
    // from one task at a time. The document passes run in the same order, so a difference can come
    // only from how a pass gets its result.
    for (TLTaskInfo *task : walked.taskList()) {
        if (task->isParent())
            task->basisSubUpdateFromSomeColumn(&walked);
    }
    passed.basisSubUpdateFromSomeColumn();
    for (TLTaskInfo *task : walked.taskList())
        task->updateRemainCost(&walked);
    passed.updateCostCompletCostWork();
    for (TLTaskInfo *task : walked.taskList())
        task->updateResourceName(&walked);
    passed.updateResourcesName();
    QVERIFY(fused.m_taskCollection);
    // One call stands for the three refreshes made on passed.
    fused.rollUpAll();
    costsAndNames.basisSubUpdateFromSomeColumn();
    costsAndNames.updateRemainingCostsAndNames();

    for (int pos = 0; pos < walked.taskCount(); ++pos) {
        const TLTaskInfo *a = walked.getTaskInfoAt(pos);
        const TLTaskInfo *b = passed.getTaskInfoAt(pos);
        const QByteArray where = QByteArray::number(a->ID);
        // Adding 1.0 to both sides is needed because qFuzzyCompare compares relative to the
        // smaller value and so is of no use near 0. Sums added in another order may differ in
        // their last digits, hence the tolerance.
        QVERIFY2(qFuzzyCompare(1.0 + a->Cost, 1.0 + b->Cost), where.constData());
        QVERIFY2(qFuzzyCompare(1.0 + a->Work, 1.0 + b->Work), where.constData());
        QVERIFY2(qAbs(a->RemainingCost - b->RemainingCost) < 1e-6, where.constData());
        QCOMPARE(b->BaselineCost, a->BaselineCost);
        QCOMPARE(b->BaseStart, a->BaseStart);
        QCOMPARE(b->BaseFinish, a->BaseFinish);
        QCOMPARE(b->Resources, a->Resources);
        QCOMPARE(b->ResourceList.size(), a->ResourceList.size());
        for (const TLDocument *one : { &fused, &costsAndNames }) {
            const TLTaskInfo *c = one->getTaskInfoAt(pos);
            // Exact equality here, unlike the comparison with the walks: taking the refreshes in
            // one walk must not even change the rounding.
            QVERIFY2(
                c->Cost == b->Cost && c->Work == b->Work && c->RemainingCost == b->RemainingCost, where.constData());
            QCOMPARE(c->BaselineCost, b->BaselineCost);
            QCOMPARE(c->BaseStart, b->BaseStart);
            QCOMPARE(c->BaseFinish, b->BaseFinish);
            QCOMPARE(c->Resources, b->Resources);
            QCOMPARE(c->ResourceList.size(), b->ResourceList.size());
        }
    }
}

void TestRollups::deepOutlineRollsUpInOnePass()
{
    // Task i at outline level i: walks below every summary and above every task take
    // time that grows with the square of the depth (tens of seconds at 8,000 levels).
    TLDocument doc;
    TLTaskInfo *parent = nullptr;
    // Each task becomes the parent of the next, so the loop ends with parent as the deepest task
    // and the only leaf.
    for (int i = 0; i < 8000; ++i)
        parent = addTask(doc, 0, 2, parent);
    // Two days of 8 hours: $7 of work.
    assign(parent, QStringLiteral("Ann"), 0, 7.0 / 16.0);
    // Measures processor time rather than time on the clock, so the limit depends less on what
    // else the machine is doing.
    TimeBudget::CpuTimer timer;
    timer.start();
    doc.rescheduleAll();
    const qint64 elapsed = timer.elapsed();
    // 7 / 16 is exact in binary, so 16 hours bring back exactly $7. Reading the top and the middle
    // of the chain shows that the value passed through the levels between.
    QCOMPARE(doc.getTaskInfoAt(0)->Cost, 7.0);
    QCOMPARE(doc.getTaskInfoAt(0)->Resources, QStringLiteral("Ann"));
    QCOMPARE(doc.getTaskInfoAt(4000)->RemainingCost, 7.0);
    QVERIFY2(elapsed < TimeBudget::ms(10000), qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void TestRollups::workInHours()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *days = addTask(doc, 0, 2, summary);
    TLTaskInfo *weeks = addTask(doc, 0, 5, summary, TLTaskInfo::Week);
    // Work on a leaf is counted in the unit the leaf shows, on a summary in hours: 2 days are 2 *
    // 8 = 16 h and 1 week is 5 * 8 = 40 h.
    days->Work = 2;
    weeks->Work = 1;
    summary->basisSubUpdateCostAndWork(&doc);
    QCOMPARE(summary->Work, 16.0 + 40.0);
    // A difference of $5 and 1 day is added to what the parent holds, without summing again: 56 +
    // 8 = 64 h, and the cost goes from 0 to 5.
    days->updateParentCostAndWork(&doc, 5, 1, false);
    QCOMPARE(summary->Work, 64.0);
    QCOMPARE(summary->Cost, 5.0);
    // A summary's own differences are already in hours.
    TLTaskInfo *top = addTask(doc, 0, 5);
    // Moving a task by hand needs both links, the parent's id on the child for walks up and the
    // child's id on the parent for sums down.
    summary->ParentID = top->ID;
    top->Childs.append(summary->ID);
    summary->updateParentCostAndWork(&doc, 0, 3, false);
    QCOMPARE(top->Work, 3.0);
    // With the last argument true, the difference is read in the task's own unit even for a
    // summary, so 1 day adds 8 h to the 3 h already there.
    summary->updateParentCostAndWork(&doc, 0, 1, true);
    QCOMPARE(top->Work, 3.0 + 8.0);
}

void TestRollups::baselineCost_data()
{
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QString>("sum");
    QTest::newRow("empty texts read 0") << QStringList { QStringLiteral("10.5"), QString(), QStringLiteral("4") }
                                        << QStringLiteral("14.5");
    // With no baseline text below it the summary stays empty too, which differs from a baseline of
    // 0.
    QTest::newRow("all empty") << QStringList { QString(), QString() } << QString();
    // The sum 1234568 is written with six significant digits, so the last digits are lost in the
    // text.
    QTest::newRow("six digits") << QStringList { QStringLiteral("1234567"), QStringLiteral("1") }
                                << QStringLiteral("1.23457e+06");
    // A text that is no number still counts as present, so the sum is written as "0" and not left
    // empty.
    QTest::newRow("not a number reads 0") << QStringList { QStringLiteral("abc") } << QStringLiteral("0");
}

void TestRollups::baselineCost()
{
    QFETCH(QStringList, leaves);
    QFETCH(QString, sum);
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    // Must be replaced by the sum, not added to it.
    summary->BaselineCost = QStringLiteral("77");
    TLTaskInfo *last = nullptr;
    for (const QString &cost : leaves) {
        last = addTask(doc, 0, 1, summary);
        last->BaselineCost = cost;
    }
    summary->basisSubUpdateStrBaseCost(&doc);
    QCOMPARE(summary->BaselineCost, sum);
    // The walk from the last leaf sums again above it, which carries the result to top as well.
    last->basisSubUpdateParentStrBaseCost(&doc);
    QCOMPARE(top->BaselineCost, sum);
}

void TestRollups::baselineCostDifference()
{
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *leaf = addTask(doc, 0, 5, top);
    top->BaselineCost = QStringLiteral("1");
    // A difference of 0 leaves the text as it is; the next call adds 1234567 to the 1 and writes
    // the sum with six digits.
    leaf->updateParentStrBaseCost(&doc, 0);
    QCOMPARE(top->BaselineCost, QStringLiteral("1"));
    leaf->updateParentStrBaseCost(&doc, 1234567);
    QCOMPARE(top->BaselineCost, QStringLiteral("1.23457e+06"));
}

void TestRollups::baselineDates()
{
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *a = addTask(doc, 0, 5, summary);
    TLTaskInfo *b = addTask(doc, 0, 5, summary);
    a->BaseStart = day(2);
    a->BaseFinish = day(4);
    b->BaseStart = day(1);
    b->BaseFinish = day(3);
    // A summary takes the earliest start and the latest finish of its sub-tasks, here the start of
    // b and the finish of a.
    a->updateParentBaselineStartAndFinish(&doc);
    QCOMPARE(summary->BaseStart, day(1));
    QCOMPARE(summary->BaseFinish, day(4));
    QCOMPARE(top->BaseStart, day(1));
    // A leaf without baseline dates takes part with its zeros.
    TLTaskInfo *c = addTask(doc, 0, 5, summary);
    c->updateParentBaselineStartAndFinish(&doc);
    // 0 is smaller than any set date and so wins as the earliest start, while the latest finish is
    // unaffected.
    QCOMPARE(summary->BaseStart, 0u);
    QCOMPARE(summary->BaseFinish, day(4));
    // At the top level nothing changes.
    top->BaseStart = day(9);
    top->updateParentBaselineStartAndFinish(&doc);
    QCOMPARE(top->BaseStart, day(9));
}

void TestRollups::namesKeepWholeNames()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *a = addTask(doc, 0, 5, summary);
    TLTaskInfo *b = addTask(doc, 0, 5, summary);
    TLTaskInfo *c = addTask(doc, 0, 5, summary);
    // A summary's own assignment does not survive the refresh: its names come from below and its
    // list is emptied.
    assign(summary, QStringLiteral("Own"));
    assign(a, QStringLiteral("Joanna"));
    assign(b, QStringLiteral("Ann"));
    assign(c, QStringLiteral("Joanna"));
    summary->basisSubUpdateResourceName(&doc);
    // "Ann" occurs inside "Joanna" but is a resource of its own.
    QCOMPARE(summary->Resources, QStringLiteral("Joanna; Ann"));
    QVERIFY(summary->ResourceList.isEmpty());
}

void TestRollups::namesOfLeavingTask()
{
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *leaving = addTask(doc, 0, 5, summary);
    TLTaskInfo *stays = addTask(doc, 0, 5, summary);
    TLTaskInfo *beside = addTask(doc, 0, 5, top);
    assign(leaving, QStringLiteral("Joanna"));
    assign(stays, QStringLiteral(" Ann"));
    assign(beside, QStringLiteral("Bob"));
    assign(beside, QStringLiteral("Ann"));
    // False leaves the calling task out, so Joanna is gone from both ancestors although her task
    // is still in the outline.
    leaving->updateParentResources(&doc, false);
    QCOMPARE(summary->Resources, QStringLiteral("Ann"));
    // Higher ancestors list the names of lower ones first.
    QCOMPARE(top->Resources, QStringLiteral("Ann; Bob"));

    QStringList names { QStringLiteral("stale") };
    // Gathers the raw names: the list passed in is cleared first, padding is kept and so " Ann"
    // and "Ann" both appear. With null as the last argument, Joanna's task counts again.
    TLTaskInfo::subTaskResourceName(&doc, top, names, nullptr);
    QCOMPARE(names,
        (QStringList {
            QStringLiteral("Joanna"), QStringLiteral(" Ann"), QStringLiteral("Bob"), QStringLiteral("Ann") }));
    TLTaskInfo::subTaskResourceName(&doc, nullptr, names, nullptr);
    QVERIFY(names.isEmpty());
}

void TestRollups::namesAfterOutdent()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *a = addTask(doc, 0, 5, summary);
    assign(a, QStringLiteral("Ann"));
    // Bob and Cy are assigned to no sub-task, which shows that the outdent edits the text itself.
    // The text is split at semicolons, Ann is dropped, the rest is trimmed and joined again; the
    // empty piece after the last semicolon stays and gives the ending "; ".
    summary->Resources = QStringLiteral("Bob; Ann;  Cy ;");
    a->outdentUpateParentResources(&doc);
    QCOMPARE(summary->Resources, QStringLiteral("Bob; Cy; "));
}

void TestRollups::joinAndLeave()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *stays = addTask(doc, 0, 5, summary);
    stays->Cost = 10;
    stays->Work = 1;
    stays->RemainingCost = 10;
    stays->BaselineCost = QStringLiteral("3");
    assign(stays, QStringLiteral("Ann"));
    TLTaskInfo *moving = addTask(doc, 0, 2, summary);
    moving->Cost = 100;
    moving->Work = 2;
    moving->Percent = 0.25;
    moving->BaselineCost = QStringLiteral("40");
    moving->BaseStart = day(0);
    moving->BaseFinish = day(2);
    assign(moving, QStringLiteral("Bob"));
    doc.basisSubUpdateFromSomeColumn();
    // 10 from the task that stays and 100 * (1 - 0.25) = 75 from the one that moves. It is set by
    // hand because moving is given no remaining cost of its own above.
    summary->RemainingCost = 10 + 75;
    QCOMPARE(summary->Cost, 110.0);
    // Both sub-tasks show days: (1 + 2) * 8 = 24 h.
    QCOMPARE(summary->Work, 24.0);
    QCOMPARE(summary->BaselineCost, QStringLiteral("43"));

    // False takes the task's share out of the summary: $100, 2 * 8 = 16 h, the $75 still to spend
    // and 40 of the baseline cost. True, further down, puts it back, names included.
    moving->updateParentInfoFromSomeColumn(&doc, false, false);
    QCOMPARE(summary->Cost, 10.0);
    QCOMPARE(summary->Work, 8.0);
    QCOMPARE(summary->RemainingCost, 10.0);
    QCOMPARE(summary->BaselineCost, QStringLiteral("3"));
    moving->updateParentInfoFromSomeColumn(&doc, true, false);
    QCOMPARE(summary->Cost, 110.0);
    QCOMPARE(summary->BaselineCost, QStringLiteral("43"));
    QCOMPARE(summary->Resources, QStringLiteral("Ann; Bob"));
}

void TestRollups::fullRebuild()
{
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *a = addTask(doc, 0, 2, summary);
    TLTaskInfo *b = addTask(doc, 2, 5, top);
    // An assignment on a summary, which the names refresh has to remove.
    assign(top, QStringLiteral("Stray"));
    assign(a, QStringLiteral("Ann"), 0, 10);
    assign(b, QStringLiteral("Crane"), 3, 5, 2, 3.0);
    a->Percent = 0.5;
    b->BaselineCost = QStringLiteral("8");
    a->BaseStart = day(1);
    a->BaseFinish = day(2);
    b->BaseStart = day(2);
    b->BaseFinish = day(6);
    for (TLTaskInfo *t : { a, b })
        t->updateCostAndWork(&doc);
    doc.updateCostCompletCostWork();
    // Spoiled after the first pass, so the values read below must come from the calls that follow.
    top->Cost = -1;
    top->RemainingCost = -1;
    doc.basisSubUpdateFromSomeColumn();
    doc.updateResourcesName();
    QVERIFY(top->ResourceList.isEmpty());
    // Ann's 2 days of 8 hours at $10 make $160. The crane adds $17 but no hours, so the work stays
    // at 16 h.
    QCOMPARE(top->Cost, 160.0 + 17.0);
    QCOMPARE(top->Work, 16.0);
    // Ann's task is half done, which leaves $80 of her $160; nothing is done on the other task, so
    // its $17 are still to spend.
    QCOMPARE(top->RemainingCost, 80.0 + 17.0);
    QCOMPARE(top->BaselineCost, QStringLiteral("8"));
    QCOMPARE(top->BaseStart, day(1));
    QCOMPARE(top->BaseFinish, day(6));
    QCOMPARE(top->Resources, QStringLiteral("Ann; Crane"));
    QCOMPARE(summary->Resources, QStringLiteral("Ann"));
    QCOMPARE(doc.getToltalCost(), 177.0);
    QCOMPARE(doc.getCostToCompletion(), 97.0);

    // Renaming reaches the summaries' texts as well, with no separate refresh.
    doc.replaceTaskResourceName(QStringLiteral("Ann"), QStringLiteral("Joanna"));
    QCOMPARE(top->Resources, QStringLiteral("Joanna; Crane"));
}

void TestRollups::namesOfWholeDocument()
{
    // The document's refresh gives the texts that refreshing each task in turn gives.
    TLDocument doc;
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *a = addTask(doc, 0, 2, summary);
    TLTaskInfo *b = addTask(doc, 0, 2, summary);
    TLTaskInfo *c = addTask(doc, 2, 5, top);
    TLTaskInfo *alone = addTask(doc, 2, 5);
    assign(top, QStringLiteral("Stray"));
    assign(a, QStringLiteral(" Ann"));
    assign(a, QStringLiteral("Joanna"));
    assign(b, QStringLiteral("Ann "));
    assign(c, QStringLiteral("Bob"));
    assign(alone, QStringLiteral("Cy"));
    assign(alone, QStringLiteral("Cy"));
    // Refreshing task by task gives the expected texts; they are set aside and overwritten so that
    // the document's pass has to write them again.
    for (TLTaskInfo *task : doc.taskList())
        task->updateResourceName(&doc);
    QStringList expected;
    for (TLTaskInfo *task : doc.taskList()) {
        expected << task->Resources;
        task->Resources = QStringLiteral("stale");
    }
    // Names are compared without their padding, so "Ann " adds nothing after " Ann". The first
    // spelling is kept as it was, leading space included, unlike in namesOfLeavingTask.
    QCOMPARE(expected.at(0), QStringLiteral(" Ann; Joanna; Bob"));
    doc.updateResourcesName();
    QStringList texts;
    for (TLTaskInfo *task : doc.taskList())
        texts << task->Resources;
    QCOMPARE(texts, expected);
    QVERIFY(top->ResourceList.isEmpty());
}

void TestRollups::loopedOutlineEnds()
{
    // Damaged outline: two summaries name each other as parent and child.
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0, 5);
    TLTaskInfo *b = addTask(doc, 0, 5, a);
    TLTaskInfo *leaf = addTask(doc, 0, 2, b);
    // With these two links a walk up from leaf goes b, a, b and so on, and a walk down does the
    // same. A walk has to notice a task it has already met, or it would not end.
    a->ParentID = b->ID;
    b->Childs.append(a->ID);
    leaf->Cost = 5;
    assign(leaf, QStringLiteral("Ann"));
    leaf->Percent = 1.0;
    leaf->updateParentCostAndWork(&doc, 5, 0, false);
    // The $5 arrive once at each of the two summaries, not again on a second round.
    QCOMPARE(a->Cost, 5.0);
    QCOMPARE(b->Cost, 5.0);
    a->basisSubUpdateFromSomeColumn(&doc);
    QCOMPARE(a->Cost, 5.0);
    leaf->updateResourceName(&doc);
    QCOMPARE(a->Resources, QStringLiteral("Ann"));
    leaf->updateParentPercent(&doc);
    leaf->updateParentBaselineStartAndFinish(&doc);
    // Only a loose bound: in a loop the exact progress matters less than that the walk ends and
    // that leaf's progress arrives. The document pass after it just has to return.
    QVERIFY(b->Percent > 0.0);
    doc.basisSubUpdateFromSomeColumn();
}

void TestRollups::withoutDocument()
{
    TLTaskInfo task;
    // A sub-task id makes this a summary, so the calls would need a document to look the id up.
    // Without one they must return and leave the cost at 3.
    task.Childs.append(2);
    task.Cost = 3;
    task.basisSubUpdateFromSomeColumn(nullptr);
    task.updateParentCostAndWork(nullptr, 1, 1, false);
    task.updateParentPercent(nullptr);
    task.updateCostAndWork(nullptr);
    task.updateRemainCost(nullptr);
    QCOMPARE(task.Cost, 3.0);
    // A document without its task collection leaves summaries alone.
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *leaf = addTask(doc, 0, 2, summary);
    leaf->Cost = 4;
    delete doc.m_taskCollection;
    // The pointer is cleared so that the calls below find no collection instead of a deleted one.
    doc.m_taskCollection = nullptr;
    summary->basisSubUpdateCostAndWork(&doc);
    leaf->updateParentCostAndWork(&doc, 4, 0, false);
    QCOMPARE(summary->Cost, 0.0);
}

void TestRollups::editsSumTheSubTasks_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<double>("formerSummaryCost"); // P's, once it has no sub-tasks
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("work");
    QTest::addColumn<double>("remaining");
    // Rows: 0 S, 1 P, 2 A, 3 B, 4 C.
    QTest::newRow("outdent the only sub-task")
        << Edit([](TLDocument &doc) { return TLTaskEdits::outdent(&doc, { 2 }); }) << 0.0 << 640.0 << 48.0 << 480.0;
    // Only B is left below S: 16 h at $20, none of it done.
    QTest::newRow("delete the only sub-task")
        << Edit([](TLDocument &doc) { return TLTaskEdits::removeTasks(&doc, { 2 }); }) << 0.0 << 320.0 << 16.0 << 320.0;
    QTest::newRow("cut the only sub-task")
        << Edit([](TLDocument &doc) { return TLTaskEdits::cut(&doc, { 2 }); }) << 0.0 << 320.0 << 16.0 << 320.0;
    // Two steps: the task that was a summary then lasts 2 days.
    QTest::newRow("duration of a former summary") << Edit([](TLDocument &doc) {
        TLTaskEdits::outdent(&doc, { 2 });
        return TLTaskEdits::setDuration(&doc, doc.getTaskInfoByRow(1), 2);
    }) << 0.0 << 640.0 << 48.0 << 480.0;
    // A: 2 d, $160, $80 of it to spend.
    QTest::newRow("duration of a rated sub-task")
        << Edit([](TLDocument &doc) { return TLTaskEdits::setDuration(&doc, doc.getTaskInfoByRow(2), 2); }) << -1.0
        << 480.0 << 32.0 << 400.0;
    // B half done: $160 of it to spend.
    QTest::newRow("progress of a rated sub-task")
        << Edit([](TLDocument &doc) { return TLTaskEdits::setProgress(&doc, { doc.getTaskInfoByRow(3) }, 0.5); })
        << -1.0 << 640.0 << 48.0 << 320.0;
    // The false beside the name takes Bob off B, which then costs nothing. A alone remains, with
    // $320 for 32 h and half of it still to spend.
    QTest::newRow("resource taken off") << Edit([](TLDocument &doc) {
        return TLTaskEdits::setAssignments(&doc, doc.getTaskInfoByRow(3), { qMakePair(QStringLiteral("Bob"), false) });
    }) << -1.0 << 320.0 << 32.0 << 160.0;
}

// After each edit a task with no sub-tasks and no assignments has no cost or work, and a
// summary's cost, work and remaining cost are its sub-tasks' sums: what a full recompute
// gives. Undo gives back the whole plan before, redo the one after.
void TestRollups::editsSumTheSubTasks()
{
    QFETCH(Edit, edit);
    QFETCH(double, formerSummaryCost);
    QFETCH(double, cost);
    QFETCH(double, work);
    QFETCH(double, remaining);
    RatedOutline f;
    // Confirms the starting figures, so that a wrong outline is not mistaken for a wrong edit.
    QCOMPARE(f.s->Cost, 640.0);
    QCOMPARE(f.s->Work, 48.0);
    QCOMPARE(f.s->RemainingCost, 480.0);
    const QString before = TLEditCheck::state(f.doc);
    QVERIFY(edit(f.doc) != TLChange::None);
    if (formerSummaryCost >= 0.0) {
        QVERIFY(!f.p->isParent());
        QCOMPARE(f.p->Cost, formerSummaryCost);
        QCOMPARE(f.p->Work, 0.0);
        QCOMPARE(f.p->RemainingCost, 0.0);
    }
    QCOMPARE(f.s->Cost, cost);
    QCOMPARE(f.s->Work, work);
    QCOMPARE(f.s->RemainingCost, remaining);
    // Taken before notRolledUp, which recomputes in this same document. The undo and redo checks
    // rely on that recompute having changed nothing, which is verified first.
    const QString after = TLEditCheck::state(f.doc);
    const QString stale = f.notRolledUp();
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
    ActionManager &actions = f.doc.m_actionManager;
    // Undoes until the stack is empty, because a row may record more than one step.
    while (!actions.m_undoStack.isEmpty())
        actions.undo();
    QCOMPARE(TLEditCheck::state(f.doc), before);
    while (!actions.m_redoStack.isEmpty())
        actions.redo();
    QCOMPARE(TLEditCheck::state(f.doc), after);
}

// A cut lays every summary's span again, also one outside the outline it cut from that held
// a span its sub-tasks no longer give: the summaries above it take their progress from its
// new span, as a full recompute gives it.
void TestRollups::cutRollsUpSpansItLaid()
{
    RatedOutline f;
    // Gives P a span up to day 9 while its only sub-task ends on day 4. The duration is worked out
    // again to match: 7 working days instead of 4.
    f.p->Finish = day(9);
    f.p->DurationSecs = TLTaskInfo::durationSecs(&f.doc, f.p->Start, f.p->Finish, f.p->DurationUnits);
    f.doc.updateAllSummaryPercent();
    // P is half done and weighs 7 days beside B's 2, so S reads 3.5 / 9, about 0.39. Once P is
    // back to 4 days it should read 2 / 6, about 0.33.
    const double stale = f.s->Percent;
    // Row 4 is C, which lies outside S. The returned value is a set of flags, so the outline flag
    // is tested alone.
    QVERIFY(TLTaskEdits::cut(&f.doc, { 4 }) & TLChange::Outline);
    QCOMPARE(f.p->Finish, day(4));
    QVERIFY(f.s->Percent != stale);
    const QString left = f.notRolledUp();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

// Runs the tests without a graphical application. The include after it is needed because a class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRollups)
#include "tst_rollups.moc"
