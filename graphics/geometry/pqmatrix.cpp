/*
 * Implements a 2D affine matrix that maps x to a*x + c*y + tx and y to b*x + d*y + ty. translate,
 * scale, rotate, shear and append put the new step before the existing ones as points see it,
 * while prepend puts it after them. The order of calls therefore matters.
 */
#include "geometry/pqmatrix.h"

namespace {
const double kDegToRad = 0.017453292519943295;
}

void pqMatrix::translate(double dx, double dy)
{
    // The shift goes through the current matrix: after a scale by 2, translating by 5 adds 10 to
    // tx.
    tx += a * dx + c * dy;
    ty += b * dx + d * dy;
}

void pqMatrix::scale(double sx, double sy, const pqPoint *centre)
{
    // Moving to the centre and back keeps it fixed: scaling by 2 about (10,0) gives tx = 10 - 20 =
    // -10, so x = 10 maps to 10.
    if (centre)
        translate(centre->x, centre->y);
    a *= sx;
    b *= sx;
    c *= sy;
    d *= sy;
    if (centre)
        translate(-centre->x, -centre->y);
}

void pqMatrix::rotate(double degrees)
{
    const double t = degrees * kDegToRad;
    const double cs = std::cos(t);
    const double sn = std::sin(t);
    // The old entries are copied because each new one mixes two of them.
    const double oa = a, ob = b, oc = c, od = d;
    a = cs * oa + sn * oc;
    b = cs * ob + sn * od;
    c = -sn * oa + cs * oc;
    d = -sn * ob + cs * od;
}

void pqMatrix::rotateAt(double degrees, const pqPoint &centre)
{
    translate(centre.x, centre.y);
    rotate(degrees);
    translate(-centre.x, -centre.y);
}

void pqMatrix::shear(double shx, double shy, const pqPoint *centre)
{
    if (centre)
        translate(centre->x, centre->y);
    const double oa = a, ob = b, oc = c, od = d;
    a = oa + shy * oc;
    b = ob + shy * od;
    c = oc + shx * oa;
    d = od + shx * ob;
    if (centre)
        translate(-centre->x, -centre->y);
}

void pqMatrix::skew(double degreesX, double degreesY, const pqPoint *centre)
{
    shear(std::tan(degreesX * kDegToRad), std::tan(degreesY * kDegToRad), centre);
}

void pqMatrix::append(const pqMatrix &m)
{
    const double oa = a, ob = b, oc = c, od = d;
    a = m.a * oa + m.b * oc;
    b = m.a * ob + m.b * od;
    c = m.c * oa + m.d * oc;
    d = m.c * ob + m.d * od;
    // The translation of m is carried through the old matrix, since m acts first.
    tx = m.tx * oa + m.ty * oc + tx;
    ty = m.tx * ob + m.ty * od + ty;
}

void pqMatrix::prepend(const pqMatrix &m)
{
    const double oa = a, ob = b, oc = c, od = d, otx = tx, oty = ty;
    a = oa * m.a + ob * m.c;
    b = oa * m.b + ob * m.d;
    c = oc * m.a + od * m.c;
    d = oc * m.b + od * m.d;
    // Here the old translation passes through m, which acts last.
    tx = otx * m.a + oty * m.c + m.tx;
    ty = otx * m.b + oty * m.d + m.ty;
}

void pqMatrix::invert()
{
    const double det = a * d - b * c;
    // With a NaN determinant or a translation that is not finite, the matrix stays unchanged.
    if (qIsNaN(det) || !qIsFinite(tx) || !qIsFinite(ty))
        return;
    const double oa = a, ob = b, oc = c, od = d, otx = tx, oty = ty;
    a = od / det;
    b = -ob / det;
    c = -oc / det;
    d = oa / det;
    tx = (oc * oty - od * otx) / det;
    ty = (ob * otx - oa * oty) / det;
}

bool pqMatrix::isInvertible() const
{
    const double det = a * d - b * c;
    // A zero determinant flattens the plane to a line or a point, which cannot be undone.
    return det != 0 && !qIsNaN(det) && qIsFinite(tx) && qIsFinite(ty);
}

void pqMatrix::transformPoints(QVector<pqPoint> &points) const
{
    for (pqPoint &p : points)
        p = transformPoint(p);
}

void pqMatrix::transformCoords(QVector<double> &coords, int count) const
{
    // count is in points, so coords must hold at least 2 * count numbers.
    for (int i = 0; i < count; ++i) {
        const double x = coords[2 * i];
        const double y = coords[2 * i + 1];
        coords[2 * i] = a * x + c * y + tx;
        coords[2 * i + 1] = b * x + d * y + ty;
    }
}

pqPoint pqMatrix::inverseTransform(const pqPoint &p) const
{
    const double det = a * d - b * c;
    // The point comes back unchanged under the same conditions that make invert do nothing.
    if (qIsNaN(det) || !qIsFinite(tx) || !qIsFinite(ty))
        return p;
    const double u = p.x - tx;
    const double v = p.y - ty;
    return pqPoint((d * u - c * v) / det, (a * v - b * u) / det);
}

void pqMatrix::transformCorners(const pqRect &r, QVector<double> &out) const
{
    out.resize(0);
    out << r.x << r.y << r.x + r.width << r.y << r.x + r.width << r.y + r.height << r.x << r.y + r.height;
    transformCoords(out, 4);
}

pqRect pqMatrix::transformBounds(const pqRect &r) const
{
    QVector<double> cs;
    transformCorners(r, cs);
    double mn[2] = { cs[0], cs[1] };
    double mx[2] = { cs[0], cs[1] };
    // Even entries are x and odd ones y. With b = 1, c = -1 and the rest 0, a 2 by 1 rectangle at
    // the origin gets the bounds (-1, 0, 1, 2).
    for (int i = 2; i < 8; ++i) {
        const int k = i % 2;
        if (cs[i] < mn[k])
            mn[k] = cs[i];
        else if (cs[i] > mx[k])
            mx[k] = cs[i];
    }
    return pqRect(mn[0], mn[1], mx[0] - mn[0], mx[1] - mn[1]);
}

QString pqMatrix::toString() const
{
    return QStringLiteral("a: %1, b: %2, c: %3, d: %4, tx: %5, ty: %6").arg(a).arg(b).arg(c).arg(d).arg(tx).arg(ty);
}
