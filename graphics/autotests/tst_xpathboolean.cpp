// Boolean operations and crossings of compound paths, with areas checked by shapely.
#include "geometry/pqcurvelocation.h"
#include "geometry/xpath.h"
#include "geometryfixtures.h"
#include "shapepath/tlpath.h"
#include "testsupport/pathbooleanfuzzcase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Ring = QVector<pqPoint>;
using Shape = QVector<Ring>;

} // namespace

// The macro has to stand outside any named or unnamed namespace, so the unnamed one is closed
// before it and opened again after it. It lets a Shape be a column of test data.
Q_DECLARE_METATYPE(Shape)

namespace {

// Only the four corners are listed, clockwise with y pointing down. The first is not repeated at
// the end; toXPath closes the outline with setClosed.
Ring rect(double x, double y, double w, double h) { return { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } }; }

// The caller owns the returned compound and deletes it.
XPath *toXPath(const Shape &shape)
{
    XPath *x = new XPath;
    for (const Ring &r : shape) {
        pqPath *p = new pqPath(nullptr, false);
        for (const pqPoint &pt : r)
            p->lineToPt(pt);
        p->setClosed(true);
        x->addChild(p, -1);
    }
    return x;
}

// The result's outlines as point rings, flattened where they hold curves.
QJsonArray ringsOf(XPath *x)
{
    // A null result gives an empty list, which the script turns into an empty region of area 0, so
    // an operation that returns nothing can still be compared.
    QJsonArray rings;
    if (!x)
        return rings;
    // Flattening changes the outlines in place, so it is done on a clone and the result passed in
    // keeps its curves. Rings of fewer than three points are left out below, since they have no
    // area and shapely cannot build a polygon from them.
    XPath *flat = x->clone();
    flat->flatten(0.001);
    for (pqPath *p : flat->children()) {
        QJsonArray ring;
        for (pqSegment *s : p->getSegments())
            ring.append(QJsonArray { s->getPoint().x, s->getPoint().y });
        if (ring.size() >= 3)
            rings.append(ring);
    }
    delete flat;
    return rings;
}

// The operands are written from the test's own numbers and not read back from an XPath, so the
// expected areas do not depend on the code under test.
QJsonArray ringsOf(const Shape &shape)
{
    QJsonArray rings;
    for (const Ring &r : shape) {
        QJsonArray ring;
        for (const pqPoint &p : r)
            ring.append(QJsonArray { p.x, p.y });
        rings.append(ring);
    }
    return rings;
}

// Each region is the even-odd fill of its rings, so nested rings are holes.
const char *s_areaScript = R"PY(
import json, sys
from shapely.geometry import Polygon
from shapely.validation import make_valid
def region(rings):
    r = Polygon()
    for ring in rings:
        r = r.symmetric_difference(make_valid(Polygon(ring)))
    return r
ops = {"union": lambda a, b: a.union(b), "intersection": lambda a, b: a.intersection(b),
       "difference": lambda a, b: a.difference(b), "exclusion": lambda a, b: a.symmetric_difference(b)}
out = []
for case in json.load(open(sys.argv[1])):
    a, b = region(case["a"]), region(case["b"])
    out.append([ops[case["op"]](a, b).area, region(case["result"]).area])
print(json.dumps(out))
)PY";

} // namespace

// Results of operations are new XPath objects that the tests delete. Lists of crossing locations
// are handed back through XPath::releaseLocations instead.
class TestXPathBoolean : public QObject
{
    Q_OBJECT

private slots:
    void areasAgreeWithShapely();
    void resultShapes_data();
    void resultShapes();
    void crossingsOfTwoSquares();
    void crossingsOfCircleAndLine();
    void crossingsOfTwoCubics();
    void selfIntersectingCubicHasOnePair();
    void overlapsAndTouches();
    void degenerateCurvesEnd_data();
    void degenerateCurvesEnd();
    void openPathAgainstSquare();
    void resolveFigureEight();
    void resolvedLoopAreas_data();
    void resolvedLoopAreas();
    void resolvedCorners_data();
    void resolvedCorners();
    void shapePathCombination();
};

void TestXPathBoolean::areasAgreeWithShapely()
{
    // The areas need an outside program, so the test is skipped where Python or its shapely module
    // is missing. Importing the module in a process of its own tells the two cases apart.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 is not installed");
    if (QProcess::execute(
            QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral("import shapely") })
        != 0)
        QSKIP("python3-shapely is not installed");

    // For the overlapping pair below the shared part is 50 by 70, or 3500. The union is then
    // 16500, the difference 6500 and the exclusion 13000. In the nested pair the ring of 30 by 30
    // is a hole, so that operand covers 9100.
    const Shape square { rect(0, 0, 100, 100) };
    const QVector<QPair<QString, QPair<Shape, Shape>>> pairs {
        { "overlapping", { square, { rect(50, 30, 100, 100) } } },
        { "disjoint", { square, { rect(200, 0, 50, 50) } } },
        { "nested hole", { { rect(0, 0, 100, 100), rect(20, 20, 30, 30) }, { rect(40, 40, 80, 20) } } },
        { "covering", { square, { rect(-10, -10, 120, 120) } } },
        { "inside", { square, { rect(25, 25, 50, 50) } } },
        { "touching edge", { square, { rect(100, 20, 50, 50) } } },
        { "touching corner", { square, { rect(100, 100, 50, 50) } } },
        { "identical", { square, square } },
        { "shared edge inside", { square, { rect(0, 0, 50, 100) } } },
        { "triangle", { square, { { { 50, -20 }, { 130, 50 }, { 50, 120 } } } } },
        { "concave", { { { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 50, 40 }, { 0, 100 } } }, { rect(20, 30, 60, 20) } } },
    };
    QJsonArray cases;
    QStringList names;
    // Copies the rings of a result into the JSON and then deletes the result, so it must not be
    // used after the call. Cases and names grow together, which lets an index into the areas that
    // come back find its name.
    auto add = [&](const QString &name, const Shape &a, const Shape &b, const char *op, XPath *result) {
        cases.append(QJsonObject { { "a", ringsOf(a) }, { "b", ringsOf(b) }, { "op", QString::fromLatin1(op) },
            { "result", ringsOf(result) } });
        names << name + QLatin1Char(' ') + QLatin1String(op);
        delete result;
    };
    for (const auto &pair : pairs) {
        // The same two operands go through all the operations in turn and are deleted only at the
        // end, so an operation that changed one of them would show up as wrong areas in the cases
        // after it.
        XPath *a = toXPath(pair.second.first);
        XPath *b = toXPath(pair.second.second);
        add(pair.first, pair.second.first, pair.second.second, "union", a->unite(b));
        add(pair.first, pair.second.first, pair.second.second, "intersection", a->intersect(b));
        add(pair.first, pair.second.first, pair.second.second, "difference", a->subtract(b));
        add(pair.first, pair.second.first, pair.second.second, "exclusion", a->exclude(b));
        // Dividing gives two compounds, first the part of a outside b and then the part inside.
        // They are checked as a difference and an intersection, which makes six cases for each
        // pair.
        const QList<XPath *> divided = a->divide(b);
        QCOMPARE(divided.size(), 2);
        add(pair.first + " divided", pair.second.first, pair.second.second, "difference", divided[0]);
        add(pair.first + " divided", pair.second.first, pair.second.second, "intersection", divided[1]);
        delete a;
        delete b;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile input(dir.filePath(QStringLiteral("cases.json")));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(QJsonDocument(cases).toJson());
    // Closing writes out what is still buffered. Without it Python could read a file that is cut
    // short.
    input.close();
    QFile script(dir.filePath(QStringLiteral("areas.py")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(s_areaScript);
    script.close();
    QProcess python;
    // All cases go to a single process, so Python and shapely are loaded once. A start that fails
    // or a run of more than a minute ends the test at the next line.
    python.start(QStringLiteral("/usr/bin/python3"), { script.fileName(), input.fileName() });
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonArray areas = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // Each entry holds the expected area and the area of the result, in that order. The counts
    // have to match before the loop may use the same index for the names; output that cannot be
    // parsed gives an empty array and fails here.
    QCOMPARE(areas.size(), cases.size());
    QStringList wrong;
    for (int i = 0; i < areas.size(); ++i) {
        const double expected = areas[i].toArray()[0].toDouble();
        const double got = areas[i].toArray()[1].toDouble();
        // Written as a negated comparison so that NaN, for which <= is false, would also count as
        // wrong. Mismatches are collected, so one run names all the failing cases.
        if (!(std::abs(expected - got) <= 1e-6))
            wrong << QStringLiteral("%1: expected %2, got %3").arg(names[i]).arg(expected).arg(got);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestXPathBoolean::resultShapes_data()
{
    QTest::addColumn<Shape>("a");
    QTest::addColumn<Shape>("b");
    // The number is passed straight to computeBoolean; going by the rows, 1 is intersection, 2
    // union, 3 difference and 4 exclusion. The children column counts outlines, so a square with a
    // hole counts as 2 and an empty result as 0.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("children");
    const Shape square { rect(0, 0, 100, 100) };
    QTest::newRow("union of overlapping squares is one outline")
        << square << Shape { rect(50, 50, 100, 100) } << 2 << 1;
    QTest::newRow("union of disjoint squares") << square << Shape { rect(200, 0, 10, 10) } << 2 << 2;
    QTest::newRow("intersection of disjoint squares") << square << Shape { rect(200, 0, 10, 10) } << 1 << 0;
    QTest::newRow("difference with an inner square leaves a hole")
        << square << Shape { rect(20, 20, 10, 10) } << 3 << 2;
    QTest::newRow("difference with a covering square") << square << Shape { rect(-5, -5, 110, 110) } << 3 << 0;
    QTest::newRow("union of identical squares") << square << square << 2 << 1;
    QTest::newRow("intersection of identical squares") << square << square << 1 << 1;
    QTest::newRow("difference of identical squares") << square << square << 3 << 0;
    QTest::newRow("exclusion of identical squares") << square << square << 4 << 0;
}

void TestXPathBoolean::resultShapes()
{
    QFETCH(Shape, a);
    QFETCH(Shape, b);
    QFETCH(int, op);
    QFETCH(int, children);
    XPath *pa = toXPath(a);
    XPath *pb = toXPath(b);
    XPath *result = XPath::computeBoolean(pa, pb, op);
    // An empty result is a compound without children and not a null pointer, so the rows expecting
    // 0 pass through here as well.
    QVERIFY(result);
    QCOMPARE(result->childCount(), children);
    // The direction follows the place in the list and not the role: the second outline is
    // anticlockwise both as a hole and as the separate square in the union of disjoint ones.
    if (children > 0)
        QVERIFY(result->getFirstChild()->isClockwise());
    if (children > 1)
        QVERIFY(!result->children().at(1)->isClockwise());
    delete result;
    // the operands stay as they were
    QCOMPARE(pa->childCount(), a.size());
    QCOMPARE(pa->getFirstChild()->getSegments().size(), a.first().size());
    delete pa;
    delete pb;
}

void TestXPathBoolean::crossingsOfTwoSquares()
{
    XPath *a = toXPath({ rect(0, 0, 100, 100) });
    XPath *b = toXPath({ rect(50, 30, 100, 40) });
    // The second square reaches from x = 50 to 150 and y = 30 to 70, so only its top and bottom
    // sides cross the first one, both on the side at x = 100.
    const QList<pqCurveLocation *> crossings = a->getCrossings(b);
    QCOMPARE(crossings.size(), 2);
    QVector<pqPoint> points;
    for (pqCurveLocation *l : crossings) {
        QVERIFY(l->intersection);
        // A crossing is a pair of locations, one on each path, that point at each other. The list
        // holds one of each pair; the other is reached through intersection.
        QCOMPARE(l->intersection->intersection, l);
        QVERIFY(l->getPoint().isClose(l->intersection->getPoint(), 2e-7));
        points << l->getPoint();
    }
    // Sorted by y because the order in which crossings are found is not part of what is checked.
    std::sort(points.begin(), points.end(), [](const pqPoint &p, const pqPoint &q) { return p.y < q.y; });
    QVERIFY(near(points[0], 100, 30, 2e-7));
    QVERIFY(near(points[1], 100, 70, 2e-7));
    // Released before the paths are deleted, while the curves named by the locations still exist.
    XPath::releaseLocations(crossings);
    delete a;
    delete b;
}

void TestXPathBoolean::crossingsOfCircleAndLine()
{
    XPath *circle = new XPath;
    pqPath *c = new pqPath(nullptr, false);
    c->ellipse(pqRect(-50, -50, 100, 100));
    circle->addChild(c, -1);
    XPath *line = new XPath;
    // The circle has radius 50 about the origin, so at y = 30 it is crossed at x = -40 and x = 40,
    // from 30² + 40² = 50².
    line->addChild(polyline({ { -80, 30 }, { 80, 30 } }, false), -1);
    const QList<pqCurveLocation *> crossings = circle->getCrossings(line);
    QCOMPARE(crossings.size(), 2);
    for (pqCurveLocation *l : crossings) {
        const pqPoint p = l->getPoint();
        QVERIFY2(std::abs(p.y - 30) <= 2e-7, qPrintable(p.toString()));
        // a cubic circle is round to about 3e-4 of its radius
        QVERIFY2(std::abs(std::abs(p.x) - 40) < 0.05, qPrintable(p.toString()));
        // the point lies on both outlines at the reported times
        const pqPoint onCircle = l->getCurve()->getPointAtTime(l->getTime());
        // The partner location carries the curve and the time on the line, while the location
        // itself carries those on the circle. Both must lead to the same point.
        const pqPoint onLine = l->intersection->getCurve()->getPointAtTime(l->intersection->getTime());
        QVERIFY(onCircle.isClose(p, 2e-7));
        QVERIFY(onLine.isClose(p, 2e-7));
    }
    XPath::releaseLocations(crossings);
    delete circle;
    delete line;
}

void TestXPathBoolean::crossingsOfTwoCubics()
{
    // Eight numbers make a cubic: start, first handle, second handle and end, each as x and y. The
    // handles are absolute positions, not offsets from the ends.
    const QVector<double> v1 { 0, 0, 30, 120, 70, -120, 100, 0 };
    const QVector<double> v2 { 0, 40, 40, -60, 60, 140, 100, -40 };
    pqCurve *c1 = new pqCurve(v1, nullptr);
    pqCurve *c2 = new pqCurve(v2, nullptr);
    QList<pqCurveLocation *> locations;
    opParam param;
    pqCurve::getIntersections(v1, v2, c1, c2, locations, param);

    // an independent count: sign changes of the distance between dense samples of the two curves
    int expected = 0;
    QPolygonF poly1, poly2;
    // Each curve becomes 2000 short chords, and every chord of one is tested against every chord
    // of the other, without using the intersection code being checked.
    for (int i = 0; i <= 2000; ++i) {
        poly1 << pqCurve::getPoint(v1, i / 2000.0).toPt();
        poly2 << pqCurve::getPoint(v2, i / 2000.0).toPt();
    }
    for (int i = 0; i + 1 < poly1.size(); ++i) {
        for (int j = 0; j + 1 < poly2.size(); ++j) {
            QPointF hit;
            if (QLineF(poly1[i], poly1[i + 1]).intersects(QLineF(poly2[j], poly2[j + 1]), &hit)
                == QLineF::BoundedIntersection)
                ++expected;
        }
    }
    // Makes sure that the sampling found a case worth testing; otherwise two counts of zero could
    // agree.
    QVERIFY(expected >= 3);
    QCOMPARE(locations.size(), expected);
    for (pqCurveLocation *l : locations) {
        const pqPoint p1 = pqCurve::getPoint(v1, l->getTime());
        const pqPoint p2 = pqCurve::getPoint(v2, l->intersection->getTime());
        QVERIFY2(p1.isClose(p2, 2e-7), qPrintable(p1.toString() + " " + p2.toString()));
        // The locations in the list lie on the first curve passed in, and their partners give the
        // times on the second.
        QCOMPARE(l->getCurve(), c1);
    }
    XPath::releaseLocations(locations);
    c1->release();
    c2->release();
}

void TestXPathBoolean::selfIntersectingCubicHasOnePair()
{
    // The handles reach past each other, to x = 150 and x = -50, and the curve crosses itself
    // once. It is symmetric about x = 50, so the two times add up to 1: they are about 0.173 and
    // 0.827, and both give a point near (50, 42.9).
    const QVector<double> loop { 0, 0, 150, 100, -50, 100, 100, 0 };
    pqCurve *c = new pqCurve(loop, nullptr);
    const QList<pqCurveLocation *> locations = c->getIntersectionscurve(nullptr);
    QCOMPARE(locations.size(), 1);
    pqCurveLocation *l = locations.first();
    const double t1 = l->getTime();
    const double t2 = l->intersection->getTime();
    // A curve meets itself at every equal pair of times, so the two times must lie clearly apart
    // to count as a real crossing.
    QVERIFY(std::abs(t1 - t2) > 0.1);
    QVERIFY(pqCurve::getPoint(loop, t1).isClose(pqCurve::getPoint(loop, t2), 2e-7));
    XPath::releaseLocations(locations);

    // handles on one side of the chord: no loop
    const QVector<double> arch { 0, 0, 30, 50, 70, 50, 100, 0 };
    pqCurve *d = new pqCurve(arch, nullptr);
    // The curve is passed to itself here, where null was passed above; both ask for crossings of
    // the curve with itself.
    const QList<pqCurveLocation *> none = d->getIntersectionscurve(d);
    QVERIFY(none.isEmpty());
    c->release();
    d->release();
}

void TestXPathBoolean::overlapsAndTouches()
{
    const QVector<double> c { 0, 0, 30, 50, 70, 50, 100, 0 };
    const QVector<double> reversed { 100, 0, 70, 50, 30, 50, 0, 0 };
    // An overlap is given by its two ends, each as the time on the first curve and the time on the
    // second. For the reversed curve the start of one matches the end of the other, hence 0 with 1
    // and 1 with 0.
    QCOMPARE(pqCurve::getOverlaps(c, c), (QVector<QVector<double>> { { 0, 0 }, { 1, 1 } }));
    QCOMPARE(pqCurve::getOverlaps(c, reversed), (QVector<QVector<double>> { { 0, 1 }, { 1, 0 } }));
    // A straight line is a cubic whose handles lie on its ends. The first two lines share only the
    // point x = 50, which is no overlap; the first and third share the stretch from 25 to 50.
    const QVector<double> line1 { 0, 0, 0, 0, 50, 0, 50, 0 };
    const QVector<double> line2 { 50, 0, 50, 0, 100, 0, 100, 0 };
    const QVector<double> line3 { 25, 0, 25, 0, 75, 0, 75, 0 };
    QVERIFY(pqCurve::getOverlaps(line1, line2).isEmpty());
    QCOMPARE(pqCurve::getOverlaps(line1, line3).size(), 2);

    pqCurve *a = new pqCurve(line1, nullptr);
    pqCurve *b = new pqCurve(line2, nullptr);
    opParam param;
    QList<pqCurveLocation *> locations;
    // lines meeting end to end: one end-point pair is no overlap, and parallel chords do not cross
    pqCurve::getIntersections(line1, line2, a, b, locations, param);
    QVERIFY(locations.isEmpty());
    const QVector<double> down { 50, -20, 50, -20, 50, 20, 50, 20 };
    // The upright line passes through (50,0), the very end of the first line, and that still
    // counts as one crossing.
    pqCurve::getIntersections(line1, down, a, b, locations, param);
    QCOMPARE(locations.size(), 1);
    XPath::releaseLocations(locations);
    // Releasing does not empty the list, so it has to be cleared before it is used again.
    // Otherwise it would still hold released locations when the next count is checked.
    locations.clear();
    // a filter that says no adds nothing
    param.filter = [](pqCurveLocation *) { return false; };
    pqCurve::getIntersections(line1, down, a, b, locations, param);
    QVERIFY(locations.isEmpty());
    // neighbours do not report their shared joint
    opParam neighbours;
    // The second line starts at (50,0), where the first one ends. With excludeEnd set that joint
    // is not reported, while the default settings further down report it once.
    neighbours.excludeEnd = true;
    const QVector<double> bend { 50, 0, 50, 0, 50, 50, 50, 50 };
    pqCurve::getIntersections(line1, bend, a, b, locations, neighbours);
    QVERIFY(locations.isEmpty());
    opParam plain;
    pqCurve::getIntersections(line1, bend, a, b, locations, plain);
    QCOMPARE(locations.size(), 1);
    XPath::releaseLocations(locations);
    a->release();
    b->release();

    // The hull of the four distances comes back in two parts. Clipping gives NaN when the hull
    // misses the band altogether, as distances of 5 to 6 miss -1 to 1. The single edge from (0,-2)
    // to (1,2) rises by 4, so it reaches 0 at 0.5.
    QCOMPARE(pqCurve::getConvexHull(0, 1, 1, 0).size(), 2);
    QVERIFY(qIsNaN(pqCurve::clipConvexHull({ { 0, 5 }, { 1, 6 } }, { { 0, 5 }, { 1, 6 } }, -1, 1)));
    QCOMPARE(pqCurve::clipConvexHullPart({ { 0, -2 }, { 1, 2 } }, true, 0), 0.5);
}

void TestXPathBoolean::degenerateCurvesEnd_data()
{
    // Each row is a pair of SVG paths chosen for shapes that leave little to work with: curves
    // without length, edges lying on each other, outlines that turn back or cross themselves.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("zero-length curves") << "M 0 0 C 0 0 0 0 0 0 L 50 0 L 50 50 Z"
                                        << "M 10 10 L 10 10 L 60 10 L 60 60 Z";
    QTest::newRow("collinear handles") << "M 0 0 C 25 0 75 0 100 0 L 100 100 L 0 100 Z"
                                       << "M 50 -50 C 50 0 50 50 50 150 L 150 150 Z";
    QTest::newRow("handles reaching past the ends") << "M 0 0 C -50 0 150 0 100 0 L 100 100 Z"
                                                    << "M 0 50 L 100 50 L 50 -20 Z";
    QTest::newRow("self-intersecting loop") << "M 0 0 C 150 100 -50 100 100 0 Z"
                                            << "M 20 10 L 80 10 L 50 90 Z";
    QTest::newRow("figure eight") << "M 0 0 L 100 100 L 100 0 L 0 100 Z"
                                  << "M 0 0 L 100 100 L 100 0 L 0 100 Z";
    QTest::newRow("a single point") << "M 5 5 L 5 5 Z"
                                    << "M 0 0 L 10 0 L 10 10 Z";
    QTest::newRow("collinear overlapping edges") << "M 0 0 L 100 0 L 100 100 L 0 100 Z"
                                                 << "M 50 0 L 150 0 L 150 100 L 50 100 Z";
    // resolving the first removes overlap segments that a location still names through the curve before them
    QTest::newRow("line folded back along a crossed outline") << "M 0 0 L 100 0 L 0 100 L 5 100 Z M 20 0 L 150 0 L 1 0"
                                                              << "M 20 0 L 150 0 L 1 0";
    QTest::newRow("line folded back along a square, crossed")
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 20 0 L 150 0 L 1 0 M 40 -10 L 60 -10 L 60 10 L 40 10 Z"
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 20 0 L 150 0 L 1 0 M 50 -10 L 50 110";
}

void TestXPathBoolean::degenerateCurvesEnd()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // every operation in both orders, with itself and with nothing, as the fuzz target runs them
    PathBooleanFuzz::run((a + QLatin1Char('\n') + b).toLatin1());
}

void TestXPathBoolean::openPathAgainstSquare()
{
    XPath line;
    line.addChild(polyline({ { -50, 50 }, { 150, 50 } }, false), -1);
    XPath *square = toXPath({ rect(0, 0, 100, 100) });
    // The line is 200 long and half of it lies inside the square, so the intersection is one piece
    // of 100 and the difference two pieces that add up to 100.
    XPath *inside = line.intersect(square);
    QVERIFY(inside);
    QCOMPARE(inside->childCount(), 1);
    QCOMPARE(inside->getFirstChild()->getLength(), 100.0);
    XPath *outside = line.subtract(square);
    QVERIFY(outside);
    QCOMPARE(outside->childCount(), 2);
    QCOMPARE(outside->children().at(0)->getLength() + outside->children().at(1)->getLength(), 100.0);
    // An open line has no area to join to the square, so union and exclusion return null. The
    // intersection and difference above still cut the line.
    QVERIFY(!line.unite(square));
    QVERIFY(!line.exclude(square));
    delete inside;
    delete outside;
    delete square;
}

void TestXPathBoolean::resolveFigureEight()
{
    XPath eight;
    // The two diagonals cross at (50,50), where the outline falls apart into two closed triangles.
    eight.addChild(polyline({ { 0, 0 }, { 100, 100 }, { 100, 0 }, { 0, 100 } }, true), -1);
    eight.resolveCrossings();
    QCOMPARE(eight.childCount(), 2);
    QVERIFY(eight.getFirstChild()->isClockwise());
    for (pqPath *p : eight.children())
        QVERIFY(p->isClosed());
}

void TestXPathBoolean::resolvedLoopAreas_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVector<double>>("areas");
    // a quadrilateral whose last edge crosses its second falls apart into two triangles at (100/21, 2000/21)
    const QString bowTie = QStringLiteral("M 0 0 L 100 0 L 0 100 L 5 100 Z");
    // In ascending order, because the test sorts the areas it finds. The large triangle has base
    // 100 and height 2000/21; the small one has base 5 and height 100/21, which gives 250/21,
    // about 11.9.
    const QVector<double> triangles { 250.0 / 21, 100000.0 / 21 };
    QTest::newRow("bow tie") << bowTie << triangles;
    // the overlap of the line with the base is taken out again, and the segments it divided
    // were removed while the crossing's locations still named them
    QTest::newRow("bow tie with a line folded back along its base")
        << bowTie + QStringLiteral(" M 20 0 L 150 0 L 1 0") << triangles;
    QTest::newRow("bow tie with a line folded back past its corner")
        << bowTie + QStringLiteral(" M 20 0 L 150 0 L 10 0") << triangles;
}

void TestXPathBoolean::resolvedLoopAreas()
{
    QFETCH(QString, path);
    QFETCH(QVector<double>, areas);
    TLPath shape;
    shape.tlpathFromSvgPath2(path);
    XPath x;
    shape.toXPath(x, 0);
    x.resolveCrossings();
    QVector<double> found;
    for (pqPath *p : x.children()) {
        QVERIFY(p->isClosed());
        // The sign of the area only tells the direction, and outlines after the first may run the
        // other way, so sizes are compared without it.
        found << std::abs(p->getArea(false, true));
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), areas.size());
    for (int i = 0; i < areas.size(); ++i)
        QVERIFY2(std::abs(found.at(i) - areas.at(i)) < 1e-6,
            qPrintable(QStringLiteral("loop %1: %2, not %3").arg(i).arg(found.at(i)).arg(areas.at(i))));
}

void TestXPathBoolean::resolvedCorners_data()
{
    // An expected outline is written as corners with spaces between them. A spike crossing the
    // base is part of the outline, so its foot appears twice: 50,0 50,10 50,-10 50,0 goes out to
    // both tips and back.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("outlines");
    // a spike crossing the base of a square, where a line folded back along the base divides it
    // into pieces and takes some of them out again: the crossing stays where the spike is
    QTest::newRow("crossing on a base divided by a folded line")
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 20 0 L 150 0 L 1 0 M 50 -10 L 50 10"
        << QStringList { "0,0 50,0 50,10 50,-10 50,0 100,0 100,100 0,100" };
    // two crossings on one edge; the line lying on the edge between them loses its middle
    // point, so its own crossings move to the edge that joins its ends
    QTest::newRow("two crossings on a base, a line on it between them")
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 20 0 L 50 0 L 80 0 M 35 -10 L 35 10 M 65 -10 L 65 10"
        << QStringList { "0,0 35,0 35,10 35,-10 35,0 65,0 65,10 65,-10 65,0 100,0 100,100 0,100" };
    // the base is two edges; a line along it takes out their shared point, and the edge after
    // it goes with that point while the crossing on it stays
    QTest::newRow("crossings on a base whose middle point is taken out")
        << "M 0 0 L 50 0 L 100 0 L 100 100 L 0 100 Z M 10 0 L 90 0 M 75 -10 L 75 10 M 25 -10 L 25 10"
        << QStringList { "0,0 25,0 25,10 25,-10 25,0 75,0 75,10 75,-10 75,0 100,0 100,100 0,100" };
    // a curve closed by a line whose spikes run back along it: once they are taken out, the two
    // sides of each crossing meet at the one point where the line ends and the curve starts,
    // which is no crossing, and the curve and the line stay one outline
    QTest::newRow("crossing brought to one point by the overlaps taken out")
        << "M 25 75 L 50 25 C 0 0 50 75 0 0 L 100 50 L 50 25 Z" << QStringList { "50,25 0,0" };
    // a triangle lying along two sides of a square, sharing its corner: neither outline runs
    // back along itself, so both keep every corner
    QTest::newRow("outline along two sides of another, sharing a corner")
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 0 50 L 0 0 L 50 0 Z"
        << QStringList { "0,0 0,50 50,0", "0,0 0,100 100,100 100,0" };
    // the same outline without the folded line, where nothing is divided before the crossing
    QTest::newRow("crossing on a base with nothing along it")
        << "M 0 0 L 100 0 L 100 100 L 0 100 Z M 50 -10 L 50 10"
        << QStringList { "0,0 50,0 50,10 50,-10 50,0 100,0 100,100 0,100" };
}

void TestXPathBoolean::resolvedCorners()
{
    QFETCH(QString, path);
    QFETCH(QStringList, outlines);
    TLPath shape;
    shape.tlpathFromSvgPath2(path);
    XPath x;
    shape.toXPath(x, 0);
    x.resolveCrossings();
    // each outline by its corners only (points where it runs on straight are left out), from the
    // least of its rotations either way round, so that the start and the direction do not count
    auto canonical = [](QVector<pqPoint> ring) {
        // The index moves on only when nothing was removed, since a removal brings the next point
        // to the same place. The loop stops at two points, so a ring is not worn away completely.
        for (int i = 0; ring.size() > 2 && i < ring.size();) {
            const pqPoint before = ring.at((i + ring.size() - 1) % ring.size());
            const pqPoint after = ring.at((i + 1) % ring.size());
            const pqPoint d1 = ring.at(i).subtract(before), d2 = after.subtract(ring.at(i));
            // A cross product near zero means the same line, and a positive dot product means the
            // same direction. For 0,0 50,0 100,0 the steps are (50,0) twice, so the middle point
            // goes. At the tip of a spike, as in 50,0 50,10 50,-10, the dot product is -200 and
            // the point stays.
            const bool straightOn = std::abs(d1.x * d2.y - d1.y * d2.x) < 1e-9 && d1.x * d2.x + d1.y * d2.y > 0;
            if (straightOn || d1.isZero())
                ring.remove(i);
            else
                ++i;
        }
        QStringList best;
        // The first pass reads the ring as it is and the second reads it reversed. Each tries
        // every point as the start and keeps the least text, so two rings with the same corners in
        // the same cyclic order end up with the same string.
        for (int turn = 0; turn < 2; ++turn) {
            for (int start = 0; start < ring.size(); ++start) {
                QStringList text;
                for (int k = 0; k < ring.size(); ++k) {
                    const pqPoint p = ring.at((start + k) % ring.size());
                    // rounded, and with no negative zero
                    text << QStringLiteral("%1,%2")
                                .arg(std::round(p.x * 1e6) / 1e6 + 0.0)
                                .arg(std::round(p.y * 1e6) / 1e6 + 0.0);
                }
                if (best.isEmpty() || text.join(' ') < best.join(' '))
                    best = text;
            }
            std::reverse(ring.begin(), ring.end());
        }
        return best.join(' ');
    };
    // Found and expected outlines go through the same function, so a row may list its corners from
    // any start and either way round. The two lists are sorted afterwards, so the order of the
    // outlines does not count either.
    QStringList found, expected;
    for (pqPath *p : x.children()) {
        QVERIFY(p->isClosed());
        QVector<pqPoint> ring;
        for (pqSegment *s : p->getSegments())
            ring << s->getPoint();
        found << canonical(ring);
    }
    for (const QString &outline : qAsConst(outlines)) {
        QVector<pqPoint> ring;
        for (const QString &point : outline.split(' ')) {
            const QStringList xy = point.split(',');
            ring << pqPoint(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
        expected << canonical(ring);
    }
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestXPathBoolean::shapePathCombination()
{
    TLPath a, b;
    a.addRect(QRectF(0, 0, 100, 100));
    b.addRect(QRectF(50, 50, 100, 100));
    // The squares cross at (100,50) and (50,100), and the first of these is chosen. Where there is
    // no crossing the answer is (0,0), which a caller cannot tell from a real crossing at the
    // origin.
    QCOMPARE(a.bestCrossPoint(b), QPointF(100, 50));
    QCOMPARE(a.crossPoints(b).size(), 2);
    TLPath far;
    far.addRect(QRectF(500, 500, 10, 10));
    QCOMPARE(a.bestCrossPoint(far), QPointF(0, 0));

    // unite, intersect and subtract change the path they are called on, so each works on a fresh
    // copy and a stays whole for the checks after it.
    TLPath united = a;
    united.unite(b);
    QPainterPath painter;
    united.toPainterPath(painter);
    QCOMPARE(painter.boundingRect(), QRectF(0, 0, 150, 150));
    TLPath common = a;
    common.intersect(b);
    QPainterPath commonPainter;
    common.toPainterPath(commonPainter);
    QCOMPARE(commonPainter.boundingRect(), QRectF(50, 50, 50, 50));
    TLPath rest = a;
    rest.subtract(b);
    QPainterPath restPainter;
    rest.toPainterPath(restPainter);
    // (75,75) lies in the shared part from 50 to 100 and must be gone; (25,25) belongs to the
    // first square alone and must stay.
    QVERIFY(!restPainter.contains(QPointF(75, 75)));
    QVERIFY(restPainter.contains(QPointF(25, 25)));

    TLPath line;
    line.moveTo(QPointF(-50, 50));
    line.lineTo(150, 50);
    QPointF crossing;
    // The line meets the square at (0,50) and (100,50). It is cut at the first of these and keeps
    // only the part before it, so its second element now ends at the crossing. A path that does
    // not meet the square gives false.
    QVERIFY(line.dividePath(a, crossing, true));
    QCOMPARE(crossing, QPointF(0, 50));
    QCOMPARE(line.elementCount(), 2);
    QCOMPARE(QPointF(line.elementAt(1).x, line.elementAt(1).y), QPointF(0, 50));
    TLPath none = far;
    QVERIFY(!none.dividePath(a, crossing, true));
}

// This main creates a QCoreApplication, which the appless one does not; the test of the areas runs
// other programs through QProcess.
QTEST_GUILESS_MAIN(TestXPathBoolean)
#include "tst_xpathboolean.moc"
