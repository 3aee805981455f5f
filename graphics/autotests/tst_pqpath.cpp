/*
 * Checks how a path keeps its segments and the curves between them in step while it is edited, and
 * how drawing commands turn into segments. Many tests call getCurves() before an edit, so that the
 * edit has to update an existing curve list rather than leave it to be built afterwards. The
 * results are then read back as index links, points or curve values. Other tests cover identity,
 * copying and reference counts. The only state that reaches across paths is the id counter.
 */
#include "geometryfixtures.h"

#include <QPainterPath>
#include <QtTest>

class TestPqPath : public QObject
{
    Q_OBJECT
private slots:
    void curveCounts_data();
    void curveCounts();
    void appendWithBuiltCurves();
    void insertInMiddle();
    void addingForeignSegmentClones();
    void removeSegments();
    void removeAll();
    void setClosed();
    void ids();
    void cloneAndAssign();
    void referenceCounting();
    void flags();
    void setSegmentsWithOwnSegments();

    void moveTo();
    void lineToStartsPath();
    void cubicOnEmptyPath();
    void quadratic();
    void cubicBy();
    void arcZeroRadius();
    void arcEndpointForm_data();
    void arcEndpointForm();
    void arcTo2Join_data();
    void arcTo2Join();
    void ellipse();
    void ellipseAgainstPainterPath();
};

static QList<int> chain(pqPath *p)
{
    // each curve written as segment1 index * 10 + segment2 index, checking the segment links
    QList<int> out;
    // The number drops a leading zero: 1 is the curve from segment 0 to 1, and 30 is the closing
    // curve from 3 to 0. This is unambiguous only while the indices stay below 10.
    for (pqCurve *c : p->getCurves())
        out << c->segment1()->index() * 10 + c->segment2()->index();
    return out;
}

void TestPqPath::curveCounts_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("curves");
    // An open path has one curve fewer than segments, but not less than 0; a closed path has as
    // many curves as segments.
    QTest::newRow("empty") << 0 << false << 0;
    QTest::newRow("one open") << 1 << false << 0;
    QTest::newRow("one closed") << 1 << true << 1;
    QTest::newRow("three open") << 3 << false << 2;
    QTest::newRow("three closed") << 3 << true << 3;
}

void TestPqPath::curveCounts()
{
    QFETCH(int, segments);
    QFETCH(bool, closed);
    QFETCH(int, curves);
    PathHolder p(new pqPath(nullptr, closed));
    for (int i = 0; i < segments; ++i)
        p->lineTo(i * 10, 0);
    QCOMPARE(p->getCurves().size(), curves);
    if (curves == 0)
        QVERIFY(!p->getFirstCurve());
    // A single closed segment gives a curve that starts and ends at that same segment.
    if (segments == 1 && closed)
        QCOMPARE(p->getCurves()[0]->segment1(), p->getCurves()[0]->segment2());
}

void TestPqPath::appendWithBuiltCurves()
{
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 } }, false));
    // Called for its effect only: the curve list now exists and lineTo() must extend it.
    open->getCurves();
    open->lineTo(10, 10);
    QCOMPARE(chain(open.path), (QList<int> { 1, 12 }));
    PathHolder closed(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    closed->getCurves();
    closed->lineTo(0, 10);
    // The old closing curve from 2 to 0 must now end at the new segment 3, and a new one leads
    // from 3 back to 0.
    QCOMPARE(chain(closed.path), (QList<int> { 1, 12, 23, 30 }));
}

void TestPqPath::insertInMiddle()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // Kept to show that the insertion moves this same object to index 2 instead of copying it.
    pqSegment *s1 = p->getSegments()[1];
    p->getCurves();
    p->insertSegment(1, new pqSegment(5, 0));
    QCOMPARE(chain(p.path), (QList<int> { 1, 12, 23 }));
    QCOMPARE(p->getSegments()[2], s1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(p->getSegments()[i]->index(), i);
    // The curve after the inserted segment must start at the new point and not at the old
    // neighbour.
    QVERIFY(near(p->getCurves()[1]->getPoint1(), 5, 0));
}

void TestPqPath::addingForeignSegmentClones()
{
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(new pqPath);
    pqSegment *foreign = a->getSegments()[0];
    // A segment belongs to one path at a time. One that already has a path is cloned, so callers
    // must go on with the returned pointer, not the one they passed in.
    pqSegment *added = b->addSegment(foreign);
    QVERIFY(added != foreign);
    QCOMPARE(foreign->path(), a.path);
    QCOMPARE(added->path(), b.path);
    QCOMPARE(a->getSegments().size(), 2);
}

void TestPqPath::removeSegments()
{
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    open->getCurves();
    QVERIFY(open->removeSegment(2));
    // Removing the last segment of an open path takes the curve that led to it along.
    QCOMPARE(chain(open.path), (QList<int> { 1 }));
    PathHolder closed(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    closed->getCurves();
    QVERIFY(closed->removeSegment(1));
    // The neighbours of the removed segment are joined: old segment 2 moves to index 1, and the
    // closing curve leads from there back to 0.
    QCOMPARE(chain(closed.path), (QList<int> { 1, 10 }));
    QVERIFY(near(closed->getCurves()[0]->getPoint2(), 10, 10));
}

void TestPqPath::removeAll()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    p->getCurves();
    pqSegment *kept = p->getSegments()[1];
    // The extra reference keeps the segment alive after the path lets go of it, so that its state
    // can be checked below.
    kept->addRef();
    // An end of -1 means up to the last segment.
    QVERIFY(p->removeSegments(0, -1));
    QVERIFY(p->isEmpty());
    QVERIFY(p->getCurves().isEmpty());
    // A removed segment must not point back to its former path, and its index returns to 0.
    QVERIFY(!kept->path());
    QCOMPARE(kept->index(), 0);
    kept->release();

    // taken out without releasing: the references pass to the caller
    PathHolder q(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    q->getCurves();
    QList<pqSegment *> removed;
    QList<pqCurve *> removedCurves;
    QCOMPARE(q->removeSegments(removed, removedCurves, 1, -1, false), 2);
    QCOMPARE(removed.size(), 2);
    // Two of three segments go, and both curves with them, because the one segment left in an open
    // path has no curve.
    QCOMPARE(removedCurves.size(), 2);
    QCOMPARE(q->getCurves().size(), 0);
    // Curves and segments are counted separately, so each list needs its own releases.
    for (pqCurve *c : removedCurves)
        c->release();
    for (pqSegment *s : removed)
        s->release();
}

void TestPqPath::setClosed()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    p->getCurves();
    p->setClosed(true);
    // Closing adds the curve from 2 to 0 and leaves the others in place; opening again removes
    // just that one.
    QCOMPARE(chain(p.path), (QList<int> { 1, 12, 20 }));
    p->setClosed(false);
    QCOMPARE(chain(p.path), (QList<int> { 1, 12 }));
    // Opening a path that is already open must not take away a further curve.
    p->setClosed(false);
    QCOMPARE(p->getCurves().size(), 2);
}

void TestPqPath::ids()
{
    PathHolder a(new pqPath);
    PathHolder b(new pqPath);
    // Ids are handed out in order of construction, so this holds only if no other path is created
    // between a and b.
    QCOMPARE(b->id(), a->id() + 1);
    QCOMPARE(pqPath::maxID(), b->id());
}

void TestPqPath::cloneAndAssign()
{
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    a->addFlags(pqPath::Clockwise);
    PathHolder c(a->clone());
    // A clone is a new item: it gets a higher id and has no owner, and flags such as Clockwise are
    // not carried over. Its segments are copies with indices of their own.
    QVERIFY(c->id() > a->id());
    QVERIFY(!c->owner());
    QCOMPARE(c->flags(), 0u);
    QVERIFY(c->equals(*a.path));
    QVERIFY(c->getSegments()[0] != a->getSegments()[0]);
    QCOMPARE(c->getSegments()[2]->index(), 2);
    PathHolder d(new pqPath);
    d->assign(*a.path);
    QVERIFY(d->equals(*a.path));
    // assign() takes over the closed state along with the segments.
    QVERIFY(d->isClosed());
}

void TestPqPath::referenceCounting()
{
    pqPath *p = new pqPath;
    p->addRef();
    p->addRef();
    p->release();
    // Two addRef() calls and one release() leave 1, so a new path starts at 0 and not at 1.
    QCOMPARE(p->refCount(), 1);
    // This gives up the last reference, so p must not be used from here on.
    p->release();
    pqPath *fresh = polyline({ { 0, 0 }, { 1, 1 } }, true);
    fresh->getCurves();
    fresh->release();
}

void TestPqPath::flags()
{
    PathHolder p(new pqPath);
    QVERIFY(!p->isFlags(3));
    p->addFlags(2);
    // One common bit is enough: flag 2 alone satisfies the mask 3.
    QVERIFY(p->isFlags(3));
    p->removeFlags(2);
    QVERIFY(!p->isFlags(3));
}

void TestPqPath::setSegmentsWithOwnSegments()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    p->getCurves();
    // This is a copy of the list but not of the segments. The path may clear its own list in
    // setSegments(), yet it must not lose the segments that it is about to take in again.
    const QList<pqSegment *> own = p->getSegments();
    p->setSegments(own);
    QCOMPARE(p->getSegments().size(), 3);
    QVERIFY(near(p->getSegments()[2]->getPoint(), 10, 10));
    QCOMPARE(chain(p.path), (QList<int> { 1, 12 }));
}

void TestPqPath::moveTo()
{
    PathHolder p(new pqPath);
    p->moveTo(0, 0);
    // While the path has only its start point, another moveTo() shifts that point instead of
    // adding one.
    p->moveTo(5, 5);
    QCOMPARE(p->getSegments().size(), 1);
    QVERIFY(near(p->getSegments()[0]->getPoint(), 5, 5));
    p->lineTo(1, 0);
    // Once a second segment exists moveTo() has no effect, so a path holds a single contour.
    p->moveTo(9, 9);
    QCOMPARE(p->getSegments().size(), 2);
}

void TestPqPath::lineToStartsPath()
{
    PathHolder p(new pqPath);
    p->lineTo(3, 4);
    QCOMPARE(p->getSegments().size(), 1);
    PathHolder q(new pqPath);
    // Relative commands need a current point, so on an empty path they do nothing, whereas
    // lineTo() creates the first point.
    q->lineBy(pqPoint(1, 1));
    q->cubicCurveBy(pqPoint(1, 0), pqPoint(2, 0), pqPoint(3, 0));
    QVERIFY(q->isEmpty());
}

void TestPqPath::cubicOnEmptyPath()
{
    PathHolder p(new pqPath);
    p->cubicCurveTo(pqPoint(1, 1), pqPoint(2, 2), pqPoint(3, 3));
    QVERIFY(p->isEmpty());
}

void TestPqPath::quadratic()
{
    PathHolder p(new pqPath);
    p->moveTo(0, 0);
    p->quadraticCurveTo(pqPoint(3, 3), pqPoint(6, 0));
    const QVector<double> v = p->getCurves()[0]->values();
    // The quadratic is raised to a cubic by placing each handle 2/3 of the way from its end to the
    // control point: (0, 0) towards (3, 3) gives (2, 2), and (6, 0) gives (4, 2).
    QVERIFY(sameValues(v, { 0, 0, 2, 2, 4, 2, 6, 0 }, 1e-15));
}

void TestPqPath::cubicBy()
{
    PathHolder p(new pqPath);
    p->moveTo(10, 10);
    p->cubicCurveBy(pqPoint(1, 0), pqPoint(2, 0), pqPoint(3, 0));
    // All three offsets count from the start point (10, 10) and do not add up, so x runs 11, 12,
    // 13.
    QVERIFY(sameValues(p->getCurves()[0]->values(), { 10, 10, 11, 10, 12, 10, 13, 10 }, 1e-15));
}

void TestPqPath::arcZeroRadius()
{
    PathHolder nan(new pqPath);
    nan->moveTo(0, 0);
    // A NaN radius is handled like a zero one: the arc becomes a straight line to the target.
    nan->arcTo(pqPoint(10, 0), pqSize(qQNaN(), 5), 0, true, false);
    QCOMPARE(nan->getSegments().size(), 2);
    QVERIFY(near(nan->getSegments()[1]->getPoint(), 10, 0));
    for (bool clockwise : { true, false }) {
        PathHolder p(new pqPath);
        p->moveTo(0, 0);
        // One zero radius is enough for the straight line, whatever the direction.
        p->arcTo(pqPoint(10, 0), pqSize(0, 5), 0, clockwise, false);
        QCOMPARE(p->getSegments().size(), 2);
        QVERIFY(!p->hasHandles());
    }
}

void TestPqPath::arcEndpointForm_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("usedRadius");
    QTest::newRow("half circle") << false << 5.0 << 5.0;
    // The chord is 10 long, so no circle with a radius below 5 reaches both ends, and 1 grows to
    // 5.
    QTest::newRow("radius grows to reach both ends") << false << 1.0 << 5.0;
    QTest::newRow("small arc of a larger circle") << false << 10.0 << 10.0;
    QTest::newRow("large arc of a larger circle") << true << 10.0 << 10.0;
}

void TestPqPath::arcEndpointForm()
{
    QFETCH(bool, large);
    QFETCH(double, radius);
    QFETCH(double, usedRadius);
    double sideY[2] = { 0, 0 };
    for (int k = 0; k < 2; ++k) {
        const bool clockwise = k == 0;
        PathHolder p(new pqPath);
        p->moveTo(0, 0);
        p->arcTo(pqPoint(10, 0), pqSize(radius, radius), 0, clockwise, large);
        const QList<pqSegment *> &s = p->getSegments();
        QVERIFY(s.size() >= 2);
        QVERIFY(near(s.last()->getPoint(), 10, 0));
        QVERIFY(near(s.last()->getHandleOut(), 0, 0));
        // every vertex lies on the circle through both ends
        const double h = std::sqrt(std::max(0.0, usedRadius * usedRadius - 25));
        bool onCircle = false;
        // The centre may lie on either side of the chord, but all vertices must fit the same one.
        for (double cy : { h, -h }) {
            bool all = true;
            for (pqSegment *seg : s)
                all = all && qAbs(seg->getPoint().getDistance(pqPoint(5, cy), false) - usedRadius) < 1e-9;
            onCircle = onCircle || all;
        }
        QVERIFY(onCircle);
        const pqRect b = p->getBounds(pqBoundOpt(), pqStyle(), nullptr);
        // The chord is on y = 0, so the sign of the middle of the bounds tells to which side the
        // arc bulges.
        sideY[k] = b.y + b.height / 2;
        // With radius 10 the large arc is about 18.66 high and the small one only 1.34.
        if (large)
            QVERIFY(b.height > usedRadius);
    }
    // the two directions bulge to opposite sides of the chord
    QVERIFY(sideY[0] * sideY[1] < 0);
}

void TestPqPath::arcTo2Join_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("segments");
    // A start this close counts as the current point, so there are just two segments. Farther
    // away, the arc start becomes a segment of its own, joined by a line.
    QTest::newRow("0.05 away continues") << 0.05 << 2;
    QTest::newRow("0.2 away joins with a line") << 0.2 << 3;
}

void TestPqPath::arcTo2Join()
{
    QFETCH(double, gap);
    QFETCH(int, segments);
    PathHolder p(new pqPath);
    // the arc of (0, 0, 20, 20) from 0 through -90 runs from (20, 10) up to (10, 0)
    p->moveTo(20 + gap, 10);
    p->arcTo2(pqRect(0, 0, 20, 20), 0, -90);
    QCOMPARE(p->getSegments().size(), segments);
    QVERIFY(near(p->getSegments().last()->getPoint(), 10, 0, 1e-9));
}

void TestPqPath::ellipse()
{
    PathHolder empty(new pqPath);
    empty->ellipse(pqRect(0, 0, 0, 10));
    QVERIFY(empty->isEmpty());
    PathHolder p(new pqPath);
    p->ellipse(pqRect(0, 0, 20, 10));
    // Four quarter arcs need five segments, since the last one repeats the start point and the
    // path stays open.
    QCOMPARE(p->getSegments().size(), 5);
    QVERIFY(!p->isClosed());
    QVERIFY(near(p->getSegments().last()->getPoint(), 20, 5, 1e-9));
    PathHolder one(new pqPath);
    one->moveTo(99, 99);
    one->ellipse(pqRect(0, 0, 20, 10));
    // A lone start point is moved to the start of the ellipse, at the right end of its box, and no
    // line is drawn from (99, 99).
    QVERIFY(near(one->getSegments()[0]->getPoint(), 20, 5));
}

void TestPqPath::ellipseAgainstPainterPath()
{
    PathHolder p(new pqPath);
    p->ellipse(pqRect(10, 20, 100, 60));
    QPainterPath qt;
    qt.addEllipse(QRectF(10, 20, 100, 60));
    const pqRect b = p->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    const QRectF q = qt.boundingRect();
    QVERIFY(qAbs(b.x - q.x()) < 1e-6 && qAbs(b.y - q.y()) < 1e-6);
    QVERIFY(qAbs(b.width - q.width()) < 1e-6 && qAbs(b.height - q.height()) < 1e-6);
    // The curves only approximate an ellipse and both lengths are computed numerically, so 0.1
    // percent is allowed.
    QVERIFY(qAbs(p->getLength() - qt.length()) < qt.length() * 1e-3);
}

QTEST_APPLESS_MAIN(TestPqPath)
#include "tst_pqpath.moc"
