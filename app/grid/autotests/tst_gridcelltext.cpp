/*
 * Table-driven checks of the text, picture number and elide flag that GridCellText gives for a
 * task in a column, of its tooltips, and of how a column title leads to a column kind. Most tests
 * read one document, built in initTestCase and addressed by row, so a test that changes a task or
 * the custom title has to put it back. The late-date test builds its own document, because it
 * moves a task and then watches whether asking for a cell triggers the pending count. The switch
 * for showing times is static configuration and is reset after each test run.
 */
#include "grid/gridcelltext.h"
#include "testsupport/projectfixture.h"

#include "document/taskedits.h"
#include "model/tltaskcollection.h"
#include "tlversion.h"

#include <QtTest>

// What each kind of grid column shows for a task, and what its tooltip says.
class TestGridCellText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest runs this after each data row too, so a row that turns times on cannot change what
    // the next row or test sees.
    void cleanup() { TLDocument::s_config.m_isShowSpecificTime = false; }
    void cellText_data();
    void cellText();
    void kindsByTitle();
    void priorityAboveEightLeavesTheTask();
    void customColumnFollowsItsTitle();
    void tooltips_data();
    void tooltips();
    void lateColumnsCountDueLateDates_data();
    void lateColumnsCountDueLateDates();

private:
    // Built once and shared, so its state carries over from one test function to the next.
    std::unique_ptr<TLDocument> m_doc;
};

void TestGridCellText::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    // Expected texts such as "$1,234.5" need a fixed locale, not that of the machine running the
    // test.
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Indentation makes Design and Build children of Plan, giving rows 0 Plan, 1 Design, 2 Build
    // and 3 Loose. Links count from 1 instead: after=2 on Build means the task with tag 2, which
    // is Design in row 1.
    m_doc = ProjectFixture::build(QStringLiteral(
        "Plan\n"
        "  Design | days=3 | res=Anna | base=2024-01-08..2024-01-11 | cost=1234.5 | notes=check <b>it</b>"
        " | custom=extra | prio=9 | pct=50 | critical\n"
        "  Build | after=2 | finish=2024-01-12T12:00 | prio=0\n"
        "Loose | start=2024-01-15 | prio=3 | link=https://example.org\n"));
}

void TestGridCellText::cellText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("elide");

    // The defaults suit a plain cell: no picture, not elided, times off. withTime comes last here
    // although it is the third column of the table.
    auto row = [](const char *name, int r, GridColumnKind kind, const char *text, int picture = 0, bool elide = false,
                   bool withTime = false) {
        // The values must follow the order and types of the addColumn calls, hence int for the
        // kind and QString for the text.
        QTest::newRow(name) << r << int(kind) << withTime << QString::fromUtf8(text) << picture << elide;
    };
    row("id is the tag", 1, GridColumnKind::Id, "2");
    row("task name", 1, GridColumnKind::Task, "Design", 0, true);
    row("start, date only", 1, GridColumnKind::Start, "2024-01-08", 0, true);
    // Three days from the 8th cover the 8th, 9th and 10th, so the date shown must be the 10th and
    // not the 11th.
    row("finish, a second before midnight", 1, GridColumnKind::Finish, "2024-01-10", 0, true);
    row("start with time", 1, GridColumnKind::Start, "2024-01-08 08:00", 0, true, true);
    row("finish at noon", 2, GridColumnKind::Finish, "2024-01-12 12:00", 0, true, true);
    // Times are switched off in this row, yet the early dates still carry one.
    row("early start always with time", 1, GridColumnKind::EarlyStart, "2024-01-08 08:00", 0, true);
    row("early finish", 2, GridColumnKind::EarlyFinish, "2024-01-12 12:00", 0, true);
    row("duration", 1, GridColumnKind::Duration, "3 d", 0, true);
    row("progress", 1, GridColumnKind::Progress, "50%", 0, true);
    row("priority above 8 as 8", 1, GridColumnKind::Priority, "", 8);
    row("priority 0 is None", 2, GridColumnKind::Priority, "None");
    row("priority 3", 3, GridColumnKind::Priority, "", 3);
    row("resources", 1, GridColumnKind::Resources, "Anna", 0, true);
    row("hyperlink mark", 3, GridColumnKind::Hyperlinks, "", GridCell::HyperlinkPicture);
    row("no hyperlink", 1, GridColumnKind::Hyperlinks, "");
    // Three days of 8 hours are 24 h of work and come to $240. The 1234.5 in the description
    // belongs to the baseline cost and must not appear here.
    row("cost with resources", 1, GridColumnKind::Cost, "$240");
    // Build has no resources and adds nothing, so the summary equals Design's $240.
    row("summary cost from below", 0, GridColumnKind::Cost, "$240");
    row("no cost without resources", 2, GridColumnKind::Cost, "");
    row("work in hours", 1, GridColumnKind::Work, "24 h");
    row("no work without resources", 2, GridColumnKind::Work, "");
    row("no remaining cost without resources", 3, GridColumnKind::RemainingCost, "");
    row("critical path", 1, GridColumnKind::CriticalPath, "Yes");
    row("not critical", 2, GridColumnKind::CriticalPath, "");
    row("notes as typed", 1, GridColumnKind::Notes, "check <b>it</b>", 0, true);
    row("baseline start", 1, GridColumnKind::BaselineStart, "2024-01-08 08:00", 0, true);
    // The baseline ends at 2024-01-11 without a time, and the cell shows the close of the working
    // day before it.
    row("baseline finish at midnight shows the day's end", 1, GridColumnKind::BaselineFinish, "2024-01-10 17:00", 0,
        true);
    row("no baseline", 2, GridColumnKind::BaselineStart, "");
    row("baseline cost", 1, GridColumnKind::BaselineCost, "$1,234.5", 0, true);
    row("no baseline cost", 2, GridColumnKind::BaselineCost, "");
    row("outline level", 1, GridColumnKind::OutlineLevel, "2");
    row("custom text", 1, GridColumnKind::Customize, "extra", 0, true);
    row("unknown column", 1, GridColumnKind::None, "");
}

void TestGridCellText::cellText()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(bool, withTime);
    QFETCH(QString, text);
    QFETCH(int, picture);
    QFETCH(bool, elide);
    TLDocument::s_config.m_isShowSpecificTime = withTime;
    const TLTaskInfo *task = m_doc->getTaskInfoByRow(row);
    QVERIFY(task);
    const GridCell cell = GridCellText::cell(m_doc.get(), row, task, GridColumnKind(kind));
    QCOMPARE(cell.text, text);
    QCOMPARE(cell.picture, picture);
    // The elide flag has no visible effect on an empty text, so it is left unchecked there.
    if (!text.isEmpty())
        QCOMPARE(cell.elide, elide);
}

void TestGridCellText::kindsByTitle()
{
    // The map goes from kind to title. Going back from title to kind must return the same key,
    // which also requires that no two titles are equal.
    for (auto it = RowColumnData::s_columnNames.constBegin(); it != RowColumnData::s_columnNames.constEnd(); ++it)
        QCOMPARE(int(GridCellText::kindOfTitle(m_doc.get(), it.value())), it.key());
    QCOMPARE(GridCellText::kindOfTitle(m_doc.get(), QStringLiteral("Predecessors")), GridColumnKind::None);
    QCOMPARE(GridCellText::kindOfTitle(m_doc.get(), QString()), GridColumnKind::None);
}

// Limiting the picture to 8 is a matter of display: the stored 9 and the rest of the document must
// stay as they were.
void TestGridCellText::priorityAboveEightLeavesTheTask()
{
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    TLTaskInfo *task = m_doc->getTaskInfoByRow(1);
    QCOMPARE(GridCellText::cell(m_doc.get(), 1, task, GridColumnKind::Priority).picture, 8);
    QCOMPARE(task->Priority, 9);
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
    // A negative priority gives neither picture nor text, unlike 0, which reads "None".
    task->Priority = -1;
    const GridCell negative = GridCellText::cell(m_doc.get(), 1, task, GridColumnKind::Priority);
    QCOMPARE(negative.picture, 0);
    QVERIFY(negative.text.isEmpty());
    // Other tests share this task and expect its priority to be 9.
    task->Priority = 9;
}

void TestGridCellText::customColumnFollowsItsTitle()
{
    m_doc->m_customizeTitle = QStringLiteral("Budget code");
    QCOMPARE(GridCellText::kindOfTitle(m_doc.get(), QStringLiteral("Budget code")), GridColumnKind::Customize);
    // Once the column has a title of its own, the word "Customize" no longer finds it.
    QCOMPARE(GridCellText::kindOfTitle(m_doc.get(), QStringLiteral("Customize")), GridColumnKind::None);
    // A custom title equal to a fixed one loses to the fixed kind, which comes first.
    m_doc->m_customizeTitle = QStringLiteral("Notes");
    QCOMPARE(GridCellText::kindOfTitle(m_doc.get(), QStringLiteral("Notes")), GridColumnKind::Notes);
    m_doc->m_customizeTitle.clear();
}

void TestGridCellText::tooltips_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << 1 << int(GridColumnKind::Task) << "Design";
    QTest::newRow("start with time") << 1 << int(GridColumnKind::Start) << "2024-01-08 08:00";
    QTest::newRow("finish as a finish") << 2 << int(GridColumnKind::Finish) << "2024-01-12 12:00";
    // Tooltips differ from cells on purpose in these rows: the cell for this cost is empty, and
    // Design's work reads "24 h" in the cell but "3 d" in the tooltip.
    QTest::newRow("cost without resources") << 2 << int(GridColumnKind::Cost) << "$0";
    QTest::newRow("work in the task's unit") << 1 << int(GridColumnKind::Work) << "3 d";
    QTest::newRow("summary work in hours") << 0 << int(GridColumnKind::Work) << "24 h";
    QTest::newRow("outline level") << 1 << int(GridColumnKind::OutlineLevel) << "2";
    QTest::newRow("no late start") << 1 << int(GridColumnKind::LateStart) << "";
    QTest::newRow("no early slack") << 1 << int(GridColumnKind::EarlySlack) << "";
    QTest::newRow("no id") << 1 << int(GridColumnKind::Id) << "";
}

void TestGridCellText::tooltips()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(GridCellText::tooltip(m_doc.get(), m_doc->getTaskInfoByRow(row), GridColumnKind(kind)), text);
}

void TestGridCellText::lateColumnsCountDueLateDates_data()
{
    // late marks the kinds whose value depends on late dates, and so must trigger the pending
    // count.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("late");
    QTest::newRow("late start") << int(GridColumnKind::LateStart) << true;
    QTest::newRow("late finish") << int(GridColumnKind::LateFinish) << true;
    QTest::newRow("start slack") << int(GridColumnKind::EarlySlack) << true;
    QTest::newRow("finish slack") << int(GridColumnKind::LateSlack) << true;
    QTest::newRow("critical") << int(GridColumnKind::CriticalPath) << true;
    QTest::newRow("name") << int(GridColumnKind::Task) << false;
    QTest::newRow("start") << int(GridColumnKind::Start) << false;
    QTest::newRow("duration") << int(GridColumnKind::Duration) << false;
}

// A bar drag leaves the late dates to be counted later. A column that shows them counts
// them first and shows what a full count gives; any other column leaves them for later, so
// that the drag's frame does not count them.
void TestGridCellText::lateColumnsCountDueLateDates()
{
    QFETCH(int, kind);
    QFETCH(bool, late);
    // Free ends with the plan, critical, until the chain is pushed past it.
    const QString plan = QStringLiteral("A | start=2024-01-08 | days=2\n"
                                        "B | after=1 | days=1\n"
                                        "Free | start=2024-01-08 | days=3\n");
    // A separate document keeps the move below away from the shared one.
    std::unique_ptr<TLDocument> doc = ProjectFixture::build(plan);
    TLTaskInfo *a = doc->getTaskInfoByName(QStringLiteral("A"));
    const int row = doc->getRowByTaskID(doc->getTaskInfoByName(QStringLiteral("Free"))->ID);
    const TLTaskInfo *free = doc->getTaskInfoByRow(row);
    const QString before = GridCellText::cell(doc.get(), row, free, GridColumnKind(kind)).text;

    // Two days in seconds move A from the 8th to the 10th. A then fills the 10th and 11th and B
    // the 12th, while Free still ends on the 10th and is no longer critical.
    a->updateMoveAfter(doc.get(), doc->m_taskCollection->positionFromSecs(a->Start + 2 * 86400));
    TLTaskEdits::afterBarEdit(doc.get(), a, false);
    // Without a count still pending, the check after the read would prove nothing.
    QVERIFY(doc->lateDatesDue());
    const QString shown = GridCellText::cell(doc.get(), row, free, GridColumnKind(kind)).text;
    // Reading a late column must have cleared the pending state, and reading another column must
    // have left it set.
    QCOMPARE(doc->lateDatesDue(), !late);
    doc->updateAllTaskEarlyLate();
    QCOMPARE(shown, GridCellText::cell(doc.get(), row, free, GridColumnKind(kind)).text);
    // Shows that the move really changed these columns, so that the match with the full count is
    // not just an old value agreeing with itself.
    if (late)
        QVERIFY2(shown != before, qPrintable(before));
}

QTEST_MAIN(TestGridCellText)
#include "tst_gridcelltext.moc"
