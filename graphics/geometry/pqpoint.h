/*
 * Defines a small value type with public coordinates that the paths, segments and rectangles pass
 * around. Arithmetic returns new points and leaves the operands alone, whereas the void methods
 * change the object in place. Angles are kept in radians internally, and the degree versions
 * convert and forward. Comparisons come with different tolerances, so the choice between them
 * matters.
 */
#pragma once

#include "tlgraphics_export.h"

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <cmath>

class pqMatrix;
class pqRect;

// The engine's two-dimensional value: a position, a vector or a pair of numbers.
class TLGRAPHICS_EXPORT pqPoint
{
public:
    double x = 0;
    double y = 0;

    pqPoint() = default;
    pqPoint(double px, double py)
        : x(px)
        , y(py)
    {
    }

    QPointF toPt() const { return QPointF(x, y); }
    QString toString() const;

    pqPoint add(const pqPoint &p) const { return pqPoint(x + p.x, y + p.y); }
    pqPoint subtract(const pqPoint &p) const { return pqPoint(x - p.x, y - p.y); }
    pqPoint multiply(double s) const { return pqPoint(x * s, y * s); }
    pqPoint divide(double s) const { return pqPoint(x / s, y / s); }
    pqPoint negate() const { return pqPoint(-x, -y); }

    double getLength() const { return std::sqrt(x * x + y * y); }
    double getDistance(const pqPoint &p, bool squared) const
    {
        const double dx = p.x - x;
        const double dy = p.y - y;
        const double d = dx * dx + dy * dy;
        return squared ? d : std::sqrt(d);
    }
    double dot(const pqPoint &p) const { return x * p.x + y * p.y; }
    // Positive when p lies on the side from the x axis towards the y axis: (1, 0) with (0, 1)
    // gives 1, and the other order -1.
    double cross(const pqPoint &p) const { return x * p.y - y * p.x; }
    double getAngleInRadians(const pqPoint *other) const;
    double getAngle(const pqPoint *other) const { return getAngleInRadians(other) * 180.0 / M_PI; }
    // Unlike getAngle() this keeps the sign: from (1, 0) to (0, 1) is 90 degrees, the way back
    // -90.
    double getDirectedAngle(const pqPoint &p) const
    {
        return std::atan2(x * p.y - y * p.x, x * p.x + y * p.y) * 180.0 / M_PI;
    }
    double getQuadrant() const;

    void setLength(double len);
    void setAngle(double degrees) { setAngleInRadians(degrees * M_PI / 180.0); }
    void setAngleInRadians(double theta);
    // Moves this point itself and returns nothing; add() is the call that yields a shifted copy.
    void translated(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    void project(const pqPoint &v);
    void round();

    pqPoint normalize(double len) const;
    pqPoint rotate(double degrees, const pqPoint *centre) const;
    pqPoint transform(const pqMatrix *m) const;
    static pqPoint random();

    bool isZero() const { return isZeroValue(x) && isZeroValue(y); }
    bool isNaN() const { return qIsNaN(x) || qIsNaN(y); }
    // Compares each axis separately and strictly, so with a tolerance of 0 even identical points
    // are not equal. isClose() measures the distance and includes the limit, so there 0 accepts
    // identical points.
    bool equals(const pqPoint &p, double tol) const { return tol > std::abs(p.x - x) && tol > std::abs(p.y - y); }
    bool isClose(const pqPoint &p, double tol) const { return getDistance(p, false) <= tol; }
    bool isCollinear(const pqPoint &p) const { return isCollinear(x, y, p.x, p.y); }
    static bool isCollinear(double x1, double y1, double x2, double y2);
    bool isOrthogonal(const pqPoint &p) const { return isOrthogonal(x, y, p.x, p.y); }
    static bool isOrthogonal(double x1, double y1, double x2, double y2);
    bool isInside(const pqRect &r) const;

    // The engine's numeric zero: values within 1e-12 of 0, both bounds included.
    static bool isZeroValue(double v) { return v >= -1e-12 && v <= 1e-12; }
    // Marks "no such point". NaN never compares equal to itself, so results have to be tested with
    // isNaN().
    static pqPoint nanPoint() { return pqPoint(qQNaN(), qQNaN()); }
};
