// Look-ups of the document and working-time counts on large projects.
#include "benchsupport.h"
#include "document/tldocument.h"
#include "model/tltaskinfo.h"

#include <QDateTime>

namespace {
// IDs run from 1 to `count` in list order without gaps, which the look-ups below count on. One
// task in ten, IDs 4, 14, 24 and so on, has HideID set.
void fill(TLDocument &doc, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = unsigned(i + 1);
        task->HideID = (i % 10 == 3) ? 1u : 0u;
        doc.appendTaskInfoList(task);
    }
}

void taskById(benchmark::State &state)
{
    TLDocument doc;
    fill(doc, int(state.range(0)));
    unsigned int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.getTaskInfoByID(id));
        // Steps through the IDs in turn and wraps from the last to the first: with 10,000 tasks,
        // 9,999 gives 10,000 and 10,000 gives 1. No look-up asks for an ID that was not filled in.
        id = id % unsigned(state.range(0)) + 1;
    }
}
BENCHMARK(taskById)->Arg(10000)->Arg(100000);

void rowOfTask(benchmark::State &state)
{
    TLDocument doc;
    fill(doc, int(state.range(0)));
    unsigned int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.getTagByTaskID(id));
        id = id % unsigned(state.range(0)) + 1;
    }
}
BENCHMARK(rowOfTask)->Arg(10000)->Arg(100000);

void daysOffOverYears(benchmark::State &state)
{
    TLDocument doc;
    // Midnights in local time, ten calendar years or 3,652 days apart. The document holds no
    // tasks.
    const unsigned int from = unsigned(QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    const unsigned int to = unsigned(QDateTime(QDate(2036, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    for (auto _ : state)
        benchmark::DoNotOptimize(TLTaskInfo::totalDayOff(&doc, from, to));
}
BENCHMARK(daysOffOverYears);

void durationOfAMonth(benchmark::State &state)
{
    TLDocument doc;
    const unsigned int from = unsigned(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    // Ends at noon, so the range is 31 days and a half and does not close on a day's boundary.
    const unsigned int to = unsigned(QDateTime(QDate(2026, 4, 2), QTime(12, 0)).toSecsSinceEpoch());
    for (auto _ : state)
        benchmark::DoNotOptimize(TLTaskInfo::durationSecs(&doc, from, to, TLTaskInfo::Day));
}
BENCHMARK(durationOfAMonth);
} // namespace

TAVLO_BENCHMARK_MAIN()
