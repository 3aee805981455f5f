// The painted table base under the reports: placement, column resize and move with their
// limits, selection, tooltips with elided cells, and what reaches the screen.
#include "reportstesthost.h"

#include "reports/reportsview.h"

#include "document/customtable.h"
#include "testsupport/viewdriver.h"

#include <QGraphicsScene>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

// init gives each test function, and each data row of moveColumn, a fresh document and host, so a
// column dragged or a flag set in one does not reach the next. The numbers expected follow from
// the layout: a header of 40 px, rows of 30 px, and columns of 100 px except Start, which has 120
// px.
class TestCustomView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void placement();
    void resizeColumn();
    void moveColumn_data();
    void moveColumn();
    void selectionAndPaint();
    void elidedTextAndTooltip();
    void printingIgnoresScroll();
    void withoutHostStaysEmpty();

private:
    // A report of the tasks, with a long name to elide.
    void showTasks(ReportsView &view);
    // Declared before the host, which holds a bare pointer to it, so that the host is destroyed
    // first.
    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<ReportsTestHost> m_host;
};

void TestCustomView::initTestCase() { ReportsFixture::fillTitles(); }

void TestCustomView::init()
{
    m_doc = ProjectFixture::build(QStringLiteral("A task with a rather long name that cannot fit | days=2\n"
                                                 "Second | days=1\nThird | days=3\n"));
    m_host = std::make_unique<ReportsTestHost>(m_doc.get());
}

// The names choose the columns and their order, so they are set before the update that builds the
// table. With the three tasks of init this gives 100 + 100 + 120 + 100 = 420 px in width and 40 +
// 3 * 30 = 130 px in height, the figures the tests below count on.
void TestCustomView::showTasks(ReportsView &view)
{
    view.setDescribeAndNameList(QStringLiteral("All visible columns of tasks."), { "ID", "Task", "Start", "Duration" });
    view.updateReportsView(ReportsView::VisibleColumns);
}

void TestCustomView::placement()
{
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(800, 500);
    view.show();
    showTasks(view);
    // A small table sits in the middle of the view and follows a resize.
    const CustomTable *table = view.table();
    // Centred in 800 x 500, a table of 420 x 130 starts at (190, 185); after the resize to 1000 x
    // 700 it starts at (290, 285).
    QCOMPARE(table->m_width, 420.0);
    QCOMPARE(table->m_height, 130.0);
    QCOMPARE(QPointF(table->m_x, table->m_y), QPointF((800 - 420) / 2.0, (500 - 130) / 2.0));
    view.resize(1000, 700);
    QCOMPARE(QPointF(table->m_x, table->m_y), QPointF((1000 - 420) / 2.0, (700 - 130) / 2.0));
    // Heads, rows and cells keep scene positions of their own, so a resize must move them along
    // with the table. The first row starts under the 40 px header, and the third at 40 + 2 * 30 =
    // 100.
    QCOMPARE(table->m_rows.at(0)->m_cells.at(0)->m_pos, QPointF(table->m_x, table->m_y + 40));
    QCOMPARE(table->m_rows.at(2)->m_y, table->m_y + 100);
    // A table larger than the view: the scene grows by 30 and 62, the table sits at (15, 31).
    view.resize(300, 100);
    // 420 + 30 = 450 and 130 + 62 = 192; half of each margin lies before the table, which gives 15
    // and 31.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 450, 192));
    QCOMPARE(QPointF(table->m_x, table->m_y), QPointF(15, 31));
}

void TestCustomView::resizeColumn()
{
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(1000, 500);
    showTasks(view);
    view.show();
    CustomTable *table = view.table();
    const HeadItem *task = table->m_heads.at(1);
    // Taken before the drag, because the scene has to shrink by just as much as the column does.
    const double sceneWidth = scene.sceneRect().width();
    // The right edge of the Task column, halfway down the 40 px header. The press has to land on
    // this border to start a resize and not something else.
    const QPoint edge = view.mapFromScene(QPointF(task->m_pos.x() + task->m_width, table->m_y + 20));
    // Dragging far to the left stops the guide 30 px right of the column's left edge.
    ViewDriver::press(view.viewport(), edge);
    ViewDriver::move(view.viewport(), edge - QPoint(300, 0), Qt::LeftButton);
    ViewDriver::release(view.viewport(), edge - QPoint(300, 0));
    // The column goes from 100 to 30 px, not to the -200 the pointer asks for. The 70 px lost come
    // off the table and the scene, and the columns to the right, heads and cells alike, move up by
    // as much.
    QCOMPARE(task->m_width, 30.0);
    QCOMPARE(table->m_width, 420.0 - 70);
    QCOMPARE(table->m_heads.at(2)->m_pos.x(), task->m_pos.x() + 30);
    QCOMPARE(table->m_rows.at(0)->m_cells.at(2)->m_pos.x(), task->m_pos.x() + 30);
    QCOMPARE(scene.sceneRect().width(), sceneWidth - 70);

    // A right press during a drag cancels it.
    const QPoint edge2 = view.mapFromScene(QPointF(task->m_pos.x() + 30, table->m_y + 20));
    ViewDriver::press(view.viewport(), edge2);
    // Were the drag still alive at the release, the column would end up at 30 + 50 = 80 px.
    ViewDriver::move(view.viewport(), edge2 + QPoint(50, 0), Qt::LeftButton);
    ViewDriver::press(view.viewport(), edge2 + QPoint(50, 0), Qt::RightButton);
    ViewDriver::release(view.viewport(), edge2 + QPoint(50, 0));
    QCOMPARE(task->m_width, 30.0);
}

// The press is 50 px into the table, in the ID column. With dx = 340 the pointer is at 390, past
// the middle (370) of Duration, which runs from 320 to 420. With dx = 130 it is at 180, past the
// middle (150) of Task, which runs from 100 to 200.
void TestCustomView::moveColumn_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("less than 10 px moves nothing") << 8 << QStringList { "ID", "Task", "Start", "Duration" };
    QTest::newRow("right half of the last column puts it last")
        << 340 << QStringList { "Task", "Start", "Duration", "ID" };
    QTest::newRow("right half of the next column puts it after that")
        << 130 << QStringList { "Task", "ID", "Start", "Duration" };
}

void TestCustomView::moveColumn()
{
    QFETCH(int, dx);
    QFETCH(QStringList, order);
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(1000, 500);
    showTasks(view);
    view.show();
    const CustomTable *table = view.table();
    // 60 px down is the middle of the first row, below the header: a column can be moved by its
    // cells as well as by its head.
    const QPoint from = view.mapFromScene(QPointF(table->m_x + 50, table->m_y + 60));
    ViewDriver::press(view.viewport(), from);
    ViewDriver::move(view.viewport(), from + QPoint(dx, 0), Qt::LeftButton);
    ViewDriver::release(view.viewport(), from + QPoint(dx, 0));
    QStringList heads, cells;
    for (const HeadItem *head : table->m_heads)
        heads << head->m_name;
    QCOMPARE(heads, order);
    // The cells moved with their heads.
    const int id = order.indexOf(QStringLiteral("ID"));
    // The second task has the ID 2, so its text must be found wherever the ID column went, at the
    // same x as its head.
    QCOMPARE(table->m_rows.at(1)->m_cells.at(id)->m_text, QStringLiteral("2"));
    QCOMPARE(table->m_rows.at(1)->m_cells.at(id)->m_pos.x(), table->m_heads.at(id)->m_pos.x());
}

void TestCustomView::selectionAndPaint()
{
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(800, 400);
    showTasks(view);
    view.show();
    const CustomTable *table = view.table();
    // 85 px down falls in the second row, which runs from 70 to 100.
    const QPoint second = view.mapFromScene(QPointF(table->m_x + 250, table->m_y + 85));
    ViewDriver::click(view.viewport(), second);
    QCOMPARE(view.selectRow(), table->m_rows.at(1));

    const QImage image = view.viewport()->grab().toImage();
    image.save(QStringLiteral("/tmp/tst_customview.png"));
    const QPoint head = view.mapFromScene(QPointF(table->m_x + 5, table->m_y + 5));
    QCOMPARE(image.pixelColor(head), QColor(241, 241, 241));
    // The theme colour is translucent: it lies over the white viewport.
    const QColor theme = m_doc->themeColor(1);
    // Mixes one channel with white as the painter does: at an alpha of 0.5, a channel of 100 gives
    // 0.5 * 100 + 0.5 * 255 = 177.5, rounded to 178. The check below allows a difference of 1,
    // since the painter may round otherwise.
    const auto over = [&](int c) { return qRound(theme.alphaF() * c + (1 - theme.alphaF()) * 255); };
    // 3 px inside the corner of the selected row, clear of the grid lines and of the text.
    const QColor fill = image.pixelColor(view.mapFromScene(QPointF(table->m_x + 3, table->m_y + 73)));
    QVERIFY2(qAbs(fill.red() - over(theme.red())) <= 1 && qAbs(fill.green() - over(theme.green())) <= 1
            && qAbs(fill.blue() - over(theme.blue())) <= 1,
        qPrintable(fill.name()));
    // A grid line under the header, black, and the description in its orange above the table.
    QCOMPARE(image.pixelColor(view.mapFromScene(QPointF(table->m_x + 95, table->m_y + 40))), QColor(Qt::black));
    bool orange = false;
    const QPoint describe = view.mapFromScene(QPointF(table->m_x, table->m_y - 26));
    // Smoothed letters have few pixels of the pure colour and their place depends on the font, so
    // the strip above the table is searched until one pixel matches exactly.
    for (int x = describe.x(); x < describe.x() + 150 && !orange; ++x) {
        for (int y = describe.y(); y < describe.y() + 24 && !orange; ++y)
            orange = image.pixelColor(x, y) == CustomView::s_titleColor;
    }
    QVERIFY(orange);

    // A press below the last row clears the selection; another button keeps it.
    ViewDriver::click(view.viewport(), second, Qt::RightButton);
    QCOMPARE(view.selectRow(), table->m_rows.at(1));
    // The table ends at 130 px, so 200 px down is under the last row but still inside the view.
    ViewDriver::click(view.viewport(), view.mapFromScene(QPointF(table->m_x + 250, table->m_y + 200)));
    QCOMPARE(view.selectRow(), nullptr);

    // Heads without rows: the header band only.
    view.setDescribeAndNameList(QString(), { "ID" });
    // Kind 5 lists no rows. The pointer in table was taken before this update and is read again
    // below, so the view has to keep the same table object when it rebuilds.
    view.updateReportsView(5);
    const QImage empty = view.viewport()->grab().toImage();
    QCOMPARE(empty.pixelColor(view.mapFromScene(QPointF(table->m_x + 50, table->m_y + 20))), QColor(241, 241, 241));
    QCOMPARE(empty.pixelColor(view.mapFromScene(QPointF(table->m_x + 50, table->m_y + 41))), QColor(Qt::white));
}

void TestCustomView::elidedTextAndTooltip()
{
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(800, 400);
    showTasks(view);
    view.show();
    const Cell *name = view.table()->m_rows.at(0)->m_cells.at(1);
    const QString full = QStringLiteral("A task with a rather long name that cannot fit");
    QCOMPARE(name->m_text, full);
    // The cell keeps the whole text and is shortened to its width only for painting. The check
    // that this name really is too long for its column, ending in an ellipsis (U+2026), gives the
    // tooltip check below its point.
    const QString elided = TLDocument::getElidedText(full, int(name->m_width), view.font());
    QVERIFY(elided.endsWith(QChar(0x2026)));
    const QPoint at = view.mapFromScene(name->m_pos + QPointF(50, 15));
    QCOMPARE(ViewDriver::tooltip(view.viewport(), at), full);
}

void TestCustomView::printingIgnoresScroll()
{
    QGraphicsScene scene;
    ReportsView view(&scene, m_host.get());
    view.resize(200, 120);
    showTasks(view);
    view.show();
    // The view is smaller than the table, so it can scroll; at the far right, a drawing that
    // followed the scroll position would start with the first columns cut off.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    m_host->m_preview = true;
    QImage paper(600, 300, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&paper);
        view.drawCusomView(painter);
    }
    m_host->m_preview = false;
    // Plain scene coordinates: the header starts at (15, 31), every column is there.
    QCOMPARE(paper.pixelColor(20, 40), QColor(241, 241, 241));
    // 5 px inside the right end of the last head; the next check reads the black border just past
    // it, at 435.
    QCOMPARE(paper.pixelColor(15 + 420 - 5, 40), QColor(241, 241, 241));
    QCOMPARE(paper.pixelColor(15 + 420, 40), QColor(Qt::black));
}

// With a null host there is no table at all, and the calls that would otherwise use it (naming
// columns, update, resize, click and paint) must do nothing and not crash.
void TestCustomView::withoutHostStaysEmpty()
{
    QGraphicsScene scene;
    ReportsView view(&scene, nullptr);
    QCOMPARE(view.table(), nullptr);
    view.setDescribeAndNameList(QStringLiteral("x"), { "ID" });
    view.updateReportsView(0);
    view.resize(300, 200);
    ViewDriver::click(view.viewport(), QPoint(50, 50));
    QVERIFY(!view.viewport()->grab().isNull());
}

// Makes the QApplication that widgets need. The moc output is included below it because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCustomView)
#include "tst_customview.moc"
