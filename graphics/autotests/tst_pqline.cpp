/*
 * Checks the geometry of a single line: how it is built, on which side and how far away a point
 * lies, and where two lines meet. The data-driven tests take their rows from the matching _data
 * slots, whose column names and types must agree with the QFETCH calls. Each test builds its own
 * lines, so the order of the tests does not matter.
 */
#include "geometry/pqline.h"

#include <QtTest>

class TestPqLine : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void signedDistance_data();
    void signedDistance();
    void finiteSide_data();
    void finiteSide();
    void parallelTests();
    void intersect();
};

void TestPqLine::construction()
{
    // The last argument tells how the second pair is read: false means an end point, true a
    // vector. From (0, 0) both give (4, 3); c starts at (1, 1), so its vector becomes (3, 2).
    const pqLine a(0, 0, 4, 3, false);
    QCOMPARE(a.getVector().x, 4.0);
    QCOMPARE(a.getLength(), 5.0);
    const pqLine b(0, 0, 4, 3, true);
    QCOMPARE(b.getVector().y, 3.0);
    const pqLine c(1, 1, 4, 3, false);
    QCOMPARE(c.getVector().x, 3.0);
    QCOMPARE(c.getVector().y, 2.0);
}

void TestPqLine::signedDistance_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("side");
    QTest::newRow("above a horizontal line") << 0.0 << 0.0 << 10.0 << 0.0 << 5.0 << -2.0 << 2.0 << 1;
    QTest::newRow("below a horizontal line") << 0.0 << 0.0 << 10.0 << 0.0 << 5.0 << 2.0 << -2.0 << -1;
    // With no direction the result is px - x = 3 - 5 = -2, and y has no influence. The side column
    // is a filler that signedDistance() does not compare.
    QTest::newRow("zero vector") << 3.0 << 0.0 << 0.0 << 0.0 << 5.0 << 7.0 << -2.0 << 0;
    QTest::newRow("vertical line") << 0.0 << 0.0 << 0.0 << 4.0 << 3.0 << 1.0 << 3.0 << 1;
    // The sign follows (vy * dx - vx * dy) / length, here (4 * 4 + 3 * 3) / 5 = 5.
    QTest::newRow("slanted line") << 0.0 << 0.0 << 3.0 << 4.0 << 4.0 << -3.0 << 5.0 << 1;
}

void TestPqLine::signedDistance()
{
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, distance);
    QFETCH(int, side);
    QCOMPARE(pqLine::getSignedDistance(px, py, vx, vy, x, y, true), distance);
    const pqLine line(px, py, vx, vy, true);
    QCOMPARE(line.getDistance(pqPoint(x, y)), qAbs(distance));
    if (vx != 0 || vy != 0)
        QCOMPARE(line.getSide(pqPoint(x, y), true), side);
}

void TestPqLine::finiteSide_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("finite");
    QTest::newRow("before the start") << -1.0 << -1;
    QTest::newRow("on the segment") << 5.0 << 0;
    QTest::newRow("beyond the end") << 11.0 << 1;
}

void TestPqLine::finiteSide()
{
    QFETCH(double, x);
    QFETCH(int, finite);
    const pqLine line(0, 0, 10, 0, true);
    // All points lie on the line itself, so the finite form reports the position along the
    // segment, while the infinite form gives 0.
    QCOMPARE(line.getSide(pqPoint(x, 0), false), finite);
    QCOMPARE(line.getSide(pqPoint(x, 0), true), 0);
}

void TestPqLine::parallelTests()
{
    // Offset and opposite direction do not matter, and a slope of about 3e-9 is still within the
    // tolerance.
    QVERIFY(pqLine(0, 0, 1, 0, true).isCollinear(pqLine(5, 5, -3, 1e-8, true)));
    QVERIFY(pqLine(0, 0, 1, 0, true).isOrthogonal(pqLine(0, 0, 0, 5, true)));
    QVERIFY(pqLine(0, 0, 0, 0, true).isCollinear(pqLine(0, 0, 1, 1, true)));
}

void TestPqLine::intersect()
{
    const pqLine a(0, 0, 2, 0, true);
    const pqPoint p = a.intersect(pqLine(1, -1, 0, 2, true), false);
    QCOMPARE(p.x, 1.0);
    QCOMPARE(p.y, 0.0);
    // The crossing at x = 3 is past the end of a at x = 2, so only the infinite form finds it.
    QVERIFY(a.intersect(pqLine(3, -1, 0, 2, true), false).isNaN());
    const pqPoint inf = a.intersect(pqLine(3, -1, 0, 2, true), true);
    QCOMPARE(inf.x, 3.0);
    QVERIFY(a.intersect(pqLine(1, 0, 2, 0, true), false).isNaN());
    QVERIFY(a.intersect(pqLine(0, 1, 2, 0, true), true).isNaN());
    // a crossing within 1e-12 beyond the end lands exactly on the end
    const pqPoint end = a.intersect(pqLine(2 + 1e-13, -1, 0, 2, true), false);
    QCOMPARE(end.x, 2.0);
}

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(TestPqLine)
#include "tst_pqline.moc"
