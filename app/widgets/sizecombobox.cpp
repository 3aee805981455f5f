/*
 * Uses a TableView as the drop-down list and passes its two signals on as the combo box's own,
 * reduced to a row number for the hovered item.
 */
#include "widgets/sizecombobox.h"

#include "widgets/tableview.h"

SizeComboBox::SizeComboBox(QWidget *parent)
    : QComboBox(parent)
{
    auto *view = new TableView(false, this);
    setView(view);
    connect(view, &QAbstractItemView::entered, this, &SizeComboBox::itemHover);
    connect(view, &TableView::leaveView, this, &SizeComboBox::leavePupopView);
}

void SizeComboBox::leavePupopView() { emit leavePupop(); }

void SizeComboBox::itemHover(const QModelIndex &index) { emit itemHovered(index.row()); }
