// The chart's header texts and cells: what each scale writes in its minor and major
// bands, where majors fall, and that the week placement never divides by zero.
#include "chart/charttimescale.h"
#include "chartfixture.h"

#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tlconfig.h"
#include "tlversion.h"

#include <QtTest>

using ChartFixture::day;

// The texts depend on static state: the locale, the language id and the default date format. Tests
// that change one of these put the initTestCase values back at their end, since the later tests
// count on them.
class TestChartTimescale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // Index 0 is the short format and index 1 the long one; s_deftDateFmt selects between
        // them, and the tests switch it to reach both.
        DataFormat::s_dateFormats = { QStringLiteral("MM/dd/yyyy"), QStringLiteral("dddd,MMMM dd,yyyy") };
        DataFormat::s_deftDateFmt = 0;
    }

    // Units run from 0 for years to 6 for minutes. The widths 20, 60 and 100 have texts of their
    // own; the "other width" rows pin the fallback, which differs by unit: a two-digit year, an
    // empty month, the default date for a day.
    void minorText_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("width");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("hourOrMinute");
        QTest::addColumn<QString>("text");
        const QDateTime mar5(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("year, 20") << 0 << 20 << mar5 << 0 << "24";
        QTest::newRow("year, 60") << 0 << 60 << mar5 << 0 << "2024";
        QTest::newRow("year, 100: short default") << 0 << 100 << mar5 << 0 << "03/05/2024";
        QTest::newRow("year, other width") << 0 << 30 << mar5 << 0 << "24";
        // The quarter comes from the month of the cell's date: January, April and July give Q1 to
        // Q3, and October stands for the remaining case, Q4.
        QTest::newRow("quarter from January") << 1 << 20 << QDateTime(QDate(2024, 1, 1), QTime()) << 0 << "Q1";
        QTest::newRow("quarter from April") << 1 << 60 << QDateTime(QDate(2024, 4, 1), QTime()) << 0 << "Q2";
        QTest::newRow("quarter from July") << 1 << 100 << QDateTime(QDate(2024, 7, 1), QTime()) << 0 << "Q3";
        QTest::newRow("quarter, any other") << 1 << 20 << QDateTime(QDate(2024, 10, 1), QTime()) << 0 << "Q4";
        QTest::newRow("month, 20") << 2 << 20 << mar5 << 0 << "3";
        QTest::newRow("month, 60") << 2 << 60 << mar5 << 0 << "Mar";
        QTest::newRow("month, 100") << 2 << 100 << mar5 << 0 << "Mar-2024";
        QTest::newRow("month, other width") << 2 << 30 << mar5 << 0 << "";
        QTest::newRow("week, 20") << 3 << 20 << mar5 << 0 << "5";
        QTest::newRow("week, 60") << 3 << 60 << mar5 << 0 << "Mar 05";
        QTest::newRow("week, 100") << 3 << 100 << mar5 << 0 << "03/05/2024";
        QTest::newRow("day, 20") << 4 << 20 << mar5 << 0 << "5";
        QTest::newRow("day, 60") << 4 << 60 << mar5 << 0 << "Mar 05";
        QTest::newRow("day, other width") << 4 << 30 << mar5 << 0 << "03/05/2024";
        QTest::newRow("hour") << 5 << 100 << mar5 << 9 << "9";
        QTest::newRow("minute") << 6 << 20 << mar5 << 45 << "45";
    }
    void minorText()
    {
        QFETCH(int, unit);
        QFETCH(int, width);
        QFETCH(QDateTime, date);
        QFETCH(int, hourOrMinute);
        QFETCH(QString, text);
        ChartTimescale::Cell cell;
        cell.number = 0;
        cell.date = date;
        // One column feeds both fields, as a row tests either the hour or the minute scale; the
        // date units pass 0 and their texts come from the date alone.
        cell.hour = cell.minute = hourOrMinute;
        QCOMPARE(ChartTimescale::minorText(unit, width, cell), text);
    }

    // Expected texts for each language id at 60 px: the week form is the month name followed by
    // the day, the month form the name alone. The dots in "déc." and "Dez." come with the locale's
    // short names, while Spanish has none.
    void datesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("month");
        QTest::newRow("cn") << 0 << QString::fromUtf8("12月 15") << QString::fromUtf8("12月");
        QTest::newRow("en") << 1 << "Dec 15"
                            << "Dec";
        QTest::newRow("fr") << 2 << QString::fromUtf8("déc. 15") << QString::fromUtf8("déc.");
        QTest::newRow("de") << 3 << "Dez. 15"
                            << "Dez.";
        QTest::newRow("jp") << 4 << QString::fromUtf8("12月 15") << QString::fromUtf8("12月");
        QTest::newRow("ch") << 5 << QString::fromUtf8("12月 15") << QString::fromUtf8("12月");
        QTest::newRow("es") << 6 << "dic 15"
                            << "dic";
        QTest::newRow("ru") << 7 << QString::fromUtf8("дек. 15") << QString::fromUtf8("дек.");
    }
    // The scale's months are written in the language the settings chose, as the program
    // sets it at start-up: Spanish read "Dec 15" where the others were translated.
    void datesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, week);
        QFETCH(QString, month);
        const int kept = TLVersion::s_langID;
        TLVersion::s_langID = language;
        // Derives the locale from s_langID, so the id has to be assigned first.
        TLConfig::setLocaleFromLanguage();
        ChartTimescale::Cell cell;
        cell.number = 0;
        // December tells the languages apart: "Dec", "Dez." and "dic" all differ, so a month left
        // in English shows up.
        cell.date = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        const QString weekText = ChartTimescale::minorText(TLTaskInfo::Week, 60, cell);
        const QString monthText = ChartTimescale::minorText(TLTaskInfo::Month, 60, cell);
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave the next data row or test in a foreign language.
        TLVersion::s_langID = kept;
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(weekText, week);
        QCOMPARE(monthText, month);
    }

    // With the long default format, a US locale gets weekday and month abbreviated, while a
    // British one gets the format as written: "Tue,Mar 05,2024" against "Tuesday,March 05,2024".
    void shortDefaultFormatOnlyForEnglishWithoutCountry()
    {
        DataFormat::s_deftDateFmt = 1;
        const QDateTime mar5(QDate(2024, 3, 5), QTime(0, 0));
        ChartTimescale::Cell cell;
        cell.date = mar5;
        QCOMPARE(ChartTimescale::minorText(TLTaskInfo::Day, 100, cell), QStringLiteral("Tue,Mar 05,2024"));
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        QCOMPARE(ChartTimescale::minorText(TLTaskInfo::Day, 100, cell), QStringLiteral("Tuesday,March 05,2024"));
        TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        DataFormat::s_deftDateFmt = 0;
    }

    // The kind column picks the function under test, and docMinor and docMajor are the unit
    // numbers of the two bands. In the long format, narrow cells abbreviate: at 20 px months over
    // weeks keep the weekday, while quarters over months drop it, and at 60 px the date is written
    // in full.
    void majorTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("docMinor");
        QTest::addColumn<int>("docMajor");
        QTest::addColumn<QString>("text");
        QTest::newRow("year alone, 20") << "year" << 0 << 20 << 0 << 0 << "24";
        QTest::newRow("year alone, 60") << "year" << 0 << 60 << 0 << 0 << "2024";
        QTest::newRow("year date, quarters at 20") << "yeardate" << 1 << 20 << 1 << 0 << "Mon,Jan 01,2024";
        QTest::newRow("year date, quarters at 60") << "yeardate" << 1 << 60 << 1 << 0 << "Monday,January 01,2024";
        QTest::newRow("year date, short format") << "yeardate" << 0 << 20 << 1 << 0 << "01/01/2024";
        QTest::newRow("months over weeks at 20") << "more" << 1 << 20 << 3 << 2 << "Mon,Jan 01,2024";
        QTest::newRow("quarters over months at 20") << "more" << 1 << 20 << 2 << 1 << "Jan 01,2024";
        QTest::newRow("quarters over months at 60") << "more" << 1 << 60 << 2 << 1 << "Monday,January 01,2024";
        QTest::newRow("weeks over days") << "more" << 0 << 20 << 4 << 3 << "01/01/2024";
        QTest::newRow("hours over minutes") << "hour" << 0 << 20 << 6 << 5 << "01/01/2024 09:00";
    }
    void majorTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, format);
        QFETCH(int, width);
        QFETCH(int, docMinor);
        QFETCH(int, docMajor);
        QFETCH(QString, text);
        DataFormat::s_deftDateFmt = format;
        const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0));
        QString got;
        // The flag passed to majorYearText chooses between the bare year and the full date of the
        // year's first day.
        if (kind == QLatin1String("year"))
            got = ChartTimescale::majorYearText(jan1, width, false, docMinor);
        else if (kind == QLatin1String("yeardate"))
            got = ChartTimescale::majorYearText(jan1, width, true, docMinor);
        else if (kind == QLatin1String("more"))
            got = ChartTimescale::majorMoreText(jan1, width, docMinor, docMajor);
        else
            got = ChartTimescale::majorHourText(jan1.addSecs(9 * 3600));
        // Reset ahead of the comparison, so that a failure does not carry the long format into the
        // following rows.
        DataFormat::s_deftDateFmt = 0;
        QCOMPARE(got, text);
    }

    // Hours run from the first working hour to the end of the last period; a major
    // opens each day (days over hours) or each hour (hours over minutes).
    void hourAndMinuteCells()
    {
        std::unique_ptr<TLDocument> plan
            = ChartFixture::build(QStringLiteral("Task | start=2024-01-08 | days=2"), TLTaskInfo::Day, 0, 60);
        TLDocument &doc = *plan;
        ChartTimescale hours(&doc, TLTaskInfo::Hour, TLTaskInfo::Day, 60);
        // Nine cells a day, from 8 o'clock up to 17. The lunch hour has its cell too, so a cell
        // index maps to day and hour by plain division: cell 9 is 8 o'clock on the next day.
        QCOMPARE(hours.cellCount(), qint64(doc.m_taskCollection->dayDateList.size()) * 9);
        const ChartTimescale::Cell first = hours.cellAt(0);
        QCOMPARE(first.hour, 8);
        QCOMPARE(hours.majorAt(first), ChartTimescale::MajorMoreDate);
        QCOMPARE(hours.majorAt(hours.cellAt(1)), ChartTimescale::NoMajor);
        const ChartTimescale::Cell nextDay = hours.cellAt(9);
        QCOMPARE(nextDay.hour, 8);
        QCOMPARE(nextDay.date.date(), first.date.date().addDays(1));
        // An index equal to the count is already past the end and yields an invalid cell instead
        // of a clamped one.
        QVERIFY(!hours.cellAt(hours.cellCount()).valid());

        ChartTimescale minutes(&doc, TLTaskInfo::Minute, TLTaskInfo::Hour, 20);
        QCOMPARE(minutes.cellCount(), hours.cellCount() * 60);
        // Minute cell 60 is the first minute of the second hour, so it opens a major; cell 61 is
        // minute 1 of that hour and does not.
        QCOMPARE(minutes.majorAt(minutes.cellAt(60)), ChartTimescale::MajorHour);
        QCOMPARE(minutes.cellAt(61).minute, 1);
        QCOMPARE(minutes.majorAt(minutes.cellAt(61)), ChartTimescale::NoMajor);
    }

    // A day of 8:30 to 17:30 has ten hour cells from 8 o'clock: the first and the last are
    // half working time, and the minute scale shades to the minute.
    void halfHourWindowShadesToTheMinute()
    {
        std::unique_ptr<TLDocument> plan
            = ChartFixture::build(QStringLiteral("Task | start=2024-01-08 | days=2"), TLTaskInfo::Day, 0, 60);
        TLDocument &doc = *plan;
        doc.clearDayTimes();
        // Periods are given in seconds since midnight: 8 * 3600 + 1800 = 30600 is 8:30.
        doc.m_dayTimes.append(new TLDayTime(8 * 3600 + 1800, 12 * 3600));
        doc.m_dayTimes.append(new TLDayTime(13 * 3600, 17 * 3600 + 1800));
        // The plan is laid out again after the periods change and before a scale is built on it.
        ChartFixture::layout(doc, TLTaskInfo::Day, 0, 60);
        using Spans = QVector<QPair<double, double>>;
        ChartTimescale hours(&doc, TLTaskInfo::Hour, TLTaskInfo::Day, 60);
        // The window widens to whole hours: 8:30 falls in the 8 o'clock cell and 17:30 in the 17
        // o'clock cell, so 8 to 17 inclusive makes ten.
        QCOMPARE(hours.cellCount(), qint64(doc.m_taskCollection->dayDateList.size()) * 10);
        // The axis need not begin on the task's start date, so the Monday is looked up. Its index
        // times ten is its first hour cell, and that times sixty its first minute cell.
        const int monday = doc.m_taskCollection->dayDateList.indexOf(QDateTime(QDate(2024, 1, 8), QTime(0, 0)));
        QVERIFY(monday >= 0);
        const int h = monday * 10;
        QCOMPARE(hours.cellAt(h).hour, 8);
        // Spans are fractions of the cell's width that lie outside working time: 8:00 to 8:30 is
        // the first half, 0.0 to 0.5. An empty list means the whole cell is working time.
        QCOMPARE(hours.offSpans(hours.cellAt(h)), Spans({ { 0.0, 0.5 } }));
        QCOMPARE(hours.offSpans(hours.cellAt(h + 1)), Spans());
        QCOMPARE(hours.offSpans(hours.cellAt(h + 4)), Spans({ { 0.0, 1.0 } })); // the lunch hour
        // Cell h + 9 is 17 o'clock; work ends at 17:30, so its second half is off.
        QCOMPARE(hours.offSpans(hours.cellAt(h + 9)), Spans({ { 0.5, 1.0 } }));

        ChartTimescale minutes(&doc, TLTaskInfo::Minute, TLTaskInfo::Hour, 20);
        const int m = h * 60;
        // Minute 29 is 8:29, still off, and minute 30 is 8:30, the first working one. At the other
        // end 17:29 is working and 17:30 is not, so a period includes its start and excludes its
        // end.
        QCOMPARE(minutes.offSpans(minutes.cellAt(m + 29)), Spans({ { 0.0, 1.0 } }));
        QCOMPARE(minutes.offSpans(minutes.cellAt(m + 30)), Spans());
        QCOMPARE(minutes.offSpans(minutes.cellAt(m + 9 * 60 + 29)), Spans());
        QCOMPARE(minutes.offSpans(minutes.cellAt(m + 9 * 60 + 30)), Spans({ { 0.0, 1.0 } }));
    }

    // Pairs a date that opens a major with one that does not, for the year, quarter and week
    // units. A year gives its own kind, MajorYearDate, while the other units give MajorMoreDate. 6
    // May 2024 is a Monday.
    void dayMajorsByMajorUnit_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("kind");
        QTest::newRow("year: 1 January") << 0 << QDate(2024, 1, 1) << int(ChartTimescale::MajorYearDate);
        QTest::newRow("year: 1 February") << 0 << QDate(2024, 2, 1) << int(ChartTimescale::NoMajor);
        QTest::newRow("quarter: 1 April") << 1 << QDate(2024, 4, 1) << int(ChartTimescale::MajorMoreDate);
        QTest::newRow("quarter: 1 May") << 1 << QDate(2024, 5, 1) << int(ChartTimescale::NoMajor);
        QTest::newRow("month: the 1st") << 2 << QDate(2024, 5, 1) << int(ChartTimescale::MajorMoreDate);
        QTest::newRow("week: Monday") << 3 << QDate(2024, 5, 6) << int(ChartTimescale::MajorMoreDate);
        QTest::newRow("week: Tuesday") << 3 << QDate(2024, 5, 7) << int(ChartTimescale::NoMajor);
    }
    void dayMajorsByMajorUnit()
    {
        QFETCH(int, major);
        QFETCH(QDate, date);
        QFETCH(int, kind);
        // No document is needed here: for day cells majorAt decides from the cell's date and the
        // major unit, so a null one is passed.
        ChartTimescale scale(nullptr, TLTaskInfo::Day, major, 20);
        ChartTimescale::Cell cell;
        cell.number = 0;
        cell.date = QDateTime(date, QTime(0, 0));
        QCOMPARE(int(scale.majorAt(cell)), kind);
    }

    // A month boundary inside a week is placed in proportion; a week opening on the 1st
    // is labelled at its own edge; an axis starting on the last week's own date leaves
    // nothing to divide by and no label.
    void weekMajors()
    {
        TLDocument doc;
        TLTaskCollection &c = *doc.m_taskCollection;
        const auto midnight = [](const QDate &d) { return QDateTime(d, QTime(0, 0)); };
        // The date lists and the axis start are written straight into the collection, so that each
        // case controls exactly which weeks and months the scale sees.
        c.weekDateList = { midnight(QDate(2024, 1, 22)), midnight(QDate(2024, 1, 29)), midnight(QDate(2024, 2, 5)) };
        c.monthDateList = { midnight(QDate(2024, 2, 1)) };
        c.rangeStart = unsigned(midnight(QDate(2024, 1, 22)).toSecsSinceEpoch());
        ChartTimescale scale(&doc, TLTaskInfo::Week, TLTaskInfo::Month, 20);
        QDateTime boundary;
        int x = -1;
        // The week of Jan 22 to 28 contains no first of a month, so there is no major to place.
        QVERIFY(!scale.weekMajor(0, &boundary, &x));
        QVERIFY(scale.weekMajor(1, &boundary, &x));
        // The two weeks from Jan 22 to Feb 5 take 40 px for 14 days, so 10 days come to 28.57, cut
        // to 28. The boundary therefore falls inside the second cell, which spans 20 to 40.
        QCOMPARE(boundary.date(), QDate(2024, 2, 1));
        // 20 px a week: Feb 1 lies 10 days after the axis start.
        QCOMPARE(x, int(20.0 * 2 * 10 / 14));

        c.weekDateList = { midnight(QDate(2024, 4, 1)) };
        c.monthDateList = { midnight(QDate(2024, 3, 1)), midnight(QDate(2024, 4, 1)) };
        // The axis starts a week before the only listed week, so the span is not zero; x is still
        // 0, the left edge of cell 0, because that week opens on the 1st.
        c.rangeStart = unsigned(midnight(QDate(2024, 3, 25)).toSecsSinceEpoch());
        ChartTimescale own(&doc, TLTaskInfo::Week, TLTaskInfo::Month, 20);
        QVERIFY(own.weekMajor(0, &boundary, &x));
        QCOMPARE(boundary.date(), QDate(2024, 4, 1));
        QCOMPARE(x, 0);

        c.weekDateList = { midnight(QDate(2024, 1, 29)) };
        c.monthDateList = { midnight(QDate(2024, 2, 1)) };
        // Feb 1 does lie in this week, but the axis start equals the week's own date. The distance
        // to divide by is 0, and weekMajor has to answer false.
        c.rangeStart = unsigned(midnight(QDate(2024, 1, 29)).toSecsSinceEpoch());
        ChartTimescale zero(&doc, TLTaskInfo::Week, TLTaskInfo::Month, 20);
        QVERIFY(!zero.weekMajor(0, &boundary, &x));
    }
    // A major text that is wider than its period takes a shorter form of its date, the
    // same form in every month, and is elided only when no form fits.
    void fitMajorText_data()
    {
        // The expected forms follow from the measuring rule in fitMajorText: 7 px a character,
        // less 2 px for each "1". "01/01/2027" takes 66, "Jan 2027" 56, "Jan 27" 42 and "Jan" 21,
        // so each room admits one form and excludes the longer ones.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("text");
        const QDate quarter(2027, 1, 1);
        QTest::newRow("the full date fits") << quarter << 70 << QStringLiteral("01/01/2027");
        QTest::newRow("a quarter of 60 px") << quarter << 60 << QStringLiteral("Jan 2027");
        QTest::newRow("narrower: two-digit year") << quarter << 45 << QStringLiteral("Jan 27");
        QTest::newRow("the month alone") << quarter << 30 << QStringLiteral("Jan");
        QTest::newRow("nothing fits: elided") << quarter << 14 << QStringLiteral("0…");
        const QDate monday(2024, 1, 8);
        // A date that is not the 1st gives up its year rather than its day: "Jan 8" takes 35 of
        // the 40 px, and in 20 px only "8" with its 7 px is left.
        QTest::newRow("a Monday keeps its day") << monday << 40 << QStringLiteral("Jan 8");
        QTest::newRow("then the day alone") << monday << 20 << QStringLiteral("8");
        // "01/31/2024" fits, but "02/29/2024" does not.
        QTest::newRow("one form for the year") << QDate(2024, 1, 31) << 68 << QStringLiteral("Jan 31");
    }
    // Measuring and eliding are passed in as functions, so the test needs no font and gives the
    // same result on every machine.
    void fitMajorText()
    {
        QFETCH(QDate, date);
        QFETCH(int, room);
        QFETCH(QString, text);
        // 7 px a character, but a "1" is narrow: the forms of some months are wider.
        const auto width = [](const QString &t) { return 7 * t.size() - 2 * int(t.count(QLatin1Char('1'))); };
        // Leaves one character's width for the ellipsis: 14 px gives 14 / 7 - 1 = 1 character,
        // hence "0…". qMax keeps the count from going negative in very narrow rooms.
        const auto elide
            = [](const QString &t, int w) -> QString { return t.left(qMax(0, w / 7 - 1)) + QChar(0x2026); };
        // Passed as a function of the date and not as finished text, so that fitMajorText can also
        // write and measure other months.
        const auto full = [](const QDateTime &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); };
        QCOMPARE(ChartTimescale::fitMajorText(full, QDateTime(date, QTime(0, 0)), room, width, elide), text);
    }

    // A major's room ends at the next major's separator, and is the limit after the last.
    void majorRoom()
    {
        TLDocument doc;
        TLTaskCollection &c = *doc.m_taskCollection;
        for (int m = 1; m <= 12; ++m)
            c.monthDateList.append(QDateTime(QDate(2024, m, 1), QTime(0, 0)));
        ChartTimescale scale(&doc, TLTaskInfo::Month, TLTaskInfo::Quarter, 20);
        // The arguments are the major's cell index, its x and the right limit. Quarters open at
        // cells 0, 3, 6 and 9, so from cell 0 the next separator is 3 * 20 = 60 px away.
        QCOMPARE(scale.majorRoom(0, 0, 130), 60);
        QCOMPARE(scale.majorRoom(3, 60, 130), 60);
        // October is the last quarter in the list, so no separator follows and the limit of 130 is
        // returned.
        QCOMPARE(scale.majorRoom(9, 180, 130), 130);
        // The next quarter is 60 px away, but the limit is 40 and the smaller value wins.
        QCOMPARE(scale.majorRoom(3, 60, 40), 40);
    }

    // On the chart, no major text runs over the next major's separator: quarters of
    // 60 px under months of 20 px, where the full date is wider than the quarter.
    void majorTextsStopAtTheNextSeparator()
    {
        std::unique_ptr<TLDocument> doc
            = ChartFixture::build(QStringLiteral("A | start=2024-01-08 | days=400"), TLTaskInfo::Quarter, 0, 20);
        GanttGraphicsView chart;
        chart.resize(900, 300);
        chart.setDocument(doc.get());
        const QImage image = ChartFixture::render(chart);
        // Built with the same units and cell width as the layout above, so that cell i starts at
        // pixel i * 20 in the rendered image.
        const ChartTimescale scale(doc.get(), TLTaskInfo::Month, TLTaskInfo::Quarter, 20);
        int separators = 0;
        // Starts at 1, as no earlier text can run into the first cell, and stops 4 px short of the
        // image's right edge.
        for (qint64 i = 1; i < scale.cellCount() && i * 20 < image.width() - 4; ++i) {
            if (scale.majorAt(scale.cellAt(i)) == ChartTimescale::NoMajor)
                continue;
            ++separators;
            const int x = int(i * 20);
            // Scans the 3 px left of the separator within the upper band. Text there would darken
            // a pixel, so the darkest colour channel has to stay above 200.
            for (int px = x - 3; px < x; ++px) {
                for (int y = 3; y < 18; ++y) {
                    const QColor c = image.pixelColor(px, y);
                    QVERIFY2(qMin(c.red(), qMin(c.green(), c.blue())) > 200,
                        qPrintable(QStringLiteral("ink at %1,%2 before the separator at %3").arg(px).arg(y).arg(x)));
                }
            }
        }
        // Guards against an empty pass: without separators in view, the loop above would check
        // nothing and still succeed.
        QVERIFY(separators >= 3);
    }
};

QTEST_MAIN(TestChartTimescale)
#include "tst_charttimescale.moc"
