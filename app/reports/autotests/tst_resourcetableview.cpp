// The resource table: its groups and rows, cell texts, expand boxes, the header menu and the
// scrolling and selection it shares with the usage view.
#include "resourcefixture.h"

#include "testsupport/tlprojectgenerator.h"
#include "testsupport/viewdriver.h"
#include "widgets/dialogseam.h"

#include <QMenu>
#include <QScrollBar>
#include <QtTest>

class TestResourceTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void groupsAndCells();
    void unallocatedEndsWithItsMilestone();
    void expandAndCollapse();
    void hideAndManageColumns();
    void scrollAndSelectTogether();
    void cellsOnlyForShownRows();
    void resourcesKeptUntilAChange();
    void tasksOfResourcesFollowChanges();

private:
    std::unique_ptr<TLDocument> m_doc;
};

void TestResourceTableView::initTestCase()
{
    ReportsFixture::fillTitles();
    DialogSeam::setTestMode(true);
}

void TestResourceTableView::init() { m_doc = ResourceFixture::plan(); }

void TestResourceTableView::groupsAndCells()
{
    ResourceFixture::Views views(m_doc.get());
    const CustomTable *table = views.left.table();
    QStringList names;
    for (int i = 0; i < table->m_rows.size(); ++i) {
        const ResourceTableRow *row = views.leftRow(i);
        names << (row->m_parentRowId == 0 ? QString() : QStringLiteral("  ")) + row->m_cells.at(1)->m_text;
    }
    // "Unallocated" first (Gamma only: the summary has no resource but is no leaf), then the work
    // resources, then Wood although the sheet has it first.
    QCOMPARE(names,
        QStringList(
            { "Unallocated", "  Gamma", "Anna", "  Alpha", "  Beta", "Bob", "  Beta", "  Sub", "Wood", "  Lumber" }));
    QCOMPARE(views.leftRow(0)->m_childIds.size(), 1);

    QStringList shown;
    for (const HeadItem *head : table->m_heads) {
        if (!head->m_hidden)
            shown << head->m_name + QLatin1Char('/') + QString::number(head->m_width);
    }
    QCOMPARE(shown, QStringList({ "ID/30", "Name/160", "Start/120", "Finish/120", "Work/100", "Cost/100" }));
    QCOMPARE(table->m_width, 630.0);

    const auto texts = [&](int row) {
        QStringList all;
        for (const Cell *cell : views.leftRow(row)->m_cells)
            all << cell->m_text;
        return all;
    };
    QCOMPARE(texts(0),
        QStringList({ "", "Unallocated", "2024-01-10 08:00", "2024-01-10 17:00", "0h", "$0", "0h", "$0", "0h", "$0",
            "0%", "100%", "", "", "", "", "", "", "", "" }));
    QCOMPARE(texts(2),
        QStringList({ "2", "Anna", "2024-01-08 08:00", "2024-01-09 17:00", "24h", "$254", "0h", "$0", "24h", "$254",
            "0%", "100%", "", "Work", "$10/h", "$0/h", "$7", "", "", "" }));
    // A task at 50 %: half its work done, the cost per use counted in full once started.
    QCOMPARE(texts(7),
        QStringList({ "", "Sub", "2024-01-11 08:00", "2024-01-11 17:00", "8h", "$80", "4h", "$40", "4h", "$40", "50%",
            "", "100%", "", "", "", "", "", "", "" }));
    // Material: bare numbers, units without percent, cost per use added to the units' cost.
    QCOMPARE(texts(9).mid(4, 9), QStringList({ "4", "$17", "0", "$0", "4", "$17", "0%", "", "4" }));
}

// The group of tasks without resources ends where its last task shows it ending: a milestone
// shows its own day, and so does the group it ends.
void TestResourceTableView::unallocatedEndsWithItsMilestone()
{
    auto doc = ProjectFixture::build(QStringLiteral("Build | start=2027-02-01 | days=5\n"
                                                    "Launch | start=2027-02-09 | milestone\n"));
    ResourceFixture::Views views(doc.get());
    QCOMPARE(views.leftRow(0)->m_cells.at(1)->m_text, QStringLiteral("Unallocated"));
    QCOMPARE(views.leftRow(2)->m_cells.at(1)->m_text, QStringLiteral("Launch"));
    QCOMPARE(views.leftRow(2)->m_cells.at(3)->m_text, QStringLiteral("2027-02-09 08:00"));
    QCOMPARE(views.leftRow(0)->m_cells.at(3)->m_text, views.leftRow(2)->m_cells.at(3)->m_text);
}

void TestResourceTableView::expandAndCollapse()
{
    ResourceFixture::Views views(m_doc.get());
    ResourceTableRow *anna = views.leftRow(2);
    const HeadItem *name = views.left.table()->m_heads.at(1);
    const QPoint box = views.left.mapFromScene(QPointF(name->m_pos.x() + 8, anna->m_y + anna->m_height / 2));
    ViewDriver::click(views.left.viewport(), box);
    QVERIFY(anna->m_collapsed);
    QCOMPARE(views.leftRow(3)->m_hiddenBy, anna->m_rowId);
    QCOMPARE(views.leftRow(3)->m_y, -1.0);
    // Bob moved up into Alpha's place, in both halves.
    QCOMPARE(views.leftRow(5)->m_y, views.leftRow(3 - 1)->m_y + 21);
    QCOMPARE(views.right.getTableRowByID(views.leftRow(3)->m_rowId)->m_hiddenBy, anna->m_rowId);
    QCOMPARE(views.right.getTableRowByID(views.leftRow(5)->m_rowId)->m_y, views.leftRow(5)->m_y);
    const QImage collapsed = ViewDriver::grab(views.left.viewport(), QStringLiteral("/tmp/tst_resourcetable.png"));
    // The plus sign's vertical stroke.
    const QPoint centre = views.left.mapFromScene(QPointF(name->m_pos.x() + 4 + 6, anna->m_y + 4 + 6));
    QCOMPARE(collapsed.pixelColor(centre + QPoint(0, -2)), QColor(Qt::black));

    ViewDriver::click(views.left.viewport(), box);
    QVERIFY(!anna->m_collapsed);
    QCOMPARE(views.leftRow(3)->m_hiddenBy, 0u);
    QCOMPARE(views.left.table()->m_height, 40.0 + 21 * 10);

    // A resource without tasks has no box; pressing its name toggles nothing.
    views.host.m_doc->m_resourceInfo->m_resources.append(new ResourceInfo);
    views.host.m_doc->m_resourceInfo->m_resources.last()->Name = QStringLiteral("Idle");
    views.refresh();
    ResourceTableRow *idle = views.leftRow(views.left.table()->m_rows.size() - 3);
    QCOMPARE(idle->m_cells.at(1)->m_text, QStringLiteral("Idle"));
    QVERIFY(idle->m_cells.at(2)->m_text.isEmpty());
    ViewDriver::click(views.left.viewport(), views.left.mapFromScene(QPointF(name->m_pos.x() + 8, idle->m_y + 10)));
    QVERIFY(!idle->m_collapsed);
}

void TestResourceTableView::hideAndManageColumns()
{
    ResourceFixture::Views views(m_doc.get());
    CustomTable *table = views.left.table();
    const QPoint start = views.left.mapFromScene(QPointF(200, 20));
    DialogSeam::queueMenuAction(QStringLiteral("Hide Column"));
    ViewDriver::click(views.left.viewport(), start, Qt::RightButton);
    QVERIFY(table->m_heads.at(2)->m_hidden);
    QCOMPARE(table->m_width, 630.0 - 120);
    QCOMPARE(table->m_heads.at(3)->m_pos.x(), 190.0);
    QCOMPARE(views.leftRow(2)->m_cells.at(3)->m_pos.x(), 190.0);
    // Hidden columns survive a rebuild; the cells are laid under their heads.
    views.refresh();
    QVERIFY(table->m_heads.at(2)->m_hidden);
    QCOMPARE(views.leftRow(2)->m_cells.at(3)->m_pos.x(), 190.0);

    DialogSeam::queueMenuAction(QStringLiteral("Manage Column"));
    ViewDriver::click(views.left.viewport(), start, Qt::RightButton);
    QCOMPARE(views.host.m_manage, 1);
    // Beyond the table's right edge "Hide Column" is off.
    DialogSeam::queueMenuAction(QString());
    ViewDriver::click(views.left.viewport(), views.left.mapFromScene(QPointF(560, 20)), Qt::RightButton);
    QVERIFY(!views.left.headerMenu()->actions().at(0)->isEnabled());
}

void TestResourceTableView::scrollAndSelectTogether()
{
    // Enough rows to scroll: one resource per task.
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("T%1 | start=2024-01-08 | days=1 | res=R%1\n").arg(i);
    auto doc = ProjectFixture::build(text);
    ResourceFixture::Views views(doc.get());
    views.right.verticalScrollBar()->setValue(200);
    QCOMPARE(views.left.verticalScrollBar()->value(), 200);
    views.left.verticalScrollBar()->setValue(120);
    QCOMPARE(views.right.verticalScrollBar()->value(), 120);

    views.left.verticalScrollBar()->setValue(0);
    ResourceTableRow *second = views.leftRow(2);
    ViewDriver::click(views.left.viewport(), views.left.mapFromScene(QPointF(300, second->m_y + 5)));
    QCOMPARE(views.left.activeTableRow(), second);
    QVERIFY(views.host.m_selected);
    QCOMPARE(views.right.fillRow(), second);
    ViewDriver::click(views.left.viewport(), views.left.mapFromScene(QPointF(300, views.left.table()->m_height + 30)));
    QCOMPARE(views.left.activeTableRow(), nullptr);
    QVERIFY(!views.host.m_selected);
}

// A plan of many assigned tasks: the table's rows hold cells once shown, the screen's rows and
// not every row of the plan (a 100,000-task plan made two million texts at each switch to the
// view). A row scrolled to is painted from cells with the texts and name colour a row made
// with the rest had; a row made before the usage beside it was refreshed takes its colour
// again with that refresh.
void TestResourceTableView::cellsOnlyForShownRows()
{
    TLDocument doc;
    TLProjectGenerator::Options options;
    options.assignChance = 1.0;
    options.resourceCount = 5;
    TLProjectGenerator(3, 300, options).generate(doc);
    doc.rescheduleAll();
    ResourceFixture::Views views(&doc, QSize(600, 300));
    views.left.resize(600, 300);
    const CustomTable *table = views.left.table();
    const auto filled = [table] {
        int rows = 0;
        for (const TableRow *row : table->m_rows)
            rows += row->m_cells.isEmpty() ? 0 : 1;
        return rows;
    };
    const int rows = table->m_rows.size();
    QVERIFY(rows > 300);
    QCOMPARE(filled(), 0);
    views.left.viewport()->grab();
    const int onScreen = 300 / 21 + 2;
    QVERIFY2(filled() > 0 && filled() <= onScreen, qPrintable(QString::number(filled())));

    views.left.verticalScrollBar()->setValue(views.left.verticalScrollBar()->maximum());
    views.left.viewport()->grab();
    QVERIFY2(filled() <= 2 * onScreen, qPrintable(QString::number(filled())));
    int lastShown = rows - 1;
    while (lastShown > 0 && table->m_rows.at(lastShown)->m_cells.isEmpty())
        --lastShown;
    QVERIFY(lastShown > rows - onScreen);
    const auto texts = [](const TableRow *row) {
        QStringList all;
        for (const Cell *cell : row->m_cells)
            all << cell->m_text + cell->m_textColor.name() + QLatin1Char('@') + QString::number(cell->m_pos.x())
                    + QLatin1Char(',') + QString::number(cell->m_pos.y());
        return all;
    };
    const QStringList painted = texts(table->m_rows.at(lastShown));

    // Every row of a second pair made before its usage was refreshed: each still ends as a
    // row of the first pair does.
    ResourceFixture::Views whole(&doc, QSize(600, 300));
    whole.left.updateResourceTableView();
    for (int i = 0; i < rows; ++i)
        whole.left.ensureCells(i);
    whole.right.updateResourceStatusView();
    QCOMPARE(texts(whole.left.table()->m_rows.at(lastShown)), painted);
    int red = 0;
    for (int i = 0; i < rows; ++i) {
        const TableRow *row = whole.left.table()->m_rows.at(i);
        QCOMPARE(row->m_cells.size(), table->m_heads.size());
        red += row->m_cells.at(1)->m_textColor == QColor(Qt::black) ? 0 : 1;
        QCOMPARE(texts(row), texts(views.leftRow(i)));
    }
    QVERIFY(red > 0);
}

// The resources' totals and the resources the sheet lacks, each gathered over every assignment
// of the plan, are kept (a row a resource) through a release and the next refresh while the
// plan and the sheet stay as they were; an edit, or a name the sheet gains, has them gathered
// again.
void TestResourceTableView::resourcesKeptUntilAChange()
{
    m_doc->m_resourceInfo->deleteResourceByName(QStringLiteral("Anna"));
    ResourceFixture::Views views(m_doc.get());
    ResourceInfo *anna = views.left.groupResource(QStringLiteral("Anna"));
    ResourceInfo *bob = views.left.groupResource(QStringLiteral("Bob"));
    QVERIFY(anna && bob);
    QVERIFY(!m_doc->m_resourceInfo->m_resources.contains(anna));
    const double annaWork = anna->TotalWork;
    const double bobWork = bob->TotalWork;
    QVERIFY(annaWork > 0.0 && bobWork > 0.0);
    anna->TotalWork = -1.0;
    bob->TotalWork = -1.0;

    views.left.releaseRows();
    views.refresh();
    QCOMPARE(views.left.groupResource(QStringLiteral("Anna")), anna);
    QCOMPARE(anna->TotalWork, -1.0);
    QCOMPARE(bob->TotalWork, -1.0);

    m_doc->markModified();
    views.left.releaseRows();
    views.refresh();
    QCOMPARE(views.left.groupResource(QStringLiteral("Anna"))->TotalWork, annaWork);
    QCOMPARE(bob->TotalWork, bobWork);

    // Anna listed again: the sheet's row, no longer one of those it lacks.
    auto *listed = new ResourceInfo;
    listed->Name = QStringLiteral("Anna");
    m_doc->m_resourceInfo->m_resources.append(listed);
    views.refresh();
    QCOMPARE(views.left.groupResource(QStringLiteral("Anna")), listed);
    QCOMPARE(listed->TotalWork, annaWork);
}

// The tasks of each resource are kept through a release, as the view left and entered again:
// an assignment taken off, or a task deleted, while the view was left shows at the next entry.
void TestResourceTableView::tasksOfResourcesFollowChanges()
{
    ResourceFixture::Views views(m_doc.get());
    const auto names = [&views] {
        QStringList names;
        for (int i = 0; i < views.left.table()->m_rows.size(); ++i) {
            const ResourceTableRow *row = views.leftRow(i);
            names << (row->m_parentRowId == 0 ? QString() : QStringLiteral("  ")) + row->m_cells.at(1)->m_text;
        }
        return names;
    };
    const QStringList before = names();
    views.left.releaseRows();
    views.refresh();
    QCOMPARE(names(), before);

    TLTaskInfo *beta = m_doc->getTaskInfoByRow(1);
    QCOMPARE(beta->Name, QStringLiteral("Beta"));
    Resource *bob = beta->ResourceList.takeLast();
    QCOMPARE(bob->Name, QStringLiteral("Bob"));
    delete bob;
    m_doc->markModified();
    views.left.releaseRows();
    views.refresh();
    QCOMPARE(names(),
        QStringList({ "Unallocated", "  Gamma", "Anna", "  Alpha", "  Beta", "Bob", "  Sub", "Wood", "  Lumber" }));

    TLTaskInfo *alpha = m_doc->getTaskInfoByRow(0);
    QCOMPARE(alpha->Name, QStringLiteral("Alpha"));
    m_doc->removeTaskByRow(0);
    views.left.releaseRows();
    views.refresh();
    QCOMPARE(names(), QStringList({ "Unallocated", "  Gamma", "Anna", "  Beta", "Bob", "  Sub", "Wood", "  Lumber" }));
}

QTEST_MAIN(TestResourceTableView)
#include "tst_resourcetableview.moc"
