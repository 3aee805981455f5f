/*
 * Decides from a drag's mime data alone whether a view takes it.
 */
#include "widgets/viewdrops.h"

#include <QDragMoveEvent>
#include <QMimeData>

bool ViewDrops::acceptMove(QDragMoveEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // Tested before text, so a library item that also carries text is still moved.
    if (mime && mime->hasFormat(QStringLiteral("tavlo/library-item"))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return true;
    }
    if (mime && mime->hasText()) {
        event->accept();
        return true;
    }
    return false;
}
