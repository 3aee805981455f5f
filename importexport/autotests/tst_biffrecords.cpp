/*
 * Builds BIFF8 records byte by byte, reads them through the record classes and compares sizes,
 * fields and written bytes with values worked out by hand. Input comes from Stream, which puts a
 * four-byte header before each body, while le16 and le32 make the little-endian fields inside it.
 * Read returns the number of bytes it consumed, joined CONTINUE records included, or 0 for input
 * it refuses. The written helper goes the other way and turns a record back into bytes. The last
 * test runs many record kinds through AnyRecord and holds RecordSize to what Write really
 * produces, because callers allocate by that size.
 */
#include "biff/littleendian.h"
#include "biff/record.h"
#include "biff/workbook.h"
#include "biff/worksheet.h"

#include <QtTest>

#include <memory>

using namespace Biff8;
using OleStorage::LittleEndian::put16;
using OleStorage::LittleEndian::put32;
using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

namespace {

// Builds a record stream: code, body.
class Stream
{
public:
    // The length field has 16 bits, so a body over 65535 bytes would wrap. A body over 8224 bytes
    // is not split here; a test that wants CONTINUE records adds them itself. Returning the stream
    // lets calls be chained.
    Stream &add(uint16_t code, const QByteArray &body)
    {
        char head[4];
        put16(head, code);
        put16(head + 2, uint16_t(body.size()));
        bytes.append(head, 4);
        bytes.append(body);
        return *this;
    }
    QByteArray bytes;
};

// Keeps the low 16 bits, low byte first: le16(0x20AC) gives AC 20. The length is passed to
// QByteArray because a zero byte would otherwise end the text.
QByteArray le16(int v)
{
    char b[2];
    put16(b, uint16_t(v));
    return QByteArray(b, 2);
}

QByteArray le32(qint64 v)
{
    char b[4];
    put32(b, uint32_t(v));
    return QByteArray(b, 4);
}

// Sizes the buffer by the larger of two estimates: what the record announces, and the plain split
// of its body plus a header for each remembered piece. The 64 spare bytes are cut off again by the
// count Write returns, so the result holds exactly what was written.
QByteArray written(Record &r)
{
    const size_t room = std::max(r.RecordSize(), Record::WireSize(r.bodySize) + 4 * r.pieceOffsets.size());
    QByteArray out(int(room) + 64, '\0');
    const size_t n = r.Write(out.data());
    out.truncate(int(n));
    return out;
}

} // namespace

class TestBiffRecords : public QObject
{
    Q_OBJECT

private slots:
    void continueRecordsJoin();
    void longBodiesSplit_data();
    void longBodiesSplit();
    void recordPastTheEnd();
    void smallStrings();
    void largeStrings();
    void sharedStringLayout_data();
    void sharedStringLayout();
    void sharedStringsAcrossContinue();
    void truncatedSharedString();
    void globalsRecords();
    void worksheetSubstream();
    void cellRecords();
    void rowBlocks();
    void sizeAgreesWithBytesWritten_data();
    void sizeAgreesWithBytesWritten();
};

void TestBiffRecords::continueRecordsJoin()
{
    const QByteArray body(30, 'a');
    Stream s;
    s.add(0x00FC, body).add(0x003C, QByteArray(10, 'b')).add(0x003C, QByteArray(20, 'c')).add(0x000A, {});
    Record r;
    // Three headers of 4 bytes and bodies of 30, 10 and 20 make 72. The 0x000A record behind them
    // is no CONTINUE and stays unread. The piece offsets 30 and 40 are positions in the joined
    // 60-byte body where a CONTINUE began.
    QCOMPARE(r.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(30 + 42));
    QCOMPARE(r.bodySize, size_t(60));
    QCOMPARE(r.pieceOffsets, (std::vector<size_t> { 30, 40 }));
    // Written back, the CONTINUE records are cut where they were.
    QCOMPARE(written(r), s.bytes.left(72));
}

void TestBiffRecords::longBodiesSplit_data()
{
    // A piece holds at most 8224 bytes and costs a header of 4. So 20000 bytes split into 8224 +
    // 8224 + 3552 and take 20000 + 3 * 4 = 20012 on the wire. An empty body still needs one
    // header.
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("wire");
    QTest::newRow("empty") << 0 << 4;
    QTest::newRow("exactly one piece") << 8224 << 8228;
    QTest::newRow("one byte more") << 8225 << 8233;
    QTest::newRow("three pieces") << 20000 << 20012;
}

void TestBiffRecords::longBodiesSplit()
{
    QFETCH(int, body);
    QFETCH(int, wire);
    Record r;
    r.recordCode = 0x1234;
    // The content and its length are separate fields. Both are set by hand because no Read has
    // filled this record, and the buffer size is worked out from bodySize.
    r.data.assign(size_t(body), 'x');
    r.bodySize = size_t(body);
    QCOMPARE(Record::WireSize(size_t(body)), size_t(wire));
    const QByteArray out = written(r);
    QCOMPARE(out.size(), wire);
    Record back;
    QCOMPARE(back.Read(out.constData(), size_t(out.size())), size_t(wire));
    QCOMPARE(back.bodySize, size_t(body));
}

void TestBiffRecords::recordPastTheEnd()
{
    Stream s;
    s.add(0x0203, QByteArray(14, 'n'));
    Record r;
    // The record takes 4 + 14 = 18 bytes and is offered 17. The next call offers 3 bytes, which is
    // less than a header.
    QCOMPARE(r.Read(s.bytes.constData(), size_t(s.bytes.size() - 1)), size_t(0));
    QCOMPARE(r.Read(s.bytes.constData(), 3), size_t(0));
    Stream c;
    c.add(0x00FC, QByteArray(8, 'a')).add(0x003C, QByteArray(10, 'b'));
    // The first record is complete, yet the cut in its CONTINUE makes the whole read return 0: a
    // joined body is delivered entire or not at all.
    QCOMPARE(r.Read(c.bytes.constData(), size_t(c.bytes.size() - 2)), size_t(0));
}

void TestBiffRecords::smallStrings()
{
    SmallString s;
    s = "Sheet1";
    char out[64];
    // One count byte, one option byte and six characters make 8. The wide form sets the option
    // byte to 1 and needs two bytes a character: 2 + 12 = 14.
    QCOMPARE(s.Write(out), size_t(8));
    QCOMPARE(QByteArray(out, 8), QByteArray::fromHex("0600536865657431"));
    s = L"Sheet1";
    QCOMPARE(s.Write(out), size_t(14));
    QCOMPARE(QByteArray(out, 2), QByteArray::fromHex("0601"));
    QByteArray long200(202, 'z');
    // 200 does not fit a signed char, so this length only comes back right if the count byte is
    // read as unsigned. With 150 of the 202 bytes on offer the characters run past the end and the
    // read gives 0.
    long200[0] = char(200);
    long200[1] = 0;
    SmallString r;
    QCOMPARE(r.Read(long200.constData(), 202), size_t(202));
    QCOMPARE(r.StringSize(), size_t(200));
    QCOMPARE(r.Read(long200.constData(), 150), size_t(0));
}

void TestBiffRecords::largeStrings()
{
    LargeString s;
    s = "abc";
    char out[64];
    // The exact characters: the terminating 0 of the text is not counted.
    QCOMPARE(s.Write(out), size_t(6));
    QCOMPARE(QByteArray(out, 6), QByteArray::fromHex("030000616263"));
    QCOMPARE(s.DataSize(), size_t(6));
    // Bit 3: two formatting runs follow the characters and are skipped.
    QByteArray rich = le16(2) + QByteArray(1, char(0x08)) + le16(2) + "hi" + QByteArray(8, 'r') + "next";
    LargeString r;
    // The head is 2 bytes of count, 1 of options and 2 for the number of runs; then come 2
    // characters and 2 runs of 4 bytes, 15 in all. The text "next" must stay unread. Cut to 12
    // bytes, the input ends inside the runs and is refused, although both characters are there.
    QCOMPARE(r.Read(rich.constData(), size_t(rich.size())), size_t(15));
    QCOMPARE(QByteArray(r.narrowText.data(), 2), QByteArray("hi"));
    QCOMPARE(r.Read(rich.constData(), 12), size_t(0));
}

void TestBiffRecords::sharedStringLayout_data()
{
    QTest::addColumn<int>("fillBytes");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pieces");
    // 8 bytes of counts, then strings of 3 + n bytes.
    QTest::newRow("fits exactly") << 8216 - 3 << false << 0 << QList<int> {};
    // The filler ends at 8 + 8211 = 8219 and leaves 5 bytes. The next string is not begun there
    // but starts the CONTINUE record, so the cut lies at 8219.
    QTest::newRow("5 bytes left: whole string moves") << 8211 - 3 << false << 10 << QList<int> { 8219 };
    // The filler ends at 8204. The head of 3 bytes and 8 wide characters bring the body to 8223;
    // the one byte left cannot hold half a character, so it stays unused and the cut lies at 8223.
    QTest::newRow("20 bytes left: wide string cut after 8 characters")
        << 8196 - 3 << true << 100 << QList<int> { 8223 };
}

void TestBiffRecords::sharedStringLayout()
{
    QFETCH(int, fillBytes);
    QFETCH(bool, wide);
    QFETCH(int, length);
    QFETCH(QList<int>, pieces);
    Workbook::SharedStringTable sst;
    LargeString fill;
    fill = std::string(size_t(fillBytes), 'f').c_str();
    sst.strings.push_back(fill);
    // A length of 0 stands for no second string, as in the row that fits exactly.
    if (length) {
        LargeString s;
        if (wide)
            s = std::wstring(size_t(length), L'ü').c_str();
        else
            s = std::string(size_t(length), 'x').c_str();
        sst.strings.push_back(s);
    }
    sst.distinctCount = uint32_t(sst.strings.size());
    sst.useCount = sst.distinctCount;
    // Called for its effect: working out the size also decides where the body is cut, and the
    // offsets compared next are the result of that.
    sst.DataSize();
    QCOMPARE(QList<int>(sst.pieceOffsets.begin(), sst.pieceOffsets.end()), pieces);
    const QByteArray out = written(sst);
    QCOMPARE(size_t(out.size()), sst.RecordSize());
    if (wide) {
        // The continuation starts with the option byte of a 16-bit string.
        QCOMPARE(quint8(out[4 + 8223 + 4]), quint8(0x01));
        // After the cut come one repeated option byte and the other 92 characters: 8223 + 1 + 184
        // = 8408.
        QCOMPARE(sst.bodySize, size_t(8223 + 1 + 2 * (length - 8)));
    }
    Workbook::SharedStringTable back;
    QCOMPARE(back.Read(out.constData(), size_t(out.size())), size_t(out.size()));
    QCOMPARE(back.strings.size(), sst.strings.size());
    for (size_t i = 0; i < back.strings.size(); ++i) {
        QCOMPARE(back.strings[i].IsWide(), sst.strings[i].IsWide());
        QVERIFY(back.strings[i].wideText == sst.strings[i].wideText);
        QVERIFY(back.strings[i].narrowText == sst.strings[i].narrowText);
    }
}

void TestBiffRecords::sharedStringsAcrossContinue()
{
    // A string that starts 8-bit and goes on 16-bit in its CONTINUE record is kept wide.
    QByteArray body = le32(1) + le32(1) + le16(6) + QByteArray(1, '\0') + "abc";
    QByteArray more = QByteArray(1, '\x01');
    more += le16(0x00FC) + le16(0x20AC) + le16('z');
    Stream s;
    // The count of 6 covers both records: three one-byte characters in the first, three two-byte
    // ones in the second. The option byte that opens the CONTINUE is not a character and must not
    // be counted as one.
    s.add(0x00FC, body).add(0x003C, more);
    Workbook::SharedStringTable sst;
    QCOMPARE(sst.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(s.bytes.size()));
    QCOMPARE(sst.strings.size(), size_t(1));
    QVERIFY(sst.strings[0].IsWide());
    QCOMPARE(QString::fromWCharArray(sst.strings[0].wideText.data(), int(sst.strings[0].wideText.size())),
        QStringLiteral("abcü€z"));
}

void TestBiffRecords::truncatedSharedString()
{
    // The count promises more characters than the record holds.
    QByteArray body = le32(1) + le32(1) + le16(50) + QByteArray(1, '\0') + "short";
    Stream s;
    s.add(0x00FC, body);
    Workbook::SharedStringTable sst;
    QCOMPARE(sst.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(0));
    // A huge distinct count in a small record reserves nothing unbounded and reads what is there.
    QByteArray many = le32(1) + le32(0x7FFFFFFF) + le16(2) + QByteArray(1, '\0') + "ok";
    Stream t;
    t.add(0x00FC, many);
    // The same table is used again after the refused read, so the single string expected here also
    // shows that nothing of that read remains.
    QCOMPARE(sst.Read(t.bytes.constData(), size_t(t.bytes.size())), size_t(t.bytes.size()));
    QCOMPARE(sst.strings.size(), size_t(1));
}

void TestBiffRecords::globalsRecords()
{
    Workbook globals;
    QByteArray out(int(globals.DataSize()), '\0');
    QCOMPARE(globals.Write(out.data()), size_t(58));
    QCOMPARE(out.size(), 58);
    // With a BOF of 4 + 16 bytes and the header of the next record, offset 24 is where the second
    // record's body of 18 bytes begins.
    QCOMPARE(out.mid(24, 18).toHex(), QByteArray("780078001f3b542438000000000001005802"));
    Workbook::Font font;
    QCOMPARE(font.DataSize(), size_t(26));
    QCOMPARE(font.RecordSize(), size_t(30));
    Workbook::BoundSheet sheet;
    QCOMPARE(sheet.DataSize(), size_t(14));
    Workbook::Style builtIn;
    QCOMPARE(builtIn.RecordSize(), size_t(8));
    Workbook::Style user;
    // BIFF8 marks a built-in style in the top bit of its first field, so 0 selects the form with a
    // name. That takes 2 bytes for the field, 3 for the string's head and 5 characters, plus the
    // header: 14.
    user.xfRef = 0;
    user.name = "Title";
    QCOMPARE(user.RecordSize(), size_t(14));

    // Unknown records between the known ones are read over and not kept.
    Stream s;
    QByteArray bof = le16(0x0600) + le16(5) + QByteArray(12, '\0');
    s.add(0x0809, bof).add(0x0042, le16(1252)).add(0x041E, QByteArray(12, 'f'));
    s.add(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray(1, char(2)) + QByteArray(1, '\0') + "S1");
    s.add(0x00FF, QByteArray(10, 'e')).add(0x000A, {});
    Workbook read;
    QCOMPARE(read.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(s.bytes.size()));
    QCOMPARE(read.boundSheets.size(), size_t(1));
    QCOMPARE(QString::fromStdString(read.boundSheets[0].name.narrowText), QStringLiteral("S1"));
    // A BOUNDSHEET whose name runs past its body is damage.
    Stream bad;
    // The count byte says 9 characters where the body has 2 left.
    bad.add(0x0809, bof)
        .add(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray(1, char(9)) + QByteArray(1, '\0') + "S1");
    QCOMPARE(read.Read(bad.bytes.constData(), size_t(bad.bytes.size())), size_t(0));
}

void TestBiffRecords::worksheetSubstream()
{
    Worksheet fresh;
    QByteArray out(int(fresh.RecordSize()), '\0');
    QCOMPARE(fresh.Write(out.data()), size_t(88));
    Worksheet empty;
    QCOMPARE(empty.Read(out.constData(), size_t(out.size())), size_t(88));
    QVERIFY(empty.cellTable.rowBlocks.empty());

    // INDEX with rows 0..99 lists four DBCELL positions; a record between DIMENSIONS
    // and the first ROW is skipped with its CONTINUE record; a chart inside the sheet
    // is read over up to its own EOF.
    Stream s;
    s.add(0x0809, le16(0x0600) + le16(0x10) + QByteArray(12, '\0'));
    // A position is listed for each block of 32 rows: rows 0 to 99 need 100 / 32 rounded up, which
    // is 4. The count follows from the row range given here, not from the one row the sheet really
    // has.
    s.add(0x020B, le32(0) + le32(0) + le32(100) + le32(0) + le32(11) + le32(22) + le32(33) + le32(44));
    s.add(0x0200, le32(0) + le32(100) + le16(0) + le16(3) + le16(0));
    s.add(0x0055, le16(8)).add(0x003C, QByteArray(6, 'c'));
    s.add(0x0208, le16(0) + le16(0) + le16(3) + le16(255) + QByteArray(8, '\0'));
    s.add(0x027E, le16(0) + le16(1) + le16(0) + le32(22));
    s.add(0x00D7, le32(20) + le16(0));
    // The chart's EOF must close the chart alone. If it ended the sheet, the record with the
    // window options would be lost and the returned size would be too short.
    s.add(0x0809, le16(0x0600) + le16(0x20) + QByteArray(12, '\0')).add(0x1002, QByteArray(16, 'x')).add(0x000A, {});
    s.add(0x023E, le16(0x06B6) + QByteArray(16, '\0'));
    s.add(0x000A, {});
    Worksheet sheet;
    QCOMPARE(sheet.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(s.bytes.size()));
    QCOMPARE(sheet.index.dbCellPositions.size(), size_t(4));
    QCOMPARE(sheet.dimensions.lastUsedColumnPlusOne, uint16_t(3));
    QCOMPARE(sheet.cellTable.rowBlocks.size(), size_t(1));
    QCOMPARE(sheet.cellTable.rowBlocks[0].cellBlocks.size(), size_t(1));
    QCOMPARE(sheet.window2.options, uint16_t(0x06B6));
    // Cut anywhere inside a record, the substream is refused rather than over-read.
    for (int cut = 1; cut < s.bytes.size(); ++cut) {
        Worksheet part;
        const size_t n = part.Read(s.bytes.constData(), size_t(cut));
        QVERIFY(n <= size_t(cut));
    }
}

void TestBiffRecords::cellRecords()
{
    Stream s;
    s.add(0x00BD, le16(7) + le16(2) + le16(15) + le32(6) + le16(15) + le32(10) + le16(15) + le32(14) + le16(4));
    CellBlock mulRK;
    // The body is row, first column, three entries of 6 bytes and last column: 2 + 2 + 18 + 2 =
    // 24, and 28 with the header. Columns 2 to 4 agree with the three entries. The refused record
    // below says columns 4 to 2 with one entry.
    QCOMPARE(mulRK.Read(s.bytes.constData(), size_t(s.bytes.size())), size_t(28));
    QCOMPARE(mulRK.identifier, uint16_t(0x00BD));
    QCOMPARE(mulRK.as<CellBlock::MulRK>()->XFRKs.size(), size_t(3));
    QCOMPARE(mulRK.as<CellBlock::MulRK>()->XFRKs[2].rk, 14);
    QCOMPARE(mulRK.RowIndex(), size_t(7));
    QCOMPARE(mulRK.ColIndex(), size_t(2));
    QCOMPARE(mulRK.RecordSize(), size_t(28));

    // A column range that does not match the body is refused.
    Stream bad;
    bad.add(0x00BD, le16(7) + le16(4) + le16(15) + le32(6) + le16(2));
    CellBlock broken;
    QCOMPARE(broken.Read(bad.bytes.constData(), size_t(bad.bytes.size())), size_t(0));

    // FORMULA followed by SHRFMLA and STRING: one cell block of all three.
    Stream f;
    f.add(0x0006, le16(1) + le16(1) + le16(0) + QByteArray(8, '\0') + le16(0) + le16(0) + QByteArray(6, 't'));
    f.add(0x04BC, QByteArray(12, 's')).add(0x0207, le16(2) + QByteArray(1, '\0') + "ab");
    f.add(0x027E, le16(1) + le16(2) + le16(0) + le32(22));
    CellBlock formula;
    const size_t n = formula.Read(f.bytes.constData(), size_t(f.bytes.size()));
    // The FORMULA takes 4 + 24 bytes, the SHRFMLA 4 + 12 and the STRING 4 + 5, together 53. The RK
    // record behind them is a cell of its own and must not be consumed.
    QCOMPARE(n, size_t(28 + 16 + 9));
    QCOMPARE(formula.as<CellBlock::Formula>()->follower, 0x04BC);
    QCOMPARE(formula.RecordSize(), n);
    QByteArray again(int(n), '\0');
    QCOMPARE(formula.Write(again.data()), n);
    QCOMPARE(again, f.bytes.left(int(n)));
}

void TestBiffRecords::rowBlocks()
{
    // 32 rows, 32 RK cells and their DBCELL.
    Stream s;
    for (int r = 0; r < 32; ++r)
        s.add(0x0208, le16(r) + le16(0) + le16(1) + le16(255) + QByteArray(8, '\0'));
    for (int r = 0; r < 32; ++r)
        s.add(0x027E, le16(r) + le16(0) + le16(0) + le32(r * 4 + 2));
    QByteArray offsets;
    for (int r = 0; r < 32; ++r)
        offsets += le16(r == 0 ? 620 : 14);
    s.add(0x00D7, le32(32 * 20 + 32 * 14) + offsets);
    s.add(0x023E, QByteArray(18, '\0'));
    RowBlock block;
    const size_t n = block.Read(s.bytes.constData(), size_t(s.bytes.size()));
    // The 22 bytes left over are the record behind the DBCELL, a header and 18 bytes, which
    // belongs to the sheet and not to the block.
    QCOMPARE(n, size_t(s.bytes.size() - 22));
    QCOMPARE(block.rows.size(), size_t(32));
    QCOMPARE(block.cellBlocks.size(), size_t(32));
    QCOMPARE(block.dbCell.offsets.size(), size_t(32));
    QCOMPARE(block.RecordSize(), n);

    RowBlock emptyBlock;
    QByteArray out(int(emptyBlock.RecordSize()), '\0');
    QCOMPARE(emptyBlock.Write(out.data()), size_t(8));
    QCOMPARE(out.toHex(), QByteArray("d700040000000000"));
    RowBlock::DBCell one;
    Stream d;
    d.add(0x00D7, le32(0) + le16(5));
    QCOMPARE(one.Read(d.bytes.constData(), size_t(d.bytes.size())), size_t(10));
    QCOMPARE(one.offsets.size(), size_t(1));

    // A block without its DBCELL ends before the sheet's closing records.
    Stream open;
    open.add(0x0208, le16(0) + le16(0) + le16(1) + le16(255) + QByteArray(8, '\0'));
    open.add(0x0203, le16(0) + le16(0) + le16(0) + QByteArray(8, '\0'));
    open.add(0x023E, QByteArray(18, '\0')).add(0x000A, {});
    RowBlock unterminated;
    // The ROW of 20 bytes and the cell of 18 are consumed; the 0x023E record is neither, so it
    // ends the block.
    QCOMPARE(unterminated.Read(open.bytes.constData(), size_t(open.bytes.size())), size_t(20 + 18));
}

// One record of any kind a workbook keeps, read and written through its own class.
struct AnyRecord
{
    explicit AnyRecord(uint16_t code)
        : cell(code)
    {
        switch (code) {
        case 0x0809:
            record.reset(new BOF);
            break;
        case 0x003D:
            record.reset(new Workbook::Window1);
            break;
        case 0x0031:
            record.reset(new Workbook::Font);
            break;
        case 0x00E0:
            record.reset(new Workbook::XF);
            break;
        case 0x0293:
            record.reset(new Workbook::Style);
            break;
        case 0x0085:
            record.reset(new Workbook::BoundSheet);
            break;
        case 0x00FC:
            record.reset(new Workbook::SharedStringTable);
            break;
        case 0x00FF:
            record.reset(new Workbook::ExtSST);
            break;
        case 0x020B:
            record.reset(new Worksheet::Index);
            break;
        case 0x0200:
            record.reset(new Worksheet::Dimensions);
            break;
        case 0x023E:
            record.reset(new Worksheet::Window2);
            break;
        case 0x0208:
            record.reset(new RowBlock::Row);
            break;
        case 0x00D7:
            record.reset(new RowBlock::DBCell);
            break;
        default:
            if (!CellBlock::IsCellCode(code))
                record.reset(new Record);
        }
    }
    size_t Read(const char *p, size_t n) { return record ? record->Read(p, n) : cell.Read(p, n); }
    size_t Write(char *p) { return record ? record->Write(p) : cell.Write(p); }
    size_t RecordSize() { return record ? record->RecordSize() : cell.RecordSize(); }

    std::unique_ptr<Record> record;
    CellBlock cell;
};

void TestBiffRecords::sizeAgreesWithBytesWritten_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    const QList<int> codes { 0x0809, 0x003D, 0x0031, 0x00E0, 0x0293, 0x0085, 0x00FC, 0x00FF, 0x020B, 0x0200, 0x023E,
        0x0208, 0x00D7, 0x0201, 0x0205, 0x00FD, 0x00BE, 0x00BD, 0x0203, 0x027E, 0x0006, 0x0042 };
    QByteArray pattern;
    // Each seventh byte is 2, so that fields read as counts or lengths are often small enough to
    // be followed, while the rest vary. 9000 bytes cover the longest body of 8300.
    for (int i = 0; i < 9000; ++i)
        pattern.append(char(i % 7 == 0 ? 2 : i % 251));
    for (int code : codes) {
        const QByteArray name = QByteArray::number(code, 16);
        const auto row = [](const QByteArray &title) -> QTestData & { return QTest::newRow(title.constData()); };
        row(name + " as made") << code << QByteArray() << false;
        // Bodies shorter, equal to and longer than the fixed records, one past a record's limit.
        for (int length : { 0, 1, 4, 6, 16, 20, 40, 8300 }) {
            Stream s;
            s.add(uint16_t(code), pattern.left(length));
            row(name + " body " + QByteArray::number(length)) << code << s.bytes << true;
            // A CONTINUE that claims more than the stream holds: the read fails half way.
            Stream past = s;
            past.bytes.append(le16(0x003C) + le16(16) + QByteArray(1, '\x01'));
            row(name + " body " + QByteArray::number(length) + ", continue past the end") << code << past.bytes << true;
            // Empty and filled CONTINUE pieces.
            Stream pieces = s;
            pieces.add(0x003C, {}).add(0x003C, pattern.mid(3, 12)).add(0x003C, {});
            row(name + " body " + QByteArray::number(length) + ", continue pieces") << code << pieces.bytes << true;
        }
    }
}

// The bytes a record's size announces are the bytes it writes, whatever it read: the
// stream of a workbook is sized first and written into exactly that room.
void TestBiffRecords::sizeAgreesWithBytesWritten()
{
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    AnyRecord record { uint16_t(code) };
    if (read)
        record.Read(bytes.constData(), size_t(bytes.size()));
    const size_t size = record.RecordSize();
    const int guard = 64;
    // The guard bytes behind the announced size catch a Write that runs past it; the returned
    // count alone would not show that.
    QByteArray out(int(size) + guard, char(0xA5));
    QCOMPARE(record.Write(out.data()), size);
    QCOMPARE(out.right(guard), QByteArray(guard, char(0xA5)));
    // Written again, the same size.
    QCOMPARE(record.RecordSize(), size);
}

// The test class is defined in this source file, so its moc output is included after it. The
// guiless main starts no GUI application.
QTEST_GUILESS_MAIN(TestBiffRecords)
#include "tst_biffrecords.moc"
