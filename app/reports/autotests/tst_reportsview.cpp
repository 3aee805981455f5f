// The table reports on a small project: which rows each report lists and what its cells say.
#include "reportstesthost.h"

#include "reports/reportsview.h"
#include "reports/reporttext.h"

#include "document/customtable.h"
#include "grid/gridcelltext.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "widgets/clock.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {

// Indented lines are sub-tasks of the line above with less indent. Build and Test give no start
// and come right after the task before them, on the 11th and the 13th. The second date of base= is
// exclusive: 2024-01-08..2024-01-10 is a baseline finish of the 9th at 17:00. Test, at 99.99 %,
// shows as 100% but still counts as unfinished, while Build is done.
const char *const kProject = R"(
Plan
  Design | start=2024-01-08 | days=3 | res=Anna | pct=50 | prio=12 | critical
  Build  | days=2 | res=Anna,Wood | critical | pct=100 | base=2024-01-08..2024-01-10
Test     | days=1 | critical | pct=99.99 | base=2024-01-08..2024-01-09 | cost="1,250.5"
Docs     | start=2024-01-08 | days=2 | collapsed
  Write  | days=1 | res=Ben | base=2024-01-08..2024-01-09 | critical
Late     | start=2024-01-15 | days=2 | split=2024-01-15T12:00..2024-01-16T12:00
)";

// Gives an empty list when the table has no row at that position, so a missing row shows up as a
// difference and not as a crash.
QStringList rowTexts(const CustomTable *table, int row)
{
    QStringList texts;
    if (const TableRow *r = table->getRowByPos(row)) {
        for (const Cell *cell : r->m_cells)
            texts << cell->m_text;
    }
    return texts;
}

} // namespace

// init builds the project anew for each function and each data row, since it changes resources in
// place. The clock, however, is set once for the whole run, so a test that moves it has to put it
// back.
class TestReportsView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void reports_data();
    void reports();
    void delayedFollowsToday();
    void layoutAndEmptyCases();
    void taskWorkAsTheGridCountsIt_data();
    void taskWorkAsTheGridCountsIt();

private:
    std::unique_ptr<TLDocument> m_doc;
};

void TestReportsView::initTestCase()
{
    // The titles come first, as the reports find their columns by title. The fixed time, noon on
    // Wednesday 10 January 2024, keeps the delayed report independent of the day the tests run.
    ReportsFixture::fillTitles();
    Clock::setNow(QDateTime(QDate(2024, 1, 10), QTime(12, 0)));
}

void TestReportsView::init()
{
    m_doc = ProjectFixture::build(QString::fromUtf8(kProject));
    // Wood is material: two units on Build, priced per unit.
    ResourceInfo *wood = m_doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Wood"));
    // Type 1 makes it a material. The sheet and the assignment each hold a type and prices of
    // their own, so both are set. Two units at $3 plus $5 per use give the 2 * 3 + 5 = $11 of the
    // resource cost report.
    wood->Type = 1;
    wood->Cost = 3.0;
    wood->CostPer = 5.0;
    Resource *onBuild = m_doc->getTaskInfoByName(QStringLiteral("Build"))->getResourceByName(QStringLiteral("Wood"));
    onBuild->Type = 1;
    onBuild->Percent = 2.0;
    onBuild->Cost = 3.0;
    onBuild->CostPer = 5.0;
    // An ID unlike its place in the sheet: the resource report must still number Ben 3, by
    // position.
    m_doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Ben"))->ID = 42;
    // Brings the costs and work of the tasks up to date with the values just changed, so it has to
    // come after them.
    m_doc->updateCostCompletCostWork();
}

void TestReportsView::reports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("rows");

    // Build is critical but finished, so it is left out; Test at 99.99 % stays in. Write is listed
    // although its summary Docs is collapsed.
    QTest::newRow("critical tasks: unfinished ones, hidden ones too")
        << int(ReportsView::CriticalTasks) << QStringList()
        << QList<QStringList> {
               { "Design", "2024-01-08 08:00", "2024-01-10 17:00", "50%", "12h", "Anna" },
               { "Test", "2024-01-13 08:00", "2024-01-15 17:00", "100%", "0h", "" },
               { "Write", "2024-01-08 08:00", "2024-01-08 17:00", "0%", "8h", "Ben" },
               { "Late", "2024-01-15 08:00", "2024-01-16 17:00", "0%", "0h", "" }, // no resources, no work
           };
    // The IDs jump from 5 to 7 because Write, the sixth task, is hidden under Docs. Plan's 70% is
    // weighted by duration: (3 d * 50 + 2 d * 100) / 5 d. Its work is the sum of its sub-tasks, 24
    // h + 32 h = 56 h. The last column has a title the report does not know, so its cells stay
    // empty.
    QTest::newRow("visible columns")
        << int(ReportsView::VisibleColumns) << QStringList()
        << QList<QStringList> {
               { "1", "Plan", "2024-01-08 08:00", "2024-01-12 17:00", "5 d", "70%", "None", "Anna; Wood", "$560",
                   "56 h", "", "2024-01-10 08:00", "2024-01-09 17:00", "", "$120", "1", "" },
               { "2", "Design", "2024-01-08 08:00", "2024-01-10 17:00", "3 d", "50%", "8", "Anna", "$240", "3 d", "",
                   "2024-01-12 08:00", "", "Yes", "$120", "2", "" },
               { "3", "Build", "2024-01-11 08:00", "2024-01-12 17:00", "2 d", "100%", "None", "Anna; Wood", "$320",
                   "4 d", "", "2024-01-15 08:00", "2024-01-09 17:00", "Yes", "$0", "2", "" },
               { "4", "Test", "2024-01-13 08:00", "2024-01-15 17:00", "1 d", "100%", "None", "", "", "", "$0",
                   "2024-01-16 08:00", "2024-01-08 17:00", "Yes", "", "1", "" },
               { "5", "Docs", "2024-01-08 08:00", "2024-01-08 17:00", "1 d", "0%", "None", "Ben", "$80", "8 h", "",
                   "2024-01-16 08:00", "2024-01-08 17:00", "", "$80", "1", "" },
               { "7", "Late", "2024-01-15 08:00", "2024-01-16 17:00", "1 d", "0%", "None", "", "", "", "",
                   "2024-01-15 08:00", "", "Yes", "", "1", "" },
           };
    // A material has no maximum units and no overtime rate, and its price carries no "/h".
    QTest::newRow("resources") << int(ReportsView::Resources) << QStringList()
                               << QList<QStringList> {
                                      { "1", "Anna", "100%", "Work", "$10/h", "$0/h", "$0", "", "", "" },
                                      { "2", "Wood", "", "Material", "$3", "", "$5", "", "", "" },
                                      { "3", "Ben", "100%", "Work", "$10/h", "$0/h", "$0", "", "", "" },
                                  };
    QTest::newRow("delayed") << int(ReportsView::DelayTasks) << QStringList()
                             << QList<QStringList> {
                                    { "Design", "2024-01-08 08:00", "2024-01-10 17:00", "50%", "12h", "Anna" },
                                    { "Docs", "2024-01-08 08:00", "2024-01-08 17:00", "0%", "8h", "Ben" },
                                };
    // Build finishes after its baseline but is complete, so it is not behind. Plan has no base= of
    // its own and takes the baseline finish of the 9th from its sub-tasks, which its finish on the
    // 12th exceeds.
    QTest::newRow("behind baseline") << int(ReportsView::BehindTasks) << QStringList()
                                     << QList<QStringList> {
                                            { "Plan", "2024-01-08 08:00", "2024-01-12 17:00", "70%", "12h",
                                                "Anna; Wood" },
                                            { "Test", "2024-01-13 08:00", "2024-01-15 17:00", "100%", "0h", "" },
                                        };
    // Summaries and tasks at the outer level only. The first two amounts add up to the third, and
    // the last is the third less the fourth: 440 + 120 = 560 for Plan, and 0 - 1250.5 for Test.
    QTest::newRow("top-level cost") << int(ReportsView::ToplevelCost) << QStringList()
                                    << QList<QStringList> {
                                           { "Plan", "$440", "$120", "$560", "$0", "$560" },
                                           { "Test", "$0", "$0", "$0", "$1250.5", "$-1,250.5" },
                                           { "Docs", "$0", "$80", "$80", "$0", "$80" },
                                           { "Late", "$0", "$0", "$0", "$0", "$0" },
                                       };
    // Anna has 24 h on Design and 16 h on Build, 40 h at $10; done are half of the first and all
    // of the second, 12 + 16 = 28 h. Ben's 8 h count once, though both Write and its summary Docs
    // show him.
    QTest::newRow("resource cost") << int(ReportsView::ResourceCost) << QStringList()
                                   << QList<QStringList> {
                                          { "Anna", "40h", "$400", "28h", "$280", "$10/h", "2", "$0" },
                                          { "Wood", "2", "$11", "2", "$11", "$3", "1", "$5" },
                                          { "Ben", "8h", "$80", "0h", "$0", "$10/h", "1", "$0" },
                                      };
    // Hidden tasks are listed here too, summaries are not. A task without resources has no work,
    // however long it lasts.
    QTest::newRow("sub-task work") << int(ReportsView::NotParentTaskWork) << QStringList()
                                   << QList<QStringList> {
                                          { "Design", "2024-01-08 08:00", "2024-01-10 17:00", "24h", "12h", "12h" },
                                          // The work the grid shows (4 d), not the bar's 2 d.
                                          { "Build", "2024-01-11 08:00", "2024-01-12 17:00", "32h", "32h", "0h" },
                                          { "Test", "2024-01-13 08:00", "2024-01-15 17:00", "0h", "0h", "0h" },
                                          { "Write", "2024-01-08 08:00", "2024-01-08 17:00", "8h", "0h", "8h" },
                                          { "Late", "2024-01-15 08:00", "2024-01-16 17:00", "0h", "0h", "0h" },
                                      };
    // The dates span all the tasks of a resource: Anna runs from the start of Design to the finish
    // of Build. Materials are counted in units, without an "h".
    QTest::newRow("resource work") << int(ReportsView::ResourceWork) << QStringList()
                                   << QList<QStringList> {
                                          { "Anna", "2024-01-08 08:00", "2024-01-12 17:00", "40h", "28h", "12h" },
                                          { "Wood", "2024-01-11 08:00", "2024-01-12 17:00", "2", "2", "0" },
                                          { "Ben", "2024-01-08 08:00", "2024-01-08 17:00", "8h", "0h", "8h" },
                                      };
    // One row for each pair of task and resource, so Test and Late, which have no resources, do
    // not appear. A summary adds up what its sub-tasks use and shows its own progress.
    QTest::newRow("task allocation") << int(ReportsView::TaskAllocation) << QStringList()
                                     << QList<QStringList> {
                                            { "Plan", "Anna", "70%", "40 h", "100%" }, // 24 h + 16 h
                                            { "Plan", "Wood", "70%", "2", "2" },
                                            { "Design", "Anna", "50%", "24 h", "100%" },
                                            { "Build", "Anna", "100%", "16 h", "100%" },
                                            { "Build", "Wood", "100%", "2", "2" },
                                            { "Docs", "Ben", "0%", "8 h", "100%" },
                                            { "Write", "Ben", "0%", "8 h", "100%" },
                                        };
}

void TestReportsView::reports()
{
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, rows);
    ReportsTestHost host(m_doc.get());
    QGraphicsScene scene;
    ReportsView view(&scene, &host);
    // Kind 0 is VisibleColumns, whose columns are up to the user, so the test names them itself;
    // the other kinds bring a fixed list through columnNames.
    if (kind == 0)
        names = QStringList { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources", "Cost",
            "Work", "Baseline Cost", "Late Start", "Baseline Finish", "Critical Path", "Remaining Cost",
            "Outline Level", "Unknown" };
    view.setDescribeAndNameList(
        ReportsView::description(kind), names.isEmpty() ? ReportsView::columnNames(kind) : names);
    view.updateReportsView(kind);
    QList<QStringList> got;
    for (int i = 0; i < view.table()->m_rows.size(); ++i)
        got << rowTexts(view.table(), i);
    QCOMPARE(got, rows);
    // Building a report drops the selection and says so to the host. The host keeps the last mask
    // only, so that one must be exactly Selection, with no other change in it.
    QCOMPARE(host.m_changes, unsigned(ViewChange::Selection));
}

void TestReportsView::delayedFollowsToday()
{
    // Write, hidden under its collapsed summary, never counts as delayed; Docs (started the 8th,
    // nothing done) does from the next day on.
    ReportsTestHost host(m_doc.get());
    QGraphicsScene scene;
    ReportsView view(&scene, &host);
    // Rebuilds the report with the Task column alone, so each row adds one text, the name, to the
    // list.
    const auto delayedNames = [&]() {
        view.setDescribeAndNameList(QString(), { "Task" });
        view.updateReportsView(ReportsView::DelayTasks);
        QStringList names;
        for (int i = 0; i < view.table()->m_rows.size(); ++i)
            names << rowTexts(view.table(), i);
        return names;
    };
    Clock::setNow(QDateTime(QDate(2024, 1, 8), QTime(23, 0)));
    // Docs has started and nothing is done, yet at 23:00 on its first day it is not late: the day
    // itself has to pass.
    QCOMPARE(delayedNames(), QStringList());
    Clock::setNow(QDateTime(QDate(2024, 1, 9), QTime(9, 0)));
    // Design, half done after the first of its three days, is not late yet; by noon on the 10th it
    // is, as the rows of the delayed report above show.
    QCOMPARE(delayedNames(), QStringList({ "Docs" }));
    // Back to the time set in initTestCase, which the tests that follow rely on.
    Clock::setNow(QDateTime(QDate(2024, 1, 10), QTime(12, 0)));

    // The priority shown as 8 stays 12 in the task.
    view.setDescribeAndNameList(QString(), { "Priority" });
    view.updateReportsView(ReportsView::VisibleColumns);
    // Showing a priority on the scale of the report must not write the scaled value back into the
    // task.
    QCOMPARE(m_doc->getTaskInfoByName(QStringLiteral("Design"))->Priority, 12);
}

void TestReportsView::layoutAndEmptyCases()
{
    ReportsTestHost host(m_doc.get());
    QGraphicsScene scene;
    ReportsView view(&scene, &host);
    view.resize(1200, 600);
    view.setDescribeAndNameList(ReportsView::description(ReportsView::NotParentTaskWork),
        ReportsView::columnNames(ReportsView::NotParentTaskWork));
    view.updateReportsView(ReportsView::NotParentTaskWork);
    // Heads named like the grid's Start and Finish get 120 px, the others 100 px; cells follow.
    const CustomTable *table = view.table();
    QCOMPARE(table->m_heads.at(0)->m_width, 100.0);
    QCOMPARE(table->m_heads.at(1)->m_width, 120.0);
    QCOMPARE(table->m_heads.at(2)->m_width, 120.0);
    // Six columns, two of them 120 px wide: 2 * 120 + 4 * 100 = 640. The height is the header and
    // the five tasks without sub-tasks, hidden Write among them.
    QCOMPARE(table->m_width, 640.0);
    QCOMPARE(table->m_height, 40.0 + 30.0 * 5);
    const Cell *cell = table->m_rows.at(1)->m_cells.at(3);
    // The fourth column starts after 100 + 120 + 120 = 340 px, the second row at 40 + 30 = 70.
    QCOMPARE(cell->m_pos - QPointF(table->m_x, table->m_y), QPointF(340.0, 70.0));

    // No document: the heads stay, no rows. Kinds without a report are empty as well.
    host.m_doc = nullptr;
    // The view asks the host for the document at each update, so the null takes effect here. The
    // six heads come from the names set earlier, not from the kind passed now.
    view.updateReportsView(ReportsView::ResourceWork);
    QCOMPARE(view.table()->m_rows.size(), 0);
    QCOMPARE(view.table()->m_heads.size(), 6);
    host.m_doc = m_doc.get();
    view.updateReportsView(3);
    QCOMPARE(view.table()->m_rows.size(), 0);

    // An empty sheet lists no resources; a project without tasks gives the header only.
    auto empty = ProjectFixture::build(QString());
    host.m_doc = empty.get();
    view.setDescribeAndNameList(QString(), ReportsView::columnNames(ReportsView::Resources));
    view.updateReportsView(ReportsView::Resources);
    QCOMPARE(view.table()->m_rows.size(), 0);
    view.updateReportsView(ReportsView::VisibleColumns);
    QCOMPARE(view.table()->m_rows.size(), 0);
}

namespace {

// The texts of the report's row for a task, by column title.
QMap<QString, QString> reportRow(TLDocument *doc, int kind, const QString &taskName)
{
    ReportsTestHost host(doc);
    QGraphicsScene scene;
    ReportsView view(&scene, &host);
    const QStringList names = ReportsView::columnNames(kind);
    view.setDescribeAndNameList(ReportsView::description(kind), names);
    view.updateReportsView(kind);
    for (int i = 0; i < view.table()->m_rows.size(); ++i) {
        const QStringList texts = rowTexts(view.table(), i);
        if (texts.value(0) != taskName)
            continue;
        QMap<QString, QString> row;
        for (int c = 0; c < names.size(); ++c)
            row.insert(names.at(c), texts.value(c));
        return row;
    }
    return {};
}

} // namespace

// At 8 h a day, Design is 5 * 8 = 40 h with half left, Review 8 h, and Build 4 * 8 * 2 people = 64
// h. Phase A adds them up: 40 + 8 + 64 = 112 h of work and 20 + 8 + 64 = 92 h left. Idle lasts two
// days but nobody is on it.
void TestReportsView::taskWorkAsTheGridCountsIt_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<double>("work"); // hours, as the grid's Work column shows them
    QTest::addColumn<double>("remaining");
    QTest::newRow("two resources at 100 % over 4 d") << "Build" << 64.0 << 64.0;
    QTest::newRow("half done") << "Design" << 40.0 << 20.0;
    QTest::newRow("summary: what its sub-tasks leave") << "Phase A" << 112.0 << 92.0;
    QTest::newRow("no resources, no work") << "Idle" << 0.0 << 0.0;
}

// Work is what the assignments hold, as the grid and the resource reports count it; a
// task's duration is no work, whatever the number of people on it.
void TestReportsView::taskWorkAsTheGridCountsIt()
{
    QFETCH(QString, task);
    QFETCH(double, work);
    QFETCH(double, remaining);
    // Every task is marked critical and none is finished, so the critical report has a row for
    // each task of the data.
    auto doc
        = ProjectFixture::build(QStringLiteral("Phase A | critical\n"
                                               "  Design | start=2024-01-08 | days=5 | res=Alice | pct=50 | critical\n"
                                               "  Review | days=1 | res=Bob | critical\n"
                                               "  Build | days=4 | res=Alice,Bob | critical\n"
                                               "Idle | days=2 | critical\n"));
    doc->updateCostCompletCostWork();
    TLTaskInfo *t = doc->getTaskInfoByName(task);
    QVERIFY(t);

    const QString gridText = GridCellText::cell(doc.get(), 0, t, GridColumnKind::Work).text;
    QCOMPARE(
        gridText.isEmpty() ? 0.0 : gridText.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toDouble(), work);

    // Uses the number format of the reports themselves, so that the comparisons below test the
    // amounts and not the way they are written.
    const auto hours = [](double value) -> QString { return ReportText::number(value, 3, 2) + QStringLiteral("h"); };
    QCOMPARE(reportRow(doc.get(), ReportsView::CriticalTasks, task).value("Remaining Work"), hours(remaining));
    if (t->isParent())
        return; // the task work report lists tasks without sub-tasks only
    const QMap<QString, QString> row = reportRow(doc.get(), ReportsView::NotParentTaskWork, task);
    QCOMPARE(row.value("Work"), hours(work));
    // What is done is the rest of the work: 40 - 20 = 20 h for Design, and 0 h for Build, which
    // has not begun.
    QCOMPARE(row.value("Actual Work"), hours(work - remaining));
    QCOMPARE(row.value("Remaining Work"), hours(remaining));
}

QTEST_MAIN(TestReportsView)
#include "tst_reportsview.moc"
