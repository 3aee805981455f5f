#ifndef SHEETCELLS_H
#define SHEETCELLS_H

#include <QString>
#include <QVector>

// One worksheet as the spreadsheet importers read it, whatever the file format: rows
// and columns from 0, row 0 holding the titles, every cell as the text it shows.
class SheetCells
{
public:
    virtual ~SheetCells() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    // False for a row without cells: it stands for no task, resource or assignment.
    virtual bool hasRow(int row) const = 0;
    // False when there is no cell at (row, column).
    virtual bool cellText(int row, int column, QString &text) const = 0;
    // The first row after `row` that has cells, -1 when none follows. The builders walk
    // the cells a sheet holds, not the rectangle their addresses span: one cell at the
    // far corner of a sheet must not cost a billion look-ups.
    virtual int nextRow(int row) const
    {
        for (int r = row + 1; r < rowCount(); ++r) {
            if (hasRow(r))
                return r;
        }
        return -1;
    }
    // The columns of `row` that hold cells, from left to right.
    virtual QVector<int> columnsOfRow(int row) const
    {
        QVector<int> columns;
        QString text;
        for (int j = 0; j < columnCount(); ++j) {
            if (cellText(row, j, text))
                columns.append(j);
        }
        return columns;
    }
};

// Where the spreadsheet exporters put their cells: rows and columns from 0, each row
// complete before the next one starts, its cells from left to right.
class CellSink
{
public:
    virtual ~CellSink() = default;
    virtual void put(unsigned int row, unsigned int column, const QString &text) = 0;
};

#endif
