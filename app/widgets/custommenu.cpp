/*
 * Adapts menus by handling mouse leave and release itself. In Menu, entering and leaving set a
 * flag that decides whether a release on an item also reaches QMenu, which would trigger the
 * action and close the menu.
 */
#include "widgets/custommenu.h"

#include "widgets/dialogseam.h"

#include <QMouseEvent>

CustomMenu::CustomMenu(QWidget *parent)
    : QMenu(parent)
{
}

CustomMenu::CustomMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

void CustomMenu::leaveEvent(QEvent *) { emit leavePupop(); }

Menu::Menu(QWidget *parent)
    : QMenu(parent)
{
}

Menu::Menu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

void Menu::enterEvent(QEvent *event)
{
    m_passRelease = false;
    QMenu::enterEvent(event);
}

void Menu::leaveEvent(QEvent *)
{
    m_passRelease = true;
    emit leavePupop();
}

void Menu::mouseReleaseEvent(QMouseEvent *event)
{
    QAction *under = actionAt(event->pos());
    if (!under) {
        QMenu::mouseReleaseEvent(event);
        return;
    }
    // With the actions A, separator, B, a release on B reports (2, 1) and one on the separator (1,
    // 0).
    int visible = -1;
    const QList<QAction *> all = actions();
    for (int i = 0; i < all.size(); ++i) {
        if (!all.at(i)->isSeparator())
            ++visible;
        if (all.at(i) == under) {
            emit triggered(i, visible);
            break;
        }
    }
    // Inside the menu the click is only reported, so several items can be ticked
    // in one opening; a release dragged in from outside closes it as usual.
    if (m_passRelease)
        QMenu::mouseReleaseEvent(event);
}

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
    , m_menu(new CustomMenu(this))
{
    connect(this, &QPushButton::clicked, this, &MenuButton::popupmenu);
}

// For a button 30 high and an offset of 8 the menu opens at (-8, 32) in the button's coordinates.
QPoint MenuButton::popupPosition() const { return mapToGlobal(QPoint(-m_offset, height() + 2)); }

void MenuButton::popupmenu() { DialogSeam::execMenu(m_menu, popupPosition()); }
