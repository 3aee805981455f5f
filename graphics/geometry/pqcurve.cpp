/*
 * Joins two reference-counted segments into one cubic and does the geometry on it. The member
 * functions gather the end points and handles through values() into eight numbers, x and y of the
 * start, the two control points and the end, and pass them to static functions that measure,
 * evaluate, search or cut. Those functions take an array of fewer than eight numbers as no curve,
 * and a time of -100 means that there is none. Length is cached until _changed() is called. A
 * curve may belong to a path, which then supplies its neighbours and takes part in splitting and
 * removal, or stand free with a null path.
 */
#include "geometry/pqcurve.h"

#include "geometry/pqcurvelocation.h"
#include "geometry/pqnumeric.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

#include <limits>

namespace {

pqPoint at(const QVector<double> &v, int i) { return pqPoint(v[2 * i], v[2 * i + 1]); }

// Turns down -100 and NaN alike, since a comparison with NaN is false.
bool timeUsable(double t) { return t >= 0 && t <= 1; }

} // namespace

// Takes one reference to each non-null segment, which the destructor gives back. The path is
// stored without being counted.
pqCurve::pqCurve(pqPath *path, pqSegment *segment1, pqSegment *segment2)
    : m_path(path)
{
    if (segment1) {
        segment1->addRef();
        m_segment1 = segment1;
    }
    if (segment2) {
        segment2->addRef();
        m_segment2 = segment2;
    }
}

pqCurve::pqCurve(QVector<double> v, pqPath *path)
    : m_path(path)
{
    // The array holds absolute control points while segments hold handles relative to their own
    // point, hence the subtractions. The two handles that face away from this curve start at zero.
    m_segment1 = new pqSegment(at(v, 0), pqPoint(), pqPoint(v[2] - v[0], v[3] - v[1]));
    m_segment2 = new pqSegment(at(v, 3), pqPoint(v[4] - v[6], v[5] - v[7]), pqPoint());
    m_segment1->addRef();
    m_segment2->addRef();
}

pqCurve::~pqCurve()
{
    if (m_segment1)
        m_segment1->release();
    if (m_segment2)
        m_segment2->release();
    m_path = nullptr;
    m_segment1 = nullptr;
    m_segment2 = nullptr;
}

void pqCurve::release()
{
    // Deletes when the count was 1 or 0. A negative count becomes a huge unsigned value and
    // returns here, so the -2 set below keeps a release() during destruction from deleting a
    // second time.
    const int before = m_refCount--;
    if (unsigned(before) > 1)
        return;
    m_refCount = -2;
    delete this;
}

// The copy shares the segment objects, so moving a point or handle through one curve also reshapes
// the other.
pqCurve *pqCurve::clone() const { return new pqCurve(m_path, m_segment1, m_segment2); }

void pqCurve::setSegments(pqSegment *s1, pqSegment *s2)
{
    // reference the new segments before dropping the old ones: they may be the same
    if (s1)
        s1->addRef();
    if (s2)
        s2->addRef();
    if (m_segment1)
        m_segment1->release();
    if (m_segment2)
        m_segment2->release();
    // The cached length is not reset here; a caller that alters the shape has to call _changed()
    // as well, as divideAtTime does.
    m_segment1 = s1;
    m_segment2 = s2;
}

int pqCurve::index() const { return m_segment1 ? m_segment1->index() : -1; }

pqPoint pqCurve::getPoint1() const { return m_segment1->getPoint(); }

pqPoint pqCurve::getPoint2() const { return m_segment2->getPoint(); }

pqLine pqCurve::getLine() const { return pqLine(getPoint1(), getPoint2(), false); }

pqCurve *pqCurve::getNext() const
{
    if (!m_path)
        return nullptr;
    const QList<pqCurve *> &curves = m_path->_curves();
    if (curves.isEmpty())
        return nullptr;
    // Curve i starts at segment i, so the neighbours follow from the first segment's index. Past
    // either end a closed path wraps around and an open one gives null.
    const int i = index();
    if (i + 1 >= 0 && i + 1 < curves.size())
        return curves.at(i + 1);
    return m_path->isClosed() ? curves.first() : nullptr;
}

pqCurve *pqCurve::getPrevious() const
{
    if (!m_path)
        return nullptr;
    const QList<pqCurve *> &curves = m_path->_curves();
    if (curves.isEmpty())
        return nullptr;
    const int i = index();
    if (i > 0 && i <= curves.size())
        return curves.at(i - 1);
    return m_path->isClosed() ? curves.last() : nullptr;
}

bool pqCurve::isFirst() const { return m_path && index() == 0; }

bool pqCurve::isLast() const { return m_path && index() + 1 == m_path->_curves().size(); }

void pqCurve::_changed()
{
    // Zero marks the length as not computed, so the next getLength() measures again.
    m_length = 0;
    m_bounds = pqRect();
}

bool pqCurve::hasHandles() const
{
    return !(m_segment1->getHandleOut().isZero() && m_segment2->getHandleIn().isZero());
}

void pqCurve::clearHandles()
{
    if (m_segment1)
        m_segment1->setHandleOut(pqPoint());
    if (m_segment2)
        m_segment2->setHandleIn(pqPoint());
}

// Removes the curve by removing its second segment. The first segment takes over that segment's
// outgoing handle, so the curve that follows keeps the handle it left with. If the removal fails,
// the old handle is put back. Without a path nothing changes and the result is false.
bool pqCurve::remove()
{
    if (!m_path)
        return false;
    pqSegment *s1 = m_segment1;
    pqSegment *s2 = m_segment2;
    const pqPoint saved = s1->getHandleOut();
    // keep the first segment alive across the rebuild of the path's curves
    s1->addRef();
    s1->setHandleOut(s2->getHandleOut());
    const bool removed = s2->remove();
    if (!removed)
        s1->setHandleOut(saved);
    // From the removal on, the code uses the locals alone and no member of this curve, because the
    // path may have dropped the curve by then.
    s1->release();
    return removed;
}

QString pqCurve::toString() const
{
    QString s = QStringLiteral("point1: ") + m_segment1->getPoint().toString();
    if (!m_segment1->getHandleOut().isZero())
        s += QStringLiteral(" handle1: ") + m_segment1->getHandleOut().toString();
    if (!m_segment2->getHandleIn().isZero())
        s += QStringLiteral(" handle2: ") + m_segment2->getHandleIn().toString();
    s += QStringLiteral(" point2: ") + m_segment2->getPoint().toString();
    return s;
}

QVector<double> pqCurve::values() const { return getValues(m_segment1, m_segment2, nullptr); }

double pqCurve::getLength()
{
    // A curve whose length really is 0 is measured again on each call, as 0 also stands for not
    // computed.
    if (m_length == 0)
        m_length = getLength(values(), 0, 1);
    return m_length;
}

QVector<double> pqCurve::getValues(const pqSegment *s1, const pqSegment *s2, const pqMatrix *m)
{
    // A missing segment gives an empty array, which the static functions recognise by its size.
    if (!s1 || !s2)
        return QVector<double>();
    const pqPoint p1 = s1->getPoint();
    const pqPoint h1 = s1->getHandleOut();
    const pqPoint p2 = s2->getPoint();
    const pqPoint h2 = s2->getHandleIn();
    QVector<double> v { p1.x, p1.y, p1.x + h1.x, p1.y + h1.y, p2.x + h2.x, p2.y + h2.y, p2.x, p2.y };
    // The matrix is applied after the handles have become absolute points; as bare offsets they
    // would wrongly pick up its translation.
    if (m)
        m->transformCoords(v, 4);
    return v;
}

// Type 0 gives the point, 2 the derivative turned by a quarter, 3 the curvature in x, and other
// values the derivative itself. A time outside 0 to 1, such as the -100 of a failed search, gives
// a NaN point.
pqPoint pqCurve::_evaluate(QVector<double> v, double t, int type, bool normalize)
{
    if (t < 0 || t > 1 || v.size() < 8)
        return pqPoint::nanPoint();
    const double x0 = v[0], y0 = v[1], x3 = v[6], y3 = v[7];
    double x1 = v[2], y1 = v[3], x2 = v[4], y2 = v[5];
    // a handle of almost no length counts as none
    if (std::abs(x1 - x0) <= 1e-12 && std::abs(y1 - y0) <= 1e-12) {
        x1 = x0;
        y1 = y0;
    }
    if (std::abs(x2 - x3) <= 1e-12 && std::abs(y2 - y3) <= 1e-12) {
        x2 = x3;
        y2 = y3;
    }
    // Power form of the cubic, ((a t + b) t + c) t + p0, from which the derivatives below are read
    // off as well.
    const double cx = 3 * (x1 - x0), bx = 3 * (x2 - x1) - cx, ax = x3 - x0 - cx - bx;
    const double cy = 3 * (y1 - y0), by = 3 * (y2 - y1) - cy, ay = y3 - y0 - cy - by;
    if (type == 0) {
        // The ends are returned as stored, free of the rounding that the polynomial would bring in
        // at t = 1.
        if (t == 0)
            return pqPoint(x0, y0);
        if (t == 1)
            return pqPoint(x3, y3);
        return pqPoint(((ax * t + bx) * t + cx) * t + x0, ((ay * t + by) * t + cy) * t + y0);
    }
    // Next to an end the derivative is taken straight from that end's handle. A missing handle
    // then gives exactly 0, which the fallback below tests for; the polynomial could leave a tiny
    // remainder that points anywhere.
    const double tMin = 4e-7, tMax = 0.9999996;
    double dx, dy;
    if (t < tMin) {
        dx = cx;
        dy = cy;
    } else if (t > tMax) {
        dx = 3 * (x3 - x2);
        dy = 3 * (y3 - y2);
    } else {
        dx = (3 * ax * t + 2 * bx) * t + cx;
        dy = (3 * ay * t + 2 * by) * t + cy;
    }
    if (normalize) {
        // a curve without an end handle still has a direction at that end
        if ((t < tMin || t > tMax) && dx == 0 && dy == 0) {
            // The line between the two control points gives the direction. With both handles
            // missing it is the chord.
            dx = x2 - x1;
            dy = y2 - y1;
        }
        // If all four points coincide the length is 0 and the vector stays zero instead of
        // becoming NaN.
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len != 0) {
            dx /= len;
            dy /= len;
        }
    }
    if (type == 2)
        return pqPoint(dy, -dx);
    if (type == 3) {
        // Cross product of first and second derivative over the cubed speed. This holds for the
        // raw derivative, so type 3 needs normalize to be false. Where the speed is 0 the
        // curvature is given as 0.
        const double ex = 6 * ax * t + 2 * bx;
        const double ey = 6 * ay * t + 2 * by;
        const double den = std::pow(dx * dx + dy * dy, 1.5);
        return den != 0 ? pqPoint((dx * ey - dy * ex) / den, 0) : pqPoint(0, 0);
    }
    return pqPoint(dx, dy);
}

namespace {

// A value that is not a time is a length along the curve, measured from the start if positive and
// from the end if negative. A length beyond the curve comes back as -100.
double timeFor(const pqCurve *c, const QVector<double> &v, double value, bool isTime)
{
    Q_UNUSED(c);
    return isTime ? value : pqCurve::getTimeAt(v, value, -100);
}

} // namespace

pqPoint pqCurve::getPointAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getPoint(v, timeFor(this, v, value, isTime));
}

pqPoint pqCurve::getTangentAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getTangent(v, timeFor(this, v, value, isTime));
}

pqPoint pqCurve::getNormalAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getNormal(v, timeFor(this, v, value, isTime));
}

pqPoint pqCurve::getWeightedTangentAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getWeightedTangent(v, timeFor(this, v, value, isTime));
}

pqPoint pqCurve::getWeightedNormalAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getWeightedNormal(v, timeFor(this, v, value, isTime));
}

double pqCurve::getCurvatureAt(double value, bool isTime) const
{
    const QVector<double> v = values();
    return getCurvature(v, timeFor(this, v, value, isTime));
}

// Signed area swept by the line from the origin to the moving point, so it depends on position and
// changes sign with direction. The straight line from (0,1) to (1,1) gives -0.5, the triangle with
// the origin. Summed around a closed outline, the shares outside cancel and the enclosed area is
// left.
double pqCurve::getArea(QVector<double> v)
{
    if (v.size() < 8)
        return 0;
    const double x0 = v[0], y0 = v[1], x1 = v[2], y1 = v[3], x2 = v[4], y2 = v[5], x3 = v[6], y3 = v[7];
    return 3.0 / 20
        * ((x0 / 3 + x2) * y3 - (y0 / 3 + y2) * x3 + (x0 - x2) * y1 - (y0 - y2) * x1 + (x1 + x2) * (y3 - y0)
            - (y1 + y2) * (x3 - x0));
}

bool pqCurve::isStraight(const pqLine &line, const pqPoint &h1, const pqPoint &h2)
{
    // Without handles the curve is straight even if both ends coincide; with handles, coinciding
    // ends give no line to compare against and count as not straight.
    if (h1.isZero() && h2.isZero())
        return true;
    const pqPoint V = line.getVector();
    if (V.isZero())
        return false;
    const pqPoint P = line.getPoint();
    const pqLine infinite(P, V, true);
    // Written as a negated comparison so that a NaN distance also counts as not straight.
    if (!(infinite.getDistance(P.add(h1)) < 2e-7))
        return false;
    if (!(infinite.getDistance(P.add(V).add(h2)) < 2e-7))
        return false;
    // Positions of the handles along the chord, as fractions of its length. Lying on the line is
    // not enough: on a chord of (10,0) a first handle of (12,0) gives u1 = 1.2 and is refused,
    // because it could carry the curve beyond its end. getLength relies on this when it measures
    // the chord.
    const double L = V.dot(V);
    const double u1 = V.dot(h1) / L;
    const double u2 = V.dot(h2) / L;
    return u1 >= 0 && u1 <= 1 && u2 >= -1 && u2 <= 0;
}

bool pqCurve::isStraight(QVector<double> v)
{
    if (v.size() < 8)
        return false;
    const pqPoint p1 = at(v, 0), c1 = at(v, 1), c2 = at(v, 2), p2 = at(v, 3);
    return isStraight(pqLine(p1, p2, false), c1.subtract(p1), c2.subtract(p2));
}

bool pqCurve::isStraight() const
{
    return isStraight(pqLine(getPoint1(), getPoint2(), false), m_segment1->getHandleOut(), m_segment2->getHandleIn());
}

// Stricter than isStraight: the handles must sit at the thirds, as 3 and 6 do between 0 and 9,
// which makes the point move at constant speed. A line without handles, unless its length is zero,
// is straight but not linear, since it speeds up and slows down.
bool pqCurve::isLinear(const pqLine &line, const pqPoint &h1, const pqPoint &h2)
{
    const pqPoint third = line.getVector().divide(3);
    const pqPoint a = h1.subtract(third);
    const pqPoint b = h2.negate().subtract(third);
    return a.isZero() && b.isZero();
}

bool pqCurve::isLinear(QVector<double> v)
{
    if (v.size() < 8)
        return false;
    const pqPoint p1 = at(v, 0), c1 = at(v, 1), c2 = at(v, 2), p2 = at(v, 3);
    return isLinear(pqLine(p1, p2, false), c1.subtract(p1), c2.subtract(p2));
}

bool pqCurve::isLinear() const
{
    return isLinear(pqLine(getPoint1(), getPoint2(), false), m_segment1->getHandleOut(), m_segment2->getHandleIn());
}

bool pqCurve::isCollinear(pqCurve *other) const
{
    if (!other || !isStraight() || !other->isStraight())
        return false;
    return getLine().isCollinear(other->getLine());
}

// The test for straightness is needed: a symmetric arch is level at its middle too.
bool pqCurve::isHorizontal() const { return isStraight() && std::abs(getTangentAtTime(0.5).y) < 1e-7; }

bool pqCurve::isVertical() const { return isStraight() && std::abs(getTangentAtTime(0.5).x) < 1e-7; }

bool pqCurve::hasHandles(QVector<double> v)
{
    if (v.size() < 8)
        return false;
    return !(std::abs(v[0] - v[2]) <= 1e-12 && std::abs(v[1] - v[3]) <= 1e-12 && std::abs(v[4] - v[6]) <= 1e-12
        && std::abs(v[5] - v[7]) <= 1e-12);
}

bool pqCurve::isFlatEnough(QVector<double> v, double flatness)
{
    if (v.size() < 8)
        return true;
    // Three times the offset of each control point from the matching third of the chord. For
    // (0,0), (1,1), (2,1), (3,0) the x terms are 0 and the y terms 3, so 9 <= 16 f² holds from f =
    // 0.75, which is the arch's true height.
    const double ux = 3 * v[2] - 2 * v[0] - v[6];
    const double uy = 3 * v[3] - 2 * v[1] - v[7];
    const double vx = 3 * v[4] - 2 * v[6] - v[0];
    const double vy = 3 * v[5] - 2 * v[7] - v[1];
    return std::max(ux * ux, vx * vx) + std::max(uy * uy, vy * vy) <= 16 * flatness * flatness;
}

pqRect pqCurve::getBounds(QVector<double> v)
{
    if (v.size() < 8)
        return pqRect();
    // The box starts as the start point alone, and each axis then widens it on its own.
    double mn[2] = { v[0], v[1] };
    double mx[2] = { v[0], v[1] };
    QVector<double> roots(2, 0.0);
    addBounds(v[0], v[2], v[4], v[6], 0, 0, mn, mx, roots);
    addBounds(v[1], v[3], v[5], v[7], 1, 0, mn, mx, roots);
    return pqRect(mn[0], mn[1], mx[0] - mn[0], mx[1] - mn[1]);
}

void pqCurve::addBounds(double w0, double w1, double w2, double w3, int coord, double margin, double *min, double *max,
    QVector<double> &roots)
{
    if (!min || !max)
        return;
    margin /= 2;
    const double lo = min[coord] - margin;
    const double hi = max[coord] + margin;
    auto within = [&](double w) { return w >= lo && w <= hi; };
    // A cubic stays within the range of its four control values, so if these already fit no
    // extremes have to be found.
    if (within(w0) && within(w1) && within(w2) && within(w3))
        return;
    auto add = [&](double w, double pad) {
        if (w - pad < min[coord])
            min[coord] = w - pad;
        if (w + pad > max[coord])
            max[coord] = w + pad;
    };
    // Each pair of comparisons differs when that control value lies between the ends. With both in
    // between, the curve cannot pass its end values on this axis.
    if ((w1 < w0) != (w1 < w3) && (w2 < w0) != (w2 < w3)) {
        add(w0, margin);
        add(w3, margin);
        return;
    }
    // Roots of a third of the derivative, where this axis turns. For 0, 2, 2, 0 the equation is
    // -4t + 2 = 0, so t = 0.5 and the value there is 1.5.
    const int n = pqNumeric::solveQuadratic(3 * (w1 - w2) - w0 + w3, 2 * (w0 + w2) - 4 * w1, w1 - w0, roots, 0, 0);
    add(w3, 0);
    for (int i = 0; i < n; ++i) {
        const double t = roots[i];
        // Roots at the very ends are skipped, as the end values count separately.
        if (t > 4e-7 && t < 0.9999996) {
            const double u = 1 - t;
            add(u * u * u * w0 + 3 * u * u * t * w1 + 3 * u * t * t * w2 + t * t * t * w3, margin);
        }
    }
}

double pqCurve::getLength(QVector<double> v, double a, double b)
{
    if (v.size() < 8)
        return 0;
    // A straight curve does not turn back, so the distance between its cut ends is its length and
    // no integration is needed.
    if (isStraight(v)) {
        QVector<double> w = v;
        double a2 = a;
        if (b < 1) {
            w = subdivide(w, b)[0];
            // After the cut at b the piece has its own time from 0 to 1, so a is rescaled: 0.25 to
            // 0.5 gives a2 = 0.5.
            a2 = a / b;
        }
        if (a2 > 0)
            w = subdivide(w, a2)[1];
        const double dx = w[6] - w[0];
        const double dy = w[7] - w[1];
        return std::sqrt(dx * dx + dy * dy);
    }
    return pqNumeric::integrate(_getLengthIntegrand(v), a, b, getIterations(a, b));
}

std::function<double(double)> pqCurve::_getLengthIntegrand(QVector<double> v)
{
    if (v.size() < 8)
        return [](double) { return 0.0; };
    // Coefficients of the derivative, worked out once because the integration calls the returned
    // function many times. They are captured by value, so the function does not depend on v.
    const double ax = 3 * (v[6] - v[0]) + 9 * (v[2] - v[4]);
    const double ay = 3 * (v[7] - v[1]) + 9 * (v[3] - v[5]);
    const double bx = 6 * (v[0] + v[4]) - 12 * v[2];
    const double by = 6 * (v[1] + v[5]) - 12 * v[3];
    const double cx = 3 * (v[2] - v[0]);
    const double cy = 3 * (v[3] - v[1]);
    return [=](double t) {
        const double dx = (ax * t + bx) * t + cx;
        const double dy = (ay * t + by) * t + cy;
        return std::sqrt(dx * dx + dy * dy);
    };
}

int pqCurve::getIterations(double a, double b)
{
    // The count grows with the stretch of time, held between 2 and 16: a quarter of the curve gets
    // 8, the whole one 16. NaN fails the comparison below and gets 2.
    const double n = std::ceil(32 * std::abs(b - a));
    if (!(n >= 2))
        return 2;
    if (n > 16)
        return 16;
    return int(n);
}

// Finds the time that lies a given length away from start, forward for a positive offset and
// backward for a negative one. A start of -100 picks the end from which that direction leads into
// the curve.
double pqCurve::getTimeAt(QVector<double> v, double offset, double start)
{
    if (v.size() < 8)
        return -100;
    if (start == -100)
        start = offset < 0 ? 1 : 0;
    if (offset == 0)
        return start;
    const bool forward = offset > 0;
    const double rangeStart = forward ? start : 0;
    const double rangeEnd = forward ? 1 : start;
    const double L = getLength(v, rangeStart, rangeEnd);
    // Compares the offset with the length available on that side. A match returns the exact end
    // time, and a longer offset returns -100 before the root search, which would have no root to
    // find.
    const double diff = std::abs(offset) - L;
    if (std::abs(diff) < 1e-12)
        return forward ? 1 : 0;
    if (diff > 1e-12)
        return -100;
    const std::function<double(double)> ds = _getLengthIntegrand(v);
    // integrate only the stretch since the previous evaluation
    double length = 0;
    // f carries state: each call adds the length from the last time reached to the new one. It
    // relies on integrate() turning negative when t steps back, so the sum stays right in whatever
    // order the search tries times.
    double reached = start;
    auto f = [&](double t) {
        length += pqNumeric::integrate(ds, reached, t, getIterations(reached, t));
        reached = t;
        return length - offset;
    };
    // The first guess treats the speed as constant: with start 0, offset 2 and length 10 it is
    // 0.2.
    return pqNumeric::findRoot(f, ds, start + offset / L, rangeStart, rangeEnd, 32, 1e-12);
}

double pqCurve::getTimeOf(QVector<double> v, const pqPoint &point)
{
    if (v.size() < 8)
        return -100;
    const pqPoint p1 = at(v, 0);
    const pqPoint p2 = at(v, 3);
    // The ends come first with a tight tolerance, so that an end point gives exactly 0 or 1. The
    // wider test at the bottom waits until the interior had its chance, or a point just inside the
    // curve would be pulled to the end.
    if (point.isClose(p1, 1e-12))
        return 0;
    if (point.isClose(p2, 1e-12))
        return 1;
    QVector<double> roots;
    const double coords[2] = { point.x, point.y };
    // Solves for the times at which one coordinate matches, then checks the whole point, since the
    // curve may pass the same x at another y. The second axis helps where x gives no usable root,
    // as on a vertical line.
    for (int c = 0; c < 2; ++c) {
        const int n = solveCubic(v, c, coords[c], roots, 0, 1);
        for (int i = 0; i < n; ++i) {
            const double t = roots[i];
            if (getPoint(v, t).isClose(point, 2e-7))
                return t;
        }
    }
    if (point.isClose(p1, 2e-7))
        return 0;
    if (point.isClose(p2, 2e-7))
        return 1;
    return -100;
}

int pqCurve::solveCubic(QVector<double> v, double coord, double value, QVector<double> &roots, double min, double max)
{
    const int c = coord == 1 ? 1 : 0;
    if (v.size() < 8 || (coord != 0 && coord != 1))
        return 0;
    const double e = v[c], f = v[c + 2], g = v[c + 4], h = v[c + 6];
    // If all four control values lie on one side of the value, the curve cannot reach it.
    if ((value > e && value > f && value > g && value > h) || (value < e && value < f && value < g && value < h))
        return 0;
    const double C = 3 * (f - e);
    const double B = 3 * (g - f) - C;
    const double A = h - e - C - B;
    return pqNumeric::solveCubic(A, B, C, e - value, roots, min, max);
}

double pqCurve::getNearestTime(QVector<double> v, const pqPoint &point)
{
    if (v.size() < 8)
        return -100;
    if (isStraight(v)) {
        const pqPoint p1 = at(v, 0);
        const pqPoint d = at(v, 3).subtract(p1);
        const double L = d.dot(d);
        if (L == 0)
            return 0;
        // Fraction of the chord at which the point projects, clamped to the ends. It measures
        // distance and not time: on a line without handles u = 0.25 is reached at about t = 0.326,
        // so getTimeOf converts it.
        const double u = point.subtract(p1).dot(d) / L;
        if (u < 1e-12)
            return 0;
        if (u > 0.999999999999)
            return 1;
        return getTimeOf(v, p1.add(d.multiply(u)));
    }
    double best = std::numeric_limits<double>::infinity();
    double tBest = 0;
    auto tryTime = [&](double t) {
        const double d = point.getDistance(getPoint(v, t), true);
        // Strictly less, so on a tie the time tried first stays, and the refinement below cannot
        // move back and forth between equal points.
        if (d < best) {
            best = d;
            tBest = t;
            return true;
        }
        return false;
    };
    // Coarse pass over 101 times; it puts the refinement near the closest stretch when the curve
    // has several.
    for (int i = 0; i <= 100; ++i)
        tryTime(i / 100.0);
    // Begins at half the sample spacing. The best time moves while a neighbour is closer, and the
    // step is halved when neither side helps.
    double step = 0.005;
    while (step > 4e-7) {
        const double before = tBest - step;
        const double after = tBest + step;
        if (!((before >= 0 && before <= 1 && tryTime(before)) || (after >= 0 && after <= 1 && tryTime(after))))
            step /= 2;
    }
    return tBest;
}

QVector<QVector<double>> pqCurve::subdivide(QVector<double> v, double t)
{
    // Two empty arrays, so callers can index [0] and [1] without a check.
    if (v.size() < 8)
        return { QVector<double>(), QVector<double>() };
    const double u = 1 - t;
    const double x0 = v[0], y0 = v[1], x1 = v[2], y1 = v[3], x2 = v[4], y2 = v[5], x3 = v[6], y3 = v[7];
    const double ax = u * x0 + t * x1, ay = u * y0 + t * y1;
    const double bx = u * x1 + t * x2, by = u * y1 + t * y2;
    const double cx = u * x2 + t * x3, cy = u * y2 + t * y3;
    const double abx = u * ax + t * bx, aby = u * ay + t * by;
    const double bcx = u * bx + t * cx, bcy = u * by + t * cy;
    // The split point is stored in both halves, so they meet exactly.
    const double mx = u * abx + t * bcx, my = u * aby + t * bcy;
    return { { x0, y0, ax, ay, abx, aby, mx, my }, { mx, my, bcx, bcy, cx, cy, x3, y3 } };
}

QVector<double> pqCurve::getPart(QVector<double> v, double from, double to)
{
    if (v.size() < 8)
        return QVector<double>();
    const double t1 = std::min(from, to);
    const double t2 = std::max(from, to);
    if (t1 > 0)
        v = subdivide(v, t1)[1];
    // t2 is rescaled to what the first cut left: 0.25 to 0.75 gives 2/3. With t1 = 1 this line is
    // skipped, so it does not divide by zero.
    if (t2 < 1)
        v = subdivide(v, (t2 - t1) / (1 - t1))[0];
    // A reversed range gives the same piece run backwards, with the order of the four points
    // turned round.
    if (from > to)
        v = { v[6], v[7], v[4], v[5], v[2], v[3], v[0], v[1] };
    return v;
}

pqCurveLocation *pqCurve::getNearestLocation(const pqPoint &point)
{
    const QVector<double> v = values();
    const double t = getNearestTime(v, point);
    const pqPoint p = getPoint(v, t);
    return new pqCurveLocation(this, t, p, false, point.getDistance(p, false));
}

pqCurveLocation *pqCurve::getLocationOf(const pqPoint &point)
{
    // A point that is not on the curve has no usable time and gives null.
    const double t = getTimeOf(point);
    if (!timeUsable(t))
        return nullptr;
    return new pqCurveLocation(this, t, pqPoint::nanPoint(), false, 0);
}

// The part is a free curve with new segments and no path, so changing it leaves this curve as it
// was.
pqCurve *pqCurve::getPart(double from, double to) const { return new pqCurve(getPart(values(), from, to), nullptr); }

pqPath *pqCurve::splitAt(pqCurveLocation *location) { return m_path ? m_path->splitAt(location) : nullptr; }

pqCurve *pqCurve::divideAtTime(double t, bool setHandles)
{
    // A cut this close to an end would leave a piece of almost no length; null is returned and
    // nothing is changed.
    if (t < 4e-7 || t > 0.9999996)
        return nullptr;
    const QVector<QVector<double>> parts = subdivide(values(), t);
    const QVector<double> &left = parts[0];
    const QVector<double> &right = parts[1];
    // A curve without handles is divided without giving it any, unless the caller asks for them.
    const bool handles = setHandles || !m_segment1->getHandleOut().isZero() || !m_segment2->getHandleIn().isZero();
    const pqPoint m(left[6], left[7]);
    pqSegment *segment = new pqSegment(m, pqPoint(), pqPoint());
    if (handles) {
        // The outer handles shrink to fit their halves, and the new segment gets the two inner
        // ones, relative to the split point.
        m_segment1->setHandleOut(pqPoint(left[2] - left[0], left[3] - left[1]));
        m_segment2->setHandleIn(pqPoint(right[4] - right[6], right[5] - right[7]));
        segment->setHandleIn(pqPoint(left[4] - m.x, left[5] - m.y));
        segment->setHandleOut(pqPoint(right[2] - m.x, right[3] - m.y));
    }
    if (m_path) {
        // Inserted right after the first segment, the new one ends this curve and starts the curve
        // that getNext() returns.
        m_path->insertSegment(m_segment1->index() + 1, segment);
        return getNext();
    }
    // a free curve: the new curve holds the old end before this one lets it go
    pqCurve *next = new pqCurve(nullptr, segment, m_segment2);
    setSegments(m_segment1, segment);
    // The end has moved to the split point, so the cached length no longer holds.
    _changed();
    return next;
}
