/*
 * Writes the sample workbook with XlsWorkbook, has LibreOffice convert it to CSV and compares the
 * text of two sheets with the sample's known values. The workbook, the CSV files and the office
 * profile all lie in one temporary directory, so the run does not depend on a profile the user
 * already has. Without LibreOffice the test is skipped.
 */
#include "outsidetools.h"
#include "samplebook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Biff8;
using namespace SampleBook;

// LibreOffice reads what we write: every sheet converted to CSV.
class TestXlsLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();

private:
    QTemporaryDir m_dir;
};

void TestXlsLibreOffice::roundTrip()
{
    const QString office = OutsideTools::libreOffice();
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString path = m_dir.filePath("sample.xls");
    {
        XlsWorkbook book;
        fillSample(book);
        QVERIFY(book.SaveAs(QFile::encodeName(path).constData()));
    }
    const QString out = m_dir.filePath("csv");
    QDir().mkpath(out);
    // LibreOffice's first start in a fresh profile can take a minute on a busy machine.
    QString failure;
    QVERIFY2(OutsideTools::runOffice(office, m_dir.filePath("profile"),
                 { "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                     "--outdir", out, path },
                 &failure),
        qPrintable(failure));
    const QStringList files = QDir(out).entryList({ "*.csv" }, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 4);
    QFile firstSheet(out + "/sample-Sheet1.csv");
    QVERIFY(firstSheet.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(firstSheet.readAll()).split('\n');
    // Index 40 is the highest line read below, so this check has to come before the accesses by
    // index.
    QVERIFY(lines.size() > 41);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Task,Days,Kosten €,")), qPrintable(lines[0]));
    // The last three numbers sit at the edge of a signed 30-bit integer: 536870911 is 2^29 - 1 and
    // -536870912 is -2^29, the two limits, while 536870912 is one too many.
    QVERIFY2(
        lines[1].startsWith(QStringLiteral("1,2,3,4,5,-1,0,536870911,-536870912,536870912")), qPrintable(lines[1]));
    QVERIFY2(lines[3].startsWith(QStringLiteral("1,2.5,3,,Task")), qPrintable(lines[3]));
    // CSV doubles the quotes inside a quoted field, so the cell itself holds: far "quoted" row.
    QVERIFY2(lines[40].contains(QStringLiteral("\"far \"\"quoted\"\" row\"")), qPrintable(lines[40]));
    QFile secondSheet(out + QStringLiteral("/sample-Übersicht 日本.csv"));
    QVERIFY(secondSheet.open(QIODevice::ReadOnly));
    const QString second = QString::fromUtf8(secondSheet.readAll());
    QVERIFY(second.startsWith(QStringLiteral("Größe,日本語テキスト")));
    QVERIFY(second.contains(longText(10000)));
}

QTEST_GUILESS_MAIN(TestXlsLibreOffice)
#include "tst_xlslibreoffice.moc"
