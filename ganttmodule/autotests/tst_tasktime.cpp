/*
 * Checks the time arithmetic of TLTaskInfo and TLTaskCollection against a TLDocument that supplies
 * the working periods, weekdays and calendar exceptions. Two scales meet here: clock time, and
 * task time, in which the daily window from first start to last finish is stretched over 24 hours.
 * With the default window of 08:00 to 17:00, one clock hour is 24/9 task hours. Most expected
 * values are built with clock(), so whether such a value is clock or task time depends on the
 * function it is handed to.
 */
#include "document/tldocument.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include "timebudget.h"
#include <QtTest>

// Monday 2 March 2026 and the days after it; the default periods are 08:00-12:00
// and 13:00-17:00 on Monday to Friday.
class TestTaskTime : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, which fills the table;
    // the test then runs once for each row. The two names must be changed together.
    void windowHours_data();
    void windowHours();
    void clockToTaskTime_data();
    void clockToTaskTime();
    void taskTimeToClockRoundsToMinute();
    void finishShownOneSecondEarlier();
    void workdays();
    void workTime_data();
    void workTime();
    void secsAndTimes();
    void weekDays();
    void daysOff();
    void daysOffWithExceptionsAgreeWithWalk();
    void workDaysBetween();
    void hoursOffAndWorkHours();
    void editedTimes();
    void noWorkingPeriodReturnsAtOnce();
    void dayOffShifts();
    void nullDocument();

private:
    // The day counts from Monday 2 March 2026 as 0, so 4 is Friday, 5 Saturday and 7 the next
    // Monday. The seconds are taken from a local date and time.
    static unsigned int clock(int day, int hour, int minute = 0, int second = 0);
    static unsigned int task(TLDocument &doc, int day, int hour, int minute = 0);
};

unsigned int TestTaskTime::clock(int day, int hour, int minute, int second)
{
    return unsigned(QDateTime(QDate(2026, 3, 2).addDays(day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// Gives the same moment on the task scale, for functions that expect task time when the test wants
// to name a clock time.
unsigned int TestTaskTime::task(TLDocument &doc, int day, int hour, int minute)
{
    return TLTaskInfo::secsHourTransDay(&doc, clock(day, hour, minute));
}

// The start is cut down to its hour and the finish is rounded up: 30600 is 08:30 and gives 8,
// 63000 is 17:30 and gives 18. Seconds do not trigger the rounding, so 61230, which is 17:00:30,
// stays 17. A finish beyond the day is held at 24.
void TestTaskTime::windowHours_data()
{
    QTest::addColumn<unsigned int>("start");
    QTest::addColumn<unsigned int>("finish");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("finishHour");
    QTest::newRow("17:00") << 28800u << 61200u << 8 << 17;
    QTest::newRow("17:30 rounds up") << 30600u << 63000u << 8 << 18;
    QTest::newRow("seconds ignored") << 28800u << 61230u << 8 << 17;
    QTest::newRow("end of day") << 0u << 86400u << 0 << 24;
    QTest::newRow("damaged finish stays in the day") << 0u << 500000u << 0 << 24;
}

void TestTaskTime::windowHours()
{
    QFETCH(unsigned int, start);
    QFETCH(unsigned int, finish);
    QFETCH(int, startHour);
    QFETCH(int, finishHour);
    TLDocument doc;
    // A new document already has the two default periods, which would otherwise widen or hide the
    // window under test.
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(start, finish));
    QCOMPARE(TLTaskInfo::startOrFinishHour(&doc, true), startHour);
    QCOMPARE(TLTaskInfo::startOrFinishHour(&doc, false), finishHour);
}

// 12:30 lies 4.5 hours into the nine-hour window, and 4.5 * 24 / 9 is 12, hence task noon. The
// window end works out as 24 hours and so becomes midnight of the next day.
void TestTaskTime::clockToTaskTime_data()
{
    QTest::addColumn<unsigned int>("clockTime");
    QTest::addColumn<unsigned int>("taskTime");
    QTest::newRow("12:30 is task noon") << clock(0, 12, 30) << clock(0, 12);
    QTest::newRow("window start is midnight") << clock(0, 8) << clock(0, 0);
    QTest::newRow("17:00 is the next midnight") << clock(0, 17) << clock(1, 0);
    QTest::newRow("before the window unchanged") << clock(0, 6) << clock(0, 6);
}

void TestTaskTime::clockToTaskTime()
{
    QFETCH(unsigned int, clockTime);
    QFETCH(unsigned int, taskTime);
    TLDocument doc;
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, clockTime), taskTime);
    // Back to the clock, except where the two scales do not meet: before the window,
    // and at the window end, which is the next day's window start in task time.
    if (clockTime != clock(0, 6) && clockTime != clock(0, 17))
        QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, taskTime), clockTime);
}

// Task seconds shrink by 9/24 on the way back. 213 of them are about 80 clock seconds, which round
// down to 08:01; 240 are exactly 90 seconds, and the half minute rounds up to 08:02.
void TestTaskTime::taskTimeToClockRoundsToMinute()
{
    TLDocument doc;
    // 9 clock hours over 24 task hours: 160 task seconds are one clock minute.
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, clock(0, 0) + 160 + 53), clock(0, 8, 1)); // 20 s past: down
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, clock(0, 0) + 160 + 80), clock(0, 8, 2)); // 30 s past: up
}

// Midnight in task time is one number for two clock moments, Monday 17:00 and Tuesday 08:00. The
// flag settles it: false reads the value as a finish and shows the earlier day, true reads it as a
// start.
void TestTaskTime::finishShownOneSecondEarlier()
{
    TLDocument doc;
    QCOMPARE(TLTaskInfo::showDateTime(&doc, clock(1, 0), false), QDateTime(QDate(2026, 3, 2), QTime(17, 0)));
    QCOMPARE(TLTaskInfo::showDateTime(&doc, clock(1, 0), true), QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
    QCOMPARE(TLTaskInfo::showDateTime(&doc, clock(1, 12), true), QDateTime(QDate(2026, 3, 3), QTime(12, 30)));
}

// isWorkday has three answers: 2 for a day that works by the weekly pattern, 1 for a day that
// works through an exception, and 0 for a day off.
void TestTaskTime::workdays()
{
    TLDocument doc;
    const QDateTime wednesday(QDate(2026, 3, 4), QTime(10, 0));
    const QDateTime saturday(QDate(2026, 3, 7), QTime(10, 0));
    QCOMPARE(TLTaskInfo::isWorkday(&doc, wednesday), 2);
    QCOMPARE(TLTaskInfo::isWorkday(&doc, saturday), 0);
    auto *holiday = new TLCalendar;
    holiday->CdStartDate = holiday->CdFinishDate = wednesday.date();
    holiday->CdIsWork = false;
    // The list may hold null entries, and the lookup has to pass over them.
    doc.m_calendars.append(nullptr);
    doc.m_calendars.append(holiday);
    // The test calls this after each change to the list or to a calendar already in it, before it
    // asks again.
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::isWorkday(&doc, wednesday), 2); // not in force
    holiday->CdIsException = true;
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::isWorkday(&doc, wednesday), 0);
    auto *workingSaturday = new TLCalendar;
    workingSaturday->CdStartDate = workingSaturday->CdFinishDate = saturday.date();
    // CdIsWork is left at its default, and the result 1 below shows that this default means
    // working.
    workingSaturday->CdIsException = true;
    doc.m_calendars.append(workingSaturday);
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::isWorkday(&doc, saturday), 1);
    QVERIFY(TLTaskInfo::isHaveWorkDay(&doc));
    for (int day = 1; day <= 7; ++day)
        doc.setWorkDayOfWeek(day, false);
    // The working Saturday is still in the list, so this answer rests on the weekly pattern and
    // not on exceptions.
    QVERIFY(!TLTaskInfo::isHaveWorkDay(&doc));
}

// With one period the comparison goes by whole hours and includes the finish hour: 17:40 still
// works, 18:00 does not. With two periods only the gap between them is tested as off among these
// rows, and 06:00 counts as working although the first period begins at 08:00. dayOffShifts relies
// on that as well.
void TestTaskTime::workTime_data()
{
    QTest::addColumn<bool>("onePeriod");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("working");
    QTest::newRow("one period, finish hour counts") << true << QTime(17, 40) << true;
    QTest::newRow("one period, after") << true << QTime(18, 0) << false;
    QTest::newRow("one period, before") << true << QTime(7, 59) << false;
    QTest::newRow("two periods, lunch") << false << QTime(12, 30) << false;
    QTest::newRow("two periods, early morning") << false << QTime(6, 0) << true;
    QTest::newRow("two periods, morning") << false << QTime(9, 0) << true;
}

void TestTaskTime::workTime()
{
    QFETCH(bool, onePeriod);
    QFETCH(QTime, time);
    QFETCH(bool, working);
    TLDocument doc;
    if (onePeriod) {
        // The default document has two periods, so only the rows for one period need to replace
        // them.
        doc.clearDayTimes();
        doc.m_dayTimes.append(new TLDayTime(28800, 61200));
    }
    QCOMPARE(TLTaskInfo::isWorkTime(&doc, QDateTime(QDate(2026, 3, 2), time)), working);
}

// Midnight is ambiguous in seconds: as a start it is 0, as a finish 86400, and 86400 turns back
// into 00:00. timeToSecs drops the seconds, so 13:15:40 gives 13 * 3600 + 15 * 60 = 47700.
void TestTaskTime::secsAndTimes()
{
    QCOMPARE(TLTaskInfo::secsToTime(86400), QTime(0, 0));
    QCOMPARE(TLTaskInfo::secsToTime(30600), QTime(8, 30));
    QCOMPARE(TLTaskInfo::timeToSecs(QTime(0, 0), false), 86400);
    QCOMPARE(TLTaskInfo::timeToSecs(QTime(0, 0), true), 0);
    QCOMPARE(TLTaskInfo::timeToSecs(QTime(13, 15, 40), true), 47700);
    TLDocument doc;
    QCOMPARE(TLTaskInfo::dayWorkTime(&doc), 8);
    // Midnight is moved back by one second, so that it belongs to the day it closes.
    QCOMPARE(TLTaskInfo::getDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0))),
        QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59)));
}

void TestTaskTime::weekDays()
{
    TLDocument doc;
    QList<unsigned int> days;
    TLTaskInfo::onWeekWorkDays(&doc, days, true);
    QCOMPARE(days, (QList<unsigned int> { 0, 1, 2, 3, 4 }));
    // The same list is passed again without being emptied. The result has seven entries, not
    // twelve, so the call replaces what was there. Day 0 is Monday.
    TLTaskInfo::onWeekWorkDays(&doc, days, false);
    QCOMPARE(days, (QList<unsigned int> { 0, 1, 2, 3, 4, 5, 6 }));
}

void TestTaskTime::daysOff()
{
    TLDocument doc;
    // Friday 00:00 to Monday 23:59:59.
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, clock(4, 0), clock(7, 23, 59, 59)), 2);
    // A span that runs backwards has no days off; the count does not go negative.
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, clock(7, 0), clock(4, 0)), 0);
    // A year has 104 weekend days in 2026's March-to-March span of 52 weeks and a day.
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, clock(0, 0), clock(364, 0)), 104);
    // Unlike totalDayOff this counts parts of days: the whole Saturday and half of Sunday make
    // 1.5.
    QCOMPARE(TLTaskInfo::stretchDayOff(&doc, clock(4, 0), clock(6, 12)), 1.5);
}

// Uses isWorkday, asked day by day, as the reference for the total that totalDayOff gives for the
// whole span. Both must treat exceptions alike.
void TestTaskTime::daysOffWithExceptionsAgreeWithWalk()
{
    TLDocument doc;
    auto *holiday = new TLCalendar;
    holiday->CdStartDate = QDate(2026, 3, 10);
    holiday->CdFinishDate = QDate(2026, 3, 12);
    holiday->CdIsException = true;
    holiday->CdIsWork = false;
    doc.m_calendars.append(holiday);
    doc.calendarsChanged();
    auto *workingWeekend = new TLCalendar;
    workingWeekend->CdStartDate = QDate(2026, 3, 14);
    workingWeekend->CdFinishDate = QDate(2026, 3, 14);
    workingWeekend->CdIsException = true;
    doc.m_calendars.append(workingWeekend);
    doc.calendarsChanged();
    int walked = 0;
    for (int day = 0; day <= 27; ++day) {
        if (TLTaskInfo::isWorkday(&doc, QDateTime(QDate(2026, 3, 2).addDays(day), QTime(0, 0))) == 0)
            ++walked;
    }
    // Four weekends give 8 days off, the holiday from Tuesday to Thursday adds 3, and the working
    // Saturday takes one away, which makes 10.
    QCOMPARE(walked, 8 + 3 - 1);
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, clock(0, 0), clock(27, 23)), walked);
}

// The result is working hours divided by the eight hours of a plain day, with the arguments in
// task time. Monday 00:00 to 12:00 is 08:00 to 12:30 on the clock; four of those hours are worked,
// hence 0.5.
void TestTaskTime::workDaysBetween()
{
    TLDocument doc;
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(1, 0)), 1.0);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(4, 0), clock(8, 0)), 2.0); // Friday to Tuesday
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(0, 12)), 0.5);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(7, 0)), 5.0);
    // A span that starts inside the midday break works from its end: 13:00-17:00.
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, task(doc, 0, 12, 20), task(doc, 0, 17)), 0.5);
    // Four hours on Monday afternoon and four on Tuesday morning add up to one day, since task
    // noon is 12:30 and the break adds nothing.
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, task(doc, 0, 12, 20), task(doc, 1, 12)), 1.0);

    // Tuesday works through its break: nine hours, in the middle of a span as at its ends.
    auto *longDay = new TLCalendar;
    longDay->CdStartDate = longDay->CdFinishDate = QDate(2026, 3, 3);
    longDay->CdIsException = true;
    longDay->CdIsWork = true;
    longDay->m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
    doc.m_calendars.append(longDay);
    doc.calendarsChanged();
    // The divisor stays at eight hours even when the long day is in the span: 8 + 9 hours give
    // 17/8. The week further down has four plain days and the long one, 32 + 9 = 41 hours.
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(2, 0)), 17.0 / 8.0);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(1, 0), clock(3, 0)), 17.0 / 8.0);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(3, 0)), 25.0 / 8.0);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(7, 0)), 41.0 / 8.0);
}

// Hours off are the gaps between the periods of a day, here the hour from 12:00 to 13:00. Work
// time leaves out those gaps and the days off: Friday 13:00 to Monday 10:00 is four hours plus
// two, the weekend giving none.
void TestTaskTime::hoursOffAndWorkHours()
{
    TLDocument doc;
    const QDateTime monday8(QDate(2026, 3, 2), QTime(8, 0));
    const QDateTime monday17(QDate(2026, 3, 2), QTime(17, 0));
    QCOMPARE(TLTaskInfo::dayTimeOff(&doc, monday8), 1);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishOff(&doc, monday8, monday17), 1.0);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(&doc, monday8, monday17), 8.0);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(&doc, monday8, QDateTime(QDate(2026, 3, 3), QTime(17, 0))), 16.0);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(
                 &doc, QDateTime(QDate(2026, 3, 6), QTime(13, 0)), QDateTime(QDate(2026, 3, 9), QTime(10, 0))),
        6.0);

    // An exception with its own periods changes the hours off of its dates only.
    auto *shortDay = new TLCalendar;
    shortDay->CdStartDate = shortDay->CdFinishDate = QDate(2026, 3, 3);
    // The periods are 08:00 to 10:00 and 13:00 to 17:00, which leaves a gap of three hours.
    shortDay->m_dayTimes.append(new TLDayTime(28800, 36000));
    shortDay->m_dayTimes.append(new TLDayTime(46800, 61200));
    doc.m_calendars.append(shortDay);
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::dayTimeOff(&doc, QDateTime(QDate(2026, 3, 3), QTime(9, 0))), 3);
    QCOMPARE(TLTaskInfo::dayTimeOff(&doc, monday8), 1);
    // Whole days between count the hours off of a plain day, whatever today is.
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishOff(&doc, monday8, QDateTime(QDate(2026, 3, 5), QTime(8, 0))), 2.0);
}

// Turns a clock time typed by the user into task time, moving values outside the window to an
// edge. For the same input the finish form lands one day before the start form: 12:30 gives Monday
// noon as a start and Sunday noon as a finish, and 19:00 gives Tuesday or Monday midnight.
void TestTaskTime::editedTimes()
{
    TLDocument doc;
    const QDate monday(2026, 3, 2);
    QCOMPARE(
        TLTaskInfo::editTimeTransDayTime(&doc, QDateTime(monday, QTime(6, 0)), true), QDateTime(monday, QTime(0, 0)));
    QCOMPARE(TLTaskInfo::editTimeTransDayTime(&doc, QDateTime(monday, QTime(12, 30)), true),
        QDateTime(monday, QTime(12, 0)));
    QCOMPARE(TLTaskInfo::editTimeTransDayTime(&doc, QDateTime(monday, QTime(12, 30)), false),
        QDateTime(monday.addDays(-1), QTime(12, 0)));
    QCOMPARE(TLTaskInfo::editTimeTransDayTime(&doc, QDateTime(monday, QTime(19, 0)), true),
        QDateTime(monday.addDays(1), QTime(0, 0)));
    QCOMPARE(
        TLTaskInfo::editTimeTransDayTime(&doc, QDateTime(monday, QTime(19, 0)), false), QDateTime(monday, QTime(0, 0)));
}

// Without a working period, a search for the next working hour has no goal, so these calls must
// give up instead of looping. Functions that shift a time hand it back unchanged, and sums come
// out as 0.
void TestTaskTime::noWorkingPeriodReturnsAtOnce()
{
    TLDocument doc;
    doc.clearDayTimes();
    const unsigned int t = clock(5, 10);
    TimeBudget::CpuTimer timer;
    timer.start();
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, clock(0, 10)), 0u);
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, clock(0, 10)), clock(0, 0));
    // With no hours in a day there is nothing to divide by; the result must be a plain 0.
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(300, 0)), 0.0);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(
                 &doc, QDateTime::fromSecsSinceEpoch(clock(0, 0)), QDateTime::fromSecsSinceEpoch(clock(300, 0))),
        0.0);
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, 3.0, TLTaskInfo::Day), t);
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, -3.0, TLTaskInfo::Hour), t);
    QCOMPARE(TLTaskCollection::moveForwarstartOnDayOff(&doc, t, true), t);
    QCOMPARE(TLTaskCollection::moveBackOneDayStartOnDayOff(&doc, t, true), t);
    QCOMPARE(TLTaskCollection::addFinishOnDayOff(&doc, t, true), t);
    QCOMPARE(TLTaskCollection::reduceFinishOnDayOff(&doc, t, false), t);
    QCOMPARE(TLTaskInfo::durationSecs(&doc, clock(0, 0), clock(3, 0), TLTaskInfo::Day), 0u);
    // The time limit covers the block of calls above and turns a very long search into a failure.
    QVERIFY(timer.elapsed() < TimeBudget::ms(2000));

    // A zero-length period: a window but no working hour.
    doc.m_dayTimes.append(new TLDayTime(28800, 28800 + 1800));
    // The period lasts 1800 seconds, half an hour, and the expected results treat it as containing
    // no working hour.
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, t, 2.0, TLTaskInfo::Day), t);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, clock(0, 0), clock(3, 0)), 0.0);
}

void TestTaskTime::dayOffShifts()
{
    TLDocument doc;
    // Saturday 10:00 reaches Monday 00:00 in the day step; with two periods the hours
    // before the first one count as working hours, so it stays there.
    QCOMPARE(TLTaskCollection::moveForwarstartOnDayOff(&doc, clock(5, 10), false), clock(7, 0));
    QCOMPARE(TLTaskCollection::moveForwarstartOnDayOff(&doc, clock(5, 10), true), clock(7, 0));
    // Counts the days off from the given day onward: Saturday and Sunday make 2, and a working
    // Monday gives 0.
    QCOMPARE(TLTaskCollection::continuousDayOff(&doc, clock(5, 10)), 2);
    QCOMPARE(TLTaskCollection::continuousDayOff(&doc, clock(7, 10)), 0);
    // A finish at Saturday's task midnight ends the Friday: it stays.
    QCOMPARE(TLTaskCollection::reduceFinishOnDayOff(&doc, clock(5, 0), true), clock(5, 0));
    // A finish on Sunday goes back to Friday's end.
    QCOMPARE(TLTaskCollection::reduceFinishOnDayOff(&doc, clock(6, 12), true), clock(5, 0));
    // A finish whose last second lies on Saturday moves on past the weekend.
    const unsigned int moved = TLTaskCollection::addFinishOnDayOff(&doc, clock(5, 6), true);
    // Saturday 06:00 moves two days on and keeps its time of day, within a minute. The values are
    // widened to signed before subtracting, because an unsigned difference would wrap if the
    // result came out early.
    QVERIFY(qAbs(qint64(moved) - qint64(clock(7, 6))) < 60);
    // The shift goes back over the whole weekend to Friday and keeps the time of day, with either
    // value of the flag.
    QCOMPARE(TLTaskCollection::moveBackOneDayStartOnDayOff(&doc, clock(6, 6), true), clock(4, 6));
    QCOMPARE(TLTaskCollection::moveBackOneDayStartOnDayOff(&doc, clock(6, 12), false), clock(4, 12));
}

// Without a document the answer is 0 or an invalid date, except that editTimeTransDayTime returns
// its input as it was.
void TestTaskTime::nullDocument()
{
    QCOMPARE(TLTaskInfo::secsHourTransDay(nullptr, 100), 0u);
    QCOMPARE(TLTaskInfo::isWorkday(nullptr, QDateTime::currentDateTime()), 0);
    QVERIFY(!TLTaskInfo::showDateTime(nullptr, 100, true).isValid());
    // Read once, so that the argument and the expected value are the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(TLTaskInfo::editTimeTransDayTime(nullptr, now, true), now);
    QCOMPARE(TLTaskInfo::totalDayOff(nullptr, 0, 100000), 0);
    QCOMPARE(TLTaskCollection::addFinishOnDayOff(nullptr, 100, true), 0u);
}

QTEST_MAIN(TestTaskTime)
#include "tst_tasktime.moc"
