/*
 * Draws a text or a picture centred on a fixed page area and carries the settings to and from the
 * "WaterMark" element. Type decides which fields count: the setters and parse set it, draw and
 * saveTo branch on it. Pictures from a file or from Base64 text pass through loadPicture, which
 * limits their size. Data is public and may be replaced at will, so the grey copy is made while
 * drawing and matched to Data by cache key.
 */
#include "format/tlwatermark.h"

#include "format/dataformat.h"
#include "format/unitutil.h"
#include "quarkmanager.h"

#include <QBuffer>
#include <QDomElement>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// 180 / pi: QTransform::rotate wants degrees, std::atan2 gives radians.
const double kDegPerRad = 57.29577951308232;
// A zoomed picture larger than this is not drawn: no page shows it and the sizes would overflow.
const double kMaxDrawnSide = 1 << 20;

QColor standardGray() { return QColor(Qt::gray); }

// Replaces Data even when the text does not decode to a picture; Data is null then and draw skips
// it.
void setData(TLWatermark &mark, const QString &base64)
{
    mark.Data = TLWatermark::loadPicture(QByteArray::fromBase64(base64.toLatin1()));
}

} // namespace

TLWatermark::TLWatermark()
    : FontName(QStringLiteral("Arial"))
    , Color(standardGray())
{
}

TLWatermark::~TLWatermark() = default;

// drawFlag and host are not copied: the target keeps its own.
void TLWatermark::assign(const TLWatermark &other)
{
    Type = other.Type;
    Gray = other.Gray;
    Zoom = other.Zoom;
    Text = other.Text;
    FontName = other.FontName;
    FontSize = other.FontSize;
    Transparency = other.Transparency;
    Color = other.Color;
    Mode = other.Mode;
    Data = other.Data;
    // the copy shares the picture, so its grey copy serves as well
    m_gray = other.m_gray;
    m_grayKey = other.m_grayKey;
}

// Drops the picture but leaves Type and the text fields. The grey copy may stay behind, since draw
// skips a null Data and grayPicture compares keys before using it.
void TLWatermark::clear()
{
    if (!Data.isNull())
        Data = QPixmap();
}

// Type becomes 1 even if the file cannot be opened or decoded; the null Data then makes draw paint
// no picture. Zoom and Gray keep their values.
void TLWatermark::setImage(const QString &path)
{
    Type = 1;
    QFile file(path);
    Data = file.open(QIODevice::ReadOnly) ? loadPicture(&file) : QPixmap();
}

// FontSize -1 makes draw stretch the text over the page, and Transparency 128 of 255 is about half
// opaque. FontName is kept.
void TLWatermark::setTextWatermark(const QString &text, bool diagonal)
{
    Type = 2;
    Text = text;
    Mode = diagonal ? 1 : 0;
    FontSize = -1;
    Transparency = 128;
    Color = standardGray();
}

// Without a host, a text or apply, the present watermark stays as it is.
void TLWatermark::setWatermark(const QString &text, bool diagonal, bool apply)
{
    if (host && !text.isEmpty() && apply)
        setTextWatermark(text, diagonal);
}

QPixmap TLWatermark::loadPicture(QIODevice *device)
{
    QImageReader reader(device);
    // the size comes from the header; a picture that does not say it is not decoded
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return QPixmap();
    const QImage image = reader.read();
    // The header's size is only a claim, so the decoded picture is measured again.
    if (image.isNull() || image.width() > MaxPictureSide || image.height() > MaxPictureSide)
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap TLWatermark::loadPicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QPixmap();
    // QBuffer needs a pointer to a non-const array, hence the copy; it shares its bytes with the
    // argument.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QPixmap();
    return loadPicture(&buffer);
}

QImage TLWatermark::toGray(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    // the grey level is taken from the colour as shown, so not from premultiplied values
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image, so the caller's picture keeps its colours even if the
        // conversion returned shared data.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // qGray weighs red, green and blue 11:16:5, so pure red becomes 255 * 11 / 32 = 87.
            // Alpha is carried over, keeping transparent parts transparent.
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

QPixmap TLWatermark::toGray(const QPixmap &picture)
{
    if (picture.isNull())
        return QPixmap();
    return QPixmap::fromImage(toGray(picture.toImage()));
}

// The reference is to a member: a later call replaces its content once Data has changed.
const QPixmap &TLWatermark::grayPicture()
{
    // Data is a public field: its cache key tells whether the picture changed since
    if (m_gray.isNull() || m_grayKey != Data.cacheKey()) {
        m_gray = toGray(Data);
        m_grayKey = Data.cacheKey();
    }
    return m_gray;
}

void TLWatermark::draw(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    // With a scale of 1 the page is 1000 by 800 and its centre (500, 400), in the painter's own
    // coordinates.
    const QRectF page(0, 0, 1000 * s, 800 * s);
    const QPointF centre = page.center();
    if (Type == 2 && !Text.isEmpty()) {
        painter.save();
        QFont font(FontName);
        font.setPointSize(FontSize > 0 ? FontSize : 72);
        QPainterPath path;
        path.addText(0, 0, font, Text);
        // addText puts the baseline at the origin, so the outline is centred by its bounding box
        // rather than by font metrics.
        path.translate(centre - path.boundingRect().center());
        QTransform about;
        if (Mode == 1) {
            // QTransform applies the last call first: centre to origin, rotate, and back. The
            // angle is that of the page diagonal, atan2(800, 1000) = 38.7 degrees; the minus sign
            // makes the text rise to the right.
            about.translate(centre.x(), centre.y());
            about.rotate(-std::atan2(page.height(), page.width()) * kDegPerRad);
            about.translate(-centre.x(), -centre.y());
            path = about.map(path);
        }
        QColor c = Color;
        // Transparency is used as alpha: 0 is invisible, 255 opaque. The bound keeps a value read
        // from a document within what setAlpha accepts.
        c.setAlpha(qBound(0, static_cast<int>(Transparency), 255));
        if (FontSize < 1) {
            const QRectF box = path.boundingRect();
            // a text of blanks has an empty outline: nothing to stretch
            if (box.width() > 0 && box.height() > 0) {
                QTransform stretch;
                stretch.translate(centre.x(), centre.y());
                // Width and height are scaled apart to fill 800 by 600: a box of 400 by 100 grows
                // by 2 and by 6. The box is taken after the rotation, so diagonal text fits too.
                stretch.scale((page.width() - 200) / box.width(), (page.height() - 200) / box.height());
                stretch.translate(-centre.x(), -centre.y());
                path = stretch.map(path);
            }
        }
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
        painter.drawPath(path);
        painter.restore();
    } else if (Type == 1 && !Data.isNull()) {
        double w = Data.width();
        double h = Data.height();
        if (Zoom > 0) {
            w = std::round(w * Zoom);
            h = std::round(h * Zoom);
        } else if (Zoom < 0) {
            // The smaller factor keeps the proportions inside 700 by 500: a picture of 1400 by 500
            // gets min(0.5, 1) = 0.5 and is drawn 700 by 250.
            const double f = std::min((page.width() - 300) / w, (page.height() - 300) / h);
            w = std::round(f * w);
            h = std::round(f * h);
        }
        // Tested before the casts to int below, which are undefined for values out of range. A
        // side rounded to 0 is not drawn.
        if (w > 0 && h > 0 && w <= kMaxDrawnSide && h <= kMaxDrawnSide) {
            painter.save();
            // Intersecting keeps a clip the caller has set; with none active the page becomes the
            // clip.
            painter.setClipRect(page, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            painter.setClipping(true);
            const QRect target(static_cast<int>(std::round(centre.x() - w / 2)),
                static_cast<int>(std::round(centre.y() - h / 2)), static_cast<int>(w), static_cast<int>(h));
            painter.drawPixmap(target, Gray ? grayPicture() : Data);
            painter.restore();
        }
    }
    // Reset on every path, also when nothing was painted.
    drawFlag = 0;
}

void TLWatermark::saveTo(QDomElement &parent, unsigned int) const
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElement(QStringLiteral("WaterMark"));
    parent.appendChild(e);
    // Stays for a Type other than 1 and 2; the branches below overwrite it.
    e.setAttribute(QStringLiteral("Type"), QStringLiteral("None"));
    if (Type == 2) {
        e.setAttribute(QStringLiteral("Type"), QStringLiteral("Text"));
        e.setAttribute(QStringLiteral("FontName"), FontName);
        e.setAttribute(QStringLiteral("Text"), Text);
        e.setAttribute(QStringLiteral("FontSize"), FontSize);
        e.setAttribute(QStringLiteral("Mode"), static_cast<int>(Mode));
        e.setAttribute(QStringLiteral("Transparency"), Transparency);
        // name() gives #rrggbb without alpha; the opacity travels in Transparency.
        e.setAttribute(QStringLiteral("Color"), Color.name());
    } else if (Type == 1) {
        e.setAttribute(QStringLiteral("Type"), QStringLiteral("Picture"));
        e.setAttribute(QStringLiteral("Gray"), Gray ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        e.setAttribute(QStringLiteral("Zoom"), QString::number(Zoom, 'g', 6));
        if (!Data.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // PNG is lossless and keeps the alpha channel. parse reads the text back from the
            // element's first child node.
            Data.save(&buffer, "PNG");
            QDomElement child = doc.createElement(QStringLiteral("Data"));
            e.appendChild(child);
            child.appendChild(doc.createCDATASection(QString::fromLatin1(png.toBase64())));
        }
    }
}

// False only for a null element. A missing or unknown Type leaves the fields unchanged and still
// returns true.
bool TLWatermark::parse(const QDomElement &element, unsigned int)
{
    if (element.isNull())
        return false;
    const int type = QuarkManager::quarkFromString(element.attribute(QStringLiteral("Type")));
    if (type == 0)
        return true;
    // An empty attribute counts as missing, so the field keeps its former value.
    const auto present = [&](const QString &name) { return !element.attribute(name).isEmpty(); };
    if (type == QuarkManager::quarkFromString(QStringLiteral("None"))) {
        Type = 0;
    } else if (type == QuarkManager::quarkFromString(QStringLiteral("Text"))) {
        Type = 2;
        // Font name and text are taken even when absent, becoming empty, unlike the fields below.
        FontName = element.attribute(QStringLiteral("FontName"));
        Text = element.attribute(QStringLiteral("Text"));
        if (present(QStringLiteral("FontSize")))
            FontSize = element.attribute(QStringLiteral("FontSize")).toInt(nullptr, 10);
        if (present(QStringLiteral("Mode")))
            Mode = static_cast<qint16>(element.attribute(QStringLiteral("Mode")).toInt(nullptr, 10));
        if (present(QStringLiteral("Transparency")))
            Transparency = element.attribute(QStringLiteral("Transparency")).toInt(nullptr, 10);
        const QString colour = element.attribute(QStringLiteral("Color"));
        // a name the toolkit does not know would leave an invalid colour: the old one stays
        if (!colour.isEmpty() && QColor::isValidColor(colour))
            Color.setNamedColor(colour);
    } else if (type == QuarkManager::quarkFromString(QStringLiteral("Picture"))) {
        Type = 1;
        if (present(QStringLiteral("Gray")))
            Gray = DataFormat::stringToBool(element.attribute(QStringLiteral("Gray")));
        if (present(QStringLiteral("Zoom")))
            Zoom = element.attribute(QStringLiteral("Zoom")).toDouble();
        if (present(QStringLiteral("Data")))
            setData(*this, element.attribute(QStringLiteral("Data")));
        // Read after the attribute form, so the child element wins when both are present.
        const QDomElement data = element.firstChildElement(QStringLiteral("Data"));
        // a picture named by a package relationship is not carried: pictures travel inside
        // the element as Base64
        if (!data.isNull() && data.attribute(QStringLiteral("Res")).isEmpty() && !data.firstChild().isNull())
            setData(*this, data.firstChild().nodeValue());
    }
    return true;
}
