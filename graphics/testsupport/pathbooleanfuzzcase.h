#pragma once
// One boolean-operation case from fuzz input: two outlines as path data text ("M x y L x y
// C x y x y x y Z"), the first line and the rest, combined in every way the engine offers.
// Shared by the fuzz target and the replay of its regressions in the graphics tests.
#include "geometry/pqcurvelocation.h"
#include "geometry/xpath.h"
#include "shapepath/tlpath.h"

#include <QByteArray>
#include <QString>

namespace PathBooleanFuzz {

// Bounds the work of one input: the operations grow with the product of the curve counts.
const int kMaxInput = 2048;
const int kMaxElements = 96;

inline void run(const QByteArray &input)
{
    if (input.size() > kMaxInput)
        return;
    const int split = input.indexOf('\n');
    const QString first = QString::fromLatin1(split < 0 ? input : input.left(split));
    const QString second = QString::fromLatin1(split < 0 ? QByteArray() : input.mid(split + 1));
    TLPath a, b;
    a.tlpathFromSvgPath2(first);
    b.tlpathFromSvgPath2(second);
    if (a.elementCount() > kMaxElements || b.elementCount() > kMaxElements)
        return;

    XPath xa, xb;
    a.toXPath(xa, 0);
    b.toXPath(xb, 0);
    for (int op = 0; op <= 4; ++op) {
        delete XPath::computeBoolean(&xa, &xb, op);
        delete XPath::computeBoolean(&xb, &xa, op);
    }
    for (int op = 0; op <= 4; ++op) {
        delete XPath::computeBoolean(&xa, &xa, op);
        delete XPath::computeBoolean(&xa, nullptr, op);
    }
    const QList<XPath *> divided = xa.divide(&xb);
    qDeleteAll(divided);
    XPath::releaseLocations(xa.getCrossings(&xb));
    XPath *resolved = xa.clone();
    resolved->resolveCrossings();
    delete resolved;

    TLPath united = a;
    united.unite(b);
    TLPath common = a;
    common.intersect(b);
    TLPath rest = a;
    rest.subtract(b);
    QPointF point;
    TLPath divide = a;
    divide.dividePath(b, point, true);
}

} // namespace PathBooleanFuzz
