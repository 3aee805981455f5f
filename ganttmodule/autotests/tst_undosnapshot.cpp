/*
 * Checks that a task, a resource row and a task's assignment survive a trip through their undo
 * records. Each test fills a source object, has getUndoVal() or a record's constructor take its
 * values, writes them back into a second object and compares the two. The second object often
 * starts with values of its own, which shows what a restore replaces and what it leaves alone. The
 * position setUndoVal() returns matters as well, because more integers may follow the task's own
 * in the same record.
 */
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/tltaskinfo.h"
#include "model/undoitemdata.h"

#include <QtTest>

#include <memory>

// The tests share no members: each builds its own objects, so they can run alone or in a different
// order.
class TestUndoSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void integerCount();
    void restoreIntoAnotherTask();
    void fontWeights_data();
    void fontWeights();
    void listsComeBackAsStored();
    void shortOrDamagedRecord();
    void resourceRecords();
};

// Builds a new task on each call, which the tests own through a QScopedPointer. The integer count
// of 43 in integerCount() depends on the lengths of the lists filled here, so adding an entry to
// one of them can change that number.
static TLTaskInfo *sampleTask()
{
    auto *task = new TLTaskInfo;
    task->ID = 7;
    task->Level = 3;
    task->ParentID = 2;
    task->HideID = 2;
    task->Name = QStringLiteral("Pour");
    task->Notes = QStringLiteral("notes");
    task->CustomizeColunmName = QStringLiteral("custom");
    // Both times lie above 2147483647, the largest signed 32-bit value, so a restore that lost the
    // unsigned reading would be noticed.
    task->Start = 4000000000u;
    task->Finish = 4000086400u;
    task->DurationSecs = 86400;
    task->DurationUnits = 5;
    task->Priority = 3;
    task->Progress = 4;
    task->Percent = 0.375;
    task->Milestone = true;
    task->BarBegin = QPointF(1.5, 2.5);
    task->BarEnd = QPointF(3.5, 4.5);
    task->CountWidth = 2;
    task->Cost = 10;
    task->Work = 8;
    task->RemainingCost = 6;
    task->BaseLineNumber = 1;
    task->BaseLinePointxBegin = 11;
    task->m_Istyletextsize = 14;
    task->m_Istyletext = QStringLiteral("in");
    // The alpha of 128 is there to be lost: restoreIntoAnotherTask() expects the same red, green
    // and blue with full opacity.
    task->m_IstyletextCol = QColor(10, 20, 30, 128);
    task->m_Bestylefontname = QStringLiteral("DejaVu Sans");
    task->LastSaveDate = QStringLiteral("2026-12-01");
    // Two split points against one offset: with lists of different length, a restore that used one
    // count for both would read the integers after them from the wrong place.
    task->SplitPointList << 100 << 200;
    task->SplitOffsetDuration << 50;
    task->Depends << 9;
    task->Predecessors << 5;
    task->Font.setFamily(QStringLiteral("DejaVu Serif"));
    task->Font.setPointSize(11);
    auto *resource = new Resource;
    resource->Name = QStringLiteral("Ann");
    resource->ID = 4;
    resource->Type = 1;
    resource->WorkSecs = 3600;
    resource->Percent = 0.5;
    resource->Cost = 12;
    resource->CostPer = 3;
    task->ResourceList.append(resource);
    return task;
}

// setUndoVal() returns how many integers belong to the task, so the caller finds its own value at
// that index: here 43 integers are stored at 0 to 42 and the appended 30 sits at 43. The extra
// entry must not change the result. A null record gives -1.
void TestUndoSnapshot::integerCount()
{
    QScopedPointer<TLTaskInfo> task(sampleTask());
    UndoItemData record;
    task->getUndoVal(&record);
    QCOMPARE(record.m_taskID, 7u);
    QCOMPARE(record.m_intList.size(), 43);
    record.m_intList.append(30); // the row height the undo step puts after the task's integers
    TLTaskInfo other;
    QCOMPARE(other.setUndoVal(&record), 43);
    QCOMPARE(other.setUndoVal(nullptr), -1);
}

void TestUndoSnapshot::restoreIntoAnotherTask()
{
    QScopedPointer<TLTaskInfo> task(sampleTask());
    UndoItemData record;
    task->getUndoVal(&record);
    TLTaskInfo other;
    // These three are set before the restore so that the end of the test can tell values left
    // untouched from values reset to a default.
    other.CriticalPath = true;
    other.FontColor = QStringLiteral("#123456");
    other.Hyperlinks.autoAddHyperlink();
    other.setUndoVal(&record);
    QCOMPARE(other.ID, 7u);
    QCOMPARE(other.Level, 3);
    QCOMPARE(other.ParentID, 2u);
    QCOMPARE(other.HideID, 2u);
    QCOMPARE(other.Name, task->Name);
    QCOMPARE(other.Notes, QStringLiteral("notes"));
    QCOMPARE(other.CustomizeColunmName, QStringLiteral("custom"));
    QCOMPARE(other.Start, 4000000000u);
    QCOMPARE(other.Finish, 4000086400u);
    QCOMPARE(other.DurationUnits, 5u);
    QCOMPARE(other.Priority, 3);
    QCOMPARE(other.Progress, 4);
    QCOMPARE(other.Percent, 0.375);
    QVERIFY(other.Milestone);
    QCOMPARE(other.BarBegin, QPointF(1.5, 2.5));
    QCOMPARE(other.BarEnd, QPointF(3.5, 4.5));
    QCOMPARE(other.Work, 8.0);
    QCOMPARE(other.BaseLinePointxBegin, 11u);
    QCOMPARE(other.m_Istyletextsize, 14);
    QCOMPARE(other.m_Istyletext, QStringLiteral("in"));
    QCOMPARE(other.m_IstyletextCol, QColor(10, 20, 30)); // alpha is not kept
    QCOMPARE(other.m_Bestylefontname, QStringLiteral("DejaVu Sans"));
    QCOMPARE(other.LastSaveDate, task->LastSaveDate);
    QCOMPARE(other.SplitPointList, task->SplitPointList);
    QCOMPARE(other.Font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(other.Font.pointSize(), 11);
    QCOMPARE(other.ResourceList.size(), 1);
    const Resource *r = other.ResourceList.first();
    QCOMPARE(r->Name, QStringLiteral("Ann"));
    QCOMPARE(r->ID, 4);
    QCOMPARE(r->Type, 1);
    QCOMPARE(r->WorkSecs, 3600u);
    QCOMPARE(r->Percent, 0.5);
    QCOMPARE(r->CostPer, 3.0);
    // The restored assignment must be an object of its own; with a shared pointer, later edits to
    // one task would show in the other.
    QVERIFY(r != task->ResourceList.first());
    // Outside the snapshot: left as they were.
    QVERIFY(other.CriticalPath);
    QCOMPARE(other.FontColor, QStringLiteral("#123456"));
    QCOMPARE(other.Hyperlinks.count(), 1);
}

// On QFont's scale normal is 50, demi-bold 63 and bold 75. The record tells only bold from not
// bold, so 63 returns as 75 while 57, the medium weight, returns as 50. QFont::italic() is true
// for oblique too, which is why the third row expects true.
void TestUndoSnapshot::fontWeights_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<QFont::Style>("style");
    QTest::addColumn<int>("restoredWeight");
    QTest::addColumn<bool>("italic");
    QTest::newRow("demi-bold") << 63 << QFont::StyleNormal << 75 << false;
    QTest::newRow("weight 57") << 57 << QFont::StyleNormal << 50 << false;
    QTest::newRow("oblique") << 50 << QFont::StyleOblique << 50 << true;
}

void TestUndoSnapshot::fontWeights()
{
    QFETCH(int, weight);
    QFETCH(QFont::Style, style);
    QFETCH(int, restoredWeight);
    QFETCH(bool, italic);
    TLTaskInfo task;
    task.Font.setWeight(weight);
    task.Font.setStyle(style);
    UndoItemData record;
    task.getUndoVal(&record);
    TLTaskInfo other;
    other.setUndoVal(&record);
    QCOMPARE(other.Font.weight(), restoredWeight);
    QCOMPARE(other.Font.italic(), italic);
}

// The two link lists differ in how they treat repeats: Depends 4, 4, 7 comes back as 4, 7, while
// Predecessors 4, 4 keeps both. A list in the target is replaced, not extended, so the 99 put into
// Childs must be gone afterwards.
void TestUndoSnapshot::listsComeBackAsStored()
{
    TLTaskInfo task;
    task.Depends << 4 << 4 << 7;
    task.Predecessors << 4 << 4;
    UndoItemData record;
    task.getUndoVal(&record);
    TLTaskInfo other;
    other.Childs << 99;
    other.setUndoVal(&record);
    QCOMPARE(other.Depends, (QList<unsigned int> { 4, 7 }));
    QCOMPARE(other.Predecessors, (QList<unsigned int> { 4, 4 }));
    QVERIFY(other.Childs.isEmpty());
}

void TestUndoSnapshot::shortOrDamagedRecord()
{
    // A record cut short or with a wild count reads what it has and never past its end.
    QScopedPointer<TLTaskInfo> task(sampleTask());
    UndoItemData record;
    task->getUndoVal(&record);
    // Twelve integers are left, and the one at index 8 now claims a million split points. Whatever
    // is read, the split list cannot hold more entries than the record has integers. Clearing the
    // doubles tests that list running out as well.
    record.m_intList.resize(12);
    record.m_intList[8] = 1000000; // split point count
    record.m_doubleList.clear();
    TLTaskInfo other;
    const int read = other.setUndoVal(&record);
    // For a short record the returned position is not the number of integers present: the empty
    // record below has none and still gives a value above 0. Only the null record is reported with
    // -1.
    QVERIFY(read >= 12);
    QVERIFY(other.SplitPointList.size() <= 12);
    QVERIFY(other.ResourceList.isEmpty());
    UndoItemData empty;
    TLTaskInfo blank;
    QVERIFY(blank.setUndoVal(&empty) > 0);
}

void TestUndoSnapshot::resourceRecords()
{
    ResourceInfo row;
    // The values are chosen to catch a careless conversion: a negative ID, blanks around the name,
    // fractions in the rates and a line break in the notes.
    row.ID = -7;
    row.Name = QStringLiteral(" Ann ");
    row.Unit = 0.75;
    row.Type = 3;
    row.CostUnit = 4;
    row.Cost = 12.5;
    row.OvertimeCost = 18.25;
    row.OvertimeUnit = 0;
    row.CostPer = 3.5;
    row.Group = QStringLiteral("Crew");
    row.Email = QStringLiteral("ann@example.org");
    row.Notes = QStringLiteral("line\nbreak");
    const UndoDocResourceItem item(row);
    ResourceInfo back;
    // toRow() writes into an existing row, so a total set beforehand shows whether it touches more
    // than the recorded values.
    back.TotalCost = 99;
    item.toRow(back);
    // All twelve values come back, a negative ID included; the computed totals are not the record's.
    QCOMPARE(back.ID, -7);
    QCOMPARE(back.Name, row.Name);
    QCOMPARE(back.Unit, 0.75);
    QCOMPARE(back.Type, 3);
    QCOMPARE(back.CostUnit, 4);
    QCOMPARE(back.Cost, 12.5);
    QCOMPARE(back.OvertimeCost, 18.25);
    QCOMPARE(back.OvertimeUnit, 0);
    QCOMPARE(back.CostPer, 3.5);
    QCOMPARE(back.Group, row.Group);
    QCOMPARE(back.Email, row.Email);
    QCOMPARE(back.Notes, row.Notes);
    QCOMPARE(back.TotalCost, 99.0);

    Resource a;
    a.ID = 4;
    a.Type = 1;
    a.Name = QStringLiteral("Ann ");
    a.Percent = 0.5;
    a.WorkSecs = 4000000000u;
    a.Cost = 12;
    a.CostUnit = 3;
    a.OvertimeCost = 1.5;
    a.OvertimeUnit = 2;
    a.CostPer = 3;
    const UndoResource kept(a);
    // toResource() hands out a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<Resource> copy(kept.toResource());
    QCOMPARE(copy->ID, 4);
    QCOMPARE(copy->Type, 1);
    QCOMPARE(copy->Name, a.Name);
    QCOMPARE(copy->Percent, 0.5);
    QCOMPARE(copy->WorkSecs, 4000000000u);
    QCOMPARE(copy->Cost, 12.0);
    QCOMPARE(copy->CostUnit, 3);
    QCOMPARE(copy->OvertimeCost, 1.5);
    QCOMPARE(copy->OvertimeUnit, 2);
    QCOMPARE(copy->CostPer, 3.0);
}

// The test class with its Q_OBJECT macro is defined in a .cpp file, so the generated moc code has
// to be included after it, or its meta-object would be missing at link time.
QTEST_MAIN(TestUndoSnapshot)
#include "tst_undosnapshot.moc"
