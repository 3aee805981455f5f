/*
 * Checks that pinSystemZone sets TZ to a zone file only when TZ is unset and the file is usable,
 * and that local times then follow that file. TZ belongs to the whole process, so init saves it
 * before each test or data row and cleanup puts it back. The tests compare Qt's conversions, the
 * environment and the result of the call; those that need zone data skip when it is not installed.
 */
#include "tllocalzone.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <ctime>

// The C library's own array of variables, declared here because POSIX leaves that to the program.
// It is needed to see the order, which qgetenv cannot show.
extern char **environ;

class TestLocalZone : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setZoneLeftAlone_data();
    void setZoneLeftAlone();
    void unusableFileLeavesTzUnset_data();
    void unusableFileLeavesTzUnset();
    void namedFileDecidesTheZone();
    void zoneFirstAndNothingElseLost();
    void systemZoneGivesTheSameTimes();

private:
    void restoreZone();
    QByteArray m_savedTz;
    // Kept apart from the value because an unset TZ and an empty one both read as an empty byte
    // array, yet must be restored differently.
    bool m_hadTz = false;
};

namespace {
// Local clock readings of instants around the year, summer time changes included.
QStringList localReadings()
{
    QStringList out;
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    // A step of 97 hours is four days and one hour, so the 91 samples move through the hours of
    // the day as well as the seasons.
    for (int hours = 0; hours < 366 * 24; hours += 97) {
        const QDateTime local = first.addSecs(qint64(hours) * 3600).toLocalTime();
        out << local.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(local.offsetFromUtc());
        // And back: a local date and hour read as seconds.
        out << QString::number(QDateTime(local.date(), QTime(local.time().hour(), 0)).toSecsSinceEpoch());
    }
    return out;
}
} // namespace

void TestLocalZone::init()
{
    m_hadTz = qEnvironmentVariableIsSet("TZ");
    m_savedTz = qgetenv("TZ");
}

void TestLocalZone::cleanup() { restoreZone(); }

void TestLocalZone::restoreZone()
{
    if (m_hadTz)
        qputenv("TZ", m_savedTz);
    else
        qunsetenv("TZ");
    // Makes the C library read TZ again; otherwise conversions could go on with the zone of the
    // test just finished.
    tzset();
}

void TestLocalZone::setZoneLeftAlone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::newRow("a zone name") << QByteArrayLiteral("Europe/Berlin");
    // Empty means UTC to the C library: still the user's choice.
    QTest::newRow("empty") << QByteArray("");
}

void TestLocalZone::setZoneLeftAlone()
{
    QFETCH(QByteArray, tz);
    qputenv("TZ", tz);
    QVERIFY(!TLLocalZone::pinSystemZone());
    // Comparing values alone would not notice a removed variable, since a null and an empty
    // QByteArray compare equal.
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(qgetenv("TZ"), tz);
}

void TestLocalZone::unusableFileLeavesTzUnset_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/zone/file");
    QTest::newRow("relative") << QStringLiteral("localtime");
    QTest::newRow("folder") << QStringLiteral("/");
    QTest::newRow("empty") << QString();
}

void TestLocalZone::unusableFileLeavesTzUnset()
{
    QFETCH(QString, file);
    qunsetenv("TZ");
    // A refused file must leave no trace: the call returns false and TZ stays unset, so the C
    // library keeps its own default.
    QVERIFY(!TLLocalZone::pinSystemZone(file));
    QVERIFY(!qEnvironmentVariableIsSet("TZ"));
}

void TestLocalZone::namedFileDecidesTheZone()
{
    // The pinned file is the one the conversions use.
    const QString berlin = QStringLiteral("/usr/share/zoneinfo/Europe/Berlin");
    if (!QFileInfo(berlin).isFile())
        QSKIP("no time zone data installed");
    qunsetenv("TZ");
    QVERIFY(TLLocalZone::pinSystemZone(berlin));
    // The leading colon makes the C library take the rest as the name of a zone file.
    QCOMPARE(qgetenv("TZ"), QByteArray(":") + QFile::encodeName(berlin));
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
    // Berlin is two hours ahead of UTC in July, so noon becomes 14:00, and one hour ahead in
    // January. Checking both shows that the file's summer time rules are in use, not one fixed
    // offset.
    QCOMPARE(summer.toLocalTime().offsetFromUtc(), 7200);
    QCOMPARE(summer.toLocalTime().time(), QTime(14, 0));
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    QCOMPARE(winter.toLocalTime().offsetFromUtc(), 3600);
    // Called again, the value now set is left alone.
    QVERIFY(!TLLocalZone::pinSystemZone(berlin));
}

void TestLocalZone::zoneFirstAndNothingElseLost()
{
    // TZ goes to the front of the environment so that every look-up finds it at once;
    // the other variables stay as they were.
    const QString berlin = QStringLiteral("/usr/share/zoneinfo/Europe/Berlin");
    if (!QFileInfo(berlin).isFile())
        QSKIP("no time zone data installed");
    qunsetenv("TZ");
    qputenv("TAVLO_ZONE_TEST_LAST", "kept");
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();
    QVERIFY(TLLocalZone::pinSystemZone(berlin));
    QVERIFY(QByteArray(environ[0]).startsWith("TZ=:"));
    QStringList after = QProcessEnvironment::systemEnvironment().toStringList();
    // The count must be exactly one, and the removal takes the new entry out of the list, so what
    // remains can be compared with the earlier state. Sets are used because the order may change.
    QVERIFY(after.removeAll(QStringLiteral("TZ=:") + berlin) == 1);
    QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end()));
    QCOMPARE(qgetenv("TAVLO_ZONE_TEST_LAST"), QByteArray("kept"));
    qunsetenv("TAVLO_ZONE_TEST_LAST");
}

void TestLocalZone::systemZoneGivesTheSameTimes()
{
    const QString system = TLLocalZone::systemZoneFile();
    if (!QFileInfo(system).isFile())
        QSKIP("this system has no zone file");
    qunsetenv("TZ");
    tzset();
    // Taken while TZ is unset, as the reference; it has to come before the call that sets TZ.
    const QStringList before = localReadings();
    const QByteArray zoneId = QTimeZone::systemTimeZoneId();
    QVERIFY(TLLocalZone::pinSystemZone());
    QCOMPARE(localReadings(), before);
    QCOMPARE(QTimeZone::systemTimeZoneId(), zoneId);
}

QTEST_GUILESS_MAIN(TestLocalZone)
#include "tst_tllocalzone.moc"
