// Local midnights and clock times against QDateTime, for dates asked in no order, as a
// file's tasks ask for them, and in order, as the walks do, in zones whose clocks skip or
// repeat a midnight.
#include "model/tllocaldays.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

class TestLocalDays : public QObject
{
    Q_OBJECT
private slots:
    void sameAsQDateTime_data();
    void sameAsQDateTime();
};

namespace {
// The first instant that reads as the date: the date's start, where the clocks skip its
// midnight or pass it twice.
qint64 firstInstantOf(const QDate &date)
{
    qint64 early = QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - 16 * 3600;
    qint64 late = early + 32 * 3600;
    while (late - early > 1) {
        const qint64 mid = early + (late - early) / 2;
        if (QDateTime::fromSecsSinceEpoch(mid).date() >= date)
            late = mid;
        else
            early = mid;
    }
    return late;
}

struct Answer
{
    qint64 midnight;
    qint64 nine;
    QDate dateOfNine;
};

std::vector<Answer> ask(const std::vector<QDate> &dates)
{
    std::vector<Answer> answers;
    for (const QDate &date : dates) {
        const qint64 nine = TLLocalDays::at(date, 9 * 3600);
        answers.push_back({ TLLocalDays::at(date, 0), nine, TLLocalDays::dateOf(nine) });
    }
    return answers;
}
} // namespace

void TestLocalDays::sameAsQDateTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("America/Sao_Paulo, midnight skipped") << QByteArray("America/Sao_Paulo");
    QTest::newRow("America/Havana, midnight passed twice") << QByteArray("America/Havana");
    QTest::newRow("Asia/Tehran") << QByteArray("Asia/Tehran");
    QTest::newRow("Australia/Lord_Howe, half-hour change") << QByteArray("Australia/Lord_Howe");
    QTest::newRow("Pacific/Apia, a whole day skipped") << QByteArray("Pacific/Apia");
}

void TestLocalDays::sameAsQDateTime()
{
    QFETCH(QByteArray, zone);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    // Up to 2037: beyond it QDateTime guesses the clock changes from an earlier year, where
    // the C library follows the zone's rule.
    QRandomGenerator random(7);
    std::vector<QDate> scattered;
    for (int i = 0; i < 3000; ++i)
        scattered.push_back(QDate(1971, 1, 1).addDays(random.bounded(365 * 66)));
    std::vector<QDate> inOrder(scattered);
    std::sort(inOrder.begin(), inOrder.end());

    // Each thread remembers apart: the dates in order on a thread of their own.
    std::vector<Answer> fromScattered;
    std::vector<Answer> fromOrdered;
    std::thread([&] { fromScattered = ask(scattered); }).join();
    std::thread([&] { fromOrdered = ask(inOrder); }).join();
    std::vector<Answer> ordered(fromOrdered.size());
    for (size_t i = 0; i < scattered.size(); ++i) {
        const size_t at = size_t(std::lower_bound(inOrder.begin(), inOrder.end(), scattered[i]) - inOrder.begin());
        ordered[i] = fromOrdered[at];
    }
    for (size_t i = 0; i < scattered.size(); ++i) {
        const QDate date = scattered[i];
        const QString where = QStringLiteral("%1 in %2").arg(date.toString(Qt::ISODate), QString::fromLatin1(zone));
        const qint64 start = firstInstantOf(date);
        QVERIFY2(fromScattered[i].midnight == start
                || fromScattered[i].midnight == QDateTime(date, QTime(0, 0)).toSecsSinceEpoch(),
            qPrintable(where));
        QVERIFY2(fromScattered[i].midnight == ordered[i].midnight, qPrintable(where));
        QVERIFY2(fromScattered[i].nine == QDateTime(date, QTime(9, 0)).toSecsSinceEpoch(), qPrintable(where));
        QVERIFY2(fromScattered[i].nine == ordered[i].nine, qPrintable(where));
        QVERIFY2(fromScattered[i].dateOfNine == date, qPrintable(where));
    }
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
}

QTEST_GUILESS_MAIN(TestLocalDays)
#include "tst_localdays.moc"
