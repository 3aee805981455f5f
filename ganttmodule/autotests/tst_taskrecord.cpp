/*
 * Checks TLTaskInfo as a plain record: its defaults, its reset, the conversion between fractions
 * and step indexes, its lists of ids, and what each way of copying carries over. The later cases
 * put tasks into a TLDocument through addTask, because child order and hiding depend on the other
 * tasks there. ParentID and Childs are separate links, and a case that walks the outline fills
 * Childs itself. Each case builds its own objects, so the cases can run in any order.
 */
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/tltaskinfo.h"

#include <QtTest>

class TestTaskRecord : public QObject
{
    Q_OBJECT
private slots:
    void newTaskDefaults();
    void clearMakesEmpty();
    void indexFromPercent_data();
    void indexFromPercent();
    void percentOfIndex();
    void idLists();
    void copiesTakeTheirFieldSets();
    void copiesOwnTheirAssignments();
    void addChildInDocumentOrder();
    void hideInsideCollapsedSummary();
    void hideSurvivesOutlineLoop();
};

// Null and empty strings are told apart: m_microCreateDate starts empty but not null, while
// m_assignResourceUID starts null. A new task already has Level 1 and does not count as empty,
// even without a name.
void TestTaskRecord::newTaskDefaults()
{
    TLTaskInfo task;
    QCOMPARE(task.Level, 1);
    QCOMPARE(task.DurationUnits, 4u);
    QCOMPARE(task.BaseLineNumber, -1);
    QCOMPARE(task.getItextsize(), 10);
    QCOMPARE(task.getBetextsize(), 10);
    QCOMPARE(task.m_Ifontdesign, QStringLiteral("Regular"));
    QCOMPARE(task.m_Bestylefontname, QStringLiteral("Microsoft YaHei"));
    QCOMPARE(task.m_IstyletextCol, QColor(Qt::black));
    QCOMPARE(task.m_microPriority, QStringLiteral("500"));
    QCOMPARE(task.m_microDurationFormat, QStringLiteral("39"));
    QCOMPARE(task.m_microCalendarUID, QStringLiteral("-1"));
    QVERIFY(!task.m_microCreateDate.isNull() && task.m_microCreateDate.isEmpty());
    QVERIFY(task.m_assignResourceUID.isNull());
    QVERIFY(!task.isEmpty());
}

// clear() does not return the task to its constructed state: Level becomes 0 instead of 1, and
// Notes survive. The priority does go back to 500, and the inner text size reads 10 again after
// being set to 0.
void TestTaskRecord::clearMakesEmpty()
{
    TLTaskInfo task;
    task.Name = QStringLiteral("Design");
    task.Notes = QStringLiteral("kept");
    task.Depends << 4;
    task.m_microPriority = QStringLiteral("900");
    task.m_Istyletextsize = 0;
    task.clear();
    QVERIFY(task.isEmpty());
    QCOMPARE(task.Level, 0);
    QCOMPARE(task.Notes, QStringLiteral("kept"));
    QCOMPARE(task.m_microPriority, QStringLiteral("500"));
    QCOMPARE(task.getItextsize(), 10);
}

// The expected index is the fraction in eighths, rounded, plus one: 0.0625 is half an eighth and
// rounds up to 2, 0.06 gives 0.48 and stays at 1. Input outside 0 to 1, or not a number, falls
// back to 1 and is not clamped to 9.
void TestTaskRecord::indexFromPercent_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("index");
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("halfway takes the upper step") << 0.0625 << 2;
    QTest::newRow("below halfway") << 0.06 << 1;
    QTest::newRow("half") << 0.5 << 5;
    QTest::newRow("complete") << 1.0 << 9;
    QTest::newRow("above one") << 1.2 << 1;
    QTest::newRow("negative") << -0.1 << 1;
    QTest::newRow("not a number") << qQNaN() << 1;
}

void TestTaskRecord::indexFromPercent()
{
    QFETCH(double, fraction);
    QFETCH(int, index);
    QCOMPARE(TLTaskInfo::indexFromPercent(fraction), index);
}

// This scale has no plus one: index 1 means 0.125, whereas indexFromPercent(0.125) follows the
// other rule and gives 2. An index of 9 gives 0. Text is matched with its case, so "Finished" also
// gives 0.
void TestTaskRecord::percentOfIndex()
{
    QCOMPARE(TLTaskInfo::percentOfIndex(0), 0.0);
    QCOMPARE(TLTaskInfo::percentOfIndex(9), 0.0);
    QCOMPARE(TLTaskInfo::percentOfIndex(1), 0.125);
    QCOMPARE(TLTaskInfo::percentOfIndex(QStringLiteral("finished")), 1.0);
    QCOMPARE(TLTaskInfo::percentOfIndex(QStringLiteral("Finished")), 0.0);
    QCOMPARE(TLTaskInfo::percentOfIndex(QStringLiteral("37.5%")), 0.375);
    QVERIFY(TLTaskInfo::isPercentOfIndex(0.875));
    QVERIFY(!TLTaskInfo::isPercentOfIndex(0.3));
    QCOMPARE(TLTaskInfo::unitString(7), QStringLiteral("day"));
    QCOMPARE(TLTaskInfo::unitString(5), QStringLiteral("hour"));
}

void TestTaskRecord::idLists()
{
    TLTaskInfo task;
    task.Depends << 3 << 7;
    // Position 5 lies past the end of a two-entry list, so the id is appended; below, a negative
    // position inserts at the front. An id already in the list is not added again, whatever the
    // position.
    task.insertDependID(5, 12);
    QCOMPARE(task.Depends, (QList<unsigned int> { 3, 7, 12 }));
    task.insertDependID(0, 12);
    QCOMPARE(task.Depends.size(), 3);
    task.insertDependID(-4, 1);
    QCOMPARE(task.Depends.first(), 1u);
    // Zero is the answer for a position outside the list, at either end.
    QCOMPARE(task.getDependIDAt(-1), 0u);
    QCOMPARE(task.getDependIDAt(task.Depends.size()), 0u);
    task.replaceDependIDAt(9, 44);
    task.removeDependIDByID(99);
    QCOMPARE(task.Depends, (QList<unsigned int> { 1, 3, 7, 12 }));
    task.Childs << 5 << 6;
    task.replaceChlidIDByID(6, 8);
    QCOMPARE(task.getTaskChildIDByID(8), 8u);
    QCOMPARE(task.getTaskChildIDByID(6), 0u);
    // Position 5 is out of range and changes nothing; position 0 then removes id 5 and leaves the
    // replaced id 8.
    task.removeTaskChildIDAt(5);
    task.removeTaskChildIDAt(0);
    QCOMPARE(task.Childs, (QList<unsigned int> { 8 }));
}

void TestTaskRecord::copiesTakeTheirFieldSets()
{
    TLTaskInfo source;
    source.Name = QStringLiteral("Build");
    source.ID = 4;
    source.BarBegin = QPointF(10, 20);
    source.CountWidth = 55;
    source.BaseLinePointxBegin = 100;
    source.BaseLineNumber = 2;
    source.m_Istyletext = QStringLiteral("inside");
    source.FontColor = QStringLiteral("#ff0000");
    source.m_microWBS = QStringLiteral("1.2");

    // The copy constructor takes the bar geometry but no text style or baseline. The inner font
    // design comes out null, not as the "Regular" of a new task.
    const TLTaskInfo copy(source);
    QCOMPARE(copy.Name, source.Name);
    QCOMPARE(copy.BarBegin, source.BarBegin);
    QCOMPARE(copy.CountWidth, 55.0);
    QCOMPARE(copy.m_microWBS, QStringLiteral("1.2"));
    QVERIFY(copy.m_Istyletext.isNull());
    QVERIFY(copy.m_Ifontdesign.isNull());
    QVERIFY(copy.FontColor.isEmpty());
    QCOMPARE(copy.BaseLinePointxBegin, 0u);

    // assign() takes a different set: the baseline fields come across, while BarBegin keeps the
    // target's own value.
    TLTaskInfo assigned;
    assigned.assign(source);
    QCOMPARE(assigned.BaseLinePointxBegin, 100u);
    QCOMPARE(assigned.BaseLineNumber, 2);
    QCOMPARE(assigned.BarBegin, QPointF());
    QCOMPARE(assigned.m_Ifontdesign, QStringLiteral("Regular"));
}

void TestTaskRecord::copiesOwnTheirAssignments()
{
    // Copies used to share the assignment objects, so deleting one task left the
    // other reading freed memory; each copy now owns its own.
    auto *source = new TLTaskInfo;
    auto *resource = new Resource;
    resource->Name = QStringLiteral("Ann");
    source->ResourceList.append(resource);
    TLTaskInfo copy(*source);
    TLTaskInfo target;
    TLDocument::assignPartValue(source, &target);
    // The source goes first, so the checks below can only pass on objects held by the copies
    // themselves.
    delete source;
    QCOMPARE(copy.ResourceList.size(), 1);
    QCOMPARE(copy.ResourceList.first()->Name, QStringLiteral("Ann"));
    QCOMPARE(target.ResourceList.first()->Name, QStringLiteral("Ann"));
    QVERIFY(copy.ResourceList.first() != target.ResourceList.first());
}

// Sets ParentID only; the parent's Childs list is left to the caller. The document receives the
// task, and the tests use the returned pointer only while that document is in scope.
static TLTaskInfo *addTask(TLDocument &doc, unsigned int id, unsigned int parent = 0, unsigned int hide = 0)
{
    auto *task = new TLTaskInfo;
    task->ID = id;
    task->ParentID = parent;
    task->HideID = hide;
    doc.appendTaskInfoList(task);
    return task;
}

// Childs starts as {3}. Id 2 goes in front of it because the document lists task 2 earlier, and 4
// goes behind. The repeated 4, the unknown 99 and the call without a document leave the list
// alone.
void TestTaskRecord::addChildInDocumentOrder()
{
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 1);
    addTask(doc, 2, 1);
    addTask(doc, 3, 1);
    addTask(doc, 4, 1);
    summary->Childs << 3;
    summary->addTaskInfoChildID(&doc, 2);
    summary->addTaskInfoChildID(&doc, 4);
    summary->addTaskInfoChildID(&doc, 4);
    summary->addTaskInfoChildID(&doc, 99);
    summary->addTaskInfoChildID(nullptr, 5);
    QCOMPARE(summary->Childs, (QList<unsigned int> { 2, 3, 4 }));
}

void TestTaskRecord::hideInsideCollapsedSummary()
{
    TLDocument doc;
    TLTaskInfo *outer = addTask(doc, 1);
    TLTaskInfo *inner = addTask(doc, 2, 1);
    TLTaskInfo *leaf = addTask(doc, 3, 2);
    outer->Childs << 2;
    inner->Childs << 3;
    QVERIFY(TLTaskInfo::recurveShowOrHide(&doc, outer, outer, true));
    QCOMPARE(doc.visibleRowCount(), 1);
    // The leaf is already hidden by the outer summary, so it keeps HideID 1 and does not take 2.
    // Expanding the inner summary must not reveal it either, as the outer one is still collapsed.
    QVERIFY(TLTaskInfo::recurveShowOrHide(&doc, inner, inner, true));
    QCOMPARE(leaf->HideID, 1u);
    TLTaskInfo::recurveShowOrHide(&doc, inner, inner, false);
    QCOMPARE(leaf->HideID, 1u);
    TLTaskInfo::recurveShowOrHide(&doc, outer, outer, false);
    QCOMPARE(inner->HideID, 0u);
    QCOMPARE(leaf->HideID, 0u);
    QCOMPARE(doc.visibleRowCount(), 3);
    // A task without children has nothing to hide, which the result false reports.
    QVERIFY(!TLTaskInfo::recurveShowOrHide(&doc, leaf, leaf, true));
    QVERIFY(!TLTaskInfo::recurveShowOrHide(nullptr, outer, outer, true));
}

void TestTaskRecord::hideSurvivesOutlineLoop()
{
    // A damaged file may list a task as its own descendant; the walk must end.
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1);
    TLTaskInfo *b = addTask(doc, 2, 1);
    a->Childs << 2;
    // Closes the loop 1, 2, 1 through Childs alone; the ParentID of the first task stays 0.
    b->Childs << 1;
    QVERIFY(TLTaskInfo::recurveShowOrHide(&doc, a, a, true));
    QCOMPARE(b->HideID, 1u);
}

// The moc output has to be included after this line because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(TestTaskRecord)
#include "tst_taskrecord.moc"
