/*
 * Paints the button by hand: a background for the checked or hovered state, then the picture, then
 * the caption. The colours come from the setters or from changeStyle(), whichever ran last, while
 * the enter and leave events flip the hover flag and ask for a repaint.
 */
#include "backstage/classifybutton.h"

#include "widgets/stylebutton.h"

#include "format/unitutil.h"

#include <QPainter>

QList<ClassifyButton *> ClassifyButton::s_galleryButtonList;

namespace {

QPixmap loadScaled(const QString &path) { return StyleButton::scaledForScale(QPixmap(path), UnitUtil::dpiScale96()); }

QFont captionFont(const QFont &base)
{
    QFont font = base;
    font.setPointSize(13);
    return font;
}

} // namespace

ClassifyButton::ClassifyButton(QWidget *parent, bool isGalleryButton)
    : QPushButton(parent)
    , m_isGalleryButton(isGalleryButton)
{
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setFont(QFont());
    setAttribute(Qt::WA_Hover);
    if (m_isGalleryButton)
        s_galleryButtonList.append(this);
}

// Does nothing for a button that never joined the list.
ClassifyButton::~ClassifyButton() { s_galleryButtonList.removeOne(this); }

void ClassifyButton::setDefaultIcon(const QString &path) { m_defaultIcon = loadScaled(path); }

void ClassifyButton::setSelectIcon(const QString &path) { m_selectIcon = loadScaled(path); }

// The three themes listed overwrite colours given through the setters, so a caller's own colours
// must be set afterwards. Another theme keeps the colours but is still stored, and paintEvent()
// reads it.
void ClassifyButton::changeStyle(Ribbon::OfficeStyle::Theme theme)
{
    m_theme = theme;
    switch (theme) {
    case Ribbon::OfficeStyle::Office2013White:
        m_textColor = m_textCheckColor = QColor(66, 66, 66);
        m_checkColor = m_hoverColor = QColor(58, 66, 117);
        break;
    case Ribbon::OfficeStyle::Office2013Gray:
        m_textColor = m_textCheckColor = QColor(66, 66, 66);
        m_checkColor = m_hoverColor = QColor(79, 83, 89);
        break;
    case Ribbon::OfficeStyle::Office2013Dark:
        m_textColor = QColor(66, 66, 66);
        m_textCheckColor = QColor(1, 127, 255);
        m_checkColor = m_hoverColor = QColor(235, 245, 255);
        break;
    default:
        break;
    }
    update();
}

QString ClassifyButton::shownText() const
{
    if (!m_elideText)
        return text();
    // Measured in the 13 point font that paintEvent() draws with. A button 295 wide with the
    // margin of 60 leaves 235 for the caption.
    return QFontMetrics(captionFont(font())).elidedText(text(), Qt::ElideRight, width() - m_margin);
}

void ClassifyButton::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    QPushButton::enterEvent(event);
}

void ClassifyButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QPushButton::leaveEvent(event);
}

void ClassifyButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    // The opacity thins only the background; it is restored before the picture and text are drawn.
    if (m_isGalleryButton && m_theme != Ribbon::OfficeStyle::Office2013Dark)
        painter.setOpacity(0.15);
    if (isChecked())
        painter.fillRect(all, m_checkColor);
    else if (m_hover)
        painter.fillRect(all, m_hoverColor);
    painter.setOpacity(1.0);

    QPixmap picture = m_defaultIcon;
    QColor colour = m_textColor;
    // m_theme starts as Office2013Dark, so a checked button takes the select icon and check colour
    // by default; under another theme it needs setSelect(true).
    if (isChecked() && (m_theme == Ribbon::OfficeStyle::Office2013Dark || m_select)) {
        if (!m_selectIcon.isNull())
            picture = m_selectIcon;
        colour = m_textCheckColor;
    }
    if (!picture.isNull())
        painter.drawPixmap(20, (height() - picture.height()) / 2, picture);

    painter.setPen(colour);
    const QRect textRect(QPoint(m_margin, 0), all.bottomRight());
    if (m_elideText) {
        painter.setFont(captionFont(painter.font()));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shownText());
    } else {
        // A caption that is not elided wraps, in the button's own font instead of the 13 point
        // one.
        painter.setFont(font());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
}
