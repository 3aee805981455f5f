/*
 * Checks the cubic Bezier arithmetic: splitting a curve at a parameter, turning an angle into a
 * parameter, and drawing elliptical arcs as chains of cubics. An arc call returns its start point
 * and appends three points per cubic, two handles and an end, so the expected sizes follow from
 * the number of quadrants touched. Angles are in degrees, with 90 at the top of the rectangle,
 * where y is smallest.
 */
#include "geometry/pqbezier.h"
#include "geometry/pqnumeric.h"

#include <QPainterPath>
#include <QtTest>

class TestPqBezier : public QObject
{
    Q_OBJECT
private slots:
    void split();
    void arcAngle_data();
    void arcAngle();
    void quarterArc();
    void fullEllipse_data();
    void fullEllipse();
    void fullSweepInsideQuadrant();
    void reverseQuarter();
    void zeroSweep_data();
    void zeroSweep();
    void oppositeDirections();
    void badInput();
    void qtRectForm();
    void circleAgreesWithPainterPath();
};

static bool near(const pqPoint &p, double x, double y, double tol = 1e-9)
{
    return qAbs(p.x - x) <= tol && qAbs(p.y - y) <= tol;
}

// Centre (100, 50), radii 100 and 50: unequal, so a mix-up of the axes shows in the results.
static const pqRect kRect(0, 0, 200, 100);

void TestPqBezier::split()
{
    pqBezier b = pqBezier::fromPoints(pqPoint(0, 0), pqPoint(0, 1), pqPoint(1, 1), pqPoint(1, 0));
    pqBezier left;
    b.parameterSplitLeft(0.5, &left);
    QVERIFY(near(left.p0, 0, 0) && near(left.p1, 0, 0.5) && near(left.p2, 0.25, 0.75) && near(left.p3, 0.5, 0.75));
    QVERIFY(near(b.p0, 0.5, 0.75) && near(b.p1, 0.75, 0.75) && near(b.p2, 1, 0.5) && near(b.p3, 1, 0));
    // With no target for the left half the curve stays as it is; a second cut would have moved p0
    // to (0.84375, 0.5625).
    b.parameterSplitLeft(0.5, nullptr);
    QVERIFY(near(b.p0, 0.5, 0.75));

    const pqBezier whole = pqBezier::fromPoints(pqPoint(0, 0), pqPoint(0, 1), pqPoint(1, 1), pqPoint(1, 0));
    const pqBezier mid = whole.bezierOnInterval(0.25, 0.75);
    pqBezier check = whole;
    pqBezier l;
    check.parameterSplitLeft(0.25, &l);
    QVERIFY(near(mid.p0, check.p0.x, check.p0.y, 1e-15));
    QVERIFY(near(mid.p3, 0.84375, 0.5625, 1e-12));
}

void TestPqBezier::arcAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("tol");
    // Tolerance 0 asks for exact results at both ends, which works because the check uses <=.
    QTest::newRow("0") << 0.0 << 0.0 << 0.0;
    QTest::newRow("90") << 90.0 << 1.0 << 0.0;
    QTest::newRow("45") << 45.0 << 0.5 << 4e-14;
    QTest::newRow("30") << 30.0 << 0.329931 << 1e-6;
    QTest::newRow("60") << 60.0 << 0.670109 << 1e-6;
}

void TestPqBezier::arcAngle()
{
    QFETCH(double, angle);
    QFETCH(double, t);
    QFETCH(double, tol);
    QVERIFY(qAbs(pqBezier::arcAngle(angle) - t) <= tol);
}

void TestPqBezier::quarterArc()
{
    QVector<pqPoint> out;
    const pqPoint start = pqBezier::arcToBezier(kRect, 0, 90, out);
    QVERIFY(near(start, 200, 50));
    QCOMPARE(out.size(), 3);
    // The handles are 0.5522847 of the radius long: 50 - 27.614 = 22.386 and 100 + 55.228 =
    // 155.228.
    QVERIFY(near(out[0], 200, 22.3857625085));
    QVERIFY(near(out[1], 155.228474983, 0));
    QVERIFY(near(out[2], 100, 0));
}

void TestPqBezier::fullEllipse_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("firstY");
    QTest::newRow("360") << 360.0 << 22.3857625085;
    QTest::newRow("400 is clamped") << 400.0 << 22.3857625085;
    QTest::newRow("-360") << -360.0 << 77.6142374915;
}

void TestPqBezier::fullEllipse()
{
    QFETCH(double, sweep);
    QFETCH(double, firstY);
    // A point put in beforehand shows that the call appends: 1 + 4 quarters * 3 = 13.
    QVector<pqPoint> out { pqPoint(-1, -1) };
    const pqPoint start = pqBezier::arcToBezier(kRect, 0, sweep, out);
    QVERIFY(near(start, 200, 50));
    QCOMPARE(out.size(), 13);
    QVERIFY(near(out[0], -1, -1));
    QVERIFY(near(out[1], 200, firstY));
    QVERIFY(near(out[12], 200, 50));
}

void TestPqBezier::fullSweepInsideQuadrant()
{
    QVector<pqPoint> out;
    const pqPoint start = pqBezier::arcToBezier(kRect, 45, 360, out);
    // Starting inside a quadrant, a full turn needs five pieces: a part, three whole quarters and
    // the rest, so 5 * 3 = 15 points.
    QCOMPARE(out.size(), 15);
    // The angle is the direction seen from the centre, not the ellipse parameter: on the 45 degree
    // ray both offsets are sqrt(2000) = 44.72, giving (144.72, 5.28), where 100 * cos 45 would
    // give x = 170.71.
    QVERIFY(near(start, 144.72135955, 5.27864045, 1e-7));
    QVERIFY(near(out.last(), start.x, start.y, 1e-9));
}

void TestPqBezier::reverseQuarter()
{
    QVector<pqPoint> out;
    const pqPoint start = pqBezier::arcToBezier(kRect, 90, -90, out);
    QVERIFY(near(start, 100, 0));
    QCOMPARE(out.size(), 3);
    QVERIFY(near(out[2], 200, 50));
}

void TestPqBezier::zeroSweep_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("at 0") << 0.0 << 200.0 << 50.0;
    QTest::newRow("at 90") << 90.0 << 100.0 << 0.0;
    // ellipsePoint turns the other way, so its -30 is the 30 of arcToBezier.
    const pqPoint p30 = pqNumeric::ellipsePoint(kRect, -30);
    QTest::newRow("at 30") << 30.0 << p30.x << p30.y;
}

void TestPqBezier::zeroSweep()
{
    QFETCH(double, start);
    QFETCH(double, x);
    QFETCH(double, y);
    QVector<pqPoint> out;
    const pqPoint p = pqBezier::arcToBezier(kRect, start, 0, out);
    QVERIFY(out.isEmpty());
    QVERIFY2(near(p, x, y), qPrintable(p.toString()));
}

void TestPqBezier::oppositeDirections()
{
    QVector<pqPoint> a, b;
    const pqPoint sa = pqBezier::arcToBezier(kRect, 10, 20, a);
    const pqPoint sb = pqBezier::arcToBezier(kRect, 30, -20, b);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    QVERIFY(near(sa, b.last().x, b.last().y));
    QVERIFY(near(sb, a.last().x, a.last().y));
}

void TestPqBezier::badInput()
{
    QVector<pqPoint> out;
    // Has to be announced before the call that prints it; the test also fails if the warning does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, "Arc to bezier, adding arc where a parameter is NaN, results are undefined");
    const pqPoint p = pqBezier::arcToBezier(kRect, qQNaN(), 90, out);
    QVERIFY(out.isEmpty() && p.x == 0 && p.y == 0);
    const pqPoint q = pqBezier::arcToBezier(pqRect(0, 0, -5, 10), 0, 90, out);
    QVERIFY(out.isEmpty() && q.x == 0 && q.y == 0);
    // infinite angles have no direction; a huge one still gives one quarter arc
    const pqPoint inf = pqBezier::arcToBezier(kRect, qInf(), 90, out);
    QVERIFY(out.isEmpty() && inf.x == 0 && inf.y == 0);
    // 3.6e14 is still an exact double and a whole number of turns, so the arc must end where
    // quarterArc ends.
    pqBezier::arcToBezier(kRect, 360.0 * 1e12, 90, out);
    QCOMPARE(out.size(), 3);
    QVERIFY(near(out.last(), 100, 0, 1e-3));
}

void TestPqBezier::qtRectForm()
{
    QVector<QPointF> out { QPointF(7, 7) };
    const QPointF start = pqBezier::arcToBezier(QRectF(0, 0, 200, 100), 0, 90, out);
    QCOMPARE(start, QPointF(200, 50));
    QCOMPARE(out.size(), 4);
    QCOMPARE(out[0], QPointF(7, 7));
}

void TestPqBezier::circleAgreesWithPainterPath()
{
    // an outside check: Qt's own circle and ours cover the same area and bounds
    QVector<pqPoint> out;
    const pqPoint s = pqBezier::arcToBezier(pqRect(10, 20, 100, 100), 0, 360, out);
    QPainterPath ours(s.toPt());
    // The start point is not in the list, so the triples begin at index 0.
    for (int i = 0; i + 2 < out.size(); i += 3)
        ours.cubicTo(out[i].toPt(), out[i + 1].toPt(), out[i + 2].toPt());
    QPainterPath qt;
    qt.addEllipse(QRectF(10, 20, 100, 100));
    const QRectF a = ours.boundingRect();
    const QRectF b = qt.boundingRect();
    QVERIFY(qAbs(a.left() - b.left()) < 1e-6 && qAbs(a.right() - b.right()) < 1e-6);
    QVERIFY(qAbs(a.top() - b.top()) < 1e-6 && qAbs(a.bottom() - b.bottom()) < 1e-6);
    // The bounds touch only the four joints of the circle; the length is what notices handles of
    // the wrong size.
    QVERIFY(qAbs(ours.length() - qt.length()) < 1e-3);
}

QTEST_APPLESS_MAIN(TestPqBezier)
#include "tst_pqbezier.moc"
