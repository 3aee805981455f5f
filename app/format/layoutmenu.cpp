/*
 * Shows a frameless, translucent popup whose visible part is a rounded card holding a layout.
 * setLayout() puts the caller's layout on the card widget, and an outer layout on the menu leaves
 * room around it for the shadow. createColorMenu() builds such a menu from a colour gallery with a
 * button below it. On showing, the sizes are settled first and the menu is then moved back onto
 * the screen.
 */
#include "format/layoutmenu.h"

#include "ribbonkit/actionmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "widgets/colorbutton.h"
#include "widgets/kitbridge.h"
#include "widgets/screencompositing.h"

#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QVBoxLayout>

LayoutMenu::LayoutMenu(QWidget *parent)
    : QMenu(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("layoutMenu"));
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(QStringLiteral("QMenu#layoutMenu{background:rgba(0, 0, 0, 0);}"));
    // The area is passed as a function because the card does not exist yet; until setLayout()
    // makes it, the whole menu rectangle is used.
    ScreenCompositing::cutToCard(
        this, [this] { return m_bgWidget ? m_bgWidget->geometry() : rect(); }, 4);
}

LayoutMenu::~LayoutMenu() = default;

void LayoutMenu::setLayout(QLayout *layout)
{
    if (!layout)
        return;
    const QMargins m = layout->contentsMargins();
    // Raises each margin to at least 15 and keeps larger ones: the 0, 0, 0, 15 from
    // createColorMenu() becomes 15 on all sides.
    if (m.left() < 15 || m.top() < 15 || m.right() < 15 || m.bottom() < 15)
        layout->setContentsMargins(qMax(m.left(), 15), qMax(m.top(), 15), qMax(m.right(), 15), qMax(m.bottom(), 15));
    m_bgWidget = new QWidget(this);
    m_bgWidget->setObjectName(QStringLiteral("layoutMenu_bgWidget"));
    m_bgWidget->setLayout(layout);
    // The leading dot limits the rule to plain QWidget objects, so subclasses such as buttons on
    // the card don't take its background.
    m_bgWidget->setStyleSheet(QStringLiteral(".QWidget{background:#FAFAFA; border-radius: 4px;}"));
    auto *shadow = new QGraphicsDropShadowEffect(m_bgWidget);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setBlurRadius(15);
    m_bgWidget->setGraphicsEffect(shadow);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(7, 4, 15, 15);
    outer->setSpacing(0);
    outer->addWidget(m_bgWidget);
    // The qualified call is needed: plain setLayout() would call this method again.
    QMenu::setLayout(outer);
}

void LayoutMenu::setBackground(const QColor &color)
{
    if (m_bgWidget)
        m_bgWidget->setStyleSheet(QStringLiteral(".QWidget{background: %1; border-radius: 4px;}").arg(color.name()));
}

// Both out parameters are written unconditionally, so the caller must pass valid pointers.
LayoutMenu *LayoutMenu::createColorMenu(
    QWidget *parent, const QString &moreCaption, Ribbon::RibbonGallery **gallery, QPushButton **more)
{
    auto *menu = new LayoutMenu(parent);
    menu->setAdjust(true);
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 15);
    auto *galleryRow = new QHBoxLayout;
    galleryRow->setContentsMargins(15, 0, 15, 0);
    auto *colors = new Ribbon::RibbonGallery;
    colors->setFixedSize(211, 169);
    colors->setLabelsVisible(true);
    colors->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    galleryRow->addWidget(colors);
    layout->addLayout(galleryRow);
    layout->addSpacing(5);
    auto *button = new ColorButton(
        nullptr, moreCaption, KitBridge::picturePath(QStringLiteral("home"), QStringLiteral("moreColor.png")), 15);
    layout->addWidget(button);
    menu->setLayout(layout);
    menu->setColorGallery(colors);
    *gallery = colors;
    *more = button;
    return menu;
}

// Moves the rectangle without resizing it. With a screen ending at x 1919, a menu 200 wide at 1800
// would end at 1999, so it moves to 1719.
QPoint LayoutMenu::keptOnScreen(const QRect &menu, const QRect &screen)
{
    QPoint pos = menu.topLeft();
    if (menu.right() > screen.right())
        pos.setX(screen.right() - menu.width());
    else if (menu.left() < screen.left())
        pos.setX(screen.left());
    if (menu.bottom() > screen.bottom())
        pos.setY(screen.bottom() - menu.height());
    else if (menu.top() < screen.top())
        pos.setY(screen.top());
    return pos;
}

void LayoutMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Otherwise the release never reaches QMenu, whose handling could trigger an action and close
    // the menu.
    if (m_clickHide)
        QMenu::mouseReleaseEvent(event);
}

void LayoutMenu::showEvent(QShowEvent *event)
{
    if (m_adjust && m_colorGallery)
        m_colorGallery->setMiniHeight();
    QMenu::showEvent(event);
    if (m_adjust)
        adjustSize();
    // Comes after adjustSize(), since the check needs the final size.
    const QPoint pos = keptOnScreen(geometry(), Ribbon::ActionMenu::screenGeometry(this));
    if (pos != geometry().topLeft())
        move(pos);
}
