// The program's own workbook, .xls and .xlsx, written and opened again: what it keeps over
// a working time it does not carry, and the fields that once came back changed. What the
// outside readers (xlrd, openpyxl) read in the written sheets is checked beside.
#include "outsidetools.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheet/xlsxdataengine.h"
#include "spreadsheetfixture.h"
#include "tlzip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace SpreadsheetFixture;

namespace {

// The rows of every sheet as the outside reader of the format reads them, each cell as
// text: xlrd for .xls, openpyxl for .xlsx.
const char kRows[] = R"(
import json, sys
path = sys.argv[1]
out = []
if path.endswith(".xlsx"):
    import openpyxl
    for ws in openpyxl.load_workbook(path).worksheets:
        out.append([["" if v is None else str(v) for v in row] for row in ws.iter_rows(values_only=True)])
else:
    import xlrd
    for sheet in xlrd.open_workbook(path).sheets():
        out.append([[str(sheet.cell_value(r, c)) for c in range(sheet.ncols)] for r in range(sheet.nrows)])
print(json.dumps(out))
)";

using Rows = QVector<QStringList>;

QVector<Rows> outsideRows(const QString &path, QString *skip)
{
    const QString module = path.endsWith(QLatin1String(".xlsx")) ? QStringLiteral("openpyxl") : QStringLiteral("xlrd");
    const QString python = OutsideTools::pythonWith(module);
    if (python.isEmpty()) {
        *skip = QStringLiteral("python3 with %1 is not installed").arg(module);
        return {};
    }
    QString errors;
    const QString out = OutsideTools::runPython(python, QString::fromUtf8(kRows), { path }, &errors);
    QVector<Rows> sheets;
    for (const QJsonValue &sheet : QJsonDocument::fromJson(out.toUtf8()).array()) {
        Rows rows;
        for (const QJsonValue &row : sheet.toArray())
            rows.append(row.toVariant().toStringList());
        sheets.append(rows);
    }
    if (sheets.isEmpty())
        *skip = QStringLiteral("%1 read nothing: %2").arg(module, errors);
    return sheets;
}

// The text below the column titled `title`.
QString cellUnder(const Rows &rows, const QString &title, int row)
{
    const int column = rows.value(0).indexOf(title);
    return column < 0 ? QStringLiteral("<no column>") : rows.value(row).value(column);
}

} // namespace

class TestWorkbookRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void holidayWeekKeepsDurations_data();
    void holidayWeekKeepsDurations();
    void customTitleAndMaterialUnitComeBack_data();
    void customTitleAndMaterialUnitComeBack();

private:
    // Every column of the document chosen, written in the format of `name`'s suffix.
    QString write(TLDocument &doc, const QString &name);
    // Titles, then data, as the program opens a workbook.
    bool open(TLDocument &doc, const QString &path, QString *error);
    QTemporaryDir m_dir;
};

void TestWorkbookRoundTrip::init()
{
    TLDocument::s_config.m_isShowSpecificTime = false;
    fillVocabulary();
}

QString TestWorkbookRoundTrip::write(TLDocument &doc, const QString &name)
{
    chooseAllColumns(doc);
    const QString path = m_dir.filePath(name);
    if (!name.endsWith(QLatin1String(".xlsx")))
        return XLSDataEngine(&doc).exportData(path) ? path : QString();
    QTemporaryDir parts;
    if (!XLSXDataEngine(&doc).exportData(parts.path()))
        return QString();
    return TLZip::zip(path, QDir(parts.path())) ? path : QString();
}

bool TestWorkbookRoundTrip::open(TLDocument &doc, const QString &path, QString *error)
{
    ExcelTitles::initImportMapList(&doc);
    if (path.endsWith(QLatin1String(".xlsx"))) {
        XLSXDataEngine engine(&doc);
        const bool read = engine.initExcelTitles(path) && engine.importData(path);
        *error = engine.errorString();
        return read;
    }
    XLSDataEngine engine(&doc);
    const bool read = engine.initExcelTitles(path) && engine.importData(path);
    *error = engine.errorString();
    return read;
}

void TestWorkbookRoundTrip::holidayWeekKeepsDurations_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("xls") << "holiday.xls";
    QTest::newRow("xlsx") << "holiday.xlsx";
}

// A workbook carries no working time: the holiday week of the plan that wrote it is not in
// the file. Opened on the default week, each task keeps the duration, work and cost its row
// gives; Work 1.1's finish is laid by its ten days, a week sooner, Work 1.2 follows it, and
// the open names the task whose dates it laid so. Measured again on the default week, the
// dates made Work 1.1 15 d and $7,200, and Phase 1 20 d, without a word.
void TestWorkbookRoundTrip::holidayWeekKeepsDurations()
{
    QFETCH(QString, name);
    TLDocument doc;
    buildHolidayPlan(doc);
    const QStringList kept = keptState(doc);
    QVERIFY2(kept.value(1).startsWith("Work 1.1: 10.0000 in unit") && kept.value(1).endsWith("cost 4800.0000"),
        qPrintable(kept.join('\n')));
    QVERIFY2(kept.value(0).startsWith("Phase 1: 15.0000 in unit"), qPrintable(kept.value(0)));
    const QString path = write(doc, name);
    QVERIFY(!path.isEmpty());

    // The sheets read as they always did: the written duration beside the dates the
    // holiday spread it over.
    QString skip;
    const QVector<Rows> sheets = outsideRows(path, &skip);
    if (skip.isEmpty()) {
        const Rows tasks = sheets.value(0);
        QCOMPARE(cellUnder(tasks, "Task", 2), QStringLiteral("Work 1.1"));
        QCOMPARE(cellUnder(tasks, "Start", 2), QStringLiteral("2024-01-08 08:00"));
        QCOMPARE(cellUnder(tasks, "Finish", 2), QStringLiteral("2024-01-26 17:00"));
        QCOMPARE(cellUnder(tasks, "Duration", 2), QStringLiteral("10 d"));
        QCOMPARE(cellUnder(tasks, "Cost", 2), QStringLiteral("$4,800"));
        QCOMPARE(cellUnder(tasks, "Duration", 1), QStringLiteral("15 d"));
        QCOMPARE(cellUnder(sheets.value(2), "Work", 2), QStringLiteral("80 h"));
    } else {
        qWarning("%s: the sheets are checked by the import only", qPrintable(skip));
    }

    TLDocument back;
    QString error;
    QVERIFY2(open(back, path, &error), qPrintable(error));
    QCOMPARE(keptState(back), kept);
    // In task time: Work 1.1 ends with Friday 19 January, Work 1.2 starts on Monday 22.
    QCOMPARE(ScheduleFixture::text(back.getTaskInfoAt(1)->Finish), QStringLiteral("2024-01-20 00:00:00"));
    QCOMPARE(ScheduleFixture::text(back.getTaskInfoAt(2)->Start), QStringLiteral("2024-01-22 00:00:00"));
    QCOMPARE(back.takeNotice().durationsKept, QStringList { QStringLiteral("Work 1.1") });
}

void TestWorkbookRoundTrip::customTitleAndMaterialUnitComeBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("xls, the default title") << "custom.xls"
                                            << "Customize";
    QTest::newRow("xls, a title of the planner's") << "named.xls"
                                                   << "Supplier";
    QTest::newRow("xlsx, the default title") << "custom.xlsx"
                                             << "Customize";
    QTest::newRow("xlsx, a title of the planner's") << "named.xlsx"
                                                    << "Supplier";
}

// The custom column's title, which the grid and the saved plan go by, came back empty; a
// material resource's rate, written without a unit, came back with none (-1) in place of
// the unit it had.
void TestWorkbookRoundTrip::customTitleAndMaterialUnitComeBack()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    // The title of the current document names the column, as the window registers it.
    const QString registered = RowColumnData::s_columnNames.value(25);
    RowColumnData::s_columnNames.insert(25, title);
    struct Restore
    {
        QString title;
        ~Restore() { RowColumnData::s_columnNames.insert(25, title); }
    } restore { registered };
    TLDocument doc;
    buildSample(doc);
    doc.m_customizeTitle = title;
    doc.getTaskInfoByID(4)->CustomizeColunmName = QStringLiteral("Acme");
    const ResourceInfo *cement = doc.m_resourceInfo->m_resources.value(2);
    QVERIFY(cement && cement->Type == 1);
    QCOMPARE(cement->CostUnit, 1);
    const QString path = write(doc, name);
    QVERIFY(!path.isEmpty());

    TLDocument back;
    QString error;
    QVERIFY2(open(back, path, &error), qPrintable(error));
    QCOMPARE(back.m_customizeTitle, title);
    const RowColumnData::ColumnData *column = back.m_rowColumn->getColumnDataByName(title);
    QVERIFY(column);
    QVERIFY(!column->IsHide);
    QCOMPARE(back.getTaskInfoByID(4)->CustomizeColunmName, QStringLiteral("Acme"));
    QCOMPARE(back.m_resourceInfo->m_resources.size(), doc.m_resourceInfo->m_resources.size());
    for (int i = 0; i < doc.m_resourceInfo->m_resources.size(); ++i) {
        const ResourceInfo *a = doc.m_resourceInfo->m_resources.at(i);
        const ResourceInfo *b = back.m_resourceInfo->m_resources.at(i);
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->Type, a->Type);
        QCOMPARE(b->Cost, a->Cost);
        QCOMPARE(b->CostUnit, a->CostUnit);
        QCOMPARE(b->OvertimeUnit, a->OvertimeUnit);
    }
}

QTEST_GUILESS_MAIN(TestWorkbookRoundTrip)
#include "tst_workbookroundtrip.moc"
