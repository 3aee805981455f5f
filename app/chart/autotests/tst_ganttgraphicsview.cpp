// The chart widget on offscreen renders: scrolling beside the grid, the bars by kind
// and colour, non-working time, the today line, and that painting leaves the document
// as it was and never keeps itself busy.
#include "chartfixture.h"

#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "tlversion.h"
#include "widgets/clock.h"

#include <QMimeData>

#include <QScrollBar>
#include <QtTest>
#include <functional>

using ChartFixture::day;
using ChartFixture::render;

namespace {

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

// A colour with its alpha as it shows over white.
QColor overWhite(const QColor &c)
{
    const double a = c.alphaF();
    return QColor(
        int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

QColor at(const QImage &image, double x, double y) { return image.pixelColor(int(x), int(y)); }

} // namespace

class TestGanttGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        Clock::setNow(QDateTime(QDate(2024, 1, 17), QTime(10, 0)));
    }

    void init()
    {
        m_doc = std::make_unique<TLDocument>();
        m_chart.reset(new GanttGraphicsView);
        m_chart->resize(900, 400);
    }

    void cleanup()
    {
        m_chart.reset();
        m_doc.reset();
    }

    void emptyDocumentHasNoHeight()
    {
        QSignalSpy heights(m_chart.data(), &GanttGraphicsView::sceneHeightChanged);
        m_chart->setDocument(m_doc.get());
        QCOMPARE(m_chart->sceneRect().height(), 0.0);
        QCOMPARE(heights.last().at(0).toInt(), 0);
        render(*m_chart); // nothing to paint, nothing to fail
    }

    // The chart's vertical bar and the grid's follow each other without echoing for
    // ever; the horizontal bar is the chart's own.
    void sharesVerticalScrollKeepsHorizontal()
    {
        buildRows(40, [](int i) { return 2 + i % 3; });
        m_chart->setDocument(m_doc.get());
        m_chart->updateGtGraphicsView();
        m_chart->show();
        QScrollBar grid(Qt::Vertical);
        QScrollBar gridHorizontal(Qt::Horizontal);
        grid.setRange(0, 10000);
        connect(&grid, &QScrollBar::valueChanged, m_chart.data(), &GanttGraphicsView::followVerticalScroll);
        connect(m_chart.data(), &GanttGraphicsView::verticalScrollChanged, &grid, &QScrollBar::setValue);
        QSignalSpy followed(m_chart.data(), &GanttGraphicsView::verticalScrollChanged);

        m_chart->verticalScrollBar()->setValue(120);
        QCOMPARE(grid.value(), 120);
        QCOMPARE(m_chart->vScrollValue(), 120);
        grid.setValue(200);
        QCOMPARE(m_chart->verticalScrollBar()->value(), 200);
        QCOMPARE(m_chart->vScrollValue(), 200);
        QCOMPARE(followed.count(), 2);

        m_chart->horizontalScrollBar()->setValue(50);
        QCOMPARE(m_chart->hScrollValue(), 50);
        QCOMPARE(gridHorizontal.value(), 0);
        QCOMPARE(grid.value(), 200);

        // The rows move with the vertical value, the header does not.
        const QImage scrolled = render(*m_chart);
        QVERIFY(near(at(scrolled, 300, 2), QColor(241, 241, 241)));
        const TLTaskInfo *row10 = m_doc->getTaskInfoByRow(10);
        const double y = row10->BarBegin.y() - 200 + 8;
        const double x = row10->BarBegin.x() - 50 + row10->CountWidth / 2;
        QVERIFY(near(at(scrolled, x, y), m_doc->themeColor(2)));
    }

    // The zoom buttons show while the pointer is over the chart; a horizontal scroll
    // counts as that.
    void zoomButtonsAppearOnHorizontalScroll()
    {
        buildRows(3, [](int) { return 30; });
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.data()));
        QVERIFY(!m_chart->verticalScrollBar()->isVisible());
        const int v = m_chart->width();
        QVERIFY(!near(at(render(*m_chart), v - 36, 10), QColor(115, 115, 115)));
        m_chart->horizontalScrollBar()->setValue(20);
        const QImage image = render(*m_chart);
        QVERIFY(near(at(image, v - 36, 10), QColor(115, 115, 115)));
        QVERIFY(near(at(image, v - 16, 8), QColor(115, 115, 115)));
        QVERIFY(near(at(image, v - 38, 14), Qt::white));
    }

    // The ribbon's dark style darkens the header and shades non-working days in its own
    // colour on the day scale.
    void darkStyle()
    {
        buildRows(3, [](int) { return 3; });
        m_chart->setDocument(m_doc.get());
        GanttGraphicsView::setDarkStyle(true);
        const QImage image = render(*m_chart);
        GanttGraphicsView::setDarkStyle(false);
        QVERIFY(near(at(image, 300, 2), QColor(72, 70, 70)));
        const double sunday = m_doc->m_taskCollection->positionFromSecs(day(14, 12));
        QVERIFY(near(at(image, sunday, m_doc->getRowYByRow(1, false) + 3), QColor(211, 201, 191)));
        QVERIFY(near(at(render(*m_chart), 300, 2), QColor(241, 241, 241)));
    }

    void firstFullRefreshPutsVerticalBarAtZero()
    {
        buildRows(40, [](int) { return 4; });
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        GanttGraphicsView::s_isSetVerBarZero = true;
        m_chart->verticalScrollBar()->setValue(100);
        m_chart->updateGtGraphicsView();
        QCOMPARE(m_chart->vScrollValue(), 0);
        m_chart->verticalScrollBar()->setValue(100);
        m_chart->updateGtGraphicsView();
        QCOMPARE(m_chart->vScrollValue(), 100);
    }

    // A document newly shown is painted before its late dates are counted: the critical
    // bars of that first frame count their own rows, the rest follow once it is out, and
    // then every task holds what a full count gives.
    void newlyShownDocumentCountsLateDatesAfterItsFirstPaint()
    {
        m_doc = ChartFixture::build(
            QStringLiteral("A | days=2\nB | after=1 | days=3\nC | days=1\nD | after=2 | days=1\n"));
        m_doc->setShowCritical();
        m_chart->setDocument(m_doc.get());
        m_chart->updateGtGraphicsView();
        QVERIFY(m_doc->lateDatesDue());
        QTest::qWait(20);
        QVERIFY2(m_doc->lateDatesDue(), "counted before the first paint");
        const QImage first = render(*m_chart);
        QCoreApplication::processEvents();
        QVERIFY(!m_doc->lateDatesDue());
        const auto lateState = [this] {
            QString text;
            for (const TLTaskInfo *t : m_doc->taskList())
                text += QStringLiteral("%1 %2 %3 %4;")
                            .arg(t->LateStart)
                            .arg(t->LateFinish)
                            .arg(t->CriticalPath)
                            .arg(t->LateSlack);
            return text;
        };
        const QString counted = lateState();
        m_doc->updateAllTaskEarlyLate();
        QCOMPARE(counted, lateState());
        QCOMPARE(first, render(*m_chart));
    }

    // So are the completed parts of its bars: the first frame counts those of the rows it
    // shows, the rest follow once it is out, and a save made before then writes them counted.
    void newlyShownDocumentCountsCompletedPartsAfterItsFirstPaint()
    {
        QString lines;
        for (int i = 0; i < 60; ++i)
            lines += QStringLiteral("T%1 | start=2024-01-%2 | days=%3 | pct=%4\n")
                         .arg(i)
                         .arg(8 + i % 12, 2, 10, QLatin1Char('0'))
                         .arg(2 + i % 7)
                         .arg(10 + i % 9 * 10);
        m_doc = ChartFixture::build(lines);
        m_chart->setDocument(m_doc.get());
        for (TLTaskInfo *t : m_doc->taskList())
            t->FirstWidth = -1.0; // as nothing counts it
        m_chart->updateGtGraphicsView();
        QVERIFY(m_doc->firstWidthsDue());
        // The undo history's copies wait for them too, as the window asks for them on opening.
        m_doc->m_actionManager.fillShadowWhenIdle();
        QCoreApplication::processEvents();
        QVERIFY(m_doc->m_actionManager.m_taskShadow.entries().isEmpty());
        const QImage first = render(*m_chart);
        QVERIFY(m_doc->firstWidthsDue());
        QVERIFY(m_doc->getTaskInfoAt(0)->FirstWidth > 0.0);
        QCOMPARE(m_doc->getTaskInfoAt(59)->FirstWidth, -1.0);

        QCoreApplication::processEvents();
        QVERIFY(!m_doc->firstWidthsDue());
        const auto widths = [this] {
            QVector<double> all;
            for (const TLTaskInfo *t : m_doc->taskList())
                all.append(t->FirstWidth);
            return all;
        };
        const QVector<double> counted = widths();
        QTRY_COMPARE(m_doc->m_actionManager.m_taskShadow.entries().size(), 60);
        for (const TLTaskInfo *t : m_doc->taskList())
            QCOMPARE(m_doc->m_actionManager.m_taskShadow.entries().value(t->ID).task->FirstWidth, t->FirstWidth);
        m_doc->layoutAll();
        QCOMPARE(counted, widths());
        QVERIFY(m_doc->getTaskInfoAt(59)->FirstWidth > 0.0);
        QCOMPARE(first, render(*m_chart));

        const QByteArray saved = m_doc->documentXml();
        for (TLTaskInfo *t : m_doc->taskList())
            t->FirstWidth = -1.0;
        m_doc->deferFirstWidths();
        QCOMPARE(m_doc->documentXml(), saved);
        QCOMPARE(counted, widths());
    }

    // Plain bar with its completed part, summary bracket, both milestone kinds, split
    // segments and a baseline, each where the library laid it out.
    void barsByKind()
    {
        m_doc = ChartFixture::build(QStringLiteral("Plain    | start=2024-01-08 | days=5 | pct=40\n"
                                                   "Summary\n"
                                                   "  Child  | start=2024-01-08 | days=5\n"
                                                   "Mark     | start=2024-01-10 | finish=2024-01-10\n"
                                                   "WithBar  | start=2024-01-08 | finish=2024-01-12 | milestone\n"
                                                   "Split    | start=2024-01-08 | days=5 | pct=50\n"));
        TLTaskInfo *plain = task(1);
        TLTaskInfo *summary = task(2);
        TLTaskInfo *mark = task(4);
        TLTaskInfo *withBar = task(5);
        TLTaskInfo *split = task(6);
        plain->BaseLinePointxBegin = day(9);
        plain->BaseLinePointxEnd = day(12);
        split->SplitPointList = { day(11), day(10) }; // unsorted on purpose
        m_chart->setDocument(m_doc.get());
        // Shown first: a resize may widen the axis, painting must change nothing.
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.data()));
        const QByteArray before = m_doc->documentXml();
        const QImage image = render(*m_chart);
        const QColor bar = m_doc->themeColor(2);
        const QColor done = m_doc->themeColor(4);
        const QColor diamond = m_doc->themeColor(7);

        double y = plain->BarBegin.y() + 8;
        QVERIFY(plain->FirstWidth > 10);
        QVERIFY(near(at(image, plain->BarBegin.x() + plain->FirstWidth / 2, y), done));
        QVERIFY(near(at(image, plain->BarBegin.x() + plain->FirstWidth + 10, y), bar));
        QVERIFY(near(at(image, plain->BarBegin.x() + 100, plain->BarBegin.y() + 20), Qt::gray));

        // The bracket: full height at its ends, 11 px in the middle.
        y = summary->BarBegin.y();
        const double middle = summary->BarBegin.x() + summary->CountWidth / 2;
        QVERIFY(near(at(image, middle, y + 5), bar));
        QVERIFY(!near(at(image, middle, y + 14), bar));
        QVERIFY(near(at(image, summary->BarBegin.x() + 1, y + 14), bar));

        // A zero-length task is a diamond right of its begin; it is not marked in the model.
        QVERIFY(near(at(image, mark->BarBegin.x() + 7.5, mark->BarBegin.y() + 8), diamond));
        QVERIFY(!mark->Milestone);
        QVERIFY(near(at(image, withBar->BarBegin.x() + withBar->CountWidth / 2, withBar->BarBegin.y() + 8), diamond));
        QVERIFY(near(at(image, withBar->BarBegin.x() + 5, withBar->BarBegin.y() + 8), bar));

        // Split: the gap (Wednesday) is empty, half the working length is done.
        const TLTaskCollection *c = m_doc->m_taskCollection;
        const double gapStart = c->positionFromSecs(day(10));
        const double gapEnd = c->positionFromSecs(day(11));
        y = split->BarBegin.y() + 8;
        QVERIFY(!near(at(image, (gapStart + gapEnd) / 2, y), bar));
        QVERIFY(!near(at(image, (gapStart + gapEnd) / 2, y), done));
        QVERIFY(near(at(image, split->BarBegin.x() + 5, y), done));
        QVERIFY(near(at(image, split->BarEnd.x() - 5, y), bar));
        QCOMPARE(split->PreSplitPointList, QList<unsigned int>());

        QCOMPARE(m_doc->documentXml(), before);
    }

    // A split bar half done, four days of work from Monday 8 January with a gap over Tuesday
    // and Wednesday: its completed part ends with Thursday, two working days in, the gap no
    // work and the weekend neither.
    void splitBarShowsItsProgressInWorkingTime()
    {
        m_doc = ChartFixture::build(
            QStringLiteral("Split | start=2024-01-08 | finish=2024-01-16 | split=2024-01-09..2024-01-11 | pct=50"));
        TLTaskInfo *split = task(1);
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.data()));
        const QImage image = render(*m_chart);
        const QColor bar = m_doc->themeColor(2);
        const QColor done = m_doc->themeColor(4);
        const TLTaskCollection *c = m_doc->m_taskCollection;
        const auto middleOf
            = [c](int d) { return (c->positionFromSecs(day(d)) + c->positionFromSecs(day(d + 1))) / 2; };
        const double y = split->BarBegin.y() + 8;
        QVERIFY(near(at(image, middleOf(8), y), done));
        QVERIFY(!near(at(image, middleOf(10), y), done));
        QVERIFY(near(at(image, middleOf(11), y), done));
        QVERIFY(near(at(image, middleOf(12), y), bar));
        QVERIFY(near(at(image, middleOf(15), y), bar));
    }

    void criticalAndDelayedColours_data()
    {
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("critical") << true << false << QColor(QStringLiteral("#f78a88"));
        QTest::newRow("delayed") << false << true << QColor(Qt::gray);
        QTest::newRow("both: delayed wins") << true << true << QColor(Qt::gray);
    }
    void criticalAndDelayedColours()
    {
        QFETCH(bool, critical);
        QFETCH(bool, delayed);
        QFETCH(QColor, colour);
        // Today is 17 January: a task from the 8th with nothing done is behind.
        m_doc = ChartFixture::build(QStringLiteral("Late     | start=2024-01-08 | days=4\n"
                                                   "Summary\n"
                                                   "  Child  | start=2024-01-18 | days=4\n"
                                                   "Other    | start=2024-01-18 | days=4\n"));
        TLTaskInfo *late = task(1);
        TLTaskInfo *summary = task(2);
        TLTaskInfo *other = task(4);
        // The late dates set the flags; the test decides them.
        for (TLTaskInfo *t : m_doc->taskList())
            t->CriticalPath = false;
        late->CriticalPath = summary->CriticalPath = critical;
        m_doc->m_showCritical = true;
        m_doc->m_showDelayed = delayed;
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.data()));
        const QColor theme = m_doc->themeColor(2);
        const QByteArray before = m_doc->documentXml();
        const QImage image = render(*m_chart);
        QVERIFY(near(at(image, late->BarBegin.x() + 20, late->BarBegin.y() + 8), colour));
        if (critical && !delayed)
            QVERIFY(near(at(image, summary->BarBegin.x() + 30, summary->BarBegin.y() + 5), colour));
        QVERIFY(near(at(image, other->BarBegin.x() + 20, other->BarBegin.y() + 8), theme));
        QCOMPARE(m_doc->themeColor(2), theme);
        QCOMPARE(m_doc->documentXml(), before);
    }

    void selectedBarOutlinedOnScreenNotInPrint()
    {
        m_doc = ChartFixture::build(QStringLiteral("Task | start=2024-01-08 | days=5"));
        TLTaskInfo *task = this->task(1);
        task->Highlighted = true;
        m_chart->setDocument(m_doc.get());
        const QImage image = render(*m_chart);
        const QColor frame = m_doc->themeColor(3);
        QVERIFY(near(at(image, task->BarBegin.x() + 20, task->BarBegin.y()), frame));
        // The band behind the selected row.
        QVERIFY(near(at(image, task->BarBegin.x() + 30, task->BarBegin.y() - 4), overWhite(m_doc->themeColor(1))));

        QImage page(900, 400, QImage::Format_ARGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        m_chart->paintForPrint(painter);
        painter.end();
        QVERIFY(!near(at(page, task->BarBegin.x() + 20, task->BarBegin.y()), frame));
        QVERIFY(near(at(page, task->BarBegin.x() + 20, task->BarBegin.y() + 8), m_doc->themeColor(2)));
    }

    // Week, day and hour scales shade what is not working time.
    void nonWorkingTimeShaded_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("width");
        QTest::addColumn<unsigned int>("offTime");
        QTest::addColumn<unsigned int>("workTime");
        QTest::newRow("week scale: Saturday") << int(TLTaskInfo::Month) << 100 << day(13, 12) << day(10, 12);
        QTest::newRow("day scale: Sunday") << int(TLTaskInfo::Week) << 60 << day(14, 12) << day(10, 12);
        QTest::newRow("hour scale: lunch") << int(TLTaskInfo::Day) << 20 << day(9, 12) << day(9, 9);
    }
    void nonWorkingTimeShaded()
    {
        QFETCH(int, major);
        QFETCH(int, width);
        QFETCH(unsigned int, offTime);
        QFETCH(unsigned int, workTime);
        buildRows(4, [](int) { return 3; });
        ChartFixture::layout(*m_doc, major, 0, width);
        m_chart->setDocument(m_doc.get());
        const QImage image = render(*m_chart);
        const TLTaskCollection *c = m_doc->m_taskCollection;
        // Above the bars of the last row, inside the rows' band.
        const double y = m_doc->getRowYByRow(2, false) + 3;
        auto sceneX = [&](unsigned int t) {
            // Clock times on the hour scale: the shading follows the clock, not task time.
            if (major == TLTaskInfo::Day)
                return c->hourPositionFromSecs(t) + 10;
            return c->positionFromSecs(t) + 3;
        };
        QVERIFY2(near(at(image, sceneX(offTime), y), m_doc->themeColor(5)), "non-working time not shaded");
        QVERIFY2(!near(at(image, sceneX(workTime), y), m_doc->themeColor(5)), "working time shaded");
    }

    // A day from half past eight shades the first half of its 8 o'clock cell only.
    void halfHourWindowShadesHalfACell()
    {
        buildRows(4, [](int) { return 3; });
        m_doc->clearDayTimes();
        m_doc->m_dayTimes.append(new TLDayTime(8 * 3600 + 1800, 12 * 3600));
        m_doc->m_dayTimes.append(new TLDayTime(13 * 3600, 17 * 3600 + 1800));
        ChartFixture::layout(*m_doc, TLTaskInfo::Day, 0, 20);
        m_chart->setDocument(m_doc.get());
        const QImage image = render(*m_chart);
        const double y = m_doc->getRowYByRow(2, false) + 3;
        const double eight = m_doc->m_taskCollection->hourPositionFromSecs(day(9, 8));
        QVERIFY2(near(at(image, eight + 4, y), m_doc->themeColor(5)), "8:12 not shaded");
        QVERIFY2(!near(at(image, eight + 15, y), m_doc->themeColor(5)), "8:45 shaded");
    }

    // A damaged file may carry a unit width of 0: the scale paints nothing sensible, but
    // painting ends and divides by nothing.
    void zeroUnitWidthStillPaints()
    {
        buildRows(3, [](int) { return 3; });
        ChartFixture::layout(*m_doc, TLTaskInfo::Month, 0, 0);
        m_chart->setDocument(m_doc.get());
        m_chart->showToDayLine();
        const QImage image = render(*m_chart);
        QVERIFY(!image.isNull());
        ChartFixture::layout(*m_doc, TLTaskInfo::Day, 0, 0);
        m_chart->updateInterfaceUinit();
        QVERIFY(!render(*m_chart).isNull());
    }

    void todayLine()
    {
        m_doc = ChartFixture::build(QStringLiteral("Long | start=2024-01-08 | finish=2024-01-26"));
        m_chart->setDocument(m_doc.get());
        double x = m_doc->m_taskCollection->positionFromSecs(day(17, 12));
        QVERIFY(!near(at(render(*m_chart), x, 200), Qt::red));
        m_chart->showToDayLine();
        QVERIFY(m_chart->isTodayLineShown());
        // Showing the line rolls to today.
        x -= m_chart->hScrollValue();
        QVERIFY(near(at(render(*m_chart), x, 200), Qt::red));
        QVERIFY(near(at(render(*m_chart), x, 10), Qt::red));
    }

    // The edge scroll of a link being drawn runs on a timer: a paint never moves a
    // scroll bar, and the timer stops at the end of the bar or off the edge.
    void edgeScrollNeverLoops()
    {
        buildRows(2, [](int) { return 1; });
        ChartFixture::layout(*m_doc, TLTaskInfo::Week, 0, 100);
        m_doc->m_taskCollection->updateTooSmallTotalWidth(3000, TLTaskInfo::Day);
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QScrollBar *h = m_chart->horizontalScrollBar();
        QVERIFY(h->maximum() > 10);
        h->setMaximum(qMin(h->maximum(), 10));
        m_chart->beginLinkDrag(QPointF(50, 60));
        m_chart->moveLinkDrag(QPointF(m_chart->width() + 5, 60));
        QVERIFY(m_chart->isEdgeScrolling());
        for (int i = 0; i < 5; ++i)
            render(*m_chart);
        QCOMPARE(m_chart->hScrollValue(), 0);
        QTRY_COMPARE(m_chart->hScrollValue(), h->maximum());
        QTRY_VERIFY(!m_chart->isEdgeScrolling());
        m_chart->moveLinkDrag(QPointF(-5, 60));
        QVERIFY(m_chart->isEdgeScrolling());
        m_chart->moveLinkDrag(QPointF(100, 60));
        QVERIFY(!m_chart->isEdgeScrolling());
        m_chart->endLinkDrag();
    }

    void dropsOfLibraryItemsAndText()
    {
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.data()));
        QMimeData item;
        item.setData(QStringLiteral("tavlo/library-item"), "x");
        // Moves go to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &item, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_chart->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &item, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_chart->viewport(), &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::MoveAction);
        QMimeData text;
        text.setText(QStringLiteral("/tmp/plan.tlpx"));
        QDragMoveEvent textMove(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_chart->viewport(), &textMove);
        QVERIFY(textMove.isAccepted());

        bool seen = false;
        connect(m_chart.data(), &GanttGraphicsView::dropped, this, [&](QDropEvent *, bool *handled) {
            seen = true;
            *handled = true;
        });
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_chart->viewport(), &drop);
        QVERIFY(seen);
        QVERIFY(drop.isAccepted());
    }

private:
    TLTaskInfo *task(unsigned int id) const { return m_doc->getTaskInfoByID(id); }
    // n tasks from 8 January, each as long as days(i) working days.
    void buildRows(int n, const std::function<int(int)> &days)
    {
        QString plan;
        for (int i = 1; i <= n; ++i)
            plan += QStringLiteral("T%1 | start=2024-01-08 | days=%2\n").arg(i).arg(days(i));
        m_doc = ChartFixture::build(plan);
    }

    std::unique_ptr<TLDocument> m_doc;
    QScopedPointer<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestGanttGraphicsView)
#include "tst_ganttgraphicsview.moc"
