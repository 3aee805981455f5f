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
    // The layout of the built-in picture at 440 x 280 units (the large set is the same at
    // twice the pixels): the name and subtitle start at x 72 like the splash's version and
    // copyright lines, which take the band from y 232 down to the progress bar.
    const qreal scale = smallImages ? 1.0 : 2.0;
    QPixmap picture(int(440 * scale), int(280 * scale));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QLinearGradient sky(0, 0, 440, 280);
    sky.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    sky.setColorAt(1, QColor(0x12, 0x7c, 0x8a));
    p.fillRect(QRectF(0, 0, 440, 280), sky);

    // A faint day grid and a few linked bars on the right: what the program draws.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 230; x < 440; x += 24)
        p.drawLine(QPointF(x, 24), QPointF(x, 130));
    struct Bar
    {
        qreal x, w;
        QColor colour;
    };
    const Bar bars[] = { { 236, 70, QColor(255, 255, 255, 210) }, { 306, 52, QColor(255, 196, 87, 230) },
        { 272, 88, QColor(255, 255, 255, 150) }, { 360, 62, QColor(255, 196, 87, 180) } };
    qreal y = 32;
    QPointF previousEnd;
    for (const Bar &bar : bars) {
        QPainterPath path;
        path.addRoundedRect(QRectF(bar.x, y, bar.w, 14), 3, 3);
        p.fillPath(path, bar.colour);
        if (!previousEnd.isNull() && previousEnd.x() <= bar.x) {
            p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
            const QPointF corner(previousEnd.x() + 5, y + 7);
            p.drawPolyline(QPolygonF() << previousEnd << QPointF(corner.x(), previousEnd.y()) << corner
                                       << QPointF(bar.x - 2, y + 7));
        }
        previousEnd = QPointF(bar.x + bar.w, y + 7);
        y += 24;
    }

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(72, 140, 340, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavloplan"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(15);
    p.setFont(subtitle);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(74, 190, 340, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Project planning"));
    return picture;
}
