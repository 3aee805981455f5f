/*
 * Builds the heads at the ends of lines as painter paths and works out how much length each takes
 * up. Outlines are laid out from the origin along negative x, in units of a length d that lengthD
 * derives from the stored size, the line width w and the scale k. The kind number ties everything
 * together: headPath picks the outline by it, and headMiter, curveMiter, curveSpecial and
 * updateSize each switch on it separately. A new or reshaped kind therefore has to be followed
 * through all of these, or it falls into their defaults.
 */
#include "format/tlarrowhead.h"

#include "shapepath/tlpath.h"

#include <QPainterPath>

#include <cmath>
#include <initializer_list>

namespace {

// An open or closed run of straight strokes.
void polyline(QPainterPath &path, std::initializer_list<QPointF> points, bool closed = false)
{
    // The first point starts a new subpath, so several calls on one path give separate strokes
    // that are not joined.
    bool first = true;
    for (const QPointF &p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    if (closed)
        path.closeSubpath();
}

// Kinds 5 and 12: a triangle whose back is an arc bulging toward the tip.
void bulgedBack(QPainterPath &path, double d)
{
    // The arc's circle has its centre at (-3.464d, 0) and radius 2d, so both back corners
    // (-1.732d, -d) and (-1.732d, d) lie on it. Its point nearest the tip is at -1.464d, the
    // length headMiter returns for these kinds.
    TLPath shape;
    shape.moveTo(QPointF(0, 0));
    shape.lineTo(QPointF(-1.732 * d, -d));
    shape.arcTo(QRectF(-5.464 * d, -2 * d, 4 * d, 4 * d), -30, 60);
    shape.closeSubpath();
    shape.toPainterPath(path);
}

// Kinds 6 and 13: a sector of the circle about the tip.
void roundBack(QPainterPath &path, double d)
{
    // The circle of radius 2d about the origin passes through both back corners, since 1.732
    // squared plus 1 is 4. The back reaches -2d, as headMiter has it.
    TLPath shape;
    shape.moveTo(QPointF(0, 0));
    shape.lineTo(QPointF(-1.732 * d, -d));
    shape.arcTo(QRectF(-2 * d, -2 * d, 4 * d, 4 * d), -150, -60);
    shape.closeSubpath();
    shape.toPainterPath(path);
}

// Each triangle is equilateral with side 2d and height 1.732d, and the second starts where the
// first ends, which makes 3.464d in all.
void twoTriangles(QPainterPath &path, double d)
{
    polyline(path, { { 0, 0 }, { -1.732 * d, -d }, { -1.732 * d, d } }, true);
    polyline(path, { { -1.732 * d, 0 }, { -3.464 * d, -d }, { -3.464 * d, d } }, true);
}

// The factor 0.9 shrinks length and width alike: the head is about 3.118d long and 1.8d wide.
void diamond(QPainterPath &path, double d)
{
    polyline(path, { { 0, 0 }, { -0.9 * 1.732 * d, -0.9 * d }, { -0.9 * 3.464 * d, 0 }, { -0.9 * 1.732 * d, 0.9 * d } },
        true);
}

void doubleChevron(QPainterPath &path, double d)
{
    polyline(path, { { -1.732 * d, -d }, { 0, 0 }, { -1.732 * d, d } });
    polyline(path, { { -3.464 * d, -d }, { -1.732 * d, 0 }, { -3.464 * d, d } });
}

// The three strokes meet at -2d and spread toward the line's end, the reverse of an arrow.
void crowFoot(QPainterPath &path, double d)
{
    polyline(path, { { 0, -d }, { -2 * d, 0 }, { 0, d } });
    polyline(path, { { -2 * d, 0 }, { 0, 0 } });
}

// A bar across the line at x.
void bar(QPainterPath &path, double x, double d) { polyline(path, { { x, d }, { x, -d } }); }

} // namespace

// Kind 0 has no outline, so headPath leaves the path empty for it.
void TLArrowHead::clear()
{
    m_kind = 0;
    m_size = 2.5;
}

// A kind of -1 or a negative size leaves that value as it was, so either can be changed alone. A
// size of 0 is accepted.
void TLArrowHead::set(int kind, double size)
{
    if (kind != -1)
        m_kind = static_cast<qint16>(kind);
    if (size >= 0)
        m_size = size;
}

// Gives the position in the list, so 6 yields 3; the result 7 means the size is not listed, as for
// 5.
int TLArrowHead::sizeIndex(int size)
{
    static const int sizes[] = { 2, 3, 4, 6, 9, 12, 14 };
    for (int i = 0; i < 7; ++i) {
        if (sizes[i] == size)
            return i;
    }
    return 7;
}

// Above a width of 1 the head grows with the square root of the width, so thick lines do not get
// oversized heads: size 2.5 with w 4 and k 1 gives 5. Thinner lines keep the plain size.
double TLArrowHead::lengthD(double w, double k) const { return w > 1 ? m_size * std::sqrt(w) * k : m_size * k; }

// Whatever path held before is discarded. stroked starts out true and the solid kinds turn it off;
// paired kinds such as 5 and 12 share one outline and differ only in this flag.
void TLArrowHead::headPath(QPainterPath &path, bool &stroked, double w, double k) const
{
    path = QPainterPath();
    stroked = true;
    const double d = lengthD(w, k);
    // The extra k lengthens the heads that are built on e instead of d.
    const double e = d + k;
    switch (m_kind) {
    case 1:
        polyline(path, { { -e, -e }, { 0, 0 }, { -e, e } });
        break;
    case 2:
        stroked = false;
        polyline(path, { { -e, -e }, { 0, 0 }, { -e, e } }, true);
        break;
    case 3:
        polyline(path, { { -2 * d, -d }, { 0, 0 }, { -2 * d, d } });
        break;
    case 4:
        stroked = false;
        polyline(path, { { -2 * d, -d }, { 0, 0 }, { -2 * d, d } }, true);
        break;
    case 5:
    case 12:
        stroked = m_kind == 12;
        bulgedBack(path, d);
        break;
    case 6:
    case 13:
        stroked = m_kind == 13;
        roundBack(path, d);
        break;
    // Each box holds an ellipse that touches the origin, and a quarter of it flares back to (-2d,
    // -d) or (-2d, d).
    case 7: {
        TLPath shape;
        shape.moveTo(QPointF(0, 0));
        shape.arcTo(QRectF(-2 * d, -2 * d, 4 * d, 2 * d), 90, 90);
        shape.moveTo(QPointF(0, 0));
        shape.arcTo(QRectF(-2 * d, 0, 4 * d, 2 * d), -90, -90);
        shape.toPainterPath(path);
        break;
    }
    case 8:
        stroked = false;
        polyline(path, { { 0, 0 }, { -3.464 * d, -d }, { -1.732 * d, 0 }, { -3.464 * d, d } }, true);
        break;
    case 9:
        polyline(path, { { 0, 0 }, { -2 * d, -d }, { -2 * d, d } }, true);
        break;
    case 10:
        polyline(path, { { 0, 0 }, { -e, -e }, { -e, e } }, true);
        break;
    case 11:
        polyline(path, { { 0, 0 }, { -1.732 * d, -d }, { -1.732 * d, d } }, true);
        break;
    // The outline is the gap between three circles of radius y that touch one another: one
    // touching point is the tip, the other two are the back corners at (-0.866y, -0.5y) and
    // (-0.866y, 0.5y). The back comes nearest the tip at -0.732y, which is the 1.464e of
    // headMiter.
    case 14: {
        const double y = 2 * e;
        TLPath shape;
        shape.moveTo(QPointF(0, 0));
        shape.arcTo(QRectF(-y, -2 * y, 2 * y, 2 * y), 90, 60);
        shape.arcTo(QRectF(-2.732 * y, -y, 2 * y, 2 * y), -30, 60);
        shape.arcTo(QRectF(-y, 0, 2 * y, 2 * y), -150, 60);
        shape.toPainterPath(path);
        break;
    }
    case 15:
        twoTriangles(path, d);
        break;
    case 16:
        stroked = false;
        polyline(path, { { 0, 0 }, { -2.6 * d, -0.65 * d }, { -2.6 * d, 0.65 * d } }, true);
        break;
    case 17:
        stroked = false;
        polyline(path, { { 0, 0 }, { -3.9 * d, -0.65 * d }, { -3.9 * d, 0.65 * d } }, true);
        break;
    case 18:
    case 19:
        stroked = m_kind == 18;
        path.addEllipse(QRectF(-2 * d, -d, 2 * d, 2 * d));
        break;
    case 20:
    case 21:
        stroked = m_kind == 20;
        path.addRect(QRectF(-2 * d, -d, 2 * d, 2 * d));
        break;
    case 22:
    case 30:
        stroked = m_kind == 22;
        diamond(path, d);
        break;
    case 23:
    case 24:
    case 25:
        // Kind 23 draws one bar, 24 two and 25 three, at -d, -2d and -3d.
        for (int i = 1; i <= m_kind - 22; ++i)
            bar(path, -i * d, d);
        break;
    case 26:
    case 27:
    case 28:
        // The circle fills the stretch from -2d to 0, so the bars start at -3d: kind 26 has one
        // and kind 28 has three, the last at -5d.
        for (int i = 3; i <= m_kind - 23; ++i)
            bar(path, -i * d, d);
        path.addEllipse(QRectF(-2 * d, -d, 2 * d, 2 * d));
        break;
    case 29:
        path.addEllipse(QRectF(-2 * d, -d, 2 * d, 2 * d));
        // The diamond begins at the back of the circle and ends at -5.464d.
        polyline(path, { { -2 * d, 0 }, { -3.732 * d, -d }, { -5.464 * d, 0 }, { -3.732 * d, d } }, true);
        break;
    case 31:
        stroked = false;
        polyline(path, { { 0, 0 }, { -1.8 * d, -0.9 * d }, { -2.7 * d, 0 }, { -1.8 * d, 0.9 * d } }, true);
        break;
    case 32:
        polyline(path, { { -1.732 * d, -d }, { 0, 0 }, { -1.732 * d, d } });
        polyline(path, { { -3 * d, -d }, { -3 * d, d } });
        break;
    case 33:
        doubleChevron(path, d);
        break;
    case 34:
        doubleChevron(path, d);
        // The bar stands one chevron length, 1.732d, behind the second chevron.
        polyline(path, { { -3 * 1.732 * d, -d }, { -3 * 1.732 * d, d } });
        break;
    case 35:
        crowFoot(path, d);
        break;
    case 36:
        crowFoot(path, d);
        bar(path, -3 * d, d);
        break;
    case 37:
        crowFoot(path, d);
        path.addEllipse(QRectF(-4 * d, -d, 2 * d, 2 * d));
        break;
    case 38:
        bar(path, -d, d);
        polyline(path, { { -2 * d, 0 }, { 0, 0 } });
        path.addEllipse(QRectF(-4 * d, -d, 2 * d, 2 * d));
        break;
    case 39:
        polyline(path, { { -d, d }, { d, -d } });
        break;
    case 40:
        polyline(path, { { -3 * d, d }, { -d, -d } });
        break;
    // Kinds 41 to 43 are one-sided open heads with a single barb on the positive y side; 44 to 46
    // are closed one-sided triangles.
    case 41:
        polyline(path, { { -e, e }, { 0, 0 }, { -e, 0 } });
        break;
    case 42:
        polyline(path, { { -2 * e, e }, { 0, 0 }, { -e, 0 } });
        break;
    case 43:
        polyline(path, { { -3.464 * d, d }, { 0, 0 }, { -d, 0 } });
        break;
    case 44:
        polyline(path, { { 0, 0 }, { -e, e }, { -e, 0 } }, true);
        break;
    case 45:
        polyline(path, { { 0, 0 }, { -2 * e, e }, { -2 * e, 0 } }, true);
        break;
    case 46:
        polyline(path, { { 0, 0 }, { -3.464 * d, d }, { -3.464 * d, 0 } }, true);
        break;
    case 47:
        stroked = false;
        twoTriangles(path, d);
        break;
    case 48:
        polyline(path, { { 0, -1.5 * d }, { 0, 1.5 * d } });
        polyline(path, { { -3 * d, -d }, { -d, 0 }, { -3 * d, d } });
        break;
    case 49:
        polyline(path, { { 0, -d }, { -2 * d, 0 }, { 0, d } });
        break;
    default:
        break;
    }
}

// Returns a length measured back from the origin. For closed heads such as 4, 11 or 15 it is the
// depth of the outline in headPath, so a change of shape there needs the same change here.
double TLArrowHead::headMiter(double w, double k) const
{
    const double d = lengthD(w, k);
    const double e = d + k;
    // thin lines need no room behind an open tip
    const double p = w * k >= 1.35 ? w * k : 0;
    switch (m_kind) {
    case 1:
        return 0.5 * p;
    case 2:
    case 10:
    case 41:
    case 42:
    case 44:
        return e;
    case 4:
    case 6:
    case 9:
    case 13:
    case 18:
    case 19:
    case 20:
    case 21:
    case 26:
    case 27:
    case 28:
    case 35:
    case 36:
        return 2 * d;
    case 5:
    case 12:
        return 1.732 * d * 2 - d - d;
    case 8:
        return 2 * p;
    case 11:
        return 1.732 * d;
    case 14:
        return 1.464 * e;
    case 15:
    case 46:
    case 47:
        return 3.464 * d;
    case 16:
        return 2 * (1.3 * d);
    case 17:
        return 2.6 * d + 1.3 * d;
    case 22:
    case 30:
        return 0.9 * d * 1.732 * 2;
    // Bars and slashes take up no length here, unlike in curveMiter.
    case 23:
    case 24:
    case 25:
    case 39:
    case 40:
        return 0;
    case 29:
        return 0.2 * p + 5.464 * d;
    case 31:
        return 3 * (0.9 * d);
    case 37:
    case 38:
        return 4 * d;
    case 43:
        return d;
    case 45:
        return 2 * e;
    case 48:
        return 0.5 * p + d;
    case 49:
        return 2.5 * d;
    // With k 1, a line of width 2 gives 2 here and one of width 1 gives 0, by the 1.35 limit
    // above.
    default: // 0, 3, 7, 32, 33, 34 and undefined kinds
        return p;
    }
}

// For the kinds with bars this is the distance to the last one: d for 23, 3d for 25 and 26, 5d for
// 28. Kinds without a case get the scaled line width.
double TLArrowHead::curveMiter(double w, double k) const
{
    const double d = lengthD(w, k);
    switch (m_kind) {
    case 1:
        return d + k;
    case 3:
    case 7:
    case 24:
    case 39:
    case 40:
        return 2 * d;
    case 8:
    case 25:
    case 26:
    case 32:
        return 3 * d;
    case 23:
        return d;
    case 27:
        return 4 * d;
    case 28:
        return 5 * d;
    case 33:
        return 3.464 * d;
    case 34:
        return 3 * 1.732 * d;
    default:
        return w * k;
    }
}

// Each kind listed here has its own length in curveMiter; one added only here would get the
// default w * k there.
bool TLArrowHead::curveSpecial() const
{
    switch (m_kind) {
    case 1:
    case 3:
    case 7:
    case 8:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 32:
    case 33:
    case 34:
    case 39:
    case 40:
        return true;
    default:
        return false;
    }
}

// Uses the same growth as lengthD but without the scale k. For size 2.5 and w 4, a is 5: kind 1
// gives 7, kind 14 gives 7.5, kind 16 gives 3.75 and a kind without a case gives 6.
double TLArrowHead::updateSize(double w) const
{
    const double a = w > 1 ? m_size * std::sqrt(w) : m_size;
    switch (m_kind) {
    case 0:
        return 0;
    case 1:
    case 2:
    case 10:
    case 41:
    case 42:
    case 44:
    case 45:
        return a + 2;
    case 14:
    case 48:
        return 1.5 * a;
    case 15:
    case 34:
        return 1.732 * a;
    case 16:
    case 17:
        return 0.75 * a;
    default:
        return a + 1;
    }
}
