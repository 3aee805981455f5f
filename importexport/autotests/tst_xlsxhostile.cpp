// Workbooks made to hang, exhaust or fool the .xlsx import, written by the generator
// data/hostilexlsx.py: each is read in bounded time, or refused with its reason and
// without touching the project.
#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "outsidetools.h"
#include "spreadsheet/xlsxdataengine.h"
#include "spreadsheetfixture.h"
#include "timebudget.h"
#include "xmlparser.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestXlsxHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readInBoundedTime_data();
    void readInBoundedTime();
    void refusedWithReason_data();
    void refusedWithReason();
    void titlesAndDataReadOnce();
    void sharedStringInManyCellsRefused();
    void dataRefusedWithReason_data();
    void dataRefusedWithReason();

private:
    QString generate(const QString &kind);
    QString m_python;
    QTemporaryDir m_dir;
};

void TestXlsxHostile::initTestCase()
{
    m_python = OutsideTools::pythonWith(QStringLiteral("zipfile"));
    if (m_python.isEmpty())
        QSKIP("no Python to write the workbooks");
    QVERIFY(m_dir.isValid());
}

void TestXlsxHostile::init()
{
    TLDocument::s_config.m_isShowSpecificTime = false;
    SpreadsheetFixture::fillVocabulary();
}

QString TestXlsxHostile::generate(const QString &kind)
{
    const QString path = m_dir.filePath(kind + QStringLiteral(".xlsx"));
    if (QFileInfo::exists(path))
        return path;
    QFile script(QStringLiteral(TAVLO_SOURCE_DIR "/importexport/autotests/data/hostilexlsx.py"));
    if (!script.open(QIODevice::ReadOnly))
        return QString();
    QString errors;
    const QString out
        = OutsideTools::runPython(m_python, QString::fromUtf8(script.readAll()), { kind, path }, &errors, 300000);
    if (!out.startsWith(QLatin1String("wrote"))) {
        qWarning().noquote() << errors;
        return QString();
    }
    return path;
}

void TestXlsxHostile::readInBoundedTime_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a plain workbook") << "plain";
    QTest::newRow("one cell at XFD1048576") << "lastcell";
    QTest::newRow("100,000 rows with a cell in column XFD") << "widerows";
    QTest::newRow("2,047 members of 1 MiB beside the parts") << "manymembers";
    // Names are read by their local part; a declared prefix is no attribute.
    QTest::newRow("every part with a prefix, cells declaring one") << "prefixed";
    QTest::newRow("the task sheet nesting 256 elements deep") << "deep256";
}

// The task comes in, whatever the rest of the package holds; the work sheet's far cells
// are walked as the cells they are, and the members the import does not read are never
// unpacked, here or in a temporary folder.
void TestXlsxHostile::readInBoundedTime()
{
    QFETCH(QString, kind);
    const QString path = generate(kind);
    QVERIFY2(!path.isEmpty(), "the generator failed");
    // A temporary area of its own, which the import must leave empty.
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    struct Restore
    {
        QByteArray value;
        ~Restore() { qputenv("TMPDIR", value); }
    } restore { oldTemp };
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    TimeBudget::CpuTimer timer;
    timer.start();
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QVERIFY2(engine.importData(path), qPrintable(engine.errorString()));
    QVERIFY2(timer.elapsed() < TimeBudget::ms(20000), qPrintable(QString::number(timer.elapsed())));
    QVERIFY(engine.errorString().isEmpty());
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Alpha"));
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestXlsxHostile::refusedWithReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("280 million empty shared strings") << "emptystrings"
                                                      << "xl/sharedStrings.xml";
    QTest::newRow("one shared string of 65 MiB") << "longstring"
                                                 << "holds a value or text longer than the 64 MiB";
    QTest::newRow("shared strings cut off") << "damagedstrings"
                                            << "shared strings";
    QTest::newRow("shared strings with a document type") << "doctypestrings"
                                                         << "document type";
    QTest::newRow("a row of 100,000 attributes") << "manyattributes"
                                                 << "more than 256 attributes";
    // Refused as it unpacks, naming the bound a part of comments passed.
    QTest::newRow("a comment of 80 MiB after the work sheet")
        << "commentsheet"
        << "unpacks to more than 64 MiB plus 16 bytes for each byte it is packed in and 64 KiB for each "
           "element it holds";
    // Resolving a name walked every declaration in scope: 53 s for this sheet of 18 KB.
    QTest::newRow("65,000 namespaces declared around 400,000 elements") << "manynamespaces"
                                                                        << "namespace declarations in scope";
    // Refused before the parser reads the declarations, which it does in quadratic time;
    // the parser itself would have found the subset unclosed.
    QTest::newRow("workbook part with declarations in its document type") << "doctypebook"
                                                                          << "document type";
    // Every part is read with the one depth bound of every reader of outside XML.
    const QString tooDeep = QStringLiteral("nested more than %1 levels deep").arg(XmlParser::maxNesting);
    QTest::newRow("workbook part 257 deep") << "deepbook" << tooDeep;
    QTest::newRow("workbook relationships 257 deep") << "deeprels" << tooDeep;
    QTest::newRow("shared strings 257 deep") << "deepstrings" << tooDeep;
    QTest::newRow("styles 257 deep") << "deepstyles" << tooDeep;
    QTest::newRow("task sheet 257 deep") << "deepsheet" << tooDeep;
    // Without its table every text of the sheets would read as empty, titles and all.
    QTest::newRow("shared strings named, missing") << "missingstrings"
                                                   << "names the part xl/sharedStrings.xml, which is missing";
    QTest::newRow("styles named, missing") << "missingstyles"
                                           << "names the part xl/styles.xml, which is missing";
}

// A part the import needs and cannot read fails the import, which says why; the project
// is left as it was.
void TestXlsxHostile::refusedWithReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = generate(kind);
    QVERIFY2(!path.isEmpty(), "the generator failed");
    TLDocument doc;
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = QStringLiteral("Kept");
    XLSXDataEngine engine(&doc);
    TimeBudget::CpuTimer timer;
    timer.start();
    QVERIFY(!engine.initExcelTitles(path));
    QVERIFY2(engine.errorString().contains(reason), qPrintable(engine.errorString()));
    QVERIFY(!engine.importData(path));
    QVERIFY2(engine.errorString().contains(reason), qPrintable(engine.errorString()));
    QVERIFY2(timer.elapsed() < TimeBudget::ms(20000), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Kept"));
}

// The titles and the data of one file come from one reading of its parts; a file
// changed in between is read again.
void TestXlsxHostile::titlesAndDataReadOnce()
{
    const QString path = generate(QStringLiteral("plain"));
    QVERIFY2(!path.isEmpty(), "the generator failed");
    const QString copy = m_dir.filePath(QStringLiteral("changing.xlsx"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(path, copy));
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    QVERIFY2(engine.initExcelTitles(copy), qPrintable(engine.errorString()));
    // Replaced by something else after the titles: the data step sees the new file.
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("PK not an archive any more");
    file.close();
    QVERIFY(!engine.importData(copy));
    QVERIFY(!engine.errorString().isEmpty());
    QCOMPARE(doc.taskCount(), 0);
}

// One shared string of 1 MiB, written once, named by 1,400 task cells: each would become
// a name of its own (made unique, so a copy), 2.8 GB from a workbook of 18 KB. The data is
// refused with the reason, in moments; the titles, which read one row, still come.
void TestXlsxHostile::sharedStringInManyCellsRefused()
{
    const QString path = generate(QStringLiteral("sharedcopies"));
    QVERIFY2(!path.isEmpty(), "the generator failed");
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    TLDocument doc;
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = QStringLiteral("Kept");
    XLSXDataEngine engine(&doc);
    TimeBudget::CpuTimer timer;
    timer.start();
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QVERIFY(!engine.importData(path));
    QVERIFY2(engine.errorString().contains(QLatin1String("more text in its cells")), qPrintable(engine.errorString()));
    QVERIFY2(timer.elapsed() < TimeBudget::ms(20000), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Kept"));
}

void TestXlsxHostile::dataRefusedWithReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each element left open stayed on the reader's stack to the end of the part: memory
    // growing with the bytes, gigabytes from a part of megabytes.
    QTest::newRow("4 million elements left open after the sheet data")
        << "deepafterdata" << QStringLiteral("nested more than %1 levels deep").arg(XmlParser::maxNesting);
    // The task's name was lost with the table's end: it read as a task without one.
    QTest::newRow("a shared string past the table's end") << "loststring"
                                                          << "the cell B2 refers to shared string 2";
}

// Past the title row, which reads whole: the data is refused with its reason, and the
// project is left as it was.
void TestXlsxHostile::dataRefusedWithReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = generate(kind);
    QVERIFY2(!path.isEmpty(), "the generator failed");
    TLDocument doc;
    ScheduleFixture::addTask(doc, 1, ScheduleFixture::day(8), ScheduleFixture::day(9))->Name = QStringLiteral("Kept");
    XLSXDataEngine engine(&doc);
    QVERIFY2(engine.initExcelTitles(path), qPrintable(engine.errorString()));
    QVERIFY(!engine.importData(path));
    QVERIFY2(engine.errorString().contains(reason), qPrintable(engine.errorString()));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Kept"));
}

QTEST_GUILESS_MAIN(TestXlsxHostile)
#include "tst_xlsxhostile.moc"
