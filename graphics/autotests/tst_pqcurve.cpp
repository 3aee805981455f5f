/*
 * Checks single cubic curves in two forms. The static functions take eight numbers, the x and y of
 * the start, the two handles and the end, all absolute. Curve objects sit between two segments,
 * whose handles are relative to their point; a curve either belongs to a path, which then owns it,
 * or is free and must be released by the test. Times run from 0 to 1, and -100 stands for no time,
 * both as an argument and as a result. Expected values are worked out by hand, or taken from
 * QPainterPath or a fine polyline.
 */
#include "geometry/pqcurvelocation.h"
#include "geometryfixtures.h"

#include <QPainterPath>
#include <QtTest>

using V = QVector<double>;

class TestPqCurve : public QObject
{
    Q_OBJECT
private slots:
    void evaluation();
    void normalAndShortHandle();
    void outsideTime();
    void curvature();
    void area_data();
    void area();
    void straightness_data();
    void straightness();
    void flatEnough();
    void bounds_data();
    void bounds();
    void boundsAgainstPainterPath();
    void neighbours();
    void freeCurveOwnsSegments();
    void referenceCounting();
    void text();

    void length_data();
    void length();
    void lengthAgainstPainterPath();
    void iterations();
    void timeAt_data();
    void timeAt();
    void timeAtOnCurvedShape();
    void timeOf();
    void nearestTime();
    void subdivide();
    void part();
    void divideRefusesEnds();
    void divideFreeCurve_data();
    void divideFreeCurve();
    void divideCurveOfPath();
    void locations();
};

void TestPqCurve::evaluation()
{
    // Both handles lie on their end points, so the derivative at 0 vanishes: the weighted tangent
    // is (0, 0), while the normalized one must still find the direction (1, 0).
    const V v { 0, 0, 0, 0, 10, 0, 10, 0 };
    QVERIFY(near(pqCurve::getPoint(v, 0.5), 5, 0));
    QVERIFY(near(pqCurve::getTangent(v, 0), 1, 0));
    QVERIFY(near(pqCurve::getWeightedTangent(v, 0), 0, 0));
    const V c { 1, 2, 3, 4, 5, 6, 7, 9 };
    QCOMPARE(pqCurve::getPoint(c, 0).x, 1.0);
    QCOMPARE(pqCurve::getPoint(c, 1).y, 9.0);
}

void TestPqCurve::normalAndShortHandle()
{
    const double r = std::sqrt(0.5);
    // The tangent at the start is (r, r); the normal is (y, -x) of it, hence (r, -r).
    QVERIFY(near(pqCurve::getNormal({ 0, 0, 1, 1, 2, 1, 3, 0 }, 0), r, -r, 1e-15));
    // A handle of 5e-13 counts as none, so the direction comes from the second handle: (10, 5)
    // normalized. Taken at its word, the short handle would give (1, 0).
    const pqPoint t = pqCurve::getTangent({ 0, 0, 5e-13, 0, 10, 5, 10, 10 }, 0);
    QVERIFY(near(t, 2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 1e-12));
}

void TestPqCurve::outsideTime()
{
    const V v { 0, 0, 1, 1, 2, 1, 3, 0 };
    // Times outside 0 to 1 are not extrapolated or clamped; the result is NaN, which callers have
    // to test for.
    QVERIFY(pqCurve::getPoint(v, -0.1).isNaN());
    QVERIFY(pqCurve::getPoint(v, 1.1).isNaN());
    QVERIFY(qIsNaN(pqCurve::getCurvature(v, 2)));
}

void TestPqCurve::curvature()
{
    QCOMPARE(pqCurve::getCurvature({ 0, 0, 1, 0, 2, 0, 3, 0 }, 0.3), 0.0);
    // At 0.5 the first derivative is (1.5, 0) and the second (0, -6), so the curvature is 1.5 * -6
    // / 1.5^3 = -8/3. The sign tells the side to which the curve bends.
    QVERIFY(qAbs(pqCurve::getCurvature({ 0, 0, 0, 1, 1, 1, 1, 0 }, 0.5) + 8.0 / 3) < 1e-12);
}

void TestPqCurve::area_data()
{
    QTest::addColumn<V>("values");
    QTest::addColumn<double>("area");
    // The area is the one swept from the origin, half the integral of x dy - y dx: the edge from
    // (1, 0) to (1, 1) sweeps a triangle of 0.5, and a piece of the x axis sweeps nothing.
    QTest::newRow("vertical edge at x = 1") << V { 1, 0, 1, 1.0 / 3, 1, 2.0 / 3, 1, 1 } << 0.5;
    QTest::newRow("along the x axis") << V { 0, 0, 1, 0, 2, 0, 3, 0 } << 0.0;
}

void TestPqCurve::area()
{
    QFETCH(V, values);
    QFETCH(double, area);
    QVERIFY(qAbs(pqCurve::getArea(values) - area) < 1e-15);
}

void TestPqCurve::straightness_data()
{
    QTest::addColumn<V>("values");
    QTest::addColumn<bool>("straight");
    QTest::addColumn<bool>("linear");
    // Linear asks for more than straight: the handles have to sit at the thirds of the chord, so
    // that the point moves evenly with time.
    QTest::newRow("thirds") << V { 0, 0, 1, 0, 2, 0, 3, 0 } << true << true;
    QTest::newRow("handle passes the far end") << V { 0, 0, 4, 0, 2, 0, 3, 0 } << false << false;
    // This row and the next enclose the tolerance for straight, which lies between 1e-7 and 3e-7;
    // linear already fails at 1e-7.
    QTest::newRow("1e-7 off the chord") << V { 0, 0, 1, 1e-7, 2, 0, 3, 0 } << true << false;
    QTest::newRow("3e-7 off the chord") << V { 0, 0, 1, 3e-7, 2, 0, 3, 0 } << false << false;
    QTest::newRow("straight, uneven time") << V { 0, 0, 1.5, 0, 2, 0, 3, 0 } << true << false;
    QTest::newRow("no handles") << V { 0, 0, 0, 0, 3, 0, 3, 0 } << true << false;
    QTest::newRow("zero chord with a handle") << V { 0, 0, 1, 0, 0, 0, 0, 0 } << false << false;
}

void TestPqCurve::straightness()
{
    QFETCH(V, values);
    QFETCH(bool, straight);
    QFETCH(bool, linear);
    QCOMPARE(pqCurve::isStraight(values), straight);
    QCOMPARE(pqCurve::isLinear(values), linear);
}

void TestPqCurve::flatEnough()
{
    QVERIFY(pqCurve::isFlatEnough({ 0, 0, 1, 0, 2, 0, 3, 0 }, 0));
    // The arch rises to 7.5, so a tolerance of 1 must refuse it and one of 10 accept it.
    QVERIFY(!pqCurve::isFlatEnough({ 0, 0, 0, 10, 10, 10, 10, 0 }, 1));
    QVERIFY(pqCurve::isFlatEnough({ 0, 0, 0, 10, 10, 10, 10, 0 }, 10));
}

void TestPqCurve::bounds_data()
{
    QTest::addColumn<V>("values");
    QTest::addColumn<QRectF>("bounds");
    // The handles reach y = 10 but the curve does not: at 0.5 y is 3/8 * 10 + 3/8 * 10 = 7.5.
    QTest::newRow("arch") << V { 0, 0, 0, 10, 10, 10, 10, 0 } << QRectF(0, 0, 10, 7.5);
    QTest::newRow("monotone") << V { 0, 0, 1, 1, 2, 2, 3, 3 } << QRectF(0, 0, 3, 3);
}

void TestPqCurve::bounds()
{
    QFETCH(V, values);
    QFETCH(QRectF, bounds);
    const pqRect r = pqCurve::getBounds(values);
    QVERIFY2(qAbs(r.x - bounds.x()) < 1e-9 && qAbs(r.y - bounds.y()) < 1e-9 && qAbs(r.width - bounds.width()) < 1e-9
            && qAbs(r.height - bounds.height()) < 1e-9,
        qPrintable(r.toString()));
}

void TestPqCurve::boundsAgainstPainterPath()
{
    // Qt computes exact bounds of cubics independently
    const QVector<V> cases { { 0, 0, 50, -80, 120, 90, 30, 10 }, { 5, 5, -40, 0, 0, 60, 80, 80 },
        { 1, 2, 3, 4, 5, 6, 7, 8 } };
    for (const V &v : cases) {
        QPainterPath qp(QPointF(v[0], v[1]));
        qp.cubicTo(v[2], v[3], v[4], v[5], v[6], v[7]);
        const QRectF q = qp.boundingRect();
        const pqRect r = pqCurve::getBounds(v);
        QVERIFY(qAbs(r.x - q.x()) < 1e-9 && qAbs(r.y - q.y()) < 1e-9);
        QVERIFY(qAbs(r.right() - q.right()) < 1e-9 && qAbs(r.bottom() - q.bottom()) < 1e-9);
    }
}

void TestPqCurve::neighbours()
{
    PathHolder closed(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    const QList<pqCurve *> c = closed->getCurves();
    // Three points closed give three curves, the last running from (10, 10) back to (0, 0), so the
    // neighbours wrap around. The open path below has two, and the second has no next.
    QCOMPARE(c[2]->getNext(), c[0]);
    QCOMPARE(c[0]->getPrevious(), c[2]);
    QVERIFY(c[0]->isFirst() && c[2]->isLast());
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    QVERIFY(!open->getCurves()[1]->getNext());
    QVERIFY(open->getCurves()[0]->isCollinear(open->getCurves()[0]));
    QVERIFY(!open->getCurves()[0]->isCollinear(open->getCurves()[1]));
    QVERIFY(open->getCurves()[0]->isHorizontal() && open->getCurves()[1]->isVertical());
}

void TestPqCurve::freeCurveOwnsSegments()
{
    pqCurve *c = new pqCurve(V { 0, 0, 1, 1, 2, 1, 3, 0 }, nullptr);
    // Without a path the curve makes both segments itself and holds the one reference to each.
    QCOMPARE(c->segment1()->refCount(), 1);
    QCOMPARE(c->segment2()->refCount(), 1);
    QVERIFY(near(c->segment1()->getHandleOut(), 1, 1));
    // The handle at (2, 1) is stored relative to the end point (3, 0), as (-1, 1); values() has to
    // add the point back.
    QVERIFY(near(c->segment2()->getHandleIn(), -1, 1));
    QVERIFY(sameValues(c->values(), V { 0, 0, 1, 1, 2, 1, 3, 0 }, 0));
    c->release(); // frees both segments with it
}

void TestPqCurve::referenceCounting()
{
    pqCurve *c = new pqCurve(V { 0, 0, 1, 1, 2, 1, 3, 0 }, nullptr);
    c->addRef();
    c->addRef();
    c->release();
    // A new curve starts at zero references, so two taken and one given back leave one.
    QCOMPARE(c->refCount(), 1);
    c->release();
}

void TestPqCurve::text()
{
    pqCurve *c = new pqCurve(V { 0, 0, 0, 0, 3, 0, 3, 0 }, nullptr);
    QVERIFY(!c->toString().contains(QLatin1String("handle")));
    QVERIFY(c->toString().startsWith(QLatin1String("point1: ")));
    c->release();
}

void TestPqCurve::length_data()
{
    QTest::addColumn<V>("values");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("length");
    QTest::newRow("straight, whole") << V { 0, 0, 1, 0, 2, 0, 3, 0 } << 0.0 << 1.0 << 3.0;
    QTest::newRow("straight, half") << V { 0, 0, 1, 0, 2, 0, 3, 0 } << 0.0 << 0.5 << 1.5;
    // At 0.5 x is (3 * 2 + 3 * 2.5 + 3) / 8 = 2.0625. The length must follow the uneven time
    // instead of scaling the chord, which would give 1.5.
    QTest::newRow("straight, uneven time") << V { 0, 0, 2, 0, 2.5, 0, 3, 0 } << 0.0 << 0.5 << 2.0625;
    QTest::newRow("straight, middle part") << V { 0, 0, 1, 0, 2, 0, 3, 0 } << 0.25 << 0.75 << 1.5;
    QTest::newRow("empty interval") << V { 0, 0, 0, 10, 10, 10, 10, 0 } << 0.4 << 0.4 << 0.0;
}

void TestPqCurve::length()
{
    QFETCH(V, values);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, length);
    QVERIFY(qAbs(pqCurve::getLength(values, a, b) - length) < 1e-12);
}

void TestPqCurve::lengthAgainstPainterPath()
{
    const V v { 0, 0, 0, 100, 100, 100, 100, 0 };
    QPainterPath qp(QPointF(0, 0));
    qp.cubicTo(0, 100, 100, 100, 100, 0);
    // Qt flattens coarsely (about 200.08); a fine polyline gives the true length
    QVERIFY(qAbs(pqCurve::getLength(v, 0, 1) - qp.length()) < 0.1);
    double polyline = 0;
    pqPoint a = pqCurve::getPoint(v, 0);
    // Chords cut corners, so the sum falls short of the arc, by a share that shrinks with the
    // square of the step; at 20000 steps this is far below the 1e-4 allowed.
    for (int k = 1; k <= 20000; ++k) {
        const pqPoint b = pqCurve::getPoint(v, k / 20000.0);
        polyline += a.getDistance(b, false);
        a = b;
    }
    QVERIFY(qAbs(pqCurve::getLength(v, 0, 1) - polyline) < 1e-4);
}

void TestPqCurve::iterations()
{
    // The count grows with the width of the interval and stays within 2 and 16. NaN has to land on
    // the minimum and 1e300 on the maximum; converting either to int before limiting it would be
    // undefined.
    QCOMPARE(pqCurve::getIterations(0, 1), 16);
    QCOMPARE(pqCurve::getIterations(0, 0.1), 4);
    QCOMPARE(pqCurve::getIterations(0.5, 0.5), 2);
    QCOMPARE(pqCurve::getIterations(0, qQNaN()), 2);
    QCOMPARE(pqCurve::getIterations(0, 1e300), 16);
}

void TestPqCurve::timeAt_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("time");
    QTest::newRow("zero offset") << 0.0 << 0.0;
    QTest::newRow("whole length") << 3.0 << 1.0;
    // No point lies 3.5 along a line of length 3, so -100 comes back instead of the end.
    QTest::newRow("beyond the end") << 3.5 << -100.0;
    QTest::newRow("negative whole length") << -3.0 << 0.0;
    QTest::newRow("half") << 1.5 << 0.5;
    QTest::newRow("half from the end") << -1.5 << 0.5;
}

void TestPqCurve::timeAt()
{
    QFETCH(double, offset);
    QFETCH(double, time);
    // With -100 as the start, a positive offset is measured from the beginning and a negative one
    // backwards from the end, so -1.5 on a length of 3 gives 0.5.
    QVERIFY(qAbs(pqCurve::getTimeAt({ 0, 0, 1, 0, 2, 0, 3, 0 }, offset, -100) - time) < 1e-12);
}

void TestPqCurve::timeAtOnCurvedShape()
{
    const V v { 0, 0, 0, 10, 10, 10, 10, 0 };
    const double whole = pqCurve::getLength(v, 0, 1);
    for (double f : { 0.1, 0.37, 0.5, 0.9 }) {
        const double t = pqCurve::getTimeAt(v, whole * f, -100);
        QVERIFY(qAbs(pqCurve::getLength(v, 0, t) - whole * f) < 1e-9);
        const double back = pqCurve::getTimeAt(v, -whole * f, -100);
        // For a negative offset the distance lies between the found time and the end.
        QVERIFY(qAbs(pqCurve::getLength(v, back, 1) - whole * f) < 1e-9);
    }
    // from a start inside the curve
    const double t = pqCurve::getTimeAt(v, 2, 0.5);
    QVERIFY(qAbs(pqCurve::getLength(v, 0.5, t) - 2) < 1e-9);
}

void TestPqCurve::timeOf()
{
    const V v { 0, 0, 0, 10, 10, 10, 10, 0 };
    QCOMPARE(pqCurve::getTimeOf(v, pqPoint(0, 0)), 0.0);
    QCOMPARE(pqCurve::getTimeOf(v, pqPoint(10, 0)), 1.0);
    const pqPoint p = pqCurve::getPoint(v, 0.3);
    QVERIFY(qAbs(pqCurve::getTimeOf(v, p) - 0.3) < 1e-9);
    // Off by 1e-3 the point is no longer on the curve, while the 1e-7 further down is still
    // accepted.
    QCOMPARE(pqCurve::getTimeOf(v, p.add(pqPoint(0, 1e-3))), -100.0);
    const V straight { 0, 0, 1, 0, 2, 0, 3, 0 };
    QVERIFY(qAbs(pqCurve::getTimeOf(straight, pqPoint(1.5, 1e-7)) - 0.5) < 1e-9);
}

void TestPqCurve::nearestTime()
{
    const V straight { 0, 0, 1, 0, 2, 0, 3, 0 };
    // The foot of the point would lie beyond the end, so the time stops at 1; likewise at 0 for
    // the next one.
    QCOMPARE(pqCurve::getNearestTime(straight, pqPoint(5, 0)), 1.0);
    QCOMPARE(pqCurve::getNearestTime(straight, pqPoint(-5, 3)), 0.0);
    QVERIFY(qAbs(pqCurve::getNearestTime(straight, pqPoint(1.5, 4)) - 0.5) < 1e-9);
    const V arch { 0, 0, 0, 10, 10, 10, 10, 0 };
    // The nearest point is the crest (5, 7.5).
    QVERIFY(qAbs(pqCurve::getNearestTime(arch, pqPoint(5, 20)) - 0.5) < 1e-6);
}

void TestPqCurve::subdivide()
{
    const QVector<V> halves = pqCurve::subdivide({ 0, 0, 0, 1, 1, 1, 1, 0 }, 0.5);
    QVERIFY(sameValues(halves[0], { 0, 0, 0, 0.5, 0.25, 0.75, 0.5, 0.75 }, 1e-15));
    QVERIFY(sameValues(halves[1], { 0.5, 0.75, 0.75, 0.75, 1, 0.5, 1, 0 }, 1e-15));
}

void TestPqCurve::part()
{
    const V v { 0, 0, 0, 10, 10, 10, 10, 0 };
    const V forward = pqCurve::getPart(v, 0.2, 0.8);
    const V backward = pqCurve::getPart(v, 0.8, 0.2);
    // Swapped times give the same part with its points in reverse order. Tolerance 0 asks for
    // identical numbers, as it does for the whole range below.
    QVERIFY(sameValues(backward,
        { forward[6], forward[7], forward[4], forward[5], forward[2], forward[3], forward[0], forward[1] }, 0));
    QVERIFY(sameValues(pqCurve::getPart(v, 0, 1), v, 0));
    QVERIFY(near(pqPoint(forward[0], forward[1]), pqCurve::getPoint(v, 0.2).x, pqCurve::getPoint(v, 0.2).y, 1e-12));
}

void TestPqCurve::divideRefusesEnds()
{
    pqCurve *c = new pqCurve(V { 0, 0, 0, 0, 3, 0, 3, 0 }, nullptr);
    // Times this close to an end count as the end: no second curve comes back.
    QVERIFY(!c->divideAtTime(1e-7, true));
    QVERIFY(!c->divideAtTime(0.9999999, true));
    c->release();
}

void TestPqCurve::divideFreeCurve_data()
{
    QTest::addColumn<bool>("setHandles");
    QTest::addColumn<double>("handle");
    QTest::newRow("without handles") << false << 0.0;
    // Halving x = 0, 0, 3, 3 gives 0.75 and 2.25 around the middle 1.5, hence handles of -0.75 and
    // 0.75.
    QTest::newRow("with handles") << true << 0.75;
}

void TestPqCurve::divideFreeCurve()
{
    QFETCH(bool, setHandles);
    QFETCH(double, handle);
    pqCurve *c = new pqCurve(V { 0, 0, 0, 0, 3, 0, 3, 0 }, nullptr);
    c->addRef();
    pqCurve *next = c->divideAtTime(0.5, setHandles);
    QVERIFY(next);
    next->addRef();
    pqSegment *middle = next->segment1();
    QCOMPARE(c->segment2(), middle);
    QVERIFY(near(middle->getPoint(), 1.5, 0));
    QVERIFY(near(middle->getHandleIn(), -handle, 0));
    QVERIFY(near(middle->getHandleOut(), handle, 0));
    QVERIFY(near(c->segment1()->getHandleOut(), 0, 0));
    QVERIFY(near(next->segment2()->getHandleIn(), 0, 0));
    QVERIFY(near(next->segment2()->getPoint(), 3, 0));
    // Both halves hold the middle segment, so it must survive the release of c while next still
    // uses it.
    QCOMPARE(middle->refCount(), 2);
    c->release();
    next->release();
}

void TestPqCurve::divideCurveOfPath()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurve *first = p->getCurves()[0];
    const double before = p->getLength();
    QCOMPARE(before, 10.0);
    pqCurve *next = first->divideAtTime(0.25, false);
    QCOMPARE(p->getSegments().size(), 3);
    QCOMPARE(p->getCurves().size(), 2);
    QCOMPARE(next, p->getCurves()[1]);
    // a line without handles runs unevenly in time: 3t^2 - 2t^3 of the chord at t
    QVERIFY(near(p->getSegments()[1]->getPoint(), 1.5625, 0));
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625 of 10: the first curve must now answer for its shortened
    // piece only.
    QCOMPARE(first->getLength(), 1.5625);
    QCOMPARE(p->getLength(), 10.0);
}

void TestPqCurve::locations()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurve *c = p->getCurves()[0];
    pqCurveLocation *near = c->getNearestLocation(pqPoint(4, 3));
    QCOMPARE(near->distance(), 3.0);
    // On a line without handles the time at x = 4 is not 0.4, so the expected value is looked up.
    QVERIFY(qAbs(near->getTime() - c->getTimeOf(pqPoint(4, 0))) < 1e-12);
    // The local variable hides the function of the same name, hence the ::.
    QVERIFY(::near(near->getPoint(), 4, 0));
    near->release();
    QVERIFY(!c->getLocationOf(pqPoint(4, 3)));
    pqCurveLocation *on = c->getLocationOf(pqPoint(4, 0));
    QVERIFY(on);
    QVERIFY(::near(c->getPointAtTime(on->getTime()), 4, 0));
    on->release();
    pqCurve *part = c->getPart(0.2, 0.6);
    QVERIFY(!part->path());
    // By 3t^2 - 2t^3 the part runs from 0.104 to 0.648 of the chord, 0.544 * 10 = 5.44. It is a
    // free curve, so the test releases it, but not c, which belongs to the path.
    QVERIFY(qAbs(part->getLength() - 5.44) < 1e-12);
    part->release();
}

QTEST_APPLESS_MAIN(TestPqCurve)
#include "tst_pqcurve.moc"
