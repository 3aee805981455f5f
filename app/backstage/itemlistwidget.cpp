/*
 * A list that shows tiles or rows and reports drags and keys as signals, leaving the action to the
 * receiver. Press, move and release share m_pressedItem and m_dragging: a press sets the
 * candidate, a move past the threshold starts the drag, and the release reports the target and
 * clears both.
 */
#include "backstage/itemlistwidget.h"

#include "backstage/templateitem.h"

#include <QKeyEvent>
#include <QMouseEvent>

ItemListWidget::ItemListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(80, 60));
    setSpacing(2);
    setWordWrap(true);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    // Static movement keeps the view from moving items itself; the mouse handlers below track the
    // drag instead.
    setMovement(QListView::Static);
}

void ItemListWidget::setListMode(bool list)
{
    m_listMode = list;
    setViewMode(list ? QListView::ListMode : QListView::IconMode);
    setIconSize(list ? QSize(16, 16) : QSize(80, 60));
    setSelectionBehavior(list ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setMovement(QListView::Static);
}

QListWidgetItem *ItemListWidget::addTemplateItem(TemplateItem *tile)
{
    // Constructing the item with the list as parent inserts it, which must come before
    // setItemWidget(); the view then owns the tile.
    auto *item = new QListWidgetItem(this);
    item->setSizeHint(QSize(200, 200));
    setItemWidget(item, tile);
    return item;
}

void ItemListWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_pressedItem = nullptr;
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->pos();
        m_pressedItem = itemAt(event->pos());
    }
    QListWidget::mousePressEvent(event);
}

void ItemListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Moving 3 pixels across and 2 down gives 5 and starts the drag. m_dragging then blocks a
    // second firstMoved() until the next press.
    if ((event->buttons() & Qt::LeftButton) && m_pressedItem && !m_dragging
        && (event->pos() - m_pressPos).manhattanLength() >= 5) {
        m_dragging = true;
        emit firstMoved();
    }
    QListWidget::mouseMoveEvent(event);
}

void ItemListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        // A release over empty space reports nothing; one over the starting item passes the same
        // item twice.
        if (QListWidgetItem *target = itemAt(event->pos()))
            emit movedItem(m_pressedItem, target);
    }
    m_dragging = false;
    m_pressedItem = nullptr;
    QListWidget::mouseReleaseEvent(event);
}

void ItemListWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        emit deleteItem();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QListWidgetItem *item = currentItem()) {
            closePersistentEditor(item);
            emit closeItemEdit(item);
        }
        return;
    // Handled before the modifier test, so Ctrl+Home still reaches the view and is not sent as a
    // shortcut.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QListWidget::keyPressEvent(event);
        return;
    default:
        break;
    }
    // The modifier keys themselves are no shortcut yet.
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Shift:
        QListWidget::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Shift is masked out: alone it makes no shortcut, and Ctrl+Shift+A is reported as Ctrl+A.
    const Qt::KeyboardModifiers shortcut
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (shortcut) {
        emit keyPress(uint(event->key()) | uint(shortcut));
        return;
    }
    QListWidget::keyPressEvent(event);
}
