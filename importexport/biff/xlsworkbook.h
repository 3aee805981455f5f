#ifndef BIFF8_XLSWORKBOOK_H
#define BIFF8_XLSWORKBOOK_H

#include "biff/compoundfile.h"
#include "biff/workbook.h"
#include "biff/worksheet.h"
#include "biff/xlsworksheet.h"
#include "tlimportexport_export.h"

#include <vector>

namespace Biff8 {

// An Excel 97-2003 workbook (.xls): the compound file, the records of its
// "Workbook" stream and one cell grid per worksheet. Loading goes from records to
// cells; saving rebuilds the records from the cells and writes the stream anew.
class TLIMPORTEXPORT_EXPORT XlsWorkbook
{
public:
    XlsWorkbook();
    explicit XlsWorkbook(const char *path);
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook &) = delete;
    XlsWorkbook &operator=(const XlsWorkbook &) = delete;

    void New(int sheets);
    bool Load(const char *path);
    bool Save();
    bool SaveAs(const char *path);

    size_t GetTotalWorkSheets() const;
    XlsWorksheet *GetWorksheet(size_t index);
    XlsWorksheet *GetWorksheet(const char *name);
    XlsWorksheet *GetWorksheet(const wchar_t *name);
    XlsWorksheet *AddWorksheet(const char *name, int position = -1);
    XlsWorksheet *AddWorksheet(const wchar_t *name, int position = -1);
    XlsWorksheet *AddWorksheet(int position = -1);
    bool DeleteWorksheet(size_t index);
    bool DeleteWorksheet(const char *name);
    bool DeleteWorksheet(const wchar_t *name);

    const char *GetAnsiSheetName(size_t index) const;
    const wchar_t *GetUnicodeSheetName(size_t index) const;
    bool GetSheetName(size_t index, char *name) const;
    bool GetSheetName(size_t index, wchar_t *name) const;
    bool RenameWorksheet(size_t index, const char *name);
    bool RenameWorksheet(size_t index, const wchar_t *name);
    bool RenameWorksheet(const char *from, const char *to);
    bool RenameWorksheet(const wchar_t *from, const wchar_t *to);

    // Parses a "Workbook" stream held in memory; the bytes consumed. `ok` turns false
    // when a record runs past the stream or cannot be read.
    size_t Read(const char *data, size_t size, bool *ok = nullptr);
    size_t Write(char *data);
    void UpdateXlsWorksheets();
    void UpdateWorksheets();
    void AdjustStreamPositions();
    void AdjustBoundSheetBOFPositions();
    void AdjustDBCellPositions();
    void AdjustExtSSTPositions();

    Worksheet *GetWorksheetRecords(size_t index);
    const Workbook &GetGlobals() const { return workbook; }
    size_t StreamSize();

private:
    int FindSheet(const char *name) const;
    int FindSheet(const wchar_t *name) const;
    XlsWorksheet *InsertSheet(const Workbook::BoundSheet &boundSheet, int position);
    void PairSheetNames(const std::vector<size_t> &sheetOffsets);

    OleStorage::CompoundFile compoundFile;
    Workbook workbook;
    std::vector<Worksheet> worksheets;
    std::vector<XlsWorksheet> xlsWorksheets;
};

} // namespace Biff8

#endif
