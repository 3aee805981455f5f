/*
 * Runs recorded files through the BIFF reader, the compound file code and the XLSX import, and
 * checks that each call either succeeds within bounds or fails cleanly. Each test is paired with a
 * _data function, which asks FuzzInputs for the rows of one named target, and every row carries a
 * file path. A refused input is an accepted outcome, so the checks look at what a refusal leaves
 * behind.
 */
#include "biff/compoundfile.h"
#include "biff/xlsworkbook.h"
#include "document/tldocument.h"
#include "fuzzinputs.h"
#include "spreadsheet/xlsxdataengine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Replays every input that once made a fuzz target fail, through the same calls.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void biffRecords_data();
    void biffRecords();
    void compoundFile_data();
    void compoundFile();
    void compoundFileWrite_data();
    void compoundFileWrite();
    void xlsxImport_data();
    void xlsxImport();
};

void TestFuzzRegressions::biffRecords_data() { FuzzInputs::addRows(QStringLiteral("biffrecords")); }

void TestFuzzRegressions::biffRecords()
{
    QFETCH(QString, path);
    // An empty path stands for a target without recorded files, so the test is skipped instead of
    // failing to open it.
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<char> stream(bytes.begin(), bytes.end());
    Biff8::XlsWorkbook book;
    bool ok = false;
    // Read may not claim more bytes than it was given. The ok flag is left unchecked because the
    // steps below must cope with a rejected stream too.
    QVERIFY(book.Read(stream.data(), stream.size(), &ok) <= stream.size());
    book.UpdateXlsWorksheets();
    for (size_t i = 0; i < book.GetTotalWorkSheets(); ++i) {
        Biff8::XlsWorksheet *sheet = book.GetWorksheet(i);
        QVERIFY(sheet);
        QVERIFY(sheet->GetAnsiSheetName() || sheet->GetUnicodeSheetName());
    }
    book.UpdateWorksheets();
    book.AdjustStreamPositions();
    // The buffer is sized only after both updates, and Write receives no length, so StreamSize
    // must match exactly what Write produces.
    std::vector<char> out(book.StreamSize());
    QCOMPARE(book.Write(out.data()), out.size());
}

void TestFuzzRegressions::compoundFile_data() { FuzzInputs::addRows(QStringLiteral("compoundfile")); }

void TestFuzzRegressions::compoundFile()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    OleStorage::CompoundFile cf;
    if (!cf.Open(path.toStdWString().c_str(), OleStorage::Block::ReadMode)) {
        QVERIFY(!cf.IsOpen());
        return;
    }
    std::vector<std::vector<wchar_t>> names;
    QCOMPARE(cf.DirectoryList(names), 1);
    for (const auto &name : names) {
        std::vector<char> bytes;
        // The result is ignored since a broken stream may fail to read; what matters is that no
        // stream yields more bytes than the whole file holds.
        cf.ReadFile(name.data(), bytes);
        QVERIFY(bytes.size() <= size_t(QFileInfo(path).size()));
    }
}

void TestFuzzRegressions::compoundFileWrite_data() { FuzzInputs::addRows(QStringLiteral("compoundfilewrite")); }

void TestFuzzRegressions::compoundFileWrite()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("input"));
    QVERIFY(QFile::copy(path, copy));
    // QFile::copy carries over the source's permissions, so a read-only input would otherwise give
    // a copy that cannot be opened for writing.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QFile original(copy);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    // Inputs named as damaged must be refused before anything is written.
    const bool damaged = QFileInfo(path).fileName().contains(QLatin1String("damaged"));
    {
        // The inner scope destroys cf before the copy is read again below.
        OleStorage::CompoundFile cf;
        if (!cf.Open(copy.toStdWString().c_str())) {
            QVERIFY(!cf.IsOpen());
        } else {
            const int made = cf.MakeFile(L"Added");
            if (damaged) {
                QCOMPARE(made, int(OleStorage::CompoundFile::DamagedFile));
            } else if (made == OleStorage::CompoundFile::Success) {
                // 5000 bytes is above the format's usual 4096-byte mini stream cutoff, so the data
                // goes into ordinary sectors, ten of them at 512 bytes each.
                const std::vector<char> data(5000, 'l');
                QCOMPARE(cf.WriteFile(L"Added", data, data.size()), int(OleStorage::CompoundFile::Success));
            }
        }
    }
    // This holds whether Open refused the file or MakeFile did: the bytes must equal those read at
    // the start.
    if (damaged) {
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
    }
}

void TestFuzzRegressions::xlsxImport_data()
{
    // Seeds are added as well, so this test also covers inputs beyond the recorded regressions.
    FuzzInputs::addRows(QStringLiteral("xlsx"), FuzzInputs::Regressions | FuzzInputs::Seeds);
}

// As the fuzz target: titles, then data; a refused package says why.
void TestFuzzRegressions::xlsxImport()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    if (!engine.initExcelTitles(path)) {
        QVERIFY(!engine.errorString().isEmpty());
        return;
    }
    if (!engine.importData(path))
        QVERIFY(!engine.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
