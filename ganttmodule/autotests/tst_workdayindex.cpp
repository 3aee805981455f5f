#include "document/tldocument.h"
#include "model/tlcalendar.h"
#include "model/tlexceptionindex.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"
#include "model/tlworkspans.h"
#include "zonescope.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>

// The working days and hours counted through the date index against the date-by-date
// and hour-by-hour walks they replace, on awkward calendars and on random ones.
class TestWorkdayIndex : public QObject
{
    Q_OBJECT
private slots:
    void awkwardCalendars_data();
    void awkwardCalendars();
    void indexFollowsChanges();
    void exceptionPeriodsFollowChanges();
    void thousandsOfOverlappingExceptions();
    void randomCalendars_data();
    void randomCalendars();
    void randomCalendarsAcrossClockChanges();
    void chartPositionsToTimes_data();
    void chartPositionsToTimes();
    void spansRepeatedByTheWeek_data();
    void spansRepeatedByTheWeek();
    void countBackHoldsTheAmount_data();
    void countBackHoldsTheAmount();
    void spanInsideAGap();
    void countForwardHoldsTheAmount_data();
    void countForwardHoldsTheAmount();
    void countForwardOnRandomCalendars_data();
    void countForwardOnRandomCalendars();
    void countsOnPeriodsOffTheHour_data();
    void countsOnPeriodsOffTheHour();
    void countsEndTheSameOnBothWalks_data();
    void countsEndTheSameOnBothWalks();
    void daysForWorkdays();
    void countsPastTaskTimeEndThere_data();
    void countsPastTaskTimeEndThere();

private:
    struct Exception
    {
        QDate first;
        QDate last;
        bool work;
        bool active;
    };
    static void addException(TLDocument &doc, const Exception &e);
    static void randomise(TLDocument &doc, QRandomGenerator &random, const QDate &around);
    static void compareSpans(TLDocument &doc, QRandomGenerator &random, const QDate &around, int spans);
};

Q_DECLARE_METATYPE(QVector<bool>)
using Periods = QList<QPair<int, int>>; // minutes of the day
Q_DECLARE_METATYPE(Periods)

namespace {
unsigned int at(const QDate &date, int hour = 0, int minute = 0)
{
    return unsigned(QDateTime(date, QTime(hour, minute)).toSecsSinceEpoch());
}

// The walks the index replaces, date by date as the working-day rules describe them.
int literalWorkday(TLDocument *doc, const QDate &d)
{
    for (const TLCalendar *c : qAsConst(doc->m_calendars)) {
        if (c && c->CdIsException && d >= c->CdStartDate && d <= c->CdFinishDate)
            return c->CdIsWork ? 1 : 0;
    }
    return doc->isWorkDayOfWeek(d.dayOfWeek()) ? 2 : 0;
}

int literalDayOff(TLDocument *doc, unsigned int from, unsigned int to)
{
    if (from > to || !TLTaskInfo::isHaveWorkDay(doc))
        return 0;
    const QDate first = QDateTime::fromSecsSinceEpoch(from).date();
    const qint64 n = first.daysTo(QDateTime::fromSecsSinceEpoch(to).date());
    int off = 0;
    for (qint64 i = 0; i <= n; ++i)
        off += literalWorkday(doc, first.addDays(i)) == 0 ? 1 : 0;
    return off;
}

// Everything built on the day tests, once through the index and once through the walks.
struct Results
{
    int dayOff;
    double stretch;
    double workDays;
    unsigned int durationDay;
    unsigned int durationHour;
    unsigned int forward;
    unsigned int backward;
    double workHours;
    double split;
    quint64 toTask; // both ends, a in the high half
    quint64 toClock;
    quint64 startShift; // task time and clock time, as the two halves
    quint64 finishShift;
    quint64 finishBack;
    quint64 startBack;
    bool operator==(const Results &o) const
    {
        return dayOff == o.dayOff && stretch == o.stretch && workDays == o.workDays && durationDay == o.durationDay
            && durationHour == o.durationHour && forward == o.forward && backward == o.backward
            && workHours == o.workHours && split == o.split && toTask == o.toTask && toClock == o.toClock
            && startBack == o.startBack;
    }
};

Results resultsOf(TLDocument &doc, unsigned int a, unsigned int b)
{
    Results r;
    r.dayOff = TLTaskInfo::totalDayOff(&doc, a, b);
    r.stretch = TLTaskInfo::stretchDayOff(&doc, a, b);
    r.workDays = TLTaskInfo::totalWorkDays(&doc, a, b);
    r.durationDay = TLTaskInfo::durationSecs(&doc, a, b, TLTaskInfo::Day);
    r.durationHour = TLTaskInfo::durationSecs(&doc, a, b, TLTaskInfo::Hour);
    const double days = double(qint64(b) - qint64(a)) / 86400.0;
    r.forward = TLTaskInfo::backwardsDateTime(&doc, a, days, TLTaskInfo::Day);
    r.backward = TLTaskInfo::backwardsDateTime(&doc, b, -days * 8.0, TLTaskInfo::Hour);
    r.workHours = TLTaskInfo::dayTimeStartToFinishWorkTime(
        &doc, QDateTime::fromSecsSinceEpoch(a), QDateTime::fromSecsSinceEpoch(b));
    // A split task over the span: its gap is measured on its own.
    TLTaskInfo task;
    task.Start = a;
    task.Finish = b;
    task.DurationUnits = TLTaskInfo::Hour;
    if (b > a)
        task.SplitPointList << a + (b - a) / 3 << a + (b - a) / 2;
    r.split = TLTaskInfo::getDurValueByTaskInfo(&doc, &task);
    r.toTask = (quint64(TLTaskInfo::secsHourTransDay(&doc, a)) << 32) | TLTaskInfo::secsHourTransDay(&doc, b);
    r.toClock = (quint64(TLTaskInfo::secsDayTransHour(&doc, a)) << 32) | TLTaskInfo::secsDayTransHour(&doc, b);
    r.startShift = (quint64(TLTaskCollection::moveForwarstartOnDayOff(&doc, a, true)) << 32)
        | TLTaskCollection::moveForwarstartOnDayOff(&doc, b, false);
    r.finishShift = (quint64(TLTaskCollection::addFinishOnDayOff(&doc, b, true)) << 32)
        | TLTaskCollection::addFinishOnDayOff(&doc, a, false);
    r.finishBack = (quint64(TLTaskCollection::reduceFinishOnDayOff(&doc, b, true)) << 32)
        | TLTaskCollection::reduceFinishOnDayOff(&doc, a, false);
    r.startBack = (quint64(TLTaskCollection::moveBackOneDayStartOnDayOff(&doc, b, true)) << 32)
        | TLTaskCollection::moveBackOneDayStartOnDayOff(&doc, a, false);
    return r;
}

QString describe(const Results &r)
{
    return QStringLiteral(
        "off %1 stretch %2 days %3 dur %4/%5 fwd %6 back %7 hours %8 split %9 conv %10/%11 shifts %12/%13 back %14/%15")
        .arg(r.dayOff)
        .arg(r.stretch, 0, 'g', 17)
        .arg(r.workDays, 0, 'g', 17)
        .arg(r.durationDay)
        .arg(r.durationHour)
        .arg(r.forward)
        .arg(r.backward)
        .arg(r.workHours, 0, 'g', 17)
        .arg(r.split, 0, 'g', 17)
        .arg(r.toTask)
        .arg(r.toClock)
        .arg(r.startShift)
        .arg(r.finishShift)
        .arg(r.finishBack)
        .arg(r.startBack);
}

// Compares a span both ways; the walks are switched on only for the reference.
void compareSpan(TLDocument &doc, unsigned int a, unsigned int b)
{
    const Results fast = resultsOf(doc, a, b);
    TLWorkdayIndex::s_literalWalks = true;
    const Results slow = resultsOf(doc, a, b);
    TLWorkdayIndex::s_literalWalks = false;
    QVERIFY2(fast == slow,
        qPrintable(QStringLiteral("%1 .. %2:\n index %3\n walk  %4")
                       .arg(QDateTime::fromSecsSinceEpoch(a).toString(Qt::ISODate),
                           QDateTime::fromSecsSinceEpoch(b).toString(Qt::ISODate), describe(fast), describe(slow))));
    QCOMPARE(fast.dayOff, literalDayOff(&doc, a, b));
}
} // namespace

void TestWorkdayIndex::addException(TLDocument &doc, const Exception &e)
{
    auto *c = new TLCalendar;
    c->CdStartDate = e.first;
    c->CdFinishDate = e.last;
    c->CdIsWork = e.work;
    c->CdIsException = e.active;
    doc.m_calendars.append(c);
    doc.calendarsChanged();
}

void TestWorkdayIndex::awkwardCalendars_data()
{
    QTest::addColumn<QVector<bool>>("week"); // Monday first
    QTest::addColumn<QList<QVariantList>>("exceptions"); // first, last, work, active
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");

    const QVector<bool> plain { true, true, true, true, true, false, false };
    auto ex = [](const QDate &a, const QDate &b, bool work, bool active = true) {
        return QVariantList { a, b, work, active };
    };
    // 2027-01-04 is a Monday.
    const QDate mon(2027, 1, 4);
    QTest::newRow("no exceptions, three weeks") << plain << QList<QVariantList>() << mon << mon.addDays(20);
    QTest::newRow("day off on a weekend")
        << plain << QList<QVariantList> { ex(mon.addDays(5), mon.addDays(5), false) } << mon << mon.addDays(13);
    QTest::newRow("working Saturdays") << plain
                                       << QList<QVariantList> { ex(mon.addDays(5), mon.addDays(5), true),
                                              ex(mon.addDays(12), mon.addDays(12), true) }
                                       << mon.addDays(1) << mon.addDays(16);
    QTest::newRow("consecutive exceptions")
        << plain
        << QList<QVariantList> { ex(mon.addDays(2), mon.addDays(3), false), ex(mon.addDays(4), mon.addDays(8), false),
               ex(mon.addDays(9), mon.addDays(9), true) }
        << mon << mon.addDays(21);
    QTest::newRow("overlapping: the first in the list wins")
        << plain
        << QList<QVariantList> { ex(mon.addDays(3), mon.addDays(10), true), ex(mon.addDays(1), mon.addDays(12), false),
               ex(mon.addDays(5), mon.addDays(6), false) }
        << mon << mon.addDays(20);
    QTest::newRow("inactive exception ignored")
        << plain << QList<QVariantList> { ex(mon, mon.addDays(30), false, false) } << mon << mon.addDays(20);
    QTest::newRow("across the year end") << plain
                                         << QList<QVariantList> { ex(QDate(2027, 12, 24), QDate(2028, 1, 2), false) }
                                         << QDate(2027, 12, 20) << QDate(2028, 1, 12);
    QTest::newRow("across many years") << plain
                                       << QList<QVariantList> { ex(QDate(2028, 5, 1), QDate(2028, 5, 1), false),
                                              ex(QDate(2031, 1, 1), QDate(2031, 1, 3), false),
                                              ex(QDate(2033, 6, 4), QDate(2033, 6, 5), true) }
                                       << QDate(2027, 3, 1) << QDate(2035, 3, 1);
    QTest::newRow("zero span") << plain << QList<QVariantList> { ex(mon, mon, false) } << mon << mon;
    QTest::newRow("negative span") << plain << QList<QVariantList> { ex(mon, mon.addDays(2), false) } << mon.addDays(5)
                                   << mon;
    QTest::newRow("exception reversed") << plain << QList<QVariantList> { ex(mon.addDays(4), mon.addDays(1), false) }
                                        << mon << mon.addDays(9);
    QTest::newRow("missing start date covers all before its finish")
        << plain << QList<QVariantList> { ex(QDate(), mon.addDays(3), false) } << mon.addDays(-10) << mon.addDays(9);
    QTest::newRow("missing finish date covers nothing")
        << plain << QList<QVariantList> { ex(mon.addDays(1), QDate(), false) } << mon << mon.addDays(9);
    QTest::newRow("week of three days") << QVector<bool> { false, true, false, true, false, true, false }
                                        << QList<QVariantList> { ex(mon.addDays(3), mon.addDays(3), false),
                                               ex(mon.addDays(4), mon.addDays(4), true) }
                                        << mon << mon.addDays(30);
    QTest::newRow("only exceptions work")
        << QVector<bool>(7, false) << QList<QVariantList> { ex(mon, mon.addDays(4), true) } << mon << mon.addDays(9);
    QTest::newRow("every day works") << QVector<bool>(7, true)
                                     << QList<QVariantList> { ex(mon.addDays(6), mon.addDays(7), false) } << mon
                                     << mon.addDays(14);
}

void TestWorkdayIndex::awkwardCalendars()
{
    QFETCH(QVector<bool>, week);
    QFETCH(QList<QVariantList>, exceptions);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    TLDocument doc;
    for (int d = 0; d < 7; ++d)
        doc.setWorkDayOfWeek(d + 1, week.at(d));
    for (const QVariantList &e : qAsConst(exceptions))
        addException(doc, { e.at(0).toDate(), e.at(1).toDate(), e.at(2).toBool(), e.at(3).toBool() });
    for (QDate d = from.addDays(-3); d <= to.addDays(3) || d <= from.addDays(3); d = d.addDays(1))
        QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(d, QTime(10, 0))), literalWorkday(&doc, d));
    // Whole days, a part day at either end, a finish at the window's end.
    const unsigned int a = at(from);
    const unsigned int b = at(to);
    compareSpan(doc, a, b);
    compareSpan(doc, a + 3600, b + 43200);
    compareSpan(doc, a + 50000, b - 1);
    compareSpan(doc, b, a);
}

void TestWorkdayIndex::indexFollowsChanges()
{
    TLDocument doc;
    const QDate wed(2027, 1, 6);
    QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(wed, QTime(0, 0))), 2);
    addException(doc, { wed, wed, false, true });
    QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(wed, QTime(0, 0))), 0);
    // Edited in place, each change announced: the index is kept by the announcement
    // alone, so each question below would get the last answer without it.
    doc.m_calendars.first()->CdIsWork = true;
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(wed, QTime(0, 0))), 1);
    doc.m_calendars.first()->CdFinishDate = wed.addDays(7);
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, at(wed), at(wed.addDays(7))), 0);
    doc.setWorkDayOfWeek(3, false);
    doc.m_calendars.first()->CdIsException = false;
    doc.calendarsChanged();
    QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(wed, QTime(0, 0))), 0);
    doc.clearCalendar();
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, at(wed), at(wed.addDays(6))), 3);
    // Another document with other days off: nothing of the first one is kept.
    TLDocument other;
    QCOMPARE(TLTaskInfo::totalDayOff(&other, at(wed), at(wed.addDays(6))), 2);
    QCOMPARE(TLTaskInfo::totalDayOff(&doc, at(wed), at(wed.addDays(6))), 3);
}

// The hours of an exception with periods of its own, through the date index of the
// exceptions, as its dates, its periods, its flag and the list's order change.
void TestWorkdayIndex::exceptionPeriodsFollowChanges()
{
    TLDocument doc;
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(8 * 3600, 12 * 3600));
    doc.m_dayTimes.append(new TLDayTime(13 * 3600, 17 * 3600));
    const QDate sat(2027, 1, 9);
    const QDate sun = sat.addDays(1);
    // The hour after noon is off by the day's periods; the exceptions' own periods give it back.
    auto *c = new TLCalendar;
    c->CdStartDate = c->CdFinishDate = sat;
    c->CdIsException = true;
    c->CdIsWork = true;
    c->m_dayTimes.append(new TLDayTime(12 * 3600, 13 * 3600));
    doc.m_calendars.append(c);
    doc.calendarsChanged();
    const auto works = [&doc](const QDate &d, int hour, int minute) {
        return TLTaskInfo::isWorkTime(&doc, QDateTime(d, QTime(hour, minute)));
    };
    QVERIFY(works(sat, 12, 30));
    QVERIFY(!works(sun, 12, 30));

    c->CdFinishDate = sun;
    doc.calendarsChanged();
    QVERIFY(works(sun, 12, 30));

    c->clear();
    c->m_dayTimes.append(new TLDayTime(12 * 3600, 12 * 3600 + 1800));
    doc.calendarsChanged();
    QVERIFY(works(sun, 12, 10));
    QVERIFY(!works(sun, 12, 45));

    // A second exception over the first, first in the list: the periods of both apply.
    auto *d = new TLCalendar;
    d->CdStartDate = d->CdFinishDate = sun;
    d->CdIsException = true;
    d->m_dayTimes.append(new TLDayTime(12 * 3600 + 2400, 13 * 3600));
    doc.m_calendars.prepend(d);
    doc.calendarsChanged();
    const TLExceptionIndex::Covering covering = TLExceptionIndex::of(&doc).at(sun);
    QCOMPARE(int(covering.end() - covering.begin()), 2);
    QCOMPARE(*covering.begin(), d);
    QVERIFY(works(sun, 12, 45));
    QVERIFY(works(sun, 12, 10));

    c->CdIsException = false;
    doc.calendarsChanged();
    QVERIFY(!works(sun, 12, 10));
    QVERIFY(!works(sat, 12, 10));
    QVERIFY(works(sun, 12, 45));
    doc.clearCalendar();
    QVERIFY(!works(sun, 12, 45));
    QVERIFY(TLExceptionIndex::of(&doc).at(sun).isEmpty());
}

// Exceptions nested one inside the other: each date is covered by hundreds of them,
// more than the date index holds, so they are asked one by one; the answers stay those
// of a scan of the list, in list order, and the working test follows the innermost.
void TestWorkdayIndex::thousandsOfOverlappingExceptions()
{
    TLDocument doc;
    const QDate middle(2030, 6, 12);
    constexpr int count = 2400;
    for (int i = 0; i < count; ++i) {
        auto *c = new TLCalendar;
        c->CdStartDate = middle.addDays(-count + i);
        c->CdFinishDate = middle.addDays(count - i);
        c->CdIsException = i % 7 != 3;
        c->CdIsWork = i % 2 == 0;
        doc.m_calendars.prepend(c); // the innermost first
    }
    doc.calendarsChanged();
    for (const int offset : { -count - 1, -count, -count + 1, -1000, -1, 0, 1, 333, count - 1, count, count + 1 }) {
        const QDate d = middle.addDays(offset);
        QList<const TLCalendar *> scanned;
        for (const TLCalendar *c : qAsConst(doc.m_calendars)) {
            if (c->CdIsException && c->contains(d))
                scanned.append(c);
        }
        QList<const TLCalendar *> indexed;
        for (const TLCalendar *c : TLExceptionIndex::of(&doc).at(d))
            indexed.append(c);
        QCOMPARE(indexed, scanned);
        QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(d, QTime(12, 0))), literalWorkday(&doc, d));
    }
}

void TestWorkdayIndex::randomise(TLDocument &doc, QRandomGenerator &random, const QDate &around)
{
    for (int d = 1; d <= 7; ++d)
        doc.setWorkDayOfWeek(d, random.bounded(10) < (d <= 5 ? 9 : 2));
    const int count = int(random.bounded(14));
    for (int i = 0; i < count; ++i) {
        const QDate first = around.addDays(int(random.bounded(900)) - 100);
        const int length = random.bounded(4) == 0 ? int(random.bounded(40)) : int(random.bounded(3));
        addException(doc, { first, first.addDays(length), random.bounded(3) == 0, random.bounded(8) != 0 });
    }
    // Now and then periods of their own and a day of other hours.
    if (random.bounded(3) == 0) {
        doc.clearDayTimes();
        const unsigned int start = (6 + random.bounded(4)) * 3600 + random.bounded(2) * 1800;
        doc.m_dayTimes.append(new TLDayTime(start, start + 3 * 3600));
        if (random.bounded(2) == 0)
            doc.m_dayTimes.append(new TLDayTime(start + 4 * 3600, start + (6 + random.bounded(3)) * 3600));
    }
    if (!doc.m_calendars.isEmpty() && random.bounded(2) == 0) {
        TLCalendar *c = doc.m_calendars.at(int(random.bounded(doc.m_calendars.size())));
        c->m_dayTimes.append(new TLDayTime(7 * 3600, 10 * 3600));
        c->m_dayTimes.append(new TLDayTime(11 * 3600, 15 * 3600));
    }
    doc.calendarsChanged();
}

void TestWorkdayIndex::compareSpans(TLDocument &doc, QRandomGenerator &random, const QDate &around, int spans)
{
    for (int i = 0; i < spans; ++i) {
        const QDate d = around.addDays(int(random.bounded(800)) - 60);
        // Task times at whole days, at quarter days and anywhere.
        const unsigned int step = random.bounded(3) == 0 ? 1u : (random.bounded(2) == 0 ? 21600u : 86400u);
        const unsigned int a = at(d) + unsigned(random.bounded(86400u / step)) * step;
        const int length = random.bounded(5) == 0 ? int(random.bounded(700)) : int(random.bounded(15));
        const unsigned int b = a + unsigned(length) * 86400u + unsigned(random.bounded(86400u / step)) * step;
        compareSpan(doc, a, b);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestWorkdayIndex::randomCalendars_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestWorkdayIndex::randomCalendars()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TLDocument doc;
    const QDate around(2027, 1, 1);
    randomise(doc, random, around);
    for (int i = 0; i < 600; ++i) {
        const QDate d = around.addDays(int(random.bounded(1000)) - 120);
        QCOMPARE(TLTaskInfo::isWorkday(&doc, QDateTime(d, QTime(12, 0))), literalWorkday(&doc, d));
        // The exceptions covering the date, in list order, as a scan of the list finds them.
        QList<const TLCalendar *> scanned;
        for (const TLCalendar *c : qAsConst(doc.m_calendars)) {
            if (c->CdIsException && c->contains(d))
                scanned.append(c);
        }
        QList<const TLCalendar *> indexed;
        for (const TLCalendar *c : TLExceptionIndex::of(&doc).at(d))
            indexed.append(c);
        QCOMPARE(indexed, scanned);
    }
    compareSpans(doc, random, around, 40);
}

void TestWorkdayIndex::randomCalendarsAcrossClockChanges()
{
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin")))
        QSKIP("The time zone data for Europe/Berlin is not installed.");
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    for (quint32 seed = 100; seed < 108 && !QTest::currentTestFailed(); ++seed) {
        QRandomGenerator random(seed);
        TLDocument doc;
        // The spans start around the spring change and reach past the autumn one.
        const QDate around(2026, 3, 20);
        randomise(doc, random, around);
        compareSpans(doc, random, around, 25);
    }
    qputenv("TZ", oldTz);
    tzset();
}

void TestWorkdayIndex::chartPositionsToTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
}

void TestWorkdayIndex::chartPositionsToTimes()
{
    QFETCH(QByteArray, zone);
    if (zone != "UTC" && !QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone)))
        QSKIP("The time zone data is not installed.");
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    // A year of tasks across both clock changes, on the day scale: every position maps to
    // the same time through the remembered local times as through the date-times.
    TLDocument doc;
    doc.m_autoZoom = false;
    for (int i = 0; i < 12; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = unsigned(i + 1);
        task->Start = at(QDate(2026, 1, 5).addDays(i * 30));
        task->Finish = at(QDate(2026, 1, 5).addDays(i * 30 + 9));
        doc.appendTaskInfoList(task);
    }
    doc.m_taskCollection->updateRageAndTaskPoint();
    const double width = double(doc.m_taskCollection->totalWidth);
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        const double x = random.generateDouble() * width * 1.1 - width * 0.05;
        const unsigned int fast = doc.m_taskCollection->secsFromPosition(x);
        TLWorkdayIndex::s_literalWalks = true;
        const unsigned int slow = doc.m_taskCollection->secsFromPosition(x);
        TLWorkdayIndex::s_literalWalks = false;
        QCOMPARE(fast, slow);
    }
    qputenv("TZ", oldTz);
    tzset();
}

void TestWorkdayIndex::spansRepeatedByTheWeek_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("around");
    QTest::newRow("UTC") << QByteArray("UTC") << QDate(2027, 1, 1);
    // Both changes of the clocks inside the spans, and spans of days beside them.
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << QDate(2026, 3, 20);
    // Clocks changed twice a month apart around Ramadan.
    QTest::newRow("Casablanca") << QByteArray("Africa/Casablanca") << QDate(2026, 2, 1);
    // The weeks either side of 2^31 seconds since 1970, where sums of seconds round otherwise.
    QTest::newRow("2038") << QByteArray("UTC") << QDate(2037, 12, 1);
}

// Spans measured through the shapes they share with spans whole weeks away, against
// each measured on its own, on random calendars.
void TestWorkdayIndex::spansRepeatedByTheWeek()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, around);
    if (!ZoneScope::installed(zone))
        QSKIP("The time zone data is not installed.");
    const ZoneScope scope(zone);
    for (quint32 seed = 200; seed < 216 && !QTest::currentTestFailed(); ++seed) {
        QRandomGenerator random(seed);
        TLDocument doc;
        randomise(doc, random, around);
        const unsigned int units[] = { TLTaskInfo::Day, TLTaskInfo::Hour, TLTaskInfo::Minute };
        for (unsigned int unit : units) {
            TLWorkSpans spans(&doc, unit);
            for (int i = 0; i < 60; ++i) {
                const QDate d = around.addDays(int(random.bounded(400)) - 60);
                const unsigned int step = random.bounded(3) == 0 ? 60u : (random.bounded(2) == 0 ? 21600u : 86400u);
                const int startSecs = int(random.bounded(86400u / step) * step);
                const int length = random.bounded(6) == 0 ? int(random.bounded(80)) : int(random.bounded(9));
                const int finishSecs = int(random.bounded(86400u / step) * step);
                // The same span in the weeks after: the later ones share its shape.
                for (int week = 0; week < 6; ++week) {
                    const QDate first = d.addDays(7 * week);
                    const unsigned int a = at(first, startSecs / 3600, startSecs % 3600 / 60);
                    const unsigned int b = at(first.addDays(length), finishSecs / 3600, finishSecs % 3600 / 60);
                    const unsigned int shared = spans.secs(a, b);
                    const unsigned int own = TLTaskInfo::durationSecs(&doc, a, b, unit);
                    QVERIFY2(shared == own,
                        qPrintable(QStringLiteral("unit %1, %2 .. %3: %4 through the shape, %5 on its own")
                                       .arg(unit)
                                       .arg(QDateTime::fromSecsSinceEpoch(a).toString(Qt::ISODate),
                                           QDateTime::fromSecsSinceEpoch(b).toString(Qt::ISODate))
                                       .arg(shared)
                                       .arg(own)));
                }
            }
        }
    }
}

void TestWorkdayIndex::countBackHoldsTheAmount_data()
{
    // The plain week: Monday to Friday, 08:00-12:00 and 13:00-17:00. Task time maps the
    // day's window onto 24 hours: task 13:20 is 13:00 on the clock, the end of lunch.
    QTest::addColumn<unsigned int>("from");
    QTest::addColumn<double>("amount");
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<unsigned int>("expected");
    QTest::addColumn<bool>("saturdays"); // Saturday a working day too
    const QDate friday(2027, 3, 5);
    const QDate thursday = friday.addDays(-1);
    // Counts that end on the lunch break: the start lands where work resumes, not an
    // hour back into the morning.
    QTest::newRow("half a day") << at(friday) << 0.5 << unsigned(TLTaskInfo::Day) << at(thursday, 13, 20) << false;
    QTest::newRow("four hours") << at(friday) << 4.0 << unsigned(TLTaskInfo::Hour) << at(thursday, 13, 20) << false;
    QTest::newRow("over a weekend") << at(friday.addDays(3)) << 4.5 << unsigned(TLTaskInfo::Day)
                                    << at(friday.addDays(-4), 13, 20) << false;
    QTest::newRow("eighths of a day") << at(friday) << 12.0 / 8.0 << unsigned(TLTaskInfo::Day)
                                      << at(thursday.addDays(-1), 13, 20) << false;
    // Counts that end inside working time, beside them.
    QTest::newRow("a day") << at(friday) << 1.0 << unsigned(TLTaskInfo::Day) << at(thursday) << false;
    QTest::newRow("three eighths") << at(friday) << 3.0 / 8.0 << unsigned(TLTaskInfo::Day) << at(thursday, 16) << false;
    // A count whose passes measured their steps one by one and summed them: a step back
    // over a weekend measured short, and the count ended a whole working day early.
    QTest::newRow("six-day weeks") << at(QDate(2027, 4, 29), 6) << 186.25 << unsigned(TLTaskInfo::Day)
                                   << at(QDate(2026, 9, 24), 0, 40) << true;
}

// A count back of working time ends at an instant that holds exactly that working time.
void TestWorkdayIndex::countBackHoldsTheAmount()
{
    QFETCH(unsigned int, from);
    QFETCH(double, amount);
    QFETCH(unsigned int, unit);
    QFETCH(unsigned int, expected);
    QFETCH(bool, saturdays);
    TLDocument doc;
    doc.setWorkDayOfWeek(6, saturdays);
    doc.calendarsChanged();
    const double perUnit = unit == TLTaskInfo::Day ? 86400.0 : 3600.0;
    for (const bool literal : { false, true }) {
        TLWorkdayIndex::s_literalWalks = literal;
        const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
        const unsigned int t = TLTaskInfo::backwardsDateTime(&doc, from, -amount, unit);
        QCOMPARE(double(TLTaskInfo::durationSecs(&doc, t, from, unit)), amount * perUnit);
        QCOMPARE(t, expected);
    }
}

// From inside the lunch break to its end there is no working time: the seconds of the
// break left after the start, counted off to the minute, must not wrap the count round.
void TestWorkdayIndex::spanInsideAGap()
{
    TLDocument doc;
    const QDate monday(2027, 1, 11);
    // Task 12:04 is 12:31:30 on the clock, task 13:20 is 13:00.
    for (const bool literal : { false, true }) {
        TLWorkdayIndex::s_literalWalks = literal;
        const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
        QCOMPARE(TLTaskInfo::durationSecs(&doc, at(monday, 12, 4), at(monday, 13, 20), TLTaskInfo::Day), 0u);
        QCOMPARE(TLTaskInfo::durationSecs(&doc, at(monday, 12, 4), at(monday, 13, 20), TLTaskInfo::Hour), 0u);
    }
}

void TestWorkdayIndex::countForwardHoldsTheAmount_data()
{
    // The plain week as above. A finish inside the day is kept as the task time of its
    // last working second, 3 seconds of task time before the clock time where the work
    // ends (task 10:40 is 12:00 on the clock, the start of lunch); a finish at the day's
    // end as the next day's 00:00, the day's 24:00.
    QTest::addColumn<unsigned int>("from");
    QTest::addColumn<double>("amount");
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<unsigned int>("expected");
    QTest::addColumn<bool>("saturdays"); // Saturday a working day too
    QTest::addColumn<QDate>("holiday"); // none when invalid
    const auto lastSecond = [](const QDate &d, int hour, int minute = 0) { return at(d, hour, minute) - 3; };
    const QDate monday(2027, 3, 1);
    const QDate tuesday = monday.addDays(1);
    // Counts that end on the lunch break: the finish stays where the morning's work
    // ends, not where the afternoon's begins.
    QTest::newRow("half a day") << at(monday) << 0.5 << unsigned(TLTaskInfo::Day) << lastSecond(monday, 10, 40) << false
                                << QDate();
    QTest::newRow("four hours") << at(monday) << 4.0 << unsigned(TLTaskInfo::Hour) << lastSecond(monday, 10, 40)
                                << false << QDate();
    QTest::newRow("over a weekend") << at(monday.addDays(2)) << 4.5 << unsigned(TLTaskInfo::Day)
                                    << lastSecond(monday.addDays(8), 10, 40) << false << QDate();
    QTest::newRow("eighths of a day") << at(monday) << 12.0 / 8.0 << unsigned(TLTaskInfo::Day)
                                      << lastSecond(tuesday, 10, 40) << false << QDate();
    // Counts that end inside working time or at the day's end, beside them.
    QTest::newRow("three eighths") << at(monday) << 3.0 / 8.0 << unsigned(TLTaskInfo::Day) << lastSecond(monday, 8)
                                   << false << QDate();
    QTest::newRow("a day") << at(monday) << 1.0 << unsigned(TLTaskInfo::Day) << at(tuesday) << false << QDate();
    QTest::newRow("a day and a quarter") << at(monday) << 1.25 << unsigned(TLTaskInfo::Day)
                                         << lastSecond(tuesday, 5, 20) << false << QDate();
    // Many days, on the plain week and on weeks of six days: the forward twin of the
    // count back that ended a whole working day early.
    QTest::newRow("many days") << at(monday) << 186.25 << unsigned(TLTaskInfo::Day)
                               << lastSecond(QDate(2027, 11, 16), 5, 20) << false << QDate();
    QTest::newRow("six-day weeks") << at(QDate(2026, 9, 24), 0, 40) << 186.25 << unsigned(TLTaskInfo::Day)
                                   << lastSecond(QDate(2027, 4, 29), 6) << true << QDate();
    // A day off in the way of a step forward: the steps' own measures summed fell a
    // whole day short, and the finish held 1.75 days. The count holds a quarter hour
    // on the Tuesday: from task 06:00, 10:15 on the clock, Wednesday holds 5.75 hours.
    const QDate wednesday(2028, 6, 7);
    QTest::newRow("a holiday") << at(wednesday, 6) << 2.75 << unsigned(TLTaskInfo::Day)
                               << lastSecond(wednesday.addDays(6), 0, 40) << false << wednesday.addDays(1);
}

// A count forward of working time, as a finish is found from a start and a duration,
// ends at an instant that holds exactly that working time.
void TestWorkdayIndex::countForwardHoldsTheAmount()
{
    QFETCH(unsigned int, from);
    QFETCH(double, amount);
    QFETCH(unsigned int, unit);
    QFETCH(unsigned int, expected);
    QFETCH(bool, saturdays);
    QFETCH(QDate, holiday);
    TLDocument doc;
    doc.setWorkDayOfWeek(6, saturdays);
    if (holiday.isValid())
        addException(doc, { holiday, holiday, false, true });
    doc.calendarsChanged();
    const double perUnit = unit == TLTaskInfo::Day ? 86400.0 : 3600.0;
    for (const bool literal : { false, true }) {
        TLWorkdayIndex::s_literalWalks = literal;
        const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
        const unsigned int t = TLTaskInfo::backwardsDateTime(&doc, from, amount, unit);
        QCOMPARE(double(TLTaskInfo::durationSecs(&doc, from, t, unit)), amount * perUnit);
        QCOMPARE(t, expected);
    }
}

void TestWorkdayIndex::countForwardOnRandomCalendars_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 300; seed < 324; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Counts forward of whole, half and eighth days from whole and quarter days, on random
// calendars, on both walks: none falls short of the amount, and the finish is not
// pushed past a gap to where the next period begins.
void TestWorkdayIndex::countForwardOnRandomCalendars()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TLDocument doc;
    const QDate around(2027, 1, 1);
    randomise(doc, random, around);
    const double dayWork = double(TLTaskInfo::dayWorkSecs(&doc));
    for (int i = 0; i < 120; ++i) {
        const QDate d = around.addDays(int(random.bounded(800)) - 60);
        // A start on a day off is moved to where work resumes before a finish is counted.
        const unsigned int from
            = TLTaskCollection::moveForwarstartOnDayOff(&doc, at(d) + unsigned(random.bounded(4)) * 21600u, true);
        const int whole = random.bounded(5) == 0 ? int(random.bounded(300)) : int(random.bounded(12));
        const double amount = whole + double(random.bounded(8)) / 8.0;
        if (amount == 0.0)
            continue;
        for (const bool literal : { false, true }) {
            TLWorkdayIndex::s_literalWalks = literal;
            const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
            const unsigned int t = TLTaskInfo::backwardsDateTime(&doc, from, amount, TLTaskInfo::Day);
            const double held = double(TLTaskInfo::durationSecs(&doc, from, t, TLTaskInfo::Day)) / 86400.0;
            const QString where = QStringLiteral("%1 days from %2: %3 holds %4%5")
                                      .arg(amount)
                                      .arg(QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate),
                                          QDateTime::fromSecsSinceEpoch(t).toString(Qt::ISODate))
                                      .arg(held, 0, 'g', 12)
                                      .arg(literal ? QStringLiteral(" (reference walk)") : QString());
            // Short by no more than the minute of working time the walk rounds to.
            QVERIFY2((amount - held) * dayWork <= 60.0, qPrintable(where));
            // The clock second before the finish is working time. A finish at the day's
            // end is the next day's 00:00: its day is the one before.
            const unsigned int own = t % 86400u == 0 ? t - 1 : t;
            const QDateTime clock = QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(&doc, own) - 1);
            QVERIFY2(TLTaskInfo::isWorkTime(&doc, clock), qPrintable(where + QStringLiteral(", after a gap")));
        }
    }
}

void TestWorkdayIndex::countsOnPeriodsOffTheHour_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("around"); // the counts start in the fortnight before it
    const Periods halfPastNine = { { 9 * 60 + 30, 12 * 60 + 30 }, { 13 * 60, 17 * 60 + 30 } };
    const Periods halfPastEight = { { 8 * 60 + 30, 14 * 60 + 30 } };
    const Periods quarters = { { 7 * 60 + 45, 11 * 60 + 15 }, { 12 * 60 + 15, 16 * 60 + 45 } };
    const Periods morning = { { 8 * 60 + 30, 11 * 60 + 30 } };
    const QDate plain(2027, 3, 1);
    // Whole hours beside them, as they have always been counted.
    QTest::newRow("08:00-17:00, lunch hour")
        << Periods { { 8 * 60, 12 * 60 }, { 13 * 60, 17 * 60 } } << QByteArray("UTC") << plain;
    QTest::newRow("09:30-17:30, half-hour lunch") << halfPastNine << QByteArray("UTC") << plain;
    QTest::newRow("08:30-14:30") << halfPastEight << QByteArray("UTC") << plain;
    QTest::newRow("quarter hours") << quarters << QByteArray("UTC") << plain;
    QTest::newRow("08:30-11:30") << morning << QByteArray("UTC") << plain;
    // The counts run over the days the clocks change.
    QTest::newRow("09:30-17:30, Berlin spring") << halfPastNine << QByteArray("Europe/Berlin") << QDate(2026, 3, 29);
    QTest::newRow("quarter hours, Berlin autumn") << quarters << QByteArray("Europe/Berlin") << QDate(2026, 10, 25);
    QTest::newRow("08:30-14:30, New York spring")
        << halfPastEight << QByteArray("America/New_York") << QDate(2026, 3, 8);
    QTest::newRow("09:30-17:30, New York autumn")
        << halfPastNine << QByteArray("America/New_York") << QDate(2026, 11, 1);
    QTest::newRow("quarter hours, Adelaide autumn")
        << quarters << QByteArray("Australia/Adelaide") << QDate(2026, 4, 5);
    QTest::newRow("08:30-11:30, Adelaide spring") << morning << QByteArray("Australia/Adelaide") << QDate(2026, 10, 4);
}

// Counts forward and back of working time on days whose periods start or end off the
// hour, on both walks: each holds exactly the amount asked for, a finish ends on working
// time and a start begins on it.
void TestWorkdayIndex::countsOnPeriodsOffTheHour()
{
    QFETCH(Periods, periods);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, around);
    if (!ZoneScope::installed(zone))
        QSKIP("The time zone data is not installed.");
    const ZoneScope scope(zone);
    TLDocument doc;
    doc.clearDayTimes();
    for (const auto &period : periods)
        doc.m_dayTimes.append(new TLDayTime(unsigned(period.first * 60), unsigned(period.second * 60)));
    doc.calendarsChanged();
    // Days and hours; those that are not whole minutes of working time on the calendar
    // cannot be held exactly and are left out below.
    const QList<QPair<double, unsigned int>> amounts = { { 0.125, TLTaskInfo::Day }, { 0.25, TLTaskInfo::Day },
        { 0.5, TLTaskInfo::Day }, { 1.0, TLTaskInfo::Day }, { 1.25, TLTaskInfo::Day }, { 2.5, TLTaskInfo::Day },
        { 4.125, TLTaskInfo::Day }, { 12.625, TLTaskInfo::Day }, { 0.25, TLTaskInfo::Hour }, { 1.0, TLTaskInfo::Hour },
        { 2.5, TLTaskInfo::Hour }, { 7.75, TLTaskInfo::Hour }, { 40.25, TLTaskInfo::Hour } };
    QStringList faults;
    for (int d = -14; d <= 1; ++d) {
        for (const unsigned int quarter : { 0u, 1u, 2u, 3u }) {
            const unsigned int task = at(around.addDays(d)) + quarter * 21600u;
            for (const auto &amount : amounts) {
                // Only amounts of whole minutes of working time can be held exactly.
                const double workSecs = amount.second == TLTaskInfo::Day
                    ? amount.first * double(TLTaskInfo::dayWorkSecs(&doc))
                    : amount.first * 3600.0;
                if (std::fmod(workSecs, 60.0) != 0.0)
                    continue;
                const double perUnit = amount.second == TLTaskInfo::Day ? 86400.0 : 3600.0;
                for (const bool literal : { false, true }) {
                    TLWorkdayIndex::s_literalWalks = literal;
                    const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
                    const QString walk
                        = (amount.second == TLTaskInfo::Day ? QStringLiteral(" days") : QStringLiteral(" hours"))
                        + (literal ? QStringLiteral(" (reference walk)") : QString());
                    // Forward from a start where work resumes, back from a finish.
                    const unsigned int from = TLTaskCollection::moveForwarstartOnDayOff(&doc, task, true);
                    const unsigned int t = TLTaskInfo::backwardsDateTime(&doc, from, amount.first, amount.second);
                    const double held = double(TLTaskInfo::durationSecs(&doc, from, t, amount.second)) / perUnit;
                    // A finish at the day's end is the next day's 00:00: its day is the one before.
                    const bool midnight = QDateTime::fromSecsSinceEpoch(t).time() == QTime(0, 0);
                    const unsigned int own = midnight ? t - 1 : t;
                    const QDateTime last = QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(&doc, own) - 1);
                    if (held != amount.first || !TLTaskInfo::isWorkTime(&doc, last))
                        faults << QStringLiteral("%1 forward from %2: %3 holds %4%5")
                                      .arg(amount.first)
                                      .arg(QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate),
                                          QDateTime::fromSecsSinceEpoch(t).toString(Qt::ISODate))
                                      .arg(held, 0, 'g', 12)
                                      .arg(walk);
                    const unsigned int to = TLTaskCollection::reduceFinishOnDayOff(&doc, task, true);
                    const unsigned int s = TLTaskInfo::backwardsDateTime(&doc, to, -amount.first, amount.second);
                    const double back = double(TLTaskInfo::durationSecs(&doc, s, to, amount.second)) / perUnit;
                    const QDateTime first = QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(&doc, s));
                    if (back != amount.first || !TLTaskInfo::isWorkTime(&doc, first))
                        faults << QStringLiteral("%1 back from %2: %3 holds %4%5")
                                      .arg(amount.first)
                                      .arg(QDateTime::fromSecsSinceEpoch(to).toString(Qt::ISODate),
                                          QDateTime::fromSecsSinceEpoch(s).toString(Qt::ISODate))
                                      .arg(back, 0, 'g', 12)
                                      .arg(walk);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 counts wrong, the first:\n").arg(faults.size())
            + faults.mid(0, 12).join(QLatin1Char('\n'))));
}

void TestWorkdayIndex::countsEndTheSameOnBothWalks_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("around");
    for (quint32 seed = 400; seed < 424; ++seed)
        QTest::addRow("seed %u", seed) << seed << QByteArray("UTC") << QDate(2027, 1, 1);
    // The counts run over both changes of the clocks.
    for (quint32 seed = 500; seed < 504; ++seed)
        QTest::addRow("seed %u, Berlin", seed) << seed << QByteArray("Europe/Berlin") << QDate(2026, 3, 20);
}

// Counts forward and back of days and hours on random calendars: the two walks come near
// the end by different paths, and both must end on the same second, the one the plain
// measure decides: the amount held to the nearest minute of working time, and exactly
// where the amount is whole minutes of working time.
void TestWorkdayIndex::countsEndTheSameOnBothWalks()
{
    QFETCH(quint32, seed);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, around);
    if (!ZoneScope::installed(zone))
        QSKIP("The time zone data is not installed.");
    const ZoneScope scope(zone);
    QRandomGenerator random(seed);
    TLDocument doc;
    randomise(doc, random, around);
    const double dayWork = double(TLTaskInfo::dayWorkSecs(&doc));
    QStringList faults;
    for (int i = 0; i < 80; ++i) {
        const QDate d = around.addDays(int(random.bounded(800)) - 60);
        const unsigned int task = at(d) + unsigned(random.bounded(4)) * 21600u + unsigned(random.bounded(60)) * 60u;
        const bool hours = random.bounded(2) == 0;
        const unsigned int unit = hours ? TLTaskInfo::Hour : TLTaskInfo::Day;
        const int whole = random.bounded(5) == 0 ? int(random.bounded(300)) : int(random.bounded(12));
        // Eighths, and now and then any fraction at all.
        const double part = random.bounded(4) == 0 ? random.generateDouble() : double(random.bounded(8)) / 8.0;
        const double amount = whole + part;
        if (amount < 0.01)
            continue;
        const double perUnit = hours ? 3600.0 : 86400.0;
        const double workPerUnit = hours ? 3600.0 : dayWork; // seconds of working time
        const double asked = std::round(amount * perUnit);
        const bool wholeMinutes = std::fmod(std::round(amount * workPerUnit * 1e6) / 1e6, 60.0) == 0.0;
        for (const bool forward : { true, false }) {
            const unsigned int from = forward ? TLTaskCollection::moveForwarstartOnDayOff(&doc, task, true)
                                              : TLTaskCollection::reduceFinishOnDayOff(&doc, task, true);
            unsigned int ends[2] = {};
            for (const bool literal : { false, true }) {
                TLWorkdayIndex::s_literalWalks = literal;
                const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
                const unsigned int t = TLTaskInfo::backwardsDateTime(&doc, from, forward ? amount : -amount, unit);
                ends[literal ? 1 : 0] = t;
                const double held = forward ? TLTaskInfo::durationSecs(&doc, from, t, unit)
                                            : TLTaskInfo::durationSecs(&doc, t, from, unit);
                // Off by no more than half a minute of working time, or by the second the
                // measure truncates where the amount is whole minutes.
                const double off = std::fabs(held - asked) * workPerUnit / perUnit;
                if (wholeMinutes ? std::fabs(held - asked) > 1.0 : off > 30.0)
                    faults << QStringLiteral("%1 %2 %3 from %4: %5 holds %6 for %7%8")
                                  .arg(forward ? QStringLiteral("forward") : QStringLiteral("back"))
                                  .arg(amount, 0, 'g', 12)
                                  .arg(hours ? QStringLiteral("hours") : QStringLiteral("days"),
                                      QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate),
                                      QDateTime::fromSecsSinceEpoch(t).toString(Qt::ISODate))
                                  .arg(held, 0, 'f', 0)
                                  .arg(asked, 0, 'f', 0)
                                  .arg(literal ? QStringLiteral(" (reference walk)") : QString());
            }
            if (ends[0] != ends[1])
                faults << QStringLiteral("%1 %2 %3 from %4: %5 against %6 on the reference walk")
                              .arg(forward ? QStringLiteral("forward") : QStringLiteral("back"))
                              .arg(amount, 0, 'g', 12)
                              .arg(hours ? QStringLiteral("hours") : QStringLiteral("days"),
                                  QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate),
                                  QDateTime::fromSecsSinceEpoch(ends[0]).toString(Qt::ISODate),
                                  QDateTime::fromSecsSinceEpoch(ends[1]).toString(Qt::ISODate));
        }
    }
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 counts wrong, the first:\n").arg(faults.size())
            + faults.mid(0, 12).join(QLatin1Char('\n'))));
}

// The calendar days that hold a number of working days, forward and back, against a
// count date by date, on random calendars and on a long stretch of days off.
void TestWorkdayIndex::daysForWorkdays()
{
    for (quint32 seed = 600; seed < 624; ++seed) {
        QRandomGenerator random(seed);
        TLDocument doc;
        const QDate around(2027, 1, 1);
        randomise(doc, random, around);
        if (seed == 600) // two months off, beside the random exceptions
            addException(doc, { around.addDays(40), around.addDays(100), false, true });
        const TLWorkdayIndex &index = TLWorkdayIndex::of(&doc);
        for (int i = 0; i < 40; ++i) {
            const QDate from = around.addDays(int(random.bounded(600)) - 100);
            const qint64 n = random.bounded(4) == 0 ? qint64(random.bounded(400)) + 1 : qint64(random.bounded(12)) + 1;
            for (const int sign : { 1, -1 }) {
                // Day by day: the fewest days from `from` on (before it, counting back)
                // that hold n working days.
                qint64 days = 0;
                for (qint64 held = 0; held < n && days < 100000; ++days) {
                    const QDate d = sign > 0 ? from.addDays(days) : from.addDays(-days - 1);
                    held += literalWorkday(&doc, d) != 0 ? 1 : 0;
                }
                QVERIFY2(index.daysForWorkdays(from, sign * n) == sign * days,
                    qPrintable(QStringLiteral("seed %1: %2 working days from %3: %4 days, counted %5")
                                   .arg(seed)
                                   .arg(sign * n)
                                   .arg(from.toString(Qt::ISODate))
                                   .arg(index.daysForWorkdays(from, sign * n))
                                   .arg(sign * days)));
            }
        }
    }
}

void TestWorkdayIndex::countsPastTaskTimeEndThere_data()
{
    QTest::addColumn<unsigned int>("unit");
    QTest::addColumn<double>("past"); // an amount that already leaves task time both ways
    QTest::newRow("years") << unsigned(TLTaskInfo::Year) << 200.0;
    QTest::newRow("quarters") << unsigned(TLTaskInfo::Quarter) << 800.0;
    QTest::newRow("months") << unsigned(TLTaskInfo::Month) << 2500.0;
    QTest::newRow("weeks") << unsigned(TLTaskInfo::Week) << 20000.0;
    QTest::newRow("days") << unsigned(TLTaskInfo::Day) << 100000.0;
    QTest::newRow("hours") << unsigned(TLTaskInfo::Hour) << 1e6;
    QTest::newRow("minutes") << unsigned(TLTaskInfo::Minute) << 6e7;
}

// Counts far past the end of task time, or before its start, end where any count past it
// ends, on both walks: the amount is held to what task time can hold, as dates are. The
// counts of days they once made overflowed 64 bits and the day count never ended, or ran
// past every date and ended at the origin.
void TestWorkdayIndex::countsPastTaskTimeEndThere()
{
    QFETCH(unsigned int, unit);
    QFETCH(double, past);
    TLDocument doc;
    const unsigned int from = at(QDate(2027, 3, 1), 8);
    const QList<double> amounts = { 1e12, 2e16, 4.5e22, 1e23, 1e300, std::numeric_limits<double>::max() };
    const unsigned int first = TLTaskInfo::backwardsDateTime(&doc, from, -past, unit);
    QVERIFY(first < at(QDate(1970, 1, 2)));
    for (const double amount : amounts)
        QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, from, -amount, unit), first);
    // Forward on both walks (the reference walk takes seconds to count back to 1970).
    for (const bool literal : { false, true }) {
        TLWorkdayIndex::s_literalWalks = literal;
        const auto restore = qScopeGuard([] { TLWorkdayIndex::s_literalWalks = false; });
        QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, from, past, unit), UINT_MAX);
        for (const double amount : amounts)
            QCOMPARE(TLTaskInfo::backwardsDateTime(&doc, from, amount, unit), UINT_MAX);
    }
    // Counts of working days past every date come back as asked: no date holds them.
    const TLWorkdayIndex &index = TLWorkdayIndex::of(&doc);
    for (const qint64 n :
        { std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(1) << 50, -(qint64(1) << 50) })
        QCOMPARE(index.daysForWorkdays(QDate(2027, 3, 1), n), n);
}

QTEST_GUILESS_MAIN(TestWorkdayIndex)
#include "tst_workdayindex.moc"
