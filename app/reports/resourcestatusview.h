#pragma once
// The right half of the Resource Status view: a time-scaled table beside the resource table.
// Its first column ("Information") names the kind of each row; every further column is one
// period of the chosen unit (year to hour). Each row of the resource table faces a band of
// usage rows, one per shown kind (work, actual work, running work, cost, actual cost, running
// cost, over-allocation). Over-allocated periods are red.
//
// Values are recomputed on every rebuild; within one rebuild the working hours of each task
// per period are measured once and shared by every row that needs them. A row's values cover
// the periods its tasks work in, and its cells are made when the row is first shown: a plan
// of a hundred thousand tasks over years of days has far more cells than a screen shows.

#include "reports/customview.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

#include <memory>
#include <vector>

class Cell;
class CustomMenu;
class QAction;
class QMenu;
class Resource;
class ResourceInfo;
class ResourceTableRow;
class ResourceTableView;
class TLTaskInfo;

// A label of the upper header row.
class MajorHeadItem
{
public:
    QString m_text;
    int m_column = 0;
    double m_x = 0.0;
};

class ResourceStatusView : public CustomView
{
    Q_OBJECT
public:
    ResourceStatusView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent = nullptr);
    ~ResourceStatusView() override;

    // Row-kind titles by key 0 to 6; filled by the program at start-up.
    static QMap<int, QString> s_rightResViewNames;

    void setTableView(ResourceTableView *view);
    ResourceTableView *tableView() const { return m_tableView; }

    void updateResourceStatusView();
    void updateInternalData();
    void updateRange();
    void setStDateToFiDate(const QDateTime &start, const QDateTime &finish);
    void updateTooSmallTotalWidth(double width);
    void initHeadItem();
    void clearMajorHeads();
    MajorHeadItem *getMajorHeadItemBycolumn(int column) const;
    void initTableRow();
    void updateTableRowData();
    // Makes the cells of one usage row (by its place among the rows) unless it has them.
    void ensureCells(int rowIndex);
    // The usage rows that hold cells now.
    int filledRowCount() const { return m_filledRows; }
    // Lets go of every row, cell and value of the view, for the time it is not shown.
    void releaseUsage();
    // True while it holds rows or cells that releaseUsage would give back.
    bool holdsUsage() const;
    void updateTaskFirstCost(ResourceTableRow *row);
    QString cellText(ResourceTableRow *row, int column);
    double calculateByTask(
        ResourceTableRow *row, TLTaskInfo *task, ResourceInfo *resource, int period, QString kind = QString());
    double timeWork(TLTaskInfo *task, Resource *assignment, unsigned int from, unsigned int to);
    double timeCost(Resource *assignment, double work);
    double overallocation(ResourceInfo *resource, double work);
    void updateOverStyle();
    // The colour of a resource table row's texts: red where its resource is over-allocated in
    // some period of the shown unit, black elsewhere.
    QColor nameColour(const ResourceTableRow *leftRow);
    double updateTableRowY();
    void updateTableSize();
    ResourceTableRow *getTableRowByID(unsigned int id) const;
    void zoomOutOrIn(int unit);
    void updateActZoom();
    double selected(bool today, bool scroll);

    // The usage rows laid out from y 40: hidden rows at −1, shown ones stacked; the height.
    static double layoutRows(CustomTable *table);

    // Used by the resource table.
    void forgetRows();
    void setHiddenBy(unsigned int rowId, unsigned int hiddenBy);
    void relayoutRows();
    void showBandOf(ResourceTableRow *leftRow);

    void drawRightStatusView(QPainter &painter);
    void drawTodyRedVerLine(double x, QPainter &painter);
    void toDayRedLien(QPainter &painter);
    void drawWeekenRect(QPainter &painter);
    void drawSelectRow(QPainter &painter);
    void drawTableBody(QPainter &painter);
    void drawFirstCol(QPainter &painter);
    void drawHead(QPainter &painter);
    void drawSelectRect(QPainter &painter);
    void drawReducedRect(QPainter &painter);
    void drawAddRect(QPainter &painter);
    void drawSetColumnPix(QPainter &painter);

    // For tests and the shell.
    int unit() const { return m_unit; }
    QStringList showKinds() const { return m_showKinds; }
    QMenu *kindMenu() const;
    bool showsTodayLine() const { return m_showTodayLine; }
    // The period starts of the current unit (task time).
    const QVector<unsigned int> &periodStarts() const { return m_bounds; }
    const QList<QDateTime> &periodDates(int unit) const;
    ResourceTableRow *fillRow() const { return m_fillRow; }
    ResourceTableRow *frameRow() const { return m_frameRow; }
    QRectF zoomOutRect() const { return m_zoomOutRect; }
    QRectF zoomInRect() const { return m_zoomInRect; }

public slots:
    void verScrollBarChange(int value);
    void informatSlot(QAction *action);
    void showToDayLine();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The working hours of one task in each period it touches, for the whole task or up to
    // its completion point.
    struct TaskSpan
    {
        int first = 0;
        QVector<double> hours;
        double total = 0.0; // working hours of the whole task
    };
    const TaskSpan &spanOf(TLTaskInfo *task, bool actual);
    // Per-period values of a row for one kind, summed over the row's tasks.
    // A row's values from its first working period on; none before or after.
    struct RowValues
    {
        int first = 0;
        QVector<double> values;
        double at(int period) const
        {
            const int i = period - first;
            return i >= 0 && i < values.size() ? values.at(i) : 0.0;
        }
    };
    const RowValues &rowValues(const ResourceTableRow *row, int kind);
    int kindOf(const QString &name) const;
    // The text of one period's value for a row kind of a resource.
    QString periodText(int kind, ResourceInfo *resource, double value);
    ResourceInfo *resourceOfRow(const ResourceTableRow *row) const;
    QList<TLTaskInfo *> tasksOfRow(const ResourceTableRow *row, ResourceInfo *resource);
    void rebuildBounds();
    void rebuildHourDates();
    void clearCaches();
    void runKindMenu(const QPoint &globalPos);
    void refindFillRow(double y);
    void rebuildRows();
    // The usage rows' cells live in one block per row (a rebuild makes a great many); the rows
    // hold pointers into the blocks, so the lists are emptied before the rows are deleted.
    void releaseCells();

    QList<QDateTime> m_yearDates;
    QList<QDateTime> m_quarterDates;
    QList<QDateTime> m_monthDates;
    QList<QDateTime> m_weekDates;
    QList<QDateTime> m_dayDates;
    QList<QDateTime> m_hourDates;
    unsigned int m_startSecs = 0;
    unsigned int m_finishSecs = 0;
    int m_unit = 4;
    QList<MajorHeadItem *> m_majorHeads;
    CustomMenu *m_infoMenu = nullptr;
    ResourceTableView *m_tableView = nullptr;
    CustomTable *m_leftTable = nullptr;
    QStringList m_showKinds;
    ResourceTableRow *m_frameRow = nullptr;
    ResourceTableRow *m_fillRow = nullptr;
    QPointF m_pressPos;
    QPointF m_hoverPos;
    QRectF m_zoomOutRect;
    QRectF m_zoomInRect;
    bool m_mouseInside = false;
    bool m_showTodayLine = false;

    // Per-build caches.
    QVector<unsigned int> m_bounds;
    QHash<TLTaskInfo *, TaskSpan> m_fullSpans;
    QHash<TLTaskInfo *, TaskSpan> m_actualSpans;
    QHash<QString, QList<TLTaskInfo *>> m_resourceTasks;
    QHash<quint64, RowValues> m_rowValues;
    mutable QHash<unsigned int, ResourceInfo *> m_rowResources; // by resource table row id
    QSet<TLTaskInfo *> m_firstCost;
    std::vector<std::unique_ptr<Cell[]>> m_cellBlocks;
    // Blocks of the last build kept for the next one of the same width: fresh memory for a
    // million cells costs more than writing over the old.
    std::vector<std::unique_ptr<Cell[]>> m_freeBlocks;
    int m_blockColumns = 0;
    int m_filledRows = 0;
};
