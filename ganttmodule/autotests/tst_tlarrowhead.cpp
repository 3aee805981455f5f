/*
 * Checks the outlines, lengths and equality of line end heads, and the dash patterns of lines,
 * against tables of worked values. Outlines are expected in the head's own frame, where the end of
 * the line is the origin and the line lies toward negative x. Straight-sided outlines are written
 * as short texts, turned into paths by a helper and compared element by element. Those with arcs
 * are tested by points they pass through, their extent and their number of subpaths. Rows come
 * from the slots ending in _data, which Qt Test calls before the slot of the same name. Each test
 * builds its own objects, so none depends on another having run.
 */
#include "format/tlarrowhead.h"
#include "format/tllinedash.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(QVector<double>)

namespace {

// Reads an outline written as subpaths "x,y x,y ... [Z]" separated by ";", or "E x,y,w,h"
// for an inscribed ellipse and "R x,y,w,h" for a rectangle.
QPainterPath outlineFrom(const QString &text)
{
    // Parts are appended in the order written, and a text without parts gives an empty path, which
    // is how a table row says that a kind has no outline.
    QPainterPath path;
    for (QString part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.startsWith(QLatin1Char('E')) || part.startsWith(QLatin1Char('R'))) {
            const QStringList v = part.mid(1).trimmed().split(QLatin1Char(','));
            const QRectF r(v.at(0).toDouble(), v.at(1).toDouble(), v.at(2).toDouble(), v.at(3).toDouble());
            if (part.startsWith(QLatin1Char('E')))
                path.addEllipse(r);
            else
                path.addRect(r);
            continue;
        }
        // Restarts for each part, so its first point opens a new subpath with a move and the later
        // ones draw lines from it.
        bool first = true;
        for (const QString &token : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token == QLatin1String("Z")) {
                // Closing appends a line back to the start when the last point differs from it, so
                // "0,0 -6,-3 -6,3 Z" has four elements: a move and three lines.
                path.closeSubpath();
                continue;
            }
            const QStringList xy = token.split(QLatin1Char(','));
            const QPointF p(xy.at(0).toDouble(), xy.at(1).toDouble());
            if (first)
                path.moveTo(p);
            else
                path.lineTo(p);
            first = false;
        }
    }
    return path;
}

QString describe(const QPainterPath &path)
{
    // Each element prints as its type code and position, where 0 is a move, 1 a line, 2 a curve
    // and 3 the further points of a curve. Three decimals match the tolerance of sameOutline().
    QStringList out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        out << QString("%1:%2,%3").arg(int(e.type)).arg(e.x, 0, 'f', 3).arg(e.y, 0, 'f', 3);
    }
    return out.join(QLatin1Char(' '));
}

bool sameOutline(const QPainterPath &a, const QPainterPath &b)
{
    // Unequal counts must fail first, since the loop below indexes both paths with the same i.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        // Elements are matched by position in the path, so the same shape begun at another corner
        // or with its subpaths in another order counts as different. The tolerance allows for
        // rounded table values.
        if (x.type != y.type || std::fabs(x.x - y.x) > 1e-3 || std::fabs(x.y - y.y) > 1e-3)
            return false;
    }
    return true;
}

double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    // The clamp keeps the nearest point on the segment rather than on its endless line. For p =
    // (4,4), a = (0,0) and b = (1,0), t is 4 and becomes 1, so the distance is that from (1,0),
    // which is 5. A segment of no length takes t = 0 and avoids a division by zero.
    const double t = l2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / l2, 1.0) : 0.0;
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// How far a point lies from the drawn outline (curves flattened).
double distanceToOutline(const QPainterPath &path, const QPointF &p)
{
    // Stays this large for an empty path, so a point tested against no outline fails instead of
    // passing.
    double best = 1e300;
    for (const QPolygonF &poly : path.toSubpathPolygons()) {
        // Only drawn segments count: a subpath left open gets no edge from its last point back to
        // its first.
        for (int i = 0; i + 1 < poly.size(); ++i)
            best = std::min(best, segmentDistance(p, poly.at(i), poly.at(i + 1)));
    }
    return best;
}

TLArrowHead head(int kind, double size)
{
    TLArrowHead h;
    h.set(kind, size);
    return h;
}

} // namespace

class TestTLArrowHead : public QObject
{
    Q_OBJECT
private slots:
    void dashPatterns_data();
    void dashPatterns();
    void dashOnPen_data();
    void dashOnPen();
    void straightOutlines_data();
    void straightOutlines();
    void arcOutlines_data();
    void arcOutlines();
    void shortArcSideDropped();
    void lengths_data();
    void lengths();
    void widthScalesHead();
    void defaults();
    void setAndSizeIndex();
};

void TestTLArrowHead::dashPatterns_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<QVector<double>>("pattern");
    // The position of a row is its kind, so rows may not be reordered or left out: { 11, 5 } is
    // third and belongs to kind 2, and the last row is kind 23.
    const QVector<QVector<double>> rows = {
        {},
        { 1 },
        { 11, 5 },
        { 2, 5 },
        { 11, 5, 2.5, 5 },
        { 11, 5, 2.5, 5, 2.5, 5 },
        { 11, 5, 11, 5, 2.5, 5 },
        { 25, 5, 6, 5 },
        { 25, 5, 6, 5, 6, 5 },
        { 6, 4 },
        { 2.5, 2.5 },
        { 6, 2.5, 2.5, 2.5 },
        { 6, 2.5, 2.5, 2.5, 2.5, 2.5 },
        { 6, 2.5, 6, 2.5, 2.5, 2.5 },
        { 12, 3, 4, 3 },
        { 12, 3, 4, 3, 4, 3 },
        { 21, 10 },
        { 2.5, 10 },
        { 21, 10, 2.5, 10 },
        { 21, 10, 2.5, 10, 2.5, 10 },
        { 21, 10, 21, 10, 2.5, 10 },
        { 52, 10, 10, 10 },
        { 52, 10, 10, 10, 10, 10 },
        { 3.8, 1.2 },
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("kind %d", i) << uint(i) << rows.at(i);
    QTest::newRow("kind 24 undefined") << 24u << QVector<double>();
    // The largest unsigned value would turn into -1 if the kind were compared as a signed number,
    // and so could slip past an upper limit.
    QTest::newRow("huge kind") << 0xFFFFFFFFu << QVector<double>();
}

void TestTLArrowHead::dashPatterns()
{
    QFETCH(uint, kind);
    QFETCH(QVector<double>, pattern);
    TLLineDash dash;
    dash.m_kind = kind;
    // Filled beforehand so that the test fails if getDashArray() appends to the vector, or leaves
    // it as it was for a kind without a pattern.
    QVector<double> out = { 99, 98, 97 };
    dash.getDashArray(out);
    QCOMPARE(out, pattern);
}

void TestTLArrowHead::dashOnPen_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<bool>("changes");
    QTest::newRow("empty") << 0u << false;
    // Kind 1 does have a pattern, { 1 }, yet it must leave the pen alone just as the empty kind 0
    // does.
    QTest::newRow("solid") << 1u << false;
    QTest::newRow("first dash") << 2u << true;
    QTest::newRow("last dash") << 23u << true;
    QTest::newRow("undefined") << 24u << false;
}

void TestTLArrowHead::dashOnPen()
{
    QFETCH(uint, kind);
    QFETCH(bool, changes);
    TLLineDash dash;
    dash.m_kind = kind;
    // Starts from a dotted pen because a solid one could not show whether a kind without dashes
    // left the style alone or reset it.
    QPen pen(Qt::DotLine);
    dash.applyToPen(pen);
    if (!changes) {
        // a pen dashed before stays dashed
        QCOMPARE(pen.style(), Qt::DotLine);
        return;
    }
    QCOMPARE(pen.style(), Qt::CustomDashLine);
    QVector<double> expected;
    // The values themselves are pinned by dashPatterns(), so here it is enough that the pen
    // received the same list.
    dash.getDashArray(expected);
    QCOMPARE(pen.dashPattern(), expected);
}

// Size 2.5 on a line of width 1 at scale 1.2: d = 3, e = 4.2.
void TestTLArrowHead::straightOutlines_data()
{
    // d is 2.5 x 1.2 = 3 and e is (2.5 + 1) x 1.2 = 4.2. Other coordinates are multiples of these,
    // such as 5.196 = 1.732 x 3 and 10.392 = 2 x 1.732 x 3.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stroked");
    QTest::addColumn<QString>("outline");
    QTest::newRow("1") << 1 << true << "-4.2,-4.2 0,0 -4.2,4.2";
    // Has the points of kind 1 but is closed, which adds a fourth element, and is not stroked.
    QTest::newRow("2") << 2 << false << "-4.2,-4.2 0,0 -4.2,4.2 Z";
    QTest::newRow("3") << 3 << true << "-6,-3 0,0 -6,3";
    QTest::newRow("4") << 4 << false << "-6,-3 0,0 -6,3 Z";
    QTest::newRow("8") << 8 << false << "0,0 -10.392,-3 -5.196,0 -10.392,3 Z";
    // The triangle of kind 4 again, but begun at the tip. The comparison goes element by element,
    // so the starting corner is part of what is expected.
    QTest::newRow("9") << 9 << true << "0,0 -6,-3 -6,3 Z";
    QTest::newRow("10") << 10 << true << "0,0 -4.2,-4.2 -4.2,4.2 Z";
    QTest::newRow("11") << 11 << true << "0,0 -5.196,-3 -5.196,3 Z";
    QTest::newRow("15") << 15 << true << "0,0 -5.196,-3 -5.196,3 Z; -5.196,0 -10.392,-3 -10.392,3 Z";
    // 7.8 is 2.6 x 3 and 1.95 is 0.65 x 3; kind 17 keeps the half height and lengthens the head to
    // 3.9 x 3 = 11.7.
    QTest::newRow("16") << 16 << false << "0,0 -7.8,-1.95 -7.8,1.95 Z";
    QTest::newRow("17") << 17 << false << "0,0 -11.7,-1.95 -11.7,1.95 Z";
    // Kinds 18 and 19 share one outline and differ only in the stroked flag, as do 20 and 21, 22
    // and 30, and 15 and 47.
    QTest::newRow("18") << 18 << true << "E -6,-3,6,6";
    QTest::newRow("19") << 19 << false << "E -6,-3,6,6";
    QTest::newRow("20") << 20 << true << "R -6,-3,6,6";
    QTest::newRow("21") << 21 << false << "R -6,-3,6,6";
    QTest::newRow("22") << 22 << true << "0,0 -4.6764,-2.7 -9.3528,0 -4.6764,2.7 Z";
    QTest::newRow("23") << 23 << true << "-3,3 -3,-3";
    QTest::newRow("24") << 24 << true << "-3,3 -3,-3; -6,3 -6,-3";
    QTest::newRow("25") << 25 << true << "-3,3 -3,-3; -6,3 -6,-3; -9,3 -9,-3";
    // The bar comes before the ellipse although it lies further from the tip, and headPath() has
    // to add them in that order to match.
    QTest::newRow("26") << 26 << true << "-9,3 -9,-3; E -6,-3,6,6";
    QTest::newRow("27") << 27 << true << "-9,3 -9,-3; -12,3 -12,-3; E -6,-3,6,6";
    QTest::newRow("28") << 28 << true << "-9,3 -9,-3; -12,3 -12,-3; -15,3 -15,-3; E -6,-3,6,6";
    // The diamond starts where the circle ends, at -6, and reaches 6 + 2 x 5.196 = 16.392 back.
    QTest::newRow("29") << 29 << true << "E -6,-3,6,6; -6,0 -11.196,-3 -16.392,0 -11.196,3 Z";
    QTest::newRow("30") << 30 << false << "0,0 -4.6764,-2.7 -9.3528,0 -4.6764,2.7 Z";
    QTest::newRow("31") << 31 << false << "0,0 -5.4,-2.7 -8.1,0 -5.4,2.7 Z";
    QTest::newRow("32") << 32 << true << "-5.196,-3 0,0 -5.196,3; -9,-3 -9,3";
    QTest::newRow("33") << 33 << true << "-5.196,-3 0,0 -5.196,3; -10.392,-3 -5.196,0 -10.392,3";
    QTest::newRow("34") << 34 << true << "-5.196,-3 0,0 -5.196,3; -10.392,-3 -5.196,0 -10.392,3; -15.588,-3 -15.588,3";
    // This head opens toward the end of the line: its point lies 6 back and its arms reach x = 0.
    // The second subpath carries the line through to the end.
    QTest::newRow("35") << 35 << true << "0,-3 -6,0 0,3; -6,0 0,0";
    QTest::newRow("36") << 36 << true << "0,-3 -6,0 0,3; -6,0 0,0; -9,3 -9,-3";
    QTest::newRow("37") << 37 << true << "0,-3 -6,0 0,3; -6,0 0,0; E -12,-3,6,6";
    QTest::newRow("38") << 38 << true << "-3,3 -3,-3; -6,0 0,0; E -12,-3,6,6";
    QTest::newRow("39") << 39 << true << "-3,3 3,-3";
    QTest::newRow("40") << 40 << true << "-9,3 -3,-3";
    QTest::newRow("41") << 41 << true << "-4.2,4.2 0,0 -4.2,0";
    QTest::newRow("42") << 42 << true << "-8.4,4.2 0,0 -4.2,0";
    QTest::newRow("43") << 43 << true << "-10.392,3 0,0 -3,0";
    QTest::newRow("44") << 44 << true << "0,0 -4.2,4.2 -4.2,0 Z";
    QTest::newRow("45") << 45 << true << "0,0 -8.4,4.2 -8.4,0 Z";
    QTest::newRow("46") << 46 << true << "0,0 -10.392,3 -10.392,0 Z";
    QTest::newRow("47") << 47 << false << "0,0 -5.196,-3 -5.196,3 Z; -5.196,0 -10.392,-3 -10.392,3 Z";
    QTest::newRow("48") << 48 << true << "0,-4.5 0,4.5; -9,-3 -3,0 -9,3";
    QTest::newRow("49") << 49 << true << "0,-3 -6,0 0,3";
    // An empty text stands for an empty path, so the point put into the path beforehand must be
    // gone as well.
    QTest::newRow("none") << 0 << true << "";
    QTest::newRow("undefined 50") << 50 << true << "";
    QTest::newRow("undefined negative") << -2 << true << "";
}

void TestTLArrowHead::straightOutlines()
{
    QFETCH(int, kind);
    QFETCH(bool, stroked);
    QFETCH(QString, outline);
    QPainterPath path;
    path.moveTo(1, 1); // replaced, not added to
    // Starts as the opposite of the expected value, so a call that never sets the flag fails in
    // every row, including those without an outline.
    bool gotStroked = !stroked;
    head(kind, 2.5).headPath(path, gotStroked, 1, 1.2);
    QCOMPARE(gotStroked, stroked);
    const QPainterPath expected = outlineFrom(outline);
    QVERIFY2(sameOutline(path, expected), qPrintable(describe(path) + " <> " + describe(expected)));
}

// The outlines with arcs: the points they must pass through and their extent (d = 3, e = 4.2).
void TestTLArrowHead::arcOutlines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stroked");
    QTest::addColumn<QVector<QPointF>>("through");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<int>("subpaths");
    // The corners lie 6 from (-10.392, 0), and an arc of that radius around this point crosses the
    // axis at -10.392 + 6 = -4.392, nearer the tip than the corners.
    const QVector<QPointF> bulged = { { 0, 0 }, { -5.196, -3 }, { -4.392, 0 }, { -5.196, 3 } };
    // Here the arc has its centre at the tip with radius 2d = 6, so it crosses the axis at -6. The
    // last point lies on a straight side: 3 x 3 / 5.196 = 1.732.
    const QVector<QPointF> round = { { 0, 0 }, { -5.196, -3 }, { -6, 0 }, { -5.196, 3 }, { -3, 1.732 } };
    QTest::newRow("5 bulges toward the tip") << 5 << false << bulged << QRectF(-5.196, -3, 5.196, 6) << 1;
    QTest::newRow("12 hollow") << 12 << true << bulged << QRectF(-5.196, -3, 5.196, 6) << 1;
    QTest::newRow("6 sector") << 6 << false << round << QRectF(-6, -3, 6, 6) << 1;
    QTest::newRow("13 hollow") << 13 << true << round << QRectF(-6, -3, 6, 6) << 1;
    // Each barb is a quarter of an ellipse with half axes 6 and 3, the upper one around (0, -3).
    // Its middle is at x = -6 x 0.7071 = -4.2426 and y = -3 + 3 x 0.7071 = -0.8787.
    QTest::newRow("7 curved barbs") << 7 << true
                                    << QVector<QPointF> { { 0, 0 }, { -6, -3 }, { -4.2426, -0.8787 }, { -6, 3 },
                                           { -4.2426, 0.8787 } }
                                    << QRectF(-6, -3, 6, 6) << 2;
    // This kind is built on e. Its sides are arcs of radius 2e = 8.4 around (0, -8.4) and (0,
    // 8.4), which at x = -4.2 are 1.1254 from the axis; the back crosses the axis at 1.464 x 4.2 =
    // 6.1488.
    QTest::newRow("14 three arcs") << 14 << true
                                   << QVector<QPointF> { { 0, 0 }, { -7.2746, -4.2 }, { -4.2, -1.1254 }, { -6.1488, 0 },
                                          { -7.2746, 4.2 }, { -4.2, 1.1254 } }
                                   << QRectF(-7.2746, -4.2, 7.2746, 8.4) << 1;
}

void TestTLArrowHead::arcOutlines()
{
    QFETCH(int, kind);
    QFETCH(bool, stroked);
    QFETCH(QVector<QPointF>, through);
    QFETCH(QRectF, bounds);
    QFETCH(int, subpaths);
    QPainterPath path;
    bool gotStroked = !stroked;
    head(kind, 2.5).headPath(path, gotStroked, 1, 1.2);
    QCOMPARE(gotStroked, stroked);
    // The distance is measured to the flattened curve, whose chords lie slightly off the true arc,
    // hence a wider tolerance than for straight outlines.
    for (const QPointF &p : through)
        QVERIFY2(distanceToOutline(path, p) < 0.02, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    // The points alone would not notice an arc that also runs on past its end or bulges the wrong
    // way, so the extent is held to the same tolerance.
    const QRectF box = path.boundingRect();
    QVERIFY2(std::fabs(box.left() - bounds.left()) < 0.02 && std::fabs(box.right() - bounds.right()) < 0.02
            && std::fabs(box.top() - bounds.top()) < 0.02 && std::fabs(box.bottom() - bounds.bottom()) < 0.02,
        qPrintable(QString("%1 %2 %3 %4").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())));
    // Tells one continuous outline from pieces that merely touch: the two barbs of kind 7 are
    // separate, the other heads are a single run.
    QCOMPARE(path.toSubpathPolygons().size(), subpaths);
}

void TestTLArrowHead::shortArcSideDropped()
{
    // 1.732d below 1: the straight side is within the shape path's nearness and is dropped
    QPainterPath path;
    bool stroked = true;
    head(5, 0.5).headPath(path, stroked, 1, 1); // d = 0.5
    // With the side kept, the element after the move would be a line. Here 1.732 x 0.5 = 0.866 is
    // below 1, so the arc follows the move directly.
    QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
    QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
}

// headMiter at width 1, scale 1.2 (d 3, e 4.2, thin: P 0) and at width 4, scale 1 (d 5, e 6,
// P 4); curveMiter, curveSpecial and updateSize at width 1; all at size 2.5.
void TestTLArrowHead::lengths_data()
{
    // The two miter columns show what a length depends on. Kind 4 is 2d long, so 6 thin and 10
    // wide; kind 5 is 1.464d, so 4.392 and 7.32; kind 2 is e, so 4.2 and 6.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("miterThin");
    QTest::addColumn<double>("miterWide");
    // The frequent 1.2 equals the line width times the scale, 1 x 1.2. Other kinds have their own
    // length, such as 2d = 6 for kind 3 and 3 x 5.196 = 15.588 for kind 34.
    QTest::addColumn<double>("curve");
    QTest::addColumn<bool>("special");
    // Taken without a scale from size 2.5: many kinds give 2.5 + 1 = 3.5, some 2.5 + 2 = 4.5, and
    // kind 16 gives 0.75 x 2.5 = 1.875.
    QTest::addColumn<double>("across");
    struct Row
    {
        int kind;
        double thin, wide, curve;
        bool special;
        double across;
    };
    const Row rows[] = {
        { 0, 0, 4, 1.2, false, 0 },
        { 1, 0, 2, 4.2, true, 4.5 },
        { 2, 4.2, 6, 1.2, false, 4.5 },
        { 3, 0, 4, 6, true, 3.5 },
        { 4, 6, 10, 1.2, false, 3.5 },
        { 5, 4.392, 7.32, 1.2, false, 3.5 },
        { 6, 6, 10, 1.2, false, 3.5 },
        { 7, 0, 4, 6, true, 3.5 },
        { 8, 0, 8, 9, true, 3.5 },
        { 9, 6, 10, 1.2, false, 3.5 },
        { 10, 4.2, 6, 1.2, false, 4.5 },
        { 11, 5.196, 8.66, 1.2, false, 3.5 },
        { 12, 4.392, 7.32, 1.2, false, 3.5 },
        { 13, 6, 10, 1.2, false, 3.5 },
        { 14, 6.1488, 8.784, 1.2, false, 3.75 },
        { 15, 10.392, 17.32, 1.2, false, 4.33 },
        { 16, 7.8, 13, 1.2, false, 1.875 },
        { 17, 11.7, 19.5, 1.2, false, 1.875 },
        { 18, 6, 10, 1.2, false, 3.5 },
        { 19, 6, 10, 1.2, false, 3.5 },
        { 20, 6, 10, 1.2, false, 3.5 },
        { 21, 6, 10, 1.2, false, 3.5 },
        { 22, 9.3528, 15.588, 1.2, false, 3.5 },
        { 23, 0, 0, 3, true, 3.5 },
        { 24, 0, 0, 6, true, 3.5 },
        { 25, 0, 0, 9, true, 3.5 },
        { 26, 6, 10, 9, true, 3.5 },
        { 27, 6, 10, 12, false, 3.5 },
        { 28, 6, 10, 15, true, 3.5 },
        { 29, 16.392, 28.12, 1.2, false, 3.5 },
        { 30, 9.3528, 15.588, 1.2, false, 3.5 },
        { 31, 8.1, 13.5, 1.2, false, 3.5 },
        { 32, 0, 4, 9, true, 3.5 },
        { 33, 0, 4, 10.392, true, 3.5 },
        { 34, 0, 4, 15.588, true, 4.33 },
        { 35, 6, 10, 1.2, false, 3.5 },
        { 36, 6, 10, 1.2, false, 3.5 },
        { 37, 12, 20, 1.2, false, 3.5 },
        { 38, 12, 20, 1.2, false, 3.5 },
        { 39, 0, 0, 6, true, 3.5 },
        { 40, 0, 0, 6, true, 3.5 },
        { 41, 4.2, 6, 1.2, false, 4.5 },
        { 42, 4.2, 6, 1.2, false, 4.5 },
        { 43, 3, 5, 1.2, false, 3.5 },
        { 44, 4.2, 6, 1.2, false, 4.5 },
        { 45, 8.4, 12, 1.2, false, 4.5 },
        { 46, 10.392, 17.32, 1.2, false, 3.5 },
        { 47, 10.392, 17.32, 1.2, false, 3.5 },
        { 48, 3, 7, 1.2, false, 3.75 },
        { 49, 7.5, 12.5, 1.2, false, 3.5 },
        { 50, 0, 4, 1.2, false, 3.5 },
    };
    // Values must be streamed in the order of the columns above. Qt Test checks their types, but
    // thin, wide and curve are all doubles, so a swap among them would not be reported as such.
    for (const Row &r : rows)
        QTest::addRow("kind %d", r.kind) << r.kind << r.thin << r.wide << r.curve << r.special << r.across;
}

void TestTLArrowHead::lengths()
{
    QFETCH(int, kind);
    QFETCH(double, miterThin);
    QFETCH(double, miterWide);
    QFETCH(double, curve);
    QFETCH(bool, special);
    QFETCH(double, across);
    const TLArrowHead h = head(kind, 2.5);
    // The tight tolerance pins the factor 1.732 itself: 3 x 1.732 is 5.196, while the true root of
    // 3 would give 5.19615 and fail.
    QVERIFY2(std::fabs(h.headMiter(1, 1.2) - miterThin) < 1e-9, qPrintable(QString::number(h.headMiter(1, 1.2))));
    QVERIFY2(std::fabs(h.headMiter(4, 1) - miterWide) < 1e-9, qPrintable(QString::number(h.headMiter(4, 1))));
    QVERIFY2(std::fabs(h.curveMiter(1, 1.2) - curve) < 1e-9, qPrintable(QString::number(h.curveMiter(1, 1.2))));
    QCOMPARE(h.curveSpecial(), special);
    QVERIFY2(std::fabs(h.updateSize(1) - across) < 1e-9, qPrintable(QString::number(h.updateSize(1))));
}

void TestTLArrowHead::widthScalesHead()
{
    QPainterPath thin, wide, narrow;
    bool stroked = true;
    const TLArrowHead h = head(3, 2.5);
    // Kind 3 is 2d long: 5 at width 1, where d = 2.5, and 10 at width 4, where d = 5. Taking the
    // root of 0.5 as well would shrink the narrow head to about 3.5.
    h.headPath(thin, stroked, 1, 1);
    h.headPath(wide, stroked, 4, 1);
    h.headPath(narrow, stroked, 0.5, 1);
    // a width of 4 doubles the head (by the root of the width); below 1 the size is used as is
    QCOMPARE(wide.boundingRect().width(), 2 * thin.boundingRect().width());
    QCOMPARE(narrow.boundingRect(), thin.boundingRect());
    // 2.5 x 2 + 2 = 7, the root of the width applied to the size but not to the added 2.
    QCOMPARE(head(2, 2.5).updateSize(4), 7.0);
    // The length of kind 2 is e, here (4 + 1) x 1.2 = 6.
    QCOMPARE(head(2, 4).headMiter(1, 1.2), 6.0);
}

void TestTLArrowHead::defaults()
{
    const TLArrowHead h;
    QCOMPARE(h.m_kind, qint16(0));
    QCOMPARE(h.m_size, 2.5);
    QPainterPath path;
    // Set to false because a head of kind 0 must still report stroked as true along with its empty
    // path.
    bool stroked = false;
    h.headPath(path, stroked, 1, 1);
    QVERIFY(path.isEmpty());
    QVERIFY(stroked);
    QCOMPARE(h.headMiter(1, 1), 0.0);
    QCOMPARE(h.updateSize(1), 0.0);
    QCOMPARE(TLLineDash().m_kind, 1u);
}

void TestTLArrowHead::setAndSizeIndex()
{
    TLArrowHead h;
    h.set(7, 4);
    // A negative kind or size means "keep", so both values of the call before must remain.
    h.set(-1, -3);
    QCOMPARE(h.m_kind, qint16(7));
    QCOMPARE(h.m_size, 4.0);
    // Zero is a valid size and is stored; only values below it are ignored.
    h.set(5, 0);
    QCOMPARE(h.m_kind, qint16(5));
    QCOMPARE(h.m_size, 0.0);
    // A not-a-number size is ignored too. A plain test for size < 0 would let it through, since
    // comparisons with it are false.
    h.set(-1, std::nan(""));
    QCOMPARE(h.m_size, 0.0);
    TLArrowHead other;
    other.set(5, std::nan(""));
    // Written straight into the field because set() on the line before refuses the value.
    other.m_size = std::nan("");
    QVERIFY(!(other == other)); // a not-a-number size never compares equal
    h.clear();
    QVERIFY(h == TLArrowHead());

    // The index is the position in this list, so size 2 gives 0 and size 14 gives 6.
    const int listed[] = { 2, 3, 4, 6, 9, 12, 14 };
    for (int i = 0; i < 7; ++i)
        QCOMPARE(TLArrowHead::sizeIndex(listed[i]), i);
    // A size between two listed ones is not rounded to a neighbour; any unlisted size gives 7, one
    // past the last index.
    QCOMPARE(TLArrowHead::sizeIndex(5), 7);
    QCOMPARE(TLArrowHead::sizeIndex(15), 7);
    QCOMPARE(TLArrowHead::sizeIndex(0), 7);
}

// Paths and pens work without a GUI application object, so the test runs with no display.
QTEST_GUILESS_MAIN(TestTLArrowHead)
#include "tst_tlarrowhead.moc"
