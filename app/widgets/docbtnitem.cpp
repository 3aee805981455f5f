/*
 * Paints a flat row button with a picture and two elided lines of text, and lends the row under
 * the mouse a pair of buttons. Entering a row reparents the pair into it and shows them; leaving
 * hides them only if they still belong to this row. The pair is reached through static pointers
 * that may be null. A row being destroyed lets go of it first, because Qt deletes children with
 * their parent.
 */
#include "widgets/docbtnitem.h"

#include "format/unitutil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

QToolButton *DocBtnItem::s_topBtn = nullptr;
QToolButton *DocBtnItem::s_closeBtn = nullptr;

DocBtnItem::DocBtnItem(QWidget *parent)
    : QToolButton(parent)
{
    setText(QString());
    setCheckable(false);
    setAutoRaise(true);
    setMouseTracking(true);
}

DocBtnItem::~DocBtnItem()
{
    // The shared buttons outlive every row.
    if (s_topBtn && s_topBtn->parent() == this)
        s_topBtn->setParent(nullptr);
    if (s_closeBtn && s_closeBtn->parent() == this)
        s_closeBtn->setParent(nullptr);
}

void DocBtnItem::setIcon(const QPixmap &pixmap)
{
    // At scales 1 and 2 the picture is kept at its own size; at others it is fitted into a square,
    // 48 pixels a side at 1.5.
    const double s = UnitUtil::dpiScale96();
    m_icon = (s == 1.0 || s == 2.0 || pixmap.isNull())
        ? pixmap
        : pixmap.scaled(int(32 * s), int(32 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void DocBtnItem::paintEvent(QPaintEvent *event)
{
    event->accept();
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    draw(painter);
}

void DocBtnItem::draw(QStylePainter &painter)
{
    if (m_title.isEmpty() || m_detail.isEmpty())
        return;
    const int w = width();
    const int h = height();
    const int pw = m_icon.isNull() ? 0 : m_icon.width();
    const int ph = m_icon.isNull() ? 0 : m_icon.height();
    const int ih = iconSize().height();
    if (!m_icon.isNull()) {
        // A picture taller than iconSize() but shorter than the row is centred by its own height.
        // With h 60 and ih 16, ph 32 gives top 14; ph 12 gives 22.
        const int top = (ph > ih && ph < h) ? (h - ph) / 2 : (h - ih) / 2;
        painter.drawPixmap(int(0.18 * h), top, m_icon);
    }
    QFont bold = QApplication::font();
    bold.setWeight(75);
    bold.setPointSize(13);
    QFont normal = QApplication::font();
    normal.setWeight(50);
    normal.setPointSize(13);
    const QFontMetrics boldMetrics(bold);
    // Text is cut 30 pixels short of the space it is drawn in: w 300, pw 32 and h 50 leave 220 of
    // 250.
    const int elideWidth = int((w - pw - 0.36 * h) - 30);
    const double x = pw + 0.36 * h;
    const double textWidth = w - pw - 0.36 * h;
    painter.save();
    painter.setFont(bold);
    painter.drawText(QRectF(x, 0.1 * h - 2, textWidth, 0.5 * h), Qt::AlignLeft | Qt::AlignVCenter,
        boldMetrics.elidedText(m_title, Qt::ElideRight, elideWidth));
    painter.setFont(normal);
    painter.drawText(QRectF(x, 0.5 * h, textWidth, 0.5 * h), Qt::AlignLeft | Qt::AlignVCenter,
        boldMetrics.elidedText(m_detail, Qt::ElideRight, elideWidth));
    painter.restore();
}

void DocBtnItem::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        event->accept();
        QToolButton::mousePressEvent(event);
    }
    setChecked(false);
}

void DocBtnItem::mouseMoveEvent(QMouseEvent *event) { QToolButton::mouseMoveEvent(event); }

void DocBtnItem::enterEvent(QEvent *event)
{
    if (s_topBtn && s_closeBtn) {
        const double s = UnitUtil::dpiScale96();
        s_topBtn->setParent(this);
        s_topBtn->move(int(width() - 48 * s), int(7 * s));
        s_closeBtn->setParent(this);
        s_closeBtn->move(int(width() - 26 * s), int(7 * s));
        // setParent() hides a widget, so both need show() after each move.
        s_topBtn->show();
        s_closeBtn->show();
    }
    QToolButton::enterEvent(event);
}

void DocBtnItem::leaveEvent(QEvent *event)
{
    if (s_topBtn && s_closeBtn && s_topBtn->parent() == this && s_closeBtn->parent() == this) {
        s_topBtn->hide();
        s_closeBtn->hide();
    }
    QToolButton::leaveEvent(event);
}
