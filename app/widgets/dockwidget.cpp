/*
 * Passes the dock's resizes, moves and close requests on as signals; sizes and moves are reported
 * before the base class handles the event.
 */
#include "widgets/dockwidget.h"

#include <QCloseEvent>
#include <QResizeEvent>

DockWidget::DockWidget(QWidget *parent)
    : QDockWidget(parent)
{
    setMouseTracking(true);
    setBaseSize(100, 300);
    resize(100, 300);
    setFocusPolicy(Qt::NoFocus);
}

void DockWidget::resizeEvent(QResizeEvent *event)
{
    emit dockSizeChange(event->size());
    QDockWidget::resizeEvent(event);
}

void DockWidget::moveEvent(QMoveEvent *event)
{
    emit enterDock();
    QDockWidget::moveEvent(event);
}

void DockWidget::closeEvent(QCloseEvent *event)
{
    // An ignored close event makes close() return false, leaving the dock visible when closeDock()
    // goes out.
    event->ignore();
    emit closeDock();
}

void DockWidget::mouseMoveEvent(QMouseEvent *event) { QWidget::mouseMoveEvent(event); }

void DockWidget::enterEvent(QEvent *event) { QWidget::enterEvent(event); }
