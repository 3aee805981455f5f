/*
 * Checks pqRect (building, emptiness, set operations, containment) and pqMatrix (scaling,
 * rotation, inversion, order of combination, bounds). Expected numbers are small enough to work
 * out by hand. Tests that chain matrix calls rely on their order, since each call builds on the
 * matrix left by the one before.
 */
#include "geometry/pqmatrix.h"
#include "geometry/pqrect.h"

#include <QtTest>

Q_DECLARE_METATYPE(pqRect)

class TestPqRectMatrix : public QObject
{
    Q_OBJECT
private slots:
    void rectFromPoints();
    void rectEmptiness();
    void rectSetOperations();
    void rectContainment();
    void matrixScaleAboutCentre();
    void matrixRotate();
    void matrixInvert();
    void matrixInverseRoundTrip();
    void matrixAppendPrepend();
    void transformCoordsCountZero();
    void transformBounds();
    void text();
};

// A failed QVERIFY2 returns from this helper only, so the calling test is marked as failed but
// carries on with its next line.
static void compareRect(const pqRect &r, double x, double y, double w, double h, double tol = 1e-12)
{
    QVERIFY2(qAbs(r.x - x) <= tol && qAbs(r.y - y) <= tol && qAbs(r.width - w) <= tol && qAbs(r.height - h) <= tol,
        qPrintable(r.toString()));
}

// The corners may come in any order: the smaller values, 2 and 1, become the origin, and the
// differences give 3 by 3.
void TestPqRectMatrix::rectFromPoints() { compareRect(pqRect(pqPoint(5, 1), pqPoint(2, 4)), 2, 1, 3, 3); }

void TestPqRectMatrix::rectEmptiness()
{
    QVERIFY(pqRect(0, 0, 0, 5).isEmpty());
    QVERIFY(pqRect(0, 0, -1, 5).isEmpty());
    QVERIFY(!pqRect(0, 0, 1, 5).isEmpty());
}

void TestPqRectMatrix::rectSetOperations()
{
    // The left edge is max(0, 2) = 2 and the right edge is min(1, 3) = 1, so the width is -1.
    // Rectangles that do not meet keep this negative size, and isEmpty recognises it.
    const pqRect i = pqRect(0, 0, 1, 1).intersect(pqRect(2, 2, 1, 1));
    compareRect(i, 2, 2, -1, -1);
    QVERIFY(i.isEmpty());
    QVERIFY(!pqRect(0, 0, 1, 1).intersects(pqRect(1, 0, 1, 1)));
    QVERIFY(pqRect(0, 0, 1, 1).touches(pqRect(1, 0, 1, 1)));
    // An empty rectangle adds nothing to a union, so the other one is returned unchanged. If both
    // are empty, the first wins.
    compareRect(pqRect(0, 0, 0, 3).unite(pqRect(1, 1, 2, 2)), 1, 1, 2, 2);
    compareRect(pqRect(4, 4, 0, 0).unite(pqRect(1, 1, 0, 2)), 4, 4, 0, 0);
    compareRect(pqRect(0, 0, 1, 1).unite(pqRect(2, -1, 1, 1)), 0, -1, 3, 2);
    compareRect(pqRect().include(pqPoint(3, 4)), 0, 0, 3, 4);
    pqRect e(0, 0, 10, 10);
    // The amounts are totals for each axis, half on each side: x moves by -1 while the width grows
    // by 2.
    e.expand(2, 4);
    compareRect(e, -1, -2, 12, 14);
    pqRect a(0, 0, 10, 10);
    // Here each side moves separately: left by 1 and right by -1, so the width is 10 - 1 - 1 = 8.
    a.adjust(1, 2, -1, -2);
    compareRect(a, 1, 2, 8, 6);
}

void TestPqRectMatrix::rectContainment()
{
    const pqRect r(0, 0, 10, 10);
    // Edge points are outside, but a rectangle still contains itself, so the two checks treat
    // edges differently.
    QVERIFY(!r.containsPt(pqPoint(0, 5)));
    QVERIFY(r.containsRect(r));
    QVERIFY(!r.containsRect(pqRect(1, 1, 10, 1)));
    compareRect(r.setCenter(pqPoint(0, 0)), -5, -5, 10, 10);
}

void TestPqRectMatrix::matrixScaleAboutCentre()
{
    pqMatrix m;
    const pqPoint centre(1, 1);
    // Scaling about a centre must leave the centre in place, which needs tx = 1 - 2 * 1 = -1 and
    // ty = 1 - 3 * 1 = -2.
    m.scale(2, 3, &centre);
    QCOMPARE(m.a, 2.0);
    QCOMPARE(m.d, 3.0);
    QCOMPARE(m.tx, -1.0);
    QCOMPARE(m.ty, -2.0);
    const pqPoint fixed = m.transformPoint(centre);
    QCOMPARE(fixed.x, 1.0);
    QCOMPARE(fixed.y, 1.0);
}

void TestPqRectMatrix::matrixRotate()
{
    pqMatrix m;
    m.rotate(90);
    // a holds the cosine of 90 degrees as doubles give it, not a cleaned-up 0.
    QVERIFY(qAbs(m.a - 6.123233995736766e-17) < 1e-30);
    QCOMPARE(m.b, 1.0);
    QCOMPARE(m.c, -1.0);
    const pqPoint p = m.transformPoint(pqPoint(1, 0));
    QVERIFY(qAbs(p.x) < 1e-15 && qAbs(p.y - 1) < 1e-15);
    pqMatrix r;
    r.rotateAt(90, pqPoint(1, 1));
    const pqPoint q = r.transformPoint(pqPoint(1, 1));
    QVERIFY(qAbs(q.x - 1) < 1e-15 && qAbs(q.y - 1) < 1e-15);
}

void TestPqRectMatrix::matrixInvert()
{
    pqMatrix m(2, 0, 0, 4, 2, 8);
    // The inverse must undo the shift in scaled units: tx = -2 / 2 = -1 and ty = -8 / 4 = -2.
    m.invert();
    QCOMPARE(m.a, 0.5);
    QCOMPARE(m.d, 0.25);
    QCOMPARE(m.tx, -1.0);
    QCOMPARE(m.ty, -2.0);

    // The determinant is 1 * 4 - 2 * 2 = 0. invert does not refuse such a matrix but leaves
    // non-finite values, so callers should ask isSingular first.
    pqMatrix s(1, 2, 2, 4, 0, 0);
    QVERIFY(s.isSingular());
    s.invert();
    QVERIFY(!qIsFinite(s.a));

    pqMatrix inf(1, 0, 0, 1, qInf(), 0);
    inf.invert();
    QCOMPARE(inf.a, 1.0);
    // The determinant is 1, but the infinite shift alone rules out an inverse.
    QVERIFY(!inf.isInvertible());
}

void TestPqRectMatrix::matrixInverseRoundTrip()
{
    pqMatrix m;
    m.translate(3, -2);
    m.rotate(30);
    m.scale(2, 0.5, nullptr);
    m.skew(10, 0, nullptr);
    const pqPoint p(7.25, -3.5);
    // Translation, rotation, uneven scale and skew are combined so that all six entries take part
    // in the inverse.
    const pqPoint back = m.inverseTransform(m.transformPoint(p));
    QVERIFY(qAbs(back.x - p.x) < 1e-12 && qAbs(back.y - p.y) < 1e-12);
}

void TestPqRectMatrix::matrixAppendPrepend()
{
    // append applies the new matrix first, prepend last
    pqMatrix t;
    t.translate(10, 0);
    pqMatrix s(2, 0, 0, 2, 0, 0);
    pqMatrix ap = t;
    // Scaling first and then moving gives 1 * 2 + 10 = 12; with prepend the move comes first,
    // giving (1 + 10) * 2 = 22.
    ap.append(s);
    QCOMPARE(ap.transformPoint(pqPoint(1, 1)).x, 12.0);
    pqMatrix pre = t;
    pre.prepend(s);
    QCOMPARE(pre.transformPoint(pqPoint(1, 1)).x, 22.0);
}

void TestPqRectMatrix::transformCoordsCountZero()
{
    pqMatrix m(2, 0, 0, 2, 1, 1);
    QVector<double> v { 1, 2, 3 };
    // A count of 0 means that nothing is transformed, not that the whole vector is.
    m.transformCoords(v, 0);
    QCOMPARE(v, (QVector<double> { 1, 2, 3 }));
}

void TestPqRectMatrix::transformBounds()
{
    pqMatrix m;
    m.rotate(90);
    // The corners turn to (0, 0), (0, 2), (-1, 0) and (-1, 2); the upright box around them starts
    // at x = -1 and is 1 by 2.
    compareRect(m.transformBounds(pqRect(0, 0, 2, 1)), -1, 0, 1, 2, 1e-15);
}

void TestPqRectMatrix::text()
{
    // Whole numbers print without decimals, so 1.0 appears as 1.
    QCOMPARE(pqMatrix().toString(), QStringLiteral("a: 1, b: 0, c: 0, d: 1, tx: 0, ty: 0"));
    QCOMPARE(pqRect(1, 2, 3.5, 4).toString(), QStringLiteral("x: 1, y: 2, width: 3.5, height: 4"));
}

QTEST_APPLESS_MAIN(TestPqRectMatrix)
#include "tst_pqrectmatrix.moc"
