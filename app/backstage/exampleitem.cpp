/*
 * Draws one example card by hand in paintEvent and turns a left click on it into a signal.
 * setTitle() decodes the title once and stores the result, so the tooltip, the painted text and
 * title() all use the decoded form. Both setters only store and call update(); the scaling and
 * eliding happen at each paint.
 */
#include "backstage/exampleitem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ExampleItem::ExampleItem(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(CardWidth, PictureHeight + TitleHeight + 1);
    setCursor(Qt::PointingHandCursor);
}

void ExampleItem::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ExampleItem::setTitle(const QString &title)
{
    m_title = decodeEscapes(title);
    setToolTip(m_title);
    update();
}

QString ExampleItem::decodeEscapes(const QString &text)
{
    const auto hex = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A backslash, "u" and exactly four hexadecimal digits; anything else stays as written.
        if (text.at(i) == QLatin1Char('\\') && i + 5 < text.size() && text.at(i + 1) == QLatin1Char('u')
            && hex(text.at(i + 2)) && hex(text.at(i + 3)) && hex(text.at(i + 4)) && hex(text.at(i + 5))) {
            out.append(QChar(text.midRef(i + 2, 4).toUShort(nullptr, 16)));
            i += 5;
            continue;
        }
        out.append(text.at(i));
    }
    return out;
}

// The 16 matches the 8-pixel margins on both sides of the text in paintEvent.
QString ExampleItem::shownTitle() const { return fontMetrics().elidedText(m_title, Qt::ElideRight, width() - 16); }

void ExampleItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(224, 224, 224));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);

    if (!m_picture.isNull()) {
        // Rounded at the top only, so the picture follows the card's corners.
        QPainterPath clip;
        // The two shapes overlap; the default odd-even rule would leave a hole there.
        clip.setFillRule(Qt::WindingFill);
        const QRectF area(1, 1, width() - 2, PictureHeight);
        clip.addRoundedRect(area, 4, 4);
        clip.addRect(area.adjusted(0, 4, 0, 0));
        p.save();
        p.setClipPath(clip.simplified());
        // Expanding fills the whole 200 x 150 area: a 400 x 200 picture becomes 300 x 150, is
        // drawn from x = -49, and the clip cuts both sides.
        const QPixmap scaled
            = m_picture.scaled(area.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawPixmap(
            QPointF(area.x() + (area.width() - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2),
            scaled);
        p.restore();
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(224, 224, 224));
    p.drawLine(1, PictureHeight + 1, width() - 2, PictureHeight + 1);
    p.setPen(Qt::black);
    p.drawText(
        QRect(8, PictureHeight + 2, width() - 16, TitleHeight - 2), Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
}

void ExampleItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
