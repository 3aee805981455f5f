// Export and import of an Excel 97-2003 workbook: both must grow linearly with the
// number of tasks (compare the 1,000 and 10,000 task cases per task), and a sheet as
// LibreOffice writes it opens in time linear in its rows.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "../autotests/biffstreams.h"
#include "../autotests/spreadsheetfixture.h"
#include "spreadsheet/xlsdataengine.h"
#include "testsupport/tlprojectgenerator.h"

#include <QTemporaryDir>

namespace {

QString exportedProject(const QTemporaryDir &dir, int tasks)
{
    SpreadsheetFixture::fillVocabulary();
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    SpreadsheetFixture::chooseAllColumns(doc);
    const QString path = dir.filePath(QStringLiteral("project-%1.xls").arg(tasks));
    XLSDataEngine engine(&doc);
    return engine.exportData(path) ? path : QString();
}

void exportXls(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    SpreadsheetFixture::fillVocabulary();
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    SpreadsheetFixture::chooseAllColumns(doc);
    QTemporaryDir dir;
    for (auto _ : state) {
        XLSDataEngine engine(&doc);
        if (!engine.exportData(dir.filePath(QStringLiteral("out.xls"))))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(exportXls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void importXls(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = exportedProject(dir, tasks);
    if (path.isEmpty()) {
        state.SkipWithError("export failed");
        return;
    }
    for (auto _ : state) {
        TLDocument doc;
        ExcelTitles::initImportMapList(&doc);
        XLSDataEngine engine(&doc);
        if (!engine.initExcelTitles(path) || !engine.importData(path) || doc.taskCount() != tasks)
            state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importXls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// LibreOffice writes no DBCELL records: its sheet reaches the reader as one block of
// every cell. Timed up to the column map (the workbook read and its titles found).
QString officeSheet(const QTemporaryDir &dir, int rows)
{
    const QString path = dir.filePath(QStringLiteral("office-%1.xls").arg(rows));
    if (!QFile::exists(path) && !BiffStreams::writeWorkbookFile(path, BiffStreams::officeShapedStream(rows, 16)))
        return QString();
    return path;
}

double titlesSecs(const QString &path)
{
    const double start = BenchSupport::cpuSecs();
    TLDocument doc;
    ExcelTitles::initImportMapList(&doc);
    XLSDataEngine engine(&doc);
    const bool ok = engine.initExcelTitles(path) && ExcelTitles::s_excelTaskTitles.size() == 16;
    const double spent = BenchSupport::cpuSecs() - start;
    return ok ? spent : -1.0;
}

void openOfficeSheet(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = officeSheet(dir, rows);
    if (path.isEmpty()) {
        state.SkipWithError("the sheet could not be written");
        return;
    }
    for (auto _ : state) {
        const double secs = titlesSecs(path);
        if (secs < 0) {
            state.SkipWithError("the titles were not read");
            return;
        }
        state.SetIterationTime(secs);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(openOfficeSheet)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32768)
    ->Arg(65535)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The growth exponent of the same from 8,192 to 65,535 rows: 1 for linear.
void openOfficeSheetGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    bool failed = false;
    BenchSupport::reportGrowth(state, [&](int rows) {
        const QString path = officeSheet(dir, rows);
        const double secs = path.isEmpty() ? -1.0 : titlesSecs(path);
        failed = failed || secs < 0;
        return secs < 0 ? 0.0 : secs;
    });
    if (failed)
        state.SkipWithError("a sheet could not be written or read");
}
BENCHMARK(openOfficeSheetGrowth)->Args({ 8192, 65535 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

TAVLO_BENCHMARK_MAIN()
