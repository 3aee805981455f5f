// The outline parallel to a shape path at a distance: lines moved sideways, curves sampled along
// their length, mitred or cut corners where the path turns away and cut crossings where it turns in.
#include "shapepath/tlpath.h"

#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqline.h"

namespace {

using Element = TLPath::TLElement;

// Samples and removals are bounded so that a tiny step cannot keep the walk busy for hours.
const int kMaxSamples = 100000;

// A zero vector comes back unchanged, which avoids a division by zero; the result then has length
// 0, not 1.
pqPoint unitOf(const pqPoint &v)
{
    const double len = v.getLength();
    return len == 0 ? v : v.divide(len);
}

// Turns a unit direction by a quarter: (1, 0) gives (0, -1). With a positive distance, a line
// running toward larger x is therefore moved toward smaller y.
pqPoint normalOf(const pqPoint &u) { return pqPoint(u.y, -u.x); }

// Unlike unitOf, the result has length 1 even for a zero vector: atan2(0, 0) is 0, which gives (1,
// 0).
pqPoint angleUnit(const pqPoint &v)
{
    const double a = std::atan2(v.y, v.x);
    return pqPoint(std::cos(a), std::sin(a));
}

int signOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A short-lived curve on two free segments; released by its holder.
struct CurveHolder
{
    CurveHolder(const pqPoint &p0, const pqPoint &p1, const pqPoint &p2, const pqPoint &p3)
        : curve(new pqCurve(QVector<double> { p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y }, nullptr))
        , p0(p0)
        , p1(p1)
        , p2(p2)
        , p3(p3)
    {
        // This reference keeps the curve alive for the holder's lifetime and is given back in the
        // destructor. Copying is disabled because two holders would release the same reference
        // twice.
        curve->addRef();
    }
    ~CurveHolder() { curve->release(); }
    CurveHolder(const CurveHolder &) = delete;
    CurveHolder &operator=(const CurveHolder &) = delete;
    double length() { return curve->getLength(); }
    pqCurve *curve;
    pqPoint p0, p1, p2, p3;
};

// Walks the source once and writes each piece late: at a vertex, join writes the incoming curve's
// samples and the corner, and the outgoing piece follows at the next vertex, or at once if it is
// the last of an open subpath. Both the source and the result are held by reference and must
// outlive the walk.
class ParallelWalk
{
public:
    ParallelWalk(const QVector<Element> &src, TLPath &result, double d, double b)
        : m_src(src)
        , m_result(result)
        , m_d(d)
        , m_b(b)
    {
    }

    void run();

private:
    pqPoint P(int i) const { return pqPoint(m_src.at(i).x, m_src.at(i).y); }
    int type(int i) const { return i >= 0 && i < m_src.size() ? m_src.at(i).type : -1; }
    // True when element i is the end point of a complete cubic: one curve element, two data
    // elements and a start point before them. Callers can then read back to i - 3.
    bool curveEndsAt(int i) const { return type(i) == 3 && type(i - 1) == 3 && type(i - 2) == 2 && i - 3 >= 0; }
    // A close element does not count as the end, because the last piece still has a corner to make
    // with the first one.
    bool lastPiece(int next) const { return next >= m_src.size() || type(next) == 0; }

    void lineTo(const pqPoint &p) { m_result.lineTo(p.toPt()); }
    void appendDirect(const pqPoint &p, int kind) { m_result.appendElement(p.x, p.y, kind); }
    pqPoint sample(pqCurve *c, double s, double d);
    void sampleCurve(CurveHolder &c, double s0, double e);
    double startOf(CurveHolder &c, bool trimmed);

    // Joins at vertex B; they return true for an inner join. When closing with a first curve, the
    // outer join writes the curve's offset start and the close marker, the inner one its own ending.
    bool join(const pqLine &in, const pqLine &out, CurveHolder *inCurve, CurveHolder *outCurve, const pqPoint &A,
        const pqPoint &B, const pqPoint &C, bool inTrimmed, bool closingFirstCurve);
    pqPoint crossingSearch(CurveHolder &walked, double d, const std::function<bool(const pqPoint &)> &qualifies,
        double &hitLength, bool &hit);

    const QVector<Element> &m_src;
    TLPath &m_result;
    double m_d;
    double m_b;
    int m_move = -1;
    // Index in the result, not in the source, of the move element that opens the current outline.
    // Closing needs it to go back and correct the start.
    int m_outStart = -1;
    // Where the latest join ended. startOf measures a trimmed curve from here, so it may change
    // only after the incoming curve has been sampled.
    pqPoint m_anchor;
    pqPoint m_previous;
    pqPoint m_current;
    // Set when the join at the start of the current curve was an inner one: the first stretch of
    // its offset lies behind the crossing and must not be drawn.
    bool m_trim = false;
};

// The point at length s along the curve, moved by d along the normal there. If no time between 0
// and 1 belongs to s, the last point computed is returned again, so rounding at the curve's end
// adds no stray point.
pqPoint ParallelWalk::sample(pqCurve *c, double s, double d)
{
    const double t = c->getTimeAt(s, -100);
    if (t >= 0 && t <= 1) {
        pqCurveLocation *loc = new pqCurveLocation(c, t, pqPoint::nanPoint(), false, 0);
        const pqPoint p = loc->getPoint();
        pqCurve *lc = loc->getCurve();
        const double lt = loc->getTime();
        const pqPoint tau = (lc && lt != -100) ? lc->getTangentAt(lt, true) : pqPoint::nanPoint();
        loc->release();
        m_current = p.add(pqPoint(tau.y, -tau.x).multiply(d));
    }
    return m_current;
}

// Writes samples from s0 in steps of m_b and then the exact end. From 0 to 10 with a step of 4
// that is 0, 4, 8 and 10. If s0 is already at or past e, just the end point is written.
void ParallelWalk::sampleCurve(CurveHolder &c, double s0, double e)
{
    int count = 0;
    for (double s = s0; s < e && count < kMaxSamples; s += m_b, ++count)
        lineTo(sample(c.curve, s, m_d));
    lineTo(sample(c.curve, e, m_d));
}

// The length at which drawing starts. For a trimmed curve that is the spot nearest to the last
// joint plus one step, so that the first sample lies beyond the joint and the outline does not
// double back.
double ParallelWalk::startOf(CurveHolder &c, bool trimmed)
{
    if (!trimmed)
        return 0;
    const double t = pqCurve::getNearestTime(c.curve->values(), m_anchor);
    return c.curve->getPartLength(0, t) + m_b;
}

// Steps along the offset of a curve until a sample qualifies, and returns the midpoint between it
// and the sample before it, since the crossing lies between the two. Without a hit it returns the
// previous anchor and leaves hitLength untouched, so callers check hit first.
pqPoint ParallelWalk::crossingSearch(
    CurveHolder &walked, double d, const std::function<bool(const pqPoint &)> &qualifies, double &hitLength, bool &hit)
{
    hit = false;
    const double length = walked.length();
    int count = 0;
    for (double s = 0; s <= length && count < kMaxSamples; s += m_b, ++count) {
        const pqPoint p = sample(walked.curve, s, d);
        if (qualifies(p)) {
            hit = true;
            hitLength = s;
            const pqPoint joinPoint = p.add(m_previous).multiply(0.5);
            m_previous = p;
            return joinPoint;
        }
        m_previous = p;
    }
    return m_anchor;
}

// Writes the incoming curve, if there is one, and then the corner at B. A curve side is
// represented by its tangent line at B, so the same line arithmetic serves lines and curves. The
// offset of an incoming line needs no points of its own, because the corner point ends it.
bool ParallelWalk::join(const pqLine &in, const pqLine &out, CurveHolder *inCurve, CurveHolder *outCurve,
    const pqPoint &A, const pqPoint &B, const pqPoint &C, bool inTrimmed, bool closingFirstCurve)
{
    const double d = m_d;
    const pqPoint uIn = unitOf(in.vector);
    const pqPoint uOut = unitOf(out.vector);
    const pqPoint nIn = normalOf(uIn);
    const pqPoint nOut = normalOf(uOut);
    int sigma;
    // The sign tells to which side the path turns at B. For a curve going out from a line, A is
    // tested against the outgoing tangent, which gives the same sign as testing the way ahead
    // against the incoming line.
    if (!inCurve && !outCurve)
        sigma = in.getSide(C, true);
    else if (inCurve && !outCurve)
        sigma = in.getSide(C, true);
    else if (!inCurve)
        sigma = out.getSide(A, true);
    else
        sigma = in.getSide(outCurve->p1, true);

    bool inner;
    if (!inCurve && !outCurve) {
        // Two collinear lines have no crossing to cut at, so they take the outer branch, which
        // handles both straight on and reversal.
        inner = !in.isCollinear(out) && sigma * d >= 0;
    } else {
        inner = sigma * d > 0;
        // The tangents run in opposite directions, so the side test gives 0 and cannot tell which
        // way the path folds; the sign of the curvature at B decides instead.
        if (sigma == 0 && in.vector.dot(out.vector) < 0) {
            // the incoming curve's end decides, as for a curve followed by a line
            const double kappa
                = inCurve ? inCurve->curve->getCurvatureAtTime(1) : outCurve->curve->getCurvatureAtTime(0);
            inner = kappa * d > 0;
        }
    }

    const pqLine inOffset(in.point.add(nIn.multiply(d)), in.vector, true);
    const pqLine outOffset(out.point.add(nOut.multiply(d)), out.vector, true);
    if (!inner) {
        if (inCurve)
            sampleCurve(*inCurve, startOf(*inCurve, inTrimmed), inCurve->length());
        // q1 and q2 cut the corner off: each extends its offset line by |d| past the vertex. For a
        // reversal at (0,0) from direction (1,0) with d = 10 they are (10,-10) and (10,10), a
        // square end around the tip.
        const pqPoint q1 = B.add(nIn.multiply(d)).add(angleUnit(in.vector).multiply(std::abs(d)));
        const pqPoint q2 = B.add(nOut.multiply(d)).subtract(angleUnit(out.vector).multiply(std::abs(d)));
        pqPoint last;
        if (in.isCollinear(out)) {
            if (uIn.dot(uOut) > 0) {
                last = B.add(nOut.multiply(d));
                lineTo(last);
            } else {
                lineTo(q1);
                lineTo(q2);
                last = q2;
            }
        } else {
            const pqPoint X = inOffset.intersect(outOffset, true);
            // The mitre tip lies |d| * tan(turn / 2) from the foot of the normal. With d = 10 a
            // right-angle turn gives 10, well under the limit of about 24.1; turns sharper than
            // 135 degrees exceed it and get the cut corner.
            if (!X.isNaN() && X.getDistance(B.add(nIn.multiply(d)), false) <= std::abs(d) / 0.4142135623730951) {
                lineTo(X);
                last = X;
            } else {
                lineTo(q1);
                lineTo(q2);
                last = q2;
            }
        }
        m_anchor = last;
        // The first curve's offset was written when the walk passed it, so the outline just has to
        // return to its starting point before the marker.
        if (closingFirstCurve) {
            const pqPoint start = B.add(nOut.multiply(d));
            lineTo(start);
            appendDirect(start, TLPath::CloseElement);
        }
        return false;
    }

    const int dSign = signOf(d);
    pqPoint joinPoint;
    if (!inCurve && !outCurve) {
        joinPoint = inOffset.intersect(outOffset, true);
        if (joinPoint.isNaN())
            joinPoint = B.add(nOut.multiply(d));
    } else if (inCurve && !outCurve) {
        // Walking the curve backwards starts the search at the corner. Reversing the direction
        // also flips the normal, and -d puts the samples back on the same side.
        CurveHolder reversed(inCurve->p3, inCurve->p2, inCurve->p1, inCurve->p0);
        double hitLength = 0;
        bool hit = false;
        joinPoint = crossingSearch(
            reversed, -d,
            [&](const pqPoint &p) { return out.getSide(p, true) == dSign && out.getDistance(p) >= std::abs(d); },
            hitLength, hit);
        // hitLength was measured from the corner, so the incoming curve is drawn up to the
        // remainder: with length 50 and a hit at 8 it stops at 42.
        const double length = inCurve->length();
        sampleCurve(*inCurve, startOf(*inCurve, inTrimmed), hit ? length - hitLength : length);
    } else {
        CurveHolder &walked = *outCurve;
        double hitLength = 0;
        bool hit = false;
        double cutTime = 1;
        // A sample is past the crossing once it lies on the outline's side of the incoming piece
        // and at least |d| away from it. Nearer samples would fall inside the strip between the
        // path and its parallel.
        auto qualifies = [&](const pqPoint &p) {
            if (in.getSide(p, true) != dSign)
                return false;
            if (!inCurve)
                return in.getDistance(p) >= std::abs(d);
            pqCurveLocation *loc = inCurve->curve->getNearestLocation(p);
            const double dist = loc->distance();
            const double t = loc->getTime();
            loc->release();
            if (dist >= std::abs(d)) {
                // The time on the incoming curve nearest to the crossing; the incoming samples
                // stop there further down.
                cutTime = t;
                return true;
            }
            return false;
        };
        if (closingFirstCurve) {
            // the start of the outline over the first curve is cut back to the crossing
            int count = 0;
            const double length = walked.length();
            joinPoint = m_anchor;
            for (double s = 0; s <= length && count < kMaxSamples; s += m_b, ++count) {
                const pqPoint p = sample(walked.curve, s, d);
                if (qualifies(p)) {
                    hit = true;
                    joinPoint = p.add(m_previous).multiply(0.5);
                    m_previous = p;
                    break;
                }
                // Each sample in front of the crossing takes away the element now at m_outStart,
                // beginning with the outline's move element. The index stays the same because the
                // following elements move up.
                m_previous = p;
                if (m_outStart >= 0 && m_outStart < m_result.elementCount())
                    m_result.removeElement(m_outStart);
            }
        } else {
            joinPoint = crossingSearch(walked, d, qualifies, hitLength, hit);
        }
        if (inCurve) {
            const double length = inCurve->length();
            sampleCurve(
                *inCurve, startOf(*inCurve, inTrimmed), hit ? inCurve->curve->getPartLength(0, cutTime) : length);
        }
        if (closingFirstCurve) {
            lineTo(joinPoint);
            appendDirect(joinPoint, TLPath::CloseElement);
            // The removals took the old move element, so a new one goes in at the same index, on
            // the crossing. The outline then starts exactly where its close marker lies.
            if (m_outStart >= 0 && m_outStart <= m_result.elementCount())
                m_result.insertElement(m_outStart, joinPoint.x, joinPoint.y, TLPath::MoveToElement);
            m_anchor = joinPoint;
            return true;
        }
    }
    lineTo(joinPoint);
    m_anchor = joinPoint;
    return true;
}

// Expects a list that begins with a move element, since the pieces read the points before them.
// m_move, m_outStart, m_anchor and m_trim carry the state from one piece to the next and, at a
// close, back to the start of the subpath.
void ParallelWalk::run()
{
    const int n = m_src.size();
    for (int i = 0; i < n; ++i) {
        const int t = type(i);
        if (t == TLPath::MoveToElement) {
            m_move = i;
            continue;
        }
        if (t == TLPath::LineToElement) {
            if (i == 0)
                continue;
            const pqPoint B = P(i - 1);
            const pqPoint C = P(i);
            const pqLine out(B, C, false);
            const pqPoint nOut = normalOf(unitOf(out.vector));
            const bool last = lastPiece(i + 1);
            if (type(i - 1) == TLPath::MoveToElement) {
                const pqPoint start = B.add(nOut.multiply(m_d));
                appendDirect(start, TLPath::MoveToElement);
                m_outStart = m_result.elementCount() - 1;
                m_anchor = start;
                if (last)
                    lineTo(C.add(nOut.multiply(m_d)));
            } else if (type(i - 1) == TLPath::LineToElement && i >= 2) {
                join(pqLine(P(i - 2), B, false), out, nullptr, nullptr, P(i - 2), B, C, false, false);
                if (last)
                    lineTo(C.add(nOut.multiply(m_d)));
            } else if (curveEndsAt(i - 1)) {
                CurveHolder in(P(i - 4), P(i - 3), P(i - 2), B);
                const pqLine inLine(B, in.curve->getTangentAtTime(1), true);
                join(inLine, out, &in, nullptr, P(i - 4), B, C, m_trim, false);
                if (last)
                    lineTo(C.add(nOut.multiply(m_d)));
            }
            m_trim = false;
            continue;
        }
        if (t == TLPath::CurveToElement) {
            // A curve without its two data elements ends the whole walk, not just this piece.
            if (i == 0 || i + 2 >= n)
                break;
            const pqPoint B = P(i - 1);
            CurveHolder c(B, P(i), P(i + 1), P(i + 2));
            const bool last = lastPiece(i + 3);
            const pqLine out(B, c.curve->getTangentAtTime(0), true);
            const bool wasTrimmed = m_trim;
            if (type(i - 1) == TLPath::MoveToElement) {
                const pqPoint tau = c.curve->getTangentAtTime(0);
                const pqPoint start = B.add(pqPoint(tau.y, -tau.x).multiply(m_d));
                appendDirect(start, TLPath::MoveToElement);
                m_outStart = m_result.elementCount() - 1;
                m_anchor = start;
                if (last) {
                    appendDirect(sample(c.curve, 0, m_d), TLPath::MoveToElement);
                    sampleCurve(c, m_b, c.length());
                }
                m_trim = false;
            } else if (type(i - 1) == TLPath::LineToElement || curveEndsAt(i - 1)) {
                bool inner;
                if (type(i - 1) == TLPath::LineToElement) {
                    inner = join(pqLine(P(i - 2), B, false), out, nullptr, &c, P(i - 2), B, P(i + 2), false, false);
                } else {
                    CurveHolder in(P(i - 4), P(i - 3), P(i - 2), B);
                    const pqLine inLine(B, in.curve->getTangentAtTime(1), true);
                    inner = join(inLine, out, &in, &c, P(i - 4), B, P(i + 2), wasTrimmed, false);
                }
                if (last)
                    sampleCurve(c, startOf(c, inner), c.length());
                // Passed to the next join, where this curve is the incoming one and is sampled.
                m_trim = inner;
            }
            i += 2;
            continue;
        }
        if (t == TLPath::CloseElement) {
            const int f = m_move + 1;
            // Closing needs a first piece, at least one element after the move, and an outline
            // already begun; otherwise no close marker is written.
            if (m_move < 0 || f >= n || i - 1 <= m_move || m_outStart < 0)
                continue;
            const pqPoint B = P(i - 1);
            if (type(f) == TLPath::LineToElement) {
                const pqPoint C = P(f);
                const pqLine out(B, C, false);
                if (type(i - 1) == TLPath::LineToElement && i - 2 > m_move) {
                    join(pqLine(P(i - 2), B, false), out, nullptr, nullptr, P(i - 2), B, C, false, false);
                } else if (curveEndsAt(i - 1)) {
                    CurveHolder in(P(i - 4), P(i - 3), P(i - 2), B);
                    join(pqLine(B, in.curve->getTangentAtTime(1), true), out, &in, nullptr, P(i - 4), B, C, m_trim,
                        false);
                } else {
                    continue;
                }
                // The join has just written the closing corner as the last element. The outline's
                // start was set before that corner was known, so both the close marker and the
                // start are put on it. The coordinates are copied out first because appending may
                // move the list that R refers to.
                const TLPath::TLElement &R = m_result.elements().constLast();
                const pqPoint r(R.x, R.y);
                appendDirect(r, TLPath::CloseElement);
                m_result.setElementPoint(m_outStart, r.x, r.y);
            } else if (type(f) == TLPath::CurveToElement && f + 2 < n) {
                CurveHolder first(P(m_move), P(f), P(f + 1), P(f + 2));
                const pqLine out(B, first.curve->getTangentAtTime(0), true);
                if (type(i - 1) == TLPath::LineToElement && i - 2 > m_move) {
                    // With a first curve the join writes its own ending, including the close
                    // marker, so nothing follows it here.
                    join(pqLine(P(i - 2), B, false), out, nullptr, &first, P(i - 2), B, P(f + 2), false, true);
                } else if (curveEndsAt(i - 1)) {
                    CurveHolder in(P(i - 4), P(i - 3), P(i - 2), B);
                    join(pqLine(B, in.curve->getTangentAtTime(1), true), out, &in, &first, P(i - 4), B, P(f + 2),
                        m_trim, true);
                }
            }
            m_trim = false;
        }
    }
}

} // namespace

void TLPath::appendElement(double x, double y, int type) { append(x, y, type); }

void TLPath::removeElement(int i)
{
    if (i >= 0 && i < m_elements.size())
        m_elements.remove(i);
}

// An index outside the list is clamped, so the element goes to the front or the back.
void TLPath::insertElement(int i, double x, double y, int type)
{
    TLElement e;
    e.x = x;
    e.y = y;
    e.type = type;
    m_elements.insert(qBound(0, i, m_elements.size()), e);
}

void TLPath::setElementPoint(int i, double x, double y)
{
    if (i < 0 || i >= m_elements.size())
        return;
    m_elements[i].x = x;
    m_elements[i].y = y;
}

// Appends the outline to result and keeps what is already there, except for a distance of 0, which
// replaces it with a copy of this path. A non-zero distance also cleans up this path's own
// elements. A smaller step gives more points along curves; lines are not affected by it.
void TLPath::parallelPath(TLPath &result, double distance, double step)
{
    if (distance == 0) {
        result.m_elements = m_elements;
        return;
    }
    // a step of 0 or less never advances the sampling: the result stays as it is
    if (!(step > 0) || !qIsFinite(distance))
        return;
    // the walk reads the elements before each piece: the list must begin with a move element
    cleanUp();
    const QVector<TLElement> source = m_elements;
    ParallelWalk walk(source, result, distance, step);
    walk.run();
}
