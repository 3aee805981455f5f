// Link lines on offscreen renders: the direct route and the route around the
// predecessor, up and down, with their arrow heads, every dash style, the pen width,
// and no lines to or from hidden tasks.
#include "chartfixture.h"

#include <QScrollBar>
#include <QtTest>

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
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
    }

    void init()
    {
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
        // The predecessor runs 8 to 11 January; the successor starts after it or before its end.
        const QString predLine = QStringLiteral("Pred | start=2024-01-08 | finish=2024-01-11");
        const QString succLine = QStringLiteral("Succ | start=%1 | finish=2024-01-14 | after=%2")
                                     .arg(around ? QStringLiteral("2024-01-09") : QStringLiteral("2024-01-12"));
        m_doc = ChartFixture::build(successorBelow ? predLine + QLatin1Char('\n') + succLine.arg(1)
                                                   : succLine.arg(2) + QLatin1Char('\n') + predLine);
        TLTaskInfo *pred = m_doc->getTaskInfoByName(QStringLiteral("Pred"));
        TLTaskInfo *succ = m_doc->getTaskInfoByName(QStringLiteral("Succ"));
        if (around) {
            // The full reschedule puts a successor behind its predecessor; one that starts
            // before the predecessor ends comes from a file whose link has a lead, which
            // the plan keeps as the file has it. Only the bars are laid from those dates.
            succ->Start = ChartFixture::day(9);
            m_doc->layoutAll();
        }
        m_chart->setDocument(m_doc.get());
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
        m_doc = ChartFixture::build(QStringLiteral("Pred | start=2024-01-02 | finish=2024-01-03\n"
                                                   "Succ | start=2024-01-22 | finish=2024-01-23 | after=1"));
        TLTaskInfo *pred = m_doc->getTaskInfoByID(1);
        TLTaskInfo *succ = m_doc->getTaskInfoByID(2);
        m_doc->setLineindex(style);
        m_chart->setDocument(m_doc.get());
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
        m_doc = ChartFixture::build(QStringLiteral("Pred | start=2024-01-08 | finish=2024-01-09\n"
                                                   "Succ | start=2024-01-15 | finish=2024-01-16 | after=1"));
        TLTaskInfo *pred = m_doc->getTaskInfoByID(1);
        TLTaskInfo *succ = m_doc->getTaskInfoByID(2);
        m_chart->setDocument(m_doc.get());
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
        m_doc = ChartFixture::build(QStringLiteral("Pred     | start=2024-01-08 | finish=2024-01-09\n"
                                                   "Summary\n"
                                                   "  Child  | start=2024-01-10 | finish=2024-01-12 | after=1"));
        TLTaskInfo *pred = m_doc->getTaskInfoByID(1);
        TLTaskInfo *summary = m_doc->getTaskInfoByID(2);
        m_chart->setDocument(m_doc.get());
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
        QString plan = QStringLiteral("First | start=2024-01-08 | finish=2024-01-09\n");
        for (int i = 2; i < 40; ++i)
            plan += QStringLiteral("T%1 | start=2024-01-08 | finish=2024-01-09\n").arg(i);
        plan += QStringLiteral("Last | start=2024-01-15 | finish=2024-01-16 | after=1");
        m_doc = ChartFixture::build(plan);
        TLTaskInfo *succ = m_doc->getTaskInfoByID(40);
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        m_chart->verticalScrollBar()->setValue(400);
        QCOMPARE(m_chart->vScrollValue(), 400);
        const double leg = succ->BarBegin.x() + 4.5;
        QVERIFY(blackNear(render(*m_chart), leg, 150));
    }

    // The long links the chart keeps between paints follow an edit committed as a step,
    // and its undo.
    void longLinkFollowsEditsAndUndo()
    {
        QString plan;
        for (int i = 1; i <= 200; ++i)
            plan += QStringLiteral("T%1 | start=2024-01-08 | finish=2024-01-09\n").arg(i);
        m_doc = ChartFixture::build(plan);
        TLTaskInfo *first = m_doc->getTaskInfoByID(1);
        TLTaskInfo *last = m_doc->getTaskInfoByID(200);
        last->Start = ChartFixture::day(15);
        last->Finish = ChartFixture::day(16);
        m_doc->layoutAll();
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        m_chart->verticalScrollBar()->setValue(3000);
        const double leg = last->BarBegin.x() + 4.5;
        QVERIFY(!blackNear(render(*m_chart), leg, 150));

        ActionManager::preUndoAction(m_doc.get(), 12, 0x2);
        ActionManager::addChangeTaskInfo(first);
        ActionManager::addChangeTaskInfo(last);
        first->Depends.append(last->ID);
        last->Predecessors.append(first->ID);
        ActionManager::addUndoAction();
        QVERIFY(blackNear(render(*m_chart), leg, 150));

        m_doc->m_actionManager.undo();
        QVERIFY(m_doc->getTaskInfoByID(1)->Depends.isEmpty());
        QVERIFY(!blackNear(render(*m_chart), leg, 150));
    }

private:
    std::unique_ptr<TLDocument> m_doc;
    QScopedPointer<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestChartLinks)
#include "tst_chartlinks.moc"
