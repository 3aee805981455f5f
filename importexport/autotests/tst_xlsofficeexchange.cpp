/*
 * Takes a plan through LibreOffice in both directions. On the way out, XLSDataEngine exports a
 * sample document, the office turns the workbook into CSV files, and their text is checked. On the
 * way in, a CSV written by the test becomes an .xls through the office, and a second engine
 * imports it into a new document whose tasks are checked. Both conversions go through convert(),
 * which leaves the reason for a failure in m_failure.
 */
#include "outsidetools.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheetfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace SpreadsheetFixture;

// LibreOffice, headless, reads our workbook and writes one we read: one test, since
// the office takes seconds to start.
class TestXlsOfficeExchange : public QObject
{
    Q_OBJECT

private slots:
    void exchangeWithLibreOffice();

private:
    bool convert(const QStringList &arguments, const QString &outdir);
    QTemporaryDir m_dir;
    QString m_failure; // how the last conversion failed
};

// The caller names the conversion and the input file; the output directory is created here and
// appended as --outdir. Both calls use the same profile directory, so the second start finds the
// profile that the first one set up.
bool TestXlsOfficeExchange::convert(const QStringList &arguments, const QString &outdir)
{
    QDir().mkpath(outdir);
    return OutsideTools::runOffice(OutsideTools::libreOffice(), m_dir.filePath("profile"),
        arguments + QStringList { "--outdir", outdir }, &m_failure);
}

void TestXlsOfficeExchange::exchangeWithLibreOffice()
{
    if (OutsideTools::libreOffice().isEmpty())
        QSKIP("LibreOffice is not installed");
    fillVocabulary();
    TLDocument doc;
    buildSample(doc);
    chooseAllColumns(doc);
    const QString exported = m_dir.filePath("plan.xls");
    XLSDataEngine engine(&doc);
    QVERIFY(engine.exportData(exported));

    // Our workbook, every sheet to CSV.
    const QString csv = m_dir.filePath("csv");
    QVERIFY2(convert({ "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                         exported },
                 csv),
        qPrintable(m_failure));
    QFile taskCsv(csv + "/plan-Task.csv");
    QVERIFY2(taskCsv.open(QIODevice::ReadOnly), qPrintable(QDir(csv).entryList().join(", ")));
    // Dropping empty parts keeps a final newline from counting as a line: the six left are the
    // heading and five rows.
    const QStringList lines = QString::fromUtf8(taskCsv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines[0].startsWith("ID,Task,Start,Finish,Duration,Progress,Priority,Resources,"), qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(",Predecessors"), qPrintable(lines[0]));
    QVERIFY2(lines[2].startsWith("2,Draft,2024-01-08 08:00,2024-01-12 17:00,5 d,0%,None,Alice,"), qPrintable(lines[2]));
    QVERIFY2(lines[3].startsWith("3,\"Review, final\",2024-01-15 08:00,"), qPrintable(lines[3]));
    QVERIFY2(lines[4].endsWith(",3; 2"), qPrintable(lines[4]));
    QVERIFY2(lines[4].contains("The task of 1"), qPrintable(lines[4]));
    QFile resourceCsv(csv + "/plan-Resource.csv");
    QVERIFY(resourceCsv.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(resourceCsv.readAll()).contains("Cement,100%,Material,$12.5,"));
    QVERIFY(QFile::exists(csv + "/plan-Assignments.csv"));

    // A task table typed into a spreadsheet program and saved as .xls: the office keeps
    // numbers and dates as numbers, which the import reads as well as our texts.
    QFile typed(m_dir.filePath("typed.csv"));
    QVERIFY(typed.open(QIODevice::WriteOnly));
    typed.write("Task,Start,Finish,Outline Level,Predecessors,Progress,ID\n"
                "Phase,2024-01-08,2024-01-19,1,,0,1\n"
                "Dig,2024-01-08,2024-01-10,2,,50%,2\n"
                "Pour,2024-01-11,2024-01-19,2,2,,3\n"
                "\n"
                "Done,2024-01-22,2024-01-22,1,\"2;3\",100%,4\n");
    // Closing writes out what QFile still buffers; the office opens the file by name and would
    // otherwise miss it.
    typed.close();
    const QString xlsDir = m_dir.filePath("xls");
    QVERIFY2(convert({ "--infilter=CSV:44,34,76,1", "--convert-to", "xls:MS Excel 97", typed.fileName() }, xlsDir),
        qPrintable(m_failure));
    const QString path = xlsDir + "/typed.xls";
    QVERIFY(QFile::exists(path));

    TLDocument back;
    XLSDataEngine reader(&back);
    ExcelTitles::initImportMapList(&back);
    QVERIFY(reader.initExcelTitles(path));
    QVERIFY2(reader.importData(path), qPrintable(reader.errorString()));
    // Five lines follow the heading in the CSV, one of them blank. The blank one makes no task, so
    // Done stands at index 3, right after Pour.
    QCOMPARE(back.taskCount(), 4);
    const TLTaskInfo *dig = back.getTaskInfoAt(1);
    const TLTaskInfo *pour = back.getTaskInfoAt(2);
    const TLTaskInfo *done = back.getTaskInfoAt(3);
    QCOMPARE(dig->Name, QStringLiteral("Dig"));
    QCOMPARE(dig->Level, 2);
    // The parent comes from the outline level alone: Dig has level 2 and follows Phase, which has
    // level 1 and ID 1.
    QCOMPARE(dig->ParentID, 1u);
    QCOMPARE(ScheduleFixture::text(dig->Start), QStringLiteral("2024-01-08 00:00:00"));
    // A finish typed as a bare date includes that day: 2024-01-10 comes back as the midnight that
    // ends it. A bare start stays at the midnight that begins its day.
    QCOMPARE(ScheduleFixture::text(dig->Finish), QStringLiteral("2024-01-11 00:00:00"));
    QCOMPARE(dig->Percent, 0.5);
    QCOMPARE(pour->Predecessors, (QList<unsigned int> { 2 }));
    QCOMPARE(done->Predecessors, (QList<unsigned int> { 2, 3 }));
    QCOMPARE(done->Percent, 1.0);
    QCOMPARE(done->Level, 1);
    // Depends runs the other way from Predecessors: Pour, ID 3, names Dig as its predecessor, so 3
    // turns up here although Dig's own row says nothing of it.
    QVERIFY(dig->Depends.contains(3));
}

QTEST_MAIN(TestXlsOfficeExchange)
#include "tst_xlsofficeexchange.moc"
