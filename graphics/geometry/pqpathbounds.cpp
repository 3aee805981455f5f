// Stroke bounds, joins, caps and the hit test of a single path.
#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqline.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

// Works out the rectangle a stroked outline covers and decides whether a point touches a path,
// with the same corner and cap geometry serving both. addBevelJoin and addSquareCap compute
// outline points around one segment and hand them to a callback. With area false the callback
// grows the bounds; with area true the points form a closed polygon for the hit test, so its inner
// edge is sent first. A matrix is applied in full to positions but without its shift to normals,
// because those are offsets.
pqRect pqPath::getStrokeBounds(
    const QList<pqSegment *> &segments, bool closed, const pqStyle &style, const pqMatrix *matrix)
{
    QVector<double> padding { 0, 0 };
    pqMatrix shiftless;
    if (style.stroke) {
        if (matrix) {
            shiftless = *matrix;
            shiftless._shiftless();
            padding = getStrokePadding(style.strokeWidth, &shiftless);
        } else {
            padding = { style.strokeWidth, style.strokeWidth };
        }
    }
    pqRect bounds = getBounds(segments, closed, padding, matrix);
    if (!style.stroke)
        return bounds;
    const double hw = style.strokeWidth / 2;
    const double limit = hw * style.miterLimit;
    const pqRect box(0, 0, padding[0], padding[1]);
    const int n = segments.size();
    const int count = closed ? n : n - 1;
    const pqMatrix *shift = matrix ? &shiftless : nullptr;
    auto include = [&](const pqPoint &p) { bounds = bounds.include(p); };
    auto centreBox = [&](pqSegment *s) {
        const pqPoint c = matrix ? matrix->transformPoint(s->getPoint()) : s->getPoint();
        bounds = bounds.unite(box.setCenter(c));
    };
    auto corner = [&](pqSegment *s) {
        const pqPoint hin = s->getHandleIn();
        const pqPoint hout = s->getHandleOut();
        // A corner whose handles are both set and collinear is smooth and has no join to draw, so
        // the box around its point is enough, as it is for a round join.
        if (style.join != pqJoinRound && (hin.isZero() || hout.isZero() || !hin.isCollinear(hout)))
            addBevelJoin(s, style.join, hw, limit, matrix, shift, include, false);
        else
            centreBox(s);
    };
    // On an open path count is n - 1, so this visits the inner segments and leaves the ends to the
    // caps; on a closed one it reaches the last segment.
    for (int i = 1; i < count && i < n; ++i)
        corner(segments.at(i));
    if (closed && n > 0)
        corner(segments.at(0));
    if (!closed && count > 0) {
        for (pqSegment *s : { segments.first(), segments.last() }) {
            if (style.cap == pqCapRound)
                centreBox(s);
            else
                addSquareCap(s, style.cap, hw, matrix, shift, include, false);
        }
    }
    return bounds;
}

// miterLimit is a distance here, not a ratio: both callers multiply the style's value by the half
// width first.
void pqPath::addBevelJoin(pqSegment *segment, int join, double radius, double miterLimit, const pqMatrix *matrix,
    const pqMatrix *shiftless, const std::function<void(const pqPoint &)> &addPoint, bool area)
{
    pqCurve *curve = segment->getCurve();
    pqCurve *previous = curve ? curve->getPrevious() : nullptr;
    if (!curve || !previous)
        return;
    pqPoint p = curve->getPointAtTime(0);
    pqPoint nIn = previous->getNormalAtTime(1);
    pqPoint nOut = curve->getNormalAtTime(0);
    // The sign of the turn picks the outer side of the corner, where the stroke leaves a gap to
    // fill.
    const double r = nIn.getDirectedAngle(nOut) < 0 ? -radius : radius;
    nIn.setLength(r);
    nOut.setLength(r);
    if (matrix)
        p = matrix->transformPoint(p);
    if (shiftless) {
        nIn = shiftless->transformPoint(nIn);
        nOut = shiftless->transformPoint(nOut);
    }
    if (area) {
        addPoint(p);
        addPoint(p.add(nIn));
    }
    if (join == pqJoinMiter) {
        const pqLine a(p.add(nIn), pqPoint(-nIn.y, nIn.x), true);
        const pqLine b(p.add(nOut), pqPoint(-nOut.y, nOut.x), true);
        const pqPoint tip = a.intersect(b, true);
        // At a right-angled corner with radius 5 the tip lies about 7.07 from the point: a limit
        // of 20 keeps it, while a limit of 5 drops it and the code falls through to the bevel.
        if (!tip.isNaN() && tip.getDistance(p, false) <= miterLimit) {
            addPoint(tip);
            if (!area)
                return;
            addPoint(p.add(nOut));
            return;
        }
    }
    if (!area)
        addPoint(p.add(nIn));
    addPoint(p.add(nOut));
}

void pqPath::addSquareCap(pqSegment *segment, int cap, double radius, const pqMatrix *matrix, const pqMatrix *shiftless,
    const std::function<void(const pqPoint &)> &addPoint, bool area)
{
    pqPoint p = segment->getPoint();
    pqCurveLocation *loc = segment->getLocation();
    pqCurve *curve = loc ? loc->getCurve() : nullptr;
    const double t = loc ? loc->getTime() : -100;
    pqPoint n = (curve && t != -100) ? curve->getNormalAt(t, true).multiply(radius) : pqPoint::nanPoint();
    if (loc)
        loc->release();
    if (matrix)
        p = matrix->transformPoint(p);
    if (shiftless)
        n = shiftless->transformPoint(n);
    if (area) {
        addPoint(p.subtract(n));
        addPoint(p.add(n));
    }
    // Time 0 means the curve leaves this point, another time that it arrives, so the quarter turn
    // of the normal needs opposite signs at the two ends to push the cap outwards.
    if (cap == pqCapSquare)
        p = p.add(n.rotate(t == 0 ? -90 : 90, nullptr));
    addPoint(p.add(n));
    addPoint(p.subtract(n));
}

// Tests the outline first and the fill only if that misses. While hit is true loc is still held,
// since the last block reads its point and then releases it.
pqHitResult pqPath::_hitTestSelf(const pqPoint &point, const pqHitOpt &opt, const pqStyle &style)
{
    double tol = opt.tolerance;
    int cap = style.cap;
    int join = style.join;
    double limit = style.miterLimit;
    const int n = m_segments.size();
    pqPath *area = new pqPath(nullptr, true);
    area->addRef();
    auto collect = [area](const pqPoint &p) { area->addSegment(new pqSegment(p.x, p.y)); };

    // Half the width for a stroke, 0 for a bare curve or a fill with tolerance, -1 to skip the
    // outline test.
    double radius;
    if (opt.stroke)
        radius = style.strokeWidth / 2;
    else if ((tol > 0 && opt.fill) || opt.curves)
        radius = 0;
    else
        radius = -1;
    // Width 10 and tolerance 2 give tol 7, so a point 6 away from the curve hits.
    if (radius > 0) {
        limit = style.miterLimit * radius;
        tol += radius;
    } else if (radius == 0) {
        cap = pqCapRound;
        join = pqJoinRound;
    }

    bool hit = false;
    pqCurveLocation *loc = nullptr;
    if (radius >= 0) {
        loc = getNearestLocation(point);
        if (loc) {
            const double t = loc->getTime();
            // Between two segments the stroke edge runs alongside the curve, so distance alone
            // decides; at a segment the join or cap shapes the edge.
            if (t != 0 && (n < 2 || t != 1)) {
                hit = point.getDistance(loc->getPoint(), false) <= tol;
            } else {
                pqSegment *s = loc->getSegment();
                bool collected = false;
                if (s && !(cap == pqCapRound && join == pqJoinRound)) {
                    const bool corner = m_closed || (s->index() > 0 && s->index() < n - 1);
                    if (corner) {
                        if (join != pqJoinRound && (s->getHandleIn().isZero() || s->getHandleOut().isZero()))
                            addBevelJoin(s, join, radius, limit, nullptr, nullptr, collect, true);
                    } else if (cap != pqCapRound) {
                        addSquareCap(s, cap, radius, nullptr, nullptr, collect, true);
                    }
                    collected = !area->isEmpty();
                    if (collected) {
                        hit = area->contains(point, style);
                        if (!hit) {
                            pqCurveLocation *near = area->getNearestLocation(point);
                            // The polygon already includes the half width, so its outline is
                            // compared with the bare tolerance, not with tol.
                            hit = near && point.getDistance(near->getPoint(), false) <= opt.tolerance;
                            if (near)
                                near->release();
                        }
                    }
                }
                if (!collected && s)
                    hit = point.getDistance(s->getPoint(), false) <= tol;
            }
            if (!hit) {
                loc->release();
                loc = nullptr;
            }
        }
    }
    area->release();

    pqHitResult result;
    if (!hit && opt.fill) {
        pqStyle fillStyle;
        fillStyle.fill = opt.fillFlag;
        pqBoundOpt bo;
        bo.handle = true;
        bo.flag4 = true;
        if (point.isInside(getHandleBounds(m_segments, fillStyle, bo, nullptr)) && (getWinding(point, false) & 1)) {
            result.type = 2;
            result.path = this;
            result.compound = m_owner;
        }
    }
    if (hit) {
        result.path = this;
        result.compound = m_owner;
        if (opt.curves || opt.stroke) {
            result.type = opt.stroke ? 1 : 3;
            result.point = loc->getPoint();
        } else {
            result.type = 2;
        }
        loc->release();
    }
    return result;
}
