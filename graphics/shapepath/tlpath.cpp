/*
 * Builds a path as a flat list of tagged points, edits it, and converts it to and from
 * QPainterPath and SVG-like text. A cubic takes three consecutive entries, and the converters and
 * the index arithmetic rely on that layout. Lines, arcs and beziers continue an open subpath,
 * while rectangles and ellipses start their own. Closing adds an entry that repeats the subpath's
 * start point. The two searches at the end walk the subpaths that lack such an entry, using a
 * position the caller passes back in.
 */
#include "shapepath/tlpath.h"

#include "geometry/pqbezier.h"

#include <QStringList>

void TLPath::setElementTip(int i, double tipX, double tipY)
{
    if (i < 0 || i >= m_elements.size())
        return;
    m_elements[i].tipX = tipX;
    m_elements[i].tipY = tipY;
}

// Decides how a new shape attaches: an empty or just closed path gets a move to p, otherwise a
// line leads to p from the current end. A lone move counts as open too, so it stays as the start.
void TLPath::joinStart(QPointF p)
{
    if (!m_elements.isEmpty() && m_elements.constLast().type != CloseElement)
        lineTo(p);
    else
        append(p.x(), p.y(), MoveToElement);
}

void TLPath::arcTo(QRectF rect, double startAngle, double sweepLength)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QVector<QPointF> points;
    // the engine turns positive angles toward -y, the shape path toward +y
    const QPointF start = pqBezier::arcToBezier(rect, -startAngle, -sweepLength, points);
    joinStart(start);
    // The start point comes back separately, so the list holds only groups of two control points
    // and an end point.
    for (int i = 0; i + 2 < points.size(); i += 3)
        cubicTo(points.at(i), points.at(i + 1), points.at(i + 2));
}

void TLPath::arcTo(double x, double y, double w, double h, double startAngle, double sweepLength)
{
    arcTo(QRectF(x, y, w, h), startAngle, sweepLength);
}

void TLPath::ellipse(QRectF rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QVector<QPointF> points;
    const QPointF start = pqBezier::arcToBezier(rect, 0, -360, points);
    // A full turn needs four cubics of three points each. Checking before the list is touched
    // leaves the path unchanged on failure.
    if (points.size() < 12)
        return;
    // The ellipse brings its own move, so a pending one would start nothing.
    if (!m_elements.isEmpty() && m_elements.constLast().type == MoveToElement)
        m_elements.removeLast();
    append(start.x(), start.y(), MoveToElement);
    for (int i = 0; i < 12; i += 3)
        cubicTo(points.at(i), points.at(i + 1), points.at(i + 2));
    append(start.x(), start.y(), CloseElement);
}

void TLPath::closeSubpath()
{
    const int n = m_elements.size();
    if (n <= 1 || m_elements.constLast().type == CloseElement)
        return;
    double sx = 0;
    double sy = 0;
    // Searches backwards because only the latest move belongs to the subpath being closed.
    for (int i = n - 1; i >= 0; --i) {
        if (m_elements.at(i).type == MoveToElement) {
            sx = m_elements.at(i).x;
            sy = m_elements.at(i).y;
            break;
        }
    }
    // This reference points into the vector, so it must not be used once an element has been
    // appended, which may reallocate the storage.
    TLElement &last = m_elements.last();
    // An end that almost meets the start is snapped onto it, which avoids a tiny extra edge.
    // Otherwise a real closing line is added: from (10, 0) back to a start at (0, 0), for example.
    if (isNear(last.x, last.y, sx, sy)) {
        last.x = sx;
        last.y = sy;
    } else {
        lineTo(QPointF(sx, sy));
    }
    append(sx, sy, CloseElement);
}

void TLPath::addLine(double x1, double y1, double x2, double y2) { addLine(QPointF(x1, y1), QPointF(x2, y2)); }

void TLPath::addLine(QPointF p1, QPointF p2)
{
    joinStart(p1);
    lineTo(p2);
}

void TLPath::addLines(QPointF *points, int count)
{
    if (!points)
        return;
    joinStart(points[0]);
    for (int i = 1; i < count; ++i)
        lineTo(points[i]);
}

void TLPath::addLines(QPoint *points, int count)
{
    if (!points)
        return;
    joinStart(QPointF(points[0]));
    for (int i = 1; i < count; ++i)
        lineTo(QPointF(points[i]));
}

void TLPath::addBezier(QPointF p0, QPointF c1, QPointF c2, QPointF p3)
{
    joinStart(p0);
    cubicTo(c1, c2, p3);
}

// The first point is the start and each further three make one cubic. Seven points give two
// cubics; with six, the last two are ignored.
void TLPath::addBeziers(QPointF *points, int count)
{
    if (!points)
        return;
    joinStart(points[0]);
    for (int k = 3; k < count; k += 3)
        cubicTo(points[k - 2], points[k - 1], points[k]);
}

void TLPath::addRect(QRectF r)
{
    append(r.x(), r.y(), MoveToElement);
    lineTo(QPointF(r.x() + r.width(), r.y()));
    lineTo(QPointF(r.x() + r.width(), r.y() + r.height()));
    lineTo(QPointF(r.x(), r.y() + r.height()));
    // Only three sides are drawn above; closing supplies the fourth, from the lower left corner
    // back to the start.
    closeSubpath();
}

void TLPath::addPolygon(QPolygonF polygon)
{
    if (polygon.isEmpty())
        return;
    int i = 0;
    // A pending move is kept as the start, and then even point 0 becomes a line. The polygon is
    // left open in both cases.
    if (m_elements.isEmpty() || m_elements.constLast().type != MoveToElement) {
        append(polygon.at(0).x(), polygon.at(0).y(), MoveToElement);
        i = 1;
    }
    for (; i < polygon.size(); ++i)
        append(polygon.at(i).x(), polygon.at(i).y(), LineToElement);
}

void TLPath::setBackX(double x)
{
    if (!m_elements.isEmpty())
        m_elements.last().x = x;
}

void TLPath::setBackY(double y)
{
    if (!m_elements.isEmpty())
        m_elements.last().y = y;
}

namespace {

// Replaces the contents of path. The pointOf functor maps each stored entry to a point, so the
// exact and the rounded conversion share one walk and the elements stay unmodified.
template <typename PointOf>
void buildPainterPath(const QVector<TLPath::TLElement> &els, QPainterPath &path, PointOf pointOf)
{
    path = QPainterPath();
    const int n = els.size();
    for (int i = 0; i < n; ++i) {
        const TLPath::TLElement &e = els.at(i);
        switch (e.type) {
        case TLPath::MoveToElement:
            path.moveTo(pointOf(e));
            break;
        case TLPath::LineToElement:
            path.lineTo(pointOf(e));
            break;
        case TLPath::CurveToElement:
            // a cubic cut short at the end of the list is dropped
            if (i < n - 2) {
                path.cubicTo(pointOf(e), pointOf(els.at(i + 1)), pointOf(els.at(i + 2)));
                // Together with the loop's own step this passes all three entries of the cubic.
                i += 2;
            }
            break;
        case TLPath::CloseElement:
            path.closeSubpath();
            break;
        default:
            break;
        }
    }
}

} // namespace

void TLPath::toPainterPath(QPainterPath &path) const { elementsToPainterPath(m_elements, path); }

void TLPath::elementsToPainterPath(const QVector<TLElement> &elements, QPainterPath &path)
{
    buildPainterPath(elements, path, [](const TLElement &e) { return QPointF(e.x, e.y); });
}

void TLPath::toPainterPathWithRoundValue(QPainterPath &path) const
{
    buildPainterPath(m_elements, path, [](const TLElement &e) { return QPointF(qRound(e.x), qRound(e.y)); });
}

// Adds to the existing elements without clearing them. The type is copied as a number, so the tags
// here must match Qt's element types. QPainterPath has no close element, so closed subpaths arrive
// without a CloseElement and the searches below treat them as open.
void TLPath::fromPainterPath(const QPainterPath &path)
{
    const int n = path.elementCount();
    m_elements.reserve(m_elements.size() + n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        append(e.x, e.y, int(e.type));
    }
}

void TLPath::roundData()
{
    for (TLElement &e : m_elements) {
        // Close entries keep their coordinates; the painter path conversion does not read them.
        if (e.type == CloseElement)
            continue;
        e.x = qRound(e.x);
        e.y = qRound(e.y);
    }
}

void TLPath::cleanUp()
{
    if (m_elements.isEmpty())
        return;
    if (m_elements.at(0).type != MoveToElement)
        m_elements[0].type = MoveToElement;
    // of a run of move elements only the last one starts anything
    QVector<TLElement> kept;
    kept.reserve(m_elements.size());
    for (int i = 0; i < m_elements.size(); ++i) {
        const TLElement &e = m_elements.at(i);
        // For moves to (0, 0) and (5, 5) followed by a line, only the move to (5, 5) survives. A
        // move at the very end is kept.
        if (e.type == MoveToElement && i + 1 < m_elements.size() && m_elements.at(i + 1).type == MoveToElement)
            continue;
        kept.append(e);
    }
    if (kept.size() != m_elements.size())
        m_elements = kept;
}

namespace {

// Reads "x,y" (after removing the command letter); false when the token has no second number.
bool readPoint(QString token, const QString &letter, QPointF &p)
{
    const QStringList parts = token.split(QLatin1Char(','));
    if (parts.size() < 2)
        return false;
    QString xs = parts.at(0);
    xs.remove(letter);
    // Text that is not a number converts to 0, so only a missing comma makes the read fail.
    p = QPointF(xs.toDouble(), parts.at(1).toDouble());
    return true;
}

} // namespace

// Expects each point as one token, as in "M10,20 C1,2 3,4 5,6 Z", and appends to what the path
// already holds. Tokens that start with none of the four capital letters are ignored.
void TLPath::tlpathFromSvgPath(QString text)
{
    const QStringList tokens = text.split(QLatin1Char(' '));
    const int n = tokens.size();
    for (int i = 0; i < n; ++i) {
        const QString &t = tokens.at(i);
        QPointF p;
        if (t.startsWith(QLatin1Char('M'))) {
            if (readPoint(t, QStringLiteral("M"), p))
                append(p.x(), p.y(), MoveToElement);
        } else if (t.startsWith(QLatin1Char('L'))) {
            if (readPoint(t, QStringLiteral("L"), p))
                lineTo(p);
        } else if (t.startsWith(QLatin1Char('C'))) {
            // a cubic without its three points is skipped, never read past the text
            if (i + 2 >= n)
                break;
            QPointF c1, c2, end;
            const bool ok = readPoint(t, QStringLiteral("C"), c1) && readPoint(tokens.at(i + 1), QString(), c2)
                && readPoint(tokens.at(i + 2), QString(), end);
            if (ok)
                cubicTo(c1, c2, end);
            // Skips the other two points even when one was unreadable, so they are not examined as
            // commands.
            i += 2;
        } else if (t.startsWith(QLatin1Char('Z'))) {
            closeSubpath();
        }
    }
}

// Reads the form where the letter and each number are separate tokens, as in "M 10 20 L 30 40 Z".
// Numbers are taken from the token after the letter, so a move or line uses three tokens and a
// cubic seven.
void TLPath::tlpathFromSvgPath2(QString text)
{
    const QStringList tokens = text.split(QLatin1Char(' '));
    const int n = tokens.size();
    auto number = [&](int i, const QString &letter) {
        QString s = tokens.at(i);
        if (!letter.isEmpty())
            s.remove(letter);
        return s.toDouble();
    };
    for (int i = 0; i < n; ++i) {
        const QString &t = tokens.at(i);
        // a command with fewer numbers after it than it needs is skipped
        if (t.startsWith(QLatin1Char('M'))) {
            if (i + 2 >= n)
                break;
            append(number(i + 1, QStringLiteral("M")), number(i + 2, QString()), MoveToElement);
            i += 2;
        } else if (t.startsWith(QLatin1Char('L'))) {
            if (i + 2 >= n)
                break;
            lineTo(QPointF(number(i + 1, QStringLiteral("L")), number(i + 2, QString())));
            i += 2;
        } else if (t.startsWith(QLatin1Char('C'))) {
            if (i + 6 >= n)
                break;
            cubicTo(QPointF(number(i + 1, QStringLiteral("C")), number(i + 2, QString())),
                QPointF(number(i + 3, QString()), number(i + 4, QString())),
                QPointF(number(i + 5, QString()), number(i + 6, QString())));
            i += 6;
        } else if (t.startsWith(QLatin1Char('Z'))) {
            closeSubpath();
        }
    }
}

// Finds the next subpath, from pos on, that has no close entry, and returns the index of its move.
// For move, line, close, move, line, move it returns 3 and sets pos to 5, where the next call
// resumes. On -1 pos is unchanged, but first may already have been overwritten.
int TLPath::getOpenedStart(QPointF &first, QPointF &second, int &pos) const
{
    const int n = m_elements.size();
    if (pos >= n)
        return -1;
    int candidate = -1;
    for (int i = qMax(pos, 0); i < n; ++i) {
        const TLElement &e = m_elements.at(i);
        if (e.type == CloseElement) {
            candidate = -1;
        } else if (e.type == MoveToElement) {
            if (candidate != -1) {
                const TLElement &s = m_elements.at(candidate + 1);
                second = QPointF(s.x, s.y);
                pos = i;
                return candidate;
            }
            first = QPointF(e.x, e.y);
            candidate = i;
        }
    }
    // A move that is the last element has no second point, so it does not count as a subpath.
    if (candidate == -1 || candidate == n - 1)
        return -1;
    const TLElement &s = m_elements.at(candidate + 1);
    second = QPointF(s.x, s.y);
    pos = n;
    return candidate;
}

// Counterpart of getOpenedStart for the far end: returns the index of the subpath's last element
// and puts its move in subpathStart. For move, line, line, move it returns 2 with pos 3. After a
// cubic, before is the second control point, which gives the direction at the end.
int TLPath::getOpenedEnd(QPointF &before, QPointF &last, int &pos, int &subpathStart) const
{
    const int n = m_elements.size();
    if (pos >= n)
        return -1;
    subpathStart = -1;
    for (int i = qMax(pos, 0); i < n; ++i) {
        const TLElement &e = m_elements.at(i);
        if (e.type == CloseElement) {
            subpathStart = -1;
        } else if (e.type == MoveToElement) {
            if (subpathStart != -1) {
                // At i = 1 there is no element i - 2, so before and last keep the caller's values.
                if (i > 1) {
                    before = QPointF(m_elements.at(i - 2).x, m_elements.at(i - 2).y);
                    last = QPointF(m_elements.at(i - 1).x, m_elements.at(i - 1).y);
                }
                pos = i;
                return i - 1;
            }
            subpathStart = i;
        }
    }
    if (subpathStart == -1 || n <= 1)
        return -1;
    before = QPointF(m_elements.at(n - 2).x, m_elements.at(n - 2).y);
    last = QPointF(m_elements.at(n - 1).x, m_elements.at(n - 1).y);
    pos = n;
    return n - 1;
}
