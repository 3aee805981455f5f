/*
 * Sets up a wrapping grid of icons whose items stay where the layout puts them, while drops from
 * outside are accepted. The constructor does nearly all the work; afterwards only the mouse
 * leaving is handled.
 */
#include "widgets/listwidget.h"

#include "widgets/nofocusdelegate.h"

#include <QScrollBar>

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragDropMode(QAbstractItemView::DropOnly);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    setFrameShape(QFrame::NoFrame);
    // Lays the items out again on each resize, which suits a list with no horizontal scroll bar.
    setResizeMode(QListView::Adjust);
    // A view does not own its delegate; the parent given here is what frees it.
    setItemDelegate(new NoFocusDelegate(this));
    // A right click emits customContextMenuRequested() and leaves the menu to whoever connects.
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(2);
    // Active and inactive selections share one colour, so a selected item looks the same when the
    // window loses focus.
    setStyleSheet(QStringLiteral("QListView{border-width: 0px; border-style: solid; border-color: rgb(240, 240, 240);}"
                                 "QListView::item:selected:active {                         "
                                 "background: rgb(175, 190, 223);}                     "
                                 "QListView::item:selected:!active {                         "
                                 "background: rgb(175, 190, 223);}                     "
                                 "QListView::item:hover {                         "
                                 "background: rgb(212, 222, 240);}"));
}

void ListWidget::leaveEvent(QEvent *event)
{
    emit leaveGallery();
    QListWidget::leaveEvent(event);
}
