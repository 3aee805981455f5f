#include "outsidetools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The run of the office that the exchange tests share, on stand-ins that end as the office
// may: a failed conversion says how it ended and what the office wrote, and a start that
// asks for a restart (a first start in a new profile) is followed by one more, only then.
class TestOutsideTools : public QObject
{
    Q_OBJECT

private slots:
    void runOffice_data();
    void runOffice();
    void officeMissing();
};

void TestOutsideTools::runOffice_data()
{
    QTest::addColumn<int>("first"); // exit code of the first start; -1: killed by a signal
    QTest::addColumn<int>("later"); // of every later one
    QTest::addColumn<bool>("converted");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QStringList>("said"); // in the failure's text
    QTest::newRow("converted") << 0 << 0 << true << 1 << QStringList();
    QTest::newRow("restart asked") << 81 << 0 << true << 2 << QStringList();
    QTest::newRow("restart asked twice") << 81 << 81 << false << 2
                                         << QStringList { "(start 1) exited with code 81",
                                                "(start 2) exited with code 81", "office start 2" };
    QTest::newRow("failed") << 1 << 0 << false << 1
                            << QStringList { "exited with code 1", "office start 1", "--convert-to csv in.xls" };
    QTest::newRow("failed after a restart")
        << 81 << 77 << false << 2 << QStringList { "exited with code 81", "exited with code 77", "office start 2" };
    QTest::newRow("crashed") << -1 << 0 << false << 1 << QStringList { "crashed", "office start 1" };
}

void TestOutsideTools::runOffice()
{
    QFETCH(int, first);
    QFETCH(int, later);
    QFETCH(bool, converted);
    QFETCH(int, starts);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Counts its starts in a file and says which one it is, with its arguments.
    const QString count = dir.filePath(QStringLiteral("starts"));
    const QString office = dir.filePath(QStringLiteral("office"));
    QFile script(office);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "echo x >> '%1'\n"
                                "n=$(wc -l < '%1')\n"
                                "echo \"office start $n: $*\"\n"
                                "code=%3\n"
                                "[ \"$n\" -eq 1 ] && code=%2\n"
                                "[ \"$code\" -lt 0 ] && kill -ABRT $$\n"
                                "exit $code\n")
                     .arg(count)
                     .arg(first)
                     .arg(later)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QString failure;
    QCOMPARE(OutsideTools::runOffice(office, dir.filePath(QStringLiteral("profile")),
                 { QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("in.xls") }, &failure),
        converted);
    QFile counted(count);
    QVERIFY(counted.open(QIODevice::ReadOnly));
    QCOMPARE(counted.readAll().count('\n'), starts);
    QCOMPARE(failure.isEmpty(), converted);
    for (const QString &part : said)
        QVERIFY2(failure.contains(part), qPrintable(failure));
}

void TestOutsideTools::officeMissing()
{
    QTemporaryDir dir;
    QString failure;
    QVERIFY(!OutsideTools::runOffice(dir.filePath(QStringLiteral("no-office")), dir.filePath(QStringLiteral("profile")),
        { QStringLiteral("--version") }, &failure));
    QVERIFY2(failure.contains(QLatin1String("could not be started")), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestOutsideTools)
#include "tst_outsidetools.moc"
