// Corner rounding of outlines that mix lines and curves, done on the element list itself.
#include "shapepath/tlpath.h"

#include "geometry/pqcurve.h"

namespace {

using Element = TLPath::TLElement;

pqPoint P(const QVector<Element> &els, int i) { return pqPoint(els.at(i).x, els.at(i).y); }

QVector<double> curveValues(const pqPoint &a, const pqPoint &b, const pqPoint &c, const pqPoint &d)
{
    return { a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y };
}

// Measured through a short-lived curve on two free segments, as the engine measures any curve.
double curveLength(const QVector<double> &v)
{
    // The reference taken here is returned by release, so the length has to be read in between.
    pqCurve *curve = new pqCurve(v, nullptr);
    curve->addRef();
    const double length = curve->getLength();
    curve->release();
    return length;
}

double angleOf(const pqPoint &p) { return std::atan2(p.y, p.x); }

// One side of a corner: a line from the corner to its far end, or a curve that ends (incoming)
// or starts (outgoing) at the corner.
struct Piece
{
    // Tells which of the two other fields is filled: values for a curve, far for a line.
    bool curve = false;
    pqPoint far;
    QVector<double> values;

    double length(const pqPoint &corner) const { return curve ? curveLength(values) : corner.getDistance(far, false); }
};

// The result of cutting one piece back from the corner. parts holds the two halves of a split
// curve and stays empty for a line, so parts[1] may be read only when the piece was a curve.
struct Side
{
    pqPoint tangentPoint;
    pqPoint handlePoint;
    QVector<QVector<double>> parts;
};

// Finds where the rounding leaves a piece, at distance r from the corner, and the control point
// that goes with it. For a line from corner (0,0) to (100,0) with r = 10 the tangent point is
// (10,0) and the handle (4.48,0), between the corner and the tangent point.
Side sideOf(const Piece &piece, const pqPoint &corner, int r, bool incoming)
{
    Side side;
    double theta;
    pqPoint from = corner;
    double factor = 0.448;
    if (piece.curve) {
        // The distance runs from the corner: an incoming curve has the corner at its end, hence
        // -r, and an outgoing one at its start.
        const double t = pqCurve::getTimeAt(piece.values, incoming ? -r : r, -100);
        side.parts = pqCurve::subdivide(piece.values, t);
        const QVector<double> &second = side.parts[1];
        from = pqPoint(second[0], second[1]);
        // The handle has to point from the split toward the corner. That is the direction of
        // travel on the incoming curve and the opposite one on the outgoing curve, hence the half
        // turn.
        theta = angleOf(pqCurve::getTangent(second, 0)) + (incoming ? 0 : M_PI);
        factor = 0.448 * 1.5;
    } else {
        theta = angleOf(piece.far.subtract(corner));
    }
    const QPointF snapped = TLPath::axisSnapped(theta, r);
    const pqPoint v(snapped.x(), snapped.y());
    side.tangentPoint = piece.curve ? from : corner.add(v);
    side.handlePoint = from.add(piece.curve ? v.multiply(0.448).multiply(1.5) : v.multiply(factor));
    return side;
}

Element element(const pqPoint &p, int type)
{
    Element e;
    e.x = p.x;
    e.y = p.y;
    e.type = type;
    return e;
}

void setPoint(Element &e, const pqPoint &p)
{
    e.x = p.x;
    e.y = p.y;
}

// Cuts both pieces back, edits the incoming piece already in the result and appends the rounding cubic.
Side roundCorner(QVector<Element> &result, const pqPoint &corner, const Piece &in, const Piece &out, int ri)
{
    // The radius is limited to half of each piece, because the corner at the piece's other end may
    // need the other half. With ri = 20 and lengths 30 and 100, r1 is 15 and r stays 15. Halves
    // are truncated to whole numbers, so two lines shorter than 2 get r = 0 and a cubic with all
    // its points on the corner.
    const double lin = in.length(corner);
    const double lout = out.length(corner);
    const int r1 = 2.0 * ri <= lin ? ri : int(lin / 2);
    const int r = 2.0 * r1 <= lout ? r1 : int(lout / 2);
    const Side inSide = sideOf(in, corner, r, true);
    const Side outSide = sideOf(out, corner, r, false);
    // The incoming piece must still be the last thing in the result; callers append the outgoing
    // piece only after this call.
    const int last = result.size() - 1;
    if (in.curve && last >= 2) {
        const QVector<double> &first = inSide.parts[0];
        // The last three elements are the incoming cubic; they take the control points and the end
        // of its first half, so the curve stops at the tangent point.
        setPoint(result[last - 2], pqPoint(first[2], first[3]));
        setPoint(result[last - 1], pqPoint(first[4], first[5]));
        setPoint(result[last], pqPoint(first[6], first[7]));
    } else if (!in.curve && last >= 0) {
        setPoint(result[last], inSide.tangentPoint);
    }
    result.append(element(inSide.handlePoint, TLPath::CurveToElement));
    result.append(element(outSide.handlePoint, TLPath::CurveToDataElement));
    result.append(element(outSide.tangentPoint, TLPath::CurveToDataElement));
    // The caller needs this side to write the rest of an outgoing curve or, at a close, to move
    // the start of the subpath.
    return outSide;
}

// Writes what is left of the outgoing curve after the cut. Its start point is not written, as the
// rounding cubic already ended there.
void appendSecondPart(QVector<Element> &result, const Side &side)
{
    const QVector<double> &second = side.parts[1];
    result.append(element(pqPoint(second[2], second[3]), TLPath::CurveToElement));
    result.append(element(pqPoint(second[4], second[5]), TLPath::CurveToDataElement));
    result.append(element(pqPoint(second[6], second[7]), TLPath::CurveToDataElement));
}

bool sameAngle(double a, double b) { return std::abs(a - b) < 0.001; }

} // namespace

// Rebuilds the element list with a cubic at each corner found. Corners are measured on an
// unchanged copy of the source while the result grows beside it, so rounding one corner does not
// change the geometry the next one reads.
void TLPath::setCornerRound2(double radius)
{
    if (radius == 0)
        return;
    // a radius that is no number has no integer part to cut with
    if (!qIsFinite(radius) || std::abs(radius) > 1e9)
        return;
    // the walk reads the elements before each piece: the list must begin with a move element
    cleanUp();
    // The fraction is dropped: a radius of 7.9 rounds with 7.
    const int ri = int(radius);
    const QVector<Element> src = m_elements;
    const int n = src.size();
    QVector<Element> result;
    int m = -1;
    // m is the current move element's index in the source and mr its index in the result. The two
    // drift apart, since every rounded corner adds three elements.
    int mr = -1;
    auto incomingCurve = [&](int end) {
        Piece piece;
        piece.curve = true;
        piece.values = curveValues(P(src, end - 3), P(src, end - 2), P(src, end - 1), P(src, end));
        return piece;
    };
    auto line = [](const pqPoint &far) {
        Piece piece;
        piece.far = far;
        return piece;
    };
    for (int i = 0; i < n; ++i) {
        const Element &e = src.at(i);
        const int prevType = i > 0 ? src.at(i - 1).type : -1;
        switch (e.type) {
        case MoveToElement:
            result.append(e);
            m = i;
            mr = result.size() - 1;
            break;
        case LineToElement: {
            const pqPoint C = i > 0 ? P(src, i - 1) : pqPoint();
            if (prevType == LineToElement && i >= 2) {
                const double a = angleOf(P(src, i - 2).subtract(C));
                const double b = angleOf(P(src, i).subtract(C));
                const double d = std::abs(b - a);
                // Both angles are taken from the corner. A difference near 0 means that the line
                // turns back on itself and one near pi that it runs straight on; neither leaves a
                // corner to round.
                if (d < 0.001 || std::abs(d - M_PI) < 0.001) {
                    result.append(e);
                } else {
                    // For (0,0), (10,0), (10,10) and radius 3, the first line now ends at (7,0), a
                    // cubic with handles (8.656,0) and (10,1.344) leads to (10,3), and the line
                    // appended next runs on to (10,10).
                    roundCorner(result, C, line(P(src, i - 2)), line(P(src, i)), ri);
                    result.append(e);
                }
            } else if (prevType == CurveToDataElement && i >= 4) {
                const QVector<double> vin = incomingCurve(i - 1).values;
                // The line leaves in the direction in which the curve arrives, so the joint is
                // already smooth.
                if (sameAngle(angleOf(P(src, i).subtract(C)), angleOf(pqCurve::getTangent(vin, 1)))) {
                    result.append(e);
                } else {
                    roundCorner(result, C, incomingCurve(i - 1), line(P(src, i)), ri);
                    result.append(e);
                }
            } else {
                // after a move element, or in a list outside the known kinds: kept as it stands
                result.append(e);
            }
            break;
        }
        case CurveToElement: {
            // The two data elements are not both there, so no cubic can be built and the element
            // is copied alone.
            if (i + 2 >= n) {
                result.append(e);
                break;
            }
            Piece outCurve;
            outCurve.curve = true;
            outCurve.values = curveValues(i > 0 ? P(src, i - 1) : P(src, i), P(src, i), P(src, i + 1), P(src, i + 2));
            const double outAngle = angleOf(pqCurve::getTangent(outCurve.values, 0));
            bool rounded = false;
            Side side;
            if (prevType == LineToElement && i >= 2) {
                const pqPoint C = P(src, i - 1);
                if (!sameAngle(angleOf(P(src, i - 2).subtract(C)), outAngle)) {
                    side = roundCorner(result, C, line(P(src, i - 2)), outCurve, ri);
                    rounded = true;
                }
            } else if (prevType == CurveToDataElement && i >= 4) {
                const QVector<double> vin = incomingCurve(i - 1).values;
                if (!sameAngle(angleOf(pqCurve::getTangent(vin, 1)), outAngle)) {
                    side = roundCorner(result, P(src, i - 1), incomingCurve(i - 1), outCurve, ri);
                    rounded = true;
                }
            }
            if (rounded) {
                appendSecondPart(result, side);
            } else {
                result.append(e);
                result.append(src.at(i + 1));
                result.append(src.at(i + 2));
            }
            // The data elements were written together with the curve; the walk must not copy them
            // a second time.
            i += 2;
            break;
        }
        case CloseElement: {
            const int f = m + 1;
            // Unless there is an open move element and a piece after it, kf and kl stay -1, no
            // case below matches and the close marker is copied as it is.
            const bool fits = m >= 0 && mr >= 0 && i - 1 > m && f < n;
            const int kf = fits ? src.at(f).type : -1;
            const int kl = fits ? src.at(i - 1).type : -1;
            const pqPoint C = fits ? P(src, i - 1) : pqPoint();
            Side side;
            bool rounded = false;
            bool firstCurve = false;
            if (kf == LineToElement && kl == LineToElement && i - 2 >= m) {
                const double a = angleOf(P(src, i - 2).subtract(C));
                const double b = angleOf(P(src, f).subtract(C));
                const double d = std::abs(b - a);
                if (!(d < 0.001 || std::abs(d - M_PI) < 0.001)) {
                    side = roundCorner(result, C, line(P(src, i - 2)), line(P(src, f)), ri);
                    rounded = true;
                }
            } else if (kf == CurveToElement && kl == LineToElement && i - 2 >= m && f + 2 < n) {
                Piece first;
                first.curve = true;
                first.values = curveValues(P(src, m), P(src, f), P(src, f + 1), P(src, f + 2));
                if (!sameAngle(angleOf(P(src, i - 2).subtract(C)), angleOf(pqCurve::getTangent(first.values, 0)))) {
                    side = roundCorner(result, C, line(P(src, i - 2)), first, ri);
                    rounded = true;
                    firstCurve = true;
                }
            } else if (kf == LineToElement && kl == CurveToDataElement && i - 4 >= m) {
                const pqPoint start = P(src, m);
                const QVector<double> vin = incomingCurve(i - 1).values;
                if (!sameAngle(angleOf(P(src, f).subtract(start)), angleOf(pqCurve::getTangent(vin, 1)))) {
                    side = roundCorner(result, start, incomingCurve(i - 1), line(P(src, f)), ri);
                    rounded = true;
                }
            } else if (kf == CurveToElement && kl == CurveToDataElement && i - 4 >= m && f + 2 < n) {
                Piece first;
                first.curve = true;
                first.values = curveValues(P(src, m), P(src, f), P(src, f + 1), P(src, f + 2));
                const QVector<double> vin = incomingCurve(i - 1).values;
                if (!sameAngle(angleOf(pqCurve::getTangent(vin, 1)), angleOf(pqCurve::getTangent(first.values, 0)))) {
                    side = roundCorner(result, C, incomingCurve(i - 1), first, ri);
                    rounded = true;
                    firstCurve = true;
                }
            }
            if (!rounded) {
                result.append(e);
                break;
            }
            // The first piece was written before this corner was rounded, so its start is now
            // pulled to the tangent point. A first line needs nothing more, because its other end
            // stays where it is.
            setPoint(result[mr], side.tangentPoint);
            // A first curve has lost its beginning as well, so its two control points are replaced
            // by those of the remaining half; its end point does not change.
            if (firstCurve && mr + 2 < result.size()) {
                const QVector<double> &second = side.parts[1];
                setPoint(result[mr + 1], pqPoint(second[2], second[3]));
                setPoint(result[mr + 2], pqPoint(second[4], second[5]));
            }
            // The marker takes the same point as the moved start, so that the outline closes
            // without a gap.
            result.append(element(side.tangentPoint, CloseElement));
            break;
        }
        default:
            // curve data reached by the walk itself belongs to no cubic: kept as it stands
            result.append(e);
            break;
        }
    }
    m_elements = result;
}
