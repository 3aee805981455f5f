/*
 * Exports a sample project as .xlsx and has an installed LibreOffice read it twice: once to write
 * CSV, whose lines are checked as text, and once to save its own .xlsx, which is imported into an
 * empty document and compared with the source. Both conversions start from the same workbook.
 * Without LibreOffice the test is skipped before anything is built.
 */
#include "outsidetools.h"
#include "spreadsheet/xlsxdataengine.h"
#include "spreadsheetfixture.h"
#include "tlzip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace SpreadsheetFixture;

// LibreOffice reads our workbook, and its own rewrite of it imports back to the project.
class TestXlsxLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void readsOursAndWeReadItsOwn();

private:
    bool convert(const QString &office, const QString &filter, const QString &file, const QString &outDir);
    QTemporaryDir m_dir;
    QString m_failure; // how the last conversion failed
};

// The result lands in outDir under the input's base name. Both conversions share one profile
// folder inside the temporary directory.
bool TestXlsxLibreOffice::convert(
    const QString &office, const QString &filter, const QString &file, const QString &outDir)
{
    QDir().mkpath(outDir);
    return OutsideTools::runOffice(
        office, m_dir.filePath("profile"), { "--convert-to", filter, "--outdir", outDir, file }, &m_failure);
}

void TestXlsxLibreOffice::readsOursAndWeReadItsOwn()
{
    const QString office = OutsideTools::libreOffice();
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    fillVocabulary();
    TLDocument::s_config.m_isShowSpecificTime = false;
    TLDocument doc;
    buildSample(doc);
    chooseAllColumns(doc);
    QTemporaryDir parts;
    XLSXDataEngine engine(&doc);
    QVERIFY(engine.exportData(parts.path()));
    const QString ours = m_dir.filePath("ours.xlsx");
    QVERIFY(TLZip::zip(ours, QDir(parts.path())));

    // The first sheet as CSV (every text quoted): titles and the outline in order.
    const QString csv = m_dir.filePath("csv");
    // 44 and 34 are the character codes of the comma and the double quote, which the checks below
    // expect.
    QVERIFY2(convert(office, "csv:Text - txt - csv (StarCalc):44,34,76,1", ours, csv), qPrintable(m_failure));
    QFile first(csv + "/ours.csv");
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(first.readAll()).split('\n');
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("\"ID\",\"Task\",\"Start\"")), qPrintable(lines.value(0)));
    QVERIFY2(
        lines.value(1).startsWith(QStringLiteral("\"1\",\"Design\",\"2024-01-08 08:00\"")), qPrintable(lines.value(1)));
    QVERIFY2(lines.value(3).contains(QStringLiteral("\"Review, final\"")), qPrintable(lines.value(3)));

    // LibreOffice's own .xlsx of the same workbook.
    const QString rewritten = m_dir.filePath("lo");
    // The output needs a folder of its own, as it has the same name as the input.
    QVERIFY2(convert(office, "xlsx:Calc MS Excel 2007 XML", ours, rewritten), qPrintable(m_failure));
    const QString theirs = rewritten + "/ours.xlsx";
    QVERIFY(QFile::exists(theirs));
    TLDocument back;
    XLSXDataEngine reader(&back);
    QVERIFY2(reader.initExcelTitles(theirs), qPrintable(reader.errorString()));
    QVERIFY2(reader.importData(theirs), qPrintable(reader.errorString()));
    // A failed QCOMPARE leaves the test, so the loop below runs only when both documents have the
    // same positions.
    QCOMPARE(back.taskCount(), doc.taskCount());
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        QCOMPARE(back.getTaskInfoAt(pos)->Name, doc.getTaskInfoAt(pos)->Name);
        QCOMPARE(back.getTaskInfoAt(pos)->Level, doc.getTaskInfoAt(pos)->Level);
        QCOMPARE(back.getTaskInfoAt(pos)->Start, doc.getTaskInfoAt(pos)->Start);
        // Compares how many predecessors each task has, not which ones.
        QCOMPARE(back.getTaskInfoAt(pos)->Predecessors.size(), doc.getTaskInfoAt(pos)->Predecessors.size());
    }
    QCOMPARE(back.m_resourceInfo->m_resources.size(), doc.m_resourceInfo->m_resources.size());
}

QTEST_GUILESS_MAIN(TestXlsxLibreOffice)
#include "tst_xlsxlibreoffice.moc"
