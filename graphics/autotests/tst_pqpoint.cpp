/*
 * Checks the vector arithmetic of pqPoint: angles in degrees, length changes, projection,
 * rotation, comparisons with a tolerance, quadrants, rounding and text. Much of it pins down
 * borderline input such as zero vectors, NaN and points exactly on an axis or edge. Some methods,
 * such as setAngle, project and round, change the point itself, while rotate, normalize and
 * transform return a new one.
 */
#include "geometry/pqmatrix.h"
#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"

#include <QtTest>

class TestPqPoint : public QObject
{
    Q_OBJECT
private slots:
    void angle_data();
    void angle();
    void angleBetween();
    void directedAngle();
    void lengthAndAngleChanges();
    void project();
    void rotate();
    void tolerances();
    void quadrant_data();
    void quadrant();
    void roundAndInside();
    void text();
};

void TestPqPoint::angle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("degrees");
    QTest::newRow("zero vector") << 0.0 << 0.0 << 0.0;
    // Both coordinates count as zero, so the angle is 0 and not the -45 that their ratio would
    // give.
    QTest::newRow("within numeric zero") << 1e-13 << -1e-13 << 0.0;
    QTest::newRow("down the y axis") << 0.0 << 1.0 << 90.0;
    QTest::newRow("negative x") << -1.0 << 0.0 << 180.0;
    QTest::newRow("negative y") << 0.0 << -1.0 << -90.0;
}

void TestPqPoint::angle()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, degrees);
    QCOMPARE(pqPoint(x, y).getAngle(nullptr), degrees);
}

void TestPqPoint::angleBetween()
{
    const pqPoint zero(0, 0);
    // With a null argument getAngle gives the direction of the point; with another point it gives
    // the angle between the two. A zero vector has no direction, so that angle is NaN.
    QVERIFY(qIsNaN(pqPoint(1, 0).getAngle(&zero)));
    const pqPoint opposite(-2, 0);
    QCOMPARE(pqPoint(1, 0).getAngle(&opposite), 180.0);
    // a cosine rounded just below -1 must not turn into NaN
    const pqPoint nearOpposite(-0.1 * 3, -0.0);
    QCOMPARE(pqPoint(0.1 * 7, 0).getAngle(&nearOpposite), 180.0);
}

void TestPqPoint::directedAngle()
{
    // The directed angle keeps its sign: turning towards positive y is positive, towards negative
    // y negative.
    QCOMPARE(pqPoint(1, 0).getDirectedAngle(pqPoint(0, 1)), 90.0);
    QCOMPARE(pqPoint(1, 0).getDirectedAngle(pqPoint(0, -1)), -90.0);
}

void TestPqPoint::lengthAndAngleChanges()
{
    pqPoint p(0, 0);
    // A zero vector has no length to turn, so it stays at zero.
    p.setAngle(45);
    QCOMPARE(p.x, 0.0);
    QCOMPARE(p.y, 0.0);
    pqPoint q(2, 0);
    q.setAngle(45);
    QVERIFY(qAbs(q.x - std::sqrt(2.0)) < 1e-15 && qAbs(q.y - std::sqrt(2.0)) < 1e-15);
    pqPoint z(0, 0);
    // setLength and normalize differ on a zero vector: the first ends in NaN, the second returns
    // (0, 0).
    z.setLength(5);
    QVERIFY(z.isNaN());
    const pqPoint n = pqPoint(0, 0).normalize(5);
    QCOMPARE(n.x, 0.0);
    QCOMPARE(n.y, 0.0);
    // (3, 4) has length 5, so reaching 10 doubles both coordinates.
    const pqPoint m = pqPoint(3, 4).normalize(10);
    QCOMPARE(m.x, 6.0);
    QCOMPARE(m.y, 8.0);
}

void TestPqPoint::project()
{
    pqPoint p(3, 4);
    // Projecting onto a zero vector gives (0, 0) instead of dividing by its zero length.
    p.project(pqPoint(0, 0));
    QCOMPARE(p.x, 0.0);
    QCOMPARE(p.y, 0.0);
    pqPoint q(3, 4);
    // The factor is (3 * 10 + 4 * 0) / 100 = 0.3, and 0.3 * (10, 0) is (3, 0).
    q.project(pqPoint(10, 0));
    QCOMPARE(q.x, 3.0);
    QCOMPARE(q.y, 0.0);
}

void TestPqPoint::rotate()
{
    const pqPoint p(0.1, 0.7);
    const pqPoint same = p.rotate(0, nullptr);
    QCOMPARE(same.x, p.x);
    QCOMPARE(same.y, p.y);
    const pqPoint r = pqPoint(1, 0).rotate(90, nullptr);
    // The cosine of 90 degrees in doubles is about 6e-17, and rotate passes this on without
    // snapping it to 0.
    QVERIFY(r.x != 0 && qAbs(r.x) < 1e-16);
    QCOMPARE(r.y, 1.0);
    const pqPoint centre(1, 1);
    const pqPoint c = pqPoint(2, 1).rotate(180, &centre);
    QVERIFY(qAbs(c.x - 0) < 1e-15 && qAbs(c.y - 1) < 1e-15);
    pqMatrix m;
    m.translate(5, 0);
    const pqPoint t = pqPoint(1, 2).transform(&m);
    QCOMPARE(t.x, 6.0);
    QCOMPARE(pqPoint(1, 2).transform(nullptr).x, 1.0);
}

void TestPqPoint::tolerances()
{
    // At a distance of exactly 0.5, equals excludes the limit and isClose includes it.
    QVERIFY(!pqPoint(0, 0).equals(pqPoint(0.5, 0), 0.5));
    QVERIFY(pqPoint(0, 0).isClose(pqPoint(0.5, 0), 0.5));
    QVERIFY(pqPoint(0, 0).isCollinear(pqPoint(3, 4)));
    QVERIFY(pqPoint(3, 4).isOrthogonal(pqPoint(0, 0)));
    // The test is relative to the vector lengths: the offset of 1e-8 over length 3 passes, while
    // 1e-6 does not.
    QVERIFY(pqPoint(1, 0).isCollinear(pqPoint(-3, 1e-8)));
    QVERIFY(!pqPoint(1, 0).isCollinear(pqPoint(-3, 1e-6)));
    QVERIFY(pqPoint::isOrthogonal(1, 0, 0, 5));
    QVERIFY(pqPoint(1e-12, -1e-12).isZero());
    QVERIFY(!pqPoint(1.1e-12, 0).isZero());
}

void TestPqPoint::quadrant_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("quadrant");
    QTest::newRow("origin") << 0.0 << 0.0 << 1.0;
    QTest::newRow("negative x axis") << -1.0 << 0.0 << 2.0;
    QTest::newRow("third") << -1.0 << -1.0 << 3.0;
    QTest::newRow("negative y axis") << 0.0 << -1.0 << 4.0;
    // Every comparison with NaN is false, so x fails the test for being zero or more and lands on
    // the negative side.
    QTest::newRow("NaN counts as negative") << qQNaN() << 1.0 << 2.0;
}

void TestPqPoint::quadrant()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, quadrant);
    QCOMPARE(pqPoint(x, y).getQuadrant(), quadrant);
}

void TestPqPoint::roundAndInside()
{
    pqPoint p(2.5, -2.5);
    // Halves go up towards positive infinity, so -2.5 becomes -2, where std::round would give -3.
    p.round();
    QCOMPARE(p.x, 3.0);
    QCOMPARE(p.y, -2.0);
    const pqRect r(0, 0, 10, 10);
    // Points on the edges are outside, on the left as well as on the right.
    QVERIFY(!pqPoint(0, 5).isInside(r));
    QVERIFY(!pqPoint(10, 5).isInside(r));
    QVERIFY(pqPoint(5, 5).isInside(r));
}

void TestPqPoint::text() { QCOMPARE(pqPoint(1.5, -2).toString(), QStringLiteral("x: 1.5, y: -2")); }

QTEST_APPLESS_MAIN(TestPqPoint)
#include "tst_pqpoint.moc"
