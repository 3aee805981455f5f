/*
 * Turns an elliptic arc into cubic pieces and cuts a single cubic at a parameter. arcToBezier lays
 * out the ellipse as four quarter curves in one table, finds the quadrants in which the arc begins
 * and ends, and walks from one to the other in the direction of the sweep. arcAngle turns the two
 * end angles into curve parameters, and bezierOnInterval, built on parameterSplitLeft, trims the
 * end pieces with them. The start point is the return value, while the points after it are
 * appended to the output vector.
 */
#include "geometry/pqbezier.h"

#include "geometry/pqnumeric.h"

#include <QDebug>

namespace {

pqPoint lerp(const pqPoint &a, const pqPoint &b, double t)
{
    return pqPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// The handle length of a cubic quarter circle, 4(sqrt 2 - 1)/3 to 11 digits.
const double kKappa = 0.55228474983;

// x along a quarter of the unit circle with control values 1, 1, kappa, 0, multiplied out in
// powers of t: 1 at t = 0 and 0 at t = 1.
double quarterX(double t) { return (0.3431457505100002 * t - 1.3431457505100002) * t * t + 1; }

double quarterY(double t) { return ((-3.3137084989799996 - 0.3431457505100002 * t + 3) * t + 1.6568542494899998) * t; }

} // namespace

pqBezier pqBezier::fromPoints(const pqPoint &start, const pqPoint &c1, const pqPoint &c2, const pqPoint &end)
{
    pqBezier b;
    b.p0 = start;
    b.p1 = c1;
    b.p2 = c2;
    b.p3 = end;
    return b;
}

void pqBezier::parameterSplitLeft(double t, pqBezier *left)
{
    // Without a target nothing happens at all: this curve is not trimmed either.
    if (!left)
        return;
    const pqPoint a = lerp(p0, p1, t);
    const pqPoint m = lerp(p1, p2, t);
    const pqPoint c = lerp(p2, p3, t);
    const pqPoint ab = lerp(a, m, t);
    const pqPoint mc = lerp(m, c, t);
    const pqPoint s = lerp(ab, mc, t);
    *left = fromPoints(p0, a, ab, s);
    // This curve keeps the part after t, whose end p3 is already in place. *left has to be built
    // first, as it needs the old p0.
    p0 = s;
    p1 = mc;
    p2 = c;
}

pqBezier pqBezier::bezierOnInterval(double t0, double t1) const
{
    if (t0 == 0 && t1 == 1)
        return *this;
    pqBezier rest = *this;
    pqBezier left;
    rest.parameterSplitLeft(t0, &left);
    // The remainder covers t0 to 1, so t1 is rescaled to it: the interval 0.5 to 0.75 gives u =
    // 0.5. t0 must be below 1, or this divides by zero.
    const double u = (t1 - t0) / (1 - t0);
    rest.parameterSplitLeft(u, &left);
    return left;
}

double pqBezier::arcAngle(double angle)
{
    // The slope of quarterX is zero at t = 0, so a zero angle would divide by zero in the first
    // loop below.
    if (std::abs(angle) <= 1e-12)
        return 0;
    if (std::min(std::abs(angle), 90.0) >= 1e12 * std::abs(angle - 90))
        return 1;
    const double phi = 3.141592653589793 * angle / 180;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    double tx = angle / 90;
    for (int i = 0; i < 2; ++i)
        tx = tx - (quarterX(tx) - c) / ((1.02943725153 * tx - 2.6862915010200004) * tx);
    double u = tx;
    for (int i = 0; i < 2; ++i) {
        const double du = (6.627416997959999 - 1.02943725153 * u - 6) * u + 1.6568542494899998;
        u = u - (quarterY(u) - s) / du;
    }
    return (u + tx) * 0.5;
}

pqPoint pqBezier::arcToBezier(const pqRect &rect, double a, double s, QVector<pqPoint> &out)
{
    if (qIsNaN(rect.x) || qIsNaN(rect.y) || qIsNaN(rect.width) || qIsNaN(rect.height) || qIsNaN(a) || qIsNaN(s)) {
        qWarning("Arc to bezier, adding arc where a parameter is NaN, results are undefined");
        return pqPoint(0, 0);
    }
    const double w = rect.width;
    const double h = rect.height;
    if (w < 1e-12 || h < 1e-12)
        return pqPoint(0, 0);
    // an infinite angle has no direction; a huge one is taken modulo a turn so that its quadrant fits an int
    if (!qIsFinite(a) || !qIsFinite(s) || !qIsFinite(rect.x) || !qIsFinite(rect.y) || !qIsFinite(w) || !qIsFinite(h))
        return pqPoint(0, 0);
    if (std::abs(a) > 1e9)
        a = std::fmod(a, 360.0);

    const double x = rect.x;
    const double y = rect.y;
    const double right = x + w;
    const double bottom = y + h;
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    const double kx = (w / 2) * kKappa;
    const double ky = (h / 2) * kKappa;
    // Four cubics that share their end points, running right, bottom, left, top and back to right.
    // A positive sweep turns toward -y and so reads the table backwards.
    const pqPoint T[13] = {
        pqPoint(right, cy),
        pqPoint(right, cy + ky),
        pqPoint(cx + kx, bottom),
        pqPoint(cx, bottom),
        pqPoint(cx - kx, bottom),
        pqPoint(x, cy + ky),
        pqPoint(x, cy),
        pqPoint(x, cy - ky),
        pqPoint(cx - kx, y),
        pqPoint(cx, y),
        pqPoint(cx + kx, y),
        pqPoint(right, cy - ky),
        pqPoint(right, cy),
    };
    s = pqNumeric::clamp(s, -360, 360);

    if (a == 0 && s == 360) {
        for (int i = 11; i >= 0; --i)
            out.append(T[i]);
        return T[12];
    }
    if (a == 0 && s == -360) {
        for (int i = 1; i <= 12; ++i)
            out.append(T[i]);
        return T[0];
    }

    // Quadrant number and fraction of each end. For a negative sweep the fractions are flipped to
    // count along the direction of travel: a = 30, s = -60 gives q0 = 0, q1 = -1, f0 = 2/3 and f1
    // = 1/3.
    const int q0 = int(std::floor(a / 90));
    const int q1 = int(std::floor((a + s) / 90));
    double f0 = (a - 90.0 * q0) / 90;
    double f1 = (a + s - 90.0 * q1) / 90;
    const int dir = s > 0 ? 1 : -1;
    if (s <= 0) {
        f0 = 1 - f0;
        f1 = 1 - f1;
    }
    int last;
    double e;
    // An arc that stops on a quadrant boundary ends at the close of the previous quadrant: a = 0,
    // s = 90 has q1 = 1 and f1 = 0, so last = 0 and e = 90, with no empty piece.
    if (std::abs(f1) <= 1e-12) {
        last = q1 - dir;
        e = 90;
    } else {
        last = q1;
        e = 90 * f1;
    }
    int first;
    double b0;
    if (std::abs(f0 - 1) <= 1e-12) {
        first = q0 + dir;
        b0 = 0;
    } else {
        first = q0;
        b0 = 90 * f0;
    }
    const double t0 = arcAngle(b0);
    const double t1 = arcAngle(e);

    // The double modulo maps negative quadrants too: q = -1 becomes 3 and gives base 0, the curve
    // from right to bottom.
    auto tableBase = [](int q) { return 3 * (3 - (((q % 4) + 4) % 4)); };
    // the quadrant's curve in the direction of travel
    auto quadrant = [&](int q) {
        const int b = tableBase(q);
        if (s > 0)
            return fromPoints(T[b + 3], T[b + 2], T[b + 1], T[b]);
        return fromPoints(T[b], T[b + 1], T[b + 2], T[b + 3]);
    };

    const int quadrants = (last - first) * dir + 1;
    // A zero sweep on a boundary lands here: a = 90, s = 0 gives first = 0, last = 1 and dir = -1,
    // hence 0 quadrants, and the result is the top point.
    if (quadrants <= 0) {
        const int b = tableBase(first);
        return s > 0 ? T[b + 3] : T[b];
    }

    const pqPoint startPoint = pqNumeric::ellipsePoint(rect, -a);
    const pqPoint endPoint = pqNumeric::ellipsePoint(rect, -(a + s));
    if (first == last && std::min(std::abs(t0), std::abs(t1)) >= 1e12 * std::abs(t0 - t1))
        return startPoint;

    const int before = out.size();
    for (int k = 0, i = first; k < quadrants; ++k, i += dir) {
        pqBezier piece = quadrant(i);
        // A piece that runs to its quadrant's end needs no cut at t1, so whole quadrants keep
        // their table points unchanged.
        const bool toEnd = i != last || std::abs(t1 - 1) <= 1e-12;
        if (i == first) {
            if (toEnd) {
                if (std::abs(t0) > 1e-12)
                    piece = piece.bezierOnInterval(t0, 1);
            } else {
                piece = piece.bezierOnInterval(t0, t1);
            }
        } else if (!toEnd) {
            piece = piece.bezierOnInterval(0, t1);
        }
        out.append(piece.p1);
        out.append(piece.p2);
        out.append(piece.p3);
    }
    // The trimmed cubic ends close to the ellipse; the last point is replaced by the one computed
    // from the angle.
    if (out.size() > before)
        out.last() = endPoint;
    return startPoint;
}

QPointF pqBezier::arcToBezier(const QRectF &rect, double startAngle, double sweep, QVector<QPointF> &out)
{
    QVector<pqPoint> points;
    const pqPoint start
        = arcToBezier(pqRect(rect.x(), rect.y(), rect.width(), rect.height()), startAngle, sweep, points);
    for (const pqPoint &p : points)
        out.append(p.toPt());
    return start.toPt();
}
