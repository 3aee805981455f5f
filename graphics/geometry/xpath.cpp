/*
 * Keeps the ordered children of a compound path and answers questions about the shape as a whole.
 * An entry in the list holds one counted reference, and a child's stored index follows its
 * position, so adding and removing end in renumber and then orient, which is passed that index.
 * Queries gather curves, bounds or lengths from the children and merge them, while hit tests try
 * the combined fill before the single outlines.
 */
#include "geometry/xpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpath.h"

XPath::~XPath() { clearPath(); }

void XPath::clearPath()
{
    // The list is emptied before the first release, so nothing that runs during a release can
    // reach a child through it.
    const QVector<pqPath *> children = m_children;
    m_children.resize(0);
    for (pqPath *p : children) {
        if (!p)
            continue;
        // A child may already have been handed to another compound path, whose claim must not be
        // wiped.
        if (p->owner() == this)
            p->setOwner(nullptr);
        p->release();
    }
}

// Appends clones and numbers them from 0, so the target has to be empty, as it is in clone().
void XPath::assign(const XPath &other)
{
    m_evenOdd = other.m_evenOdd;
    m_bounds = other.m_bounds;
    for (int i = 0; i < other.m_children.size(); ++i) {
        pqPath *c = other.m_children.at(i)->clone();
        c->setOwner(this);
        c->setIndex(i);
        c->addRef();
        m_children.append(c);
    }
}

XPath *XPath::clone() const
{
    XPath *x = new XPath;
    x->assign(*this);
    return x;
}

void XPath::renumber()
{
    for (int i = 0; i < m_children.size(); ++i)
        m_children.at(i)->setIndex(i);
}

void XPath::orient(pqPath *path, int index, bool onlyUnset)
{
    if (!path->isClosed())
        return;
    // Index 0 is the outer outline; holes run the other way.
    const bool wantClockwise = index == 0;
    const bool bitsSet = path->isFlags(pqPath::Clockwise | pqPath::AntiClockwise);
    // Adding respects a direction that is already recorded, such as the one resolveCrossings
    // derives from nesting.
    if (onlyUnset && bitsSet)
        return;
    if (bitsSet && path->isFlags(pqPath::Clockwise) == wantClockwise)
        return;
    if (path->isClockwise() != wantClockwise)
        path->reverse();
    // Both bits go first, so that exactly one of them is set afterwards.
    path->removeFlags(pqPath::Clockwise | pqPath::AntiClockwise);
    path->addFlags(wantClockwise ? pqPath::Clockwise : pqPath::AntiClockwise);
}

void XPath::addChild(pqPath *path, int index)
{
    if (!path)
        return;
    // -1 or an index past the end appends: with three children, 7 becomes 3.
    if (index < 0 || index > m_children.size())
        index = m_children.size();
    path->setOwner(this);
    path->addRef();
    m_children.insert(index, path);
    renumber();
    orient(path, path->index(), true);
}

// Leaves the owner of the paths as it is, unlike addChild; createResult sets it beforehand.
void XPath::addChildren(QVector<pqPath *> paths, int index)
{
    if (index < 0 || index > m_children.size())
        index = m_children.size();
    // Going backwards at one fixed index keeps the order: A, B put at 1 into X, Y gives X, B, Y
    // and then X, A, B, Y.
    for (int i = paths.size() - 1; i >= 0; --i) {
        paths.at(i)->addRef();
        m_children.insert(index, paths.at(i));
    }
    renumber();
    for (pqPath *p : qAsConst(paths))
        orient(p, p->index(), true);
}

void XPath::setChildren(QVector<pqPath *> paths)
{
    // the new children may include present ones: hold them while the list is emptied
    for (pqPath *p : qAsConst(paths))
        p->addRef();
    removeChildren(0, -1);
    addChildren(paths, -1);
    for (pqPath *p : qAsConst(paths))
        p->release();
}

void XPath::removeChild(pqPath *path)
{
    if (!path)
        return;
    const int i = m_children.indexOf(path);
    if (i < 0)
        return;
    m_children.removeAt(i);
    if (path->owner() == this)
        path->setOwner(nullptr);
    // This may free the path, so it comes after the last use of it.
    path->release();
    renumber();
    // Positions have shifted, so recorded directions are checked again: a hole that moves up to
    // index 0 is turned clockwise.
    for (pqPath *p : qAsConst(m_children))
        orient(p, p->index(), false);
}

// The end is exclusive and -1 stands for the end of the list: (1, -1) on three children removes
// the last two.
void XPath::removeChildren(int from, int to)
{
    if (to == -1 || to > m_children.size())
        to = m_children.size();
    from = qMax(0, from);
    if (from < to) {
        const QVector<pqPath *> gone = m_children.mid(from, to - from);
        m_children.remove(from, to - from);
        for (pqPath *p : gone) {
            if (p->owner() == this)
                p->setOwner(nullptr);
            p->release();
        }
    }
    renumber();
    for (pqPath *p : qAsConst(m_children))
        orient(p, p->index(), false);
}

// Curves of one child stay adjacent; getIntersections relies on this when it starts a new list at
// each change of path.
QList<pqCurve *> XPath::getCurves() const
{
    QList<pqCurve *> all;
    for (pqPath *p : m_children)
        all += p->getCurves();
    return all;
}

QList<pqMono *> XPath::getMonoCurves() const
{
    QList<pqMono *> all;
    for (pqPath *p : m_children)
        all += p->getMonoCurves();
    return all;
}

pqRect XPath::getBounds(const pqBoundOpt &opt, const pqStyle &style, const pqMatrix *matrix) const
{
    pqRect r;
    for (pqPath *p : m_children)
        r = r.unite(p->getBounds(opt, style, matrix));
    return r;
}

int XPath::getWinding(const pqPoint &point, bool vertical) const
{
    return getWinding(point, getMonoCurves(), vertical).first;
}

bool XPath::contains(const pqPoint &point, const pqStyle &style) const
{
    pqBoundOpt opt;
    opt.handle = true;
    opt.flag4 = true;
    const pqRect bounds = getBounds(opt, style, nullptr);
    // The bounds test spares the winding count for points that are clearly outside.
    int w = point.isInside(bounds) ? getWinding(point, false) : 0;
    if (style.evenOdd)
        w &= 1;
    return w != 0;
}

// The first child speaks for the whole; without children the answer is false.
bool XPath::isClockwise() const
{
    pqPath *first = getFirstChild();
    return first ? first->isClockwise() : false;
}

void XPath::setClockwise(bool clockwise)
{
    if (isClockwise() == clockwise)
        return;
    // Reversing all children together keeps holes opposite to their outline.
    for (pqPath *p : qAsConst(m_children))
        p->reverse();
}

pqCurveLocation *XPath::getNearestLocation(const pqPoint &point) const
{
    return pqCurve::getNearestLocation(getCurves(), point);
}

pqPoint XPath::getNearestPoint(const pqPoint &point) const
{
    pqCurveLocation *loc = getNearestLocation(point);
    if (!loc)
        return pqPoint::nanPoint();
    // The point is taken out before the release, which may free the location.
    const pqPoint p = loc->getPoint();
    loc->release();
    return p;
}

XPath *XPath::reduce(bool flag)
{
    // Backwards, because a removal shifts only the children after it, which are already done.
    for (int i = m_children.size() - 1; i >= 0; --i) {
        if (i >= m_children.size())
            continue;
        pqPath *p = m_children.at(i);
        p->reduce(flag);
        if (p->isEmpty() && p->owner())
            p->owner()->removeChild(p);
    }
    return this;
}

void XPath::reverse()
{
    for (pqPath *p : qAsConst(m_children))
        p->reverse();
}

void XPath::flatten(double tolerance)
{
    for (pqPath *p : qAsConst(m_children))
        p->flatten(tolerance);
}

// Pairs children by index, so it does nothing unless both sides have the same non-zero number of
// children; this path is first padded or trimmed to that number.
void XPath::interpolate(XPath *from, XPath *to, double factor)
{
    if (!from || !to || from->m_children.isEmpty() || from->m_children.size() != to->m_children.size())
        return;
    const int count = from->m_children.size();
    while (m_children.size() < count)
        addChild(new pqPath(nullptr, false), -1);
    if (m_children.size() > count)
        removeChildren(count, m_children.size());
    for (int i = 0; i < count; ++i)
        m_children.at(i)->interpolate(from->m_children.at(i), to->m_children.at(i), factor);
}

// An offset from 0 up counts from the start, a negative one from the end. With children of length
// 10 and 20, 15 falls 5 into the second and -25 falls 5 into the first; 30 and -30 match no child
// and give null.
pqPath *XPath::splitAt(double offset)
{
    pqPath *target = nullptr;
    double local = 0;
    double sum = 0;
    if (offset >= 0) {
        for (pqPath *p : qAsConst(m_children)) {
            const double before = sum;
            sum += p->getLength();
            // Strict, so an offset exactly on a joint belongs to the start of the next child.
            if (offset < sum) {
                target = p;
                local = offset - before;
                break;
            }
        }
    } else {
        for (int i = m_children.size() - 1; i >= 0; --i) {
            pqPath *p = m_children.at(i);
            const double len = p->getLength();
            sum += len;
            if (-offset < sum) {
                target = p;
                // -offset from the end of the whole compound path, measured from the child's own start
                local = sum + offset;
                break;
            }
        }
    }
    if (!target)
        return nullptr;
    pqCurveLocation *loc = target->getLocationAt(local);
    if (!loc)
        return nullptr;
    pqPath *result = target->splitAt(loc);
    loc->release();
    return result;
}

pqHitResult XPath::hitTestSelf(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt)
{
    pqHitResult r;
    if (!opt.fill)
        return r;
    if (contains(point, style)) {
        r.type = 2;
        r.compound = this;
    }
    return r;
}

pqHitResult XPath::hitTestChildren(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt)
{
    pqHitOpt o = opt;
    // Fill is decided for the compound as a whole; a child tested alone would report a hit inside
    // a hole.
    o.fill = false;
    pqHitResult r;
    for (pqPath *p : qAsConst(m_children)) {
        r = p->_hitTestSelf(point, o, style);
        if (r.type != 0)
            return r;
    }
    return r;
}

pqHitResult XPath::hitTest(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt)
{
    if (m_children.isEmpty())
        return pqHitResult();
    // When fill is asked for, a point that is both inside and near an outline reports the fill.
    if (opt.fill) {
        const pqHitResult self = hitTestSelf(point, style, opt);
        if (self.type != 0)
            return self;
    }
    return hitTestChildren(point, style, opt);
}

bool PathSort(const pqPath *a, const pqPath *b)
{
    const pqRect ra = a->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    const pqRect rb = b->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    // The strict comparison gives std::sort the ordering it requires, with equal areas counting as
    // equivalent. resolveCrossings needs larger paths first, since it looks for a container only
    // among earlier ones.
    return ra.getArea() > rb.getArea();
}
