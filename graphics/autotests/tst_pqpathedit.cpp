/*
 * Checks the operations that rewrite a path's segment list (split, join, reduce, flatten, smooth,
 * interpolate, transform) and the iterator pqPathIt, which cuts a path into straight parts. Each
 * test builds a small path with coordinates that can be checked by hand, runs one operation on it
 * and then compares points, handles, counts or length. Several tests go on using the same path
 * after the first edit, so the order of calls inside a test matters. The tests share no state with
 * each other, because the class has no data members.
 */
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpathit.h"
#include "geometry/xpath.h"
#include "geometryfixtures.h"

#include <QtTest>

// Collects only the anchor points, so comparisons made through this helper say nothing about
// handles.
static QList<pqPoint> points(pqPath *p)
{
    QList<pqPoint> out;
    for (pqSegment *s : p->getSegments())
        out << s->getPoint();
    return out;
}

// Compares in order, so the same outline started at another segment does not match. tol is handed
// to near() for each point.
static bool samePoints(pqPath *p, const QList<pqPoint> &expected, double tol = 1e-9)
{
    const QList<pqPoint> got = points(p);
    // Comes before the loop because expected is indexed with the positions of got.
    if (got.size() != expected.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        if (!near(got[i], expected[i].x, expected[i].y, tol))
            return false;
    }
    return true;
}

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the rows for the slot of the same name, which then runs once for each
// row.
class TestPqPathEdit : public QObject
{
    Q_OBJECT
private slots:
    void splitOpen();
    void splitOwned();
    void splitClosed();
    void splitByIndex();
    void join_data();
    void join();
    void joinClosesItself();
    void joinSelfOnClosedPath_data();
    void joinSelfOnClosedPath();
    void reduce();
    void flatten();
    void smoothTypes();
    void smoothType3();
    void interpolate();
    void transformContent();

    void pathItCounts();
    void pathItStraight_data();
    void pathItStraight();
    void pathItOrder();
    void pathItMatrix();
};

// Splitting an open path leaves the first half in p and returns the rest as a new path. The split
// point (5, 0) appears in both halves, so the lengths are 5 + 5 = 10.
void TestPqPathEdit::splitOpen()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqPath *after = p->splitAt(5);
    QVERIFY(after && after != p.path);
    PathHolder held(after);
    QVERIFY(samePoints(p.path, { { 0, 0 }, { 5, 0 } }));
    QVERIFY(samePoints(after, { { 5, 0 }, { 10, 0 } }));
    QCOMPARE(p->getLength(), 5.0);
    QCOMPARE(after->getLength(), 5.0);
    // p was never put into an XPath, so the new half has no owner either.
    QVERIFY(!after->owner());
}

// When the path has an owner, the second half must go in directly behind the first. That moves
// other from index 1 to index 2 and keeps the drawing order of the pieces together.
void TestPqPathEdit::splitOwned()
{
    XPath x;
    pqPath *p = polyline({ { 0, 0 }, { 10, 0 } }, false);
    pqPath *other = polyline({ { 0, 5 }, { 10, 5 } }, false);
    x.addChild(p, -1);
    x.addChild(other, -1);
    pqPath *after = p->splitAt(5);
    QCOMPARE(x.childCount(), 3);
    QCOMPARE(x.children().at(1), after);
    QCOMPARE(after->index(), 1);
    QCOMPARE(other->index(), 2);
    QCOMPARE(after->owner(), &x);
}

// Cutting a closed outline once gives a single open path, so splitAt returns the path itself. The
// outline now starts and ends at the cut (5, 0): four corners plus two ends make six segments, and
// the length stays 4 * 10 = 40.
void TestPqPathEdit::splitClosed()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    QCOMPARE(p->splitAt(5), p.path);
    QVERIFY(!p->isClosed());
    QVERIFY(samePoints(p.path, { { 5, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 }, { 5, 0 } }));
    QCOMPARE(p->getLength(), 40.0);
    // Offset 100 lies beyond the length of 40, so there is no place to cut and the result is null.
    QVERIFY(!p->splitAt(100));
}

void TestPqPathEdit::splitByIndex()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    // Time 1 on curve 0 is its end point, the existing segment (10, 0). The cut falls there and
    // only that point is doubled.
    pqPath *after = p->split(0, 1);
    QVERIFY(after);
    PathHolder held(after);
    QVERIFY(samePoints(p.path, { { 0, 0 }, { 10, 0 } }));
    QVERIFY(samePoints(after, { { 10, 0 }, { 10, 10 } }));
    // Both calls must fail with null: 1.5 is outside the time range 0 to 1, and there is no curve
    // 5.
    QVERIFY(!p->split(0, 1.5));
    QVERIFY(!p->split(5, 0.5));
}

// The facing ends lie at (10, 0) and (10, 0.05), a gap of 0.05. A tolerance of 0.1 merges them,
// giving 2 + 2 - 1 = 3 segments, while 0.01 keeps both and gives 4.
void TestPqPathEdit::join_data()
{
    QTest::addColumn<bool>("reversedOther");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("segments");
    QTest::newRow("ends meet") << false << 0.1 << 3;
    QTest::newRow("other runs the other way") << true << 0.1 << 3;
    QTest::newRow("too far apart") << false << 0.01 << 4;
}

void TestPqPathEdit::join()
{
    QFETCH(bool, reversedOther);
    QFETCH(double, tolerance);
    QFETCH(int, segments);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder other(
        reversedOther ? polyline({ { 20, 0 }, { 10, 0.05 } }, false) : polyline({ { 10, 0.05 }, { 20, 0 } }, false));
    QCOMPARE(p->join(other.path, tolerance), p.path);
    QCOMPARE(p->getSegments().size(), segments);
    // This holds for the reversed row too: there other starts at (20, 0), so join has to add its
    // segments in the opposite order.
    QVERIFY(near(p->getSegments().last()->getPoint(), 20, 0));
    // The merged segment is expected at p's own end (10, 0), not at the other path's (10, 0.05).
    if (segments == 3)
        QVERIFY(near(p->getSegments()[1]->getPoint(), 10, 0));
    // join leaves the segment list of the other path as it was, so the caller still has a usable
    // path.
    QCOMPARE(other->getSegments().size(), 2);
}

// With a null path, join works on the path's own two ends. They are 0.05 apart, within 0.1, so the
// last segment is merged into the first and the path is closed: 4 segments become 3.
void TestPqPathEdit::joinClosesItself()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0.05, 0 } }, false));
    p->join(nullptr, 0.1);
    QVERIFY(p->isClosed());
    QCOMPARE(p->getSegments().size(), 3);
}

// The path is already closed and is joined with itself at tolerance 1. The last point is lastX
// away from the first: 0.5 is merged, 2.0 is not.
void TestPqPathEdit::joinSelfOnClosedPath_data()
{
    QTest::addColumn<double>("lastX");
    QTest::addColumn<int>("segments");
    QTest::newRow("within the tolerance") << 0.5 << 3;
    QTest::newRow("outside it") << 2.0 << 4;
}

void TestPqPathEdit::joinSelfOnClosedPath()
{
    QFETCH(double, lastX);
    QFETCH(int, segments);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { lastX, 0 } }, true));
    // The handle marks the segment that may be dropped. After a merge it must turn up on segment
    // 0, or the curve arriving at the start would lose its shape.
    p->getSegments().last()->setHandleIn(pqPoint(1, 2));
    p->join(p.path, 1);
    QVERIFY(p->isClosed());
    QCOMPARE(p->getSegments().size(), segments);
    if (segments == 3)
        QVERIFY(near(p->getSegments()[0]->getHandleIn(), 1, 2));
}

// (5, 0) lies on the line between its neighbours. reduce(false) keeps such a point and
// reduce(true) removes it, while the real corner at (5, 0) in the bent path survives even
// reduce(true).
void TestPqPathEdit::reduce()
{
    PathHolder p(polyline({ { 0, 0 }, { 5, 0 }, { 10, 0 } }, false));
    p->reduce(false);
    QCOMPARE(p->getSegments().size(), 3);
    p->reduce(true);
    QVERIFY(samePoints(p.path, { { 0, 0 }, { 10, 0 } }));
    PathHolder bent(polyline({ { 0, 0 }, { 5, 0 }, { 5, 5 } }, false));
    bent->reduce(true);
    QCOMPARE(bent->getSegments().size(), 3);
}

void TestPqPathEdit::flatten()
{
    PathHolder closed(new pqPath);
    closed->ellipse(pqRect(0, 0, 100, 100));
    closed->setClosed(true);
    // Read before flatten, which changes the path in place. The circle is about 314 long, so the
    // flattened length may differ by about 3.1.
    const double length = closed->getLength();
    closed->flatten(0.25);
    QVERIFY(closed->isClosed());
    QVERIFY(!closed->hasHandles());
    QVERIFY(closed->getSegments().size() > 8);
    QVERIFY(qAbs(closed->getLength() - length) < length * 0.01);

    // Straight curves gain no extra points: the three corners come back unchanged.
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    open->flatten(0.25);
    QVERIFY(samePoints(open.path, { { 0, 0 }, { 10, 0 }, { 10, 10 } }));
}

void TestPqPathEdit::smoothTypes()
{
    PathHolder p(polyline({ { 0, 0 }, { 1, 1 }, { 2, 0 } }, false));
    // 9 is not a type that smooth handles, so the path must stay without handles.
    p->smooth(9, -1, 0, -1);
    QVERIFY(!p->hasHandles());
    p->smooth(2, -1, 0, -1);
    // type 2 needs both neighbours: only the middle segment gets handles
    QVERIFY(p->getSegments()[1]->hasHandles());
    QVERIFY(!p->getSegments()[0]->hasHandles());
}

void TestPqPathEdit::smoothType3()
{
    PathHolder p(polyline({ { 0, 0 }, { 1, 1 }, { 2, 0 } }, false));
    p->smooth(3, -1, 0, -1);
    const QList<pqSegment *> &s = p->getSegments();
    // The outer knots get a handle only on the side where there is a curve; the two handles
    // pointing away from the open path stay zero.
    QVERIFY(!s[0]->getHandleOut().isZero());
    QVERIFY(!s[1]->getHandleOut().isZero());
    QVERIFY(!s[1]->getHandleIn().isZero());
    QVERIFY(!s[2]->getHandleIn().isZero());
    QVERIFY(s[0]->getHandleIn().isZero());
    QVERIFY(s[2]->getHandleOut().isZero());
    // the system for (0, 1, 0) in y: 2·P0 + P1 = 2 and P0 + 2·P1 = 3, so P0 = 1/3 and P1 = 4/3
    QVERIFY(qAbs(s[0]->getHandleOut().y - 1.0 / 3) < 1e-12);
    // Handles are relative to their point, so the control point at 4/3 above the knot at y = 1
    // gives 4/3 - 1 = 1/3.
    QVERIFY(qAbs(s[1]->getHandleOut().y - 1.0 / 3) < 1e-12);
    // the incoming and outgoing handles of the inner knot are opposite: the curve is smooth there
    QVERIFY(near(s[1]->getHandleIn(), -s[1]->getHandleOut().x, -s[1]->getHandleOut().y, 1e-15));
}

void TestPqPathEdit::interpolate()
{
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 } }, false));
    PathHolder b(polyline({ { 0, 10 }, { 10, 10 } }, false));
    PathHolder c(polyline({ { 0, 10 }, { 10, 10 }, { 20, 20 } }, false));
    PathHolder p(polyline({ { 7, 7 } }, false));
    // a has two segments and c has three, so there is no pairing and p must keep its single point.
    p->interpolate(a.path, c.path, 0.5);
    QVERIFY(samePoints(p.path, { { 7, 7 } }));
    // With equal counts p takes over the number of segments, growing from one to two. Each point
    // is the middle of its pair: (0, 0) and (0, 10) give (0, 5).
    p->interpolate(a.path, b.path, 0.5);
    QVERIFY(samePoints(p.path, { { 0, 5 }, { 10, 5 } }));
    QCOMPARE(p->getLength(), 10.0);
}

void TestPqPathEdit::transformContent()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    // Measuring before the transform matters: a length kept from here would show up as 10 instead
    // of 20 below.
    QCOMPARE(p->getLength(), 10.0);
    // Scales by 2, then moves by 1, so x = 10 becomes 2 * 10 + 1 = 21.
    pqMatrix twice(2, 0, 0, 2, 1, 1);
    QVERIFY(p->transformContent(&twice));
    QVERIFY(samePoints(p.path, { { 1, 1 }, { 21, 1 } }));
    QCOMPARE(p->getLength(), 20.0);
    // A null matrix is accepted and also reports success.
    QVERIFY(p->transformContent(nullptr));
}

void TestPqPathEdit::pathItCounts()
{
    PathHolder open(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, false));
    QCOMPARE(pqPathIt(open.path, 0.25, 256, true, nullptr).curves.size(), 2);
    PathHolder closed(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    const pqPathIt it(closed.path, 0.25, 256, true, nullptr);
    QCOMPARE(it.curves.size(), 3);
    // Three points give two curves when open and three when closed. Part indexes count curves from
    // 0, so the closing curve has index 2.
    QCOMPARE(it.parts.last().index, 2);
    // One point makes no curve, so both lists stay empty and last() must not be called on them.
    PathHolder single(polyline({ { 0, 0 } }, false));
    const pqPathIt none(single.path, 0.25, 256, true, nullptr);
    QVERIFY(none.curves.isEmpty() && none.parts.isEmpty());
}

void TestPqPathEdit::pathItStraight_data()
{
    QTest::addColumn<bool>("ignoreStraight");
    QTest::addColumn<double>("flatness");
    QTest::addColumn<bool>("whole");
    QTest::newRow("straight kept whole") << true << 0.0 << true;
    QTest::newRow("divided at 0.25") << false << 0.25 << false;
    QTest::newRow("flat enough at 0.75") << false << 0.75 << true;
}

void TestPqPathEdit::pathItStraight()
{
    QFETCH(bool, ignoreStraight);
    QFETCH(double, flatness);
    QFETCH(bool, whole);
    pqPath *raw = new pqPath;
    PathHolder p(raw);
    p->moveTo(0, 0);
    p->cubicCurveTo(pqPoint(2, 0), pqPoint(2.5, 0), pqPoint(3, 0));
    const pqPathIt it(p.path, flatness, 256, ignoreStraight, nullptr);
    QCOMPARE(it.parts.size() == 1, whole);
    // However often the curve is divided, the parts add up to the full length 3 and the last one
    // ends at time 1.
    QVERIFY(qAbs(it.parts.last().offset - 3) < 1e-12);
    QCOMPARE(it.parts.last().time, 1.0);
}

void TestPqPathEdit::pathItOrder()
{
    PathHolder p(new pqPath);
    p->ellipse(pqRect(0, 0, 100, 60));
    const pqPathIt it(p.path, 0.1, 256, true, nullptr);
    QVERIFY(it.parts.size() > 4);
    for (int i = 1; i < it.parts.size(); ++i) {
        QVERIFY(it.parts[i].offset > it.parts[i - 1].offset);
        // Offsets grow along the whole path, but time starts again with each curve, so times are
        // compared only within one index.
        if (it.parts[i].index == it.parts[i - 1].index)
            QVERIFY(it.parts[i].time > it.parts[i - 1].time);
    }
    QCOMPARE(it.parts.last().offset, it.length);
    // With 1 in place of 256 the iterator stops dividing early and yields just 4 parts.
    const pqPathIt coarse(p.path, 0.1, 1, true, nullptr);
    QCOMPARE(coarse.parts.size(), 4);
}

void TestPqPathEdit::pathItMatrix()
{
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, true));
    pqMatrix twice(2, 0, 0, 2, 0, 0);
    const pqPathIt a(p.path, 0.25, 256, true, nullptr);
    // The matrix acts on the measured offsets. Without it they are 10, 20 and about 34.14; doubled
    // they are 20, 40 and about 68.28, with the same number of parts.
    const pqPathIt b(p.path, 0.25, 256, true, &twice);
    QCOMPARE(a.parts.size(), b.parts.size());
    for (int i = 0; i < a.parts.size(); ++i)
        QVERIFY(qAbs(b.parts[i].offset - 2 * a.parts[i].offset) < 1e-9);
}

// Supplies a main() that creates no application object. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp file and must be known first.
QTEST_APPLESS_MAIN(TestPqPathEdit)
#include "tst_pqpathedit.moc"
