// The native package (.tlpx) of large generated projects, and the late-date refresh.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "tlzip.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
void savePackage(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    const QString path = dir.filePath(QStringLiteral("generated.tlpx"));
    for (auto _ : state) {
        if (!doc.saveTo(path, true, false))
            state.SkipWithError("saving failed");
    }
    state.counters["fileBytesPerTask"] = double(QFileInfo(path).size()) / tasks;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(savePackage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The save as the window makes it: the event loop's timers go on firing while it runs,
// and the longest time between two of them is how long the window would stand frozen
// (the first save's, firstWaitMs, which takes its memory fresh; the longest and the median
// of five, longestWaitMs and medianWaitMs), beside the whole save (saveMs). What the idle
// window would have counted before it (late dates, the bars' completed parts) is counted first.
void saveLongestWait(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    const QString path = dir.filePath(QStringLiteral("generated.tlpx"));
    doc.settleLateDates();
    doc.settleFirstWidths();
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    std::vector<double> waits;
    std::vector<double> saves;
    for (auto _ : state) {
        longest = 0;
        last = clock.nsecsElapsed();
        const qint64 began = last;
        if (!doc.saveTo(path, true, false))
            state.SkipWithError("saving failed");
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        waits.push_back(double(longest) / 1e6);
        saves.push_back(double(now - began) / 1e6);
        state.SetIterationTime(double(now - began) / 1e9);
    }
    state.counters["firstWaitMs"] = waits.front();
    state.counters["longestWaitMs"] = *std::max_element(waits.begin(), waits.end());
    state.counters["medianWaitMs"] = BenchSupport::median(waits);
    state.counters["saveMs"] = BenchSupport::median(saves);
}
BENCHMARK(saveLongestWait)->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A project whose document part is well past what a package once held (128 MiB, about
// 106,000 generated tasks) saved and opened again: the save must not be refused, and the
// reopened project must hold every task. One turn: saveMs and reopenMs (wall time: the save
// writes and syncs the file), the part's size and how many such tasks the part's limit takes
// (tasksAtLimit).
void savePackageAndReopen(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    const QString path = dir.filePath(QStringLiteral("generated.tlpx"));
    double saveSecs = 0.0;
    double reopenSecs = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!doc.saveTo(path, true, false)) {
            state.SkipWithError("saving failed");
            return;
        }
        saveSecs += timer.nsecsElapsed() / 1e9;
        timer.restart();
        TLDocument back;
        if (!back.loadFromFile(path) || back.taskCount() != tasks)
            state.SkipWithError("the saved package did not open with every task");
        reopenSecs += timer.nsecsElapsed() / 1e9;
    }
    const double part = double(doc.lastSavedPartSize());
    state.counters["saveMs"] = saveSecs * 1000.0 / state.iterations();
    state.counters["reopenMs"] = reopenSecs * 1000.0 / state.iterations();
    state.counters["partMiB"] = part / (1024.0 * 1024.0);
    state.counters["fileMiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["partBytesPerTask"] = part / tasks;
    state.counters["tasksAtLimit"] = part > 0.0 ? double(TLDocument::maxDocumentPartSize()) / (part / tasks) : 0.0;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(savePackageAndReopen)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening beside the least any reader must spend on the same file in the same run:
// taking the document part out of the archive and one bare stream pass over it.
void openPackage(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.tlpx"));
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        if (!doc.saveTo(path, true, false)) {
            state.SkipWithError("saving failed");
            return;
        }
    }
    double openSecs = 0.0;
    double bareSecs = 0.0;
    for (auto _ : state) {
        double began = BenchSupport::cpuSecs();
        {
            TLDocument doc;
            if (!doc.loadFromFile(path))
                state.SkipWithError("the saved package did not open");
            benchmark::DoNotOptimize(doc.taskCount());
            openSecs += (BenchSupport::cpuSecs() - began);
        }
        state.PauseTiming();
        began = BenchSupport::cpuSecs();
        QByteArray bytes;
        if (!TLZip::readXmlEntry(path, QStringLiteral("document.xml"), qint64(1) << 31, bytes))
            state.SkipWithError("the document part did not unpack");
        const double unzip = (BenchSupport::cpuSecs() - began);
        bareSecs += unzip + BenchSupport::barePassSecs(bytes);
        state.ResumeTiming();
    }
    const double heap = BenchSupport::heapBytes();
    TLDocument kept;
    kept.loadFromFile(path);
    state.counters["heapBytesPerTask"] = (BenchSupport::heapBytes() - heap) / tasks;
    state.counters["unzipAndBarePassMs"] = bareSecs * 1000.0 / state.iterations();
    state.counters["timesUnzipAndBarePass"] = bareSecs > 0.0 ? openSecs / bareSecs : 0.0;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(openPackage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same project opened from .tlpx and from Microsoft Project XML, in turns in the
// same run: the package, whose document part is three times the bytes, against the
// exchange format as its yardstick. Medians of the rounds, so that a burst of load on a
// busy machine moves neither figure alone.
void openPackageAgainstProjectXml(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("generated.tlpx"));
    const QString projectXml = dir.filePath(QStringLiteral("generated.xml"));
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        QFile xml(projectXml);
        if (!doc.saveTo(package, true, false) || !xml.open(QIODevice::WriteOnly)
            || xml.write(TLProjectGenerator::writeMspdi(doc)) <= 0) {
            state.SkipWithError("saving failed");
            return;
        }
    }
    std::vector<double> packageSecs;
    std::vector<double> xmlSecs;
    std::vector<double> ratios;
    for (auto _ : state) {
        double began = BenchSupport::cpuSecs();
        {
            TLDocument doc;
            if (!doc.loadFromFile(package))
                state.SkipWithError("the package did not open");
            benchmark::DoNotOptimize(doc.taskCount());
            packageSecs.push_back(BenchSupport::cpuSecs() - began);
        }
        state.PauseTiming();
        began = BenchSupport::cpuSecs();
        {
            TLDocument doc;
            if (!doc.loadFromXml(projectXml) || doc.taskCount() != tasks)
                state.SkipWithError("the Project XML did not open");
            xmlSecs.push_back(BenchSupport::cpuSecs() - began);
        }
        ratios.push_back(xmlSecs.back() > 0.0 ? packageSecs.back() / xmlSecs.back() : 0.0);
        state.ResumeTiming();
    }
    const auto median = [](std::vector<double> values) {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["packageMs"] = median(packageSecs) * 1000.0;
    state.counters["projectXmlMs"] = median(xmlSecs) * 1000.0;
    state.counters["timesProjectXml"] = median(ratios);
    state.counters["packageBytesPerTask"] = double(QFileInfo(package).size()) / tasks;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(openPackageAgainstProjectXml)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The document part alone: built as a DOM tree (as it was saved before) and streamed.
void documentPartDom(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.documentXmlDom().size());
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(documentPartDom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void documentPartStreamed(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.documentXml().size());
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(documentPartStreamed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading the document part from memory: through a DOM tree, and as a stream.
void readDocumentPartDom(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QByteArray xml;
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        xml = doc.documentXml();
    }
    for (auto _ : state) {
        TLDocument doc;
        QDomDocument dom;
        if (!XmlParser::setContentSafe(dom, xml) || !doc.readDocumentXml(dom, 0))
            state.SkipWithError("the part did not read");
        benchmark::DoNotOptimize(doc.taskCount());
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(readDocumentPartDom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void readDocumentPartStreamed(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QByteArray xml;
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        xml = doc.documentXml();
    }
    for (auto _ : state) {
        TLDocument doc;
        if (!doc.readDocumentBytes(xml, 0))
            state.SkipWithError("the part did not read");
        benchmark::DoNotOptimize(doc.taskCount());
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(readDocumentPartStreamed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void lateDates(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    TLProjectGenerator::Options options;
    options.chain = state.range(1) != 0;
    TLDocument doc;
    TLProjectGenerator(42, tasks, options).generate(doc);
    for (auto _ : state)
        doc.updateAllTaskEarlyLate();
    state.SetItemsProcessed(state.iterations() * tasks);
}
// Second argument 1: one chain of finish-to-start links through every task.
BENCHMARK(lateDates)->Args({ 10000, 0 })->Args({ 10000, 1 })->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
