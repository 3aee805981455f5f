// Reading inputs whose bytes are mostly tiny pieces: each must cost time and memory in
// proportion to its bytes, at a small factor, or be refused from a bound that names it.
//
// A paste of one task whose child elements carry empty attribute values, 256 to a tag (the
// most one takes): the clipboard was read as one tree, a few hundred bytes a value, and
// 3,999,999 of them (30 MB) held the window 118 s at 1.8 GB. A Project XML file with the
// same values, or as many empty elements, in a part kept whole for the export (its
// extended attributes) or inside its tasks: 30 MB opened in 20 s at 1.55 GB. Tags of 256
// values, and more kept elements than the file's size allows, are now refused from the
// bytes before the file is read.
//
// Each reading runs in a child process of its own, so that its peak memory is its own:
// `peakRiseMiB` is the child's peak resident set above the parent's when it forked, `cpuMs`
// the child's processor time, `accepted` 1 when the input was read (0 when refused), and
// `inputMB` the size of the input.
#include "benchsupport.h"
#include "document/clipbdmanager.h"
#include "document/tldocument.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An element of 256 empty attribute values, the most one tag may hold.
QByteArray wideTag()
{
    QByteArray tag = "<x";
    for (int i = 0; i < 256; ++i)
        tag += " a" + QByteArray::number(i) + "=\"\"";
    return tag + "/>";
}

QByteArray flood(int values, bool elements)
{
    return elements ? QByteArray("<x/>").repeated(values) : wideTag().repeated(values / 256);
}

// The resident set now, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0.0;
}

struct ChildRun
{
    double cpuMs = 0.0;
    double peakRiseMiB = 0.0;
    bool accepted = false;
};

// `work` run in a child process; true from it when the input was read.
ChildRun inChild(const std::function<bool()> &work)
{
    ChildRun run;
    const double before = residentBytes();
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.cpuMs = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
    run.peakRiseMiB = qMax(0.0, double(usage.ru_maxrss) * 1024.0 - before) / (1024.0 * 1024.0);
    run.accepted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void report(benchmark::State &state, const ChildRun &run, qint64 bytes)
{
    state.counters["cpuMs"] = run.cpuMs;
    state.counters["peakRiseMiB"] = run.peakRiseMiB;
    state.counters["accepted"] = run.accepted ? 1 : 0;
    state.counters["inputMB"] = double(bytes) / 1e6;
}

// Args: attribute values (or empty elements, with 1), and 1 for elements.
void pasteFlood(benchmark::State &state)
{
    const bool elements = state.range(1) != 0;
    const QByteArray data = "<Clipboard><TaskList><Task ID=\"1\" Name=\"a\">" + flood(int(state.range(0)), elements)
        + "</Task></TaskList></Clipboard>";
    ChildRun run;
    for (auto _ : state) {
        run = inChild([&data] {
            TLDocument doc;
            doc.addTaskInfo();
            return doc.m_clipboard.pasteData(data, 1) && doc.taskCount() == 2;
        });
        state.SetIterationTime(run.cpuMs / 1000.0);
    }
    report(state, run, data.size());
}
BENCHMARK(pasteFlood)
    ->Args({ 1000000, 0 })
    ->Args({ 3999744, 0 })
    ->Args({ 999000, 1 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Args: attribute values (or empty elements), 1 for elements, 1 to put them inside the
// tasks rather than in a part kept whole.
void projectXmlFlood(benchmark::State &state)
{
    const bool elements = state.range(1) != 0;
    const bool inTask = state.range(2) != 0;
    const QByteArray body = flood(int(state.range(0)), elements);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flood.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return state.SkipWithError("cannot write the file");
        file.write("<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\"><Name>P</Name>");
        if (!inTask)
            file.write("<ExtendedAttributes>" + body + "</ExtendedAttributes>");
        file.write("<Tasks><Task><UID>0</UID><ID>0</ID><Name>P</Name><OutlineLevel>0</OutlineLevel></Task>"
                   "<Task><UID>1</UID><ID>1</ID><Name>T</Name><OutlineLevel>1</OutlineLevel>");
        if (inTask)
            file.write(body);
        file.write("</Task></Tasks></Project>\n");
    }
    ChildRun run;
    for (auto _ : state) {
        run = inChild([&path] {
            TLDocument doc;
            return doc.loadFromXml(path) && doc.taskCount() == 1;
        });
        state.SetIterationTime(run.cpuMs / 1000.0);
    }
    report(state, run, QFileInfo(path).size());
}
BENCHMARK(projectXmlFlood)
    ->Args({ 1000000, 0, 0 })
    ->Args({ 3999744, 0, 0 })
    ->Args({ 3999744, 0, 1 })
    ->Args({ 7500000, 1, 0 })
    ->Args({ 7500000, 1, 1 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

TAVLO_BENCHMARK_MAIN()
