/*
 * Draws a dialog's frame by hand and does the work a window system's title bar would do. The mouse
 * handlers pass state to each other and to paintEvent: a press stores its height in m_pressY and
 * the grab point in m_dragOffset, a move then either shifts the window or updates m_closeHover,
 * and a release closes the dialog if that flag is set. Title measuring and title painting share
 * one font and the same side margins.
 */
#include "widgets/flatdialog.h"

#include "widgets/kitbridge.h"
#include "widgets/uiscale.h"

#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace {
const int s_bandHeight = 24;
const int titleLeft = 30; // after the icon
const int closeRoom = 38; // the close button's hover square and a gap before it

struct FlatColors
{
    QColor window, band, border, text, closeHover;
};

// The braces fill FlatColors by position, so its fields and both colour lists must keep the same
// order.
FlatColors flatColors()
{
    if (KitBridge::isOffice2013Dark())
        return { QColor("#5f5f5f"), QColor("#4f4d4d"), QColor("#434040"), QColor("#e4e4e4"), QColor("#464646") };
    return { QColor("#ffffff"), QColor("#d8d8d8"), QColor("#bebebe"), QColor("#3c3c3c"), QColor("#d8e1f2") };
}
} // namespace

FlatDialog::FlatDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Without tracking, Qt sends moves only while a button is held, and the close button would not
    // light up under a bare pointer.
    setAttribute(Qt::WA_MouseTracking);
    setWindowIcon(QPixmap(UiScale::picture(QStringLiteral(":/skin/%1/option.png"))));
    m_title = windowTitle();
    m_closePixmap = UiScale::adjustedPicture(UiScale::picture(QStringLiteral(":/dock/%1/dock/1_libclose.png")));
}

void FlatDialog::setWindowIcon(const QPixmap &icon)
{
    m_icon = UiScale::atScale(icon, QSize(16, 16));
    QDialog::setWindowIcon(QIcon(m_icon));
}

void FlatDialog::setWindowTitle(const QString &title)
{
    const QString current = QDialog::windowTitle();
    m_title = current.isNull() ? title : current;
    QDialog::setWindowTitle(m_title);
    // Wide enough for the title between the icon and the close button, in any language.
    const int needed = titleLeft + QFontMetrics(titleFont()).horizontalAdvance(m_title) + closeRoom;
    // Only ever raises the minimum, so a wider one set earlier stays. A title 200 pixels wide
    // needs 30 + 200 + 38 = 268.
    if (needed > minimumWidth())
        setMinimumWidth(needed);
}

QFont FlatDialog::titleFont()
{
    QFont font;
    font.setPointSize(13);
    return font;
}

QRect FlatDialog::titleTextRect() const
{
    // A window narrower than 68 pixels would give a negative width, so it is held at 0.
    return QRect(titleLeft, 0, qMax(0, width() - titleLeft - closeRoom), s_bandHeight);
}

void FlatDialog::setSizeChanged(bool changed)
{
    setSizeGripEnabled(true);
    m_sizeChanged = changed;
}

void FlatDialog::paintEvent(QPaintEvent *)
{
    const FlatColors colors = flatColors();
    const int w = width(), h = height();
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)), colors.window);
    painter.fillRect(QRect(QPoint(1, 1), QPoint(w - 2, s_bandHeight)), colors.band);
    painter.drawPixmap(QRect(8, 4, 16, 16), m_icon);
    painter.setFont(titleFont());
    m_pen.setColor(colors.border);
    painter.setPen(m_pen);
    // An outline drawn with a one-pixel pen reaches one pixel past the QRect: at w = 100 the
    // rectangle ends at 98 and the line lands on 99, the window's last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    m_pen.setColor(colors.text);
    painter.setPen(m_pen);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect titleRect = titleTextRect();
    // Should the window still be narrower, the cut shows.
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(m_title, Qt::ElideRight, titleRect.width()));
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (m_closeHover)
        painter.fillRect(QRect(w - 36, 2, 34, 21), colors.closeHover);
    painter.drawPixmap(w - 24, 6, m_closePixmap);
}

void FlatDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressY = event->pos().y();
    // The offset from the window's corner to the pointer stays fixed during a drag, so each move
    // can subtract it from the pointer's screen position.
    if (event->button() == Qt::LeftButton && m_pressY >= 0 && m_pressY <= s_bandHeight)
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void FlatDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const int w = width();
    // m_pressY is -1 while no button is down, which sends plain moves to the hover test below.
    if (m_pressY >= 1 && m_pressY <= s_bandHeight && pos.x() < w - 35) {
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPos() - m_dragOffset);
    } else {
        // The hit area lies just inside the painted square: at width 300 it takes x from 267 to
        // 297, while the fill covers 264 to 297.
        m_closeHover = pos.x() > w - 34 && pos.x() < w - 2 && pos.y() >= 3 && pos.y() < 22;
        update();
    }
    QDialog::mouseMoveEvent(event);
}

void FlatDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressY = -1;
    if (m_closeHover) {
        reject();
        // The dialog is used again below, so a slot on this signal must not delete it directly;
        // deleteLater is fine.
        emit closeClicked();
    } else {
        update();
    }
    QDialog::mouseReleaseEvent(event);
}

void FlatDialog::leaveEvent(QEvent *event)
{
    // No move event follows once the pointer is outside, so the highlight has to be dropped here.
    m_closeHover = false;
    update();
    QDialog::leaveEvent(event);
}
