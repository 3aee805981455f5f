#pragma once

#include <QVector>

// One y-monotone piece of an outline, the unit of winding counts.
struct pqMono
{
    QVector<double> values;
    // 0 for a piece that counts as horizontal, -1 when it runs toward -y, +1 otherwise
    int winding = 0;
    // on a path's first piece: the path's last piece that is not horizontal
    pqMono *last = nullptr;
};
