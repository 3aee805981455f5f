/*
 * Loads, edits and saves a BIFF8 workbook kept in the "Workbook" stream of an OLE compound file.
 * Three lists run in step, one entry per sheet: names in workbook.boundSheets, record sets in
 * worksheets and cell grids in xlsWorksheets. Load turns the stream into records, pairs them with
 * their names and then makes the grids. Save goes the other way: it rebuilds the records from the
 * grids, works out the stream positions stored inside them and only then writes. Whatever adds or
 * removes a sheet must change all three lists and renumber the grids.
 */
#include "biff/xlsworkbook.h"

#include "biff/littleendian.h"
#include "biff/rkvalue.h"
#include "tlsavejournal.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Biff8 {

using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

namespace {
    const uint16_t kBOF = 0x0809;
    const uint16_t kEOF = 0x000A;
    // Bit of the WINDOW2 options that marks a selected tab. New records have it set, so it is
    // cleared on every sheet that should not be selected.
    const uint16_t kSheetTabSelected = 0x0200;

    // Names match only within one character width and with exact case: a name held as wide text
    // does not equal a narrow one of the same letters. A null text matches nothing.
    bool sameName(const SmallString &name, const char *text)
    {
        return !name.IsWide() && text && name.narrowText == text;
    }

    bool sameName(const SmallString &name, const wchar_t *text)
    {
        return name.IsWide() && text && name.wideText == text;
    }

    // Reads over a substream of a kind this system does not keep, up to its own EOF.
    size_t skipSubstream(const char *p, size_t available)
    {
        size_t offset = 0;
        // Counts BOF records not yet closed, because a substream can hold others, such as a chart
        // inside a sheet; the first EOF need not be the last.
        size_t depth = 0;
        // The caller has seen a BOF at p, so the first turn raises depth to 1. Started on an EOF,
        // the unsigned depth would wrap around.
        do {
            Record r;
            const uint16_t code = Record::PeekCode(p + offset, available - offset);
            const size_t n = r.Read(p + offset, available - offset);
            if (!n)
                return 0;
            if (code == kBOF)
                ++depth;
            else if (code == kEOF)
                --depth;
            offset += n;
        } while (depth > 0 && offset + 4 <= available);
        return offset;
    }
} // namespace

XlsWorkbook::XlsWorkbook() = default;

XlsWorkbook::XlsWorkbook(const char *path) { Load(path); }

XlsWorkbook::~XlsWorkbook()
{
    if (compoundFile.IsOpen())
        compoundFile.Close();
}

// ---------------------------------------------------------------- whole workbook

void XlsWorkbook::New(int sheets)
{
    workbook = Workbook();
    worksheets.clear();
    xlsWorksheets.clear();
    workbook.fonts.resize(4);
    workbook.XFs.resize(21);
    workbook.styles.resize(6);
    workbook.boundSheets.resize(1);
    worksheets.emplace_back();
    // Must come before the loop: InsertSheet places the new grid by the number of record sets,
    // which would lie past the end of a grid list that is still empty.
    UpdateXlsWorksheets();
    // Starts at 1 because one sheet exists already, so a count of 0 or less still gives a workbook
    // with one sheet.
    for (int i = 1; i < sheets; ++i) {
        // AddWorksheet returns null for a name that is taken, so the number climbs until one is
        // free.
        for (size_t number = GetTotalWorkSheets() + 1;; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "Sheet%zu", number);
            if (AddWorksheet(name, -1))
                break;
        }
    }
}

// A file that cannot be opened leaves the sheets in memory as they were, but one that turns out
// damaged leaves the workbook empty. An empty stream counts as success and gives no sheets. The
// compound file stays open in read mode afterwards.
bool XlsWorkbook::Load(const char *path)
{
    if (compoundFile.IsOpen())
        compoundFile.Close();
    // Reading never needs write access to the user's file.
    if (!path || !compoundFile.Open(path, OleStorage::Block::ReadMode))
        return false;
    workbook = Workbook();
    worksheets.clear();
    xlsWorksheets.clear();
    std::vector<char> stream;
    const int code = compoundFile.ReadFile("Workbook", stream);
    if (code == OleStorage::CompoundFile::DamagedFile)
        return false;
    bool ok = true;
    if (!stream.empty())
        Read(stream.data(), stream.size(), &ok);
    // Sheets read before the damage was met are dropped, so that a caller never works on part of a
    // workbook; the grids made below are then none.
    if (!ok) {
        workbook = Workbook();
        worksheets.clear();
    }
    UpdateXlsWorksheets();
    return ok;
}

// Returns the number of bytes taken by the substreams read. Sheets are appended, so the caller
// empties the lists first. ok may be null, in which case the checks after the loop are left out.
size_t XlsWorkbook::Read(const char *data, size_t size, bool *ok)
{
    if (ok)
        *ok = true;
    if (!data || Record::PeekCode(data, size) != kBOF)
        return 0;
    std::vector<size_t> sheetOffsets;
    size_t p = 0;
    // Each substream opens with a BOF, and a record header takes 4 bytes, so fewer bytes than that
    // end the loop.
    while (p + 4 <= size && Record::PeekCode(data + p, size - p) == kBOF) {
        BOF bof;
        // This BOF is read only to learn the kind of substream. p does not move, and the reader
        // chosen below starts at the same BOF again.
        if (!bof.Read(data + p, size - p)) {
            if (ok)
                *ok = false;
            return p;
        }
        size_t n = 0;
        // A substream the stream ends in before its EOF lost its tail: read, it would be
        // taken whole.
        bool whole = true;
        if (bof.type == 0x0005) {
            n = workbook.Read(data + p, size - p);
            whole = workbook.ended;
        } else if (bof.type == 0x0010) {
            // The record set is made in place and taken out again if nothing could be read, which
            // keeps worksheets and sheetOffsets the same length; PairSheetNames relies on that.
            worksheets.emplace_back();
            n = worksheets.back().Read(data + p, size - p);
            whole = worksheets.back().ended;
            if (n)
                sheetOffsets.push_back(p);
            else
                worksheets.pop_back();
        } else {
            // Charts, macro sheets and modules are read over; the sheets behind them still count.
            n = skipSubstream(data + p, size - p);
        }
        if (!n || !whole) {
            if (ok)
                *ok = false;
            break;
        }
        p += n;
    }
    // Every worksheet the globals name is read: a record whose length was damaged reads
    // the rest of its sheet out of step, and the sheets after it would be lost without a
    // word, or taken into it. Past the last substream a stream holds nothing but the zeros
    // some writers pad it with.
    if (ok && *ok) {
        for (size_t at = p; at < size; ++at) {
            if (data[at] != 0) {
                *ok = false;
                break;
            }
        }
        // Only names of sheetType 0 are counted, since the others have no worksheet substream.
        // With three such names and two sheets read, one sheet was lost.
        const auto named = std::count_if(workbook.boundSheets.begin(), workbook.boundSheets.end(),
            [](const Workbook::BoundSheet &sheet) { return sheet.sheetType == 0; });
        if (size_t(named) > sheetOffsets.size())
            *ok = false;
        // A text cell names its string by its place in the table: one past the table's end
        // lost its string with the table, and would read as an empty cell.
        for (Worksheet &sheet : worksheets) {
            for (const RowBlock &rows : sheet.cellTable.rowBlocks) {
                for (const CellBlock &cell : rows.cellBlocks) {
                    // The identifier is tested first because as() casts without a check. An index
                    // equal to the size is already out: with 5 strings the last valid one is 4.
                    if (cell.identifier == 0x00FD
                        && cell.as<CellBlock::LabelSST>()->sstIndex >= workbook.sst.strings.size())
                        *ok = false;
                }
            }
        }
    }
    PairSheetNames(sheetOffsets);
    return p;
}

// sheetOffsets has one BOF position per entry of worksheets, in the same order. Afterwards
// boundSheets has exactly that many entries, so the names of charts and other kinds are gone from
// it.
void XlsWorkbook::PairSheetNames(const std::vector<size_t> &sheetOffsets)
{
    // Sheet i is BOUNDSHEET i, worksheet record set i and worksheet object i. The names
    // are matched to the substreams read by their BOF positions (charts and other
    // kinds have names but no worksheet), so that the lists stay in step.
    std::vector<Workbook::BoundSheet> named;
    std::vector<bool> used(workbook.boundSheets.size(), false);
    for (size_t i = 0; i < sheetOffsets.size(); ++i) {
        int match = -1;
        // First choice is the name whose stored position is that of the substream. With a chart at
        // 5000 and a sheet at 9000, the offset 9000 passes over the chart's name and takes the
        // sheet's.
        for (size_t b = 0; b < workbook.boundSheets.size() && match < 0; ++b) {
            if (!used[b] && workbook.boundSheets[b].bofOffset == sheetOffsets[i])
                match = int(b);
        }
        // Fallback for positions that do not match: the first worksheet name not used yet, in file
        // order.
        for (size_t b = 0; b < workbook.boundSheets.size() && match < 0; ++b) {
            if (!used[b] && workbook.boundSheets[b].sheetType == 0)
                match = int(b);
        }
        if (match >= 0) {
            used[size_t(match)] = true;
            named.push_back(workbook.boundSheets[size_t(match)]);
        } else {
            // The empty name holds the place, so that later sheets keep their index; the loop
            // below replaces it.
            named.emplace_back();
            named.back().name = "";
        }
    }
    workbook.boundSheets = named;
    // Substreams without a name of their own get a free "Sheet%d".
    for (size_t i = 0; i < workbook.boundSheets.size(); ++i) {
        SmallString &name = workbook.boundSheets[i].name;
        if (name.IsWide() || !name.narrowText.empty())
            continue;
        // Begins with the sheet's own place and goes up. An unnamed second sheet becomes "Sheet2",
        // or "Sheet3" if the first is already taken. The name is stored at once, so the next
        // search sees it.
        for (size_t number = i + 1;; ++number) {
            char text[32];
            std::snprintf(text, sizeof text, "Sheet%zu", number);
            if (FindSheet(text) < 0) {
                name = text;
                break;
            }
        }
    }
}

// Must count the same records that Write puts out: Save makes its buffer from this number and
// gives up if Write returns another.
size_t XlsWorkbook::StreamSize()
{
    size_t size = workbook.DataSize();
    for (Worksheet &sheet : worksheets)
        size += sheet.RecordSize();
    return size;
}

// data needs room for StreamSize() bytes. The globals go first and the sheets follow in list
// order, the same walk by which the Adjust functions compute positions.
size_t XlsWorkbook::Write(char *data)
{
    size_t out = workbook.Write(data);
    for (Worksheet &sheet : worksheets)
        out += sheet.Write(data + out);
    return out;
}

// The order of steps matters. UpdateWorksheets settles which records and strings exist, and with
// them all sizes; the two Adjust calls then store positions that follow from those sizes. Called
// earlier, they would describe the records of the previous state.
bool XlsWorkbook::Save()
{
    if (!compoundFile.IsWritable())
        return false;
    UpdateWorksheets();
    AdjustBoundSheetBOFPositions();
    AdjustDBCellPositions();
    const size_t size = StreamSize();
    if (size > size_t(INT32_MAX))
        return false;
    std::vector<char> stream(size, 0);
    // A count that differs from the size means the positions stored in the records are wrong too,
    // so nothing is written to the file.
    if (Write(stream.data()) != size)
        return false;
    return compoundFile.WriteFile("Workbook", stream, stream.size()) == OleStorage::CompoundFile::Success;
}

bool XlsWorkbook::SaveAs(const char *path)
{
    // Closed first because the target may be the very file that is open.
    if (compoundFile.IsOpen())
        compoundFile.Close();
    if (!path || !*path)
        return false;
    // The workbook is written beside the target and takes its name only when complete,
    // so a failed or interrupted save leaves the old file whole. A link at the target
    // is kept: the file it points to is replaced.
    QFileInfo target(QFile::decodeName(path));
    // A link whose file is missing has no canonical path; it is then treated as the target itself.
    if (target.isSymLink() && !target.canonicalFilePath().isEmpty())
        target = QFileInfo(target.canonicalFilePath());
    if (target.isDir())
        return false;
    // The rename below would replace a write-protected file: refuse it, as every other
    // writer (a save file) does.
    if (target.exists() && !target.isWritable())
        return false;
    const QString finalPath = target.absoluteFilePath();
    // Made in the target's own folder, so that the final rename stays on one file system and need
    // not copy.
    QTemporaryFile saveFile(TLSaveJournal::partialTemplate(target.absolutePath(), target.fileName()));
    if (!saveFile.open())
        return false;
    const QByteArray savePath = QFile::encodeName(saveFile.fileName());
    const TLSaveJournal journal(saveFile.fileName());
    // Closing keeps the name reserved and the file in place, as QTemporaryFile removes it only
    // when destroyed; the compound file is then created under that path.
    saveFile.close();
    // Each step needs the one before: Save asks for a writable compound file and writes into the
    // stream that MakeFile sets up.
    bool ok = compoundFile.Create(savePath.constData())
        && compoundFile.MakeFile(L"Workbook") == OleStorage::CompoundFile::Success && Save();
    // Closed whether or not the steps succeeded, and before the rename, which Windows refuses for
    // a file that is still open.
    compoundFile.Close();
    ok = ok && TLSaveJournal::commitPartial(saveFile.fileName(), finalPath);
    if (!ok)
        return false;
    // By now the file bears its final name. On the earlier returns automatic removal is still on
    // and clears the partial file away.
    saveFile.setAutoRemove(false);
    // The workbook goes on with the saved file, as after any save.
    compoundFile.Open(QFile::encodeName(finalPath).constData());
    return true;
}

// ---------------------------------------------------------------- sheets

size_t XlsWorkbook::GetTotalWorkSheets() const { return worksheets.size(); }

// The pointer leads into the list and does not outlive the next Save, which builds every record
// set anew.
Worksheet *XlsWorkbook::GetWorksheetRecords(size_t index)
{
    return index < worksheets.size() ? &worksheets[index] : nullptr;
}

// The pointer holds until a sheet is added or deleted or a file is loaded, since each of these can
// move or replace the grids.
XlsWorksheet *XlsWorkbook::GetWorksheet(size_t index)
{
    return index < xlsWorksheets.size() ? &xlsWorksheets[index] : nullptr;
}

// Gives the index common to the three lists, or -1 when no name matches or name is null.
int XlsWorkbook::FindSheet(const char *name) const
{
    for (size_t i = 0; i < workbook.boundSheets.size(); ++i) {
        if (sameName(workbook.boundSheets[i].name, name))
            return int(i);
    }
    return -1;
}

int XlsWorkbook::FindSheet(const wchar_t *name) const
{
    for (size_t i = 0; i < workbook.boundSheets.size(); ++i) {
        if (sameName(workbook.boundSheets[i].name, name))
            return int(i);
    }
    return -1;
}

XlsWorksheet *XlsWorkbook::GetWorksheet(const char *name)
{
    const int i = FindSheet(name);
    return i < 0 ? nullptr : GetWorksheet(size_t(i));
}

XlsWorksheet *XlsWorkbook::GetWorksheet(const wchar_t *name)
{
    const int i = FindSheet(name);
    return i < 0 ? nullptr : GetWorksheet(size_t(i));
}

XlsWorksheet *XlsWorkbook::InsertSheet(const Workbook::BoundSheet &boundSheet, int position)
{
    const size_t count = worksheets.size();
    // A position past the end appends.
    const size_t at = (position < 0 || size_t(position) > count) ? count : size_t(position);
    workbook.boundSheets.insert(
        workbook.boundSheets.begin() + long(std::min(at, workbook.boundSheets.size())), boundSheet);
    Worksheet sheet;
    // A new record set comes with its tab selected; the bit is cleared so that the added sheet
    // does not join the selection.
    sheet.window2.options &= uint16_t(~kSheetTabSelected);
    worksheets.insert(worksheets.begin() + long(at), std::move(sheet));
    xlsWorksheets.insert(xlsWorksheets.begin() + long(at), XlsWorksheet(this, at));
    // Each grid stores its own place, and those behind the new one have moved. Inserted at 1 among
    // three sheets, the old sheets 1 and 2 become 2 and 3.
    for (size_t i = 0; i < xlsWorksheets.size(); ++i)
        xlsWorksheets[i].index = i;
    return &xlsWorksheets[at];
}

XlsWorksheet *XlsWorkbook::AddWorksheet(const char *name, int position)
{
    if (!name || FindSheet(name) >= 0)
        return nullptr;
    Workbook::BoundSheet boundSheet;
    boundSheet.name = name;
    return InsertSheet(boundSheet, position);
}

XlsWorksheet *XlsWorkbook::AddWorksheet(const wchar_t *name, int position)
{
    if (!name || FindSheet(name) >= 0)
        return nullptr;
    Workbook::BoundSheet boundSheet;
    boundSheet.name = name;
    return InsertSheet(boundSheet, position);
}

XlsWorksheet *XlsWorkbook::AddWorksheet(int position)
{
    // The first try is one above the number of sheets; with three sheets of which one is called
    // "Sheet4", the new one becomes "Sheet5".
    for (size_t number = GetTotalWorkSheets() + 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Sheet%zu", number);
        if (FindSheet(name) < 0)
            return AddWorksheet(name, position);
    }
}

// Takes the entry out of all three lists and renumbers the grids. Both sizes are tested before
// anything is erased, so a refused call changes nothing.
bool XlsWorkbook::DeleteWorksheet(size_t index)
{
    if (index >= workbook.boundSheets.size() || index >= worksheets.size())
        return false;
    workbook.boundSheets.erase(workbook.boundSheets.begin() + long(index));
    worksheets.erase(worksheets.begin() + long(index));
    xlsWorksheets.erase(xlsWorksheets.begin() + long(index));
    for (size_t i = 0; i < xlsWorksheets.size(); ++i)
        xlsWorksheets[i].index = i;
    return true;
}

bool XlsWorkbook::DeleteWorksheet(const char *name)
{
    const int i = FindSheet(name);
    return i >= 0 && DeleteWorksheet(size_t(i));
}

bool XlsWorkbook::DeleteWorksheet(const wchar_t *name)
{
    const int i = FindSheet(name);
    return i >= 0 && DeleteWorksheet(size_t(i));
}

// Null also for a name held as wide text, which GetUnicodeSheetName returns instead. The pointer
// belongs to the stored name and ends with a rename or removal of the sheet.
const char *XlsWorkbook::GetAnsiSheetName(size_t index) const
{
    if (index >= workbook.boundSheets.size() || workbook.boundSheets[index].name.IsWide())
        return nullptr;
    return workbook.boundSheets[index].name.narrowText.c_str();
}

const wchar_t *XlsWorkbook::GetUnicodeSheetName(size_t index) const
{
    if (index >= workbook.boundSheets.size() || !workbook.boundSheets[index].name.IsWide())
        return nullptr;
    return workbook.boundSheets[index].name.wideText.c_str();
}

bool XlsWorkbook::GetSheetName(size_t index, char *name) const
{
    const char *text = GetAnsiSheetName(index);
    if (!text || !name)
        return false;
    // No size is passed in, so the caller's buffer must hold the whole name and its terminator.
    std::strcpy(name, text);
    return true;
}

bool XlsWorkbook::GetSheetName(size_t index, wchar_t *name) const
{
    const wchar_t *text = GetUnicodeSheetName(index);
    if (!text || !name)
        return false;
    std::wcscpy(name, text);
    return true;
}

// A taken name is refused, and that includes the sheet's own: renaming "Data" to "Data" returns
// false.
bool XlsWorkbook::RenameWorksheet(size_t index, const char *name)
{
    if (!name || index >= workbook.boundSheets.size() || FindSheet(name) >= 0)
        return false;
    workbook.boundSheets[index].name = name;
    return true;
}

bool XlsWorkbook::RenameWorksheet(size_t index, const wchar_t *name)
{
    if (!name || index >= workbook.boundSheets.size() || FindSheet(name) >= 0)
        return false;
    workbook.boundSheets[index].name = name;
    return true;
}

bool XlsWorkbook::RenameWorksheet(const char *from, const char *to)
{
    const int i = FindSheet(from);
    return i >= 0 && RenameWorksheet(size_t(i), to);
}

bool XlsWorkbook::RenameWorksheet(const wchar_t *from, const wchar_t *to)
{
    const int i = FindSheet(from);
    return i >= 0 && RenameWorksheet(size_t(i), to);
}

// Makes all grids anew, so changes not yet turned into records are lost, and pointers from
// GetWorksheet end here.
void XlsWorkbook::UpdateXlsWorksheets()
{
    xlsWorksheets.clear();
    xlsWorksheets.reserve(worksheets.size());
    for (size_t i = 0; i < worksheets.size(); ++i)
        xlsWorksheets.emplace_back(this, i);
}

// ---------------------------------------------------------------- records from cells

void XlsWorkbook::UpdateWorksheets()
{
    // The grids are the only source: record sets start from defaults, and what a loaded file had
    // in records beyond the grid's contents is not carried over. Cells come out as RK, MULRK,
    // NUMBER or LABELSST records only.
    worksheets.clear();
    worksheets.resize(xlsWorksheets.size());
    Workbook::SharedStringTable &sst = workbook.sst;
    sst.useCount = 0;
    sst.distinctCount = 0;
    sst.strings.clear();
    // The index of each distinct text, keyed by the text as the grid holds it (the grid
    // stays as it is while the records are made): a copy of every text beside it only
    // added to the memory a large sheet takes.
    std::unordered_map<std::string_view, uint32_t> narrowIndex;
    std::unordered_map<std::wstring_view, uint32_t> wideIndex;

    for (size_t i = 0; i < xlsWorksheets.size(); ++i) {
        XlsWorksheet &grid = xlsWorksheets[i];
        Worksheet &sheet = worksheets[i];
        const size_t rows = grid.GetTotalRows();
        const size_t cols = grid.GetTotalCols();
        sheet.index.lastUsedRowPlusOne = rows;
        sheet.dimensions.lastUsedRowPlusOne = rows;
        sheet.dimensions.lastUsedColumnPlusOne = uint16_t(cols);
        bool rowFound = false;
        bool columnFound = false;
        if (i != 0)
            sheet.window2.options &= uint16_t(~kSheetTabSelected);
        auto &blocks = sheet.cellTable.rowBlocks;
        // Rounded up to blocks of 32 rows: 33 rows take two blocks, and row 40 goes to block 40 /
        // 32 = 1.
        blocks.resize((rows + 31) / 32);

        for (const auto &rowEntry : grid.Rows()) {
            const size_t r = rowEntry.first;
            // The row's cells that hold anything, in column order.
            std::vector<std::pair<size_t, const XlsCell *>> present;
            for (const auto &cellEntry : rowEntry.second) {
                if (cellEntry.second.Type() != XlsCell::Undefined)
                    present.emplace_back(cellEntry.first, &cellEntry.second);
            }
            // A row without contents gets no ROW record. The test against rows also keeps r / 32
            // inside the list of blocks.
            if (present.empty() || r >= rows)
                continue;
            RowBlock &block = blocks[r / 32];
            bool rowStarted = false;
            // Counts within present and hides the sheet index i of the outer loop until the row is
            // done.
            size_t i = 0;
            while (i < present.size()) {
                const size_t c = present[i].first;
                const XlsCell *cell = present[i].second;
                if (!rowFound) {
                    rowFound = true;
                    sheet.index.firstUsedRow = r;
                    sheet.dimensions.firstUsedRow = r;
                    // Zeros for now, as AdjustDBCellPositions stores the real positions; the
                    // length has to be right already because it decides the size of INDEX.
                    sheet.index.dbCellPositions.assign(blocks.size(), 0);
                }
                if (!columnFound) {
                    columnFound = true;
                    sheet.dimensions.firstUsedColumn = uint16_t(c);
                }
                if (!rowStarted) {
                    rowStarted = true;
                    RowBlock::Row row;
                    row.rowIndex = uint16_t(r);
                    row.lastCellColumnPlusOne = uint16_t(cols);
                    block.rows.push_back(row);
                    // Each ROW record brings one DBCELL offset, so both lists keep the same
                    // length; the value follows in AdjustDBCellPositions.
                    block.dbCell.offsets.push_back(0);
                }
                // Room is asked for in steps of 1000 blocks in place of the vector's own growth,
                // which limits the spare memory a block with many cells holds.
                if (block.cellBlocks.size() == block.cellBlocks.capacity())
                    block.cellBlocks.reserve(block.cellBlocks.size() + 1000);

                const int type = cell->Type();
                if (type == XlsCell::Integer || type == XlsCell::Double) {
                    // Runs of neighbouring numbers of one kind that all fit an RK value share a MULRK record.
                    auto fitsRK = [type](const XlsCell *x) {
                        return type == XlsCell::Integer ? CanStoreIntegerAsRKValue(x->GetInteger())
                                                        : CanStoreAsRKValue(x->GetDouble());
                    };
                    // end moves past the neighbours that have the next column, the same type and
                    // the same answer from fitsRK. With integers in columns 0, 1, 2 and 4, end
                    // stops at 3, as column 4 does not follow 2: the first three share a MULRK
                    // record and the last gets an RK record.
                    const bool firstFits = fitsRK(cell);
                    size_t end = i + 1;
                    while (end < present.size() && present[end].first == present[end - 1].first + 1
                        && present[end].second->Type() == type && fitsRK(present[end].second) == firstFits)
                        ++end;
                    auto rkOf = [type](const XlsCell *x) {
                        return type == XlsCell::Integer ? GetRKValueFromInteger(x->GetInteger())
                                                        : GetRKValueFromDouble(x->GetDouble());
                    };
                    if (firstFits && end - i >= 2) {
                        CellBlock cellBlock(0x00BD);
                        auto *mulRK = cellBlock.as<CellBlock::MulRK>();
                        mulRK->row = uint16_t(r);
                        mulRK->column = uint16_t(c);
                        mulRK->lastColumn = uint16_t(present[end - 1].first);
                        for (size_t k = i; k < end; ++k) {
                            CellBlock::MulRK::XFRK pair;
                            pair.rk = rkOf(present[k].second);
                            mulRK->XFRKs.push_back(pair);
                        }
                        block.cellBlocks.push_back(std::move(cellBlock));
                        // The whole run is written, so i jumps behind it; the other branches
                        // advance by one cell.
                        i = end;
                        continue;
                    }
                    if (firstFits) {
                        CellBlock cellBlock(0x027E);
                        auto *rk = cellBlock.as<CellBlock::RK>();
                        rk->row = uint16_t(r);
                        rk->column = uint16_t(c);
                        rk->value = rkOf(cell);
                        block.cellBlocks.push_back(std::move(cellBlock));
                    } else {
                        // Integers beyond the RK range and doubles an RK value would change.
                        CellBlock cellBlock(0x0203);
                        auto *number = cellBlock.as<CellBlock::Number>();
                        number->row = uint16_t(r);
                        number->column = uint16_t(c);
                        // A double holds every 32-bit integer exactly, so integers that end up
                        // here lose nothing.
                        number->value = cell->GetDouble();
                        block.cellBlocks.push_back(std::move(cellBlock));
                    }
                    ++i;
                    continue;
                }

                // Text: a LABELSST record pointing into the shared string table.
                CellBlock cellBlock(0x00FD);
                auto *label = cellBlock.as<CellBlock::LabelSST>();
                label->row = uint16_t(r);
                label->column = uint16_t(c);
                // Counts every text cell, while distinctCount counts the strings stored. The cells
                // "x", "y", "x" give 3 and 2, with the indexes 0, 1, 0.
                ++sst.useCount;
                if (type == XlsCell::String) {
                    const char *raw = cell->GetString() ? cell->GetString() : "";
                    const std::string_view text(raw);
                    auto found = narrowIndex.find(text);
                    if (found == narrowIndex.end()) {
                        // distinctCount is the place the new string is about to take, so it is
                        // used as the index before it is raised.
                        found = narrowIndex.emplace(text, sst.distinctCount).first;
                        LargeString s;
                        s = raw;
                        sst.strings.push_back(std::move(s));
                        ++sst.distinctCount;
                    }
                    label->sstIndex = found->second;
                } else {
                    // Wide texts have their own map but share distinctCount and the string list,
                    // so an index is unique across both. The same letters held once narrow and
                    // once wide make two entries.
                    const wchar_t *raw = cell->GetWString() ? cell->GetWString() : L"";
                    const std::wstring_view text(raw);
                    auto found = wideIndex.find(text);
                    if (found == wideIndex.end()) {
                        found = wideIndex.emplace(text, sst.distinctCount).first;
                        LargeString s;
                        s = raw;
                        sst.strings.push_back(std::move(s));
                        ++sst.distinctCount;
                    }
                    label->sstIndex = found->second;
                }
                block.cellBlocks.push_back(std::move(cellBlock));
                ++i;
            }
        }
        if (!rowFound) {
            sheet.index.firstUsedRow = 0;
            sheet.dimensions.firstUsedRow = 0;
            // A sheet with rows but no contents still gets one entry per block, 40 rows giving 39
            // / 32 + 1 = 2, and one with no rows gets a single entry.
            sheet.index.dbCellPositions.assign(rows == 0 ? 1 : (rows - 1) / 32 + 1, 0);
        }
        if (!columnFound)
            sheet.dimensions.firstUsedColumn = 0;
    }
}

void XlsWorkbook::AdjustStreamPositions()
{
    AdjustBoundSheetBOFPositions();
    AdjustDBCellPositions();
}

// A sheet starts where the globals and all sheets before it end. With globals of 1000 bytes and a
// first sheet of 300, the positions are 1000 and 1300.
void XlsWorkbook::AdjustBoundSheetBOFPositions()
{
    size_t p = workbook.DataSize();
    for (size_t i = 0; i < workbook.boundSheets.size(); ++i) {
        workbook.boundSheets[i].bofOffset = uint32_t(p);
        if (i < worksheets.size())
            p += worksheets[i].RecordSize();
    }
}

// Walks the stream as Write lays it out, with p as the position reached: BOF, INDEX, DIMENSIONS,
// the row blocks, WINDOW2 and EOF. A record added to the worksheet must be added here at the same
// place, or all later positions are off.
void XlsWorkbook::AdjustDBCellPositions()
{
    size_t p = workbook.DataSize();
    for (Worksheet &sheet : worksheets) {
        p += sheet.bof.RecordSize();
        p += sheet.index.RecordSize();
        p += sheet.dimensions.RecordSize();
        auto &blocks = sheet.cellTable.rowBlocks;
        if (sheet.index.dbCellPositions.size() < blocks.size())
            sheet.index.dbCellPositions.resize(blocks.size(), 0);
        for (size_t j = 0; j < blocks.size(); ++j) {
            RowBlock &block = blocks[j];
            size_t rows = 0;
            size_t cells = 0;
            for (auto &row : block.rows)
                rows += row.RecordSize();
            for (auto &cell : block.cellBlocks)
                cells += cell.RecordSize();
            p += rows + cells;
            // The DBCELL stands behind the ROW and cell records of its block, so p is its position
            // once these are added.
            sheet.index.dbCellPositions[j] = p;
            block.dbCell.RecordSize();
            block.dbCell.firstRowOffset = uint32_t(rows + cells);
            if (block.dbCell.offsets.size() < block.rows.size())
                block.dbCell.offsets.resize(block.rows.size(), 0);
            size_t l = 0;
            // The first offset counts from the end of the first ROW record, so it spans the
            // remaining ROW records at 20 bytes each. Two rows with a 14-byte RK cell each give 40
            // - 20 = 20 for the first row and 14, the size of the first row's cell, for the
            // second.
            size_t u = rows >= 20 ? rows - 20 : 0;
            for (size_t k = 0; k < block.rows.size(); ++k) {
                // Steps over the cells of earlier rows and adds up their sizes; l is never set
                // back, so both lists must be in row order.
                while (l < block.cellBlocks.size() && block.cellBlocks[l].RowIndex() < block.rows[k].rowIndex) {
                    u += block.cellBlocks[l].RecordSize();
                    ++l;
                }
                if (l < block.cellBlocks.size())
                    block.dbCell.offsets[k] = uint16_t(u);
                // From the second row on, the distance counts from the first cell of the row
                // before, which is where l stands now.
                u = 0;
            }
            p += block.dbCell.RecordSize();
        }
        p += sheet.window2.RecordSize();
        p += sheet.eof.RecordSize();
    }
}

// Fills the table that lets a reader find every tenth string of the SST without reading those
// before it. 25 strings need (25 + 9) / 10 = 3 entries, for the strings 0, 10 and 20.
void XlsWorkbook::AdjustExtSSTPositions()
{
    Workbook::ExtSST &ext = workbook.extSST;
    Workbook::SharedStringTable &sst = workbook.sst;
    ext.bucketSize = 10;
    const size_t buckets = (sst.distinctCount + 9) / 10;
    ext.bucketOffsets.assign(buckets, 0);
    ext.bucketStringOffsets.assign(buckets, 0);
    ext.reserved.assign(buckets, 0);
    // The SST starts behind every globals record that precedes it.
    size_t sstAt = Record::WireSize(16) + Record::WireSize(18);
    for (auto &f : workbook.fonts)
        sstAt += f.RecordSize();
    for (auto &x : workbook.XFs)
        sstAt += x.RecordSize();
    for (auto &s : workbook.styles)
        sstAt += s.RecordSize();
    for (auto &b : workbook.boundSheets)
        sstAt += b.RecordSize();
    // Called for its side effect: it brings pieceOffsets, read on the next line, up to date with
    // the strings.
    sst.DataSize();
    const std::vector<size_t> pieces = sst.pieceOffsets;
    // The body opens with two 4-byte counts, so the first string starts at 8. body leaves out
    // record headers; these are added when a stream position is made from it.
    size_t body = 8;
    for (size_t i = 0; i < sst.strings.size(); ++i) {
        // Body position to stream position: one 4-byte header per piece started before it.
        size_t piece = 0;
        while (piece < pieces.size() && pieces[piece] <= body)
            ++piece;
        const size_t pieceStart = piece == 0 ? 0 : pieces[piece - 1];
        if (i % 10 == 0 && i / 10 < buckets) {
            // For string 0 in the first piece this gives sstAt + 4 + 8, and the offset within the
            // record below is 8 + 4 = 12, its header included.
            ext.bucketOffsets[i / 10] = uint32_t(sstAt + 4 + body + 4 * piece);
            ext.bucketStringOffsets[i / 10] = uint16_t(body - pieceStart + 4);
        }
        // Two bytes of length and one of options stand before the characters.
        const size_t size = 3 + sst.strings[i].StringSize();
        size_t end = body + size;
        // A string cut across pieces carries one option byte per piece it enters.
        while (piece < pieces.size() && pieces[piece] < end) {
            ++end;
            ++piece;
        }
        body = end;
    }
}

} // namespace Biff8
