// Boolean combination, crossings, division, reversal, smoothing and orientation of a shape path.
#include "shapepath/tlpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

#include <functional>
#include <memory>

namespace {

// Replaces the elements of path by the children of result, which is then freed; none keeps the cleaned path.
void adopt(TLPath &path, XPath *result)
{
    if (!result)
        return;
    // The clear has to come first, because fromXPath adds to the elements already in the path.
    path.clear();
    path.fromXPath(*result, 0, -1);
    delete result;
}

// The paths were built without references: one release frees each.
void releaseAll(const QVector<pqPath *> &paths)
{
    for (pqPath *p : paths)
        p->release();
}

} // namespace

// Both operands go through the non-const toXPath, so the elements of other may change here as
// well. The engine returns its result as a separate object, which adopt frees.
void TLPath::unite(TLPath &other)
{
    XPath a, b;
    toXPath(a, 0);
    other.toXPath(b, 0);
    adopt(*this, a.unite(&b));
}

void TLPath::intersect(TLPath &other)
{
    XPath a, b;
    toXPath(a, 0);
    other.toXPath(b, 0);
    adopt(*this, a.intersect(&b));
}

void TLPath::subtract(TLPath &other)
{
    XPath a, b;
    toXPath(a, 0);
    other.toXPath(b, 0);
    adopt(*this, a.subtract(&b));
}

QVector<QPointF> TLPath::crossPoints(TLPath &other)
{
    XPath a, b;
    toXPath(a, 0);
    other.toXPath(b, 0);
    const QList<pqCurveLocation *> crossings = a.getCrossings(&b);
    QVector<QPointF> points;
    // The coordinates are copied out first, because the locations are given back right after the
    // loop.
    for (pqCurveLocation *l : crossings)
        points.append(l->getPoint().toPt());
    XPath::releaseLocations(crossings);
    return points;
}

// Returns the first crossing in the order the engine lists them; (0, 0) stands for none, so a
// caller that must tell this from a crossing at the origin needs crossPoints.
QPointF TLPath::bestCrossPoint(TLPath &other)
{
    const QVector<QPointF> points = crossPoints(other);
    return points.isEmpty() ? QPointF(0, 0) : points.first();
}

// Splits the first subpath at the first crossing and keeps one side. The point is set as soon as a
// crossing exists, even if the split then fails and the result is false.
bool TLPath::dividePath(TLPath &other, QPointF &point, bool keepFirst)
{
    XPath a, b;
    toXPath(a, 0);
    other.toXPath(b, 0);
    const QList<pqCurveLocation *> crossings = a.getCrossings(&b);
    if (crossings.isEmpty())
        return false;
    pqCurveLocation *first = crossings.first();
    point = first->getPoint().toPt();
    pqPath *child = a.getFirstChild();
    // the crossing is expected on the first subpath; one elsewhere cannot split it
    pqPath *part = (child && first->getCurve() && first->getCurve()->path() == child) ? child->splitAt(first) : nullptr;
    XPath::releaseLocations(crossings);
    if (!part)
        return false;
    if (keepFirst) {
        // When the split gives back the child itself there is no second piece, and removing it
        // would lose the outline.
        if (part != child)
            a.removeChild(part);
        clear();
        fromXPath(a, 0, -1);
    } else {
        // This extra reference keeps the part alive between leaving a and joining kept; it is
        // dropped once kept has the part.
        part->addRef();
        if (part->owner() == &a)
            a.removeChild(part);
        XPath kept;
        kept.addChild(part, -1);
        part->release();
        clear();
        fromXPath(kept, 0, -1);
    }
    return true;
}

bool TLPath::splitAt(double from, double to)
{
    XPath a;
    toXPath(a, 0);
    if (std::abs(from) <= 0.1)
        return false;
    pqPath *part = a.splitAt(from);
    if (!part)
        return false;
    part->addRef();
    XPath kept;
    kept.addChild(part, -1);
    part->release();
    a.clearPath();
    if (std::abs(to) > 0.1 && part->getLength() > to) {
        if (pqPath *tail = kept.splitAt(part->getLength() - to)) {
            if (tail != part)
                kept.removeChild(tail);
        }
    }
    clear();
    fromXPath(kept, 0, -1);
    return true;
}

// Works on the elements alone, without the engine. Each run after a move is turned round and its
// coordinates then shift down by one, so p0 p1 p2 becomes p2 p1 p0 with the move still in front. A
// close element stays where it is, behind its subpath.
void TLPath::reverse()
{
    const int n = m_elements.size();
    int m = 0;
    while (m < n) {
        if (m_elements.at(m).type != MoveToElement) {
            ++m;
            continue;
        }
        int g = m;
        while (g + 1 < n && m_elements.at(g + 1).type != MoveToElement && m_elements.at(g + 1).type != CloseElement)
            ++g;
        if (g > m) {
            std::reverse(m_elements.begin() + m + 1, m_elements.begin() + g + 1);
            const TLElement startPoint = m_elements.at(m);
            for (int k = m; k < g; ++k) {
                m_elements[k].x = m_elements.at(k + 1).x;
                m_elements[k].y = m_elements.at(k + 1).y;
            }
            m_elements[g].x = startPoint.x;
            m_elements[g].y = startPoint.y;
        }
        m = g + 1;
    }
    // Turning a cubic round leaves its types as data, data, curve; this pass restores curve, data,
    // data and skips past the triple so that its data elements are not taken for a new one.
    for (int i = 0; i < n; ++i) {
        if (m_elements.at(i).type == CurveToDataElement && i < n - 2) {
            m_elements[i].type = CurveToElement;
            m_elements[i + 1].type = CurveToDataElement;
            m_elements[i + 2].type = CurveToDataElement;
            i += 2;
        }
    }
}

void TLPath::smooth(int type)
{
    XPath a;
    toXPath(a, 0);
    for (pqPath *p : a.children())
        p->smooth(type, 0.5, 0, -1);
    clear();
    fromXPath(a, 0, -1);
}

// Judges the first subpath only; an empty path gives false.
bool TLPath::isClockWise() const
{
    // free-standing and uncleaned: the path itself does not change
    const QVector<pqPath *> paths = buildPaths(m_elements, 0, nullptr, true);
    const bool clockwise = !paths.isEmpty() && paths.first()->isClockwise();
    releaseAll(paths);
    return clockwise;
}

bool TLPath::isEvenOdd() const
{
    const QVector<pqPath *> paths = buildPaths(m_elements, 0, nullptr, false);
    bool result = false;
    bool haveReference = false;
    bool reference = false;
    // Open subpaths are passed over. The first closed one sets the reference, and one closed
    // subpath turning the other way is enough for true, so a single closed subpath gives false.
    for (pqPath *p : paths) {
        if (!p->isClosed())
            continue;
        if (!haveReference) {
            reference = p->isClockwise();
            haveReference = true;
        } else if (p->isClockwise() != reference) {
            result = true;
            break;
        }
    }
    releaseAll(paths);
    return result;
}

void TLPath::evenOdd()
{
    XPath a;
    toXPath(a, 0);
    // the oriented subpaths replace the list rather than follow it
    clear();
    fromXPath(a, 0, -1);
}
