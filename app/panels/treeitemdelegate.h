#ifndef TREEITEMDELEGATE_H
#define TREEITEMDELEGATE_H

#include "widgets/nofocusdelegate.h"

class PanelHost;
class QTreeWidget;

// The editors of the task page's resource tree: a line edit for names, number fields with the
// unit's suffix for units and work. No focus frame is drawn.
class TreeItemDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    TreeItemDelegate(PanelHost *host, QWidget *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PanelHost *m_host = nullptr;
    QTreeWidget *m_treeWidget = nullptr;
};

#endif
