/*
 * Models the records of one BIFF8 worksheet substream as structs that are read from bytes, changed
 * in memory and written back. A Worksheet holds its records by value; its cells sit in a CellTable
 * of RowBlocks, each with its ROW records, its cell records and the DBCELL that locates them.
 * Reading takes a pointer and the number of bytes left, while writing takes a bare pointer, so the
 * caller sizes the buffer beforehand with DataSize or RecordSize. INDEX and DBCELL hold positions
 * that depend on the sizes of other records, so XlsWorkbook fills them in once the cells are final
 * and before Write.
 */
#ifndef BIFF8_WORKSHEET_H
#define BIFF8_WORKSHEET_H

#include "biff/record.h"
#include "tlimportexport_export.h"

#include <memory>
#include <vector>

namespace Biff8 {

// The records of one worksheet substream that this system keeps: BOF, INDEX,
// DIMENSIONS, the cells in row blocks, WINDOW2 and EOF. Everything else in the
// substream is read over and not written back.
class TLIMPORTEXPORT_EXPORT Worksheet
{
public:
    // The list of positions gives this record a variable length, hence its own DataSize and
    // RecordSize, which Dimensions and Window2 do without.
    class TLIMPORTEXPORT_EXPORT Index : public Record
    {
    public:
        Index();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;

        int32_t reserved1 = 0;
        size_t firstUsedRow = 0;
        size_t lastUsedRowPlusOne = 0;
        int32_t reserved2 = 0;
        // Stream position of the DBCELL record of each row block, in block order. The list needs
        // its final length before any position is worked out: it is part of the size of this
        // record, which stands in front of the cells.
        std::vector<size_t> dbCellPositions;
    };

    class TLIMPORTEXPORT_EXPORT Dimensions : public Record
    {
    public:
        Dimensions();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        // The order of these calls is the byte layout of the record, 4 + 4 + 2 + 2 + 2 = 14 bytes,
        // so moving a line changes the file format.
        template <typename Walk> void fields(Walk &walk)
        {
            walk.u32(firstUsedRow);
            walk.u32(lastUsedRowPlusOne);
            walk.u16(firstUsedColumn);
            walk.u16(lastUsedColumnPlusOne);
            walk.u16(reserved);
        }

        // Rows are size_t in memory but four bytes wide in the record.
        size_t firstUsedRow = 0;
        // Exclusive bound: with rows 0 to 9 in use it is 10, and an empty sheet has 0 in both
        // fields.
        size_t lastUsedRowPlusOne = 0;
        uint16_t firstUsedColumn = 0;
        uint16_t lastUsedColumnPlusOne = 0;
        uint16_t reserved = 0;
    };

    class TLIMPORTEXPORT_EXPORT Window2 : public Record
    {
    public:
        Window2();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        // Seven two-byte fields and one of four bytes, 18 bytes in all, in the order they stand in
        // the record.
        template <typename Walk> void fields(Walk &walk)
        {
            walk.u16(options);
            walk.u16(firstVisibleRow);
            walk.u16(firstVisibleColumn);
            walk.u16(gridLineColourIndex);
            walk.u16(reserved1);
            walk.u16(pageBreakMagnification);
            walk.u16(normalMagnification);
            walk.u32(reserved2);
        }

        // The default has bit 0x0200, the selected tab, set. XlsWorkbook clears it on every sheet
        // but the first when it rebuilds the records, which turns 0x06B6 into 0x04B6.
        uint16_t options = 0x06B6;
        uint16_t firstVisibleRow = 0;
        uint16_t firstVisibleColumn = 0;
        uint16_t gridLineColourIndex = 64;
        uint16_t reserved1 = 0;
        uint16_t pageBreakMagnification = 0;
        uint16_t normalMagnification = 0;
        uint32_t reserved2 = 0;
    };

    // Not a Record, since it has no code or header of its own: it stands for the run of row blocks
    // between DIMENSIONS and WINDOW2. XlsWorkbook puts 32 rows in a block, so row 40 belongs to
    // rowBlocks[1].
    class TLIMPORTEXPORT_EXPORT CellTable
    {
    public:
        class TLIMPORTEXPORT_EXPORT RowBlock
        {
        public:
            class TLIMPORTEXPORT_EXPORT Row : public Record
            {
            public:
                Row();
                size_t Read(const char *p, size_t available) override;
                size_t Write(char *p) override;
                // Six two-byte fields and one of four bytes make 16 bytes, 20 with the record
                // header. AdjustDBCellPositions counts on those 20 bytes, so a field added here
                // has to be followed there.
                template <typename Walk> void fields(Walk &walk)
                {
                    walk.u16(rowIndex);
                    walk.u16(firstCellColumn);
                    walk.u16(lastCellColumnPlusOne);
                    walk.u16(height);
                    walk.u16(reserved1);
                    walk.u16(reserved2);
                    walk.u32(flags);
                }

                uint16_t rowIndex = 0;
                uint16_t firstCellColumn = 0;
                // Exclusive bound; XlsWorkbook sets it to the width of the whole sheet, not to the
                // last filled cell of this row.
                uint16_t lastCellColumnPlusOne = 0;
                uint16_t height = 0x00FF;
                uint16_t reserved1 = 0;
                uint16_t reserved2 = 0;
                uint32_t flags = 0;
            };

            class TLIMPORTEXPORT_EXPORT DBCell : public Record
            {
            public:
                DBCell();
                size_t Read(const char *p, size_t available) override;
                size_t Write(char *p) override;
                size_t DataSize() override;
                size_t RecordSize() override;

                // Distance in bytes from the start of this DBCELL back to the first ROW record of
                // its block, which is the size of all the ROW and cell records between them.
                uint32_t firstRowOffset = 0;
                // One entry per ROW record of the block, in the same order. The first counts from
                // the end of the first ROW record to that row's first cell, the later ones from
                // the first cell of the row before.
                std::vector<uint16_t> offsets;
            };

            // One cell record of any of the eight kinds a row block holds.
            class TLIMPORTEXPORT_EXPORT CellBlock
            {
            public:
                // Row, column and XF index shared by the cell records.
                class TLIMPORTEXPORT_EXPORT CellRecord : public Record
                {
                public:
                    uint16_t row = 0;
                    uint16_t column = 0;
                    uint16_t xf = 0;

                protected:
                    // The cell records with a fields template call this first, because row, column
                    // and XF index open the body of each of them. It accounts for 6 bytes: Blank
                    // ends there, Number adds 8 and reaches 14.
                    template <typename Walk> void positionFields(Walk &walk)
                    {
                        walk.u16(row);
                        walk.u16(column);
                        walk.u16(xf);
                    }
                    bool readPosition();
                    void writePosition();
                };

                class TLIMPORTEXPORT_EXPORT Blank : public CellRecord
                {
                public:
                    Blank();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    template <typename Walk> void fields(Walk &walk) { positionFields(walk); }
                };

                class TLIMPORTEXPORT_EXPORT BoolErr : public CellRecord
                {
                public:
                    BoolErr();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    template <typename Walk> void fields(Walk &walk)
                    {
                        positionFields(walk);
                        walk.u8(value);
                        walk.u8(error);
                    }

                    // In BIFF8 this is a truth value while error is 0, and an error code when
                    // error is 1.
                    uint8_t value = 0;
                    uint8_t error = 0;
                };

                class TLIMPORTEXPORT_EXPORT LabelSST : public CellRecord
                {
                public:
                    LabelSST();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    template <typename Walk> void fields(Walk &walk)
                    {
                        positionFields(walk);
                        walk.u32(sstIndex);
                    }

                    // Place of the text in the workbook's shared string table, counted from 0. It
                    // must stay below the number of strings there; XlsWorkbook::Read reports a
                    // stream that breaks this as damaged.
                    uint32_t sstIndex = 0;
                };

                class TLIMPORTEXPORT_EXPORT MulBlank : public CellRecord
                {
                public:
                    MulBlank();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    size_t DataSize() override;
                    size_t RecordSize() override;

                    // Inclusive, unlike the PlusOne fields: a record from column 2 to lastColumn 5
                    // covers four cells and so needs four entries in XFs.
                    uint16_t lastColumn = 0;
                    std::vector<uint16_t> XFs;
                };

                class TLIMPORTEXPORT_EXPORT MulRK : public CellRecord
                {
                public:
                    // One cell of a MULRK record: XF index and RK value without row, column or
                    // header, since the column follows from the place in XFRKs.
                    class TLIMPORTEXPORT_EXPORT XFRK
                    {
                    public:
                        void Read(const char *p);
                        void Write(char *p) const;
                        uint16_t xf = 0;
                        int32_t rk = 0;
                    };

                    MulRK();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    size_t DataSize() override;
                    size_t RecordSize() override;

                    // Inclusive last column. XFRKs has one entry for each column from column to
                    // lastColumn, so the list and this field change together.
                    uint16_t lastColumn = 0;
                    std::vector<XFRK> XFRKs;
                };

                class TLIMPORTEXPORT_EXPORT Number : public CellRecord
                {
                public:
                    Number();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    template <typename Walk> void fields(Walk &walk)
                    {
                        positionFields(walk);
                        walk.f64(value);
                    }

                    double value = 0;
                };

                class TLIMPORTEXPORT_EXPORT RK : public CellRecord
                {
                public:
                    RK();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    template <typename Walk> void fields(Walk &walk)
                    {
                        positionFields(walk);
                        walk.u32(value);
                    }

                    // The number in packed RK form, not the number itself; GetRKValueFromInteger
                    // and GetRKValueFromDouble produce it.
                    int32_t value = 0;
                };

                class TLIMPORTEXPORT_EXPORT Formula : public CellRecord
                {
                public:
                    // The records that may follow a FORMULA record; kept as raw bodies.
                    class TLIMPORTEXPORT_EXPORT Array : public Record
                    {
                    public:
                        Array() { recordCode = 0x0221; }
                    };
                    class TLIMPORTEXPORT_EXPORT ShrFmla : public Record
                    {
                    public:
                        ShrFmla() { recordCode = 0x00BC; }
                    };
                    class TLIMPORTEXPORT_EXPORT ShrFmla1 : public Record
                    {
                    public:
                        ShrFmla1() { recordCode = 0x04BC; }
                    };
                    class TLIMPORTEXPORT_EXPORT Table : public Record
                    {
                    public:
                        Table() { recordCode = 0x0036; }
                    };
                    class TLIMPORTEXPORT_EXPORT String : public Record
                    {
                    public:
                        String() { recordCode = 0x0207; }
                    };

                    Formula();
                    size_t Read(const char *p, size_t available) override;
                    size_t Write(char *p) override;
                    size_t DataSize() override;
                    size_t RecordSize() override;

                    // Kept as raw bytes because BIFF8 stores either a double here or a marker for
                    // another kind of result, such as a text that stands in a STRING record behind
                    // the formula.
                    char result[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
                    uint16_t options = 0;
                    uint16_t heldField = 0;
                    // The formula as unparsed bytes. Their number varies, so Formula overrides
                    // DataSize and RecordSize like the other records that hold a list.
                    std::vector<char> tokens;
                    int follower = -1;
                    Array array;
                    ShrFmla shrFmla;
                    ShrFmla1 shrFmla1;
                    Table table;
                    String string;
                };

                static bool IsCellCode(uint16_t code);

                CellBlock() = default;
                // Takes a record code and makes the matching record: 0x00BD gives a MulRK, 0x027E
                // an RK, 0x0203 a Number and 0x00FD a LabelSST. A default-made block has no record
                // yet.
                explicit CellBlock(uint16_t code);
                // The unique_ptr makes a block movable but not copyable, so filling a list takes
                // std::move, and a moved-from block has lost its record.
                CellBlock(CellBlock &&) noexcept = default;
                CellBlock &operator=(CellBlock &&) noexcept = default;

                size_t Read(const char *p, size_t available);
                size_t Write(char *p);
                size_t DataSize();
                size_t RecordSize();
                size_t RowIndex() const;
                size_t ColIndex() const;

                uint16_t identifier = 0;
                // The one record the block holds, of the kind its identifier names.
                std::unique_ptr<CellRecord> record;

                // The cast is unchecked: compare identifier with the code of T before calling this
                // on a block that was read from a file.
                template <typename T> T *as() const { return static_cast<T *>(record.get()); }
            };

            size_t Read(const char *p, size_t available);
            size_t Write(char *p);
            size_t DataSize();
            size_t RecordSize();

            std::vector<Row> rows;
            // Ordered by row, in the order of rows; AdjustDBCellPositions goes through both lists
            // once, side by side, and relies on it.
            std::vector<CellBlock> cellBlocks;
            DBCell dbCell;
        };

        size_t Read(const char *p, size_t available);
        size_t Write(char *p);
        size_t DataSize();
        size_t RecordSize();

        std::vector<RowBlock> rowBlocks;
    };

    Worksheet();

    // Reads the substream whose BOF starts at p; its length up to and including its
    // EOF, or 0 when a record runs past the available bytes.
    size_t Read(const char *p, size_t available);
    // Needs room for RecordSize() bytes at p and returns the number written, which XlsWorkbook
    // uses to place the next sheet.
    size_t Write(char *p);
    size_t DataSize();
    size_t RecordSize();

    BOF bof;
    Index index;
    Dimensions dimensions;
    CellTable cellTable;
    Window2 window2;
    BiffEOF eof;
    // Whether the last Read met the substream's EOF: a stream that ends before it lost
    // its tail.
    bool ended = false;
};

} // namespace Biff8

#endif
