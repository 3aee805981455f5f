// The Word export of a generated project: the task table of 1,000 and 10,000 tasks,
// parts written and packed, to show that the time grows in proportion.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "wordpdf/worddatabase.h"
#include "wordpdf/wordtitles.h"

#include <QTemporaryDir>

namespace {
// Both lists filled here are static and outlive a benchmark run, so a later call returns early;
// appending again would repeat every column in the table.
void chooseColumns()
{
    if (!WordTitles::s_WordTaskTitles.isEmpty())
        return;
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources",
        "Cost", "Work", "Outline Level" };
    // Pairs with titles by position, and the ids have gaps: "Cost" at index 8 gets id 9, "Outline
    // Level" at index 10 gets id 23.
    const int ids[] = { 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 23 };
    for (int i = 0; i < 11; ++i) {
        RowColumnData::s_columnNames.insert(ids[i], QLatin1String(titles[i]));
        auto *column = new WordData;
        column->m_strTitle = QLatin1String(titles[i]);
        WordTitles::s_WordTaskTitles.append(column);
    }
}

void exportTasks(benchmark::State &state)
{
    chooseColumns();
    TLDocument doc;
    TLProjectGenerator(7, int(state.range(0))).generate(doc);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plan.docx"));
    for (auto _ : state) {
        if (!WordDataBase::exportPackage(&doc, target, false))
            state.SkipWithError("export failed");
    }
    // Inverted rate: time divided by iterations times tasks, in seconds. Ten exports of 1,000
    // tasks in 2 s give 0.0002, or 200 us a task; equal values at both sizes mean linear growth.
    state.counters["us/task"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(exportTasks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
