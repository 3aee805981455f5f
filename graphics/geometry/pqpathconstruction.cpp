// Pen-like construction of a path: lines, cubic and quadratic curves, arcs and ellipses.
#include "geometry/pqbezier.h"
#include "geometry/pqcurve.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

void pqPath::moveTo(double x, double y)
{
    // a path holds one contour: a second moveTo after drawing changes nothing
    if (m_segments.size() == 1)
        removeSegment(0);
    if (m_segments.isEmpty())
        addSegment(new pqSegment(x, y));
}

void pqPath::lineTo(double x, double y) { addSegment(new pqSegment(x, y)); }

void pqPath::cubicCurveTo(const pqPoint &handle1, const pqPoint &handle2, const pqPoint &to)
{
    if (m_segments.isEmpty())
        return;
    pqSegment *last = m_segments.last();
    last->setHandleOut(handle1.subtract(last->getPoint()));
    addSegment(new pqSegment(to, handle2.subtract(to), pqPoint()));
}

void pqPath::quadraticCurveTo(const pqPoint &handle, const pqPoint &to)
{
    if (m_segments.isEmpty())
        return;
    const double third = 1.0 / 3;
    const pqPoint p0 = m_segments.last()->getPoint();
    cubicCurveTo(handle.add(p0.subtract(handle).multiply(third)), handle.add(to.subtract(handle).multiply(third)), to);
}

void pqPath::arcTo(const pqPoint &to, pqSize radius, double rotation, bool clockwise, bool large)
{
    if (m_segments.isEmpty())
        return;
    const pqPoint from = m_segments.last()->getPoint();
    auto isZero = [](double v) { return v >= -1e-12 && v <= 1e-12; };
    // no usable radius (zero or not a number): the arc degenerates to its chord
    if (isZero(radius.width) || isZero(radius.height) || !qIsFinite(radius.width) || !qIsFinite(radius.height)) {
        lineToPt(to);
        return;
    }
    // the endpoint form of an elliptic arc: the ellipse through both points
    const pqPoint middle = from.add(to).divide(2);
    const pqPoint p = from.subtract(middle).rotate(-rotation, nullptr);
    double rx = std::abs(radius.width);
    double ry = std::abs(radius.height);
    const double lambda = std::sqrt(p.x * p.x / (rx * rx) + p.y * p.y / (ry * ry));
    if (lambda > 1) {
        rx *= lambda;
        ry *= lambda;
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    double f = (rx2 * ry2 - rx2 * p.y * p.y - ry2 * p.x * p.x) / (rx2 * p.y * p.y + ry2 * p.x * p.x);
    if (std::abs(f) < 1e-12 || !qIsFinite(f) || f < 0)
        f = 0;
    const double s = large == clockwise ? -1 : 1;
    const pqPoint cp = pqPoint(rx * p.y / ry, -ry * p.x / rx).multiply(s * std::sqrt(f));
    const pqPoint centre = cp.rotate(rotation, nullptr).add(middle);
    pqMatrix matrix;
    matrix.translate(centre.x, centre.y);
    matrix.rotate(rotation);
    matrix.scale(rx, ry, nullptr);
    pqPoint v = matrix.inverseTransform(from);
    const pqPoint e = matrix.inverseTransform(to);
    double sweep = v.getDirectedAngle(e);
    if (clockwise && sweep < 0)
        sweep += 360;
    else if (!clockwise && sweep > 0)
        sweep -= 360;

    if (!qIsFinite(sweep)) {
        // a NaN radius or point leaves no arc to draw: go straight to the end
        lineToPt(to);
        return;
    }
    const double absSweep = std::abs(sweep);
    const int n = absSweep >= 360 ? 4 : int(std::ceil(absSweep / 90));
    const double step = sweep / n;
    const double h = step * M_PI / 360;
    const double z = std::sin(h) / (std::cos(h) + 1);
    QList<pqSegment *> collected;
    for (int i = 0; i <= n; ++i) {
        pqPoint point = to;
        pqPoint handleOut;
        if (i < n) {
            handleOut = v.rotate(90, nullptr).multiply(z);
            point = matrix.transformPoint(v);
            handleOut = matrix.transformPoint(v.add(handleOut)).subtract(point);
        }
        if (i == 0) {
            m_segments.last()->setHandleOut(handleOut);
        } else {
            pqPoint handleIn = v.rotate(-90, nullptr).multiply(z);
            handleIn = matrix.transformPoint(v.add(handleIn)).subtract(point);
            collected.append(new pqSegment(point, handleIn, handleOut));
        }
        v = v.rotate(step, nullptr);
    }
    if (!collected.isEmpty())
        addSegments(collected, -1, QList<pqCurve *>());
}

void pqPath::arcTo2(const pqRect &rect, double startAngle, double sweep)
{
    if (rect.isEmpty())
        return;
    QVector<pqPoint> points;
    const pqPoint start = pqBezier::arcToBezier(rect, -startAngle, -sweep, points);
    if (m_segments.isEmpty() || !start.isClose(m_segments.last()->getPoint(), 0.1))
        addSegment(new pqSegment(start.x, start.y));
    for (int k = 0; k + 2 < points.size(); k += 3)
        cubicCurveTo(points.at(k), points.at(k + 1), points.at(k + 2));
}

void pqPath::ellipse(const pqRect &rect)
{
    if (rect.isEmpty())
        return;
    QVector<pqPoint> points;
    const pqPoint start = pqBezier::arcToBezier(rect, 0, -360, points);
    if (points.size() != 12)
        return;
    if (m_segments.size() == 1)
        removeSegment(0);
    if (m_segments.isEmpty())
        addSegment(new pqSegment(start.x, start.y));
    for (int k = 0; k < 12; k += 3)
        cubicCurveTo(points.at(k), points.at(k + 1), points.at(k + 2));
}

void pqPath::lineBy(const pqPoint &d)
{
    // relative to the current point: nothing to be relative to on an empty path
    if (m_segments.isEmpty())
        return;
    lineToPt(m_segments.last()->getPoint().add(d));
}

void pqPath::cubicCurveBy(const pqPoint &h1, const pqPoint &h2, const pqPoint &d)
{
    // relative to the current point: nothing to be relative to on an empty path
    if (m_segments.isEmpty())
        return;
    const pqPoint current = m_segments.last()->getPoint();
    cubicCurveTo(current.add(h1), current.add(h2), current.add(d));
}

void pqPath::quadraticCurveBy(const pqPoint &h, const pqPoint &d)
{
    // relative to the current point: nothing to be relative to on an empty path
    if (m_segments.isEmpty())
        return;
    const pqPoint current = m_segments.last()->getPoint();
    quadraticCurveTo(current.add(h), current.add(d));
}

void pqPath::arcBy(const pqPoint &d, const pqSize &radius, double rotation, bool clockwise, bool large)
{
    // relative to the current point: nothing to be relative to on an empty path
    if (m_segments.isEmpty())
        return;
    arcTo(m_segments.last()->getPoint().add(d), radius, rotation, clockwise, large);
}
