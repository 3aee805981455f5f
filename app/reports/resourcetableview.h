#pragma once
// The left half of the Resource Status view: every resource of the sheet with the tasks
// assigned to it, after a group of the tasks without resources ("Unallocated"); a resource
// that tasks are assigned to and the sheet lacks is shown the same way, with the rates of
// its assignment. The usage view beside it (ResourceStatusView) builds one band of rows per
// row of this table, so both share row ids, heights, collapsed groups, the selected row and
// the vertical scroll.
//
// The main window refreshes the pair in this order: updateResourceTableView(), then
// ResourceStatusView::updateResourceStatusView().

#include "reports/customview.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <memory>

class CustomMenu;
class QAction;
class QMenu;
class ResourceInfo;
class ResourceInfoData;
class ResourceStatusView;
class ResourceTableRow;
class TLTaskInfo;

class ResourceTableView : public CustomView
{
    Q_OBJECT
public:
    ResourceTableView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent = nullptr);
    ~ResourceTableView() override;

    // Column titles by key 0 to 19; filled by the program at start-up.
    static QMap<int, QString> s_leftResViewNames;

    // The usage view beside this one; both are told of each other.
    void setStatusView(ResourceStatusView *view);
    ResourceStatusView *statusView() const { return m_statusView; }

    void initHeadItem();
    void updateResourceTableView();
    // Lets go of the rows of both halves while the view is not shown: the next refresh makes
    // them again from the plan as it then stands.
    void releaseRows();
    void unallocatedTask();
    void resourceTask(ResourceInfo *resource);
    void updateTypeResourceInfo(bool workResources);
    static double getResourceTaskWork(TLDocument *doc, TLTaskInfo *task, ResourceInfo *resource);
    double updateTableRowY();
    void updateTableSize();
    // The resource a group row of this name shows: the sheet's, or one that tasks are assigned
    // to and the sheet lacks; nullptr for the group of tasks without resources.
    ResourceInfo *groupResource(const QString &name) const;
    // The tasks assigned to a resource, in the plan's order, as ResourceInfoData::
    // resourceGetTaskList finds them; gathered in one pass over the tasks at each rebuild
    // rather than one pass for each resource.
    QList<TLTaskInfo *> tasksOf(const ResourceInfo *resource) const;
    ResourceTableRow *getTableRowByID(unsigned int id) const;
    ResourceTableRow *activeTableRow() const { return m_activeRow; }
    void setActiveTableRow(ResourceTableRow *row);
    void togglerUpdateHideOrShow(ResourceTableRow *row);
    void drawLeftTableView(QPainter &painter);
    // Makes the cells of one row (by its place in the table) unless it has them: the rows of a
    // large plan are many and the screen shows a few, so a row's texts are made as it is shown.
    void ensureCells(int rowIndex);

    QMenu *headerMenu() const;

public slots:
    void hideColumn();
    void custColumn();
    void verScrollBarChange(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Notes the group whose rows were appended since `firstRow`, for the cells ensureCells makes.
    // Without a resource the group is "Unallocated", spanning groupStart to groupFinish.
    void addGroup(int firstRow, ResourceInfo *resource, unsigned int groupStart, unsigned int groupFinish);
    QString cellText(const ResourceTableRow *row, int key, ResourceInfo *resource, unsigned int groupStart,
        unsigned int groupFinish) const;
    ResourceTableRow *newRow(unsigned int parentId);

    CustomMenu *m_menu = nullptr;
    QAction *m_hideColumnAction = nullptr;
    QPointF m_pressPoint;
    unsigned int m_nextID = 1;
    ResourceStatusView *m_statusView = nullptr;
    CustomTable *m_statusTable = nullptr;
    ResourceTableRow *m_activeRow = nullptr;
    // The resources tasks are assigned to that the sheet does not list, each shown as a group
    // of its own after the sheet's of its kind. Sought over every assignment of the plan, they
    // are kept (one row a resource) while the document, its plan and the sheet's names stay
    // as they were when sought.
    std::unique_ptr<ResourceInfoData> m_unlisted;
    struct UnlistedKey
    {
        quint64 document = 0; // the document's calendar revision, never another's
        quint64 planStamp = 0;
        QStringList sheetNames;
        bool operator==(const UnlistedKey &other) const
        {
            return document == other.document && planStamp == other.planStamp && sheetNames == other.sheetNames;
        }
    };
    UnlistedKey m_unlistedKey;
    // The tasks by the trimmed name of each of their assignments, good while the document, its
    // plan, the sheet's names and its task stamp stay what they were when they were gathered:
    // kept when the view is left, so entering it again with nothing changed does not walk
    // every assignment of the plan again.
    QHash<QString, QList<TLTaskInfo *>> m_tasksByName;
    UnlistedKey m_tasksKey;
    quint64 m_tasksStamp = 0;
    bool m_tasksKept = false;
    // Each group of the rows by the place of its first row, in the table's order.
    struct Group
    {
        int firstRow = 0;
        ResourceInfo *resource = nullptr;
        unsigned int start = 0;
        unsigned int finish = 0;
    };
    QVector<Group> m_groups;
};
