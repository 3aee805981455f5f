/*
 * Checks the two-way lookup between names and numeric ids in QuarkManager. The tests expect ids 1
 * to 134, the id 0 for a name that is not found and an empty string for an id out of range. The
 * lookups are static calls, so the tests share what earlier ones have set up.
 */
#include "quarkmanager.h"

#include <QtTest>

class TestQuarkManager : public QObject
{
    Q_OBJECT
private slots:
    // Declared first because Qt Test runs the slots in this order; a lookup in an earlier test
    // could already have filled the table.
    void firstLookupFillsTable();
    void fromString_data();
    void fromString();
    void toString_data();
    void toString();
    void sharedHexName();
};

void TestQuarkManager::firstLookupFillsTable()
{
    // No init() call: the first lookup must fill the table by itself.
    QCOMPARE(QuarkManager::quarkFromString(QStringLiteral("mm")), 1);
}

void TestQuarkManager::fromString_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("first unit") << "mm" << 1;
    QTest::newRow("last unit") << "da" << 17;
    QTest::newRow("document") << "Document" << 25;
    QTest::newRow("watermark") << "WaterMark" << 125;
    QTest::newRow("last name") << "m_isKeepTimeFromtask" << 134;
    QTest::newRow("hex of 20") << "3ac992793a46119c918e6bc79e8b5759" << 20;
    QTest::newRow("hex of 75") << "84f1836df1b4a73ada75962d3ca76d76" << 75;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("unknown") << "NoSuchName" << 0;
    // Expects no match for a lower-case spelling, as lookups distinguish case.
    QTest::newRow("other case") << "page" << 0;
}

void TestQuarkManager::fromString()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(QuarkManager::quarkFromString(name), id);
    // Unknown lookups add nothing: the table still ends at 134.
    QVERIFY(!QuarkManager::quarkToString(134).isEmpty());
    // 135 is the first id past the end, so a name added by the lookup above would show up here.
    QVERIFY(QuarkManager::quarkToString(135).isEmpty());
}

void TestQuarkManager::toString_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "mm";
    QTest::newRow("17") << 17 << "da";
    QTest::newRow("89") << 89 << "Recovery";
    QTest::newRow("134") << 134 << "m_isKeepTimeFromtask";
    // 0, -1 and 135 lie just outside the range at both ends.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("135") << 135 << "";
}

void TestQuarkManager::toString()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(QuarkManager::quarkToString(id), name);
}

// Ids 32 and 119 carry the same name, so the way back is ambiguous: the name must yield the higher
// id, 119, and id 32 does not survive a round trip.
void TestQuarkManager::sharedHexName()
{
    const QString shared = QuarkManager::quarkToString(32);
    QCOMPARE(shared, QStringLiteral("1672b2304b0237e39a74954dce0259f7"));
    QCOMPARE(QuarkManager::quarkToString(119), shared);
    QCOMPARE(QuarkManager::quarkFromString(shared), 119);
    QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY(hex.match(QuarkManager::quarkToString(20)).hasMatch());
    QVERIFY(hex.match(QuarkManager::quarkToString(75)).hasMatch());
}

QTEST_GUILESS_MAIN(TestQuarkManager)
#include "tst_quarkmanager.moc"
