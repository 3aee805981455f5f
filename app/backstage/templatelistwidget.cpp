/*
 * Hosts tiles as item widgets of list rows and turns their button signals into signals that carry
 * a row number. m_items runs parallel to the rows, so adding, inserting and removing change both
 * at the same index. A left click on a tile arrives through its released signal; a right click, or
 * a click beside the tiles, arrives through the list's own mouse release.
 */
#include "backstage/templatelistwidget.h"

#include "backstage/templateitem.h"
#include "widgets/nofocusdelegate.h"

#include <QMouseEvent>

TemplateListWidget::TemplateListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setItemDelegate(new NoFocusDelegate(this));
    setFrameShape(QFrame::NoFrame);
    resize(983, 165);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(200, 200));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(
        QStringLiteral("QListWidget{border-width: 0px; border-style: solid; border-color: rgb(190, 190, 190);}"));
}

void TemplateListWidget::connectItem(QListWidgetItem *row, TemplateItem *item)
{
    row->setSizeHint(m_itemSize);
    setItemWidget(row, item);
    connect(item, &QAbstractButton::released, this, &TemplateListWidget::releasedTemplatesItem);
    connect(item, &TemplateItem::doubleClicked, this, &TemplateListWidget::doubleClickedTemplatesItem);
}

void TemplateListWidget::addTemplateItem(TemplateItem *item)
{
    if (!item)
        return;
    connectItem(new QListWidgetItem(this), item);
    m_items.append(item);
}

void TemplateListWidget::insertTemplateItem(int row, TemplateItem *item)
{
    if (!item)
        return;
    // Clamped once for both containers, so they cannot disagree: with 3 tiles, row 9 becomes 3 and
    // appends, row -2 becomes 0.
    row = qBound(0, row, m_items.size());
    auto *listItem = new QListWidgetItem;
    // The row must be in the list before connectItem, since setItemWidget needs an item that
    // belongs to this view.
    insertItem(row, listItem);
    connectItem(listItem, item);
    m_items.insert(row, item);
}

void TemplateListWidget::clearItem()
{
    QListWidget::clear();
    m_items.clear();
    m_currentIndex = -1;
}

void TemplateListWidget::deleteItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    // takeItem hands the row over to the caller, so it is deleted here.
    delete takeItem(index);
    if (m_currentIndex >= m_items.size())
        m_currentIndex = -1;
}

// An index out of range gives null, -1 included; the right-click code relies on that for a click
// on blank space.
TemplateItem *TemplateListWidget::templateItem(int index) const { return m_items.value(index, nullptr); }

void TemplateListWidget::uncheckAll()
{
    for (TemplateItem *item : qAsConst(m_items))
        item->setChecked(false);
}

void TemplateListWidget::releasedTemplatesItem()
{
    auto *sender = qobject_cast<TemplateItem *>(QObject::sender());
    // A clicked checkable button toggles itself before it emits released, so a second click on the
    // checked tile has just switched it off. Clearing all and checking the sender again keeps it
    // on.
    uncheckAll();
    if (sender)
        sender->setChecked(true);
    if (!m_inDoubleClick) {
        // Looked up at each click because inserting and deleting shift the rows.
        const int index = m_items.indexOf(sender);
        m_currentIndex = index;
        emit templateItemClicked(index);
    }
    m_inDoubleClick = false;
}

void TemplateListWidget::doubleClickedTemplatesItem()
{
    // Set only while the signal below is being handled: if a slot runs its own event loop, such as
    // a dialog, a tile released meanwhile is not reported as another click.
    m_inDoubleClick = true;
    if (m_currentIndex >= 0 && m_currentIndex < m_items.size() && m_items.at(m_currentIndex)->isChecked())
        emit templateItemDoubleClicked(m_currentIndex);
    m_inDoubleClick = false;
}

void TemplateListWidget::mousePressEvent(QMouseEvent *event) { QListWidget::mousePressEvent(event); }

void TemplateListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A button ignores mouse buttons other than the left, so a right click on a tile passes up to
    // the list. The tile under it becomes the checked one before the menu is requested; blank
    // space gives row -1.
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->pos());
        const int row = index.isValid() ? index.row() : -1;
        m_currentIndex = row;
        uncheckAll();
        if (TemplateItem *item = templateItem(row))
            item->setChecked(true);
        emit templateMenuRequested(row);
    } else {
        uncheckAll();
        m_currentIndex = -1;
        emit templateItemClicked(-1);
    }
    QListWidget::mouseReleaseEvent(event);
}

void TemplateListWidget::resizeEvent(QResizeEvent *event) { QListWidget::resizeEvent(event); }
