/*
 * Checks places on curves: how a location completes itself from a time, a point or a segment, when
 * two count as the same, how lists of them are ordered and merged, and whether two paths cross or
 * only touch there. A location is built with either a time and a NaN point, or the time -100 and a
 * point; the other half is then worked out. Two locations on different paths are paired by setting
 * the intersection of each to the other. The pool releases the locations and the holders release
 * the paths.
 */
#include "geometry/pqcurvelocation.h"
#include "geometryfixtures.h"

#include <QtTest>

// Locations released at the end of a test.
struct LocationPool
{
    // The tests declare the pool before their path holders, and locals are destroyed in reverse
    // order, so a location must stand being released after the holder has let its path go.
    ~LocationPool()
    {
        for (pqCurveLocation *l : locations)
            l->release();
    }
    // Hands the pointer back so that a new location can be wrapped where it is created. Each one
    // may go in once only, since every entry is released.
    pqCurveLocation *operator()(pqCurveLocation *l)
    {
        locations << l;
        return l;
    }
    QList<pqCurveLocation *> locations;
};

class TestPqCurveLocation : public QObject
{
    Q_OBJECT
private slots:
    void endMovesToNextCurve();
    void pointFromTime();
    void timeFromPoint();
    void curveFoundThroughSegment();
    void closingEqualsStart();
    void equalsWithIntersections();
    void insertMerges();
    void insertOrders();
    void expand();
    void crossingMiddles();
    void crossingAtVertex_data();
    void crossingAtVertex();
    void divide();
    void segmentOfLocation();
};

void TestPqCurveLocation::endMovesToNextCurve()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    const QList<pqCurve *> c = p->getCurves();
    // The end of one curve and the start of the next are the same place, and a location settles on
    // the start: curve 0 at time 1 becomes curve 1 at time 0. On the last curve of an open path
    // there is no next one, so time 1 stays.
    pqCurveLocation *a = pool(new pqCurveLocation(c[0], 1, pqPoint::nanPoint(), false, 0));
    QCOMPARE(a->getCurve(), c[1]);
    QCOMPARE(a->getTime(), 0.0);
    QVERIFY(near(a->getPoint(), 10, 0));
    pqCurveLocation *b = pool(new pqCurveLocation(c[1], 1, pqPoint::nanPoint(), false, 0));
    QCOMPARE(b->getCurve(), c[1]);
    QCOMPARE(b->getTime(), 1.0);
}

void TestPqCurveLocation::pointFromTime()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurveLocation *a = pool(new pqCurveLocation(p->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    QVERIFY(near(a->getPoint(), 5, 0));
}

void TestPqCurveLocation::timeFromPoint()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurve *c = p->getCurves()[0];
    pqCurveLocation *on = pool(new pqCurveLocation(c, -100, pqPoint(10, 0), false, 0));
    QCOMPARE(on->getTime(), 1.0);
    // Read after getTime, the stored time is the one found from the point and no longer -100.
    QCOMPARE(on->storedTime(), 1.0);
    pqCurveLocation *off = pool(new pqCurveLocation(c, -100, pqPoint(5, 5), false, 0));
    // (5, 5) is not on the line, so the time remains unknown, and the offset falls back to 0.
    QCOMPARE(off->getTime(), -100.0);
    QCOMPARE(off->getCurveOffset(), 0.0);
}

void TestPqCurveLocation::curveFoundThroughSegment()
{
    LocationPool pool;
    pqSegment *s = new pqSegment(0, 0);
    // The test keeps its own reference, because the segment is used before and after it joins a
    // path.
    s->addRef();
    pqCurveLocation *loc = pool(new pqCurveLocation(nullptr, -100, pqPoint(0, 0), false, 0));
    loc->setSegment(s);
    // A segment in no path has no curve to offer. Once it has joined one and is set again, the
    // location finds the curve that starts there, at time 0.
    QVERIFY(!loc->getCurve());
    PathHolder p(new pqPath);
    p->addSegment(s);
    p->lineTo(10, 0);
    loc->setSegment(s);
    QCOMPARE(loc->getCurve(), p->getCurves()[0]);
    QCOMPARE(loc->getTime(), 0.0);
    s->release();
}

void TestPqCurveLocation::closingEqualsStart()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    p->getCurves();
    pqCurveLocation *atEnd = pool(new pqCurveLocation(nullptr, -100, pqPoint(0, 0), false, 0));
    // Taken from the side before segment 0, the place is the end of the closing curve, so curve 2
    // at time 1.
    atEnd->setSegmentPrev(p->getSegments()[0]);
    QCOMPARE(atEnd->getCurve(), p->getCurves()[2]);
    QCOMPARE(atEnd->getTime(), 1.0);
    pqCurveLocation *atStart = pool(new pqCurveLocation(p->getCurves()[0], 0, pqPoint::nanPoint(), false, 0));
    // Different curves and times, yet the same point of the closed path; equality has to hold in
    // both directions.
    QVERIFY(atEnd->equals(atStart, false));
    QVERIFY(atStart->equals(atEnd, false));
}

void TestPqCurveLocation::equalsWithIntersections()
{
    LocationPool pool;
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 5, -5 }, { 5, 5 } }, false));
    PathHolder c(polyline({ { 5, -3 }, { 5, 5 } }, false));
    pqCurveLocation *l1 = pool(new pqCurveLocation(a->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    pqCurveLocation *l2 = pool(new pqCurveLocation(a->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    QVERIFY(l1->equals(l2, false));
    l1->intersection = pool(new pqCurveLocation(b->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    // Only one of the two has an intersection, which makes them differ unless the second argument
    // says to ignore intersections.
    QVERIFY(!l1->equals(l2, false));
    QVERIFY(l1->equals(l2, true));
    // The paths meet at the same point (5, 0), but this partner lies on another path, so the
    // locations still differ.
    l2->intersection = pool(new pqCurveLocation(c->getCurves()[0], -100, pqPoint(5, 0), false, 0));
    QVERIFY(!l1->equals(l2, false));
    QVERIFY(!l1->equals(nullptr, false));
    QVERIFY(l1->equals(l1, false));
}

void TestPqCurveLocation::insertMerges()
{
    LocationPool pool;
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 5, -5 }, { 5, 5 } }, false));
    pqCurve *c = a->getCurves()[0];
    QList<pqCurveLocation *> list;
    pqCurveLocation *first = pool(new pqCurveLocation(c, 0.5, pqPoint::nanPoint(), false, 0));
    first->intersection = pool(new pqCurveLocation(b->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    QCOMPARE(pqCurveLocation::insert(list, first, true), first);
    pqCurveLocation *same = pool(new pqCurveLocation(c, 0.5, pqPoint::nanPoint(), true, 0));
    same->intersection = pool(new pqCurveLocation(b->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    // insert returns the entry that stands in the list: the new location when it was added, the
    // earlier one when it was merged.
    QCOMPARE(pqCurveLocation::insert(list, same, true), first);
    QCOMPARE(list.size(), 1);
    // Merging passes the overlap mark of the dropped location on to the kept one and to its
    // partner; losing it would make an overlap look like a plain crossing.
    QVERIFY(first->overlap && first->intersection->overlap);
    QVERIFY(!pqCurveLocation::insert(list, nullptr, true));
}

void TestPqCurveLocation::insertOrders()
{
    LocationPool pool;
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 }, { 20, 0 } }, false));
    PathHolder b(polyline({ { 0, 5 }, { 10, 5 } }, false));
    // The order goes by path id first, so the expected list depends on a having the lower one.
    QVERIFY(a->id() < b->id());
    QList<pqCurveLocation *> list;
    pqCurveLocation *onB = pool(new pqCurveLocation(b->getCurves()[0], 0.2, pqPoint::nanPoint(), false, 0));
    pqCurveLocation *late = pool(new pqCurveLocation(a->getCurves()[1], 0.5, pqPoint::nanPoint(), false, 0));
    pqCurveLocation *early = pool(new pqCurveLocation(a->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    pqCurveLocation *twin = pool(new pqCurveLocation(a->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    for (pqCurveLocation *l : { onB, late, early, twin })
        pqCurveLocation::insert(list, l, false);
    // onB comes last despite its low time, because of its path. Without merging, twin stays in the
    // list, behind its equal early.
    QCOMPARE(list, (QList<pqCurveLocation *> { early, twin, late, onB }));
}

void TestPqCurveLocation::expand()
{
    LocationPool pool;
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 2, -5 }, { 2, 5 } }, false));
    PathHolder c(polyline({ { 8, -5 }, { 8, 5 } }, false));
    pqCurveLocation *x1 = pool(new pqCurveLocation(a->getCurves()[0], -100, pqPoint(2, 0), false, 0));
    pqCurveLocation *y1 = pool(new pqCurveLocation(b->getCurves()[0], -100, pqPoint(2, 0), false, 0));
    pqCurveLocation *x2 = pool(new pqCurveLocation(a->getCurves()[0], -100, pqPoint(8, 0), false, 0));
    pqCurveLocation *y2 = pool(new pqCurveLocation(c->getCurves()[0], -100, pqPoint(8, 0), false, 0));
    // Linked both ways, as expand goes from the listed locations to their partners.
    x1->intersection = y1;
    y1->intersection = x1;
    x2->intersection = y2;
    y2->intersection = x2;
    QList<pqCurveLocation *> list;
    pqCurveLocation::insert(list, x2, false);
    pqCurveLocation::insert(list, x1, false);
    const QList<pqCurveLocation *> all = pqCurveLocation::expand(list);
    // Only x1 and x2 were inserted, the later one first. The result adds their partners and is
    // sorted again: both places on a, then b, then c.
    QCOMPARE(all, (QList<pqCurveLocation *> { x1, x2, y1, y2 }));
}

void TestPqCurveLocation::crossingMiddles()
{
    LocationPool pool;
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 5, -5 }, { 5, 5 } }, false));
    pqCurveLocation *l1 = pool(new pqCurveLocation(a->getCurves()[0], -100, pqPoint(5, 0), false, 0));
    pqCurveLocation *l2 = pool(new pqCurveLocation(b->getCurves()[0], -100, pqPoint(5, 0), false, 0));
    l1->intersection = l2;
    l2->intersection = l1;
    QVERIFY(l1->isCrossing());
    QVERIFY(!l1->isTouching());
    pqCurveLocation *alone = pool(new pqCurveLocation(a->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    // Without a partner there is nothing to cross or touch, so both answers are no.
    QVERIFY(!alone->isCrossing() && !alone->isTouching());
}

void TestPqCurveLocation::crossingAtVertex_data()
{
    QTest::addColumn<double>("endX");
    QTest::addColumn<double>("endY");
    QTest::addColumn<bool>("crossing");
    // b comes up from (0, -1) to the origin, where a runs along the x axis. Going on to (0, 1)
    // changes sides; turning to (1, -1) stays on the side it came from.
    QTest::newRow("goes on to the other side") << 0.0 << 1.0 << true;
    QTest::newRow("turns back to the same side") << 1.0 << -1.0 << false;
}

void TestPqCurveLocation::crossingAtVertex()
{
    QFETCH(double, endX);
    QFETCH(double, endY);
    QFETCH(bool, crossing);
    LocationPool pool;
    PathHolder a(polyline({ { -1, 0 }, { 0, 0 }, { 1, 0 } }, false));
    PathHolder b(new pqPath);
    b->lineTo(0, -1);
    b->lineTo(0, 0);
    b->lineTo(endX, endY);
    // Curve 1 at time 0 is the shared vertex (0, 0) on either path, so the directions before and
    // after it decide.
    pqCurveLocation *l1 = pool(new pqCurveLocation(a->getCurves()[1], 0, pqPoint::nanPoint(), false, 0));
    pqCurveLocation *l2 = pool(new pqCurveLocation(b->getCurves()[1], 0, pqPoint::nanPoint(), false, 0));
    l1->intersection = l2;
    l2->intersection = l1;
    QCOMPARE(l1->isCrossing(), crossing);
}

void TestPqCurveLocation::divide()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurveLocation *loc = pool(new pqCurveLocation(p->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0));
    pqCurve *next = loc->divide();
    QVERIFY(next);
    QCOMPARE(p->getSegments().size(), 3);
    // After the cut the location moves to the start of the new curve, so its time turns from 0.5
    // to 0 while the point stays at (5, 0).
    QCOMPARE(loc->getCurve(), next);
    QCOMPARE(loc->getTime(), 0.0);
    QVERIFY(near(loc->getPoint(), 5, 0));
    pqCurveLocation *atEnd = pool(new pqCurveLocation(p->getCurves()[1], 0.9999999, pqPoint::nanPoint(), false, 0));
    // So close to the end of the last curve there is nothing to cut off, and no new curve comes
    // back.
    QVERIFY(!atEnd->divide());
}

void TestPqCurveLocation::segmentOfLocation()
{
    LocationPool pool;
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqCurve *c = p->getCurves()[0];
    QCOMPARE(pool(new pqCurveLocation(c, 0.2, pqPoint::nanPoint(), false, 0))->getSegment(), c->segment1());
    QCOMPARE(pool(new pqCurveLocation(c, 0.8, pqPoint::nanPoint(), false, 0))->getSegment(), c->segment2());
    // Halfway between the two segments the tie goes to the second one.
    QCOMPARE(pool(new pqCurveLocation(c, 0.5, pqPoint::nanPoint(), false, 0))->getSegment(), c->segment2());
    pqCurveLocation *l = pool(new pqCurveLocation(c, 0.5, pqPoint::nanPoint(), false, 0));
    QVERIFY(l->toString().contains(QLatin1String("time: 0.5")));
}

QTEST_APPLESS_MAIN(TestPqCurveLocation)
#include "tst_pqcurvelocation.moc"
