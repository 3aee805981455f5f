/*
 * Tests how a TLDocument keeps its task outline through adding, inserting, removing, indenting,
 * outdenting, moving and collapsing tasks. The structural tests build a small plan with tasks(),
 * edit it by row number and compare the whole outline as one string from outline(), so parent,
 * level, order and hiding are checked together. Two further groups ask summaries about their
 * sub-tasks' resources and shown finishes, first directly and then while a Scope object is alive,
 * and expect the same answers. IDs run from 1 in order of creation in a new document, and the
 * expected strings rely on that.
 */
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "testsupport/tlprojectgenerator.h"

#include <QtTest>

// Qt Test calls initTestCase() once before the tests. A slot ending in _data fills the table for
// the slot of the same name without that ending, which then runs once per row. The tests make
// their own documents, so they do not depend on one another's tasks.
class TestOutline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addToEmptyDocument();
    void addAfterLastTask_data();
    void addAfterLastTask();
    void insertAtRowZero();
    void insertSubtask();
    void removeSummary_data();
    void removeSummary();
    void removeUnlinks();
    void indentRules();
    void indentUnderCollapsed();
    void indentAndOutdentSubtree();
    void outdentMiddleChild();
    void moves();
    void expandCollapse();
    void subTaskResourcesAsTheSummariesList_data();
    void subTaskResourcesAsTheSummariesList();
    void shownFinishOfSummaries_data();
    void shownFinishOfSummaries();
    void shownFinishRememberedAsWalked();
};

// Writes each task as ID:ParentID:Level in list order, with an h when HideID is not zero. So
// 4:3:3h is task 4 under task 3 at level 3, hidden by a collapsed summary.
static QString outline(const TLDocument &doc)
{
    QStringList parts;
    for (const TLTaskInfo *t : doc.taskList())
        parts << QStringLiteral("%1:%2:%3%4")
                     .arg(t->ID)
                     .arg(t->ParentID)
                     .arg(t->Level)
                     .arg(t->HideID ? QStringLiteral("h") : QString());
    return parts.join(QLatin1Char(' '));
}

// In a new document this gives top-level tasks with IDs 1 to n, so at first row r holds ID r + 1.
static void tasks(TLDocument &doc, int n)
{
    for (int i = 0; i < n; ++i)
        doc.addTaskInfo();
}

// The column names are static and so shared by the tests. The name of a new task is built from
// entry 1, which is why addToEmptyDocument() can expect "Task Name1".
void TestOutline::initTestCase() { RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name")); }

void TestOutline::addToEmptyDocument()
{
    TLDocument doc;
    // Midnight may pass during the call: the day is read once on each side.
    const QDate dayBefore = QDate::currentDate();
    doc.addTaskInfo();
    const QDate dayAfter = QDate::currentDate();
    QCOMPARE(doc.taskCount(), 1);
    const TLTaskInfo *t = doc.getTaskInfoAt(0);
    QCOMPARE(t->ID, 1u);
    QCOMPARE(t->Level, 1);
    QCOMPARE(t->Name, QStringLiteral("Task Name1"));
    // The expected start is local midnight of the given day, moved on by the calendar rule if that
    // day is off.
    const auto startOn = [&doc](const QDate &day) {
        return TLTaskCollection::moveForwarstartOnDayOff(
            &doc, unsigned(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch()), true);
    };
    QVERIFY(t->Start == startOn(dayBefore) || t->Start == startOn(dayAfter));
    // A first task lasts one day, 86400 seconds, counted from the start already moved past days
    // off; the finish then goes through its own day-off rule.
    QCOMPARE(t->Finish, TLTaskCollection::addFinishOnDayOff(&doc, t->Start + 86400, true));
    QCOMPARE(doc.m_rowColumn->m_rowHeights, QList<double>({ 30.0 }));
    doc.addTaskInfo();
    // t is read again after the second add, so this also relies on the pointer staying valid while
    // the document grows.
    QVERIFY(doc.getTaskInfoAt(1)->Name != t->Name);
}

void TestOutline::addAfterLastTask_data()
{
    QTest::addColumn<unsigned int>("length");
    QTest::addColumn<bool>("sameFinish");
    // A last task longer than a day gives the new task a finish one day after the start. A shorter
    // one passes on its own finish, here 12 hours after the start.
    QTest::newRow("three days") << 3u * 86400 << false;
    QTest::newRow("half a day") << 43200u << true;
}

void TestOutline::addAfterLastTask()
{
    QFETCH(unsigned int, length);
    QFETCH(bool, sameFinish);
    TLDocument doc;
    doc.addTaskInfo();
    // The fields are set directly, so the new task must read its start and length from the last
    // task and not from today's date.
    TLTaskInfo *last = doc.getTaskInfoAt(0);
    // Monday 2026-12-07.
    last->Start = unsigned(QDateTime(QDate(2026, 12, 7), QTime(0, 0)).toSecsSinceEpoch());
    last->Finish = last->Start + length;
    doc.addTaskInfo();
    const TLTaskInfo *added = doc.getTaskInfoAt(1);
    QCOMPARE(added->Start, last->Start);
    QCOMPARE(added->Finish,
        TLTaskCollection::addFinishOnDayOff(&doc, sameFinish ? last->Finish : last->Start + 86400, true));
}

void TestOutline::insertAtRowZero()
{
    TLDocument doc;
    tasks(doc, 1);
    // A height unlike the default 30 shows that the old row keeps its height when the new one is
    // put above it.
    doc.m_rowColumn->m_rowHeights[0] = 50;
    doc.insertTaskByRow(0);
    QCOMPARE(outline(doc), QStringLiteral("2:0:1 1:0:1"));
    QCOMPARE(doc.m_rowColumn->m_rowHeights, QList<double>({ 30.0, 50.0 }));
    // A negative row inserts nothing, while a row past the end, such as 9 with two tasks, appends.
    doc.insertTaskByRow(-1);
    QCOMPARE(doc.taskCount(), 2);
    doc.insertTaskByRow(9);
    QCOMPARE(outline(doc), QStringLiteral("2:0:1 1:0:1 3:0:1"));
}

void TestOutline::insertSubtask()
{
    TLDocument doc;
    tasks(doc, 2);
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    // The new task gets ID 3 but stands directly below its parent, ahead of task 2. A parent that
    // had no sub-tasks passes on its own finish and turns bold.
    doc.insertSubTaskByRow(0);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 3:1:2 2:0:1"));
    QCOMPARE(doc.getTaskInfoByID(3)->Finish, first->Finish);
    QCOMPARE(first->Font.weight(), int(QFont::Bold));
    // Under a summary lasting a week: one day.
    doc.getTaskInfoByID(3)->Finish = doc.getTaskInfoByID(3)->Start + 7 * 86400;
    // The sub-task's finish was set directly, so the summary must be told to take up the longer
    // span before the next insertion reads it.
    doc.updateSummarySpan(first);
    doc.insertSubTaskByRow(0);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 4:1:2 3:1:2 2:0:1"));
    // A new sub-task becomes the first child, and Childs follows the outline order, not the order
    // of the IDs.
    QCOMPARE(first->Childs, QList<unsigned int>({ 4, 3 }));
    QCOMPARE(doc.getTaskInfoByID(4)->Finish, TLTaskCollection::addFinishOnDayOff(&doc, first->Start + 86400, true));
    // Unlike insertTaskByRow(), a row past the end adds nothing here, since there is no task to
    // put the new one under.
    doc.insertSubTaskByRow(17);
    QCOMPARE(doc.taskCount(), 4);
}

void TestOutline::removeSummary_data()
{
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<QString>("after");
    // Removing an expanded summary takes only that task: 2 and 3 rise to the top level and 4 stays
    // under 3. Removing a collapsed one takes its hidden sub-tasks too, which leaves 5.
    QTest::newRow("expanded") << false << "2:0:1 3:0:1 4:3:2 5:0:1";
    QTest::newRow("collapsed") << true << "5:0:1";
}

void TestOutline::removeSummary()
{
    QFETCH(bool, collapsed);
    QFETCH(QString, after);
    TLDocument doc;
    tasks(doc, 5);
    doc.indentTaskByRow(1);
    doc.indentTaskByRow(2);
    doc.indentTaskByRow(3);
    doc.indentTaskByRow(3); // 1 { 2, 3 { 4 } }, 5
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:1:2 3:1:2 4:3:3 5:0:1"));
    // This is one link from 4 to 5, written at both ends: Depends holds the tasks that follow,
    // Predecessors those that come before. In the collapsed case its far end lies outside the
    // removed subtree.
    doc.getTaskInfoByID(5)->Predecessors << 4;
    doc.getTaskInfoByID(4)->Depends << 5;
    if (collapsed)
        doc.collapseTaskInfo(doc.getTaskInfoByID(1));
    doc.removeTaskByRow(0);
    QCOMPARE(outline(doc), after);
    // There is one height per task, so the list must shrink by as many entries as tasks removed.
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), doc.taskCount());
    // No link to a removed task is left behind.
    if (collapsed)
        QVERIFY(doc.getTaskInfoByID(5)->Predecessors.isEmpty());
}

void TestOutline::removeUnlinks()
{
    TLDocument doc;
    tasks(doc, 3);
    // The chain is 1 to 2 to 3. Removing 2 clears its ID from both neighbours and does not join 1
    // to 3.
    doc.getTaskInfoByID(1)->Depends << 2;
    doc.getTaskInfoByID(2)->Predecessors << 1;
    doc.getTaskInfoByID(2)->Depends << 3;
    doc.getTaskInfoByID(3)->Predecessors << 2;
    doc.removeTaskByRow(1);
    QVERIFY(doc.getTaskInfoByID(1)->Depends.isEmpty());
    QVERIFY(doc.getTaskInfoByID(3)->Predecessors.isEmpty());
}

void TestOutline::indentRules()
{
    TLDocument doc;
    tasks(doc, 3);
    // The first row has no task above it to become its parent, so nothing changes.
    doc.indentTaskByRow(0);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:0:1"));
    // A task with split points cannot become a summary, so task 2 stays at the top level. Task 3
    // can still go under task 2, which has none.
    doc.getTaskInfoByID(1)->SplitPointList << 1 << 2;
    doc.indentTaskByRow(1);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:0:1"));
    doc.indentTaskByRow(2);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2"));
    QVERIFY(doc.m_modified);
}

void TestOutline::indentUnderCollapsed()
{
    TLDocument doc;
    tasks(doc, 4);
    doc.indentTaskByRow(1); // 1 { 2 }
    doc.collapseTaskInfo(doc.getTaskInfoByID(1));
    // Rows count visible tasks only. With 2 hidden, row 1 is task 3 and row 2 is task 4.
    doc.indentTaskByRow(2); // 4 under 3
    doc.indentTaskByRow(1); // 3 { 4 } under collapsed 1
    // Task 4 keeps its parent 3 but is hidden as well, because the collapsed summary 1 is now
    // above both.
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:1:2h 3:1:2h 4:3:3h"));
    QCOMPARE(doc.visibleRowCount(), 1);
}

void TestOutline::indentAndOutdentSubtree()
{
    TLDocument doc;
    tasks(doc, 4);
    doc.indentTaskByRow(2);
    doc.indentTaskByRow(3);
    doc.indentTaskByRow(3); // 1, 2 { 3 { 4 } }
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2 4:3:3"));
    // The subtree moves as one: only task 2 gets a new parent, while 3 and 4 keep theirs and go
    // one level deeper.
    doc.indentTaskByRow(1);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:1:2 3:2:3 4:3:4"));
    doc.outdentTaskByRow(1);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2 4:3:3"));
    // Task 1 lost its last sub-task, so its font must return from bold to normal.
    QCOMPARE(doc.getTaskInfoByID(1)->Font.weight(), int(QFont::Normal));
    doc.outdentTaskByRow(0);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2 4:3:3"));
}

void TestOutline::outdentMiddleChild()
{
    TLDocument doc;
    tasks(doc, 4);
    for (int row = 1; row <= 3; ++row)
        doc.indentTaskByRow(row); // 1 { 2, 3, 4 }
    // Task 4 keeps its row and level, but the task above it at level 1 is now 3, so it becomes a
    // child of 3 instead of 1.
    doc.outdentTaskByRow(2);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:1:2 3:0:1 4:3:2"));
    QCOMPARE(doc.getTaskInfoByID(1)->Childs, QList<unsigned int>({ 2 }));
    QCOMPARE(doc.getTaskInfoByID(3)->Childs, QList<unsigned int>({ 4 }));
    QCOMPARE(doc.getTaskInfoByID(3)->Font.weight(), int(QFont::Bold));
}

void TestOutline::moves()
{
    TLDocument doc;
    tasks(doc, 4);
    doc.indentTaskByRow(1); // 1 { 2 }, 3, 4
    // Four different heights show whether each height travels with its task.
    doc.m_rowColumn->m_rowHeights = { 10, 20, 30, 40 };
    // Task 2 is the only child of 1. A move stays among siblings, so it cannot go up, and the
    // refused move returns -1.
    QVERIFY(!doc.isCanMoveUp(1));
    QCOMPARE(doc.moveUpByRow(1), -1);
    QVERIFY(doc.isCanMoveUp(2));
    // A move passes the whole neighbouring subtree. Task 3 jumps over 1 and 2 together, and the
    // result is its new row, 0.
    QCOMPARE(doc.moveUpByRow(2), 0);
    QCOMPARE(outline(doc), QStringLiteral("3:0:1 1:0:1 2:1:2 4:0:1"));
    QCOMPARE(doc.m_rowColumn->m_rowHeights, QList<double>({ 30, 10, 20, 40 }));
    QVERIFY(!doc.isCanMoveDown(3));
    QCOMPARE(doc.moveDownByRow(3), -1);
    // Task 1 takes its sub-task along below 4, going from row 1 to row 2.
    QCOMPARE(doc.moveDownByRow(1), 2);
    QCOMPARE(outline(doc), QStringLiteral("3:0:1 4:0:1 1:0:1 2:1:2"));
    QCOMPARE(doc.m_rowColumn->m_rowHeights, QList<double>({ 30, 40, 10, 20 }));
    // With no task, or with -1 as second argument, the result is 0, not the -1 of the row-based
    // moves.
    QCOMPARE(doc.moveTaskInfo(nullptr, 1, 0), 0);
    QCOMPARE(doc.moveTaskInfo(doc.getTaskInfoAt(2), -1, 0), 0);
}

void TestOutline::expandCollapse()
{
    TLDocument doc;
    tasks(doc, 3);
    doc.indentTaskByRow(1);
    TLTaskInfo *summary = doc.getTaskInfoByID(1);
    // The result says whether the state changed, so expanding an expanded summary gives false.
    QVERIFY(!doc.expandTaskInfo(summary));
    QVERIFY(doc.collapseTaskInfo(summary));
    QVERIFY(!doc.collapseTaskInfo(summary));
    QVERIFY(!doc.collapseTaskInfo(nullptr));
    QCOMPARE(doc.visibleRowCount(), 2);
    QVERIFY(doc.expandTaskInfo(summary));
    QCOMPARE(doc.visibleRowCount(), 3);
}

// The table a writer makes once answers, for every summary, what listing its sub-tasks
// answers: whether one has an assignment, and the first assignment of each name among the
// leaves, in outline order.
void TestOutline::subTaskResourcesAsTheSummariesList_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<double>("assignChance");
    QTest::newRow("generated, most leaves assigned") << 3 << 0.6;
    QTest::newRow("generated, few leaves assigned") << 11 << 0.05;
    QTest::newRow("generated, none assigned") << 5 << 0.0;
}

void TestOutline::subTaskResourcesAsTheSummariesList()
{
    QFETCH(int, seed);
    QFETCH(double, assignChance);
    TLProjectGenerator::Options options;
    options.assignChance = assignChance;
    options.resourceCount = 6;
    TLDocument doc;
    TLProjectGenerator(quint32(seed), 400, options).generate(doc);
    const auto names = [](const QList<Resource *> &list) {
        QStringList result;
        for (const Resource *r : list)
            result << r->Name;
        return result;
    };
    QHash<const TLTaskInfo *, bool> any;
    QHash<const TLTaskInfo *, QStringList> leaves;
    int summaries = 0;
    for (const TLTaskInfo *task : doc.taskList()) {
        if (!task->isParent())
            continue;
        ++summaries;
        any.insert(task, task->isSubHaveResource(&doc));
        QList<Resource *> list;
        task->allSubTaskResourceList(&doc, list);
        leaves.insert(task, names(list));
    }
    // Without enough summaries the comparisons below would pass while checking next to nothing.
    QVERIFY(summaries > 10);
    // The answers above were collected before this Scope existed. Checking that current() is set
    // shows that the second round runs with the table in place.
    const TLSubTaskResources::Scope scope(&doc);
    QVERIFY(TLSubTaskResources::current(&doc));
    for (const TLTaskInfo *task : doc.taskList()) {
        if (!task->isParent())
            continue;
        QCOMPARE(task->isSubHaveResource(&doc), any.value(task));
        QList<Resource *> list;
        task->allSubTaskResourceList(&doc, list);
        QCOMPARE(names(list), leaves.value(task));
    }
}

// A plan written as "level:start:finish" a task, in outline order, times as raw task time.
static void plan(TLDocument &doc, const QString &text)
{
    const QStringList rows = text.split(QLatin1Char(' '));
    tasks(doc, rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList parts = rows.at(row).split(QLatin1Char(':'));
        // A task starts at level 1, so level 3 takes two indents. Rows are handled from the top,
        // because a task can only go under one already in its final place.
        for (int level = 1; level < parts.at(0).toInt(); ++level)
            doc.indentTaskByRow(row);
    }
    // The times are written after the last indent, so that changes to the outline cannot alter
    // them.
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList parts = rows.at(row).split(QLatin1Char(':'));
        TLTaskInfo *task = doc.taskList().at(row);
        // On a mismatch QCOMPARE returns from plan() only; the test is marked as failed but its
        // caller goes on.
        QCOMPARE(task->Level, parts.at(0).toInt());
        task->Start = parts.at(1).toUInt();
        task->Finish = parts.at(2).toUInt();
    }
}

// Asks for the finishes from the first or the last task on, but gives them in outline order either
// way, so both results can be compared with the same text.
static QString shownFinishes(const TLDocument &doc, bool bottomUp)
{
    QStringList shown;
    const QList<TLTaskInfo *> list = doc.taskList();
    for (int i = 0; i < list.size(); ++i)
        shown << QString::number(TLShownTime::finish(&doc, list.at(bottomUp ? list.size() - 1 - i : i)));
    if (bottomUp)
        std::reverse(shown.begin(), shown.end());
    return shown.join(QLatin1Char(' '));
}

// A summary shows the latest finish its sub-tasks show: a milestone at its end shows its own
// day, so the summary does too. A writer remembers the sub-tasks' finishes while it writes;
// the finishes it shows are the same, whichever summary it asks about first.
void TestOutline::shownFinishOfSummaries_data()
{
    QTest::addColumn<QString>("tasks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sub-tasks ending together") << "1:0:100 2:0:100 2:50:100"
                                               << "100 100 100";
    // The milestone at 100 shows 101, and the summary takes that over although its own finish is
    // 100. The ordinary task still shows 100.
    QTest::newRow("a milestone at the end") << "1:0:100 2:0:100 2:100:100"
                                            << "101 100 101";
    QTest::newRow("a milestone two levels down") << "1:0:100 2:0:100 3:100:100 2:0:40"
                                                 << "101 101 101 40";
    QTest::newRow("an inner summary ending earlier") << "1:0:100 2:0:60 3:60:60 2:0:100"
                                                     << "100 61 61 100";
    QTest::newRow("a summary of no length") << "1:50:50 2:50:50"
                                            << "51 51";
    QTest::newRow("a chain ending in a milestone") << "1:0:100 2:0:100 3:10:100 4:20:100 5:100:100"
                                                   << "101 101 101 101 101";
    // The first inner summary shows its own finish, 100, though the tasks below it show only 91: a
    // summary shows no less than its own finish. The last milestone lifts the top to 101.
    QTest::newRow("a chain whose end is passed over") << "1:0:100 2:0:100 3:0:90 4:90:90 2:100:100"
                                                      << "101 100 91 91 101";
}

void TestOutline::shownFinishOfSummaries()
{
    QFETCH(QString, tasks);
    QFETCH(QString, shown);
    TLDocument doc;
    plan(doc, tasks);
    QCOMPARE(shownFinishes(doc, false), shown);
    {
        // The inner block ends this Scope, so the bottom-up round below starts with a new one and
        // not with finishes remembered from top to bottom.
        const TLShownTime::Scope scope(&doc);
        QCOMPARE(shownFinishes(doc, false), shown);
    }
    const TLShownTime::Scope scope(&doc);
    QCOMPARE(shownFinishes(doc, true), shown);
}

// On a generated plan, the finishes a writer's Scope remembers are those asked one by one.
void TestOutline::shownFinishRememberedAsWalked()
{
    TLDocument doc;
    TLProjectGenerator(quint32(7), 400, TLProjectGenerator::Options()).generate(doc);
    // This must be asked before the Scope exists, as it is the answer the remembered finishes are
    // held against.
    const QString walked = shownFinishes(doc, false);
    const TLShownTime::Scope scope(&doc);
    QCOMPARE(shownFinishes(doc, true), walked);
    // The second round, in the other order, reads finishes that the first one has already asked
    // for.
    QCOMPARE(shownFinishes(doc, false), walked);
}

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
