/*
 * Shows a row of tool buttons for the actions added to the widget, followed by a button whose menu
 * switches each of them on or off. Qt reports added, changed and removed actions to actionEvent,
 * which keeps the order list, the button map and the visibility map in step: an action is in all
 * three or in none. Every change of actions, visibility, position or size ends in relayout, which
 * places the buttons by hand, as there is no layout object. The customise menu acts through
 * setActionVisible, so a tick and a direct call take the same path.
 */
#include "ribbonkit/ribbonquickaccessbar.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbutton.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace Ribbon {

namespace {
    // The customise button: a bar over a small arrow.
    class CustomizeButton : public QToolButton
    {
    public:
        using QToolButton::QToolButton;
        QSize sizeHint() const override { return QSize(16, 22); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const OfficeStyle::Colors c = OfficeStyle::colors();
            if (isDown() || underMouse())
                p.fillRect(rect(), isDown() ? c.pressed : c.hover);
            const QPointF m(width() / 2.0, height() / 2.0);
            // In the 16 by 22 size asked for, the centre is (8, 11), so the bar starts at y 7 and
            // the arrow runs from y 10 down to its tip at y 14.
            p.fillRect(QRectF(m.x() - 3.5, m.y() - 4, 7, 1.2), c.text);
            QPainterPath arrow;
            arrow.moveTo(m.x() - 3.5, m.y() - 1);
            arrow.lineTo(m.x() + 3.5, m.y() - 1);
            arrow.lineTo(m.x(), m.y() + 3);
            arrow.closeSubpath();
            p.fillPath(arrow, c.text);
        }
    };
} // namespace

RibbonQuickAccessBar::RibbonQuickAccessBar(QWidget *parent)
    : QWidget(parent)
    , m_customizeButton(new CustomizeButton(this))
    , m_customizeMenu(new QMenu(this))
{
    m_customizeButton->setAutoRaise(true);
    m_customizeButton->setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button as the mouse enters and leaves; its paintEvent reads
    // underMouse() and would otherwise keep a stale highlight.
    m_customizeButton->setAttribute(Qt::WA_Hover);
    connect(m_customizeButton, &QToolButton::clicked, this, &RibbonQuickAccessBar::popupCustomizeMenu);
}

void RibbonQuickAccessBar::setCustomizeToolTip(const QString &text) { m_customizeButton->setToolTip(text); }

void RibbonQuickAccessBar::actionEvent(QActionEvent *event)
{
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        auto *button = new RibbonButton(this);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setDefaultAction(action);
        // A menu of the action (the undo history) drops down from the button's arrow.
        if (action->menu())
            button->setPopupMode(QToolButton::MenuButtonPopup);
        // An action inserted before another takes that place in the row. With no such action, or
        // one not in the list, it goes to the end.
        const int at = event->before() ? m_order.indexOf(event->before()) : -1;
        if (at >= 0)
            m_order.insert(at, action);
        else
            m_order.append(action);
        m_buttons.insert(action, button);
        // New actions start hidden; the relayout below hides the button until setActionVisible
        // turns it on.
        m_visible.insert(action, false);
        break;
    }
    case QEvent::ActionChanged:
        // A menu given to the action after it was added still drops down from the button.
        if (RibbonButton *button = m_buttons.value(action))
            button->setPopupMode(action->menu() ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
        break;
    case QEvent::ActionRemoved:
        // The action serves merely as a key here and is not dereferenced. Deleting the button at
        // once also takes it out of the row before relayout runs.
        m_order.removeAll(action);
        delete m_buttons.take(action);
        m_visible.remove(action);
        break;
    default:
        break;
    }
    relayout();
    QWidget::actionEvent(event);
}

void RibbonQuickAccessBar::setActionVisible(QAction *action, bool visible)
{
    // Without this check, the assignment below would create a visibility entry for an action that
    // has no button.
    if (!m_visible.contains(action))
        return;
    m_visible[action] = visible;
    relayout();
}

bool RibbonQuickAccessBar::isActionVisible(QAction *action) const { return m_visible.value(action, false); }

int RibbonQuickAccessBar::visibleCount() const
{
    int n = 0;
    for (QAction *a : m_order)
        n += m_visible.value(a) ? 1 : 0;
    return n;
}

void RibbonQuickAccessBar::setBelowRibbon(bool below)
{
    if (m_below == below)
        return;
    m_below = below;
    relayout();
}

QSize RibbonQuickAccessBar::sizeHint() const
{
    // The margins and gaps must agree with relayout. Two visible buttons 22 wide give 4 + 23 + 23
    // + 16 + 4 = 70; below the ribbon, relayout starts at 6, puts the customise button at 54 and
    // ends at exactly 70.
    int w = 4;
    for (QAction *a : m_order) {
        if (m_visible.value(a))
            w += m_buttons.value(a)->sizeHint().width() + 1;
    }
    return QSize(w + m_customizeButton->sizeHint().width() + 4, 26);
}

void RibbonQuickAccessBar::relayout()
{
    int x = m_below ? 6 : 2;
    for (QAction *a : qAsConst(m_order)) {
        RibbonButton *button = m_buttons.value(a);
        if (!m_visible.value(a)) {
            button->hide();
            continue;
        }
        const QSize s = button->sizeHint();
        button->setGeometry(x, (height() - s.height()) / 2, s.width(), s.height());
        button->show();
        x += s.width() + 1;
    }
    const QSize s = m_customizeButton->sizeHint();
    m_customizeButton->setGeometry(x + 2, (height() - s.height()) / 2, s.width(), s.height());
    updateGeometry();
    // Above the ribbon the bar sets its own width to fit its buttons. The resize comes back here
    // through resizeEvent, but the second pass asks for the same width, so it stops there.
    if (parentWidget() && !m_below)
        resize(sizeHint().width(), height());
    update();
}

void RibbonQuickAccessBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void RibbonQuickAccessBar::popupCustomizeMenu()
{
    // Clearing first drops the entries of the last click, which would otherwise pile up.
    m_customizeMenu->clear();
    if (!m_separatorText.isEmpty())
        m_customizeMenu->addSection(m_separatorText);
    for (QAction *a : qAsConst(m_order)) {
        QAction *entry = m_customizeMenu->addAction(QString(a->text()).remove(QLatin1Char('&')));
        entry->setCheckable(true);
        // The tick is set before toggled is connected, so filling the menu changes no visibility.
        entry->setChecked(m_visible.value(a));
        connect(entry, &QAction::toggled, this, [this, a](bool on) { setActionVisible(a, on); });
    }
    // Receivers get the filled menu before it appears, so what they add comes after the list of
    // commands.
    emit showCustomizeMenu(m_customizeMenu);
    m_customizeMenu->popup(m_customizeButton->mapToGlobal(m_customizeButton->rect().bottomLeft()));
}

void RibbonQuickAccessBar::paintEvent(QPaintEvent *)
{
    if (!m_below)
        return;
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p.fillRect(rect(), c.page);
    p.setPen(c.border);
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace Ribbon
