// Inputs that flood an edit or a save: a paste of nothing but empty Task elements, and an
// outline as deep as it is long saved as Microsoft Project XML. Each is timed against its
// size, with the memory it takes, so that a growth faster than linear shows.
#include "benchsupport.h"

#include "document/clipbdmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QTemporaryDir>

namespace {
QByteArray emptyTasks(int tasks)
{
    QByteArray data("<Clipboard><TaskList>");
    data.reserve(data.size() + tasks * 7 + 32);
    for (int i = 0; i < tasks; ++i)
        data += "<Task/>";
    return data + "</TaskList></Clipboard>";
}

// One paste through the edit layer into a small plan, as the grid's Paste makes it; the
// processor seconds, the heap the pasted tasks hold and the tasks that went in.
struct Pasted
{
    double secs = 0.0;
    double heapBytes = 0.0;
    int added = 0;
};

Pasted pasteOnce(const QByteArray &data)
{
    TLDocument doc;
    doc.addTaskInfo();
    doc.addTaskInfo();
    auto *mime = new QMimeData;
    mime->setData(ClipbdManager::s_mimeType, data);
    QGuiApplication::clipboard()->setMimeData(mime);
    const int before = doc.taskCount();
    const double heap = BenchSupport::heapBytes();
    const double began = BenchSupport::cpuSecs();
    TLTaskEdits::paste(&doc, 1, 0, {});
    Pasted result;
    result.secs = BenchSupport::cpuSecs() - began;
    result.heapBytes = BenchSupport::heapBytes() - heap;
    result.added = doc.taskCount() - before;
    return result;
}

// Paste of `range(0)` empty tasks: the time, the heap held per task once in, and the rise
// of the process's peak (the sizes run in increasing order, so each rise is its own).
// The largest, 15 MiB of data, is more than a paste takes and is refused.
void pasteEmptyTasks(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const QByteArray data = emptyTasks(tasks);
    const double peak = BenchSupport::peakBytes();
    Pasted last;
    for (auto _ : state) {
        last = pasteOnce(data);
        state.SetIterationTime(last.secs);
    }
    state.counters["dataMiB"] = double(data.size()) / (1024.0 * 1024.0);
    state.counters["added"] = last.added;
    state.counters["heapBytesPerTask"] = last.added > 0 ? last.heapBytes / last.added : 0.0;
    state.counters["peakRiseMiB"] = (BenchSupport::peakBytes() - peak) / (1024.0 * 1024.0);
    state.counters["usPerTask"] = last.secs * 1e6 / tasks;
}
BENCHMARK(pasteEmptyTasks)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(2246940)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The paste's growth exponent from 20,000 to 200,000 empty tasks, the most one paste takes.
void pasteEmptyTasksGrowth(benchmark::State &state)
{
    QHash<int, QByteArray> data;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        if (!data.contains(tasks))
            data.insert(tasks, emptyTasks(tasks));
        const Pasted pasted = pasteOnce(data.value(tasks));
        if (pasted.added != tasks)
            state.SkipWithError("the paste was refused");
        return pasted.secs;
    });
}
BENCHMARK(pasteEmptyTasksGrowth)
    ->Args({ 20000, 200000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A Project XML file whose tasks climb in staircases `depth` levels deep, `tasks` in all.
QString writeStairs(const QTemporaryDir &dir, int tasks, int depth)
{
    const QString path = dir.filePath(QStringLiteral("stairs-%1-%2.xml").arg(tasks).arg(depth));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\"><Name>P</Name>"
               "<Tasks><Task><UID>0</UID><ID>0</ID><Name>P</Name><OutlineLevel>0</OutlineLevel>"
               "<OutlineNumber>0</OutlineNumber></Task>\n");
    for (int i = 1; i <= tasks; ++i) {
        file.write(QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>%2</OutlineLevel>"
                                  "<OutlineNumber>1</OutlineNumber><Start>2026-03-02T08:00:00</Start>"
                                  "<Finish>2026-03-02T17:00:00</Finish></Task>\n")
                       .arg(i)
                       .arg((i - 1) % depth + 1)
                       .toUtf8());
    }
    file.write("</Tasks></Project>\n");
    return path;
}

struct Saved
{
    double secs = 0.0;
    qint64 bytes = 0;
    bool written = false;
};

Saved saveOnce(TLDocument &doc, const QString &path)
{
    QFile::remove(path);
    const double began = BenchSupport::cpuSecs();
    Saved result;
    result.written = doc.saveXml(path, true, false);
    result.secs = BenchSupport::cpuSecs() - began;
    result.bytes = QFileInfo(path).size();
    return result;
}

// One outline `range(0)` levels deep, a task a level, saved as Project XML: the time, the
// bytes written per task and the rise of the peak. An outline deeper than the format is
// written for is refused before anything is written.
void saveDeepOutline(benchmark::State &state)
{
    const int depth = int(state.range(0));
    QTemporaryDir dir;
    TLDocument doc;
    if (!doc.loadFromXml(writeStairs(dir, depth, depth)))
        return state.SkipWithError("the file did not import");
    const QString out = dir.filePath(QStringLiteral("saved.xml"));
    const double peak = BenchSupport::peakBytes();
    Saved last;
    for (auto _ : state) {
        last = saveOnce(doc, out);
        state.SetIterationTime(last.secs);
    }
    state.counters["written"] = last.written ? 1 : 0;
    state.counters["bytesPerTask"] = double(last.bytes) / depth;
    state.counters["peakRiseMiB"] = (BenchSupport::peakBytes() - peak) / (1024.0 * 1024.0);
}
BENCHMARK(saveDeepOutline)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Plans of staircases 100 levels deep, the deepest written, from 10,000 to 100,000 tasks:
// the save's growth exponent, with the bytes written per task at the larger size.
void saveStairsGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    QHash<int, TLDocument *> docs;
    qint64 largeBytes = 0;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        if (!docs.contains(tasks)) {
            auto *doc = new TLDocument;
            if (!doc->loadFromXml(writeStairs(dir, tasks, 100)))
                state.SkipWithError("the file did not import");
            docs.insert(tasks, doc);
        }
        const Saved saved = saveOnce(*docs.value(tasks), dir.filePath(QStringLiteral("saved.xml")));
        if (!saved.written)
            state.SkipWithError("the save failed");
        if (tasks == int(state.range(1)))
            largeBytes = saved.bytes;
        return saved.secs;
    });
    state.counters["bytesPerTask"] = double(largeBytes) / double(state.range(1));
    qDeleteAll(docs);
}
BENCHMARK(saveStairsGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
