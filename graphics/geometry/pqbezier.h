#pragma once

#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "tlgraphics_export.h"

#include <QRectF>
#include <QVector>

// One cubic's four control points, and the conversion of elliptic arcs into cubic pieces.
// Arc angles are degrees from +x; positive angles and sweeps turn toward -y.
class TLGRAPHICS_EXPORT pqBezier
{
public:
    pqPoint p0;
    pqPoint p1;
    pqPoint p2;
    pqPoint p3;

    static pqBezier fromPoints(const pqPoint &start, const pqPoint &c1, const pqPoint &c2, const pqPoint &end);
    void parameterSplitLeft(double t, pqBezier *left);
    pqBezier bezierOnInterval(double t0, double t1) const;

    static double arcAngle(double angle);
    static pqPoint arcToBezier(const pqRect &rect, double startAngle, double sweep, QVector<pqPoint> &out);
    static QPointF arcToBezier(const QRectF &rect, double startAngle, double sweep, QVector<QPointF> &out);
};
