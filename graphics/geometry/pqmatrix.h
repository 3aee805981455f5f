/*
 * Keeps an affine transform in six public doubles that start out as the identity. The building
 * methods change the object in place, while the transform methods are const. transformPoint hands
 * its work to transformXY, where the mapping of a single point is written out.
 */
#pragma once

#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "tlgraphics_export.h"

#include <QVector>

// Two-dimensional affine matrix mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
// Every building step is multiplied on the right: it acts on points first.
class TLGRAPHICS_EXPORT pqMatrix
{
public:
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    pqMatrix() = default;
    pqMatrix(double pa, double pb, double pc, double pd, double ptx, double pty)
        : a(pa)
        , b(pb)
        , c(pc)
        , d(pd)
        , tx(ptx)
        , ty(pty)
    {
    }

    void translate(double dx, double dy);
    void scale(double sx, double sy, const pqPoint *centre);
    void rotate(double degrees);
    void rotateAt(double degrees, const pqPoint &centre);
    void shear(double shx, double shy, const pqPoint *centre);
    void skew(double degreesX, double degreesY, const pqPoint *centre);
    void append(const pqMatrix &m);
    void prepend(const pqMatrix &m);
    void invert();
    // Clears the translation in this object itself, so a caller that still needs it has to work on
    // a copy.
    void _shiftless()
    {
        tx = 0;
        ty = 0;
    }

    // Compares exactly: a matrix that rounding left at a = 0.9999999999999999 is not the identity.
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // True when the matrix is not the identity; it returns a flag, not a pointer.
    bool _orNullIfIdentity() const { return !isIdentity(); }
    bool isInvertible() const;
    bool isSingular() const { return !isInvertible(); }

    pqPoint transformPoint(const pqPoint &p) const { return transformXY(p.x, p.y); }
    // With a = d = 2, b = c = ty = 0 and tx = 10, the point (3, 4) maps to (16, 8).
    pqPoint transformXY(double x, double y) const { return pqPoint(a * x + c * y + tx, b * x + d * y + ty); }
    void transformPoints(QVector<pqPoint> &points) const;
    void transformCoords(QVector<double> &coords, int count) const;
    pqPoint inverseTransform(const pqPoint &p) const;
    void transformCorners(const pqRect &r, QVector<double> &out) const;
    pqRect transformBounds(const pqRect &r) const;
    QString toString() const;
};
