/*
 * Builds BIFF8 workbook streams byte by byte, or fills workbooks through the cell interface, and
 * checks that XlsWorkbook carries values correctly between the two forms. On the reading side a
 * test calls Read and then UpdateXlsWorksheets, which turns the records into cell grids. On the
 * writing side UpdateWorksheets turns grids into records, after which a test inspects them
 * directly or has them positioned and written to a buffer. The tests share no workbook, so they
 * can run in any order. The one piece of global state is a running count of heap bytes, which the
 * last test samples before and after its work.
 */
#include "biff/compoundfile.h"
#include "biff/xlsworkbook.h"
#include "biffstreams.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

// Every byte this program asks of the heap, so that a test can tell a reader whose work
// grows with its input from one that copies what it has read over and over.
static std::atomic<size_t> s_heapBytesAsked { 0 };

// Replaces the global allocator for the whole test binary, so allocations made through new in the
// linked reader code count too. Direct malloc calls do not pass through here. The count is a
// running total of requests: freeing subtracts nothing, so a buffer copied and released many times
// still shows up in full.
void *operator new(size_t size)
{
    // The size is added before malloc is tried, so a failed request counts as well.
    s_heapBytesAsked += size;
    // A request for zero bytes must still yield a non-null pointer, while malloc(0) may return
    // null, which would be taken for exhaustion here. One byte is asked for instead.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void *p) noexcept { std::free(p); }

void operator delete(void *p, size_t) noexcept { std::free(p); }

using namespace Biff8;
using namespace BiffStreams;
using OleStorage::LittleEndian::u16;
using OleStorage::LittleEndian::u32;
using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

namespace {

// A workbook stream: globals with one BOUNDSHEET per name and the given SST body,
// then one worksheet substream per sheet body (records between BOF and EOF).
QByteArray workbookStream(const QList<QByteArray> &names, const QByteArray &sstBody, const QList<QByteArray> &sheets)
{
    // Sheet bodies are paired with names by order alone: the position field of each BOUNDSHEET
    // stays zero, and so do the visibility and type bytes, which marks a visible worksheet. The
    // name length occupies one byte, so a name must stay below 256 characters. The zero byte
    // before the name says that its characters are one byte wide.
    Stream globals;
    globals.bof(5);
    for (const QByteArray &name : names)
        globals.add(
            0x0085, le32(0) + QByteArray(2, '\0') + QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name);
    // An empty body leaves the SST record out altogether, for sheets that hold no strings.
    if (!sstBody.isEmpty())
        globals.add(0x00FC, sstBody);
    globals.eof();
    QByteArray stream = globals.bytes;
    for (const QByteArray &sheet : sheets) {
        Stream s;
        s.bof(0x10);
        s.bytes += sheet;
        s.eof();
        stream += s.bytes;
    }
    return stream;
}

// Body of an SST record: total and distinct counts, both set to the list's length, then each
// string as a 16-bit length, a zero flag byte for one-byte characters, and its bytes. { "text", ""
// } gives 8 + 7 + 3 = 18 bytes.
QByteArray sstOf(const QList<QByteArray> &strings)
{
    QByteArray body = le32(strings.size()) + le32(strings.size());
    for (const QByteArray &s : strings)
        body += le16(s.size()) + QByteArray(1, '\0') + s;
    return body;
}

// The six bytes that open a single-cell record: row, column and a format index of 0. The caller
// appends the value, such as four bytes for an RK.
QByteArray cell(uint16_t row, uint16_t col) { return le16(row) + le16(col) + le16(0); }

// The order matters: the records must be built from the grids before positions are assigned to
// them, and the buffer is sized from those finished records. Write receives no length, so
// StreamSize has to cover everything it emits.
QByteArray savedStream(XlsWorkbook &book)
{
    book.UpdateWorksheets();
    book.AdjustStreamPositions();
    QByteArray stream(int(book.StreamSize()), '\0');
    book.Write(stream.data());
    return stream;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. QVERIFY and QCOMPARE return from the slot on failure, so later checks in
// it are skipped.
class TestXlsWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void gridLimits();
    void cellValues();
    void print();
    void loadedCells();
    void gridFromCellsPresent();
    void writtenNumberRecords_data();
    void writtenNumberRecords();
    void sharedStrings();
    void rowBlocksAndPositions();
    void emptySheet();
    void chartBetweenSheets();
    void damagedStreams_data();
    void damagedStreams();
    void everyCutOfAStream();
    void sheetAsOneBlock();
};

void TestXlsWorksheet::gridLimits()
{
    XlsWorkbook book;
    book.New(1);
    // The cast picks the overload taking an index. A bare 0 could also convert to a null name
    // pointer, as GetWorksheet accepts a sheet name too.
    XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
    // Asking for a cell enlarges the grid to include it: (0, 5) makes one row of six columns. The
    // later (3, 2) adds rows but keeps the six columns, so growth in one direction does not shrink
    // the other.
    QVERIFY(sheet->Cell(0, 5));
    QCOMPARE(sheet->GetTotalRows(), size_t(1));
    QCOMPARE(sheet->GetTotalCols(), size_t(6));
    QVERIFY(sheet->Cell(3, 2));
    QCOMPARE(sheet->GetTotalRows(), size_t(4));
    QCOMPARE(sheet->GetTotalCols(), size_t(6));
    // Rows run from 0 to 65535 and columns from 0 to 255. A request just beyond either limit
    // yields null and must leave the grid's size as it was.
    QVERIFY(!sheet->Cell(65536, 0));
    QVERIFY(!sheet->Cell(0, 256));
    QCOMPARE(sheet->GetTotalRows(), size_t(4));
    QVERIFY(sheet->Cell(65535, 255));
    QCOMPARE(sheet->GetTotalRows(), size_t(65536));
    QCOMPARE(sheet->GetTotalCols(), size_t(256));
    QVERIFY(sheet->EraseCell(65535, 255));
    QVERIFY(!sheet->EraseCell(65536, 0));
}

void TestXlsWorksheet::cellValues()
{
    XlsCell cell;
    QCOMPARE(cell.Type(), int(XlsCell::Undefined));
    int i = 42;
    // A failed Get must leave the caller's variable untouched, hence the check that i is still 42.
    QVERIFY(!cell.Get(i));
    QCOMPARE(i, 42);
    cell.SetDouble(-2.7);
    // Conversion to an integer drops the fraction towards zero: -2.7 becomes -2, not -3.
    QCOMPARE(cell.GetInteger(), -2);
    cell.SetInteger(7);
    QCOMPARE(cell.GetDouble(), 7.0);
    cell.SetWString(L"abc");
    QCOMPARE(cell.GetStringLength(), size_t(3));
    // Narrow and wide text are separate cell types. The getter for the other kind returns null
    // instead of converting.
    QVERIFY(!cell.GetString());
    QVERIFY(!cell.Get(i));
    // Storing an empty string, wide or narrow, clears the cell to Undefined, so there is no string
    // cell of length zero.
    cell.SetWString(L"");
    QCOMPARE(cell.Type(), int(XlsCell::Undefined));
    cell.SetString("xy");
    QVERIFY(!cell.GetWString());
    QCOMPARE(cell.GetStringLength(), size_t(2));
    char text[8];
    QVERIFY(cell.Get(text));
    QCOMPARE(QByteArray(text), QByteArray("xy"));
    cell.SetString("");
    QCOMPARE(cell.Type(), int(XlsCell::Undefined));
    cell.SetDouble(1e12);
    // A double outside the 32-bit range is clamped to the nearest limit, because converting it
    // directly would be undefined behaviour in C++.
    QCOMPARE(cell.GetInteger(), INT32_MAX);
}

void TestXlsWorksheet::print()
{
    XlsWorkbook book;
    book.New(1);
    XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
    sheet->Cell(0, 0)->SetString("say \"hi\"");
    sheet->Cell(0, 1)->SetDouble(1.0 / 3.0);
    sheet->Cell(0, 2)->SetInteger(-4);
    sheet->Cell(1, 0)->SetWString(L"wide");
    sheet->Cell(1, 1)->SetInteger(5);
    std::ostringstream quoted;
    // With a quote character, text is enclosed in it and quotes inside are doubled, while numbers
    // stay bare. Wide text prints as an empty field here, so the second line starts with the
    // separator. Its unused third cell still gets a field, giving ";5;".
    sheet->Print(quoted, ';', '"');
    QCOMPARE(QString::fromStdString(quoted.str()), QStringLiteral("\"say \"\"hi\"\"\";0.333333333333333;-4\n;5;\n"));
    std::ostringstream plain;
    // A quote character of 0 turns off both the enclosing and the doubling.
    sheet->Print(plain, ',', 0);
    QCOMPARE(QString::fromStdString(plain.str()), QStringLiteral("say \"hi\",0.333333333333333,-4\n,5,\n"));
    std::ostringstream one;
    // Streaming a single cell does write wide text, unlike Print.
    one << *sheet->Cell(1, 0);
    QCOMPARE(QString::fromStdString(one.str()), QStringLiteral("wide"));
}

void TestXlsWorksheet::loadedCells()
{
    // One record for each way a cell can arrive. In an RK value bit 0 means divide by 100, bit 1
    // means integer, and the rest is the number: 150 * 4 + 3 is 150 / 100 = 1.5, and 22 is 5.
    // Without bit 1 the remaining bits are the top of a double: 0x406F4001 is 250 / 100 = 2.5. The
    // BOOLERR at (0, 0) holds the value true; the one at (0, 1) has its error flag set.
    const QByteArray sheet = le32(0) /* placeholder */.left(0)
        + Stream()
              .add(0x0200, le32(0) + le32(40001) + le16(0) + le16(8) + le16(0))
              .add(0x0205, cell(0, 0) + QByteArray(1, '\x01') + QByteArray(1, '\0'))
              .add(0x0205, cell(0, 1) + QByteArray(1, '\x07') + QByteArray(1, '\x01'))
              .add(0x0203, cell(40000, 2) + le64(-12.25))
              .add(0x027E, cell(1, 0) + le32(150 * 4 + 3))
              .add(0x027E, cell(1, 1) + le32(300 * 4 + 3))
              .add(0x00FD, cell(2, 0) + le32(0))
              .add(0x00FD, cell(2, 1) + le32(1))
              .add(0x00FD, cell(2, 2) + le32(99))
              .add(0x0201, cell(3, 0))
              .add(0x00BE, le16(3) + le16(1) + le16(0) + le16(0) + le16(2))
              .add(0x00BD, le16(4) + le16(3) + le16(0) + le32(22) + le16(0) + le32(0x406F4001) + le16(4))
              .bytes;
    const QByteArray stream = workbookStream({ "One" }, sstOf({ "text", "" }), { sheet });
    XlsWorkbook book;
    bool ok = true;
    // ok begins as true so that the read has to clear it. The whole stream is still consumed, and
    // the valid cells around the bad one remain usable.
    QCOMPARE(book.Read(stream.constData(), size_t(stream.size()), &ok), size_t(stream.size()));
    // The string of index 99 is not in the table of two: read whole, the stream is damaged.
    QVERIFY(!ok);
    book.UpdateXlsWorksheets();
    XlsWorksheet *ws = book.GetWorksheet(size_t(0));
    QCOMPARE(ws->Cell(0, 0)->Type(), int(XlsCell::Integer));
    QCOMPARE(ws->Cell(0, 0)->GetInteger(), 1);
    // An error code, an empty shared string, an index outside the table and a blank all end up as
    // Undefined, not as zero or empty text.
    QCOMPARE(ws->Cell(0, 1)->Type(), int(XlsCell::Undefined));
    QCOMPARE(ws->Cell(40000, 2)->GetDouble(), -12.25);
    // A scaled integer code that is no whole number keeps its hundredths.
    QCOMPARE(ws->Cell(1, 0)->Type(), int(XlsCell::Double));
    QCOMPARE(ws->Cell(1, 0)->GetDouble(), 1.5);
    // 300 / 100 leaves no fraction, so the cell becomes an integer.
    QCOMPARE(ws->Cell(1, 1)->Type(), int(XlsCell::Integer));
    QCOMPARE(ws->Cell(1, 1)->GetInteger(), 3);
    QCOMPARE(QByteArray(ws->Cell(2, 0)->GetString()), QByteArray("text"));
    QCOMPARE(ws->Cell(2, 1)->Type(), int(XlsCell::Undefined));
    QCOMPARE(ws->Cell(2, 2)->Type(), int(XlsCell::Undefined));
    QCOMPARE(ws->Cell(3, 0)->Type(), int(XlsCell::Undefined));
    QCOMPARE(ws->Cell(4, 3)->GetInteger(), 5);
    QCOMPARE(ws->Cell(4, 4)->GetDouble(), 2.5);
}

void TestXlsWorksheet::gridFromCellsPresent()
{
    // DIMENSIONS claiming the whole sheet does not make the grid that large; a cell
    // outside what DIMENSIONS says is still placed inside the grid.
    const QByteArray sheet = Stream()
                                 .add(0x0200, le32(0) + le32(65536) + le16(0) + le16(256) + le16(0))
                                 .add(0x027E, cell(2, 1) + le32(22))
                                 .bytes;
    const QByteArray small = Stream()
                                 .add(0x0200, le32(0) + le32(1) + le16(0) + le16(1) + le16(0))
                                 .add(0x027E, cell(9, 9) + le32(22))
                                 .bytes;
    const QByteArray stream = workbookStream({ "Big", "Small" }, QByteArray(), { sheet, small });
    XlsWorkbook book;
    bool ok = false;
    book.Read(stream.constData(), size_t(stream.size()), &ok);
    QVERIFY(ok);
    book.UpdateXlsWorksheets();
    // The one cell at (2, 1) gives three rows and two columns, whatever DIMENSIONS claims.
    QCOMPARE(book.GetWorksheet(size_t(0))->GetTotalRows(), size_t(3));
    QCOMPARE(book.GetWorksheet(size_t(0))->GetTotalCols(), size_t(2));
    QCOMPARE(book.GetWorksheet(size_t(1))->GetTotalRows(), size_t(10));
    QCOMPARE(book.GetWorksheet(size_t(1))->Cell(9, 9)->GetInteger(), 5);
}

// Each row pairs the values placed in columns 0 onwards with the records expected for them. An
// integer n is written as n * 4 + 2, so 1 gives 6.
void TestXlsWorksheet::writtenNumberRecords_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("run of integers") << QVariantList { 1, 2, 3, 4, 5 } << QStringList { "MULRK 0-4: 6 10 14 18 22" };
    // 2.5 is stored as 250 with the hundredths bit. Integers and doubles do not share a MULRK even
    // when neighbours, so three RK records result.
    QTest::newRow("integer, double, integer")
        << QVariantList { 1, 2.5, 3 } << QStringList { "RK 0: 6", "RK 1: 1081032705", "RK 2: 14" };
    // 0.5 and 0.25 fit as 50 and 25 hundredths and form a run. 1/3 has no exact RK form, so it
    // ends the run and takes a full NUMBER.
    QTest::newRow("doubles, the last not storable") << QVariantList { 0.5, 0.25,
        1.0 / 3.0 } << QStringList { "MULRK 0-1: 1078525953 1077477377", "NUMBER 2: 0.333333333333333" };
    // Two of the 32 bits are flags, leaving a signed 30-bit integer. 536870911 is the largest that
    // fits; the next one up, and -536870913 at the other end, become NUMBER records.
    QTest::newRow("integers beyond the RK range") << QVariantList { 536870911, 536870912,
        -536870913 } << QStringList { "RK 0: 2147483646", "NUMBER 1: 536870912", "NUMBER 2: -536870913" };
    QTest::newRow("doubles an RK value would change")
        << QVariantList { 1e-5, 2.0 } << QStringList { "NUMBER 0: 1e-05", "RK 1: 1073741824" };
}

void TestXlsWorksheet::writtenNumberRecords()
{
    QFETCH(QVariantList, values);
    QFETCH(QStringList, records);
    XlsWorkbook book;
    book.New(1);
    XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
    for (int c = 0; c < values.size(); ++c) {
        // The variant's type selects the setter, and that affects the record: the integer 2
        // becomes 10, whereas the double 2.0 becomes 1073741824, the upper half of its bit
        // pattern.
        if (values[c].type() == QVariant::Int)
            sheet->Cell(0, size_t(c))->SetInteger(values[c].toInt());
        else
            sheet->Cell(0, size_t(c))->SetDouble(values[c].toDouble());
    }
    book.UpdateWorksheets();
    QStringList seen;
    // All values lie in row 0, so the first row block holds every cell. The identifier must be
    // tested before as<> is used, since it says which record the block contains.
    for (CellBlock &b : book.GetWorksheetRecords(0)->cellTable.rowBlocks[0].cellBlocks) {
        if (b.identifier == 0x00BD) {
            QString text = QStringLiteral("MULRK %1-%2:").arg(b.ColIndex()).arg(b.as<CellBlock::MulRK>()->lastColumn);
            for (auto &pair : b.as<CellBlock::MulRK>()->XFRKs)
                text += ' ' + QString::number(pair.rk);
            seen << text;
        } else if (b.identifier == 0x027E) {
            seen << QStringLiteral("RK %1: %2").arg(b.ColIndex()).arg(b.as<CellBlock::RK>()->value);
        } else if (b.identifier == 0x0203) {
            seen << QStringLiteral("NUMBER %1: %2").arg(b.ColIndex()).arg(b.as<CellBlock::Number>()->value, 0, 'g', 15);
        }
    }
    QCOMPARE(seen, records);
}

void TestXlsWorksheet::sharedStrings()
{
    XlsWorkbook book;
    book.New(2);
    book.GetWorksheet(size_t(0))->Cell(0, 0)->SetString("same");
    book.GetWorksheet(size_t(0))->Cell(0, 1)->SetWString(L"same");
    book.GetWorksheet(size_t(1))->Cell(5, 0)->SetString("same");
    book.UpdateWorksheets();
    const Workbook &globals = book.GetGlobals();
    // Three cells use strings, but narrow "same" is shared across both sheets while wide "same"
    // gets an entry of its own, leaving two distinct strings.
    QCOMPARE(globals.sst.useCount, 3u);
    QCOMPARE(globals.sst.distinctCount, 2u);
    QCOMPARE(globals.sst.strings[0].IsWide(), false);
    QCOMPARE(globals.sst.strings[1].IsWide(), true);
    // Finds the string index of the sheet's first LABELSST record. 999 means there was none and
    // cannot be mistaken for an index into a table of two.
    auto label = [&](size_t sheet) {
        for (auto &block : book.GetWorksheetRecords(sheet)->cellTable.rowBlocks)
            for (CellBlock &b : block.cellBlocks)
                if (b.identifier == 0x00FD)
                    return b.as<CellBlock::LabelSST>()->sstIndex;
        return 999u;
    };
    QCOMPARE(label(0), 0u);
    QCOMPARE(label(1), 0u);
}

void TestXlsWorksheet::rowBlocksAndPositions()
{
    XlsWorkbook book;
    book.New(3);
    // Rows are grouped in blocks of 32, so 40 rows need two blocks. The second, rows 32 to 39, has
    // no used cell and therefore no ROW records, which exercises the empty-block case.
    book.GetWorksheet(size_t(0))->Cell(39, 0); // 40 rows, only (0, 0) used
    book.GetWorksheet(size_t(0))->Cell(0, 0)->SetInteger(1);
    // Every third row up to 69 is filled, which leaves gaps inside three blocks. The text column
    // moves between 0 and 4, so a row's first cell is not in a fixed column.
    for (size_t s = 1; s < 3; ++s) {
        for (size_t r = 0; r < 70; r += 3) {
            book.GetWorksheet(s)->Cell(r, r % 5)->SetString("x");
            book.GetWorksheet(s)->Cell(r, 7)->SetDouble(double(r) / 7);
        }
    }
    const QByteArray stream = savedStream(book);
    const char *p = stream.constData();
    Worksheet *first = book.GetWorksheetRecords(0);
    QCOMPARE(first->cellTable.rowBlocks.size(), size_t(2));
    QCOMPARE(first->cellTable.rowBlocks[1].rows.size(), size_t(0));
    QCOMPARE(first->cellTable.rowBlocks[1].dbCell.firstRowOffset, 0u);
    for (size_t s = 0; s < 3; ++s) {
        const size_t bof = book.GetGlobals().boundSheets[s].bofOffset;
        QCOMPARE(u16(p + bof), uint16_t(0x0809));
        // Past the 4-byte record header and the 2-byte version lies the substream type, 0x0010 for
        // a worksheet.
        QCOMPARE(u16(p + bof + 6), uint16_t(0x0010));
        Worksheet *sheet = book.GetWorksheetRecords(s);
        QCOMPARE(sheet->index.dbCellPositions.size(), sheet->cellTable.rowBlocks.size());
        for (size_t j = 0; j < sheet->index.dbCellPositions.size(); ++j) {
            const size_t at = sheet->index.dbCellPositions[j];
            QCOMPARE(u16(p + at), uint16_t(0x00D7));
            // The first-row offset leads back to the block's first ROW record, and the
            // row offsets from the second ROW record to each row's first cell.
            const RowBlock &block = sheet->cellTable.rowBlocks[j];
            if (block.rows.empty())
                continue;
            // The DBCELL body starts at at + 4 with a distance counted backwards from the DBCELL
            // record itself, hence the subtraction.
            const size_t firstRow = at - u32(p + at + 4);
            QCOMPARE(u16(p + firstRow), uint16_t(0x0208));
            // A ROW record takes 20 bytes, 4 of header and 16 of body. The first row's cell offset
            // counts from the record after it; each later offset counts from the previous row's
            // first cell, so the sum carries over between passes.
            size_t cellAt = firstRow + 20;
            for (size_t k = 0; k < block.rows.size(); ++k) {
                cellAt += u16(p + at + 8 + 2 * k);
                QCOMPARE(u16(p + cellAt + 4), block.rows[k].rowIndex);
            }
        }
    }
    // The two values differ in bit 0x0200, which marks a sheet as selected: set for the first
    // sheet, clear for the second.
    QCOMPARE(book.GetWorksheetRecords(1)->window2.options, uint16_t(0x04B6));
    QCOMPARE(book.GetWorksheetRecords(0)->window2.options, uint16_t(0x06B6));
}

void TestXlsWorksheet::emptySheet()
{
    XlsWorkbook book;
    book.New(1);
    book.UpdateWorksheets();
    Worksheet *sheet = book.GetWorksheetRecords(0);
    QVERIFY(sheet->cellTable.rowBlocks.empty());
    // Even with no row blocks the index keeps a single position, of value zero.
    QCOMPARE(sheet->index.dbCellPositions, std::vector<size_t> { 0 });
    QCOMPARE(sheet->dimensions.lastUsedRowPlusOne, size_t(0));
    QCOMPARE(sheet->dimensions.lastUsedColumnPlusOne, uint16_t(0));
    // BOF 20, INDEX 24 with its one position, DIMENSIONS 18, WINDOW2 22 and EOF 4 add up to 88
    // bytes.
    QCOMPARE(sheet->RecordSize(), size_t(88));
}

void TestXlsWorksheet::chartBetweenSheets()
{
    // Sheets behind a chart substream are still read, and each keeps its own name.
    const QByteArray one = Stream().add(0x027E, cell(0, 0) + le32(6)).bytes;
    const QByteArray two = Stream().add(0x027E, cell(0, 0) + le32(10)).bytes;
    Stream globals;
    globals.bof(5);
    QByteArray stream;
    Stream chart;
    // The chart holds a nested BOF and EOF pair. A reader that stopped at the first EOF would take
    // the outer one for the start of the next substream.
    chart.bof(0x20).add(0x1002, QByteArray(16, 'c')).bof(0x20).eof().eof();
    Stream s1, s2;
    s1.bof(0x10);
    s1.bytes += one;
    s1.eof();
    s2.bof(0x10);
    s2.bytes += two;
    s2.eof();
    auto boundSheet = [](qint64 at, int type, const QByteArray &name) -> QByteArray {
        return le32(at) + QByteArray(1, '\0') + QByteArray(1, char(type)) + QByteArray(1, char(name.size()))
            + QByteArray(1, '\0') + name;
    };
    // A BOF of 20 bytes, three BOUNDSHEET records of 4 header, 8 fixed and 5 name bytes, and an
    // EOF of 4 make 75. All three names must stay five letters long; the comparison below catches
    // a mismatch before wrong offsets mislead the test.
    const int globalsSize = 20 + 3 * (4 + 8 + 5) + 4;
    const qint64 at1 = globalsSize, atChart = at1 + s1.bytes.size(), at2 = atChart + chart.bytes.size();
    globals.add(0x0085, boundSheet(at1, 0, "First")).add(0x0085, boundSheet(atChart, 2, "Chart"));
    globals.add(0x0085, boundSheet(at2, 0, "Third")).eof();
    QCOMPARE(globals.bytes.size(), globalsSize);
    stream = globals.bytes + s1.bytes + chart.bytes + s2.bytes;
    XlsWorkbook book;
    bool ok = false;
    QCOMPARE(book.Read(stream.constData(), size_t(stream.size()), &ok), size_t(stream.size()));
    QVERIFY(ok);
    book.UpdateXlsWorksheets();
    // The chart takes no worksheet index, so "Third" moves up to index 1 and index 2 has no name.
    QCOMPARE(book.GetTotalWorkSheets(), size_t(2));
    QCOMPARE(QByteArray(book.GetAnsiSheetName(0)), QByteArray("First"));
    QCOMPARE(QByteArray(book.GetAnsiSheetName(1)), QByteArray("Third"));
    QVERIFY(!book.GetAnsiSheetName(2));
    QCOMPARE(book.GetWorksheet("Third")->Cell(0, 0)->GetInteger(), 2);
}

// The ok column is the result expected from both Read and Load.
void TestXlsWorksheet::damagedStreams_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("ok");
    QTest::newRow("length past the end") << "length" << false;
    QTest::newRow("unknown records are read over") << "unknown" << true;
    QTest::newRow("truncated shared string") << "sst" << false;
    QTest::newRow("MULRK columns against its body") << "mulrk" << false;
    // Cut where a record ends: the sheet's tail is lost with its EOF.
    QTest::newRow("missing EOF at the end") << "noeof" << false;
    QTest::newRow("no BOF at the start") << "nobof" << true;
}

void TestXlsWorksheet::damagedStreams()
{
    QFETCH(QString, damage);
    QFETCH(bool, ok);
    const QByteArray sheet = Stream()
                                 .add(0x0200, le32(0) + le32(2) + le16(0) + le16(2) + le16(0))
                                 .add(0x00FD, cell(0, 0) + le32(0))
                                 .add(0x00BD, le16(1) + le16(0) + le16(0) + le32(6) + le16(0) + le32(10) + le16(1))
                                 .bytes;
    QByteArray stream = workbookStream({ "S" }, sstOf({ "hello" }), { sheet });
    // Six bytes remove the EOF and the MULRK's last-column field. The MULRK's stated length now
    // reaches over the bytes of 0x0203, so the next header is 200 with the length "xx", 0x7878,
    // far more than the eight bytes left.
    if (damage == "length") {
        stream.truncate(stream.size() - 6);
        stream += le16(0x0203) + le16(200) + QByteArray(10, 'x');
    } else if (damage == "unknown") {
        // One unknown record goes right behind the 20-byte globals BOF, the other just before the
        // sheet's EOF, so both kinds of substream have to step over one by its length.
        const QByteArray unknown = le16(0x7777) + le16(3) + "abc";
        stream.insert(20, unknown);
        stream.insert(stream.size() - 4, unknown);
    } else if (damage == "sst") {
        const int at = stream.indexOf(le16(5) + QByteArray(1, '\0') + "hello");
        // The low byte of the length changes from 5 to 60, so the string claims more characters
        // than the SST record holds.
        stream[at] = 60;
    } else if (damage == "mulrk") {
        const int at = stream.indexOf(le16(0x00BD));
        // Skips the 4-byte header and the 2-byte row. Columns 7 to 1 contradict a body holding two
        // values.
        stream[at + 4 + 2] = 7; // first column behind the last
    } else if (damage == "noeof") {
        stream.chop(4);
    } else if (damage == "nobof") {
        // Turns the identifier 0x0809 into 0x0811, so the stream no longer opens with a BOF.
        stream[0] = 0x11;
    }
    XlsWorkbook book;
    bool readOk = false;
    const size_t n = book.Read(stream.constData(), size_t(stream.size()), &readOk);
    QVERIFY(n <= size_t(stream.size()));
    QCOMPARE(readOk, ok);
    // Runs after failed reads too: building grids from whatever records were kept must work.
    book.UpdateXlsWorksheets();
    if (ok && damage != "nobof") {
        QCOMPARE(book.GetTotalWorkSheets(), size_t(1));
        XlsWorksheet *ws = book.GetWorksheet(size_t(0));
        QCOMPARE(QByteArray(ws->Cell(0, 0)->GetString()), QByteArray("hello"));
        QCOMPARE(ws->Cell(1, 1)->GetInteger(), 2);
    }
    // Through the file, damage makes Load fail without touching anything else.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("damaged.xls"));
    {
        // The inner scope destroys cf before Load opens the same path.
        OleStorage::CompoundFile cf;
        QVERIFY(cf.Create(path.constData()));
        QCOMPARE(cf.MakeFile("Workbook"), 1);
        QCOMPARE(cf.WriteFile("Workbook", stream.constData(), size_t(stream.size())), 1);
    }
    XlsWorkbook loaded;
    QCOMPARE(loaded.Load(path.constData()), ok);
}

void TestXlsWorksheet::everyCutOfAStream()
{
    // A saved workbook cut after every byte: each prefix is read or refused, never over-read.
    XlsWorkbook source;
    source.New(2);
    // The cells are chosen to produce a wide string, a run of two doubles and a lone integer, so
    // that cuts fall inside different kinds of record.
    source.GetWorksheet(size_t(0))->Cell(0, 0)->SetWString(L"Größe");
    source.GetWorksheet(size_t(0))->Cell(1, 1)->SetDouble(0.5);
    source.GetWorksheet(size_t(0))->Cell(1, 2)->SetDouble(0.25);
    source.GetWorksheet(size_t(1))->Cell(3, 3)->SetInteger(7);
    const QByteArray stream = savedStream(source);
    for (int cut = 0; cut <= stream.size(); ++cut) {
        QByteArray part = stream.left(cut);
        // Shrinks the allocation to the bytes kept, so that reading well past them leaves the heap
        // block, where a memory checker can notice it.
        part.squeeze();
        XlsWorkbook book;
        bool ok = false;
        // ok is not compared, as the loop checks the number of bytes consumed and that building
        // the grids gets through.
        QVERIFY(book.Read(part.constData(), size_t(part.size()), &ok) <= size_t(cut));
        book.UpdateXlsWorksheets();
    }
}

void TestXlsWorksheet::sheetAsOneBlock()
{
    // LibreOffice writes no DBCELL records, so its whole sheet is one row block. Eight
    // times the rows must cost about eight times the heap, not copy the cells read so
    // far at every thousand more.
    size_t asked[2] = { 0, 0 };
    const int rows[2] = { 2048, 16384 };
    for (int i = 0; i < 2; ++i) {
        const QByteArray stream = officeShapedStream(rows[i], 16);
        XlsWorkbook book;
        bool ok = false;
        // Sampled after the input stream and the empty workbook exist, so that the difference
        // covers reading and grid building, not the making of the test data.
        const size_t before = s_heapBytesAsked;
        QCOMPARE(book.Read(stream.constData(), size_t(stream.size()), &ok), size_t(stream.size()));
        book.UpdateXlsWorksheets();
        asked[i] = s_heapBytesAsked - before;
        QVERIFY(ok);
        // Confirms the premise of the measurement: all rows really did land in a single block.
        QCOMPARE(book.GetWorksheetRecords(0)->cellTable.rowBlocks.size(), size_t(1));
        XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
        QCOMPARE(sheet->GetTotalRows(), size_t(rows[i]));
        QCOMPARE(sheet->GetTotalCols(), size_t(16));
        QCOMPARE(QByteArray(sheet->PeekCell(0, 15)->GetString()), QByteArray("Column 15"));
        // Cell contents follow row * 16 + column, so with 2048 rows the last row ends in 32767.
        // Checking the far corner shows that the cheap read was also complete.
        const size_t last = size_t(rows[i] - 1);
        QCOMPARE(QByteArray(sheet->PeekCell(last, 14)->GetString()),
            "text " + QByteArray::number(qulonglong(last * 16 + 14)));
        QCOMPARE(sheet->PeekCell(last, 15)->GetInteger(), int(last * 16 + 15));
    }
    // Linear work gives a ratio near 8, while repeated copying would push it towards 64. The limit
    // of 12 leaves room for fixed costs and for containers that grow in steps.
    QVERIFY2(asked[1] < 12 * asked[0],
        qPrintable(
            QStringLiteral("%1 bytes for %2 rows, %3 for %4").arg(asked[0]).arg(rows[0]).arg(asked[1]).arg(rows[1])));
}

// Supplies a main that needs no display. The moc output is included because the Q_OBJECT class is
// declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestXlsWorksheet)
#include "tst_xlsworksheet.moc"
