/*
 * Pins down how a shape path stores its elements: a flat list of moves, lines, cubics of three
 * elements each, and closes. Paths are built by drawing calls, by one of two SVG-like text readers
 * or from a QPainterPath, and the resulting list is compared as text through dump(). Many expected
 * lists depend on one rule: a line whose end is less than one unit from the last element on both
 * axes is dropped. The later slots walk a path for its open subpaths with a position that the
 * caller keeps between calls.
 */
#include "shapepath/tlpath.h"

#include <QPainterPath>
#include <QtTest>

// Element kinds written compactly: "M0,0 L10,0 Z" style strings make the tables readable.
static QString dump(const TLPath &p)
{
    // Indexed by the element's type value, so the order has to match the enum. A cubic shows as C,
    // D, D: first control point, second control point, end point.
    static const char *names[] = { "M", "L", "C", "D", "Z" };
    QStringList out;
    for (const TLPath::TLElement &e : p.elements())
        out << QStringLiteral("%1%2,%3").arg(QLatin1String(names[e.type])).arg(e.x).arg(e.y);
    return out.join(QLatin1Char(' '));
}

// Uses the layout in which every letter and number is set apart by blanks, so test strings have to
// keep those blanks.
static TLPath fromText(const QString &text)
{
    TLPath p;
    p.tlpathFromSvgPath2(text);
    return p;
}

class TestTLPath : public QObject
{
    Q_OBJECT
private slots:
    void lineToNearTest_data();
    void lineToNearTest();
    void closeSubpath_data();
    void closeSubpath();
    void addRect_data();
    void addRect();
    void arcJoin();
    void arcMatchesPainterPath();
    void ellipseReplacesDanglingMove();
    void addPolygon();
    void addBeziers_data();
    void addBeziers();
    void addLinesAndBezierJoin();
    void addPath();
    void setBack();
    void sharedCopies();

    void toPainterPath();
    void roundedPainterPath();
    void fromPainterPath();
    void roundData();
    void cleanUp_data();
    void cleanUp();

    void svgLayout1_data();
    void svgLayout1();
    void svgLayout2_data();
    void svgLayout2();
    void svgTwiceAppends();

    void openedStart();
    void openedStartLoneMove();
    void openedEnd();
    void closedPathHasNoOpenEnds();
};

void TestTLPath::lineToNearTest_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("count");
    // The test is made per axis, not on the distance: (0.9, 0.9) is about 1.27 away and still
    // counts as the same point.
    QTest::newRow("0.9 both ways is the same point") << 0.9 << 0.9 << 1;
    // A difference of exactly 1 on one axis is enough to keep the line.
    QTest::newRow("exactly one unit right") << 1.0 << 0.0 << 2;
    QTest::newRow("one unit up") << 0.0 << -1.0 << 2;
}

void TestTLPath::lineToNearTest()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, count);
    TLPath p;
    p.moveTo(QPointF(5, 5));
    p.lineTo(QPointF(5 + dx, 5 + dy));
    QCOMPARE(p.elementCount(), count);

    TLPath empty;
    // With no element to compare against, the line is stored as it is, without a move in front.
    // Lists can therefore start with a line.
    empty.lineTo(QPointF(3, 4));
    QCOMPARE(dump(empty), QStringLiteral("L3,4"));
}

void TestTLPath::closeSubpath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // The last point is within a unit of the start, so it is overwritten with the start's
    // coordinates and no closing line is added.
    QTest::newRow("end snapped onto start") << "M 0 0 L 10 0 L 0.5 0"
                                            << "M0,0 L10,0 L0,0 Z0,0";
    // An end 2 units away stays, and a line back to the start goes in before the close. The close
    // element carries the start's coordinates.
    QTest::newRow("end far from start") << "M 0 0 L 10 0 L 2 0"
                                        << "M0,0 L10,0 L2,0 L0,0 Z0,0";
    QTest::newRow("single element") << "M 3 3"
                                    << "M3,3";
    // The start is that of the last subpath, (20, 20), not the first element of the list.
    QTest::newRow("second subpath closes to its own start") << "M 0 0 L 5 0 M 20 20 L 30 20"
                                                            << "M0,0 L5,0 M20,20 L30,20 L20,20 Z20,20";
}

void TestTLPath::closeSubpath()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    TLPath p = fromText(text);
    p.closeSubpath();
    QCOMPARE(dump(p), result);
    // Closing a path that already ends in a close must add nothing.
    p.closeSubpath();
    QCOMPARE(dump(p), result);
}

void TestTLPath::addRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("result");
    QTest::newRow("ordinary") << QRectF(1, 2, 10, 5) << "M1,2 L11,2 L11,7 L1,7 L1,2 Z1,2";
    // Every corner is within a unit of the move, so all lines are dropped, and closing a single
    // element does nothing.
    QTest::newRow("smaller than a unit") << QRectF(0, 0, 0.5, 0.5) << "M0,0";
    // (10, 0.5) is dropped as too near (10, 0). (0, 0.5) is kept, being 10 away from it, and the
    // close then snaps it onto (0, 0).
    QTest::newRow("flat") << QRectF(0, 0, 10, 0.5) << "M0,0 L10,0 L0,0 Z0,0";
}

void TestTLPath::addRect()
{
    QFETCH(QRectF, rect);
    QFETCH(QString, result);
    TLPath p;
    p.addRect(rect);
    QCOMPARE(dump(p), result);
    // a rectangle always starts its own subpath, even after an open one
    TLPath after = fromText("M 50 50 L 60 50");
    after.addRect(QRectF(0, 0, 10, 10));
    // The open path fills indexes 0 and 1, so the rectangle's own move is at 2.
    QCOMPARE(after.elementAt(2).type, int(TLPath::MoveToElement));
}

void TestTLPath::arcJoin()
{
    TLPath zero;
    zero.arcTo(QRectF(0, 0, 0, 10), 0, 90);
    QVERIFY(zero.isEmpty());

    TLPath closed;
    closed.addRect(QRectF(0, 0, 10, 10));
    const int before = closed.elementCount();
    closed.arcTo(QRectF(100, 100, 20, 20), 0, 90);
    QCOMPARE(closed.elementAt(before).type, int(TLPath::MoveToElement));
    // One move plus one cubic of three elements for the 90 degrees.
    QCOMPARE(closed.elementCount(), before + 4);

    // the arc starts at (120, 110); a point 0.5 away needs no joining line
    TLPath open;
    open.moveTo(QPointF(0, 110));
    open.lineTo(QPointF(119.5, 110.5));
    open.arcTo(QRectF(100, 100, 20, 20), 0, 90);
    QCOMPARE(open.elementCount(), 2 + 3);
    QCOMPARE(open.elementAt(2).type, int(TLPath::CurveToElement));
}

void TestTLPath::arcMatchesPainterPath()
{
    // positive angles turn clockwise on screen, as in QPainterPath::arcTo with negated angles
    TLPath p;
    p.arcTo(QRectF(0, 0, 100, 100), 30, 120);
    QPainterPath ours;
    p.toPainterPath(ours);
    QPainterPath qt;
    // QPainterPath counts angles anticlockwise, hence the minus signs. arcMoveTo() comes first
    // because arcTo() alone would draw a line from the origin and spoil the length and the bounds.
    qt.arcMoveTo(QRectF(0, 0, 100, 100), -30);
    qt.arcTo(QRectF(0, 0, 100, 100), -30, -120);
    QVERIFY(qAbs(ours.elementAt(0).x - qt.elementAt(0).x) < 0.01);
    QVERIFY(qAbs(ours.elementAt(0).y - qt.elementAt(0).y) < 0.01);
    const QPointF e1 = ours.currentPosition();
    const QPointF e2 = qt.currentPosition();
    QVERIFY(qAbs(e1.x() - e2.x()) < 0.01 && qAbs(e1.y() - e2.y()) < 0.01);
    QVERIFY(qAbs(ours.length() - qt.length()) < 0.05);
    const QRectF b1 = ours.boundingRect();
    // Going from 30 to 150 degrees clockwise passes the lowest point at 90. An arc that took the
    // long way round would end at the same place but have another bottom edge.
    const QRectF b2 = qt.boundingRect();
    QVERIFY(qAbs(b1.bottom() - b2.bottom()) < 0.01 && qAbs(b1.left() - b2.left()) < 0.01);
}

void TestTLPath::ellipseReplacesDanglingMove()
{
    TLPath p;
    p.moveTo(QPointF(0, 0));
    p.lineTo(QPointF(10, 0));
    // The trailing move draws nothing, so the ellipse takes its slot instead of leaving it behind.
    p.moveTo(QPointF(99, 99));
    p.ellipse(QRectF(0, 0, 20, 10));
    // The old move and line, a new move, four cubics and a close. The last cubic ends on the
    // start, so no closing line is needed.
    QCOMPARE(p.elementCount(), 2 + 1 + 12 + 1);
    QCOMPARE(p.elementAt(2).type, int(TLPath::MoveToElement));
    // The outline starts at the rightmost point, (0 + 20, 10 / 2).
    QCOMPARE(p.elementAt(2).x, 20.0);
    QCOMPARE(p.elementAt(2).y, 5.0);
    QCOMPARE(p.elements().constLast().type, int(TLPath::CloseElement));
    TLPath none;
    none.ellipse(QRectF(0, 0, 10, -1));
    QVERIFY(none.isEmpty());
}

void TestTLPath::addPolygon()
{
    QPolygonF poly;
    poly << QPointF(0, 0) << QPointF(0.2, 0) << QPointF(10, 10);
    TLPath dangling;
    dangling.moveTo(QPointF(-5, -5));
    dangling.addPolygon(poly);
    // The polygon's first point joins the existing move by a line, and becomes the move itself
    // when the path is empty. The point 0.2 away survives, so polygons skip the near-point rule.
    QCOMPARE(dump(dangling), QStringLiteral("M-5,-5 L0,0 L0.2,0 L10,10"));
    TLPath empty;
    empty.addPolygon(poly);
    QCOMPARE(dump(empty), QStringLiteral("M0,0 L0.2,0 L10,10"));
    empty.addPolygon(QPolygonF());
    QCOMPARE(empty.elementCount(), 3);
}

void TestTLPath::addBeziers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("elements");
    // The first point becomes the move, and each full group of three after it adds one cubic.
    // Points left over are ignored: 6 points give 1 + 3 elements, 7 give 1 + 3 + 3.
    QTest::newRow("three points place the start only") << 3 << 1;
    QTest::newRow("four points, one cubic") << 4 << 4;
    QTest::newRow("six points, one cubic") << 6 << 4;
    QTest::newRow("seven points, two cubics") << 7 << 7;
}

void TestTLPath::addBeziers()
{
    QFETCH(int, count);
    QFETCH(int, elements);
    QVector<QPointF> pts;
    for (int i = 0; i < count; ++i)
        pts << QPointF(10 * i, i % 2 * 10);
    TLPath p;
    p.addBeziers(pts.data(), count);
    QCOMPARE(p.elementCount(), elements);
    // A null array is ignored whatever the count says.
    p.addBeziers(nullptr, 4);
    QCOMPARE(p.elementCount(), elements);
}

void TestTLPath::addLinesAndBezierJoin()
{
    TLPath p;
    QPoint ints[] = { QPoint(0, 0), QPoint(5, 0), QPoint(5, 5) };
    p.addLines(ints, 3);
    QCOMPARE(dump(p), QStringLiteral("M0,0 L5,0 L5,5"));
    // The start (5.5, 5.5) is within a unit of the last point (5, 5), so only the line's end is
    // added.
    p.addLine(5.5, 5.5, 20, 5);
    QCOMPARE(dump(p), QStringLiteral("M0,0 L5,0 L5,5 L20,5"));
    p.closeSubpath();
    p.addBezier(QPointF(30, 30), QPointF(31, 30), QPointF(32, 30), QPointF(33, 30));
    // Nothing can continue a closed subpath, so the last four elements are the curve's own move
    // and its cubic.
    QCOMPARE(p.elementAt(p.elementCount() - 4).type, int(TLPath::MoveToElement));
}

void TestTLPath::addPath()
{
    TLPath other = fromText("M 10.5 0.5 L 20 0");
    // The tip values show that elements are carried over whole, not rebuilt from x and y alone.
    other.setElementTip(1, 7, 8);
    TLPath a = fromText("M 0 0 L 10 0");
    a.addPath(other, true);
    // When joining, the other path's start (10.5, 0.5) is near (10, 0) and is left out.
    QCOMPARE(dump(a), QStringLiteral("M0,0 L10,0 L20,0"));
    QCOMPARE(a.elementAt(2).tipX, 7.0);
    TLPath b = fromText("M 0 0 L 10 0");
    b.addPath(other, false);
    // Without joining, the move is kept even though it is that near.
    QCOMPARE(dump(b), QStringLiteral("M0,0 L10,0 M10.5,0.5 L20,0"));
    TLPath c = fromText("M 0 0 L 5 0");
    c.addPath(other, true);
    // From (5, 0) the start is 5.5 away, so the move turns into a line to it.
    QCOMPARE(dump(c), QStringLiteral("M0,0 L5,0 L10.5,0.5 L20,0"));
    TLPath self = fromText("M 0 0 L 5 0");
    // Appending a path to itself has to work from the list as it was: two elements become four, no
    // more.
    self.addPath(self, false);
    QCOMPARE(self.elementCount(), 4);
}

void TestTLPath::setBack()
{
    TLPath p;
    // There is no last element to change yet, so the call has to leave the path empty.
    p.setBackX(3);
    QVERIFY(p.isEmpty());
    p.moveTo(QPointF(1, 1));
    p.setBackX(3);
    p.setBackY(4);
    QCOMPARE(dump(p), QStringLiteral("M3,4"));
}

void TestTLPath::sharedCopies()
{
    TLPath a = fromText("M 0 0 L 10 0");
    TLPath b = a;
    // Writing to the copy must leave its source alone.
    b.lineTo(QPointF(10, 10));
    QCOMPARE(a.elementCount(), 2);
    QCOMPARE(b.elementCount(), 3);
}

void TestTLPath::toPainterPath()
{
    TLPath p = fromText("M 0 0 L 10 0 C 20 0 20 10 10 10 Z");
    QPainterPath pp;
    // These two elements are there to be replaced: after the conversion, element 0 is (0, 0), not
    // (100, 100).
    pp.moveTo(100, 100);
    pp.lineTo(200, 200);
    p.toPainterPath(pp);
    QCOMPARE(pp.elementAt(0).x, 0.0);
    QCOMPARE(pp.elementAt(0).y, 0.0);
    // move, line, cubic (three elements) and Qt's closing line back to the start
    QCOMPARE(pp.elementCount(), 1 + 1 + 3 + 1);
    QCOMPARE(pp.elementAt(2).type, QPainterPath::CurveToElement);
    // Indexes 2 to 4 hold the cubic, so 4 is its end point.
    QCOMPARE(pp.elementAt(4).x, 10.0);
    QCOMPARE(pp.elementAt(4).y, 10.0);
    // The bounds follow the curve, not its control points at x = 20. Halfway along, x is (10 + 3 *
    // 20 + 3 * 20 + 10) / 8 = 17.5.
    QCOMPARE(pp.boundingRect(), QRectF(0, 0, 17.5, 10));
}

void TestTLPath::roundedPainterPath()
{
    TLPath p = fromText("M 0 0 L 2.5 -2.5");
    QPainterPath pp;
    p.toPainterPathWithRoundValue(pp);
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2. The rounding touches the output only, so
    // the source still holds 2.5.
    QCOMPARE(pp.elementAt(1).x, 3.0);
    QCOMPARE(pp.elementAt(1).y, -2.0);
    QCOMPARE(p.elementAt(1).x, 2.5);
}

void TestTLPath::fromPainterPath()
{
    QPainterPath pp;
    pp.moveTo(0, 0);
    pp.lineTo(0.2, 0);
    pp.cubicTo(1, 1, 2, 2, 3, 3);
    pp.closeSubpath();
    TLPath p = fromText("M 9 9");
    p.fromPainterPath(pp);
    // Conversion in this direction appends, so the source's elements sit one place further on,
    // behind the move that was already there.
    QCOMPARE(p.elementCount(), 1 + pp.elementCount());
    // The line of 0.2 is copied unfiltered, without the near-point rule of lineTo().
    QCOMPARE(p.elementAt(2).x, 0.2);
    QCOMPARE(p.elementAt(3).type, int(TLPath::CurveToElement));
    QCOMPARE(p.elementAt(4).type, int(TLPath::CurveToDataElement));
    // A QPainterPath has no close element; its closing line arrives as an ordinary line.
    for (const TLPath::TLElement &e : p.elements())
        QVERIFY(e.type != TLPath::CloseElement && e.tipX == 0 && e.tipY == 0);
}

void TestTLPath::roundData()
{
    TLPath p;
    p.moveTo(QPointF(0.4, 0.4));
    p.lineTo(QPointF(10.6, -2.5));
    p.closeSubpath();
    p.roundData();
    QCOMPARE(p.elementAt(0).x, 0.0);
    QCOMPARE(p.elementAt(1).x, 11.0);
    QCOMPARE(p.elementAt(1).y, -2.0);
    QCOMPARE(p.elements().constLast().type, int(TLPath::CloseElement));
    // The close element is left out of the rounding: it keeps 0.4 while the start it belongs to is
    // now at 0.
    QCOMPARE(p.elements().constLast().x, 0.4);
}

void TestTLPath::cleanUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // In a run of moves the last one wins, since the earlier ones draw nothing.
    QTest::newRow("doubled move") << "M 0 0 M 5 5 L 10 0"
                                  << "M5,5 L10,0";
    QTest::newRow("run of three moves") << "M 0 0 M 1 1 M 5 5 L 10 0"
                                        << "M5,5 L10,0";
    QTest::newRow("move at the end stays") << "M 0 0 L 10 0 M 5 5"
                                           << "M0,0 L10,0 M5,5";
}

void TestTLPath::cleanUp()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    TLPath p = fromText(text);
    p.cleanUp();
    QCOMPARE(dump(p), result);

    TLPath lines;
    // This list starts with a line, and cleanUp() turns that first element into the move the path
    // needs.
    lines.lineTo(QPointF(0, 0));
    lines.lineTo(QPointF(5, 5));
    lines.cleanUp();
    QCOMPARE(dump(lines), QStringLiteral("M0,0 L5,5"));
    TLPath empty;
    empty.cleanUp();
    QVERIFY(empty.isEmpty());
}

void TestTLPath::svgLayout1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // In this layout each letter sticks to its first number and a comma joins x and y. The dropped
    // point does not count: (10, 0) is compared with (0, 0).
    QTest::newRow("near line dropped") << "M0,0 L0.5,0.5 L10,0"
                                       << "M0,0 L10,0";
    QTest::newRow("double spaces") << "M0,0  L0.5,0.5  L10,0"
                                   << "M0,0 L10,0";
    QTest::newRow("lower case ignored") << "m0,0 l10,0"
                                        << "";
    // A number that cannot be read gives 0 and the line stays, whereas a point without a comma
    // drops the line.
    QTest::newRow("letter reads as 0") << "M5,5 Lx,7"
                                       << "M5,5 L0,7";
    QTest::newRow("cubic and close") << "M0,0 L100,0 C120,0 130,10 130,30 Z"
                                     << "M0,0 L100,0 C120,0 D130,10 D130,30 L0,0 Z0,0";
    QTest::newRow("point without comma skipped") << "M0,0 L100 L5,5"
                                                 << "M0,0 L5,5";
    QTest::newRow("cubic cut short skipped") << "M0,0 C1,1 2,2"
                                             << "M0,0";
    // One bad point discards the whole cubic, and reading goes on at the next letter.
    QTest::newRow("cubic point without comma") << "M0,0 C1,1 2 3,3 L9,9"
                                               << "M0,0 L9,9";
    QTest::newRow("close alone") << "Z"
                                 << "";
}

void TestTLPath::svgLayout1()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    TLPath p;
    p.tlpathFromSvgPath(text);
    QCOMPARE(dump(p), result);
}

void TestTLPath::svgLayout2_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("closed line") << "M 0 0 L 10 0 Z"
                                 << "M0,0 L10,0 L0,0 Z0,0";
    QTest::newRow("cubic") << "M 0 0 C 120 0 130 10 130 30"
                           << "M0,0 C120,0 D130,10 D130,30";
    // 1e2 is 100 and -2.5E1 is -25.
    QTest::newRow("exponent") << "M 1e2 -2.5E1"
                              << "M100,-25";
    // A cubic needs six numbers here. With three it is dropped whole, leaving no partial curve in
    // the list.
    QTest::newRow("cubic cut short skipped") << "M 0 0 C 1 2 3"
                                             << "M0,0";
    QTest::newRow("move cut short skipped") << "L 5 5 M 1"
                                            << "L5,5";
    QTest::newRow("line cut short skipped") << "M 0 0 L 5"
                                            << "M0,0";
}

void TestTLPath::svgLayout2()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    TLPath p;
    p.tlpathFromSvgPath2(text);
    QCOMPARE(dump(p), result);
}

void TestTLPath::svgTwiceAppends()
{
    TLPath p;
    p.tlpathFromSvgPath(QStringLiteral("M0,0 L10,0"));
    // The reader does not clear the path, so a path that is reused collects both texts.
    p.tlpathFromSvgPath(QStringLiteral("M0,5 L10,5"));
    QCOMPARE(dump(p), QStringLiteral("M0,0 L10,0 M0,5 L10,5"));
}

void TestTLPath::openedStart()
{
    TLPath p = fromText("M 0 0 L 5 0 Z M 20 0 L 30 0");
    int pos = 0;
    QPointF first, second;
    QCOMPARE(p.elementAt(2).type, int(TLPath::LineToElement)); // the close added a line back
    const int closeAt = 3;
    QCOMPARE(p.elementAt(closeAt).type, int(TLPath::CloseElement));
    // Indexes 0 to 3 are the closed subpath and are passed over. The open one starts at 4, and pos
    // moves on to 6, the end of the list, which makes the next call return -1.
    QCOMPARE(p.getOpenedStart(first, second, pos), 4);
    QCOMPARE(first, QPointF(20, 0));
    QCOMPARE(second, QPointF(30, 0));
    QCOMPARE(pos, 6);
    QCOMPARE(p.getOpenedStart(first, second, pos), -1);

    TLPath two = fromText("M 0 0 L 5 0 M 20 0 C 21 1 22 2 30 0");
    pos = 0;
    QCOMPARE(two.getOpenedStart(first, second, pos), 0);
    QCOMPARE(pos, 2);
    QCOMPARE(two.getOpenedStart(first, second, pos), 2);
    // The second point is simply the element after the start. For a curve that is its first
    // control point, which gives the direction in which the path leaves.
    QCOMPARE(second, QPointF(21, 1));
    QCOMPARE(pos, 6);
}

void TestTLPath::openedStartLoneMove()
{
    TLPath p = fromText("M 0 0 M 20 0 L 30 0");
    int pos = 0;
    QPointF first, second;
    QCOMPARE(p.getOpenedStart(first, second, pos), 0);
    // The element after a lone move counts as the second point even when it is itself a move.
    QCOMPARE(second, QPointF(20, 0));
    TLPath tail = fromText("M 0 0 L 10 0 Z M 5 5");
    pos = 0;
    // The final move has nothing after it and the other subpath is closed. A failed search leaves
    // pos where it was.
    QCOMPARE(tail.getOpenedStart(first, second, pos), -1);
    QCOMPARE(pos, 0);
}

void TestTLPath::openedEnd()
{
    TLPath p = fromText("M 0 0 L 5 0 L 5 5");
    int pos = 0, start = 99;
    QPointF before, last;
    // Returns the index of the subpath's last element, and reports the point before it, the last
    // point, the subpath's start index and where to go on.
    QCOMPARE(p.getOpenedEnd(before, last, pos, start), 2);
    QCOMPARE(before, QPointF(5, 0));
    QCOMPARE(last, QPointF(5, 5));
    QCOMPARE(start, 0);
    QCOMPARE(pos, 3);
    QCOMPARE(p.getOpenedEnd(before, last, pos, start), -1);

    TLPath two = fromText("M 0 0 L 5 0 M 20 0 L 30 0 Z M 40 0 L 50 0");
    pos = 0;
    QCOMPARE(two.getOpenedEnd(before, last, pos, start), 1);
    QCOMPARE(last, QPointF(5, 0));
    QCOMPARE(start, 0);
    QCOMPARE(pos, 2);
    // The closed middle subpath takes indexes 2 to 5, including the line its close added, so the
    // last one starts at 6 and ends at 7.
    QCOMPARE(two.getOpenedEnd(before, last, pos, start), 7);
    QCOMPARE(start, 6);
    QCOMPARE(last, QPointF(50, 0));
}

void TestTLPath::closedPathHasNoOpenEnds()
{
    TLPath p;
    p.addRect(QRectF(0, 0, 10, 10));
    int pos = 0, start = 0;
    QPointF a, b;
    QCOMPARE(p.getOpenedStart(a, b, pos), -1);
    pos = 0;
    QCOMPARE(p.getOpenedEnd(a, b, pos, start), -1);
    pos = 100;
    // A position past the end gives -1 and is left alone.
    QCOMPARE(p.getOpenedEnd(a, b, pos, start), -1);
    QCOMPARE(pos, 100);
}

// The path classes need no application object here. The .moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestTLPath)
#include "tst_tlpath.moc"
