// Export of Microsoft Project XML files by refilling the imported file: tasks from
// the summary template, edits made after the import, assignments with their work by
// day, the project values, and the written text itself.
#include "document/tldocument.h"
#include "filesizelimit.h"
#include "model/tltaskinfo.h"
#include "mspdi/tlmsxmlsink.h"
#include "tlallocationprobe.h"

#include <QtTest>

namespace {
// Local midnight in seconds since the epoch. In task time the working day is spread over the 24
// hours of its date, so a midnight is the start of one working day and the end of the day before:
// as a start, 3 March is written as 3 March 08:00, and as a finish, 7 March is written as 6 March
// 17:00.
unsigned int midnight(int y, int m, int d)
{
    return unsigned(QDateTime(QDate(y, m, d), QTime(0, 0)).toSecsSinceEpoch());
}

// The project summary, known by UID 0 and outline level 0. The import does not count it among the
// document's tasks; the export uses its elements as the pattern for every task. Its extended
// attribute, its link to UID 9 and its empty Notes are there to show what the export must not copy
// from it into the other tasks.
const char Summary[] = "<Task><UID>0</UID><ID>0</ID><Name>Summary</Name><Type>1</Type><IsNull>0</IsNull>"
                       "<WBS>0</WBS><OutlineNumber>0</OutlineNumber><OutlineLevel>0</OutlineLevel>"
                       "<Priority>500</Priority><Start>2026-03-02T08:00:00</Start>"
                       "<Finish>2026-03-06T17:00:00</Finish><Duration>PT40H0M0S</Duration><Milestone>0</Milestone>"
                       "<Summary>1</Summary><PercentComplete>0</PercentComplete>"
                       "<RemainingDuration>PT40H0M0S</RemainingDuration><ConstraintType>0</ConstraintType>"
                       "<ConstraintDate>2026-03-02T08:00:00</ConstraintDate><LevelAssignments>1</LevelAssignments>"
                       "<ExtendedAttribute><FieldID>188743731</FieldID><Value>x</Value></ExtendedAttribute>"
                       "<PredecessorLink><PredecessorUID>9</PredecessorUID></PredecessorLink>"
                       "<Notes></Notes></Task>";

// One task lasting the whole of 2 March, with every value that can be told apart derived from its
// UID: task(2, 1) is named T2 with priority 502, where the summary has 500. The extra elements go
// in with the last arg(), so a percent sign in them is not taken for a place marker.
QString task(int uid, int level, const QString &more = QString())
{
    return QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>T%1</Name><Type>0</Type><OutlineLevel>%2</OutlineLevel>"
                          "<Priority>%3</Priority><Start>2026-03-02T08:00:00</Start>"
                          "<Finish>2026-03-02T17:00:00</Finish><Duration>PT8H0M0S</Duration>%4</Task>")
        .arg(uid)
        .arg(level)
        .arg(500 + uid)
        .arg(more);
}

// A whole project file around the given tasks. The attributes "other" on the root and "kind" on
// the calendar are there to be dropped by the export, and the old LastSaved to be replaced. The
// only assignment belongs to task UID 1 and resource 4, so a further task has no assignment of its
// own in the file. Both texts go in with one arg() call, which does not search the inserted text
// for markers.
QString project(const QString &tasks)
{
    return QStringLiteral("<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\" "
                          "other=\"dropped\"><Name>P</Name><StartDate>2026-03-02T08:00:00</StartDate>"
                          "<FinishDate>2026-03-06T17:00:00</FinishDate><DefaultStartTime>08:00:00</DefaultStartTime>"
                          "<DefaultFinishTime>17:00:00</DefaultFinishTime><LastSaved>2020-01-01T00:00:00</LastSaved>"
                          "<Calendars><Calendar kind=\"x\"><UID>1</UID><WeekDays><WeekDay><DayType>1</DayType>"
                          "</WeekDay></WeekDays></Calendar></Calendars><Tasks>%1%2</Tasks>"
                          "<Resources><Resource><UID>0</UID></Resource></Resources><Assignments><Assignment>"
                          "<UID>1</UID><TaskUID>1</TaskUID><ResourceUID>4</ResourceUID>"
                          "<PercentWorkComplete>0</PercentWorkComplete><Start>2026-03-02T08:00:00</Start>"
                          "<Finish>2026-03-02T17:00:00</Finish><Milestone>0</Milestone><Units>1</Units>"
                          "<Work>PT8H0M0S</Work><ActualStart>2026-03-02T08:00:00</ActualStart>"
                          "<TimephasedData><Type>1</Type></TimephasedData></Assignment></Assignments></Project>")
        .arg(QLatin1String(Summary), tasks);
}

// A file that cannot be read gives an empty document. Lookups in it give null elements and empty
// texts, so after a failed export, whose path is empty, the comparisons fail rather than the
// program.
QDomDocument readDom(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument dom;
    dom.setContent(&file);
    return dom;
}

// Looks at direct children only. A search through all descendants would also find elements of the
// same name nested deeper.
QList<QDomElement> childElements(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

QStringList childNames(const QDomElement &parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}

// A missing child and an empty one both give an empty text, so a test that cares about presence
// compares childNames() instead.
QString value(const QDomElement &parent, const char *name)
{
    return parent.firstChildElement(QLatin1String(name)).text();
}

// Asks xmllint, a parser independent of Qt, whether the file is well-formed. Where xmllint is not
// installed the answer is true, so that the tests can still run there on their other checks.
bool wellFormed(const QString &path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        return true;
    QProcess process;
    process.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

// Most tests follow one path: project() and task() make the text, write() stores it, loadFromXml()
// imports it, the test edits the tasks in memory, exported() saves them, and the result is read
// back as a DOM or imported again. All tests share one temporary folder, which is removed with the
// object.
class TestMspdiExport : public QObject
{
    Q_OBJECT
private slots:
    void neverImportedWritesNothing();
    void unwritablePathFails();
    void failedWriteKeepsOldFile();
    void deepOutline_data();
    void deepOutline();
    void memoryRunningOutKeepsOldFile();
    void uidsPastTheRangeRenumbered();
    void copyAndAdoptFlags_data();
    void copyAndAdoptFlags();
    void keepsTheFileStructure();
    void taskElementsFromTemplate();
    void bareSummaryKeepsTaskValues();
    void editsAfterImport();
    void projectValues();
    void timephasedWork_data();
    void timephasedWork();
    void assignmentValues();
    void longTaskStaysBounded();
    void streamMatchesDomWriter();
    void hostileTextsStayWellFormed();

private:
    QString write(const QString &text);
    QString exported(TLDocument &doc);
    QTemporaryDir m_dir;
    // Counts up over all tests, for input and output files alike, so that no generated name is
    // used twice in the shared folder.
    int m_count = 0;
};

// The QFile is closed, and its text flushed, when it goes out of scope, before the caller can open
// the returned path.
QString TestMspdiExport::write(const QString &text)
{
    const QString path = m_dir.filePath(QStringLiteral("in%1.xml").arg(++m_count));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// A plain save, neither a copy nor adopting the new path, so the document keeps the path it was
// imported from and can be exported again. A failed save gives an empty path.
QString TestMspdiExport::exported(TLDocument &doc)
{
    const QString path = m_dir.filePath(QStringLiteral("out%1.xml").arg(++m_count));
    if (!doc.saveXml(path, false, false))
        return QString();
    return path;
}

void TestMspdiExport::neverImportedWritesNothing()
{
    // The export refills an imported file. This document has a task but was never loaded from one,
    // so the save must fail and create nothing.
    TLDocument doc;
    auto *t = new TLTaskInfo;
    t->ID = 1;
    doc.appendTaskInfoList(t);
    const QString path = m_dir.filePath(QStringLiteral("never.xml"));
    QVERIFY(!doc.saveXml(path, false, false));
    QVERIFY(!QFile::exists(path));
}

void TestMspdiExport::unwritablePathFails()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)))));
    doc.m_modified = true;
    // The folders do not exist and the save does not make them, so the file cannot be opened. The
    // changes then still count as unsaved.
    QVERIFY(!doc.saveXml(m_dir.filePath(QStringLiteral("no/such/folder/x.xml")), false, false));
    QVERIFY(doc.m_modified);
    // A successful save leaves nothing unsaved.
    QVERIFY(doc.saveXml(m_dir.filePath(QStringLiteral("saved.xml")), false, false));
    QVERIFY(!doc.m_modified);
}

void TestMspdiExport::failedWriteKeepsOldFile()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1) + task(2, 1)))));
    const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<Project/>");
    }
    doc.m_modified = true;
    {
        // The limit holds only inside this block. The summary and two tasks take far more than 512
        // bytes, so the save cannot finish; the checks after the block run without the limit.
        FileSizeLimit limit(512);
        QVERIFY(limit.active());
        QVERIFY(!doc.saveXml(path, false, true));
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<Project/>"));
    QVERIFY(doc.m_modified);
    // The save was asked to adopt the path, but may do so only once the file is complete.
    QVERIFY(doc.m_filePath != path);
    // Hidden files are listed as well, so a partial file left beside the target is found even if
    // its name starts with a dot.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("kept")),
        QStringList { QStringLiteral("kept.xml") });
}

// Each task's OutlineNumber names every level above it, so an outline as deep as it is long
// writes a file of the square of its length: the deepest outline written is bounded, and a
// deeper one refused before anything is written.
void TestMspdiExport::deepOutline_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("saved");
    QTest::newRow("at the bound") << TLDocument::MaxProjectXmlOutlineLevel << true;
    QTest::newRow("one level deeper") << TLDocument::MaxProjectXmlOutlineLevel + 1 << false;
}

void TestMspdiExport::deepOutline()
{
    QFETCH(int, depth);
    QFETCH(bool, saved);
    QString tasks;
    // Each task lies one level below the one before it, which makes a single chain: three tasks
    // get the outline numbers 1, 1.1 and 1.1.1.
    for (int level = 1; level <= depth; ++level)
        tasks += task(level, level);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(tasks))));
    // The import keeps the whole depth, even one level past the bound; it is the save that
    // refuses.
    QCOMPARE(doc.deepestOutlineLevel(), depth);
    const QString path = m_dir.filePath(QStringLiteral("deep.xml"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<Project/>");
    }
    doc.m_modified = true;
    QCOMPARE(doc.saveXml(path, false, true), saved);
    if (saved) {
        QVERIFY(wellFormed(path));
        const QList<QDomElement> written = childElements(
            readDom(path).documentElement().firstChildElement(QStringLiteral("Tasks")), QStringLiteral("Task"));
        // One more than the depth, because the project summary is written too.
        QCOMPARE(written.size(), depth + 1);
        // Every task is the first and only child of its parent, so the last number is a 1 for each
        // level, joined by dots.
        QStringList number;
        for (int level = 1; level <= depth; ++level)
            number << QStringLiteral("1");
        QCOMPARE(value(written.last(), "OutlineNumber"), number.join(QLatin1Char('.')));
        QCOMPARE(value(written.last(), "OutlineLevel"), QString::number(depth));
        return;
    }
    // The error code tells this refusal from a failed write, and the old file and the document's
    // state must be left as they were.
    QCOMPARE(doc.lastSaveError(), TLDocument::SaveOutlineTooDeep);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<Project/>"));
    QVERIFY(doc.m_modified);
    QVERIFY(doc.m_filePath != path);
}

// Memory that runs out while the file is written fails the save and discards the partial
// file; before, the failure left the save uncaught and ended the program.
void TestMspdiExport::memoryRunningOutKeepsOldFile()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1) + task(2, 2)))));
    const QString path = m_dir.filePath(QStringLiteral("memory.xml"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<Project/>");
    }
    doc.m_modified = true;
    // The probe makes memory run out at the point of this name in the save. Passing nullptr
    // afterwards disarms it, without which the last save of this test would fail as well.
    TLAllocationProbe::failAt("save.projectXml");
    QVERIFY(!doc.saveXml(path, false, true));
    TLAllocationProbe::failAt(nullptr);
    QCOMPARE(doc.lastSaveError(), TLDocument::SaveOutOfMemory);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<Project/>"));
    QVERIFY(doc.m_modified);
    QVERIFY(doc.m_filePath != path);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("memory")),
        QStringList { QStringLiteral("memory.xml") });
    // With memory enough the same save goes through.
    QVERIFY(doc.saveXml(path, false, true));
    QVERIFY(wellFormed(path));
}

// A UID past the format's signed range is written as a free one, and the links and the
// assignment that name the task follow it; before, it was written as read.
void TestMspdiExport::uidsPastTheRangeRenumbered()
{
    // 4294967295 is 2^32 - 1: it fits an unsigned 32-bit UID, so the import can hold it, but not a
    // signed one.
    const QString big = QStringLiteral(
        "<Task><UID>4294967295</UID><ID>2</ID><Name>B</Name><OutlineLevel>1</OutlineLevel>"
        "<Start>2026-03-03T08:00:00</Start><Finish>2026-03-03T17:00:00</Finish><Duration>PT8H0M0S</Duration>"
        "<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type></PredecessorLink></Task>");
    QString text = project(task(1, 1) + big);
    // The assignment of project() belongs to task 1. Moving it to the task with the large UID lets
    // the test see that assignments are renumbered along with tasks.
    text.replace(QStringLiteral("<TaskUID>1</TaskUID>"), QStringLiteral("<TaskUID>4294967295</TaskUID>"));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(text)));
    QCOMPARE(doc.taskCount(), 2);
    // The import has resolved the link to the document's own ID of the first task, so the export
    // must translate it back into a UID.
    QCOMPARE(doc.getTaskInfoAt(1)->Predecessors, QList<unsigned int> { doc.getTaskInfoAt(0)->ID });
    const QString path = m_dir.filePath(QStringLiteral("uids.xml"));
    QVERIFY(doc.saveXml(path, true, false));
    QVERIFY(wellFormed(path));
    const QDomElement root = readDom(path).documentElement();
    const QList<QDomElement> tasks
        = childElements(root.firstChildElement(QStringLiteral("Tasks")), QStringLiteral("Task"));
    QCOMPARE(tasks.size(), 3);
    bool ok = false;
    const qint64 uid = value(tasks.at(2), "UID").toLongLong(&ok);
    // The new UID must be free: 0 belongs to the summary and 1 to the first task, so it has to be
    // above 1.
    QVERIFY(ok && uid > 1 && uid <= qint64(TLTaskInfo::MaxID));
    QCOMPARE(value(tasks.at(1), "UID"), QStringLiteral("1"));
    QCOMPARE(
        value(tasks.at(2).firstChildElement(QStringLiteral("PredecessorLink")), "PredecessorUID"), QStringLiteral("1"));
    const QList<QDomElement> assignments
        = childElements(root.firstChildElement(QStringLiteral("Assignments")), QStringLiteral("Assignment"));
    QStringList named;
    for (const QDomElement &a : assignments)
        named << value(a, "TaskUID");
    // The assignment must have followed its task to the new UID, and the old number may not remain
    // in any assignment.
    QVERIFY2(named.contains(QString::number(uid)), qPrintable(named.join(QLatin1Char(','))));
    QVERIFY(!named.contains(QStringLiteral("4294967295")));
}

void TestMspdiExport::copyAndAdoptFlags_data()
{
    QTest::addColumn<bool>("asCopy");
    QTest::addColumn<bool>("adoptPath");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("pathAdopted");
    QTest::newRow("save") << false << false << false << false;
    QTest::newRow("save as") << false << true << false << true;
    QTest::newRow("copy") << true << false << true << false;
    // Being a copy wins over adopting: even when both are asked for, the document keeps its path
    // and its unsaved state, since its own file has not been written.
    QTest::newRow("copy, adopt asked") << true << true << true << false;
}

void TestMspdiExport::copyAndAdoptFlags()
{
    QFETCH(bool, asCopy);
    QFETCH(bool, adoptPath);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, pathAdopted);
    const QString in = write(project(task(1, 1)));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(in));
    doc.m_modified = true;
    const QString out = m_dir.filePath(QStringLiteral("flags%1.xml").arg(++m_count));
    QVERIFY(doc.saveXml(out, asCopy, adoptPath));
    QVERIFY(QFile::exists(out));
    QCOMPARE(doc.m_modified, modifiedAfter);
    // The path changes only for a save that is not a copy and asks for it; otherwise the document
    // still points at the file it was imported from.
    QCOMPARE(doc.m_filePath, pathAdopted ? out : in);
}

void TestMspdiExport::keepsTheFileStructure()
{
    const QString in = write(project(task(1, 1) + task(2, 1)));
    TLDocument doc;
    QVERIFY(doc.loadFromXml(in));
    const QString out = exported(doc);
    QVERIFY(!out.isEmpty());
    QVERIFY(wellFormed(out));
    const QDomElement root = readDom(out).documentElement();
    const QDomElement original = readDom(in).documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Project"));
    // Only xmlns is left; the attribute "other" of the input is gone. The DOM is read without
    // namespace processing, so xmlns counts as an ordinary attribute here.
    QCOMPARE(root.attributes().count(), 1);
    QCOMPARE(root.attribute(QStringLiteral("xmlns")), QStringLiteral("http://schemas.microsoft.com/project"));
    // The parts of the project stand in the same order as in the imported file, with none added or
    // lost.
    QCOMPARE(childNames(root), childNames(original));
    QVERIFY(value(root, "LastSaved") != QLatin1String("2020-01-01T00:00:00"));
    // Copied parts keep names, nesting and texts, not attributes.
    const QDomElement calendar = root.firstChildElement(QStringLiteral("Calendars")).firstChildElement();
    QVERIFY(!calendar.hasAttribute(QStringLiteral("kind")));
    QCOMPARE(childNames(calendar), QStringList({ QStringLiteral("UID"), QStringLiteral("WeekDays") }));
    // text() joins the texts of all descendants, so the 1 comes from DayType two levels further
    // down and shows that the nesting was copied to the end.
    QCOMPARE(calendar.firstChildElement(QStringLiteral("WeekDays")).text(), QStringLiteral("1"));
    const QDomElement tasks = root.firstChildElement(QStringLiteral("Tasks"));
    // The project summary and the two tasks.
    QCOMPARE(childElements(tasks, QStringLiteral("Task")).size(), 3);
    // The input has one assignment, but the export writes one for every task but the summary,
    // hence two.
    QCOMPARE(
        childElements(root.firstChildElement(QStringLiteral("Assignments")), QStringLiteral("Assignment")).size(), 2);

    // A second export gives the same file but for the time of saving.
    auto withoutSaved = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).remove(QRegularExpression(QStringLiteral("<LastSaved>[^<]*")));
    };
    // The same document is exported again, which shows that the first export did not alter what
    // the document keeps of the imported file.
    const QString again = exported(doc);
    QCOMPARE(withoutSaved(again), withoutSaved(out));
}

void TestMspdiExport::taskElementsFromTemplate()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)
        + task(2, 1,
            QStringLiteral("<PredecessorLink><PredecessorUID>1"
                           "</PredecessorUID></PredecessorLink>"))))));
    const QDomElement tasks = readDom(exported(doc)).documentElement().firstChildElement(QStringLiteral("Tasks"));
    const QList<QDomElement> list = childElements(tasks, QStringLiteral("Task"));
    QCOMPARE(list.size(), 3);
    // The summary task keeps its elements, extended attributes with their structure.
    QDomDocument original;
    QVERIFY(original.setContent(QString::fromLatin1(Summary)));
    // The summary itself keeps all its elements, including the link and the empty Notes that the
    // other tasks must not take from it.
    QCOMPARE(childNames(list.at(0)), childNames(original.documentElement()));
    QCOMPARE(value(list.at(0).firstChildElement(QStringLiteral("ExtendedAttribute")), "Value"), QStringLiteral("x"));
    // A task takes the template's names in order, adds every value the template lacks
    // at its place in the schema's order, writes no element without a value and its
    // links last.
    const QStringList names = childNames(list.at(2));
    const QStringList fromTemplate { "UID", "ID", "Name", "Type", "IsNull", "WBS", "OutlineNumber", "OutlineLevel",
        "Priority", "Start", "Finish", "Duration", "Milestone", "Summary", "PercentComplete", "RemainingDuration",
        "ConstraintType", "ConstraintDate", "LevelAssignments" };
    int at = -1;
    for (const QString &name : fromTemplate) {
        // indexOf() gives -1 for a missing name, and -1 is never above the last position, so this
        // one comparison checks both that the name is there and that it comes in order.
        const int next = names.indexOf(name);
        QVERIFY2(next > at, qPrintable(name));
        at = next;
    }
    QCOMPARE(names.mid(0, 5),
        QStringList({
            "UID",
            "ID",
            "Name",
            "Type",
            "IsNull",
        }));
    // The summary has no CreateDate. The export adds it between IsNull and WBS, where the schema
    // has it, instead of at the end.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("IsNull")), 3), QStringList({ "IsNull", "CreateDate", "WBS" }));
    // CalendarUID is likewise added in the middle, between two names that come from the template.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("ConstraintType")), 4),
        QStringList({ "ConstraintType", "CalendarUID", "ConstraintDate", "LevelAssignments" }));
    QVERIFY(names.contains(QStringLiteral("LateFinish")));
    // The template has a Notes element, but the task has no notes, and an element without a value
    // is left out.
    QVERIFY(!names.contains(QStringLiteral("Notes")));
    QVERIFY(!names.contains(QStringLiteral("ExtendedAttribute")));
    // The one link is the task's own. The template's link to UID 9 would make it two.
    QCOMPARE(names.count(QStringLiteral("PredecessorLink")), 1);
    QCOMPARE(names.last(), QStringLiteral("PredecessorLink"));
    // A set drops repeated names, so equal sizes mean that no element was written twice, once from
    // the template and once as an added value.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(value(list.at(2), "Name"), QStringLiteral("T2"));
    // 500 + 2 from task(), not the template's 500.
    QCOMPARE(value(list.at(2), "Priority"), QStringLiteral("502"));
    const QDomElement link = list.at(2).firstChildElement(QStringLiteral("PredecessorLink"));
    // The imported link held only PredecessorUID; the export writes the other four elements as
    // well.
    QCOMPARE(childNames(link), QStringList({ "PredecessorUID", "Type", "CrossProject", "LinkLag", "LagFormat" }));
    QCOMPARE(value(link, "PredecessorUID"), QStringLiteral("1"));
    // T1 has no predecessor, so the template's link must not show up on it.
    QCOMPARE(list.at(1).firstChildElement(QStringLiteral("PredecessorLink")).isNull(), true);
}

void TestMspdiExport::bareSummaryKeepsTaskValues()
{
    // A summary task with nothing the writer fills but the ids, the outline and the dates.
    const QString bare = QStringLiteral(
        "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
        "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime><Tasks>"
        "<Task><UID>0</UID><ID>0</ID><Name>P</Name><OutlineLevel>0</OutlineLevel>"
        "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-06T17:00:00</Finish></Task>"
        "<Task><UID>1</UID><ID>1</ID><Name>Design</Name><OutlineLevel>1</OutlineLevel>"
        "<Start>2026-03-02T08:00:00</Start><Finish>2026-03-04T17:00:00</Finish><Duration>PT24H0M0S</Duration>"
        "<PercentComplete>40</PercentComplete><Notes>n</Notes></Task>"
        "<Task><UID>2</UID><ID>2</ID><Name>Review</Name><OutlineLevel>2</OutlineLevel>"
        "<Start>2026-03-05T08:00:00</Start><Finish>2026-03-05T08:00:00</Finish><Duration>PT0H0M0S</Duration>"
        "<Milestone>1</Milestone><PercentComplete>100</PercentComplete>"
        "<PredecessorLink><PredecessorUID>1</PredecessorUID></PredecessorLink></Task>"
        "</Tasks></Project>");
    // The template offers no place for duration, percentage, milestone, notes or links. The tasks
    // have them all the same, and the export must add them, or the second import would lose them.
    TLDocument first;
    QVERIFY(first.loadFromXml(write(bare)));
    QCOMPARE(first.taskCount(), 2);
    const QString out = exported(first);
    QVERIFY(wellFormed(out));
    TLDocument second;
    QVERIFY(second.loadFromXml(out));
    QCOMPARE(second.taskCount(), first.taskCount());
    for (int i = 0; i < first.taskCount(); ++i) {
        const TLTaskInfo *a = first.getTaskInfoAt(i);
        const TLTaskInfo *b = second.getTaskInfoAt(i);
        QVERIFY(!b->Name.isEmpty());
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->DurationSecs, a->DurationSecs);
        // The percentage is a fraction, so it is compared in whole hundredths; a tiny rounding
        // difference from writing and reading 0.4 does not matter.
        QCOMPARE(qRound(b->Percent * 100), qRound(a->Percent * 100));
        QCOMPARE(b->Milestone, a->Milestone);
        QCOMPARE(b->Start, a->Start);
        QCOMPARE(b->Finish, a->Finish);
        QCOMPARE(b->Level, a->Level);
        QCOMPARE(b->Notes, a->Notes);
        // Only the number of links is compared, since the entries are IDs that belong to each
        // document.
        QCOMPARE(b->Predecessors.size(), a->Predecessors.size());
    }
    // Fixed values as well: comparing the two imports alone would also pass if both had lost the
    // notes and the percentage.
    QCOMPARE(second.getTaskInfoAt(0)->Notes, QStringLiteral("n"));
    QCOMPARE(qRound(second.getTaskInfoAt(0)->Percent * 100), 40);
}

void TestMspdiExport::editsAfterImport()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1) + task(2, 1)
        + task(3, 1,
            QStringLiteral("<PredecessorLink><PredecessorUID>2</PredecessorUID>"
                           "</PredecessorLink>"))))));
    TLTaskInfo *a = doc.getTaskInfoAt(0);
    TLTaskInfo *b = doc.getTaskInfoAt(1);
    TLTaskInfo *c = doc.getTaskInfoAt(2);
    b->Name = QStringLiteral("Renamed");
    // Indent the third under the second.
    c->Level = 2;
    // An edit straight in the tasks has to keep both sides of the outline in step: ParentID in the
    // child, Childs in the parent.
    c->ParentID = b->ID;
    b->Childs.append(c->ID);
    // Re-link: the third now follows the first.
    b->Depends.removeAll(c->ID);
    // Links have two sides too: Predecessors in the later task and Depends in the earlier one. The
    // old link was taken out of b above, the new one is put into a below.
    c->Predecessors = { a->ID };
    a->Depends.append(c->ID);
    // A task added without UID and one carrying a UID already taken.
    auto *added = new TLTaskInfo;
    added->ID = 10;
    added->Name = QStringLiteral("Added");
    added->Start = a->Start;
    added->Finish = a->Finish;
    added->Predecessors = { c->ID };
    doc.appendTaskInfoList(added);
    // The copy takes over every value of the first task, including its UID 1, so two tasks now
    // claim the same UID and the export must give one of them another.
    auto *pasted = new TLTaskInfo(*a);
    pasted->ID = 11;
    pasted->Name = QStringLiteral("Pasted");
    // The copied Depends still names the third task, which does not have this copy as a
    // predecessor.
    pasted->Depends.clear();
    pasted->Predecessors = { added->ID };
    doc.appendTaskInfoList(pasted);

    const QString out = exported(doc);
    QVERIFY(wellFormed(out));
    const QDomElement root = readDom(out).documentElement();
    const QList<QDomElement> list
        = childElements(root.firstChildElement(QStringLiteral("Tasks")), QStringLiteral("Task"));
    // The summary, the three imported tasks, the added one and the pasted one.
    QCOMPARE(list.size(), 6);
    QHash<QString, QString> uidByName;
    // Starts with the summary's UID, so that the loop also catches a task that was given that one.
    QSet<QString> uids { value(list.at(0), "UID") };
    for (int i = 1; i < list.size(); ++i) {
        const QString uid = value(list.at(i), "UID");
        // Each task needs a UID of its own other than 0, which would make it read as the project
        // summary; the added task started without one.
        QVERIFY2(!uids.contains(uid) && uid != QLatin1String("0"), qPrintable(uid));
        uids.insert(uid);
        uidByName.insert(value(list.at(i), "Name"), uid);
    }
    QCOMPARE(value(list.at(2), "Name"), QStringLiteral("Renamed"));
    QCOMPARE(value(list.at(2), "Summary"), QStringLiteral("1"));
    QCOMPARE(value(list.at(3), "OutlineLevel"), QStringLiteral("2"));
    // The third task is the first child of the second task at the top level, hence 2.1. The added
    // task is the next one at the top level and gets 3, not 4, because the indented task no longer
    // counts there.
    QCOMPARE(value(list.at(3), "OutlineNumber"), QStringLiteral("2.1"));
    QCOMPARE(value(list.at(4), "OutlineNumber"), QStringLiteral("3"));
    // The expected UIDs are looked up by name, since the test does not fix which numbers the
    // export hands out.
    QCOMPARE(value(list.at(3).firstChildElement(QStringLiteral("PredecessorLink")), "PredecessorUID"),
        uidByName.value(QStringLiteral("T1")));
    QCOMPARE(value(list.at(4).firstChildElement(QStringLiteral("PredecessorLink")), "PredecessorUID"),
        uidByName.value(QStringLiteral("T3")));
    QCOMPARE(value(list.at(5).firstChildElement(QStringLiteral("PredecessorLink")), "PredecessorUID"),
        uidByName.value(QStringLiteral("Added")));

    // Assignments name the tasks by the same UIDs.
    const QList<QDomElement> assignments
        = childElements(root.firstChildElement(QStringLiteral("Assignments")), QStringLiteral("Assignment"));
    QCOMPARE(assignments.size(), 5);
    for (int i = 0; i < assignments.size(); ++i) {
        // The summary has no assignment, so assignment i belongs to the task element i + 1. Both
        // its TaskUID and its own UID are the task's.
        QCOMPARE(value(assignments.at(i), "TaskUID"), value(list.at(i + 1), "UID"));
        QCOMPARE(value(assignments.at(i), "UID"), value(list.at(i + 1), "UID"));
    }

    TLDocument again;
    QVERIFY(again.loadFromXml(out));
    QCOMPARE(again.taskCount(), 5);
    // The new import must rebuild the edited outline and links from levels and UIDs alone, as the
    // file holds no IDs of the first document.
    QCOMPARE(again.getTaskInfoAt(2)->ParentID, again.getTaskInfoAt(1)->ID);
    QCOMPARE(again.getTaskInfoAt(2)->Predecessors, QList<unsigned int>({ again.getTaskInfoAt(0)->ID }));
    QCOMPARE(again.getTaskInfoAt(4)->Predecessors, QList<unsigned int>({ again.getTaskInfoAt(3)->ID }));
    QCOMPARE(again.getTaskInfoAt(1)->Name, QStringLiteral("Renamed"));
}

void TestMspdiExport::projectValues()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1) + task(2, 1)))));
    TLTaskInfo *b = doc.getTaskInfoAt(1);
    b->Start = midnight(2026, 3, 3);
    b->Finish = midnight(2026, 3, 7); // ends with Friday 6 March
    b->LateStart = b->Start;
    b->LateFinish = b->Finish;
    doc.getTaskInfoAt(0)->LateStart = midnight(2026, 3, 2);
    doc.getTaskInfoAt(0)->LateFinish = midnight(2026, 3, 3);
    const QDomElement root = readDom(exported(doc)).documentElement();
    QCOMPARE(value(root, "StartDate"), QStringLiteral("2026-03-02T08:00:00"));
    // The project runs from the start of the first task to the end of the second; the finish at
    // midnight of 7 March is written as the end of the working day before.
    QCOMPARE(value(root, "FinishDate"), QStringLiteral("2026-03-06T17:00:00"));
    const QDomElement summary = root.firstChildElement(QStringLiteral("Tasks")).firstChildElement();
    QCOMPARE(value(summary, "Start"), QStringLiteral("2026-03-02T08:00:00"));
    QCOMPARE(value(summary, "Finish"), QStringLiteral("2026-03-06T17:00:00"));
    // 2 to 6 March 2026 is Monday to Friday: five days from 08:00 to 17:00, each 9 hours less the
    // noon hour, make 5 * 8 = 40 hours.
    QCOMPARE(value(summary, "Duration"), QStringLiteral("PT40H0M0S")); // five working days
    QCOMPARE(value(summary, "UID"), QStringLiteral("0"));
    // The save also leaves the project's finish in the document, in task time, where the end of 6
    // March is the midnight of 7 March.
    QCOMPARE(doc.m_projectFinish, midnight(2026, 3, 7));
}

void TestMspdiExport::timephasedWork_data()
{
    QTest::addColumn<uint>("length"); // task time from the start of 2 March 2026
    QTest::addColumn<double>("percent");
    // Type 2 is work done and type 1 work left. Half of 86400 is the middle of the window from
    // 08:00 to 17:00, which is 12:30, and the day is cut there. The two values, 3:30 and 4:30, add
    // up to the day's 8 hours.
    QTest::addColumn<QStringList>("pieces"); // type start finish value
    QTest::newRow("half of a day") << 86400u << 0.5
                                   << QStringList { "2 2026-03-02T08:00:00 2026-03-02T12:30:00 PT3H30M0S",
                                          "1 2026-03-02T12:30:00 2026-03-02T17:00:00 PT4H30M0S" };
    // 40 % of 216000 is 86400, exactly one day, so the done part ends on a day's edge and no day
    // is cut in two.
    QTest::newRow("two and a half days at 40 %") << 216000u << 0.4
                                                 << QStringList { "2 2026-03-02T08:00:00 2026-03-03T08:00:00 PT8H0M0S",
                                                        "1 2026-03-03T08:00:00 2026-03-04T08:00:00 PT8H0M0S",
                                                        "1 2026-03-04T08:00:00 2026-03-04T12:00:00 PT3H0M0S" };
    // Without progress there are only type 1 pieces, one for each day. A whole day runs to 08:00
    // of the next day, not to 17:00, and this holds for the last one as well.
    QTest::newRow("not started") << 259200u << 0.0
                                 << QStringList { "1 2026-03-02T08:00:00 2026-03-03T08:00:00 PT8H0M0S",
                                        "1 2026-03-03T08:00:00 2026-03-04T08:00:00 PT8H0M0S",
                                        "1 2026-03-04T08:00:00 2026-03-05T08:00:00 PT8H0M0S" };
    QTest::newRow("finished") << 172800u << 1.0
                              << QStringList { "2 2026-03-02T08:00:00 2026-03-03T08:00:00 PT8H0M0S",
                                     "2 2026-03-03T08:00:00 2026-03-04T08:00:00 PT8H0M0S" };
    // A task without length has no work to lay out, so no piece is written, not even an empty one.
    QTest::newRow("milestone") << 0u << 0.0 << QStringList {};
    // 3.0 would put the done part two days past the finish. It is held to 1.0, which gives the one
    // day as done and nothing left over.
    QTest::newRow("percent over 100 held")
        << 86400u << 3.0 << QStringList { "2 2026-03-02T08:00:00 2026-03-03T08:00:00 PT8H0M0S" };
}

void TestMspdiExport::timephasedWork()
{
    QFETCH(uint, length);
    QFETCH(double, percent);
    QFETCH(QStringList, pieces);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)))));
    TLTaskInfo *t = doc.getTaskInfoAt(0);
    // Start, finish and percentage are set after the import, so the pieces must be worked out from
    // the task as it is now; the imported assignment only supplies the element to fill.
    t->Start = midnight(2026, 3, 2);
    t->Finish = t->Start + length;
    t->Percent = percent;
    const QDomElement assignment
        = readDom(exported(doc)).documentElement().firstChildElement(QStringLiteral("Assignments")).firstChildElement();
    QStringList got;
    for (const QDomElement &e : childElements(assignment, QStringLiteral("TimephasedData"))) {
        QCOMPARE(childNames(e), QStringList({ "Type", "UID", "Start", "Finish", "Unit", "Value" }));
        QCOMPARE(value(e, "UID"), QStringLiteral("1"));
        QCOMPARE(value(e, "Unit"), QStringLiteral("2"));
        // Four values joined by spaces, in the form of the rows, so that a failure shows the whole
        // piece as text.
        got.append(QStringList({ value(e, "Type"), value(e, "Start"), value(e, "Finish"), value(e, "Value") })
                       .join(QLatin1Char(' ')));
    }
    QCOMPARE(got, pieces);
}

void TestMspdiExport::assignmentValues()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)))));
    TLTaskInfo *t = doc.getTaskInfoAt(0);
    // An eighth, chosen for its half: 12.5 percent is written as 13, both in the assignment and in
    // the task.
    t->Percent = 0.125;
    t->Start = midnight(2026, 3, 2);
    t->Finish = t->Start + 86400;
    auto *pasted = new TLTaskInfo; // never given the values of a new task
    pasted->ID = 5;
    pasted->Milestone = true;
    // A milestone starts and finishes at the same instant. This one also has no assignment in the
    // imported file and no UID.
    pasted->Start = pasted->Finish = t->Start;
    doc.appendTaskInfoList(pasted);

    const QDomElement root = readDom(exported(doc)).documentElement();
    const QList<QDomElement> list
        = childElements(root.firstChildElement(QStringLiteral("Assignments")), QStringLiteral("Assignment"));
    // One assignment comes from the file and is refilled; the other is made for the pasted task.
    QCOMPARE(list.size(), 2);
    // The template's leaves in order; ActualStart has no value of the task, TimephasedData
    // of the template is not copied.
    QCOMPARE(childNames(list.at(0)).mid(0, 9),
        QStringList({ "UID", "TaskUID", "ResourceUID", "PercentWorkComplete", "Start", "Finish", "Milestone", "Units",
            "Work" }));
    // Resource 4 is carried over from the imported assignment; a task without one is written with
    // resource -65535.
    QCOMPARE(value(list.at(0), "ResourceUID"), QStringLiteral("4"));
    QCOMPARE(value(list.at(0), "PercentWorkComplete"), QStringLiteral("13"));
    QCOMPARE(value(list.at(0), "Finish"), QStringLiteral("2026-03-02T17:00:00"));
    QCOMPARE(value(list.at(1), "ResourceUID"), QStringLiteral("-65535"));
    QCOMPARE(value(list.at(1), "Units"), QStringLiteral("1"));
    QCOMPARE(value(list.at(1), "Milestone"), QStringLiteral("1"));
    // As a plain finish, this midnight would be shown as 17:00 of the day before. For a milestone
    // it is shown as a start, or the finish would come before the start.
    QCOMPARE(value(list.at(1), "Finish"), QStringLiteral("2026-03-02T08:00:00"));
    QVERIFY(value(list.at(1), "UID") != QLatin1String("0"));

    const QList<QDomElement> tasks
        = childElements(root.firstChildElement(QStringLiteral("Tasks")), QStringLiteral("Task"));
    QCOMPARE(value(tasks.at(1), "PercentComplete"), QStringLiteral("13"));
    // 8 hours * (1 - 0.125) = 7 hours. The exact fraction is used: with the rounded 13 percent it
    // would be 6 hours and 57.6 minutes.
    QCOMPARE(value(tasks.at(1), "RemainingDuration"), QStringLiteral("PT7H0M0S"));
    // The task element follows the same rule as its assignment: a milestone's finish reads as its
    // start.
    QCOMPARE(value(tasks.at(2), "Finish"), value(tasks.at(2), "Start"));
}

void TestMspdiExport::longTaskStaysBounded()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)))));
    TLTaskInfo *t = doc.getTaskInfoAt(0);
    t->Start = midnight(1971, 1, 4);
    // 4 January 2100 lies past the signed 32-bit range of seconds, which ends in 2038, but within
    // the unsigned one, which ends in 2106.
    t->Finish = midnight(2100, 1, 4);
    t->Percent = 0.5;
    const QString out = exported(doc);
    QVERIFY(QFileInfo(out).size() < 10 * 1024 * 1024);
    const QDomElement assignment
        = readDom(out).documentElement().firstChildElement(QStringLiteral("Assignments")).firstChildElement();
    // All the work is still there.
    qint64 minutes = 0;
    const QList<QDomElement> pieces = childElements(assignment, QStringLiteral("TimephasedData"));
    // The task covers about 47,000 days, and one piece for each would make the file huge. At most
    // 3662 pieces are allowed for the done half and as many for the rest, so on a task this long a
    // piece has to cover several days.
    QVERIFY(pieces.size() <= 2 * 3662);
    for (const QDomElement &e : pieces) {
        const QString v = value(e, "Value");
        // Reads the minutes out of a duration: for PT3H30M0S, dropping PT leaves 3 before the H,
        // which makes 180, and the 30 between H and M brings it to 210.
        minutes += v.mid(2).section(QLatin1Char('H'), 0, 0).toLongLong() * 60
            + v.section(QLatin1Char('H'), 1).section(QLatin1Char('M'), 0, 0).toLongLong();
    }
    // Every day of the span counts 8 hours here, weekends included. Joining days into longer
    // pieces must not lose or double any of that work.
    QCOMPARE(minutes, qint64(t->Finish - t->Start) / 86400 * 8 * 60);
}

void TestMspdiExport::streamMatchesDomWriter()
{
    // The export streams its text; it must be the text the DOM writer gives.
    const QStringList texts { QStringLiteral("plain"), QString(), QStringLiteral("a < b & c > d \"q\" 'a'"),
        QStringLiteral("]]> and ]> and >"), QStringLiteral("line\nbreak\r\nand\ttab"),
        QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") };
    QDomDocument dom;
    dom.appendChild(dom.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = dom.createElement(QStringLiteral("Project"));
    root.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://schemas.microsoft.com/project"));
    dom.appendChild(root);
    // Both writers are driven by the same calls through their common base, so a difference in the
    // texts can only come from the writers. The calls include an empty text, an element without
    // children and nested ones, which are laid out differently.
    auto fill = [&texts](TLMsXmlSink &sink) {
        for (const QString &text : texts)
            sink.leaf(QStringLiteral("Text"), text);
        sink.open(QStringLiteral("Outer"));
        sink.open(QStringLiteral("Empty"));
        sink.close();
        sink.open(QStringLiteral("Inner"));
        sink.leaf(QStringLiteral("Deep"), texts.at(2));
        sink.close();
        sink.close();
    };
    TLMsDomSink domSink(dom, root);
    fill(domSink);
    QString expected;
    {
        QTextStream s(&expected);
        // The indent of 4 is the one the streaming writer has to match. EncodingFromDocument
        // leaves the XML declaration as the document states it, without an encoding taken from the
        // stream.
        dom.save(s, 4, QDomNode::EncodingFromDocument);
    }
    QString streamed;
    {
        QTextStream s(&streamed);
        // The declaration is written by hand because the sink writes only elements; in the DOM it
        // is the processing instruction added above.
        s << QLatin1String("<?xml version=\"1.0\"?>\n");
        TLMsStreamSink sink(s, 0);
        sink.openWithAttribute(
            QStringLiteral("Project"), QStringLiteral("xmlns"), QStringLiteral("http://schemas.microsoft.com/project"));
        fill(sink);
        // Closes Project. fill() has closed all that it opened itself, and each open() needs its
        // close() for the end tag to be written.
        sink.close();
    }
    QCOMPARE(streamed, expected);
}

void TestMspdiExport::hostileTextsStayWellFormed()
{
    TLDocument doc;
    QVERIFY(doc.loadFromXml(write(project(task(1, 1)))));
    TLTaskInfo *t = doc.getTaskInfoAt(0);
    // XML 1.0 allows neither the bell character, nor a null character, nor half of a surrogate
    // pair, not even escaped, so the export has to drop them. The ampersand and the angle brackets
    // are allowed once escaped and must come back unchanged.
    t->Name = QStringLiteral("bell\x07 nul") + QChar(0) + QChar(0xD800) + QStringLiteral(" & <end>");
    // This sequence may not stand in plain XML text, so its bracket has to be escaped.
    t->Notes = QStringLiteral("]]>");
    const QString out = exported(doc);
    QVERIFY(wellFormed(out));
    TLDocument again;
    QVERIFY(again.loadFromXml(out));
    // Only the three forbidden characters are missing; the spaces around them and the marked-up
    // looking end are still there.
    QCOMPARE(again.getTaskInfoAt(0)->Name, QStringLiteral("bell nul & <end>"));
    QCOMPARE(again.getTaskInfoAt(0)->Notes, QStringLiteral("]]>"));
}

QTEST_MAIN(TestMspdiExport)
#include "tst_mspdiexport.moc"
