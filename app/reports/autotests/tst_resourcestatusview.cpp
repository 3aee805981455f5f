// The usage view: its period axis for every unit, the values of every row kind against
// hand-computed cases, the red marks, the shading and frozen column on screen, and zooming.
#include "resourcefixture.h"

#include "testsupport/tlprojectgenerator.h"
#include "testsupport/viewdriver.h"
#include "widgets/clock.h"
#include "widgets/dialogseam.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

class TestResourceStatusView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void periodLists_data();
    void periodLists();
    void values_data();
    void values();
    void overallocationMarks();
    void hourColumnsOnlyWorkingHours();
    void zoomLimitsAndWheel();
    void kindsMenuAndSelection();
    void paintShadingAndFrozenColumn();
    void locateSelectedAndToday();
    void resourcesTheSheetLacks();
    void cellsOnlyForShownRows();

private:
    void showAllKinds(ResourceStatusView &view);
    std::unique_ptr<TLDocument> m_doc;
};

void TestResourceStatusView::initTestCase()
{
    ReportsFixture::fillTitles();
    DialogSeam::setTestMode(true);
    Clock::setNow(QDateTime(QDate(2024, 1, 10), QTime(12, 0)));
}

void TestResourceStatusView::init() { m_doc = ResourceFixture::plan(); }

void TestResourceStatusView::showAllKinds(ResourceStatusView &view)
{
    for (QAction *action : view.kindMenu()->actions()) {
        if (action->isCheckable() && !action->isChecked() && action->text() != QLatin1String("Show Today Line"))
            action->trigger();
    }
}

void TestResourceStatusView::periodLists_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QList<int>>("counts"); // year, quarter, month, week, day
    QTest::addColumn<QList<QDate>>("firsts");
    QTest::newRow("winter") << QDate(2024, 1, 7) << QDate(2024, 4, 2) << QList<int> { 0, 1, 3, 13, 87 }
                            << QList<QDate> { QDate(), QDate(2024, 4, 1), QDate(2024, 2, 1), QDate(2024, 1, 8),
                                   QDate(2024, 1, 7) };
    QTest::newRow("over new year") << QDate(2023, 12, 31) << QDate(2024, 1, 1) << QList<int> { 1, 1, 1, 1, 2 }
                                   << QList<QDate> { QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2024, 1, 1),
                                          QDate(2024, 1, 1), QDate(2023, 12, 31) };
    QTest::newRow("backwards") << QDate(2024, 1, 7) << QDate(2023, 1, 7) << QList<int> { 0, 0, 0, 0, 0 }
                               << QList<QDate> { QDate(), QDate(), QDate(), QDate(), QDate() };
}

void TestResourceStatusView::periodLists()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QList<int>, counts);
    QFETCH(QList<QDate>, firsts);
    ResourceFixture::Views views(m_doc.get());
    views.right.setStDateToFiDate(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(0, 0)));
    for (int unit = 0; unit <= 4; ++unit) {
        const QList<QDateTime> &dates = views.right.periodDates(unit);
        QCOMPARE(dates.size(), counts.at(unit));
        QCOMPARE(dates.value(0).date(), firsts.at(unit));
        for (const QDateTime &d : dates)
            QCOMPARE(d.time(), QTime(0, 0));
    }
}

void TestResourceStatusView::values_data()
{
    // Periods are days from Sunday 7 January. Anna: Alpha Monday and Tuesday, Beta Tuesday, both
    // at $10/h with $7 per use. Bob: Beta Tuesday, Sub (50 %) Thursday. Wood: 4 units of material
    // at $3 and $5 per use over Lumber's 16 working hours, Wednesday and Thursday.
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("work") << "Anna"
                          << "Work" << QStringList { "", "8h", "16h", "", "", "" };
    QTest::newRow("running work keeps its value, bare in empty periods")
        << "Anna"
        << "Add Up Work" << QStringList { "", "8h", "24h", "24", "24", "24" };
    QTest::newRow("cost per use once per task") << "Anna"
                                                << "Cost" << QStringList { "", "$87", "$167", "", "", "" };
    QTest::newRow("running cost") << "Anna"
                                  << "Add Up Cost" << QStringList { "", "$87", "$254", "$254", "$254", "$254" };
    QTest::newRow("over the day's capacity") << "Anna"
                                             << "Overallocation" << QStringList { "", "", "8h", "", "", "" };
    QTest::newRow("nothing done, no actual work") << "Anna"
                                                  << "Actual Work" << QStringList { "", "", "", "", "", "" };
    QTest::newRow("actual work stops at the completion point")
        << "Bob"
        << "Actual Work" << QStringList { "", "", "", "", "4h", "" };
    QTest::newRow("actual cost") << "Bob"
                                 << "Actual Cost" << QStringList { "", "", "", "", "$40", "" };
    QTest::newRow("material spread by working hours") << "Wood"
                                                      << "Work" << QStringList { "", "", "", "2", "2", "" };
    QTest::newRow("material cost") << "Wood"
                                   << "Cost" << QStringList { "", "", "", "$11", "$6", "" };
    QTest::newRow("material running total") << "Wood"
                                            << "Add Up Work" << QStringList { "", "", "", "2", "4", "4" };
    QTest::newRow("material is never over-allocated") << "Wood"
                                                      << "Overallocation" << QStringList { "", "", "", "", "", "" };
    QTest::newRow("unallocated rows stay empty") << "Unallocated"
                                                 << "Add Up Work" << QStringList { "", "", "", "", "", "" };
}

void TestResourceStatusView::values()
{
    QFETCH(QString, resource);
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    ResourceFixture::Views views(m_doc.get());
    showAllKinds(views.right);
    QCOMPARE(
        views.right.periodStarts().first(), unsigned(QDateTime(QDate(2024, 1, 7), QTime(0, 0)).toSecsSinceEpoch()));
    unsigned int rowId = 0;
    for (int i = 0; i < views.left.table()->m_rows.size(); ++i) {
        if (views.leftRow(i)->m_name == resource)
            rowId = views.leftRow(i)->m_rowId;
    }
    QVERIFY(rowId != 0);
    int found = -1;
    for (int i = 0; i < views.right.table()->m_rows.size(); ++i) {
        if (views.rightRow(i)->m_rowId == rowId && views.rightRow(i)->m_name == kind)
            found = i;
    }
    QVERIFY(found >= 0);
    QCOMPARE(views.periods(found).mid(0, 6), texts);
    // The band faces its resource row: seven kinds of 21 px.
    QCOMPARE(views.left.getTableRowByID(rowId)->m_height, 7 * 21.0);
    QCOMPARE(views.rightRow(found)->m_y, views.left.getTableRowByID(rowId)->m_y + 21.0 * (found % 7));
}

void TestResourceStatusView::overallocationMarks()
{
    ResourceFixture::Views views(m_doc.get());
    showAllKinds(views.right);
    // Anna's band (rows 14 to 20) is red on Tuesday (column 3) only, her table row all red; Alpha
    // alone is not over, so its row stays black.
    for (int row = 14; row <= 20; ++row) {
        QCOMPARE(views.rightRow(row)->m_cells.at(3)->m_textColor, QColor(Qt::red));
        QCOMPARE(views.rightRow(row)->m_cells.at(2)->m_textColor, QColor(Qt::black));
    }
    QCOMPARE(views.leftRow(2)->m_cells.at(1)->m_textColor, QColor(Qt::red));
    QCOMPARE(views.leftRow(3)->m_cells.at(1)->m_textColor, QColor(Qt::black));
    QCOMPARE(views.rightRow(21)->m_cells.at(3)->m_textColor, QColor(Qt::black));

    // Alpha alone on Tuesday at double units: a task row is over on its own, in the lighter red.
    m_doc->getTaskInfoByName(QStringLiteral("Alpha"))->ResourceList.first()->Percent = 2.0;
    views.refresh();
    QCOMPARE(views.leftRow(3)->m_cells.at(1)->m_textColor, QColor(255, 80, 80));
    QCOMPARE(views.rightRow(21)->m_cells.at(2)->m_textColor, QColor(255, 80, 80));
    QCOMPARE(views.right.table()->m_rows.size(), 70);
}

void TestResourceStatusView::hourColumnsOnlyWorkingHours()
{
    ResourceFixture::Views views(m_doc.get());
    views.right.zoomOutOrIn(TLTaskInfo::Hour);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Hour));
    const int first = TLTaskInfo::startOrFinishHour(m_doc.get(), true);
    const int last = TLTaskInfo::startOrFinishHour(m_doc.get(), false);
    const CustomTable *table = views.right.table();
    QCOMPARE(table->m_heads.size() - 1, views.right.periodDates(TLTaskInfo::Hour).size());
    QVERIFY(table->m_heads.size() > 1);
    // Whole working days: every day's columns run from the first to the last working hour.
    QCOMPARE((table->m_heads.size() - 1) % (last - first), 0);
    for (int i = 1; i < table->m_heads.size(); ++i) {
        const int hour = (i - 1) % (last - first) + first;
        QCOMPARE(table->m_heads.at(i)->m_name, QStringLiteral("%1:00").arg(hour));
    }
    // Monday 8 January: Anna works every hour of Alpha's first day, one hour a column.
    const QDateTime monday(QDate(2024, 1, 8), QTime(0, 0));
    const int mondayFirst = views.right.periodDates(TLTaskInfo::Hour)
                                .indexOf(QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsHourTransDay(
                                    m_doc.get(), unsigned(monday.addSecs(first * 3600).toSecsSinceEpoch()))));
    QVERIFY(mondayFirst >= 0);
    double sum = 0;
    for (int h = 0; h < last - first; ++h)
        sum += views.periods(2).at(mondayFirst + h).chopped(1).toDouble();
    QCOMPARE(sum, 8.0);
}

void TestResourceStatusView::zoomLimitsAndWheel()
{
    ResourceFixture::Views views(m_doc.get());
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Day));
    QVERIFY(views.host.m_zoomIn && views.host.m_zoomOut);
    for (int i = 0; i < 6; ++i)
        views.right.zoomOutOrIn(TLTaskInfo::Year);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Year));
    QVERIFY(!views.host.m_zoomOut);
    QVERIFY(views.host.m_zoomIn);
    // Every coarser unit still lists Anna's 24 hours in total.
    QCOMPARE(views.periods(2).value(0) + views.periods(2).value(1), QStringLiteral("24h"));

    const QPoint middle(200, 200);
    ViewDriver::wheel(views.right.viewport(), middle, 120, Qt::ControlModifier);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Quarter));
    ViewDriver::wheel(views.right.viewport(), middle, -120, Qt::ControlModifier);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Year));
    // Without Control the wheel scrolls and leaves the unit alone.
    ViewDriver::wheel(views.right.viewport(), middle, -120);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Year));
    for (int i = 0; i < 7; ++i)
        ViewDriver::wheel(views.right.viewport(), middle, 120, Qt::ControlModifier);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Hour));
    QVERIFY(!views.host.m_zoomIn);

    // The buttons appear with the mouse and zoom without starting a column resize.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&views.right, &enter);
    views.right.viewport()->grab();
    const QPoint out = views.right.zoomOutRect().center().toPoint();
    QVERIFY(!out.isNull());
    ViewDriver::click(views.right.viewport(), out);
    QCOMPARE(views.right.unit(), int(TLTaskInfo::Day));
}

void TestResourceStatusView::kindsMenuAndSelection()
{
    ResourceFixture::Views views(m_doc.get());
    QCOMPARE(views.right.showKinds(), QStringList({ "Work" }));
    // The row-kind button opens the menu.
    DialogSeam::queueHandler([](QDialog *) { return 0; });
    DialogSeam::clear();
    DialogSeam::queueMenuAction(QStringLiteral("Cost"));
    ViewDriver::click(views.right.viewport(), QPoint(15, 8));
    QCOMPARE(views.right.showKinds(), QStringList({ "Work", "Cost" }));
    QCOMPARE(views.host.m_loading, QStringLiteral("Calculating Resource Usage"));
    QCOMPARE(views.right.table()->m_rows.size(), 20);
    QCOMPARE(views.leftRow(0)->m_height, 42.0);

    // A press on a kind row fills that row and frames its band; the resource table follows.
    const ResourceTableRow *costOfAnna = views.rightRow(5);
    ViewDriver::click(views.right.viewport(), views.right.mapFromScene(QPointF(250, costOfAnna->m_y + 5)));
    QCOMPARE(views.right.fillRow(), costOfAnna);
    QCOMPARE(views.right.frameRow(), views.leftRow(2));
    QCOMPARE(views.left.activeTableRow(), views.leftRow(2));
    QVERIFY(views.host.m_selected);
    const QImage framed = ViewDriver::grab(views.right.viewport(), QStringLiteral("/tmp/tst_resourcestatus_frame.png"));
    const QPoint bandTop = views.right.mapFromScene(QPointF(250, views.leftRow(2)->m_y));
    QVERIFY(framed.pixelColor(bandTop) == QColor(Qt::blue)
        || framed.pixelColor(bandTop - QPoint(0, 1)) == QColor(Qt::blue));
    QVERIFY(framed.pixelColor(bandTop + QPoint(0, 10)) != QColor(Qt::blue));

    // Unchecking every kind leaves no usage rows; the table rows keep their heights.
    DialogSeam::queueMenuAction(QStringLiteral("Work"));
    ViewDriver::click(views.right.viewport(), QPoint(200, 200), Qt::RightButton);
    DialogSeam::queueMenuAction(QStringLiteral("Cost"));
    ViewDriver::click(views.right.viewport(), QPoint(200, 200), Qt::RightButton);
    QVERIFY(views.right.showKinds().isEmpty());
    QCOMPARE(views.right.table()->m_rows.size(), 0);
    QCOMPARE(views.leftRow(0)->m_height, 21.0);
    QCOMPARE(views.left.activeTableRow(), nullptr);
}

void TestResourceStatusView::paintShadingAndFrozenColumn()
{
    ResourceFixture::Views views(m_doc.get(), QSize(500, 300));
    const QImage image = ViewDriver::grab(views.right.viewport(), QStringLiteral("/tmp/tst_resourcestatus.png"));
    const QColor shade = m_doc->themeColor(5);
    // Column 1 is Sunday 7 January, column 2 Monday: only the day off is shaded.
    const QColor sunday = image.pixelColor(views.right.mapFromScene(QPointF(150, 50)));
    const QColor monday = image.pixelColor(views.right.mapFromScene(QPointF(250, 50)));
    QVERIFY2(sunday != QColor(Qt::white), qPrintable(sunday.name()));
    QCOMPARE(monday, QColor(Qt::white));
    Q_UNUSED(shade)
    // Anna's over-allocated Tuesday is written in red.
    const ResourceTableRow *anna = views.rightRow(2);
    bool red = false;
    for (int x = 310; x < 390 && !red; ++x) {
        for (int y = int(anna->m_y) + 2; y < int(anna->m_y + anna->m_height) - 2 && !red; ++y) {
            const QColor c = image.pixelColor(views.right.mapFromScene(QPointF(x, y)));
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QVERIFY(red);

    // Scrolled to the right, the "Information" column stays at the left edge.
    views.right.horizontalScrollBar()->setValue(300);
    QCOMPARE(views.right.horizontalScrollBar()->value(), 300);
    const QImage scrolled
        = ViewDriver::grab(views.right.viewport(), QStringLiteral("/tmp/tst_resourcestatus_scrolled.png"));
    QCOMPARE(scrolled.pixelColor(3, int(anna->m_y) + 3), QColor(250, 250, 250));
    QCOMPARE(scrolled.pixelColor(100, int(anna->m_y) + 3), QColor(180, 180, 180));
    QCOMPARE(scrolled.pixelColor(3, 30), QColor(241, 241, 241));
}

void TestResourceStatusView::locateSelectedAndToday()
{
    ResourceFixture::Views views(m_doc.get(), QSize(300, 300));
    // No active row: nothing to locate.
    QCOMPARE(views.right.selected(false, true), -1.0);
    // Beta starts on Tuesday, the third period: the column left of it is Monday's, at x 200.
    views.left.setActiveTableRow(views.leftRow(4));
    QCOMPARE(views.leftRow(4)->m_cells.at(1)->m_text, QStringLiteral("Beta"));
    QCOMPARE(views.right.selected(false, true), 200.0);
    QCOMPARE(views.right.horizontalScrollBar()->value(), 200);
    // Today is Wednesday 10 January: the today line runs through the middle of its column.
    views.right.horizontalScrollBar()->setValue(0);
    views.right.showToDayLine();
    QVERIFY(views.right.showsTodayLine());
    QCOMPARE(views.right.horizontalScrollBar()->value(), 300);
    const QImage image = ViewDriver::grab(views.right.viewport());
    QCOMPARE(image.pixelColor(views.right.mapFromScene(QPointF(450, 100))), QColor(Qt::red));
    // Printing draws no today line, no buttons, and ignores the scroll position.
    views.host.m_preview = true;
    QImage paper(1200, 300, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        views.right.drawRightStatusView(painter);
    }
    views.host.m_preview = false;
    QCOMPARE(paper.pixelColor(450, 100), QColor(Qt::white));
    QVERIFY(paper.pixelColor(150, 100) != QColor(Qt::white)); // Sunday's shading, off screen on the view
}

// A package from elsewhere, or one edited by hand, can assign tasks to resources the sheet does
// not list: each shows under its name, after the sheet's of its kind, with the rows, usage,
// marks and rates of its assignments, as it would from the sheet.
void TestResourceStatusView::resourcesTheSheetLacks()
{
    // Each group's rows: the texts and name colour of the table (the ID left out), then the
    // usage band of each, and where locating the group's row scrolls to.
    const auto shown = [this](ResourceFixture::Views &views, QStringList &order) {
        showAllKinds(views.right);
        QMap<QString, QStringList> groups;
        QString group;
        for (int i = 0; i < views.left.table()->m_rows.size(); ++i) {
            ResourceTableRow *row = views.leftRow(i);
            if (row->m_parentRowId == 0) {
                group = row->m_name;
                order << group;
                views.left.setActiveTableRow(row);
                groups[group] << QString::number(views.right.selected(false, false));
            }
            QStringList texts { row->m_cells.at(1)->m_textColor.name() };
            for (int c = 1; c < row->m_cells.size(); ++c)
                texts << row->m_cells.at(c)->m_text;
            groups[group] << texts.join(QLatin1Char('|'));
            for (int r = 0; r < views.right.table()->m_rows.size(); ++r) {
                const ResourceTableRow *usage = views.rightRow(r);
                if (usage->m_rowId == row->m_rowId)
                    groups[group] << usage->m_name + QLatin1Char(':') + views.periods(r).join(QLatin1Char('|'));
            }
        }
        return groups;
    };
    QStringList listedOrder;
    ResourceFixture::Views listed(m_doc.get());
    const QMap<QString, QStringList> fromSheet = shown(listed, listedOrder);
    QCOMPARE(listedOrder, QStringList({ "Unallocated", "Anna", "Bob", "Wood" }));
    QCOMPARE(fromSheet.value(QStringLiteral("Anna")).value(1).section(QLatin1Char('|'), 0, 1),
        QStringLiteral("#ff0000|Anna"));

    std::unique_ptr<TLDocument> lacking = ResourceFixture::plan();
    lacking->m_resourceInfo->deleteResourceByName(QStringLiteral("Anna"));
    lacking->m_resourceInfo->deleteResourceByName(QStringLiteral("Wood"));
    QStringList unlistedOrder;
    ResourceFixture::Views unlisted(lacking.get());
    QCOMPARE(shown(unlisted, unlistedOrder), fromSheet);
    QCOMPARE(unlistedOrder, QStringList({ "Unallocated", "Bob", "Anna", "Wood" }));
    // They have no ID of their own, and the sheet is left as it was.
    for (int i = 0; i < unlisted.left.table()->m_rows.size(); ++i) {
        const ResourceTableRow *row = unlisted.leftRow(i);
        if (row->m_parentRowId == 0 && row->m_name != QLatin1String("Unallocated"))
            QCOMPARE(row->m_cells.at(0)->m_text.isEmpty(), row->m_name != QLatin1String("Bob"));
    }
    QCOMPARE(lacking->m_resourceInfo->m_resources.size(), 1);
}

// A plan of many assigned tasks: the usage rows hold cells only once shown, the screen's rows
// and not every row of the plan over every period (the view of a 100,000-task plan made
// gigabytes of cells at each refresh). A row scrolled to gets its cells as painted, with the
// texts a row built whole had. Released, the pair holds no rows.
void TestResourceStatusView::cellsOnlyForShownRows()
{
    TLDocument doc;
    TLProjectGenerator::Options options;
    options.assignChance = 1.0;
    options.resourceCount = 5;
    TLProjectGenerator(3, 300, options).generate(doc);
    doc.rescheduleAll();
    ResourceFixture::Views views(&doc, QSize(600, 300));
    const auto filled = [&views] {
        int rows = 0;
        for (const TableRow *row : views.right.table()->m_rows)
            rows += row->m_cells.isEmpty() ? 0 : 1;
        return rows;
    };
    const int rows = views.right.table()->m_rows.size();
    QVERIFY(rows > 300);
    views.right.viewport()->grab();
    const int onScreen = 300 / 21 + 2;
    QVERIFY2(filled() > 0 && filled() <= onScreen, qPrintable(QString::number(filled())));

    // Scrolled to the end, the last row is painted from its cells; they hold what a row
    // made on its own holds, red marks included.
    views.right.verticalScrollBar()->setValue(views.right.verticalScrollBar()->maximum());
    views.right.viewport()->grab();
    // The last row on screen (the two halves scroll together, as far as the shorter goes).
    int lastShown = rows - 1;
    const double bottom = views.right.verticalScrollBar()->value() + views.right.height();
    while (lastShown > 0 && views.right.table()->m_rows.at(lastShown)->m_y > bottom)
        --lastShown;
    QVERIFY(lastShown > rows - onScreen);
    const TableRow *last = views.right.table()->m_rows.at(lastShown);
    QVERIFY(!last->m_cells.isEmpty());
    QStringList painted;
    for (const Cell *cell : last->m_cells)
        painted << cell->m_text + cell->m_textColor.name();
    QVERIFY2(filled() <= 2 * onScreen, qPrintable(QString::number(filled())));
    ResourceFixture::Views whole(&doc, QSize(600, 300));
    QStringList made;
    for (const Cell *cell : whole.rightRow(lastShown)->m_cells)
        made << cell->m_text + cell->m_textColor.name();
    QCOMPARE(painted, made);

    views.left.releaseRows();
    QVERIFY(views.right.table()->m_rows.isEmpty());
    QVERIFY(views.left.table()->m_rows.isEmpty());
    QCOMPARE(views.right.filledRowCount(), 0);
    views.refresh();
    QCOMPARE(views.right.table()->m_rows.size(), rows);
}

QTEST_MAIN(TestResourceStatusView)
#include "tst_resourcestatusview.moc"
