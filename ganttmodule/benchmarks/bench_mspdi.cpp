// Import and export of a generated Microsoft Project XML file of 10,000 tasks in a
// three-level outline with a finish-to-start chain inside each group.
#include "benchsupport.h"
#include "document/tldocument.h"
#include "model/tltaskinfo.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Number of tasks the import must report, so the generator, the assignment loop and the check
// after loading all use it.
constexpr int taskCount = 10000;

// Writes the project by plain text streaming and hands back the path it was given, so the caller
// can store it as the input. Every value comes from the loop index, so each run gets the same
// file.
QString writeProject(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream s(&file);
    s.setCodec("UTF-8");
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\">\n"
      << "<Name>bench</Name><StartDate>2026-01-05T08:00:00</StartDate><FinishDate>2027-01-05T17:00:00</FinishDate>\n"
      << "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>\n"
      << "<Calendars><Calendar><UID>1</UID><Name>Standard</Name></Calendar></Calendars>\n<Tasks>\n";
    const char *summaryTail = "<Type>1</Type><IsNull>0</IsNull><CreateDate>2026-01-01T08:00:00</CreateDate>"
                              "<WBS>0</WBS><OutlineNumber>0</OutlineNumber><OutlineLevel>0</OutlineLevel>"
                              "<Priority>500</Priority><Start>2026-01-05T08:00:00</Start>"
                              "<Finish>2027-01-05T17:00:00</Finish><Duration>PT8H0M0S</Duration>"
                              "<DurationFormat>7</DurationFormat><Work>PT0H0M0S</Work><Milestone>0</Milestone>"
                              "<Summary>1</Summary><Critical>0</Critical><PercentComplete>0</PercentComplete>"
                              "<Cost>0</Cost><EarlyStart>2026-01-05T08:00:00</EarlyStart>"
                              "<EarlyFinish>2027-01-05T17:00:00</EarlyFinish><LateStart>2026-01-05T08:00:00</LateStart>"
                              "<LateFinish>2027-01-05T17:00:00</LateFinish><ConstraintType>0</ConstraintType>"
                              "<CalendarUID>-1</CalendarUID><LevelAssignments>1</LevelAssignments>"
                              "<RemainingDuration>PT8H0M0S</RemainingDuration><Notes></Notes></Task>\n";
    // Task 0 stands for the project itself at outline level 0. It comes on top of the counted
    // tasks: the file holds 10,001 Task elements, yet the import is expected to report 10,000.
    s << "<Task><UID>0</UID><ID>0</ID><Name>bench</Name>" << summaryTail;
    const QDate first(2026, 1, 5);
    for (int i = 1; i <= taskCount; ++i) {
        // Tasks 1, 101, 201 are level 1; 11, 21, 31 are level 2; the rest are level 3. Tasks 2 to
        // 10 therefore follow a level 1 task directly, with no level 2 between.
        const int level = (i % 100 == 1) ? 1 : ((i % 10 == 1) ? 2 : 3);
        // Start days wrap after 300: task 299 starts 299 days after the first day, task 300 on the
        // first day again.
        const QString day = first.addDays(i % 300).toString(QStringLiteral("yyyy-MM-dd"));
        // Two days on makes three calendar days counting both ends, which matches the 24 hours of
        // duration at eight a day.
        const QString next = first.addDays(i % 300 + 2).toString(QStringLiteral("yyyy-MM-dd"));
        s << "<Task><UID>" << i << "</UID><ID>" << i << "</ID><Name>Task " << i << "</Name><Type>0</Type>"
          << "<OutlineLevel>" << level << "</OutlineLevel><Priority>500</Priority><Start>" << day
          << "T08:00:00</Start><Finish>" << next << "T17:00:00</Finish><Duration>PT24H0M0S</Duration>"
          << "<PercentComplete>" << (i % 5) * 25 << "</PercentComplete><LateStart>" << day
          << "T08:00:00</LateStart><LateFinish>" << next << "T17:00:00</LateFinish>";
        // The first level 3 task after a summary gets no link, as its predecessor would be that
        // summary. Task 12 has none, 13 links to 12, and so on until 20 links to 19.
        if (level == 3 && i % 10 != 2)
            s << "<PredecessorLink><PredecessorUID>" << i - 1
              << "</PredecessorUID><Type>1</Type><LinkLag>0</LinkLag></PredecessorLink>";
        s << "</Task>\n";
    }
    s << "</Tasks>\n<Resources><Resource><UID>0</UID><ID>0</ID></Resource></Resources>\n<Assignments>\n";
    // One assignment per task, with a resource UID that matches none listed above and the same
    // dates whatever the task's own.
    for (int i = 1; i <= taskCount; ++i)
        s << "<Assignment><UID>" << i << "</UID><TaskUID>" << i
          << "</TaskUID><ResourceUID>-65535</ResourceUID><PercentWorkComplete>0</PercentWorkComplete>"
          << "<Start>2026-01-05T08:00:00</Start><Finish>2026-01-07T17:00:00</Finish><Units>1</Units>"
          << "<Work>PT24H0M0S</Work></Assignment>\n";
    s << "</Assignments>\n</Project>\n";
    return path;
}

struct Fixture
{
    QTemporaryDir dir;
    QString input;
    Fixture() { input = writeProject(dir.filePath(QStringLiteral("bench.xml"))); }
};

// The file is written on the first call and then shared by both benchmarks; the temporary
// directory goes when the static is destroyed at exit.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_ImportMspdi10k(benchmark::State &state)
{
    for (auto _ : state) {
        TLDocument doc;
        if (!doc.loadFromXml(fixture().input) || doc.taskCount() != taskCount)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportMspdi10k)->Unit(benchmark::kMillisecond);

void BM_ExportMspdi10k(benchmark::State &state)
{
    // Loaded once outside the loop, so the timing covers only saving, which rewrites the same
    // output file each turn.
    TLDocument doc;
    doc.loadFromXml(fixture().input);
    const QString out = fixture().dir.filePath(QStringLiteral("out.xml"));
    for (auto _ : state) {
        if (!doc.saveXml(out, false, false))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ExportMspdi10k)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
