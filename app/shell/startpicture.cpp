#include "shell/startpicture.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QString StartPicture::resourcePath(int langId, bool smallImages)
{
    const QString folder = smallImages ? QStringLiteral(":/skin/image32/") : QStringLiteral(":/skin/image/");
    return folder + (langId == 0 ? QStringLiteral("start_ch.png") : QStringLiteral("start_en.png"));
}

QPixmap StartPicture::load(int langId, bool smallImages)
{
    const QString path = resourcePath(langId, smallImages);
    if (QFile::exists(path)) {
        QPixmap picture(path);
        if (!picture.isNull())
            return picture;
    }
    return draw(smallImages);
}

QPixmap StartPicture::draw(bool smallImages)
{
    // Drawn at 600 x 360 units; the large set is the same drawing at twice the pixels.
    const qreal scale = smallImages ? 1.0 : 2.0;
    QPixmap picture(int(600 * scale), int(360 * scale));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QLinearGradient sky(0, 0, 600, 360);
    sky.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    sky.setColorAt(1, QColor(0x12, 0x7c, 0x8a));
    p.fillRect(QRectF(0, 0, 600, 360), sky);

    // A faint day grid and a few linked bars on the right: what the program draws.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 300; x < 600; x += 30)
        p.drawLine(QPointF(x, 40), QPointF(x, 220));
    struct Bar
    {
        qreal x, w;
        QColor colour;
    };
    const Bar bars[] = { { 312, 96, QColor(255, 255, 255, 210) }, { 408, 72, QColor(255, 196, 87, 230) },
        { 360, 120, QColor(255, 255, 255, 150) }, { 480, 84, QColor(255, 196, 87, 180) },
        { 450, 60, QColor(255, 255, 255, 120) } };
    qreal y = 56;
    QPointF previousEnd;
    for (const Bar &bar : bars) {
        QPainterPath path;
        path.addRoundedRect(QRectF(bar.x, y, bar.w, 18), 4, 4);
        p.fillPath(path, bar.colour);
        if (!previousEnd.isNull() && previousEnd.x() <= bar.x) {
            p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
            const QPointF corner(previousEnd.x() + 6, y + 9);
            p.drawPolyline(QPolygonF() << previousEnd << QPointF(corner.x(), previousEnd.y()) << corner
                                       << QPointF(bar.x - 2, y + 9));
        }
        previousEnd = QPointF(bar.x + bar.w, y + 9);
        y += 32;
    }

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(70, 112, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavloplan"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(72, 170, 300, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Project planning"));
    return picture;
}
