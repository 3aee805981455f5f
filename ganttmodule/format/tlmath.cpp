/*
 * Works out directions, angles, turn orders, projections, ellipse points and line crossings from
 * points alone. The functions keep no state and share just the small vector helpers, so they can
 * be called in any order. Some sort out near-parallel or near-collinear input with a tolerance and
 * answer with a code; others divide directly, so their callers must pass distinct points.
 */
#include "format/tlmath.h"

#include <algorithm>
#include <cmath>

namespace {

const double kDegPerRad = 57.29577951308232;
const double kPi = 3.14159265358979323846;
// the length that stands for an infinite one
const double kHuge = 1.7e308;

double cross(const QPointF &u, const QPointF &v) { return u.x() * v.y() - u.y() * v.x(); }

double dot(const QPointF &u, const QPointF &v) { return u.x() * v.x() + u.y() * v.y(); }

double length2(const QPointF &u) { return dot(u, u); }

// Tests for exact equality, so just the sentinel itself counts as infinite, not any large number.
double hugeSign(double c)
{
    if (c == kHuge)
        return 1;
    if (c == -kHuge)
        return -1;
    return 0;
}

} // namespace

bool TLMath::tlIsUnitVector(QPointF v) { return std::fabs(1.0 - std::sqrt(length2(v))) < 0.0001; }

// A zero or NaN vector comes back unchanged, so the result need not have length 1. A component
// equal to kHuge swamps a finite one: (kHuge, 5) gives (1, 0).
QPointF TLMath::tlUnitVector(QPointF v)
{
    double l = std::hypot(v.x(), v.y());
    // a length beyond the largest double stands as the infinite length
    if (std::isinf(l))
        l = kHuge;
    if (l == 0 || std::isnan(l))
        return v;
    if (l != kHuge)
        return v / l;
    const double sx = hugeSign(v.x());
    const double sy = hugeSign(v.y());
    if (sx != 0 && sy != 0)
        return QPointF(sx * 0.7071067811865476, sy * 0.7071067811865476);
    if (sx != 0 || sy != 0)
        return QPointF(sx, sy);
    // Neither component is the sentinel, yet the length overflowed. Scaling first keeps it finite:
    // (1.5e308, 1.5e308) becomes 3.75e307 each, with a length of about 5.3e307.
    v *= 0.25;
    return v / std::hypot(v.x(), v.y());
}

double TLMath::tlDeterminate(double *r0, double *r1, double *r2)
{
    return r0[0] * (r1[1] * r2[2] - r1[2] * r2[1]) - r0[1] * (r1[0] * r2[2] - r1[2] * r2[0])
        + r0[2] * (r1[0] * r2[1] - r1[1] * r2[0]);
}

// Direction from b to a, between -180 and 180. With b at the origin, a = (-1, -1) gives 45, then
// 225, then -135. Coinciding points give NaN.
double TLMath::tlAtan(QPointF a, QPointF b)
{
    // a vertical difference divides by zero and gives +-90 through the infinite quotient
    double t = std::atan((a.y() - b.y()) / (a.x() - b.x()));
    if (a.x() < b.x())
        t += kPi;
    if (t > kPi)
        t -= 2 * kPi;
    return t * kDegPerRad;
}

double TLMath::tlAtan2(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    double t = 0;
    // An x difference this small counts as vertical if dy outweighs it; otherwise t stays 0 and
    // the result is 0 or 180.
    if (dx > -0.1 && dx < 0.1) {
        if (std::fabs(dy) > std::fabs(dx))
            return (b.y() > a.y() ? 3 * kPi / 2 : kPi / 2) * kDegPerRad;
    } else {
        t = std::atan(dy / dx);
    }
    if (a.x() < b.x())
        t += kPi;
    if (t < 0)
        t += 2 * kPi;
    return t * kDegPerRad;
}

int TLMath::tlLineSide(QPointF a, QPointF b, QPointF p)
{
    // This is twice the signed area of the triangle, so the band of 1 below is no distance. For a
    // = (0, 0), b = (10, 0), p = (5, 5) it is 50, which returns 1.
    const double s = (a.x() - p.x()) * (b.y() - p.y()) - (b.x() - p.x()) * (a.y() - p.y());
    if (s > -1 && s < 1)
        return (a.x() >= p.x() && p.x() >= b.x()) ? 3 : 4;
    return s > 0 ? 1 : 2;
}

// Drops a onto the line through p and b, which must differ. The foot may lie beyond either end, as
// t is not clamped.
QPointF TLMath::tlProjection(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF bp = b - p;
    const double t = dot(a - p, bp) / length2(bp);
    return p + t * bp;
}

int TLMath::tlVectorDir(const QPointF &o, const QPointF &a, const QPointF &b, double eps)
{
    const double s = (a.x() - o.x()) * (b.y() - o.y()) - (b.x() - o.x()) * (a.y() - o.y());
    if (s < -eps)
        return -1;
    return s > eps ? 1 : 0;
}

int TLMath::tlOrtTurnOrder(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double g = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    if (g > 0)
        return 1;
    if (g < 0)
        return 2;
    // The points are collinear, so one coordinate orders them. The x values 0, 10, 4 return 0,
    // while 0, 4, 10 return 3.
    const bool useY = b.x() == c.x();
    const double va = useY ? a.y() : a.x();
    const double vb = useY ? b.y() : b.x();
    const double vc = useY ? c.y() : c.x();
    // the path turns back at b
    if ((vb > va && vb > vc) || (vb < va && vb < vc))
        return 0;
    return 3;
}

// Signed angle at b: a = (10, 0), b = (0, 0), c = (0, 10) gives 90, and swapping a and c gives
// -90.
double TLMath::tlDegree(QPointF a, QPointF b, QPointF c)
{
    const QPointF u = a - b;
    const QPointF v = c - b;
    // rounding can push the cosine of a straight angle just past 1
    const double cosine = std::clamp(dot(u, v) / std::sqrt(length2(v) * length2(u)), -1.0, 1.0);
    double angle = std::acos(cosine);
    const double s = (a.y() - c.y()) * (b.x() - c.x()) - (a.x() - c.x()) * (b.y() - c.y());
    if (s <= -1)
        angle = -angle;
    return angle * kDegPerRad;
}

QRectF TLMath::tlNormalizeRect(QPointF a, QPointF b)
{
    const double left = a.x() < b.x() ? a.x() : b.x();
    const double top = a.y() < b.y() ? a.y() : b.y();
    return QRectF(left, top, std::fabs(a.x() - b.x()), std::fabs(a.y() - b.y()));
}

QPointF TLMath::tlEllipsePoint(QRectF r, double angle)
{
    const double h = r.height() < 0.1 ? 0.1 : r.height();
    const double w = r.width();
    if (angle > 360 || angle < -360)
        angle -= std::trunc(angle / 360) * 360;
    if (angle < -180)
        angle += 360;
    else if (angle > 180)
        angle -= 360;
    const double theta = angle * kPi / 180;
    // Scaling the tangent puts the point in the asked direction from the centre. atan loses the
    // half-plane, restored below: in a square, 135 gives -45, then 135.
    double phi = std::atan(std::tan(theta) * w / h);
    if (phi > 0 && theta < 0)
        phi -= kPi;
    else if (phi < 0 && theta > 0)
        phi += kPi;
    return QPointF(r.x() + w / 2 + std::cos(phi) * w / 2, r.y() + h / 2 + std::sin(phi) * h / 2);
}

QPointF TLMath::tlUprightPoint(QPointF a, QPointF b, QPointF p)
{
    if (std::fabs(a.x() - b.x()) < 0.001)
        return QPointF((a.x() + b.x()) * 0.5, p.y());
    if (std::fabs(a.y() - b.y()) < 0.001)
        return QPointF(p.x(), (a.y() + b.y()) * 0.5);
    // The slope and its inverse are both finite here, since vertical and horizontal lines returned
    // above.
    const double m = (a.y() - b.y()) / (a.x() - b.x());
    const float x = static_cast<float>((p.x() / m + (b.x() * m - b.y()) + p.y()) / (1 / m + m));
    const float y = static_cast<float>((p.x() - x) / m + p.y());
    return QPointF(x, y);
}

// Treats both pairs as endless lines. Returns 1 and sets out on a crossing, 2 for parallel lines
// apart, 0 for the same line.
int TLMath::tlCrossPoint(QPointF a, QPointF b, QPointF c, QPointF d, QPointF &out)
{
    const QPointF r = b - a;
    const QPointF s = d - c;
    const QPointF ca = c - a;
    const double k = cross(r, s);
    if (k * k > 1e-8 * length2(r) * length2(s)) {
        out = a + (cross(ca, s) / k) * r;
        return 1;
    }
    const double q = cross(ca, r);
    return q * q > 1e-6 * length2(r) * length2(ca) ? 2 : 0;
}

bool TLMath::tlCrossPoint3(QPointF a, QPointF b, QPointF c, QPointF d, QPointF &out, double tol)
{
    const QPointF r = b - a;
    const QPointF s = d - c;
    const QPointF ca = c - a;
    const double k = cross(r, s);
    // Written as a negation so that NaN and zero-length segments fail before the divisions.
    if (!(k * k > 1e-8 * length2(r) * length2(s)))
        return false;
    const double t = cross(ca, s) / k;
    const double u = cross(ca, r) / k;
    // Turns the distance tol into a fraction of each segment: length 10 and tol 1 accept t from
    // 0.1 to 0.9.
    const double ta = tol / std::sqrt(length2(r));
    const double tc = tol / std::sqrt(length2(s));
    if (t < ta || t > 1 - ta || u < tc || u > 1 - tc)
        return false;
    out = a + t * r;
    return true;
}
