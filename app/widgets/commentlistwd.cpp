/*
 * Sets up a list that shows its items without selecting them and scrolls by pixels, and tells its
 * owner about mouse releases.
 */
#include "widgets/commentlistwd.h"

#include "widgets/nofocusdelegate.h"

CommentListWd::CommentListWd(QWidget *parent)
    : QListWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette(Qt::white);
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new NoFocusDelegate(this));
    setMovement(QListView::Static);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void CommentListWd::mouseReleaseEvent(QMouseEvent *event)
{
    // Sent for any button, on an item or on empty space, before the base class handles the
    // release.
    emit listFocus();
    QListWidget::mouseReleaseEvent(event);
}
