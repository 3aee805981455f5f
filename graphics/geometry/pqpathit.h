#pragma once

#include "geometry/pqmatrix.h"
#include "tlgraphics_export.h"

#include <QVector>

class pqPath;

// Cuts every curve of a path into pieces flat enough to be taken as straight lines, with
// their running length. It copies the values, so the path may change afterwards.
class TLGRAPHICS_EXPORT pqPathIt
{
public:
    struct part
    {
        double offset = 0;
        QVector<double> curve;
        int index = 0;
        double time = 0;
    };

    pqPathIt(pqPath *path, double flatness, int maxRecursion, bool ignoreStraight, const pqMatrix *matrix);
    ~pqPathIt() = default;

    void computeParts(QVector<double> curve, int index, double minT, double maxT, double flatness, double minSpan,
        bool ignoreStraight);

    QVector<QVector<double>> curves;
    QVector<part> parts;
    double length = 0;
    int position = 0;
};
