#ifndef TLWATERMARK_H
#define TLWATERMARK_H

#include "tlganttmodule_export.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

class QByteArray;
class QDomElement;
class QIODevice;
class QPainter;

// The watermark painted behind the grid, the chart and printed pages: a text (font, size,
// colour, opacity, level or diagonal) or a picture (zoom, optionally grey). Saved as the
// "WaterMark" element.
class TLGANTTMODULE_EXPORT TLWatermark
{
public:
    // The largest picture side decoded from a file or a document.
    enum
    {
        MaxPictureSide = 16384
    };

    TLWatermark();
    ~TLWatermark();

    void assign(const TLWatermark &other);
    void clear();
    void setImage(const QString &path);
    void setTextWatermark(const QString &text, bool diagonal);
    void setWatermark(const QString &text, bool diagonal, bool apply);
    void draw(QPainter &painter);
    static QPixmap toGray(const QPixmap &picture);
    static QImage toGray(const QImage &picture);
    // A picture from outside, its size checked before it is decoded; null when it cannot be read.
    static QPixmap loadPicture(QIODevice *device);
    static QPixmap loadPicture(const QByteArray &bytes);

    void saveTo(QDomElement &parent, unsigned int version) const;
    bool parse(const QDomElement &element, unsigned int version);

    qint32 drawFlag = 0;
    qint32 Type = 0; // 0 none, 1 picture, 2 text
    void *host = nullptr;
    double Zoom = -1.0; // above 0 a factor, below 0 fitted to the page, 0 natural size
    QPixmap Data;
    QString Text;
    QString FontName;
    qint32 FontSize = -1; // below 1: fitted to the page
    qint32 Transparency = 128;
    QColor Color;
    qint16 Mode = 0; // 0 level, 1 diagonal
    bool Gray = true;

    // The grey copy of Data, made once per picture and kept for the following paints.
    const QPixmap &grayPicture();

private:
    // The grey copy of Data, made once for the picture whose cache key it keeps.
    QPixmap m_gray;
    qint64 m_grayKey = 0;
};

#endif
