/*
 * Paints the grid's badge and link icons with QPainter on first request and hands out the same
 * pixmap afterwards. Both functions start from a transparent square and keep the result in a
 * function-local static, so they belong on the GUI thread, like QPixmap itself.
 */
#include "grid/gridpictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int Side = 20;

QPixmap blank()
{
    QPixmap pixmap(Side, Side);
    // A new pixmap's contents are undefined; without this the corners around the drawing could
    // show garbage.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

namespace GridPictures {

QPixmap priority(int level)
{
    if (level < 1 || level > 8)
        return QPixmap();
    static QHash<int, QPixmap> cache;
    auto found = cache.constFind(level);
    if (found != cache.constEnd())
        return found.value();
    // A round badge from green (1) to red (8) with the number in it.
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Integer steps down the hue circle: level 1 gives 120, level 4 gives 120 - 51 = 69, level 8
    // gives 0.
    const QColor fill = QColor::fromHsv(120 - (level - 1) * 120 / 7, 200, 210);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(1.5, 1.5, Side - 3, Side - 3));
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, QString::number(level));
    painter.end();
    cache.insert(level, pixmap);
    return pixmap;
}

QPixmap hyperlink()
{
    static QPixmap cached;
    if (!cached.isNull())
        return cached;
    // Two chain links at an angle.
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 90, 170), 2.2));
    painter.setBrush(Qt::NoBrush);
    // With the origin at the centre, the rotation keeps both links inside the square; they overlap
    // from -1.5 to 1.5.
    painter.translate(Side / 2.0, Side / 2.0);
    painter.rotate(-45);
    painter.drawRoundedRect(QRectF(-8.5, -3.5, 10, 7), 3.5, 3.5);
    painter.drawRoundedRect(QRectF(-1.5, -3.5, 10, 7), 3.5, 3.5);
    painter.end();
    cached = pixmap;
    return cached;
}

} // namespace GridPictures
