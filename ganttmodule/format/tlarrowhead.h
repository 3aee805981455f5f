#ifndef TLARROWHEAD_H
#define TLARROWHEAD_H

#include "tlganttmodule_export.h"

#include <QtGlobal>

class QPainterPath;

// The head drawn at one end of a line: one of 49 kinds with a size factor. Its outline is
// built in head coordinates: the tip at the origin, pointing toward +x, the body on the -x
// side where the line arrives, y downward.
class TLGANTTMODULE_EXPORT TLArrowHead
{
public:
    enum
    {
        KindCount = 49
    };

    TLArrowHead() = default;

    void clear();
    // A kind of -1 keeps the kind; a negative or not-a-number size keeps the size.
    void set(int kind, double size);
    bool operator==(const TLArrowHead &other) const { return m_kind == other.m_kind && m_size == other.m_size; }
    bool operator!=(const TLArrowHead &other) const { return !(*this == other); }

    // The position of a size in the offered list 2, 3, 4, 6, 9, 12, 14; 7 when not listed.
    static int sizeIndex(int size);

    // stroked: the outline is drawn with the line's pen (open and hollow heads); otherwise
    // it is a solid shape filled with the line's brush.
    void headPath(QPainterPath &path, bool &stroked, double w, double k) const;
    // How far the head reaches back from its tip along the line.
    double headMiter(double w, double k) const;
    double curveMiter(double w, double k) const;
    bool curveSpecial() const;
    // The extent of the head across the line.
    double updateSize(double w) const;

    qint16 m_kind = 0;
    double m_size = 2.5;

private:
    double lengthD(double w, double k) const;
};

#endif
