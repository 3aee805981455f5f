/*
 * Checks what assignments cost and how much work they hold, from one assignment's price up to the
 * sums on summaries. The table-driven tests fix the arithmetic between units of time, the rest
 * assign, rename, look up and remove resources on small plans and read back cost, work, remaining
 * cost and the names text. Each test builds its tasks locally, so no plan passes from one test to
 * the next. The expected numbers rest on a working calendar of 8 hours a day, 5 days a week and 22
 * days a month.
 */
#include "costfixture.h"
#include "model/resourceinfo.h"

#include <QtTest>

using namespace CostFixture;

// Qt Test runs the private slots in the order declared and initTestCase once before them. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row, so
// the column names and types must match its QFETCH lines.
class TestTaskCost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void assignmentCost_data();
    void assignmentCost();
    void costWithoutWorkingHours();
    void remainingCost_data();
    void remainingCost();
    void hourWork_data();
    void hourWork();
    void newUnitWork_data();
    void newUnitWork();
    void addAndRemoveByName();
    void addingPassesToSummary();
    void namesText();
    void lookUps();
    void workSecsFromDuration();
};

// Task units run from 0 for a year through quarter, month, week, day and hour to 6 for a minute.
// Rate units run the other way, from 0 for a minute through hour, day and week to 4 for a month.
// Values streamed into a row need the exact type of their column, hence 4u and 3.0.
void TestTaskCost::assignmentCost_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<unsigned int>("taskUnit");
    QTest::addColumn<int>("costUnit");
    QTest::addColumn<unsigned int>("workSecs");
    QTest::addColumn<double>("units");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("perUse");
    QTest::addColumn<double>("cost");
    const unsigned int twoDays = 2 * 86400;
    // Material costs 3 units x 5 + 2 = 17: the per-use cost is added once, whatever the units.
    QTest::newRow("material: rate x units + per use") << 1 << 4u << 1 << twoDays << 3.0 << 5.0 << 2.0 << 17.0;
    QTest::newRow("material ignores the units of time") << 1 << 6u << 4 << 0u << 3.0 << 5.0 << 2.0 << 17.0;
    // On a task in days, 86400 work seconds are one working day of 8 hours: 2 days x 8 h x 10 + 4
    // = 164.
    QTest::newRow("work per hour on a task in days") << 0 << 4u << 1 << twoDays << 1.0 << 10.0 << 4.0 << 164.0;
    QTest::newRow("work per month of 22 days")
        << 0 << 4u << 4 << twoDays << 1.0 << 10.0 << 4.0 << 4.0 + 10.0 * 2.0 / 22.0;
    // Work seconds already hold the assignment's share, so units scale only the per-use cost: 16 h
    // x 10 + 0.5 x 4 = 162.
    QTest::newRow("per use times units for work") << 0 << 4u << 1 << twoDays << 0.5 << 10.0 << 4.0 << 162.0;
    // With no known unit the time part drops out and 2 units x 4 per use = 8 remain.
    QTest::newRow("unknown rate unit leaves per use") << 0 << 4u << 7 << twoDays << 2.0 << 10.0 << 4.0 << 8.0;
    QTest::newRow("unknown task unit leaves per use") << 0 << 9u << 1 << twoDays << 2.0 << 10.0 << 4.0 << 8.0;
    QTest::newRow("per minute, task in days") << 0 << 4u << 0 << twoDays << 1.0 << 1.0 << 0.0 << 960.0;
    QTest::newRow("per day, task in days") << 0 << 4u << 2 << twoDays << 1.0 << 10.0 << 0.0 << 20.0;
    // Five days of 86400 seconds make one working week, not five sevenths of one.
    QTest::newRow("per week, task in weeks") << 0 << 3u << 3 << 5 * 86400u << 1.0 << 100.0 << 0.0 << 100.0;
    QTest::newRow("per hour, task in hours") << 0 << 5u << 1 << 3 * 3600u << 1.0 << 10.0 << 0.0 << 30.0;
    QTest::newRow("per minute, task in minutes") << 0 << 6u << 0 << 3600u << 1.0 << 1.0 << 0.0 << 60.0;
    // On a task in hours the seconds are working time: 16 hours are two days of 8 hours, so 2 x 10
    // = 20.
    QTest::newRow("per day, task in hours") << 0 << 5u << 2 << 16 * 3600u << 1.0 << 10.0 << 0.0 << 20.0;
    QTest::newRow("per week, task in hours") << 0 << 5u << 3 << 40 * 3600u << 1.0 << 10.0 << 0.0 << 10.0;
    QTest::newRow("per month, task in hours") << 0 << 5u << 4 << 176 * 3600u << 1.0 << 11.0 << 0.0 << 11.0;
    // Tasks in months and longer units count elapsed time: 2592000 seconds are 30 days, one month.
    // In the rows below, half of 365 days is six months and 90 days are three.
    QTest::newRow("per month, task in months") << 0 << 2u << 4 << 2592000u << 1.0 << 10.0 << 0.0 << 10.0;
    QTest::newRow("per month, task in years") << 0 << 0u << 4 << 31536000u / 2 << 1.0 << 10.0 << 0.0 << 60.0;
    QTest::newRow("per month, task in quarters") << 0 << 1u << 4 << 7776000u << 1.0 << 10.0 << 0.0 << 30.0;
}

void TestTaskCost::assignmentCost()
{
    QFETCH(int, type);
    QFETCH(unsigned int, taskUnit);
    QFETCH(int, costUnit);
    QFETCH(unsigned int, workSecs);
    QFETCH(double, units);
    QFETCH(double, rate);
    QFETCH(double, perUse);
    QFETCH(double, cost);
    TLDocument doc;
    TLTaskInfo task;
    task.Start = day(0);
    task.DurationUnits = taskUnit;
    Resource a;
    a.Type = type;
    a.CostUnit = costUnit;
    a.WorkSecs = workSecs;
    a.Percent = units;
    a.Cost = rate;
    a.CostPer = perUse;
    QCOMPARE(task.resourceCost(&doc, &a), cost);
    // Without a document or an assignment the cost is 0 rather than a crash.
    QCOMPARE(task.resourceCost(nullptr, &a), 0.0);
    QCOMPARE(task.resourceCost(&doc, nullptr), 0.0);
}

void TestTaskCost::costWithoutWorkingHours()
{
    // Elapsed units count the working days under the task's span in the share its assignment
    // works: four elapsed days from a Friday hold two working days.
    TLDocument doc;
    TLTaskInfo task;
    task.Start = day(4);
    task.Finish = day(8);
    task.DurationSecs = 4 * 86400;
    task.DurationUnits = TLTaskInfo::Month;
    Resource a;
    a.Cost = 10;
    a.CostUnit = 2;
    a.WorkSecs = 4 * 86400;
    // Friday and Monday are the working days in the span and the work covers all of it: 2 x 10 =
    // 20.
    QCOMPARE(task.resourceCost(&doc, &a), 20.0);
    // Half the units over eight elapsed days: half the six working days the span holds, from a
    // Friday as from a Monday (laid from the start, the work counted two days, then four).
    a.Percent = 0.5;
    // The work still holds 4 of the 8 elapsed days, a share of one half. Both spans hold six
    // working days, so the cost is 0.5 x 6 x 10 = 30 from either start.
    for (int from : { 4, 7 }) {
        task.Start = day(from);
        task.Finish = day(from + 8);
        task.DurationSecs = 8 * 86400;
        QCOMPARE(task.resourceCost(&doc, &a), 30.0);
    }
    // Full units again, because the per-use cost checked below is multiplied by them: at 0.5 it
    // would give 1.5 instead of 3.
    a.Percent = 1.0;

    // A document without working periods has no hours to count by: rates per day of
    // an hourly task add nothing instead of an infinite cost.
    doc.clearDayTimes();
    task.DurationUnits = TLTaskInfo::Hour;
    a.WorkSecs = 3600;
    a.CostPer = 3;
    QCOMPARE(task.resourceCost(&doc, &a), 3.0);
    // A rate per hour on a task in hours needs no length of day, so it still counts: 1 h x 10 + 3
    // = 13.
    a.CostUnit = 1;
    QCOMPARE(task.resourceCost(&doc, &a), 13.0);
}

void TestTaskCost::remainingCost_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("remaining");
    QTest::newRow("not started") << 0.0 << 0 << 100.0;
    // The per-use cost counts as spent once work has begun: (100 - 10) x (1 - 0.5) = 45. Before
    // the start the whole 100 remains.
    QTest::newRow("half done, work per use spent") << 0.5 << 0 << 45.0;
    QTest::newRow("half done, material per use spent") << 0.5 << 1 << 45.0;
    QTest::newRow("done") << 1.0 << 0 << 0.0;
}

void TestTaskCost::remainingCost()
{
    QFETCH(double, percent);
    QFETCH(int, type);
    QFETCH(double, remaining);
    TLDocument doc;
    TLTaskInfo *summary = addTask(doc, 0, 2);
    TLTaskInfo *task = addTask(doc, 0, 2, summary);
    assign(task, QStringLiteral("Welder"), type, 0, 10);
    task->Cost = 100;
    task->Percent = percent;
    // Updating the task also brings its summary up to date, which the second comparison checks.
    task->updateRemainCost(&doc);
    QCOMPARE(task->RemainingCost, remaining);
    QCOMPARE(summary->RemainingCost, remaining);
    // The summary recomputed from its tasks gives the same.
    summary->RemainingCost = -1;
    summary->updateRemainCost(&doc);
    QCOMPARE(summary->RemainingCost, remaining);
}

void TestTaskCost::hourWork_data()
{
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("hours");
    // A year is 12 months of 22 working days, so 264 days of 8 hours; a quarter is 66 days.
    QTest::newRow("year") << 0u << 1.0 << 264.0 * 8;
    QTest::newRow("quarter") << 1u << 1.0 << 66.0 * 8;
    QTest::newRow("month") << 2u << 1.0 << 22.0 * 8;
    QTest::newRow("weeks of five days") << 3u << 2.0 << 80.0;
    QTest::newRow("day") << 4u << 2.0 << 16.0;
    QTest::newRow("hour") << 5u << 2.0 << 2.0;
    QTest::newRow("minute") << 6u << 120.0 << 2.0;
    QTest::newRow("unknown unit") << 8u << 2.0 << 0.0;
    QTest::newRow("zero stays") << 8u << 0.0 << 0.0;
}

void TestTaskCost::hourWork()
{
    QFETCH(unsigned int, unit);
    QFETCH(double, value);
    QFETCH(double, hours);
    TLDocument doc;
    TLTaskInfo task;
    task.DurationUnits = unit;
    QCOMPARE(task.transforHourWork(&doc, value), hours);
    // Without a document there is no calendar to convert by, and the value comes back as it was.
    QCOMPARE(task.transforHourWork(nullptr, value), value);
}

void TestTaskCost::newUnitWork_data()
{
    QTest::addColumn<unsigned int>("from");
    QTest::addColumn<unsigned int>("to");
    QTest::addColumn<double>("work");
    QTest::addColumn<double>("result");
    QTest::newRow("month to quarter") << 2u << 1u << 6.0 << 2.0;
    QTest::newRow("hour to day") << 5u << 4u << 16.0 << 2.0;
    QTest::newRow("minute to hour") << 6u << 5u << 120.0 << 2.0;
    QTest::newRow("year to quarter") << 0u << 1u << 1.0 << 4.0;
    // Conversions go through working days: 12 x 22 = 264 days, or 52.8 weeks of five days, not 52
    // calendar weeks.
    QTest::newRow("year to week") << 0u << 3u << 1.0 << 12.0 * 22 / 5;
    QTest::newRow("quarter to year") << 1u << 0u << 2.0 << 0.5;
    QTest::newRow("quarter to minute") << 1u << 6u << 1.0 << 3.0 * 22 * 8 * 60;
    QTest::newRow("month to year") << 2u << 0u << 6.0 << 0.5;
    QTest::newRow("month to hour") << 2u << 5u << 1.0 << 22.0 * 8;
    // 22 weeks x 5 = 110 working days, and 110 / 22 = 5 months.
    QTest::newRow("week to month") << 3u << 2u << 22.0 << 5.0;
    QTest::newRow("week to quarter") << 3u << 1u << 66.0 << 5.0;
    QTest::newRow("week to day") << 3u << 4u << 2.0 << 10.0;
    QTest::newRow("week to minute") << 3u << 6u << 1.0 << 5.0 * 8 * 60;
    QTest::newRow("day to week") << 4u << 3u << 10.0 << 2.0;
    QTest::newRow("day to year") << 4u << 0u << 264.0 << 1.0;
    QTest::newRow("minute to day") << 6u << 4u << 960.0 << 2.0;
    QTest::newRow("same unit") << 4u << 4u << 7.0 << 7.0;
    // An unknown unit on either side gives 0, not the unconverted work.
    QTest::newRow("unknown target") << 4u << 9u << 7.0 << 0.0;
    QTest::newRow("unknown source") << 9u << 4u << 7.0 << 0.0;
}

void TestTaskCost::newUnitWork()
{
    QFETCH(unsigned int, from);
    QFETCH(unsigned int, to);
    QFETCH(double, work);
    QFETCH(double, result);
    TLDocument doc;
    TLTaskInfo task;
    task.DurationUnits = from;
    task.Work = work;
    QCOMPARE(task.transforNewUnitWork(&doc, to), result);
    QCOMPARE(task.transforNewUnitWork(nullptr, to), work);
    // The conversion only returns its result; a caller that changes the task's unit has to store
    // the new work itself.
    QCOMPARE(task.Work, work);
}

void TestTaskCost::addAndRemoveByName()
{
    TLDocument doc;
    auto *row = new ResourceInfo;
    row->Name = QStringLiteral("Welder");
    row->ID = 7;
    row->Cost = 10;
    row->CostPer = 4;
    row->Unit = 3.0;
    row->OvertimeCost = 15;
    doc.m_resourceInfo->m_resources.append(row);
    TLTaskInfo *task = addTask(doc, 0, 2);

    task->addOrDelResourceByName(&doc, QStringLiteral("Welder"), true);
    QCOMPARE(task->ResourceList.size(), 1);
    const Resource *a = task->ResourceList.first();
    QCOMPARE(a->ID, 7);
    QCOMPARE(a->Percent, 1.0); // the row's maximum units are not taken
    QCOMPARE(a->OvertimeCost, 15.0);
    QCOMPARE(a->WorkSecs, task->DurationSecs);
    // Two days of 8 hours at 10 an hour plus 4 per use: 16 x 10 + 4 = 164. Work is in the task's
    // own unit, hence 2.0 days.
    QCOMPARE(task->Cost, 164.0);
    QCOMPARE(task->Work, 2.0);
    QCOMPARE(task->RemainingCost, 164.0);
    QCOMPARE(task->Resources, QStringLiteral("Welder"));

    // Already assigned, whatever the blanks: nothing changes.
    task->addOrDelResourceByName(&doc, QStringLiteral(" Welder  "), true);
    QCOMPARE(task->ResourceList.size(), 1);

    // Not on the sheet: a work assignment at rate 0 over the whole task.
    task->addOrDelResourceByName(&doc, QStringLiteral("Helper "), true);
    QCOMPARE(task->ResourceList.size(), 2);
    // The name is kept as typed, trailing blank included; only the names text trims it.
    QCOMPARE(task->ResourceList.at(1)->Name, QStringLiteral("Helper "));
    QCOMPARE(task->ResourceList.at(1)->Cost, 0.0);
    QCOMPARE(task->ResourceList.at(1)->WorkSecs, task->DurationSecs);
    QCOMPARE(task->Work, 4.0);
    QCOMPARE(task->Resources, QStringLiteral("Welder; Helper"));

    task->addOrDelResourceByName(&doc, QStringLiteral("Welder"), false);
    QCOMPARE(task->ResourceList.size(), 1);
    // The helper left on the task has rate 0, so the cost falls to nothing while its two days of
    // work stay.
    QCOMPARE(task->Cost, 0.0);
    QCOMPARE(task->Work, 2.0);
    QCOMPARE(task->RemainingCost, 0.0);
    QCOMPARE(task->Resources, QStringLiteral("Helper"));

    // Removing a name not assigned only rebuilds the names text.
    task->Resources = QStringLiteral("stale");
    task->addOrDelResourceByName(&doc, QStringLiteral("Nobody"), false);
    QCOMPARE(task->ResourceList.size(), 1);
    QCOMPARE(task->Resources, QStringLiteral("Helper"));

    // An empty name or a missing document makes the call do nothing.
    task->addOrDelResourceByName(&doc, QString(), true);
    task->addOrDelResourceByName(nullptr, QStringLiteral("Welder"), true);
    QCOMPARE(task->ResourceList.size(), 1);
}

void TestTaskCost::addingPassesToSummary()
{
    TLDocument doc;
    auto *row = new ResourceInfo;
    row->Name = QStringLiteral("Crane");
    row->Type = 3;
    row->Cost = 5;
    row->CostPer = 2;
    doc.m_resourceInfo->m_resources.append(row);
    // Two levels of summaries, so that a roll-up ending at the direct parent would show up in the
    // checks on the top one.
    TLTaskInfo *top = addTask(doc, 0, 5);
    TLTaskInfo *summary = addTask(doc, 0, 5, top);
    TLTaskInfo *leaf = addTask(doc, 0, 2, summary);
    TLTaskInfo *other = addTask(doc, 0, 5, summary);
    // A summary's own assignments go as soon as a roll-up reaches it.
    assign(summary, QStringLiteral("Stray"));
    leaf->addOrDelResourceByName(&doc, QStringLiteral("Crane"), true);
    QVERIFY(summary->ResourceList.isEmpty());
    // This type carries no work time and is charged once: 5 x 1 unit + 2 per use = 7.
    QCOMPARE(leaf->ResourceList.first()->WorkSecs, 0u);
    QCOMPARE(leaf->Cost, 7.0);
    QCOMPARE(summary->Cost, 7.0);
    QCOMPARE(top->Cost, 7.0);
    QCOMPARE(top->RemainingCost, 7.0);
    QCOMPARE(summary->Resources, QStringLiteral("Crane"));
    QCOMPARE(top->Resources, QStringLiteral("Crane"));

    // Work of a leaf in days reaches the summaries in hours.
    other->addOrDelResourceByName(&doc, QStringLiteral("Ann"), true);
    QCOMPARE(other->Work, 5.0);
    // Summaries add up in hours because their tasks may use different units: 5 days x 8 = 40. Ann
    // is not on the sheet, so she adds work but no cost.
    QCOMPARE(summary->Work, 40.0);
    QCOMPARE(top->Work, 40.0);
    QCOMPARE(top->Resources, QStringLiteral("Crane; Ann"));
    QVERIFY(top->isSubHaveResource(&doc));
    // Only the tasks below count: the leaf has an assignment of its own and still answers no.
    QVERIFY(!leaf->isSubHaveResource(&doc));
    QList<Resource *> below;
    top->allSubTaskResourceList(&doc, below);
    QCOMPARE(below.size(), 2);
    // The list holds the tasks' own assignment objects, not copies, so a change made through it
    // reaches the task.
    QCOMPARE(below.at(1), other->ResourceList.first());

    // A summary's cost and work come from its tasks, whatever it held before.
    summary->Cost = 999;
    summary->updateCostAndWork(&doc);
    QCOMPARE(summary->Cost, 7.0);
    QCOMPARE(summary->Work, 40.0);
}

void TestTaskCost::namesText()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 0, 1);
    assign(task, QStringLiteral(" Ann"));
    assign(task, QStringLiteral("Bob "));
    assign(task, QStringLiteral("Ann"));
    task->updateResourceName(&doc);
    // Blanks around a name are trimmed, but a name assigned twice is listed twice.
    QCOMPARE(task->Resources, QStringLiteral("Ann; Bob; Ann"));
    task->Resources.clear();
    // The names text needs no document; clearing it first proves that it was rebuilt.
    task->updateResourceName(nullptr);
    QCOMPARE(task->Resources, QStringLiteral("Ann; Bob; Ann"));

    // The old name is matched without its blanks and only the first match is renamed, so the last
    // Ann stays. The new name is stored with its blank, which the names text leaves out.
    task->replaceResourceName(&doc, QStringLiteral("Ann "), QStringLiteral(" Joanna"));
    QCOMPARE(task->ResourceList.first()->Name, QStringLiteral(" Joanna"));
    QCOMPARE(task->ResourceList.last()->Name, QStringLiteral("Ann"));
    QCOMPARE(task->Resources, QStringLiteral("Joanna; Bob; Ann"));
    task->replaceResourceName(&doc, QString(), QStringLiteral("X"));
    QCOMPARE(task->Resources, QStringLiteral("Joanna; Bob; Ann"));
}

void TestTaskCost::lookUps()
{
    TLTaskInfo task;
    // An assignment without a name comes first, so a search for an empty name would find it if
    // empty names were not refused.
    Resource *blank = new Resource;
    task.ResourceList.append(blank);
    Resource *bob = new Resource;
    bob->Name = QStringLiteral(" Bob");
    bob->ID = 4;
    task.ResourceList.append(bob);
    QVERIFY(!task.getResourceByName(QString()));
    QVERIFY(!task.isActiveTaskResource(QString()));
    QCOMPARE(task.getResourceByName(QStringLiteral("Bob ")), bob);
    QVERIFY(task.isActiveTaskResource(QStringLiteral("Bob")));
    // Blanks are ignored in the search, but upper and lower case are not.
    QVERIFY(!task.isActiveTaskResource(QStringLiteral("bob")));
    QCOMPARE(task.getResourceAt(1), bob);
    // An index outside the list, negative ones included, gives null.
    QVERIFY(!task.getResourceAt(2));
    QVERIFY(!task.getResourceAt(-1));

    QList<Resource *> list { bob };
    Resource other;
    other.Name = QStringLiteral("Bob");
    QVERIFY(!TLTaskInfo::isResourceContains(list, &other)); // exact names here
    other.Name = QStringLiteral(" Bob");
    QVERIFY(TLTaskInfo::isResourceContains(list, &other));
    QVERIFY(!TLTaskInfo::isResourceContains(list, nullptr));

    task.deleteResourceByID(4);
    QCOMPARE(task.ResourceList.size(), 1);
    // Deleting an ID that is no longer there leaves the list alone.
    task.deleteResourceByID(4);
    QCOMPARE(task.ResourceList.size(), 1);
}

void TestTaskCost::workSecsFromDuration()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 0, 2);
    Resource *work = assign(task, QStringLiteral("Ann"), 0, 0, 0, 0.5);
    Resource *material = assign(task, QStringLiteral("Sand"), 1);
    // A leftover value, to show that the update sets material back to 0 instead of skipping it.
    material->WorkSecs = 99;
    work->WorkSecs = 0;
    task->updateResourceWorkSecs(&doc);
    // Work is duration times units: 2 x 86400 x 0.5 = 86400.
    QCOMPARE(work->WorkSecs, 86400u);
    QCOMPARE(material->WorkSecs, 0u);
    // Units beyond reason never wrap the work round.
    work->Percent = 1e12;
    task->updateResourceWorkSecs(&doc);
    // 172800 s x 1e12 is far beyond an unsigned int, so the result is held at the largest value.
    QCOMPARE(work->WorkSecs, std::numeric_limits<unsigned int>::max());
}

// The guiless main creates no GUI application, so the test runs without a display. The moc file
// must be included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestTaskCost)
#include "tst_taskcost.moc"
