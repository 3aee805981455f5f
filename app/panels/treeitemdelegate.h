#ifndef TREEITEMDELEGATE_H
#define TREEITEMDELEGATE_H

#include <QStyledItemDelegate>

class PanelHost;
class QTreeWidget;

// The editors of the task page's resource tree: a line edit for names, number fields with the
// unit's suffix for units and work. Draws no focus frame.
class TreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TreeItemDelegate(PanelHost *host, QWidget *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    PanelHost *m_host = nullptr;
    QTreeWidget *m_treeWidget = nullptr;
};

#endif
