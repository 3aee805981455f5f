// Link lines on offscreen renders: the direct route and the route around the
// predecessor, up and down, with their arrow heads, every dash style, the pen width,
// and no lines to or from hidden tasks.
#include "chartfixture.h"

#include <QScrollBar>
#include <QtTest>

using ChartFixture::addTask;
using ChartFixture::day;
using ChartFixture::link;
using ChartFixture::render;

namespace {

bool black(const QImage &image, double x, double y)
{
    const QColor c = image.pixelColor(int(x), int(y));
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// Aliased lines on half pixels land on either neighbour.
bool blackNear(const QImage &image, double x, double y)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (black(image, x + dx, y + dy))
                return true;
        }
    }
    return false;
}

} // namespace

class TestChartLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ChartFixture::fillVocabulary(); }

    void init()
    {
        m_doc.reset(new TLDocument);
        m_chart.reset(new GanttGraphicsView);
        m_chart->resize(1400, 300);
    }
    void cleanup()
    {
        m_chart.reset();
        m_doc.reset();
    }

    // Row 0 and row 1; the successor is the task in the lower or upper row.
    void routes_data()
    {
        QTest::addColumn<bool>("successorBelow");
        QTest::addColumn<bool>("around");
        QTest::newRow("direct, down") << true << false;
        QTest::newRow("direct, up") << false << false;
        QTest::newRow("around, down") << true << true;
        QTest::newRow("around, up") << false << true;
    }
    void routes()
    {
        QFETCH(bool, successorBelow);
        QFETCH(bool, around);
        const unsigned int succStart = around ? day(9) : day(12);
        TLTaskInfo *first = addTask(*m_doc, 1, successorBelow ? day(8) : succStart, successorBelow ? day(11) : day(14));
        TLTaskInfo *second
            = addTask(*m_doc, 2, successorBelow ? succStart : day(8), successorBelow ? day(14) : day(11));
        TLTaskInfo *pred = successorBelow ? first : second;
        TLTaskInfo *succ = successorBelow ? second : first;
        link(pred, succ);
        ChartFixture::layout(*m_doc);
        m_chart->setDocument(m_doc.data());
        const QImage image = render(*m_chart);

        const double xs = pred->BarBegin.x() + pred->CountWidth;
        const double yP = pred->BarBegin.y() + 8;
        const double xe = succ->BarBegin.x();
        const double top = succ->BarBegin.y();
        QVERIFY2(blackNear(image, xs + 3, yP), "no line leaves the predecessor's end");
        if (around) {
            QVERIFY(xe < xs);
            const int h = int(m_doc->m_rowColumn->getRowHeightByPos(m_doc->getPosByID(pred->ID), true)) / 2;
            const double edge = successorBelow ? yP + h : yP - h;
            QVERIFY2(blackNear(image, xs + 6, (yP + edge) / 2), "no turn right of the predecessor");
            QVERIFY2(blackNear(image, (xs + xe) / 2, edge), "no run along the predecessor's row edge");
        } else {
            QVERIFY2(blackNear(image, (xs + xe) / 2, yP), "no straight run along the bar's middle");
        }
        if (successorBelow) {
            QVERIFY2(blackNear(image, xe + 4.5, top - 6), "no leg down into the successor");
            // The arrow head points down with its tip on the bar's top.
            QVERIFY2(black(image, xe + 4.5 - 3, top - 4), "no arrow head");
            QVERIFY(!black(image, xe + 4.5 - 3, top - 12));
        } else {
            QVERIFY2(blackNear(image, xe + 4.5, top + 22), "no leg up into the successor");
            QVERIFY2(black(image, xe + 2, top + 19), "no arrow head");
            QVERIFY(!black(image, xe - 3, top + 21));
        }
    }

    // Styles 1 to 22 leave gaps in a long straight run; 0 is solid; 23 still draws.
    void dashStyles_data()
    {
        QTest::addColumn<int>("style");
        for (int style = 0; style < 24; ++style)
            QTest::newRow(qPrintable(QStringLiteral("style %1").arg(style))) << style;
    }
    void dashStyles()
    {
        QFETCH(int, style);
        TLTaskInfo *pred = addTask(*m_doc, 1, day(2), day(3));
        TLTaskInfo *succ = addTask(*m_doc, 2, day(22), day(23));
        link(pred, succ);
        ChartFixture::layout(*m_doc, TLTaskInfo::Week, 0, 60);
        m_doc->setLineindex(style);
        m_chart->setDocument(m_doc.data());
        const QImage image = render(*m_chart);
        const int y = int(pred->BarBegin.y() + 8);
        int on = 0;
        int off = 0;
        const int from = int(pred->BarEnd.x()) + 2;
        const int to = int(succ->BarBegin.x());
        QVERIFY(to - from > 600);
        for (int x = from; x < to; ++x)
            (black(image, x, y) ? on : off) += 1;
        QVERIFY2(on > 0, "nothing drawn");
        if (style == 0)
            QCOMPARE(off, 0);
        else if (style < 23)
            QVERIFY2(off > 0, "no gaps");
    }

    void penWidthIsWhole()
    {
        TLTaskInfo *pred = addTask(*m_doc, 1, day(8), day(9));
        TLTaskInfo *succ = addTask(*m_doc, 2, day(15), day(16));
        link(pred, succ);
        ChartFixture::layout(*m_doc);
        m_chart->setDocument(m_doc.data());
        const double x = (pred->BarEnd.x() + succ->BarBegin.x()) / 2;
        const double y = pred->BarBegin.y() + 8;
        auto thickness = [&](double width) {
            m_doc->setlinewidth(width);
            const QImage image = render(*m_chart);
            int n = 0;
            for (int dy = -4; dy <= 4; ++dy)
                n += black(image, x, y + dy) ? 1 : 0;
            return n;
        };
        QCOMPARE(thickness(1.9), 1);
        QCOMPARE(thickness(3.0), 3);
    }

    // Collapsing a summary hides the links to and from its sub-tasks.
    void noLinksToHiddenTasks()
    {
        TLTaskInfo *pred = addTask(*m_doc, 1, day(8), day(9));
        TLTaskInfo *summary = addTask(*m_doc, 2, day(10), day(12));
        TLTaskInfo *child = addTask(*m_doc, 3, day(10), day(12), 2);
        link(pred, child);
        ChartFixture::layout(*m_doc);
        m_chart->setDocument(m_doc.data());
        const double y = pred->BarBegin.y() + 8;
        QVERIFY(blackNear(render(*m_chart), pred->BarEnd.x() + 3, y));
        QVERIFY(m_doc->collapseTaskInfo(summary));
        m_doc->invalidateRows();
        m_doc->layoutAll();
        m_chart->updateSceneRect();
        QVERIFY(!blackNear(render(*m_chart), pred->BarEnd.x() + 3, y));
    }

    // A link that passes the screen with both ends outside it is still drawn, and one
    // whose rows lie elsewhere is not looked at as a row of the screen.
    void linkPassingTheScreen()
    {
        TLTaskInfo *pred = addTask(*m_doc, 1, day(8), day(9));
        for (int i = 2; i < 40; ++i)
            addTask(*m_doc, i, day(8), day(9));
        TLTaskInfo *succ = addTask(*m_doc, 40, day(15), day(16));
        link(pred, succ);
        ChartFixture::layout(*m_doc);
        m_chart->setDocument(m_doc.data());
        m_chart->show();
        m_chart->verticalScrollBar()->setValue(400);
        QCOMPARE(m_chart->vScrollValue(), 400);
        const double leg = succ->BarBegin.x() + 4.5;
        QVERIFY(blackNear(render(*m_chart), leg, 150));
    }

private:
    QScopedPointer<TLDocument> m_doc;
    QScopedPointer<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestChartLinks)
#include "tst_chartlinks.moc"
