// Where two cubic curves cross or run together, and where one curve crosses itself.
#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqnumeric.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

namespace {

// Distances in the curves' own coordinates are held against the first tolerance, curve times
// between 0 and 1 against the second. The two aren't interchangeable: a gap of 2e-7 in time can be
// a long way on a large curve.
const double kGeomEpsilon = 2e-7;
const double kCurveTimeEpsilon = 4e-7;

// Picks point i (0 to 3) out of the eight values. There is no size check, so a caller must already
// know that the vector is full.
pqPoint pointOf(const QVector<double> &v, int i) { return pqPoint(v[2 * i], v[2 * i + 1]); }

bool straight(const QVector<double> &v)
{
    // The handles go to isStraight relative to their own end points, the first to p1 and the
    // second to p2, while the line is built from absolute points.
    const pqPoint p1 = pointOf(v, 0);
    const pqPoint p2 = pointOf(v, 3);
    return pqCurve::isStraight(pqLine(p1, p2, false), pointOf(v, 1).subtract(p1), pointOf(v, 2).subtract(p2));
}

// The range of the end points and of the points three quarters of the way toward each handle.
void estimatedRange(const QVector<double> &v, int axis, double &mn, double &mx)
{
    // A cubic doesn't reach its handles, so using them directly would give too wide a range. The
    // values 0, 4, 4, 0 give 0 to 3 here, and 3 is just what that curve reaches at t = 0.5.
    const double a = v[axis];
    const double b = (v[axis] + 3 * v[2 + axis]) / 4;
    const double c = (3 * v[4 + axis] + v[6 + axis]) / 4;
    const double d = v[6 + axis];
    mn = std::min({ a, b, c, d });
    mx = std::max({ a, b, c, d });
}

} // namespace

// Tries the cheap and special cases first: a self test, a range test on each axis, overlaps, then
// the routine that suits the straightness of both curves. Findings are appended to locations, and
// the returned list is a copy of it.
QList<pqCurveLocation *> pqCurve::getIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1,
    pqCurve *curve2, QList<pqCurveLocation *> &locations, opParam &param)
{
    // An empty second array is the request for a self-intersection. This has to come before the
    // size check, which would otherwise end the call as too short.
    if (values2.isEmpty())
        return getSelfIntersection(values1, curve1, locations, param);
    if (values1.size() < 8 || values2.size() < 8)
        return locations;
    // Ranges that are apart on either axis rule out a meeting. The tolerance widens both
    // comparisons, so curves that just touch go on to the exact tests.
    for (int axis = 0; axis < 2; ++axis) {
        double min1, max1, min2, max2;
        estimatedRange(values1, axis, min1, max1);
        estimatedRange(values2, axis, min2, max2);
        if (!(max1 + kGeomEpsilon > min2 && max2 > min1 - kGeomEpsilon))
            return locations;
    }

    // Overlaps come before the crossing routines, because curves running together have no single
    // crossing point. The two ends of the shared stretch are recorded instead, with NaN points so
    // that addLocation works them out from the times.
    const QVector<QVector<double>> overlaps = getOverlaps(values1, values2);
    if (!overlaps.isEmpty()) {
        for (const QVector<double> &pair : overlaps) {
            addLocation(locations, param, values1, curve1, pair[0], pqPoint::nanPoint(), values2, curve2, pair[1],
                pqPoint::nanPoint(), true);
        }
        return locations;
    }

    const bool straight1 = straight(values1);
    const bool straight2 = straight(values2);
    if (straight1 && straight2) {
        addLineIntersection(values1, values2, curve1, curve2, locations, param);
        return locations;
    }
    // The list may already hold findings from other pairs of curves, so success is judged by
    // growth since this point and not by the list being non-empty.
    const int before = locations.size();
    if (straight1 != straight2)
        addCurveLineIntersections(values1, values2, curve1, curve2, locations, param);
    else
        addCurveIntersections(values1, values2, curve1, curve2, locations, param, 0, 1, 0, 1, false, 0.0, 0);
    if (locations.size() > before)
        return locations;

    // curves that only touch at their ends, where clipping finds nothing
    const pqPoint a1 = pointOf(values1, 0), a2 = pointOf(values1, 3);
    const pqPoint b1 = pointOf(values2, 0), b2 = pointOf(values2, 3);
    auto endPair = [&](const pqPoint &p, const pqPoint &q, double t1, double t2) {
        if (p.isClose(q, kGeomEpsilon))
            addLocation(locations, param, values1, curve1, t1, p, values2, curve2, t2, q, false);
    };
    // The start-to-end and end-to-start pairs are the possible joints of neighbouring curves, so
    // each is skipped when its exclusion flag is set. Start-to-start and end-to-end are tested
    // regardless.
    endPair(a1, b1, 0, 0);
    if (!param.excludeStart)
        endPair(a1, b2, 0, 1);
    if (!param.excludeEnd)
        endPair(a2, b1, 1, 0);
    endPair(a2, b2, 1, 1);
    return locations;
}

// Returns either nothing or exactly two pairs, each holding a time on the first curve and the
// matching time on the second. They mark the two ends of the shared stretch.
QVector<QVector<double>> pqCurve::getOverlaps(QVector<double> values1, QVector<double> values2)
{
    if (values1.size() < 8 || values2.size() < 8)
        return {};
    const bool straight1 = straight(values1);
    const bool straight2 = straight(values2);
    // Only the order of the two chord lengths matters here. The longer chord becomes the reference
    // line, since its direction is the better determined; with equal lengths the first curve
    // supplies it.
    const double l1 = pointOf(values1, 0).getDistance(pointOf(values1, 3), true);
    const double l2 = pointOf(values2, 0).getDistance(pointOf(values2, 3), true);
    const bool secondLonger = l2 > l1;
    const QVector<double> &A = secondLonger ? values2 : values1;
    const QVector<double> &B = secondLonger ? values1 : values2;
    const pqLine line(pointOf(A, 0), pointOf(A, 3), false);
    auto onLine = [&](const pqPoint &p) { return line.getDistance(p) < kGeomEpsilon; };

    // For two straight curves it's enough that the shorter one's ends lie on the longer one's
    // line. When just one is straight, all handles must lie on it too. Two bent curves skip the
    // line test and are compared by their parts below.
    if (straight1 && straight2) {
        if (!onLine(pointOf(B, 0)) || !onLine(pointOf(B, 3)))
            return {};
    } else if (straight1 != straight2) {
        if (!onLine(pointOf(B, 0)) || !onLine(pointOf(B, 3)) || !onLine(pointOf(A, 1)) || !onLine(pointOf(A, 2))
            || !onLine(pointOf(B, 1)) || !onLine(pointOf(B, 2)))
            return {};
    }

    QVector<QVector<double>> pairs;
    // A shared stretch can only start or stop at an end of one of the curves, so the four ends are
    // looked up on the opposite curve. Lines from 0 to 10 and from 5 to 15 give {1, 0.5} from the
    // first's end and {0.5, 0} from the second's start.
    for (int i = 0; i < 4 && pairs.size() < 2; ++i) {
        const bool ofFirst = i < 2;
        const double end = (i % 2 == 0) ? 0 : 1;
        const QVector<double> &own = ofFirst ? values1 : values2;
        const QVector<double> &other = ofFirst ? values2 : values1;
        const double t = getTimeOf(other, pointOf(own, end == 0 ? 0 : 3));
        // getTimeOf answers -100 when the point isn't on the curve.
        if (t != -100) {
            const QVector<double> pair = ofFirst ? QVector<double> { end, t } : QVector<double> { t, end };
            // The same meeting can be found from both sides: a joint gives {1, 0} from the first
            // curve's end and again from the second's start. A second pair counts only if both of
            // its times differ from the first pair's.
            if (pairs.isEmpty()
                || (std::abs(pair[0] - pairs[0][0]) > kCurveTimeEpsilon
                    && std::abs(pair[1] - pairs[0][1]) > kCurveTimeEpsilon))
                pairs.append(pair);
        }
        // With three ends tried and none found, the last could add one pair at most, and two are
        // needed.
        if (i == 2 && pairs.isEmpty())
            break;
    }
    // A single pair means the curves merely touch, which is left to the crossing routines.
    if (pairs.size() != 2)
        return {};
    if (straight1 && straight2)
        return pairs;
    const QVector<double> part1 = getPart(values1, pairs[0][0], pairs[1][0]);
    const QVector<double> part2 = getPart(values2, pairs[0][1], pairs[1][1]);
    // The ends of the two parts already agree through their times, so only the handle coordinates,
    // values 2 to 5, remain to be compared. The negated test makes a NaN count as a mismatch.
    for (int i = 2; i <= 5; ++i) {
        if (!(std::abs(part1[i] - part2[i]) <= kGeomEpsilon))
            return {};
    }
    return pairs;
}

// Checks the times, builds the two linked locations and lists one of them. A time of -100 asks for
// it to be found from the point, and a NaN point asks for it to be found from the time, so at
// least one of the two must be given for each curve.
void pqCurve::addLocation(QList<pqCurveLocation *> &locations, opParam &param, QVector<double> values1, pqCurve *curve1,
    double t1, const pqPoint &p1, QVector<double> values2, pqCurve *curve2, double t2, const pqPoint &p2, bool overlap)
{
    // The joint of neighbours is excluded only for crossings. An overlap may rightly begin or end
    // at the joint, so it keeps the full range of 0 to 1.
    const bool exS = param.excludeStart && !overlap;
    const bool exE = param.excludeEnd && !overlap;
    if (t1 == -100)
        t1 = getTimeOf(values1, p1);
    // written so that a NaN time fails
    if (!(t1 != -100 && t1 >= (exS ? kCurveTimeEpsilon : 0) && t1 <= (exE ? 1 - kCurveTimeEpsilon : 1)))
        return;
    if (t2 == -100)
        t2 = getTimeOf(values2, p2);
    // the joint that is the first curve's start is the second curve's end
    if (!(t2 != -100 && t2 >= (exE ? kCurveTimeEpsilon : 0) && t2 <= (exS ? 1 - kCurveTimeEpsilon : 1)))
        return;
    // This must follow the range checks, which apply to times on the halves. With a split at 0.4,
    // a time of 0.5 becomes 0.2 on the first half and 0.7 on the second.
    if (param.remapTimes) {
        const double s = param.splitTime;
        t1 = t1 * s;
        t2 = t2 * (1 - s) + s;
    }
    // without a point the values are those of the whole curves (clipping fetches them afresh)
    const pqPoint point1 = p1.isNaN() ? getPoint(values1, t1) : p1;
    const pqPoint point2 = p2.isNaN() ? getPoint(values2, t2) : p2;
    pqCurveLocation *loc1 = new pqCurveLocation(curve1, t1, point1, overlap, 0);
    pqCurveLocation *loc2 = new pqCurveLocation(curve2, t2, point2, overlap, 0);
    loc1->intersection = loc2;
    loc2->intersection = loc1;

    pqCurveLocation *chosen = loc1;
    pqCurve *c1 = loc1->getCurve();
    pqCurve *c2 = loc2->getCurve();
    pqPath *path1 = c1 ? c1->path() : nullptr;
    pqPath *path2 = c2 ? c2->path() : nullptr;
    // On one path, the location on the curve with the lower index is listed, whatever order the
    // curves came in: for curves 3 and 1 that is loc2. Otherwise the first curve's location is
    // listed. The partner is reached through intersection.
    if (path1 == path2) {
        const int i1 = c1 ? c1->index() : -1;
        const int i2 = c2 ? c2->index() : -1;
        if (i2 < i1)
            chosen = loc2;
    }
    // The links are cut before either release, so neither location still points at a partner that
    // may be gone.
    auto drop = [&] {
        loc1->intersection = nullptr;
        loc2->intersection = nullptr;
        loc1->release();
        loc2->release();
    };
    if (param.filter) {
        const std::function<bool(pqCurveLocation *)> filter = param.filter;
        if (!filter(chosen)) {
            drop();
            return;
        }
    }
    // a pair merged into one already listed is referenced by nothing: free it
    if (pqCurveLocation::insert(locations, chosen, true) != chosen)
        drop();
}

void pqCurve::addLineIntersection(QVector<double> values1, QVector<double> values2, pqCurve *curve1, pqCurve *curve2,
    QList<pqCurveLocation *> &locations, opParam &param)
{
    const pqPoint p = pqLine::intersect(
        values1[0], values1[1], values1[6], values1[7], values2[0], values2[1], values2[6], values2[7], false, false);
    if (p.isNaN())
        return;
    // Both times are passed as -100, so addLocation finds them from the point on the full curve
    // values, and drops the pair if the point isn't on either curve.
    addLocation(locations, param, values1, curve1, -100, p, values2, curve2, -100, p, false);
}

void pqCurve::addCurveLineIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1,
    pqCurve *curve2, QList<pqCurveLocation *> &locations, opParam &param)
{
    // Relies on exactly one of the two curves being straight. The flag records which, so that
    // times and points go back to addLocation in the caller's order.
    const bool flip = straight(values1);
    const QVector<double> &line = flip ? values1 : values2;
    const QVector<double> &curve = flip ? values2 : values1;
    const double lx = line[0], ly = line[1];
    const double dx = line[6] - lx, dy = line[7] - ly;
    // Turns the plane so that the line lies along the x axis; a curve point's rotated y is then
    // its signed distance from the line. For a line straight up from the origin, the point (3, 4)
    // gets -3.
    const double angle = std::atan2(-dy, dx);
    const double sn = std::sin(angle), cs = std::cos(angle);
    double Y[4];
    for (int i = 0; i < 4; ++i)
        Y[i] = (curve[2 * i] - lx) * sn + (curve[2 * i + 1] - ly) * cs;
    // A curve stays within the hull of its four points, so with all of them strictly on one side
    // it can't reach the line. A zero doesn't reject, as it may be a touch.
    if ((Y[0] < 0 && Y[1] < 0 && Y[2] < 0 && Y[3] < 0) || (Y[0] > 0 && Y[1] > 0 && Y[2] > 0 && Y[3] > 0))
        return;
    // Turns the four distances into polynomial coefficients, whose roots are the crossing times.
    // Distances -1, 1, 1, -1 give k = 6, b = -6, a = 0, with roots near 0.21 and 0.79.
    const double k = 3 * (Y[1] - Y[0]);
    const double b = 3 * (Y[2] - Y[1]) - k;
    const double a = Y[3] - Y[0] - k - b;
    QVector<double> roots;
    const int n = pqNumeric::solveCubic(a, b, k, Y[0], roots, 0, 1);
    for (int i = 0; i < n; ++i) {
        const double tc = roots[i];
        const pqPoint pc = getPoint(curve, tc);
        // A root only says that the curve meets the endless line; the lookup drops points beyond
        // the line's two ends.
        const double tl = getTimeOf(line, pc);
        if (tl == -100)
            continue;
        const pqPoint pl = getPoint(line, tl);
        const double t1 = flip ? tl : tc;
        const double t2 = flip ? tc : tl;
        if (t2 <= kCurveTimeEpsilon && param.excludeEnd)
            continue;
        addLocation(locations, param, values1, curve1, t1, flip ? pl : pc, values2, curve2, t2, flip ? pc : pl, false);
    }
}

// A curve that crosses itself is cut in two at its sharpest turn, and the halves are intersected
// like two neighbouring curves.
QList<pqCurveLocation *> pqCurve::getSelfIntersection(
    QVector<double> values, pqCurve *curve, QList<pqCurveLocation *> &locations, opParam &param)
{
    if (!curve || values.size() < 8)
        return QList<pqCurveLocation *>();
    const pqPoint p1 = pointOf(values, 0), h1 = pointOf(values, 1), h2 = pointOf(values, 2), p2 = pointOf(values, 3);
    const pqLine line(p1, p2, false);
    const int side1 = line.getSide(h1, true);
    const int side2 = line.getSide(h2, true);
    // Handles on the same side that don't cross over form a plain arch, which has no loop. With
    // ends (0, 0) and (3, 0), the handles (1, 1) and (2, 1) and the crossed handles (4, 1) and
    // (-1, 1) give cross products of opposite sign.
    if (side1 == side2 && side1 * h1.subtract(p2).cross(h2.subtract(p1)) > 0)
        return locations;
    const pqPoint a = p2.subtract(h2.multiply(3)).add(h1.multiply(3)).subtract(p1);
    const pqPoint b = p1.subtract(h1.multiply(2)).add(h2);
    const pqPoint e = h1.subtract(p1);
    const double ea = e.cross(a);
    // This is the discriminant of the quadratic whose roots are the inflection points. Only a
    // negative value, with no real inflection, belongs to a cubic with a loop; the negated test
    // also sends NaN away.
    const double D = ea * ea - 4 * b.cross(a) * e.cross(b);
    if (!(D < 0))
        return locations;
    QVector<double> roots;
    // The roots are the times where the speed along the curve is at an extreme, found from the
    // first derivative's dot product with the second. The one with the strongest curvature becomes
    // the split.
    const int n = pqNumeric::solveCubic(a.dot(a), 3 * a.dot(b), a.dot(e) + 2 * b.dot(b), b.dot(e), roots, 0, 1);
    if (n <= 0)
        return locations;
    double split = 0.5;
    double best = 0;
    for (int i = 0; i < n; ++i) {
        const double k = std::abs(getCurvature(values, roots[i]));
        if (k > best) {
            best = k;
            split = roots[i];
        }
    }
    const QVector<QVector<double>> halves = subdivide(values, split);
    // The halves meet at the split, so that joint must not count as a crossing. These settings
    // stay in the caller's param after the call, so it can't be reused for another pair without
    // resetting them.
    param.excludeEnd = true;
    param.remapTimes = true;
    param.splitTime = split;
    getIntersections(halves[0], halves[1], curve, curve, locations, param);
    return locations;
}

// Narrows the first curve to the times where it can lie inside a band around the second, then
// calls itself with the roles swapped. The t and u ranges tell where the current pieces lie on
// their curves, and flip tells whether the pair is now in reverse order.
int pqCurve::addCurveIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1, pqCurve *curve2,
    QList<pqCurveLocation *> &locations, opParam &param, double tMin, double tMax, double uMin, double uMax, bool flip,
    double recursion, int calls)
{
    recursion += 1;
    // Two limits apply: the depth of one chain of calls, and the total over all branches. The
    // second works only because each call returns the count and the next one is given it.
    if (recursion >= 48)
        return calls;
    if (calls > 4095)
        return calls + 1;
    ++calls;

    const double q0x = values2[0], q0y = values2[1], q3x = values2[6], q3y = values2[7];
    auto distance = [&](double x, double y) { return pqLine::getSignedDistance(q0x, q0y, q3x, q3y, x, y, false); };
    const double d1 = distance(values2[2], values2[3]);
    const double d2 = distance(values2[4], values2[5]);
    // The band around the chord needs only part of the handle distances: 3/4 when both handles are
    // on one side, 4/9 otherwise. Distances 4 and 4 give a band from 0 to 3, and 9 and -9 give -4
    // to 4.
    const double factor = d1 * d2 > 0 ? 3.0 / 4 : 4.0 / 9;
    const double dMin = factor * std::min({ 0.0, d1, d2 });
    const double dMax = factor * std::max({ 0.0, d1, d2 });
    const double dp0 = distance(values1[0], values1[1]);
    const double dp1 = distance(values1[2], values1[3]);
    const double dp2 = distance(values1[4], values1[5]);
    const double dp3 = distance(values1[6], values1[7]);
    if (d1 == 0 && d2 == 0 && dp0 == 0 && dp1 == 0 && dp2 == 0 && dp3 == 0)
        return calls;
    // The first curve's distance from the chord is itself a cubic over time, so its hull shows
    // when the curve can be within the band.
    const QVector<QVector<QVector<double>>> hull = getConvexHull(dp0, dp1, dp2, dp3);
    QVector<QVector<double>> top = hull[0];
    QVector<QVector<double>> bottom = hull[1];
    const double tMinClip = clipConvexHull(top, bottom, dMin, dMax);
    // NaN means that the hull never enters the band, so these pieces have no crossing.
    if (qIsNaN(tMinClip))
        return calls;
    // Walking the same hull from its far end gives the last time inside the band, as the first
    // walk gave the earliest.
    std::reverse(top.begin(), top.end());
    std::reverse(bottom.begin(), bottom.end());
    const double tMaxClip = clipConvexHull(top, bottom, dMin, dMax);
    if (qIsNaN(tMaxClip))
        return calls;

    // The clip results are fractions of the current piece. A piece from 0.5 to 1 clipped to 0.2
    // and 0.6 becomes 0.6 to 0.8.
    const double tMinNew = tMin + (tMax - tMin) * tMinClip;
    const double tMaxNew = tMin + (tMax - tMin) * tMaxClip;
    if (std::max(tMaxNew - tMinNew, uMax - uMin) < 1e-9) {
        const double t = (tMinNew + tMaxNew) / 2;
        const double u = (uMin + uMax) / 2;
        // By now the values describe tiny pieces, while t and u are times on the whole curves, so
        // the whole values are fetched again for the points to come out right.
        const QVector<double> whole1 = curve1 ? getValues(curve1->segment1(), curve1->segment2(), nullptr) : values1;
        const QVector<double> whole2 = curve2 ? getValues(curve2->segment1(), curve2->segment2(), nullptr) : values2;
        // Restores the caller's order, on which the exclusion flags and the remapping of times
        // depend.
        if (flip)
            addLocation(locations, param, whole2, curve2, u, pqPoint::nanPoint(), whole1, curve1, t,
                pqPoint::nanPoint(), false);
        else
            addLocation(locations, param, whole1, curve1, t, pqPoint::nanPoint(), whole2, curve2, u,
                pqPoint::nanPoint(), false);
        return calls;
    }

    values1 = getPart(values1, tMinClip, tMaxClip);
    const double uDiff = uMax - uMin;
    // Clipping away less than a fifth suggests several crossings, which clipping alone can't
    // separate. The piece with the longer time range is halved and each half is searched on its
    // own.
    if (tMaxClip - tMinClip > 0.8) {
        if (tMaxNew - tMinNew > uDiff) {
            const QVector<QVector<double>> parts = subdivide(values1, 0.5);
            const double tMid = (tMinNew + tMaxNew) / 2;
            calls = addCurveIntersections(values2, parts[0], curve2, curve1, locations, param, uMin, uMax, tMinNew,
                tMid, !flip, recursion, calls);
            calls = addCurveIntersections(values2, parts[1], curve2, curve1, locations, param, uMin, uMax, tMid,
                tMaxNew, !flip, recursion, calls);
        } else {
            const QVector<QVector<double>> parts = subdivide(values2, 0.5);
            const double uMid = (uMin + uMax) / 2;
            calls = addCurveIntersections(parts[0], values1, curve2, curve1, locations, param, uMin, uMid, tMinNew,
                tMaxNew, !flip, recursion, calls);
            calls = addCurveIntersections(parts[1], values1, curve2, curve1, locations, param, uMid, uMax, tMinNew,
                tMaxNew, !flip, recursion, calls);
        }
        return calls;
    }
    return addCurveIntersections(
        values2, values1, curve2, curve1, locations, param, uMin, uMax, tMinNew, tMaxNew, !flip, recursion, calls);
}

QVector<QVector<QVector<double>>> pqCurve::getConvexHull(double dq0, double dq1, double dq2, double dq3)
{
    const QVector<double> p0 { 0, dq0 };
    const QVector<double> p1 { 1.0 / 3, dq1 };
    const QVector<double> p2 { 2.0 / 3, dq2 };
    const QVector<double> p3 { 1, dq3 };
    // How far the two inner points lie above or below the chord from p0 to p3, measured at one
    // third and two thirds.
    const double dist1 = dq1 - (2 * dq0 + dq3) / 3;
    const double dist2 = dq2 - (dq0 + 2 * dq3) / 3;
    QVector<QVector<QVector<double>>> hull;
    // On opposite sides of the chord, each inner point shapes its own side of the hull.
    if (dist1 * dist2 < 0) {
        hull = { { p0, p1, p3 }, { p0, p2, p3 } };
    } else {
        // An inner point is left out when it lies under the line from the other one to the far
        // end. With distances 3 and 1, the line from p1 to p3 is still at 1.5 where p2 stands at
        // 1, so p2 is dropped.
        const double ratio = dist1 / dist2;
        QVector<QVector<double>> first;
        if (ratio >= 2)
            first = { p0, p1, p3 };
        else if (ratio <= 0.5)
            first = { p0, p2, p3 };
        else
            first = { p0, p1, p2, p3 };
        hull = { first, { p0, p3 } };
    }
    // Callers take the first entry as the top side, so the two are swapped when the inner points
    // lie below the chord.
    if ((dist1 != 0 ? dist1 : dist2) < 0)
        std::swap(hull[0], hull[1]);
    return hull;
}

double pqCurve::clipConvexHull(QVector<QVector<double>> upper, QVector<QVector<double>> lower, double dMin, double dMax)
{
    // Both sides share their first point. Starting below the band, the top side is the first to
    // reach dMin; starting above it, the lower side is the first to reach dMax. A start inside the
    // band needs no clipping and returns its own time.
    if (!upper.isEmpty() && upper[0].size() >= 2 && dMin > upper[0][1])
        return clipConvexHullPart(upper, true, dMin);
    if (!lower.isEmpty() && lower[0].size() >= 2 && lower[0][1] > dMax)
        return clipConvexHullPart(lower, false, dMax);
    if (upper.isEmpty() || upper[0].isEmpty())
        return qQNaN();
    return upper[0][0];
}

double pqCurve::clipConvexHullPart(QVector<QVector<double>> polyline, bool top, double threshold)
{
    if (polyline.size() < 2)
        return qQNaN();
    double px = polyline[0][0];
    double py = polyline[0][1];
    for (int i = 1; i < polyline.size(); ++i) {
        const double qx = polyline[i][0];
        const double qy = polyline[i][1];
        if (top ? qy >= threshold : qy <= threshold) {
            if (qy == threshold)
                return qx;
            // Interpolates along the edge that reaches the threshold. From (0, -3) to (1/3, 1)
            // with a threshold of -1, this gives 1/6. The divisor can't be zero, as the edge
            // starts strictly outside the band.
            return px + (threshold - py) * (qx - px) / (qy - py);
        }
        px = qx;
        py = qy;
    }
    return qQNaN();
}

QList<pqCurveLocation *> pqCurve::getIntersectionscurve(pqCurve *other)
{
    QList<pqCurveLocation *> locations;
    opParam param;
    // Both null and this curve itself become the empty array that getIntersections takes as a self
    // test.
    const QVector<double> second = (!other || other == this) ? QVector<double>() : other->values();
    return getIntersections(values(), second, this, other, locations, param);
}

pqCurveLocation *pqCurve::getNearestLocation(const QList<pqCurve *> &curves, const pqPoint &point)
{
    // Stays null for an empty list, so the caller must check. Of the locations made in the loop,
    // all but the returned one are released here.
    pqCurveLocation *best = nullptr;
    for (pqCurve *c : curves) {
        pqCurveLocation *loc = c->getNearestLocation(point);
        if (!best || loc->distance() < best->distance()) {
            if (best)
                best->release();
            best = loc;
        } else {
            loc->release();
        }
    }
    return best;
}
