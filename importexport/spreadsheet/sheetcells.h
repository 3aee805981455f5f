#ifndef SHEETCELLS_H
#define SHEETCELLS_H

#include <QString>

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
