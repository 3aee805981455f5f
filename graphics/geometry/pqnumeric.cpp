/*
 * Implements numerical helpers that share no state beyond two constant tables. solveCubic finds
 * one real root, divides it out and passes the remaining quadratic to solveQuadratic, which relies
 * on getDiscriminant; accepted roots go through reportRoot into the caller's vector. The noise
 * functions form a second chain, in which perlinNoise_1D sums several octaves of
 * interpolateNoise_1D and that blends intNoise_1D values at neighbouring integers.
 */
#include "geometry/pqnumeric.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Nodes (non-negative, ascending, 0 first for odd n) and weights of the n-point
// Gauss-Legendre rules on [-1, 1]; row r serves n = r + 2.
const double pqNumeric::abscissas[15][8] = {
    { 0.5773502691896257, 0, 0, 0, 0, 0, 0, 0 },
    { 0.0, 0.7745966692414834, 0, 0, 0, 0, 0, 0 },
    { 0.33998104358485626, 0.8611363115940526, 0, 0, 0, 0, 0, 0 },
    { 0.0, 0.5384693101056831, 0.906179845938664, 0, 0, 0, 0, 0 },
    { 0.2386191860831969, 0.6612093864662645, 0.932469514203152, 0, 0, 0, 0, 0 },
    { 0.0, 0.4058451513773972, 0.7415311855993945, 0.9491079123427585, 0, 0, 0, 0 },
    { 0.1834346424956498, 0.525532409916329, 0.7966664774136267, 0.9602898564975363, 0, 0, 0, 0 },
    { 0.0, 0.3242534234038089, 0.6133714327005904, 0.8360311073266358, 0.9681602395076261, 0, 0, 0 },
    { 0.14887433898163122, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845, 0.9739065285171717, 0, 0, 0 },
    { 0.0, 0.26954315595234496, 0.5190961292068118, 0.7301520055740494, 0.8870625997680953, 0.978228658146057, 0, 0 },
    { 0.1252334085114689, 0.3678314989981802, 0.5873179542866175, 0.7699026741943047, 0.9041172563704749,
        0.9815606342467192, 0, 0 },
    { 0.0, 0.2304583159551348, 0.44849275103644687, 0.6423493394403402, 0.8015780907333099, 0.9175983992229779,
        0.9841830547185881, 0 },
    { 0.10805494870734367, 0.31911236892788974, 0.5152486363581541, 0.6872929048116855, 0.827201315069765,
        0.9284348836635735, 0.9862838086968123, 0 },
    { 0.0, 0.20119409399743451, 0.3941513470775634, 0.5709721726085388, 0.7244177313601701, 0.8482065834104272,
        0.937273392400706, 0.9879925180204854 },
    { 0.09501250983763744, 0.2816035507792589, 0.45801677765722737, 0.6178762444026438, 0.755404408355003,
        0.8656312023878318, 0.9445750230732326, 0.9894009349916499 },
};
// Each weight belongs to the node at the same position in abscissas. Nodes other than 0 count
// twice, for +x and -x, so a rule adds up to 2: for n = 3, 0.8889 + 2·0.5556.
const double pqNumeric::weights[15][8] = {
    { 1.0, 0, 0, 0, 0, 0, 0, 0 },
    { 0.8888888888888888, 0.5555555555555556, 0, 0, 0, 0, 0, 0 },
    { 0.6521451548625461, 0.34785484513745385, 0, 0, 0, 0, 0, 0 },
    { 0.5688888888888889, 0.47862867049936647, 0.23692688505618908, 0, 0, 0, 0, 0 },
    { 0.46791393457269104, 0.3607615730481386, 0.17132449237917036, 0, 0, 0, 0, 0 },
    { 0.4179591836734694, 0.3818300505051189, 0.27970539148927664, 0.1294849661688697, 0, 0, 0, 0 },
    { 0.362683783378362, 0.31370664587788727, 0.22238103445337448, 0.10122853629037626, 0, 0, 0, 0 },
    { 0.3302393550012598, 0.31234707704000286, 0.26061069640293544, 0.1806481606948574, 0.08127438836157441, 0, 0, 0 },
    { 0.29552422471475287, 0.26926671930999635, 0.21908636251598204, 0.1494513491505806, 0.06667134430868814, 0, 0, 0 },
    { 0.2729250867779006, 0.26280454451024665, 0.23319376459199048, 0.18629021092773426, 0.1255803694649046,
        0.05566856711617366, 0, 0 },
    { 0.24914704581340277, 0.2334925365383548, 0.20316742672306592, 0.16007832854334622, 0.10693932599531843,
        0.04717533638651183, 0, 0 },
    { 0.2325515532308739, 0.22628318026289723, 0.2078160475368885, 0.17814598076194574, 0.13887351021978725,
        0.09212149983772845, 0.04048400476531588, 0 },
    { 0.2152638534631578, 0.2051984637212956, 0.18553839747793782, 0.15720316715819355, 0.12151857068790319,
        0.08015808715976021, 0.03511946033175186, 0 },
    { 0.2025782419255613, 0.19843148532711158, 0.1861610000155622, 0.16626920581699392, 0.13957067792615432,
        0.10715922046717194, 0.07036604748810812, 0.03075324199611727 },
    { 0.1894506104550685, 0.18260341504492358, 0.16915651939500254, 0.14959598881657674, 0.12462897125553388,
        0.09515851168249279, 0.062253523938647894, 0.027152459411754096 },
};

// Maps the rule onto [a, b] through the midpoint m and the half length h. For x² over [0, 2] with
// n = 2, h = m = 1, the nodes are 1.5774 and 0.4226, and 2.488 + 0.179 gives 8/3. With a > b, h is
// negative and the result changes sign.
double pqNumeric::integrate(std::function<double(double)> f, double a, double b, int n)
{
    // the tables only hold rules for 2 to 16 points
    n = qBound(2, n, 16);
    const double *x = abscissas[n - 2];
    const double *w = weights[n - 2];
    const double h = (b - a) * 0.5;
    const double m = a + h;
    int j = 0;
    double sum = 0;
    // An odd rule has a node at the midpoint, which the pairwise loop would count twice.
    if (n % 2 == 1) {
        sum = w[0] * f(m);
        j = 1;
    }
    for (; j < (n + 1) / 2; ++j) {
        const double xj = h * x[j];
        const double fp = f(m + xj);
        const double fm = f(m - xj);
        sum += w[j] * (fp + fm);
    }
    return h * sum;
}

// Newton's method with a shrinking bracket. The sign of f decides which end moves, so f must be
// negative toward lo and positive toward hi. For x² - 2 from x = 1 in [0, 2], the first step gives
// 1.5 and raises lo to 1, the second gives 1.4167 and lowers hi to 1.5. When the iterations run
// out, the latest estimate is returned.
double pqNumeric::findRoot(std::function<double(double)> f, std::function<double(double)> df, double x, double lo,
    double hi, int iterations, double tolerance)
{
    for (int i = 0; i < iterations; ++i) {
        const double fx = f(x);
        const double dx = fx / df(x);
        const double nx = x - dx;
        if (std::abs(dx) < tolerance)
            return nx;
        if (fx > 0) {
            hi = x;
            // A step that leaves the bracket is replaced by the bracket's midpoint.
            x = nx > lo ? nx : (lo + hi) / 2;
        } else {
            lo = x;
            x = nx < hi ? nx : (lo + hi) / 2;
        }
    }
    return x;
}

namespace {

// Veltkamp splitting: v = hi + lo exactly, each half with 26 significant bits.
void split(double v, double &hi, double &lo)
{
    // The factor is 2^27 + 1. On paper hi equals v; the rounding in t is what cuts off the low
    // bits, so these lines must not be simplified algebraically.
    const double t = v * 134217729.0;
    hi = (v - t) + t;
    lo = v - hi;
}

void storeRoot(QVector<double> &roots, int index, double value)
{
    if (index < roots.size())
        roots[index] = value;
    else
        roots.append(value);
}

// Stores x when finite and, with a range, inside it (clamped); returns the new count.
int reportRoot(QVector<double> &roots, int count, double x, double min, double max)
{
    if (!qIsFinite(x))
        return count;
    // A range of 0 to 0 stands for no limit at all.
    const bool unbounded = min == 0 && max == 0;
    if (!unbounded) {
        // The slack keeps roots that rounding pushed just past an end: 1.0000000000001 in the
        // range 0 to 1 is accepted and then clamped to 1.
        if (!(min - 1e-12 < x && x < max + 1e-12))
            return count;
        x = pqNumeric::clamp(x, min, max);
    }
    storeRoot(roots, count, x);
    return count + 1;
}

// Truncation toward zero that stays defined for values outside the int range.
int truncToInt(double x)
{
    if (!(x > -2147483648.0))
        return qIsNaN(x) ? 0 : std::numeric_limits<int>::min();
    if (!(x < 2147483648.0))
        return std::numeric_limits<int>::max();
    return int(x);
}

// Returns the exponent, not the power: 1e9 has a log2 of about 29.9 and gives 30, so scaling by
// 2^-30 brings it to about 0.93.
int nearestPowerOfTwo(double s) { return int(std::floor(pqNumeric::log2(s) + 0.5)); }

} // namespace

// Computes b² - a·c, without the usual factor 4, so callers pass half of the linear coefficient.
double pqNumeric::getDiscriminant(double a, double b, double c)
{
    double D = b * b - a * c;
    const double E = b * b + a * c;
    // When the products nearly cancel, their rounding errors dominate D. The split halves recover
    // those errors, e1 for b·b and e2 for a·c, and the difference is added back.
    if (E > 3 * std::abs(D)) {
        double ah, al, bh, bl, ch, cl;
        split(a, ah, al);
        split(b, bh, bl);
        split(c, ch, cl);
        const double e1 = ((bh * bh - b * b) + 2 * bh * bl) + bl * bl;
        const double e2 = (((ah * ch - a * c) + ah * cl) + ch * al) + cl * al;
        D = D + (e1 - e2);
    }
    return D;
}

// Q adds B and R with matching signs to avoid cancellation; the roots are then Q / a and c / Q.
// For x² - 3x + 2, B = 1.5, D = 0.25 and Q = 2, so 2 is stored first and 1 second. Returns the
// number of roots, or -1 when all coefficients are below 1e-12 in size and any x fits.
int pqNumeric::solveQuadratic(double a, double b, double c, QVector<double> &roots, double min, double max)
{
    double x1 = qQNaN();
    double x2 = qQNaN();
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) < 1e-12)
            return std::abs(c) < 1e-12 ? -1 : 0;
        x2 = -c / b;
    } else {
        double B = -b / 2;
        double D = getDiscriminant(a, B, c);
        if (D != 0 && std::abs(D) < 1.12e-16) {
            const double s = std::max({ std::abs(B), std::abs(a), std::abs(c) });
            if (s != 0 && qIsFinite(s) && (s < 1e-8 || s > 1e8)) {
                const double f = std::pow(2.0, -nearestPowerOfTwo(s));
                if (f != 0) {
                    a *= f;
                    B *= f;
                    c *= f;
                    D = getDiscriminant(a, B, c);
                }
            }
        }
        // A D just below zero from rounding is treated as a double root, with R = 0.
        if (D >= -1.12e-16) {
            const double R = D < 0 ? 0.0 : std::sqrt(D);
            const double Q = B < 0 ? B - R : B + R;
            if (Q == 0) {
                x1 = -c / a;
                x2 = c / a;
            } else {
                x1 = c / Q;
                x2 = Q / a;
            }
        }
    }
    int count = reportRoot(roots, 0, x2, min, max);
    // Equal roots are reported once. An x1 that is still NaN, as in the linear case, compares
    // unequal and is dropped by reportRoot.
    if (!(x1 == x2))
        count = reportRoot(roots, count, x1, min, max);
    return count;
}

// For x³ - 6x² + 11x - 6 the start is x = 2, where q = 0 and t = 1, so the search begins at 2 -
// 1.3247 = 0.6753 and climbs to 1. The quotient x² - 5x + 6 then yields 3 and 2, and 1 is added
// last: roots come unsorted.
int pqNumeric::solveCubic(double a, double b, double c, double d, QVector<double> &roots, double min, double max)
{
    const double s = std::max({ std::abs(a), std::abs(b), std::abs(c), std::abs(d) });
    if (s != 0 && qIsFinite(s) && (s < 1e-8 || s > 1e8)) {
        const double f = std::pow(2.0, -nearestPowerOfTwo(s));
        if (f != 0) {
            a *= f;
            b *= f;
            c *= f;
            d *= f;
        }
    }
    double x;
    double qa, qb, qc;
    if (std::abs(a) < 1e-12) {
        // The infinite x marks that no root was divided out, so the quadratic's result, -1
        // included, is returned as it is.
        x = std::numeric_limits<double>::infinity();
        qa = b;
        qb = c;
        qc = d;
    } else if (std::abs(d) < 1e-12) {
        x = 0;
        qa = a;
        qb = b;
        qc = c;
    } else {
        // Newton from a start beyond the root, so that the steps approach it from one side
        x = b / a / -3;
        // Horner values: once x is a root, a·x² + b1·x + c1 is the quotient left after dividing by
        // it.
        double b1 = a * x + b;
        double c1 = x * b1 + c;
        const double p = (a * x + b1) * x + c1;
        const double q = (x * c1 + d) / a;
        const double sign = q < 0 ? -1.0 : 1.0;
        double r = std::pow(std::abs(q), 0.3333333333333333);
        const double t = -p / a;
        if (t > 0)
            r = 1.324717957244746 * std::max(std::sqrt(t), r);
        double x0 = x - sign * r;
        if (x0 != x) {
            // the steps shrink monotonically; the bound only guards against input that never settles
            for (int guard = 0; guard < 10000; ++guard) {
                x = x0;
                b1 = a * x + b;
                c1 = x * b1 + c;
                const double px = (a * x + b1) * x + c1;
                x0 = px != 0 ? x - ((x * c1 + d) / px) / 1.0000000000000002 : x;
                if (!(sign * x0 > sign * x))
                    break;
            }
            // Rebuilds the quotient from the constant term, using c1·x = -d and c1 - b1·x = c,
            // when that end of the polynomial gives the more accurate coefficients.
            if (std::abs(a) * x * x > std::abs(d / x)) {
                c1 = -d / x;
                b1 = (c1 - c) / x;
            }
        }
        qa = a;
        qb = b1;
        qc = c1;
    }
    int n = solveQuadratic(qa, qb, qc, roots, min, max);
    if (!qIsFinite(x))
        return n;
    if (n < 0)
        n = 0;
    // An x that exactly equals a root of the quotient is a repeated root and is already stored.
    if ((n == 1 && x == roots[0]) || (n >= 2 && (x == roots[0] || x == roots[1])))
        return n;
    return reportRoot(roots, n, x, min, max);
}

// For a 200 by 100 rectangle and 45 degrees, theta = atan(1·200 / 100) is about 63.4 degrees,
// which puts the point 44.7 right of and 44.7 below the centre: truly at 45 degrees.
pqPoint pqNumeric::ellipsePoint(const pqRect &rect, double angle)
{
    const double w = rect.width;
    // The minimum height keeps w / h finite for a flat rectangle.
    const double h = rect.height < 0.1 ? 0.1 : rect.height;
    // Brings the angle into -180 to 180, which the sign tests on phi rely on: 450 becomes 90 and
    // 270 becomes -90.
    if (angle > 360 || angle < -360)
        angle -= 360 * std::trunc(angle / 360);
    if (angle < -180)
        angle += 360;
    else if (angle > 180)
        angle -= 360;
    const double pi = 3.141592653589793;
    const double phi = angle * pi / 180;
    // the parametric angle whose point lies at the true direction phi
    double theta = std::atan(std::tan(phi) * w / h);
    if (theta > 0 && phi < 0)
        theta -= pi;
    else if (theta < 0 && phi > 0)
        theta += pi;
    return pqPoint(rect.x + w / 2 + (w / 2) * std::cos(theta), rect.y + h / 2 + (h / 2) * std::sin(theta));
}

QPointF pqNumeric::ellipsePoint(const QRectF &rect, double angle)
{
    return ellipsePoint(pqRect(rect.x(), rect.y(), rect.width(), rect.height()), angle).toPt();
}

// Deterministic noise in (-1, 1]: n = 0 gives 1 - 1376312589 / 2^30, about -0.2818.
double pqNumeric::intNoise_1D(int n)
{
    // 32-bit arithmetic that wraps around, done unsigned to stay defined
    const uint32_t un = uint32_t(n);
    const uint32_t m = (un << 13) ^ un;
    const uint32_t v = (m * (m * m * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return 1.0 - double(v) / 1073741824.0;
}

double pqNumeric::smoothNoise_1D(double x) { return intNoise_1D(truncToInt(x)); }

double pqNumeric::cosineInterpolate_1D(double a, double b, double x)
{
    const double f = (1 - std::cos(x * 3.1415927)) * 0.5;
    return a * (1 - f) + b * f;
}

// Passes through b at x = 0 and c at x = 1; a and d are the outer neighbours that shape the slope.
double pqNumeric::cubicInterpolate_1D(double a, double b, double c, double d, double x)
{
    const double P = (d - c) - (a - b);
    const double Q = (a - b) - P;
    const double R = c - a;
    return P * x * x * x + Q * x * x + R * x + b;
}

double pqNumeric::interpolateNoise_1D(double x)
{
    const int i = truncToInt(x);
    // The unsigned addition lets the largest int wrap around instead of overflowing.
    return cosineInterpolate_1D(intNoise_1D(i), intNoise_1D(int(uint32_t(i) + 1u)), x - i);
}

// The amplitudes are 1, 0.1, 0.01 and 0.001, so for finite x the sum stays within about ±1.111.
double pqNumeric::perlinNoise_1D(double x)
{
    double total = 0;
    double frequency = 1;
    double amplitude = 1;
    for (int k = 0; k < 4; ++k) {
        total += interpolateNoise_1D(x * frequency) * amplitude;
        frequency *= 2;
        amplitude *= 0.1;
    }
    return total;
}
