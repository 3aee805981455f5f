// The one-page PDF of the Gantt chart, judged by poppler's pdfinfo, pdftotext and
// pdftoppm: page size, the texts on the page and pixels where bars, links and the
// watermark belong.
#include "../../ganttmodule/autotests/schedulefixture.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"
#include "wordpdf/ganttpdfexport.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

#include <cmath>

using namespace ScheduleFixture;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The page rendered at 72 dpi, so that one pixel is one point of the page.
QImage render(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral(".render");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            stem });
    return QImage(stem + QStringLiteral(".png"));
}

bool near(QRgb pixel, const QColor &color, int tolerance = 24)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
        && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}

int countNear(const QImage &image, const QRect &area, const QColor &color)
{
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += near(image.pixel(x, y), color, 12) ? 1 : 0;
    }
    return found;
}

// The first and last x of row 0's bar body, scanning the bar's middle line; -1 when none.
QPair<int, int> barExtent(const QImage &page, const QColor &body)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (near(page.pixel(x, 132), body, 8)) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return { first, last };
}

// Shows exactly the given grid columns, in the given order.
void showColumns(TLDocument &doc, const QList<int> &ids)
{
    RowColumnData *columns = doc.m_rowColumn;
    columns->setAllColDataHide();
    for (int id : ids) {
        const int pos = columns->getPosByName(RowColumnData::s_columnNames.value(id));
        if (RowColumnData::ColumnData *column = columns->getColumnDataByPos(pos)) {
            column->IsHide = false;
            columns->m_colDataList.move(pos, columns->m_colDataList.size() - 1);
        }
    }
}

} // namespace

class TestGanttPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fillVocabulary();
        DataFormat::setUserDateFormat(QStringLiteral("MM/dd/yyyy"), true);
        DataFormat::init();
        TLVersion::s_langID = 1;
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        if (!havePoppler())
            QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are needed to read the PDF");
    }

    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    // A small plan: a summary over three tasks, two of them named in Chinese and
    // Japanese, a link, progress, a priority and a diagonal text watermark.
    void pageTextsAndPictures()
    {
        TLDocument doc;
        showColumns(doc, { 0, 1, 2, 3, 5, 6 });
        TLTaskInfo *summary = addTask(doc, 1, day(8), day(20));
        summary->Name = QStringLiteral("Build phase");
        TLTaskInfo *first = addTask(doc, 2, day(8), day(13), 1);
        first->Name = QStringLiteral("Lay foundation");
        first->CountWidth = 100;
        first->FirstWidth = 50;
        first->Percent = 0.5;
        first->Priority = 12;
        TLTaskInfo *second = addTask(doc, 3, day(15), day(20), 1);
        second->Name = QStringLiteral("浇筑混凝土");
        TLTaskInfo *third = addTask(doc, 4, day(16), day(19));
        third->Name = QStringLiteral("検査を行う");
        link(first, second);
        doc.m_watermark.Type = 2;
        doc.m_watermark.Text = QStringLiteral("DRAFT");
        doc.m_watermark.FontSize = 0;
        doc.m_watermark.Color = QColor(220, 0, 0);
        doc.m_watermark.Mode = 1;

        const QString pdf = m_dir->filePath(QStringLiteral("plan.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QCOMPARE(first->Priority, 12); // drawn as 8, stored as it was
        QCOMPARE(exporter.m_rowCount, 4);
        QCOMPARE(exporter.m_pageHeight, 4 * 24 + 200);
        QCOMPARE(exporter.m_chartWidth, 12 * 56); // 8 to 19 January: 56 points a day
        QCOMPARE(exporter.m_unit, int(TLTaskInfo::Day));
        QCOMPARE(exporter.m_pageWidth, exporter.m_tableWidth + exporter.m_chartWidth + 162);

        const QString info = run(QStringLiteral("pdfinfo"), { pdf });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+%1 x %2 pts").arg(exporter.m_pageWidth).arg(exporter.m_pageHeight))),
            qPrintable(info));

        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        for (const QString &expected : QStringList { summary->Name, first->Name, second->Name, third->Name,
                 QStringLiteral("Task"), QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Progress"),
                 QStringLiteral("Priority"), DataFormat::formatNumber(50.0, 3, 1, 1) + QLatin1Char('%'),
                 QStringLiteral("None"), QStringLiteral("01/08/2024"), QStringLiteral("01/19/2024"),
                 // The day row of the timescale: dates that no table cell shows.
                 QStringLiteral("01/09/2024 01/10/2024 01/11/2024"), QStringLiteral("DRAFT") })
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));

        const QImage page = render(pdf);
        QCOMPARE(page.size(), QSize(exporter.m_pageWidth, exporter.m_pageHeight));
        page.save(QDir::temp().filePath(QStringLiteral("tst_ganttpdfexport.png")));
        // Row 1 (Lay foundation): progress over the first half, the body after it.
        const double x0 = exporter.getPosXFromTimeSecs(first->Start);
        const double x1 = exporter.getPosXFromTimeSecs(first->Finish);
        QVERIFY(near(page.pixel(int(x0 + (x1 - x0) * 0.25), 24 + 132), doc.themeColor(4)));
        QVERIFY(near(page.pixel(int(x0 + (x1 - x0) * 0.75), 24 + 132), doc.themeColor(2)));
        // The link runs along row 1 from the finish, then down to row 2 with its head.
        const double xe = exporter.getPosXFromTimeSecs(second->Start) + 3;
        QVERIFY(countNear(page, QRect(int(xe) - 2, 2 * 24 + 121, 5, 4), QColor(47, 47, 62)) > 0);
        QVERIFY(countNear(page, QRect(int(xe) - 1, 24 + 140, 3, 6), QColor(0, 0, 0)) > 0);
        // The summary bracket, and the header band of table and chart.
        const double sx = exporter.getPosXFromTimeSecs(summary->Start);
        QVERIFY(near(page.pixel(int(sx) + 60, 128), doc.themeColor(2)));
        QVERIFY(!near(page.pixel(int(sx) + 60, 136), doc.themeColor(2))); // thinner than a bar between its caps
        QVERIFY(near(page.pixel(exporter.m_chartLeft + exporter.m_chartWidth - 3, 82), QColor(241, 241, 241), 4));
        QVERIFY(near(page.pixel(85, 82), QColor(241, 241, 241), 4));
        // The watermark lies over the page's middle, rotated upwards to the right.
        const int red = countNear(page,
            QRect(exporter.m_pageWidth / 2 - exporter.m_pageWidth / 8, 0, exporter.m_pageWidth,
                exporter.m_pageHeight / 2 + exporter.m_pageHeight / 8),
            QColor(220, 0, 0));
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
    }

    // Chinese and Japanese names come back from the page whatever the language of the
    // program, whose font family then follows the writing system.
    void cjkNamesInEveryLanguage_data()
    {
        QTest::addColumn<int>("langID");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Japanese") << 4;
    }

    void cjkNamesInEveryLanguage()
    {
        QFETCH(int, langID);
        const int previous = TLVersion::s_langID;
        TLVersion::s_langID = langID;
        TLDocument doc;
        showColumns(doc, { 1, 2 });
        addTask(doc, 1, day(8), day(10))->Name = QStringLiteral("浇筑混凝土");
        addTask(doc, 2, day(10), day(12))->Name = QStringLiteral("検査を行う");
        addTask(doc, 3, day(12), day(13))->Name = QStringLiteral("Handover");
        const QString pdf = m_dir->filePath(QStringLiteral("cjk.pdf"));
        bool exported = false;
        {
            GanttPdfExport exporter(&doc);
            exported = exporter.exportGannt(pdf);
        }
        TLVersion::s_langID = previous;
        QVERIFY(exported);
        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        for (const QString &expected :
            { QStringLiteral("浇筑混凝土"), QStringLiteral("検査を行う"), QStringLiteral("Handover"),
                QStringLiteral("Task"), QStringLiteral("Start"), QStringLiteral("01/08/2024") })
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        // Every font is embedded, so that the page reads the same on a machine without it.
        const QString fonts = run(QStringLiteral("pdffonts"), { pdf });
        const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!rows.isEmpty(), qPrintable(fonts));
        for (const QString &row : rows)
            QVERIFY2(row.contains(QRegularExpression(QStringLiteral("\\syes\\s+yes\\s+yes\\s"))), qPrintable(fonts));
    }

    // A name in a large or bold font, two levels down, still fits its column: it does not
    // run into the start date beside it.
    void namesKeepToTheirColumn()
    {
        TLDocument doc;
        showColumns(doc, { 0, 1, 2, 3 });
        TLTaskInfo *summary = addTask(doc, 1, day(8), day(20));
        summary->Name = QStringLiteral("Structure");
        summary->Font.setBold(true);
        summary->Font.setPointSizeF(13);
        TLTaskInfo *phase = addTask(doc, 2, day(8), day(20), 1);
        phase->Name = QStringLiteral("Ground works");
        TLTaskInfo *deep = addTask(doc, 3, day(8), day(13), 2);
        deep->Name = QStringLiteral("Pour the concrete slab");
        deep->Font.setPointSizeF(14);

        const QString pdf = m_dir->filePath(QStringLiteral("names.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        // Each name's last word ends inside the Task column, left of the start dates.
        const QString words = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        const double columnEnd = 80 + exporter.columnWidth(0) + exporter.columnWidth(1);
        for (const TLTaskInfo *task : { summary, phase, deep }) {
            const QString last = task->Name.section(QLatin1Char(' '), -1);
            const QRegularExpressionMatch word
                = QRegularExpression(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>%1</word>").arg(last)).match(words);
            QVERIFY2(word.hasMatch(), qPrintable(last + QStringLiteral(" missing in:\n") + words));
            QVERIFY2(word.captured(1).toDouble() <= columnEnd,
                qPrintable(QStringLiteral("%1 ends at %2, its column at %3")
                               .arg(task->Name, word.captured(1))
                               .arg(columnEnd)));
        }
    }

    void valuesKeepToTheirCells_data()
    {
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("the table's 9 points") << 9.0 << false;
        QTest::newRow("a large bold row") << 15.0 << true;
    }

    // Every word of the table, titles included, lies inside its own column: values
    // measured flush and rows in a larger font ran over the rule ("Alice; Bob$2,640 56 h").
    void valuesKeepToTheirCells()
    {
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        TLDocument doc;
        const QList<int> ids { 0, 1, 7, 9, 10, 4, 19 };
        showColumns(doc, ids);
        TLTaskInfo *task = addTask(doc, 1, day(8), day(15));
        task->Name = QStringLiteral("Survey");
        task->Resources = QStringLiteral("Alice; Bob");
        task->Cost = 2640;
        task->Work = 56;
        task->Notes = QStringLiteral("Permit pending");
        task->Font.setPointSizeF(pointSize);
        task->Font.setBold(bold);
        addTask(doc, 2, day(8), day(10))->Name = QStringLiteral("Pegging");

        const QString pdf = m_dir->filePath(QStringLiteral("cells.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QList<double> edges { 80 };
        for (int id : ids)
            edges.append(edges.last() + exporter.columnWidth(id));
        const QString words = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        const QRegularExpression word(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        int checked = 0;
        for (auto it = word.globalMatch(words); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double left = m.captured(1).toDouble();
            const double top = m.captured(2).toDouble();
            const double right = m.captured(3).toDouble();
            if (top < 80 || left < edges.first() || left >= edges.last())
                continue;
            int column = 0;
            while (left >= edges.at(column + 1))
                ++column;
            QVERIFY2(right <= edges.at(column + 1) + 0.5,
                qPrintable(QStringLiteral("\"%1\" runs from %2 to %3 over the rule at %4")
                               .arg(m.captured(4), m.captured(1), m.captured(3))
                               .arg(edges.at(column + 1))));
            ++checked;
        }
        QVERIFY2(checked >= 10, qPrintable(words));
        // Read as a page, the values stand apart.
        const QString layout
            = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        QVERIFY2(!layout.contains(QStringLiteral("Bob$")), qPrintable(layout));
    }

    void baselineValuesAsTheGridShows_data()
    {
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("the table's 9 points") << 9.0 << false;
        QTest::newRow("a large bold row") << 18.0 << true;
    }

    // A task without a baseline shows no baseline cost, not a lone "$"; baseline dates and
    // costs of a row in any font keep every character in a column made wide enough for them.
    void baselineValuesAsTheGridShows()
    {
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        TLDocument doc;
        showColumns(doc, { 0, 1, 20, 21, 22, 9 });
        TLTaskInfo *based = addTask(doc, 1, day(8), day(10));
        based->Name = QStringLiteral("Survey");
        based->BaseStart = day(8, 8);
        based->BaseFinish = day(10, 17);
        based->BaselineCost = QStringLiteral("4975.5");
        based->Font.setPointSizeF(pointSize);
        based->Font.setBold(bold);
        addTask(doc, 2, day(11), day(12))->Name = QStringLiteral("Pegging");

        const QString pdf = m_dir->filePath(QStringLiteral("baseline.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        QVERIFY2(text.contains(QStringLiteral("Pegging")), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
        const QString sign = QRegularExpression::escape(DataFormat::deftCurrencySign());
        QVERIFY2(
            !QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(sign)).match(text).hasMatch(), qPrintable(text));
        for (const QString &value : QStringList { QStringLiteral("01/08/2024"), QStringLiteral("01/10/2024"),
                 DataFormat::deftCurrencySign() + QStringLiteral("4,975.5") })
            QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" missing in:\n") + text));
    }

    // Documents that have little or nothing to draw still give one valid page.
    void sparseDocuments_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("hideAll");
        QTest::addColumn<bool>("noColumns");
        QTest::newRow("empty project") << 0 << false << false;
        QTest::newRow("no visible task") << 3 << true << false;
        QTest::newRow("no shown column") << 2 << false << true;
        QTest::newRow("zero-length tasks") << -2 << false << false;
    }

    void sparseDocuments()
    {
        QFETCH(int, tasks);
        QFETCH(bool, hideAll);
        QFETCH(bool, noColumns);
        TLDocument doc;
        for (int i = 1; i <= qAbs(tasks); ++i) {
            TLTaskInfo *task = addTask(doc, unsigned(i), day(8), tasks < 0 ? day(8) : day(10));
            task->CountWidth = 0; // never measured by a chart view
            task->FirstWidth = 5;
            if (hideAll)
                task->HideID = 99;
        }
        doc.invalidateRows();
        if (noColumns)
            doc.m_rowColumn->setAllColDataHide();
        const QString pdf = m_dir->filePath(QStringLiteral("sparse.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QVERIFY(exporter.m_unitWidth > 0);
        QVERIFY(qIsFinite(exporter.m_unitWidth));
        const QString info = run(QStringLiteral("pdfinfo"), { pdf });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        if (noColumns)
            QCOMPARE(exporter.m_tableWidth, 0);
        if (tasks == 0 || hideAll)
            QCOMPARE(exporter.m_pageHeight, 200);
        QVERIFY(!render(pdf).isNull());
    }

    // The unit of the timescale follows the span of the visible tasks.
    void timescaleUnit_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("hours");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("chartWidth");
        // The working day of the fixture runs from 8 to 17: 9 hours of 18 points.
        QTest::newRow("three days in hours") << 3 << true << int(TLTaskInfo::Hour) << 3 * 9 * 18;
        QTest::newRow("three days") << 3 << false << int(TLTaskInfo::Day) << 3 * 56;
        QTest::newRow("ten days") << 10 << false << int(TLTaskInfo::Day) << 10 * 56;
        QTest::newRow("ten weeks") << 70 << false << int(TLTaskInfo::Week) << 800;
        QTest::newRow("sixteen months") << 480 << false << int(TLTaskInfo::Month) << 800;
        QTest::newRow("six years") << 6 * 366 << false << int(TLTaskInfo::Quarter) << 800;
        QTest::newRow("twenty years") << 20 * 366 << false << int(TLTaskInfo::Year) << 800;
    }

    void timescaleUnit()
    {
        QFETCH(int, days);
        QFETCH(bool, hours);
        QFETCH(int, unit);
        QFETCH(int, chartWidth);
        TLDocument doc;
        TLTaskInfo *task
            = addTask(doc, 1, day(8), unsigned(QDateTime::fromSecsSinceEpoch(day(8)).addDays(days).toSecsSinceEpoch()));
        if (hours)
            task->DurationUnits = TLTaskInfo::Hour;
        const QString pdf = m_dir->filePath(QStringLiteral("span.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QCOMPARE(exporter.m_unit, unit);
        QCOMPARE(exporter.m_chartWidth, chartWidth);
        // The bar starts at the task's start and ends at its finish on the page.
        const double x0 = exporter.timeX(task->Start);
        const double x1 = exporter.timeX(task->Finish);
        QVERIFY(x0 >= exporter.m_chartLeft - 0.01);
        QVERIFY(x1 <= exporter.m_chartLeft + exporter.m_chartWidth + 0.01);
        QVERIFY(x1 > x0);
        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        if (unit == TLTaskInfo::Hour)
            QVERIFY2(text.contains(QStringLiteral("8 9 10 11 12 13 14 15 16 8 9")), qPrintable(text));
        else if (unit == TLTaskInfo::Day)
            QVERIFY2(text.contains(QStringLiteral("01/08/2024")), qPrintable(text));
    }

    // A plan whose only task is held at the last second of task time: the page's axis and table
    // show that day, not the first day of 1970 a second more would wrap to.
    void heldAtTheLastSecond()
    {
        TLDocument doc;
        TLTaskInfo *task = addTask(doc, 1, UINT_MAX, UINT_MAX);
        task->Name = QStringLiteral("Held");
        const QString pdf = m_dir->filePath(QStringLiteral("held.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QCOMPARE(exporter.m_maxFinish, UINT_MAX);
        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        QVERIFY2(
            text.contains(QStringLiteral("02/07/2106")) && !text.contains(QStringLiteral("1970")), qPrintable(text));
    }

    // The hour axis gives each day exactly its working window: a day that opens or
    // closes on the half hour is that much narrower, and bars sit at their clock times.
    void workingDayToTheMinute_data()
    {
        QTest::addColumn<QList<int>>("periods"); // minutes of the day: start, finish, ...
        QTest::addColumn<double>("dayHours");
        QTest::addColumn<double>("startHours"); // the bar's ends in hours from the axis start
        QTest::addColumn<double>("finishHours");
        QTest::addColumn<QString>("hourLabels");
        // The task runs from a third of 8 January to two thirds of 10 January in task time.
        QTest::newRow("8:00 to 17:00 with lunch")
            << QList<int> { 480, 720, 780, 1020 } << 9.0 << 3.0 << 24.0 << "8 9 10 11 12 13 14 15 16 8 9";
        QTest::newRow("8:30 to 17:30") << QList<int> { 510, 1050 } << 9.0 << 3.0 << 24.0
                                       << "8 9 10 11 12 13 14 15 16 17 8 9";
        QTest::newRow("9:00 to 17:30") << QList<int> { 540, 1050 } << 8.5 << 170 / 60.0 << 17 + 340 / 60.0
                                       << "9 10 11 12 13 14 15 16 17 9 10";
    }

    void workingDayToTheMinute()
    {
        QFETCH(QList<int>, periods);
        QFETCH(double, dayHours);
        QFETCH(double, startHours);
        QFETCH(double, finishHours);
        QFETCH(QString, hourLabels);
        TLDocument doc;
        doc.clearDayTimes();
        for (int i = 0; i + 1 < periods.size(); i += 2)
            doc.m_dayTimes.append(new TLDayTime(unsigned(periods.at(i) * 60), unsigned(periods.at(i + 1) * 60)));
        TLTaskInfo *task = addTask(doc, 1, day(8) + 86400 / 3, day(10) + 2 * 86400 / 3);
        task->DurationUnits = TLTaskInfo::Hour;
        TLTaskInfo *milestone = addTask(doc, 2, task->Finish, task->Finish);
        milestone->Milestone = true;
        const QString pdf = m_dir->filePath(QStringLiteral("hours.pdf"));
        GanttPdfExport exporter(&doc);
        QVERIFY(exporter.exportGannt(pdf));
        QCOMPARE(exporter.m_unit, int(TLTaskInfo::Hour));
        // Three days of 18 points an hour.
        QCOMPARE(exporter.m_chartWidth, int(std::ceil(3 * dayHours * 18)));
        QCOMPARE(exporter.m_unitWidth, 18.0);

        const QImage page = render(pdf);
        QVERIFY(!page.isNull());
        const QPair<int, int> bar = barExtent(page, doc.themeColor(2));
        const double left = exporter.m_chartLeft + startHours * 18;
        const double right = exporter.m_chartLeft + finishHours * 18;
        QVERIFY2(qAbs(bar.first - left) <= 1.5 && qAbs(bar.second + 1 - right) <= 1.5,
            qPrintable(QStringLiteral("bar %1 to %2, expected %3 to %4")
                           .arg(bar.first)
                           .arg(bar.second + 1)
                           .arg(left)
                           .arg(right)));
        // The milestone's diamond is centred on its moment, in the row below.
        QVERIFY(near(page.pixel(int(right), 24 + 132), doc.themeColor(7), 8));
        const QString text = run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
        QVERIFY2(text.contains(hourLabels), qPrintable(text));
    }

    // A failed write returns false and leaves the target as it was; nothing is ever
    // written into the working folder.
    void failuresAndLeftovers()
    {
        TLDocument doc;
        TLTaskInfo *task = addTask(doc, 1, day(8), day(12));
        task->Priority = 3;
        showColumns(doc, { 1, 6 });
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 200));
        doc.m_watermark.Type = 1;
        doc.m_watermark.Gray = false;
        doc.m_watermark.Data = QPixmap::fromImage(picture);

        QVERIFY(!GanttPdfExport(nullptr).exportGannt(m_dir->filePath(QStringLiteral("none.pdf"))));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("none.pdf"))));
        const QString missingFolder = m_dir->filePath(QStringLiteral("missing/plan.pdf"));
        QVERIFY(!GanttPdfExport(&doc).exportGannt(missingFolder));
        QVERIFY(!QFile::exists(missingFolder));
        QVERIFY(!GanttPdfExport(&doc).exportGannt(m_dir->path()));

        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        const QString pdf = m_dir->filePath(QStringLiteral("plan.pdf"));
        bool exported;
        int width;
        {
            GanttPdfExport exporter(&doc);
            exported = exporter.exportGannt(pdf);
            width = exporter.m_pageWidth;
        }
        QDir::setCurrent(previous);
        QVERIFY(exported);
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({ QStringLiteral("plan.pdf") }));

        // The picture watermark sits at (100, page height / 4) at its own size.
        const QImage page = render(pdf);
        const int top = page.height() / 4;
        QVERIFY(near(page.pixel(120, top + 15), QColor(0, 0, 200), 8));
        QVERIFY(!near(page.pixel(145, top + 15), QColor(0, 0, 200), 8));
        QVERIFY(width > 0);
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestGanttPdfExport)
#include "tst_ganttpdfexport.moc"
