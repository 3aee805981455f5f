/*
 * Draws a flat or round button in the theme's accent colour and opens a backstage view when
 * clicked. The constructor picks the text-only style, so the button is flat until a caller sets
 * another tool button style. drawsOrb decides between the shapes for both sizeHint and paintEvent,
 * which keeps the size and the drawing in agreement.
 */
#include "ribbonkit/ribbonsystembutton.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbackstageview.h"

#include <QPainter>

namespace Ribbon {

RibbonSystemButton::RibbonSystemButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QAbstractButton::clicked, this, &RibbonSystemButton::onClicked);
}

void RibbonSystemButton::setBackstage(RibbonBackstageView *backstage) { m_backstage = backstage; }

RibbonBackstageView *RibbonSystemButton::backstage() const { return m_backstage; }

void RibbonSystemButton::setShowAccessKeys(bool on)
{
    m_accessKeys = on;
    update();
}

void RibbonSystemButton::onClicked()
{
    // Listeners connected directly run before the view is looked at, so they may still set or open
    // it; the isOpen check then avoids opening it twice. m_backstage is a QPointer and turns null
    // if the view is destroyed.
    emit triggered();
    if (m_backstage && !m_backstage->isOpen())
        m_backstage->open();
}

// The Office 2007 themes show a round button unless the caller asks for text only.
bool RibbonSystemButton::drawsOrb() const
{
    // The comparison relies on the order of the theme values: those before Windows7Scenic get the
    // round button.
    return toolButtonStyle() != Qt::ToolButtonTextOnly && OfficeStyle::currentTheme() < OfficeStyle::Windows7Scenic;
}

QSize RibbonSystemButton::sizeHint() const
{
    if (drawsOrb())
        return QSize(44, 27);
    // The mnemonic mark takes no room, so "&File" is measured as "File". A text 40 wide gives 68,
    // while one of 28 or less gives the minimum of 56.
    const QString plain = QString(text()).remove(QLatin1Char('&'));
    return QSize(qMax(56, fontMetrics().horizontalAdvance(plain) + 28), 27);
}

void RibbonSystemButton::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    QToolButton::enterEvent(event);
}

void RibbonSystemButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QToolButton::leaveEvent(event);
}

void RibbonSystemButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    QColor fill = c.accent;
    if (isDown())
        fill = fill.darker(120);
    else if (m_hover)
        fill = fill.lighter(120);
    if (drawsOrb()) {
        // At 44 by 27 the circle is 25 across and starts at (9.5, 1). The fifth taken off each
        // side then leaves an icon of about 15 by 15.
        const int d = qMin(width(), height()) - 2;
        const QRectF orb((width() - d) / 2.0, (height() - d) / 2.0, d, d);
        QRadialGradient g(orb.center() - QPointF(d / 5.0, d / 5.0), d);
        g.setColorAt(0, fill.lighter(170));
        g.setColorAt(1, fill);
        p.setBrush(g);
        p.setPen(fill.darker(130));
        p.drawEllipse(orb);
        if (!icon().isNull()) {
            icon().paint(&p, orb.adjusted(d / 5.0, d / 5.0, -d / 5.0, -d / 5.0).toRect());
        } else {
            p.setPen(QPen(c.accentText, 2));
            const QPointF m = orb.center();
            for (int i = -1; i <= 1; ++i)
                p.drawLine(
                    QPointF(m.x() - d / 5.0, m.y() + i * d / 6.0), QPointF(m.x() + d / 5.0, m.y() + i * d / 6.0));
        }
        return;
    }
    p.fillRect(rect(), fill);
    p.setPen(c.accentText);
    // Mnemonic underlines appear only after setShowAccessKeys(true), and only on the flat shape,
    // since the round one draws no text.
    p.drawText(rect(), Qt::AlignCenter | (m_accessKeys ? Qt::TextShowMnemonic : Qt::TextHideMnemonic), text());
}

} // namespace Ribbon
