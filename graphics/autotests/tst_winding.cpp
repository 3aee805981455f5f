/*
 * Checks how often outlines wind round a point and whether the point lies on one of them.
 * XPath::getWinding takes a plain list of monotone curves, so the lists of several paths can be
 * joined and asked as one; the last test asks a path directly. The flag passed last selects the
 * vertical variant, which has to agree with the other wherever both are tried.
 */
#include "geometry/xpath.h"
#include "geometryfixtures.h"

#include <QtTest>

class TestWinding : public QObject
{
    Q_OBJECT
private slots:
    void square_data();
    void square();
    void twoSquares();
    void emptyList();
    void curvedOutline();
};

void TestWinding::square_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("winding");
    QTest::addColumn<bool>("contour");
    QTest::newRow("inside") << 5.0 << 5.0 << false << 1 << false;
    QTest::newRow("right of it") << 15.0 << 5.0 << false << 0 << false;
    // A point on an edge has winding 1, like one inside, and only the second value tells the two
    // apart. Being level with an edge is not enough: (-5,10) lies on the line through the bottom
    // side but beyond its end.
    QTest::newRow("on the left edge") << 0.0 << 5.0 << false << 1 << true;
    QTest::newRow("on the top edge") << 5.0 << 0.0 << false << 1 << true;
    QTest::newRow("on the top edge, vertical") << 5.0 << 0.0 << true << 1 << true;
    QTest::newRow("on the bottom line, outside") << -5.0 << 10.0 << false << 0 << false;
    QTest::newRow("inside, vertical") << 5.0 << 5.0 << true << 1 << false;
}

void TestWinding::square()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, vertical);
    QFETCH(int, winding);
    QFETCH(bool, contour);
    PathHolder p(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    const QPair<int, bool> w = XPath::getWinding(pqPoint(x, y), p->getMonoCurves(), vertical);
    QCOMPARE(w.first, winding);
    QCOMPARE(w.second, contour);
}

void TestWinding::twoSquares()
{
    PathHolder a(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    PathHolder b(polyline({ { 20, 0 }, { 30, 0 }, { 30, 10 }, { 20, 10 } }, true));
    QList<pqMono *> both = a->getMonoCurves() + b->getMonoCurves();
    QCOMPARE(XPath::getWinding(pqPoint(25, 5), both, false).first, 1);
    QCOMPARE(XPath::getWinding(pqPoint(15, 5), both, false).first, 0);

    PathHolder c(polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true));
    const QList<pqMono *> twice = a->getMonoCurves() + c->getMonoCurves();
    // Both squares run the same way and share this edge, so their windings add up to 2 and do not
    // cancel.
    const QPair<int, bool> w = XPath::getWinding(pqPoint(0, 5), twice, false);
    QCOMPARE(w.first, 2);
    QCOMPARE(w.second, true);
}

void TestWinding::emptyList()
{
    for (bool vertical : { false, true }) {
        const QPair<int, bool> w = XPath::getWinding(pqPoint(1, 1), QList<pqMono *>(), vertical);
        QCOMPARE(w.first, 0);
        QCOMPARE(w.second, false);
    }
}

void TestWinding::curvedOutline()
{
    // a circle-like outline: inside points wind once, outside points not at all
    PathHolder p(new pqPath);
    p->ellipse(pqRect(0, 0, 100, 60));
    p->setClosed(true);
    QCOMPARE(p->getWinding(pqPoint(50, 30), false), 1);
    // This point is inside the bounding box but outside the ellipse: (47/50)² + (25/30)² is about
    // 1.58, more than 1. The next one, at x = 99, is just inside.
    QCOMPARE(p->getWinding(pqPoint(3, 5), false), 0);
    QCOMPARE(p->getWinding(pqPoint(99, 30.5), false), 1);
    QCOMPARE(p->getWinding(pqPoint(101, 30.5), false), 0);
    QCOMPARE(p->getWinding(pqPoint(50, 30), true), 1);
}

QTEST_APPLESS_MAIN(TestWinding)
#include "tst_winding.moc"
