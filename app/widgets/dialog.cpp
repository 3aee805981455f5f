/*
 * Draws a window frame by hand and makes it behave like one. The pointer position is turned into a
 * zone kept in m_operate, and the other handlers work from it: a press fixes the zone, moves then
 * drag or resize the window, a release fires the button, and painting highlights it. While no
 * button is held, moves keep the zone up to date for hovering. FramePainter supplies the geometry
 * for both hit testing and painting, so the two agree on the same sizes.
 */
#include "widgets/dialog.h"

#include "widgets/framepainter.h"
#include "widgets/screencompositing.h"
#include "widgets/uiscale.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
// Both ends count.
bool within(int v, int low, int high) { return v >= low && v <= high; }

bool hasTop(int zone)
{
    return zone == Dialog::TopEdge || zone == Dialog::TopLeftCorner || zone == Dialog::TopRightCorner;
}

bool hasBottom(int zone)
{
    return zone == Dialog::BottomEdge || zone == Dialog::BottomLeftCorner || zone == Dialog::BottomRightCorner;
}

bool hasLeft(int zone)
{
    return zone == Dialog::LeftEdge || zone == Dialog::TopLeftCorner || zone == Dialog::BottomLeftCorner;
}

bool hasRight(int zone)
{
    return zone == Dialog::RightEdge || zone == Dialog::TopRightCorner || zone == Dialog::BottomRightCorner;
}

// Meant for edge and corner zones; the default covers the top right and bottom left corners.
Qt::CursorShape edgeCursor(int zone)
{
    switch (zone) {
    case Dialog::TopEdge:
    case Dialog::BottomEdge:
        return Qt::SizeVerCursor;
    case Dialog::LeftEdge:
    case Dialog::RightEdge:
        return Qt::SizeHorCursor;
    case Dialog::TopLeftCorner:
    case Dialog::BottomRightCorner:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::SizeBDiagCursor;
    }
}
} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent)
    , m_radius(UiScale::px(6))
    , m_shadowWidth(UiScale::px(10))
    , m_titleHeight(UiScale::px(42))
    , m_edgeMargin(UiScale::px(2))
    , m_cornerLength(UiScale::px(5))
    , m_aboutHeight(UiScale::px(35))
    , m_closeRightMargin(UiScale::px(31))
{
    const int p = UiScale::px(16);
    m_closePixmap = UiScale::scaledPicture(UiScale::picture(QStringLiteral(":/button/%1/button/close.png")), p);
    m_homePixmap = UiScale::scaledPicture(UiScale::picture(QStringLiteral(":/button/%1/button/home.png")), p);
    m_refreshPixmap = UiScale::scaledPicture(UiScale::picture(QStringLiteral(":/button/%1/button/refresh.png")), p);
    // Without tracking, moves arrive only while a button is down, and hovering would change
    // neither cursor nor highlight.
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ScreenCompositing::cutToCard(
        this,
        [this] {
            return m_drawShadow ? FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).cardRect() : rect();
        },
        m_radius);
    connect(this, &QWidget::windowTitleChanged, this, &Dialog::titleChanged);
}

// The margin is computed once, here, so the title height and visibility have to be set before. A
// top margin of 10 with a title height of 42 becomes 52. QWidget::setLayout is not virtual: a call
// through a base pointer skips this.
void Dialog::setLayout(QLayout *layout)
{
    if (layout && m_showTitle) {
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + m_titleHeight);
        layout->setContentsMargins(margins);
    }
    QDialog::setLayout(layout);
}

QRect Dialog::titleRect() const
{
    return FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).titleRect(m_showTitle);
}

QRect Dialog::closeSquare() const
{
    return FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).closeSquare(m_closeRightMargin);
}

// Only raises the minimum width; a shorter title later does not lower it. The 62 are the two extra
// buttons, each 31 wide as in refreshSquare and homeSquare, and count only if m_isWeb was set
// before the title.
void Dialog::titleChanged(const QString &title)
{
    int needed = FramePainter::titleMinimumWidth(title, m_shadowWidth, m_closeRightMargin);
    if (m_isWeb)
        needed += 62;
    if (needed > minimumWidth())
        setMinimumWidth(needed);
}

// With a shadow of 10, an edge margin of 2 and a corner length of 5, left is 8 and top is 9. The
// point (9, 13) lies in the top left corner's upright bar, while (9, 20) is past it and hits the
// left edge, which spans x 6 to 10. Edges test one coordinate, so their strips run the full length
// of the window.
int Dialog::edgeZone(const QPoint &pos) const
{
    const FramePainter frame(size(), m_shadowWidth, m_radius, m_titleHeight);
    const int x = pos.x(), y = pos.y();
    const int a = m_edgeMargin, b = m_cornerLength;
    const int left = m_shadowWidth - 2, top = m_shadowWidth - 1;
    const int right = frame.cardRight(), bottom = frame.cardBottom();
    // A corner grip is an L of two short bars; corners win over edges.
    if ((within(x, left, left + a) && within(y, top, top + b))
        || (within(x, left, left + b) && within(y, top, top + a)))
        return TopLeftCorner;
    if ((within(x, right - a, right) && within(y, bottom - b, bottom))
        || (within(x, right - b, right) && within(y, bottom - a, bottom)))
        return BottomRightCorner;
    if ((within(x, left, left + a) && within(y, bottom - b, bottom))
        || (within(x, left, left + b) && within(y, bottom - a, bottom)))
        return BottomLeftCorner;
    if ((within(x, right - a, right) && within(y, top, top + b))
        || (within(x, right - b, right) && within(y, top, top + a)))
        return TopRightCorner;
    if (within(x, left - a, left + a))
        return LeftEdge;
    if (within(x, right - a, right + a))
        return RightEdge;
    if (within(y, top - a, top + a))
        return TopEdge;
    if (within(y, bottom - a, bottom + a))
        return BottomEdge;
    return NoZone;
}

// Resize zones win over the title bar and its buttons. The buttons are tested before the title
// bar, since a point in both would otherwise start a move instead of a click.
void Dialog::updateOperate(const QPoint &pos)
{
    if (m_canScale) {
        const int zone = edgeZone(pos);
        if (zone != NoZone) {
            m_operate = zone;
            setCursor(edgeCursor(zone));
            return;
        }
    }
    const QRect title = titleRect();
    const QRect close = closeSquare().translated(0, 1);
    if (m_showTitle && close.contains(pos)) {
        m_operate = CloseZone;
    } else if (m_isWeb && m_showTitle && homeSquare().translated(0, 1).contains(pos)) {
        m_operate = HomeZone;
    } else if (m_isWeb && m_showTitle && refreshSquare().translated(0, 1).contains(pos)) {
        m_operate = RefreshZone;
    } else {
        m_operate = title.contains(pos) ? TitleZone : NoZone;
        setCursor(Qt::ArrowCursor);
    }
    update(title);
}

void Dialog::mousePressEvent(QMouseEvent *event)
{
    // A dialog that can be resized takes presses anywhere, as its grips lie outside the title bar;
    // a fixed one takes them in the title bar only.
    if (event->button() == Qt::LeftButton && !m_pressed && (m_canScale || titleRect().contains(event->pos()))) {
        m_pressed = true;
        m_pressPoint = event->pos();
        updateOperate(event->pos());
    }
    QDialog::mousePressEvent(event);
}

// The window's edge lies one shadow width outside the card's, so adding or subtracting s keeps the
// card's edge under the pointer: with a shadow of 10, dragging the right edge to x 500 puts the
// window's right at 510.
void Dialog::resizeFromZone(const QPoint &globalPos)
{
    const QRect old = geometry();
    int x1 = old.left(), y1 = old.top(), x2 = old.right(), y2 = old.bottom();
    const int s = m_shadowWidth;
    if (hasTop(m_operate))
        y1 = globalPos.y() - s;
    if (hasBottom(m_operate))
        y2 = globalPos.y() + s;
    if (hasLeft(m_operate))
        x1 = globalPos.x() - s;
    if (hasRight(m_operate))
        x2 = globalPos.x() + s;
    if (y2 < y1 || x2 < x1)
        return; // an edge crossed the opposite one
    // Only the edge being dragged ever moves: below the minimum it stays put.
    if (x2 - x1 + 1 < minimumWidth()) {
        if (x1 == old.left())
            x2 = old.right();
        else
            x1 = old.left();
    }
    if (y2 - y1 + 1 < minimumHeight()) {
        if (y1 == old.top())
            y2 = old.bottom();
        else
            y1 = old.top();
    }
    setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void Dialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        // Relies on the enum keeping the edges and corners together, from 3 to 10. The zone is not
        // looked up again during a drag, so a fast pointer that runs off the grip keeps hold of
        // it.
        if (m_operate >= TopEdge && m_operate <= BottomRightCorner)
            resizeFromZone(event->globalPos());
        else if (m_operate == TitleZone)
            move(pos() + (event->pos() - m_pressPoint));
    } else {
        updateOperate(event->pos());
        if (m_isWeb && m_operate == RefreshZone)
            QToolTip::showText(event->globalPos(), tr("Refresh"));
        else if (m_isWeb && m_operate == HomeZone)
            QToolTip::showText(event->globalPos(), tr("Home"));
        else if (QToolTip::isVisible())
            QToolTip::hideText();
    }
    QDialog::mouseMoveEvent(event);
}

void Dialog::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // m_operate still holds the zone taken by the press. Without the shadow the title bar and its
    // buttons are not painted, so no click is reported then.
    if (wasPressed && event->button() == Qt::LeftButton && m_drawShadow) {
        if (m_operate == RefreshZone && m_isWeb) {
            emit refreshClicked();
        } else if (m_operate == HomeZone && m_isWeb) {
            emit homeClicked();
        } else if (m_operate == CloseZone) {
            emit closeClicked();
            close();
        }
    }
    QDialog::mouseReleaseEvent(event);
}

void Dialog::leaveEvent(QEvent *event)
{
    m_pressed = false;
    QDialog::leaveEvent(event);
}

void Dialog::showEvent(QShowEvent *event)
{
    // Fits the size to the content at each showing, which drops a size the user dragged earlier;
    // web dialogs keep theirs.
    if (!m_isWeb)
        adjustSize();
    QDialog::showEvent(event);
}

void Dialog::hideEvent(QHideEvent *event)
{
    // Closing by the button leaves CloseZone behind; without the reset the next showing would
    // start with the button highlighted.
    m_operate = NoZone;
    setCursor(Qt::ArrowCursor);
    m_pressed = false;
    QDialog::hideEvent(event);
}

void Dialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_drawShadow) {
        painter.fillRect(rect(), m_backgroundColor);
        return;
    }
    const FramePainter frame(size(), m_shadowWidth, m_radius, m_titleHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen oldPen = painter.pen();
    painter.setPen(Qt::transparent);
    frame.paintShadow(painter);
    frame.paintCard(painter, m_backgroundColor);
    if (m_showTitle) {
        // An about dialog extends the title colour further down, while the separating line stays
        // at the normal title bottom.
        const int bottom = frame.titleBottom() + (m_isAbout ? m_aboutHeight : 0);
        frame.paintTitleBar(painter, m_titleColor, bottom);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(m_lineColor);
        painter.drawLine(frame.cardLeft(), frame.titleBottom(), frame.cardRight(), frame.titleBottom());
    }
    const QRect close = closeSquare();
    const bool webHover = m_isWeb && (m_operate == HomeZone || m_operate == RefreshZone);
    // At most one button is highlighted. The others get the title colour and blend into the bar.
    // The pictures are drawn afterwards because the squares would cover them.
    if (m_operate == CloseZone) {
        FramePainter::paintButtonSquare(painter, close, m_closeHoverColor, true);
    } else if (webHover) {
        FramePainter::paintButtonSquare(
            painter, m_operate == HomeZone ? homeSquare() : refreshSquare(), m_closeHoverColor, true);
    } else {
        FramePainter::paintButtonSquare(painter, close, m_titleColor, false);
        FramePainter::paintButtonSquare(painter, homeSquare(), m_titleColor, false);
        FramePainter::paintButtonSquare(painter, refreshSquare(), m_titleColor, false);
    }
    const int y0 = frame.pictureTop();
    painter.drawPixmap(QRect(close.left() + 5, y0, 16, 16), m_closePixmap, m_closePixmap.rect());
    if (m_isWeb) {
        painter.drawPixmap(homeSquare().left() + 5, y0, m_homePixmap);
        painter.drawPixmap(refreshSquare().left() + 5, y0, m_refreshPixmap);
    }
    // The pen is transparent or has the line colour by now, so the original one is put back for
    // the title text.
    painter.setPen(oldPen);
    frame.paintLogoAndTitle(painter, windowTitle());
}
