/*
 * Shows a centred picture with an optional dot, painting both itself in place of QLabel.
 */
#include "widgets/iconlabel.h"

#include "widgets/kitbridge.h"

#include "format/unitutil.h"

#include <QPainter>

IconLabel::IconLabel(QWidget *parent)
    : QLabel(parent)
{
}

// Hides QLabel's setPixmap, which is not virtual: a call through a QLabel pointer would miss this
// picture.
void IconLabel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = KitBridge::rescaled(pixmap);
    updateRect();
}

void IconLabel::setModify(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    update();
}

void IconLabel::updateRect()
{
    if (m_pixmap.isNull())
        return;
    const double s = UnitUtil::dpiScale96();
    const int pw = m_pixmap.width();
    const int ph = m_pixmap.height();
    m_pixX = (width() - pw) / 2;
    m_pixY = (height() - ph) / 2;
    const int side = int(5 * s);
    // The dot overhangs the corner a little: at scale 1, a 16-pixel picture in a 32-pixel label
    // covers 8 to 23 and the dot 20 to 24.
    m_dotRect = QRect(int(m_pixX + pw - 3 * s) - 1, int(m_pixY + ph - 3 * s) - 1, side, side);
    update();
}

void IconLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateRect();
}

void IconLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    if (!m_pixmap.isNull())
        painter.drawPixmap(m_pixX, m_pixY, m_pixmap);
    // The dot's rectangle stays null until a first picture is placed, so a modified label without
    // one shows no dot.
    if (m_modified && !m_dotRect.isNull()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(m_dotRect);
    }
}
