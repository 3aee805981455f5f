/*
 * Checks how TLCalendar reads itself from a CdCalendar XML element, writes itself back, and
 * manages its list of day periods. The parsing tests turn a string of attributes into an element,
 * pass it to parse() and look at the public fields; the round trip goes from fields to saved
 * attributes and into a second calendar. Period times are seconds from midnight, held as two
 * semicolon-separated lists matched by position. Every test builds its own calendar, so none
 * depends on another.
 */
#include "model/tlcalendar.h"

#include <QDomDocument>
#include <QtTest>

class TestCalendar : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    // QtTest pairs this with periods() by the _data suffix and runs that test once per row, so the
    // two must be renamed together.
    void periods_data();
    void periods();
    void emptyStartTimesClearPeriods();
    void missingAttributesKeepValues();
    void roundTrip();
    void copyOwnsItsPeriods();
    void indexes();
};

// The attribute text goes into the markup as it stands, so it must already be well-formed XML.
static QDomElement calendarElement(QDomDocument &doc, const QString &attributes)
{
    doc.setContent(QStringLiteral("<CdCalendar %1/>").arg(attributes));
    return doc.documentElement();
}

void TestCalendar::defaults()
{
    // The day is read on both sides, as midnight may pass meanwhile.
    const QDate before = QDate::currentDate();
    TLCalendar calendar;
    const QDate after = QDate::currentDate();
    QVERIFY(calendar.CdStartDate == before || calendar.CdStartDate == after);
    QCOMPARE(calendar.CdFinishDate, calendar.CdStartDate);
    QVERIFY(!calendar.CdIsException);
    QVERIFY(calendar.CdIsWork);
    QVERIFY(calendar.CdExceptionName.isEmpty());
    QVERIFY(calendar.m_dayTimes.isEmpty());
}

void TestCalendar::periods_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QList<unsigned int>>("starts");
    QTest::addColumn<QList<unsigned int>>("finishes");
    // A start without a finish gets 43200 (12:00) whatever the start is, so 46800 (13:00) gets it
    // too.
    QTest::newRow("no finishes") << "CdStartTime=\"28800;46800\"" << QList<unsigned int> { 28800, 46800 }
                                 << QList<unsigned int> { 43200, 43200 };
    QTest::newRow("one finish") << "CdStartTime=\"28800;46800\" CdFinishTime=\"43200\""
                                << QList<unsigned int> { 28800, 46800 } << QList<unsigned int> { 43200, 43200 };
    // The starts decide how many periods there are: two here, so the third finish, 72000, is
    // dropped.
    QTest::newRow("extra finish ignored")
        << "CdStartTime=\"28800;46800\" CdFinishTime=\"43200;61200;72000\"" << QList<unsigned int> { 28800, 46800 }
        << QList<unsigned int> { 43200, 61200 };
    // An unreadable or empty piece counts as 0 but keeps its position, while a missing one takes
    // the default. The finishes split into an empty piece and 7200, giving 0 and 7200, and the
    // third start falls back to 43200.
    QTest::newRow("damaged pieces") << "CdStartTime=\"x;;3600\" CdFinishTime=\";7200\""
                                    << QList<unsigned int> { 0, 0, 3600 } << QList<unsigned int> { 0, 7200, 43200 };
}

void TestCalendar::periods()
{
    QFETCH(QString, attributes);
    QFETCH(QList<unsigned int>, starts);
    QFETCH(QList<unsigned int>, finishes);
    QDomDocument doc;
    TLCalendar calendar;
    calendar.parse(calendarElement(doc, attributes), 0);
    // Sizes come first: a mismatch ends the test here, before at(i) could run past the end.
    QCOMPARE(calendar.m_dayTimes.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i) {
        QCOMPARE(calendar.m_dayTimes.at(i)->start, starts.at(i));
        QCOMPARE(calendar.m_dayTimes.at(i)->finish, finishes.at(i));
    }
}

void TestCalendar::emptyStartTimesClearPeriods()
{
    TLCalendar calendar;
    calendar.m_dayTimes.append(new TLDayTime(1, 2));
    QDomDocument doc;
    calendar.parse(calendarElement(doc, QStringLiteral("CdStartTime=\"\"")), 0);
    QVERIFY(calendar.m_dayTimes.isEmpty());
    calendar.m_dayTimes.append(new TLDayTime(1, 2));
    // A null element leaves the periods alone, unlike a present but empty CdStartTime.
    calendar.parse(QDomElement(), 0);
    QCOMPARE(calendar.m_dayTimes.size(), 1);
}

void TestCalendar::missingAttributesKeepValues()
{
    TLCalendar calendar;
    calendar.CdExceptionName = QStringLiteral("Holiday");
    QDomDocument doc;
    // CdIsWork and CdExceptionName are absent and must keep their values. The flag accepts 7 as
    // true, and a date that is no number still replaces the current one, with 1 January 1970.
    calendar.parse(calendarElement(doc, QStringLiteral("CdIsException=\"7\" CdStartDate=\"abc\"")), 0);
    QVERIFY(calendar.CdIsWork);
    QVERIFY(calendar.CdIsException);
    QCOMPARE(calendar.CdExceptionName, QStringLiteral("Holiday"));
    QCOMPARE(calendar.CdStartDate, QDate(1970, 1, 1));
}

void TestCalendar::roundTrip()
{
    TLCalendar calendar;
    calendar.CdExceptionName = QStringLiteral("Plant shutdown");
    calendar.CdStartDate = QDate(2026, 3, 28);
    calendar.CdFinishDate = QDate(2026, 4, 2);
    calendar.CdIsException = true;
    calendar.CdIsWork = false;
    calendar.m_dayTimes.append(new TLDayTime(32400, 43200));
    calendar.m_dayTimes.append(new TLDayTime(46800, 64800));
    QDomDocument doc;
    QDomElement list = doc.createElement(QStringLiteral("CdCalendarList"));
    doc.appendChild(list);
    calendar.saveTo(list, 0);
    const QDomElement e = list.firstChildElement(QStringLiteral("CdCalendar"));
    QCOMPARE(e.attribute("CdStartTime"), QStringLiteral("32400;46800"));
    QCOMPARE(e.attribute("CdFinishTime"), QStringLiteral("43200;64800"));
    QCOMPARE(e.attribute("CdIsWork"), QStringLiteral("0"));
    // Dates are stored as the epoch seconds of local midnight, so the expected number depends on
    // the machine's time zone and is computed here.
    QCOMPARE(e.attribute("CdStartDate").toLongLong(), QDateTime(QDate(2026, 3, 28), QTime(0, 0)).toSecsSinceEpoch());

    TLCalendar read;
    // Both flags were set opposite to a new calendar's defaults, so one lost on the way would
    // show.
    read.parse(e, 0);
    QCOMPARE(read.CdExceptionName, calendar.CdExceptionName);
    QCOMPARE(read.CdStartDate, calendar.CdStartDate);
    QCOMPARE(read.CdFinishDate, calendar.CdFinishDate);
    QCOMPARE(read.CdIsException, true);
    QCOMPARE(read.CdIsWork, false);
    QCOMPARE(read.m_dayTimes.size(), 2);
    QCOMPARE(read.m_dayTimes.at(1)->finish, 64800u);
}

void TestCalendar::copyOwnsItsPeriods()
{
    TLCalendar a;
    a.m_dayTimes.append(new TLDayTime(10, 20));
    TLCalendar b;
    b = a;
    // Emptying the source first shows that the assigned copy does not rely on its periods.
    a.clear();
    QCOMPARE(b.m_dayTimes.size(), 1);
    QCOMPARE(b.m_dayTimes.first()->finish, 20u);
    TLCalendar c(b);
    // The copy constructor is checked apart from assignment, by comparing pointers: equal values
    // in a shared object would fail.
    QVERIFY(c.m_dayTimes.first() != b.m_dayTimes.first());
}

void TestCalendar::indexes()
{
    TLCalendar calendar;
    calendar.m_dayTimes.append(new TLDayTime(10, 20));
    QVERIFY(!calendar.getDayTimeAt(-1));
    QVERIFY(!calendar.getDayTimeAt(1));
    QVERIFY(calendar.getDayTimeAt(0));
    // Removing at an index outside the list does nothing; with one period, only 0 is valid.
    calendar.removeDayTimesAt(1);
    calendar.removeDayTimesAt(-1);
    QCOMPARE(calendar.m_dayTimes.size(), 1);
    calendar.removeDayTimesAt(0);
    QVERIFY(calendar.m_dayTimes.isEmpty());
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
