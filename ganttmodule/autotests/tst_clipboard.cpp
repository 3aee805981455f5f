#include "testsupport/clipboardfuzzcase.h"

#include "document/actionmanager.h"
#include "document/clipbdmanager.h"
#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"
#include "tlallocationprobe.h"
#include "xmlparser.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copyWritesTopTasksOnce();
    void copyCountsDueLateDates();
    void pasteWithinDocument();
    void pasteIntoOtherDocument();
    void pasteAtSubtaskRow();
    void pasteTwiceGivesNewIds();
    void collapsedStaysHidden();
    void outsideLinks();
    void cutUnlinksAndUnbolds();
    void hostileData_data();
    void hostileData();
    void pasteMergesResources();
    void pasteOfKnownResourcesKeepsStep();
    void pastedSubTasksCountWhereTheyLand();
    void pastedTaskKeepsItsDurationOnAnotherWeek();
    void taskCountFromBytes_data();
    void taskCountFromBytes();
    void refusedPasteLeavesNoStep_data();
    void refusedPasteLeavesNoStep();
    void pasteOfManyResourcesIsLinear();
    void memoryRunningOutMidPaste_data();
    void memoryRunningOutMidPaste();
    void pasteBesideLargestId();
    void pasteReadsEveryPart_data();
    void pasteReadsEveryPart();
};

static ResourceInfo *addRow(TLDocument &doc, const QString &name, int id, double rate)
{
    auto *row = new ResourceInfo;
    row->Name = name;
    row->ID = id;
    row->Cost = rate;
    doc.m_resourceInfo->m_resources.append(row);
    return row;
}

// The sheet's rows, and every task's assignments by ID and name.
static QString resources(const TLDocument &doc)
{
    QStringList parts;
    for (const ResourceInfo *row : doc.m_resourceInfo->m_resources)
        parts << QStringLiteral("%1='%2'@%3").arg(row->ID).arg(row->Name).arg(row->Cost);
    parts << QStringLiteral("|");
    for (const TLTaskInfo *t : doc.taskList()) {
        QStringList held;
        for (const Resource *a : t->ResourceList)
            held << QStringLiteral("%1='%2'").arg(a->ID).arg(a->Name);
        parts << QStringLiteral("%1(%2)").arg(t->ID).arg(held.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char(' '));
}

static void build(TLDocument &doc)
{
    ClipboardFuzzCase::buildOutline(doc);
    doc.m_rowColumn->m_rowHeights[2] = 41.5;
}

static QString outline(const TLDocument &doc)
{
    QStringList parts;
    for (const TLTaskInfo *t : doc.taskList()) {
        QString links;
        for (unsigned int id : t->Depends)
            links += QStringLiteral(">%1").arg(id);
        parts << QStringLiteral("%1:%2:%3%4").arg(t->ID).arg(t->ParentID).arg(t->Level).arg(links);
    }
    return parts.join(QLatin1Char(' '));
}

void TestClipboard::initTestCase()
{
    RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name"));
    ActionManager::s_undoString.insert(2, QStringLiteral("Paste"));
    ActionManager::s_undoString.insert(UndoName::Modify, QStringLiteral("Modify"));
}

void TestClipboard::copyWritesTopTasksOnce()
{
    TLDocument doc;
    build(doc);
    QList<int> rows { 2, 1 };
    QList<unsigned int> ids;
    doc.m_clipboard.getCopyIDList(ids, rows);
    QCOMPARE(doc.m_clipboard.m_topTaskIDs, QList<unsigned int>({ 2 }));
    QCOMPARE(ids, QList<unsigned int>({ 2, 3, 4, 5 }));
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime && mime->hasFormat(QStringLiteral("application/tavlo-xml")));
    const QByteArray data = mime->data(QStringLiteral("application/tavlo-xml"));
    QVERIFY(!data.startsWith("<?xml"));
    QCOMPARE(data.count("<Task "), 4);
    QVERIFY(data.contains("RowHeight=\"30;41.5;30;30\""));
    QVERIFY(doc.m_clipboard.isTopTask(doc.getTaskInfoByID(2)));
    QVERIFY(!doc.m_clipboard.isTopTask(doc.getTaskInfoByID(3)));
}

// A bar moved as a drag's release moves it leaves the late dates due; a copy right after
// writes the ones a full count gives, not those from before the move.
void TestClipboard::copyCountsDueLateDates()
{
    TLDocument doc;
    build(doc);
    doc.updateAllTaskEarlyLate();
    const auto copied = [&doc] {
        QList<int> rows { 0 };
        doc.m_clipboard.copy(rows);
        return QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/tavlo-xml"));
    };
    const QByteArray before = copied();
    // The last task ends three days later, and with it the plan: the first task's late
    // finish follows.
    TLTaskInfo *last = doc.getTaskInfoByID(6);
    last->Finish += 3 * 86400;
    TLTaskEdits::afterBarEdit(&doc, last, false);
    QVERIFY(doc.lateDatesDue());
    const QByteArray whileDue = copied();
    doc.updateAllTaskEarlyLate();
    QCOMPARE(whileDue, copied());
    QVERIFY(whileDue != before);
}

void TestClipboard::pasteWithinDocument()
{
    TLDocument doc;
    build(doc);
    QList<int> rows { 1 };
    doc.m_clipboard.copy(rows);
    doc.m_clipboard.paste(-1, 7);
    QCOMPARE(doc.taskCount(), 10);
    // Appended at the end as a new top task with its subtree and inner link.
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2>4 4:2:2 5:4:3 6:0:1 7:0:1 8:7:2>9 9:7:2 10:9:3"));
    QCOMPARE(doc.getTaskInfoByID(9)->Predecessors, QList<unsigned int>({ 8 }));
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), 10);
    QCOMPARE(doc.m_rowColumn->m_rowHeights.at(7), 41.5);
}

void TestClipboard::pasteIntoOtherDocument()
{
    TLDocument source;
    build(source);
    QList<int> rows { 1 };
    source.m_clipboard.copy(rows);
    TLDocument target;
    target.addTaskInfo();
    target.addTaskInfo();
    const int columns = target.m_rowColumn->m_colDataList.size();
    target.m_clipboard.paste(1, 0);
    QCOMPARE(outline(target), QStringLiteral("1:0:1 3:0:1 4:3:2>5 5:3:2 6:5:3 2:0:1"));
    // The document keeps its own columns.
    QCOMPARE(target.m_rowColumn->m_colDataList.size(), columns);
}

void TestClipboard::pasteAtSubtaskRow()
{
    TLDocument doc;
    build(doc);
    QList<int> rows { 0 };
    doc.m_clipboard.copy(rows);
    doc.m_clipboard.paste(3, 0); // the row of task 4, a child of task 2
    QCOMPARE(outline(doc), QStringLiteral("1:0:1 2:0:1 3:2:2>4 7:2:2 4:2:2 5:4:3 6:0:1"));
    QCOMPARE(doc.getTaskInfoByID(2)->Childs, QList<unsigned int>({ 3, 7, 4 }));
}

void TestClipboard::pasteTwiceGivesNewIds()
{
    TLDocument doc;
    build(doc);
    QList<int> rows { 3 };
    doc.m_clipboard.copy(rows);
    doc.m_clipboard.paste(-1, 0);
    doc.m_clipboard.paste(-1, 0);
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList())
        ids.insert(t->ID);
    QCOMPARE(ids.size(), doc.taskCount());
    QCOMPARE(doc.taskCount(), 10);
}

void TestClipboard::collapsedStaysHidden()
{
    TLDocument doc;
    build(doc);
    doc.collapseTaskInfo(doc.getTaskInfoByID(2));
    QList<int> rows { 1 };
    doc.m_clipboard.copy(rows);
    doc.m_clipboard.paste(-1, 0);
    const TLTaskInfo *summary = doc.getTaskInfoAt(6);
    QVERIFY(summary->IsToggler);
    QCOMPARE(summary->HideID, 0u);
    for (int pos = 7; pos < 10; ++pos)
        QCOMPARE(doc.getTaskInfoAt(pos)->HideID, summary->ID);
    QCOMPARE(doc.visibleRowCount(), 4);
}

void TestClipboard::outsideLinks()
{
    TLDocument doc;
    for (int i = 0; i < 3; ++i)
        doc.addTaskInfo();
    TLTaskInfo *early = doc.getTaskInfoByID(1);
    TLTaskInfo *late = doc.getTaskInfoByID(2);
    TLTaskInfo *copied = doc.getTaskInfoByID(3);
    early->Finish = early->Start;
    late->Finish = late->Start + 10 * 86400;
    copied->Predecessors << 1 << 2;
    QList<int> rows { 2 };
    doc.m_clipboard.copy(rows);
    doc.m_clipboard.paste(-1, 0);
    const TLTaskInfo *pasted = doc.getTaskInfoByID(4);
    // The predecessor finishing by the start stays and lists the pasted task; the later one goes.
    QCOMPARE(pasted->Predecessors, QList<unsigned int>({ 1 }));
    QVERIFY(doc.getTaskInfoByID(1)->Depends.contains(4));
    QVERIFY(!doc.getTaskInfoByID(2)->Depends.contains(4));
}

void TestClipboard::cutUnlinksAndUnbolds()
{
    TLDocument doc;
    build(doc);
    doc.getTaskInfoByID(6)->Predecessors << 4 << 1;
    doc.getTaskInfoByID(4)->Depends << 6;
    doc.getTaskInfoByID(1)->Depends << 6;
    QList<int> rows { 2, 3 };
    doc.m_clipboard.cut(rows);
    QCOMPARE(outline(doc), QStringLiteral("1:0:1>6 2:0:1 6:0:1"));
    QCOMPARE(doc.getTaskInfoByID(6)->Predecessors, QList<unsigned int>({ 1 }));
    QVERIFY(doc.getTaskInfoByID(2)->Childs.isEmpty());
    QCOMPARE(doc.getTaskInfoByID(2)->Font.weight(), int(QFont::Normal));
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), 3);
    // The cut tasks paste back with their inner link.
    doc.m_clipboard.paste(-1, 0);
    QCOMPARE(doc.taskCount(), 6);
}

void TestClipboard::hostileData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("added");
    QTest::newRow("parent loop") << QByteArray("<Clipboard><TaskList>"
                                               "<Task ID=\"1\" ParentID=\"2\" Name=\"a\" Childs=\"2\" Level=\"2\"/>"
                                               "<Task ID=\"2\" ParentID=\"1\" Name=\"b\" Childs=\"1\" Level=\"2\"/>"
                                               "</TaskList></Clipboard>")
                                 << 2;
    QTest::newRow("self child and link cycle")
        << QByteArray("<Clipboard><TaskList>"
                      "<Task ID=\"5\" Name=\"a\" Childs=\"5;6\" Depends=\"6;5;999\" Predecessors=\"6\"/>"
                      "<Task ID=\"6\" ParentID=\"5\" Name=\"b\" Level=\"2\" HideID=\"77\" Depends=\"5\"/>"
                      "</TaskList><RowHeightList RowHeight=\"-5;1e308;x\"/></Clipboard>")
        << 2;
    QTest::newRow("repeated ids") << QByteArray(
        "<Clipboard><TaskList><Task ID=\"3\" Name=\"a\"/><Task ID=\"3\" Name=\"b\""
        " ParentID=\"3\"/></TaskList></Clipboard>")
                                  << 2;
    QTest::newRow("entities") << QByteArray("<!DOCTYPE c [<!ENTITY x \"xxxxxxxx\">]><Clipboard><TaskList>"
                                            "<Task ID=\"1\" Name=\"&x;\"/></TaskList></Clipboard>")
                              << 0;
    QTest::newRow("resources with clashing ids") << QByteArray(
        "<Clipboard><TaskList><Task ID=\"1\" Name=\"a\"><ResourceList>"
        "<Resource ID=\"2147483647\" Name=\" B\"/></ResourceList></Task></TaskList>"
        "<ResourceInfo><ResourceInfo><Column ID=\"2147483647\" Name=\"A\"/>"
        "<Column ID=\"2147483647\" Name=\"B\"/><Column ID=\"-1\" Name=\"C\"/>"
        "<Column ID=\"9\" Name=\" A \"/><Column Name=\"\"/><Column/></ResourceInfo></ResourceInfo>"
        "</Clipboard>") << 1;
    // A declared default would be copied into each pasted task; a bare name brings nothing.
    QTest::newRow("declared default attribute")
        << QByteArray("<!DOCTYPE Clipboard [<!ATTLIST Task Name CDATA \"nnnn\">]><Clipboard><TaskList>"
                      "<Task ID=\"1\"/><Task ID=\"2\"/></TaskList></Clipboard>")
        << 0;
    QTest::newRow("bare document type") << QByteArray(
        "<!DOCTYPE Clipboard><Clipboard><TaskList><Task ID=\"1\" Name=\"a\"/></TaskList></Clipboard>")
                                        << 1;
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("100,000 attributes") << "<Clipboard><TaskList><Task ID=\"1\"" + many + "/></TaskList></Clipboard>"
                                        << 0;
    QTest::newRow("not xml") << QByteArray("<Clipboard><TaskList>") << 0;
    QTest::newRow("other root") << QByteArray("<Other><TaskList><Task ID=\"1\" Name=\"a\"/></TaskList></Other>") << 0;
}

void TestClipboard::hostileData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, added);
    TLDocument doc;
    doc.addTaskInfo();
    doc.addTaskInfo();
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/tavlo-xml"), data);
    QGuiApplication::clipboard()->setMimeData(mime);
    doc.m_clipboard.paste(1, 0);
    QCOMPARE(doc.taskCount(), 2 + added);
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), doc.taskCount());
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList()) {
        ids.insert(t->ID);
        QVERIFY(!t->Childs.contains(t->ID));
        QVERIFY(!t->Depends.contains(t->ID));
        for (unsigned int id : t->Depends)
            QVERIFY(doc.getTaskInfoByID(id));
        QVERIFY(t->HideID == 0 || doc.getTaskInfoByID(t->HideID));
        QVERIFY(t->Level >= 1 && t->Level <= 3);
    }
    for (double h : doc.m_rowColumn->m_rowHeights)
        QVERIFY(h > 0 && h < 10000);
    // One row per trimmed name and per ID, and every pasted assignment on the row it names.
    QSet<int> rowIds;
    QSet<QString> rowNames;
    for (const ResourceInfo *row : doc.m_resourceInfo->m_resources) {
        QVERIFY(row->ID > 0);
        rowIds.insert(row->ID);
        rowNames.insert(row->Name.trimmed());
    }
    QCOMPARE(rowIds.size(), doc.m_resourceInfo->m_resources.size());
    QCOMPARE(rowNames.size(), doc.m_resourceInfo->m_resources.size());
    for (const TLTaskInfo *t : doc.taskList()) {
        for (const Resource *a : t->ResourceList)
            QCOMPARE(a->ID, doc.m_resourceInfo->getResourceInfoByName(a->Name)->ID);
    }
    QCOMPARE(ids.size(), doc.taskCount());
    QList<unsigned int> sub;
    for (const TLTaskInfo *t : doc.taskList())
        doc.subTaskIDs(t, sub);
    QVERIFY(sub.size() < doc.taskCount());
}

void TestClipboard::pasteMergesResources()
{
    // The target has copied before: the clipboard's resources still join its sheet, or the
    // pasted assignments would name resources it does not have.
    TLDocument target;
    target.addTaskInfo();
    target.addTaskInfo();
    QList<int> own { 0 };
    target.m_clipboard.copy(own);

    TLDocument source;
    build(source);
    addRow(source, QStringLiteral(" Alice"), 1, 10);
    addRow(source, QStringLiteral("Carol"), 2, 7);
    addRow(source, QStringLiteral("Alice "), 5, 99);
    TLTaskInfo *copied = source.getTaskInfoByID(3);
    copied->addOrDelResourceByName(&source, QStringLiteral(" Alice"), true);
    copied->addOrDelResourceByName(&source, QStringLiteral("Carol"), true);
    QList<int> rows { 1 };
    source.m_clipboard.copy(rows);
    const QByteArray data = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/tavlo-xml"));
    QVERIFY(data.contains("Name=\" Alice\""));

    addRow(target, QStringLiteral("Alice"), 1, 25);
    addRow(target, QStringLiteral("Dave"), 2, 5);
    target.getTaskInfoByID(1)->addOrDelResourceByName(&target, QStringLiteral("Dave"), true);
    const int columns = target.m_rowColumn->m_colDataList.size();
    const QString before = resources(target);
    const QString outlineBefore = outline(target);

    ActionManager::preUndoAction(&target, 2, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    target.m_clipboard.paste(-1, 0);
    ActionManager::addUndoAction();
    // One Alice, the document's own; Carol joins under a free ID, and the pasted
    // assignments name the rows of this sheet.
    const QString after = resources(target);
    QCOMPARE(after,
        QStringLiteral("1='Alice'@25 2='Dave'@5 3='Carol'@7 | 1(2='Dave') 2() 3() 4(1=' Alice',3='Carol') 5() 6()"));
    QCOMPARE(target.m_rowColumn->m_colDataList.size(), columns);

    // One undo takes the pasted tasks and the added resource away together.
    target.m_actionManager.undo(1);
    QCOMPARE(resources(target), before);
    QCOMPARE(outline(target), outlineBefore);
    target.m_actionManager.redo();
    QCOMPARE(resources(target), after);
    QCOMPARE(target.taskCount(), 6);
}

void TestClipboard::pasteOfKnownResourcesKeepsStep()
{
    TLDocument doc;
    build(doc);
    addRow(doc, QStringLiteral("Alice"), 1, 10);
    doc.getTaskInfoByID(6)->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    QList<int> rows { 5 };
    doc.m_clipboard.copy(rows);
    ActionManager::preUndoAction(&doc, 2, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    doc.m_clipboard.paste(-1, 0);
    // Nothing new for the sheet: the step stays one of tasks alone.
    QCOMPARE(ActionManager::s_undoAction->kinds(), unsigned(UndoKind::AllTasks));
    ActionManager::addUndoAction();
    QCOMPARE(doc.m_resourceInfo->m_resources.size(), 1);
    QCOMPARE(doc.getTaskInfoAt(6)->ResourceList.size(), 1);
    QCOMPARE(doc.getTaskInfoAt(6)->ResourceList.first()->ID, 1);
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.taskCount(), 6);
    QCOMPARE(doc.m_resourceInfo->m_resources.size(), 1);
}

// A summary pasted into another document: its sub-tasks count their cost and work there,
// in weeks of this document's working week, as the tasks at the top of the paste do and
// as a full recompute (a view switch, a reopen) would.
void TestClipboard::pastedSubTasksCountWhereTheyLand()
{
    TLDocument source;
    build(source);
    addRow(source, QStringLiteral("Alice"), 1, 10);
    TLTaskInfo *copied = source.getTaskInfoByID(3);
    copied->addOrDelResourceByName(&source, QStringLiteral("Alice"), true);
    copied->DurationUnits = TLTaskInfo::Week;
    copied->recountWhereItLies(&source);
    QList<int> rows { 1 };
    source.m_clipboard.copy(rows);

    TLDocument target;
    target.m_workDays[5] = true;
    target.addTaskInfo();
    addRow(target, QStringLiteral("Alice"), 1, 10);
    QVERIFY(TLTaskEdits::paste(&target, -1, 0, {}) != TLChange::None);
    QCOMPARE(target.taskCount(), 5);
    auto sums = [&target] {
        QStringList parts;
        for (const TLTaskInfo *t : target.taskList())
            parts << QStringLiteral("%1:%2/%3/%4").arg(t->ID).arg(t->Cost).arg(t->Work).arg(t->RemainingCost);
        return parts.join(QLatin1Char(' '));
    };
    const QString pasted = sums();
    target.rescheduleAll();
    QCOMPARE(pasted, sums());
}

// A task copied on a week of five working days and pasted where Friday is off keeps its five
// days: it ends on the Tuesday after, as if typed there, with the work and cost of five days.
void TestClipboard::pastedTaskKeepsItsDurationOnAnotherWeek()
{
    const auto midnight
        = [](int day) { return unsigned(QDateTime(QDate(2027, 1, day), QTime(0, 0)).toSecsSinceEpoch()); };
    TLDocument source;
    source.addTaskInfo();
    TLTaskInfo *copied = source.taskList().constLast();
    copied->DurationUnits = TLTaskInfo::Day;
    copied->Start = midnight(4); // Monday
    copied->Finish = midnight(9); // Friday's end
    copied->DurationSecs = TLTaskInfo::durationSecs(&source, copied->Start, copied->Finish, TLTaskInfo::Day);
    QCOMPARE(copied->DurationSecs, 5u * 86400u);
    QList<int> rows { 0 };
    source.m_clipboard.copy(rows);

    TLDocument target;
    target.setWorkDayOfWeek(5, false);
    QVERIFY(TLTaskEdits::paste(&target, -1, 0, {}) != TLChange::None);
    const TLTaskInfo *pasted = target.taskList().constLast();
    QCOMPARE(pasted->Start, midnight(4));
    QCOMPARE(pasted->Finish, midnight(12));
    QCOMPARE(pasted->DurationSecs, 5u * 86400u);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&target, pasted), 5.0);
}

// The paste is measured from the bytes before a parser reads them: only the elements directly
// inside a TaskList are tasks, whatever the comments, texts and attribute values hold.
void TestClipboard::taskCountFromBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("tasks");
    QTest::newRow("empty tasks") << QByteArray(
        "<Clipboard><TaskList><Task/><Task/><Task></Task></TaskList></Clipboard>")
                                 << 3;
    QTest::newRow("children of tasks are no tasks") << QByteArray(
        "<Clipboard><TaskList><Task ID=\"1\"><ResourceList><Resource/><Resource/></ResourceList>"
        "</Task></TaskList><ResourceInfo><ResourceInfo><Column/></ResourceInfo></ResourceInfo>"
        "</Clipboard>") << 1;
    QTest::newRow("any name inside the list")
        << QByteArray("<Clipboard><TaskList><X/><Y a='>'/></TaskList></Clipboard>") << 2;
    QTest::newRow("tags in values, comments and CDATA")
        << QByteArray("<?xml version=\"1.0\"?><Clipboard><TaskList><Task Name=\"<Task/>\" Notes='<a/>'/>"
                      "<!-- <Task/><Task/> --><![CDATA[<Task/>]]></TaskList></Clipboard>")
        << 1;
    QTest::newRow("self-closed list") << QByteArray("<Clipboard><TaskList/><Task/></Clipboard>") << 0;
    QTest::newRow("two lists") << QByteArray("<Clipboard><TaskList><T/></TaskList><TaskList><T/><T/></TaskList>"
                                             "<TaskListX><T/></TaskListX></Clipboard>")
                               << 3;
}

void TestClipboard::taskCountFromBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(int, tasks);
    QCOMPARE(ClipbdManager::taskCount(data, 1000), qint64(tasks));
}

static QByteArray emptyTasks(int count)
{
    QByteArray data("<Clipboard><TaskList>");
    data.reserve(data.size() + count * 7 + 32);
    for (int i = 0; i < count; ++i)
        data += "<Task/>";
    return data + "</TaskList></Clipboard>";
}

static void putOnClipboard(const QByteArray &data)
{
    auto *mime = new QMimeData;
    mime->setData(ClipbdManager::s_mimeType, data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// A paste refused by the clipboard changes nothing: no step, no modified mark, and the reason,
// which names the bound passed.
void TestClipboard::refusedPasteLeavesNoStep_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    // A flood of empty tasks, far under the size bound, is refused before it is read.
    QTest::newRow("too many tasks") << emptyTasks(ClipbdManager::MaxPasteTasks + 1)
                                    << QStringLiteral("more tasks than one paste takes (at most %1)")
                                           .arg(QLocale().toString(ClipbdManager::MaxPasteTasks));
    QTest::newRow("too large") << QByteArray(ClipbdManager::MaxDataSize + 1, ' ')
                               << QStringLiteral("more data than one paste takes (at most 64 MB)");
    QTest::newRow("unreadable") << QByteArray("<Clipboard><TaskList>") << QStringLiteral("could not be read");
    // One task, and elements of every other kind: each a node of the tree the data is read
    // into, resource rows and assignments objects of the plan besides. 63 MB of them took
    // 11 s and 3.6 GB before.
    const QByteArray oneTask = "<Clipboard><TaskList><Task ID=\"1\" Name=\"a\"/></TaskList>";
    const QString elements = QStringLiteral("more elements than one paste takes (at most %1 elements")
                                 .arg(QLocale().toString(ClipbdManager::MaxPasteElements));
    QTest::newRow("resource rows past the bound of elements") << oneTask + "<ResourceInfo><ResourceInfo>"
            + QByteArray("<Column/>").repeated(ClipbdManager::MaxPasteElements) + "</ResourceInfo></ResourceInfo>"
            + "</Clipboard>" << elements;
    QTest::newRow("63 MB of elements that are no tasks")
        << oneTask + QByteArray("<x/>").repeated(63 * 1000 * 1000 / 4) + "</Clipboard>" << elements;
    QByteArray values;
    for (int i = 0; i < 256; ++i)
        values += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("attribute values past their bound")
        << oneTask + QByteArray("<x" + values + "/>").repeated(ClipbdManager::MaxPasteValues / 256 + 1) + "</Clipboard>"
        << QStringLiteral("more attribute values than one paste takes (at most %1)")
               .arg(QLocale().toString(ClipbdManager::MaxPasteValues));
    // The bounds of every reader: each named, whichever reader meets it.
    QTest::newRow("a tag of one attribute more than a tag takes")
        << oneTask + "<x" + values + " z=\"\"/></Clipboard>"
        << QStringLiteral("or a tag of more than %1 attributes").arg(XmlParser::MaxAttributes);
    QTest::newRow("elements one level deeper than read")
        << oneTask + QByteArray("<x>").repeated(XmlParser::maxNesting)
            + QByteArray("</x>").repeated(XmlParser::maxNesting) + "</Clipboard>"
        << QStringLiteral("nests its elements more than %1 levels deep").arg(XmlParser::maxNesting);
    QTest::newRow("elements one level deeper than read, inside a task")
        << QByteArray("<Clipboard><TaskList><Task ID=\"1\" Name=\"a\">")
            + QByteArray("<x>").repeated(XmlParser::maxNesting - 2)
            + QByteArray("</x>").repeated(XmlParser::maxNesting - 2) + "</Task></TaskList></Clipboard>"
        << QStringLiteral("nests its elements more than %1 levels deep").arg(XmlParser::maxNesting);
}

void TestClipboard::refusedPasteLeavesNoStep()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    TLDocument doc;
    build(doc);
    doc.m_modified = false;
    const QString before = outline(doc);
    putOnClipboard(data);
    QString refusal;
    QCOMPARE(TLTaskEdits::paste(&doc, 1, 0, {}, &refusal), unsigned(TLChange::None));
    QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    QCOMPARE(outline(doc), before);
    QVERIFY(doc.m_actionManager.m_undoStack.isEmpty());
    QVERIFY(!doc.m_modified);
    QVERIFY(!ActionManager::s_undoAction);
}

// One task and 200,000 resource rows, the first with the largest ID there is: each row after
// it sought a free ID from 1 up (126 s), a merge now linear in the rows.
void TestClipboard::pasteOfManyResourcesIsLinear()
{
    const int rows = 200000;
    QByteArray data = "<Clipboard><TaskList><Task ID=\"1\" Name=\"a\"><ResourceList><Resource ID=\"5\" "
                      "Name=\"R1\"/></ResourceList></Task></TaskList><ResourceInfo><ResourceInfo>";
    data.reserve(data.size() + rows * 40);
    data += "<Column ID=\"2147483647\" Name=\"R0\"/>";
    for (int i = 1; i < rows; ++i)
        data += "<Column ID=\"2147483647\" Name=\"R" + QByteArray::number(i) + "\"/>";
    data += "</ResourceInfo></ResourceInfo></Clipboard>";
    TLDocument doc;
    build(doc);
    const int before = doc.taskCount();
    const int sheetBefore = doc.m_resourceInfo->m_resources.size();
    putOnClipboard(data);
    QString refusal;
    QVERIFY(TLTaskEdits::paste(&doc, 1, 0, {}, &refusal) != unsigned(TLChange::None));
    QCOMPARE(doc.taskCount(), before + 1);
    const QVector<ResourceInfo *> &sheet = doc.m_resourceInfo->m_resources;
    QCOMPARE(sheet.size(), sheetBefore + rows);
    QSet<int> ids;
    for (const ResourceInfo *row : sheet) {
        QVERIFY(row->ID > 0);
        ids.insert(row->ID);
    }
    QCOMPARE(ids.size(), sheet.size());
    QVERIFY(ids.contains(2147483647));
    // The assignment follows its row by name.
    TLTaskInfo *pasted = doc.getTaskInfoByID(doc.m_clipboard.pastedTopIds().value(0));
    QVERIFY(pasted);
    QCOMPARE(pasted->ResourceList.size(), 1);
    QCOMPARE(pasted->ResourceList.at(0)->ID, doc.m_resourceInfo->getResourceInfoByName(QStringLiteral("R1"))->ID);
}

// Memory that runs out once the tasks are in gives the document back as it was, and the
// program goes on; before, the failure left the paste's own catch and ended it.
void TestClipboard::memoryRunningOutMidPaste_data()
{
    QTest::addColumn<QByteArray>("point");
    QTest::newRow("reading") << QByteArray("paste.read");
    QTest::newRow("tasks inserted") << QByteArray("paste.inserted");
    QTest::newRow("rolled up") << QByteArray("paste.rolledUp");
}

void TestClipboard::memoryRunningOutMidPaste()
{
    QFETCH(QByteArray, point);
    TLDocument doc;
    build(doc);
    QList<int> rows { 1 };
    doc.m_clipboard.copy(rows);
    const QList<unsigned int> copied = doc.m_clipboard.m_topTaskIDs;
    // An edit before: its step and its redo stay.
    TLTaskEdits::rename(&doc, doc.getTaskInfoByID(1), QStringLiteral("renamed"));
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
    doc.m_modified = false;
    const QString before = outline(doc);
    const QString names = doc.getTaskInfoByID(1)->Name;

    TLAllocationProbe::failAt(point.constData());
    QString refusal;
    QCOMPARE(TLTaskEdits::paste(&doc, -1, 0, copied, &refusal), unsigned(TLChange::None));
    TLAllocationProbe::failAt(nullptr);
    QVERIFY2(refusal.contains(QStringLiteral("not enough memory")), qPrintable(refusal));
    QCOMPARE(outline(doc), before);
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), doc.taskCount());
    QCOMPARE(doc.getTaskInfoByID(1)->Name, names);
    QVERIFY(doc.m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
    QVERIFY(!doc.m_modified);

    // The same paste with memory enough goes in as one step.
    QVERIFY(TLTaskEdits::paste(&doc, -1, 0, copied) != TLChange::None);
    QCOMPARE(doc.taskCount(), 10);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 1);
}

// Pasted tasks beside a task holding the largest ID take free IDs below it, their inner links
// following them; before, their IDs were counted past it and out of the range.
void TestClipboard::pasteBesideLargestId()
{
    TLDocument source;
    build(source);
    QList<int> rows { 1 };
    source.m_clipboard.copy(rows);
    TLDocument target;
    target.addTaskInfo();
    target.addTaskInfo();
    target.addTaskInfo();
    target.getTaskInfoAt(1)->ID = TLTaskInfo::MaxID;
    target.repairOutline();
    QCOMPARE(target.getTaskInfoAt(1)->ID, TLTaskInfo::MaxID);
    QVERIFY(TLTaskEdits::paste(&target, -1, 0, source.m_clipboard.m_topTaskIDs) != TLChange::None);
    QCOMPARE(outline(target), QStringLiteral("1:0:1 2147483647:0:1 3:0:1 2:0:1 4:2:2>5 5:2:2 6:5:3"));
    QCOMPARE(target.getTaskInfoByID(5)->Predecessors, QList<unsigned int> { 4 });
    QCOMPARE(target.getTaskInfoByID(2)->Childs, (QList<unsigned int> { 4, 5 }));
}

// The clipboard is read as a stream, element by element: every part a paste takes comes in as
// the tree of the whole data gave it, whatever the data's form. The tree cost a few hundred
// bytes a value (3,999,999 empty values, 30 MB, held the window 118 s at 1.8 GB).
void TestClipboard::pasteReadsEveryPart_data()
{
    QTest::addColumn<QByteArray>("data");
    // The pasted task's name, its hyperlinks (name, address, description, default), its
    // row height, and the resource rows the sheet gained.
    QTest::addColumn<QString>("read");
    const QByteArray body = "<TaskList><Task ID=\"1\" Name=\"a &amp; b\"><Hyperlinks><Hyperlink ID=\"2\" Type=\"3\" "
                            "Name=\"h\"><Address V=\"x\"/><Other><Address V=\"inner\"/></Other><Description V=\"d\"/>"
                            "<Default V=\"1\"/></Hyperlink><Hyperlink Name=\"g\"/></Hyperlinks><ResourceList><Resource "
                            "Name=\"R\" ID=\"7\"/></ResourceList></Task></TaskList><RowHeightList RowHeight=\"42\"/>"
                            "<ResourceInfo><ResourceInfo><Column ID=\"7\" Name=\"R\"><Column Name=\"inner\"/></Column>"
                            "</ResourceInfo><Extra><Column Name=\"not a row\"/></Extra></ResourceInfo>";
    const QString read = QStringLiteral("a & b|h:x:d:1,g:::0|42|R");
    QTest::newRow("as our writer gives it") << "<Clipboard>" + body + "</Clipboard>" << read;
    QTest::newRow("declaration, comments, instructions") << "<?xml version=\"1.0\"?><!--c--><Clipboard><?pi x?>"
            + QByteArray(body).replace("<TaskList>", "<TaskList><!-- <Task/> -->")
            + "</Clipboard><!--end-->" << read;
    QTest::newRow("inside another root") << "<Outer><Other/><Clipboard>" + body + "</Clipboard><Clipboard/></Outer>"
                                         << read;
    QTest::newRow("bare document type") << "<!DOCTYPE Clipboard SYSTEM \"a>b.dtd\"><Clipboard>" + body + "</Clipboard>"
                                        << read;
    QTest::newRow("empty document type subset")
        << "<!DOCTYPE Clipboard [ ]><Clipboard>" + body + "</Clipboard>" << read;
}

void TestClipboard::pasteReadsEveryPart()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, read);
    TLDocument doc;
    doc.addTaskInfo();
    const int rowsBefore = doc.m_resourceInfo->m_resources.size();
    putOnClipboard(data);
    QString refusal;
    QVERIFY2(TLTaskEdits::paste(&doc, -1, 0, {}, &refusal) != unsigned(TLChange::None), qPrintable(refusal));
    QCOMPARE(doc.taskCount(), 2);
    const TLTaskInfo *task = doc.getTaskInfoAt(1);
    QStringList links;
    for (const TLHyperlink *link : task->Hyperlinks.hyperlinks())
        links << QStringList { link->Name, link->Address, link->Description, QString::number(link->Default) }.join(':');
    QStringList rows;
    for (int i = rowsBefore; i < doc.m_resourceInfo->m_resources.size(); ++i)
        rows << doc.m_resourceInfo->m_resources.at(i)->Name;
    const QString got = QStringList { task->Name, links.join(','),
        QString::number(doc.m_rowColumn->getRowHeightByPos(1, false)), rows.join(',') }
                            .join('|');
    QCOMPARE(got, read);
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
