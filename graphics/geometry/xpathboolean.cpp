// Boolean operations on compound paths: find the crossings, divide the curves there, give every
// stretch between two crossings a winding number and trace the outlines that belong to the result.
#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>

namespace {

// Path flag bits used while an operation runs, beside the two orientation bits.
const unsigned kWhollyOverlapping = 4;
const unsigned kNothingInResult = 8;

// Chains of locations are short; the cap only stops a damaged chain from looping.
const int kChainLimit = 100000;

bool crossingFilter(pqCurveLocation *location) { return location->overlap || location->isCrossing(); }

// Whether the curve starting at the segment runs along another stretch of the same outline.
bool overlapsOwnOutline(pqSegment *segment, pqPath *outline)
{
    int guard = 0;
    for (pqCurveLocation *c = segment ? segment->intersection() : nullptr; c && guard < kChainLimit;
         c = c->next, ++guard) {
        if (c->overlap && c->path() == outline)
            return true;
    }
    return false;
}

// Whether the outline runs straight on through the segment's point, so that taking the point
// out leaves its shape as it was.
bool runsStraightThrough(pqSegment *previous, pqSegment *segment, pqSegment *next)
{
    const pqPoint at = segment->getPoint();
    pqPoint in = segment->getHandleIn().isZero() ? at.subtract(previous->getPoint().add(previous->getHandleOut()))
                                                 : pqPoint().subtract(segment->getHandleIn());
    if (in.isZero())
        in = at.subtract(previous->getPoint());
    pqPoint out = segment->getHandleOut().isZero() ? next->getPoint().add(next->getHandleIn()).subtract(at)
                                                   : segment->getHandleOut();
    if (out.isZero())
        out = next->getPoint().subtract(at);
    return in.isCollinear(out) && in.dot(out) > 0;
}

// A point between two overlaps goes: it is either the tip of a spike where an outline doubles
// back on itself, or a point the outline runs straight through. A corner of an outline that
// lies along another outline on both sides is part of its shape and stays.
bool dropsBetweenOverlaps(pqSegment *previous, pqSegment *segment, pqSegment *next)
{
    const auto overlapped = [](pqSegment *s) { return s->intersection() && s->intersection()->overlap; };
    if (!overlapped(previous) || !overlapped(next))
        return false;
    return (overlapsOwnOutline(previous, segment->path()) && overlapsOwnOutline(next, segment->path()))
        || runsStraightThrough(previous, segment, next);
}

struct chainElem
{
    pqSegment *segment;
    pqCurve *curve;
    double length;
};

// Holds every location of an operation until it ends, so that none is freed while linked or leaked after.
class LocationHold
{
public:
    explicit LocationHold(const QList<pqCurveLocation *> &locations)
    {
        for (pqCurveLocation *l : locations) {
            if (l && !m_held.contains(l)) {
                m_held.insert(l);
                l->addRef();
            }
        }
    }
    ~LocationHold()
    {
        for (pqCurveLocation *l : qAsConst(m_held))
            l->release();
    }
    LocationHold(const LocationHold &) = delete;
    LocationHold &operator=(const LocationHold &) = delete;

private:
    QSet<pqCurveLocation *> m_held;
};

// Segments taken out of their paths while resolving crossings, with the curves that went with
// them: the pass's locations, their chains and the segments' own links still name them until it
// ends (a location that ends the curve before its segment names a curve that stays in the path,
// which lets the removed segment go), so they are freed only then.
class RemovedHold
{
public:
    RemovedHold() = default;
    ~RemovedHold()
    {
        for (pqCurve *c : qAsConst(m_curves))
            c->release();
        for (pqSegment *s : qAsConst(m_segments))
            s->release();
    }
    RemovedHold(const RemovedHold &) = delete;
    RemovedHold &operator=(const RemovedHold &) = delete;

    void remove(pqSegment *segment)
    {
        pqPath *path = segment->path();
        if (!path)
            return;
        m_neighbours.insert(segment, { segment->getPrevious(), segment->getNext() });
        path->removeSegments(m_segments, m_curves, segment->index(), segment->index() + 1, false);
    }

    // The segment itself while it is in its path, else the nearest one before it (or after it)
    // that still is.
    pqSegment *survivor(pqSegment *segment, bool after) const
    {
        for (int guard = 0; segment && !segment->path() && guard <= m_neighbours.size(); ++guard) {
            const auto found = m_neighbours.constFind(segment);
            segment = found == m_neighbours.cend() ? nullptr : (after ? found->second : found->first);
        }
        return segment && segment->path() ? segment : nullptr;
    }

private:
    QList<pqSegment *> m_segments;
    QList<pqCurve *> m_curves;
    // each removed segment's neighbours when it went
    QHash<pqSegment *, QPair<pqSegment *, pqSegment *>> m_neighbours;
};

// Keeps the crossings of an outline on the curves that hold them while its overlaps are taken
// out. A crossing is found as a curve and a time on it; dividing that curve at an overlap keeps
// the curve object as the first piece, and removing a segment points the curve before it at the
// segment after it. Either way the old time would name another place on the outline and put a
// false corner there, so each crossing is moved to the piece, or joined curve, that holds it.
class CrossingPlaces
{
public:
    // After the overlaps were divided: each crossing to the piece of its curve that holds it.
    void placeOnPieces(const QList<pqCurveLocation *> &locations, const XPath::CurveCuts &cuts)
    {
        for (pqCurveLocation *loc : locations) {
            pqCurve *curve = loc->curveM();
            if (loc->overlap || !curve || m_ends.contains(loc))
                continue;
            const double v = loc->storedTime();
            const auto found = cuts.constFind(curve);
            if (found != cuts.cend() && v != -100) {
                pqCurve *piece = curve;
                double from = 0, to = 1;
                for (const QPair<double, pqCurve *> &cut : *found) {
                    if (cut.first < v && cut.first > from) {
                        from = cut.first;
                        piece = cut.second;
                    } else if (cut.first >= v && cut.first < to) {
                        to = cut.first;
                    }
                }
                // straight pieces lose the handles they were divided with, which retimes them;
                // on a straight piece the point has one time only
                double t = (v - from) / (to - from);
                if (!piece->hasHandles()) {
                    t = piece->getTimeOf(loc->getPoint());
                    if (t == -100)
                        t = pqCurve::getNearestTime(piece->values(), loc->getPoint());
                }
                loc->moveTo(piece, std::min(1.0, std::max(0.0, t)));
                m_moved.insert(loc);
                curve = piece;
            }
            m_ends.insert(loc, { curve->segment1(), curve->segment2() });
        }
    }

    // After segments were removed: a crossing whose curve lost an end goes to the straight curve
    // that now joins the ends left around it, or is lost when the point is not on that curve.
    void followRemovals(const RemovedHold &removed)
    {
        for (auto it = m_ends.cbegin(); it != m_ends.cend(); ++it) {
            pqCurveLocation *loc = it.key();
            pqCurve *curve = loc->curveM();
            if (curve && curve->path() && curve->segment1() == it->first && curve->segment2() == it->second)
                continue;
            pqSegment *start = removed.survivor(it->first, false);
            pqSegment *end = removed.survivor(it->second, true);
            pqCurve *joined = start ? start->getCurve() : nullptr;
            const double t = joined && joined->segment1() == start && joined->segment2() == end
                ? joined->getTimeOf(loc->getPoint())
                : -100;
            if (t == -100) {
                m_lost.insert(loc);
                continue;
            }
            loc->moveTo(joined, t);
            m_moved.insert(loc);
        }
        // taking out the overlaps can bring the two sides of a crossing together at one place of
        // one outline, where the outline only meets itself end to end: that is no crossing
        for (pqCurveLocation *loc : qAsConst(m_moved)) {
            if (loc->intersection && samePlace(loc, loc->intersection)) {
                m_lost.insert(loc);
                m_lost.insert(loc->intersection);
            }
        }
    }

    // The locations to divide at next: all but the lost crossings and their partners.
    QList<pqCurveLocation *> toDivide(const QList<pqCurveLocation *> &locations) const
    {
        QList<pqCurveLocation *> list;
        for (pqCurveLocation *loc : locations) {
            if (!m_lost.contains(loc) && !(loc->intersection && m_lost.contains(loc->intersection)))
                list.append(loc);
        }
        return list;
    }

    // The crossings that were moved: the outline's order no longer tells where they lie on their
    // curves against the locations around them in the list.
    const QSet<pqCurveLocation *> &moved() const { return m_moved; }

private:
    static bool samePlace(pqCurveLocation *a, pqCurveLocation *b)
    {
        const double tMin = 4e-7, tMax = 0.9999996;
        pqCurve *ca = a->curveM();
        pqCurve *cb = b->curveM();
        if (!ca || !cb || !ca->path() || ca->path() != cb->path())
            return false;
        const double ta = a->storedTime(), tb = b->storedTime();
        if (ta == -100 || tb == -100)
            return false;
        if (ca == cb)
            return std::abs(ta - tb) < tMin;
        return (ta > tMax && tb < tMin && ca->getNext() == cb) || (tb > tMax && ta < tMin && cb->getNext() == ca);
    }

    // the ends of the curve each crossing lies on once the overlaps are divided
    QHash<pqCurveLocation *, QPair<pqSegment *, pqSegment *>> m_ends;
    QSet<pqCurveLocation *> m_lost;
    QSet<pqCurveLocation *> m_moved;
};

void freeCompound(XPath *path)
{
    if (!path)
        return;
    path->clearPath();
    delete path;
}

} // namespace

XPath *XPath::unite(XPath *other) { return computeBoolean(this, other, 2); }

XPath *XPath::intersect(XPath *other) { return computeBoolean(this, other, 1); }

XPath *XPath::subtract(XPath *other) { return computeBoolean(this, other, 3); }

XPath *XPath::exclude(XPath *other) { return computeBoolean(this, other, 4); }

QList<XPath *> XPath::divide(XPath *other)
{
    return { computeBoolean(this, other, 3), computeBoolean(this, other, 1) };
}

QList<pqCurveLocation *> XPath::getCrossings(XPath *other) { return getIntersections(other, crossingFilter, false); }

void XPath::releaseLocations(const QList<pqCurveLocation *> &locations)
{
    for (pqCurveLocation *l : locations) {
        if (pqCurveLocation *partner = l->intersection) {
            partner->intersection = nullptr;
            partner->release();
        }
        l->intersection = nullptr;
        l->release();
    }
}

QList<pqCurveLocation *> XPath::getIntersections(
    XPath *other, const std::function<bool(pqCurveLocation *)> &filter, bool firstOnly)
{
    Q_UNUSED(firstOnly);
    const bool self = !other || other == this;
    if (!self) {
        const pqRect r1 = getBounds(pqBoundOpt(), pqStyle(), nullptr);
        const pqRect r2 = other->getBounds(pqBoundOpt(), pqStyle(), nullptr);
        if (!r1.touches(r2))
            return {};
    }
    const QList<pqCurve *> curves1 = getCurves();
    const QList<pqCurve *> curves2 = self ? curves1 : other->getCurves();
    QVector<QVector<double>> values2;
    values2.reserve(curves2.size());
    for (pqCurve *c : curves2)
        values2.append(c->values());

    QList<QList<pqCurveLocation *>> lists;
    for (int i = 0; i < curves1.size(); ++i) {
        pqCurve *curve = curves1.at(i);
        if (i == 0 || curve->path() != curves1.at(i - 1)->path())
            lists.append(QList<pqCurveLocation *>());
        QList<pqCurveLocation *> &list = lists.last();
        const QVector<double> values1 = self ? values2.at(i) : curve->values();
        if (self) {
            opParam param;
            param.excludeStart = curves1.size() == 1 && std::abs(values1[0] - values1[6]) <= 1e-12
                && std::abs(values1[1] - values1[7]) <= 1e-12;
            param.filter = filter;
            pqCurve::getSelfIntersection(values1, curve, list, param);
        }
        for (int j = self ? i + 1 : 0; j < curves2.size(); ++j) {
            opParam param;
            param.excludeStart = self && curves2.at(j) == curve->getPrevious();
            param.excludeEnd = self && curves2.at(j) == curve->getNext();
            param.filter = filter;
            pqCurve::getIntersections(values1, values2.at(j), curve, curves2.at(j), list, param);
        }
    }
    QList<pqCurveLocation *> result;
    for (const QList<pqCurveLocation *> &list : qAsConst(lists))
        result += list;
    return result;
}

void XPath::linkIntersections(pqCurveLocation *from, pqCurveLocation *to)
{
    if (!from || !to)
        return;
    int guard = 0;
    for (pqCurveLocation *p = from; p && guard < kChainLimit; p = p->previous, ++guard) {
        if (p == to)
            return;
    }
    guard = 0;
    for (pqCurveLocation *p = from; p && guard < kChainLimit; p = p->next, ++guard) {
        if (p == to)
            return;
    }
    pqCurveLocation *last = from;
    for (guard = 0; last->next && guard < kChainLimit; ++guard)
        last = last->next;
    pqCurveLocation *firstOfTo = to;
    for (guard = 0; firstOfTo->previous && guard < kChainLimit; ++guard)
        firstOfTo = firstOfTo->previous;
    if (last == firstOfTo)
        return;
    last->next = firstOfTo;
    firstOfTo->previous = last;
}

QList<pqCurveLocation *> XPath::divideLocations(
    QList<pqCurveLocation *> locations, int mode, CurveCuts *cuts, const QSet<pqCurveLocation *> &onPieces)
{
    QList<pqCurveLocation *> taken;
    QList<pqCurve *> straightCurves;
    pqCurveLocation *prev = nullptr;
    pqCurve *prevCurve = nullptr;
    double prevTime = 0;
    bool curveHasHandles = false;
    const double tMin = 4e-7, tMax = 0.9999996;
    CurveCuts made;
    const bool record = cuts || !onPieces.isEmpty();
    // whether each curve that a location of onPieces names had handles before the pass gave its pieces some
    QHash<pqCurve *, bool> hadHandles;

    for (int i = locations.size() - 1; i >= 0; --i) {
        pqCurveLocation *loc = locations.at(i);
        if (mode == 1 && !loc->overlap)
            continue;
        if (mode == 2) {
            pqCurve *c = loc->getCurve();
            pqCurveLocation *partner = loc->intersection;
            pqCurve *pc = partner ? partner->curveM() : nullptr;
            if (!c || !pc || !c->path() || !pc->path()) {
                if (pqSegment *s = loc->segmentM())
                    s->setIntersection(nullptr);
                continue;
            }
        }
        pqCurve *curve = loc->getCurve();
        if (!curve)
            continue;
        if (mode != 0)
            taken.prepend(loc);
        const double origTime = loc->getTime();
        double t = origTime;
        pqCurve *whole = curve;
        const bool keyed = onPieces.contains(loc);
        if (keyed) {
            // the piece of the pass's curve that holds the location now, and its time on that piece
            if (!hadHandles.contains(whole))
                hadHandles.insert(whole, whole->hasHandles());
            curveHasHandles = hadHandles.value(whole);
            double from = 0, to = 1;
            for (const QPair<double, pqCurve *> &cut : made.value(whole)) {
                if (cut.first < origTime && cut.first > from) {
                    from = cut.first;
                    curve = cut.second;
                } else if (cut.first >= origTime && cut.first < to) {
                    to = cut.first;
                }
            }
            t = (origTime - from) / (to - from);
        } else if (curve == prevCurve) {
            if (prevTime >= tMin && prevTime <= tMax)
                t = t / prevTime;
        } else {
            curveHasHandles = curve->hasHandles();
        }
        if (t < tMin) {
            loc->setSegment(curve->segment1());
        } else if (t > tMax) {
            loc->setSegment(curve->segment2());
        } else {
            pqCurve *divided = curve->divideAtTime(t, true);
            if (!divided) {
                loc->setSegment(curve->segment1());
            } else {
                if (record)
                    made[whole].append({ origTime, divided });
                if (!curveHasHandles)
                    straightCurves << curve << divided;
                if (!keyed && prev && prevCurve == curve && prev->storedTime() == 1) {
                    prev->setSegment(divided->segment2());
                    loc->setSegmentPrev(curve->segment2());
                } else {
                    loc->setSegment(divided->segment1());
                }
            }
        }
        pqSegment *segment = loc->segmentM();
        pqCurveLocation *partner = loc->intersection;
        if (segment) {
            pqCurveLocation *existing = segment->intersection();
            if (!existing) {
                segment->setIntersection(partner);
            } else if (partner) {
                linkIntersections(existing, partner);
                int guard = 0;
                for (pqCurveLocation *c = existing; c && guard < kChainLimit; c = c->next, ++guard) {
                    if (c->intersection)
                        linkIntersections(c->intersection, existing);
                }
            }
        }
        prev = loc;
        // the next location keeps to its own time unless it is the one before this on the same curve
        prevCurve = keyed ? nullptr : curve;
        prevTime = origTime;
    }
    for (pqCurve *c : qAsConst(straightCurves))
        c->clearHandles();
    if (cuts)
        *cuts = made;
    if (mode == 0 || taken.isEmpty())
        return locations;
    return taken;
}

void XPath::propagateWinding(pqSegment *start, XPath *a, XPath *b, QList<pqMono *> monos, int op)
{
    if (!start)
        return;
    QVector<chainElem> chain;
    double total = 0;
    pqSegment *segment = start;
    while (segment) {
        pqCurve *curve = segment->getCurve();
        if (!curve)
            break;
        const double length = curve->getLength();
        chain.append({ segment, curve, length });
        total += length;
        pqSegment *next = segment->getNext();
        if (!next || next == start || next->intersection())
            break;
        segment = next;
    }

    int winding = 0;
    bool contour = false;
    double remaining = total * 0.5;
    for (const chainElem &e : qAsConst(chain)) {
        if (e.length >= remaining) {
            double t = e.curve->getTimeAt(remaining, -100);
            // a sample on a vertex (the middle of a square's outline is its far corner) cannot tell
            // the sides of another outline that passes through that vertex apart
            if (!(t > 4e-7 && t < 0.9999996))
                t = 0.5;
            const pqPoint point = e.curve->getPointAtTime(t);
            const pqPoint tangent = e.curve->getTangentAtTime(t);
            const bool vertical = std::abs(tangent.y) < 1e-7;
            XPath *owner = e.curve->path() ? e.curve->path()->owner() : nullptr;
            bool outside = false;
            if (op == 3 && b) {
                // a difference keeps the parts of a outside b and the parts of b inside a
                if (owner == a && b->getWinding(point, vertical) != 0)
                    outside = true;
                else if (owner == b && a->getWinding(point, vertical) == 0)
                    outside = true;
            }
            if (!outside) {
                const QPair<int, bool> w = getWinding(point, monos, vertical);
                winding = w.first;
                contour = w.second;
            }
            break;
        }
        remaining -= e.length;
    }
    for (const chainElem &e : qAsConst(chain)) {
        e.segment->winding = winding;
        e.segment->contour = contour;
    }
}

QVector<pqPath *> XPath::tracePaths(QList<pqSegment *> segments, int op)
{
    auto valid = [op](const pqSegment *s) {
        switch (op) {
        case 0:
            return true;
        case 1:
            return s->winding == 2;
        case 2:
            return s->winding == 1 || s->contour;
        default:
            return s->winding == 1;
        }
    };
    auto linkedSegment = [](const pqSegment *s) -> pqSegment * {
        pqCurveLocation *l = s ? s->intersection() : nullptr;
        return l ? l->getSegment() : nullptr;
    };

    QVector<pqPath *> paths;
    for (pqSegment *seg : segments) {
        if (seg->visited)
            continue;
        pqPath *segPath = seg->path();
        if (segPath && segPath->isFlags(kWhollyOverlapping)) {
            pqSegment *otherSeg = linkedSegment(seg);
            pqPath *otherPath = otherSeg ? otherSeg->path() : nullptr;
            if (otherPath && pqSegment::segsEquals(segPath->getSegments(), otherPath->getSegments())) {
                if ((op == 1 || op == 2) && segPath->getArea(true, false) != 0)
                    paths.append(segPath->clone());
                for (pqSegment *s : segPath->getSegments())
                    s->visited = true;
                for (pqSegment *s : otherPath->getSegments())
                    s->visited = true;
            }
            if (seg->visited)
                continue;
        }
        if ((op == 1 && seg->winding != 2) || (op >= 2 && seg->winding != 1))
            continue;
        if (seg->intersection() && seg->intersection()->overlap && !(segPath && segPath->isFlags(kNothingInResult)))
            continue;

        pqSegment *current = seg;
        pqCurveLocation *link = current->intersection();
        pqPoint carried;
        pqPath *path = nullptr;
        pqSegment *first = nullptr;
        pqSegment *firstOther = nullptr;
        auto isStart = [&](const pqSegment *s) { return s && (s == first || s == firstOther); };
        for (int guard = 0; current && guard <= segments.size() + 1; ++guard) {
            if (link && link->next) {
                pqCurveLocation *chosen = nullptr;
                int steps = 0;
                for (pqCurveLocation *c = link; c && steps < kChainLimit; c = c->next, ++steps) {
                    pqSegment *s = c->getSegment();
                    if (!s || s == current)
                        continue;
                    pqSegment *n = s->getNext();
                    pqSegment *niSeg = linkedSegment(n);
                    if (isStart(s) || isStart(n)) {
                        chosen = c;
                        break;
                    }
                    if (s->visited || (n && n->visited))
                        continue;
                    bool take = false;
                    if (op == 0)
                        take = true;
                    else if (op == 1)
                        take = s->winding == 2
                            && ((n && n->winding == 2) || (niSeg && !niSeg->visited && niSeg->winding == 2));
                    else
                        take = valid(s) && ((n && valid(n)) || (niSeg && !niSeg->visited && valid(niSeg)));
                    if (take) {
                        chosen = c;
                        break;
                    }
                }
                if (chosen)
                    link = chosen;
            }
            pqSegment *other = link ? link->getSegment() : nullptr;

            if (isStart(current) || isStart(other)) {
                (isStart(current) ? current : other)->visited = true;
                if (path) {
                    path->getFirstSegment()->setHandleIn(carried);
                    path->setClosed(true);
                    const double area = path->getArea(false, true);
                    if (path->getSegments().size() <= 8 && area >= -1e-12 && area <= 1e-12)
                        path->release();
                    else
                        paths.append(path);
                    path = nullptr;
                }
                break;
            }

            pqSegment *S = current;
            if (other && !other->visited) {
                if (op == 0) {
                    S = other;
                } else if (op == 1) {
                    if (other->winding == 2) {
                        current->visited = true;
                        S = other;
                    }
                } else if ((!current->visited && current->winding == 1) || other->winding == 1) {
                    if (other->winding == 1) {
                        if (op == 3)
                            current->visited = true;
                        S = other;
                    }
                } else if (op == 2 && other->contour) {
                    S = other;
                }
            }
            if (S->visited || (op != 0 && S->path() && S->path()->isFlags(kNothingInResult) && !valid(S))) {
                if (path)
                    path->release();
                path = nullptr;
                break;
            }
            if (!path) {
                path = new pqPath(nullptr, false);
                first = S;
                firstOther = other;
            }
            pqSegment *next = S->getNext();
            path->addSegment(new pqSegment(S->getPoint(), carried, next ? S->getHandleOut() : pqPoint()));
            S->visited = true;
            if (next) {
                current = next;
                carried = next->getHandleIn();
            } else {
                current = S->path() ? S->path()->getFirstSegment() : nullptr;
            }
            link = current ? current->intersection() : nullptr;
        }
        if (path)
            path->release();
    }
    return paths;
}

XPath *XPath::preparePath(XPath *path, bool resolve)
{
    XPath *copy = path->clone();
    copy->reduce(true);
    if (resolve)
        copy->resolveCrossings();
    return copy;
}

XPath *XPath::createResult(QVector<pqPath *> paths, bool reduce, XPath *a, XPath *b)
{
    Q_UNUSED(a);
    Q_UNUSED(b);
    XPath *result = new XPath;
    // the results answer later queries that walk from a path to its compound path
    for (pqPath *p : qAsConst(paths))
        p->setOwner(result);
    result->addChildren(paths, -1);
    if (reduce)
        result->reduce(true);
    return result;
}

XPath *XPath::computeBoolean(XPath *a, XPath *b, int op)
{
    if (!a)
        return new XPath;
    if (a->childCount() == 1 && !a->getFirstChild()->isClosed())
        return computeOpenBoolean(a, b, op);
    XPath *pa = preparePath(a, true);
    XPath *pb = nullptr;
    if (b && b != a) {
        pb = preparePath(b, true);
        if (pb->isClockwise() ^ pa->isClockwise() ^ (op == 3 || op == 4)) {
            for (pqPath *child : pb->children())
                child->reverse();
        }
    }
    QList<pqCurveLocation *> locations = pqCurveLocation::expand(pa->getIntersections(pb, crossingFilter, false));
    QVector<pqPath *> paths;
    {
        LocationHold hold(locations);
        locations = divideLocations(locations, 0);

        QList<pqSegment *> segments;
        QList<pqMono *> monos;
        for (XPath *x : { pa, pb }) {
            if (!x)
                continue;
            for (pqPath *child : x->children()) {
                segments += child->getSegments();
                monos += child->getMonoCurves();
                child->addFlags(kWhollyOverlapping | kNothingInResult);
            }
        }
        for (pqCurveLocation *loc : qAsConst(locations))
            propagateWinding(loc->segmentM(), pa, pb, monos, op);
        for (pqSegment *seg : qAsConst(segments)) {
            if (seg->winding == -1)
                propagateWinding(seg, pa, pb, monos, op);
            pqCurveLocation *inter = seg->intersection();
            if (!(inter && inter->overlap) && seg->path()) {
                seg->path()->removeFlags(kWhollyOverlapping);
                if ((op >= 2 && seg->winding == 1) || (op == 1 && seg->winding == 2))
                    seg->path()->removeFlags(kWhollyOverlapping | kNothingInResult);
            }
        }
        paths = tracePaths(segments, op);
        freeCompound(pa);
        freeCompound(pb);
    }
    return createResult(paths, true, a, b);
}

XPath *XPath::computeOpenBoolean(XPath *a, XPath *b, int op)
{
    if (!b || (op != 1 && op != 3) || (b->childCount() == 1 && !b->getFirstChild()->isClosed()))
        return nullptr;
    XPath *pa = a->clone();
    pa->reduce(true);
    XPath *pb = b->clone();
    pb->reduce(true);
    QVector<pqPath *> list;
    pqPath *open = pa->getFirstChild();
    auto inside = [pb](const pqPoint &point) {
        pqBoundOpt opt;
        opt.handle = true;
        opt.flag4 = true;
        return !point.isNaN() && point.isInside(pb->getBounds(opt, pqStyle(), nullptr))
            && (pb->getWinding(point, false) & 1) != 0;
    };
    auto belongs = [&](pqPath *piece) {
        pqCurveLocation *mid = piece->getLocationAt(piece->getLength() / 2);
        const pqPoint point = mid ? mid->getPoint() : pqPoint::nanPoint();
        if (mid)
            mid->release();
        return inside(point) == (op == 1);
    };
    if (open) {
        // the pieces split off are children of pa; keep them alive while they move to the result
        // splitting moves curve objects into the split-off pieces, so each crossing is found on
        // what is left of the open path, from the last to the first
        const QList<pqCurveLocation *> locations = pa->getIntersections(pb, crossingFilter, false);
        QVector<pqPoint> points;
        for (pqCurveLocation *loc : locations) {
            if (loc->getCurve())
                points.append(loc->getPoint());
        }
        releaseLocations(locations);
        for (int i = points.size() - 1; i >= 0; --i) {
            pqCurveLocation *at = open->getLocationOf(points.at(i));
            if (!at)
                continue;
            pqPath *piece = open->splitAt(at);
            at->release();
            if (piece) {
                if (piece != open && belongs(piece)) {
                    piece->addRef();
                    list.prepend(piece);
                    if (!piece->isEmpty())
                        piece->getFirstSegment()->setHandleIn(pqPoint());
                }
                if (!open->isEmpty())
                    open->getLastSegment()->setHandleOut(pqPoint());
            }
        }
        if (!open->isEmpty() && belongs(open)) {
            open->addRef();
            list.prepend(open);
        }
    }
    // the result's paths are its own: take them out of pa before it is freed
    QVector<pqPath *> own;
    for (pqPath *p : qAsConst(list)) {
        pqPath *c = p->clone();
        p->release();
        own.append(c);
    }
    freeCompound(pa);
    freeCompound(pb);
    return createResult(own, false, a, b);
}

XPath *XPath::resolveCrossings()
{
    QVector<pqPath *> paths = m_children;
    bool sawOverlap = false;
    bool sawCrossing = false;
    auto filter = [&sawOverlap, &sawCrossing](pqCurveLocation *l) {
        const bool crossing = l->isCrossing();
        sawOverlap = sawOverlap || l->overlap;
        sawCrossing = sawCrossing || crossing;
        return l->overlap || crossing;
    };
    QList<pqCurveLocation *> locations = pqCurveLocation::expand(getIntersections(nullptr, filter, false));
    {
        // declared first, so that what was removed outlives the locations that name it
        RemovedHold removed;
        LocationHold hold(locations);
        CrossingPlaces crossings;
        if (sawOverlap) {
            CurveCuts cuts;
            const QList<pqCurveLocation *> overlaps = divideLocations(locations, 1, &cuts);
            crossings.placeOnPieces(locations, cuts);
            for (int i = overlaps.size() - 1; i >= 0; --i) {
                pqSegment *s = overlaps.at(i)->segmentM();
                if (!s || !s->path())
                    continue;
                pqSegment *p = s->getPrevious();
                pqSegment *n = s->getNext();
                if (p && p != s && n && n != s && dropsBetweenOverlaps(p, s, n)) {
                    removed.remove(s);
                    p->setHandleOut(pqPoint());
                    n->setHandleIn(pqPoint());
                    pqCurve *pc = p->getCurve();
                    if (pc && pc->isStraight() && pc->getLength() == 0)
                        removed.remove(p);
                }
            }
            if (sawCrossing) {
                crossings.followRemovals(removed);
                divideLocations(crossings.toDivide(locations), 2, nullptr, crossings.moved());
            }
        } else if (sawCrossing) {
            divideLocations(locations, 0);
        }
        if (sawCrossing) {
            QList<pqSegment *> segments;
            for (pqPath *child : qAsConst(m_children))
                segments += child->getSegments();
            paths = tracePaths(segments, 0);
        }
        // the marks of this pass must not mislead a later one
        for (pqPath *child : qAsConst(m_children)) {
            for (pqSegment *s : child->getSegments()) {
                s->setIntersection(nullptr);
                s->visited = false;
                s->winding = -1;
                s->contour = false;
            }
        }
    }
    if (paths.size() < 2 && !sawCrossing)
        return this;
    if (paths.size() >= 2) {
        std::sort(paths.begin(), paths.end(), PathSort);
        pqBoundOpt opt;
        opt.handle = true;
        opt.flag4 = true;
        for (int i = 1; i < paths.size(); ++i) {
            pqPath *path = paths.at(i);
            if (!path->isClosed())
                continue;
            const pqPoint point = path->getInteriorPoint(m_evenOdd);
            pqPath *container = nullptr;
            for (int j = i - 1; j >= 0; --j) {
                pqPath *candidate = paths.at(j);
                if (point.isInside(candidate->getBounds(opt, pqStyle(), nullptr))
                    && (candidate->getWinding(point, false) & 1) != 0) {
                    container = candidate;
                    break;
                }
            }
            const bool wantClockwise = container ? !container->isClockwise() : paths.at(0)->isClockwise();
            if (path->isClockwise() != wantClockwise)
                path->reverse();
            path->removeFlags(pqPath::Clockwise | pqPath::AntiClockwise);
            path->addFlags(wantClockwise ? pqPath::Clockwise : pqPath::AntiClockwise);
        }
    }
    for (pqPath *p : qAsConst(paths))
        p->setOwner(this);
    setChildren(paths);
    return this;
}
