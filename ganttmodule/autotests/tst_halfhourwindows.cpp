// Working days whose periods begin or end on the half hour: working time is counted to
// the minute, dates read in survive to the minute, and moves go there and back exactly.
#include "model/tlcalendar.h"
#include "model/tlworkdayindex.h"
#include "schedulefixture.h"

#include <QScopeGuard>
#include <QtTest>

using namespace ScheduleFixture;

namespace {
using Periods = QList<QPair<int, int>>; // minutes of the day

const Periods oneLongDay = { { 9 * 60, 17 * 60 + 30 } };
const Periods shortLunch = { { 8 * 60, 12 * 60 }, { 12 * 60 + 30, 17 * 60 } };
const Periods morning = { { 8 * 60, 12 * 60 + 30 } };

void setPeriods(TLDocument &doc, const Periods &periods)
{
    doc.clearDayTimes();
    for (const auto &period : periods)
        doc.m_dayTimes.append(new TLDayTime(unsigned(period.first * 60), unsigned(period.second * 60)));
}

// January 2024 starts on a Monday.
QDateTime clockAt(int d, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 1, 1).addDays(d - 1), QTime(hour, minute));
}

unsigned int secs(const QDateTime &dt) { return unsigned(dt.toSecsSinceEpoch()); }
} // namespace

Q_DECLARE_METATYPE(Periods)

class TestHalfHourWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void cleanup() { TLTaskInfo::s_isSetTime = false; }
    void clockDatesSurviveToTheMinute_data();
    void clockDatesSurviveToTheMinute();
    void workingTimeToTheMinute_data();
    void workingTimeToTheMinute();
    void workingDaysAndDurations_data();
    void workingDaysAndDurations();
    void shiftsStopAtHalfHourBounds();
    void moveThereAndBack_data();
    void moveThereAndBack();
    void wholeHourWindowsUnchanged();
};

void TestHalfHourWindows::clockDatesSurviveToTheMinute_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<int>("dayMinutes");
    QTest::newRow("09:00-17:30") << oneLongDay << 510;
    QTest::newRow("half-hour lunch") << shortLunch << 510;
    QTest::newRow("08:00-12:30") << morning << 270;
}

// Every minute of the window read as a start, and every minute after its start read as a
// finish, shows again as the same minute (a file's 17:30 finish is not shown as 18:00).
void TestHalfHourWindows::clockDatesSurviveToTheMinute()
{
    QFETCH(Periods, periods);
    QFETCH(int, dayMinutes);
    TLDocument doc;
    setPeriods(doc, periods);
    QCOMPARE(TLTaskInfo::dayWorkSecs(&doc), qint64(dayMinutes) * 60);
    const int first = periods.first().first;
    const int last = periods.last().second;
    for (int minute = first; minute <= last; ++minute) {
        const QDateTime c = clockAt(9, minute / 60, minute % 60);
        if (minute < last) {
            const unsigned int start = TLTaskInfo::secsHourTransDay(&doc, secs(c));
            QCOMPARE(TLTaskInfo::showDateTime(&doc, start, true), c);
        }
        if (minute > first) {
            const unsigned int finish = TLTaskInfo::secsHourTransDay(&doc, secs(c));
            QCOMPARE(TLTaskInfo::showDateTime(&doc, finish, false), c);
        }
    }
    // The window end is the next day's task midnight.
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, secs(clockAt(9, last / 60, last % 60))), secs(clockAt(10, 0)));
}

void TestHalfHourWindows::workingTimeToTheMinute_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("off");
    QTest::newRow("long day whole") << oneLongDay << clockAt(8, 9) << clockAt(8, 17, 30) << 8.5 << 0.0;
    QTest::newRow("long day to the next") << oneLongDay << clockAt(8, 9) << clockAt(9, 17, 30) << 17.0 << 0.0;
    QTest::newRow("long day over the night") << oneLongDay << clockAt(8, 13) << clockAt(9, 10) << 5.5 << 0.0;
    QTest::newRow("lunch whole day") << shortLunch << clockAt(8, 8) << clockAt(8, 17) << 8.5 << 0.5;
    QTest::newRow("lunch across the break") << shortLunch << clockAt(8, 11) << clockAt(8, 13) << 1.5 << 0.5;
    QTest::newRow("lunch after the break") << shortLunch << clockAt(8, 12, 30) << clockAt(8, 14) << 1.5 << 0.0;
    QTest::newRow("lunch over the weekend") << shortLunch << clockAt(12, 12, 30) << clockAt(15, 9) << 5.5 << 0.0;
    QTest::newRow("morning whole") << morning << clockAt(8, 8) << clockAt(8, 12, 30) << 4.5 << 0.0;
    QTest::newRow("morning day to day") << morning << clockAt(8, 10) << clockAt(9, 10) << 4.5 << 0.0;
}

void TestHalfHourWindows::workingTimeToTheMinute()
{
    QFETCH(Periods, periods);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(double, hours);
    QFETCH(double, off);
    TLDocument doc;
    setPeriods(doc, periods);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(&doc, from, to), hours);
    if (from.date() == to.date())
        QCOMPARE(TLTaskInfo::dayTimeStartToFinishOff(&doc, from, to), off);
}

void TestHalfHourWindows::workingDaysAndDurations_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::newRow("09:00-17:30") << oneLongDay;
    QTest::newRow("half-hour lunch") << shortLunch;
    QTest::newRow("08:00-12:30") << morning;
}

void TestHalfHourWindows::workingDaysAndDurations()
{
    QFETCH(Periods, periods);
    TLDocument doc;
    setPeriods(doc, periods);
    const qint64 daySecs = TLTaskInfo::dayWorkSecs(&doc);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, day(8), day(9)), 1.0);
    QCOMPARE(TLTaskInfo::totalWorkDays(&doc, day(8), day(15)), 5.0);
    QCOMPARE(TLTaskInfo::durationSecs(&doc, day(8), day(10), TLTaskInfo::Hour), unsigned(2 * daySecs));
    QCOMPARE(TLTaskInfo::durationSecs(&doc, day(12), day(16), TLTaskInfo::Day), 2u * 86400u); // Friday to Tuesday
    // Two working days from Monday's start end with Tuesday, in hours as in days.
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, day(8), 2.0, TLTaskInfo::Day), day(10));
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, day(8), 2.0 * double(daySecs) / 3600.0, TLTaskInfo::Hour), day(10));
}

void TestHalfHourWindows::shiftsStopAtHalfHourBounds()
{
    // On both walks: the date-time one serves the days the clocks change.
    for (const bool literal : { false, true }) {
        TLWorkdayIndex::s_literalWalks = literal;
        const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
        TLDocument doc;
        setPeriods(doc, shortLunch);
        QVERIFY(!TLTaskInfo::isWorkTime(&doc, clockAt(8, 12, 10)));
        QVERIFY(TLTaskInfo::isWorkTime(&doc, clockAt(8, 12, 30)));
        // A start in the break moves to its end, a finish in it back to its start.
        QCOMPARE(
            TLTaskCollection::moveForwarstartOnDayOff(&doc, secs(clockAt(8, 12, 10)), false), secs(clockAt(8, 12, 30)));
        QCOMPARE(TLTaskCollection::reduceFinishOnDayOff(&doc, secs(clockAt(8, 12, 20)), false), secs(clockAt(8, 12)));
        // A break that begins on the half hour: a finish in it goes back to 12:30, not 12:00.
        setPeriods(doc, { { 8 * 60, 12 * 60 + 30 }, { 13 * 60, 17 * 60 } });
        QCOMPARE(
            TLTaskCollection::reduceFinishOnDayOff(&doc, secs(clockAt(8, 12, 50)), false), secs(clockAt(8, 12, 30)));
        QCOMPARE(
            TLTaskCollection::moveForwarstartOnDayOff(&doc, secs(clockAt(8, 12, 40)), false), secs(clockAt(8, 13)));
    }
}

void TestHalfHourWindows::moveThereAndBack_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<int>("scale");
    const QList<QPair<const char *, Periods>> windows
        = { { "09:00-17:30", oneLongDay }, { "half-hour lunch", shortLunch }, { "08:00-12:30", morning } };
    const QList<QPair<const char *, int>> scales
        = { { "hour", TLTaskInfo::Hour }, { "day", TLTaskInfo::Day }, { "month", TLTaskInfo::Month } };
    for (const auto &window : windows) {
        for (const auto &scale : scales)
            QTest::newRow(qPrintable(QLatin1String(window.first) + QLatin1Char(' ') + QLatin1String(scale.first)))
                << window.second << scale.second;
    }
}

// A task read in from Monday 13:15 to Thursday's window end, moved one working day
// later with the drag's own move, keeps its working time and comes back exactly.
void TestHalfHourWindows::moveThereAndBack()
{
    QFETCH(Periods, periods);
    QFETCH(int, scale);
    TLDocument doc;
    setPeriods(doc, periods);
    const int last = periods.last().second;
    const unsigned int start = TLTaskInfo::secsHourTransDay(&doc, secs(clockAt(8, 13, 15)));
    const unsigned int finish = TLTaskInfo::secsHourTransDay(&doc, secs(clockAt(11, last / 60, last % 60)));
    TLTaskInfo *task = addTask(doc, 1, start, finish);
    task->DurationUnits = TLTaskInfo::Hour;
    task->DurationSecs = TLTaskInfo::durationSecs(&doc, start, finish, TLTaskInfo::Hour);
    addTask(doc, 2, day(1), day(40)); // keeps the axis still
    doc.m_autoZoom = false;
    doc.m_majorUnit = 0;
    doc.m_minorUnit = scale;
    doc.m_taskCollection->updateRageAndTaskPoint();
    TLTaskCollection *c = doc.m_taskCollection;
    const unsigned int work = TLTaskInfo::durationSecs(&doc, start, finish, TLTaskInfo::Hour);

    task->moveToStop(&doc, c->positionFromSecs(start + 86400), nullptr, false);
    QCOMPARE(text(task->Start), text(start + 86400));
    QCOMPARE(text(task->Finish), text(finish + 86400));
    QCOMPARE(TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, TLTaskInfo::Hour), work);
    QCOMPARE(TLTaskInfo::showDateTime(&doc, task->Finish, false), clockAt(12, last / 60, last % 60));
    task->moveToStop(&doc, c->positionFromSecs(start), nullptr, false);
    QCOMPARE(text(task->Start), text(start));
    QCOMPARE(text(task->Finish), text(finish));
}

// Periods on whole hours give the numbers they always gave.
void TestHalfHourWindows::wholeHourWindowsUnchanged()
{
    TLDocument doc;
    QCOMPARE(TLTaskInfo::startOrFinishSecs(&doc, true), 8 * 3600);
    QCOMPARE(TLTaskInfo::startOrFinishSecs(&doc, false), 17 * 3600);
    QCOMPARE(TLTaskInfo::dayWorkSecs(&doc), qint64(TLTaskInfo::dayWorkTime(&doc)) * 3600);
    QCOMPARE(TLTaskInfo::dayTimeStartToFinishWorkTime(&doc, clockAt(8, 8, 20), clockAt(8, 12, 40)), 3.0 + 2.0 / 3.0);
    // Seconds below a minute in a period bound are ignored, as they always were.
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(28800, 61230));
    QCOMPARE(TLTaskInfo::startOrFinishSecs(&doc, false), 17 * 3600);
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, secs(clockAt(8, 17))), secs(clockAt(9, 0)));
}

QTEST_MAIN(TestHalfHourWindows)
#include "tst_halfhourwindows.moc"
