/*
 * Groups static functions that keep no state between calls, so no object is needed to use them.
 * The polynomial solvers return a count, and just that many leading entries of the vector belong
 * to the call; later entries may be left from earlier ones.
 */
#pragma once

#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "tlgraphics_export.h"

#include <QRectF>
#include <QVector>
#include <functional>

// The engine's numerical routines: Gauss-Legendre integration, root finding,
// polynomial roots in a parameter range, ellipse points and one-dimensional noise.
// Roots are written into the caller's vector from index 0 without shortening it.
class TLGRAPHICS_EXPORT pqNumeric
{
public:
    pqNumeric() = default;

    static const double abscissas[15][8];
    static const double weights[15][8];

    static double integrate(std::function<double(double)> f, double a, double b, int n);
    static double findRoot(std::function<double(double)> f, std::function<double(double)> df, double x, double lo,
        double hi, int iterations, double tolerance);
    // Passing 0 for both min and max lifts the range limit. A result of -1 means that any x is a
    // solution, so test for it before using the count as a loop bound.
    static int solveQuadratic(double a, double b, double c, QVector<double> &roots, double min, double max);
    static int solveCubic(double a, double b, double c, double d, QVector<double> &roots, double min, double max);
    static double getDiscriminant(double a, double b, double c);
    // A NaN value fails both comparisons and is returned unchanged.
    static double clamp(double value, double min, double max)
    {
        return value < min ? min : (max < value ? max : value);
    }
    static double log2(double x) { return std::log(x) / 0.6931471805599453; }
    static pqPoint ellipsePoint(const pqRect &rect, double angle);
    static QPointF ellipsePoint(const QRectF &rect, double angle);

    static double intNoise_1D(int n);
    static double smoothNoise_1D(double x);
    static double cosineInterpolate_1D(double a, double b, double x);
    static double cubicInterpolate_1D(double a, double b, double c, double d, double x);
    static double interpolateNoise_1D(double x);
    static double perlinNoise_1D(double x);
};
