/*
 * Checks the arithmetic between task time and working time: how long a span is worked, how that
 * reads in a unit, and where a walk over an amount of work ends. In task time a whole 24-hour day
 * stands for the working window of one day, so midnight to midnight is one day of work, and tests
 * that think in clock hours convert with secsDayTransHour and secsHourTransDay. Each test builds
 * its own document, so changes to weekdays, calendars or units do not reach the next one.
 */
#include "document/tldocument.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"

#include <QtTest>

#include <limits>

// Monday 2 March 2026 and the days after it, default periods, Monday to Friday.
class TestDurations : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name ending in _data, and runs it once for each
    // row added there.
    void durationSecs_data();
    void durationSecs();
    void durationValue();
    void splitGapsLeftOut();
    void shownDurationToTheSecond();
    void documentDuration();
    void slackTexts();
    void walkByCalendarUnits();
    void walkForwardMatchesWorkingHours_data();
    void walkForwardMatchesWorkingHours();
    void walkBackOverLunchAndNight();
    void walkSkipsCalendarException();

private:
    // Gives task time as a day offset from Monday 2 March and a time of that task day: clock(4,
    // 12) is the middle of Friday's work, not noon on the wall. Negative offsets reach back before
    // that Monday.
    static unsigned int clock(int day, int hour, int minute = 0)
    {
        return unsigned(QDateTime(QDate(2026, 3, 2).addDays(day), QTime(hour, minute)).toSecsSinceEpoch());
    }
    // Reads seconds back in local time, the same zone clock() builds them in, so the two
    // round-trip.
    static QDateTime clockDate(unsigned int secs) { return QDateTime::fromSecsSinceEpoch(secs); }
};

void TestDurations::durationSecs_data()
{
    // Column names and types must match the QFETCH calls, hence the u suffixes on the values: a
    // plain 4 would be an int.
    QTest::addColumn<unsigned int>("start");
    QTest::addColumn<unsigned int>("finish");
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<unsigned int>("secs");
    QTest::newRow("one day") << clock(0, 0) << clock(1, 0) << 4u << 86400u;
    // In months, weeks and days a working day counts 86400 seconds, but in hours and minutes it
    // counts the hours really worked: 8 x 3600 = 28800.
    QTest::newRow("one day in hours") << clock(0, 0) << clock(1, 0) << 5u << 28800u;
    QTest::newRow("one day in months") << clock(0, 0) << clock(1, 0) << 2u << 86400u;
    // Friday to the end of Monday spans four calendar days, of which two are worked: 2 x 86400 =
    // 172800.
    QTest::newRow("over the weekend") << clock(4, 0) << clock(8, 0) << 4u << 172800u;
    QTest::newRow("a week in weeks") << clock(0, 0) << clock(7, 0) << 3u << 432000u;
    QTest::newRow("half a day in minutes") << clock(0, 0) << clock(0, 12) << 6u << 14400u;
    // From a day off, the working time from the next working day's start: the walk took the
    // Saturday off again after reading its evening as worked, and lost most of a day.
    QTest::newRow("from a Saturday evening") << clock(5, 20, 45) << clock(7, 12) << 4u << 43200u;
    QTest::newRow("from a Sunday morning") << clock(6, 9) << clock(8, 0) << 4u << 86400u;
    QTest::newRow("within a weekend") << clock(5, 9) << clock(6, 20) << 4u << 0u;
    QTest::newRow("no span") << clock(0, 0) << clock(0, 0) << 4u << 0u;
    QTest::newRow("reversed") << clock(1, 0) << clock(0, 0) << 4u << 0u;
}

void TestDurations::durationSecs()
{
    QFETCH(unsigned int, start);
    QFETCH(unsigned int, finish);
    QFETCH(unsigned int, unit);
    QFETCH(unsigned int, secs);
    TLDocument doc;
    QCOMPARE(TLTaskInfo::durationSecs(&doc, start, finish, unit), secs);
}

void TestDurations::durationValue()
{
    TLDocument doc;
    // A week is as long as its working days: 86400 / (5 x 86400) = 0.2.
    QCOMPARE(TLTaskInfo::getDurationValue(&doc, 86400, TLTaskInfo::Week), 0.2);
    // A month is a fixed 30 days, 30 x 86400 = 2592000, whatever the working week.
    QCOMPARE(TLTaskInfo::getDurationValue(&doc, 86400, TLTaskInfo::Month), 86400.0 / 2592000.0);
    QCOMPARE(TLTaskInfo::getDurationValue(&doc, 7200, TLTaskInfo::Hour), 2.0);
    // A number that is no unit gives zero.
    QCOMPARE(TLTaskInfo::getDurationValue(&doc, 7200, 9), 0.0);
    for (int day = 1; day <= 7; ++day)
        doc.setWorkDayOfWeek(day, false);
    // With no working weekday left the week falls back to seven days, 604800 seconds, so that
    // nothing is divided by zero.
    QCOMPARE(TLTaskInfo::getDurationValue(&doc, 86400, TLTaskInfo::Week), 86400.0 / 604800.0);
    // Without any working weekday a duration is the elapsed time.
    QCOMPARE(TLTaskInfo::durationSecs(&doc, clock(0, 0), clock(2, 0), TLTaskInfo::Day), 172800u);
    QCOMPARE(TLTaskInfo::getDurationValue(nullptr, 86400, TLTaskInfo::Day), 0.0);
}

void TestDurations::splitGapsLeftOut()
{
    TLDocument doc;
    TLTaskInfo task;
    task.Start = clock(0, 0);
    task.Finish = clock(5, 0);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 5.0);
    task.SplitPointList << clock(2, 0) << clock(3, 0);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 4.0);
    // An odd count leaves the first point unpaired.
    task.SplitPointList.prepend(clock(1, 0));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 4.0);
    // A pair with a zero point is no gap, so the full five days count again.
    task.SplitPointList = { 0, clock(3, 0) };
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 5.0);
    // A task carried to the very end of task time keeps the gap it had: its span, a
    // second or none, holds no working time, not decades counted round past nothing.
    task.SplitPointList = { clock(2, 0), clock(3, 0) };
    for (const unsigned int length : { 0u, 1u }) {
        task.Finish = std::numeric_limits<unsigned int>::max();
        task.Start = task.Finish - length;
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 0.0);
    }
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, nullptr), 0.0);
}

// The duration shown is measured as tasks are placed, to the second: 0.14 d from Monday 08:00
// ends at 09:07:12, which read to the clock minute showed 0.1396 d.
void TestDurations::shownDurationToTheSecond()
{
    TLDocument doc;
    for (const double days : { 0.14, 0.375, 1.01, 2.5 }) {
        TLTaskInfo task;
        task.Start = clock(0, 0);
        unsigned int secs = 0;
        // workedFinish places the finish and getDurValueByTaskInfo measures it back. The tolerance
        // below is half a second of task time, which a finish rounded to the clock minute would
        // miss.
        task.Finish = TLTaskInfo::workedFinish(&doc, task.Start, days, TLTaskInfo::Day, secs);
        QVERIFY(task.Finish > task.Start);
        QVERIFY2(qAbs(TLTaskInfo::getDurValueByTaskInfo(&doc, &task) - days) < 0.5 / 86400.0,
            qPrintable(QString::number(TLTaskInfo::getDurValueByTaskInfo(&doc, &task), 'g', 10)));
    }
}

void TestDurations::documentDuration()
{
    TLDocument doc;
    QCOMPARE(doc.getDurationValue(clock(0, 0), clock(0, 0), TLTaskInfo::Day, true), 0.0);
    // One day of a 90-day quarter is 0.0111, given to three decimals.
    QCOMPARE(doc.getDurationValue(clock(0, 0), clock(1, 0), TLTaskInfo::Quarter, true), 0.011);
    // One task hour is 22.5 clock minutes, and the clock side is taken to whole minutes.
    QCOMPARE(doc.getDurationValue(clock(0, 0), clock(0, 1), TLTaskInfo::Minute, true), 23.0);
    QCOMPARE(doc.getDurationValue(clock(0, 0), clock(3, 0), TLTaskInfo::Day, false), 3.0);
}

void TestDurations::slackTexts()
{
    TLDocument doc;
    auto *task = new TLTaskInfo;
    task->Start = clock(0, 0);
    task->LateStart = clock(2, 12);
    task->Finish = clock(1, 0);
    task->LateFinish = clock(1, 6);
    task->EarlySlack = QStringLiteral("kept");
    doc.appendTaskInfoList(task);
    // With a chart unit like this the slack texts are left as they were, which the preset "kept"
    // shows.
    doc.m_majorUnit = 2; // Month over Week: neither side is hours or minutes
    doc.updateSlackAndUnit(TLTaskInfo::Day);
    QCOMPARE(task->EarlySlack, QStringLiteral("kept"));
    doc.m_majorUnit = 4; // Day over Hour
    doc.updateSlackAndUnit(TLTaskInfo::Day);
    // From Start to LateStart lie two and a half working days: 2.5 x 8 = 20 hours.
    QCOMPARE(task->EarlySlack, QStringLiteral("20 h"));
    QCOMPARE(task->LateSlack, QStringLiteral("2.3 h")); // 2.25 clock hours, one decimal
    task->Percent = 0.5;
    doc.updateSlackAndUnit(TLTaskInfo::Day);
    // Once the task has progress, its start has no slack left.
    QCOMPARE(task->EarlySlack, QStringLiteral("0 h"));
}

void TestDurations::walkByCalendarUnits()
{
    TLDocument doc;
    // Despite its name, backwardsDateTime walks forward for a positive amount and back for a
    // negative one.
    const unsigned int t = clock(0, 6);
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, 0.0, TLTaskInfo::Day), t);
    // Months and quarters are walked as 30 and 90 calendar days, days off included, and keep the
    // time of day.
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, 1.0, TLTaskInfo::Month), clock(30, 6));
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, -1.0, TLTaskInfo::Quarter), clock(-90, 6));
    // Without a document there is no calendar to walk by, and the start comes back unchanged.
    QCOMPARE(TLTaskInfo::backwardsDateTime(nullptr, t, 1.0, TLTaskInfo::Day), t);
}

void TestDurations::walkForwardMatchesWorkingHours_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<double>("amount");
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<double>("hours");
    QTest::newRow("two days from Monday") << 0 << 0 << 2.0 << 4u << 16.0;
    QTest::newRow("three days from Thursday") << 3 << 0 << 3.0 << 4u << 24.0;
    QTest::newRow("one and a half days") << 1 << 0 << 1.5 << 4u << 12.0;
    // Friday's task noon leaves four working hours that day, so the other six fall on Monday.
    QTest::newRow("ten hours from Friday noon") << 4 << 12 << 10.0 << 5u << 10.0;
    QTest::newRow("ninety minutes") << 2 << 3 << 90.0 << 6u << 1.5;
    QTest::newRow("a week") << 0 << 0 << 1.0 << 3u << 40.0;
}

void TestDurations::walkForwardMatchesWorkingHours()
{
    QFETCH(int, startDay);
    QFETCH(int, startHour);
    QFETCH(double, amount);
    QFETCH(unsigned int, unit);
    QFETCH(double, hours);
    TLDocument doc;
    const unsigned int from = clock(startDay, startHour);
    const unsigned int to = TLTaskInfo::backwardsDateTime(&doc, from, amount, unit);
    QVERIFY(to > from);
    // Both ends are turned into clock time first, since the hours worked are counted on the clock.
    // The result may differ from the row's by less than a minute.
    const double worked = TLTaskInfo::dayTimeStartToFinishWorkTime(
        &doc, clockDate(TLTaskInfo::secsDayTransHour(&doc, from)), clockDate(TLTaskInfo::secsDayTransHour(&doc, to)));
    QVERIFY2(qAbs(worked - hours) < 1.0 / 60.0, qPrintable(QString::number(worked)));
    // A finish never ends on a day off: its last second lies on a working day.
    QVERIFY(TLTaskInfo::isWorkday(&doc, clockDate(to - 1)) != 0);
}

void TestDurations::walkBackOverLunchAndNight()
{
    TLDocument doc;
    const unsigned int mondayAt16 = TLTaskInfo::secsHourTransDay(&doc, clock(0, 16));
    QCOMPARE(
        TLTaskInfo::backwardsDateTime(&doc, TLTaskInfo::secsHourTransDay(&doc, clock(1, 9)), -2.0, TLTaskInfo::Hour),
        mondayAt16);
    QCOMPARE(
        TLTaskInfo::backwardsDateTime(&doc, TLTaskInfo::secsHourTransDay(&doc, clock(1, 14)), -6.0, TLTaskInfo::Hour),
        mondayAt16);
}

void TestDurations::walkSkipsCalendarException()
{
    TLDocument doc;
    auto *holiday = new TLCalendar;
    holiday->CdStartDate = holiday->CdFinishDate = QDate(2026, 3, 3); // Tuesday off
    holiday->CdIsException = true;
    holiday->CdIsWork = false;
    doc.m_calendars.append(holiday);
    // The calendar list was changed directly, so the document is told before any date is worked
    // out from it.
    doc.calendarsChanged();
    const unsigned int to = TLTaskInfo::backwardsDateTime(&doc, clock(0, 0), 2.0, TLTaskInfo::Day);
    QCOMPARE(to, clock(3, 0)); // Monday and Wednesday
    QCOMPARE(TLTaskInfo::durationSecs(&doc, clock(0, 0), clock(3, 0), TLTaskInfo::Day), 172800u);
    // The span ends within Wednesday, and Tuesday is the one day off in it.
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, clock(0, 0), clock(2, 23)), 1);
}

// The class is declared in this source file, so its moc output is included after it.
QTEST_MAIN(TestDurations)
#include "tst_durations.moc"
