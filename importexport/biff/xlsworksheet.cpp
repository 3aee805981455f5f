/*
 * Turns the cell records of one worksheet into a sparse grid of typed cells, then lets callers
 * read, edit and print it. Construction runs UpdateCells, which asks the owning workbook for the
 * records at this sheet's index and looks shared strings up in its globals. Callers and the loader
 * both add entries through Cell, so the size limits and the row and column counts are kept there.
 * Sheet names stay in the workbook, reached by the same index.
 */
#include "biff/xlsworksheet.h"

#include "biff/rkvalue.h"
#include "biff/xlsworkbook.h"

#include <algorithm>

namespace Biff8 {

using CellBlock = Worksheet::CellTable::RowBlock::CellBlock;

XlsWorksheet::XlsWorksheet(XlsWorkbook *workbook, size_t position)
    : owner(workbook)
    , index(position)
{
    UpdateCells();
}

XlsCell *XlsWorksheet::Cell(size_t row, size_t col)
{
    if (row >= MaxRows || col >= MaxCols)
        return nullptr;
    // The counts are one past the highest index asked for and grow even if the cell is never
    // filled: Cell(4, 2) on an empty sheet gives 5 rows and 3 columns.
    if (col >= colCount)
        colCount = col + 1;
    if (row >= rowCount)
        rowCount = row + 1;
    return &grid[row][col];
}

const XlsCell *XlsWorksheet::PeekCell(size_t row, size_t col) const
{
    // Looks up with find because operator[] would add entries to the map; an entry that is still
    // Undefined counts as missing.
    const auto r = grid.find(row);
    if (r == grid.end())
        return nullptr;
    const auto c = r->second.find(col);
    if (c == r->second.end() || c->second.Type() == XlsCell::Undefined)
        return nullptr;
    return &c->second;
}

bool XlsWorksheet::EraseCell(size_t row, size_t col)
{
    if (row >= rowCount || col >= colCount)
        return false;
    // The entry stays in the map with its contents erased, so pointers to it remain valid and the
    // counts do not shrink.
    const auto r = grid.find(row);
    if (r != grid.end()) {
        const auto c = r->second.find(col);
        if (c != r->second.end())
            c->second.EraseContents();
    }
    return true;
}

const char *XlsWorksheet::GetAnsiSheetName() const { return owner->GetAnsiSheetName(index); }

const wchar_t *XlsWorksheet::GetUnicodeSheetName() const { return owner->GetUnicodeSheetName(index); }

bool XlsWorksheet::GetSheetName(char *name) const { return owner->GetSheetName(index, name); }

bool XlsWorksheet::GetSheetName(wchar_t *name) const { return owner->GetSheetName(index, name); }

bool XlsWorksheet::Rename(const char *name) { return owner->RenameWorksheet(index, name); }

bool XlsWorksheet::Rename(const wchar_t *name) { return owner->RenameWorksheet(index, name); }

void XlsWorksheet::Print(std::ostream &out, char separator, char quote)
{
    // Allows doubles up to 15 significant digits; the setting stays on the caller's stream
    // afterwards.
    out.precision(15);
    for (size_t r = 0; r < rowCount; ++r) {
        for (size_t c = 0; c < colCount; ++c) {
            const XlsCell *cell = PeekCell(r, c);
            if (cell) {
                switch (cell->Type()) {
                case XlsCell::String:
                    if (quote) {
                        out << quote;
                        // A quote inside the text is doubled so that it does not end the field:
                        // a"b is written as "a""b".
                        for (const char *t = cell->GetString(); *t; ++t) {
                            if (*t == quote)
                                out << quote;
                            out << *t;
                        }
                        out << quote;
                    } else {
                        out << cell->GetString();
                    }
                    break;
                case XlsCell::Double:
                    out << cell->GetDouble();
                    break;
                case XlsCell::Integer:
                    out << cell->GetInteger();
                    break;
                default:
                    break;
                }
            }
            if (c + 1 < colCount)
                out << separator;
        }
        out << std::endl;
    }
}

void XlsWorksheet::UpdateCells()
{
    rowCount = 0;
    colCount = 0;
    // Destroys the cells, so pointers handed out earlier by Cell become invalid and edits not yet
    // carried into the records are lost.
    grid.clear();
    Worksheet *sheet = owner ? owner->GetWorksheetRecords(index) : nullptr;
    if (!sheet)
        return;
    const Workbook &globals = owner->GetGlobals();
    const auto &strings = globals.sst.strings;

    // The grid is sized from the cells really present, never from the DIMENSIONS
    // record alone, so a damaged or hostile file cannot demand a huge grid.
    auto place = [this](size_t row, size_t col) { return Cell(row, col); };
    for (auto &block : sheet->cellTable.rowBlocks) {
        for (const CellBlock &cellBlock : block.cellBlocks) {
            const size_t row = cellBlock.RowIndex();
            const size_t col = cellBlock.ColIndex();
            switch (cellBlock.identifier) {
            case 0x0203:
                if (XlsCell *cell = place(row, col))
                    cell->SetDouble(cellBlock.as<CellBlock::Number>()->value);
                break;
            case 0x027E:
            case 0x00BD: {
                std::vector<int32_t> values;
                if (cellBlock.identifier == 0x027E) {
                    values.push_back(cellBlock.as<CellBlock::RK>()->value);
                } else {
                    for (const auto &pair : cellBlock.as<CellBlock::MulRK>()->XFRKs)
                        values.push_back(pair.rk);
                }
                // One record can fill neighbouring columns, value k going to col + k; the first
                // column past the limit ends the run.
                for (size_t k = 0; k < values.size(); ++k) {
                    XlsCell *cell = place(row, col + k);
                    if (!cell)
                        break;
                    // The low bit marks a value stored times 100, and an integer's digits start at
                    // bit 2. For 603, rk >> 2 is 150, so the cell becomes the double 1.5; for 1203
                    // it is 300, which is a whole 3 and stays an integer.
                    const int rk = values[k];
                    // A scaled integer that is no whole number (150 meaning 1.5) stays a double.
                    if (IsRKValueAnInteger(rk) && (!(rk & 1) || (rk >> 2) % 100 == 0))
                        cell->SetInteger(GetIntegerFromRKValue(rk));
                    else if (IsRKValueAnInteger(rk))
                        cell->SetDouble(double(rk >> 2) / 100.0);
                    else
                        cell->SetDouble(GetDoubleFromRKValue(rk));
                }
                break;
            }
            case 0x0205: {
                const auto *boolErr = cellBlock.as<CellBlock::BoolErr>();
                // An error value is skipped before place is called, so it neither makes a cell nor
                // enlarges the grid.
                if (boolErr->error == 0) {
                    if (XlsCell *cell = place(row, col))
                        cell->SetInteger(boolErr->value);
                }
                break;
            }
            case 0x00FD: {
                const uint32_t at = cellBlock.as<CellBlock::LabelSST>()->sstIndex;
                if (at >= strings.size())
                    break; // an index past the table leaves the cell undefined
                const LargeString &text = strings[at];
                if (text.Length() == 0)
                    break;
                XlsCell *cell = place(row, col);
                if (!cell)
                    break;
                if (text.IsWide()) {
                    std::vector<wchar_t> wide(text.wideText);
                    // The setter gets a bare pointer, so the text needs a closing zero, added to a
                    // copy because the table is const here.
                    wide.push_back(0);
                    cell->SetWString(wide.data());
                } else {
                    std::vector<char> narrow(text.narrowText);
                    narrow.push_back(0);
                    cell->SetString(narrow.data());
                }
                break;
            }
            default:
                break; // formulas and blanks stay undefined
            }
        }
    }
}

} // namespace Biff8
