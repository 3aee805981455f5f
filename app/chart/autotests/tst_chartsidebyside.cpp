// A small project as the main window shows it: a row list beside the chart, sharing the
// vertical scroll. Set TAVLO_RENDER_DIR to keep the picture for a look.
#include "chartfixture.h"

#include "format/dataformat.h"
#include "tlversion.h"
#include "widgets/clock.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

namespace {

// Stands in for the task grid: names on the document's rows below a 40-px header,
// scrolled by the value the chart reports.
class RowListStandIn : public QWidget
{
public:
    // Keeps a bare pointer to the document and reads it on each repaint, so the document has to
    // outlive the widget. The fixed 220 px is also where the chart starts in the window, which the
    // pixel checks rely on.
    explicit RowListStandIn(TLDocument *doc)
        : m_doc(doc)
    {
        setFixedWidth(220);
    }
    // Receives the chart's scroll signal: the offset is only stored here, and paintEvent applies
    // it on the repaint that update() requests.
    void setScroll(int value)
    {
        m_scroll = value;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int row = 0; row < m_doc->visibleRowCount(); ++row) {
            const TLTaskInfo *task = m_doc->getTaskInfoByRow(row);
            // The row's Y is taken as its lower edge, so the text box starts one height above it.
            // With a scroll of 25, a 30 px row ending at 70 is drawn from 15 to 45.
            const double bottom = m_doc->getRowYByRow(row, false) - m_scroll;
            const double height = m_doc->m_rowColumn->getRowHeightByRow(row);
            p.setPen(QColor(25, 50, 76));
            p.drawLine(QPointF(0, bottom), QPointF(width(), bottom));
            p.setPen(Qt::black);
            // Level 1 starts at 6 px and each deeper level 14 px further right, so level 2 starts
            // at 20.
            p.drawText(QRectF(6 + 14 * (task->Level - 1), bottom - height, width(), height),
                Qt::AlignVCenter | Qt::AlignLeft, task->Name);
        }
        // Painted after the rows, so that names scrolled into the top 40 px disappear under the
        // header.
        p.fillRect(QRect(0, 0, width(), 40), QColor(241, 241, 241));
        p.drawText(QRect(6, 0, width(), 40), Qt::AlignVCenter, QStringLiteral("Task"));
        p.setPen(QColor(190, 190, 190));
        p.drawLine(width() - 1, 0, width() - 1, height());
    }

private:
    TLDocument *m_doc;
    int m_scroll = 0;
};

} // namespace

class TestChartSideBySide : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the test itself. Formats, locale and clock are shared static state,
    // pinned here so that the picture does not depend on the machine or on today's date.
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats(QStringLiteral("MM/dd/yyyy"));
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        Clock::setNow(QDateTime(QDate(2024, 1, 17), QTime(10, 0)));
    }

    void smallProject()
    {
        // Counting lines from 1, Design's after=2 points to Brief and Ship's after=5,6 to Build
        // and Test, so inserting a line means renumbering the links below it.
        std::unique_ptr<TLDocument> plan
            = ChartFixture::build(QStringLiteral("Planning\n"
                                                 "  Brief   | start=2024-01-08 | days=3 | pct=100\n"
                                                 "  Design  | days=4 | pct=50 | after=2\n"
                                                 "  Review  | start=2024-01-17 | finish=2024-01-17 | after=3\n"
                                                 "Build     | start=2024-01-17 | days=10 | pct=30 | after=4"
                                                 " | split=2024-01-24..2024-01-25\n"
                                                 "Test      | start=2024-01-22 | days=4\n"
                                                 "Ship      | start=2024-01-31 | finish=2024-01-31 | after=5,6\n"));
        TLDocument &doc = *plan;
        TLTaskInfo *design = doc.getTaskInfoByName(QStringLiteral("Design"));
        design->BaseLinePointxBegin = ChartFixture::day(10);
        design->BaseLinePointxEnd = ChartFixture::day(16);
        doc.getTaskInfoByName(QStringLiteral("Build"))->setBeText(QStringLiteral("Ann, Joe"));
        const TLTaskInfo *test = doc.getTaskInfoByName(QStringLiteral("Test"));

        // Declared after the plan and therefore destroyed before it, together with the two child
        // widgets that point into the document.
        QWidget window;
        auto *rows = new RowListStandIn(&doc);
        auto *chart = new GanttGraphicsView;
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(rows);
        layout->addWidget(chart);
        window.resize(1300, 330);
        // Connected before the document is set, so that scroll changes reported while the chart
        // fills reach the list too.
        QObject::connect(chart, &GanttGraphicsView::verticalScrollChanged, rows, &RowListStandIn::setScroll);
        chart->setDocument(&doc);
        chart->updateGtGraphicsView();
        chart->showToDayLine();
        // Showing the line rolls to today; the picture is of the plan's start.
        chart->horizontalScrollBar()->setValue(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Grabbed before the optional pictures change the scale; the checks at the end read this
        // image.
        const QImage image = window.grab().toImage();
        const QString folder = qEnvironmentVariable("TAVLO_RENDER_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("chart_side_by_side.png"))));
            // The same plan on the week scale under months and on the hour scale.
            const struct
            {
                int major, setting, width;
                const char *name;
            } scales[] = { { TLTaskInfo::Month, 0, 60, "weeks" }, { TLTaskInfo::Day, 0, 20, "hours" } };
            for (const auto &scale : scales) {
                ChartFixture::layout(doc, scale.major, scale.setting, scale.width);
                chart->setDocument(&doc);
                chart->updateGtGraphicsView();
                QVERIFY(window.grab().save(
                    QDir(folder).filePath(QStringLiteral("chart_%1.png").arg(QLatin1String(scale.name)))));
            }
            // Returns to the default layout, because the bar position read below comes from the
            // task and has to match the image grabbed before the loop.
            ChartFixture::layout(doc);
            chart->setDocument(&doc);
        }
        // The chart's header lines up with the list's, and the first bar sits on the
        // list's first row.
        const int x0 = rows->width();
        QCOMPARE(image.pixelColor(x0 + 300, 10), QColor(241, 241, 241));
        // BarBegin is used without subtracting a scroll offset, which holds because the chart was
        // put back to horizontal 0. The probe lies 8 px below and 5 px right of the bar's start,
        // clear of its edge.
        const double barY = test->BarBegin.y() + 8;
        QCOMPARE(image.pixelColor(x0 + int(test->BarBegin.x()) + 5, int(barY)), doc.themeColor(2));
    }
};

QTEST_MAIN(TestChartSideBySide)
#include "tst_chartsidebyside.moc"
