#include "document/tldocument.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <QDomDocument>
#include <QtTest>

#include <ctime>

// Task time in a zone whose clocks change: the dates of task times must not shift
// on the days that have 23 or 25 hours.
class TestDaylightSaving : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowMapsOntoTheSameDate_data();
    void windowMapsOntoTheSameDate();
    void stretchSameAsDateTimes_data();
    void stretchSameAsDateTimes();
    void durationsAcrossTheChange();
    void walkAcrossTheChange();
    void calendarDatesKept();

private:
    static unsigned int at(const QDate &date, int hour, int minute = 0)
    {
        return unsigned(QDateTime(date, QTime(hour, minute)).toSecsSinceEpoch());
    }
    QByteArray m_oldTz;
};

void TestDaylightSaving::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin")))
        QSKIP("The time zone data for Europe/Berlin is not installed.");
    m_oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QDateTime before(QDate(2026, 3, 28), QTime(12, 0));
    const QDateTime after(QDate(2026, 3, 30), QTime(12, 0));
    QVERIFY2(before.offsetFromUtc() != after.offsetFromUtc(), "the local zone did not change");
}

void TestDaylightSaving::cleanupTestCase()
{
    qputenv("TZ", m_oldTz);
    tzset();
}

void TestDaylightSaving::windowMapsOntoTheSameDate_data()
{
    QTest::addColumn<QDate>("date");
    for (int d = -2; d <= 2; ++d) {
        const QDate spring = QDate(2026, 3, 29).addDays(d);
        const QDate autumn = QDate(2026, 10, 25).addDays(d);
        QTest::newRow(qPrintable(spring.toString(Qt::ISODate))) << spring;
        QTest::newRow(qPrintable(autumn.toString(Qt::ISODate))) << autumn;
    }
}

void TestDaylightSaving::windowMapsOntoTheSameDate()
{
    QFETCH(QDate, date);
    TLDocument doc;
    const unsigned int midnight = at(date, 0);
    const unsigned int nextMidnight = at(date.addDays(1), 0);
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, at(date, 8)), midnight);
    QCOMPARE(TLTaskInfo::secsHourTransDay(&doc, at(date, 17)), nextMidnight);
    const unsigned int noon = TLTaskInfo::secsHourTransDay(&doc, at(date, 12, 30));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(noon).date(), date);
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, noon), at(date, 12, 30));
    QCOMPARE(TLTaskInfo::secsDayTransHour(&doc, midnight), at(date, 8));
    QCOMPARE(TLTaskInfo::showDateTime(&doc, nextMidnight, false), QDateTime(date, QTime(17, 0)));
    QCOMPARE(TLTaskInfo::showDateTime(&doc, midnight, true), QDateTime(date, QTime(8, 0)));
}

void TestDaylightSaving::stretchSameAsDateTimes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("startMinute");
    QTest::addColumn<int>("finishMinute");
    // Dates of 24 hours are stretched from their midnight alone, the days the clocks
    // change through the date-times: both beside the change, for the usual window, one
    // of odd minutes, one that ends at midnight and one that begins at it.
    const QList<QDate> dates { QDate(2026, 3, 28), QDate(2026, 3, 29), QDate(2026, 3, 30), QDate(2026, 10, 25),
        QDate(2026, 10, 26) };
    const QList<QPair<int, int>> windows { { 8 * 60, 17 * 60 }, { 7 * 60 + 13, 18 * 60 + 47 }, { 9 * 60, 24 * 60 },
        { 0, 12 * 60 } };
    for (const QDate &date : dates) {
        for (const auto &window : windows) {
            QTest::addRow("%s %d-%d", qPrintable(date.toString(Qt::ISODate)), window.first, window.second)
                << date << window.first << window.second;
        }
    }
}

void TestDaylightSaving::stretchSameAsDateTimes()
{
    QFETCH(QDate, date);
    QFETCH(int, startMinute);
    QFETCH(int, finishMinute);
    TLDocument doc;
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(unsigned(startMinute * 60), unsigned(finishMinute * 60)));
    const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
    const qint64 first = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 last = QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    // Every 7 minutes and 11 seconds of the date, clock time to task time and back.
    for (qint64 secs = first; secs < last; secs += 7 * 60 + 11) {
        const unsigned int t = unsigned(secs);
        TLWorkdayIndex::s_literalWalks = true;
        const unsigned int taskTime = TLTaskInfo::secsHourTransDay(&doc, t);
        const unsigned int clock = TLTaskInfo::secsDayTransHour(&doc, t);
        TLWorkdayIndex::s_literalWalks = false;
        const QByteArray where = QDateTime::fromSecsSinceEpoch(secs).toString(Qt::ISODate).toUtf8();
        QVERIFY2(TLTaskInfo::secsHourTransDay(&doc, t) == taskTime, where.constData());
        QVERIFY2(TLTaskInfo::secsDayTransHour(&doc, t) == clock, where.constData());
    }
}

void TestDaylightSaving::durationsAcrossTheChange()
{
    TLDocument doc;
    const QDate friday(2026, 3, 27);
    const QDate tuesday(2026, 3, 31);
    QCOMPARE(TLTaskInfo::durationSecs(&doc, at(friday, 0), at(tuesday, 0), TLTaskInfo::Day), 172800u);
    QCOMPARE(TLTaskInfo::durationSecs(&doc, at(friday, 0), at(tuesday, 0), TLTaskInfo::Hour), 57600u);
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, at(friday, 0), at(tuesday, 0) - 1), 2);

    // The Sunday of the change made a working day: three working days.
    auto *sunday = new TLCalendar;
    sunday->CdStartDate = sunday->CdFinishDate = QDate(2026, 3, 29);
    sunday->CdIsException = true;
    doc.m_calendars.append(sunday);
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::durationSecs(&doc, at(friday, 0), at(tuesday, 0), TLTaskInfo::Day), 259200u);
    const QDate autumnSunday(2026, 10, 25);
    sunday->CdStartDate = sunday->CdFinishDate = autumnSunday;
    doc.calendarsChanged();
    QCOMPARE(
        TLTaskInfo::durationSecs(&doc, at(autumnSunday, 0), at(autumnSunday.addDays(1), 0), TLTaskInfo::Day), 86400u);
}

void TestDaylightSaving::walkAcrossTheChange()
{
    TLDocument doc;
    const QDate friday(2026, 3, 27);
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, at(friday, 0), 2.0, TLTaskInfo::Day), at(QDate(2026, 3, 31), 0));
    QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, at(QDate(2026, 3, 31), 0), -2.0, TLTaskInfo::Day), at(friday, 0));
    const QDate autumnFriday(2026, 10, 23);
    QCOMPARE(
        TLTaskInfo::backwardsDateTime(&doc, at(autumnFriday, 0), 2.0, TLTaskInfo::Day), at(QDate(2026, 10, 27), 0));
}

void TestDaylightSaving::calendarDatesKept()
{
    TLCalendar calendar;
    calendar.CdStartDate = QDate(2026, 3, 29);
    calendar.CdFinishDate = QDate(2026, 10, 25);
    QDomDocument doc;
    QDomElement list = doc.createElement(QStringLiteral("CdCalendarList"));
    doc.appendChild(list);
    calendar.saveTo(list, 0);
    TLCalendar read;
    read.parse(list.firstChildElement(), 0);
    QCOMPARE(read.CdStartDate, calendar.CdStartDate);
    QCOMPARE(read.CdFinishDate, calendar.CdFinishDate);
}

QTEST_MAIN(TestDaylightSaving)
#include "tst_daylightsaving.moc"
