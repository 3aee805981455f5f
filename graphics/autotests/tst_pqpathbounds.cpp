/*
 * Checks the boxes around a path and the hit tests against it, for plain outlines, handles and
 * strokes. The style supplies width, join, cap and miter limit, while the option objects decide
 * which of these count, so the tests vary the two separately. Widths are chosen so that the half
 * width, which sets the padding, is a small whole number. In hit results type 0 is a miss, 1 the
 * stroke, 2 the fill and 3 a curve.
 */
#include "geometryfixtures.h"

#include <QtTest>

class TestPqPathBounds : public QObject
{
    Q_OBJECT
private slots:
    void plainBoundsClosedVsOpen();
    void handleBoundsPadding_data();
    void handleBoundsPadding();
    void strokePadding();
    void strokeBoundsCaps_data();
    void strokeBoundsCaps();
    void miterFallsBackToBevel();
    void hitTest_data();
    void hitTest();
    void hitTestSkipsOutline();
};

// A failed QVERIFY2 returns from this helper only and not from the calling test, so callers should
// not rely on it to stop them.
static void compareRect(const pqRect &r, double x, double y, double w, double h, double tol = 1e-9)
{
    QVERIFY2(qAbs(r.x - x) <= tol && qAbs(r.y - y) <= tol && qAbs(r.width - w) <= tol && qAbs(r.height - h) <= tol,
        qPrintable(r.toString()));
}

void TestPqPathBounds::plainBoundsClosedVsOpen()
{
    PathHolder open(new pqPath);
    open->moveTo(0, 0);
    open->lineTo(10, 0);
    open->cubicCurveTo(pqPoint(10, 10), pqPoint(0, 10), pqPoint(0, 5));
    const pqRect a = open->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    // The incoming handle of the first segment shapes the closing curve only. It has no effect
    // while the path is open, and once closed it pulls the box to the left of 0.
    open->getSegments()[0]->setHandleIn(pqPoint(-8, 0));
    open->setClosed(true);
    const pqRect b = open->getBounds(pqBoundOpt(), pqStyle(), nullptr);
    QVERIFY(b.x < a.x);
    QCOMPARE(a.x, 0.0);
}

void TestPqPathBounds::handleBoundsPadding_data()
{
    QTest::addColumn<int>("join");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("strokeOption");
    QTest::addColumn<double>("pointPad");
    // 20 is ten times the half width 2. The test leaves miterLimit at its default, on which this
    // row depends.
    QTest::newRow("miter") << int(pqJoinMiter) << int(pqCapButt) << true << 20.0;
    // The corner of a square cap is half the width times sqrt(2) away from the end point.
    QTest::newRow("square cap, bevel") << int(pqJoinBevel) << int(pqCapSquare) << true << 2 * M_SQRT2;
    QTest::newRow("without the stroke option") << int(pqJoinMiter) << int(pqCapButt) << false << 0.0;
}

void TestPqPathBounds::handleBoundsPadding()
{
    QFETCH(int, join);
    QFETCH(int, cap);
    QFETCH(bool, strokeOption);
    QFETCH(double, pointPad);
    pqSegment *s = new pqSegment(pqPoint(0, 0), pqPoint(0, 0), pqPoint(100, 0));
    // The segment belongs to no path, so the test holds its own reference until the release at the
    // end.
    s->addRef();
    pqStyle style;
    style.strokeWidth = 4;
    style.join = join;
    style.cap = cap;
    pqBoundOpt opt;
    opt.handle = true;
    opt.stroke = strokeOption;
    const pqRect r = pqPath::getHandleBounds({ s }, style, opt, nullptr);
    // A handle has neither join nor cap, so it is padded by the half width alone and the right
    // edge is at 102.
    const double handlePad = strokeOption ? 2 : 0;
    QVERIFY(qAbs(r.x + pointPad) < 1e-12);
    QVERIFY(qAbs(r.right() - (100 + handlePad)) < 1e-12);
    s->release();
}

void TestPqPathBounds::strokePadding()
{
    pqMatrix rot;
    rot.rotate(90);
    const QVector<double> pad = pqPath::getStrokePadding(3, &rot);
    // A circle keeps its extent when rotated, but the matrix entries for 90 degrees are subject to
    // rounding, hence the tolerance.
    QVERIFY(qAbs(pad[0] - 3) < 1e-12 && qAbs(pad[1] - 3) < 1e-12);
}

void TestPqPathBounds::strokeBoundsCaps_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("butt") << int(pqCapButt) << QRectF(0, -1, 10, 2);
    // The cap adds the half width 1 at both ends, so x runs from -1 to 11. On a horizontal line a
    // round cap gives the same box.
    QTest::newRow("square") << int(pqCapSquare) << QRectF(-1, -1, 12, 2);
    QTest::newRow("round") << int(pqCapRound) << QRectF(-1, -1, 12, 2);
}

void TestPqPathBounds::strokeBoundsCaps()
{
    QFETCH(int, cap);
    QFETCH(QRectF, bounds);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqStyle style;
    style.strokeWidth = 2;
    style.cap = cap;
    pqBoundOpt opt;
    opt.stroke = true;
    compareRect(p->getBounds(opt, style, nullptr), bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void TestPqPathBounds::miterFallsBackToBevel()
{
    // a very sharp corner: its miter tip lies far beyond a limit of 2
    PathHolder p(polyline({ { 0, 0 }, { 100, 1 }, { 0, 2 } }, false));
    pqStyle style;
    style.strokeWidth = 2;
    style.join = pqJoinMiter;
    style.miterLimit = 2;
    pqBoundOpt opt;
    opt.stroke = true;
    const pqRect bevel = p->getBounds(opt, style, nullptr);
    // The miter tip would be about 100 half widths beyond the corner, near x = 200. A limit of 2
    // rejects it and the box ends close to 100; a limit of 1000 lets it through.
    QVERIFY(bevel.right() < 102);
    style.miterLimit = 1000;
    const pqRect miter = p->getBounds(opt, style, nullptr);
    QVERIFY(miter.right() > 150);
}

void TestPqPathBounds::hitTest_data()
{
    QTest::addColumn<bool>("stroke");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("type");
    QTest::newRow("curve, within tolerance") << false << 0.5 << 3;
    QTest::newRow("curve, too far") << false << 2.0 << 0;
    // The reach is the half width 2 plus the tolerance 1, so 2.5 is a hit, although the tolerance
    // alone would miss it.
    QTest::newRow("stroke widens the tolerance") << true << 2.5 << 1;
}

void TestPqPathBounds::hitTest()
{
    QFETCH(bool, stroke);
    QFETCH(double, y);
    QFETCH(int, type);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqHitOpt opt;
    opt.tolerance = 1;
    // Only one of the two kinds is switched on, so the type in the result is unambiguous.
    opt.curves = !stroke;
    opt.stroke = stroke;
    pqStyle style;
    style.strokeWidth = 4;
    const pqHitResult r = p->_hitTestSelf(pqPoint(5, y), opt, style);
    QCOMPARE(r.type, type);
    if (type != 0) {
        // The result holds the nearest point on the path, not the point that was asked for.
        QVERIFY(near(r.point, 5, 0, 1e-9));
        QCOMPARE(r.path, p.path);
    }
}

void TestPqPathBounds::hitTestSkipsOutline()
{
    PathHolder square(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    pqHitOpt fill;
    fill.fill = true;
    QCOMPARE(square->_hitTestSelf(pqPoint(5, 5), fill, pqStyle()).type, 2);
    QCOMPARE(square->_hitTestSelf(pqPoint(15, 5), fill, pqStyle()).type, 0);
    // no stroke, no curves and no tolerance: the outline itself is never tested
    QCOMPARE(square->_hitTestSelf(pqPoint(10, 5), pqHitOpt(), pqStyle()).type, 0);
    // a butt end of a thick line: the cap area decides
    PathHolder line(polyline({ { 0, 0 }, { 10, 0 } }, false));
    pqHitOpt stroke;
    stroke.stroke = true;
    pqStyle style;
    style.strokeWidth = 4;
    // (10, 1) is on the end edge of the stroke and within the half width 2, so it still counts.
    QCOMPARE(line->_hitTestSelf(pqPoint(10, 1), stroke, style).type, 1);
    QCOMPARE(line->_hitTestSelf(pqPoint(11.5, 0), stroke, style).type, 0);
    style.cap = pqCapSquare;
    // The square cap reaches 2 beyond the end, to x = 12, and so covers 11.5, which the butt end
    // leaves out.
    QCOMPARE(line->_hitTestSelf(pqPoint(11.5, 0), stroke, style).type, 1);
}

QTEST_APPLESS_MAIN(TestPqPathBounds)
#include "tst_pqpathbounds.moc"
