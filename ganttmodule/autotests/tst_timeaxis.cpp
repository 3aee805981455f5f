/*
 * Checks the numbers the chart's time axis produces, without drawing anything. A typical test
 * builds a document, sets the scale, adds tasks and runs updateRageAndTaskPoint or
 * updateTaskCollection, then reads the range, date lists, total width and bar points back from the
 * task collection. Some tests write the range or width straight into the collection, so that one
 * mapping is tested without a layout. The scale lives in the document and the axis in its
 * collection, so units must be set before the layout runs. One test also switches the process time
 * zone and a static flag, both shared with the tests after it.
 */
#include "format/unitutil.h"
#include "model/tlworkdayindex.h"
#include "schedulefixture.h"

#include <QtTest>

#include <ctime>

using namespace ScheduleFixture;

// The chart's time axis: range, date lists, width, auto zoom and the time/x mapping.
class TestTimeAxis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void emptyDocument();
    void rangeByUnit_data();
    void rangeByUnit();
    void axisStartNeverBefore1970();
    void dateLists();
    void autoZoom_data();
    void autoZoom();
    void autoZoomLeavesAlone();
    void autoZoomReproduces_data();
    void autoZoomReproduces();
    void cellCountsMatchDateLists_data();
    void cellCountsMatchDateLists();
    void dayMappingEnds();
    void mappingIsInverse_data();
    void mappingIsInverse();
    // Uses the same scales as the plain inverse test, so a scale added there is also tried with a
    // grown range.
    void mappingHoldsWhileTheRangeGrows_data() { mappingIsInverse_data(); }
    void mappingHoldsWhileTheRangeGrows();
    void roundsToNearestMinute_data();
    void roundsToNearestMinute();
    void hourScaleCountsWindowOnly();
    void durationLimit();
    void barsFollowRows();
    void summarySpans();

private:
    // The minor unit is an index whose meaning depends on the major one: 0 is the year under 0,
    // the month under 1, the week under 2 and the day under 3. Automatic zoom is switched off
    // because a layout through updateTaskCollection could otherwise replace the units just set.
    static void setScale(TLDocument &doc, int major, int minor)
    {
        doc.m_majorUnit = major;
        doc.m_minorUnit = minor;
        doc.m_autoZoom = false;
    }
};

void TestTimeAxis::emptyDocument()
{
    TLDocument doc;
    TLTaskCollection *axis = doc.m_taskCollection;
    // Read before the layout, so that the date the axis used must equal either this one or the one
    // read afterwards, even if midnight falls in between.
    const QDate before = QDate::currentDate();
    axis->updateRageAndTaskPoint();
    // Midnight may pass during the layout: the day after it is right as well.
    const QDate today = QDateTime::fromSecsSinceEpoch(axis->rangeStart).date().addDays(1);
    QVERIFY(today == before || today == QDate::currentDate());
    // With no tasks the axis runs from yesterday's midnight to the midnight nine days ahead. The
    // finish day has a cell of its own, so a difference of ten days gives 11 cells, and the width
    // is 11 times the scaled unit width.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(axis->rangeStart), QDateTime(today.addDays(-1), QTime(0, 0)));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(axis->rangeFinish), QDateTime(today.addDays(9), QTime(0, 0)));
    QCOMPARE(axis->dayDateList.size(), 11);
    QCOMPARE(axis->totalWidth, unsigned(11 * doc.m_unitWidth * UnitUtil::dpiScale96()));
}

// The width is the number of minor cells times 100 pixels. Both ends of the range count, so 9 to
// 19 January is 11 day cells and 1100 pixels. The days and weeks columns hold the sizes of those
// two lists, which are filled whatever the minor unit is.
void TestTimeAxis::rangeByUnit_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<unsigned int>("width");
    // Tasks from Wednesday 10 January 2024 to the end of Friday 12.
    QTest::newRow("day under week") << 3 << 0 << "2024-01-09"
                                    << "2024-01-19" << 11 << 1 << 1100u;
    // Hour cells cover the working window alone: 5 days of 9 hours at 100 pixels are 4500. The
    // minute row below has 60 times as many cells, hence 270000.
    QTest::newRow("hour under week") << 3 << 1 << "2024-01-09"
                                     << "2024-01-13" << 5 << 0 << 4500u;
    QTest::newRow("minute under week") << 3 << 2 << "2024-01-09"
                                       << "2024-01-13" << 5 << 0 << 270000u;
    // The start goes back one whole unit from the unit holding the first task: the week of 10
    // January begins on Monday the 8th, so the axis begins on the 1st. Ten weeks later is 11
    // March, which makes 11 week cells.
    QTest::newRow("week under month") << 2 << 0 << "2024-01-01"
                                      << "2024-03-11" << 71 << 11 << 1100u;
    QTest::newRow("month under quarter") << 1 << 0 << "2023-12-01"
                                         << "2024-10-01" << 306 << 44 << 1100u;
    // Thirteen quarter starts lie between October 2023 and October 2026, both included, so this
    // row is 1300 pixels wide where the other coarse scales have 1100.
    QTest::newRow("quarter under year") << 0 << 1 << "2023-10-01"
                                        << "2026-10-01" << 1097 << 157 << 1300u;
    QTest::newRow("year under year: ten years") << 0 << 0 << "2023-01-01"
                                                << "2033-01-01" << 3654 << 522 << 1100u;
}

void TestTimeAxis::rangeByUnit()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QFETCH(int, days);
    QFETCH(int, weeks);
    QFETCH(unsigned int, width);
    TLDocument doc;
    setScale(doc, major, minor);
    addTask(doc, 1, day(10), day(13));
    // Lies wholly inside the first task, so it must not move either end of the range.
    addTask(doc, 2, day(11), day(12));
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateRageAndTaskPoint();
    QCOMPARE(text(axis->rangeStart), start + QLatin1String(" 00:00:00"));
    QCOMPARE(text(axis->rangeFinish), finish + QLatin1String(" 00:00:00"));
    QCOMPARE(axis->dayDateList.size(), days);
    QCOMPARE(axis->weekDateList.size(), weeks);
    QCOMPARE(axis->totalWidth, width);
    // The range from 9 to 19 January holds a single Monday, the 15th. The week list therefore
    // begins with the first Monday inside the range, not with the Monday before its start.
    if (major == 3 && minor == 0)
        QCOMPARE(axis->getWeekDateListAt(0), QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
}

// Times are unsigned seconds, so stepping one unit back from a time near zero would wrap round to
// a date far in the future. The axis start has to stop at 0 instead.
void TestTimeAxis::axisStartNeverBefore1970()
{
    TLDocument doc;
    setScale(doc, 3, 0);
    addTask(doc, 1, 3600, 3 * 86400);
    doc.m_taskCollection->updateRageAndTaskPoint();
    QCOMPARE(doc.m_taskCollection->rangeStart, 0u);
    // 25 hours less a day leaves 01:00, which is cut to midnight and gives 0. In the two checks
    // below, a time of exactly one unit is returned unchanged rather than moved back to 0.
    QCOMPARE(doc.m_taskCollection->updateMinDateStartSecs(86400 + 3600, TLTaskInfo::Day), 0.0);
    QCOMPARE(doc.m_taskCollection->updateMinDateStartSecs(86400, TLTaskInfo::Day), 86400.0);
    QCOMPARE(doc.m_taskCollection->updateMinDateStartSecs(604800, TLTaskInfo::Week), 604800.0);
}

void TestTimeAxis::dateLists()
{
    TLDocument doc;
    TLTaskCollection *axis = doc.m_taskCollection;
    // The range begins two days before a new year, so the first year, quarter, month and week
    // entries all fall on 1 January, a Monday, and not on the start itself. The days do begin at
    // the start: 2 in December, 91 from January to March and 2 in April make 95.
    axis->setStDateToFiDate(QDateTime(QDate(2023, 12, 30), QTime(0, 0)), QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
    const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0));
    QCOMPARE(axis->yearDateList.toVector(), QVector<QDateTime>({ jan1 }));
    QCOMPARE(axis->quarterDateList.toVector(), QVector<QDateTime>({ jan1, QDateTime(QDate(2024, 4, 1), QTime(0, 0)) }));
    QCOMPARE(axis->monthDateList.size(), 4);
    QCOMPARE(axis->weekDateList.first(), jan1);
    // The Mondays from 1 January to 1 April, both included: 13 weeks apart, so 14 entries.
    QCOMPARE(axis->weekDateList.size(), 14);
    QCOMPARE(axis->dayDateList.size(), 95);
    QCOMPARE(axis->dayDateList.last(), QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
    // An index outside a list, below zero or equal to its size, yields an invalid date rather than
    // an access out of bounds.
    QVERIFY(!axis->getDayDateListAt(-1).isValid());
    QVERIFY(!axis->getDayDateListAt(axis->dayDateList.size()).isValid());
    QVERIFY(!axis->getYearDateListAt(1).isValid());

    // A finish in an earlier year gives nothing at all.
    axis->setStDateToFiDate(QDateTime(QDate(2024, 1, 5), QTime(0, 0)), QDateTime(QDate(2023, 12, 30), QTime(0, 0)));
    QVERIFY(axis->dayDateList.isEmpty());
}

// Each row gives the units before the zoom, the length of one task and the scale the zoom must end
// at. The document starts with its default unit width, which the zoom lowers when the cells do not
// fit.
void TestTimeAxis::autoZoom_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("spanDays");
    QTest::addColumn<int>("newMajor");
    QTest::addColumn<int>("newMinor");
    QTest::addColumn<int>("unitWidth");
    QTest::newRow("40 days under years: weeks, not days") << 0 << 0 << 40 << 0 << 3 << 100;
    QTest::newRow("400 days under years: quarters") << 0 << 0 << 400 << 0 << 1 << 100;
    QTest::newRow("1200 days under years: years") << 0 << 3 << 1200 << 0 << 0 << 100;
    QTest::newRow("100 days under quarters: weeks, narrowed") << 1 << 0 << 100 << 1 << 1 << 60;
    // Forty days need at least 40 cells, which at 40 pixels would be 1600 and exceed the limit of
    // 1300 checked below. At 20 pixels they fit, so the days are kept.
    QTest::newRow("40 days under weeks: days, narrowed") << 3 << 1 << 40 << 3 << 0 << 20;
    // Too wide even at 20 pixels a day: the next coarser upper row starts with minutes
    // and narrows again from there until weeks fit.
    QTest::newRow("200 days under weeks: jump through minutes") << 3 << 0 << 200 << 2 << 0 << 20;
}

void TestTimeAxis::autoZoom()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, spanDays);
    QFETCH(int, newMajor);
    QFETCH(int, newMinor);
    QFETCH(int, unitWidth);
    TLDocument doc;
    doc.m_majorUnit = major;
    doc.m_minorUnit = minor;
    doc.m_autoZoom = true;
    // Calendar days are added instead of multiples of 86400 seconds, so the finish stays at local
    // midnight when the clocks change within the span.
    addTask(doc, 1, day(8), unsigned(QDateTime::fromSecsSinceEpoch(day(8)).addDays(spanDays).toSecsSinceEpoch()));
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateTaskCollection();
    QCOMPARE(doc.m_majorUnit, newMajor);
    QCOMPARE(doc.m_minorUnit, newMinor);
    QCOMPARE(doc.m_unitWidth, unitWidth);
    // The limit of 1300 scaled pixels does not bind the units ordered before Month: these are the
    // coarsest ones, so a long span may stay wider.
    QVERIFY(axis->totalWidth <= 1300 * UnitUtil::dpiScale96() || doc.getMinorUnit() < TLTaskInfo::Month);
}

void TestTimeAxis::cellCountsMatchDateLists_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("America/St_Johns") << QByteArray("America/St_Johns");
    // Clocks change at midnight: some dates have no midnight.
    QTest::newRow("America/Santiago") << QByteArray("America/Santiago");
}

// The zoom counts the cells of each unit from the axis dates; every count must be the size
// of the date list the axis then lays, for axes starting and ending on any weekday, on
// period starts and ends, across clock changes and across a finish before the start.
void TestTimeAxis::cellCountsMatchDateLists()
{
    QFETCH(QByteArray, zone);
    const QByteArray oldTz = qgetenv("TZ");
    // The zone is changed for the whole process. The call to tzset is needed because the C
    // library's local time functions need not read TZ again by themselves.
    qputenv("TZ", zone);
    tzset();
    TLDocument doc;
    TLTaskCollection *axis = doc.m_taskCollection;
    const QDate base(2023, 12, 25);
    const int lengths[] = { 0, 1, 6, 7, 8, 30, 31, 89, 92, 364, 365, 366, 800 };
    const int hours[] = { 0, 2, 23 };
    const auto at = [](const QDate &d, int h) { return unsigned(QDateTime(d, QTime(h, 30)).toSecsSinceEpoch()); };
    // A step of 3 shares no factor with 7, so the starts pass through every weekday while they
    // cover more than a year, and with it both clock changes of a zone that has them.
    for (int offset = 0; offset < 420; offset += 3) {
        for (int length : lengths) {
            for (int h : hours) {
                const QDate first = base.addDays(offset);
                axis->rangeStart = at(first, h);
                // For a start at 23:30 the finish is at 04:30, so the finish can have an earlier
                // time of day than the start. A count taken from elapsed seconds would then differ
                // from one taken from dates.
                axis->rangeFinish = at(first.addDays(length), (h + 5) % 24);
                // Now and then the finish before the start inside one year.
                if (length == 0 && h == 23)
                    axis->rangeFinish = at(first.addDays(-20), 1);
                // The lists from the remembered midnights against those made up from
                // their parts.
                TLWorkdayIndex::s_literalWalks = true;
                axis->appendMinorTypeDateTime();
                // The lists are copied before the flag is cleared, because the second call lays
                // them anew in the same members.
                const TLAxisDates literalDays = axis->dayDateList;
                const TLAxisDates literalWeeks = axis->weekDateList;
                const TLAxisDates literalMonths = axis->monthDateList;
                TLWorkdayIndex::s_literalWalks = false;
                axis->appendMinorTypeDateTime();
                // The hours of one working day, taken from the document as finish hour less start
                // hour. Hour and minute cells have no date list to compare with, so they are
                // checked as the day list's size times this window, and times 60 for minutes.
                const int window
                    = TLTaskInfo::startOrFinishHour(&doc, false) - TLTaskInfo::startOrFinishHour(&doc, true);
                const QString where
                    = QStringLiteral("%1 + %2 days at %3").arg(first.toString(Qt::ISODate)).arg(length).arg(h);
                QVERIFY2(axis->dayDateList == literalDays, qPrintable(where));
                QVERIFY2(axis->weekDateList == literalWeeks, qPrintable(where));
                QVERIFY2(axis->monthDateList == literalMonths, qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Year) == axis->yearDateList.size(), qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Quarter) == axis->quarterDateList.size(), qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Month) == axis->monthDateList.size(), qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Week) == axis->weekDateList.size(), qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Day) == axis->dayDateList.size(), qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Hour) == qint64(window) * axis->dayDateList.size(),
                    qPrintable(where));
                QVERIFY2(axis->cellsOfUnit(TLTaskInfo::Minute) == qint64(window) * axis->dayDateList.size() * 60,
                    qPrintable(where));
            }
        }
    }
    // Another zone on the same axis: nothing of the old zone's midnights may stay.
    qputenv("TZ", "Asia/Tokyo");
    tzset();
    TLWorkdayIndex::s_literalWalks = true;
    axis->appendMinorTypeDateTime();
    const TLAxisDates literalDays = axis->dayDateList;
    TLWorkdayIndex::s_literalWalks = false;
    axis->appendMinorTypeDateTime();
    QCOMPARE(axis->dayDateList, literalDays);
    qputenv("TZ", oldTz);
    tzset();
}

void TestTimeAxis::autoZoomLeavesAlone()
{
    TLDocument doc;
    doc.m_majorUnit = 3;
    doc.m_minorUnit = 1;
    doc.m_unitWidth = 100;
    addTask(doc, 1, day(8), day(8 + 40));
    TLTaskCollection *axis = doc.m_taskCollection;

    // With automatic zoom off, a full update must keep hours at 100 pixels, although 40 days of
    // them are far wider than the limit.
    doc.m_autoZoom = false;
    axis->updateTaskCollection();
    QCOMPARE(doc.m_minorUnit, 1);
    QCOMPARE(doc.m_unitWidth, 100);

    // The stored range equal to the tasks' span: not even the width is checked.
    doc.m_autoZoom = true;
    axis->rangeStart = day(8);
    axis->rangeFinish = day(48);
    // A width no layout would give here. If the zoom did any work it would be replaced or the
    // units would change, so finding it again proves that the call returned early.
    axis->totalWidth = 999999;
    axis->firstOpenFitWidth();
    QCOMPARE(doc.m_minorUnit, 1);
    QCOMPARE(doc.m_unitWidth, 100);
    QCOMPARE(axis->totalWidth, 999999u);
}

void TestTimeAxis::autoZoomReproduces_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("spanDays");
    // Narrowed from weeks over days up to years over quarters: the year row's own choice
    // for that span would be years over years.
    QTest::newRow("3000 days from weeks over days") << 3 << 0 << 3000;
    QTest::newRow("1500 days from weeks over days") << 3 << 0 << 1500;
    QTest::newRow("400 days from weeks over days") << 3 << 0 << 400;
    QTest::newRow("200 days from weeks over days") << 3 << 0 << 200;
    QTest::newRow("1500 days from quarters over weeks") << 1 << 1 << 1500;
    QTest::newRow("40 days from years over years") << 0 << 0 << 40;
}

// A zoom to fit is a function of the span: the same span gives the same scale however
// often the zoom runs, and a span that grows and shrinks back gives it again.
void TestTimeAxis::autoZoomReproduces()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, spanDays);
    TLDocument doc;
    doc.m_majorUnit = major;
    doc.m_minorUnit = minor;
    doc.m_autoZoom = true;
    // Local midnight after spanDays calendar days, the same way autoZoom sets its finish.
    const unsigned int finish = unsigned(QDateTime::fromSecsSinceEpoch(day(8)).addDays(spanDays).toSecsSinceEpoch());
    TLTaskInfo *task = addTask(doc, 1, day(8), finish);
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateTaskCollection();
    const int zoomedMajor = doc.m_majorUnit;
    const int zoomedMinor = doc.m_minorUnit;
    const int zoomedWidth = doc.m_unitWidth;
    const unsigned int zoomedStart = axis->rangeStart;
    const unsigned int zoomedFinish = axis->rangeFinish;
    const unsigned int zoomedTotal = axis->totalWidth;
    const QPointF barEnd = task->BarEnd;
    // A failing check inside this lambda leaves the lambda alone, not the test. That is why the
    // calls below are followed by a look at currentTestFailed, which stops the test at the first
    // step that differs.
    const auto sameZoom = [&](const char *when) {
        QVERIFY2(doc.m_majorUnit == zoomedMajor && doc.m_minorUnit == zoomedMinor && doc.m_unitWidth == zoomedWidth,
            qPrintable(QStringLiteral("%1: %2/%3 at %4, was %5/%6 at %7")
                           .arg(when)
                           .arg(doc.m_majorUnit)
                           .arg(doc.m_minorUnit)
                           .arg(doc.m_unitWidth)
                           .arg(zoomedMajor)
                           .arg(zoomedMinor)
                           .arg(zoomedWidth)));
        QCOMPARE(axis->rangeStart, zoomedStart);
        QCOMPARE(axis->rangeFinish, zoomedFinish);
        QCOMPARE(axis->totalWidth, zoomedTotal);
        QCOMPARE(task->BarEnd, barEnd);
    };
    axis->updateTaskCollection();
    sameZoom("the same span again");
    if (QTest::currentTestFailed())
        return;
    // Here the range already includes the margin the layout added round the task. A zoom that took
    // this for the tasks' span would widen the axis a little more on each run.
    axis->firstOpenFitWidth();
    sameZoom("the zoom alone");
    if (QTest::currentTestFailed())
        return;
    // The longer span may need a coarser scale. Going back must then return to the finer one, so
    // the zoom cannot simply continue from its last result.
    task->Finish = finish + 86400u;
    axis->updateTaskCollection();
    task->Finish = finish;
    axis->updateTaskCollection();
    sameZoom("a day longer and back");
    if (QTest::currentTestFailed())
        return;
    // A file keeps the units the zoom started from: opened again, the same span is zoomed
    // to the same scale. It kept the zoom's result before, which the zoom narrowed again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zoomed.tlpx"));
    QVERIFY(doc.saveTo(path, true, false));
    {
        // A second document, so that nothing but the file can carry the scale over.
        TLDocument opened;
        QVERIFY(opened.loadFromFile(path));
        opened.m_taskCollection->updateTaskCollection();
        QCOMPARE(QVector<int>({ opened.m_majorUnit, opened.m_minorUnit, opened.m_unitWidth }),
            QVector<int>({ zoomedMajor, zoomedMinor, zoomedWidth }));
    }
    // Writing the starting units to the file must not leave them behind in the open document,
    // which still shows the zoomed scale.
    sameZoom("saved");
    if (QTest::currentTestFailed())
        return;
    // Units the user chose are the zoom's new start.
    doc.m_majorUnit = major;
    doc.m_minorUnit = minor;
    // The unit width still holds the zoomed value, since the units alone were set back. The result
    // must not depend on it.
    axis->updateTaskCollection();
    sameZoom("the first units chosen again");
}

void TestTimeAxis::dayMappingEnds()
{
    TLDocument doc;
    setScale(doc, 3, 0);
    addTask(doc, 1, day(10), day(13));
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateRageAndTaskPoint();
    QCOMPARE(axis->dayPositionFromSecs(axis->rangeStart), 0.0);
    // The finish is the midnight at which the last cell begins, so the right edge of the axis is
    // one day later.
    QCOMPARE(axis->dayPositionFromSecs(axis->rangeFinish + 86400), double(axis->totalWidth));
    // A time left of the axis is held at 0 here. The way back from a position is not held:
    // roundsToNearestMinute expects a time before the start for a negative x.
    QCOMPARE(axis->dayPositionFromSecs(axis->rangeStart - 60), 0.0);
    // The axis starts one day before the task, on the 9th, which puts the task one cell of 100
    // pixels in.
    QCOMPARE(axis->positionFromSecs(day(10)), 100.0);

    // Without a width there is no time to find: the axis start stands for every x.
    axis->totalWidth = 0;
    QCOMPARE(axis->secsFromPosition(250.0), axis->rangeStart);
}

void TestTimeAxis::mappingIsInverse_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("year") << 0 << 0;
    QTest::newRow("quarter") << 0 << 1;
    QTest::newRow("month") << 1 << 0;
    QTest::newRow("week") << 2 << 0;
    QTest::newRow("day") << 3 << 0;
    QTest::newRow("hour") << 3 << 1;
    QTest::newRow("minute") << 3 << 2;
}

void TestTimeAxis::mappingIsInverse()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    TLDocument doc;
    setScale(doc, major, minor);
    addTask(doc, 1, day(10), day(40));
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateRageAndTaskPoint();
    const bool clockScale = doc.getMinorUnit() >= TLTaskInfo::Hour;
    for (int d = 10; d < 40; d += 3) {
        // The minutes cover midnight, both sides of an hour, the middle of the day and the last
        // minute before the next day, where rounding the wrong way would change the date.
        for (int minutes : { 0, 1, 59, 8 * 60, 12 * 60 + 30, 23 * 60 + 59 }) {
            // On the hour and minute scales a position holds clock minutes: take task
            // times that are whole clock minutes.
            unsigned int t = day(d) + unsigned(minutes) * 60;
            // The remainder by 9 hours keeps the time inside the window that starts at 8:00. For
            // example 12:30 is minute 750, which leaves 210 and so becomes 11:30.
            if (clockScale)
                t = TLTaskInfo::secsHourTransDay(&doc, day(d, 8) + unsigned(minutes % (9 * 60)) * 60);
            const unsigned int back = axis->secsFromPosition(axis->positionFromSecs(t));
            // Widened before subtracting: the unsigned difference would wrap to a huge value when
            // the time read back is the earlier one.
            const qint64 diff = qint64(back) - qint64(t);
            if (clockScale)
                QVERIFY2(qAbs(diff) <= 60, qPrintable(text(t) + QLatin1String(" -> ") + text(back)));
            else
                QCOMPARE(text(back), text(t));
        }
    }
}

// A pass that pushes a task past the axis's end grows the range before the axis is laid again:
// meanwhile a time's position still reads back as that time, at every scale.
void TestTimeAxis::mappingHoldsWhileTheRangeGrows()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    TLDocument doc;
    setScale(doc, major, minor);
    addTask(doc, 1, day(10), day(40));
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->updateRageAndTaskPoint();
    // The range now ends in April, but totalWidth still belongs to the old one. Both directions
    // must take the same scale from this mixed state, otherwise a position would read back as
    // another time.
    axis->rangeFinish = day(100);
    const bool clockScale = doc.getMinorUnit() >= TLTaskInfo::Hour;
    for (int d = 10; d < 40; d += 3) {
        const unsigned int t = clockScale ? TLTaskInfo::secsHourTransDay(&doc, day(d, 10)) : day(d, 10);
        const unsigned int back = axis->secsFromPosition(axis->positionFromSecs(t));
        QVERIFY2(qAbs(qint64(back) - qint64(t)) <= 60, qPrintable(text(t) + QLatin1String(" -> ") + text(back)));
    }
}

void TestTimeAxis::roundsToNearestMinute_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("time");
    QTest::newRow("30 s up") << 43230.0 << "2024-01-10 12:01:00";
    QTest::newRow("29 s down") << 43229.0 << "2024-01-10 12:00:00";
    QTest::newRow("axis start") << 0.0 << "2024-01-10 00:00:00";
    // 50000 seconds before midnight is 10:06:40 on the day before, rounded to 10:07. Rounding goes
    // to the nearest minute on this side of the start too, not towards zero.
    QTest::newRow("left of the axis") << -50000.0 << "2024-01-09 10:07:00";
}

void TestTimeAxis::roundsToNearestMinute()
{
    QFETCH(double, x);
    QFETCH(QString, time);
    TLDocument doc;
    setScale(doc, 3, 0);
    TLTaskCollection *axis = doc.m_taskCollection;
    // One pixel per second: two days of axis, 172,800 pixels wide.
    axis->rangeStart = day(10);
    axis->rangeFinish = day(11);
    // Two days although the range ends one day after its start, because the finish day counts as a
    // full day.
    axis->totalWidth = 172800;
    QCOMPARE(text(axis->secsFromPosition(x)), time);
}

void TestTimeAxis::hourScaleCountsWindowOnly()
{
    TLDocument doc;
    setScale(doc, 3, 1);
    TLTaskCollection *axis = doc.m_taskCollection;
    axis->rangeStart = day(10);
    const double w = doc.m_unitWidth * UnitUtil::dpiScale96();
    // The window begins at 8:00, so 8:30 lies half a cell in. For 7:30 the hour is raised to the
    // window's start but the 30 minutes still count, which gives the same place.
    QCOMPARE(axis->hourPositionFromSecs(day(10) + 7 * 3600 + 1800), 0.5 * w);
    QCOMPARE(axis->hourPositionFromSecs(day(10) + 8 * 3600 + 1800), 0.5 * w);
    // The first day adds its 9 window hours and 9:00 on the second day one more, so 10 cells, or
    // 600 in minutes. The nights take no room.
    QCOMPARE(axis->hourPositionFromSecs(day(11, 9)), 10 * w);
    QCOMPARE(axis->minutePositionFromSecs(day(11, 9)), 600 * w);
}

void TestTimeAxis::durationLimit()
{
    const QDateTime start(QDate(2024, 1, 10), QTime(9, 0));
    const unsigned int s = unsigned(start.toSecsSinceEpoch());
    // 24000 days from 2024 end in 2089. That still fits in 32 unsigned bits, though not in 32
    // signed ones.
    const unsigned int ok = unsigned(start.addDays(24000).toSecsSinceEpoch());
    const unsigned int over = unsigned(start.addDays(24001).toSecsSinceEpoch());
    QCOMPARE(TLTaskCollection::lessThanMaximum(s, ok), ok);
    // One day too many is cut back to the longest finish allowed, not refused or set to the start.
    QCOMPARE(TLTaskCollection::lessThanMaximum(s, over), ok);
}

void TestTimeAxis::barsFollowRows()
{
    TLDocument doc;
    setScale(doc, 3, 0);
    TLTaskInfo *a = addTask(doc, 1, day(10), day(12), 0, 30.0);
    TLTaskInfo *hidden = addTask(doc, 2, day(10), day(11), 0, 50.0);
    TLTaskInfo *c = addTask(doc, 3, day(11), day(13), 0, 21.0);
    hidden->HideID = 1;
    // A point no layout would give, so the later check can tell that the hidden task's bar was not
    // touched at all.
    hidden->BarBegin = QPointF(-7, -7);
    // HideID is written directly to the task, so the rows have to be marked as out of date by hand
    // before the layout uses them.
    doc.invalidateRows();
    c->Percent = 0.5;
    doc.m_taskCollection->updateRageAndTaskPoint();
    for (int pos : { 0, 2 }) {
        const TLTaskInfo *t = doc.getTaskInfoAt(pos);
        // The bar's y is the row's y cut to a whole pixel. Position 1 is left out because its task
        // is hidden.
        QCOMPARE(t->BarBegin.y(), std::trunc(doc.getRowYByPos(pos, true)));
        QCOMPARE(t->BarEnd.y(), t->BarBegin.y());
    }
    QCOMPARE(a->BarBegin.x(), 100.0);
    QCOMPARE(a->BarEnd.x(), 300.0);
    QCOMPARE(a->CountWidth, 200.0);
    QCOMPARE(c->BarBegin.x(), 200.0);
    QCOMPARE(hidden->BarBegin, QPointF(-7, -7));
    // Half of the bar from 200 to 400 is done, so the finished part is 100 pixels wide. The first
    // task has no progress set and gets 0.
    QCOMPARE(c->FirstWidth, 100.0);
    QCOMPARE(a->FirstWidth, 0.0);
}

void TestTimeAxis::summarySpans()
{
    TLDocument doc;
    setScale(doc, 3, 0);
    TLTaskInfo *s = addTask(doc, 1, day(1), day(2));
    addTask(doc, 2, day(10), day(12), 1);
    addTask(doc, 3, day(11), day(17), 1);
    TLTaskInfo *empty = addTask(doc, 4, day(3), day(4));
    // No task has the ID 99, so this summary has a child in its list that cannot be found.
    empty->Childs = { 99 };
    TLTaskInfo *zero = addTask(doc, 5, day(3), day(4));
    TLTaskInfo *z = addTask(doc, 6, 0, 0, 5);
    Q_UNUSED(z)
    doc.m_taskCollection->updateTaskCollection();
    QCOMPARE(text(s->Start), text(day(10)));
    QCOMPARE(text(s->Finish), text(day(17)));
    // From the 10th to the midnight of the 17th are seven days, but the 13th and 14th are a
    // weekend. The five working days count as 86400 seconds each, not as 9 window hours.
    QCOMPARE(s->DurationSecs, 5u * 86400u);
    QCOMPARE(s->BarBegin.x(), doc.m_taskCollection->positionFromSecs(day(10)));
    // A summary whose only child is gone, or whose children have no dates, keeps its own.
    QCOMPARE(empty->Start, day(3));
    QCOMPARE(zero->Start, day(3));
    // A common parent is returned for two children of one summary. Two top-level tasks have none,
    // and neither do a summary and its own child.
    QCOMPARE(doc.m_taskCollection->sameParentTask(doc.getTaskInfoByID(2), doc.getTaskInfoByID(3)), s);
    QVERIFY(!doc.m_taskCollection->sameParentTask(s, empty));
    QVERIFY(!doc.m_taskCollection->sameParentTask(s, doc.getTaskInfoByID(2)));
}

// A core application without a GUI is enough, as the tests compare numbers and dates. The moc
// output is included below because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestTimeAxis)
#include "tst_timeaxis.moc"
