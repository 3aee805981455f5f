/*
 * Turns the segments of a path into a list of short chords by halving curves on an explicit stack
 * and adding up the chord lengths. The constructor does the whole job, pairing neighbouring
 * segments and, for a closed path, the last with the first. Each call of computeParts() appends to
 * the shared parts and length, so curves must be handed over in path order for the offsets to
 * match positions along the path.
 */
#include "geometry/pqpathit.h"

#include "geometry/pqcurve.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

pqPathIt::pqPathIt(pqPath *path, double flatness, int maxRecursion, bool ignoreStraight, const pqMatrix *matrix)
{
    // With maxRecursion 32 the smallest span is 1/32, so a curve is halved at most five levels
    // deep.
    const double minSpan = 1.0 / double(maxRecursion);
    const QList<pqSegment *> &segs = path->getSegments();
    auto curveStep = [&](pqSegment *s1, pqSegment *s2) {
        const QVector<double> v = pqCurve::getValues(s1, s2, matrix);
        curves.append(v);
        computeParts(v, s1->index(), 0, 1, flatness, minSpan, ignoreStraight);
    };
    for (int i = 1; i < segs.size(); ++i)
        curveStep(segs.at(i - 1), segs.at(i));
    if (path->isClosed() && !segs.isEmpty())
        curveStep(segs.last(), segs.first());
    position = 0;
}

void pqPathIt::computeParts(
    QVector<double> curve, int index, double minT, double maxT, double flatness, double minSpan, bool ignoreStraight)
{
    // halving stops at the flatness or at the smallest time span: at most 1 / minSpan parts per curve
    struct Piece
    {
        QVector<double> curve;
        double minT;
        double maxT;
    };
    QVector<Piece> stack { { curve, minT, maxT } };
    while (!stack.isEmpty()) {
        const Piece p = stack.takeLast();
        if (p.maxT - p.minT > minSpan) {
            const bool divide
                = !(ignoreStraight && pqCurve::isStraight(p.curve)) && !pqCurve::isFlatEnough(p.curve, flatness);
            if (divide) {
                const QVector<QVector<double>> halves = pqCurve::subdivide(p.curve, 0.5);
                const double mid = (p.minT + p.maxT) * 0.5;
                // the second half is pushed first so that the first half comes out first
                stack.append({ halves[1], mid, p.maxT });
                stack.append({ halves[0], p.minT, mid });
                continue;
            }
        }
        const double dx = p.curve[6] - p.curve[0];
        const double dy = p.curve[7] - p.curve[1];
        const double d = std::sqrt(dx * dx + dy * dy);
        // The negated test drops pieces whose ends coincide and also those with NaN coordinates.
        if (!(d > 0))
            continue;
        length += d;
        part pt;
        // Offset and time both describe the end of the piece; it starts at the offset of the part
        // before it, or at 0.
        pt.offset = length;
        pt.curve = p.curve;
        pt.index = index;
        pt.time = p.maxT;
        parts.append(pt);
    }
}
