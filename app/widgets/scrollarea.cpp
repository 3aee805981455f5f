/*
 * Sets up an area without a horizontal bar and signals on mouse release and on resize.
 */
#include "widgets/scrollarea.h"

#include "widgets/stylesheets.h"

#include <QMouseEvent>
#include <QScrollBar>

ScrollArea::ScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(StyleSheets::scrollBar());
}

void ScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    emit areaFocus();
    event->ignore();
}

void ScrollArea::resizeEvent(QResizeEvent *event)
{
    // isVisible() is also false while the area itself is hidden, so a resize before it is shown
    // reports false.
    emit scrollVisible(verticalScrollBar()->isVisible());
    QScrollArea::resizeEvent(event);
}
