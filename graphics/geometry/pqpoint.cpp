/*
 * Implements the point operations that need trigonometry, a matrix or a guard against zero
 * lengths. setLength(), setAngleInRadians(), project() and round() change the point itself, while
 * normalize(), rotate() and transform() return a new one.
 */
#include "geometry/pqpoint.h"

#include "geometry/pqmatrix.h"
#include "geometry/pqrect.h"

#include <cstdlib>

QString pqPoint::toString() const { return QStringLiteral("x: %1, y: %2").arg(x).arg(y); }

// Without other this is the signed direction from the x axis, between -pi and pi. With other it is
// the unsigned angle between the two vectors, from 0 to pi, or NaN when the product of their
// lengths is numerically zero.
double pqPoint::getAngleInRadians(const pqPoint *other) const
{
    if (!other)
        return isZero() ? 0.0 : std::atan2(y, x);
    const double d = std::sqrt(other->x * other->x + other->y * other->y) * std::sqrt(x * x + y * y);
    if (isZeroValue(d))
        return qSNaN();
    double c = (x * other->x + y * other->y) / d;
    // rounding can push the cosine of opposite vectors just past -1
    if (c > 1)
        c = 1;
    else if (c < -1)
        c = -1;
    return std::acos(c);
}

double pqPoint::getQuadrant() const
{
    if (x >= 0)
        return y >= 0 ? 1.0 : 4.0;
    return y >= 0 ? 2.0 : 3.0;
}

// The vector must not have length 0, since it is scaled by len / getLength(); normalize() handles
// that case by returning zero.
void pqPoint::setLength(double len)
{
    const double f = len / getLength();
    x *= f;
    y *= f;
}

void pqPoint::setAngleInRadians(double theta)
{
    if (isZero())
        return;
    const double r = getLength();
    x = r * std::cos(theta);
    y = r * std::sin(theta);
}

void pqPoint::project(const pqPoint &v)
{
    const double s = v.isZero() ? 0.0 : (x * v.x + y * v.y) / (v.x * v.x + v.y * v.y);
    x = v.x * s;
    y = v.y * s;
}

void pqPoint::round()
{
    x = qRound(x);
    y = qRound(y);
}

pqPoint pqPoint::normalize(double len) const
{
    const double r = getLength();
    const double f = r != 0 ? len / r : 0.0;
    return pqPoint(x * f, y * f);
}

pqPoint pqPoint::rotate(double degrees, const pqPoint *centre) const
{
    if (degrees == 0)
        return *this;
    const double theta = degrees * M_PI / 180.0;
    const double dx = centre ? x - centre->x : x;
    const double dy = centre ? y - centre->y : y;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    pqPoint r(dx * c - dy * s, dx * s + dy * c);
    if (centre) {
        r.x += centre->x;
        r.y += centre->y;
    }
    return r;
}

pqPoint pqPoint::transform(const pqMatrix *m) const { return m ? m->transformPoint(*this) : *this; }

pqPoint pqPoint::random()
{
    const double rx = qrand();
    const double ry = qrand();
    return pqPoint(rx, ry);
}

// The cross product is the product of both lengths and the sine of the angle, so scaling the limit
// by the lengths makes 1e-7 a bound on the sine, whatever the size of the vectors. A zero vector
// passes against any finite one.
bool pqPoint::isCollinear(double x1, double y1, double x2, double y2)
{
    return std::abs(x1 * y2 - y1 * x2) <= 1e-7 * std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
}

bool pqPoint::isOrthogonal(double x1, double y1, double x2, double y2)
{
    return std::abs(x1 * x2 + y1 * y2) <= 1e-7 * std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
}

bool pqPoint::isInside(const pqRect &r) const { return r.containsPt(*this); }
