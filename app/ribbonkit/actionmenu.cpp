/*
 * A menu that signals when the pointer leaves it, with a look-up of the usable area of a widget's
 * screen.
 */
#include "ribbonkit/actionmenu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Ribbon {

QWidget *ActionMenu::s_mainWindow = nullptr;

ActionMenu::ActionMenu(QWidget *parent)
    : QMenu(parent)
{
}

QRect ActionMenu::screenGeometry(QWidget *widget)
{
    QScreen *screen = nullptr;
    if (widget) {
        // The native window knows its screen but may not exist yet; then the screen under the
        // widget's centre is taken.
        if (QWindow *handle = widget->window()->windowHandle())
            screen = handle->screen();
        if (!screen)
            screen = QGuiApplication::screenAt(widget->mapToGlobal(widget->rect().center()));
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ActionMenu::leaveEvent(QEvent *event)
{
    QMenu::leaveEvent(event);
    emit leavePupop();
}

} // namespace Ribbon
