// Conversion of a shape path to and from the geometry engine, end tangents and line heads.
#include "shapepath/tlpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"

// Converts an element list to engine paths and back, and builds on that to measure end tangents
// and to shorten open ends for line heads. The engine answers what the flat list cannot: curve
// lengths, tangents at an offset and splits. Shortening works on one subpath at a time: open ones
// go through the cutter, which edits lines directly and sends curves through the engine, while
// closed ones are copied unchanged. Converting a path to the engine first cleans up that path's
// own elements, so code that must leave its source alone converts a copy.
QVector<pqPath *> TLPath::buildPaths(const QVector<TLElement> &elements, int start, XPath *owner, bool firstOnly)
{
    const int n = elements.size();
    QVector<pqPath *> paths;
    if (start < 0)
        start = 0;
    // Stays null until the first move element, so lines, curves and closes ahead of it are
    // dropped.
    pqPath *current = nullptr;
    for (int i = start; i < n; ++i) {
        const TLElement &e = elements.at(i);
        switch (e.type) {
        case MoveToElement:
            if (firstOnly && i > start)
                return paths;
            current = new pqPath(owner, false);
            paths.append(current);
            current->moveTo(e.x, e.y);
            break;
        case LineToElement:
            if (current)
                current->lineTo(e.x, e.y);
            break;
        case CurveToElement:
            // A cubic takes this element and the next two. With n = 4 the last index that fits is
            // 1; a curve with fewer elements behind it is ignored.
            if (i < n - 2) {
                if (current) {
                    const TLElement &c2 = elements.at(i + 1);
                    const TLElement &end = elements.at(i + 2);
                    current->cubicCurveTo(pqPoint(e.x, e.y), pqPoint(c2.x, c2.y), pqPoint(end.x, end.y));
                }
                i += 2;
            }
            break;
        case CloseElement:
            if (current) {
                current->setClosed(true);
                // an end snapped onto the start must not leave a doubled vertex
                current->join(current, 1.0);
            }
            break;
        default:
            break;
        }
    }
    return paths;
}

void TLPath::toXPath(XPath &xpath, int start)
{
    cleanUp();
    xpath.setChildren(buildPaths(m_elements, start, &xpath, false));
}

// A vector of the given length whose components below 0.01 become exactly 0. For an angle of pi/2
// and length 10, cos leaves about 6e-16 in x, which would tilt a vertical line; the result is (0,
// 10). A length below 0.01 therefore gives the zero vector.
QPointF TLPath::axisSnapped(double angle, double length)
{
    double dx = std::cos(angle) * length;
    double dy = std::sin(angle) * length;
    if (std::abs(dx) < 0.01)
        dx = 0;
    if (std::abs(dy) < 0.01)
        dy = 0;
    return QPointF(dx, dy);
}

// Appends the children from firstIndex up to, but not including, endIndex; -1 or a value past the
// end means all the rest. Elements already in this path are kept. A child with fewer than two
// segments has no piece to draw and is skipped.
void TLPath::fromXPath(XPath &xpath, int firstIndex, int endIndex)
{
    const QVector<pqPath *> children = xpath.children();
    if (endIndex == -1 || endIndex > children.size())
        endIndex = children.size();
    if (firstIndex < 0)
        firstIndex = 0;
    for (int c = firstIndex; c < endIndex; ++c) {
        const QList<pqSegment *> &segs = children.at(c)->getSegments();
        if (segs.size() < 2)
            continue;
        append(segs.first()->getPoint().x, segs.first()->getPoint().y, MoveToElement);
        auto piece = [this](pqSegment *a, pqSegment *b) {
            const pqPoint out = a->getHandleOut();
            const pqPoint in = b->getHandleIn();
            const pqPoint p = b->getPoint();
            // Handles are relative to their segment's point. When both are zero the cubic would be
            // straight, so a line element is written instead; one non-zero handle is enough to
            // keep the curve.
            if (out.x != 0 || out.y != 0 || in.x != 0 || in.y != 0) {
                const pqPoint c1 = a->getPoint().add(out);
                const pqPoint c2 = p.add(in);
                cubicTo(c1.toPt(), c2.toPt(), p.toPt());
            } else {
                lineTo(p.toPt());
            }
        };
        for (int k = 0; k + 1 < segs.size(); ++k)
            piece(segs.at(k), segs.at(k + 1));
        // The segment list does not repeat the first point, so the piece from the last segment
        // back to the first is written out before the close marker.
        if (children.at(c)->isClosed()) {
            piece(segs.last(), segs.first());
            closeSubpath();
        }
    }
}

// Angle of the subpath that begins at index, at its start or at its end. The result is 0 for an
// index out of range, when the conversion yields no path, and when the engine has no tangent, so 0
// does not prove a horizontal end.
double TLPath::getTangent(int index, bool atStart) const
{
    if (index < 0 || index >= m_elements.size())
        return 0;
    // a straight open end points along its chord: no need to go through the engine
    int end = index + 1;
    bool closed = false;
    while (end < m_elements.size() && m_elements.at(end).type != MoveToElement) {
        closed = closed || m_elements.at(end).type == CloseElement;
        ++end;
    }
    if (!closed && end - index >= 2) {
        const TLElement *a = nullptr;
        const TLElement *b = nullptr;
        if (atStart && m_elements.at(index + 1).type == LineToElement) {
            a = &m_elements.at(index);
            b = &m_elements.at(index + 1);
        } else if (!atStart && m_elements.at(end - 1).type == LineToElement) {
            a = &m_elements.at(end - 2);
            b = &m_elements.at(end - 1);
        }
        // Coinciding points have no chord direction; they fall through to the engine below.
        if (a && (a->x != b->x || a->y != b->y))
            return pqPoint(b->x - a->x, b->y - a->y).normalize(1).getAngle(nullptr);
    }

    // measured on a copy, so that the clean-up of the conversion leaves this path alone
    TLPath copy;
    copy.m_elements = m_elements.mid(index);
    XPath xpath;
    copy.toXPath(xpath, 0);
    pqPath *child = xpath.getFirstChild();
    if (!child)
        return 0;
    const double offset = atStart ? 0 : child->getLength();
    const pqPoint t = child->getTangentAt(offset);
    if (t.isNaN())
        return 0;
    return t.getAngle(nullptr);
}

namespace {

// The point moved from p toward q by cut; tiny components are dropped so that axis lines stay on their axis.
QPointF moveToward(const QPointF &p, const QPointF &q, double cut)
{
    return p + TLPath::axisSnapped(std::atan2(q.y() - p.y(), q.x() - p.x()), cut);
}

QPointF pointOf(const TLPath::TLElement &e) { return QPointF(e.x, e.y); }

// Converting cleans up sub, so callers pass a scratch path. With no path or no curve the length is
// 0, which a positive cut treats as a piece used up entirely.
double firstOrLastCurveLength(TLPath &sub, bool first)
{
    XPath xpath;
    sub.toXPath(xpath, 0);
    pqPath *child = xpath.getFirstChild();
    if (!child)
        return 0;
    pqCurve *c = first ? child->getFirstCurve() : child->getLastCurve();
    return c ? c->getLength() : 0;
}

} // namespace

// Shortens one open subpath in place and may leave it empty. The end cut works on what the start
// cut left: a line from (0,0) to (10,0) with cuts 3 and 4 becomes (3,0) to (6,0), while with cuts
// 3 and 8 the remaining 7 is not longer than 8 and the subpath is cleared.
void TLPath::cutSubpath(QVector<TLElement> &sub, double startCut, double endCut)
{
    bool hasStartTip = false;
    bool hasEndTip = false;
    QPointF startTip, endTip;

    if (startCut > 0 && sub.size() >= 2) {
        const QPointF first = pointOf(sub.at(0));
        const QPointF second = pointOf(sub.at(1));
        if (sub.at(1).type == LineToElement) {
            hasStartTip = true;
            startTip = first;
            if (QLineF(first, second).length() <= startCut) {
                if (sub.size() > 2) {
                    // The second point becomes the new start, so it must turn into a move element
                    // before the old one goes; the rest of the subpath would otherwise have no
                    // beginning.
                    sub[1].type = MoveToElement;
                    sub.remove(0);
                } else {
                    sub.clear();
                }
            } else {
                const QPointF moved = moveToward(first, second, startCut);
                sub[0].x = moved.x();
                sub[0].y = moved.y();
            }
        } else if (sub.at(1).type == CurveToElement) {
            TLPath path;
            path.m_elements = sub;
            if (firstOrLastCurveLength(path, true) <= startCut) {
                if (sub.size() > 4) {
                    sub[3].type = MoveToElement;
                    sub.remove(0, 3);
                } else {
                    sub.clear();
                }
            } else {
                hasStartTip = true;
                startTip = first;
                XPath xpath;
                // Measuring the length cleaned up path, so the elements are copied in again before
                // the split.
                path.m_elements = sub;
                path.toXPath(xpath, 0);
                xpath.splitAt(startCut);
                TLPath rebuilt;
                // Reading starts at child 1, which leaves out child 0, the piece in front of the
                // split.
                rebuilt.fromXPath(xpath, 1, -1);
                sub = rebuilt.m_elements;
            }
        }
    }

    if (endCut > 0 && sub.size() >= 2) {
        const int h = sub.size() - 1;
        const QPointF last = pointOf(sub.at(h));
        const QPointF before = pointOf(sub.at(h - 1));
        if (sub.at(h).type == LineToElement) {
            hasEndTip = true;
            endTip = last;
            if (QLineF(before, last).length() <= endCut) {
                if (h - 1 == 0)
                    sub.clear();
                else
                    sub.remove(h);
            } else {
                const QPointF moved = moveToward(last, before, endCut);
                sub[h].x = moved.x();
                sub[h].y = moved.y();
            }
        } else if (sub.at(h).type == CurveToDataElement && h >= 3) {
            TLPath path;
            path.m_elements = sub;
            if (firstOrLastCurveLength(path, false) <= endCut) {
                if (h - 3 == 0)
                    sub.clear();
                else
                    sub.remove(h - 2, 3);
            } else {
                hasEndTip = true;
                endTip = last;
                XPath xpath;
                path.m_elements = sub;
                path.toXPath(xpath, 0);
                if (pqPath *child = xpath.getFirstChild()) {
                    if (pqPath *after = child->splitAt(-endCut)) {
                        // The split-off tail is either attached to xpath or free. An attached one
                        // has to leave xpath, or it would be read back below; a free one is
                        // released here.
                        if (after->owner())
                            xpath.removeChild(after);
                        else
                            after->release();
                    }
                }
                TLPath rebuilt;
                rebuilt.fromXPath(xpath, 0, -1);
                sub = rebuilt.m_elements;
            }
        }
    }

    // each uncut end is kept on its own subpath, as long as that subpath survives
    if (!sub.isEmpty()) {
        // The tips are written last because the cuts above replace or remove elements, and a tip
        // set earlier would be lost with them.
        if (hasStartTip) {
            sub[0].tipX = startTip.x();
            sub[0].tipY = startTip.y();
        }
        if (hasEndTip) {
            sub.last().tipX = endTip.x();
            sub.last().tipY = endTip.y();
        }
    }
}

// Cuts every open subpath by the two lengths. It returns false and changes nothing when no
// requested cut finds an open end; a cut of 0 or less requests none.
bool TLPath::setLineHead(double startCut, double endCut)
{
    QPointF a, b;
    int pos = 0;
    int subpathStart = -1;
    const bool anyStart = startCut > 0 && getOpenedStart(a, b, pos) != -1;
    // The search for an open end begins at the front again, not where the search for a start
    // stopped.
    pos = 0;
    const bool anyEnd = endCut > 0 && getOpenedEnd(a, b, pos, subpathStart) != -1;
    if (!anyStart && !anyEnd)
        return false;

    // subpaths are cut one by one, so that every uncut end stays with the subpath it came from
    QVector<TLElement> result;
    result.reserve(m_elements.size());
    const int n = m_elements.size();
    int i = 0;
    while (i < n) {
        int end = i + 1;
        while (end < n && m_elements.at(end).type != MoveToElement)
            ++end;
        QVector<TLElement> sub = m_elements.mid(i, end - i);
        bool open = sub.first().type == MoveToElement;
        // One close element anywhere in the range makes the subpath closed, and it is then copied
        // as it stands.
        for (const TLElement &e : qAsConst(sub))
            open = open && e.type != CloseElement;
        if (open)
            cutSubpath(sub, anyStart ? startCut : 0, anyEnd ? endCut : 0);
        result += sub;
        i = end;
    }
    m_elements = result;
    return true;
}
