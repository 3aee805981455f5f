/*
 * Turns a pattern number into dash and gap lengths, for a pen or for a plain list, both from one
 * table. The list also accepts kind 1, which gives a single length without a gap.
 */
#include "format/tllinedash.h"

#include <QPen>

namespace {

// A row is read up to its first entry that is not above 0: dash, gap, dash, gap...
const double dashPatterns[TLLineDash::KindCount][6] = {
    { 0, 0, 0, 0, 0, 0 },
    { 1, 0, 0, 0, 0, 0 },
    { 11, 5, 0, 0, 0, 0 },
    { 2, 5, 0, 0, 0, 0 },
    { 11, 5, 2.5, 5, 0, 0 },
    { 11, 5, 2.5, 5, 2.5, 5 },
    { 11, 5, 11, 5, 2.5, 5 },
    { 25, 5, 6, 5, 0, 0 },
    { 25, 5, 6, 5, 6, 5 },
    { 6, 4, 0, 0, 0, 0 },
    { 2.5, 2.5, 0, 0, 0, 0 },
    { 6, 2.5, 2.5, 2.5, 0, 0 },
    { 6, 2.5, 2.5, 2.5, 2.5, 2.5 },
    { 6, 2.5, 6, 2.5, 2.5, 2.5 },
    { 12, 3, 4, 3, 0, 0 },
    { 12, 3, 4, 3, 4, 3 },
    { 21, 10, 0, 0, 0, 0 },
    { 2.5, 10, 0, 0, 0, 0 },
    { 21, 10, 2.5, 10, 0, 0 },
    { 21, 10, 2.5, 10, 2.5, 10 },
    { 21, 10, 21, 10, 2.5, 10 },
    { 52, 10, 10, 10, 0, 0 },
    { 52, 10, 10, 10, 10, 10 },
    { 3.8, 1.2, 0, 0, 0, 0 },
};

// The index is not checked here, so both callers first make sure that kind is below KindCount.
// Kind 4 appends 11, 5, 2.5, 5.
void appendRow(quint32 kind, QVector<double> &out)
{
    for (double v : dashPatterns[kind]) {
        if (!(v > 0))
            break;
        out.append(v);
    }
}

} // namespace

void TLLineDash::applyToPen(QPen &pen) const
{
    if (m_kind < 2 || m_kind >= KindCount)
        return;
    QVector<double> pattern;
    appendRow(m_kind, pattern);
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern(pattern);
}

void TLLineDash::getDashArray(QVector<double> &out) const
{
    // Emptied first, so kind 0 or an undefined kind gives an empty list and not the caller's old
    // content.
    out.resize(0);
    if (m_kind < KindCount)
        appendRow(m_kind, out);
}
