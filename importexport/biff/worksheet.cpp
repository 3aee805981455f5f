/*
 * Reads and writes one worksheet substream, keeping its BOF, index, dimensions, cell table and
 * window settings and stepping over other records. Worksheet::Read looks at the record code and
 * hands runs of rows and cells to CellTable, which splits them into RowBlocks; a RowBlock makes
 * one CellBlock per cell record, and that creates the record class for the code. These reads
 * return the bytes consumed, or 0 on failure, and a 0 is passed up until the whole sheet read
 * fails. Writing goes down the same levels into a buffer that must hold RecordSize() bytes.
 */
#include "biff/worksheet.h"

#include "biff/littleendian.h"

#include <algorithm>
#include <cstring>

namespace Biff8 {

using namespace OleStorage::LittleEndian;

using CellTable = Worksheet::CellTable;
using RowBlock = CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

namespace {
    const uint16_t kEOF = 0x000A;
    const uint16_t kBOF = 0x0809;
    const uint16_t kRow = 0x0208;
    const uint16_t kDBCell = 0x00D7;
    const uint16_t kIndex = 0x020B;
    const uint16_t kDimensions = 0x0200;
    const uint16_t kWindow2 = 0x023E;

    // Reads into a throwaway Record so that a skipped record is measured and checked by the same
    // code as a kept one; 0 means it could not be read.
    size_t skipRecord(const char *p, size_t available)
    {
        Record skipped;
        return skipped.Read(p, available);
    }
} // namespace

// ---------------------------------------------------------------- Index, Dimensions, Window2

Worksheet::Index::Index()
{
    recordCode = kIndex;
    // A new index starts with one zero position, which makes its body 16 + 4 * 1 = 20 bytes.
    // RecordSize() is then called for its effect on bodySize and totalSize.
    dbCellPositions.assign(1, 0);
    RecordSize();
}

size_t Worksheet::Index::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    reserved1 = int32_t(field32(0));
    firstUsedRow = field32(4);
    lastUsedRowPlusOne = field32(8);
    reserved2 = int32_t(field32(12));
    // The positions the body really holds, whatever the row fields promise.
    dbCellPositions.clear();
    // A 28-byte body yields three positions, at offsets 16, 20 and 24; one to three bytes left
    // over at the end are ignored.
    for (size_t at = 16; at + 4 <= data.size(); at += 4)
        dbCellPositions.push_back(field32(at));
    return n;
}

size_t Worksheet::Index::DataSize()
{
    bodySize = 16 + 4 * dbCellPositions.size();
    return bodySize;
}

size_t Worksheet::Index::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t Worksheet::Index::Write(char *p)
{
    // Piece offsets held from an earlier body need not fit the one built below, so they are
    // dropped before data is refilled. The positions are written as stored; a change to the
    // sheet's rows or cells does not update them here.
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set32(0, uint32_t(reserved1));
    set32(4, uint32_t(firstUsedRow));
    set32(8, uint32_t(lastUsedRowPlusOne));
    set32(12, uint32_t(reserved2));
    for (size_t i = 0; i < dbCellPositions.size(); ++i)
        set32(16 + 4 * i, uint32_t(dbCellPositions[i]));
    return Record::Write(p);
}

Worksheet::Dimensions::Dimensions() { setFixedSize(kDimensions, fixedBodySize(*this)); }

size_t Worksheet::Dimensions::Read(const char *p, size_t available)
{
    return readFixed(*this, p, available, kDimensions);
}

size_t Worksheet::Dimensions::Write(char *p) { return writeFixed(*this, p); }

Worksheet::Window2::Window2() { setFixedSize(kWindow2, fixedBodySize(*this)); }

size_t Worksheet::Window2::Read(const char *p, size_t available) { return readFixed(*this, p, available, kWindow2); }

size_t Worksheet::Window2::Write(char *p) { return writeFixed(*this, p); }

// ---------------------------------------------------------------- Row and DBCell

RowBlock::Row::Row() { setFixedSize(kRow, fixedBodySize(*this)); }

size_t RowBlock::Row::Read(const char *p, size_t available) { return readFixed(*this, p, available, kRow); }

size_t RowBlock::Row::Write(char *p) { return writeFixed(*this, p); }

RowBlock::DBCell::DBCell()
{
    recordCode = kDBCell;
    RecordSize();
}

size_t RowBlock::DBCell::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    firstRowOffset = field32(0);
    offsets.clear();
    for (size_t at = 4; at + 2 <= data.size(); at += 2)
        offsets.push_back(field16(at));
    return n;
}

size_t RowBlock::DBCell::DataSize()
{
    bodySize = 4 + 2 * offsets.size();
    return bodySize;
}

size_t RowBlock::DBCell::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

// Stored offsets go out unchanged, so whoever adds, drops or resizes a row or cell in the block
// has to set them anew first.
size_t RowBlock::DBCell::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set32(0, firstRowOffset);
    for (size_t i = 0; i < offsets.size(); ++i)
        set16(4 + 2 * i, offsets[i]);
    return Record::Write(p);
}

// ---------------------------------------------------------------- cell records

bool CellBlock::CellRecord::readPosition()
{
    if (data.size() < 6)
        return false;
    FieldReader reader { *this };
    positionFields(reader);
    return true;
}

void CellBlock::CellRecord::writePosition()
{
    FieldWriter writer { *this };
    positionFields(writer);
}

CellBlock::Blank::Blank() { setFixedSize(0x0201, fixedBodySize(*this)); }

size_t CellBlock::Blank::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x0201); }

size_t CellBlock::Blank::Write(char *p) { return writeFixed(*this, p); }

CellBlock::BoolErr::BoolErr() { setFixedSize(0x0205, fixedBodySize(*this)); }

size_t CellBlock::BoolErr::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x0205); }

size_t CellBlock::BoolErr::Write(char *p) { return writeFixed(*this, p); }

CellBlock::LabelSST::LabelSST() { setFixedSize(0x00FD, fixedBodySize(*this)); }

size_t CellBlock::LabelSST::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x00FD); }

size_t CellBlock::LabelSST::Write(char *p) { return writeFixed(*this, p); }

CellBlock::MulBlank::MulBlank()
{
    recordCode = 0x00BE;
    RecordSize();
}

size_t CellBlock::MulBlank::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n || data.size() < 6)
        return 0;
    row = field16(0);
    column = field16(2);
    // The last column sits in the final two bytes, so it is found from the body length and not
    // from the column range, which is yet to be confirmed.
    lastColumn = field16(data.size() - 2);
    // The column range must match the body: one XF index per column.
    if (lastColumn < column || 6 + 2 * (size_t(lastColumn) - column + 1) != data.size())
        return 0;
    // Columns 3 to 5 need 6 + 2 * 3 = 12 bytes: XF indexes at offsets 4, 6 and 8, and the last
    // column at 10.
    XFs.clear();
    for (size_t k = 0; k <= size_t(lastColumn - column); ++k)
        XFs.push_back(field16(4 + 2 * k));
    xf = XFs.empty() ? 0 : XFs.front();
    return n;
}

size_t CellBlock::MulBlank::DataSize()
{
    bodySize = 6 + 2 * XFs.size();
    return bodySize;
}

size_t CellBlock::MulBlank::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

// lastColumn is written as stored and not derived from XFs. It has to equal column + XFs.size() -
// 1, or Read will refuse the record. DataSize() runs first because bodySize is used below to place
// the last column.
size_t CellBlock::MulBlank::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set16(0, row);
    set16(2, column);
    for (size_t k = 0; k < XFs.size(); ++k)
        set16(4 + 2 * k, XFs[k]);
    set16(bodySize - 2, lastColumn);
    return Record::Write(p);
}

// Works on six packed bytes, the format index and then the RK value, and checks no length;
// MulRK::Read has matched the body size to the column range before it calls this.
void CellBlock::MulRK::XFRK::Read(const char *p)
{
    xf = u16(p);
    rk = i32(p + 2);
}

void CellBlock::MulRK::XFRK::Write(char *p) const
{
    put16(p, xf);
    put32(p + 2, uint32_t(rk));
}

CellBlock::MulRK::MulRK()
{
    recordCode = 0x00BD;
    RecordSize();
}

size_t CellBlock::MulRK::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n || data.size() < 6)
        return 0;
    row = field16(0);
    column = field16(2);
    lastColumn = field16(data.size() - 2);
    if (lastColumn < column || 6 + 6 * (size_t(lastColumn) - column + 1) != data.size())
        return 0;
    // Columns 2 to 3 need 6 + 6 * 2 = 18 bytes, with entries at offsets 4 and 10 and the last
    // column at 16. The check above leaves at least one entry, so front() below is valid.
    XFRKs.assign(size_t(lastColumn - column) + 1, XFRK());
    for (size_t k = 0; k < XFRKs.size(); ++k)
        XFRKs[k].Read(data.data() + 4 + 6 * k);
    xf = XFRKs.front().xf;
    return n;
}

size_t CellBlock::MulRK::DataSize()
{
    bodySize = 6 + 6 * XFRKs.size();
    return bodySize;
}

size_t CellBlock::MulRK::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t CellBlock::MulRK::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set16(0, row);
    set16(2, column);
    for (size_t k = 0; k < XFRKs.size(); ++k)
        XFRKs[k].Write(data.data() + 4 + 6 * k);
    set16(bodySize - 2, lastColumn);
    return Record::Write(p);
}

CellBlock::Number::Number() { setFixedSize(0x0203, fixedBodySize(*this)); }

size_t CellBlock::Number::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x0203); }

size_t CellBlock::Number::Write(char *p) { return writeFixed(*this, p); }

CellBlock::RK::RK() { setFixedSize(0x027E, fixedBodySize(*this)); }

size_t CellBlock::RK::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x027E); }

size_t CellBlock::RK::Write(char *p) { return writeFixed(*this, p); }

CellBlock::Formula::Formula()
{
    recordCode = 0x0006;
    RecordSize();
}

// Takes in up to three records as one cell: the formula, one companion that may follow it, and a
// text result. They are consumed here because the followers' codes are not cell codes;
// RowBlock::Read would step over them and they would be lost on writing.
size_t CellBlock::Formula::Read(const char *p, size_t available)
{
    size_t n = Record::Read(p, available);
    if (!n || !readPosition() || data.size() < 18)
        return 0;
    std::memcpy(result, data.data() + 6, 8);
    options = Record::field16(14);
    heldField = Record::field16(16);
    tokens.assign(data.begin() + 18, data.end());
    // -1 stands for no companion. Write and RecordSize pick the companion by this code alone, so
    // it is set only after the companion was read.
    follower = -1;
    const uint16_t next = PeekCode(p + n, available - n);
    Record *companion = nullptr;
    if (next == 0x0036)
        companion = &table;
    else if (next == 0x00BC)
        companion = &shrFmla;
    else if (next == 0x0221)
        companion = &array;
    else if (next == 0x04BC)
        companion = &shrFmla1;
    if (companion) {
        const size_t m = companion->Read(p + n, available - n);
        if (!m)
            return 0;
        follower = next;
        n += m;
    }
    if (PeekCode(p + n, available - n) == 0x0207) {
        // Only the size of the text result matters; its body is kept raw.
        const size_t m = string.Read(p + n, available - n);
        if (!m)
            return 0;
        n += m;
    }
    return n;
}

size_t CellBlock::Formula::DataSize()
{
    bodySize = 18 + tokens.size();
    return bodySize;
}

// Has to count the same records that Write puts out, under the same conditions: the companion
// chosen by follower, and the string when its bodySize is above 0. A 40-byte formula body with
// neither gives just WireSize(40).
size_t CellBlock::Formula::RecordSize()
{
    size_t size = WireSize(DataSize());
    if (follower == 0x0036)
        size += WireSize(table.bodySize);
    else if (follower == 0x00BC)
        size += WireSize(shrFmla.bodySize);
    else if (follower == 0x0221)
        size += WireSize(array.bodySize);
    else if (follower == 0x04BC)
        size += WireSize(shrFmla1.bodySize);
    if (string.bodySize > 0)
        size += WireSize(string.bodySize);
    totalSize = size;
    return size;
}

size_t CellBlock::Formula::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    writePosition();
    std::memcpy(data.data() + 6, result, 8);
    set16(14, options);
    set16(16, heldField);
    std::copy(tokens.begin(), tokens.end(), data.begin() + 18);
    // The order is formula, companion, string, as Read looks for them; with the string in front,
    // the companion would go unrecognised.
    size_t out = Record::Write(p);
    Record *companion = nullptr;
    if (follower == 0x0036)
        companion = &table;
    else if (follower == 0x00BC)
        companion = &shrFmla;
    else if (follower == 0x0221)
        companion = &array;
    else if (follower == 0x04BC)
        companion = &shrFmla1;
    if (companion) {
        companion->pieceOffsets.clear();
        out += companion->Write(p + out);
    }
    if (string.bodySize > 0) {
        string.pieceOffsets.clear();
        out += string.Write(p + out);
    }
    return out;
}

// ---------------------------------------------------------------- CellBlock

bool CellBlock::IsCellCode(uint16_t code)
{
    // These codes must match the ones the CellBlock constructor handles. A code listed here but
    // not there would leave record empty, and CellBlock::Read would then return 0 and fail the
    // whole sheet.
    switch (code) {
    case 0x0006:
    case 0x00BD:
    case 0x00BE:
    case 0x00FD:
    case 0x0201:
    case 0x0203:
    case 0x0205:
    case 0x027E:
        return true;
    default:
        return false;
    }
}

CellBlock::CellBlock(uint16_t code)
    : identifier(code)
{
    switch (code) {
    case 0x0006:
        record.reset(new Formula);
        break;
    case 0x00BD:
        record.reset(new MulRK);
        break;
    case 0x00BE:
        record.reset(new MulBlank);
        break;
    case 0x00FD:
        record.reset(new LabelSST);
        break;
    case 0x0201:
        record.reset(new Blank);
        break;
    case 0x0203:
        record.reset(new Number);
        break;
    case 0x0205:
        record.reset(new BoolErr);
        break;
    case 0x027E:
        record.reset(new RK);
        break;
    default:
        identifier = 0;
        break;
    }
}

// Replaces whatever the block held with a fresh record for the code found, so nothing from an
// earlier read carries over, such as a formula's string. Gives 0 for a code that is not a cell.
size_t CellBlock::Read(const char *p, size_t available)
{
    *this = CellBlock(Record::PeekCode(p, available));
    if (!record)
        return 0;
    return record->Read(p, available);
}

size_t CellBlock::Write(char *p) { return record ? record->Write(p) : 0; }

size_t CellBlock::DataSize() { return record ? record->DataSize() : 0; }

size_t CellBlock::RecordSize() { return record ? record->RecordSize() : 0; }

size_t CellBlock::RowIndex() const { return record ? record->row : 0; }

// For MulRK and MulBlank this is the first column of the run; lastColumn in the record gives its
// end.
size_t CellBlock::ColIndex() const { return record ? record->column : 0; }

// ---------------------------------------------------------------- RowBlock and CellTable

size_t RowBlock::Read(const char *p, size_t available)
{
    size_t offset = 0;
    while (offset + 4 <= available) {
        const char *at = p + offset;
        const size_t left = available - offset;
        const uint16_t code = Record::PeekCode(at, left);
        size_t n = 0;
        if (code == kDBCell) {
            // DBCELL closes the block and belongs to it, so its length is included. The end codes
            // below are left unread for Worksheet::Read, which needs to see them.
            n = dbCell.Read(at, left);
            return n ? offset + n : 0;
        }
        // A block without its DBCELL ends where the sheet's closing records begin.
        if (code == kEOF || code == kBOF || code == kWindow2)
            break;
        if (CellBlock::IsCellCode(code)) {
            // Room grows with the cells present, never from a count the file claims; it
            // grows geometrically, as a sheet without DBCELL records (LibreOffice writes
            // none) is one block of every cell, and fixed steps would copy it over and
            // over.
            cellBlocks.emplace_back();
            n = cellBlocks.back().Read(at, left);
        } else if (code == kRow) {
            rows.emplace_back();
            n = rows.back().Read(at, left);
        } else {
            n = skipRecord(at, left);
        }
        if (!n)
            return 0;
        offset += n;
    }
    return offset;
}

// Rows go first, then cells, even if they were mixed when read. A DBCELL is written and counted
// even when the block was read without one, so the output can be longer than the input.
size_t RowBlock::Write(char *p)
{
    size_t out = 0;
    for (Row &r : rows)
        out += r.Write(p + out);
    for (CellBlock &c : cellBlocks)
        out += c.Write(p + out);
    out += dbCell.Write(p + out);
    return out;
}

size_t RowBlock::RecordSize()
{
    size_t size = 0;
    for (Row &r : rows)
        size += r.RecordSize();
    for (CellBlock &c : cellBlocks)
        size += c.RecordSize();
    size += dbCell.RecordSize();
    return size;
}

size_t RowBlock::DataSize() { return RecordSize(); }

// Appends to rowBlocks and does not clear it: a record between two blocks that is neither row nor
// cell ends this call, and Worksheet::Read comes back here for the next block of the same sheet.
size_t CellTable::Read(const char *p, size_t available)
{
    size_t offset = 0;
    while (offset + 4 <= available) {
        const uint16_t code = Record::PeekCode(p + offset, available - offset);
        if (code != kRow && !CellBlock::IsCellCode(code))
            break;
        rowBlocks.emplace_back();
        // The block starts at a row or cell code, so it consumes at least that record or fails;
        // the loop cannot stand still.
        const size_t n = rowBlocks.back().Read(p + offset, available - offset);
        if (!n)
            return 0;
        offset += n;
    }
    return offset;
}

size_t CellTable::Write(char *p)
{
    size_t out = 0;
    for (RowBlock &b : rowBlocks)
        out += b.Write(p + out);
    return out;
}

size_t CellTable::RecordSize()
{
    size_t size = 0;
    for (RowBlock &b : rowBlocks)
        size += b.RecordSize();
    return size;
}

size_t CellTable::DataSize() { return RecordSize(); }

// ---------------------------------------------------------------- Worksheet

Worksheet::Worksheet()
{
    bof.version = 0x0600;
    bof.type = 0x0010;
    bof.buildNumber = 6560;
    bof.buildYearNumber = 1997;
    bof.historyFlags = 0xC0C9;
    bof.lowestVersion = 0x0306;
}

size_t Worksheet::Read(const char *p, size_t available)
{
    // Cleared first so that a failed read or a stream cut short does not keep the flag from an
    // earlier one.
    ended = false;
    size_t offset = bof.Read(p, available);
    if (!offset)
        return 0;
    while (offset + 4 <= available) {
        const char *at = p + offset;
        const size_t left = available - offset;
        const uint16_t code = Record::PeekCode(at, left);
        size_t n = 0;
        switch (code) {
        case kEOF:
            n = skipRecord(at, left);
            ended = n != 0;
            return n ? offset + n : 0;
        case kBOF: {
            // A substream inside the sheet (an embedded chart): read over up to its own EOF.
            size_t depth = 0;
            size_t inner = 0;
            // The first code is BOF, so depth rises to 1 before an EOF can lower it. For BOF, BOF,
            // EOF, EOF it runs 1, 2, 1, 0 and the loop ends. Without this, the inner EOF would be
            // taken for the sheet's own and cut the read short.
            do {
                const uint16_t c = Record::PeekCode(at + inner, left - inner);
                const size_t m = skipRecord(at + inner, left - inner);
                if (!m)
                    return 0;
                if (c == kBOF)
                    ++depth;
                else if (c == kEOF)
                    --depth;
                inner += m;
            } while (depth > 0 && inner + 4 <= left);
            n = inner;
            break;
        }
        case kIndex:
            n = index.Read(at, left);
            break;
        case kDimensions:
            n = dimensions.Read(at, left);
            break;
        case kWindow2:
            n = window2.Read(at, left);
            break;
        default:
            if (code == kRow || CellBlock::IsCellCode(code))
                n = cellTable.Read(at, left);
            else
                n = skipRecord(at, left);
            break;
        }
        if (!n)
            return 0;
        offset += n;
    }
    // The stream ended without the sheet's EOF: what was read stands.
    return offset;
}

// Puts out the kept parts in a fixed order, not the order they were read in. RecordSize adds up
// the same six parts, so a part added to one has to be added to both.
size_t Worksheet::Write(char *p)
{
    size_t out = 0;
    out += bof.Write(p + out);
    out += index.Write(p + out);
    out += dimensions.Write(p + out);
    out += cellTable.Write(p + out);
    out += window2.Write(p + out);
    out += eof.Write(p + out);
    return out;
}

size_t Worksheet::RecordSize()
{
    return bof.RecordSize() + index.RecordSize() + dimensions.RecordSize() + cellTable.RecordSize()
        + window2.RecordSize() + eof.RecordSize();
}

size_t Worksheet::DataSize() { return RecordSize(); }

} // namespace Biff8
