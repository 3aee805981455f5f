// Painting of TLPaint: brushes for a bounding rectangle, and filling paths.
#include "format/tlpaint.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace {

// A pattern tile larger than this is refused rather than allocated.
const int kMaxTileSide = 16384;

// Fill code asks for fixed stop numbers, while the list may hold none or one; a number past the
// end gives the fallback. The index must not be negative.
QColor shownColor(const TLPaint::ColorStops &stops, int i, const QColor &fallback)
{
    return i < stops.size() ? stops.at(i).second.m_color : fallback;
}

QLinearGradient linearGradient(const QPointF &from, const QPointF &to, const QGradientStops &stops)
{
    QLinearGradient g(from, to);
    g.setStops(stops);
    return g;
}

} // namespace

// Appends to out without clearing it, so callers pass a fresh list. Stops at 0.25 and 0.75 become
// four: 0, 0.25, 0.75 and 1, the added ends repeating the colour of their neighbour. With no
// stops, out stays as it was.
void TLPaint::toGradientStops(const ColorStops &stops, QGradientStops &out)
{
    if (stops.isEmpty())
        return;
    // The toolkit refuses offsets outside 0..1 (and drops the stop), so the
    // stops handed over are kept in range.
    const auto inRange = [](double v) { return std::isnan(v) ? 0.0 : qBound(0.0, v, 1.0); };
    if (stops.first().first > 0.0f)
        out.append(QGradientStop(0.0, stops.first().second.m_color));
    // Starting at 0 means that a first stop at 0 also counts as equal and moves to 0.001. Stops 0,
    // 0.5, 0.5, 1 are handed over as 0.001, 0.5, 0.501, 1.
    float previous = 0.0f;
    for (const ColorStop &stop : stops) {
        float o = stop.first;
        // equal offsets would let the later stop hide the earlier one
        if (std::fabs(o - previous) < 0.0001f)
            o = previous + 0.001f;
        // Keeps the offset as stored, not the nudged one, so a shift is not carried into the next
        // comparison.
        previous = stop.first;
        out.append(QGradientStop(inRange(o), stop.second.m_color));
    }
    if (stops.last().first < 1.0f)
        out.append(QGradientStop(1.0, stops.last().second.m_color));
}

// Sets a circular gradient that spreads from the focus, given in percent of the rectangle. With
// fewer than two stops the caller's brush is left alone.
void TLPaint::getRadialGradientBrush(QBrush &brush, QRectF rect, const QTransform *transform) const
{
    if (m_stops.size() < 2)
        return;
    const double w = rect.width();
    const double h = rect.height();
    const double fx = m_focusX * 0.01;
    const double fy = m_focusY * 0.01;
    const double diagonal = std::sqrt(w * w + h * h);
    const auto atEdge = [](qint16 v) { return v == 0 || v == 100; };
    // The circle must reach the corner farthest from the focus. For 300 x 400 the diagonal is 500:
    // a corner focus needs all of it, the middle 250. A focus at 50, 0 gets 250 + 200 = 450, which
    // covers the farthest corner at about 427, as half the diagonal plus the offset from the
    // middle is never shorter than that distance.
    double radius;
    if (atEdge(m_focusX) && atEdge(m_focusY))
        radius = diagonal;
    else if (m_focusX == 50 && m_focusY == 50)
        radius = diagonal / 2.0;
    else
        radius = diagonal / 2.0 + std::sqrt(std::pow((fy - 0.5) * h, 2) + std::pow((fx - 0.5) * w, 2));
    const QPointF centre(rect.x() + fx * w, rect.y() + fy * h);
    // Centre and focal point coincide and the focal radius is 0, so the first colour starts in a
    // single point.
    QRadialGradient g(centre, radius, centre, 0.0);
    QGradientStops stops;
    toGradientStops(m_stops, stops);
    g.setStops(stops);
    // The assignment replaces the whole brush, its transform included, so the transform has to be
    // set after it.
    brush = QBrush(g);
    if (transform)
        brush.setTransform(*transform);
}

// Changes the caller's brush in place, and some cases return without touching it: a gradient with
// too few stops, or a hatch code that names no pattern. Callers should pass a default QBrush,
// which paints nothing, as fillPath does.
void TLPaint::getBrush(QBrush &brush, QRectF rect, const QTransform *transform, unsigned int) const
{
    // Zero and negative sizes are raised too, so a gradient axis has some length. rect is a copy,
    // so the caller's stays unchanged.
    if (rect.width() < 1.0)
        rect.setWidth(1.0);
    if (rect.height() < 1.0)
        rect.setHeight(1.0);

    switch (m_type) {
    case NoFill:
        brush.setStyle(Qt::NoBrush);
        return;
    case SolidFill:
        brush.setStyle(Qt::SolidPattern);
        if (!m_stops.isEmpty())
            brush.setColor(m_stops.first().second.m_color);
        return;
    case LinearFill: {
        // without stops the toolkit would invent a black-to-white gradient
        if (m_stops.isEmpty())
            return;
        const double w = rect.width();
        const double h = rect.height();
        const QPointF centre = rect.center();
        // The corners are taken relative to the middle of the rectangle, so that the rotations
        // below turn about that point.
        const double l = -w / 2.0;
        const double t = -h / 2.0;
        // The corner choice reads the angle as unsigned, so -45 picks the
        // corners of 315 and, rotated by -45, runs the same way.
        const quint16 d = static_cast<quint16>(m_direction);
        const double angle = m_direction;
        // start and end at the corners the axis leaves and enters by
        QPointF s, e;
        // With y growing downwards a positive angle turns clockwise: 0 runs left to right, 90 top
        // to bottom.
        if (d <= 90) {
            s = QPointF(l, t);
            e = QPointF(l + w, t + h);
        } else if (d <= 180) {
            s = QPointF(l + w, t);
            e = QPointF(l, t + h);
        } else if (d <= 270) {
            s = QPointF(l + w, t + h);
            e = QPointF(l, t);
        } else {
            s = QPointF(l, t + h);
            e = QPointF(l + w, t);
        }
        // Turning back by the angle lays the gradient axis on the x axis, so keeping x and
        // dropping y projects a corner onto it. For 200 x 100 at 90 degrees the corners (-100,
        // -50) and (100, 50) give -50 and 50.
        const QTransform back = QTransform().rotate(-angle);
        const QPointF s0(back.map(s).x(), 0.0);
        const QPointF e0(back.map(e).x(), 0.0);
        QTransform place;
        // Qt applies the later call to the points first, so they are rotated about the origin and
        // then moved to the centre. In the example above the line ends up running from the middle
        // of the top edge to the middle of the bottom edge.
        place.translate(centre.x(), centre.y());
        place.rotate(angle);
        QGradientStops stops;
        toGradientStops(m_stops, stops);
        brush = QBrush(linearGradient(place.map(s0), place.map(e0), stops));
        if (transform)
            brush.setTransform(*transform);
        return;
    }
    case RadialFill:
    case RectangleFill:
        getRadialGradientBrush(brush, rect, transform);
        return;
    case HatchFill: {
        // Codes 1 to 14 are the values of Qt::BrushStyle from SolidPattern to DiagCrossPattern, so
        // they can be cast. Codes from 101 index s_patterns, 101 being entry 0. Other codes leave
        // the brush alone.
        const int style = m_hatchStyle;
        if (style >= 1 && style <= 14) {
            brush.setStyle(static_cast<Qt::BrushStyle>(style));
            if (!m_stops.isEmpty())
                brush.setColor(m_stops.first().second.m_color);
            if (transform)
                brush.setTransform(*transform);
        } else if (style >= 101 && style - 101 < s_patterns.size()) {
            const Pattern &pattern = s_patterns.at(style - 101);
            if (pattern.m_width <= 0 || pattern.m_height <= 0 || pattern.m_width > kMaxTileSide
                || pattern.m_height > kMaxTileSide)
                return;
            // The colours are painted into the tile itself, the first stop for the pattern and the
            // second for its ground, so the brush needs no colour of its own.
            const QColor fore = shownColor(m_stops, 0, Qt::black);
            const QColor back = shownColor(m_stops, 1, Qt::transparent);
            QImage tile(pattern.m_width, pattern.m_height, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and a transparent or translucent ground would
            // let them show.
            tile.fill(Qt::transparent);
            {
                // The painter lives in its own block so that it has finished with the tile before
                // the brush takes the image.
                QPainter p(&tile);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.fillRect(QRectF(0, 0, pattern.m_width, pattern.m_height), back);
                QPainterPath outline;
                pattern.m_path.toPainterPath(outline);
                // Mode 1 fills the outline, mode 2 only strokes it, and other values do both.
                if (pattern.m_mode == 1) {
                    p.fillPath(outline, QBrush(fore));
                } else if (pattern.m_mode == 2) {
                    p.strokePath(outline, QPen(fore));
                } else {
                    p.setBrush(QBrush(fore));
                    p.setPen(QPen(fore));
                    p.drawPath(outline);
                }
            }
            brush = QBrush(tile);
            if (transform)
                brush.setTransform(*transform);
        }
        return;
    }
    default:
        return;
    }
}

// The path decides which pixels are painted, and rect decides how far the gradient stretches. The
// transform goes to the brush or to the pieces painted inside, while the path itself is used as
// given.
void TLPaint::fillPath(QPainterPath &path, QPainter &painter, QRectF rect, QTransform *transform) const
{
    switch (m_type) {
    case SolidFill:
        painter.fillPath(path, QBrush(shownColor(m_stops, 0, Qt::black)));
        break;
    case LinearFill: {
        QBrush brush;
        getBrush(brush, rect, transform);
        painter.fillPath(path, brush);
        break;
    }
    case RadialFill: {
        QBrush brush;
        getRadialGradientBrush(brush, rect, transform);
        painter.fillPath(path, brush);
        break;
    }
    case RectangleFill:
        rectFillPath(path, painter, rect, transform);
        break;
    // Qt's own patterns leave the gaps between their lines unpainted, so the second stop's colour
    // goes down first and shows through.
    case HatchFill: {
        // custom tiles carry their own back colour
        if (m_stops.size() >= 2 && m_hatchStyle <= 99)
            painter.fillPath(path, QBrush(m_stops.at(1).second.m_color));
        QBrush brush;
        getBrush(brush, rect, transform);
        painter.fillPath(path, brush);
        break;
    }
    default:
        break;
    }
}

void TLPaint::fillPath(TLPaintOutline &path, QPainter &painter, QRectF rect, QTransform *transform) const
{
    if (m_type == NoFill)
        return;
    QPainterPath p;
    path.toPainterPath(p);
    fillPath(p, painter, rect, transform);
}

// The rectangle serves both as the shape and as the extent of the gradient.
void TLPaint::fillRect(QRectF rect, QPainter &painter, QTransform *transform) const
{
    if (m_type == NoFill)
        return;
    QPainterPath p;
    p.addRect(rect);
    fillPath(p, painter, rect, transform);
}

// Builds the rectangular gradient from triangles, each with its own linear gradient, and lets the
// clip cut them to the path.
void TLPaint::rectFillPath(QPainterPath &path, QPainter &painter, QRectF rect, QTransform *transform) const
{
    if (m_stops.isEmpty())
        return;
    // The clip and the pen set by seam belong to the caller's painter, so the state is saved here
    // and restored at the end. Returning in between would leave the clip in force.
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setClipping(true);

    QGradientStops stops;
    toGradientStops(m_stops, stops);

    const double x = rect.x();
    const double y = rect.y();
    const double r = rect.right();
    const double b = rect.bottom();

    // from and to are in the coordinates of rect. The triangle is mapped directly and the gradient
    // through the brush, so both move together.
    const auto piece = [&](const QPolygonF &triangle, const QPointF &from, const QPointF &to) {
        QPainterPath p;
        p.addPolygon(transform ? transform->map(triangle) : triangle);
        p.closeSubpath();
        QBrush brush(linearGradient(from, to, stops));
        if (transform)
            brush.setTransform(*transform);
        painter.fillPath(p, brush);
    };
    // Antialiased triangle edges leave a faint line where two pieces meet.
    const auto seam = [&](QPointF p1, QPointF p2, const QPointF &from, const QPointF &to) {
        QBrush brush(linearGradient(from, to, stops));
        if (transform) {
            p1 = transform->map(p1);
            p2 = transform->map(p2);
            brush.setTransform(*transform);
        }
        painter.setPen(QPen(brush, 2.0));
        painter.drawLine(p1, p2);
    };
    const QPointF tl(x, y), tr(r, y), br(r, b), bl(x, b);

    // The four listed cases start the colours in one corner: 0 bottom right, 1 bottom left, 3 top
    // right, 4 top left. Two triangles suffice there, and their colours agree along the shared
    // diagonal. The seam must follow the pieces, or they would paint over it.
    switch (radialIndex()) {
    case 0:
        piece(QPolygonF({ tl, tr, br }), bl, tl);
        piece(QPolygonF({ tl, bl, br }), br, bl);
        seam(tl, br, br, bl);
        break;
    case 1:
        piece(QPolygonF({ tl, tr, bl }), bl, tl);
        piece(QPolygonF({ tr, br, bl }), bl, br);
        seam(bl, tr, bl, br);
        break;
    case 3:
        piece(QPolygonF({ tl, tr, bl }), tr, tl);
        piece(QPolygonF({ tr, br, bl }), tl, bl);
        seam(bl, tr, tl, bl);
        break;
    case 4:
        piece(QPolygonF({ tl, tr, br }), tl, tr);
        piece(QPolygonF({ tl, br, bl }), tl, bl);
        seam(tl, br, tl, bl);
        break;
    default: {
        // For a focus elsewhere, four triangles meet at it, each running from the focus to its own
        // side. In a 200 x 100 rectangle at 0, 0 with focus 50, 50 the top piece runs from y 50 to
        // 0.
        const QPointF f(x + rect.width() * m_focusX * 0.01, y + rect.height() * m_focusY * 0.01);
        piece(QPolygonF({ tl, tr, f }), QPointF(x, f.y()), tl);
        piece(QPolygonF({ tr, br, f }), QPointF(f.x(), y), tr);
        piece(QPolygonF({ br, bl, f }), QPointF(x, f.y()), bl);
        piece(QPolygonF({ tl, bl, f }), QPointF(f.x(), y), tl);
        // On a line from the focus to a corner both neighbours show the same colour, so the
        // vertical gradient of the top or bottom piece serves for all four seams.
        seam(f, tl, QPointF(x, f.y()), tl);
        seam(f, tr, QPointF(x, f.y()), tl);
        seam(f, bl, QPointF(x, f.y()), bl);
        seam(f, br, QPointF(x, f.y()), bl);
        break;
    }
    }
    painter.restore();
}
