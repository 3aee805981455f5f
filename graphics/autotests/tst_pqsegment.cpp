/*
 * Exercises one path segment at a time through small polylines whose neighbours, curves and
 * handles can be worked out by hand. Most slots build their own path in a PathHolder and look at
 * its segments, while a few use a segment created without a path and release it themselves. The
 * _data slots fill tables that Qt Test feeds row by row to the slot of the same base name. No
 * state passes between slots, so they can run in any order.
 */
#include "geometry/pqcurvelocation.h"
#include "geometryfixtures.h"

#include <QtTest>

class TestPqSegment : public QObject
{
    Q_OBJECT
private slots:
    void neighbours();
    void curvesOfSegments_data();
    void curvesOfSegments();
    void locationOfSegment();
    void freeSegment();
    void referenceCounting();
    void intersectionLink();
    void smooth_data();
    void smooth();
    void smoothAtOpenStart();
    void transform();
    void reversedAndText();
    void segsEquals();
};

void TestPqSegment::neighbours()
{
    PathHolder closed(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    const QList<pqSegment *> &s = closed->getSegments();
    QCOMPARE(s[2]->getNext(), s[0]);
    QCOMPARE(s[0]->getPrevious(), s[2]);
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    QVERIFY(!open->getSegments()[2]->getNext());
    QVERIFY(!open->getSegments()[0]->getPrevious());
    QVERIFY(open->getSegments()[0]->isFirst());
    QVERIFY(open->getSegments()[2]->isLast());
}

void TestPqSegment::curvesOfSegments_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QVector<int>>("curve");
    QTest::addColumn<QVector<int>>("curvePrev");
    // Three open points make two curves. The last segment starts none and reports curve 1, the one
    // it ends; the first ends none and reports curve 0 as its previous.
    QTest::newRow("open") << false << QVector<int> { 0, 1, 1 } << QVector<int> { 0, 0, 1 };
    // Closing adds curve 2 from the last point back to the first, so it becomes the previous curve
    // of segment 0.
    QTest::newRow("closed") << true << QVector<int> { 0, 1, 2 } << QVector<int> { 2, 0, 1 };
}

void TestPqSegment::curvesOfSegments()
{
    QFETCH(bool, closed);
    QFETCH(QVector<int>, curve);
    QFETCH(QVector<int>, curvePrev);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, closed));
    const QList<pqCurve *> curves = p->getCurves();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p->getSegments()[i]->getCurve(), curves[curve[i]]);
        QCOMPARE(p->getSegments()[i]->getCurvePrev(), curves[curvePrev[i]]);
    }
}

void TestPqSegment::locationOfSegment()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    pqCurveLocation *end = p->getSegments()[2]->getLocation();
    // No curve starts at an open end, so the location is time 1 on curve 1. The middle segment is
    // given as time 0 of the curve it starts, not time 1 of curve 0.
    QCOMPARE(end->getCurve(), p->getCurves()[1]);
    QCOMPARE(end->getTime(), 1.0);
    QVERIFY(near(end->getPoint(), 10, 10));
    // getLocation() hands over a reference that the caller has to release.
    end->release();
    pqCurveLocation *mid = p->getSegments()[1]->getLocation();
    QCOMPARE(mid->getCurve(), p->getCurves()[1]);
    QCOMPARE(mid->getTime(), 0.0);
    mid->release();
}

void TestPqSegment::freeSegment()
{
    pqSegment *s = new pqSegment(1, 2);
    QVERIFY(!s->isFirst() && !s->isLast() && !s->remove());
    QVERIFY(!s->getNext() && !s->getPrevious() && !s->getCurve() && !s->getCurvePrev() && !s->getLocation());
    s->release();
}

void TestPqSegment::referenceCounting()
{
    pqSegment *s = new pqSegment(1, 2);
    s->addRef();
    s->addRef();
    s->release();
    // A new segment starts at 0: two addRef() calls and one release() leave 1.
    QCOMPARE(s->refCount(), 1);
    s->release();
    // a segment nobody took is freed by a single release (checked under the sanitizer build)
    pqSegment *fresh = new pqSegment(0, 0);
    fresh->release();
}

void TestPqSegment::intersectionLink()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    // The NaN point makes the location work out its point from the curve time: 0.5 along 0 to 10
    // gives (5, 0).
    pqCurveLocation *loc = new pqCurveLocation(p->getCurves()[0], 0.5, pqPoint::nanPoint(), false, 0);
    pqSegment *s = p->getSegments()[0];
    s->setIntersection(loc);
    // Setting the same location again must not count it twice.
    s->setIntersection(loc);
    QCOMPARE(loc->refCount(), 1);
    QCOMPARE(s->intersection(), loc);
    QVERIFY(near(loc->getPoint(), 5, 0));
    // Clearing the link gives up the only counted reference, so loc is not used after this.
    s->setIntersection(nullptr);
}

void TestPqSegment::smooth_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // The neighbours are 2 apart, and a sixth of that is 1/3.
    QTest::newRow("Catmull-Rom") << 1 << -1.0 / 3 << 1.0 / 3;
    QTest::newRow("chord parallel") << 2 << -0.4 << 0.4;
    QTest::newRow("unknown type") << 7 << 0.0 << 0.0;
}

void TestPqSegment::smooth()
{
    QFETCH(int, type);
    QFETCH(double, in);
    QFETCH(double, out);
    PathHolder p(polyline({ { 0, 0 }, { 1, 0 }, { 2, 0 } }, false));
    pqSegment *s = p->getSegments()[1];
    s->smooth(false, false, type, -1);
    QVERIFY2(near(s->getHandleIn(), in, 0, 1e-15), qPrintable(s->getHandleIn().toString()));
    QVERIFY2(near(s->getHandleOut(), out, 0, 1e-15), qPrintable(s->getHandleOut().toString()));
}

void TestPqSegment::smoothAtOpenStart()
{
    PathHolder p(polyline({ { 0, 0 }, { 1, 0 }, { 2, 0 } }, false));
    pqSegment *s = p->getSegments()[0];
    // The (5, 5) handle is a marker: type 2 leaves it alone at an open start, type 1 overwrites it
    // with zero.
    s->setHandleOut(pqPoint(5, 5));
    s->smooth(false, false, 2, -1);
    QVERIFY(near(s->getHandleOut(), 5, 5));
    s->smooth(false, false, 1, -1);
    QVERIFY(near(s->getHandleOut(), 0, 0));
}

void TestPqSegment::transform()
{
    pqSegment *s = new pqSegment(pqPoint(1, 1), pqPoint(-1, 0), pqPoint(2, 0));
    pqMatrix shift;
    shift.translate(5, 0);
    s->transform(&shift);
    // Handles are offsets from the point, so a shift leaves them alone, while scaling changes them
    // too.
    QVERIFY(near(s->getPoint(), 6, 1) && near(s->getHandleIn(), -1, 0) && near(s->getHandleOut(), 2, 0));
    pqMatrix twice(2, 0, 0, 2, 0, 0);
    s->transform(&twice);
    QVERIFY(near(s->getPoint(), 12, 2) && near(s->getHandleIn(), -2, 0) && near(s->getHandleOut(), 4, 0));
    s->transform(nullptr);
    QVERIFY(near(s->getPoint(), 12, 2));
    s->release();
}

void TestPqSegment::reversedAndText()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqSegment *s = p->getSegments()[0];
    s->setHandleOut(pqPoint(3, 0));
    const pqSegment r = s->reversed();
    QVERIFY(!r.path());
    QCOMPARE(r.index(), -1);
    QVERIFY(near(r.getHandleIn(), 3, 0));
    QVERIFY(s->toString().contains(QLatin1String(", handleOut: ")));
    QVERIFY(!p->getSegments()[1]->toString().contains(QLatin1String("handle")));
}

void TestPqSegment::segsEquals()
{
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 0, 0 }, { 10, 0 } }, false));
    // A difference of 1e-13 is within the comparison's tolerance.
    b->getSegments()[0]->setHandleOut(pqPoint(1e-13, 0));
    QVERIFY(pqSegment::segsEquals(a->getSegments(), b->getSegments()));
    PathHolder c(polyline({ { 0, 0 } }, false));
    QVERIFY(!pqSegment::segsEquals(a->getSegments(), c->getSegments()));
    QVERIFY(pqSegment::segsEquals(QList<pqSegment *>(), QList<pqSegment *>()));
}

QTEST_APPLESS_MAIN(TestPqSegment)
#include "tst_pqsegment.moc"
