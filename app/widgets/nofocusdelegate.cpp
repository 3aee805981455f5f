/*
 * Both delegates hand the base class a copy of the option without the focus flag, and the second
 * widens the painting of the cell under the mouse to its whole row.
 */
#include "widgets/nofocusdelegate.h"

#include <QTableWidget>

NoFocusDelegate::NoFocusDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
}

RowHoverDelegate::RowHoverDelegate(QTableWidget *table, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_table(table)
{
}

void RowHoverDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    // Without a table there is no item, and the cell is painted alone like one that is not
    // hovered.
    const QTableWidgetItem *hovered = m_table ? m_table->item(index.row(), index.column()) : nullptr;
    if (!(plain.state & QStyle::State_MouseOver) || !hovered) {
        QStyledItemDelegate::paint(painter, plain, index);
        return;
    }
    const int row = hovered->row();
    for (int c = 0; c < m_table->columnCount(); ++c) {
        QTableWidgetItem *cell = m_table->item(row, c);
        if (!cell)
            continue;
        // Each cell gets the hovered cell's state flags with its own rectangle; columns without an
        // item are skipped.
        QStyleOptionViewItem cellOption(plain);
        cellOption.rect = m_table->visualItemRect(cell);
        QStyledItemDelegate::paint(painter, cellOption, m_table->model()->index(row, c));
    }
}
