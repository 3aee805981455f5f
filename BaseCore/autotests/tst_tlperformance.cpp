/*
 * Checks that TLPerformance collects timings by name, from probes that measure their own lifetime
 * and from values passed to record, and reports them as text or as a file. The timings are shared
 * by the whole process and are not cleared between tests. The test of the empty report therefore
 * has to run first, and the others use names of their own.
 */
#include "tlfilepathmanager.h"
#include "tlperformance.h"

#include <QtTest>

class TestTLPerformance : public QObject
{
    Q_OBJECT
private slots:
    void emptyReportFile();
    void probeMeasures();
    void openProbeCountsNothing();
    void unknownNameNotAdded();
    void recordedTimings();
    void reportText();
    void reportFile();
};

void TestTLPerformance::emptyReportFile()
{
    QCOMPARE(TLPerformance::allToString(), QString());
    const QString path = TLPerformance::toTextFile();
    // An empty report still produces a file, of size zero, in the temporary area.
    QCOMPARE(path, TLFilePathManager::templatePath(QStringLiteral("reports.txt")));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestTLPerformance::probeMeasures()
{
    {
        TLPerformance probe(QStringLiteral("load"));
        QTest::qSleep(5);
    }
    QCOMPARE(TLPerformance::timerData(QStringLiteral("load")).count, 1);
    const double first = TLPerformance::getAverageDuration(QStringLiteral("load"));
    // The sleep gives the lower bound in milliseconds; the upper one is wide so that a busy
    // machine does not fail the test.
    QVERIFY2(first >= 5.0 && first < 1000.0, qPrintable(QString::number(first)));
    {
        TLPerformance probe(QStringLiteral("load"));
    }
    const TLPerformance::TimerData data = TLPerformance::timerData(QStringLiteral("load"));
    QCOMPARE(data.count, 2);
    // The second probe wraps nothing, so it must come out shorter than the one that slept 5 ms.
    QVERIFY(data.minTime < data.maxTime);
    // Totals are in nanoseconds and averages in milliseconds, hence the factor 1e-6.
    QCOMPARE(TLPerformance::getAverageDuration(QStringLiteral("load")), double(data.totalTime) * 1e-6 / 2);
}

void TestTLPerformance::openProbeCountsNothing()
{
    // The probe is still alive during the checks. Its name is already in the report, but a timing
    // counts only once the probe is destroyed, and an average over no timings is 0 rather than a
    // division by zero.
    TLPerformance probe(QStringLiteral("open"));
    QCOMPARE(TLPerformance::timerData(QStringLiteral("open")).count, 0);
    QCOMPARE(TLPerformance::getAverageDuration(QStringLiteral("open")), 0.0);
    QVERIFY(TLPerformance::allToString().contains(QStringLiteral("Name = open : ")));
}

void TestTLPerformance::unknownNameNotAdded()
{
    QCOMPARE(TLPerformance::getAverageDuration(QStringLiteral("never")), 0.0);
    // Asking for an average must not create an entry as a side effect.
    QVERIFY(!TLPerformance::allToString().contains(QStringLiteral("never")));
}

void TestTLPerformance::recordedTimings()
{
    // Neither the smallest nor the largest value comes last, so keeping just the latest one would
    // fail. The total of 6000000 ns over 3 timings gives 2 ms.
    TLPerformance::record(QStringLiteral("fixed"), 3000000);
    TLPerformance::record(QStringLiteral("fixed"), 1000000);
    TLPerformance::record(QStringLiteral("fixed"), 2000000);
    const TLPerformance::TimerData data = TLPerformance::timerData(QStringLiteral("fixed"));
    QCOMPARE(data.minTime, qint64(1000000));
    QCOMPARE(data.maxTime, qint64(3000000));
    QCOMPARE(data.totalTime, qint64(6000000));
    QCOMPARE(data.count, 3);
    QCOMPARE(TLPerformance::getAverageDuration(QStringLiteral("fixed")), 2.0);

    // A total beyond the 64-bit range stays at its largest value.
    TLPerformance::record(QStringLiteral("huge"), std::numeric_limits<qint64>::max() - 5);
    // The exact sum would be 5 above the largest qint64.
    TLPerformance::record(QStringLiteral("huge"), 10);
    QCOMPARE(TLPerformance::timerData(QStringLiteral("huge")).totalTime, std::numeric_limits<qint64>::max());
}

void TestTLPerformance::reportText()
{
    // The name holds a placeholder, which text filled in by chained QString::arg calls would
    // replace. It is also recorded before "a", so the order check shows sorting by name. The
    // 1234567 ns print as 1.23457 ms, six significant digits.
    TLPerformance::record(QStringLiteral("b%1"), 1234567);
    TLPerformance::record(QStringLiteral("a"), 1000000);
    TLPerformance::record(QStringLiteral("a"), 2000000);
    const QString report = TLPerformance::allToString();
    QVERIFY(report.indexOf(QStringLiteral("Name = a : ")) < report.indexOf(QStringLiteral("Name = b%1 : ")));
    QVERIFY(report.contains(
        QStringLiteral("Name = a : \r\n\tTotal Time = 3\r\n\tCount Number = 2\r\n\tAverage Time = 1.5\r\n\n")));
    QVERIFY(report.contains(QStringLiteral(
        "Name = b%1 : \r\n\tTotal Time = 1.23457\r\n\tCount Number = 1\r\n\tAverage Time = 1.23457\r\n\n")));
}

void TestTLPerformance::reportFile()
{
    const QString path = TLPerformance::toTextFile();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The two texts match only because nothing is recorded between writing the file and building
    // the second report.
    QCOMPARE(QString::fromUtf8(file.readAll()), TLPerformance::allToString());
}

QTEST_GUILESS_MAIN(TestTLPerformance)
#include "tst_tlperformance.moc"
