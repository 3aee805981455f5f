/*
 * Declares a fill as a plain value: a type number, the parameters for that type and a list of
 * colour stops. Copying goes through assign(), and equality and the theme comparison share one
 * private routine. The setters and loaders keep the type and its stops in step, but the fields are
 * public, so code that writes them directly has to do that itself. Fills are independent of each
 * other except for the list of custom hatch tiles.
 */
#ifndef TLPAINT_H
#define TLPAINT_H

#include "tlganttmodule_export.h"

#include "format/tlcolor.h"

#include <QBrush>
#include <QGradient>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QRectF>
#include <QVector>

class QDataStream;
class QDomElement;
class QPainter;
class QTransform;

#include "shapepath/tlpath.h"

// The outline of a custom hatch tile is a shape path.
using TLPaintOutline = TLPath;

// How an area or a line is filled: nothing, one colour, a linear, radial or
// rectangle gradient through colour stops, or a two-colour hatch. All colours
// are theme-aware, so a fill follows a change of colour theme.
class TLGANTTMODULE_EXPORT TLPaint
{
public:
    // These numbers are written to binary streams, so changing one would alter how stored fills
    // are read.
    enum Type : quint16
    {
        NoFill = 0,
        SolidFill = 1,
        LinearFill = 2,
        RadialFill = 3,
        RectangleFill = 4,
        HatchFill = 6,
    };

    using ColorStop = QPair<float, TLColor>;
    using ColorStops = QVector<ColorStop>;

    // A custom hatch tile (hatch styles from 101 select s_patterns[style - 101]).
    struct Pattern
    {
        qint32 m_reserved = 0; // kept with the pattern, never painted
        qint32 m_width = 0;
        qint32 m_height = 0;
        qint32 m_mode = 0; // 1 fill the outline, 2 stroke it, other: both
        TLPaintOutline m_path;
    };
    // Shared by all fills, which refer to a tile by position: style 103 means entry 2. Removing or
    // reordering entries therefore changes what existing fills refer to.
    static QList<Pattern> s_patterns;

    TLPaint();
    TLPaint(const TLPaint &other);
    TLPaint &operator=(const TLPaint &other);

    void assign(const TLPaint &other);
    void assignFillFromMask(const TLPaint &other, unsigned int mask);
    void assignLineFillFromMask(const TLPaint &other, unsigned int mask);
    void clear();
    void setNone();

    void setSolidColor(const TLColor &colour);
    void convertToSolid();
    void getSolidColor(TLColor &colour) const;
    void setHatch(int style, const TLColor &fore, const TLColor &back);
    void getHatch(int &style, TLColor &fore, TLColor &back) const;
    void setGradient(unsigned int type, const ColorStops &stops, short direction, short index);
    void setGradient(
        unsigned int type, const TLColor *colours, const float *offsets, int count, short direction, short index);
    void getGradient(ColorStops &stops, short &direction, short &index) const;
    void setRadialIndex(int index);
    int radialIndex() const;
    static int convertHatchStyle(int style);

    void setColors(const ColorStops &stops);
    void assignColors(const TLPaint &other);
    bool removeColorAt(int i);
    bool insertColorAt(int i, const TLColor &colour, const double &offset);
    TLColor getColorAt(int i) const;
    QColor refColor(int i) const;
    bool isSingleColor() const;
    void setSingleRefColor(const TLColor &colour);
    void clearThemeDep();
    void toGray();
    void updateRadOffsets(double a, double b);

    bool operator==(const TLPaint &other) const;
    bool operator!=(const TLPaint &other) const { return !(*this == other); }
    // Compares the stops by their theme equality and with looser offsets than operator==, and
    // skips the offsets of a hatch.
    bool isSameInTheme(const TLPaint &other) const;

    void saveTo(QDomElement &parent, const QString &name) const;
    bool parse(const QDomElement &element);
    void write(QDataStream &stream) const;
    void read(QDataStream &stream);

    // Painting
    void getBrush(QBrush &brush, QRectF rect, const QTransform *transform = nullptr, unsigned int flags = 0) const;
    void getRadialGradientBrush(QBrush &brush, QRectF rect, const QTransform *transform = nullptr) const;
    static void toGradientStops(const ColorStops &stops, QGradientStops &out);
    void fillPath(QPainterPath &path, QPainter &painter, QRectF rect, QTransform *transform = nullptr) const;
    void fillPath(TLPaintOutline &path, QPainter &painter, QRectF rect, QTransform *transform = nullptr) const;
    void fillRect(QRectF rect, QPainter &painter, QTransform *transform = nullptr) const;
    void rectFillPath(QPainterPath &path, QPainter &painter, QRectF rect, QTransform *transform = nullptr) const;

    // Held as a number rather than a Type, because setGradient() and read() can store values that
    // the enum does not name.
    quint16 m_type = NoFill;
    // Counts for linear fills alone; other types ignore it in comparisons and XML.
    qint16 m_direction = 0;
    // Focus of radial and rectangle fills, on a scale where 0 and 100 are opposite edges and 50 is
    // the middle.
    qint16 m_focusX = 50;
    qint16 m_focusY = 50;
    qint16 m_hatchStyle = 0;
    // A solid fill uses the first entry and a hatch the first two, foreground then background. It
    // can be empty, so check the size before taking the first.
    ColorStops m_stops;

private:
    bool compare(const TLPaint &other, bool inTheme) const;
};

#endif
