#ifndef BIFF8_XLSWORKSHEET_H
#define BIFF8_XLSWORKSHEET_H

#include "biff/xlscell.h"
#include "tlimportexport_export.h"

#include <map>
#include <ostream>

namespace Biff8 {

class XlsWorkbook;

// One sheet seen as a rectangular grid of typed cells (at most 65536 rows by 256
// columns), addressed from 0. Only cells that were asked for take room, so a file
// naming a far corner of the sheet costs no more than the cells it holds; a cell
// pointer stays valid while the cell exists.
class TLIMPORTEXPORT_EXPORT XlsWorksheet
{
public:
    static const size_t MaxRows = 65536;
    static const size_t MaxCols = 256;

    XlsWorksheet(XlsWorkbook *owner, size_t index);

    size_t GetTotalRows() const { return rowCount; }
    size_t GetTotalCols() const { return colCount; }
    XlsCell *Cell(size_t row, size_t col);
    // The cell if it holds anything, without growing the grid; null otherwise.
    const XlsCell *PeekCell(size_t row, size_t col) const;
    bool EraseCell(size_t row, size_t col);
    // The cells that hold anything, by row and then by column.
    using Row = std::map<size_t, XlsCell>;
    const std::map<size_t, Row> &Rows() const { return grid; }

    const char *GetAnsiSheetName() const;
    const wchar_t *GetUnicodeSheetName() const;
    bool GetSheetName(char *name) const;
    bool GetSheetName(wchar_t *name) const;
    bool Rename(const char *name);
    bool Rename(const wchar_t *name);

    void Print(std::ostream &out, char separator = ',', char quote = '"');
    void UpdateCells();

    XlsWorkbook *owner;
    size_t index;

private:
    size_t rowCount = 0;
    size_t colCount = 0;
    std::map<size_t, Row> grid;
};

} // namespace Biff8

#endif
