/*
 * Checks the numeric helpers behind the geometry code: Gauss-Legendre integration, root finding,
 * polynomial solvers, points on an ellipse and the noise functions. Expected values are mostly
 * exact results worked out by hand, compared with a tolerance that suits each algorithm. The
 * solvers return a count and write the roots into a vector passed by the caller, so the tests
 * check both. Several cases feed in extreme values, such as infinity, NaN or huge angles, to pin
 * down that the results stay bounded.
 */
#include "geometry/pqnumeric.h"

#include <QtTest>

class TestPqNumeric : public QObject
{
    Q_OBJECT
private slots:
    void tables();
    void integrate_data();
    void integrate();
    void integrateClampsPointCount();
    void findRoot();
    void quadratic_data();
    void quadratic();
    void quadraticKeepsOldEntries();
    void cubic_data();
    void cubic();
    void discriminantCorrection();
    void ellipsePoint_data();
    void ellipsePoint();
    void noise();
};

void TestPqNumeric::tables()
{
    // every rule integrates the constant 1 over [-1, 1] to 2 and x^2 to 2/3
    for (int n = 2; n <= 16; ++n) {
        // The tables begin with the 2-point rule, so the rule for n points is at index n - 2.
        const double *x = pqNumeric::abscissas[n - 2];
        const double *w = pqNumeric::weights[n - 2];
        double s0 = 0, s2 = 0;
        // The nodes are symmetric about 0, so just the non-negative half is stored: 8 entries for
        // both n = 15 and n = 16.
        for (int j = 0; j < (n + 1) / 2; ++j) {
            // In an odd rule entry 0 is the middle node x = 0, which has no mirror image and
            // counts once; the others stand for two nodes.
            const double f = (n % 2 == 1 && j == 0) ? 1 : 2;
            s0 += f * w[j];
            s2 += f * w[j] * x[j] * x[j];
        }
        QVERIFY2(qAbs(s0 - 2) < 1e-14, qPrintable(QString::number(n)));
        QVERIFY2(qAbs(s2 - 2.0 / 3) < 1e-14, qPrintable(QString::number(n)));
    }
    // Index 1 is the 3-point rule, with nodes 0 and sqrt(3/5) and a middle weight of 8/9.
    QCOMPARE(pqNumeric::abscissas[1][1], 0.7745966692414834);
    QCOMPARE(pqNumeric::weights[1][0], 0.8888888888888888);
}

void TestPqNumeric::integrate_data()
{
    QTest::addColumn<int>("n");
    for (int n : { 2, 3, 8, 16 })
        QTest::newRow(qPrintable(QStringLiteral("%1 points").arg(n))) << n;
}

void TestPqNumeric::integrate()
{
    QFETCH(int, n);
    int calls = 0;
    const double r = pqNumeric::integrate(
        [&](double x) {
            ++calls;
            return x * x;
        },
        0, 1, n);
    // A rule with n points is exact up to degree 2n - 1, so even 2 points integrate x^2 without a
    // method error.
    QVERIFY(qAbs(r - 1.0 / 3) < 1e-15);
    QCOMPARE(calls, n);
    // Sine is not a polynomial: 2 points give about 1.936 instead of 2, so this accuracy is asked
    // only of the larger rules.
    if (n >= 8) {
        const double s = pqNumeric::integrate([](double x) { return std::sin(x); }, 0, M_PI, n);
        QVERIFY(qAbs(s - 2) < 1e-9);
    }
}

void TestPqNumeric::integrateClampsPointCount()
{
    // point counts outside the tables fall back to the nearest rule instead of reading past them
    int calls = 0;
    auto f = [&](double x) {
        ++calls;
        return x * x * x * x;
    };
    const double low = pqNumeric::integrate(f, 0, 1, 0);
    QCOMPARE(calls, 2);
    // The 2-point rule is exact only to degree 3 and gives about 0.1944 for x^4, so the result is
    // compared with that rule and not with 0.2.
    QCOMPARE(low, pqNumeric::integrate([](double x) { return x * x * x * x; }, 0, 1, 2));
    calls = 0;
    const double high = pqNumeric::integrate(f, 0, 1, 40);
    QCOMPARE(calls, 16);
    QVERIFY(qAbs(high - 0.2) < 1e-15);
}

void TestPqNumeric::findRoot()
{
    auto f = [](double x) { return x * x - 2; };
    auto df = [](double x) { return 2 * x; };
    // With 0 iterations the start value comes back unchanged, although f(1.5) is 0.25.
    QCOMPARE(pqNumeric::findRoot(f, df, 1.5, 0, 2, 0, 1e-12), 1.5);
    QVERIFY(qAbs(pqNumeric::findRoot(f, df, 1, 0, 2, 32, 1e-12) - std::sqrt(2.0)) < 1e-14);
}

void TestPqNumeric::quadratic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<double>>("roots");
    // A range with min and max both 0 means no limit, otherwise the roots 2 and 1 would be dropped
    // here.
    QTest::newRow("two roots, larger first") << 1.0 << -3.0 << 2.0 << 0.0 << 0.0 << 2 << QVector<double> { 2, 1 };
    QTest::newRow("range drops one") << 1.0 << -3.0 << 2.0 << 0.0 << 1.5 << 1 << QVector<double> { 1 };
    // The root 1 is 5e-13 above max. That is close enough to keep it, but it is moved onto max so
    // that callers do not get a value outside their range.
    QTest::newRow("root clamped into range")
        << 1.0 << -3.0 << 2.0 << 0.0 << 0.9999999999995 << 1 << QVector<double> { 0.9999999999995 };
    QTest::newRow("double root") << 1.0 << -2.0 << 1.0 << 0.0 << 0.0 << 1 << QVector<double> { 1 };
    QTest::newRow("linear") << 0.0 << 2.0 << -1.0 << 0.0 << 0.0 << 1 << QVector<double> { 0.5 };
    // -1 stands for an equation that holds for every x, as opposed to 0 for one without a
    // solution.
    QTest::newRow("all negligible") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -1 << QVector<double> {};
    QTest::newRow("constant") << 0.0 << 0.0 << 1.0 << 0.0 << 0.0 << 0 << QVector<double> {};
    QTest::newRow("no real root") << 1.0 << 0.0 << 1.0 << 0.0 << 0.0 << 0 << QVector<double> {};
    // Scaling all coefficients by the same factor leaves the roots alone, so the result must match
    // the first row instead of being taken as negligible.
    QTest::newRow("tiny coefficients rescaled")
        << 1e-10 << -3e-10 << 2e-10 << 0.0 << 0.0 << 2 << QVector<double> { 2, 1 };
}

void TestPqNumeric::quadratic()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, count);
    QFETCH(QVector<double>, roots);
    QVector<double> v;
    QCOMPARE(pqNumeric::solveQuadratic(a, b, c, v, min, max), count);
    // v starts empty, so its size shows how many roots were written; for the -1 case it must stay
    // empty.
    QCOMPARE(v.size(), roots.size());
    for (int i = 0; i < roots.size(); ++i)
        QVERIFY2(qAbs(v[i] - roots[i]) < 1e-12, qPrintable(QString::number(v[i], 'g', 17)));
}

void TestPqNumeric::quadraticKeepsOldEntries()
{
    // infinite coefficients are not rescaled (no power of two fits them) and give no finite root
    QVector<double> w;
    QVERIFY(pqNumeric::solveQuadratic(qInf(), 1, 1, w, 0, 0) <= 0);
    QVERIFY(pqNumeric::solveCubic(qInf(), 1, 1, 1, w, 0, 0) <= 1);
    const pqPoint far = pqNumeric::ellipsePoint(pqRect(0, 0, 200, 100), 1e300);
    // A NaN coordinate would fail these comparisons too, so this also proves that the huge angle
    // gives a number.
    QVERIFY(far.x >= 0 && far.x <= 200);
    // The solver overwrites entries from the front and does not shrink the vector. Callers must
    // therefore use the returned count, not the size: here only 0.5 is a root and the nines are
    // leftovers.
    QVector<double> v { 9, 9, 9, 9, 9 };
    QCOMPARE(pqNumeric::solveQuadratic(0, 2, -1, v, 0, 0), 1);
    QCOMPARE(v, (QVector<double> { 0.5, 9, 9, 9, 9 }));
}

void TestPqNumeric::cubic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("max");
    QTest::addColumn<QVector<double>>("roots");
    QTest::newRow("three roots") << 1.0 << -6.0 << 11.0 << -6.0 << 0.0 << QVector<double> { 3, 2, 1 };
    QTest::newRow("three roots, range 0 to 1") << 1.0 << -6.0 << 11.0 << -6.0 << 1.0 << QVector<double> { 1 };
    // This is (x - 1)^2 * (2x + 1), and the repeated root 1 is reported once, so the count is 2.
    QTest::newRow("double root") << 2.0 << -3.0 << 0.0 << 1.0 << 0.0 << QVector<double> { 1, -0.5 };
    QTest::newRow("x cubed") << 1.0 << 0.0 << 0.0 << 0.0 << 0.0 << QVector<double> { 0 };
    QTest::newRow("quadratic in disguise") << 0.0 << 1.0 << -3.0 << 2.0 << 0.0 << QVector<double> { 2, 1 };
    QTest::newRow("large coefficients") << 1e9 << -6e9 << 11e9 << -6e9 << 0.0 << QVector<double> { 3, 2, 1 };
}

void TestPqNumeric::cubic()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, max);
    QFETCH(QVector<double>, roots);
    QVector<double> v;
    const int n = pqNumeric::solveCubic(a, b, c, d, v, 0, max);
    QCOMPARE(n, roots.size());
    // Only the first n entries are results. Both lists are sorted because this test does not
    // depend on the order of the roots.
    QVector<double> found = v.mid(0, n);
    std::sort(found.begin(), found.end());
    std::sort(roots.begin(), roots.end());
    for (int i = 0; i < n; ++i)
        QVERIFY2(qAbs(found[i] - roots[i]) < 1e-7, qPrintable(QString::number(found[i], 'g', 17)));
}

void TestPqNumeric::discriminantCorrection()
{
    // b^2 - a*c where both products round to the same double: the correction recovers the difference
    const double b = 1 + std::ldexp(1.0, -27);
    const double a = 1, c = 1 + std::ldexp(1.0, -26);
    const double D = pqNumeric::getDiscriminant(a, b, c);
    QCOMPARE(D, std::ldexp(1.0, -54));
}

void TestPqNumeric::ellipsePoint_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("0") << 0.0 << 100.0 << 200.0 << 50.0;
    // y grows downwards, so 90 degrees is the bottom of the box: the centre (100, 50) plus the
    // half height 50 gives (100, 100).
    QTest::newRow("90") << 90.0 << 100.0 << 100.0 << 100.0;
    QTest::newRow("180") << 180.0 << 100.0 << 0.0 << 50.0;
    QTest::newRow("-90") << -90.0 << 100.0 << 100.0 << 0.0;
    QTest::newRow("450 as 90") << 450.0 << 100.0 << 100.0 << 100.0;
    // The flat box is treated as 0.1 high, so its bottom is at y = 0.1.
    QTest::newRow("height 0 uses 0.1") << 90.0 << 0.0 << 100.0 << 0.1;
}

void TestPqNumeric::ellipsePoint()
{
    QFETCH(double, angle);
    QFETCH(double, height);
    QFETCH(double, x);
    QFETCH(double, y);
    const pqPoint p = pqNumeric::ellipsePoint(pqRect(0, 0, 200, height), angle);
    QVERIFY2(qAbs(p.x - x) < 1e-9 && qAbs(p.y - y) < 1e-9, qPrintable(p.toString()));
    // The overload for Qt types must agree with the one for pqRect.
    const QPointF q = pqNumeric::ellipsePoint(QRectF(0, 0, 200, height), angle);
    QCOMPARE(q, p.toPt());
}

void TestPqNumeric::noise()
{
    QCOMPARE(pqNumeric::intNoise_1D(0), 1 - 1376312589.0 / 1073741824.0);
    // The fraction is dropped, so 2.9 gives the noise of 2.
    QCOMPARE(pqNumeric::smoothNoise_1D(2.9), pqNumeric::intNoise_1D(2));
    for (int n : { -7, 1, 12345, INT_MAX }) {
        const double v = pqNumeric::intNoise_1D(n);
        QVERIFY(v > -1 && v <= 1);
    }
    const double x = 5;
    double sum = 0;
    // Four octaves are summed, each with double the frequency and a tenth of the amplitude: noise
    // at 5, 10, 20 and 40 times 1, 0.1, 0.01 and 0.001. A whole x needs no interpolation between
    // neighbours.
    for (int k = 0; k < 4; ++k)
        sum += pqNumeric::intNoise_1D(int(x) << k) * std::pow(0.1, k);
    QVERIFY(qAbs(pqNumeric::perlinNoise_1D(x) - sum) < 1e-15);
    // The curve runs between the two middle values: t = 0 gives the second and t = 1 the third.
    QCOMPARE(pqNumeric::cubicInterpolate_1D(1, 2, 3, 4, 0), 2.0);
    QCOMPARE(pqNumeric::cubicInterpolate_1D(1, 2, 3, 4, 1), 3.0);
    // values far outside the int range must stay defined
    QVERIFY(qIsFinite(pqNumeric::perlinNoise_1D(1e30)));
    // Converting NaN to int is undefined in C++, so it has to be caught before any cast.
    QVERIFY(qIsFinite(pqNumeric::smoothNoise_1D(qQNaN())));
}

QTEST_APPLESS_MAIN(TestPqNumeric)
#include "tst_pqnumeric.moc"
