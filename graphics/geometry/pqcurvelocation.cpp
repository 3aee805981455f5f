/*
 * Keeps one place on a path's curve and works out on demand whatever is not yet known: curve,
 * time, offset along the path and nearest segment. Queries go through getCurve and getTime, which
 * store what they find, so reading a location can change it. A time of -100 stands for no time
 * found, and an offset of -1 for one not yet computed. equals, isTouching and isCrossing compare
 * the location with another one or with its intersection partner. insert builds a list ordered by
 * path, curve and time, and expand adds the partners to such a list.
 */
#include "geometry/pqcurvelocation.h"

#include "geometry/pqcurve.h"
#include "geometry/pqline.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

#include <algorithm>

// A NaN point is computed only after curve and time are settled, so time 0.9999999 on a curve with
// a follower yields the follower's start. Without a follower the time stays as passed.
pqCurveLocation::pqCurveLocation(pqCurve *curve, double time, const pqPoint &point, bool ov, double distance)
    : overlap(ov)
    , m_time(time)
    , m_distance(distance)
{
    // the end of a curve is the start of the one that follows it
    if (curve && time > 0.9999996) {
        if (pqCurve *following = curve->getNext()) {
            curve = following;
            m_time = 0;
        }
    }
    if (curve)
        placeOn(curve);
    m_point = (point.isNaN() && curve) ? curve->getPointAtTime(m_time) : point;
}

void pqCurveLocation::release()
{
    // Deletion happens on a count of 1 or 0. The unsigned comparison turns a negative count into a
    // huge number, so a release arriving during deletion, once the count is -2, returns here
    // instead of deleting twice.
    const int before = m_refCount--;
    if (unsigned(before) > 1)
        return;
    m_refCount = -2;
    delete this;
}

void pqCurveLocation::placeOn(pqCurve *curve)
{
    // Time, point, offset and m_segment are left alone; callers settle those themselves.
    m_path = curve->path();
    m_pathVersion = m_path ? m_path->version() : 0;
    m_curve = curve;
    m_segment1 = curve->segment1();
    m_segment2 = curve->segment2();
}

void pqCurveLocation::setCurve(pqCurve *curve)
{
    if (!curve)
        return;
    placeOn(curve);
    m_segment = nullptr;
}

void pqCurveLocation::moveTo(pqCurve *curve, double time)
{
    if (!curve)
        return;
    placeOn(curve);
    m_segment = nullptr;
    m_time = time;
    // The cached offset belonged to the old place; -1 makes getOffset measure again.
    m_offset = -1;
}

pqCurve *pqCurveLocation::getCurve()
{
    if (m_curve)
        return m_curve;
    // A curve is accepted only if m_point can be timed on it; then curve, time and m_segment are
    // set together. A segment without a curve is passed over before m_time is touched.
    auto tryOn = [this](pqSegment *s) {
        pqCurve *c = s ? s->getCurve() : nullptr;
        if (!c)
            return false;
        m_time = c->getTimeOf(m_point);
        if (m_time == -100)
            return false;
        placeOn(c);
        m_segment = s;
        return true;
    };
    if (m_segment && tryOn(m_segment))
        return m_curve;
    if (m_segment1 && tryOn(m_segment1))
        return m_curve;
    // The curve that ends at m_segment2 begins at the segment before it, hence getPrevious.
    if (m_segment2 && tryOn(m_segment2->getPrevious()))
        return m_curve;
    return nullptr;
}

double pqCurveLocation::getTime()
{
    // getCurve has to run first, because finding a curve may already set m_time; the point is
    // timed here only if that is still -100.
    pqCurve *curve = getCurve();
    if (curve && m_time == -100)
        m_time = curve->getTimeOf(m_point);
    return m_time;
}

double pqCurveLocation::getOffset()
{
    if (m_offset != -1)
        return m_offset;
    pqCurve *curve = getCurve();
    double sum = 0;
    // Adds the full lengths of the curves before this one. On curve 2, after curves of length 10
    // and 5 and with 3 covered on the curve itself, the offset is 18.
    if (curve && curve->path() && curve->index() > 0) {
        const QList<pqCurve *> curves = curve->path()->getCurves();
        for (int i = 0; i < curve->index() && i < curves.size(); ++i)
            sum += curves.at(i)->getLength();
    }
    m_offset = sum + getCurveOffset();
    return m_offset;
}

double pqCurveLocation::getCurveOffset()
{
    pqCurve *curve = getCurve();
    const double t = getTime();
    return (curve && t != -100) ? curve->getPartLength(0, t) : 0;
}

pqSegment *pqCurveLocation::getSegment()
{
    pqCurve *curve = getCurve();
    if (m_segment)
        return m_segment;
    if (!curve)
        return nullptr;
    // An exact end picks its own segment. Otherwise the shorter arc decides: 30 behind and 70
    // ahead gives segment1, while a tie goes to segment2.
    const double t = getTime();
    if (t == 0)
        m_segment = curve->segment1();
    else if (t == 1)
        m_segment = curve->segment2();
    else if (t == -100)
        return nullptr;
    else
        m_segment = curve->getPartLength(0, t) < curve->getPartLength(t, 1) ? curve->segment1() : curve->segment2();
    return m_segment;
}

void pqCurveLocation::setSegment(pqSegment *segment)
{
    if (pqCurve *c = segment->getCurve())
        setCurve(c);
    // This must follow setCurve, which clears m_segment and refreshes the m_segment1 compared
    // below. The segment must not be null.
    m_segment = segment;
    m_time = segment == m_segment1 ? 0 : 1;
    m_point = segment->getPoint();
}

void pqCurveLocation::setSegmentPrev(pqSegment *segment)
{
    // Unlike setSegment, this asks for getCurvePrev, so a segment that is not that curve's first
    // one is recorded at time 1.
    if (pqCurve *c = segment->getCurvePrev())
        setCurve(c);
    m_segment = segment;
    m_time = segment == m_segment1 ? 0 : 1;
    m_point = segment->getPoint();
}

pqCurve *pqCurveLocation::divide()
{
    pqCurve *curve = getCurve();
    if (!curve)
        return nullptr;
    pqCurve *result = curve->divideAtTime(getTime(), false);
    if (!result)
        return nullptr;
    // The split changes the curve the old time was measured on, so the location is anchored again
    // at the start of the new one.
    setSegment(result->segment1());
    return result;
}

bool pqCurveLocation::equals(pqCurveLocation *other, bool ignoreOther)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    pqCurve *c1 = getCurve();
    pqCurve *c2 = other->getCurve();
    pqPath *p1 = c1 ? c1->path() : nullptr;
    pqPath *p2 = c2 ? c2->path() : nullptr;
    if (p1 != p2)
        return false;
    if (!m_point.isClose(other->m_point, 2e-7))
        return false;
    auto indexOf = [](pqCurve *a, pqCurve *b) {
        if (!a)
            return -1;
        // Joins the seam of the path: the last curve at time 1 counts as -1 + 1 = 0, the same as
        // curve 0 at time 0.
        if (a->isLast() && b && b->path() && b->index() == 0)
            return -1;
        return a->index();
    };
    const int i1 = indexOf(c1, c2);
    const int i2 = indexOf(c2, c1);
    const double t1 = getTime();
    const double t2 = other->getTime();
    bool same = std::abs((i1 + t1) - (i2 + t2)) < 4e-7;
    if (!same) {
        // Places whose times differ can still be the same by length. A gap of the whole path
        // length is the seam again, such as offsets 0 and 100 on a path of length 100.
        const double d = std::abs(getOffset() - other->getOffset());
        same = d < 2e-7 || (p1 && std::abs(p1->getLength() - d) < 2e-7);
    }
    if (!same)
        return false;
    if (ignoreOther)
        return true;
    // Passing true stops the partners from comparing their own partners in turn, which would lead
    // back here without end.
    if (intersection)
        return intersection->equals(other->intersection, true);
    return !other->intersection;
}

bool pqCurveLocation::isTouching()
{
    if (!intersection)
        return false;
    auto tangentOf = [](pqCurveLocation *l) {
        pqCurve *c = l->getCurve();
        const double t = l->getTime();
        return (c && t != -100) ? c->getTangentAt(t, true) : pqPoint::nanPoint();
    };
    const pqPoint t1 = tangentOf(this);
    const pqPoint t2 = tangentOf(intersection);
    if (!t1.isCollinear(t2))
        return false;
    pqCurve *c1 = getCurve();
    pqCurve *c2 = intersection->getCurve();
    // Two straight curves touch only if their finite lines have no single meeting point; parallel
    // lines give NaN and so count as touching.
    if (c1 && c2 && c1->isStraight() && c2->isStraight())
        return c1->getLine().intersect(c2->getLine(), false).isNaN();
    return true;
}

bool pqCurveLocation::isCrossing()
{
    if (!intersection)
        return false;
    const double t1 = getTime();
    const double t2 = intersection->getTime();
    const double tMin = 4e-7, tMax = 0.9999996;
    const bool inner1 = t1 > tMin && t1 < tMax;
    const bool inner2 = t2 > tMin && t2 < tMax;
    if (inner1 && inner2)
        return !isTouching();

    pqCurve *c2 = getCurve();
    if (!c2)
        return false;
    // The place lies at an end of at least one curve, so tangents alone cannot decide. c1 and c2
    // become the curves before and after the point on this path, c3 and c4 those on the other; if
    // one is absent, as at an open end, nothing crosses.
    pqCurve *c1 = t1 <= tMin ? c2->getPrevious() : c2;
    if (t1 >= tMax)
        c2 = c2->getNext();
    pqCurve *c4 = intersection->getCurve();
    if (!c4)
        return false;
    pqCurve *c3 = t2 <= tMin ? c4->getPrevious() : c4;
    if (t2 >= tMax)
        c4 = c4->getNext();
    if (!c1 || !c2 || !c3 || !c4)
        return false;

    QList<double> lengths;
    if (!inner1)
        lengths << c1->getLength() << c2->getLength();
    if (!inner2)
        lengths << c3->getLength() << c4->getLength();
    // The list has entries here, since the case with both places inside their curves has already
    // returned. A 64th of the shortest length keeps the sample points close to the meeting point
    // on each curve.
    const double offset = *std::min_element(lengths.begin(), lengths.end()) / 64;

    const pqPoint p = m_point;
    pqPoint d1, d2, d3, d4;
    if (inner1) {
        d2 = c2->getTangentAtTime(t1);
        d1 = d2.negate();
    } else {
        d2 = c2->getPointAt(offset, false).subtract(p);
        d1 = c1->getPointAt(-offset, false).subtract(p);
    }
    if (inner2) {
        d4 = c4->getTangentAtTime(t2);
        d3 = d4.negate();
    } else {
        d4 = c4->getPointAt(offset, false).subtract(p);
        d3 = c3->getPointAt(-offset, false).subtract(p);
    }
    const double a1 = d1.getAngle(nullptr), a2 = d2.getAngle(nullptr);
    const double a3 = d3.getAngle(nullptr), a4 = d4.getAngle(nullptr);
    // A range with lo above hi wraps around zero: from 350 to 10, the angle 355 is inside.
    auto inRange = [](double a, double lo, double hi) { return lo < hi ? (a > lo && a < hi) : (a > lo || a < hi); };
    // The paths cross if the two arms of one lie in different sectors between the arms of the
    // other. Arms at 0 and 180 against 90 and 270 do. Both sectors are tested because the bounds
    // are exclusive: an arm running exactly along another is in neither sector, so one test fails
    // and the result is no crossing.
    if (inner1)
        return inRange(a1, a3, a4) != inRange(a2, a3, a4) && inRange(a1, a4, a3) != inRange(a2, a4, a3);
    return inRange(a3, a1, a2) != inRange(a4, a1, a2) && inRange(a3, a2, a1) != inRange(a4, a2, a1);
}

QString pqCurveLocation::toString()
{
    // Printing can fill in a missing curve or time. The second number after index is the reference
    // count.
    pqCurve *c = getCurve();
    QString s = QStringLiteral("point: ") + m_point.toString();
    s += QStringLiteral(" index: %1 %2").arg(c ? c->index() : -1).arg(m_refCount);
    s += QStringLiteral(" time: %1").arg(getTime());
    s += QStringLiteral(" distance: %1").arg(m_distance);
    if (m_segment1)
        s += QStringLiteral(" segment1: ") + m_segment1->toString();
    if (m_segment2)
        s += QStringLiteral(" segment2: ") + m_segment2->toString();
    return s;
}

pqCurveLocation *pqCurveLocation::insert(QList<pqCurveLocation *> &locations, pqCurveLocation *location, bool merge)
{
    if (!location)
        return nullptr;
    if (locations.isEmpty()) {
        locations.insert(0, location);
        return location;
    }
    if (merge) {
        for (pqCurveLocation *e : qAsConst(locations)) {
            if (!e->m_point.isClose(location->m_point, 2e-7))
                break;
            if (location->equals(e, false)) {
                if (location->overlap) {
                    e->overlap = true;
                    if (e->intersection)
                        e->intersection->overlap = true;
                }
                // The given location is not stored in this case; callers can tell by comparing the
                // returned pointer with the one they passed.
                return e;
            }
        }
    }
    // ordered by path id, then by curve index plus time; ids are compared, never subtracted
    auto key = [](pqCurveLocation *l) {
        pqCurve *c = l->getCurve();
        if (c && l->m_time == -100)
            l->m_time = c->getTimeOf(l->m_point);
        return (c ? c->index() : -1) + l->m_time;
    };
    auto before = [&](pqCurveLocation *a, pqCurveLocation *b) {
        pqCurve *ca = a->getCurve();
        pqCurve *cb = b->getCurve();
        pqPath *pa = ca ? ca->path() : nullptr;
        pqPath *pb = cb ? cb->path() : nullptr;
        if (pa != pb) {
            const qint64 ia = pa ? pa->id() : 0;
            const qint64 ib = pb ? pb->id() : 0;
            return ia < ib;
        }
        return key(a) - key(b) < 0;
    };
    // The search relies on the list already being in this order. Equal keys move lo past the
    // match, so a new location lands after its equals.
    int lo = 0;
    int hi = locations.size() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (before(location, locations.at(mid)))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    locations.insert(lo, location);
    return location;
}

QList<pqCurveLocation *> pqCurveLocation::expand(QList<pqCurveLocation *> locations)
{
    // The loop walks the untouched input while insert grows the copy. Merging is off, so partners
    // equal to an existing entry are still added.
    QList<pqCurveLocation *> result = locations;
    for (int i = locations.size() - 1; i >= 0; --i) {
        if (locations.at(i)->intersection)
            insert(result, locations.at(i)->intersection, false);
    }
    return result;
}
