/*
 * Tests XlsWorkbook by writing, reading and changing .xls files and comparing what the cells hold.
 * contentOf() flattens a workbook into names and tagged cell texts; asXlrdSees() and
 * fromXlrdJson() bring our view and that of the Python library xlrd into one form, so that either
 * can be checked against the other. Further tests cover the list of sheets, saving over an
 * existing file, and failures, where the old file or the loaded records must survive. Tests that
 * need Python run or finish their checks only where it is installed.
 */
#include "biff/compoundfile.h"
#include "biff/rkvalue.h"
#include "biff/xlsworkbook.h"
#include "filesizelimit.h"
#include "outsidetools.h"
#include "samplebook.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Biff8;
using namespace SampleBook;

namespace {

// What a cell holds, in one comparable form: "i:5", "d:2.5", "s:text", "w:text".
QString describe(const XlsCell *cell)
{
    // A missing cell and a cell of another type both give an empty string, which contentOf() takes
    // to mean that there is nothing to record.
    if (!cell)
        return QString();
    switch (cell->Type()) {
    case XlsCell::Integer:
        return QStringLiteral("i:") + QString::number(cell->GetInteger());
    case XlsCell::Double:
        // 17 significant digits are enough to tell any two doubles apart, so equal texts mean
        // equal values and a rounding error in the file shows up.
        return QStringLiteral("d:") + QString::number(cell->GetDouble(), 'g', 17);
    case XlsCell::String:
        return QStringLiteral("s:") + QString::fromLatin1(cell->GetString());
    case XlsCell::WString:
        return QStringLiteral("w:") + QString::fromWCharArray(cell->GetWString());
    default:
        return QString();
    }
}

struct SheetContent
{
    QString name;
    QMap<QPair<int, int>, QString> cells; // (row, column) -> describe()
};

// Walks the whole used rectangle of each sheet but keeps only cells with content, so two workbooks
// compare equal even if their rectangles differ in empty cells.
QList<SheetContent> contentOf(XlsWorkbook &book)
{
    QList<SheetContent> sheets;
    for (size_t i = 0; i < book.GetTotalWorkSheets(); ++i) {
        SheetContent content;
        // A sheet name is held either as wide or as narrow text, and the getter for the other kind
        // returns null, so the wide one is asked first.
        if (const wchar_t *wide = book.GetUnicodeSheetName(i))
            content.name = QString::fromWCharArray(wide);
        else
            content.name = QString::fromLatin1(book.GetAnsiSheetName(i));
        XlsWorksheet *sheet = book.GetWorksheet(i);
        for (size_t r = 0; r < sheet->GetTotalRows(); ++r) {
            for (size_t c = 0; c < sheet->GetTotalCols(); ++c) {
                const QString text = describe(sheet->Cell(r, c));
                if (!text.isEmpty())
                    content.cells.insert(qMakePair(int(r), int(c)), text);
            }
        }
        sheets << content;
    }
    return sheets;
}

// The same content as xlrd reports it: texts and numbers.
QList<SheetContent> asXlrdSees(const QList<SheetContent> &sheets)
{
    QList<SheetContent> out;
    for (const SheetContent &s : sheets) {
        SheetContent t;
        t.name = s.name;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it) {
            // The tag is two characters long: "i:5" splits into "i:" and "5" and becomes
            // "number:5". "d:5" gives the same, since xlrd reports numbers without telling
            // integers from doubles.
            const QString kind = it.value().left(2);
            const QString value = it.value().mid(2);
            if (kind == "s:" || kind == "w:")
                t.cells.insert(it.key(), "text:" + value);
            else
                t.cells.insert(it.key(), "number:" + QString::number(value.toDouble(), 'g', 17));
        }
        out << t;
    }
    return out;
}

// Expects an object whose "sheets" array has a name and a list of cells for each sheet, a cell
// being row, column, kind and value. For example [0, 2, "number", 2.5] is stored under (0, 2) as
// "number:2.5". Text that is not valid JSON gives an empty list, which the callers notice when
// they compare the number of sheets.
QList<SheetContent> fromXlrdJson(const QByteArray &json)
{
    QList<SheetContent> out;
    const QJsonArray sheets = QJsonDocument::fromJson(json).object().value("sheets").toArray();
    for (const QJsonValue &sheet : sheets) {
        SheetContent s;
        s.name = sheet.toObject().value("name").toString();
        for (const QJsonValue &cell : sheet.toObject().value("cells").toArray()) {
            const QJsonArray c = cell.toArray();
            const QString kind = c[2].toString();
            const QString value = kind == "text" ? c[3].toString() : QString::number(c[3].toDouble(), 'g', 17);
            s.cells.insert(qMakePair(c[0].toInt(), c[1].toInt()), kind + ":" + value);
        }
        out << s;
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and all of them share m_dir. Each
// test therefore uses file names of its own; only sample.xls is shared, through savedSample(). A
// new test must not reuse a name that another one relies on.
class TestXlsWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void roundTripOwnReader();
    void roundTripXlrd();
    void readLibreOfficeFixtures_data();
    void readLibreOfficeFixtures();
    void loadAndSaveAgain();
    void saveIntoTheSameFile();
    void sheetManagement();
    void saveAndLoadFailures();
    void failedSaveAsKeepsOldFile();
    void loadDoesNotWrite();

private:
    QTemporaryDir m_dir;
    QString savedSample();
};

// The first caller writes the sample and later callers get the same file, so it must not be
// changed; loadDoesNotWrite() works on a copy. An empty path means that saving failed.
QString TestXlsWorkbook::savedSample()
{
    const QString path = m_dir.filePath("sample.xls");
    if (!QFile::exists(path)) {
        XlsWorkbook book;
        fillSample(book);
        if (!book.SaveAs(QFile::encodeName(path).constData()))
            return QString();
    }
    return path;
}

void TestXlsWorkbook::roundTripOwnReader()
{
    XlsWorkbook book;
    fillSample(book);
    QList<SheetContent> expected = contentOf(book);
    // Integers beyond the 30 bits of an RK value travel as NUMBER records, which hold doubles.
    expected[0].cells[qMakePair(1, 9)] = QStringLiteral("d:536870912");
    // The lowest integer of 30 bits is -536870912, so this one is far outside and comes back as a
    // double too. The expectation is changed by hand because contentOf() still saw integers in the
    // unsaved book.
    expected[0].cells[qMakePair(1, 10)] = QStringLiteral("d:-2147483647");
    const QString path = m_dir.filePath("own.xls");
    QVERIFY(book.SaveAs(QFile::encodeName(path).constData()));

    XlsWorkbook back;
    QVERIFY(back.Load(QFile::encodeName(path).constData()));
    const QList<SheetContent> read = contentOf(back);
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read[i].name, expected[i].name);
        // A cell missing from the file gives an empty string here and fails the comparison. Cells
        // that should not be there are caught by the count after the loop.
        for (auto it = expected[i].cells.begin(); it != expected[i].cells.end(); ++it)
            QCOMPARE(read[i].cells.value(it.key()), it.value());
        QCOMPARE(read[i].cells.size(), expected[i].cells.size());
    }
    // The values that RK values cannot hold came back exactly.
    XlsWorksheet *first = back.GetWorksheet(size_t(0));
    QCOMPARE(first->Cell(1, 9)->Type(), int(XlsCell::Double));
    QCOMPARE(first->Cell(1, 9)->GetDouble(), 536870912.0);
    QCOMPARE(first->Cell(2, 5)->GetDouble(), 1e-5);
    QCOMPARE(first->Cell(2, 2)->GetDouble(), 1.0 / 3.0);
    // Saving the loaded workbook again gives the same stream.
    const QString again = m_dir.filePath("again.xls");
    QVERIFY(back.SaveAs(QFile::encodeName(again).constData()));
    // The streams are taken out of their containers first, so the comparison is about the records
    // and not about how the sectors are laid out in the two files.
    OleStorage::CompoundFile a, b;
    QVERIFY(a.Open(QFile::encodeName(path).constData(), OleStorage::Block::ReadMode));
    QVERIFY(b.Open(QFile::encodeName(again).constData(), OleStorage::Block::ReadMode));
    std::vector<char> sa, sb;
    QCOMPARE(a.ReadFile("Workbook", sa), 1);
    QCOMPARE(b.ReadFile("Workbook", sb), 1);
    QVERIFY(sa == sb);
}

void TestXlsWorkbook::roundTripXlrd()
{
    const QString python = OutsideTools::pythonWith(QStringLiteral("xlrd"));
    if (python.isEmpty())
        QSKIP("python3 with xlrd is not installed");
    const QString path = savedSample();
    QVERIFY(!path.isEmpty());
    QFile script(QStringLiteral(TAVLO_TEST_DIR "/xlsdump.py"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(script.readAll()), { path }, &errors);
    // A null result is taken as a failed run, and the error text then goes into the test log.
    QVERIFY2(!out.isNull(), qPrintable(errors));
    const QList<SheetContent> seen = fromXlrdJson(out.toUtf8());
    // The expected values come from a freshly filled book and not from Load(), so a mistake that
    // our writer and reader share, and that cancels out in roundTripOwnReader(), can still be
    // found here.
    XlsWorkbook book;
    fillSample(book);
    const QList<SheetContent> expected = asXlrdSees(contentOf(book));
    QCOMPARE(seen.size(), expected.size());
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].name, expected[i].name);
        QCOMPARE(seen[i].cells, expected[i].cells);
    }
}

// Each row gives a base name; the test adds .xls for the workbook and .json for the values
// recorded from it.
void TestXlsWorkbook::readLibreOfficeFixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("sheets, shared and long strings") << QStringLiteral("lo-sheets");
    QTest::newRow("from CSV, in the mini stream") << QStringLiteral("lo-simple");
}

void TestXlsWorkbook::readLibreOfficeFixtures()
{
    QFETCH(QString, fixture);
    const QString base = QStringLiteral(TAVLO_TEST_DIR "/data/") + fixture;
    XlsWorkbook book;
    QVERIFY(book.Load(QFile::encodeName(base + ".xls").constData()));
    const QList<SheetContent> ours = asXlrdSees(contentOf(book));
    QFile json(base + ".json");
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QList<SheetContent> recorded = fromXlrdJson(json.readAll());
    QCOMPARE(ours.size(), recorded.size());
    for (int i = 0; i < ours.size(); ++i) {
        QCOMPARE(ours[i].name, recorded[i].name);
        QCOMPARE(ours[i].cells, recorded[i].cells);
    }
    // The recorded values have been compared by now, so a skip from here on loses only the live
    // run. That run shows whether the installed xlrd still agrees with the recording.
    const QString python = OutsideTools::pythonWith(QStringLiteral("xlrd"));
    if (python.isEmpty())
        QSKIP("python3 with xlrd is not installed; compared with the recorded values only");
    QFile script(QStringLiteral(TAVLO_TEST_DIR "/xlsdump.py"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(script.readAll()), { base + ".xls" });
    const QList<SheetContent> live = fromXlrdJson(out.toUtf8());
    QCOMPARE(live.size(), ours.size());
    for (int i = 0; i < ours.size(); ++i)
        QCOMPARE(ours[i].cells, live[i].cells);
}

void TestXlsWorkbook::loadAndSaveAgain()
{
    // A workbook of another program saved again: the cell values stay, and only the
    // records this system keeps are written.
    const QString source = QStringLiteral(TAVLO_TEST_DIR "/data/lo-sheets.xls");
    XlsWorkbook book;
    QVERIFY(book.Load(QFile::encodeName(source).constData()));
    const QList<SheetContent> before = contentOf(book);
    const QString path = m_dir.filePath("resaved.xls");
    QVERIFY(book.SaveAs(QFile::encodeName(path).constData()));
    XlsWorkbook back;
    QVERIFY(back.Load(QFile::encodeName(path).constData()));
    const QList<SheetContent> after = contentOf(back);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].name, before[i].name);
        QCOMPARE(after[i].cells, before[i].cells);
    }
    OleStorage::CompoundFile cf;
    QVERIFY(cf.Open(QFile::encodeName(path).constData(), OleStorage::Block::ReadMode));
    std::vector<char> stream;
    QCOMPARE(cf.ReadFile("Workbook", stream), 1);
    const QSet<int> kept { 0x0809, 0x003D, 0x0031, 0x00E0, 0x0293, 0x0085, 0x00FC, 0x003C, 0x000A, 0x020B, 0x0200,
        0x0208, 0x00BD, 0x00FD, 0x0203, 0x027E, 0x00D7, 0x023E };
    // A record is a two-byte code, a two-byte length, both with the low byte first, and then the
    // body. The bytes 0A 00 00 00 are code 0x000A with no body, and the walk moves on by 4.
    size_t at = 0;
    while (at + 4 <= stream.size()) {
        // The cast to quint8 matters where char is signed: the byte 0xFD would otherwise become
        // negative and spoil the code once it is combined with the other byte.
        const int code = quint8(stream[at]) | (quint8(stream[at + 1]) << 8);
        const size_t length = quint8(stream[at + 2]) | (quint8(stream[at + 3]) << 8);
        QVERIFY2(kept.contains(code), qPrintable(QString::number(code, 16)));
        at += 4 + length;
    }
    // The walk ends exactly at the end only if the lengths add up. One to three stray bytes would
    // leave it short, and a last record that claims more than is there would carry it past.
    QCOMPARE(at, stream.size());
}

void TestXlsWorkbook::saveIntoTheSameFile()
{
    // Save after SaveAs rewrites the stream in place: larger, then small enough for
    // the mini stream; the file keeps no sectors it no longer needs.
    const QString path = m_dir.filePath("same.xls");
    XlsWorkbook book;
    book.New(1);
    // The cast picks the overload that takes an index. A plain 0 is also a null pointer constant
    // and would be ambiguous with the overloads that take a name.
    XlsWorksheet *sheet = book.GetWorksheet(size_t(0));
    sheet->Cell(0, 0)->SetString("first");
    QVERIFY(book.SaveAs(QFile::encodeName(path).constData()));
    for (size_t r = 0; r < 2000; ++r)
        book.GetWorksheet(size_t(0))->Cell(r, 1)->SetDouble(double(r) + 0.5);
    QVERIFY(book.Save());
    const qint64 large = QFileInfo(path).size();
    // Starts at row 1, so the 0.5 in row 0 stays and can be checked after loading. With the other
    // rows gone, the used range shrinks back to a single row.
    for (size_t r = 1; r < 2000; ++r)
        book.GetWorksheet(size_t(0))->EraseCell(r, 1);
    QVERIFY(book.Save());
    QVERIFY(QFileInfo(path).size() < large / 4);
    XlsWorkbook back;
    QVERIFY(back.Load(QFile::encodeName(path).constData()));
    QCOMPARE(QByteArray(back.GetWorksheet(size_t(0))->Cell(0, 0)->GetString()), QByteArray("first"));
    QCOMPARE(back.GetWorksheet(size_t(0))->Cell(0, 1)->GetDouble(), 0.5);
    QCOMPARE(back.GetWorksheet(size_t(0))->GetTotalRows(), size_t(1));
    const QString python = OutsideTools::pythonWith(QStringLiteral("olefile"));
    // A plain return instead of a skip: the checks with our own reader have passed, and the test
    // counts as passed without olefile.
    if (python.isEmpty())
        return;
    // With raise_defects set to DEFECT_INCORRECT, olefile raises an exception for a container that
    // breaks the format instead of reading on. Then no size is printed, and toInt() yields 0 for
    // the missing number.
    const QString out = OutsideTools::runPython(python,
        QStringLiteral("import olefile, sys\n"
                       "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                       "print(ole.get_size('Workbook'))\n"),
        { path });
    QVERIFY(out.trimmed().toInt() > 0);
}

void TestXlsWorkbook::sheetManagement()
{
    XlsWorkbook book;
    book.New(3);
    QCOMPARE(book.GetTotalWorkSheets(), size_t(3));
    QCOMPARE(QString(book.GetAnsiSheetName(2)), QStringLiteral("Sheet3"));
    // New() gives its sheets narrow names, and a lookup by wide name does not find them. The same
    // split applies to duplicates: a second narrow "Sheet2" is refused, a wide one is accepted.
    QVERIFY(!book.GetWorksheet(L"Sheet1"));
    QVERIFY(book.GetWorksheet("Sheet1"));
    QVERIFY(!book.AddWorksheet("Sheet2", -1));
    QVERIFY(book.AddWorksheet(L"Sheet2", -1));
    QVERIFY(book.AddWorksheet(L"Zwei", -1));
    QVERIFY(book.AddWorksheet(L"Drei", -1));
    // Deleting moves the later sheets down, so taking index 0 three times removes the three sheets
    // of New(). The wide Sheet2, Zwei and Drei remain, and their index fields must be 0, 1 and 2
    // again.
    for (int i = 0; i < 3; ++i)
        QVERIFY(book.DeleteWorksheet(size_t(0)));
    QCOMPARE(book.GetTotalWorkSheets(), size_t(3));
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(book.GetWorksheet(i)->index, i);
        QVERIFY(!book.GetAnsiSheetName(i));
    }
    QCOMPARE(QString::fromWCharArray(book.GetUnicodeSheetName(1)), QStringLiteral("Zwei"));
    // Position 0 inserts before the others, where -1 above appended. The former last sheet moves
    // from index 2 to 3.
    XlsWorksheet *front = book.AddWorksheet("Front", 0);
    QVERIFY(front);
    QCOMPARE(front->index, size_t(0));
    QCOMPARE(book.GetWorksheet(size_t(3))->index, size_t(3));
    // A name already in use is refused even when the sheet that has it is the one being renamed.
    QVERIFY(!book.RenameWorksheet(size_t(0), "Front"));
    QVERIFY(book.RenameWorksheet("Front", "Back"));
    QVERIFY(book.GetWorksheet("Back"));
    QVERIFY(book.DeleteWorksheet(L"Zwei"));
    QVERIFY(!book.DeleteWorksheet(L"Zwei"));
    QVERIFY(!book.DeleteWorksheet(size_t(10)));
    QVERIFY(!book.GetWorksheet(size_t(10)));
    QVERIFY(!book.GetAnsiSheetName(10));
    char name[40];
    QVERIFY(book.GetSheetName(size_t(0), name));
    QCOMPARE(QString(name), QStringLiteral("Back"));
    wchar_t wname[40];
    // The sheet has a narrow name, so asking for it in a wide buffer fails instead of converting
    // it.
    QVERIFY(!book.GetSheetName(size_t(0), wname));
    // The sheets added later lose the tab selection; saving keeps it on the first only.
    const QString path = m_dir.filePath("sheets.xls");
    QVERIFY(book.SaveAs(QFile::encodeName(path).constData()));
    // The two values differ only in bit 0x0200, the tab selection. It goes by position and not by
    // age: the sheet now called Back was added last but stands first, and it is the one selected.
    QCOMPARE(book.GetWorksheetRecords(0)->window2.options, uint16_t(0x06B6));
    QCOMPARE(book.GetWorksheetRecords(1)->window2.options, uint16_t(0x04B6));
}

void TestXlsWorkbook::saveAndLoadFailures()
{
    XlsWorkbook book;
    book.New(1);
    // A new workbook has no file yet, so Save() has nowhere to write; SaveAs() or Load() has to
    // come first.
    QVERIFY(!book.Save());
    QVERIFY(!book.SaveAs(QFile::encodeName(m_dir.filePath("no/such/folder/x.xls")).constData()));
    QVERIFY(!book.Load(QFile::encodeName(m_dir.filePath("missing.xls")).constData()));
    QFile text(m_dir.filePath("text.xls"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // 2048 letters are longer than the 512-byte header of a compound file, so Load() has to refuse
    // the file for what it contains and not for lacking a header's worth of bytes.
    text.write(QByteArray(2048, 'a'));
    text.close();
    QVERIFY(!book.Load(QFile::encodeName(text.fileName()).constData()));
    // The records held so far stay after a failed open.
    QCOMPARE(book.GetTotalWorkSheets(), size_t(1));
    // A container without a "Workbook" stream loads as an empty workbook.
    const QString empty = m_dir.filePath("nostream.xls");
    {
        OleStorage::CompoundFile cf;
        QVERIFY(cf.Create(QFile::encodeName(empty).constData()));
        QCOMPARE(cf.MakeFile("Other"), 1);
    }
    QVERIFY(book.Load(QFile::encodeName(empty).constData()));
    // Unlike the failed loads above, this one succeeds and therefore replaces the sheet held so
    // far.
    QCOMPARE(book.GetTotalWorkSheets(), size_t(0));
    QVERIFY(!book.GetWorksheet("Sheet1"));
}

void TestXlsWorkbook::failedSaveAsKeepsOldFile()
{
    const QString path = m_dir.filePath("kept.xls");
    XlsWorkbook small;
    small.New(1);
    small.GetWorksheet(size_t(0))->Cell(0, 0)->SetString("old");
    QVERIFY(small.SaveAs(QFile::encodeName(path).constData()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    XlsWorkbook large;
    large.New(1);
    for (size_t r = 0; r < 3000; ++r)
        large.GetWorksheet(size_t(0))->Cell(r, 0)->SetDouble(double(r) + 0.25);
    {
        // Room for the start of the file, not for all of it: the write fails midway.
        FileSizeLimit limit(rlim_t(before.size()) + 4096);
        QVERIFY(limit.active());
        QVERIFY(!large.SaveAs(QFile::encodeName(path).constData()));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The comparison is byte for byte: a failed save may not even touch the header of the file it
    // was meant to replace.
    QCOMPARE(file.readAll(), before);
    file.close();
    // Nothing half written is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("kept"), QStringList { "kept.xls" });
    XlsWorkbook back;
    QVERIFY(back.Load(QFile::encodeName(path).constData()));
    QCOMPARE(QByteArray(back.GetWorksheet(size_t(0))->Cell(0, 0)->GetString()), QByteArray("old"));

    // Without the limit the same save replaces the file and the workbook goes on with it.
    QVERIFY(large.SaveAs(QFile::encodeName(path).constData()));
    // This write goes through Save(), which shows that the workbook is attached to the file that
    // SaveAs() put in place.
    large.GetWorksheet(size_t(0))->Cell(0, 1)->SetString("later");
    QVERIFY(large.Save());
    QVERIFY(back.Load(QFile::encodeName(path).constData()));
    QCOMPARE(back.GetWorksheet(size_t(0))->Cell(2999, 0)->GetDouble(), 2999.25);
    QCOMPARE(QByteArray(back.GetWorksheet(size_t(0))->Cell(0, 1)->GetString()), QByteArray("later"));
}

void TestXlsWorkbook::loadDoesNotWrite()
{
    const QString path = savedSample();
    QVERIFY(!path.isEmpty());
    const QString copy = m_dir.filePath("readonly.xls");
    // QFile::copy() does not overwrite, so a copy left at this path would make it fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(path, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Taken after copying and changing the permissions, so a later difference could come only from
    // Load() or from the refused Save().
    const QDateTime before = QFileInfo(copy).lastModified();
    XlsWorkbook book;
    QVERIFY(book.Load(QFile::encodeName(copy).constData()));
    QCOMPARE(book.GetTotalWorkSheets(), size_t(4));
    // The file was opened for reading only, so it cannot be saved over.
    QVERIFY(!book.Save());
    QCOMPARE(QFileInfo(copy).lastModified(), before);
}

QTEST_GUILESS_MAIN(TestXlsWorkbook)
#include "tst_xlsworkbook.moc"
