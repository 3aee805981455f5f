#pragma once
// Small list classes: a list widget that drops its current row when the user
// clicks beside the items, and the resource tree's item with two integer tags.

#include <QListWidget>
#include <QTreeWidgetItem>

class MemberListView : public QListWidget
{
    Q_OBJECT
public:
    explicit MemberListView(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class ResourceItem : public QTreeWidgetItem
{
public:
    ResourceItem(QTreeWidget *parent, int type = Type);
    ResourceItem(QTreeWidgetItem *parent, int type = Type);

    int m_resourceIndex = -1; // position of the row's resource in its list, -1 when absent
    int m_itemKind = -1; // 2 group row, 1 resource row
};
