#ifndef TLLINEFORMAT_H
#define TLLINEFORMAT_H

#include "tlganttmodule_export.h"

#include "format/tlarrowhead.h"
#include "format/tllinedash.h"
#include "format/tlpaint.h"

#include <QRectF>

class QDataStream;
class QDomElement;
class QPainter;
class QPen;
class QTransform;

// How a line or connector is drawn: its fill, width, end cap, corner rounding, dash pattern
// and the arrow heads at its two ends. Strokes shape paths, straight lines and rectangles,
// placing a head at each open end.
class TLGANTTMODULE_EXPORT TLLineFormat
{
public:
    TLLineFormat();
    TLLineFormat(const TLLineFormat &other);
    TLLineFormat &operator=(const TLLineFormat &other);
    ~TLLineFormat();

    void clear();
    void assign(const TLLineFormat &other);
    // Copies width, cap, rounding, dash and heads, each unless its bits are set in mask.
    void assignLineFromMask(const TLLineFormat &other, unsigned int mask);

    bool operator==(const TLLineFormat &other) const;
    bool operator!=(const TLLineFormat &other) const { return !(*this == other); }
    bool isSameInTheme(const TLLineFormat &other) const;

    void getPenNoHead(QPen &pen, QRectF rect, QTransform *transform) const;
    void drawPath(TLPath &path, QPainter &painter, QRectF rect, double scale, double headScale, QTransform *transform,
        bool bevel) const;
    void drawLine(QPainter &painter, QPointF from, QPointF to, QRectF rect, double scale, QTransform *transform) const;
    void drawRect(QRectF rect, QPainter &painter, double scale, QTransform *transform) const;
    // Appends the head outlines of the path's open ends to the path, each as subpaths of its own.
    void addHeadPath(TLPath &path, double scale) const;
    // The width the line takes across with its heads.
    double lineFormatWidth() const;

    bool parse(const QDomElement &element);
    void saveTo(QDomElement &parent) const;
    void read(QDataStream &stream);
    void write(QDataStream &stream) const;

    TLPaint m_fill;
    float m_width = 1.0f;
    float m_rounding = 0.0f; // kept and written, not used in drawing
    qint32 m_cap = 0; // pen cap: 0 flat, 0x10 square, 0x20 round
    TLLineDash m_dash;
    TLArrowHead m_head; // at the first point of each open subpath
    TLArrowHead m_tail; // at the last point

private:
    bool compare(const TLLineFormat &other, bool inTheme) const;
};

#endif
