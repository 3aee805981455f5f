/*
 * Implements theme rows whose right end holds small clickable areas inside a single button.
 * updatePixRect() computes the areas from the row's size, and the mouse handlers and
 * paintOverlays() share those rectangles, so what is drawn and what reacts stay aligned. A press
 * records the area it hit, and the release emits that area's signal only if it lands there too.
 * The colour row replaces the base painting with its own but draws the same overlays last.
 */
#include "format/themebasebutton.h"

#include "format/formathost.h"
#include "widgets/stylesheets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

QPixmap colorPagePicture(const QString &name)
{
    return QPixmap(FormatHost::picturePath(QStringLiteral("stylepage"), QStringLiteral("stylePage/colorPage/") + name));
}

} // namespace

ThemeBaseButton::ThemeBaseButton(QWidget *parent)
    : QToolButton(parent)
{
    StyleSheets::initResources();
    m_lockPixmap = colorPagePicture(QStringLiteral("lock.png"));
    m_unlockHoverPixmap = colorPagePicture(QStringLiteral("unlock_hover.png"));
    m_deletePixmap = colorPagePicture(QStringLiteral("delete.png"));
    m_deleteHoverPixmap = colorPagePicture(QStringLiteral("delete_hover.png"));
    setCheckable(true);
    // Without tracking, move events arrive only while a button is held, and the areas could not
    // light up under a hovering pointer.
    setMouseTracking(true);
}

ThemeBaseButton::~ThemeBaseButton() = default;

void ThemeBaseButton::setCustom(bool custom)
{
    m_custom = custom;
    updatePixRect();
}

// Must run again whenever the size or m_custom changes. In a row 200 by 28 with 16 pixel pictures,
// the right-hand picture starts at x = 199 - 16 - 2 = 181 and y = (28 - 16) / 2 = 6. That place
// belongs to the lock on a plain row. On a custom row delete takes it, and the lock moves to 181 -
// 3 - 16 = 162.
void ThemeBaseButton::updatePixRect()
{
    const int w = width();
    const int h = height();
    if (!m_custom) {
        m_deleteRect = QRect();
        m_lockRect
            = QRect(QPoint((w - 1) - m_lockPixmap.width() - 2, (h - m_lockPixmap.height()) / 2), m_lockPixmap.size());
        return;
    }
    m_deleteRect
        = QRect(QPoint((w - 1) - m_deletePixmap.width() - 2, (h - m_deletePixmap.height()) / 2), m_deletePixmap.size());
    m_lockRect = QRect(
        QPoint(m_deleteRect.x() - 3 - m_lockPixmap.width(), (h - m_lockPixmap.height()) / 2), m_lockPixmap.size());
}

void ThemeBaseButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool overLock = m_lockRect.contains(event->pos());
    const bool overDelete = m_custom && !overLock && m_deleteRect.contains(event->pos());
    // Repaints only when the pointer crosses the edge of an area, not on each move.
    if (overLock != m_overLock || overDelete != m_overDelete) {
        m_overLock = overLock;
        m_overDelete = overDelete;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void ThemeBaseButton::mousePressEvent(QMouseEvent *event)
{
    m_pressLock = false;
    m_pressDelete = false;
    if (event->button() == Qt::LeftButton) {
        if (m_lockRect.contains(event->pos()))
            m_pressLock = true;
        else if (m_custom && m_deleteRect.contains(event->pos()))
            m_pressDelete = true;
    }
    QToolButton::mousePressEvent(event);
}

void ThemeBaseButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_pressLock && m_lockRect.contains(event->pos())) {
            // Unlike a delete, a lock click goes on to the base class below, so it also counts as
            // a click on the row.
            emit lockItem();
        } else if (m_custom && m_pressDelete && m_deleteRect.contains(event->pos())) {
            // Members are still used after this signal, so a connected slot must not destroy the
            // button directly; deleteLater() leaves it alive long enough.
            emit deleteItem();
            m_pressLock = false;
            m_pressDelete = false;
            // The row goes away: its release must not choose it.
            setDown(false);
            return;
        }
    }
    m_pressLock = false;
    m_pressDelete = false;
    QToolButton::mouseReleaseEvent(event);
}

void ThemeBaseButton::enterEvent(QEvent *event)
{
    // Emitted before m_hovered is set, so a slot that asks isHovered() does not yet see the new
    // state. On leaving, the flag is cleared before the signal.
    emit enterItem();
    m_hovered = true;
    QToolButton::enterEvent(event);
}

void ThemeBaseButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit leaveItem();
    QToolButton::leaveEvent(event);
}

void ThemeBaseButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    updatePixRect();
}

void ThemeBaseButton::paintOverlays(QPainter &painter)
{
    if (!m_hovered)
        return;
    if (m_custom) {
        if (m_overDelete) {
            if (m_fillHover)
                painter.fillRect(m_deleteRect, QColor(224, 224, 224));
            painter.drawPixmap(m_deleteRect, m_deleteHoverPixmap);
        } else {
            painter.drawPixmap(m_deleteRect, m_deletePixmap);
        }
    }
    // An unlocked row shows a lock picture only while the pointer is on the lock area. A locked
    // row shows its picture while the pointer is elsewhere on the row.
    if (m_overLock) {
        if (m_fillHover)
            painter.fillRect(m_lockRect, QColor(224, 224, 224));
        if (!m_lock)
            painter.drawPixmap(m_lockRect, m_unlockHoverPixmap);
    } else if (m_lock) {
        painter.drawPixmap(m_lockRect, m_lockPixmap);
    }
}

void ThemeBaseButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    paintOverlays(painter);
}

ThemeColorButton::ThemeColorButton(QWidget *parent)
    : ThemeBaseButton(parent)
{
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QToolButton{border: none; background: transparent;}QToolButton:hover{background: "
                                 "#E0E0E0;}QToolButton:checked{background: #D9D9D9;}"));
}

ThemeColorButton::~ThemeColorButton() = default;

QString ThemeColorButton::shownText() const
{
    // Room for the delete picture is kept even on rows that cannot be deleted. With a 200 pixel
    // row, a 60 pixel strip and two 16 pixel pictures, the name gets 200 - 60 - 16 - 16 - 20 = 88.
    const int room = width() - m_colorPixmap.width() - m_lockPixmap.width() - m_deletePixmap.width() - 20;
    return fontMetrics().elidedText(m_text, Qt::ElideRight, room);
}

// Room for the colours, the whole name and the pictures beside it: the panel grows to
// the longest theme name of the language rather than cutting it ("Fleeting Ti…").
QSize ThemeColorButton::minimumSizeHint() const
{
    // The sum mirrors shownText() and must change along with it: a name 87 pixels wide counts as
    // 88, and 60 + 16 + 16 + 20 + 88 = 200, the width at which it is drawn uncut.
    const int text = fontMetrics().horizontalAdvance(m_text) + 1;
    return QSize(m_colorPixmap.width() + m_lockPixmap.width() + m_deletePixmap.width() + 20 + text, 28);
}

QSize ThemeColorButton::sizeHint() const { return minimumSizeHint(); }

void ThemeColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon removed, the style draws only the background with its hover and checked
    // colours; the strip and name are then painted by hand.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.drawPixmap(0, (height() - m_colorPixmap.height()) / 2, m_colorPixmap);
    const QRect textRect(m_colorPixmap.width() + 5, 0, width() - m_colorPixmap.width() - 5, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shownText());
    paintOverlays(painter);
}
