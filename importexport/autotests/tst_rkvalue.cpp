/*
 * Checks the packing of numbers into 32-bit RK codes, whose two low bits tell how to read the
 * upper 30: bit 1 marks an integer, bit 0 a value stored times 100. The integer and double tests
 * compare the code bit for bit and then decode it back. The storable test asks first whether a
 * value survives that round trip, and converts it only when the answer should be yes.
 */
#include "biff/rkvalue.h"

#include <QtTest>

using namespace Biff8;

class TestRKValue : public QObject
{
    Q_OBJECT

private slots:
    void integers_data();
    void integers();
    void doubles_data();
    void doubles();
    void storable_data();
    void storable();
};

void TestRKValue::integers_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rk");
    // An integer code is the value times 4 plus 2, so 5 gives 22 and -1 gives -2. That leaves 30
    // signed bits, which puts the ends at 536870911 and -536870912.
    QTest::newRow("five") << 5 << 22;
    QTest::newRow("minus one") << -1 << -2;
    QTest::newRow("largest") << 536870911 << int(0x7FFFFFFE);
    QTest::newRow("smallest") << -536870912 << int(0x80000002);
}

void TestRKValue::integers()
{
    QFETCH(int, value);
    QFETCH(int, rk);
    QCOMPARE(GetRKValueFromInteger(value), rk);
    QCOMPARE(IsRKValueAnInteger(rk), 1);
    QVERIFY(!IsRKValueADouble(rk));
    QCOMPARE(GetIntegerFromRKValue(rk), value);
    QVERIFY(CanStoreIntegerAsRKValue(value));
    QVERIFY(!CanStoreIntegerAsRKValue(536870912));
    QVERIFY(!CanStoreIntegerAsRKValue(-536870913));
    // A scaled integer code cuts its hundredths.
    QCOMPARE(GetIntegerFromRKValue(150 * 4 + 3), 1);
}

void TestRKValue::doubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rk");
    // 2.5 is kept as 250, whose double starts with 0x406F4000; the low bit set on top marks the
    // factor of 100.
    QTest::newRow("2.5 scaled") << 2.5 << int(0x406F4001);
    QTest::newRow("100 unscaled") << 100.0 << int(0x40590000);
    QTest::newRow("0.5 scaled") << 0.5 << int(0x40490001);
    QTest::newRow("0.25 scaled") << 0.25 << int(0x40390001);
}

void TestRKValue::doubles()
{
    QFETCH(double, value);
    QFETCH(int, rk);
    QCOMPARE(GetRKValueFromDouble(value), rk);
    QVERIFY(IsRKValueADouble(rk));
    QCOMPARE(GetDoubleFromRKValue(rk), value);
}

void TestRKValue::storable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("storable");
    QTest::newRow("two decimals") << 3.14 << true;
    QTest::newRow("three decimals") << 1.234 << false;
    QTest::newRow("beyond the products' range") << 300000.0 << false;
    QTest::newRow("negative, two decimals") << -0.75 << true;
    // Only the upper 30 bits of a double survive: such values would come back changed.
    QTest::newRow("tiny fraction") << 1e-5 << false;
    QTest::newRow("one third") << 1.0 / 3.0 << false;
    QTest::newRow("not a number") << std::nan("") << false;
}

void TestRKValue::storable()
{
    QFETCH(double, value);
    QFETCH(bool, storable);
    QCOMPARE(CanStoreAsRKValue(value), storable);
    if (storable)
        QCOMPARE(GetDoubleFromRKValue(GetRKValueFromDouble(value)), value);
}

QTEST_GUILESS_MAIN(TestRKValue)
#include "tst_rkvalue.moc"
