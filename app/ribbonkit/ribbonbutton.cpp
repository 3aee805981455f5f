/*
 * Sizes and paints the kit's button by hand: a large layout with the picture over a caption of one
 * or two lines, and small layouts with the text beside the picture, alone or left out. The size
 * hint, the menu region and the painting are worked out separately from the same constants,
 * caption split and arrow test, so a change to one of them usually has to be followed in the
 * others. A left press inside the menu region opens the menu, while other presses go on to
 * QToolButton. Hover and menu-open flags are kept here because the painting does not go through
 * the widget style.
 */
#include "ribbonkit/ribbonbutton.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbongroup.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <climits>

namespace Ribbon {

namespace {
    const int kLargeIcon = 32;
    const int kSmallIcon = 16;
    // Room for the arrow, added by the size hint. menuArea() and paintEvent() use it too, which
    // keeps the arrow of a small button inside the strip that opens its menu.
    const int kArrowWidth = 10;

    // The triangle is 6 wide and 3 high around the centre; y grows downwards, so the point at +1.5
    // is its lower tip.
    void drawArrow(QPainter *p, const QPointF &centre, const QColor &color)
    {
        QPainterPath path;
        path.moveTo(centre.x() - 3, centre.y() - 1.5);
        path.lineTo(centre.x() + 3, centre.y() - 1.5);
        path.lineTo(centre.x(), centre.y() + 1.5);
        path.closeSubpath();
        p->fillPath(path, color);
    }

    // Many of the command pictures are grey or black line drawings, whose greyed form alone
    // looks no different from the picture itself: a command that cannot act is also faded,
    // so that it never looks as if it could.
    void paintIcon(QPainter &p, const QIcon &icon, const QRect &rect, bool enabled)
    {
        if (enabled) {
            icon.paint(&p, rect, Qt::AlignCenter, QIcon::Normal);
            return;
        }
        // The opacity must not outlast the picture: the caption and the arrow are drawn afterwards
        // with the same painter.
        p.save();
        p.setOpacity(0.4);
        icon.paint(&p, rect, Qt::AlignCenter, QIcon::Disabled);
        p.restore();
    }
} // namespace

RibbonButton::RibbonButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so typing goes on in the view.
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(kSmallIcon, kSmallIcon));
}

void RibbonButton::setShowAccessKeys(bool on)
{
    if (m_accessKeys == on)
        return;
    m_accessKeys = on;
    update();
}

// The text still has its "&" marks. Measuring and the large layout strip them; the small layouts
// leave them to drawText().
QString RibbonButton::caption() const { return text(); }

QMenu *RibbonButton::dropDownMenu() const
{
    if (QMenu *own = menu())
        return own;
    return defaultAction() ? defaultAction()->menu() : nullptr;
}

// A menu in DelayedPopup mode, the default of QToolButton, gets no arrow and no menu region, so
// presses on such a button are left to the base class.
bool RibbonButton::hasArrow() const { return dropDownMenu() != nullptr && popupMode() != QToolButton::DelayedPopup; }

// Tries each break between words and keeps the one whose wider line is narrowest. With words about
// 30, 20 and 60 wide, breaking after the first gives max(30, 80) = 80 and after the second max(50,
// 60) = 60, so the second break wins. On a tie the earlier break stays. A caption of one word, or
// an empty one, comes back as a single line.
QStringList RibbonButton::splitCaption(const QString &text, const QFontMetrics &fm)
{
    QString plain = text;
    const QStringList words = plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return { plain };
    int best = -1;
    int bestWidth = INT_MAX;
    for (int i = 1; i < words.size(); ++i) {
        const int w = qMax(fm.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' '))),
            fm.horizontalAdvance(words.mid(i).join(QLatin1Char(' '))));
        if (w < bestWidth) {
            bestWidth = w;
            best = i;
        }
    }
    return { words.mid(0, best).join(QLatin1Char(' ')), words.mid(best).join(QLatin1Char(' ')) };
}

// The remembered size is valid only while caption, font, style and arrow all match. Anything new
// that influences measureHint() has to join this comparison, or the layout would go on using an
// old size.
QSize RibbonButton::sizeHint() const
{
    const QString text = caption();
    const QFont shown = font();
    const int style = toolButtonStyle();
    const bool arrow = hasArrow();
    if (m_hint.style != style || m_hint.arrow != arrow || m_hint.caption != text || m_hint.font != shown) {
        m_hint.caption = text;
        m_hint.font = shown;
        m_hint.style = style;
        m_hint.arrow = arrow;
        m_hint.size = measureHint(toolButtonStyle());
    }
    return m_hint.size;
}

// Another style is measured afresh and not stored, so asking for it does not push out the size
// remembered for the current style.
QSize RibbonButton::sizeHintFor(Qt::ToolButtonStyle style) const
{
    return style == toolButtonStyle() ? sizeHint() : measureHint(style);
}

QSize RibbonButton::measureHint(Qt::ToolButtonStyle style) const
{
    const QFontMetrics fm(font());
    const QString plain = QString(caption()).remove(QLatin1Char('&'));
    const int smallHeight = RibbonGroup::rowHeight(fm);
    switch (style) {
    case Qt::ToolButtonTextUnderIcon: {
        const QStringList lines = splitCaption(plain, fm);
        int w = kLargeIcon;
        for (int i = 0; i < lines.size(); ++i) {
            int lw = fm.horizontalAdvance(lines.at(i));
            // The arrow follows the last line of the caption, so only that line needs the extra
            // room.
            if (hasArrow() && i == lines.size() - 1)
                lw += kArrowWidth;
            w = qMax(w, lw);
        }
        if (hasArrow() && lines.size() == 1 && fm.horizontalAdvance(lines.at(0)) + kArrowWidth > kLargeIcon)
            w = qMax(w, fm.horizontalAdvance(lines.at(0)));
        return QSize(w + 10, RibbonGroup::contentHeight(fm));
    }
    case Qt::ToolButtonTextBesideIcon:
        // With a caption 50 wide and an arrow this is 16 + 8 + 50 + 6 + 10 = 90.
        return QSize(kSmallIcon + 8 + fm.horizontalAdvance(plain) + 6 + (hasArrow() ? kArrowWidth : 0), smallHeight);
    case Qt::ToolButtonTextOnly:
        return QSize(fm.horizontalAdvance(plain) + 16 + (hasArrow() ? kArrowWidth : 0), smallHeight);
    default:
        return QSize(kSmallIcon + 6 + (hasArrow() ? kArrowWidth : 0), smallHeight);
    }
}

// Empty without an arrow, the whole button for InstantPopup, otherwise only a part of it. In a
// small button 40 wide that part is the strip from x = 28, 12 wide.
QRect RibbonButton::menuArea() const
{
    if (!hasArrow())
        return {};
    if (popupMode() == QToolButton::InstantPopup)
        return rect();
    // The region starts at the same height, 38, at which paintEvent() puts the first caption line:
    // the picture acts as the button, the caption opens the menu.
    if (isLarge())
        return QRect(0, kLargeIcon + 6, width(), height() - kLargeIcon - 6);
    return QRect(width() - kArrowWidth - 2, 0, kArrowWidth + 2, height());
}

void RibbonButton::popupMenu()
{
    QMenu *m = dropDownMenu();
    if (!m || m_menuOpen)
        return;
    // popup() returns at once, so this flag is what keeps the button looking pressed and ignores
    // further calls until the menu announces that it is hiding.
    m_menuOpen = true;
    update();
    connect(
        m, &QMenu::aboutToHide, this,
        [this]() {
            m_menuOpen = false;
            update();
        },
        Qt::UniqueConnection);
    QPoint pos = mapToGlobal(rect().bottomLeft() + QPoint(0, 1));
    m->popup(pos);
}

// A press that opens the menu is not passed on; the base class would otherwise treat it as the
// start of a click as well.
void RibbonButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && menuArea().contains(event->pos())) {
        popupMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void RibbonButton::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    QToolButton::enterEvent(event);
}

void RibbonButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QToolButton::leaveEvent(event);
}

void RibbonButton::actionEvent(QActionEvent *event)
{
    // The base class goes first because it takes the changed text and icon over from the default
    // action. Only then does a new size hint make sense to the layout.
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged)
        updateGeometry();
}

void RibbonButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    // Half a pixel inwards puts the one-pixel outline on pixel centres, so antialiasing does not
    // smear it over two rows.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = isEnabled();
    const bool down = isDown() || m_menuOpen;
    // Only this mode has two separately clickable parts; the line between them is drawn while the
    // mouse is over the button and it is neither pressed nor checked.
    const bool split = hasArrow() && popupMode() == QToolButton::MenuButtonPopup;

    if (enabled && (down || isChecked())) {
        p.setPen(c.hoverBorder);
        p.setBrush(c.pressed);
        p.drawRoundedRect(r, 2, 2);
    } else if (enabled && m_hover) {
        p.setPen(c.hoverBorder);
        p.setBrush(c.hover);
        p.drawRoundedRect(r, 2, 2);
        if (split) {
            const QRect menuRect = menuArea();
            p.setPen(c.hoverBorder);
            if (isLarge())
                p.drawLine(QPointF(1, menuRect.top() + 0.5), QPointF(width() - 1, menuRect.top() + 0.5));
            else
                p.drawLine(QPointF(menuRect.left() + 0.5, 1), QPointF(menuRect.left() + 0.5, height() - 1));
        }
    }

    const QColor textColor = enabled ? c.text : QColor(0xa0, 0xa0, 0xa0);
    const QFontMetrics fm(font());
    const int mnemonic = m_accessKeys ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    p.setPen(textColor);

    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon: {
        const QRect iconRect((width() - kLargeIcon) / 2, 3, kLargeIcon, kLargeIcon);
        paintIcon(p, icon(), iconRect, enabled);
        // Split exactly as in measureHint(), so the lines fit the width that was asked for. With
        // the "&" marks gone, a large button shows no access-key underline.
        const QStringList lines = splitCaption(QString(caption()).remove(QLatin1Char('&')), fm);
        int y = kLargeIcon + 6;
        for (int i = 0; i < lines.size(); ++i) {
            const bool last = i == lines.size() - 1;
            // The arrow counts as part of the last line, so text and arrow are centred together.
            const int tw = fm.horizontalAdvance(lines.at(i)) + (last && hasArrow() ? kArrowWidth : 0);
            const QRect tr((width() - tw) / 2, y, tw, fm.height());
            p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
            if (last && hasArrow())
                drawArrow(&p, QPointF(tr.right() - kArrowWidth / 2.0 + 2, tr.center().y() + 1), textColor);
            y += fm.height();
        }
        if (hasArrow() && lines.isEmpty())
            drawArrow(&p, QPointF(width() / 2.0, y + fm.height() / 2.0), textColor);
        break;
    }
    case Qt::ToolButtonTextOnly: {
        QRect tr = rect().adjusted(8, 0, -(hasArrow() ? kArrowWidth : 0) - 8, 0);
        p.drawText(tr, Qt::AlignCenter | mnemonic, caption());
        if (hasArrow())
            drawArrow(&p, QPointF(width() - kArrowWidth / 2.0 - 3, height() / 2.0), textColor);
        break;
    }
    // Serves both the picture with text beside it and the picture alone; the text starts 4 pixels
    // after the picture, at x = 23.
    default: {
        const QRect iconRect(3, (height() - kSmallIcon) / 2, kSmallIcon, kSmallIcon);
        paintIcon(p, icon(), iconRect, enabled);
        if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
            QRect tr(iconRect.right() + 5, 0, width() - iconRect.right() - 5, height());
            if (hasArrow())
                tr.setRight(tr.right() - kArrowWidth);
            p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | mnemonic, caption());
        }
        if (hasArrow())
            drawArrow(&p, QPointF(width() - kArrowWidth / 2.0 - 1, height() / 2.0), textColor);
        break;
    }
    }
}

} // namespace Ribbon
