/*
 * Checks the conversions of DataFormat between day serials, date text and durations. A serial
 * counts days from 1899-12-30, with the time of day as its fraction; durations are fractions of a
 * day as well. Most tests are driven by a table in the function of the same name with _data, one
 * row per rule or edge case. Two tests change process-wide state, the time zone and the table of
 * date formats, and put it back after use.
 */
#include "format/dataformat.h"

#include <QtTest>

#include <cmath>

// Serials are local time; CTest runs with TZ=UTC, and one case runs in a
// daylight-saving zone where whole days of local time differ from 86,400 s.
class TestDateText : public QObject
{
    Q_OBJECT
private slots:
    void daysToDateString_data();
    void daysToDateString();
    void daysToDateStringOutOfRange();
    void daysFromDateString_data();
    void daysFromDateString();
    void dayMinuteFromDateString();
    void serialRoundTrip();
    void serialAcrossDaylightSaving();
    void timeToDuration();
    void durationToTime_data();
    void durationToTime();
    void formatDuration_data();
    void formatDuration();
    void durationToString_data();
    void durationToString();
    void durationFromString_data();
    void durationFromString();
    void getDateTimeByDateTimeText();
};

void TestDateText::daysToDateString_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("base") << 0.0 << "yyyy-MM-dd"
                          << "1899-12-30";
    QTest::newRow("noon") << 2.5 << "yyyy-MM-dd hh:mm"
                          << "1900-01-01 12:00";
    // 0.05 s before midnight has to be rounded before the date is split off. Cutting the fraction
    // would show 23:59:59 of the day before.
    QTest::newRow("just short of midnight") << 2.0 - 0.05 / 86400 << "yyyy-MM-dd hh:mm:ss"
                                            << "1900-01-01 00:00:00";
    QTest::newRow("modern") << 44259.0 << "MM/dd/yyyy"
                            << "03/04/2021";
    // Negative serials are valid and count back from the base date.
    QTest::newRow("before base") << -1.0 << "yyyy-MM-dd"
                                 << "1899-12-29";
}

void TestDateText::daysToDateString()
{
    QFETCH(double, days);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::daysToDateString(days, format), text);
}

void TestDateText::daysToDateStringOutOfRange()
{
    // No calendar date: no text, and no undefined conversion on the way.
    QCOMPARE(DataFormat::daysToDateString(qQNaN(), QStringLiteral("yyyy")), QString());
    QCOMPARE(DataFormat::daysToDateString(qInf(), QStringLiteral("yyyy")), QString());
    // A finite number, so a check for infinity and NaN alone would let it through, although it is
    // far beyond what a 64-bit integer can hold.
    QCOMPARE(DataFormat::daysToDateString(1e300, QStringLiteral("yyyy")), QString());
}

// In the retry rows the text carries a time that the format lacks, and it must be read all the
// same. The expected fraction is minutes over 1440: 08:30 is 8 * 60 + 30 = 510 minutes. A failed
// row expects -7, the value the test puts in beforehand.
void TestDateText::daysFromDateString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("days");
    QTest::newRow("plain date") << "2021-03-04"
                                << "yyyy-MM-dd" << true << 44259.0;
    QTest::newRow("retry with minutes") << "2021-03-04 08:30"
                                        << "yyyy-MM-dd" << true << 44259.0 + 510.0 / 1440;
    QTest::newRow("retry with seconds") << "2021-03-04 08:30:36"
                                        << "yyyy-MM-dd" << true << 44259.0 + (510 * 60 + 36) / 86400.0;
    // An hour alone is enough: 06 is a quarter of a day, .25.
    QTest::newRow("retry with hour") << "2021-03-04 06"
                                     << "yyyy-MM-dd" << true << 44259.25;
    QTest::newRow("not a date") << "tomorrow"
                                << "yyyy-MM-dd" << false << -7.0;
    // A day that does not exist is refused and not carried over into March.
    QTest::newRow("impossible day") << "2021-02-30"
                                    << "yyyy-MM-dd" << false << -7.0;
}

void TestDateText::daysFromDateString()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(bool, ok);
    QFETCH(double, days);
    double got = -7; // untouched on failure
    QCOMPARE(DataFormat::daysFromDateString(text, format, got), ok);
    QCOMPARE(got, days);
}

void TestDateText::dayMinuteFromDateString()
{
    double days = 0;
    int minutes = -1;
    QVERIFY(DataFormat::dayMinuteFromDateString(
        QStringLiteral("2021-03-04 08:30"), QStringLiteral("yyyy-MM-dd"), days, minutes));
    // The minutes are counted from midnight, and the same time is also in the fraction of days, so
    // a caller must not add the two.
    QCOMPARE(minutes, 510);
    QCOMPARE(days, 44259.0 + 510.0 / 1440);
    // Set back to a value no time can have, which shows that a failed call leaves the output
    // alone.
    minutes = -1;
    QVERIFY(!DataFormat::dayMinuteFromDateString(QStringLiteral("x"), QStringLiteral("yyyy-MM-dd"), days, minutes));
    QCOMPARE(minutes, -1);
}

void TestDateText::serialRoundTrip()
{
    // A leap day, with a time whose fraction, 67530 / 86400, has no exact binary form: the text
    // must still be right to the second.
    const QDateTime dt(QDate(2024, 2, 29), QTime(18, 45, 30));
    const double serial = DataFormat::dateTimeToDouble(dt);
    QCOMPARE(DataFormat::daysToDateString(serial, QStringLiteral("yyyy-MM-dd hh:mm:ss")),
        QStringLiteral("2024-02-29 18:45:30"));
}

void TestDateText::serialAcrossDaylightSaving()
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library keeps the zone it has read, so changing TZ takes effect reliably only after
    // tzset; the same goes for restoring it below.
    tzset();
    // 2021-03-28 has 23 hours in Berlin: the serial counts real seconds, yet the
    // text written back is the local date-time that was read.
    double before = 0;
    double after = 0;
    QVERIFY(
        DataFormat::daysFromDateString(QStringLiteral("2021-03-27 12:00"), QStringLiteral("yyyy-MM-dd hh:mm"), before));
    QVERIFY(
        DataFormat::daysFromDateString(QStringLiteral("2021-03-28 12:00"), QStringLiteral("yyyy-MM-dd hh:mm"), after));
    const double hours = (after - before) * 24;
    // Has to be formatted while the Berlin zone is still set, as the text is local time.
    const QString back = DataFormat::daysToDateString(after, QStringLiteral("yyyy-MM-dd hh:mm"));
    // Restored before the first check that depends on the zone, because QSKIP and a failing
    // QVERIFY2 return at once and would leave the later tests in the wrong zone.
    qputenv("TZ", savedTz);
    tzset();
    // A full 24 hours between the two noons means that no clock change was seen, so the zone is
    // unknown on this machine and there is nothing to test.
    if (std::fabs(hours - 24) < 1e-9)
        QSKIP("the zone database has no Europe/Berlin");
    // Near 44000 a double resolves about 7e-12 days, so the difference cannot be exactly 23 and
    // needs a tolerance.
    QVERIFY2(std::fabs(hours - 23) < 1e-6, qPrintable(QString::number(hours)));
    QCOMPARE(back, QStringLiteral("2021-03-28 12:00"));
}

void TestDateText::timeToDuration()
{
    QCOMPARE(DataFormat::timeToDuration(2, 12, 30, 0), 2.0 + 12.0 / 24 + 30.0 / 1440);
    QVERIFY(std::fabs(DataFormat::timeToDuration(2, 12, 30, 0) - 2.5208333) < 1e-6);
    // Seconds are not limited to 59: 86400 of them make one whole day.
    QCOMPARE(DataFormat::timeToDuration(0, 0, 0, 86400), 1.0);
}

void TestDateText::durationToTime_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<QVector<int>>("parts");
    // A third of a day and a tenth have no exact binary form. Cutting off at each unit could turn
    // 8 hours into 7:59:59, so the parts must come out rounded.
    QTest::newRow("third") << 1.0 / 3 << QVector<int> { 0, 8, 0, 0 };
    QTest::newRow("seven quarters") << 1.75 << QVector<int> { 1, 18, 0, 0 };
    QTest::newRow("tenth") << 0.1 << QVector<int> { 0, 2, 24, 0 };
    QTest::newRow("not a number") << qQNaN() << QVector<int> { 0, 0, 0, 0 };
}

void TestDateText::durationToTime()
{
    QFETCH(double, duration);
    QFETCH(QVector<int>, parts);
    // -1 is never a valid part, so it would show an output that was not written, also for NaN,
    // where all four must become 0.
    int d = -1, h = -1, m = -1, s = -1;
    DataFormat::durationToTime(duration, d, h, m, s);
    QCOMPARE((QVector<int> { d, h, m, s }), parts);
}

// The column rest is what remains of the duration after the call. A single letter for weeks or
// days takes the whole units and leaves the remainder: 10 days as "w" give 1 and leave 3. The
// doubled letter shows one decimal and uses everything up: 10 / 7 gives 1.4 and leaves 0.
void TestDateText::formatDuration_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rest");
    QTest::newRow("weeks") << 10.0 << "w"
                           << "1" << 3.0;
    QTest::newRow("weeks decimal") << 10.0 << "ww"
                                   << "1.4" << 0.0;
    // A unit that is not known, or is written in the wrong case, gives no text and must leave the
    // duration untouched for the next unit.
    QTest::newRow("no unit") << 10.0 << "x"
                             << "" << 10.0;
    QTest::newRow("case matters") << 10.0 << "M"
                                  << "" << 10.0;
    QTest::newRow("days") << 1.5 << "d"
                          << "1" << 0.5;
    QTest::newRow("days decimal") << 1.26 << "dd"
                                  << "1.3" << 0.0;
    QTest::newRow("hours") << 1.5 << "h"
                           << "36" << 0.0;
    QTest::newRow("hours decimal") << 1.5 << "hh"
                                   << "36.0" << 0.0;
    // For minutes and seconds the doubled letter adds no decimal: 0.5 * 1440 is written as 720.
    QTest::newRow("minutes") << 0.5 << "mm"
                             << "720" << 0.0;
    QTest::newRow("seconds") << 0.5 << "ss"
                             << "43200" << 0.0;
}

void TestDateText::formatDuration()
{
    QFETCH(double, duration);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(double, rest);
    // The duration is passed by reference and reduced by the call, which is why the next line
    // looks at the same variable again.
    QCOMPARE(DataFormat::formatDuration(duration, unit), text);
    // Not QCOMPARE, whose tolerance for doubles is relative: against an expected rest of 0 it
    // would accept only an exact zero.
    QVERIFY2(std::fabs(duration - rest) < 1e-12, qPrintable(QString::number(duration)));
}

// Tokens in brackets are replaced from left to right, each working on what the one before left
// over: 10 days give 1 week, and then the remaining 3 days. Quotation marks are dropped and their
// content is kept.
void TestDateText::durationToString_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("days and hours") << 1.5 << "[d]\"d\" [h]\"h\""
                                    << "1d 12h";
    QTest::newRow("hours") << 1.5 << "[h]"
                           << "36";
    QTest::newRow("hours decimal") << 1.5 << "[hh]"
                                   << "36.0";
    QTest::newRow("unknown token") << 1.5 << "[x]"
                                   << "";
    QTest::newRow("no token") << 1.5 << "\"plain\" text"
                              << "plain text";
    // A repeated token shows its value again. If it took from the rest a second time, the result
    // would be 2/0.
    QTest::newRow("repeated token") << 2.0 << "[d]/[d]"
                                    << "2/2";
    QTest::newRow("weeks and days") << 10.0 << "[w]w [d]d"
                                    << "1w 3d";
    // Hours placed first take the whole duration, 36, so nothing is left for the days.
    QTest::newRow("smaller first shows no rest") << 1.5 << "[h] [d]"
                                                 << "36 0";
}

void TestDateText::durationToString()
{
    QFETCH(double, duration);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::durationToString(duration, format), text);
}

// The numbers in the text are assigned to the tokens in order; letters between them are skipped,
// so "2 d 12 h" gives 2 + 12 / 24.
void TestDateText::durationFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("days");
    QTest::newRow("days and hours") << "2 d 12 h"
                                    << "[d] [h]" << 2.5;
    QTest::newRow("hours decimal") << "1.5"
                                   << "[hh]" << 0.0625;
    // A single letter reads whole hours only: 1.5 counts as 1, while the doubled letter above
    // takes 1.5 / 24 = 0.0625.
    QTest::newRow("whole hours only") << "1.5"
                                      << "[h]" << 1.0 / 24;
    QTest::newRow("hours above a day") << "30"
                                       << "[h]" << 1.25;
    QTest::newRow("no tokens") << "5"
                               << "days" << 0.0;
    QTest::newRow("weeks decimal") << "1.5"
                                   << "[ww]" << 10.5;
    // Weeks are cut after the conversion to days: 1.5 * 7 = 10.5 becomes 10. Cutting the weeks
    // first would give 7.
    QTest::newRow("weeks whole") << "1.5"
                                 << "[w]" << 10.0;
    // A decimal unit in first place stands for the whole duration, so the 3 hours after it are not
    // added.
    QTest::newRow("days decimal ignores second") << "1.5 3"
                                                 << "[dd] [h]" << 1.5;
    QTest::newRow("minutes and seconds") << "90 30"
                                         << "[mm] [ss]" << 90.0 / 1440 + 30.0 / 86400;
    // In second place a decimal unit counts for nothing, so the 5 is lost and only the day
    // remains.
    QTest::newRow("second decimal unit adds nothing") << "1 5"
                                                      << "[d] [hh]" << 1.0;
    QTest::newRow("missing number") << ""
                                    << "[d]" << 0.0;
}

void TestDateText::durationFromString()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(double, days);
    QCOMPARE(DataFormat::durationFromString(text, format), days);
}

void TestDateText::getDateTimeByDateTimeText()
{
    // The format table is shared by the whole process, so it is copied here and put back at the
    // end for whatever runs later.
    const QList<QString> saved = DataFormat::s_dateFormats;
    DataFormat::s_dateFormats.clear();
    // The start of today, read on both sides of the call, as midnight may pass meanwhile.
    const auto isToday = [](const auto &read) {
        const QDateTime before = QDate::currentDate().startOfDay();
        const QDateTime value = read();
        return value == before || value == QDate::currentDate().startOfDay();
    };
    // An empty table leaves the starting value whatever the text.
    QVERIFY(isToday([] { return DataFormat::getDateTimeByDateTimeText(QStringLiteral("2021-03-04"), true); }));
    // The flag chooses the starting value: the beginning of today if true, an invalid date-time if
    // false.
    QVERIFY(!DataFormat::getDateTimeByDateTimeText(QStringLiteral("2021-03-04"), false).isValid());

    // The formats are tried in turn: 2021-03-04 does not fit the first one and is read by the
    // second.
    DataFormat::s_dateFormats = { QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyy-MM-dd") };
    QVERIFY(isToday([] { return DataFormat::getDateTimeByDateTimeText(QString(), true); }));
    QVERIFY(!DataFormat::getDateTimeByDateTimeText(QString(), false).isValid());
    // Text that fits no format gives an invalid result even with the flag set, unlike empty text,
    // which keeps today.
    QVERIFY(!DataFormat::getDateTimeByDateTimeText(QStringLiteral("no date"), true).isValid());
    QCOMPARE(DataFormat::getDateTimeByDateTimeText(QStringLiteral("2021-03-04"), false),
        QDateTime(QDate(2021, 3, 4), QTime(0, 0)));
    // The matching format holds only a date, but the time behind it is read as well.
    QCOMPARE(DataFormat::getDateTimeByDateTimeText(QStringLiteral("03/04/2021 17:05"), false),
        QDateTime(QDate(2021, 3, 4), QTime(17, 5)));
    DataFormat::s_dateFormats = saved;
}

// No widgets or windows are involved, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
