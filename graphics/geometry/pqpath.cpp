/*
 * Maintains the segment list of a contour and the parallel curve list, which getCurves fills on
 * first use. Segments carry their path and position, so insertion and removal renumber them; when
 * curves exist, both also splice the curve list and let _adjustCurves reattach the ends around the
 * gap. The path holds one reference to each segment and curve in its lists. Edits of the outline
 * run through invalidate, which drops measured values and monotone pieces.
 */
#include "geometry/pqpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqsegment.h"

// 64-bit, so that ids never wrap in a long session; ids are compared, never subtracted.
qint64 pqPath::s_maxID = 0;

pqPath::pqPath(XPath *owner, bool closed)
    : m_closed(closed)
    , m_id(++s_maxID)
    , m_owner(owner)
{
}

pqPath::~pqPath()
{
    m_owner = nullptr;
    clearCurves();
    clearSegments();
    clearMonos();
}

// Deletes the path when the count before the call was 1, or 0 for a path nobody referenced. The
// unsigned cast turns negative counts into large ones, so with -2 stored before the delete, a
// release arriving during destruction returns early instead of deleting again.
void pqPath::release()
{
    const int before = m_refCount--;
    if (unsigned(before) > 1)
        return;
    m_refCount = -2;
    delete this;
}

// Copies the segments but shares none of them. The copy has no owner, a new id, a reference count
// of 0 and no curves yet.
pqPath *pqPath::clone() const
{
    pqPath *p = new pqPath(nullptr, m_closed);
    for (pqSegment *s : m_segments) {
        pqSegment *c = s->clone();
        c->m_path = p;
        c->m_index = p->m_segments.size();
        c->addRef();
        p->m_segments.append(c);
    }
    return p;
}

// Expects an empty path: the copies are appended, and i is the right index just when the list
// starts at zero.
void pqPath::assign(const pqPath &other)
{
    m_closed = other.m_closed;
    for (int i = 0; i < other.m_segments.size(); ++i) {
        pqSegment *c = other.m_segments.at(i)->clone();
        c->m_path = this;
        c->m_index = i;
        c->addRef();
        m_segments.append(c);
    }
    invalidate();
}

bool pqPath::equals(const pqPath &other) const
{
    return m_closed == other.m_closed && pqSegment::segsEquals(m_segments, other.m_segments);
}

// Deletes the monotone pieces, so pointers obtained from them are dead afterwards. The curves are
// kept; callers update those themselves.
void pqPath::invalidate()
{
    m_length = 0;
    m_area = 0;
    clearMonos();
}

// A segment starts the curve with its own index and ends the one before it. On a closed path with
// 4 curves, segment 0 therefore touches curves 0 and 3; on an open path it touches curve 0 alone.
void pqPath::_segmentChanged(int index)
{
    invalidate();
    const int n = m_curves.size();
    if (n == 0)
        return;
    if (index >= 0 && index < n)
        m_curves.at(index)->_changed();
    const int before = index - 1 >= 0 ? index - 1 : (m_closed ? n - 1 : -1);
    if (before >= 0 && before < n)
        m_curves.at(before)->_changed();
}

void pqPath::setClosed(bool closed)
{
    if (m_closed == closed)
        return;
    m_closed = closed;
    invalidate();
    if (m_curves.isEmpty())
        return;
    const int n = m_segments.size();
    const int target = closed ? n : (n > 0 ? n - 1 : 0);
    while (m_curves.size() > target)
        m_curves.takeLast()->release();
    // Curves already built for an open path lack the one from the last segment back to the first.
    if (closed && n > 0) {
        pqCurve *c = new pqCurve(this, m_segments.last(), m_segments.first());
        c->addRef();
        m_curves.append(c);
    }
}

void pqPath::setSegments(const QList<pqSegment *> &segments)
{
    // the list may hold this path's own segments: keep them alive across the clearing
    QList<pqSegment *> given = segments;
    for (pqSegment *s : given)
        s->addRef();
    // Clearing resets m_path on this path's own segments, so addSegments takes them back as they
    // are instead of copying them.
    clearSegments();
    clearCurves();
    if (!given.isEmpty()) {
        // addSegments may replace entries in the list it gets; given must keep the original
        // pointers so that the releases below match the references taken above.
        QList<pqSegment *> list = given;
        addSegments(list, -1, QList<pqCurve *>());
    }
    for (pqSegment *s : given)
        s->release();
    invalidate();
}

pqSegment *pqPath::addSegment(pqSegment *segment)
{
    QList<pqSegment *> list { segment };
    return addSegments(list, -1, QList<pqCurve *>()).value(0);
}

pqSegment *pqPath::insertSegment(int index, pqSegment *segment)
{
    QList<pqSegment *> list { segment };
    return addSegments(list, index, QList<pqCurve *>()).value(0);
}

// Inserts the segments first and then, if curves exist, makes room for the k new ones: given
// curves take the first slots, blank ones fill the rest, and _adjustCurves connects them.
QList<pqSegment *> pqPath::addSegments(QList<pqSegment *> &segments, int index, const QList<pqCurve *> &curves)
{
    const int k = segments.size();
    const bool append = index == -1;
    if (append || index > m_segments.size())
        index = m_segments.size();
    if (index < 0)
        index = 0;
    for (int i = 0; i < k; ++i) {
        // a segment belongs to one path: one that already has a path is copied
        if (segments.at(i)->m_path)
            segments[i] = segments.at(i)->clone();
        pqSegment *s = segments.at(i);
        s->m_path = this;
        s->m_index = index + i;
        s->addRef();
    }
    if (append) {
        for (pqSegment *s : qAsConst(segments))
            m_segments.append(s);
    } else {
        for (int i = k - 1; i >= 0; --i)
            m_segments.insert(index, segments.at(i));
        for (int j = index + k; j < m_segments.size(); ++j)
            m_segments.at(j)->m_index = j;
    }
    if (!m_curves.isEmpty()) {
        const int n = m_segments.size();
        const int total = m_closed ? n : (n > 0 ? n - 1 : 0);
        // At the end of an open path the new curves begin with the one leaving the old last
        // segment. Appending 1 segment to 3 gives index 3 and total 3, so start drops to 2 and the
        // new curve joins segments 2 and 3.
        int start = index;
        if (index > 0 && index + k - 1 == total)
            --start;
        const int end = std::min(total, start + k);
        start = std::min(start, m_curves.size());
        int m = 0;
        for (pqCurve *c : curves) {
            c->addRef();
            c->m_path = this;
            m_curves.insert(start + m, c);
            ++m;
        }
        for (int pos = start + m; pos < end; ++pos) {
            pqCurve *c = new pqCurve(this, nullptr, nullptr);
            c->addRef();
            m_curves.insert(start + m, c);
        }
        _adjustCurves(start, end);
    }
    // the caller hands over the one reference it held on each given curve
    for (pqCurve *c : curves)
        c->release();
    invalidate();
    return segments;
}

// Reattaches both ends of the curves from `from` up to but not including `to`, then the end of the
// curve before them and the start of the curve after them. With from equal to to, as after a
// removal, just the two neighbours are joined.
void pqPath::_adjustCurves(int from, int to)
{
    const int n = m_segments.size();
    if (n == 0)
        return;
    for (int i = from; i < to && i < m_curves.size() && i < n; ++i) {
        pqCurve *c = m_curves.at(i);
        c->m_path = this;
        c->setSegments(m_segments.at(i), m_segments.at(i + 1 < n ? i + 1 : 0));
        c->_changed();
    }
    // On a closed path the curve before position 0 is the last one, hence n.
    const int p = from > 0 ? from : (m_closed ? n : 0);
    if (p >= 1 && p <= m_curves.size()) {
        pqCurve *c = m_curves.at(p - 1);
        c->setSegments(c->m_segment1, m_segments.at(from < n ? from : 0));
        c->_changed();
    }
    if (to >= 0 && to < m_curves.size() && to < n) {
        pqCurve *c = m_curves.at(to);
        c->setSegments(m_segments.at(to), c->m_segment2);
        c->_changed();
    }
}

bool pqPath::removeSegment(int index)
{
    QList<pqSegment *> removed;
    QList<pqCurve *> removedCurves;
    return removeSegments(removed, removedCurves, index, index + 1, true) > 0;
}

bool pqPath::removeSegments(int from, int to)
{
    QList<pqSegment *> removed;
    QList<pqCurve *> removedCurves;
    return removeSegments(removed, removedCurves, from, to, true) > 0;
}

// A to of -1, or one at or past the end, means up to the end. With release false, the path's
// references to the removed items pass to the caller. The result counts curves if they were built
// and segments otherwise: emptying an open path of 4 segments gives 3 or 4.
int pqPath::removeSegments(QList<pqSegment *> &removed, QList<pqCurve *> &removedCurves, int from, int to, bool release)
{
    const int n = m_segments.size();
    if (!(to < n && to != -1))
        to = n;
    if (from < 0 || from > to)
        return 0;
    const int removedBefore = removed.size();
    for (int i = from; i < to; ++i)
        removed.append(m_segments.at(i));
    for (int i = from; i < to; ++i)
        m_segments.removeAt(from);
    const int count = removed.size() - removedBefore;
    if (removed.isEmpty())
        return 0;
    for (int i = removedBefore; i < removed.size(); ++i) {
        removed.at(i)->m_path = nullptr;
        removed.at(i)->m_index = 0;
    }
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->m_index = i;

    int result = count;
    if (!m_curves.isEmpty()) {
        // Cutting the tail of an open path also removes the curve leading into it, so the range
        // starts one earlier; removing all segments takes one curve fewer than segments.
        int start = from;
        if (!m_closed && to == n && from > 0)
            --start;
        int curveCount = count;
        if (!m_closed && to == n && from == 0)
            --curveCount;
        start = std::max(0, std::min(start, m_curves.size()));
        curveCount = std::max(0, std::min(curveCount, m_curves.size() - start));
        const int curvesBefore = removedCurves.size();
        for (int i = 0; i < curveCount; ++i)
            removedCurves.append(m_curves.at(start + i));
        for (int i = 0; i < curveCount; ++i)
            m_curves.removeAt(start);
        for (int i = curvesBefore; i < removedCurves.size(); ++i)
            removedCurves.at(i)->m_path = nullptr;
        if (release) {
            for (int i = removedCurves.size() - 1; i >= 0; --i)
                removedCurves.at(i)->release();
            removedCurves.clear();
        }
        _adjustCurves(start, start);
        result = curveCount;
    }
    if (release) {
        for (int i = removed.size() - 1; i >= 0; --i)
            removed.at(i)->release();
        removed.clear();
    }
    invalidate();
    return result;
}

void pqPath::clearSegments()
{
    // The list is emptied before the releases, so code they trigger does not find segments that
    // are going away.
    const QList<pqSegment *> segments = m_segments;
    m_segments.clear();
    for (pqSegment *s : segments) {
        // a segment that outlives this path must not point back at it
        if (s->m_path == this)
            s->m_path = nullptr;
        s->release();
    }
    invalidate();
}

bool pqPath::hasHandles() const
{
    for (pqSegment *s : m_segments) {
        if (s->hasHandles())
            return true;
    }
    return false;
}

void pqPath::clearHandles()
{
    for (pqSegment *s : qAsConst(m_segments))
        s->clearHandles();
}

// The returned list is a copy, but its pointers are borrowed: the path holds the references. A
// closed path with a single segment gets one curve from that segment to itself.
QList<pqCurve *> pqPath::getCurves()
{
    if (m_curves.isEmpty()) {
        const int n = _countCurves();
        const int count = m_segments.size();
        for (int i = 0; i < n; ++i) {
            pqCurve *c = new pqCurve(this, m_segments.at(i), m_segments.at(i + 1 < count ? i + 1 : 0));
            c->addRef();
            m_curves.append(c);
        }
    }
    return m_curves;
}

pqCurve *pqPath::getFirstCurve()
{
    const QList<pqCurve *> curves = getCurves();
    return curves.isEmpty() ? nullptr : curves.first();
}

pqCurve *pqPath::getLastCurve()
{
    const QList<pqCurve *> curves = getCurves();
    return curves.isEmpty() ? nullptr : curves.last();
}

// Four segments make 4 curves when closed and 3 when open, whether or not the curves were built.
int pqPath::_countCurves() const
{
    const int n = m_segments.size();
    if (m_closed)
        return n;
    return n > 0 ? n - 1 : 0;
}

void pqPath::clearCurves()
{
    const QList<pqCurve *> curves = m_curves;
    m_curves.clear();
    for (pqCurve *c : curves) {
        c->m_path = nullptr;
        c->release();
    }
}

void pqPath::clearMonos()
{
    qDeleteAll(m_monos);
    m_monos.clear();
}
