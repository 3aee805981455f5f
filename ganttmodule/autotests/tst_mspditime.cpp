// Dates, times and durations between task time and Microsoft Project XML texts.
#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "mspdi/tlmstime.h"

#include <QtTest>

namespace {
// Local midnight, so the expected values follow the time zone of the machine. The cast holds only
// for dates an unsigned 32-bit count of seconds can express, 1970 to early 2106.
unsigned int midnight(int y, int m, int d)
{
    return unsigned(QDateTime(QDate(y, m, d), QTime(0, 0)).toSecsSinceEpoch());
}
} // namespace

// The expected values rest on two scales. A clock time is placed by stretching the working window
// over the 86400 seconds of its day, so with 08:00 to 17:00 (32400 seconds) 10:15 is 8100 / 32400
// * 86400 = 21600. A duration instead counts eight hours as one day of 86400, a fixed factor of
// three whatever the window.
class TestMspdiTime : public QObject
{
    Q_OBJECT
private slots:
    void timeOfDayText_data();
    void timeOfDayText();
    void durationText_data();
    void durationText();
    void readDuration_data();
    void readDuration();
    void startAndFinishRules_data();
    void startAndFinishRules();
    void readDateTime_data();
    void readDateTime();
    void datesReadAsQDateDoes_data();
    void datesReadAsQDateDoes();
    void clockTimesSurviveRoundTrip_data();
    void clockTimesSurviveRoundTrip();
    void windowWithoutLength_data();
    void windowWithoutLength();
    void textsIgnoreLocale();
};

// A text without three parts gives 0 as a whole, while a part that is no number counts as 0 alone:
// "xx:30:00" still gives 1800. Hours past 24 are kept, and an hour figure too large for an int
// counts as 0.
void TestMspdiTime::timeOfDayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("secs");
    QTest::newRow("two digits") << "08:00:00" << 28800u;
    QTest::newRow("one digit") << "8:5:3" << 29103u;
    QTest::newRow("two parts") << "08:00" << 0u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("not a number") << "xx:30:00" << 1800u;
    QTest::newRow("no range check") << "25:00:00" << 90000u;
    QTest::newRow("huge hours held") << "99999999999:00:00" << 0u;
}

void TestMspdiTime::timeOfDayText()
{
    QFETCH(QString, text);
    QFETCH(uint, secs);
    QCOMPARE(TLTaskInfo::stringTimeToUint(text), secs);
}

// Task seconds are divided by three and the fraction is cut: 48600 gives 16200, or 4:30, and 5
// gives 1 rather than 2.
void TestMspdiTime::durationText_data()
{
    QTest::addColumn<uint>("secs");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << "PT0H0M0S";
    QTest::newRow("working day") << 86400u << "PT8H0M0S";
    QTest::newRow("three days") << 259200u << "PT24H0M0S";
    QTest::newRow("remainder dropped") << 5u << "PT0H0M1S";
    QTest::newRow("half hour") << 48600u << "PT4H30M0S";
}

void TestMspdiTime::durationText()
{
    QFETCH(uint, secs);
    QFETCH(QString, text);
    QCOMPARE(TLTaskInfo::durTomicroFormat(secs), text);
}

// The inverse of durationText: 36:30 is 131400 seconds, times three 394200. Missing minutes and
// seconds count as zero, unreadable text gives 0, and a result beyond 32 bits stops at the largest
// value instead of wrapping.
void TestMspdiTime::readDuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("secs");
    QTest::newRow("working day") << "PT8H0M0S" << 86400u;
    QTest::newRow("minutes") << "PT4H30M0S" << 48600u;
    QTest::newRow("long") << "PT36H30M0S" << 394200u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("short") << "PT8H" << 86400u;
    QTest::newRow("garbage") << "eight hours" << 0u;
    QTest::newRow("past task time held") << "PT99999999H0M0S" << 0xFFFFFFFFu;
}

void TestMspdiTime::readDuration()
{
    QFETCH(QString, text);
    QFETCH(uint, secs);
    QCOMPARE(TLMsTime::readDuration(text), secs);
}

void TestMspdiTime::startAndFinishRules_data()
{
    QTest::addColumn<QString>("dayStart");
    QTest::addColumn<QString>("dayFinish");
    QTest::addColumn<uint>("taskTime");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    const unsigned int m1 = midnight(2021, 3, 1);
    // A midnight is both the end of one day and the start of the next, so as a finish it shows the
    // previous date at the end of the window, and as a start its own date at the beginning.
    QTest::newRow("midnight") << "08:00:00"
                              << "17:00:00" << m1 << "2021-03-01T08:00:00"
                              << "2021-02-28T17:00:00";
    QTest::newRow("next midnight") << "08:00:00"
                                   << "17:00:00" << m1 + 86400 << "2021-03-02T08:00:00"
                                   << "2021-03-01T17:00:00";
    QTest::newRow("quarter") << "08:00:00"
                             << "17:00:00" << m1 + 21600 << "2021-03-01T10:15:00"
                             << "2021-03-01T10:15:00";
    // 43200 scales to 16200 seconds after 08:00, which is 12:30. Only the finish is pulled back to
    // 12:00; the next two rows show that 12:00 and 13:00 themselves stay put for both.
    QTest::newRow("noon hour snapped") << "08:00:00"
                                       << "17:00:00" << m1 + 43200 << "2021-03-01T12:30:00"
                                       << "2021-03-01T12:00:00";
    QTest::newRow("noon kept") << "08:00:00"
                               << "17:00:00" << m1 + 38400 << "2021-03-01T12:00:00"
                               << "2021-03-01T12:00:00";
    QTest::newRow("one o'clock kept") << "08:00:00"
                                      << "17:00:00" << m1 + 48000 << "2021-03-01T13:00:00"
                                      << "2021-03-01T13:00:00";
    // 86399 scales to 32399.6 seconds, so the fraction must be cut: rounding up would show
    // 17:00:00.
    QTest::newRow("last second") << "08:00:00"
                                 << "17:00:00" << m1 + 86399 << "2021-03-01T16:59:59"
                                 << "2021-03-01T16:59:59";
    // Here seconds times window length, 86399 * 82800, no longer fits 32 bits, while the product
    // for the 08:00 to 17:00 window still does.
    QTest::newRow("long window") << "00:30:00"
                                 << "23:30:00" << m1 + 86399 << "2021-03-01T23:29:59"
                                 << "2021-03-01T23:29:59";
}

void TestMspdiTime::startAndFinishRules()
{
    QFETCH(QString, dayStart);
    QFETCH(QString, dayFinish);
    QFETCH(uint, taskTime);
    QFETCH(QString, start);
    QFETCH(QString, finish);
    const TLMsTime window(dayStart, dayFinish);
    QCOMPARE(window.startText(taskTime), start);
    QCOMPARE(window.finishText(taskTime), finish);
    // A finish that is not after its start shows like the start, never before it.
    QCOMPARE(window.finishText(taskTime, taskTime), start);
}

void TestMspdiTime::readDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<qint64>("value");
    const qint64 m2 = midnight(2026, 3, 2);
    QTest::newRow("day start") << "2026-03-02T08:00:00" << true << m2;
    // Mirrors finishText, which shows a midnight as 17:00 of the day before.
    QTest::newRow("day finish is next midnight") << "2026-03-02T17:00:00" << true << m2 + 86400;
    QTest::newRow("own clock time") << "2026-03-02T13:00:00" << true << m2 + 48000;
    QTest::newRow("before the day held") << "2026-03-02T06:00:00" << true << m2;
    QTest::newRow("after the day held") << "2026-03-02T22:00:00" << true << m2 + 86400;
    QTest::newRow("no time") << "2026-03-02" << false << qint64(0);
    QTest::newRow("two T") << "2026-03-02T08:00:00T" << false << qint64(0);
    QTest::newRow("bad month") << "2026-13-02T08:00:00" << false << qint64(0);
    // Both this date and the next lie outside unsigned 32-bit seconds in every time zone, so the
    // rows do not depend on where the test runs.
    QTest::newRow("before task time") << "1969-12-30T08:00:00" << false << qint64(0);
    QTest::newRow("after task time") << "2107-01-01T08:00:00" << false << qint64(0);
}

void TestMspdiTime::readDateTime()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(qint64, value);
    const TLMsTime window(QStringLiteral("08:00:00"), QStringLiteral("17:00:00"));
    // A marker that no row expects as a value: a refused text must leave the target untouched.
    unsigned int t = 7;
    QCOMPARE(window.readDateTime(text, &t), read);
    QCOMPARE(qint64(t), read ? value : qint64(7));
}

void TestMspdiTime::datesReadAsQDateDoes_data()
{
    QTest::addColumn<QString>("date");
    // Mixes leap days, impossible days and months, wrong digit counts and separators, non-ASCII
    // digits, and real dates such as 9999-12-31 that are too late for task time.
    for (const char *text : { "2026-03-02", "1999-12-31", "2026-02-29", "2028-02-29", "2026-02-30", "2026-13-01",
             "2026-00-10", "2026-01-00", "1000-01-01", "0999-12-31", "0000-01-01", "9999-12-31", "2026-3-02",
             "2026-03-2", "+026-03-02", "2026/03/02", "20260302", "2026-03-02x", " 2026-03-02", "2026-0a-02",
             "\uff12\uff10\uff12\uff16-03-02" })
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestMspdiTime::datesReadAsQDateDoes()
{
    // The reader takes the common form of a date directly; every text must still give
    // what QDate reads from it.
    QFETCH(QString, date);
    const QDate expected = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    const TLMsTime window(QStringLiteral("08:00:00"), QStringLiteral("17:00:00"));
    unsigned int read = 12345;
    // 08:00:00 is the start of the window and adds nothing, so the result is the date's plain
    // midnight.
    const bool ok = window.readDateTime(date + QStringLiteral("T08:00:00"), &read);
    // An invalid date becomes -1 and so fails the same range check as a date outside task time;
    // both must be refused and leave the 12345 in place.
    const qint64 secs = expected.isValid() ? QDateTime(expected, QTime(0, 0)).toSecsSinceEpoch() : -1;
    const bool inRange = secs >= 0 && secs <= 0xFFFFFFFFLL;
    QCOMPARE(ok, inRange);
    QCOMPARE(read, inRange ? unsigned(secs) : 12345u);
}

void TestMspdiTime::clockTimesSurviveRoundTrip_data()
{
    QTest::addColumn<QString>("dayStart");
    QTest::addColumn<QString>("dayFinish");
    QTest::newRow("eight to five") << "08:00:00"
                                   << "17:00:00";
    QTest::newRow("nine to half past five") << "09:00:00"
                                            << "17:30:00";
    QTest::newRow("almost all day") << "00:30:00"
                                    << "23:30:00";
}

void TestMspdiTime::clockTimesSurviveRoundTrip()
{
    // Every clock second of the working day read and written back comes out unchanged,
    // so saving a file again and again never drifts its times.
    QFETCH(QString, dayStart);
    QFETCH(QString, dayFinish);
    const TLMsTime window(dayStart, dayFinish);
    // A step of 7 shares no factor with 60, so the samples reach all values of the seconds field.
    // The finish itself is left out because it reads as the next midnight, which startText shows
    // on the following day. Reading has to make up for the cut fraction when writing: one second
    // after 08:00 is 2.67 task seconds, and 2 would come back as 08:00:00 while 3 gives 08:00:01.
    for (unsigned int c = window.dayStart(); c < window.dayFinish(); c += 7) {
        const QString text = QStringLiteral("2024-06-03T") + TLMsTime::clockText(c);
        unsigned int t = 0;
        QVERIFY(window.readDateTime(text, &t));
        QCOMPARE(window.startText(t), text);
    }
}

// Missing texts read as 0 and 0, which is a window of no length like the equal one; a finish
// before the start or beyond 24 hours is refused as well.
void TestMspdiTime::windowWithoutLength_data()
{
    QTest::addColumn<QString>("dayStart");
    QTest::addColumn<QString>("dayFinish");
    QTest::newRow("missing") << ""
                             << "";
    QTest::newRow("equal") << "09:00:00"
                           << "09:00:00";
    QTest::newRow("reversed") << "17:00:00"
                              << "08:00:00";
    QTest::newRow("past the day") << "08:00:00"
                                  << "30:00:00";
}

void TestMspdiTime::windowWithoutLength()
{
    // Nothing divides by zero: the working day falls back to 08:00:00 to 17:00:00.
    QFETCH(QString, dayStart);
    QFETCH(QString, dayFinish);
    const TLMsTime window(dayStart, dayFinish);
    QVERIFY(window.isFallback());
    QCOMPARE(window.startText(), QStringLiteral("08:00:00"));
    QCOMPARE(window.finishText(), QStringLiteral("17:00:00"));
    unsigned int t = 0;
    QVERIFY(window.readDateTime(QStringLiteral("2026-03-02T12:30:00"), &t));
    // Shows that the fallback window is also used for scaling: 12:30 is 16200 of 32400 seconds,
    // half the day, hence 43200.
    QCOMPARE(t, midnight(2026, 3, 2) + 43200);
}

void TestMspdiTime::textsIgnoreLocale()
{
    const QLocale previous;
    // This locale writes its own digits by default, so a text formatted through the default locale
    // would not match the ASCII ones expected below.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const TLMsTime window(QStringLiteral("08:00:00"), QStringLiteral("17:00:00"));
    const unsigned int t = midnight(2026, 3, 5) + 21600;
    // The same t gives 10:15 here, scaled into the window, but 06:00 from uintToMicroTimeFormat
    // with an empty time text, which shows the plain clock time of 21600 seconds.
    QCOMPARE(window.startText(t), QStringLiteral("2026-03-05T10:15:00"));
    QCOMPARE(
        TLDocument::uintToMicroTimeFormat(t, QStringLiteral("17:00:00"), true), QStringLiteral("2026-03-05T17:00:00"));
    QCOMPARE(TLDocument::uintToMicroTimeFormat(t, QString(), false), QStringLiteral("2026-03-05T06:00:00"));
    // The current time has no fixed value to compare with, so only its shape is checked; \d
    // matches ASCII digits alone here.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                .match(TLMsTime::nowText())
                .hasMatch());
    // The default locale is shared by the whole process, so it is put back for whatever runs
    // later.
    QLocale::setDefault(previous);
}

QTEST_MAIN(TestMspdiTime)
#include "tst_mspditime.moc"
