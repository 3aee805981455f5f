// Outline effects measured through the geometry engine: corner rounding, waves, thick strokes
// and the hand-drawn look.
#include "shapepath/tlpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqnumeric.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

#include <QTransform>

namespace {

// Steps and samples are bounded so that a tiny step cannot keep an effect busy for hours.
const int kMaxSteps = 100000;

// A position on a path with its direction, copied out of an engine location so that callers have
// nothing to release. When ok is false, point and tangent hold only their defaults and must not be
// used.
struct Place
{
    bool ok = false;
    pqPoint point;
    pqPoint tangent;
};

Place placeAt(pqPath *path, double offset)
{
    Place place;
    pqCurveLocation *loc = path->getLocationAt(offset);
    if (!loc)
        return place;
    place.ok = true;
    place.point = loc->getPoint();
    pqCurve *c = loc->getCurve();
    const double t = loc->getTime();
    // The effects multiply this tangent by distances, so their offsets are true to size only while
    // it has unit length.
    place.tangent = (c && t != -100) ? c->getTangentAt(t, true) : pqPoint::nanPoint();
    loc->release();
    return place;
}

// A quarter turn that keeps the length: the tangent (1, 0) gives (0, -1), which is up where y
// grows downwards.
pqPoint normalOf(const pqPoint &t) { return pqPoint(t.y, -t.x); }

// Removes the segments strictly between from and to, walking forward.
void removeBetween(pqSegment *from, pqSegment *to)
{
    // The segments are collected before the first is removed, since removal changes the chain that
    // getNext follows. The walk also stops on returning to from, so a closed path cannot loop
    // forever.
    QList<pqSegment *> doomed;
    for (pqSegment *s = from ? from->getNext() : nullptr; s && s != to && s != from; s = s->getNext())
        doomed.append(s);
    for (pqSegment *s : qAsConst(doomed))
        s->remove();
}

// The handle is 0.448 * 1.5 = 0.672 of the radius long, so radius 10 at angle 0 gives (6.72, 0).
pqPoint roundingHandle(double angle, double radius)
{
    const QPointF v = TLPath::axisSnapped(angle, radius);
    return pqPoint(v.x() * 0.448 * 1.5, v.y() * 0.448 * 1.5);
}

// Cuts the outline back by radius on one side of the corner s; returns the retained second half, if any.
QVector<double> cutAtRadius(pqPath *child, pqSegment *s, double radius, bool before)
{
    double accumulated = 0;
    pqSegment *c = s;
    pqSegment *q = before ? s->getPrevious() : s->getNext();
    // Walks away from the corner one curve at a time, adding up lengths until the radius falls
    // inside a curve. Each temporary curve runs in path direction on both sides and is released on
    // either way out of the step.
    while (q && q != s) {
        pqCurve *curve = before ? new pqCurve(child, q, c) : new pqCurve(child, c, q);
        curve->addRef();
        const QVector<double> v = curve->values();
        const double length = pqCurve::getLength(v, 0, 1);
        if (accumulated + length >= radius) {
            // For a first curve 10 long and radius 3, the cut before the corner is at offset 10 -
            // 3 = 7 from the curve's start; for the cut after the corner the offset passed is 3 -
            // 10 = -7.
            const double t = before ? pqCurve::getTimeAt(v, accumulated + length - radius, -100)
                                    : pqCurve::getTimeAt(v, radius - accumulated - length, -100);
            // The second half starts at the cut on both sides, so its tangent at 0 is the
            // direction of the outline there. It leads towards the corner on the near side and
            // away from it on the far side.
            const QVector<double> half = pqCurve::subdivide(v, t)[1];
            pqSegment *start = before ? q : c;
            const int count = child->getSegments().size();
            curve->divideAtTime(t, false);
            curve->release();
            // An unchanged count means that the division inserted no segment. Nothing is removed
            // then, and the empty result sends the caller to the handles or points of the existing
            // neighbour.
            if (child->getSegments().size() == count)
                return {};
            pqSegment *inserted = start->getNext();
            if (before)
                removeBetween(inserted, s);
            else
                removeBetween(s, inserted);
            return half;
        }
        curve->release();
        accumulated += length;
        c = q;
        q = before ? q->getPrevious() : q->getNext();
    }
    // An open path ran out before the radius was reached: everything between its end and the
    // corner goes, and that end becomes the corner's neighbour.
    const QList<pqSegment *> &segs = child->getSegments();
    if (before)
        removeBetween(segs.first(), s);
    else
        removeBetween(s, segs.last());
    return {};
}

} // namespace

// Replaces a corner by one cubic between two cut points a radius away along the outline. With
// radius 10 and a corner at (100, 0) between (0, 0) and (100, 100), the cuts are (90, 0) and (100,
// 10), and the handles (6.72, 0) and (0, -6.72) point at the old corner.
void TLPath::setCornerRound(double radius)
{
    if (radius == 0)
        return;
    XPath xpath;
    toXPath(xpath, 0);
    for (pqPath *child : xpath.children()) {
        // A child with two segments or fewer, or no longer than the radius, is left unrounded but
        // is still written back with the others.
        if (child->getSegments().size() <= 2 || !(child->getLength() > radius))
            continue;
        pqSegment *s = child->getFirstSegment();
        for (int guard = 0; s && s != child->getLastSegment() && guard < kMaxSteps; ++guard) {
            pqSegment *p = s->getPrevious();
            pqSegment *n = s->getNext();
            // The end of an open path has nothing on one side and is no corner.
            if (!p || !n) {
                s = s->getNext();
                continue;
            }
            const pqPoint hin = s->getHandleIn();
            const pqPoint hout = s->getHandleOut();
            if (!hin.isZero() && !hout.isZero()) {
                // Handles pointing in opposite directions differ by pi, which is a smooth passage;
                // both that and a difference near 0 are left alone. Corners with a zero handle
                // skip this test and are cut.
                const double d = std::abs(std::atan2(hin.y, hin.x) - std::atan2(hout.y, hout.x));
                if (d < 0.001 || std::abs(d - M_PI) < 0.001) {
                    s = n;
                    continue;
                }
            }
            const QVector<double> beforeHalf = cutAtRadius(child, s, radius, true);
            const QVector<double> afterHalf = cutAtRadius(child, s, radius, false);
            // The cuts have changed the chain, so p and n from above may be gone and the
            // neighbours must be read again.
            pqSegment *p2 = s->getPrevious();
            pqSegment *n2 = s->getNext();
            if (!p2 || !n2 || p2 == s || n2 == s)
                break;
            // Both angles must point from the cut towards the corner. The sources are tried in
            // order: the tangent of the divided curve, the neighbour's own handle, then the
            // straight line to the corner.
            double a1, a2;
            if (!beforeHalf.isEmpty()) {
                const pqPoint t = pqCurve::getTangent(beforeHalf, 0);
                a1 = std::atan2(t.y, t.x);
            } else if (!p2->getHandleOut().isZero()) {
                a1 = std::atan2(p2->getHandleOut().y, p2->getHandleOut().x);
            } else {
                a1 = std::atan2(s->getPoint().y - p2->getPoint().y, s->getPoint().x - p2->getPoint().x);
            }
            if (!afterHalf.isEmpty()) {
                const pqPoint t = pqCurve::getTangent(afterHalf, 0);
                // This tangent leads away from the corner, so half a turn is added to face it.
                a2 = std::atan2(t.y, t.x) + M_PI;
            } else if (!n2->getHandleIn().isZero()) {
                a2 = std::atan2(n2->getHandleIn().y, n2->getHandleIn().x);
            } else {
                a2 = std::atan2(s->getPoint().y - n2->getPoint().y, s->getPoint().x - n2->getPoint().x);
            }
            p2->setHandleOut(roundingHandle(a1, radius));
            n2->setHandleIn(roundingHandle(a2, radius));
            // Removing the corner joins p2 and n2 directly, and the two handles just set shape
            // that curve. The walk goes on behind n2, because the new cut point must not be
            // rounded again.
            s->remove();
            s = n2->getNext();
        }
    }
    clear();
    fromXPath(xpath, 0, -1);
}

// Appends the wave along each subpath to out, which is not cleared first. Kinds 0 and 3 swing from
// side to side as curves or lines, 1 and 2 draw curved humps on one side or the other, 4 and 5 do
// so with lines, and 6 draws a square wave.
void TLPath::wavePath(TLPath &out, int kind, double step, double amplitude, double handleFactor)
{
    // a step of 0 or less never advances: the outline stays as it is
    if (!(step > 0))
        return;
    // An amplitude of -1 means half the step.
    const double A = amplitude == -1 ? 0.5 * step : amplitude;
    const double H = A * handleFactor;
    XPath xpath;
    toXPath(xpath, 0);
    for (pqPath *P : xpath.children()) {
        if (P->isEmpty())
            continue;
        const double L = P->getLength();
        const bool closed = P->isClosed();
        const double ratio = L / step;
        // The ratio is checked before rounding so that a huge one never reaches the conversion to
        // int.
        int c = ratio < kMaxSteps ? qRound(ratio) : kMaxSteps;
        // Alternating kinds need an even count on a closed outline, or both ends of the join would
        // lie on the same side. The nearer even number wins: length 100 with step 30 gives 3.33,
        // so 4 steps of 25, while step 22 gives 4.55, which rounds to 5 and drops to 4.
        if (closed && (kind == 0 || kind == 3 || kind == 6) && c % 2 != 0)
            c = ratio > c ? c + 1 : c - 1;
        const pqPoint start = P->getFirstSegment()->getPoint();
        const pqPoint end = P->getLastSegment()->getPoint();
        out.moveTo(start.toPt());
        // An index is kept rather than a reference, since appending to out may move its elements.
        const int moveIndex = out.m_elements.size() - 1;
        auto replaceMove = [&](const pqPoint &p) {
            out.m_elements[moveIndex].x = p.x;
            out.m_elements[moveIndex].y = p.y;
        };
        double offset = 0;
        double s = -1;
        pqPoint current = start;
        pqPoint control = start;
        // each subpath remembers its own closing control point
        pqPoint firstPoint = start;
        pqPoint firstC2 = start;
        // The count can be 0 for a subpath much shorter than the step, and the division below must
        // not run then.
        if (c >= 1) {
            // The step is stretched or shrunk so that a whole number of steps covers the length
            // exactly.
            const double d = L / c;
            const double half = d / 2;
            for (int i = 0; i < c; ++i) {
                switch (kind) {
                case 1:
                case 2:
                case 4:
                case 5: {
                    // Each step is a full hump: out to a peak at its middle and back onto the
                    // outline at its end. If either place is missing, nothing is drawn and the
                    // next hump starts from the last point reached.
                    const Place q1 = placeAt(P, offset + half);
                    const Place q2 = placeAt(P, offset + d);
                    if (q1.ok && q2.ok) {
                        const double side = (kind == 1 || kind == 4) ? A : -A;
                        const pqPoint peak = q1.point.add(normalOf(q1.tangent).multiply(side));
                        if (kind <= 2) {
                            const pqPoint h = q1.tangent.multiply(H);
                            out.cubicTo(current.toPt(), peak.subtract(h).toPt(), peak.toPt());
                            out.cubicTo(peak.add(h).toPt(), q2.point.toPt(), q2.point.toPt());
                        } else {
                            out.lineTo(peak.toPt());
                            out.lineTo(q2.point.toPt());
                        }
                        current = q2.point;
                    }
                    offset += d;
                    break;
                }
                case 0:
                case 3: {
                    // The first crest sits half a step in and the others a full step apart: for
                    // length 100 in 4 steps they are at 12.5, 37.5, 62.5 and 87.5.
                    const Place q = placeAt(P, i == 0 ? offset + half : offset + d);
                    if (q.ok) {
                        const pqPoint p = q.point.add(normalOf(q.tangent).multiply(s * A));
                        const pqPoint h = q.tangent.multiply(H);
                        // A closed wave starts on its first crest and not on the outline, so the
                        // move is shifted there and nothing is drawn yet. The control point
                        // leading into this crest is saved for the closing curve.
                        if (i == 0 && closed) {
                            replaceMove(p);
                            firstPoint = p;
                            firstC2 = p.subtract(h);
                        } else if (kind == 3) {
                            out.lineTo(p.toPt());
                        } else {
                            out.cubicTo(control.toPt(), p.subtract(h).toPt(), p.toPt());
                        }
                        // The handle leaving this crest mirrors the one that entered it, which
                        // keeps the wave smooth from one curve to the next.
                        control = p.add(h);
                    }
                    s = -s;
                    offset += i == 0 ? half : d;
                    break;
                }
                case 6: {
                    const Place q = placeAt(P, offset);
                    if (q.ok) {
                        const pqPoint n = normalOf(q.tangent);
                        // The first point lies on the side where the previous step ended, so the
                        // line to it runs along the outline; the line to the second point then
                        // crosses over.
                        const pqPoint m = q.point.add(n.multiply(s * A));
                        const pqPoint m2 = q.point.subtract(n.multiply(s * A));
                        // At offset 0 there is no previous step: a closed wave moves its start to
                        // the first point, while an open one goes from the outline straight to the
                        // second.
                        if (offset == 0 && closed)
                            replaceMove(m);
                        else if (offset != 0)
                            out.lineTo(m.toPt());
                        out.lineTo(m2.toPt());
                    }
                    s = -s;
                    offset += d;
                    break;
                }
                default:
                    break;
                }
            }
        }
        if (kind == 0) {
            // The closing curve joins the last crest to the first with the controls kept from
            // both, so the seam is as smooth as the other crests. An open wave runs back to the
            // end of the outline.
            if (closed)
                out.cubicTo(control.toPt(), firstC2.toPt(), firstPoint.toPt());
            else
                out.cubicTo(control.toPt(), end.toPt(), end.toPt());
        } else if (kind == 3) {
            out.lineTo(closed ? firstPoint.toPt() : end.toPt());
        } else if (kind == 6 && !closed) {
            // The last level is carried on to the full length before the wave drops to the end
            // point, since the loop stops one step earlier.
            const Place q = placeAt(P, L);
            if (q.ok)
                out.lineTo(q.point.add(normalOf(q.tangent).multiply(s * A)).toPt());
            out.lineTo(end.toPt());
        }
        if (closed)
            out.closeSubpath();
    }
}

// Builds a closed outline around the first subpath of src, replacing this path: two offset edges,
// a cap at the start and, unless it tapers to nothing, one at the end. The widths are distances
// from the line to each edge, so the full thickness is twice as much.
void TLPath::thickPath(TLPath &src, double startWidth, double endWidth, double step)
{
    if (!(step > 0))
        return;
    XPath xpath;
    src.toXPath(xpath, 0);
    pqPath *F = xpath.getFirstChild();
    if (!F || src.isEmpty())
        return;
    const double L = F->getLength();
    auto edges = [&](double offset, QPointF &left, QPointF &right) {
        // Summed curve lengths can slightly exceed the total, hence the limit.
        offset = std::min(offset, L);
        // The width changes evenly with distance: from 10 to 4 over a length of 100 it is 10 - 50
        // * 6 / 100 = 7 halfway. A zero length keeps the start width and avoids the division.
        const double w = L > 0 ? startWidth - offset * (startWidth - endWidth) / L : startWidth;
        const Place place = placeAt(F, offset);
        if (!place.ok)
            return;
        const pqPoint n = normalOf(place.tangent);
        left = place.point.subtract(n.multiply(w)).toPt();
        right = place.point.add(n.multiply(w)).toPt();
    };
    QPointF l, r;
    edges(0, l, r);
    TLPath left, right;
    left.moveTo(l);
    right.moveTo(r);
    double offset = 0;
    for (pqCurve *curve : F->getCurves()) {
        const double Lc = curve->getLength();
        // With an even change of width the edges of a straight curve are straight too, so its end
        // points are enough.
        if (curve->isStraight()) {
            offset += Lc;
            edges(offset, l, r);
            left.lineTo(l);
            right.lineTo(r);
            continue;
        }
        double s = step;
        // Halves the step until the curve gets at least 4 samples or the step is below 2: length
        // 30 with step 20 goes to 10, then to 5.
        while (s >= 2 && Lc / s < 4)
            s /= 2;
        const double curveStart = offset;
        // Each curve's samples are smoothed in paths of their own, so that the smoothing does not
        // bend neighbouring straight stretches. They start at the last edge points, and joining
        // them drops that repeated point.
        TLPath tl, tr;
        tl.moveTo(l);
        tr.moveTo(r);
        for (int guard = 0; offset < curveStart + Lc - 0.1 && offset < L - 0.1 && guard < kMaxSteps; ++guard) {
            offset = std::min(curveStart + Lc, offset + s);
            edges(offset, l, r);
            tl.lineTo(l);
            tr.lineTo(r);
        }
        tl.smooth(4);
        tr.smooth(4);
        left.addPath(tl, true);
        right.addPath(tr, true);
    }

    // Moves a away from b by e, continuing the edge past its end; this makes the cap leave in the
    // edge's own direction. Coinciding points have no direction and give a back.
    auto beyond = [](const QPointF &a, const QPointF &b, double e) {
        const QPointF d = a - b;
        const double len = std::hypot(d.x(), d.y());
        return len > 0 ? a + d * (e / len) : a;
    };
    auto rotated = [](const QPointF &centre, double angle, const QPointF &p) {
        // QTransform applies the last call first: the centre goes to the origin, the turn happens
        // there, then it goes back. QTransform::rotate takes degrees, so the angle must be in
        // degrees.
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(angle);
        t.translate(-centre.x(), -centre.y());
        return t.map(p);
    };
    auto point = [](const TLPath &path, int i) { return QPointF(path.elementAt(i).x, path.elementAt(i).y); };
    const bool bothLong = left.elementCount() > 1 && right.elementCount() > 1;
    TLPath startCap;
    const Place first = placeAt(F, 0);
    if (bothLong && first.ok) {
        // The cap is laid out as if the line ran along positive x and is then turned to the real
        // tangent. A start width of 10 puts its tip 12 behind the start. It runs from the right
        // edge round to the left, the order needed for the assembly below.
        const QPointF U(src.elementAt(0).x, src.elementAt(0).y);
        const double a = first.tangent.getAngle(nullptr);
        const double S = startWidth;
        const QPointF b1 = rotated(U, a, U + QPointF(-1.2 * S, -0.55 * S));
        const QPointF b2 = rotated(U, a, U + QPointF(-1.2 * S, 0));
        const QPointF b3 = rotated(U, a, U + QPointF(-1.2 * S, 0.55 * S));
        const double e = 0.72 * S;
        const QPointF r0 = point(right, 0), r1 = point(right, 1), l0 = point(left, 0), l1 = point(left, 1);
        startCap.moveTo(r0);
        startCap.cubicTo(beyond(r0, r1, e), b1, b2);
        startCap.cubicTo(b3, beyond(l0, l1, e), l0);
    }
    TLPath endCap;
    const Place last = placeAt(F, L);
    if (endWidth > 0 && bothLong && last.ok) {
        // the end of the line that was thickened, not of a later subpath of src
        const QPointF U = last.point.toPt();
        const double a = last.tangent.getAngle(nullptr);
        const double W = endWidth;
        const QPointF e1 = rotated(U, a, U + QPointF(1.2 * W, 0.55 * W));
        const QPointF e2 = rotated(U, a, U + QPointF(1.2 * W, 0));
        const QPointF e3 = rotated(U, a, U + QPointF(1.2 * W, -0.55 * W));
        const double e = 0.72 * W;
        const int nl = left.elementCount() - 1, nr = right.elementCount() - 1;
        const QPointF lN = point(left, nl), lP = point(left, nl - 1), rN = point(right, nr), rP = point(right, nr - 1);
        endCap.moveTo(lN);
        endCap.cubicTo(beyond(lN, lP, e), e1, e2);
        endCap.cubicTo(e3, beyond(rN, rP, e), rN);
    }
    // The path is cleared only now, after the last read of src, and the caps were taken while
    // right still ran forwards. The pieces then go round once: start cap to the left edge, along
    // it, across the end cap, and back along the reversed right edge to where the start cap began.
    clear();
    addPath(startCap, false);
    addPath(left, true);
    addPath(endCap, true);
    right.reverse();
    addPath(right, true);
    closeSubpath();
}

// Redraws each subpath as short lines whose inner points are pushed sideways by noise. The result
// is collected apart and assigned at the end, so src is read in full before this path changes.
void TLPath::manualPath(TLPath &src, double amplitude, double step)
{
    if (src.isEmpty() || !(step > 0))
        return;
    XPath xpath;
    src.toXPath(xpath, 0);
    TLPath result;
    for (pqPath *P : xpath.children()) {
        if (P->isEmpty())
            continue;
        const double L = P->getLength();
        const pqPoint S0 = P->getFirstSegment()->getPoint();
        // The start and end stay exactly on the outline, and a closed subpath comes back to its
        // own start.
        const pqPoint E = P->isClosed() ? S0 : P->getLastSegment()->getPoint();
        TLPath working;
        working.moveTo(S0.toPt());
        pqPoint previous;
        // Positions are computed as i * step and not summed, so rounding errors do not build up
        // along a long outline.
        for (int i = 1; i * step < L && i <= kMaxSteps; ++i) {
            const double t = i * step;
            // The noise runs over the distance at a twentieth of its scale: a step of 10 moves it
            // on by 0.5, so neighbouring samples stay related.
            const double k = pqNumeric::perlinNoise_1D(t * 0.05);
            const Place place = placeAt(P, t);
            pqPoint sample = previous;
            if (place.ok) {
                const pqPoint sideways(place.tangent.y, -place.tangent.x);
                sample = place.point.add(sideways.multiply(k * amplitude));
            }
            working.lineTo(sample.toPt());
            previous = sample;
        }
        working.lineTo(E.toPt());
        if (P->isClosed())
            working.closeSubpath();
        result.addPath(working, false);
    }
    *this = result;
}
