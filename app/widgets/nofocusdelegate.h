#pragma once
// Item delegates of the program's lists and tables: NoFocusDelegate paints items
// without the focus frame; RowHoverDelegate paints every cell of the hovered row
// of a table widget in the hover state.

#include <QStyledItemDelegate>

class QTableWidget;

class NoFocusDelegate : public QStyledItemDelegate
{
public:
    explicit NoFocusDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class RowHoverDelegate : public QStyledItemDelegate
{
public:
    RowHoverDelegate(QTableWidget *table, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTableWidget *m_table;
};
