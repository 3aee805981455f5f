#ifndef TLLINEDASH_H
#define TLLINEDASH_H

#include "tlganttmodule_export.h"

#include <QVector>

class QPen;

// The dash pattern of a line, one of a fixed table of 24 patterns whose lengths are in
// units of the pen width.
class TLGANTTMODULE_EXPORT TLLineDash
{
public:
    enum
    {
        KindCount = 24
    };

    TLLineDash() = default;

    bool operator==(const TLLineDash &other) const { return m_kind == other.m_kind; }
    bool operator!=(const TLLineDash &other) const { return m_kind != other.m_kind; }

    // Kinds 0 and 1 and undefined kinds leave the pen as it is.
    void applyToPen(QPen &pen) const;
    void getDashArray(QVector<double> &out) const;

    quint32 m_kind = 1; // 1 solid
};

#endif
