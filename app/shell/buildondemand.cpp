/*
 * Watches the whole application's events and has the window finish building itself just before the
 * first input event is delivered.
 */
#include "shell/buildondemand.h"

#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QEvent>

BuildOnDemand::BuildOnDemand(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
    // Installed on the application object, so events meant for other widgets pass here before
    // their receivers see them.
    QCoreApplication::instance()->installEventFilter(this);
}

bool BuildOnDemand::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
    case QEvent::FileOpen:
        // Ends this filter: the window takes it off and lets it go.
        m_window->finishBuilding();
        break;
    default:
        break;
    }
    // The event is never swallowed.
    return false;
}
