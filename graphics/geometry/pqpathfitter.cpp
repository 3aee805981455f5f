/*
 * Replaces a path's points with smooth cubic curves that stay near them. The fitter copies the
 * points and ignores the old handles; fit seeds the result with the first point, and fitCubic
 * tries one curve per span, splitting where the fit is worst and recursing left before right so
 * that segments come out in order. simplify then puts the new segments into the path, and the
 * composite version does this child by child.
 */
#include "geometry/pqpathfitter.h"

#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

#include <climits>

namespace {

// The tolerance is handed on as an integer; keep a huge or NaN one inside int range.
int toIntError(double error)
{
    if (!(error > 0))
        return 0;
    if (error >= INT_MAX)
        return INT_MAX;
    // Fractions are cut off: 2.9 becomes 2 and 0.5 becomes 0. With 0 no curve passes the dist <
    // error test, so spans are split down to pairs of points.
    return int(error);
}

} // namespace

pqPathFitter::pqPathFitter(pqPath *path)
{
    if (!path)
        return;
    for (pqSegment *s : path->getSegments()) {
        const pqPoint p = s->getPoint();
        if (!m_points.isEmpty()) {
            const pqPoint &last = m_points.constLast();
            // Repeated neighbours would give zero-length chords and no direction for a tangent.
            if (std::abs(last.x - p.x) <= 1e-12 && std::abs(last.y - p.y) <= 1e-12)
                continue;
        }
        m_points.append(p);
    }
    m_closed = path->isClosed();
    if (m_closed && !m_points.isEmpty()) {
        // Copied before prepend changes which element is first. Points A B C become C A B C A, so
        // the fit runs through the closing joint and not just up to it.
        const pqPoint first = m_points.constFirst();
        m_points.prepend(m_points.constLast());
        m_points.append(first);
    }
}

QList<pqSegment *> pqPathFitter::fit(double error)
{
    QList<pqSegment *> result;
    const int n = m_points.size();
    if (n == 0)
        return result;
    result.append(new pqSegment(m_points[0], pqPoint(), pqPoint()));
    if (n >= 2) {
        // Both tangents point inward, from an end towards its neighbour; the recursion keeps to
        // that.
        fitCubic(result, toIntError(error), 0, n - 1, m_points[1].subtract(m_points[0]),
            m_points[n - 2].subtract(m_points[n - 1]));
        // If the whole fit was a single curve, nothing is left after this and simplify keeps the
        // path as it was.
        if (m_closed && result.size() >= 2) {
            // the two segments on the points added around the closing joint
            delete result.takeFirst();
            delete result.takeLast();
        }
    }
    return result;
}

void pqPathFitter::fitCubic(QList<pqSegment *> &segments, int error, int first, int last, pqPoint tan1, pqPoint tan2)
{
    if (last - first == 1) {
        const pqPoint p1 = m_points[first];
        const pqPoint p2 = m_points[last];
        const double d = p1.getDistance(p2, false) / 3;
        addCurve(segments, { p1, p1.add(tan1.normalize(d)), p2.add(tan2.normalize(d)), p2 });
        return;
    }
    QVector<double> u = chordLengthParameterize(first, last);
    // Squared in 64 bits, because an int product overflows from 46341 up. An error of 3 starts the
    // limit at 9.
    const long long squared = (long long)error * error;
    double maxError = double(std::max<long long>(error, squared));
    bool inOrder = true;
    int split = (last - first + 1) / 2 + first;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QVector<pqPoint> curve = generateBezier(first, last, u, tan1, tan2);
        double dist = 0;
        split = findMaxError(first, last, curve, u, dist);
        if (inOrder && dist < error) {
            addCurve(segments, curve);
            return;
        }
        // A retry must beat the previous distance; otherwise new parameters no longer help and the
        // span is split.
        if (dist >= maxError)
            break;
        inOrder = reparameterize(first, last, u, curve);
        maxError = dist;
    }
    // the split point must leave points on both sides, or the recursion would not shrink
    if (split <= first || split >= last)
        split = first + (last - first) / 2;
    // The line through both neighbours of the split point serves as its tangent. The left piece
    // gets it pointing back and the right piece its negative, so the two curves meet without a
    // kink.
    const pqPoint tanCenter = m_points[split - 1].subtract(m_points[split + 1]);
    fitCubic(segments, error, first, split, tan1, tanCenter);
    fitCubic(segments, error, split, last, tanCenter.negate(), tan2);
}

void pqPathFitter::addCurve(QList<pqSegment *> &segments, QVector<pqPoint> curve)
{
    pqSegment *prev = segments.last();
    prev->setHandleOut(curve[1].subtract(curve[0]));
    segments.append(new pqSegment(curve[3], curve[2].subtract(curve[3]), pqPoint()));
}

QVector<double> pqPathFitter::chordLengthParameterize(int first, int last)
{
    QVector<double> u;
    if (last < first)
        return u;
    // Steps of length 3 and 1 give the parameters 0, 0.75 and 1.
    u.append(0);
    for (int i = first + 1; i <= last; ++i)
        u.append(u.last() + m_points[i].getDistance(m_points[i - 1], false));
    const double total = u.last();
    for (int i = 1; i < u.size(); ++i)
        u[i] /= total;
    return u;
}

QVector<pqPoint> pqPathFitter::generateBezier(int first, int last, QVector<double> u, pqPoint tan1, pqPoint tan2)
{
    const double epsilon = 1e-12;
    const pqPoint p1 = m_points[first];
    const pqPoint p2 = m_points[last];
    // End points and handle directions are fixed, so only the two handle lengths are unknown.
    // These sums form a 2 by 2 least-squares system, solved below by determinants; when it is
    // nearly singular, both lengths are taken as equal.
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (int i = 0; i <= last - first; ++i) {
        const double t = u[i];
        const double s = 1 - t;
        const double b0 = s * s * s;
        const double b1 = 3 * t * s * s;
        const double b2 = 3 * t * t * s;
        const double b3 = t * t * t;
        const pqPoint a1 = tan1.normalize(b1);
        const pqPoint a2 = tan2.normalize(b2);
        const pqPoint tmp = m_points[first + i].subtract(p1.multiply(b0 + b1)).subtract(p2.multiply(b2 + b3));
        c00 += a1.dot(a1);
        c01 += a1.dot(a2);
        c11 += a2.dot(a2);
        x0 += a1.dot(tmp);
        x1 += a2.dot(tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    double alpha1, alpha2;
    if (std::abs(det) > epsilon) {
        alpha1 = (c11 * x0 - c01 * x1) / det;
        alpha2 = (c00 * x1 - c01 * x0) / det;
    } else if (std::abs(c00 + c01) > epsilon) {
        alpha1 = alpha2 = x0 / (c00 + c01);
    } else if (std::abs(c01 + c11) > epsilon) {
        alpha1 = alpha2 = x1 / (c01 + c11);
    } else {
        alpha1 = alpha2 = 0;
    }
    const double segLength = p2.getDistance(p1, false);
    const double eps = epsilon * segLength;
    pqPoint handle1, handle2;
    bool chordThirds = alpha1 < eps || alpha2 < eps;
    if (!chordThirds) {
        handle1 = tan1.normalize(alpha1);
        handle2 = tan2.normalize(alpha2);
        const pqPoint line = p2.subtract(p1);
        // handle2 normally points back along the chord, so subtracting adds both reaches. On a
        // chord of 10, reaches of 7 and 6 give 130 > 100: the handles overlap, and thirds of the
        // chord replace them.
        if (handle1.dot(line) - handle2.dot(line) > segLength * segLength)
            chordThirds = true;
    }
    if (chordThirds) {
        handle1 = tan1.normalize(segLength / 3);
        handle2 = tan2.normalize(segLength / 3);
    }
    return { p1, p1.add(handle1), p2.add(handle2), p2 };
}

int pqPathFitter::findMaxError(int first, int last, const QVector<pqPoint> &curve, QVector<double> u, double &maxDist)
{
    int index = (last - first + 1) / 2;
    maxDist = 0;
    for (int i = first + 1; i < last; ++i) {
        const pqPoint p = evaluate(3, curve, u[i - first]);
        const double d = p.getDistance(m_points[i], true);
        if (d >= maxDist) {
            maxDist = d;
            index = i;
        }
    }
    return index;
}

bool pqPathFitter::reparameterize(int first, int last, QVector<double> &u, const QVector<pqPoint> &curve)
{
    for (int i = first; i <= last; ++i)
        u[i - first] = findRoot(curve, m_points[i], u[i - first]);
    // u keeps its new values even when the order is lost; fitCubic then refuses the next curve
    // built from them, however close it is.
    for (int i = 1; i < u.size(); ++i) {
        if (u[i] <= u[i - 1])
            return false;
    }
    return true;
}

double pqPathFitter::findRoot(const QVector<pqPoint> &curve, pqPoint point, double u)
{
    QVector<pqPoint> d1(3), d2(2);
    for (int i = 0; i < 3; ++i)
        d1[i] = curve[i + 1].subtract(curve[i]).multiply(3);
    for (int i = 0; i < 2; ++i)
        d2[i] = d1[i + 1].subtract(d1[i]).multiply(2);
    const pqPoint pt = evaluate(3, curve, u);
    const pqPoint pt1 = evaluate(2, d1, u);
    const pqPoint pt2 = evaluate(1, d2, u);
    const pqPoint diff = pt.subtract(point);
    // One Newton step towards the parameter where the line from curve to point is square to the
    // tangent. Dividing by a df near zero would throw u far off, so it stays.
    const double df = pt1.dot(pt1) + diff.dot(pt2);
    if (std::abs(df) < 1e-6)
        return u;
    return u - diff.dot(pt1) / df;
}

// curve is taken by value because the repeated blending overwrites it: 0 and 10 at t 0.3 become 3.
pqPoint pqPathFitter::evaluate(int degree, QVector<pqPoint> curve, double t)
{
    for (int i = 1; i <= degree; ++i) {
        for (int j = 0; j <= degree - i; ++j)
            curve[j] = curve[j].multiply(1 - t).add(curve[j + 1].multiply(t));
    }
    return curve.isEmpty() ? pqPoint() : curve[0];
}

bool pqPath::simplify(double tolerance)
{
    pqPathFitter fitter(this);
    const QList<pqSegment *> segments = fitter.fit(tolerance);
    if (segments.isEmpty())
        return false;
    setSegments(segments);
    return true;
}

bool XPath::simplify(double tolerance)
{
    bool changed = false;
    // The call stands before the || so that later children are still fitted once one has changed.
    for (pqPath *p : qAsConst(m_children))
        changed = p->simplify(tolerance) || changed;
    return changed;
}
