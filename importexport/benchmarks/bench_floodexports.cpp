// The writers of a plan whose outline is as deep as it is long, a task a level (a
// 100,000-level outline opens in about a second): each writer must grow linearly with the
// depth. The workbook writers listed every summary's sub-tasks again, time that grew with
// the square of the depth (Save As .xlsx at 100,000 levels ran past 25 minutes, the PDF of
// 10,000 levels 109 s). `exponent` is the growth from the smaller to the larger depth.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "../autotests/spreadsheetfixture.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheet/xlsxdataengine.h"
#include "tlzip.h"
#include "wordpdf/ganttpdfexport.h"
#include "wordpdf/worddatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <ctime>
#include <functional>
#include <memory>

namespace {

// A Project XML file of one task a level, `depth` levels deep.
QString writeDeepOutline(const QTemporaryDir &dir, int depth)
{
    const QString path = dir.filePath(QStringLiteral("deep-%1.xml").arg(depth));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\"><Name>P</Name>"
               "<Tasks><Task><UID>0</UID><ID>0</ID><Name>P</Name><OutlineLevel>0</OutlineLevel>"
               "<OutlineNumber>0</OutlineNumber></Task>\n");
    for (int i = 1; i <= depth; ++i) {
        file.write(QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>%1</OutlineLevel>"
                                  "<OutlineNumber>1</OutlineNumber><Start>2026-03-02T08:00:00</Start>"
                                  "<Finish>2026-03-02T17:00:00</Finish></Task>\n")
                       .arg(i)
                       .toUtf8());
    }
    file.write("</Tasks></Project>\n");
    return path;
}

enum Writer
{
    Package,
    ProjectXml,
    Xlsx,
    Xls,
    Docx,
    Pdf
};

// One write of `doc` by `writer` into `dir`; whether it wrote (or refused, for the
// formats that refuse a deep outline before writing).
bool writeOnce(Writer writer, TLDocument &doc, const QTemporaryDir &dir)
{
    switch (writer) {
    case Package:
        return doc.saveTo(dir.filePath(QStringLiteral("out.tlpx")), true, false);
    case ProjectXml:
        doc.saveXml(dir.filePath(QStringLiteral("out.xml")), true, false);
        return true;
    case Xlsx: {
        QTemporaryDir parts;
        XLSXDataEngine engine(&doc);
        return engine.exportData(parts.path())
            && TLZip::zip(dir.filePath(QStringLiteral("out.xlsx")), QDir(parts.path()));
    }
    case Xls: {
        QFile::remove(dir.filePath(QStringLiteral("out.xls")));
        XLSDataEngine engine(&doc);
        return engine.exportData(dir.filePath(QStringLiteral("out.xls")));
    }
    case Docx:
        return WordDataBase::exportPackage(&doc, dir.filePath(QStringLiteral("out.docx")), false);
    case Pdf: {
        GanttPdfExport exporter(&doc);
        return exporter.exportGannt(dir.filePath(QStringLiteral("out.pdf")));
    }
    }
    return false;
}

// The package is written on a thread of its own after the tasks are copied: its time is the
// whole process's, or the writing itself would go unmeasured.
double writerSecs(Writer writer)
{
    if (writer != Package)
        return BenchSupport::cpuSecs();
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void deepOutlineGrowth(benchmark::State &state, Writer writer)
{
    SpreadsheetFixture::fillVocabulary();
    QTemporaryDir dir;
    QHash<int, std::shared_ptr<TLDocument>> docs;
    BenchSupport::reportGrowth(
        state,
        [&](int depth) {
            if (!docs.contains(depth)) {
                auto doc = std::make_shared<TLDocument>();
                doc->m_rowColumn->initColumnDataList();
                if (!doc->loadFromXml(writeDeepOutline(dir, depth)))
                    state.SkipWithError("the file did not import");
                SpreadsheetFixture::chooseAllColumns(*doc);
                docs.insert(depth, doc);
            }
            const double began = writerSecs(writer);
            if (!writeOnce(writer, *docs.value(depth), dir))
                state.SkipWithError("the write failed");
            return writerSecs(writer) - began;
        },
        1);
}

} // namespace

BENCHMARK_CAPTURE(deepOutlineGrowth, package, Package)
    ->Args({ 10000, 100000 })
    ->Args({ 25000, 100000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepOutlineGrowth, projectXml, ProjectXml)
    ->Args({ 10000, 100000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepOutlineGrowth, xlsx, Xlsx)
    ->Args({ 2000, 20000 })
    ->Args({ 10000, 100000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepOutlineGrowth, xls, Xls)
    ->Args({ 2000, 20000 })
    ->Args({ 10000, 60000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepOutlineGrowth, docx, Docx)
    ->Args({ 10000, 100000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepOutlineGrowth, pdf, Pdf)
    ->Args({ 2000, 20000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
