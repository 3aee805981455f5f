#ifndef TLMATH_H
#define TLMATH_H

#include "tlganttmodule_export.h"

#include <QPointF>
#include <QRectF>

// Small plane-geometry functions in screen coordinates (y grows downward, so an angle
// that grows with y turns clockwise on screen). Angles are in degrees.
class TLGANTTMODULE_EXPORT TLMath
{
public:
    static bool tlIsUnitVector(QPointF v);
    static QPointF tlUnitVector(QPointF v);
    static double tlDeterminate(double *r0, double *r1, double *r2);
    static double tlAtan(QPointF a, QPointF b);
    static double tlAtan2(QPointF a, QPointF b);
    static int tlLineSide(QPointF a, QPointF b, QPointF p);
    static QPointF tlProjection(const QPointF &p, const QPointF &a, const QPointF &b);
    static int tlVectorDir(const QPointF &o, const QPointF &a, const QPointF &b, double eps);
    static int tlOrtTurnOrder(const QPointF &a, const QPointF &b, const QPointF &c);
    static double tlDegree(QPointF a, QPointF b, QPointF c);
    static QRectF tlNormalizeRect(QPointF a, QPointF b);
    static QPointF tlEllipsePoint(QRectF r, double angle);
    static QPointF tlUprightPoint(QPointF a, QPointF b, QPointF p);
    static int tlCrossPoint(QPointF a, QPointF b, QPointF c, QPointF d, QPointF &out);
    static bool tlCrossPoint3(QPointF a, QPointF b, QPointF c, QPointF d, QPointF &out, double tol);
};

#endif
