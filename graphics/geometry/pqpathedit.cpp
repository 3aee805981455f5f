// Editing a path as a whole: splitting, joining, reducing, flattening, smoothing and blending.
#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpath.h"
#include "geometry/pqpathit.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

// Changes whole paths in place: cutting, joining, dropping needless curves, and turning curves
// into lines or smooth splines. The other split methods end in the one taking a location, which
// moves the cut onto a segment, takes out everything from there on and puts it into a new path or,
// for a closed path, in front of the rest. Segments are reference counted, so code that moves them
// between lists must hold or drop references to match.
pqPath *pqPath::splitAt(pqCurveLocation *location)
{
    if (!location)
        return nullptr;
    pqCurve *curve = location->getCurve();
    int i = curve ? curve->index() : -1;
    double t = location->storedTime();
    const QList<pqCurve *> curves = getCurves();
    // A cut at the end of a curve counts as the start of the next, so that no tiny curve is left
    // over; after the last curve the result is null.
    if (t >= 0.9999996) {
        ++i;
        t = 0;
    }
    if (i < 0 || i >= curves.size())
        return nullptr;
    if (t >= 4e-7) {
        curves.at(i)->divideAtTime(t, false);
        ++i;
    }
    QList<pqSegment *> removed;
    QList<pqCurve *> removedCurves;
    removeSegments(removed, removedCurves, i, m_segments.size(), false);
    if (removed.isEmpty())
        return nullptr;
    pqPath *receiving = this;
    // A closed path needs no second path. Cutting segments 0 1 2 3 at 2 moves 2 and 3 to the front
    // and then adds 2 again at the end, giving 2 3 0 1 2.
    if (m_closed) {
        setClosed(false);
    } else {
        receiving = new pqPath(nullptr, false);
        receiving->m_flags = m_flags;
        if (m_owner)
            m_owner->addChild(receiving, m_index + 1);
    }
    QList<pqSegment *> moved = removed;
    receiving->addSegments(moved, 0, removedCurves);
    addSegment(removed.first());
    // the receiving path took its own references: drop the ones carried out of this path
    for (pqSegment *s : removed)
        s->release();
    return receiving;
}

pqPath *pqPath::splitAt(double offset)
{
    pqCurveLocation *loc = getLocationAt(offset);
    if (!loc)
        return nullptr;
    pqPath *result = splitAt(loc);
    loc->release();
    return result;
}

pqPath *pqPath::split(int index, double t)
{
    const QList<pqCurve *> curves = getCurves();
    if (index < 0 || index >= curves.size() || !(t >= 0 && t <= 1))
        return nullptr;
    pqCurveLocation *loc = new pqCurveLocation(curves.at(index), t, pqPoint::nanPoint(), false, 0);
    pqPath *result = splitAt(loc);
    loc->release();
    return result;
}

pqPath *pqPath::join(pqPath *other, double tolerance)
{
    // Other is turned round if need be so that its touching end meets this path, and the merged
    // point keeps one handle from each side. If no ends touch, the segments are appended across
    // the gap.
    if (other && other != this) {
        if (other->m_segments.isEmpty())
            return this;
        pqSegment *last = m_segments.isEmpty() ? nullptr : m_segments.last();
        pqSegment *first = m_segments.isEmpty() ? nullptr : m_segments.first();
        auto otherFirst = [&] { return other->m_segments.first(); };
        auto otherLast = [&] { return other->m_segments.last(); };
        if (last && last->getPoint().isClose(otherLast()->getPoint(), tolerance))
            other->reverse();
        QList<pqSegment *> list = other->m_segments;
        if (last && last->getPoint().isClose(otherFirst()->getPoint(), tolerance)) {
            last->setHandleOut(otherFirst()->getHandleOut());
            list.removeFirst();
            list = addSegments(list, -1, QList<pqCurve *>());
        } else {
            if (first && first->getPoint().isClose(otherFirst()->getPoint(), tolerance))
                other->reverse();
            list = other->m_segments;
            if (first && first->getPoint().isClose(otherLast()->getPoint(), tolerance)) {
                first->setHandleIn(otherLast()->getHandleIn());
                list.removeLast();
                list = addSegments(list, 0, QList<pqCurve *>());
            } else {
                list = addSegments(list, -1, QList<pqCurve *>());
            }
        }
        if (other->m_closed && !list.isEmpty())
            addSegment(list.first());
        if (XPath *owner = other->m_owner)
            owner->removeChild(other);
    }
    // Also runs when other is null or this path itself, so join can close a path whose ends meet:
    // five points with the last on the first become four, closed.
    if (m_segments.size() >= 2) {
        pqSegment *first = m_segments.first();
        pqSegment *last = m_segments.last();
        if (first != last && first->getPoint().isClose(last->getPoint(), tolerance)) {
            first->setHandleIn(last->getHandleIn());
            last->remove();
            setClosed(true);
        }
    }
    return this;
}

pqPath *pqPath::reduce(bool simplify)
{
    const double tol = simplify ? 2e-7 : 0;
    QList<pqCurve *> curves = getCurves();
    int i = curves.size() - 1;
    while (i >= 0) {
        pqCurve *c = curves.at(i);
        bool drop = false;
        if (c->isStraight()) {
            drop = c->getLength() < tol;
            if (!drop && simplify)
                drop = c->isCollinear(c->getNext());
        }
        if (drop && c->remove()) {
            // A removal changes the neighbours, so the list is fetched anew and the walk restarts
            // from the end.
            curves = getCurves();
            i = curves.size() - 1;
        } else {
            --i;
        }
    }
    return this;
}

void pqPath::flatten(double flatness)
{
    pqPathIt it(this, flatness, 256, true, nullptr);
    QList<pqSegment *> list;
    for (const pqPathIt::part &p : qAsConst(it.parts))
        list.append(new pqSegment(p.curve[0], p.curve[1]));
    // The parts give only their start points, so an open path still needs its final end: three
    // parts make four segments, or three if closed.
    if (!m_closed && !it.parts.isEmpty()) {
        const QVector<double> &v = it.parts.last().curve;
        list.append(new pqSegment(v[6], v[7]));
    }
    // the new segments belong to nobody yet: hold them while the list replaces the old ones
    for (pqSegment *s : list)
        s->addRef();
    setSegments(list);
    for (pqSegment *s : list)
        s->release();
}

void pqPath::smooth(int type, double factor, int from, int to)
{
    const int n = m_segments.size();
    if (n == 0)
        return;
    const bool whole = from == 0 && to == -1;
    if (to == -1)
        to = n - 1;
    // On a closed path the range runs across the start: with n 5, from 3 and to 1, from becomes -2
    // and at() visits 3, 4, 0, 1.
    if (to < from) {
        if (m_closed)
            from -= n;
        else
            std::swap(from, to);
    }
    auto at = [&](int p) { return m_segments.at(((p % n) + n) % n); };

    if (type != 3 && type != 4) {
        if (to < from)
            return;
        for (int p = from; p <= to; ++p) {
            const bool wholeClosed = whole && m_closed;
            at(p)->smooth(!wholeClosed && p == from, !wholeClosed && p == to, type, factor);
        }
        return;
    }

    // Knots beyond the range let its end tangents follow the neighbouring points. A whole closed
    // path of 6 segments gets 4 more on either side, 14 knots in total, which keeps the artificial
    // ends of the spline away from the points that are used.
    int left, right;
    if (m_closed) {
        left = right = whole ? std::min(to - from + 1, 4) : 1;
    } else {
        left = std::min(from, 1);
        right = std::min(n - to - 1, 1);
    }
    const int m = (to - from) + left + right;
    if (m < 2)
        return;
    QVector<pqPoint> knots(m + 1);
    for (int i = 0; i <= m; ++i)
        knots[i] = at(from - left + i)->getPoint();

    // x and y are solved apart. The unknowns are the first control points of the curves; the inner
    // rows x[i-1] + 4x[i] + x[i+1] = 4k(i) + 2k(i+1) make slope and curvature carry on across the
    // knots.
    QVector<pqPoint> P(m + 1);
    for (int c = 0; c < 2; ++c) {
        auto k = [&](int i) { return c == 0 ? knots[i].x : knots[i].y; };
        QVector<double> diag(m), rhs(m), x(m);
        rhs[0] = k(0) + 2 * k(1);
        for (int i = 1; i < m - 1; ++i)
            rhs[i] = 4 * k(i) + 2 * k(i + 1);
        rhs[m - 1] = type == 3 ? 3 * k(m - 1) : 8 * k(m - 1) + k(m);
        // sub-diagonal and diagonal entries of each row; the super-diagonal is 1
        auto sub = [&](int i) { return i == m - 1 ? (type == 3 ? 1.0 : 2.0) : 1.0; };
        auto dia = [&](int i) { return i == 0 ? 2.0 : (i == m - 1 ? (type == 3 ? 2.0 : 7.0) : 4.0); };
        // Elimination runs down the rows and substitution back up. Type 4 with knots 0, 1, 2
        // reduces to right sides 2 and 8 over diagonals 2 and 6, so x is 1/3 and 4/3.
        diag[0] = dia(0);
        for (int i = 1; i < m; ++i) {
            const double f = sub(i) / diag[i - 1];
            diag[i] = dia(i) - f;
            rhs[i] -= f * rhs[i - 1];
        }
        x[m - 1] = rhs[m - 1] / diag[m - 1];
        for (int i = m - 2; i >= 0; --i)
            x[i] = (rhs[i] - x[i + 1]) / diag[i];
        // P[m] starts no curve: it mirrors the last incoming control point, so that negating h
        // below yields (k(m) + x[m-1]) / 2.
        for (int i = 0; i < m; ++i)
            (c == 0 ? P[i].x : P[i].y) = x[i];
        (c == 0 ? P[m].x : P[m].y) = (3 * k(m) - x[m - 1]) / 2;
    }
    const bool wholeClosed = whole && m_closed;
    for (int j = left; j <= m - right; ++j) {
        pqSegment *s = at(from + (j - left));
        const pqPoint h = P[j].subtract(knots[j]);
        // At the ends of an open or partial range the outward handles lie outside the smoothed
        // stretch and stay as they are.
        if (wholeClosed || j != m - right)
            s->setHandleOut(h);
        if (wholeClosed || j != left)
            s->setHandleIn(h.negate());
    }
}

void pqPath::interpolate(pqPath *from, pqPath *to, double factor)
{
    // Segments are paired by index, so paths of unequal length change nothing; otherwise this path
    // is first grown or cut to the same count.
    if (!from || !to || from->m_segments.isEmpty() || to->m_segments.isEmpty()
        || from->m_segments.size() != to->m_segments.size())
        return;
    const int count = from->m_segments.size();
    while (m_segments.size() < count)
        addSegment(new pqSegment());
    if (m_segments.size() > count)
        removeSegments(count, m_segments.size());
    for (int i = 0; i < count; ++i)
        m_segments.at(i)->interpolate(from->m_segments.at(i), to->m_segments.at(i), factor);
    setClosed(from->m_closed);
}

bool pqPath::transformContent(const pqMatrix *matrix)
{
    QVector<double> coords(6, 0.0);
    for (pqSegment *s : qAsConst(m_segments))
        s->transformCoordinates(matrix, coords, true);
    return true;
}
