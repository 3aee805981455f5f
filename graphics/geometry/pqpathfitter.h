#pragma once

#include "geometry/pqpoint.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QVector>

class pqPath;
class pqSegment;

// Replaces the anchor points of a path by fewer cubic segments that pass within a tolerance of
// them: least-squares fitting with chord-length parameters, Newton-Raphson reparameterisation
// and a split at the worst point when one curve cannot hold them.
class TLGRAPHICS_EXPORT pqPathFitter
{
public:
    explicit pqPathFitter(pqPath *path);

    // New heap segments, owned by the caller.
    QList<pqSegment *> fit(double error);
    void fitCubic(QList<pqSegment *> &segments, int error, int first, int last, pqPoint tan1, pqPoint tan2);
    void addCurve(QList<pqSegment *> &segments, QVector<pqPoint> curve);
    QVector<double> chordLengthParameterize(int first, int last);
    QVector<pqPoint> generateBezier(int first, int last, QVector<double> u, pqPoint tan1, pqPoint tan2);
    int findMaxError(int first, int last, const QVector<pqPoint> &curve, QVector<double> u, double &maxDist);
    bool reparameterize(int first, int last, QVector<double> &u, const QVector<pqPoint> &curve);
    double findRoot(const QVector<pqPoint> &curve, pqPoint point, double u);
    static pqPoint evaluate(int degree, QVector<pqPoint> curve, double t);

    const QVector<pqPoint> &points() const { return m_points; }
    bool closed() const { return m_closed; }

private:
    QVector<pqPoint> m_points;
    bool m_closed = false;
};
