#include "format/tlmath.h"

#include <QtTest>

#include <cmath>

namespace {

bool close(const QPointF &a, const QPointF &b, double eps = 1e-9)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

} // namespace

class TestTLMath : public QObject
{
    Q_OBJECT
private slots:
    void unitVectors_data();
    void unitVectors();
    void isUnitVector();
    void atan_data();
    void atan();
    void atan2_data();
    void atan2();
    void degree_data();
    void degree();
    void lineSide_data();
    void lineSide();
    void turnOrder_data();
    void turnOrder();
    void vectorDir();
    void projectionAndFoot();
    void determinant();
    void normalizeRect();
    void ellipsePoint_data();
    void ellipsePoint();
    void crossPoint();
    void crossPoint3_data();
    void crossPoint3();
};

void TestTLMath::unitVectors_data()
{
    const double big = 1.7e308;
    QTest::addColumn<QPointF>("v");
    QTest::addColumn<QPointF>("unit");
    QTest::newRow("zero stays") << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("3-4-5") << QPointF(3, 4) << QPointF(0.6, 0.8);
    QTest::newRow("negative axis") << QPointF(0, -7) << QPointF(0, -1);
    QTest::newRow("infinite x") << QPointF(big, 0) << QPointF(1, 0);
    QTest::newRow("infinite both") << QPointF(-big, big) << QPointF(-0.7071067811865476, 0.7071067811865476);
    QTest::newRow("overflowing length") << QPointF(1e308, 1.5e308) << QPointF(0.5547001962252291, 0.8320502943378437);
    QTest::newRow("not a number stays") << QPointF(std::nan(""), 1) << QPointF(std::nan(""), 1);
}

void TestTLMath::unitVectors()
{
    QFETCH(QPointF, v);
    QFETCH(QPointF, unit);
    const QPointF got = TLMath::tlUnitVector(v);
    if (std::isnan(unit.x())) {
        QVERIFY(std::isnan(got.x()));
        return;
    }
    QVERIFY2(close(got, unit), qPrintable(QString("%1, %2").arg(got.x()).arg(got.y())));
}

void TestTLMath::isUnitVector()
{
    QVERIFY(TLMath::tlIsUnitVector(QPointF(0.6, 0.8)));
    QVERIFY(!TLMath::tlIsUnitVector(QPointF(0.6, 0.8002)));
    QVERIFY(!TLMath::tlIsUnitVector(QPointF(0, 0)));
}

void TestTLMath::atan_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<double>("degrees");
    QTest::newRow("down is +90") << QPointF(0, 1) << 90.0;
    QTest::newRow("up is -90") << QPointF(0, -1) << -90.0;
    QTest::newRow("left is 180") << QPointF(-1, 0) << 180.0;
    QTest::newRow("up-left") << QPointF(-1, -1) << -135.0;
    QTest::newRow("down-left") << QPointF(-1, 1) << 135.0;
}

void TestTLMath::atan()
{
    QFETCH(QPointF, a);
    QFETCH(double, degrees);
    QCOMPARE(TLMath::tlAtan(a, QPointF(0, 0)), degrees);
    QVERIFY(std::isnan(TLMath::tlAtan(QPointF(2, 2), QPointF(2, 2))));
}

void TestTLMath::atan2_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<double>("degrees");
    QTest::newRow("up is 270") << QPointF(0, -1) << 270.0;
    QTest::newRow("down is 90") << QPointF(0, 1) << 90.0;
    QTest::newRow("up-left") << QPointF(-1, -1) << 225.0;
    QTest::newRow("tiny difference is 0") << QPointF(0.05, 0.01) << 0.0;
    QTest::newRow("nearly vertical stays 270") << QPointF(-0.05, -1) << 270.0;
    QTest::newRow("left") << QPointF(-3, 0) << 180.0;
}

void TestTLMath::atan2()
{
    QFETCH(QPointF, a);
    QFETCH(double, degrees);
    QCOMPARE(TLMath::tlAtan2(a, QPointF(0, 0)), degrees);
}

void TestTLMath::degree_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<double>("degrees");
    QTest::newRow("clockwise quarter") << QPointF(1, 0) << QPointF(0, 1) << 90.0;
    QTest::newRow("anticlockwise quarter") << QPointF(0, 1) << QPointF(1, 0) << -90.0;
    QTest::newRow("straight") << QPointF(-1, 0) << QPointF(3, 0) << 180.0;
    // a cosine rounded just past 1 must not give not-a-number
    QTest::newRow("same direction") << QPointF(0.1, 0.3) << QPointF(0.3, 0.9) << 0.0;
}

void TestTLMath::degree()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, c);
    QFETCH(double, degrees);
    const double got = TLMath::tlDegree(a, QPointF(0, 0), c);
    QVERIFY2(std::fabs(got - degrees) < 1e-6, qPrintable(QString::number(got)));
}

void TestTLMath::lineSide_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<int>("side");
    QTest::newRow("on the segment") << QPointF(5, 0.05) << 3;
    QTest::newRow("on the line beyond a") << QPointF(15, 0) << 4;
    QTest::newRow("below") << QPointF(5, 3) << 2;
    QTest::newRow("above") << QPointF(5, -3) << 1;
}

void TestTLMath::lineSide()
{
    QFETCH(QPointF, p);
    QFETCH(int, side);
    QCOMPARE(TLMath::tlLineSide(QPointF(10, 0), QPointF(0, 0), p), side);
}

void TestTLMath::turnOrder_data()
{
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<int>("order");
    QTest::newRow("turns back") << QPointF(2, 0) << QPointF(1, 0) << 0;
    QTest::newRow("straight on") << QPointF(1, 0) << QPointF(2, 0) << 3;
    QTest::newRow("vertical turns back") << QPointF(0, -2) << QPointF(0, -1) << 0;
    QTest::newRow("clockwise on screen") << QPointF(1, 0) << QPointF(1, 1) << 1;
    QTest::newRow("anticlockwise") << QPointF(1, 0) << QPointF(1, -1) << 2;
}

void TestTLMath::turnOrder()
{
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(int, order);
    QCOMPARE(TLMath::tlOrtTurnOrder(QPointF(0, 0), b, c), order);
}

void TestTLMath::vectorDir()
{
    const QPointF o(0, 0);
    QCOMPARE(TLMath::tlVectorDir(o, QPointF(1, 0), QPointF(0, 1), 1e-9), 1);
    QCOMPARE(TLMath::tlVectorDir(o, QPointF(0, 1), QPointF(1, 0), 1e-9), -1);
    QCOMPARE(TLMath::tlVectorDir(o, QPointF(1, 0), QPointF(2, 0.001), 0.01), 0);
}

void TestTLMath::projectionAndFoot()
{
    QVERIFY(close(TLMath::tlProjection(QPointF(0, 0), QPointF(3, 4), QPointF(10, 0)), QPointF(3, 0)));
    QVERIFY(std::isnan(TLMath::tlProjection(QPointF(1, 1), QPointF(3, 4), QPointF(1, 1)).x()));
    QVERIFY(close(TLMath::tlUprightPoint(QPointF(0, 0), QPointF(10, 10), QPointF(10, 0)), QPointF(5, 5)));
    QVERIFY(close(TLMath::tlUprightPoint(QPointF(2, 0), QPointF(2, 10), QPointF(7, 3)), QPointF(2, 3)));
    QVERIFY(close(TLMath::tlUprightPoint(QPointF(0, 4), QPointF(10, 4), QPointF(7, 9)), QPointF(7, 4)));
    // single precision: a foot far from the origin keeps float resolution only
    const QPointF foot = TLMath::tlUprightPoint(QPointF(0, 0), QPointF(1, 3), QPointF(0.1, 0.2));
    QCOMPARE(foot.x(), static_cast<double>(static_cast<float>(foot.x())));
}

void TestTLMath::determinant()
{
    double r0[] = { 2, 0, 1 };
    double r1[] = { 1, 3, 2 };
    double r2[] = { 1, 1, 4 };
    QCOMPARE(TLMath::tlDeterminate(r0, r1, r2), 18.0);
    double s[] = { 1, 2, 3 };
    QCOMPARE(TLMath::tlDeterminate(s, s, r2), 0.0);
}

void TestTLMath::normalizeRect()
{
    QCOMPARE(TLMath::tlNormalizeRect(QPointF(10, 2), QPointF(4, 8)), QRectF(4, 2, 6, 6));
    QCOMPARE(TLMath::tlNormalizeRect(QPointF(1, 1), QPointF(1, 5)), QRectF(1, 1, 0, 4));
}

void TestTLMath::ellipsePoint_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("0") << 0.0 << QPointF(100, 25);
    QTest::newRow("90") << 90.0 << QPointF(50, 50);
    QTest::newRow("-90") << -90.0 << QPointF(50, 0);
    QTest::newRow("45") << 45.0 << QPointF(72.3607, 47.3607);
    QTest::newRow("180") << 180.0 << QPointF(0, 25);
    QTest::newRow("450 is 90") << 450.0 << QPointF(50, 50);
    QTest::newRow("-270 is 90") << -270.0 << QPointF(50, 50);
}

void TestTLMath::ellipsePoint()
{
    QFETCH(double, angle);
    QFETCH(QPointF, point);
    const QPointF got = TLMath::tlEllipsePoint(QRectF(0, 0, 100, 50), angle);
    QVERIFY2(close(got, point, 1e-3), qPrintable(QString("%1, %2").arg(got.x()).arg(got.y())));
}

void TestTLMath::crossPoint()
{
    QPointF out(-1, -1);
    QCOMPARE(TLMath::tlCrossPoint(QPointF(0, 0), QPointF(10, 10), QPointF(0, 10), QPointF(10, 0), out), 1);
    QVERIFY(close(out, QPointF(5, 5)));
    // lines cross even beyond the segments
    QCOMPARE(TLMath::tlCrossPoint(QPointF(0, 0), QPointF(1, 0), QPointF(5, -1), QPointF(5, 1), out), 1);
    QVERIFY(close(out, QPointF(5, 0)));
    out = QPointF(-1, -1);
    QCOMPARE(TLMath::tlCrossPoint(QPointF(0, 0), QPointF(10, 0), QPointF(0, 5), QPointF(10, 5), out), 2);
    QCOMPARE(TLMath::tlCrossPoint(QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(30, 0), out), 0);
    QCOMPARE(out, QPointF(-1, -1));
}

void TestTLMath::crossPoint3_data()
{
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QPointF>("d");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("crosses");
    QTest::newRow("middle crossing") << QPointF(5, -5) << QPointF(5, 5) << 1.0 << true;
    QTest::newRow("margins overlap") << QPointF(5, -5) << QPointF(5, 5) << 6.0 << false;
    QTest::newRow("at an end, no margin") << QPointF(10, -5) << QPointF(10, 5) << 0.0 << true;
    QTest::newRow("at an end, with margin") << QPointF(10, -5) << QPointF(10, 5) << 0.5 << false;
    QTest::newRow("beyond the segment") << QPointF(12, -5) << QPointF(12, 5) << 0.0 << false;
    QTest::newRow("parallel") << QPointF(0, 5) << QPointF(10, 5) << 0.0 << false;
}

void TestTLMath::crossPoint3()
{
    QFETCH(QPointF, c);
    QFETCH(QPointF, d);
    QFETCH(double, tol);
    QFETCH(bool, crosses);
    QPointF out(-1, -1);
    QCOMPARE(TLMath::tlCrossPoint3(QPointF(0, 0), QPointF(10, 0), c, d, out, tol), crosses);
    if (crosses)
        QVERIFY(close(out, QPointF(c.x(), 0)));
    else
        QCOMPARE(out, QPointF(-1, -1));
}

QTEST_GUILESS_MAIN(TestTLMath)
#include "tst_tlmath.moc"
