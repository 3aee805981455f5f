/*
 * Checks what a path reports about itself: length, points and tangents at an offset, area and
 * direction, winding, containment, nearest point and bounds. Most expected values come from an
 * L-shaped line of length 20 or a square of side 10. Some tests read a value, edit the path and
 * read it again, because the path must not answer with a result from before the edit. Coordinates
 * follow the y-down convention, in which a positive area means clockwise.
 */
#include "geometry/pqcurvelocation.h"
#include "geometryfixtures.h"

#include <QPainterPath>
#include <QtTest>

class TestPqPathMeasure : public QObject
{
    Q_OBJECT
private slots:
    void pointAt_data();
    void pointAt();
    void tangentAt_data();
    void tangentAt();
    void locationAcrossCurves();
    void lengthFollowsEdits();
    void lengthAgainstPainterPath();
    void curveAtOffset_data();
    void curveAtOffset();
    void areaAndOrientation();
    void clockwiseAfterReverse();
    void setClockwise();
    void openPathsKeepOrientation();
    void reverse();
    void monoPieces();
    void monoPiecesFollowEdits();
    void contains();
    void interiorPointOfRing();
    void nearestAndOffsetOf();
    void bounds();
};

// Offsets run along (0, 0), (10, 0), (10, 10), which is 20 long. A negative offset counts back
// from the end, so -5 means 15, which is 5 up the second edge. NaN as the expected x marks a row
// where no point exists.
void TestPqPathMeasure::pointAt_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("15") << 15.0 << 10.0 << 5.0;
    QTest::newRow("-5 from the end") << -5.0 << 10.0 << 5.0;
    QTest::newRow("full length") << 20.0 << 10.0 << 10.0;
    QTest::newRow("start") << 0.0 << 0.0 << 0.0;
    QTest::newRow("beyond") << 25.0 << qQNaN() << qQNaN();
}

void TestPqPathMeasure::pointAt()
{
    QFETCH(double, offset);
    QFETCH(double, x);
    QFETCH(double, y);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    QCOMPARE(p->getLength(), 20.0);
    const pqPoint pt = p->getPointAt(offset);
    // NaN compares unequal to everything, so this row needs its own check instead of near().
    if (qIsNaN(x))
        QVERIFY(pt.isNaN());
    else
        QVERIFY2(near(pt, x, y, 1e-9), qPrintable(pt.toString()));
}

void TestPqPathMeasure::tangentAt_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("start") << 0.0 << 1.0 << 0.0;
    QTest::newRow("end") << 20.0 << 0.0 << 1.0;
    QTest::newRow("the junction belongs to the later curve") << 10.0 << 0.0 << 1.0;
}

void TestPqPathMeasure::tangentAt()
{
    QFETCH(double, offset);
    QFETCH(double, x);
    QFETCH(double, y);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // At offset 10 the first curve ends with tangent (1, 0) and the second starts with (0, 1), so
    // that row shows which of the two was chosen.
    QVERIFY(near(p->getTangentAt(offset), x, y, 1e-12));
    // 30 is beyond the length of 20, so curvature and normal have no value there. The check does
    // not depend on the row.
    QVERIFY(qIsNaN(p->getCurvatureAt(30)));
    QVERIFY(p->getNormalAt(30).isNaN());
}

// Both curves are 0.6 long, so offset 0.9 is 0.3 into the second one. With lengths below 1, mixing
// up an offset with a curve time would give a different place.
void TestPqPathMeasure::locationAcrossCurves()
{
    PathHolder p(polyline({ { 0, 0 }, { 0.6, 0 }, { 1.2, 0 } }, false));
    pqCurveLocation *loc = p->getLocationAt(0.9);
    QVERIFY(loc);
    QCOMPARE(loc->getCurve(), p->getCurves()[1]);
    QVERIFY(near(loc->getPoint(), 0.9, 0, 1e-12));
    // The location reports its offset along the whole path, 0.9, and not the 0.3 within its curve.
    QVERIFY(qAbs(loc->getOffset() - 0.9) < 1e-12);
    // The test gives the location back once it is done with it; loc must not be used afterwards.
    loc->release();
}

void TestPqPathMeasure::lengthFollowsEdits()
{
    // a measured length must not outlive the outline it was measured on
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    QCOMPARE(p->getLength(), 10.0);
    // The length was read just before, so a value that was not dropped would still be 10. The new
    // edge adds 10, and moving its end to y = 30 makes it 30 long: 10 + 30 = 40.
    p->lineTo(10, 10);
    QCOMPARE(p->getLength(), 20.0);
    p->getSegments()[2]->setPoint(pqPoint(10, 30));
    QCOMPARE(p->getLength(), 40.0);
    // Closing adds the edge from (10, 30) to (0, 0), which is sqrt(10² + 30²) = sqrt(1000), about
    // 31.62.
    p->setClosed(true);
    QVERIFY(qAbs(p->getLength() - (40 + std::sqrt(1000.0))) < 1e-9);
    // Without (10, 0) only two points remain. The closed path runs out and back over the same
    // line, hence twice sqrt(1000).
    p->removeSegment(1);
    QVERIFY(qAbs(p->getLength() - 2 * std::sqrt(1000.0)) < 1e-9);
}

// Uses QPainterPath as an independent reference for a line followed by a cubic. Both lengths of
// the cubic are numeric, so they may differ by 0.1 percent.
void TestPqPathMeasure::lengthAgainstPainterPath()
{
    PathHolder p(new pqPath);
    p->moveTo(0, 0);
    p->lineTo(30, 0);
    p->cubicCurveTo(pqPoint(60, 0), pqPoint(60, 40), pqPoint(30, 40));
    QPainterPath qp(QPointF(0, 0));
    qp.lineTo(30, 0);
    qp.cubicTo(60, 0, 60, 40, 30, 40);
    QVERIFY(qAbs(p->getLength() - qp.length()) < qp.length() * 1e-3);
}

// rest is what remains of the offset after the lengths of the earlier curves are taken off: 12 -
// 10 = 2 in the second curve. Curve -1 stands for a null result. Beyond the end the last curve is
// returned with the excess, 25 - 20 = 5.
void TestPqPathMeasure::curveAtOffset_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("rest");
    QTest::newRow("whole length") << 20.0 << -1 << 0.0;
    QTest::newRow("beyond") << 25.0 << 1 << 5.0;
    QTest::newRow("negative") << -3.0 << 0 << -3.0;
    QTest::newRow("inside the second") << 12.0 << 1 << 2.0;
}

void TestPqPathMeasure::curveAtOffset()
{
    QFETCH(double, offset);
    QFETCH(int, curve);
    QFETCH(double, rest);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // offset is changed by the call: it goes in as a path offset and comes out as the remainder,
    // which is compared below.
    pqCurve *c = p->getCurveAtOff(offset);
    QCOMPARE(c, curve < 0 ? nullptr : p->getCurves()[curve]);
    QVERIFY(qAbs(offset - rest) < 1e-12);
}

void TestPqPathMeasure::areaAndOrientation()
{
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    QCOMPARE(square->getArea(true, false), 100.0);
    QVERIFY(square->isClockwise());
    // Reverses a clone, so that square keeps its direction for the last check.
    PathHolder reversed(square->clone());
    reversed->reverse();
    QCOMPARE(reversed->getArea(false, true), -100.0);
    // open, the sum leaves out the closing edge (0, 10) -> (0, 0), whose share is 0 here
    QCOMPARE(square->getArea(false, false), 100.0);
}

void TestPqPathMeasure::clockwiseAfterReverse()
{
    // the cached area follows the reversed outline
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    // Reads the direction first, so that an area is already known when the outline is turned.
    QVERIFY(square->isClockwise());
    square->reverse();
    QVERIFY(!square->isClockwise());
    QCOMPARE(square->getArea(true, false), -100.0);
    // After the reversal segment 1 is (10, 10). Moving it to (10, 20) turns the square into a
    // trapezoid with sides 10 and 20 and width 10, so its area is 15 * 10 = 150, negative because
    // it runs anticlockwise.
    square->getSegments()[1]->setPoint(pqPoint(10, 20));
    QCOMPARE(square->getArea(true, false), -150.0);
}

void TestPqPathMeasure::setClockwise()
{
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    // The square starts clockwise, so asking for anticlockwise has to reverse its segments as well
    // as set the flag. Segment 1 is then (10, 10) instead of (10, 0).
    square->setClockwise(false);
    QVERIFY(square->isFlags(pqPath::AntiClockwise));
    QVERIFY(!square->isFlags(pqPath::Clockwise));
    QVERIFY(!square->isClockwise());
    QVERIFY(near(square->getSegments()[1]->getPoint(), 10, 10));
    // Called without arguments, reorient turns the outline clockwise again and swaps the flag; the
    // exact comparison below shows that no other flag is left behind.
    square->reorient();
    QVERIFY(square->isClockwise());
    QVERIFY(near(square->getSegments()[1]->getPoint(), 10, 0));
    QCOMPARE(square->flags(), unsigned(pqPath::Clockwise));
}

// If closed, this outline would have area -50 and so run anticlockwise. As an open path it has no
// inside, and neither call may leave a direction flag on it.
void TestPqPathMeasure::openPathsKeepOrientation()
{
    PathHolder open(polyline({ { 0, 0 }, { 0, 10 }, { 10, 10 } }, false));
    open->setClockwise(true);
    open->reorient();
    QVERIFY(near(open->getSegments()[1]->getPoint(), 0, 10));
    QCOMPARE(open->flags(), 0u);
}

void TestPqPathMeasure::reverse()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    // Reversing swaps the two handles of each segment, so this outgoing handle of the first
    // segment must become the incoming handle of the last one.
    p->getSegments()[0]->setHandleOut(pqPoint(3, 0));
    p->addFlags(pqPath::Clockwise);
    p->reverse();
    QVERIFY(near(p->getSegments()[0]->getPoint(), 10, 0));
    QVERIFY(near(p->getSegments()[1]->getHandleIn(), 3, 0));
    // Segments know their own position, so the stored indexes must be renewed along with the
    // order.
    QCOMPARE(p->getSegments()[1]->index(), 1);
    QCOMPARE(p->flags(), unsigned(pqPath::AntiClockwise));
    p->reverse();
    QVERIFY(near(p->getSegments()[0]->getHandleOut(), 3, 0));
    // The curves must still fit their segments after two reversals. The handle lies on the line,
    // so the length is still 10.
    QCOMPARE(p->getCurves()[0]->getLength(), 10.0);
}

// Winding is worked out on pieces that run only up or only down in y. This test checks how curves
// are cut into such pieces and how the pieces are linked.
void TestPqPathMeasure::monoPieces()
{
    PathHolder wave(new pqPath(nullptr, true));
    wave->moveTo(0, 0);
    wave->cubicCurveTo(pqPoint(3, -10), pqPoint(6, 10), pqPoint(10, 0));
    const QList<pqMono *> pieces = wave->getMonoCurves();
    // the cubic rises and falls: three pieces, then the horizontal closing line
    QCOMPARE(pieces.size(), 4);
    QCOMPARE(pieces.last()->winding, 0);
    for (const pqMono *m : pieces) {
        // The odd entries are the y values of the four control points; they must all run in one
        // direction, within 1e-9.
        const QVector<double> &v = m->values;
        QVERIFY((v[1] <= v[3] + 1e-9 && v[3] <= v[5] + 1e-9 && v[5] <= v[7] + 1e-9)
            || (v[1] >= v[3] - 1e-9 && v[3] >= v[5] - 1e-9 && v[5] >= v[7] - 1e-9));
    }
    // last leads to the final piece that has a direction, so the horizontal closing line is passed
    // over.
    QCOMPARE(pieces.first()->last, pieces[2]);

    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // Even an open path gets a closing piece, here from (10, 10) back to (0, 0). Winding is 0 for
    // the horizontal edge, 1 where y grows and -1 where it falls.
    const QList<pqMono *> withClosing = open->getMonoCurves();
    QCOMPARE(withClosing.size(), 3);
    QCOMPARE(withClosing[0]->winding, 0);
    QCOMPARE(withClosing[1]->winding, 1);
    QCOMPARE(withClosing[2]->winding, -1);
    QCOMPARE(withClosing[0]->last, withClosing[2]);
}

void TestPqPathMeasure::monoPiecesFollowEdits()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    // Asking for the pieces here means that the later call must rebuild them instead of returning
    // the old three.
    QCOMPARE(p->getMonoCurves().size(), 3);
    p->lineTo(0, 10);
    QCOMPARE(p->getMonoCurves().size(), 4);
    // (2, 8) is outside the triangle, where y is at most x, but inside the square that the new
    // point completes.
    QCOMPARE(p->getWinding(pqPoint(2, 8), false), 1);
}

void TestPqPathMeasure::contains()
{
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    pqStyle style;
    QVERIFY(square->contains(pqPoint(5, 5), style));
    // A point exactly on the outline does not count as inside.
    QVERIFY(!square->contains(pqPoint(0, 5), style));
    QVERIFY(!square->contains(pqPoint(15, 5), style));
    // a loop drawn twice winds twice around its inside
    PathHolder twice(
        polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    // The winding number is 2 at the centre. The non-zero rule fills it, while the even-odd rule
    // leaves it empty because 2 is even.
    style.evenOdd = false;
    QVERIFY(twice->contains(pqPoint(5, 5), style));
    style.evenOdd = true;
    QVERIFY(!twice->contains(pqPoint(5, 5), style));
}

void TestPqPathMeasure::interiorPointOfRing()
{
    // a C shape whose bounding-box centre lies in the gap
    PathHolder c(
        polyline({ { 0, 0 }, { 10, 0 }, { 10, 2 }, { 2, 2 }, { 2, 8 }, { 10, 8 }, { 10, 10 }, { 0, 10 } }, true));
    QVERIFY(!c->contains(pqPoint(5, 5), pqStyle()));
    // At height y = 5 the shape covers only x from 0 to 2, so the middle of that stretch, (1, 5),
    // is the interior point. For the plain square further down the centre is already inside and is
    // returned as it is.
    const pqPoint inside = c->getInteriorPoint(true);
    QVERIFY2(near(inside, 1, 5, 1e-9), qPrintable(inside.toString()));
    QVERIFY(c->contains(inside, pqStyle()));
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    QVERIFY(near(square->getInteriorPoint(false), 5, 5));
}

void TestPqPathMeasure::nearestAndOffsetOf()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // The nearest place to (13, 4) is (10, 4) on the vertical edge, 3 away.
    pqCurveLocation *loc = p->getNearestLocation(pqPoint(13, 4));
    QVERIFY(near(loc->getPoint(), 10, 4, 1e-6));
    QVERIFY(qAbs(loc->distance() - 3) < 1e-6);
    loc->release();
    // (10, 4) is 10 along the first edge plus 4 up the second. (3, 3) is not on the path and gives
    // 0, the same value as the start point, so callers cannot tell the two apart by the result.
    QVERIFY(qAbs(p->getOffsetOf(pqPoint(10, 4)) - 14) < 1e-9);
    QCOMPARE(p->getOffsetOf(pqPoint(3, 3)), 0.0);
    PathHolder empty(new pqPath);
    // A path without segments has no nearest location, so the result is null and there is nothing
    // to release.
    QVERIFY(!empty->getNearestLocation(pqPoint(0, 0)));
}

void TestPqPathMeasure::bounds()
{
    PathHolder line(polyline({ { 0, 0 }, { 10, 0 } }, false));
    const pqRect flat = line->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    // The line has no height of its own, yet its bounds are 1 high. A single point, checked next,
    // keeps a size of 0 by 0.
    QCOMPARE(flat.height, 1.0);
    QCOMPARE(flat.width, 10.0);
    PathHolder point(polyline({ { 3, 4 } }, false));
    const pqRect single = point->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    QVERIFY(single.x == 3 && single.y == 4 && single.width == 0 && single.height == 0);
    pqBoundOpt handles;
    handles.handle = true;
    // With no segments nothing narrows the starting limits, so x stays at plus infinity and the
    // width comes out as minus infinity. Callers must expect this instead of a zero rectangle.
    const pqRect none = pqPath::getHandleBounds(QList<pqSegment *>(), pqStyle(), handles, nullptr);
    QVERIFY(qIsInf(none.x) && none.x > 0 && qIsInf(none.width) && none.width < 0);
    QVector<double> pad = pqPath::getStrokePadding(3, nullptr);
    QCOMPARE(pad, (QVector<double> { 3, 3 }));
    // Stretches x by 2 only, so a stroke radius of 3 needs 6 of padding in x and still 3 in y.
    pqMatrix scale(2, 0, 0, 1, 0, 0);
    pad = pqPath::getStrokePadding(3, &scale);
    QVERIFY(qAbs(pad[0] - 6) < 1e-12 && qAbs(pad[1] - 3) < 1e-12);
}

QTEST_APPLESS_MAIN(TestPqPathMeasure)
#include "tst_pqpathmeasure.moc"
