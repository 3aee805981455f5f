/*
 * Checks how a path kept as a flat list of elements (TLPath) converts to and from a compound path
 * (XPath), what directions it reports at its ends, and how it is shortened to make room for line
 * heads. The tests build a path from SVG path text with fromText, run one operation, and compare
 * the result as text made by dump, so an expected path reads like its source. Tests with several
 * cases take their rows from the function of the same name ending in _data. Lengths of curves are
 * measured through QPainterPath, apart from the engine under test.
 */
#include "geometry/pqcurve.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"
#include "geometry/xpath.h"
#include "shapepath/tlpath.h"

#include <QPainterPath>
#include <QtTest>

static TLPath fromText(const QString &text)
{
    TLPath p;
    p.tlpathFromSvgPath2(text);
    return p;
}

// The element type indexes the table directly, so the letters must stay in the order of the type
// values. D is a separate element following C, so one cubic prints as three entries. Numbers print
// with six significant digits, so smaller differences do not show in a comparison.
static QString dump(const TLPath &p)
{
    static const char *names[] = { "M", "L", "C", "D", "Z" };
    QStringList out;
    for (const TLPath::TLElement &e : p.elements())
        out << QStringLiteral("%1%2,%3").arg(QLatin1String(names[e.type])).arg(e.x).arg(e.y);
    return out.join(QLatin1Char(' '));
}

static double pathLength(const TLPath &p)
{
    QPainterPath pp;
    p.toPainterPath(pp);
    return pp.length();
}

// Qt Test runs the private slots as tests and uses a slot ending in _data to supply rows for its
// namesake; a new test has to be declared here to run.
class TestTLPathEngine : public QObject
{
    Q_OBJECT
private slots:
    void toXPathStart();
    void closedRectangle();
    void curvesAndDanglingData();
    void fromXPath();
    void roundTrip();
    void tangentOnAxes_data();
    void tangentOnAxes();
    void tangentOfCurves();
    void tangentLeavesPathAlone();
    void lineHeadNothingToDo();
    void lineHeadStart_data();
    void lineHeadStart();
    void lineHeadEnd();
    void lineHeadCubic();
    void lineHeadTipsStayWithTheirSubpath();
};

void TestTLPathEngine::toXPathStart()
{
    // The elements are numbered 0 to 4, so index 2 is the second move. Starting there gives one
    // child with three segments, and an index past the end gives none.
    TLPath p = fromText("M 0 0 L 10 0 M 20 0 L 30 0 L 30 10");
    XPath x;
    p.toXPath(x, 99);
    QVERIFY(x.isEmpty());
    p.toXPath(x, 2);
    QCOMPARE(x.childCount(), 1);
    QCOMPARE(x.children()[0]->getSegments().size(), 3);
    QCOMPARE(x.children()[0]->owner(), &x);
    // x still holds the child from the call before. A count of 2, not 3, shows that the conversion
    // replaces the children instead of adding to them.
    p.toXPath(x, 0);
    QCOMPARE(x.childCount(), 2);
}

void TestTLPathEngine::closedRectangle()
{
    TLPath p;
    p.addRect(QRectF(0, 0, 10, 10));
    XPath x;
    p.toXPath(x, 0);
    QCOMPARE(x.childCount(), 1);
    pqPath *child = x.children()[0];
    QVERIFY(child->isClosed());
    // One segment for each corner: the return to the start must not become a fifth. The length of
    // 40 includes the side from the last segment back to the first.
    QCOMPARE(child->getSegments().size(), 4);
    QVERIFY(child->isClockwise());
    QCOMPARE(child->getLength(), 40.0);
}

void TestTLPathEngine::curvesAndDanglingData()
{
    TLPath p = fromText("M 0 0 C 0 10 10 10 10 0");
    XPath x;
    p.toXPath(x, 0);
    QCOMPARE(x.children()[0]->getSegments().size(), 2);
    QVERIFY(x.children()[0]->hasHandles());
    QPainterPath qp(QPointF(0, 0));
    qp.cubicTo(0, 10, 10, 10, 10, 0);
    QVERIFY(qAbs(x.children()[0]->getLength() - qp.length()) < qp.length() * 1e-2);
}

void TestTLPathEngine::fromXPath()
{
    XPath x;
    // This child has a single point and no line, so it leaves nothing in the text below. The
    // elements already in p stay in front, and -1 as the end takes in the last child.
    x.addChild(new pqPath, -1);
    x.children()[0]->moveTo(5, 5);
    pqPath *two = new pqPath;
    two->moveTo(0, 0);
    two->lineTo(10, 0);
    x.addChild(two, -1);
    TLPath p = fromText("M 100 100 L 110 100");
    p.fromXPath(x, 0, -1);
    QCOMPARE(dump(p), QStringLiteral("M100,100 L110,100 M0,0 L10,0"));
    TLPath none;
    // Child 1 does hold a line, but a range from 1 to 1 is empty.
    none.fromXPath(x, 1, 1);
    QVERIFY(none.isEmpty());
}

void TestTLPathEngine::roundTrip()
{
    TLPath p = fromText("M 0 0 L 10 0 C 20 0 20 10 10 10 L 0 10 Z M 50 50 L 60 50");
    XPath x;
    p.toXPath(x, 0);
    TLPath back;
    back.fromXPath(x, 0, -1);
    // p is dumped after its conversion, so any cleaning up done to it there counts on both sides
    // of the comparison.
    QCOMPARE(dump(back), dump(p));
}

void TestTLPathEngine::tangentOnAxes_data()
{
    // Angles are in degrees with y pointing down, so a line from (0,0) to (0,10) gives 90 and the
    // opposite one -90. In the last row both handles lie on the end points, and the direction has
    // to come from the chord.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::newRow("right") << "M 0 0 L 10 0" << 0.0 << 0.0;
    QTest::newRow("down") << "M 0 0 L 0 10" << 90.0 << 90.0;
    QTest::newRow("left") << "M 10 0 L 0 0" << 180.0 << 180.0;
    QTest::newRow("up") << "M 0 10 L 0 0" << -90.0 << -90.0;
    QTest::newRow("bend") << "M 0 0 L 10 0 L 10 10" << 0.0 << 90.0;
    QTest::newRow("cubic along the axis") << "M 0 0 C 3 0 6 0 10 0" << 0.0 << 0.0;
    QTest::newRow("cubic without handles") << "M 0 0 C 0 0 0 10 0 10" << 90.0 << 90.0;
}

void TestTLPathEngine::tangentOnAxes()
{
    QFETCH(QString, text);
    QFETCH(double, start);
    QFETCH(double, end);
    const TLPath p = fromText(text);
    QCOMPARE(p.getTangent(0, true), start);
    QCOMPARE(p.getTangent(0, false), end);
}

void TestTLPathEngine::tangentOfCurves()
{
    // Element 2 is the second move. The curve leaves towards (10,10), which is 45 degrees, and
    // arrives from (20,10) at (30,0), a step of (10,-10) or -45 degrees. An index out of range
    // gives 0.
    const TLPath p = fromText("M 0 0 L 10 0 M 0 0 C 10 10 20 10 30 0");
    QVERIFY(qAbs(p.getTangent(2, true) - 45) < 1e-9);
    QVERIFY(qAbs(p.getTangent(2, false) + 45) < 1e-9);
    QCOMPARE(p.getTangent(99, true), 0.0);
}

void TestTLPathEngine::tangentLeavesPathAlone()
{
    // the conversion cleans its input up; the path asked must not change
    TLPath p;
    p.lineTo(QPointF(0, 0));
    p.lineTo(QPointF(10, 10));
    const QString before = dump(p);
    const TLPath copy = p;
    QVERIFY(qAbs(p.getTangent(0, true) - 45) < 1e-9);
    QCOMPARE(dump(p), before);
    TLPath moves = fromText("M 0 0 M 5 5 C 5 15 15 15 15 5");
    const QString movesBefore = dump(moves);
    moves.getTangent(0, true);
    QCOMPARE(dump(moves), movesBefore);
}

void TestTLPathEngine::lineHeadNothingToDo()
{
    TLPath closed;
    closed.addRect(QRectF(0, 0, 10, 10));
    const QString before = dump(closed);
    QVERIFY(!closed.setLineHead(5, 5));
    QCOMPARE(dump(closed), before);
    TLPath open = fromText("M 0 0 L 10 0");
    QVERIFY(!open.setLineHead(0, 0));
    QCOMPARE(dump(open), QStringLiteral("M0,0 L10,0"));
}

void TestTLPathEngine::lineHeadStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("cut");
    QTest::addColumn<QString>("result");
    // The cut moves the start from x = 1 to x = 4. In the second row the same move would shift y
    // by about 0.0017, which is dropped. In the third the first line is only 2 long, so it goes
    // whole and the remaining 1 is not taken from the next line: the start is 3, not 4.
    QTest::newRow("moved along the line") << "M 1 0 L 10 0" << 3.0 << "M4,0 L10,0";
    QTest::newRow("tiny offsets dropped") << "M 1 0 L 10 0.005" << 3.0 << "M4,0 L10,0.005";
    QTest::newRow("short first line dropped") << "M 1 0 L 3 0 L 10 0" << 3.0 << "M3,0 L10,0";
    QTest::newRow("equal length removes the subpath") << "M 1 0 L 3 0" << 2.0 << "";
}

void TestTLPathEngine::lineHeadStart()
{
    QFETCH(QString, text);
    QFETCH(double, cut);
    QFETCH(QString, result);
    TLPath p = fromText(text);
    QVERIFY(p.setLineHead(cut, 0));
    QCOMPARE(dump(p), result);
    if (!p.isEmpty()) {
        // the uncut start is kept on the subpath's move element for the head to aim from
        QCOMPARE(p.elementAt(0).tipX, 1.0);
        QCOMPARE(p.elementAt(0).tipY, 0.0);
        QCOMPARE(p.elementAt(1).tipX, 0.0);
    }
}

void TestTLPathEngine::lineHeadEnd()
{
    // The last line runs from (10,0) to (10,10), so a cut of 4 ends it at (10,6), and the old end
    // stays as the tip of the last element. When that line is only 3 long it is removed, and the
    // tip (10,3) moves to the element that is now last.
    TLPath p = fromText("M 0 0 L 10 0 L 10 10");
    QVERIFY(p.setLineHead(0, 4));
    QCOMPARE(dump(p), QStringLiteral("M0,0 L10,0 L10,6"));
    QCOMPARE(p.elementAt(2).tipX, 10.0);
    QCOMPARE(p.elementAt(2).tipY, 10.0);
    TLPath shortEnd = fromText("M 0 0 L 10 0 L 10 3");
    QVERIFY(shortEnd.setLineHead(0, 4));
    QCOMPARE(dump(shortEnd), QStringLiteral("M0,0 L10,0"));
    QCOMPARE(shortEnd.elementAt(1).tipY, 3.0);
}

void TestTLPathEngine::lineHeadCubic()
{
    TLPath p = fromText("M 0 0 C 0 50 100 50 100 0");
    const double before = pathLength(p);
    QVERIFY(p.setLineHead(10, 15));
    // The curve loses 10 at the start and 15 at the end, so its arc length must fall by 25,
    // whatever its new handles are.
    QVERIFY2(qAbs(pathLength(p) - (before - 25)) < 0.1, qPrintable(dump(p)));
    QCOMPARE(p.elementAt(0).tipX, 0.0);
    QCOMPARE(p.elements().constLast().tipX, 100.0);
    QCOMPARE(p.elementAt(0).type, int(TLPath::MoveToElement));
    QCOMPARE(p.elementAt(1).type, int(TLPath::CurveToElement));

    TLPath tiny = fromText("M 0 0 C 1 0 2 0 3 0 L 20 0");
    QVERIFY(tiny.setLineHead(5, 0));
    QCOMPARE(dump(tiny), QStringLiteral("M3,0 L20,0"));
}

void TestTLPathEngine::lineHeadTipsStayWithTheirSubpath()
{
    // the first subpath loses its short first cubic (no uncut start is kept for it) while the
    // second is cut along its line: the second start's tip must land on the second subpath
    TLPath p = fromText("M 0 0 C 1 0 2 0 3 0 L 20 0 M 0 50 L 40 50");
    QVERIFY(p.setLineHead(5, 0));
    QCOMPARE(dump(p), QStringLiteral("M3,0 L20,0 M5,50 L40,50"));
    QCOMPARE(p.elementAt(0).tipX, 0.0);
    QCOMPARE(p.elementAt(0).tipY, 0.0);
    QCOMPARE(p.elementAt(2).tipX, 0.0);
    QCOMPARE(p.elementAt(2).tipY, 50.0);
    // a closed subpath in between keeps its elements and gets no tips
    TLPath mixed = fromText("M 0 0 L 10 0 M 100 100 L 110 100 L 110 110 Z M 0 50 L 40 50");
    // Both open lines lose 2 at each end: 0 to 10 becomes 2 to 8, and 0 to 40 becomes 2 to 38.
    // Reading Z adds a line back to the start before the close element, so the closed subpath
    // takes elements 2 to 6 and the last line is at 7 and 8.
    QVERIFY(mixed.setLineHead(2, 2));
    QCOMPARE(dump(mixed), QStringLiteral("M2,0 L8,0 M100,100 L110,100 L110,110 L100,100 Z100,100 M2,50 L38,50"));
    QCOMPARE(mixed.elementAt(1).tipX, 10.0);
    QCOMPARE(mixed.elementAt(7).tipX, 0.0);
    QCOMPARE(mixed.elementAt(7).tipY, 50.0);
    QCOMPARE(mixed.elementAt(8).tipX, 40.0);
    for (int i = 2; i < 7; ++i)
        QVERIFY(mixed.elementAt(i).tipX == 0 && mixed.elementAt(i).tipY == 0);
}

QTEST_APPLESS_MAIN(TestTLPathEngine)
#include "tst_tlpathengine.moc"
