/*
 * Checks a compound path (XPath) whose children are single outlines (pqPath). Adding or removing a
 * child sets its index, its owner and, for closed outlines, its direction, and the winding and
 * fill tests depend on that direction to make holes. The remaining tests treat the children as one
 * shape: lengths run on from child to child, and nearest points and hits are sought over all of
 * them. Outlines come from square and polyline and are handed to addChild.
 */
#include "geometry/pqcurvelocation.h"
#include "geometry/xpath.h"
#include "geometryfixtures.h"

#include <QtTest>

// With y pointing down, going right and then down is clockwise and has positive area; the other
// order of corners gives the same square with negative area.
static pqPath *square(double x, double y, double size, bool clockwise)
{
    pqPath *p = clockwise ? polyline({ { x, y }, { x + size, y }, { x + size, y + size }, { x, y + size } }, true)
                          : polyline({ { x, y }, { x, y + size }, { x + size, y + size }, { x + size, y } }, true);
    return p;
}

class TestXPath : public QObject
{
    Q_OBJECT
private slots:
    void empty();
    void orientationOnAdd();
    void orientationBitsRespected();
    void removeFirstChild();
    void holes();
    void interpolate();
    void splitAt();
    void nearestTieKeepsFirst();
    void cloneAndSort();
    void reduceRemovesEmptyChildren();
    void hitTest();
};

void TestXPath::empty()
{
    XPath x;
    QVERIFY(x.isEmpty());
    QVERIFY(!x.getFirstChild() && !x.getLastChild());
    // With no children, bounds are a zero rectangle, a hit has type 0, pointers are null, and the
    // nearest point is NaN, so that it cannot be mistaken for (0,0).
    const pqRect b = x.getBounds(pqBoundOpt(), pqStyle(), nullptr);
    QVERIFY(b.x == 0 && b.y == 0 && b.width == 0 && b.height == 0);
    QVERIFY(!x.contains(pqPoint(0, 0), pqStyle()));
    QVERIFY(!x.isClockwise());
    pqHitOpt opt;
    opt.fill = true;
    QCOMPARE(x.hitTest(pqPoint(0, 0), pqStyle(), opt).type, 0);
    QVERIFY(!x.splitAt(1));
    QVERIFY(!x.getNearestLocation(pqPoint(0, 0)));
    QVERIFY(x.getNearestPoint(pqPoint(0, 0)).isNaN());
}

void TestXPath::orientationOnAdd()
{
    XPath x;
    // Each square is passed in with the direction it must not keep: the first child is turned
    // clockwise, the second anticlockwise.
    pqPath *outer = square(0, 0, 10, false);
    x.addChild(outer, -1);
    QVERIFY(outer->isClockwise());
    QVERIFY(outer->getArea(false, true) > 0);
    pqPath *second = square(20, 0, 10, true);
    x.addChild(second, -1);
    QVERIFY(!second->isClockwise());
    QVERIFY(second->getArea(false, true) < 0);
    pqPath *open = polyline({ { 0, 0 }, { 0, 5 }, { 5, 5 } }, false);
    x.addChild(open, -1);
    QVERIFY(near(open->getSegments()[1]->getPoint(), 0, 5));
    QCOMPARE(open->index(), 2);
    QCOMPARE(open->owner(), &x);
}

void TestXPath::orientationBitsRespected()
{
    XPath x;
    pqPath *p = square(0, 0, 10, false);
    // The flag has to be set before the path is added. It keeps the path anticlockwise in the
    // first place, where orientationOnAdd shows that an unmarked square is turned round.
    p->addFlags(pqPath::AntiClockwise);
    x.addChild(p, -1);
    QVERIFY(p->getArea(false, true) < 0);
}

void TestXPath::removeFirstChild()
{
    XPath x;
    pqPath *a = square(0, 0, 10, true);
    pqPath *b = square(20, 0, 10, true);
    x.addChild(a, -1);
    x.addChild(b, -1);
    QVERIFY(!b->isClockwise());
    // b was turned anticlockwise as the second child. Once a is gone it is the first, so its index
    // drops to 0 and it is turned back.
    x.removeChild(a);
    QCOMPARE(x.childCount(), 1);
    QCOMPARE(b->index(), 0);
    QVERIFY(b->isClockwise());
    QVERIFY(b->getArea(false, true) > 0);
}

void TestXPath::holes()
{
    XPath x;
    x.addChild(square(0, 0, 10, true), -1);
    x.addChild(square(3, 3, 4, true), -1);
    pqStyle evenOdd;
    pqStyle nonZero;
    nonZero.evenOdd = false;
    // The inner square covers 3 to 7 and was reversed when added, so at (5,5) the windings 1 and
    // -1 add up to 0 and both fill rules see a hole. At (1,5) only the outer square counts.
    QCOMPARE(x.getWinding(pqPoint(5, 5), false), 0);
    QVERIFY(!x.contains(pqPoint(5, 5), evenOdd));
    QVERIFY(!x.contains(pqPoint(5, 5), nonZero));
    QCOMPARE(x.getWinding(pqPoint(1, 5), false), 1);
    QVERIFY(x.contains(pqPoint(1, 5), evenOdd));
    QVERIFY(x.contains(pqPoint(1, 5), nonZero));
    QCOMPARE(x.getCurves().size(), 8);
    QVERIFY(x.isClockwise());
    x.setClockwise(false);
    QVERIFY(!x.isClockwise());
}

void TestXPath::interpolate()
{
    XPath a, b, three, target;
    a.addChild(polyline({ { 0, 0 }, { 10, 0 } }, false), -1);
    a.addChild(polyline({ { 0, 20 }, { 10, 20 } }, false), -1);
    b.addChild(polyline({ { 0, 10 }, { 10, 10 } }, false), -1);
    b.addChild(polyline({ { 0, 30 }, { 10, 30 } }, false), -1);
    three.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    three.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    three.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    // With two children against three there is no pairing, and the target is left without
    // children. Below, a target with too many children is cut down to two, and points are taken
    // halfway: (0,0) and (0,10) give (0,5).
    target.interpolate(&a, &three, 0.5);
    QCOMPARE(target.childCount(), 0);
    XPath big;
    big.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    big.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    big.addChild(polyline({ { 0, 0 }, { 1, 0 } }, false), -1);
    big.interpolate(&a, &b, 0.5);
    QCOMPARE(big.childCount(), 2);
    QVERIFY(near(big.children()[0]->getSegments()[0]->getPoint(), 0, 5));
    QVERIFY(near(big.children()[1]->getSegments()[1]->getPoint(), 10, 25));
}

void TestXPath::splitAt()
{
    XPath x;
    x.addChild(polyline({ { 0, 0 }, { 10, 0 } }, false), -1);
    x.addChild(polyline({ { 0, 5 }, { 10, 5 } }, false), -1);
    // A negative offset counts back from the end of the total length of 20, so -1 is 19, which
    // lies 9 along the second line. The part after the cut is returned and becomes a child of its
    // own. An offset of 25 is past the end and gives null.
    pqPath *after = x.splitAt(-1);
    QVERIFY(after);
    QCOMPARE(x.childCount(), 3);
    QVERIFY(near(x.children()[1]->getSegments().last()->getPoint(), 9, 5));
    QVERIFY(near(after->getSegments()[0]->getPoint(), 9, 5));
    QVERIFY(!x.splitAt(25));
    pqPath *first = x.splitAt(4);
    QVERIFY(near(first->getSegments()[0]->getPoint(), 4, 0));
}

void TestXPath::nearestTieKeepsFirst()
{
    XPath x;
    x.addChild(polyline({ { 0, 0 }, { 10, 0 } }, false), -1);
    x.addChild(polyline({ { 0, 10 }, { 10, 10 } }, false), -1);
    // The point is 5 away from both lines, so a later child replaces the best one only when it is
    // strictly nearer. The location belongs to the caller, who has to release it.
    pqCurveLocation *loc = x.getNearestLocation(pqPoint(5, 5));
    QVERIFY(loc);
    QCOMPARE(loc->getCurve(), x.children()[0]->getCurves()[0]);
    loc->release();
    QVERIFY(near(x.getNearestPoint(pqPoint(5, 8)), 5, 10, 1e-9));
}

void TestXPath::cloneAndSort()
{
    XPath x;
    x.addChild(square(0, 0, 2, true), -1);
    x.addChild(square(10, 10, 5, true), -1);
    XPath *c = x.clone();
    QCOMPARE(c->childCount(), 2);
    QVERIFY(c->children()[0] != x.children()[0]);
    QCOMPARE(c->children()[1]->owner(), c);
    QVERIFY(c->children()[0]->equals(*x.children()[0]));
    // Sorting works on a copy of the list, so the children of c keep their order. PathSort puts
    // the square of side 5 ahead of the one of side 2.
    QVector<pqPath *> sorted = c->children();
    std::sort(sorted.begin(), sorted.end(), PathSort);
    QCOMPARE(sorted.first(), c->children()[1]);
    delete c;
}

void TestXPath::reduceRemovesEmptyChildren()
{
    XPath x;
    x.addChild(polyline({ { 0, 0 }, { 5, 0 }, { 10, 0 } }, false), -1);
    x.reduce(true);
    // The middle point lies on the straight line between its neighbours, so it is taken out and
    // three segments become two.
    QCOMPARE(x.children()[0]->getSegments().size(), 2);
}

void TestXPath::hitTest()
{
    XPath x;
    x.addChild(square(0, 0, 10, true), -1);
    pqHitOpt fill;
    fill.fill = true;
    const pqHitResult inside = x.hitTest(pqPoint(5, 5), pqStyle(), fill);
    // Type 2 is a hit on the fill, which belongs to the compound as a whole, so no single path is
    // named. Type 3 below is a hit on a curve: it names the child, and its point is moved from x =
    // 10.5 onto the edge at x = 10, within the tolerance of 1.
    QCOMPARE(inside.type, 2);
    QCOMPARE(inside.compound, &x);
    QVERIFY(!inside.path);
    QCOMPARE(x.hitTest(pqPoint(15, 5), pqStyle(), fill).type, 0);
    pqHitOpt curves;
    curves.curves = true;
    curves.tolerance = 1;
    const pqHitResult edge = x.hitTest(pqPoint(10.5, 5), pqStyle(), curves);
    QCOMPARE(edge.type, 3);
    QCOMPARE(edge.path, x.children()[0]);
    QVERIFY(near(edge.point, 10, 5, 1e-6));
}

QTEST_APPLESS_MAIN(TestXPath)
#include "tst_xpath.moc"
