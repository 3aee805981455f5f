/*
 * Recounts on each resize how many whole tiles fit across the viewport.
 */
#include "backstage/startpagearea.h"

#include <QResizeEvent>
#include <QScrollBar>

StartPageArea::StartPageArea(QWidget *parent)
    : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(20);
}

void StartPageArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Integer division drops a partial tile: 1000 pixels give 4, 201 give 0.
    m_tilesAcross = qMax(0, viewport()->width()) / TileWidth;
}
