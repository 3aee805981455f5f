// Zoom steps, the wheel, Roll To Today and the today line at the ends of the axis, and
// start and finish dates typed elsewhere.
#include "chart/charttimescale.h"
#include "chartfixture.h"
#include "charttesthost.h"
#include "testsupport/viewdriver.h"

#include "model/rowcolumndata.h"
#include "widgets/clock.h"

#include <QApplication>
#include <QScrollBar>
#include <QtTest>

// Drives a GanttGraphicsView over a small built plan and checks what zooming, scrolling and typed
// dates leave in the document, the widget and its host. Each test calls open(), which builds the
// document, lays it out at a given major unit, minor unit and width, and then attaches the chart
// and its host. The tests act on the chart and read the results back from the shared document, the
// scroll bars or an offscreen render. open() belongs once in a test, since it replaces the
// document first, while cleanup() takes the chart down before what it points to.
class TestChartZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        // Freezes today at 17 January 2024, nine days after the start most plans here use;
        // rollToToday() moves the clock for its own rows.
        Clock::setNow(QDateTime(QDate(2024, 1, 17), QTime(10, 0)));
    }
    void cleanup()
    {
        // The chart holds raw pointers to the host and the document, and the host one to the
        // document, so they go in that order.
        m_chart.reset();
        m_host.reset();
        m_doc.reset();
    }

    // (major, minor, width) before and after one step.
    void steps_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<int>("major2");
        QTest::addColumn<int>("minor2");
        QTest::addColumn<int>("width2");
        // Widths run 20, 60, 100 within a unit. Zooming in from 100 moves on to the next finer
        // unit at 20, and zooming out from 20 goes to the next coarser one at 100.
        QTest::newRow("in, days to hours") << 3 << 4 << 100 << true << 4 << 5 << 20;
        QTest::newRow("out, hours to days") << 4 << 5 << 20 << false << 3 << 4 << 100;
        QTest::newRow("in, width 20 to 60") << 3 << 4 << 20 << true << 3 << 4 << 60;
        QTest::newRow("in, width 60 to 100") << 3 << 4 << 60 << true << 3 << 4 << 100;
        QTest::newRow("out, width 100 to 60") << 3 << 4 << 100 << false << 3 << 4 << 60;
        // Only the minor unit drops here, from 4 to 3, still above major 1. In the hours to days
        // row the minor unit 4 would meet major 4, so the major goes down to 3 with it.
        QTest::newRow("out, major kept below") << 1 << 4 << 20 << false << 1 << 3 << 100;
        QTest::newRow("out at the coarsest") << 0 << 0 << 20 << false << 0 << 0 << 20;
        QTest::newRow("in at the finest") << 5 << 6 << 100 << true << 5 << 6 << 100;
    }
    void steps()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, width);
        QFETCH(bool, zoomIn);
        open(major, minor, width);
        if (zoomIn)
            m_chart->increaseUnitWidthOrReduTimeUnit(1);
        else
            m_chart->reduUnitWidthOrIncreaseTiemUnit(-1);
        QTEST(m_doc->m_majorUnit, "major2");
        QTEST(m_doc->getMinorUnit(), "minor2");
        QTEST(m_doc->m_unitWidth, "width2");
        // The view reports its own width and minor unit, which must agree with the document's
        // after the step.
        QCOMPARE(m_chart->unitWidth(), m_doc->m_unitWidth);
        QCOMPARE(m_chart->minorUnit(), m_doc->getMinorUnit());
    }

    void endsDisableTheCommands()
    {
        open(1, 1, 60);
        // From minor unit 1 at width 60 the first step gives width 20, the second minor unit 0 at
        // width 100, and the next two widths 60 and 20, where zooming out ends.
        m_chart->reduUnitWidthOrIncreaseTiemUnit(-1);
        QVERIFY(m_host->m_zoomOut);
        m_chart->reduUnitWidthOrIncreaseTiemUnit(-1);
        QCOMPARE(m_doc->getMinorUnit(), 0);
        QCOMPARE(m_doc->m_unitWidth, 100);
        m_chart->reduUnitWidthOrIncreaseTiemUnit(-1);
        m_chart->reduUnitWidthOrIncreaseTiemUnit(-1);
        QVERIFY(!m_host->m_zoomOut);
        QVERIFY(m_host->m_zoomIn);
        QVERIFY(!m_chart->canZoomOut());
        // All the way in: every width of every unit, never another width.
        QSet<int> widths;
        int steps = 0;
        // The cap of 100 ends the loop even if canZoomIn() stays true; the count below then fails
        // the test instead of hanging it.
        while (m_chart->canZoomIn() && steps < 100) {
            m_chart->increaseUnitWidthOrReduTimeUnit(1);
            widths.insert(m_doc->m_unitWidth);
            ++steps;
        }
        // Minor unit 0 starts at width 20 and has two steps left, to 60 and 100; units 1 to 6 take
        // three each, so 2 + 6 * 3 = 20.
        QCOMPARE(steps, 20);
        QCOMPARE(widths, (QSet<int> { 20, 60, 100 }));
        QCOMPARE(m_doc->getMinorUnit(), 6);
        QVERIFY(!m_host->m_zoomIn);
        QVERIFY(m_host->m_zoomOut);
    }

    void wheel()
    {
        QString plan;
        // Forty rows are taller than the 300 px widget, so a plain wheel has somewhere to scroll.
        for (int i = 0; i < 40; ++i)
            plan += QStringLiteral("T%1 | start=2024-01-08\n").arg(i);
        open(3, 4, 60, plan);
        ViewDriver::wheel(m_chart->viewport(), QPoint(300, 200), -120);
        QCOMPARE(m_doc->m_unitWidth, 60);
        QVERIFY2(m_chart->vScrollValue() > 0, "a plain wheel scrolls");
        ViewDriver::wheel(m_chart->viewport(), QPoint(300, 200), 120, Qt::ControlModifier);
        QCOMPARE(m_doc->m_unitWidth, 100);
        // With Ctrl each notch is one zoom step: 60 went to 100 above, and two notches back pass
        // 60 and end at 20.
        ViewDriver::wheel(m_chart->viewport(), QPoint(300, 200), -120, Qt::ControlModifier);
        ViewDriver::wheel(m_chart->viewport(), QPoint(300, 200), -120, Qt::ControlModifier);
        QCOMPARE(m_doc->m_unitWidth, 20);
    }

    void rollToToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("where"); // -1 axis start, 0 today, 1 axis end
        QTest::newRow("inside") << QDate(2024, 1, 17) << 0;
        QTest::newRow("before the axis") << QDate(2020, 5, 1) << -1;
        QTest::newRow("after the axis") << QDate(2031, 5, 1) << 1;
    }
    void rollToToday()
    {
        QFETCH(QDate, today);
        QFETCH(int, where);
        Clock::setNow(QDateTime(today, QTime(10, 0)));
        QString plan = QStringLiteral("Long | start=2024-01-08 | days=200");
        open(3, 4, 20, plan);
        m_chart->resize(400, 300);
        TLTaskCollection *c = m_doc->m_taskCollection;
        // The time to roll to: midnight of today, or the nearer end of the axis when today lies
        // outside it.
        const unsigned int t = where < 0 ? c->rangeStart
            : where > 0                  ? c->rangeFinish
                                         : unsigned(QDateTime(today, QTime(0, 0)).toSecsSinceEpoch());
        // Starting from the middle makes a roll to either end a visible move; from 0, a roll to
        // the axis start would pass without doing anything.
        m_chart->horizontalScrollBar()->setValue(m_chart->horizontalScrollBar()->maximum() / 2);
        m_chart->goToToday();
        // The target sits one unit, 20 px, in from the left edge, held within the bar's range. At
        // the axis start the difference may fall below 0, and the bar then stays at 0.
        const int expected
            = qBound(0, int(c->positionFromSecs(t) - c->unitWidth), m_chart->horizontalScrollBar()->maximum());
        QCOMPARE(m_chart->hScrollValue(), expected);
        // The line is drawn where the axis holds today, at an end when it lies outside.
        m_chart->showToDayLine();
        // Showing the line may roll the chart itself, so the position is set again before x is
        // worked out from it.
        m_chart->horizontalScrollBar()->setValue(expected);
        const QImage image = ChartFixture::render(*m_chart);
        // Inside the axis the line stands at noon, 43200 seconds after midnight; outside, it
        // stands exactly on the end.
        const double noon = where == 0 ? c->positionFromSecs(t + 43200) : c->positionFromSecs(t);
        const int x = int(noon) - m_chart->hScrollValue();
        // With the roll held at the end of the bar, the line may fall outside the image, and then
        // there is no pixel to check.
        if (x >= 0 && x < image.width()) {
            bool red = false;
            // One pixel either way allows for rounding of the fractional position.
            for (int dx = -1; dx <= 1; ++dx)
                red = red || image.pixelColor(qBound(0, x + dx, image.width() - 1), 150) == QColor(Qt::red);
            QVERIFY(red);
        }
        // cleanup() leaves the clock alone, so the row's date is undone here.
        Clock::setNow(QDateTime(QDate(2024, 1, 17), QTime(10, 0)));
    }

    void typedFinish_data()
    {
        QTest::addColumn<QDateTime>("typed");
        QTest::addColumn<qint64>("expectedSpan"); // seconds after the start, -1 to skip
        QTest::newRow("before the start: one day") << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << qint64(86400);
        // 2100 is about 27750 days after the start, over the limit of 24000 days that the finish
        // is held to.
        QTest::newRow("far beyond: clamped") << QDateTime(QDate(2100, 1, 1), QTime(0, 0)) << qint64(24000) * 86400;
        // Times are unsigned 32-bit seconds, which end in 2106. A date in 2300 must be clamped
        // before it is narrowed, or it would wrap round to an earlier time.
        QTest::newRow("beyond the model's times") << QDateTime(QDate(2300, 1, 1), QTime(0, 0)) << qint64(24000) * 86400;
    }
    void typedFinish()
    {
        QFETCH(QDateTime, typed);
        QFETCH(qint64, expectedSpan);
        open(3, 4, 60, QStringLiteral("A | start=2024-01-08 | days=2"));
        TLTaskInfo *a = m_doc->taskList().first();
        const unsigned int start = a->Start;
        m_chart->gtDateTimeChaged(typed, a->ID, finishColumn());
        QCOMPARE(a->Start, start);
        // The day of tolerance leaves room for working hours, as the finish need not fall at the
        // same clock time as the start. The casts to qint64 keep a finish before the start from
        // wrapping to a huge span.
        QVERIFY2(qAbs(qint64(a->Finish) - qint64(start) - expectedSpan) <= 86400,
            qPrintable(QString::number((qint64(a->Finish) - qint64(start)) / 86400.0)));
        QVERIFY(m_doc->m_modified);
        QVERIFY(m_doc->m_taskCollection->rangeFinish >= a->Finish);
    }

    void typedStartExtendsTheAxis()
    {
        open(3, 4, 60, QStringLiteral("A | start=2024-01-08 | days=2\nB | after=1 | days=1"));
        TLTaskInfo *a = m_doc->taskList().first();
        TLTaskInfo *b = m_doc->taskList().at(1);
        TLTaskCollection *c = m_doc->m_taskCollection;
        const QDateTime early(QDate(2023, 11, 6), QTime(0, 0));
        m_chart->gtDateTimeChaged(early, a->ID, startColumn());
        QCOMPARE(qint64(a->Start), early.toSecsSinceEpoch());
        QVERIFY(c->rangeStart <= a->Start);
        // B follows A, so it may not begin before A ends, whichever way A was moved.
        QVERIFY(b->Start >= a->Finish);

        const QDateTime late(QDate(2025, 3, 3), QTime(0, 0));
        m_chart->gtDateTimeChaged(late, a->ID, startColumn());
        QCOMPARE(qint64(a->Start), late.toSecsSinceEpoch());
        QVERIFY2(b->Start >= a->Finish, "the successor is pushed");
        QVERIFY(c->rangeFinish >= b->Finish);
        // The scene has to grow with the axis, or the pushed bar could not be scrolled to.
        QVERIFY(m_chart->sceneRect().width() >= c->positionFromSecs(b->Finish));

        // Another column, or an unknown task, does nothing.
        const unsigned int s = a->Start;
        m_chart->gtDateTimeChaged(early, a->ID, 0);
        m_chart->gtDateTimeChaged(early, 999, startColumn());
        QCOMPARE(a->Start, s);
    }

    // The zoom buttons show on the top band while the pointer is over the chart. A week's
    // label that starts just before them ends before them, shorter, instead of being painted
    // over; with the pointer away it shows whole.
    void zoomButtonsLeaveTheLastLabelReadable()
    {
        open(3, 4, 60, QStringLiteral("A | start=2024-01-08 | days=80"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_chart.get(), &enter);
        ChartFixture::render(*m_chart);
        // First column taken by the buttons, counting the frame line one pixel left of the
        // zoom-out button.
        const int buttons = int(m_chart->zoomOutRect().left()) - 1; // the frame's left line
        QVERIFY(buttons > 400);
        const ChartTimescale scale(m_doc.get(), m_chart->minorUnit(), m_chart->majorUnit(), m_chart->unitWidth());
        qint64 cell = 1;
        // Finds the first 60 px cell at or past the buttons that also starts a major label. As
        // cell * 60 is at least the buttons' edge, the scroll value below is at least 40, never
        // negative.
        while (cell * 60 < buttons || scale.majorAt(scale.cellAt(cell)) == ChartTimescale::NoMajor)
            ++cell;
        // Leaves 40 px between the label's separator and the buttons, too little for the whole
        // text. With the buttons at 800 and the cell at 840, the chart scrolls to 80 and the
        // separator lands on 760.
        const int separator = buttons - 40;
        m_chart->horizontalScrollBar()->setValue(int(cell * 60) - separator);
        // setValue() clamps to the bar's range, so this proves the axis was long enough to reach
        // the position.
        QCOMPARE(m_chart->hScrollValue(), int(cell * 60) - separator);

        // Dark pixels of the top band's text in columns [from, to).
        const auto textIn = [](const QImage &image, int from, int to) {
            int count = 0;
            for (int x = from; x < to; ++x) {
                for (int y = 3; y < 18; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() < 140 && c.green() < 140 && c.blue() < 160)
                        ++count;
                }
            }
            return count;
        };
        const QImage shown = ChartFixture::render(*m_chart);
        shown.save(QStringLiteral("/tmp/chart-zoom-buttons-label.png"));
        // Starting two pixels in keeps the separator line itself out of the count.
        QVERIFY2(textIn(shown, separator + 2, buttons - 2) > 20, "the label shows before the buttons");
        QCOMPARE(textIn(shown, buttons - 2, buttons), 0);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_chart.get(), &leave);
        const QImage away = ChartFixture::render(*m_chart);
        away.save(QStringLiteral("/tmp/chart-zoom-buttons-away.png"));
        QVERIFY2(textIn(away, buttons, buttons + 40) > 0, "the whole label reaches past the buttons' edge");
        // Drawn as with the pointer away, the label would be cut by the buttons.
        const QRect beforeButtons(separator, 0, buttons - separator, 20);
        QVERIFY(shown.copy(beforeButtons) != away.copy(beforeButtons));
    }

private:
    // Looks the column up by its name in the open document, so it needs open() to have run.
    int columnOf(int nameId) const
    {
        return m_doc->m_rowColumn->getColumnByName(RowColumnData::s_columnNames.value(nameId));
    }
    int startColumn() const { return columnOf(2); }
    int finishColumn() const { return columnOf(3); }

    void open(int major, int minor, int width, const QString &plan = QStringLiteral("A | start=2024-01-08 | days=3"))
    {
        m_doc = ProjectFixture::build(plan);
        // The document keeps the minor unit as a setting relative to the major one.
        const int setting = major != 0 ? minor - major - 1 : minor;
        ChartFixture::layout(*m_doc, major, setting, width);
        QCOMPARE(m_doc->getMinorUnit(), minor);
        m_host.reset(new ChartTestHost(m_doc.get()));
        m_chart.reset(new GanttGraphicsView);
        m_chart->resize(900, 300);
        m_chart->setHost(m_host.get());
        m_chart->setDocument(m_doc.get());
        m_chart->show();
    }

    // Declared in this order so that destruction, which runs backwards, also takes the chart first
    // and the document last.
    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<ChartTestHost> m_host;
    std::unique_ptr<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestChartZoom)
#include "tst_chartzoom.moc"
