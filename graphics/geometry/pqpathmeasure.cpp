// Measurement, queries, orientation, monotone pieces and bounds of a path.
#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqnumeric.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

#include <algorithm>
#include <limits>

// The sum is kept in m_length, where 0 stands for "not measured", so a path of zero length is
// summed again on each call.
double pqPath::getLength()
{
    if (m_length != 0)
        return m_length;
    double sum = 0;
    for (pqCurve *c : getCurves())
        sum += c->getLength();
    m_length = sum;
    return sum;
}

// Offset is an in-out value: on return it holds the distance within the returned curve. With
// curves of length 10 and 20, an offset of 15 becomes 5 and the second curve is returned. An
// offset exactly on the joint, 10, gives the second curve with 0, because the test is strict. Past
// the end the last curve is returned and offset keeps the excess.
pqCurve *pqPath::getCurveAtOff(double &offset)
{
    const QList<pqCurve *> curves = getCurves();
    for (pqCurve *c : curves) {
        const double len = c->getLength();
        offset -= len;
        if (offset < 0) {
            offset += len;
            return c;
        }
    }
    if (!curves.isEmpty() && offset > 0)
        return curves.last();
    return nullptr;
}

// A negative offset counts back from the end: on a path of length 30, -5 means 25. The returned
// location is new and the caller has to release() it; nullptr means there is no such place.
pqCurveLocation *pqPath::getLocationAt(double offset)
{
    if (offset < 0)
        offset += getLength();
    const QList<pqCurve *> curves = getCurves();
    double sum = 0;
    for (pqCurve *c : curves) {
        const double len = c->getLength();
        if (sum + len > offset) {
            const double t = c->getTimeAt(offset - sum, -100);
            if (t >= 0 && t <= 1)
                return new pqCurveLocation(c, t, pqPoint::nanPoint(), false, 0);
            return nullptr;
        }
        sum += len;
    }
    // The strict test in the loop lets an offset equal to the full length fall through. With
    // curves of 10 and 20, offset 30 ends up here and becomes time 1 on the last curve.
    if (!curves.isEmpty() && getLength() >= offset)
        return new pqCurveLocation(curves.last(), 1, pqPoint::nanPoint(), false, 0);
    return nullptr;
}

namespace {

// Runs a query on the curve and time of the location at an offset; NaN where there is none.
template <typename Query> pqPoint vectorAt(pqPath *path, double offset, Query query)
{
    // The curve is taken from the location, so the query has to run before the location is
    // released. A time of -100 is treated as no time and gives NaN, like a missing location.
    pqCurveLocation *loc = path->getLocationAt(offset);
    if (!loc)
        return pqPoint::nanPoint();
    pqCurve *c = loc->getCurve();
    const double t = loc->getTime();
    const pqPoint result = (c && t != -100) ? query(c, t) : pqPoint::nanPoint();
    loc->release();
    return result;
}

} // namespace

pqPoint pqPath::getPointAt(double offset)
{
    pqCurveLocation *loc = getLocationAt(offset);
    if (!loc)
        return pqPoint::nanPoint();
    const pqPoint p = loc->getPoint();
    loc->release();
    return p;
}

pqPoint pqPath::getTangentAt(double offset)
{
    return vectorAt(this, offset, [](pqCurve *c, double t) { return c->getTangentAt(t, true); });
}

pqPoint pqPath::getNormalAt(double offset)
{
    return vectorAt(this, offset, [](pqCurve *c, double t) { return c->getNormalAt(t, true); });
}

pqPoint pqPath::getWeightedTangentAt(double offset)
{
    return vectorAt(this, offset, [](pqCurve *c, double t) { return c->getWeightedTangentAt(t, true); });
}

pqPoint pqPath::getWeightedNormalAt(double offset)
{
    return vectorAt(this, offset, [](pqCurve *c, double t) { return c->getWeightedNormalAt(t, true); });
}

// The curvature travels in the x of a point so that vectorAt() can serve scalar queries too; where
// there is no location the result is NaN.
double pqPath::getCurvatureAt(double offset)
{
    return vectorAt(this, offset, [](pqCurve *c, double t) { return pqPoint(c->getCurvatureAt(t, true), 0); }).x;
}

// Curves are tried in path order, so where the path crosses itself the earliest curve wins. The
// caller releases the result.
pqCurveLocation *pqPath::getLocationOf(const pqPoint &point)
{
    for (pqCurve *c : getCurves()) {
        if (pqCurveLocation *loc = c->getLocationOf(point))
            return loc;
    }
    return nullptr;
}

// A point that is not found on the path gives 0, so callers that must tell it from the start need
// getLocationOf().
double pqPath::getOffsetOf(const pqPoint &point)
{
    pqCurveLocation *loc = getLocationOf(point);
    if (!loc)
        return 0;
    const double offset = loc->getOffset();
    loc->release();
    return offset;
}

pqCurveLocation *pqPath::getNearestLocation(const pqPoint &point)
{
    return pqCurve::getNearestLocation(getCurves(), point);
}

// The area is signed: its sign tells the direction of the outline. With useCache the closed
// argument is replaced by the path's own state, because m_area is kept for that state alone; 0 in
// m_area means not computed yet.
double pqPath::getArea(bool useCache, bool closed)
{
    if (useCache && m_area != 0)
        return m_area;
    if (useCache)
        closed = m_closed;
    const int n = m_segments.size();
    const int count = closed ? n : n - 1;
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        pqSegment *a = m_segments.at(i - 1);
        // The index wraps on the closing curve: with 4 segments and i = 4, the curve runs from
        // segment 3 to segment 0.
        pqSegment *b = m_segments.at(i - 1 == n - 1 ? 0 : i);
        sum += pqCurve::getArea(pqCurve::getValues(a, b, nullptr));
    }
    if (useCache)
        m_area = sum;
    return sum;
}

// The direction flags take precedence over the sign of the area. Without them an area of 0, as for
// an empty path, counts as clockwise.
bool pqPath::isClockwise()
{
    if (isFlags(Clockwise | AntiClockwise))
        return isFlags(Clockwise);
    return getArea(true, false) >= 0;
}

// Open paths are left alone. The flags are written after reverse(), since reverse() swaps a
// recorded direction and would undo flags set before it.
void pqPath::setClockwise(bool clockwise)
{
    if (!m_closed)
        return;
    if (isClockwise() != clockwise)
        reverse();
    if (clockwise) {
        addFlags(Clockwise);
        removeFlags(AntiClockwise);
    } else {
        addFlags(AntiClockwise);
        removeFlags(Clockwise);
    }
}

void pqPath::reorient()
{
    if (!m_closed)
        return;
    if (!isClockwise())
        reverse();
    addFlags(Clockwise);
    removeFlags(AntiClockwise);
}

// Besides the order of the segments, each one's handles must change places, because the curve that
// used to leave it now arrives. The fields are written directly and the whole path is invalidated
// once at the end. The indices are renumbered because segments find their neighbours and curves
// through them.
void pqPath::reverse()
{
    std::reverse(m_segments.begin(), m_segments.end());
    for (int i = 0; i < m_segments.size(); ++i) {
        pqSegment *s = m_segments.at(i);
        std::swap(s->m_handleIn, s->m_handleOut);
        s->m_index = i;
    }
    clearCurves();
    // the reversed outline encloses the same area with the opposite sign
    const double area = m_area;
    // The old area is read before this call and its negative written after it, so the known value
    // outlasts the invalidation. An area not yet computed becomes -0, which still compares equal
    // to 0.
    invalidate();
    m_area = -area;
    if (isFlags(Clockwise | AntiClockwise)) {
        const bool wasClockwise = isFlags(Clockwise);
        removeFlags(Clockwise | AntiClockwise);
        addFlags(wasClockwise ? AntiClockwise : Clockwise);
    }
}

// Winding is -1 where y falls from start to end, 1 where it rises, and 0 for a nearly horizontal
// piece. From (0, 0) to (10, 1e-6) the slope is 1e-7, below the limit, so the winding is 0. A
// vertical piece divides by zero, and the infinite slope correctly falls into the other branch.
// Only pieces with a winding move lastWinding on.
void pqPath::appendMono(const QVector<double> &v, QList<pqMono *> &list, pqMono *&lastWinding)
{
    pqMono *m = new pqMono;
    m->values = v;
    const double slope = (v[1] - v[7]) / (v[0] - v[6]);
    if (std::abs(slope) < 2e-7)
        m->winding = 0;
    else
        m->winding = v[1] > v[7] ? -1 : 1;
    list.append(m);
    if (m->winding != 0)
        lastWinding = m;
}

// Splits a curve where its y turns, so that each appended piece runs only up or only down. Curves
// of zero length add nothing.
void pqPath::addMonos(const QVector<double> &v, QList<pqMono *> &list, pqMono *&lastWinding)
{
    if (pqCurve::getLength(v, 0, 1) == 0)
        return;
    const double y0 = v[1], y1 = v[3], y2 = v[5], y3 = v[7];
    // If the y values of the four control points already run in one direction, the curve does too,
    // and no roots are needed.
    if (pqCurve::isStraight(v) || ((y0 >= y1) == (y1 >= y2) && (y1 >= y2) == (y2 >= y3))) {
        appendMono(v, list, lastWinding);
        return;
    }
    QVector<double> roots;
    // These are the coefficients of the derivative of y divided by 3. For y values 0, 10, 10, 0
    // they are 0, -20 and 10, which puts the turn at t = 0.5.
    const int n
        = pqNumeric::solveQuadratic(3 * (y1 - y2) - y0 + y3, 2 * (y0 + y2) - 4 * y1, y1 - y0, roots, 4e-7, 0.9999996);
    if (n <= 0) {
        appendMono(v, list, lastWinding);
        return;
    }
    QVector<double> ts = roots.mid(0, n);
    std::sort(ts.begin(), ts.end());
    const QVector<QVector<double>> first = pqCurve::subdivide(v, ts[0]);
    appendMono(first[0], list, lastWinding);
    if (n >= 2) {
        // The second root is a time on the whole curve and has to be rescaled to the remainder
        // after the first cut. With roots 0.25 and 0.75 it becomes 0.5 / 0.75, two thirds of the
        // remainder.
        const QVector<QVector<double>> second = pqCurve::subdivide(first[1], (ts[1] - ts[0]) / (1 - ts[0]));
        appendMono(second[0], list, lastWinding);
        appendMono(second[1], list, lastWinding);
    } else {
        appendMono(first[1], list, lastWinding);
    }
}

// The pieces are built on first use and the same pointers are handed out again while m_monos is
// not empty.
QList<pqMono *> pqPath::getMonoCurves()
{
    if (!m_monos.isEmpty())
        return m_monos;
    pqMono *lastWinding = nullptr;
    for (pqCurve *c : getCurves())
        addMonos(c->values(), m_monos, lastWinding);
    if (!m_closed && m_segments.size() > 1) {
        // winding counts every outline as closed
        const pqPoint l = m_segments.last()->getPoint();
        const pqPoint f = m_segments.first()->getPoint();
        // The closing line is written as a cubic whose handles lie on its ends, so addMonos() can
        // treat it like the other curves.
        addMonos({ l.x, l.y, l.x, l.y, f.x, f.y, f.x, f.y }, m_monos, lastWinding);
    }
    // The first piece links to the last one that has a winding, so a walk starting at the front
    // can find what came before it on the outline.
    if (!m_monos.isEmpty())
        m_monos.first()->last = lastWinding;
    return m_monos;
}

int pqPath::getWinding(const pqPoint &point, bool vertical)
{
    return XPath::getWinding(point, getMonoCurves(), vertical).first;
}

// Handle bounds enclose the control points and therefore the curves, which makes them a cheap
// first rejection before the winding is counted. A winding of 2 is inside under the non-zero rule
// and outside under even-odd.
bool pqPath::contains(const pqPoint &point, const pqStyle &style)
{
    pqBoundOpt opt;
    opt.handle = true;
    opt.flag4 = true;
    const pqRect bounds = getBounds(opt, style, nullptr);
    const int w = point.isInside(bounds) ? getWinding(point, false) : 0;
    return style.evenOdd ? (w & 1) != 0 : w != 0;
}

// Tries the centre of the bounds first. If that lies outside, for instance in the notch of a U, it
// cuts the outline with a horizontal line through the centre and takes the middle of the first two
// crossings.
pqPoint pqPath::getInteriorPoint(bool evenOdd)
{
    const pqPoint c = getBounds(pqBoundOpt(), pqStyle(), nullptr).center();
    pqStyle style;
    style.evenOdd = evenOdd;
    if (contains(c, style))
        return c;
    QVector<double> xs;
    QVector<double> roots;
    for (const pqMono *m : getMonoCurves()) {
        const QVector<double> &v = m->values;
        const double y0 = v[1], y3 = v[7];
        // One end of each y range is left out so that a joint on the line is not counted twice:
        // for pieces rising 0 to 10 and 10 to 20, a line at y = 10 counts the first only.
        const bool counts = (m->winding == 1 && y0 < c.y && c.y <= y3) || (y3 <= c.y && c.y < y0);
        if (!counts)
            continue;
        const int n = pqCurve::solveCubic(v, 1, c.y, roots, 0, 1);
        for (int i = 0; i < n; ++i)
            xs.append(pqCurve::getPoint(v, roots[i]).x);
    }
    // With fewer than two crossings there is no span to halve, and the centre is returned although
    // contains() rejected it.
    if (xs.size() < 2)
        return c;
    std::sort(xs.begin(), xs.end());
    return pqPoint((xs[0] + xs[1]) / 2, c.y);
}

// Handle is tested before stroke because getHandleBounds() reads opt.stroke itself and adds the
// padding; the opposite order would lose the handles.
pqRect pqPath::getBounds(const pqBoundOpt &opt, const pqStyle &style, const pqMatrix *matrix) const
{
    if (opt.handle)
        return getHandleBounds(m_segments, style, opt, matrix);
    if (opt.stroke)
        return getStrokeBounds(m_segments, m_closed, style, matrix);
    pqRect r = getBounds(m_segments, m_closed, QVector<double> { 0, 0 }, matrix);
    // a flat outline still covers one unit across
    if (r.width > 0 && r.height == 0)
        r.height = 1;
    else if (r.width == 0 && r.height > 0)
        r.width = 1;
    return r;
}

// The box starts as the first anchor and is widened curve by curve, so a lone segment gives a
// rectangle of zero size. Missing padding entries are filled with 0.
pqRect pqPath::getBounds(
    const QList<pqSegment *> &segments, bool closed, QVector<double> padding, const pqMatrix *matrix)
{
    if (segments.isEmpty())
        return pqRect();
    if (padding.size() < 2)
        padding.resize(2);
    QVector<double> prev(6, 0.0);
    QVector<double> cur(6, 0.0);
    QVector<double> roots(2, 0.0);
    segments.first()->transformCoordinates(matrix, prev, false);
    double mn[2] = { prev[0], prev[1] };
    double mx[2] = { prev[0], prev[1] };
    auto addCurve = [&](pqSegment *s) {
        s->transformCoordinates(matrix, cur, false);
        // In the six coordinates, 0-1 are the anchor, 2-3 the incoming and 4-5 the outgoing
        // handle, both absolute. A curve therefore takes the outgoing handle of prev and the
        // incoming one of cur.
        for (int c = 0; c < 2; ++c)
            pqCurve::addBounds(prev[c], prev[4 + c], cur[2 + c], cur[c], c, padding[c], mn, mx, roots);
        prev = cur;
    };
    for (int i = 1; i < segments.size(); ++i)
        addCurve(segments.at(i));
    if (closed)
        addCurve(segments.first());
    return pqRect(mn[0], mn[1], mx[0] - mn[0], mx[1] - mn[1]);
}

pqRect pqPath::getHandleBounds(
    const QList<pqSegment *> &segments, const pqStyle &style, const pqBoundOpt &opt, const pqMatrix *matrix)
{
    QVector<double> strokePadding { 0, 0 };
    QVector<double> pointPadding { 0, 0 };
    if (opt.stroke && style.stroke) {
        const double hw = style.strokeWidth / 2;
        // Anchors need more room than handles, since miter tips and square caps reach beyond half
        // the width. For width 4 and miter limit 10, the half width is 2 and the anchor padding
        // 20; with a round join and square caps it is about 2.83.
        double pointPad = style.join == pqJoinMiter ? style.miterLimit * hw : hw;
        if (style.cap == pqCapSquare)
            pointPad = std::max(pointPad, M_SQRT2 * hw);
        if (matrix) {
            // Padding is a size, not a position, so the translation is taken out of a copy of the
            // matrix before radii are sent through it.
            pqMatrix shiftless = *matrix;
            shiftless._shiftless();
            strokePadding = getStrokePadding(hw, &shiftless);
            pointPadding = getStrokePadding(pointPad, &shiftless);
        } else {
            strokePadding = { hw, hw };
            pointPadding = { pointPad, pointPad };
        }
    }
    // The inverted start lets the first point set both corners. Without segments the result has x
    // at infinity and a width of minus infinity, so no point lies inside it.
    const double inf = std::numeric_limits<double>::infinity();
    double mn[2] = { inf, inf };
    double mx[2] = { -inf, -inf };
    QVector<double> coords(6, 0.0);
    auto add = [&](double x, double y, const QVector<double> &pad) {
        mn[0] = std::min(mn[0], x - pad[0]);
        mn[1] = std::min(mn[1], y - pad[1]);
        mx[0] = std::max(mx[0], x + pad[0]);
        mx[1] = std::max(mx[1], y + pad[1]);
    };
    for (pqSegment *s : segments) {
        s->transformCoordinates(matrix, coords, false);
        add(coords[0], coords[1], pointPadding);
        add(coords[2], coords[3], strokePadding);
        add(coords[4], coords[5], strokePadding);
    }
    return pqRect(mn[0], mn[1], mx[0] - mn[0], mx[1] - mn[1]);
}

// Gives the half width and half height of a circle after the matrix has turned it into an ellipse.
// The images of the two radii are taken as its axes, a and b, turned by phi; tx and ty are the
// ellipse parameters where x and y are largest. Scaling radius 1 by 2 and 3 gives phi = 0 and the
// padding { 2, 3 }. The matrix must carry no translation.
QVector<double> pqPath::getStrokePadding(double radius, const pqMatrix *matrix)
{
    if (!matrix)
        return { radius, radius };
    const pqPoint u = pqPoint(radius, 0).transform(matrix);
    const pqPoint v = pqPoint(0, radius).transform(matrix);
    const double phi = u.getAngleInRadians(nullptr);
    const double a = u.getLength();
    const double b = v.getLength();
    const double tx = std::atan2(b * std::tan(phi), a);
    const double ty = std::atan2(b, a * std::tan(phi));
    return { std::abs(a * std::cos(tx) * std::cos(phi) + b * std::sin(tx) * std::sin(phi)),
        std::abs(b * std::sin(ty) * std::cos(phi) + a * std::cos(ty) * std::sin(phi)) };
}
