/*
 * Holds the look of a line (fill, width, cap, dash and a head for each end), draws paths with it
 * and stores it as XML or in a binary stream. Drawing finds the head positions on the untouched
 * path while a copy of its elements is shortened to make room, then strokes the copy and puts the
 * heads on top. The same placement, without the shortening, adds head outlines to a path. Reading
 * a stream replaces the whole format at once, whereas parsing XML changes the members one after
 * another.
 */
#include "format/tllineformat.h"

#include <QDataStream>
#include <QDomElement>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {

const double kDegPerRad = 57.29577951308232;

using Elements = QVector<TLPath::TLElement>;

// One head's position on the line; placeTransform() uses it to move an outline built with its tip
// at the origin.
struct HeadPlace
{
    QPointF tip;
    double angle; // degrees, the direction the head points in
};

QPointF pointOf(const TLPath::TLElement &e) { return QPointF(e.x, e.y); }

void setPoint(TLPath::TLElement &e, const QPointF &p)
{
    e.x = p.x();
    e.y = p.y();
}

double distance(const QPointF &a, const QPointF &b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// With y downward a positive angle turns clockwise on screen, the same sense as
// QTransform::rotate: from (0, 0) to (0, 5) gives 90.
double degreesOf(const QPointF &from, const QPointF &to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x()) * kDegPerRad;
}

// Both coordinates at zero mean that no tip is recorded.
bool hasTip(const TLPath::TLElement &e) { return e.tipX != 0 || e.tipY != 0; }

QPointF lerp(const QPointF &a, const QPointF &b, double t) { return a + (b - a) * t; }

// The parameter at which a cubic is `length` away from its end `fromEnd`, or from its start;
// 1 (or 0) when the whole curve lies within that distance.
double cubicCutAt(const QPointF c[4], double length, bool fromEnd)
{
    const auto pointAt = [&](double t) {
        const QPointF a = lerp(c[0], c[1], t), b = lerp(c[1], c[2], t), d = lerp(c[2], c[3], t);
        return lerp(lerp(a, b, t), lerp(b, d, t), t);
    };
    const QPointF anchor = fromEnd ? c[3] : c[0];
    const QPointF other = fromEnd ? c[0] : c[3];
    // Only the opposite end point is measured. The returned parameter then makes keepCubicPart()
    // collapse the curve onto that point.
    if (distance(anchor, other) <= length)
        return fromEnd ? 0 : 1;
    double near = fromEnd ? 1 : 0;
    double far = fromEnd ? 0 : 1;
    // Bisection: near stays on the anchor's side of the limit and far at or beyond it. The
    // distance is the straight one to the anchor, not the length along the curve, and 48 halvings
    // bring the parameter close to the precision of a double.
    for (int i = 0; i < 48; ++i) {
        const double mid = (near + far) / 2;
        if (distance(pointAt(mid), anchor) < length)
            near = mid;
        else
            far = mid;
    }
    return (near + far) / 2;
}

// Splits a cubic at t (de Casteljau) and keeps the part before it (keepStart) or after it.
void keepCubicPart(QPointF c[4], double t, bool keepStart)
{
    const QPointF p01 = lerp(c[0], c[1], t), p12 = lerp(c[1], c[2], t), p23 = lerp(c[2], c[3], t);
    const QPointF p012 = lerp(p01, p12, t), p123 = lerp(p12, p23, t);
    const QPointF mid = lerp(p012, p123, t);
    // One end is left as it is: c[0] when the start is kept, c[3] otherwise.
    if (keepStart) {
        c[1] = p01;
        c[2] = p012;
        c[3] = mid;
    } else {
        c[0] = mid;
        c[1] = p123;
        c[2] = p23;
    }
}

// Cuts a head's room off the start of the subpath first..last: the head's tip stays at
// the line's true end and the line stops where the head's body begins, so a wide line does
// not show past the tip.
void cutStart(Elements &els, int first, int last, double length)
{
    // A lone element has no segment to shorten, and the negated test turns away a not-a-number
    // length as well as zero and negative ones.
    if (first + 1 > last || !(length > 0))
        return;
    TLPath::TLElement &next = els[first + 1];
    if (next.type == TLPath::LineToElement) {
        const QPointF p0 = pointOf(els.at(first)), p1 = pointOf(next);
        const double l = distance(p0, p1);
        // From (0, 0) to (10, 0) a length of 3 moves the start to (3, 0), and 12 collapses the
        // segment onto (10, 0). A segment of zero length takes the first branch too, so there is
        // no division by zero.
        setPoint(els[first], l <= length ? p1 : lerp(p0, p1, length / l));
    } else if (next.type == TLPath::CurveToElement && first + 3 <= last) {
        QPointF c[4] = { pointOf(els.at(first)), pointOf(els.at(first + 1)), pointOf(els.at(first + 2)),
            pointOf(els.at(first + 3)) };
        keepCubicPart(c, cubicCutAt(c, length, false), false);
        // The fourth point stays, as the next segment starts from it.
        for (int i = 0; i < 3; ++i)
            setPoint(els[first + i], c[i]);
    }
}

// The counterpart of cutStart() for the last segment; the subpath keeps its number of elements.
void cutEnd(Elements &els, int first, int last, double length)
{
    if (last - 1 < first || !(length > 0))
        return;
    // at() does not detach the vector but the writes through els[] may, so everything needed from
    // end is copied out before the first write.
    const TLPath::TLElement &end = els.at(last);
    if (end.type == TLPath::LineToElement) {
        const QPointF p0 = pointOf(els.at(last - 1)), p1 = pointOf(end);
        const double l = distance(p0, p1);
        setPoint(els[last], l <= length ? p0 : lerp(p1, p0, length / l));
    } else if (end.type == TLPath::CurveToDataElement && last - 4 >= first
        && els.at(last - 2).type == TLPath::CurveToDataElement && els.at(last - 3).type == TLPath::CurveToElement) {
        // A curve's start is the point of the element before it, here last - 4.
        QPointF c[4]
            = { pointOf(els.at(last - 4)), pointOf(els.at(last - 3)), pointOf(els.at(last - 2)), pointOf(end) };
        keepCubicPart(c, cubicCutAt(c, length, true), true);
        // Begins at 1 because point 0 also ends the preceding segment.
        for (int i = 1; i < 4; ++i)
            setPoint(els[last - 4 + i], c[i]);
    }
}

// Where the heads at the starts (atStart) or ends of the open subpaths go. A head that takes
// room along the line (miter not 0) sits on the tip its end element records when the caller
// cut the line back already; otherwise the end point is the tip and, when `cut` is given, the
// line there is cut back by the miter.
QVector<HeadPlace> headPlaces(const TLPath &path, bool atStart, double miter, Elements *cut)
{
    QVector<HeadPlace> places;
    QPointF a, b;
    int pos = 0;
    const int n = path.elementCount();
    while (pos < n) {
        const int before = pos;
        int first = -1;
        int last = -1;
        if (atStart) {
            first = path.getOpenedStart(a, b, pos);
            // The start scan is taken to leave pos just past the subpath it found.
            last = pos - 1;
        } else {
            last = path.getOpenedEnd(a, b, pos, first);
        }
        if (first < 0 || last < 0)
            break;
        if (last > first) { // a lone move has no direction
            const TLPath::TLElement &end = path.elementAt(atStart ? first : last);
            HeadPlace h;
            if (miter != 0 && hasTip(end)) {
                h.tip = QPointF(end.tipX, end.tipY);
                // The line was shortened earlier, so the direction runs from its present end to
                // the recorded tip and nothing more is cut.
                h.angle = degreesOf(pointOf(end), h.tip);
            } else {
                h.tip = pointOf(end);
                // the chord of a straight end, the curve's own direction at a curved one; taken
                // from the subpath found, not from where the scan began
                h.angle = path.getTangent(first, atStart);
                // Half a turn, with the sign chosen so that an angle within -180..180 stays there:
                // 30 becomes -150 and -30 becomes 150.
                if (atStart) // point away from the line
                    h.angle += h.angle < 0 ? 180 : -180;
                // Indices found in path also hold for the copy, since cutting moves points but
                // does not add or remove elements.
                if (miter != 0 && cut) {
                    if (atStart)
                        cutStart(*cut, first, last, miter);
                    else
                        cutEnd(*cut, first, last, miter);
                }
            }
            places.append(h);
        }
        // A scan that has not moved on would find the same subpath for ever.
        if (pos <= before)
            break;
    }
    return places;
}

// QTransform applies the later call to the points first, so the head turns about its tip at the
// origin and is then moved into place. Swapping the two calls would swing the position around the
// origin.
QTransform placeTransform(const HeadPlace &place)
{
    QTransform t;
    t.translate(place.tip.x(), place.tip.y());
    t.rotate(place.angle);
    return t;
}

Qt::PenCapStyle capStyle(qint32 cap)
{
    // a damaged stream may carry any number; the toolkit knows only these three
    switch (cap) {
    case Qt::SquareCap:
        return Qt::SquareCap;
    case Qt::RoundCap:
        return Qt::RoundCap;
    default:
        return Qt::FlatCap;
    }
}

// A kind that a 16-bit field cannot hold names no head (cut to 16 bits it could name one).
qint16 headKindFrom(qint64 kind)
{
    // For example, 65537 would become 1 when cut to 16 bits; here it gives 0.
    if (kind < std::numeric_limits<qint16>::min() || kind > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(kind);
}

// Pen widths in whole pixels; a damaged width must not overflow the conversion.
int pixelWidth(double width, bool rounded)
{
    // Catches not-a-number as well as zero and negative widths. QPen draws a width of 0 as a
    // one-pixel cosmetic line.
    if (!(width > 0))
        return 0;
    // 2.5 becomes 3 when rounded and 2 when truncated.
    const double w = rounded ? std::floor(width + 0.5) : std::trunc(width);
    return w > 1e6 ? 1000000 : static_cast<int>(w);
}

QString numberText(double v) { return QString(QStringLiteral("%1")).arg(v); }

void saveHead(QDomElement &parent, const QString &name, const TLArrowHead &head)
{
    QDomElement e = parent.ownerDocument().createElement(name);
    parent.appendChild(e);
    // A negative kind is written as 0, which parseHead() reads as no head.
    e.setAttribute(QStringLiteral("ID"), QString::number(head.m_kind < 0 ? 0 : head.m_kind));
    e.setAttribute(QStringLiteral("Size"), head.m_size);
}

void parseHead(const QDomElement &e, TLArrowHead &head)
{
    if (e.isNull())
        return;
    // A missing or unreadable ID gives 0, so the head is removed. The 64-bit type lets
    // headKindFrom() see a large number before it is narrowed.
    const qint64 kind = e.attribute(QStringLiteral("ID")).toLongLong(nullptr, 10);
    head.m_kind = kind < 1 ? 0 : headKindFrom(kind);
    const float size = e.attribute(QStringLiteral("Size")).toFloat();
    // an absent size reads as 0; a negative or endless one keeps the size
    if (size >= 0 && std::isfinite(size))
        head.m_size = size;
}

} // namespace

TLLineFormat::TLLineFormat() { clear(); }

TLLineFormat::TLLineFormat(const TLLineFormat &other) { assign(other); }

TLLineFormat &TLLineFormat::operator=(const TLLineFormat &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TLLineFormat::~TLLineFormat() = default;

// The defaults that a damaged stream also falls back to: a solid black line of width 1 with flat
// caps.
void TLLineFormat::clear()
{
    TLColor black = TLColor::defaultColor();
    black.setColor(QColor(0, 0, 0));
    m_fill.setSolidColor(black);
    m_width = 1.0f;
    m_rounding = 0.0f;
    m_cap = 0;
    m_dash = TLLineDash();
    m_head.clear();
    m_tail.clear();
}

// clear() runs before anything is copied, so other must not be this same object; operator= checks
// for that.
void TLLineFormat::assign(const TLLineFormat &other)
{
    clear();
    m_fill.assign(other.m_fill);
    m_width = other.m_width;
    m_rounding = other.m_rounding;
    m_cap = other.m_cap;
    m_dash = other.m_dash;
    m_head = other.m_head;
    m_tail = other.m_tail;
}

// A set bit keeps this line's own value and a clear one takes it from other; for width, dash and
// heads either of two bits is enough to keep it. Mask 0 copies all five groups, while 0x20 keeps
// just the width. The fill is left alone whatever the mask.
void TLLineFormat::assignLineFromMask(const TLLineFormat &other, unsigned int mask)
{
    if (!(mask & (0x20 | 0x1000)))
        m_width = other.m_width;
    if (!(mask & 0x100))
        m_cap = other.m_cap;
    if (!(mask & 0x200))
        m_rounding = other.m_rounding;
    if (!(mask & (0x40 | 0x20000)))
        m_dash = other.m_dash;
    if (!(mask & (0x80 | 0x10000))) {
        m_head = other.m_head;
        m_tail = other.m_tail;
    }
}

// inTheme changes how the fills are compared and nothing else.
bool TLLineFormat::compare(const TLLineFormat &other, bool inTheme) const
{
    if (!qFuzzyCompare(m_width, other.m_width) || m_cap != other.m_cap)
        return false;
    // qFuzzyCompare works relative to the smaller value, so a rounding of 0 equals nothing but 0.
    if (!qFuzzyCompare(m_rounding, other.m_rounding) || m_dash != other.m_dash)
        return false;
    if (m_head != other.m_head || m_tail != other.m_tail)
        return false;
    return inTheme ? m_fill.isSameInTheme(other.m_fill) : m_fill == other.m_fill;
}

bool TLLineFormat::operator==(const TLLineFormat &other) const { return compare(other, false); }

bool TLLineFormat::isSameInTheme(const TLLineFormat &other) const { return compare(other, true); }

// Changes the pen passed in instead of building a new one: a dash kind below 2 leaves the style
// the caller set. The width is used unscaled and may be fractional, unlike in drawPath().
void TLLineFormat::getPenNoHead(QPen &pen, QRectF rect, QTransform *transform) const
{
    if (m_fill.m_type == TLPaint::NoFill) {
        pen.setStyle(Qt::NoPen);
        return;
    }
    if (m_dash.m_kind >= 2)
        m_dash.applyToPen(pen);
    if (m_fill.m_type == TLPaint::SolidFill) {
        pen.setColor(m_fill.getColorAt(0).m_color);
    } else {
        QBrush brush;
        m_fill.getBrush(brush, rect, transform, 0);
        pen.setBrush(brush);
    }
    pen.setWidthF(qMax(0.0, static_cast<double>(m_width)));
    pen.setCapStyle(capStyle(m_cap));
    pen.setJoinStyle(Qt::RoundJoin);
}

// scale turns the line width into pixels for the pen, while headScale goes into the geometry of
// the heads. rect and transform matter only for a fill that is not solid.
void TLLineFormat::drawPath(TLPath &path, QPainter &painter, QRectF rect, double scale, double headScale,
    QTransform *transform, bool bevel) const
{
    if (m_fill.m_type == TLPaint::NoFill)
        return;
    const double m1 = m_head.m_kind != 0 ? m_head.headMiter(m_width, headScale) : 0;
    const double m2 = m_tail.m_kind != 0 ? m_tail.headMiter(m_width, headScale) : 0;

    // Only this copy is cut, so both searches below see the original ends and directions. A line
    // from 0 to 10 without recorded tips, with miters 3 and 2, is stroked from 3 to 8 while the
    // tips stay at 0 and 10.
    Elements line = path.elements();
    QVector<HeadPlace> starts, ends;
    if (m_head.m_kind != 0)
        starts = headPlaces(path, true, m1, &line);
    if (m_tail.m_kind != 0)
        ends = headPlaces(path, false, m2, &line);

    QPen pen;
    pen.setCapStyle(capStyle(m_cap));
    pen.setJoinStyle(bevel ? Qt::BevelJoin : Qt::RoundJoin);
    pen.setWidth(pixelWidth(m_width * scale, true));
    if (m_dash.m_kind >= 2)
        m_dash.applyToPen(pen);
    // Kept apart from the pen because solid heads are filled with it later.
    QBrush brush;
    if (m_fill.m_type == TLPaint::SolidFill) {
        const QColor colour = m_fill.getColorAt(0).m_color;
        pen.setColor(colour);
        brush = QBrush(colour);
    } else {
        m_fill.getBrush(brush, rect, transform, 0);
        pen.setBrush(brush);
    }

    painter.save();
    // the line's outline is stroked, never filled
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    QPainterPath outline;
    TLPath::elementsToPainterPath(line, outline);
    painter.drawPath(outline);

    // Heads get a solid pen, otherwise the line's dashes would break up their outlines.
    if (m_head.m_kind != 0 || m_tail.m_kind != 0) {
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::RoundCap);
        pen.setStyle(Qt::SolidLine);
    }
    // The lambda shares pen by reference, so the join and width set for one head are still there
    // for the next.
    const auto drawHeads = [&](const TLArrowHead &head, const QVector<HeadPlace> &places) {
        for (const HeadPlace &place : places) {
            QPainterPath shape;
            bool stroked = true;
            head.headPath(shape, stroked, m_width, headScale);
            // The outline comes in head coordinates and is moved to its end of the line here.
            shape = placeTransform(place).map(shape);
            if (stroked) {
                pen.setJoinStyle(Qt::RoundJoin);
                // Truncated where the line itself is rounded: at a scaled width of 2.5 the line is
                // 3 pixels wide and this outline 2.
                pen.setWidth(pixelWidth(m_width * scale, false));
                painter.setPen(pen);
                painter.drawPath(shape);
            } else {
                // A solid head gets its shape from the fill; the pen adds a thin edge of one
                // pixel.
                pen.setWidth(1);
                painter.setPen(pen);
                painter.fillPath(shape, brush);
                painter.drawPath(shape);
            }
        }
    };
    drawHeads(m_head, starts);
    if (m_tail.m_kind != 0) {
        // A stroked head at the start leaves a round join in the shared pen, so the miter join is
        // set again before the tail.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        drawHeads(m_tail, ends);
    }
    painter.restore();
}

void TLLineFormat::drawLine(
    QPainter &painter, QPointF from, QPointF to, QRectF rect, double scale, QTransform *transform) const
{
    TLPath path;
    path.moveTo(from);
    path.lineTo(to);
    drawPath(path, painter, rect, scale, scale, transform, false);
}

// rect is both the outline to draw and the area handed to the fill.
void TLLineFormat::drawRect(QRectF rect, QPainter &painter, double scale, QTransform *transform) const
{
    TLPath path;
    path.addRect(rect);
    drawPath(path, painter, rect, scale, scale, transform, false);
}

// Appends the head outlines to the path itself and leaves its line at full length, as no element
// list is passed for cutting.
void TLLineFormat::addHeadPath(TLPath &path, double scale) const
{
    if (m_head.m_kind == 0 && m_tail.m_kind == 0)
        return;
    // Gathered apart from path, so that the search for the tail does not run over outlines just
    // added for the head.
    TLPath collected;
    const auto collect = [&](const TLArrowHead &head, bool atStart) {
        if (head.m_kind == 0)
            return;
        // Nothing is cut with it here, but headPlaces() uses a recorded tip only when the miter is
        // not 0.
        const double miter = head.headMiter(m_width, scale);
        for (const HeadPlace &place : headPlaces(path, atStart, miter, nullptr)) {
            QPainterPath shape;
            bool stroked = true;
            head.headPath(shape, stroked, m_width, scale);
            TLPath outline;
            outline.fromPainterPath(placeTransform(place).map(shape));
            collected.addPath(outline, false);
        }
    };
    collect(m_head, true);
    collect(m_tail, false);
    path.addPath(collected, false);
}

// The room needed across the line: its width plus the larger head extent. Width 2 with extents 6
// and 9 gives 11; kinds below 1 add nothing.
double TLLineFormat::lineFormatWidth() const
{
    double h = m_head.m_kind >= 1 ? m_head.updateSize(m_width) : 0;
    if (m_tail.m_kind >= 1)
        h = std::max(h, m_tail.updateSize(m_width));
    return m_width + h;
}

void TLLineFormat::saveTo(QDomElement &parent) const
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElement(QStringLiteral("LineFormat"));
    parent.appendChild(e);
    // A line without fill leaves an empty LineFormat element; its width, dash and heads are not
    // written.
    if (m_fill.m_type == TLPaint::NoFill)
        return;
    const auto child = [&](const QString &name, const QString &attribute, const QString &value) {
        QDomElement c = doc.createElement(name);
        e.appendChild(c);
        c.setAttribute(attribute, value);
    };
    // The width is written each time, while a flat cap, zero rounding, dash kinds 0 and 1 and
    // absent heads are left out. A reader therefore has to start from the defaults to get the same
    // line back.
    child(QStringLiteral("LineWeight"), QStringLiteral("V"), numberText(m_width));
    if (m_cap == Qt::SquareCap)
        child(QStringLiteral("LineCap"), QStringLiteral("V"), QStringLiteral("Square"));
    else if (m_cap == Qt::RoundCap)
        child(QStringLiteral("LineCap"), QStringLiteral("V"), QStringLiteral("Round"));
    if (m_rounding > 0)
        child(QStringLiteral("Rounding"), QStringLiteral("V"), numberText(m_rounding));
    if (m_dash.m_kind >= 2)
        child(QStringLiteral("LinePattern"), QStringLiteral("ID"), QString::number(m_dash.m_kind));
    if (m_head.m_kind != 0)
        saveHead(e, QStringLiteral("BeginArrow"), m_head);
    if (m_tail.m_kind != 0)
        saveHead(e, QStringLiteral("EndArrow"), m_tail);
    m_fill.saveTo(e, QStringLiteral("LineFill"));
}

// Children that are absent leave their members as they were, except the fill, which is cleared
// first. The result is false just for a null element, and then nothing has changed.
bool TLLineFormat::parse(const QDomElement &element)
{
    if (element.isNull())
        return false;
    m_fill.clear();
    // A missing child is a null element whose attribute is an empty string, so missing and empty
    // read alike.
    const auto value = [&](const QString &name, const QString &attribute) {
        return element.firstChildElement(name).attribute(attribute);
    };
    QString text = value(QStringLiteral("LineWeight"), QStringLiteral("V"));
    if (!text.isEmpty())
        m_width = static_cast<float>(text.toDouble());
    text = value(QStringLiteral("LineCap"), QStringLiteral("V"));
    if (text == QLatin1String("Flat"))
        m_cap = Qt::FlatCap;
    else if (text == QLatin1String("Round"))
        m_cap = Qt::RoundCap;
    else if (text == QLatin1String("Square"))
        m_cap = Qt::SquareCap;
    text = value(QStringLiteral("Rounding"), QStringLiteral("V"));
    if (!text.isEmpty())
        m_rounding = text.toFloat();
    const QDomElement pattern = element.firstChildElement(QStringLiteral("LinePattern"));
    // A negative ID wraps to a huge unsigned number, which TLLineDash treats as an undefined kind;
    // an unreadable one gives 0.
    if (!pattern.isNull())
        m_dash.m_kind = static_cast<quint32>(pattern.attribute(QStringLiteral("ID")).toInt(nullptr, 10));
    parseHead(element.firstChildElement(QStringLiteral("BeginArrow")), m_head);
    parseHead(element.firstChildElement(QStringLiteral("EndArrow")), m_tail);
    const QDomElement fill = element.firstChildElement(QStringLiteral("LineFill"));
    if (!fill.isNull())
        m_fill.parse(fill);
    return true;
}

// The kinds are widened to 32 bits in the stream; read() must take the same types in the same
// order.
void TLLineFormat::write(QDataStream &stream) const
{
    m_fill.write(stream);
    stream << m_width << m_rounding << m_cap << static_cast<qint32>(m_dash.m_kind) << static_cast<qint32>(m_head.m_kind)
           << m_head.m_size << static_cast<qint32>(m_tail.m_kind) << m_tail.m_size;
}

void TLLineFormat::read(QDataStream &stream)
{
    // Everything is read into a local format, so this object changes only once the outcome is
    // known.
    TLLineFormat f;
    f.m_fill.read(stream);
    qint32 dash = 1, head = 0, tail = 0;
    stream >> f.m_width >> f.m_rounding >> f.m_cap >> dash >> head >> f.m_head.m_size >> tail >> f.m_tail.m_size;
    // The status keeps the first error, so this single test also covers one raised while the fill
    // was read.
    if (stream.status() != QDataStream::Ok) {
        // a damaged stream gives the defaults, never half a format
        clear();
        return;
    }
    f.m_dash.m_kind = static_cast<quint32>(dash);
    f.m_head.m_kind = headKindFrom(head);
    f.m_tail.m_kind = headKindFrom(tail);
    assign(f);
}
