/*
 * Holds a table as plain stored geometry: a CustomTable owns its rows and heads, and a TableRow
 * owns its cells, all through raw pointers. Totals such as m_width are not recomputed on reading
 * but adjusted by the methods that append or resize. The fields are public, so code that writes a
 * width directly has to bring the totals along itself.
 */
#ifndef CUSTOMTABLE_H
#define CUSTOMTABLE_H

#include "tlganttmodule_export.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// The geometry of the report views' tables: column heads and rows of cells, with hit
// tests, column moves and width changes. Positions are drawing pixels (96 dpi scaled).

class TLGANTTMODULE_EXPORT HeadItem
{
public:
    HeadItem();
    QString m_name;
    // Hidden heads stay in the list and keep their index; only searches by point and by shown
    // position pass over them.
    bool m_hidden = false;
    QPointF m_pos;
    double m_width;
    // A column move rewrites this to match the list index, as it does for Cell.
    int m_column = 0;
};

class TLGANTTMODULE_EXPORT Cell
{
public:
    Cell();
    QPointF m_pos;
    double m_width;
    double m_height;
    QColor m_textColor = Qt::black;
    QString m_text;
    int m_row = 0;
    int m_column = 0;
};

class TLGANTTMODULE_EXPORT TableRow
{
public:
    TableRow() = default;
    // Virtual: a table deletes its rows as TableRow, resource rows among them.
    virtual ~TableRow();
    // A copy would delete the same cells a second time.
    TableRow(const TableRow &) = delete;
    TableRow &operator=(const TableRow &) = delete;

    void clearCell();
    void append(Cell *cell);
    Cell *getCellByPos(int pos) const;
    Cell *getCellByPoint(const QPointF &point) const;
    void moveColumn(int from, int to);
    void updateColWidth(int column, double width);
    void updateCellPoint(int column, const QPointF &offset);
    void updateCellColX(int column, double x);

    QList<Cell *> m_cells;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_y = 0.0;
};

class TLGANTTMODULE_EXPORT ResourceTableRow : public TableRow
{
public:
    // The height set here lasts until a cell is appended, whose height replaces it.
    ResourceTableRow();
    void appendChildID(unsigned int id);
    // Gives 0xffffffff for a position out of range, so that value cannot serve as a child's ID.
    unsigned int getChildByPos(int pos) const;

    unsigned int m_rowId = 0;
    unsigned int m_taskId = 0;
    unsigned int m_hiddenBy = 0;
    unsigned int m_parentRowId = 0;
    bool m_collapsed = false;
    QString m_name;
    QList<unsigned int> m_childIds;
};

class TLGANTTMODULE_EXPORT CustomTable
{
public:
    CustomTable();
    virtual ~CustomTable();
    CustomTable(const CustomTable &) = delete;
    CustomTable &operator=(const CustomTable &) = delete;

    void init();
    void clearTableRow();
    void clearHeadItemList();
    void append(TableRow *row);
    TableRow *getRowByPos(int pos) const;
    HeadItem *getHeadItemByPos(int pos) const;
    // `n` counts shown heads from 0, unlike the list position getHeadItemByPos takes.
    HeadItem *getShowItemByPos(int n) const;
    HeadItem *getHeadItemByName(const QString &name) const;
    int headShowItemSize() const;
    TableRow *getRowByPoint(const QPointF &point, bool headerGivesFirstRow) const;
    Cell *getCellByPt(const QPointF &point) const;
    HeadItem *getHeadItemByPoint(const QPointF &point, bool atEdge) const;
    void updateColWidth(int column, double width);
    void updateColumnPoint(int column, const QPointF &point);
    void updateCellPoint(int column, const QPointF &offset);
    void updateHeadItemPoint(int column, const QPointF &offset);
    void updateHideColumnX(int column, double x);
    void updateTableRowWidth(double dw);
    void moveColumn(int from, int to);

    double m_x = 0.0;
    double m_y = 0.0;
    double m_width = 0.0;
    // Starts at the head's height, so it is not zero for a table without rows.
    double m_height;
    QList<TableRow *> m_rows;
    QList<HeadItem *> m_heads;
};

#endif
