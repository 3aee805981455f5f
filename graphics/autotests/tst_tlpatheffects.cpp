// Outline effects of shape paths and curve fitting of engine paths.
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpathfitter.h"
#include "geometry/xpath.h"
#include "geometryfixtures.h"
#include "shapepath/tlpath.h"

#include <QtTest>

namespace {

// Writes each element as its kind number and coordinates: 0 move, 1 line, 2 and 3 the parts of a
// cubic, 4 close. Rounding to two decimals keeps tiny arithmetic differences out of the string
// comparisons.
QString describe(const TLPath &path)
{
    QStringList parts;
    for (const TLPath::TLElement &e : path.elements())
        parts << QStringLiteral("%1(%2,%3)").arg(e.type).arg(qRound(e.x * 100) / 100.0).arg(qRound(e.y * 100) / 100.0);
    return parts.join(QLatin1Char(' '));
}

// Counting CurveToElement gives the number of cubics, as their other two elements have a kind of
// their own.
int countOf(const TLPath &path, int type)
{
    int n = 0;
    for (const TLPath::TLElement &e : path.elements())
        n += e.type == type;
    return n;
}

TLPath openLine(double length)
{
    TLPath p;
    p.moveTo(QPointF(0, 0));
    p.lineTo(length, 0);
    return p;
}

} // namespace

// The effects differ in which side is the source. wavePath() and parallelPath() are called on the
// source and write to the path passed in, while thickPath() and manualPath() are called on the
// target and read the path passed in. The corner, reverse and split calls change the path itself.
// Expected results are mostly written as describe() strings or as element counts that follow from
// length and step.
class TestTLPathEffects : public QObject
{
    Q_OBJECT

private slots:
    void fitReproducesSampledCubic_data();
    void fitReproducesSampledCubic();
    void fitEdgeCases();
    void cornerRoundOfSquare();
    void cornerRoundLeavesShortChildren();
    void cornerRound2_data();
    void cornerRound2();
    void waveCounts();
    void thickPathOfLine();
    void manualPathCounts();
    void parallelOutline_data();
    void parallelOutline();
    void parallelCurveSamples();
    void stepOfZeroOrLessChangesNothing();
    void reverseAndOrientation();
    void splitAtLengths();
};

void TestTLPathEffects::fitReproducesSampledCubic_data()
{
    QTest::addColumn<QVector<double>>("curve");
    QTest::addColumn<double>("tolerance");
    // The eight numbers are x and y of the start, the two control points and the end, all as
    // absolute positions.
    QTest::newRow("arch, tolerance 1") << QVector<double> { 0, 0, 30, 80, 70, 80, 100, 0 } << 1.0;
    QTest::newRow("s-curve, tolerance 2") << QVector<double> { 0, 0, 100, 0, 0, 100, 100, 100 } << 2.0;
    QTest::newRow("loop, tolerance 3") << QVector<double> { 0, 0, 200, 120, -100, 120, 100, 0 } << 3.0;
}

void TestTLPathEffects::fitReproducesSampledCubic()
{
    QFETCH(QVector<double>, curve);
    QFETCH(double, tolerance);
    PathHolder path(new pqPath(nullptr, false));
    QVector<pqPoint> samples;
    // 61 points at equal steps of curve time, both ends included.
    for (int i = 0; i <= 60; ++i) {
        samples << pqCurve::getPoint(curve, i / 60.0);
        path->lineToPt(samples.last());
    }
    QVERIFY(path->simplify(tolerance));
    // Without this, a fit that kept every point would also pass the distance check below.
    QVERIFY(path->getSegments().size() < samples.size() / 2);
    // the fit's error is a squared distance below the integer tolerance
    const double allowed = std::sqrt(double(int(tolerance)));
    for (const pqPoint &p : qAsConst(samples)) {
        pqCurveLocation *nearest = path->getNearestLocation(p);
        QVERIFY(nearest);
        QVERIFY2(nearest->distance() <= allowed + 1e-9, qPrintable(p.toString()));
        // The location belongs to the caller and is given back for every sample.
        nearest->release();
    }
}

void TestTLPathEffects::fitEdgeCases()
{
    PathHolder empty(new pqPath(nullptr, false));
    // No points means nothing to fit and a false result, while a single point counts as success
    // and stays.
    QVERIFY(!empty->simplify(1));
    PathHolder one(polyline({ { 5, 5 } }, false));
    QVERIFY(one->simplify(1));
    QCOMPARE(one->getSegments().size(), 1);

    // below 1 the tolerance is 0: every point stays
    PathHolder zigzag(polyline({ { 0, 0 }, { 10, 5 }, { 20, 0 }, { 30, 5 } }, false));
    QVERIFY(zigzag->simplify(0.5));
    QCOMPARE(zigzag->getSegments().size(), 4);

    PathHolder straight(polyline({ { 0, 0 }, { 10, 0 }, { 20, 0 } }, false));
    QVERIFY(straight->simplify(1));
    // One curve covers all three points, so the middle one goes. The handle's y of 0 keeps that
    // curve on the line.
    QCOMPARE(straight->getSegments().size(), 2);
    QCOMPARE(straight->getSegments().first()->getHandleOut().y, 0.0);

    // duplicates count once, and a closed path starts at its own first point
    PathHolder closed(polyline({ { 0, 0 }, { 0, 0 }, { 50, 0 }, { 50, 50 }, { 0, 50 } }, true));
    pqPathFitter fitter(closed.path);
    // Four distinct points remain of the five, and the closed path adds two more to its list. The
    // fit gives back four segments, without the extra two.
    QCOMPARE(fitter.points().size(), 6);
    const QList<pqSegment *> fitted = fitter.fit(0);
    QCOMPARE(fitted.size(), 4);
    QVERIFY(near(fitted.first()->getPoint(), 0, 0));
    // The fitted segments are in no path, so they are deleted here.
    qDeleteAll(fitted);
}

void TestTLPathEffects::cornerRoundOfSquare()
{
    TLPath square;
    square.addRect(QRectF(0, 0, 100, 100));
    TLPath unchanged = square;
    unchanged.setCornerRound(0);
    QCOMPARE(unchanged.elements().size(), square.elements().size());

    square.setCornerRound(10);
    // Each corner becomes one cubic, and the four shortened sides stay as lines.
    QCOMPARE(countOf(square, TLPath::CurveToElement), 4);
    QCOMPARE(countOf(square, TLPath::LineToElement), 4);
    const QVector<TLPath::TLElement> &els = square.elements();
    for (int i = 1; i < els.size(); ++i) {
        if (els.at(i).type != TLPath::CurveToElement)
            continue;
        // A cubic's start is the element before it. Its control points and end follow at i, i + 1
        // and i + 2, which is why all four are read from neighbouring indexes.
        const QPointF from(els.at(i - 1).x, els.at(i - 1).y);
        const QPointF c1(els.at(i).x, els.at(i).y);
        const QPointF c2(els.at(i + 1).x, els.at(i + 1).y);
        const QPointF to(els.at(i + 2).x, els.at(i + 2).y);
        // With radius 10 each control point lies 6.72 from its cut point. setCornerRound2() uses
        // 5.52 for the same corner, so the two calls do not give the same curve.
        QVERIFY2(qAbs(QLineF(from, c1).length() - 6.72) < 1e-9, qPrintable(describe(square)));
        QVERIFY2(qAbs(QLineF(to, c2).length() - 6.72) < 1e-9, qPrintable(describe(square)));
        // from 10 before the corner to 10 after it: the cut points lie 10 from a side's end
        const bool onSide = [](const QPointF &p) {
            // A cut point such as (90, 0) has one coordinate on a side of the square and the other
            // 10 short of a corner.
            auto edge = [](double v) { return qAbs(v) < 1e-9 || qAbs(v - 100) < 1e-9; };
            auto cut = [](double v) { return qAbs(v - 10) < 1e-9 || qAbs(v - 90) < 1e-9; };
            return (edge(p.x()) && cut(p.y())) || (edge(p.y()) && cut(p.x()));
        }(from);
        QVERIFY2(onSide, qPrintable(describe(square)));
    }
}

void TestTLPathEffects::cornerRoundLeavesShortChildren()
{
    TLPath two;
    two.moveTo(QPointF(0, 0));
    two.lineTo(50, 0);
    two.setCornerRound(10);
    // Two points have no corner between them, so nothing may change.
    QCOMPARE(two.elementCount(), 2);
    QCOMPARE(two.elementAt(1).x, 50.0);

    // an open polyline whose first line is shorter than the radius starts its rounding at the first point
    TLPath polylinePath;
    polylinePath.moveTo(QPointF(0, 0));
    polylinePath.lineTo(5, 0);
    polylinePath.lineTo(5, 100);
    polylinePath.setCornerRound(10);
    QCOMPARE(polylinePath.elementAt(0).type, int(TLPath::MoveToElement));
    QCOMPARE(polylinePath.elementAt(1).type, int(TLPath::CurveToElement));
    QCOMPARE(QPointF(polylinePath.elementAt(0).x, polylinePath.elementAt(0).y), QPointF(0, 0));
}

void TestTLPathEffects::cornerRound2_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("expected");
    // The corner at (100, 0) is cut 10 before, at (90, 0), and 10 after, at (100, 10). The control
    // points lie 5.52 from the cuts towards the corner: 90 + 5.52 = 95.52 and 10 - 5.52 = 4.48.
    QTest::newRow("open polyline") << "M 0 0 L 100 0 L 100 100" << 10.0
                                   << "0(0,0) 1(90,0) 2(95.52,0) 3(100,4.48) 3(100,10) 1(100,100)";
    // The start corner is rounded too, so the outline begins at (10, 0) and the last curve and the
    // close return there.
    QTest::newRow("closed square") << "M 0 0 L 100 0 L 100 100 L 0 100 Z" << 10.0
                                   << "0(10,0) 1(90,0) 2(95.52,0) 3(100,4.48) 3(100,10) 1(100,90) 2(100,95.52) "
                                      "3(95.52,100) 3(90,100) 1(10,100) 2(4.48,100) 3(0,95.52) 3(0,90) 1(0,10) "
                                      "2(0,4.48) 3(4.48,0) 3(10,0) 4(10,0)";
    // The line of 3 is too short for a radius of 10. The corner is cut at 1 instead, a third of
    // that line, giving (2, 0) and (3, 1).
    QTest::newRow("short first line") << "M 0 0 L 3 0 L 3 100" << 10.0
                                      << "0(0,0) 1(2,0) 2(2.55,0) 3(3,0.45) 3(3,1) 1(3,100)";
    QTest::newRow("collinear lines") << "M 0 0 L 50 0 L 100 0" << 10.0 << "0(0,0) 1(50,0) 1(100,0)";
    // Lines that run straight on or straight back form no corner that could be rounded, so both
    // keep their plain points.
    QTest::newRow("line turning straight back") << "M 0 0 L 50 0 L 10 0" << 10.0 << "0(0,0) 1(50,0) 1(10,0)";
    // A radius between 0 and 1 still puts in a curve, but it collapses onto the corner. Only with
    // 0 does the list stay as it was.
    QTest::newRow("radius below one") << "M 0 0 L 100 0 L 100 100" << 0.5
                                      << "0(0,0) 1(100,0) 2(100,0) 3(100,0) 3(100,0) 1(100,100)";
    QTest::newRow("radius zero") << "M 0 0 L 100 0 L 100 100" << 0.0 << "0(0,0) 1(100,0) 1(100,100)";
    // The leading line is read as the move, so the result equals that of the first row.
    QTest::newRow("list starting with a line")
        << "L 0 0 L 100 0 L 100 100" << 10.0 << "0(0,0) 1(90,0) 2(95.52,0) 3(100,4.48) 3(100,10) 1(100,100)";
}

void TestTLPathEffects::cornerRound2()
{
    QFETCH(QString, source);
    QFETCH(double, radius);
    QFETCH(QString, expected);
    TLPath path;
    path.tlpathFromSvgPath2(source);
    path.setCornerRound2(radius);
    QCOMPARE(describe(path), expected);
}

void TestTLPathEffects::waveCounts()
{
    // kind 1 on a straight line of 100 with step 25: a move and two cubics per step, peaks on one side
    TLPath line = openLine(100);
    TLPath out;
    line.wavePath(out, 1, 25, 5, 0.5);
    // 100 / 25 gives four steps, so 4 * 2 cubics of three elements each follow the move.
    QCOMPARE(out.elementCount(), 1 + 8 * 3);
    // Elements 1 to 3 are the first cubic, so 3 is its end point, a peak. With six elements to a
    // step, the next peaks are at 9, 15 and 21. Negative y is upwards on screen.
    for (int i = 3; i < out.elementCount(); i += 6)
        QCOMPARE(out.elementAt(i).y, -5.0);

    // amplitude -1 is half the step
    TLPath zig;
    openLine(100).wavePath(zig, 3, 20, -1, 0);
    // Half of 20 is 10, and kind 3 switches sides from one point to the next.
    QCOMPARE(zig.elementAt(1).y, 10.0);
    QCOMPARE(zig.elementAt(2).y, -10.0);

    // a closed path of length 100 with step 30 and kind 0 gets an even count: 4 cubics
    TLPath square;
    // The perimeter is 4 * 25 = 100, which holds about 3.3 steps of 30.
    square.addRect(QRectF(0, 0, 25, 25));
    TLPath wave;
    square.wavePath(wave, 0, 30, 3, 0.5);
    QCOMPARE(countOf(wave, TLPath::CurveToElement), 4);
    QCOMPARE(wave.elements().constLast().type, int(TLPath::CloseElement));

    // an unknown kind appends the move element only (closing a lone move adds nothing)
    TLPath other;
    square.wavePath(other, 7, 30, 3, 0.5);
    QCOMPARE(countOf(other, TLPath::MoveToElement), 1);
    QCOMPARE(countOf(other, TLPath::CurveToElement) + countOf(other, TLPath::LineToElement), 0);

    // a second closed subpath does not reuse the first one's closing control point
    TLPath twoSquares;
    twoSquares.addRect(QRectF(0, 0, 10, 10));
    twoSquares.addRect(QRectF(100, 100, 5, 5));
    TLPath waves;
    twoSquares.wavePath(waves, 0, 100, 3, 0.5);
    const QVector<TLPath::TLElement> &els = waves.elements();
    // Searches from the back, so the index is that of the last subpath's move. The check for more
    // than 0 makes sure that another subpath comes before it.
    const int secondMove = [&] {
        for (int i = els.size() - 1; i >= 0; --i)
            if (els.at(i).type == TLPath::MoveToElement)
                return i;
        return -1;
    }();
    QVERIFY(secondMove > 0);
    // Two places after the move is the first cubic's second control point. Near x = 100 it belongs
    // to the second square; one taken over from the first would lie near 0 to 10.
    QVERIFY(els.at(secondMove + 2).x >= 99);
}

void TestTLPathEffects::thickPathOfLine()
{
    TLPath line = openLine(100);
    TLPath thick;
    // 10 is the thickness at the start, 0 the one at the end and 5 the step, so the outline
    // narrows to a point.
    thick.thickPath(line, 10, 0, 5);
    QCOMPARE(countOf(thick, TLPath::MoveToElement), 1);
    QCOMPARE(countOf(thick, TLPath::CloseElement), 1);
    // the edges meet at the end: no end cap, the start cap is two cubics
    QCOMPARE(countOf(thick, TLPath::CurveToElement), 2);
    QPainterPath painter;
    thick.toPainterPath(painter);
    QVERIFY(painter.contains(QPointF(50, 0)));
    QVERIFY(!painter.contains(QPointF(50, 8)));
    // The start cap bulges out to the left of the line's first point at x = 0.
    QVERIFY(painter.boundingRect().left() < -5);

    // only the first subpath is used
    TLPath two = openLine(100);
    two.moveTo(QPointF(0, 500));
    two.lineTo(100, 500);
    TLPath thickTwo;
    thickTwo.thickPath(two, 10, 5, 5);
    QPainterPath painterTwo;
    thickTwo.toPainterPath(painterTwo);
    // Had the second line been used, the bounds would reach down to about 500.
    QVERIFY(painterTwo.boundingRect().bottom() < 100);
}

void TestTLPathEffects::manualPathCounts()
{
    TLPath square;
    square.addRect(QRectF(0, 0, 100, 100));
    TLPath drawn;
    drawn.manualPath(square, 3, 5);
    // The perimeter of 400 in steps of 5 gives 80 points. The first is the move, 79 are lines, and
    // the close adds the line back to the start.
    QCOMPARE(countOf(drawn, TLPath::LineToElement), 79 + 1);
    QCOMPARE(drawn.elements().constLast().type, int(TLPath::CloseElement));
    TLPath again;
    again.manualPath(square, 3, 5);
    // The hand-drawn displacement has to be repeatable: the same source and values give the same
    // outline on each call.
    QCOMPARE(describe(again), describe(drawn));

    TLPath shortLine = openLine(10);
    TLPath drawnLine;
    drawnLine.manualPath(shortLine, 3, 10);
    // A line no longer than one step has no point between its ends, and the ends themselves are
    // not displaced.
    QCOMPARE(describe(drawnLine), QStringLiteral("0(0,0) 1(10,0)"));

    TLPath empty;
    TLPath kept = openLine(20);
    kept.manualPath(empty, 3, 5);
    // An empty source leaves the target with the elements it had.
    QCOMPARE(kept.elementCount(), 2);
}

void TestTLPathEffects::parallelOutline_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("expected");
    // For a line going right, a positive distance lies above it on screen, at negative y.
    QTest::newRow("line") << "M 0 0 L 100 0" << 10.0 << "0(0,-10) 1(100,-10)";
    QTest::newRow("line, other side") << "M 0 0 L 100 0" << -10.0 << "0(0,10) 1(100,10)";
    // The shifted lines y = -10 and x = 110 are extended until they meet at (110, -10).
    QTest::newRow("mitre where the path turns away")
        << "M 0 0 L 100 0 L 100 100" << 10.0 << "0(0,-10) 1(110,-10) 1(110,100)";
    // On the inner side the shifted lines y = 10 and x = 90 cross, and both are cut at (90, 10).
    QTest::newRow("crossing where the path turns in")
        << "M 0 0 L 100 0 L 100 100" << -10.0 << "0(0,10) 1(90,10) 1(90,100)";
    // Here a mitre would stick out far. Instead both shifted lines run on by 10 past the corner
    // and their ends are joined: the first from x = 100 to 110, the second from about (101, 9.95)
    // back to (110.95, 8.96).
    QTest::newRow("too sharp for a mitre")
        << "M 0 0 L 100 0 L 0 10" << 10.0 << "0(0,-10) 1(110,-10) 1(110.95,8.96) 1(1,19.95)";
    QTest::newRow("doubling back") << "M 0 0 L 100 0 L 50 0" << 10.0 << "0(0,-10) 1(110,-10) 1(110,10) 1(50,10)";
    // The start corner gets a mitre like the other three, so the outline begins at (-10, -10)
    // instead of at a plain offset of the first point.
    QTest::newRow("closed square") << "M 0 0 L 100 0 L 100 100 L 0 100 Z" << 10.0
                                   << "0(-10,-10) 1(110,-10) 1(110,110) 1(-10,110) 1(-10,-10) 4(-10,-10)";
    QTest::newRow("distance zero copies") << "M 0 0 L 100 0 L 100 100" << 0.0 << "0(0,0) 1(100,0) 1(100,100)";
    QTest::newRow("list starting with a line") << "L 0 0 L 100 0" << 10.0 << "0(0,-10) 1(100,-10)";
}

void TestTLPathEffects::parallelOutline()
{
    QFETCH(QString, source);
    QFETCH(double, distance);
    QFETCH(QString, expected);
    TLPath path;
    path.tlpathFromSvgPath2(source);
    TLPath result;
    // The step of 5 leaves no trace in the expected strings, because straight lines are shifted
    // whole and only curves are sampled.
    path.parallelPath(result, distance, 5);
    QCOMPARE(describe(result), expected);
}

void TestTLPathEffects::parallelCurveSamples()
{
    // a curve alone: the tangent offset of its start, a second move at the first sample, then samples
    TLPath arc;
    arc.tlpathFromSvgPath2(QStringLiteral("M 0 0 C 0 -55 45 -100 100 -100"));
    TLPath result;
    arc.parallelPath(result, 10, 10);
    QCOMPARE(countOf(result, TLPath::MoveToElement), 2);
    QVERIFY(result.elementCount() > 10);
    // every sample lies 10 from the curve
    XPath xpath;
    // The engine path is used as the measure, since it can find the nearest point on a curve.
    arc.toXPath(xpath, 0);
    for (int i = 1; i < result.elementCount(); ++i) {
        const pqPoint p(result.elementAt(i).x, result.elementAt(i).y);
        pqCurveLocation *nearest = xpath.getNearestLocation(p);
        // The distance is read before the release, after which the location may be gone.
        const double distance = nearest->distance();
        nearest->release();
        QVERIFY2(qAbs(distance - 10) < 0.01, qPrintable(p.toString()));
    }
    // a line followed by a curve that turns in, and a closed outline of curves, end
    TLPath mixed;
    mixed.tlpathFromSvgPath2(QStringLiteral("M 0 0 L 100 0 C 150 0 150 100 100 100 L 0 100 Z"));
    // With both signs the curve lies once on the outer and once on the inner side of the join.
    for (double d : { 10.0, -10.0 }) {
        TLPath out;
        mixed.parallelPath(out, d, 4);
        QVERIFY(out.elementCount() > 5);
        QCOMPARE(out.elements().constLast().type, int(TLPath::CloseElement));
    }
    TLPath circle;
    circle.ellipse(QRectF(0, 0, 100, 100));
    TLPath ring;
    circle.parallelPath(ring, -10, 5);
    QVERIFY(ring.elementCount() > 20);
}

void TestTLPathEffects::stepOfZeroOrLessChangesNothing()
{
    TLPath square;
    square.addRect(QRectF(0, 0, 100, 100));
    const QString before = describe(square);
    // NaN is false in every ordering comparison, so a guard written as step <= 0 would let it
    // through.
    for (double step : { 0.0, -5.0, qQNaN() }) {
        TLPath out;
        square.wavePath(out, 0, step, 3, 0.5);
        QVERIFY(out.isEmpty());
        // The target starts with two elements, so a count of 2 shows that it was neither cleared
        // nor added to.
        TLPath thick = openLine(10);
        thick.thickPath(square, 5, 5, step);
        QCOMPARE(thick.elementCount(), 2);
        TLPath drawn = openLine(10);
        drawn.manualPath(square, 3, step);
        QCOMPARE(drawn.elementCount(), 2);
        TLPath parallel = openLine(10);
        square.parallelPath(parallel, 5, step);
        QCOMPARE(parallel.elementCount(), 2);
    }
    QCOMPARE(describe(square), before);
}

void TestTLPathEffects::reverseAndOrientation()
{
    TLPath poly;
    poly.tlpathFromSvgPath2(QStringLiteral("M 0 0 L 10 0 L 10 10"));
    poly.reverse();
    QCOMPARE(describe(poly), QStringLiteral("0(10,10) 1(10,0) 1(0,0)"));
    TLPath cubic;
    cubic.tlpathFromSvgPath2(QStringLiteral("M 0 0 C 10 0 20 10 30 10"));
    cubic.reverse();
    // The control points change places, and the kinds go by the new position: the former second
    // control point now opens the cubic as 2.
    QCOMPARE(describe(cubic), QStringLiteral("0(30,10) 2(20,10) 3(10,0) 3(0,0)"));

    TLPath nested;
    nested.addRect(QRectF(0, 0, 100, 100));
    nested.addRect(QRectF(20, 20, 10, 10));
    // Both rectangles run the same way round, which does not count as even-odd. Reversing the
    // inner one below makes it so.
    QVERIFY(!nested.isEvenOdd());
    TLPath inner;
    inner.addRect(QRectF(20, 20, 10, 10));
    inner.reverse();
    TLPath mixed;
    mixed.addRect(QRectF(0, 0, 100, 100));
    // Not joining keeps the inner rectangle as a subpath of its own.
    mixed.addPath(inner, false);
    QVERIFY(mixed.isEvenOdd());
    QVERIFY(mixed.isClockWise() != inner.isClockWise());

    // the oriented subpaths replace the list instead of following it
    TLPath twice = nested;
    twice.evenOdd();
    // Two rectangles mean two moves; results added behind the old list would make four.
    QCOMPARE(countOf(twice, TLPath::MoveToElement), 2);
}

void TestTLPathEffects::splitAtLengths()
{
    TLPath line = openLine(100);
    // A cut of 0.05 at the start is refused and leaves the line whole, as the next call still
    // finds it ending at 100.
    QVERIFY(!line.splitAt(0.05, 20));
    QVERIFY(line.splitAt(10, 0));
    QCOMPARE(describe(line), QStringLiteral("0(10,0) 1(100,0)"));
    TLPath cut = openLine(100);
    QVERIFY(cut.splitAt(10, 20));
    // The second value is a length taken off the end, not a position: 100 - 20 = 80.
    QCOMPARE(describe(cut), QStringLiteral("0(10,0) 1(80,0)"));
}

// Starts the tests with a QCoreApplication but no GUI application.
QTEST_GUILESS_MAIN(TestTLPathEffects)
#include "tst_tlpatheffects.moc"
