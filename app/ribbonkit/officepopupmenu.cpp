/*
 * Lets a menu show any widget as one of its rows, by wrapping it in a widget action that the menu
 * parents.
 */
#include "ribbonkit/officepopupmenu.h"

#include <QWidgetAction>

namespace Ribbon {

OfficePopupMenu::OfficePopupMenu(QWidget *parent)
    : QMenu(parent)
{
}

OfficePopupMenu *OfficePopupMenu::createPopupMenu(QWidget *parent) { return new OfficePopupMenu(parent); }

QAction *OfficePopupMenu::addWidget(QWidget *widget)
{
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(widget);
    addAction(action);
    return action;
}

} // namespace Ribbon
