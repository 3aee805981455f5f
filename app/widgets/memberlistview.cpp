/*
 * Clears the current row of a list on a click in its empty area, and passes tree item arguments on
 * to Qt.
 */
#include "widgets/memberlistview.h"

#include <QMouseEvent>

MemberListView::MemberListView(QWidget *parent)
    : QListWidget(parent)
{
}

void MemberListView::mouseReleaseEvent(QMouseEvent *event)
{
    // Row -1 means that no item is current.
    if (!itemAt(event->pos()))
        setCurrentRow(-1);
    QListView::mouseReleaseEvent(event);
}

ResourceItem::ResourceItem(QTreeWidget *parent, int type)
    : QTreeWidgetItem(parent, type)
{
}

ResourceItem::ResourceItem(QTreeWidgetItem *parent, int type)
    : QTreeWidgetItem(parent, type)
{
}
