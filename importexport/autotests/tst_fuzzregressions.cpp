#include "compoundfile.h"
#include "xlsworkbook.h"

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

private:
    static void addInputs(const QString &target);
};

void TestFuzzRegressions::addInputs(const QString &target)
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(TAVLO_SOURCE_DIR "/fuzz/regressions/") + target);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
    if (files.isEmpty())
        QTest::newRow("none yet") << QString();
}

void TestFuzzRegressions::biffRecords_data() { addInputs(QStringLiteral("biffrecords")); }

void TestFuzzRegressions::biffRecords()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<char> stream(bytes.begin(), bytes.end());
    Biff8::XlsWorkbook book;
    bool ok = false;
    QVERIFY(book.Read(stream.data(), stream.size(), &ok) <= stream.size());
    book.UpdateXlsWorksheets();
    for (size_t i = 0; i < book.GetTotalWorkSheets(); ++i) {
        Biff8::XlsWorksheet *sheet = book.GetWorksheet(i);
        QVERIFY(sheet);
        QVERIFY(sheet->GetAnsiSheetName() || sheet->GetUnicodeSheetName());
    }
    book.UpdateWorksheets();
    book.AdjustStreamPositions();
    std::vector<char> out(book.StreamSize());
    QCOMPARE(book.Write(out.data()), out.size());
}

void TestFuzzRegressions::compoundFile_data() { addInputs(QStringLiteral("compoundfile")); }

void TestFuzzRegressions::compoundFile()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    OleStorage::CompoundFile cf;
    if (!cf.Open(path.toStdWString().c_str(), OleStorage::Block::ReadMode))
        return;
    std::vector<std::vector<wchar_t>> names;
    QCOMPARE(cf.DirectoryList(names), 1);
    for (const auto &name : names) {
        std::vector<char> bytes;
        cf.ReadFile(name.data(), bytes);
        QVERIFY(bytes.size() <= size_t(QFileInfo(path).size()));
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
