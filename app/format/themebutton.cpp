/*
 * Paints a picture tile and turns mouse movement over a corner mark into a pop-up menu. The
 * constructor makes the menu, the mark and the mouse tracking only when a FormatHost is found from
 * the parent, so m_menu can stay null. resizeEvent places the mark, and both mouseMoveEvent and
 * paintEvent rely on that rectangle. The tile changes no theme itself: menu actions and the
 * pointer's coming and going leave it as signals.
 */
#include "format/themebutton.h"

#include "format/formathost.h"
#include "ribbonkit/actionmenu.h"
#include "widgets/kitbridge.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

ThemeButton::ThemeButton(QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
    if (!FormatHost::of(parent))
        return;
    setFixedSize(118, 93);
    setStyleSheet(QStringLiteral("QToolButton{border: 1px solid #E0E0E0; background: transparent;}"
                                 "QToolButton:checked{border: 3px solid #E0E0E0;}"));
    // Without tracking, move events arrive only while a mouse button is held, and a plain hover
    // would not open the menu.
    setMouseTracking(true);
    m_ellipsis = KitBridge::picture(QStringLiteral("button"), QStringLiteral("ellipsis.png"));
    m_menu = new Ribbon::ActionMenu(this);
    m_menu->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setContentsMargins(10, 0, 0, 0);
    connect(m_menu->addAction(tr("Delete")), &QAction::triggered, this, &ThemeButton::deleteTheme);
    connect(m_menu->addAction(tr("Rename")), &QAction::triggered, this, &ThemeButton::renameTheme);
    connect(m_menu, &Ribbon::ActionMenu::leavePupop, this, &ThemeButton::leaveMenu);
}

ThemeButton::~ThemeButton() = default;

void ThemeButton::leaveMenu() { m_menu->hide(); }

void ThemeButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    // In a tile 118 wide, a mark w pixels wide starts at x = 112 - w and ends at x = 111.
    m_ellipsisRect = QRect(QPoint((width() - 1) - 5 - m_ellipsis.width(), 5), m_ellipsis.size());
}

void ThemeButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_custom && m_menu) {
        const bool over = m_ellipsisRect.contains(event->pos());
        // Acts only when the pointer crosses the edge, so moves within the mark don't open the
        // menu again.
        if (over && !m_overEllipsis)
            m_menu->popup(mapToGlobal(m_ellipsisRect.center()));
        else if (!over && m_overEllipsis)
            m_menu->hide();
        m_overEllipsis = over;
    }
    QToolButton::mouseMoveEvent(event);
}

void ThemeButton::enterEvent(QEvent *event)
{
    m_hovered = true;
    emit enterTheme();
    QToolButton::enterEvent(event);
}

void ThemeButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    emit leaveTheme();
    QToolButton::leaveEvent(event);
}

void ThemeButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.drawPixmap((width() - m_pixmap.width()) / 2, (height() - m_pixmap.height()) / 2, m_pixmap);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon cleared, the style draws its frame over the picture and no content of its
    // own.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (m_custom && m_hovered)
        painter.drawPixmap(m_ellipsisRect, m_ellipsis);
}
