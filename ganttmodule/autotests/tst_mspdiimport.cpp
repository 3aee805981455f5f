// Import of Microsoft Project XML files: the task reader, the outline, the links,
// the assignments, the kept values and damaged files.
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/undoitemdata.h"
#include "mspdi/tlmsexport.h"
#include "mspdi/tlmstime.h"
#include "xmlparser.h"

#include "mspdifixture.h"
#include "timebudget.h"
#include <QDomDocument>
#include <QDomElement>
#include <QTextCodec>
#include <QtTest>

namespace {
// Built in local time and cut to the unsigned 32-bit seconds that task dates use. The tests add
// seconds to it for a time of day, such as 28800 for 08:00, which holds as long as no clock change
// falls between the two.
unsigned int midnight(int y, int m, int d)
{
    return unsigned(QDateTime(QDate(y, m, d), QTime(0, 0)).toSecsSinceEpoch());
}

// UID and ID get the same number, so a test may name a task by either. The inner text can repeat
// an element already written here, as the row with an ID of "x" does, and then the reader meets
// both.
QString task(int uid, const QString &inner)
{
    // The inner text is put in last: a percent sign followed by a digit inside it would otherwise
    // be taken for a marker by the next call of arg.
    return QStringLiteral("<Task><UID>%1</UID><ID>%1</ID>%2</Task>").arg(uid).arg(inner);
}

// The tasks made here all run from 08:00 to 17:00 on Monday 2 March 2026 and are named after their
// UID, so they differ in outline level and in what the caller adds through "more".
QString levelTask(int uid, int level, const QString &more = QString())
{
    return task(uid,
        QStringLiteral("<Name>T%1</Name><OutlineLevel>%2</OutlineLevel><Start>2026-03-02T08:00:00</Start>"
                       "<Finish>2026-03-02T17:00:00</Finish>%3")
            .arg(uid)
            .arg(level)
            .arg(more));
}

// A file of tasks alone, without the project summary Microsoft Project writes first.
QString plainProject(const QString &tasks)
{
    // The first task passed in is also the first child of Tasks, which is what the tests of
    // summary detection need. Both default times are given, so such a file has one working period
    // from 08:00 to 17:00.
    return QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                          "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>"
                          "<Tasks>%1</Tasks></Project>")
        .arg(tasks);
}

// The summary has UID 0 and outline level 0, and the import leaves it out, so position 0 in the
// document is the first task of "tasks". "head" stands before the tasks and "rest" after them; the
// order matters because the file is read in one pass.
QString project(const QString &tasks, const QString &rest = QString(),
    const QString &head = QStringLiteral("<DefaultStartTime>08:00:00</DefaultStartTime>"
                                         "<DefaultFinishTime>17:00:00</DefaultFinishTime>"))
{
    // The call of arg with three strings fills the markers in one pass, so text within the tasks
    // that looks like a marker is left as it is.
    return QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">%1"
                          "<Tasks><Task><UID>0</UID><ID>0</ID><Name>Summary</Name><OutlineLevel>0</OutlineLevel>"
                          "</Task>%2</Tasks>%3</Project>")
        .arg(head, tasks, rest);
}

// Reads one Task element the way the import does.
bool readTask(TLTaskInfo &t, const QString &xml, const QString &start, const QString &finish)
{
    XmlSafeReader reader(xml.toUtf8());
    // parseXml starts from a reader that already stands on the Task element, so the reader is
    // moved there first. Text without an element to stand on returns false here.
    if (!reader.readNextStartElement())
        return false;
    // The default start and finish of the working day, as the file's head would give them. Task
    // dates are measured against this window, so the same clock time gives another task time under
    // other defaults.
    const TLMsTime window(start, finish);
    TLMsTaskReading reading(window);
    return t.parseXml(reader, reading);
}

// Order and repeats are kept as given, since the tests compare the order of the predecessors and
// count duplicates. An empty list gives empty text, which adds nothing to a task.
QString linkElements(const QList<int> &uids)
{
    QString text;
    for (int uid : uids)
        text += QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID><Type>1</Type></PredecessorLink>")
                    .arg(uid);
    return text;
}
} // namespace

// The private slots are run by Qt Test in the order declared, and a slot with a _data partner runs
// once for each of its rows. Most write a file into m_dir, load it into a fresh TLDocument and
// compare the result. The MPP flag, the token limit and the task minimum are static settings
// shared by the whole run, so a slot that changes one must see it put back before the next slot
// starts.
class TestMspdiImport : public QObject
{
    Q_OBJECT
private slots:
    void readsTasks();
    void outline_data();
    void outline();
    void links_data();
    void links();
    void linksToLargeUids_data();
    void linksToLargeUids();
    void chartLaidOutOnce();
    void everyTaskSharesOneUid();
    void taskReader_data();
    void taskReader();
    void mppMilestones();
    void stopAndResume_data();
    void stopAndResume();
    void idsMadeUnique();
    void idsPastTheRangeRenumbered();
    void workingPeriods_data();
    void workingPeriods();
    void assignmentsByTaskUid();
    void newTaskValues();
    void keptValuesFollowCopiesAndUndo();
    void damagedFiles_data();
    void damagedFiles();
    void refusedAfterItsTasksKeepsDocument_data();
    void refusedAfterItsTasksKeepsDocument();
    void datesOutsideTaskTimeHeld();
    void convertedFileKeepsNoPath();
    void firstTaskSkippedOnlyAsSummary_data();
    void firstTaskSkippedOnlyAsSummary();
    void fileWithoutSummaryExportsWithoutOne();
    void longNotesInEveryEncoding_data();
    void longNotesInEveryEncoding();
    void keptPartsBoundedByTheFileSize_data();
    void keptPartsBoundedByTheFileSize();
    void tasksBoundedByTheFileSize_data();
    void tasksBoundedByTheFileSize();
    void fileLargerThanReadNamesTheBound();

private:
    QString write(const QString &text);
    // Removed with its files when the test object is destroyed, so paths in it hold for the whole
    // run and documents may be saved there too.
    QTemporaryDir m_dir;
    // Raised before each use, which keeps file names apart between rows and slots. After a call of
    // write it still holds that file's number, and names such as "again3.xml" are built from it.
    int m_count = 0;
};

// The file is closed as it goes out of scope, which flushes it before the caller can open the
// returned path. UTF-8 is what XML takes when a declaration names no encoding, as with the texts
// passed here.
QString TestMspdiImport::write(const QString &text)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.xml").arg(++m_count));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// One file with a field of nearly each kind, checked value by value. The task dates are expected
// on a stretched scale, where the working window fills the whole day, while the project dates keep
// their clock time.
void TestMspdiImport::readsTasks()
{
    const QString path = write(project(
        task(7,
            QStringLiteral("<Name>Design &amp; plan</Name><OutlineLevel>1</OutlineLevel><Priority>700</Priority>"
                           "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-03T17:00:00</Finish>"
                           "<Duration>PT16H0M0S</Duration><PercentComplete>50</PercentComplete>"
                           "<Notes>a note</Notes><LateStart>2026-03-04T13:00:00</LateStart>"
                           "<LateFinish>2026-03-05T17:00:00</LateFinish><RemainingWork>PT3H0M0S</RemainingWork>"))
            + task(9,
                QStringLiteral("<Name>Ship</Name><Milestone>1</Milestone><Start>2026-03-04T08:00:00</Start>"
                               "<Finish>2026-03-04T08:00:00</Finish>")
                    + linkElements({ 7 })),
        QStringLiteral("<StartDate>2026-03-02T08:00:00</StartDate><FinishDate>2026-03-04T17:00:00</FinishDate>")));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    // The summary that project() writes is not counted.
    QCOMPARE(doc.taskCount(), 2);
    QCOMPARE(doc.m_filePath, path);
    QCOMPARE(doc.m_fileName, QFileInfo(path).completeBaseName());
    // An imported project is autosaved like any other while it is modified.
    QVERIFY(doc.m_autosaveName.startsWith(doc.m_fileName + QStringLiteral("_backup_")));
    QVERIFY(doc.hasProjectXml());
    // The rows of the table have to grow with the tasks: one height for each of the two.
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), 2);

    const TLTaskInfo *a = doc.getTaskInfoAt(0);
    QCOMPARE(a->Name, QStringLiteral("Design & plan"));
    QCOMPARE(a->ID, 7u);
    QCOMPARE(a->m_uid, 7u);
    QCOMPARE(a->Start, midnight(2026, 3, 2));
    // The file says 17:00 on 3 March. That is the end of the working window, so it becomes the end
    // of that day, which is midnight of the 4th. A start at 08:00 becomes midnight of its own day.
    QCOMPARE(a->Finish, midnight(2026, 3, 4));
    // 13:00 lies 5 hours into the 9-hour window from 08:00 to 17:00, and 5/9 of 86400 is 48000.
    // The value is a share of the day, so it must not be read as the clock time 13:20.
    QCOMPARE(a->LateStart, midnight(2026, 3, 4) + 48000);
    // Two whole days, the span from Start to Finish on the stretched scale. The 16 hours in the
    // file are two working days of eight hours; taken as plain seconds they would be 57600.
    QCOMPARE(a->DurationSecs, 172800u);
    // The file counts to 100, the task holds a fraction of 1.
    QCOMPARE(a->Percent, 0.5);
    QCOMPARE(a->Notes, QStringLiteral("a note"));
    QCOMPARE(a->m_microPriority, QStringLiteral("700"));
    QCOMPARE(a->m_microRemainingWork, QStringLiteral("PT3H0M0S"));
    // The file writes a link on the successor alone. The import fills in the other end, so the
    // first task lists 9 though its own element names no link.
    QCOMPARE(a->Depends, QList<unsigned int>({ 9u }));

    const TLTaskInfo *b = doc.getTaskInfoAt(1);
    QVERIFY(b->Milestone);
    // Start and finish are the same 08:00 in the file. Both must go through the same conversion,
    // or the milestone would gain a length.
    QCOMPARE(b->Start, b->Finish);
    QCOMPARE(b->Predecessors, QList<unsigned int>({ 7u }));
    QCOMPARE(b->m_microPriority, QStringLiteral("500")); // not in the file: a new task's

    // Unlike the dates of tasks, the project's own start and finish keep their clock time: 28800
    // is 08:00 and 61200 is 17:00.
    QCOMPARE(doc.m_projectStart, midnight(2026, 3, 2) + 28800);
    QCOMPARE(doc.m_projectFinish, midnight(2026, 3, 4) + 61200);
    // A new document has two periods; the pair of default times in the file replaces them with
    // one.
    QCOMPARE(doc.m_dayTimes.size(), 1);
    QCOMPARE(doc.m_dayTimes.at(0)->start, 28800u);
    QCOMPARE(doc.m_dayTimes.at(0)->finish, 61200u);
}

// The rows fix the rule for parents: a task belongs to the nearest task before it that is exactly
// one level higher, unless something between them breaks the outline.
void TestMspdiImport::outline_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("parents"); // position of each task's parent, -1 on top
    QTest::newRow("nested") << QList<int> { 1, 2, 2, 3, 1 } << QList<int> { -1, 0, 0, 2, -1 };
    QTest::newRow("last child") << QList<int> { 1, 2 } << QList<int> { -1, 0 };
    // Level 3 straight after level 1 has no level 2 to belong to, so the task gets no parent
    // rather than being hung under the level 1 task.
    QTest::newRow("jump stays on top") << QList<int> { 1, 3 } << QList<int> { -1, -1 };
    // Level 0 stands for a blank row. The task of level 2 after it does not reach back over it to
    // the level 1 task at position 0.
    QTest::newRow("blank row breaks") << QList<int> { 1, 0, 2 } << QList<int> { -1, -1, -1 };
    // Coming back from level 4 to level 2 must drop the deeper levels again: the last task belongs
    // to position 0, not to the chain just before it.
    QTest::newRow("deep chain") << QList<int> { 1, 2, 3, 4, 2 } << QList<int> { -1, 0, 1, 2, 0 };
}

void TestMspdiImport::outline()
{
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, parents);
    QString tasks;
    for (int i = 0; i < levels.size(); ++i)
        tasks += levelTask(i + 1, levels.at(i));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    QCOMPARE(doc.taskCount(), levels.size());
    for (int i = 0; i < levels.size(); ++i) {
        const TLTaskInfo *t = doc.getTaskInfoAt(i);
        // The level stays as the file gives it even where no parent was found, as in the row with
        // the jump.
        QCOMPARE(t->Level, levels.at(i));
        // A task on top has a ParentID that belongs to no task, for which getPosByID gives -1, so
        // one comparison covers both cases.
        QCOMPARE(doc.getPosByID(t->ParentID), parents.at(i));
        // The expected children are worked out from the parents column, so the two directions of
        // the outline are checked against each other. Direct children alone count, in the order of
        // the list.
        QList<unsigned int> children;
        for (int j = 0; j < levels.size(); ++j)
            if (parents.at(j) == i)
                children.append(doc.getTaskInfoAt(j)->ID);
        QCOMPARE(t->Childs, children);
    }
}

// UIDs count from 1 and positions from 0, so UID k is the task at position k - 1. In the chain,
// the third task names UID 2 and is expected to hold position 1.
void TestMspdiImport::links_data()
{
    QTest::addColumn<QList<QList<int>>>("predecessorUids"); // per task, UIDs 1..n
    QTest::addColumn<QList<QList<int>>>("predecessors"); // per task, positions
    QTest::addColumn<QList<int>>("levels"); // outline levels; none for all at the top
    QTest::newRow("chain") << QList<QList<int>> { {}, { 1 }, { 2 } } << QList<QList<int>> { {}, { 0 }, { 1 } }
                           << QList<int> {};
    // A task cannot wait for itself, so the link is dropped while both tasks stay.
    QTest::newRow("own uid") << QList<QList<int>> { { 1 }, {} } << QList<QList<int>> { {}, {} } << QList<int> {};
    QTest::newRow("unknown uid") << QList<QList<int>> { {}, { 42 } } << QList<QList<int>> { {}, {} } << QList<int> {};
    QTest::newRow("listed twice") << QList<QList<int>> { {}, { 1, 1 } } << QList<QList<int>> { {}, { 0 } }
                                  << QList<int> {};
    // The order of the file is kept and not sorted: UIDs 2, 1 give positions 1, 0.
    QTest::newRow("two predecessors") << QList<QList<int>> { {}, {}, { 2, 1 } }
                                      << QList<QList<int>> { {}, {}, { 1, 0 } } << QList<int> {};
    // A cycle from a file loses the link that closes it, so nothing loops over it.
    QTest::newRow("cycle") << QList<QList<int>> { { 3 }, { 1 }, { 2 } } << QList<QList<int>> { {}, { 0 }, { 1 } }
                           << QList<int> {};
    // The first task's link to UID 2 goes and the second task's link to UID 1 stays: of the two,
    // the link kept points back to an earlier task.
    QTest::newRow("two-task cycle") << QList<QList<int>> { { 2 }, { 1 } } << QList<QList<int>> { {}, { 0 } }
                                    << QList<int> {};
    // A loop through the outline: a summary's start holds its sub-tasks', a sub-task's finish
    // the summary's. The link goes, as on opening a package.
    QTest::newRow("summary before its own sub-task")
        << QList<QList<int>> { {}, { 1 }, {} } << QList<QList<int>> { {}, {}, {} } << QList<int> { 1, 2, 1 };
    QTest::newRow("sub-task before its own summary")
        << QList<QList<int>> { { 2 }, {}, {} } << QList<QList<int>> { {}, {}, {} } << QList<int> { 1, 2, 1 };
    const QList<int> twoSummaries { 1, 2, 1, 2 };
    // The loop runs over both summaries: task 4 before summary 1, which holds task 2, which comes
    // before summary 3, which holds task 4. Dropping one link is enough, so the link on the first
    // task goes and the one on the third stays.
    QTest::newRow("each summary's sub-task before the other summary")
        << QList<QList<int>> { { 4 }, {}, { 2 }, {} } << QList<QList<int>> { {}, {}, { 1 }, {} } << twoSummaries;
    // The counterpart to the rows above: task 4 belongs to the other summary, so this link closes
    // no loop and has to survive. It guards against dropping links merely because they touch a
    // summary.
    QTest::newRow("summary before another's sub-task")
        << QList<QList<int>> { {}, {}, {}, { 1 } } << QList<QList<int>> { {}, {}, {}, { 0 } } << twoSummaries;
}

void TestMspdiImport::links()
{
    QFETCH(QList<QList<int>>, predecessorUids);
    QFETCH(QList<QList<int>>, predecessors);
    QFETCH(QList<int>, levels);
    QString tasks;
    // An empty list of levels gives 1 for each task, so rows without an outline need not spell it
    // out.
    for (int i = 0; i < predecessorUids.size(); ++i)
        tasks += levelTask(i + 1, levels.value(i, 1), linkElements(predecessorUids.at(i)));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    for (int i = 0; i < predecessors.size(); ++i) {
        const TLTaskInfo *t = doc.getTaskInfoAt(i);
        QList<int> positions;
        // Positions are gathered in the order of Predecessors, so the comparison below also
        // catches a changed order or a link kept twice.
        for (unsigned int id : t->Predecessors) {
            positions.append(doc.getPosByID(id));
            // Both ends agree.
            QVERIFY(doc.getTaskInfoByID(id)->Depends.contains(t->ID));
        }
        QCOMPARE(positions, predecessors.at(i));
        // The loop above starts from the predecessors and would miss a successor left behind by a
        // dropped link. This one starts from the other end.
        for (unsigned int id : t->Depends)
            QVERIFY(doc.getTaskInfoByID(id)->Predecessors.contains(t->ID));
    }
}

// The rows stand on both sides of the signed 32-bit limit and at the end of the unsigned range,
// where a reader using a signed number for either the task or the link would fail.
void TestMspdiImport::linksToLargeUids_data()
{
    QTest::addColumn<quint64>("uid");
    QTest::newRow("largest signed") << quint64(2147483647);
    QTest::newRow("past the signed range") << quint64(2147483648);
    QTest::newRow("largest unsigned") << quint64(4294967295);
}

void TestMspdiImport::linksToLargeUids()
{
    // A UID the task reader takes must be one a link may name: otherwise the link is lost
    // without a word while both its tasks open.
    QFETCH(quint64, uid);
    // Spelled out because task() takes an int, which cannot hold 2147483648. The ID stays small,
    // so the row tests the UID alone.
    const QString first = QStringLiteral("<Task><UID>%1</UID><ID>1</ID><Name>A</Name><OutlineLevel>1</OutlineLevel>"
                                         "</Task>")
                              .arg(uid);
    const QString second = levelTask(2, 1,
        QStringLiteral("<PredecessorLink><PredecessorUID>%1</PredecessorUID><Type>1</Type></PredecessorLink>")
            .arg(uid));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(first + second))));
    QCOMPARE(doc.taskCount(), 2);
    // Expects no predecessor on the first task and position 0 on the second.
    QCOMPARE(mspdifixture::linkPositions(doc), (QList<QList<int>> { {}, { 0 } }));
}

void TestMspdiImport::everyTaskSharesOneUid()
{
    // Every task has the same UID and names it as its predecessor: each task links to
    // every other, and the walk drops the links back up the list. Many tasks, so that
    // looking links up in the lists themselves would not end in any useful time.
    const int n = 1500;
    // Each of the 1500 tasks names all others, 2,248,500 directed links without the links to
    // itself. Half of them, 1,124,250, point back to an earlier task and remain.
    QString tasks;
    for (int i = 1; i <= n; ++i)
        tasks += QStringLiteral("<Task><UID>7</UID><ID>%1</ID><Name>T%1</Name><OutlineLevel>1</OutlineLevel>%2</Task>")
                     .arg(i)
                     .arg(linkElements({ 7 }));
    const QString path = write(project(tasks));
    // Started after the file is written, so the budget covers the document and its import alone.
    // It counts processor time, which a busy machine disturbs less than the time on the clock.
    TimeBudget::CpuTimer timer;
    timer.start();
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    QVERIFY2(timer.elapsed() < TimeBudget::ms(60000), qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QCOMPARE(doc.taskCount(), n);
    // The ends, their neighbours and the middle stand for the whole list.
    for (int k : { 0, 1, 2, n / 2, n - 1 }) {
        const TLTaskInfo *t = doc.getTaskInfoAt(k);
        // The task at position k keeps the k tasks before it as predecessors and the n - 1 - k
        // after it as successors. For k = 2 that is 2 and 1497.
        QCOMPARE(t->Predecessors.size(), k);
        QCOMPARE(t->Depends.size(), n - 1 - k);
        if (k > 0) {
            // With the counts known, the first and last entries show that the links follow the
            // order of the list, from position 0 up to k - 1.
            QCOMPARE(t->Predecessors.first(), doc.getTaskInfoAt(0)->ID);
            QCOMPARE(t->Predecessors.last(), doc.getTaskInfoAt(k - 1)->ID);
        }
        // The last task has no successor, so there is no first entry to look at.
        if (k < n - 1)
            QCOMPARE(t->Depends.first(), doc.getTaskInfoAt(k + 1)->ID);
    }
}

void TestMspdiImport::chartLaidOutOnce()
{
    // Tasks in an outline, one of them later than every other, and links: the axis
    // and bars laid out once after the import are those of a full refresh of the layout.
    const QString tasks = levelTask(1, 1) + levelTask(2, 2, linkElements({ 1 }))
        + task(3,
            QStringLiteral("<Name>late</Name><OutlineLevel>2</OutlineLevel><Start>2026-05-04T08:00:00</Start>"
                           "<Finish>2026-05-08T17:00:00</Finish><PercentComplete>40</PercentComplete>"))
        + levelTask(4, 1);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    QCOMPARE(doc.taskCount(), 4);
    // Copies of the numbers, not pointers to the tasks: the refresh below writes into the same
    // task objects, and a comparison through pointers would hold whatever it did.
    struct Bar
    {
        QPointF begin, end;
        double count, first;
    };
    QVector<Bar> imported;
    for (const TLTaskInfo *t : doc.taskList()) {
        imported.append({ t->BarBegin, t->BarEnd, t->CountWidth, t->FirstWidth });
        // Guards the comparison further down, which would also pass if both layouts had left the
        // widths at zero.
        QVERIFY2(t->CountWidth > 0, qPrintable(t->Name));
    }
    const unsigned int rangeStart = doc.m_taskCollection->rangeStart;
    const unsigned int rangeFinish = doc.m_taskCollection->rangeFinish;
    // The range has to reach from the early tasks to the late one, which ends on 8 May. An axis
    // laid out before the third task was read would stop short of it.
    QVERIFY(rangeStart <= midnight(2026, 3, 2));
    QVERIFY(rangeFinish >= midnight(2026, 5, 8));
    // The third task is the one with a percentage, 40, so its FirstWidth has to be more than zero
    // for the comparison after the refresh to say something.
    QVERIFY(doc.getTaskInfoAt(2)->FirstWidth > 0);

    // Computes the range and the bars anew from the tasks. If the import had left either out of
    // date, the values taken before would differ from those checked after this call.
    doc.m_taskCollection->updateRageAndTaskPoint();
    QCOMPARE(doc.m_taskCollection->rangeStart, rangeStart);
    QCOMPARE(doc.m_taskCollection->rangeFinish, rangeFinish);
    for (int i = 0; i < doc.taskCount(); ++i) {
        const TLTaskInfo *t = doc.getTaskInfoAt(i);
        QCOMPARE(t->BarBegin, imported.at(i).begin);
        QCOMPARE(t->BarEnd, imported.at(i).end);
        QCOMPARE(t->CountWidth, imported.at(i).count);
        QCOMPARE(t->FirstWidth, imported.at(i).first);
    }
}

// Each row gives the elements to place in a Task, the field to look at and its expected value as
// text. The names of the fields are those that taskReader() compares against.
void TestMspdiImport::taskReader_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("percent 100") << "<PercentComplete>100</PercentComplete>"
                                 << "percent"
                                 << "1";
    QTest::newRow("percent 12.5") << "<PercentComplete>12.5</PercentComplete>"
                                  << "percent"
                                  << "0.125";
    // Held to the range 0 to 1 and not refused: 250 gives 1, and -5 in the next row gives 0.
    QTest::newRow("percent over 100 held") << "<PercentComplete>250</PercentComplete>"
                                           << "percent"
                                           << "1";
    QTest::newRow("negative percent held") << "<PercentComplete>-5</PercentComplete>"
                                           << "percent"
                                           << "0";
    QTest::newRow("milestone") << "<Milestone>1</Milestone>"
                               << "milestone"
                               << "1";
    QTest::newRow("no milestone") << "<Milestone>0</Milestone>"
                                  << "milestone"
                                  << "0";
    // The test sets 2 March before reading. A date without a time is not taken, so that earlier
    // value stays and 9 March does not appear.
    QTest::newRow("start without time kept") << "<Start>2026-03-09</Start>"
                                             << "start"
                                             << "2026-03-02";
    QTest::newRow("name case matters") << "<name>lower</name><Name>Upper</Name>"
                                       << "name"
                                       << "Upper";
    // Only direct children of the Task count. The UID within Notes must not replace the 5 that the
    // test writes in front.
    QTest::newRow("nested uid ignored") << "<Notes><UID>99</UID></Notes>"
                                        << "uid"
                                        << "5";
    // The second UID still counts although it is no number: it replaces the 5 with 0 instead of
    // leaving it.
    QTest::newRow("bad uid is 0") << "<UID>x</UID>"
                                  << "uid"
                                  << "0";
    QTest::newRow("later wins") << "<Name>a</Name><Name>b</Name>"
                                << "name"
                                << "b";
    // Two values come from one element: the number 3 and the text "03", kept as the file wrote it.
    QTest::newRow("level text kept") << "<OutlineLevel>03</OutlineLevel>"
                                     << "level"
                                     << "3/03";
    // The number is held to 0 while the text keeps the "-4".
    QTest::newRow("negative level") << "<OutlineLevel>-4</OutlineLevel>"
                                    << "level"
                                    << "0/-4";
    // A new TLTaskInfo has "1" here, so an empty result shows that the empty element was taken and
    // not skipped.
    QTest::newRow("empty kept text") << "<WBS></WBS>"
                                     << "wbs"
                                     << "";
    // A link that names no task adds nothing, not even a UID of 0.
    QTest::newRow("link without uid") << "<PredecessorLink><Type>1</Type></PredecessorLink>"
                                      << "preds"
                                      << "";
    QTest::newRow("link uids in order") << "<PredecessorLink><PredecessorUID>3</PredecessorUID></PredecessorLink>"
                                           "<PredecessorLink><PredecessorUID>5</PredecessorUID></PredecessorLink>"
                                        << "preds"
                                        << "3,5";
    // The element name is matched exactly as spelled here, so correcting the spelling would stop
    // such files from being read.
    QTest::newRow("custom column") << "<CustomizeColunmName>c</CustomizeColunmName>"
                                   << "custom"
                                   << "c";
}

void TestMspdiImport::taskReader()
{
    QFETCH(QString, inner);
    QFETCH(QString, field);
    QFETCH(QString, value);
    TLTaskInfo t;
    // Start and Name get values before the read, so that a row can tell a field left alone from
    // one overwritten.
    t.Start = midnight(2026, 3, 2);
    t.Name = QStringLiteral("before");
    // The inner elements follow the UID of 5, so a row with its own UID shows that the later one
    // counts.
    QVERIFY(readTask(t, QStringLiteral("<Task><UID>5</UID>%1</Task>").arg(inner), QStringLiteral("08:00:00"),
        QStringLiteral("17:00:00")));
    // Turned into text so that one column of strings serves all fields. A field name that matches
    // none of the branches leaves this empty, which a row expecting empty text would not notice.
    QString got;
    if (field == QLatin1String("percent"))
        got = QString::number(t.Percent);
    else if (field == QLatin1String("milestone"))
        got = QString::number(t.Milestone);
    else if (field == QLatin1String("start"))
        got = QDateTime::fromSecsSinceEpoch(t.Start).date().toString(Qt::ISODate);
    else if (field == QLatin1String("name"))
        got = t.Name;
    else if (field == QLatin1String("uid"))
        got = QString::number(t.m_uid);
    else if (field == QLatin1String("level"))
        got = QStringLiteral("%1/%2").arg(t.Level).arg(t.m_microOutlineLevel);
    else if (field == QLatin1String("wbs"))
        got = t.m_microWBS;
    else if (field == QLatin1String("custom"))
        got = t.CustomizeColunmName;
    else if (field == QLatin1String("preds")) {
        QStringList uids;
        for (unsigned int u : t.m_predecessorUIDs)
            uids.append(QString::number(u));
        got = uids.join(QLatin1Char(','));
    }
    QCOMPARE(got, value);
}

void TestMspdiImport::mppMilestones()
{
    // Files converted from .mpp say the opposite.
    TLDocument::isMPPXML = true;
    TLTaskInfo t;
    readTask(t, QStringLiteral("<Task><Milestone>1</Milestone></Task>"), QString(), QString());
    // Cleared before the check, because a failing QVERIFY returns at once and would leave the flag
    // set for the slots that follow.
    TLDocument::isMPPXML = false;
    QVERIFY(!t.Milestone);
}

void TestMspdiImport::stopAndResume_data()
{
    // The task runs from Monday 2026-03-02 08:00; the gap from Stop to Resume is taken
    // off its finish in working time only (weekdays, the noon hour off).
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("split");
    QTest::addColumn<qint64>("expected");
    // Friday at 17:00 is the end of the working window, so without a split the finish is midnight
    // of Saturday the 7th.
    const QString friday = QStringLiteral("2026-03-06T17:00:00");
    const qint64 saturday = midnight(2026, 3, 7);
    QTest::newRow("equal") << friday << "<Stop>2026-03-03T08:00:00</Stop><Resume>2026-03-03T08:00:00</Resume>"
                           << saturday;
    // From 08:00 to 08:00 the next day are eight working hours. Taken off Friday 17:00 they lead
    // to Friday 08:00, which is midnight of the 6th, one day before Saturday.
    QTest::newRow("a working day") << friday << "<Stop>2026-03-03T08:00:00</Stop><Resume>2026-03-04T08:00:00</Resume>"
                                   << saturday - 86400;
    // Friday 17:00 to Monday 08:00 holds no working time, so nothing is taken off: Tuesday 10
    // March at 17:00 stays midnight of the 11th.
    QTest::newRow("over a weekend is no split")
        << "2026-03-10T17:00:00"
        << "<Stop>2026-03-06T17:00:00</Stop><Resume>2026-03-09T08:00:00</Resume>" << qint64(midnight(2026, 3, 11));
    QTest::newRow("over the noon hour is no split")
        << friday << "<Stop>2026-03-03T12:00:00</Stop><Resume>2026-03-03T13:00:00</Resume>" << saturday;
    // Four working hours: the Friday afternoon, so it ends at 13:00.
    QTest::newRow("a morning, the noon hour passed over")
        << friday << "<Stop>2026-03-03T08:00:00</Stop><Resume>2026-03-03T13:00:00</Resume>"
        << qint64(midnight(2026, 3, 6)) + 48000;
    QTest::newRow("resume before stop ignored")
        << friday << "<Stop>2026-03-04T08:00:00</Stop><Resume>2026-03-03T08:00:00</Resume>" << saturday;
    // A gap needs both ends. With Stop missing here, or unreadable in the next row, the finish is
    // as if there were no split.
    QTest::newRow("resume without stop ignored") << friday << "<Resume>2026-03-04T08:00:00</Resume>" << saturday;
    QTest::newRow("unreadable stop") << friday << "<Stop>soon</Stop><Resume>2026-03-04T08:00:00</Resume>" << saturday;
    // The gap up to 20 March is longer than the task itself. The finish stops at the start,
    // midnight of the 2nd, and does not pass below it.
    QTest::newRow("never before the start")
        << friday << "<Stop>2026-03-02T08:00:00</Stop><Resume>2026-03-20T08:00:00</Resume>"
        << qint64(midnight(2026, 3, 2));
}

void TestMspdiImport::stopAndResume()
{
    QFETCH(QString, finish);
    QFETCH(QString, split);
    QFETCH(qint64, expected);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(
        task(1, QStringLiteral("<Start>2026-03-02T08:00:00</Start><Finish>%1</Finish>%2").arg(finish, split))))));
    QCOMPARE(doc.taskCount(), 1);
    // Widened to the signed 64-bit type of the expected column, since QCOMPARE wants the same type
    // on both sides.
    QCOMPARE(qint64(doc.getTaskInfoAt(0)->Finish), expected);
}

void TestMspdiImport::idsMadeUnique()
{
    // Four cases in one file: an ID used first, the same ID again, an ID of 0 and none at all. The
    // UIDs differ throughout, so the IDs alone have to be repaired.
    const QString tasks = QStringLiteral("<Task><UID>1</UID><ID>4</ID><Name>a</Name></Task>"
                                         "<Task><UID>2</UID><ID>4</ID><Name>b</Name></Task>"
                                         "<Task><UID>3</UID><ID>0</ID><Name>c</Name></Task>"
                                         "<Task><UID>4</UID><Name>d</Name></Task>");
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList()) {
        QVERIFY(t->ID != 0);
        ids.insert(t->ID);
        // Looking each task up by its ID must give that same object. It would fail if an ID were
        // changed after the lookup had been filled.
        QCOMPARE(doc.getTaskInfoByID(t->ID), t);
    }
    QCOMPARE(ids.size(), 4);
    // The first task to use an ID keeps it; the later one with the same ID gets a new one.
    QCOMPARE(doc.getTaskInfoAt(0)->ID, 4u);
}

// Task IDs the program cannot count on from are renumbered within its range; the links name
// UIDs and stay. Before, the largest unsigned ID was kept and the next free one wrapped to 0.
void TestMspdiImport::idsPastTheRangeRenumbered()
{
    const QString tasks = QStringLiteral("<Task><UID>1</UID><ID>4294967295</ID><Name>a</Name></Task>"
                                         "<Task><UID>2</UID><ID>4294967295</ID><Name>b</Name>%1</Task>"
                                         "<Task><UID>3</UID><ID>2147483648</ID><Name>c</Name>%2</Task>")
                              .arg(linkElements({ 1 }), linkElements({ 2 }));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList()) {
        // 0 is no valid ID, and MaxID is the upper end, so that counting on from the highest ID in
        // use still gives a number in range.
        QVERIFY2(t->ID != 0 && t->ID <= TLTaskInfo::MaxID, qPrintable(QString::number(t->ID)));
        ids.insert(t->ID);
    }
    QCOMPARE(ids.size(), 3);
    const TLTaskInfo *a = doc.getTaskInfoAt(0);
    const TLTaskInfo *b = doc.getTaskInfoAt(1);
    const TLTaskInfo *c = doc.getTaskInfoAt(2);
    // Which new IDs are given is left open, so the expected values are taken from the tasks
    // themselves. The links were written with UIDs and have to follow the renumbering.
    QCOMPARE(b->Predecessors, QList<unsigned int> { a->ID });
    QCOMPARE(c->Predecessors, QList<unsigned int> { b->ID });
    // Adding a task asks for the next free ID. It has to be new and not 0, which is where counting
    // on from 4294967295 would end.
    doc.addTaskInfo();
    QVERIFY(doc.getTaskInfoAt(3)->ID != 0 && !ids.contains(doc.getTaskInfoAt(3)->ID));
}

void TestMspdiImport::workingPeriods_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QList<uint>>("periods"); // start, finish, ...
    // In seconds of the day: 9 x 3600 is 32400, and 17.5 x 3600 is 63000.
    QTest::newRow("usual") << "<DefaultStartTime>09:00:00</DefaultStartTime>"
                              "<DefaultFinishTime>17:30:00</DefaultFinishTime>"
                           << QList<uint> { 32400, 63000 };
    QTest::newRow("none: the two of a new document") << "" << QList<uint> { 28800, 43200, 46800, 61200 };
    // A finish that comes before any start is not applied. The 08:00 start then has no finish of
    // its own and runs to noon, 43200.
    QTest::newRow("finish first changes nothing") << "<DefaultFinishTime>17:00:00</DefaultFinishTime>"
                                                     "<DefaultStartTime>08:00:00</DefaultStartTime>"
                                                  << QList<uint> { 28800, 43200 };
    // The one finish closes both periods opened before it, so they overlap: 08:00 to 17:00 and
    // 09:00 to 17:00.
    QTest::newRow("two starts") << "<DefaultStartTime>08:00:00</DefaultStartTime>"
                                   "<DefaultStartTime>09:00:00</DefaultStartTime>"
                                   "<DefaultFinishTime>17:00:00</DefaultFinishTime>"
                                << QList<uint> { 28800, 61200, 32400, 61200 };
    // 14:00 lies after the noon at which a start without a finish ends, so no usable period comes
    // of it and the two of a new document stand.
    QTest::newRow("afternoon start without finish")
        << "<DefaultStartTime>14:00:00</DefaultStartTime>" << QList<uint> { 28800, 43200, 46800, 61200 };
    // An hour alone is read as a full hour: 8 is 28800 and 17 is 61200.
    QTest::newRow("short text") << "<DefaultStartTime>8</DefaultStartTime><DefaultFinishTime>17</DefaultFinishTime>"
                                << QList<uint> { 28800, 61200 };
}

void TestMspdiImport::workingPeriods()
{
    QFETCH(QString, head);
    QFETCH(QList<uint>, periods);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(levelTask(1, 1), QString(), head))));
    QList<uint> got;
    // The periods are laid out flat as start, finish, start, finish, the form of the expected
    // column, so their number and order are compared as well.
    for (const TLDayTime *p : doc.m_dayTimes)
        got << p->start << p->finish;
    QCOMPARE(got, periods);
    QCOMPARE(doc.taskCount(), 1);
}

void TestMspdiImport::assignmentsByTaskUid()
{
    const QString tasks = levelTask(1, 1) + levelTask(2, 1) + levelTask(3, 1);
    // Set up so that matching by order would fail: the first entries belong to task 2, a later one
    // to task 1. Task 2 has two entries, task 3 has none, and the last names the summary, which is
    // not in the document.
    const QString assignments = QStringLiteral(
        "<Assignments>"
        "<Assignment><UID>10</UID><TaskUID>2</TaskUID><ResourceUID>5</ResourceUID><Units>0.5</Units></Assignment>"
        "<Assignment><UID>11</UID><TaskUID>2</TaskUID><ResourceUID>6</ResourceUID></Assignment>"
        "<Assignment><UID>12</UID><TaskUID>1</TaskUID><ResourceUID>7</ResourceUID><Delay>3</Delay></Assignment>"
        "<Assignment><UID>13</UID><TaskUID>0</TaskUID><ResourceUID>8</ResourceUID></Assignment>"
        "</Assignments>");
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks, assignments))));
    QCOMPARE(doc.getTaskInfoAt(0)->m_assignResourceUID, QStringLiteral("7"));
    QCOMPARE(doc.getTaskInfoAt(0)->m_assignDelay, QStringLiteral("3"));
    // The first of the two entries counts; resource 6 of the second does not replace it.
    QCOMPARE(doc.getTaskInfoAt(1)->m_assignResourceUID, QStringLiteral("5"));
    QCOMPARE(doc.getTaskInfoAt(1)->m_assignUnits, QStringLiteral("0.5"));
    // A task without an Assignment keeps the values of a new task.
    QCOMPARE(doc.getTaskInfoAt(2)->m_assignResourceUID, QStringLiteral("-65535"));
    QCOMPARE(doc.getTaskInfoAt(2)->m_assignHasFixedRateUnits, QStringLiteral("1"));
}

void TestMspdiImport::newTaskValues()
{
    // A task that is only constructed has few of these values. The rest come with initMicroAttr,
    // so code that makes a task and skips that call leaves the creation date and the assignment
    // empty.
    TLTaskInfo constructed;
    QCOMPARE(constructed.m_uid, 0u);
    QCOMPARE(constructed.m_microWBS, QStringLiteral("1"));
    QCOMPARE(constructed.m_microCritical, QStringLiteral("0"));
    QCOMPARE(constructed.m_microConstraintType, QStringLiteral("0"));
    QVERIFY(constructed.m_microCreateDate.isEmpty());
    QVERIFY(constructed.m_assignResourceUID.isEmpty());

    // The values checked here do not depend on the flag, so both runs expect the same.
    for (bool flag : { true, false }) {
        TLTaskInfo t;
        // Set before the call because values are derived from it: the UID becomes 7 and the WBS
        // text is one higher, "8".
        t.ID = 7;
        // The creation date is kept as text in whole seconds, so read back it can lie up to a
        // second before the moment it was taken. The margin allows for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(t.initMicroAttr(flag));
        QCOMPARE(t.m_uid, 7u);
        QCOMPARE(t.m_microWBS, QStringLiteral("8"));
        QCOMPARE(t.m_microCritical, QStringLiteral("1"));
        QCOMPARE(t.m_microEstimated, QStringLiteral("0"));
        QCOMPARE(t.m_microConstraintType, QStringLiteral("4"));
        QCOMPARE(t.m_microPriority, QStringLiteral("500"));
        QCOMPARE(t.m_microFreeSlack, QStringLiteral("16800"));
        QCOMPARE(t.m_assignResourceUID, QStringLiteral("-65535"));
        QCOMPARE(t.m_assignUnits, QStringLiteral("1"));
        const QDateTime created = QDateTime::fromString(t.m_microCreateDate, QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
        QVERIFY(created.isValid());
        QVERIFY(created >= before && created <= QDateTime::currentDateTime().addSecs(1));
    }
}

void TestMspdiImport::keptValuesFollowCopiesAndUndo()
{
    // Fields of several kinds are given values that differ from those of a new task, so that one
    // forgotten in the copy or in the undo record shows up.
    TLTaskInfo t;
    t.ID = 3;
    t.initMicroAttr(true);
    t.m_uid = 77;
    t.m_stop = 1234;
    t.m_predecessorUIDs = { 5, 6 };
    // Texts from a file may hold the characters a record would part its fields with.
    t.m_looseLinks = { { 5, QStringLiteral("3"), QStringLiteral("-4800"), QStringLiteral("7") },
        { 6, QStringLiteral("0,:;"), QString() }, { 7, QString(), QStringLiteral("2400"), QStringLiteral("5") } };
    t.m_microPriority = QStringLiteral("900");
    t.m_assignResourceUID = QStringLiteral("12");

    const TLTaskInfo copy(t);
    QCOMPARE(copy.m_uid, 77u);
    QCOMPARE(copy.m_looseLinks, t.m_looseLinks);
    QCOMPARE(copy.m_microPriority, QStringLiteral("900"));
    QCOMPARE(copy.m_assignResourceUID, QStringLiteral("12"));

    // An undo step that rebuilds the task list keeps them too.
    UndoItemData record;
    // The record is a set of plain lists without names, so getUndoVal and setUndoVal have to write
    // and read the fields in the same order. A field added to one must be added to the other at
    // the same place.
    t.getUndoVal(&record);
    record.m_intList.append(42); // what a caller may put behind the task's own values
    TLTaskInfo restored;
    // Returns the index of the first number that is not the task's own. Finding the 42 there shows
    // that as many numbers were read as were written.
    const int next = restored.setUndoVal(&record);
    QCOMPARE(record.m_intList.at(next), 42);
    QCOMPARE(restored.m_uid, 77u);
    QCOMPARE(restored.m_stop, 1234u);
    QCOMPARE(restored.m_predecessorUIDs, QList<unsigned int>({ 5u, 6u }));
    QCOMPARE(restored.m_looseLinks, t.m_looseLinks);
    QCOMPARE(restored.m_microPriority, QStringLiteral("900"));
    // The text of the original, not the time of the restore; a newly constructed task has none.
    QCOMPARE(restored.m_microCreateDate, t.m_microCreateDate);
    QCOMPARE(restored.m_assignResourceUID, QStringLiteral("12"));
    QCOMPARE(restored.Name, t.Name);
}

void TestMspdiImport::damagedFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("tasks");
    // Two tasks, the second below the first; cut in half, the text ends before its closing tags.
    const QString good = project(levelTask(1, 1) + levelTask(2, 2));
    QTest::newRow("truncated") << good.left(good.size() / 2) << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("not xml") << "plain words" << false << 0;
    // The entity c unfolds to 10 x 6 x 7 = 420 letters, which is little. The file is expected to
    // be refused all the same, so the row does not depend on a bound of size.
    QTest::newRow("nested entities")
        << "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;\">]><Project><Tasks><Task/><Task><Name>&c;</Name></Task></Tasks>"
           "</Project>"
        << false << 0;
    QTest::newRow("deep nesting") << QStringLiteral("<Project><Name>") + QStringLiteral("<a>").repeated(100000)
            + QStringLiteral("</a>").repeated(100000) + QStringLiteral("</Name></Project>")
                                  << false << 0;
    // Project, X and 200 more are 202 levels, under the bound of 256. The nested part is kept and
    // has to survive the saving and reading again below.
    QTest::newRow("moderate nesting kept") << project(levelTask(1, 1),
        QStringLiteral("<X>") + QStringLiteral("<a>").repeated(200) + QStringLiteral("</a>").repeated(200)
            + QStringLiteral("</X>")) << true
                                           << 1;
    // A project without tasks of its own is a valid file, not a damaged one: it opens with a count
    // of 0.
    QTest::newRow("only the summary") << project(QString()) << true << 0;
    // Document types that declare nothing, as other planners write them.
    const QString typed = project(levelTask(1, 1));
    // The document type has to stand between the XML declaration and the root, so it is put in
    // where the two meet.
    QTest::newRow("empty document type subset")
        << QString(typed).replace(QStringLiteral("?><Project"), QStringLiteral("?><!DOCTYPE Project []><Project"))
        << true << 1;
    // The bracket is inside a quoted name and opens no list of declarations. Looking for the
    // character alone would wrongly refuse the file.
    QTest::newRow("bracket in the system identifier") << QString(typed).replace(
        QStringLiteral("?><Project"), QStringLiteral("?><!DOCTYPE Project SYSTEM \"mspdi[2007].dtd\"><Project"))
                                                      << true << 1;
    QTest::newRow("no tasks element") << "<Project><Name>x</Name></Project>" << true << 0;
    // Neither child says it is a project summary: both are tasks.
    QTest::newRow("other root") << "<Something><Tasks><A/><B/></Tasks></Something>" << true << 2;
    QTest::newRow("numbers that are words") << project(task(1,
        QStringLiteral("<ID>x</ID><OutlineLevel>y</OutlineLevel><Duration>z</Duration>"
                       "<PercentComplete>q</PercentComplete>")))
                                            << true << 1;
    // Two tasks share UID 1. All three have to open, and in the check below none may become its
    // own predecessor, though the second names the UID it has itself.
    QTest::newRow("duplicate uids") << project(
        levelTask(1, 1) + levelTask(1, 1, linkElements({ 1 })) + levelTask(2, 1, linkElements({ 1 })))
                                    << true << 3;
    QTest::newRow("finish before start") << project(
        task(1, QStringLiteral("<Start>2026-03-05T08:00:00</Start><Finish>2026-03-02T08:00:00</Finish>")))
                                         << true << 1;
    QTest::newRow("dates out of range") << project(task(1,
        QStringLiteral("<Start>1900-01-01T08:00:00</Start><Finish>9999-12-31T17:00:00</Finish>"
                       "<Duration>PT99999999999H0M0S</Duration>")))
                                        << true << 1;
}

void TestMspdiImport::damagedFiles()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    QFETCH(int, tasks);
    TLDocument doc;
    const QString path = write(text);
    QCOMPARE(doc.loadFromXml(path), loads);
    QCOMPARE(doc.taskCount(), tasks);
    if (!loads) {
        // Nothing of the new document changed.
        QVERIFY(!doc.hasProjectXml());
        QVERIFY(doc.m_filePath.isEmpty());
        // The two periods of a new document; one would mean that the refused file had already
        // replaced them.
        QCOMPARE(doc.m_dayTimes.size(), 2);
        return;
    }
    QVERIFY(!doc.m_dayTimes.isEmpty());
    for (const TLTaskInfo *t : doc.taskList()) {
        // Holds for the rows with dates the wrong way round or out of range too: the import puts
        // them in order instead of refusing the file.
        QVERIFY(t->Finish >= t->Start);
        QVERIFY(t->ID != 0);
        for (unsigned int id : t->Predecessors)
            QVERIFY(id != t->ID);
    }
    // What was imported can be written and read again.
    const QString again = m_dir.filePath(QStringLiteral("again%1.xml").arg(m_count));
    // Damage that the import repaired must not come back through the export, so the written file
    // has to load with the same number of tasks.
    QVERIFY(doc.saveXml(again, false, false));
    TLDocument second;
    QVERIFY(second.loadFromXml(again));
    QCOMPARE(second.taskCount(), tasks);
}

void TestMspdiImport::refusedAfterItsTasksKeepsDocument_data()
{
    QTest::addColumn<QString>("text");
    // What the refusal says of a bound passed; nothing for a damaged file.
    QTest::addColumn<QString>("reason");
    // Other UIDs, and with them other names, than the document open at the time. Were any of these
    // tasks to slip in, T7 would stand where T1 is expected.
    const QString tasks = levelTask(7, 1) + levelTask(8, 1) + levelTask(9, 1);
    const QString tooDeep = QStringLiteral("too deep: its elements nest more than 256 levels deep, the most the "
                                           "program reads");
    // The tasks before it are sound and already read when the 300 levels in the assignment are
    // met.
    QTest::newRow("deep nesting in an assignment") << project(tasks,
        QStringLiteral("<Assignments><Assignment><TaskUID>7</TaskUID>") + QStringLiteral("<a>").repeated(300)
            + QStringLiteral("</a>").repeated(300) + QStringLiteral("</Assignment></Assignments>"))
                                                   << tooDeep;
    // Project, Tasks, Task and 254 more: one level past the bound, where the tasks are read.
    QTest::newRow("one level too deep in a task")
        << project(levelTask(7, 1, QStringLiteral("<a>").repeated(254) + QStringLiteral("</a>").repeated(254)))
        << tooDeep;
    // XML allows one root element. The fault lies after the closing tag of a project that is
    // complete in itself, so the reader must go on to the end of the file before it accepts
    // anything.
    QTest::newRow("content after the root") << project(tasks) + QStringLiteral("<Project/>") << QString();
    // Just the last closing tag is missing, so the whole content has been seen before the end
    // shows the fault.
    QTest::newRow("unclosed after the tasks")
        << project(tasks).chopped(QStringLiteral("</Project>").size()) << QString();
}

void TestMspdiImport::refusedAfterItsTasksKeepsDocument()
{
    // The file is read in one pass: a fault found after its tasks were read must still
    // leave the open document as it was.
    QFETCH(QString, text);
    QFETCH(QString, reason);
    TLDocument doc;
    // This document must be loaded first: it is what has to remain after the refusal.
    QVERIFY(doc.loadFromXml(write(project(levelTask(1, 1) + levelTask(2, 2)))));
    const QString path = doc.m_filePath;
    QVERIFY(!doc.loadFromXml(write(text)));
    // Empty for the damaged files, so the text of a passed bound is not shown for a fault of
    // another kind.
    QCOMPARE(doc.loadRefusalText(), reason);
    QCOMPARE(doc.taskCount(), 2);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("T1"));
    // The outline is checked as well as the names, since the links between tasks could be lost
    // while the tasks stay.
    QCOMPARE(doc.getTaskInfoAt(1)->ParentID, doc.getTaskInfoAt(0)->ID);
    QCOMPARE(doc.m_filePath, path);
    QVERIFY(doc.hasProjectXml());
}

void TestMspdiImport::datesOutsideTaskTimeHeld()
{
    // Dates the task time cannot hold are held to its ends, said in a warning, rather
    // than silently replaced by today.
    TLDocument doc;
    const QString path = write(
        project(task(1, QStringLiteral("<Start>1900-01-01T08:00:00</Start><Finish>9999-12-31T17:00:00</Finish>"))));
    // Has to be set before the load. Qt Test then expects the message and fails the test when it
    // does not come, so these two lines check that both warnings are given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1900-01-01T08:00:00 lies outside")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("9999-12-31T17:00:00 lies outside")));
    QVERIFY(doc.loadFromXml(path));
    QCOMPARE(doc.taskCount(), 1);
    // The ends of the unsigned 32-bit task time: 1900 lies before its 0 and becomes 0, 9999 lies
    // past its largest value and becomes that.
    QCOMPARE(doc.getTaskInfoAt(0)->Start, 0u);
    QCOMPARE(doc.getTaskInfoAt(0)->Finish, 0xFFFFFFFFu);
}

void TestMspdiImport::convertedFileKeepsNoPath()
{
    const QString path = write(project(levelTask(1, 1)));
    TLDocument::isMPPXML = true;
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    // The flag holds for one load, which clears it. Were it left set, the next ordinary file would
    // have its milestones read the wrong way round.
    QVERIFY(!TLDocument::isMPPXML);
    // A file that was converted is not the user's own, so its path is not taken over, unlike the
    // path of an XML file opened directly.
    QVERIFY(doc.m_filePath.isEmpty());
    QCOMPARE(doc.taskCount(), 1);

    // Also a failed attempt leaves the flag clear.
    TLDocument::isMPPXML = true;
    TLDocument other;
    QVERIFY(!other.loadFromXml(m_dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(!TLDocument::isMPPXML);
}

void TestMspdiImport::firstTaskSkippedOnlyAsSummary_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("names");
    const QString second = levelTask(2, 1, linkElements({ 1 }));
    QTest::newRow("summary by UID and level")
        << QStringLiteral("<Task><UID>0</UID><ID>0</ID><Name>Summary</Name><OutlineLevel>0</OutlineLevel></Task>")
        << QStringList { "T2" };
    // No outline level is given here and no zero UID in the row after next: either sign is enough
    // to make the first task a summary.
    QTest::newRow("summary by UID alone")
        << QStringLiteral("<Task><UID>0</UID><Name>Summary</Name></Task>") << QStringList { "T2" };
    QTest::newRow("summary by level alone")
        << QStringLiteral("<Task><UID>40</UID><Name>Summary</Name><OutlineLevel>0</OutlineLevel></Task>")
        << QStringList { "T2" };
    QTest::newRow("ordinary first task") << levelTask(1, 1) << QStringList { "T1", "T2" };
    // A missing UID is not the same as a UID of 0. With level 1 nothing marks this task as a
    // summary, so it stays.
    QTest::newRow("first task without a UID")
        << QStringLiteral("<Task><Name>T1</Name><OutlineLevel>1</OutlineLevel></Task>") << QStringList { "T1", "T2" };
}

void TestMspdiImport::firstTaskSkippedOnlyAsSummary()
{
    // Files from other programs, and files made by hand, often begin with an ordinary
    // task: only the project summary may be left out.
    QFETCH(QString, first);
    QFETCH(QStringList, names);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(plainProject(first + levelTask(2, 1, linkElements({ 1 }))))));
    QStringList read;
    for (const TLTaskInfo *t : doc.taskList())
        read.append(t->Name);
    // Compared before the last task is fetched: a mismatch ends the test here, so the position
    // taken from the count below is valid.
    QCOMPARE(read, names);
    // The second task's link to UID 1 holds only when the first task is there.
    const TLTaskInfo *last = doc.getTaskInfoAt(doc.taskCount() - 1);
    // Two names do not always mean a link: the first task without a UID is there, but the second
    // task's link to UID 1 finds nothing to point at.
    if (names.size() == 2 && doc.getTaskInfoAt(0)->m_uid == 1)
        QCOMPARE(last->Predecessors, QList<unsigned int> { doc.getTaskInfoAt(0)->ID });
    else
        QVERIFY(last->Predecessors.isEmpty());
}

void TestMspdiImport::fileWithoutSummaryExportsWithoutOne()
{
    // A file that had no project summary gets none written back: its first task would
    // come out twice, once as a summary holding its UID.
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(plainProject(levelTask(1, 1) + levelTask(2, 1, linkElements({ 1 }))))));
    const QString again = m_dir.filePath(QStringLiteral("nosummary.xml"));
    QVERIFY(doc.saveXml(again, true, false));
    QFile file(again);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read with Qt's own parser, so a summary in the file would show; the import would leave it
    // out and hide it.
    QDomDocument written;
    QVERIFY(written.setContent(&file));
    QStringList uids;
    for (QDomElement t = written.documentElement().firstChildElement(QStringLiteral("Tasks")).firstChildElement();
         !t.isNull(); t = t.nextSiblingElement())
        uids.append(t.firstChildElement(QStringLiteral("UID")).text());
    // A summary written in front would show as a third entry.
    QCOMPARE(uids, QStringList({ "1", "2" }));

    TLDocument second;
    QVERIFY(second.loadFromXml(again));
    QCOMPARE(second.taskCount(), 2);
    QCOMPARE(second.getTaskInfoAt(0)->Name, QStringLiteral("T1"));
    QCOMPARE(second.getTaskInfoAt(1)->Predecessors, QList<unsigned int> { second.getTaskInfoAt(0)->ID });
}

namespace {
// The limit lowered so that notes of a few kilobytes reach it.
const int s_limit = 4096;

// A file of three tasks, `notes` on the task at `at`, in the encoding `codec`: the XML
// declaration names it for the 8-bit ones; the wide ones are told by their first bytes,
// with or without a byte order mark.
QByteArray notesProject(const QString &notes, int at, const char *codec, bool mark)
{
    // The task with the notes can be the first or a later one, since the two are not read the same
    // way. The tasks around it show whether any was lost.
    QString tasks;
    for (int i = 0; i < 3; ++i) {
        tasks += task(i + 1,
            QStringLiteral("<Name>T%1</Name><OutlineLevel>1</OutlineLevel>%2")
                .arg(i + 1)
                .arg(i == at ? QStringLiteral("<Notes>%1</Notes>").arg(notes) : QString()));
    }
    QString text = plainProject(tasks);
    // Bytes for one unit: 2 for the names that begin with UTF-16, 4 for UTF-32 and 1 for the rest.
    // UTF-8 counts among the last, though its characters may take more.
    const int width = qstrncmp(codec, "UTF-16", 6) == 0 ? 2 : qstrncmp(codec, "UTF-32", 6) == 0 ? 4 : 1;
    if (width == 1) {
        // The declaration must name the encoding here, since an 8-bit file has no first bytes that
        // tell it.
        text.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(codec)));
        return QTextCodec::codecForName(codec)->fromUnicode(text);
    }
    // Written unit by unit: the codecs would add a mark of their own.
    if (mark)
        text.prepend(QChar(0xFEFF));
    // Decides the order of the bytes below. The mark was put in as a character, so it is written
    // in the same order as the text and tells it correctly.
    const bool big = QByteArray(codec).endsWith("BE");
    QByteArray bytes;
    // UTF-16 takes the units as the string holds them, with pairs for characters past the 16-bit
    // range; UTF-32 needs whole characters, hence the conversion.
    for (const uint unit : width == 2 ? QVector<uint>(text.utf16(), text.utf16() + text.size()) : text.toUcs4()) {
        // U+4E3C gives the bytes 4E 3C in big order and 3C 4E in little. In big order with two
        // bytes, i = 0 shifts by 8 and i = 1 by 0.
        for (int i = 0; i < width; ++i)
            bytes += char(unit >> (8 * (big ? width - 1 - i : i)));
    }
    return bytes;
}
} // namespace

void TestMspdiImport::longNotesInEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("loads");
    // Within the limit as the file writes them, past it as UTF-8: the first task is read
    // twice, the second time from its own copy in UTF-8.
    const QString latin(3000, QChar(0xE9));
    // U+4E3C is written with a byte '<' in it: no measure of bytes alone can see the text.
    const QString wide(1800, QChar(0x4E3C));
    // Measured against the limit of 4096: the 3000 Latin characters take 3000 bytes in the file
    // and 6000 in UTF-8, and the 1800 wide ones take 3600 and 5400.
    for (int at : { 0, 1 }) {
        const char *task = at == 0 ? "first task" : "second task";
        QTest::addRow("%s, ISO-8859-1 within", task) << notesProject(latin, at, "ISO-8859-1", false) << latin << true;
        QTest::addRow("%s, UTF-16 with a mark within", task)
            << notesProject(wide, at, "UTF-16LE", true) << wide << true;
        QTest::addRow("%s, UTF-16LE within", task) << notesProject(wide, at, "UTF-16LE", false) << wide << true;
        QTest::addRow("%s, UTF-16BE within", task) << notesProject(wide, at, "UTF-16BE", false) << wide << true;
        // Four bytes a character in the file, so 900 of them make 3600 bytes and stay within.
        QTest::addRow("%s, UTF-32LE within", task)
            << notesProject(wide.left(900), at, "UTF-32LE", false) << wide.left(900) << true;
        // Past the limit in the file's own bytes.
        const QString latinPast(s_limit + 1, QChar(0xE9));
        // U+4E3C and U+4E3E, written with bytes '<' and '>': read as bytes, a run of short tags.
        QString widePast;
        // Runs to 2048 inclusive, which makes 2049 characters or 4098 bytes in UTF-16, just past
        // the limit.
        for (int i = 0; i <= s_limit / 2; ++i)
            widePast += QChar(i % 2 ? 0x4E3E : 0x4E3C);
        // 4097 characters at one byte each, one more than the limit.
        QTest::addRow("%s, ISO-8859-1 past", task)
            << notesProject(latinPast, at, "ISO-8859-1", false) << QString() << false;
        QTest::addRow("%s, UTF-16 with a mark past", task)
            << notesProject(widePast, at, "UTF-16BE", true) << QString() << false;
        QTest::addRow("%s, UTF-16LE past", task) << notesProject(widePast, at, "UTF-16LE", false) << QString() << false;
        QTest::addRow("%s, UTF-16BE past", task) << notesProject(widePast, at, "UTF-16BE", false) << QString() << false;
        // 1025 characters at four bytes each are 4100 bytes, so a quarter of the limit and one
        // more is enough.
        QTest::addRow("%s, UTF-32BE past", task)
            << notesProject(widePast.left(s_limit / 4 + 1), at, "UTF-32BE", false) << QString() << false;
        // Each piece within the limit, the element's text past it.
        const QString pieces = QString(3000, QLatin1Char('x')) + QStringLiteral("<![CDATA[")
            + QString(3000, QLatin1Char('y')) + QStringLiteral("]]>");
        // Plain text and a CDATA section, 3000 bytes each, form one text of the element. A check
        // on the single pieces would let the 6000 through.
        QTest::addRow("%s, pieces past together", task)
            << notesProject(pieces, at, "UTF-8", false) << QString() << false;
    }
}

void TestMspdiImport::longNotesInEveryEncoding()
{
    // An open reads every task or fails for the true reason; it never opens with tasks
    // missing, nor writes them back outside their parent.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notes);
    QFETCH(bool, loads);
    // Set for the whole process, not for this document, so the guard below has to undo it. Without
    // that, the later slots with long texts would run under the small limit.
    XmlParser::setMaxTokenBytes(s_limit);
    // Runs on every way out, also when a failing check or the early return for a refused file
    // leaves the function.
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    const QString path = m_dir.filePath(QStringLiteral("notes%1.xml").arg(++m_count));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed by hand since the file object lives on to the end of the function; what it still
    // buffers would be missing when the document reads the path.
    file.close();
    TLDocument doc;
    QCOMPARE(doc.loadFromXml(path), loads);
    if (!loads) {
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
        QVERIFY2(
            doc.loadRefusalText().startsWith(QLatin1String("too large: it holds a value, text or tag longer than")),
            qPrintable(doc.loadRefusalText()));
        QCOMPARE(doc.taskCount(), 0);
        return;
    }
    QStringList names;
    QStringList read;
    for (const TLTaskInfo *t : doc.taskList()) {
        names.append(t->Name);
        // Exactly one task has notes, so the gathered list must hold one entry, equal to the text
        // put in. A task read twice would show up as a second one.
        if (!t->Notes.isEmpty())
            read.append(t->Notes);
    }
    QCOMPARE(names, QStringList({ "T1", "T2", "T3" }));
    QCOMPARE(read, QStringList { notes });
    // Written back, every task stands in the tasks element. The copy holds the notes as
    // UTF-8, past the lowered limit: Qt's own parser looks at it.
    const QString again = m_dir.filePath(QStringLiteral("notes%1-again.xml").arg(m_count));
    // The lowered limit is still in force while this is written.
    QVERIFY(doc.saveXml(again, false, false));
    QFile written(again);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QDomDocument dom;
    QVERIFY(dom.setContent(&written));
    const QDomElement root = dom.documentElement();
    // A Task directly below the root would be one that was written outside its parent, which the
    // count further down would report only as missing.
    QVERIFY(root.firstChildElement(QStringLiteral("Task")).isNull());
    int inTasks = 0;
    for (QDomElement t = root.firstChildElement(QStringLiteral("Tasks")).firstChildElement(); !t.isNull();
         t = t.nextSiblingElement())
        ++inTasks;
    QCOMPARE(inTasks, 3);
}

// The parts the export copies whole (all but the tasks and assignments) are kept as a tree,
// a few hundred bytes a node: a file may keep a million elements and texts, or one for each
// 16 bytes of a larger file; past that it is refused as too large, counted from the bytes before
// any tree is built. Attribute values, which no export writes, are not kept: 30 MB of them
// took 1.55 GB and 20 s to open.
void TestMspdiImport::keptPartsBoundedByTheFileSize_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("taskElements");
    QTest::addColumn<bool>("loads");
    // What the refusal says (see loadRefusalText).
    QTest::addColumn<QString>("reason");
    // The smallest number of kept nodes that a file may have whatever its size. The rows are built
    // from the constant, so they move with it.
    const int most = int(TLDocument::MinKeptXmlNodes);
    // The file's own parts (its name, day times, the summary) take a few dozen.
    QTest::newRow("empty elements within") << QByteArray("<x/>").repeated(most - 100) << 0 << true << QString();
    QTest::newRow("empty elements past")
        << QByteArray("<x/>").repeated(most + 1) << 0 << false
        << QStringLiteral("too large: its parts other than tasks and assignments hold more than %1 elements and "
                          "texts, the most a Microsoft Project XML file of this size may hold (%1, or one for each 16 "
                          "bytes of a larger file)")
               .arg(QLocale().toString(most));
    // The parser compares each attribute of a tag with every one before it; the format has
    // none but the root's namespaces.
    QByteArray tag = "<x";
    // Gives the tag exactly as many attributes as are allowed. Repeated 32000 times that makes
    // 1,024,000 values, yet only 32000 elements, which is what counts against the bound.
    for (int i = 0; i < TLDocument::MaxProjectXmlAttributes; ++i)
        tag += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("a million values") << QByteArray(tag + "/>").repeated(32000) << 0 << true << QString();
    // The attribute b is the one past the bound, and a single such tag is enough for the refusal.
    QTest::newRow("a tag past the bound of values")
        << tag + " b=\"\"/>" << 0 << false
        << QStringLiteral("too large: a tag carries more than 32 attributes, the most a tag of Microsoft Project XML "
                          "may carry");
    // Inside a task, what the task reader does not know is passed over, never kept.
    QTest::newRow("empty elements in a task past") << QByteArray() << most + 1 << true << QString();
}

void TestMspdiImport::keptPartsBoundedByTheFileSize()
{
    QFETCH(QByteArray, part);
    QFETCH(int, taskElements);
    QFETCH(bool, loads);
    QFETCH(QString, reason);
    QByteArray bytes = project(levelTask(1, 1, QStringLiteral("<!--x-->"))).toUtf8();
    // Put in after the conversion to bytes: a million small elements need not be built as a string
    // first. The comment in the task marks the place.
    bytes.replace("<!--x-->", QByteArray("<y/>").repeated(taskElements));
    bytes.replace("</Project>", "<ExtendedAttributes>" + part + "</ExtendedAttributes></Project>");
    // Makes sure that the fixed minimum is the bound in force and not the one that grows with the
    // size. The longest row has about 7 MB, which at 16 bytes a node would allow some 436,000.
    QVERIFY(bytes.size() / TLDocument::BytesPerKeptXmlNode < TLDocument::MinKeptXmlNodes);
    const QString path = m_dir.filePath(QStringLiteral("kept%1.xml").arg(++m_count));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    TLDocument doc;
    QCOMPARE(doc.loadFromXml(path), loads);
    // A refused file leaves no task behind, though its task was read before the part that went
    // past the bound.
    QCOMPARE(doc.taskCount(), loads ? 1 : 0);
    if (!loads) {
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
        QCOMPARE(doc.loadRefusalText(), reason);
        QVERIFY(!doc.hasProjectXml());
        return;
    }
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("T1"));
    // The kept parts are written back, element by element.
    const QString again = m_dir.filePath(QStringLiteral("again%1.xml").arg(m_count));
    // The written file goes through the same bound on being read again, so an export that added
    // many nodes would be refused here.
    QVERIFY(doc.saveXml(again, true, false));
    TLDocument second;
    QVERIFY(second.loadFromXml(again));
    QCOMPARE(second.taskCount(), 1);
}

// A task costs about 1.2 KB once read, however short its element: a file holds at most
// TLDocument::MinXmlTasks tasks (lowered here to 50), or one for each 128 bytes of a larger
// file; a flood of empty ones (100 MB would need 17 GB) is refused as too large.
void TestMspdiImport::tasksBoundedByTheFileSize_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("reason");
    QTest::newRow("at the bound") << 50 << 0 << true << QString();
    QTest::newRow("past the bound")
        << 51 << 0 << false
        << QStringLiteral("too large: it holds more than 50 tasks, the most a Microsoft Project XML file of this size "
                          "may hold (50, or one for each 128 bytes of a larger file)");
    // The padding alone is 51 x 128 = 6528 bytes, enough for 51 tasks by size, so the minimum of
    // 50 no longer decides.
    QTest::newRow("past the bound in a larger file") << 51 << 51 * 128 << true << QString();
    // The bound of a larger file is the one named: 12,800 bytes, 47 of them markup around
    // the name and the tasks, hold 100 tasks.
    QTest::newRow("past the bound of a larger file")
        << 101 << 12800 - 47 - 101 * 7 << false
        << QStringLiteral("too large: it holds more than 100 tasks, the most a Microsoft Project XML file of this size "
                          "may hold (50, or one for each 128 bytes of a larger file)");
}

void TestMspdiImport::tasksBoundedByTheFileSize()
{
    QFETCH(int, tasks);
    QFETCH(int, padding);
    QFETCH(bool, loads);
    QFETCH(QString, reason);
    // Static like the token limit, so the guard has to set it back for whatever runs next. With 50
    // the bound is reached by files of a few hundred bytes.
    TLDocument::setMinXmlTasks(50);
    const auto restore = qScopeGuard([] { TLDocument::setMinXmlTasks(0); });
    // The padding goes into the project's name, which makes the file larger without adding a task
    // or an element. The empty tasks have no UID or level, so the first is not taken for a summary
    // and the count is exact.
    const QString text = QStringLiteral("<Project><Name>%1</Name><Tasks>%2</Tasks></Project>")
                             .arg(QString(padding, QLatin1Char('x')), QStringLiteral("<Task/>").repeated(tasks));
    TLDocument doc;
    QCOMPARE(doc.loadFromXml(write(text)), loads);
    QCOMPARE(doc.taskCount(), loads ? tasks : 0);
    if (!loads)
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
    // Also checked for the files that load, where the text has to be empty.
    QCOMPARE(doc.loadRefusalText(), reason);
}

void TestMspdiImport::fileLargerThanReadNamesTheBound()
{
    // A sparse file: refused by its size before a byte is read.
    const QString path = m_dir.filePath(QStringLiteral("huge.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte more than 2^30, the smallest size that is too large.
    QVERIFY(file.resize((qint64(1) << 30) + 1));
    file.close();
    TLDocument doc;
    QVERIFY(!doc.loadFromXml(path));
    // The file holds no XML, so reading it would have failed for another reason. This error shows
    // that the size was looked at first.
    QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
    QCOMPARE(doc.loadRefusalText(),
        QStringLiteral("too large: it is larger than 1 GiB, the most a Microsoft Project XML file may be"));
}

// The test class is declared in this source file and not in a header, so the code that moc
// generates for it has to be included here, after the class.
QTEST_MAIN(TestMspdiImport)
#include "tst_mspdiimport.moc"
