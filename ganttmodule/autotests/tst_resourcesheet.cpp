/*
 * Checks the resource sheet: its rows, the assignments that refer to them by name, and the totals
 * counted back from the plan. A row's change goes out to the assignments of the same name through
 * changeAllTaskSameNameResource, which also brings the costs of the tasks up to date. In the other
 * direction the sheet walks the assignments and adds work, cost and dates to its rows, and
 * updateTotals keeps that result until something it depends on changes. Names are matched without
 * their surrounding blanks. Tests without a plan use a sheet made with a null document.
 */
#include "costfixture.h"
#include "document/taskedits.h"
#include "model/resourceinfo.h"

#include <QDomDocument>
#include <QtTest>

using namespace CostFixture;

class TestResourceSheet : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the slots in the order of declaration. The type texts are static, so what this
    // test fills in last stays in place for the tests after it.
    void typeTextsBeforeVocabulary();
    void lookUps();
    void maxID_data();
    void maxID();
    void uniqueNames_data();
    void uniqueNames();
    void costUnits_data();
    void costUnits();
    void elementRoundTrip();
    void parseKeepsDefaults();
    void deleteByName();
    void typeChangeReachesAssignments();
    void rateChangeReachesAssignments();
    void materialTakesNoWork();
    void totalsOfWorkAndCost();
    void workSpan();
    void totalsKeptUntilAChange_data();
    void totalsKeptUntilAChange();
    void totalsKeptThroughRecompute();
    void taskListOfResource();

private:
    // Appends straight to the list without any check, so a test can set up duplicate names,
    // negative IDs or gaps in the numbering.
    static ResourceInfo *addRow(ResourceInfoData &sheet, const QString &name, int id)
    {
        auto *row = new ResourceInfo;
        row->Name = name;
        row->ID = id;
        sheet.m_resources.append(row);
        return row;
    }
};

void TestResourceSheet::typeTextsBeforeVocabulary()
{
    // Runs first: a sheet made before the program fills the type texts keeps five empty ones.
    ResourceInfoData::s_typeItems.clear();
    // The sheet takes its type texts when it is made. That is why a second document is needed
    // after fillVocabulary() to see the filled ones.
    TLDocument doc;
    QCOMPARE(doc.m_resourceInfo->m_typeList.size(), 5);
    // All the texts are empty here, so an empty text matches the first of them and gives 0, not
    // -1.
    QCOMPARE(doc.m_resourceInfo->getTypeIndex(QString()), 0);
    QCOMPARE(doc.m_resourceInfo->getTypeTextByIndex(4), QString());

    fillVocabulary();
    TLDocument later;
    QCOMPARE(later.m_resourceInfo->getTypeTextByIndex(1), QStringLiteral("Material"));
    QCOMPARE(later.m_resourceInfo->getTypeIndex(QStringLiteral("Company")), 4);
    // Type texts are compared with their case: work is not found, and an unknown text gives -1. An
    // index outside the list gives an empty text.
    QCOMPARE(later.m_resourceInfo->getTypeIndex(QStringLiteral("work")), -1);
    QCOMPARE(later.m_resourceInfo->getTypeTextByIndex(5), QString());
    QCOMPARE(later.m_resourceInfo->getTypeTextByIndex(-1), QString());
    // Without a document the sheet has no type texts.
    QVERIFY(ResourceInfoData(nullptr).m_typeList.isEmpty());
}

// The two name checks differ. getResourceInfoByName trims the name it is given, while
// isHaveSameResourceName takes it as it is, so " Welder " finds the row in the first and nothing
// in the second. Both respect case.
void TestResourceSheet::lookUps()
{
    ResourceInfoData sheet(nullptr);
    addRow(sheet, QStringLiteral("Welder"), 3);
    addRow(sheet, QStringLiteral("Painter"), 9);
    QCOMPARE(sheet.getResourceInfoByName(QStringLiteral(" Welder ")), sheet.getResourceInfoAt(0));
    QVERIFY(!sheet.getResourceInfoByName(QStringLiteral("welder")));
    QVERIFY(!sheet.isHaveSameResourceName(QStringLiteral(" Welder ")));
    QVERIFY(sheet.isHaveSameResourceName(QStringLiteral("Welder")));
    QCOMPARE(sheet.getResourceInfoByID(9), sheet.getResourceInfoAt(1));
    QVERIFY(!sheet.getResourceInfoByID(4));
    // An index past the end or below zero gives null, so callers can pass a position without
    // checking it first.
    QVERIFY(!sheet.getResourceInfoAt(2));
    QVERIFY(!sheet.getResourceInfoAt(-1));
}

// Despite its name, maxID() gives the ID for the next row: the largest one plus one, and at least
// 1.
void TestResourceSheet::maxID_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("next");
    QTest::newRow("empty sheet") << QList<int>() << 1;
    QTest::newRow("largest plus one") << QList<int> { 3, 9 } << 10;
    QTest::newRow("only negative ids") << QList<int> { -4 } << 1;
    // Adding one to the largest int would overflow, so the same value comes back. The result is
    // then no longer a free ID.
    QTest::newRow("largest id has no successor")
        << QList<int> { std::numeric_limits<int>::max() } << std::numeric_limits<int>::max();
}

void TestResourceSheet::maxID()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, next);
    ResourceInfoData sheet(nullptr);
    for (int id : ids)
        addRow(sheet, QStringLiteral("R%1").arg(id), id);
    QCOMPARE(sheet.maxID(), next);
}

void TestResourceSheet::uniqueNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("unique");
    // Rows get IDs 1, 2, ... with the last one at 5, so suffixes start at 7.
    QTest::newRow("free name unchanged") << QStringList { QStringLiteral("Painter") } << QStringLiteral("Welder")
                                         << QStringLiteral("Welder");
    QTest::newRow("taken name") << QStringList { QStringLiteral("Welder") } << QStringLiteral("Welder")
                                << QStringLiteral("Welder7");
    // Each try appends to the name of the try before it. Welder is taken, Welder7 is taken too,
    // and the next number 8 is added to that, which gives Welder78.
    QTest::newRow("suffixes accumulate") << QStringList { QStringLiteral("Welder"), QStringLiteral("Welder7") }
                                         << QStringLiteral("Welder") << QStringLiteral("Welder78");
    // "Welder " counts as taken because it equals Welder once trimmed, but the number is appended
    // to the untrimmed text.
    QTest::newRow("blanks kept before digits")
        << QStringList { QStringLiteral("Welder") } << QStringLiteral("Welder ") << QStringLiteral("Welder 7");
    QTest::newRow("free name keeps its blanks")
        << QStringList() << QStringLiteral(" Welder ") << QStringLiteral(" Welder ");
}

void TestResourceSheet::uniqueNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, candidate);
    QFETCH(QString, unique);
    ResourceInfoData sheet(nullptr);
    for (int i = 0; i < names.size(); ++i)
        addRow(sheet, names.at(i), i + 1);
    // Keeps the largest ID at 5 in every data row, even with no other names, so that the first
    // suffix is always 7.
    addRow(sheet, QStringLiteral("Filler"), 5);
    QCOMPARE(sheet.differentSuffixResourceName(candidate), unique);
}

// The index is found from the unit at the end of the text, and -1 means that no unit was
// recognised.
void TestResourceSheet::costUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("per hour") << QStringLiteral("35/h") << 1;
    QTest::newRow("per minute") << QStringLiteral("12.5/min") << 0;
    // The text /min begins with /m, so looking for the month's unit anywhere in the text would
    // wrongly give 4.
    QTest::newRow("per minute, not per month") << QStringLiteral("40/min") << 0;
    QTest::newRow("per month") << QStringLiteral("40/m") << 4;
    QTest::newRow("per week") << QStringLiteral("1/w") << 3;
    QTest::newRow("no unit") << QStringLiteral("40") << -1;
    QTest::newRow("case matters") << QStringLiteral("40/H") << -1;
}

void TestResourceSheet::costUnits()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(ResourceInfoData::getCostUnitIndex(text), index);
    // An unrecognised text has no unit to compare with. For the others this checks that both
    // directions use the same table.
    if (index >= 0)
        QVERIFY(text.endsWith(ResourceInfoData::getCostUintText(index)));
    QCOMPARE(ResourceInfoData::getCostUintText(5), QString());
    QCOMPARE(ResourceInfoData::getCostUintText(-1), QString());
}

// Most fields get a value of their own, so that one written under another's name or left out shows
// up when the sheet is read back.
void TestResourceSheet::elementRoundTrip()
{
    ResourceInfoData sheet(nullptr);
    ResourceInfo *row = addRow(sheet, QStringLiteral("Welder"), 1);
    row->Cost = 35.125;
    row->OvertimeCost = 50;
    row->CostPer = 0.1 + 0.2; // a value that needs every digit to come back
    row->Unit = 0.75;
    row->Type = 3;
    row->CostUnit = 2;
    row->OvertimeUnit = 4;
    row->Group = QStringLiteral("Shop & yard");
    row->Email = QStringLiteral("w@example.org");
    row->Notes = QStringLiteral("line one\nline \"two\"");
    addRow(sheet, QStringLiteral("Painter"), 2);

    QDomDocument dom;
    QDomElement root = dom.createElement(QStringLiteral("Document"));
    dom.appendChild(root);
    sheet.save(root);
    const QDomElement element = root.firstChildElement(QStringLiteral("ResourceInfo"));
    QCOMPARE(element.elementsByTagName(QStringLiteral("Column")).size(), 2);

    QDomDocument reread;
    // Going through text and a second parse brings the escaping into the test: the ampersand, the
    // quotes and the line break must all survive.
    QVERIFY(reread.setContent(dom.toString()));
    ResourceInfoData copy(nullptr);
    copy.parse(reread.documentElement().firstChildElement(QStringLiteral("ResourceInfo")));
    QCOMPARE(copy.m_resources.size(), 2);
    const ResourceInfo *back = copy.m_resources.first();
    QCOMPARE(back->Name, row->Name);
    QCOMPARE(back->ID, 1);
    QCOMPARE(back->Cost, 35.125);
    QCOMPARE(back->OvertimeCost, 50.0);
    QCOMPARE(back->CostPer, 0.1 + 0.2);
    QCOMPARE(back->Unit, 0.75);
    QCOMPARE(back->Type, 3);
    QCOMPARE(back->CostUnit, 2);
    QCOMPARE(back->OvertimeUnit, 4);
    QCOMPARE(back->Group, row->Group);
    QCOMPARE(back->Email, row->Email);
    QCOMPARE(back->Notes, row->Notes);

    // An empty sheet still writes its element.
    ResourceInfoData empty(nullptr);
    QDomElement other = dom.createElement(QStringLiteral("Other"));
    empty.save(other);
    QVERIFY(!other.firstChildElement(QStringLiteral("ResourceInfo")).isNull());
}

// A missing or empty attribute leaves the row's default, so CostUnit, OvertimeUnit and Unit are
// all 1. The unreadable cost abc ends as 0.
void TestResourceSheet::parseKeepsDefaults()
{
    QDomDocument dom;
    QVERIFY(dom.setContent(QStringLiteral("<ResourceInfo>"
                                          "<Column ID=\"4\" Name=\"Crane\" Unit=\"\" Cost=\"abc\"/>"
                                          "<Row Name=\"Other tag\" Type=\"1\"/>"
                                          "</ResourceInfo>")));
    ResourceInfoData sheet(nullptr);
    // parse() adds to the rows already there and does not clear them: one kept row and two read
    // ones make three. A caller that wants a fresh sheet has to clear it first.
    addRow(sheet, QStringLiteral("Kept"), 1);
    sheet.parse(dom.documentElement());
    QCOMPARE(sheet.m_resources.size(), 3);
    const ResourceInfo *crane = sheet.m_resources.at(1);
    QCOMPARE(crane->CostUnit, 1);
    QCOMPARE(crane->OvertimeUnit, 1);
    QCOMPARE(crane->Unit, 1.0);
    QCOMPARE(crane->Cost, 0.0);
    // The tag of a child element is not looked at, so Row is read just like Column.
    QCOMPARE(sheet.m_resources.at(2)->Name, QStringLiteral("Other tag"));
    QCOMPARE(sheet.m_resources.at(2)->Type, 1);
    // A null element, as firstChildElement gives when there is no such child, adds nothing.
    sheet.parse(QDomElement());
    QCOMPARE(sheet.m_resources.size(), 3);
}

// The name given is trimmed, and only the first row that has it goes: IDs 2 and 3 remain, although
// 3 is a Welder as well. An empty name deletes nothing.
void TestResourceSheet::deleteByName()
{
    ResourceInfoData sheet(nullptr);
    addRow(sheet, QStringLiteral("Welder"), 1);
    addRow(sheet, QStringLiteral("Painter"), 2);
    addRow(sheet, QStringLiteral("Welder"), 3);
    sheet.deleteResourceByName(QString());
    QCOMPARE(sheet.m_resources.size(), 3);
    sheet.deleteResourceByName(QStringLiteral("  Welder"));
    QCOMPARE(sheet.m_resources.size(), 2);
    QCOMPARE(sheet.m_resources.first()->ID, 2);
    QCOMPARE(sheet.m_resources.last()->ID, 3);
    sheet.clearResourceInfoData();
    QVERIFY(sheet.m_resources.isEmpty());
}

void TestResourceSheet::typeChangeReachesAssignments()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    row->Cost = 5;
    row->CostPer = 2;
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *a = addTask(doc, 0, 2, summary);
    TLTaskInfo *b = addTask(doc, 0, 5, summary);
    // The blanks around the names are deliberate: both assignments still belong to the row Welder.
    Resource *ra = assign(a, QStringLiteral(" Welder"), 0, 5, 2, 3.0);
    Resource *rb = assign(b, QStringLiteral("Welder "), 0, 5, 2, 3.0);
    // Set to something other than zero so that the change to type 1 can be seen to clear it.
    ra->OvertimeCost = 9;
    a->updateCostAndWork(&doc);
    b->updateCostAndWork(&doc);
    // Counted by time, the cost is far above the 17 expected later, so that value cannot be left
    // over from before the change.
    QVERIFY(a->Cost > 17.0);

    row->Type = 1;
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeType);
    QCOMPARE(ra->Type, 1);
    QCOMPARE(ra->WorkSecs, 0u);
    QCOMPARE(ra->OvertimeCost, 0.0);
    QCOMPARE(rb->WorkSecs, 0u);
    // Rate times units plus cost per use, passed on to the summary.
    QCOMPARE(a->Cost, 17.0);
    QCOMPARE(b->Cost, 17.0);
    // No update is called on the summary here: the change of type alone brings 17 + 17 up to it.
    QCOMPARE(summary->Cost, 34.0);
    QCOMPARE(a->Work, 0.0);

    // Back to work: the work is the task's working time without its split gap, times the units.
    b->SplitPointList << day(1) << day(2);
    row->Type = 0;
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeType);
    // Five days less the gap of one day leave four, and 4 * 86400 * 3 units = 1036800 seconds. The
    // task shows the same amount as 12 days.
    QCOMPARE(rb->WorkSecs, 4u * 86400u * 3u);
    QCOMPARE(b->Work, 12.0);
    // Split gaps longer than the task (damaged points) leave no work, never a wrapped-round amount.
    a->SplitPointList = { day(0), day(5) };
    // The type is the same as before, but the call still counts the work again, now from the new
    // split points: two days less a gap of five.
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeType);
    QCOMPARE(ra->WorkSecs, 0u);
}

void TestResourceSheet::materialTakesNoWork()
{
    // Work typed for a material or cost resource, assigned or not yet: its units and cost stay,
    // and no working seconds appear that the next count of the task's work would take away.
    TLDocument doc;
    addRow(*doc.m_resourceInfo, QStringLiteral("Sand"), 1)->Type = 1;
    addRow(*doc.m_resourceInfo, QStringLiteral("Fee"), 2)->Type = 2;
    TLTaskInfo *task = addTask(doc, 0, 5);
    Resource *sand = assign(task, QStringLiteral("Sand"), 1, 10.0, 0.0, 2.0);
    task->updateCostAndWork(&doc);
    const double cost = task->Cost;
    // A refused edit reports None, so the caller sees that nothing changed and has nothing to
    // refresh.
    QCOMPARE(TLTaskEdits::setAssignmentValue(
                 &doc, task, QStringLiteral("Sand"), TLTaskEdits::AssignmentValue::Work, 16.0, 5.0),
        unsigned(TLChange::None));
    QCOMPARE(sand->WorkSecs, 0u);
    QCOMPARE(sand->Percent, 2.0);
    QCOMPARE(task->Cost, cost);
    QCOMPARE(TLTaskEdits::setAssignmentValue(
                 &doc, task, QStringLiteral("Fee"), TLTaskEdits::AssignmentValue::Work, 8.0, 5.0),
        unsigned(TLChange::None));
    // The edit was refused before an assignment was made, so no empty one for Fee is left on the
    // task.
    QVERIFY(!task->getResourceByName(QStringLiteral("Fee")));
    // Its units still take a quantity.
    QVERIFY(TLTaskEdits::setAssignmentValue(
                &doc, task, QStringLiteral("Sand"), TLTaskEdits::AssignmentValue::Units, 3.0, 5.0)
        != TLChange::None);
    QCOMPARE(sand->Percent, 3.0);
    QCOMPARE(sand->WorkSecs, 0u);
}

// Each ChangeVal copies one field of the row to the assignments of that name, so a row with
// several edited fields needs one call for each of them.
void TestResourceSheet::rateChangeReachesAssignments()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    TLTaskInfo *task = addTask(doc, 0, 2);
    Resource *a = assign(task, QStringLiteral("Welder"), 0, 10);
    Resource *other = assign(task, QStringLiteral("Painter"), 0, 10);
    row->OvertimeCost = 4;
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeOvertimeCost);
    QCOMPARE(a->OvertimeCost, 4.0);
    // The row's own Cost is not 10, so this shows that passing on the overtime rate left the
    // normal rate alone.
    QCOMPARE(a->Cost, 10.0);
    row->Cost = 20;
    row->CostUnit = 2;
    row->CostPer = 3;
    row->OvertimeUnit = 0;
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeCost);
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeCostUnit);
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeCostPer);
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeOvertimeUnit);
    QCOMPARE(a->Cost, 20.0);
    QCOMPARE(a->CostUnit, 2);
    QCOMPARE(a->CostPer, 3.0);
    QCOMPARE(a->OvertimeUnit, 0);
    // Painter is on the same task but has another name, so its rate stays.
    QCOMPARE(other->Cost, 10.0);
    // 20 per day for two days plus 3 per use, and 10 per hour for 16 hours.
    QCOMPARE(task->Cost, 43.0 + 160.0);
    row->Cost = 99;
    // 6 is not one of the known fields, and the next call has no document. Neither may pass on the
    // 99.
    row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeVal(6));
    row->changeAllTaskSameNameResource(nullptr, ResourceInfo::ChangeCost);
    QCOMPARE(a->Cost, 20.0);
}

void TestResourceSheet::totalsOfWorkAndCost()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    ResourceInfo *crane = addRow(*doc.m_resourceInfo, QStringLiteral("Crane"), 2);
    crane->Type = 3;
    TLTaskInfo *task = addTask(doc, 0, 2);
    task->Percent = 0.4;
    Resource *a = assign(task, QStringLiteral("Welder"), 0, 0, 10);
    TLTaskInfo *other = addTask(doc, 2, 4);
    assign(other, QStringLiteral(" Crane"), 3, 5, 2, 3.0);
    assign(other, QStringLiteral("Welder"), 0, 0, 0, 0.5);
    // The cost of the first assignment is 100 with 10 of it per use.
    a->Cost = 90.0 / 16.0;

    doc.m_resourceInfo->udpateWorkAndCost(&doc);
    QCOMPARE(task->resourceCost(&doc, a), 100.0);
    QCOMPARE(row->TotalCost, 100.0);
    // The cost per use counts in full once the task has begun, and only the rest follows the
    // progress: 0.4 * 90 + 10 = 46.
    QCOMPARE(row->ActualCost, 0.4 * (100.0 - 10.0) + 10.0);
    // The second task also lasts two days, but with 0.5 units it adds 8 hours. It has no progress,
    // so the actual work below comes from the first task alone.
    QCOMPARE(row->TotalWork, 16.0 + 8.0);
    QCOMPARE(row->ActualWork, 16.0 * 0.4);
    QCOMPARE(row->AssignmentUnits, 1.5);
    QCOMPARE(crane->TotalCost, 17.0);
    // For this row of type 3 the units are taken as the work: 3, not hours. Its cost is 5 * 3 + 2
    // = 17.
    QCOMPARE(crane->TotalWork, 3.0);
    // The task has not begun, so not even the cost per use of 2 counts as spent.
    QCOMPARE(crane->ActualCost, 0.0);
    // The assignment has 3 units, yet it counts as 1 here, while the units of the Welder
    // assignments are summed to 1.5.
    QCOMPARE(crane->AssignmentUnits, 1.0);
    // Without a document the totals stay as they were; they are not reset to zero.
    doc.m_resourceInfo->udpateWorkAndCost(nullptr);
    QCOMPARE(row->TotalCost, 100.0);
}

// The span runs from the earliest start to the latest finish, whatever the order of the tasks in
// the plan; here the later one is listed first.
void TestResourceSheet::workSpan()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    ResourceInfo *idle = addRow(*doc.m_resourceInfo, QStringLiteral("Idle"), 2);
    TLTaskInfo *late = addTask(doc, 7, 9);
    TLTaskInfo *early = addTask(doc, 1, 3);
    // Runs from day 0 to day 14, so it would widen the span at both ends if an assignment with no
    // units were counted.
    TLTaskInfo *none = addTask(doc, 0, 14);
    assign(late, QStringLiteral("Welder"));
    assign(early, QStringLiteral("Welder"));
    assign(none, QStringLiteral("Welder"), 0, 0, 0, 0.0); // no work: not counted
    assign(none, QStringLiteral("Idle"), 0, 0, 0, 0.0);
    late->Percent = 0.5;
    doc.m_resourceInfo->updateWorkStarAndFinishWork(&doc);
    QCOMPARE(row->WorkStart, early->Start);
    QCOMPARE(row->WorkFinish, late->Finish);
    QCOMPARE(row->TotalWork, 32.0);
    // Each task has 16 hours, and only the late one has progress: half of 16 is 8.
    QCOMPARE(row->ActualWork, 8.0);
    // A row with no counted work gets zero for both dates, which callers have to read as no date.
    QCOMPARE(idle->WorkStart, 0u);
    QCOMPARE(idle->WorkFinish, 0u);
    QCOMPARE(idle->TotalWork, 0.0);
}

void TestResourceSheet::totalsKeptUntilAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("totalWork");
    // An assignment added and announced as an edit is: 16 hours more.
    QTest::newRow("announced edit") << QStringLiteral("announced") << 32.0;
    // The same key after trimming: the same sum, counted again.
    QTest::newRow("row renamed") << QStringLiteral("renamed") << 16.0;
    // The row's type changes how its units count, not its work.
    QTest::newRow("row retyped") << QStringLiteral("retyped") << 16.0;
    QTest::newRow("row added") << QStringLiteral("added") << 16.0;
    // Calling udpateWorkAndCost directly has to end the kept state too, so the next updateTotals
    // counts again and replaces the -1.
    QTest::newRow("sheet counted alone") << QStringLiteral("alone") << 16.0;
}

// Values the count could never give are written into the row. If they are still there after
// updateTotals, the kept totals were used; if they are gone, the plan was counted again.
void TestResourceSheet::totalsKeptUntilAChange()
{
    QFETCH(QString, change);
    QFETCH(double, totalWork);
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    TLTaskInfo *task = addTask(doc, 0, 2);
    assign(task, QStringLiteral("Welder"));
    ResourceInfoData &sheet = *doc.m_resourceInfo;
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, 16.0);
    QCOMPARE(row->WorkFinish, task->Finish);

    // Nothing changed: the totals are not gathered again over the plan's assignments.
    row->TotalWork = -1.0;
    row->WorkFinish = 0;
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, -1.0);
    QCOMPARE(row->WorkFinish, 0u);

    if (change == QLatin1String("announced")) {
        assign(addTask(doc, 0, 2), QStringLiteral("Welder"));
        // The new assignment was put on the task directly; this call is what tells the sheet that
        // the plan has changed.
        doc.markModified();
    } else if (change == QLatin1String("renamed")) {
        row->Name = QStringLiteral("Welder ");
    } else if (change == QLatin1String("retyped")) {
        row->Type = 1;
    } else if (change == QLatin1String("added")) {
        addRow(sheet, QStringLiteral("Painter"), 2);
    } else {
        sheet.udpateWorkAndCost(&doc);
        // Written after the direct count, so that only a new count by updateTotals can bring 16
        // back.
        row->TotalWork = -1.0;
    }
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, totalWork);
    // The task added in the announced case ends on the same day, so this finish holds for every
    // data row.
    QCOMPARE(row->WorkFinish, task->Finish);
}

void TestResourceSheet::totalsKeptThroughRecompute()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    TLTaskInfo *summary = addTask(doc, 0, 4);
    TLTaskInfo *task = addTask(doc, 0, 2, summary);
    assign(task, QStringLiteral("Welder"));
    // Brings the plan to a settled state before the first count, so that running the same update
    // again below has nothing left to change.
    doc.updateRemainingCostsAndNames();
    ResourceInfoData &sheet = *doc.m_resourceInfo;
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, 16.0);

    // What the chart counts again from the plan when it is shown changes nothing the totals
    // read, though the undo history's stamp moves.
    const quint64 stamp = doc.taskStamp();
    row->TotalWork = -1.0;
    doc.deferFirstWidths();
    doc.updateRemainingCostsAndNames();
    doc.deferLateDates();
    doc.updateSlackTexts();
    // Makes sure that the stamp really moved. Without this the check below would also pass if the
    // totals depended on the stamp.
    QVERIFY(doc.taskStamp() != stamp);
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, -1.0);

    // A summary's own assignment, which the roll-up takes away: counted, then no longer.
    assign(summary, QStringLiteral("Welder"));
    doc.markModified();
    sheet.updateTotals(&doc);
    // The summary lasts four days, so its own assignment adds 32 hours to the 16 of its sub-task.
    QCOMPARE(row->TotalWork, 16.0 + 32.0);
    // The same call that kept the totals above must end them here, because this time it removes an
    // assignment the totals had counted.
    doc.updateRemainingCostsAndNames();
    QVERIFY(summary->ResourceList.isEmpty());
    sheet.updateTotals(&doc);
    QCOMPARE(row->TotalWork, 16.0);
}

void TestResourceSheet::taskListOfResource()
{
    TLDocument doc;
    ResourceInfo *row = addRow(*doc.m_resourceInfo, QStringLiteral("Welder"), 1);
    TLTaskInfo *a = addTask(doc, 0, 1);
    addTask(doc, 0, 1);
    TLTaskInfo *c = addTask(doc, 0, 1);
    // A task with HideID set is still expected in the list.
    c->HideID = 1;
    assign(a, QStringLiteral("Welder"));
    assign(c, QStringLiteral(" Welder "));
    // The list starts with a null entry to show that the call appends and leaves clearing to the
    // caller.
    QList<TLTaskInfo *> tasks { nullptr };
    ResourceInfoData::resourceGetTaskList(&doc, row, tasks);
    // The tasks come in plan order. The second one has no assignment and is left out, and the
    // blanks in " Welder " do not matter.
    QCOMPARE(tasks, (QList<TLTaskInfo *> { nullptr, a, c }));
    ResourceInfoData::resourceGetTaskList(&doc, nullptr, tasks);
    QCOMPARE(tasks.size(), 3);
}

// Nothing here needs a window system, so the tests run with a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestResourceSheet)
#include "tst_resourcesheet.moc"
