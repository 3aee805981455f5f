#include "backstage/recentrows.h"

#include "widgets/docbtnitem.h"
#include "widgets/nofocusdelegate.h"

#include <QListWidget>

namespace RecentRows {

void setUpList(QListWidget *list, const QString &styleSheet)
{
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(1);
    list->setFrameShape(QFrame::NoFrame);
    list->setItemDelegate(new NoFocusDelegate(list));
    list->setMovement(QListView::Static);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setStyleSheet(styleSheet);
}

DocBtnItem *addRow(QListWidget *list, const TLRecentFileManager::RecFileInfo &entry, const QString &objectName,
    const QString &picture, bool pathForEmptyFolder)
{
    auto *row = new DocBtnItem;
    row->setObjectName(objectName);
    row->m_title = entry.m_name;
    row->m_detail = (pathForEmptyFolder && entry.m_folder.isEmpty()) ? entry.m_path : entry.m_folder;
    row->setToolTip(entry.m_path);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setIcon(QPixmap(picture));
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(0, 50));
    list->setItemWidget(item, row);
    return row;
}

int rowOf(const QListWidget *list, const QWidget *row)
{
    if (!list || !row)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == row)
            return i;
    }
    return -1;
}

void removeRow(QListWidget *list, int row)
{
    if (list && row >= 0 && row < list->count())
        delete list->takeItem(row);
}

} // namespace RecentRows
