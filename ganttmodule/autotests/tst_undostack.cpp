/*
 * Tests the undo and redo history of a document from single steps up to hundreds of random edits.
 * A step is prepared with ActionManager::preUndoAction(), given its backup, followed by the edit
 * and committed with addUndoAction(); undo() and redo() then exchange the recorded state with the
 * document's. The tests turn the document into text before and after each edit and demand the same
 * text back, while a second check looks for broken outline rules. The pending step and the undo
 * depth are static, so they are shared by all documents and are reset after each test.
 */
#include "chainfixture.h"
#include "costfixture.h"
#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tltaskcopy.h"
#include "model/resourceinfo.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "testsupport/tlprojectgenerator.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>

// The whole state an undo must give back: the document part plus what it leaves out.
static QString fingerprint(const TLDocument &doc)
{
    // The IDs in list order come first, so a difference in order shows at the very start of the
    // text. Row heights are written with 17 significant digits, enough to tell any two doubles
    // apart.
    QString text;
    for (const TLTaskInfo *task : doc.taskList())
        text += QStringLiteral("%1,").arg(task->ID);
    text += QString::fromUtf8(doc.documentXml());
    for (const TLTaskInfo *task : doc.taskList()) {
        text += QStringLiteral("|%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(task->ID)
                    .arg(task->HideID)
                    .arg(task->Font.toString())
                    .arg(task->Hyperlinks.count())
                    .arg(task->m_uid)
                    .arg(task->m_microWBS)
                    .arg(task->FontColor)
                    .arg(task->Level);
    }
    for (double h : doc.m_rowColumn->m_rowHeights)
        text += QStringLiteral(";%1").arg(h, 0, 'g', 17);
    return text;
}

// Every outline rule the operations promise to keep.
static QString outlineFault(const TLDocument &doc)
{
    // Walks the list once, keeping in "open" the chain of ancestors of the current task, outermost
    // first. Returns an empty string when the rules hold, otherwise the first fault found. For
    // tasks 1, 2 and 3, with 3 under 2, the chain at task 3 is just 2, so its level must be 2.
    const QList<TLTaskInfo *> &tasks = doc.taskList();
    QList<const TLTaskInfo *> open;
    for (int pos = 0; pos < tasks.size(); ++pos) {
        const TLTaskInfo *task = tasks.at(pos);
        // A lookup by ID that ends at another position means an earlier or later task carries the
        // same ID.
        if (doc.getPosByID(task->ID) != pos)
            return QStringLiteral("repeated id %1").arg(task->ID);
        // Drops finished branches until the parent is last. A top-level task has parent 0, which
        // matches no open task, so it empties the chain. If the chain empties for a task that does
        // name a parent, that parent is missing or its block has already ended.
        while (!open.isEmpty() && open.last()->ID != task->ParentID)
            open.removeLast();
        if (task->ParentID != 0 && open.isEmpty())
            return QStringLiteral("task %1 not inside its parent's block").arg(task->ID);
        if (task->Level != open.size() + 1)
            return QStringLiteral("task %1 level %2, depth %3").arg(task->ID).arg(task->Level).arg(open.size() + 1);
        // The children are collected in list order and compared as a list, so Childs must agree in
        // order as well as in content.
        QList<unsigned int> children;
        for (const TLTaskInfo *other : tasks) {
            if (other->ParentID == task->ID)
                children.append(other->ID);
        }
        if (children != task->Childs)
            return QStringLiteral("child list of %1").arg(task->ID);
        // A task must be marked hidden exactly when some ancestor has IsToggler set. Only the
        // presence of the mark is compared, not which ancestor HideID names.
        unsigned int hiddenBy = 0;
        for (const TLTaskInfo *up : open) {
            if (up->IsToggler && hiddenBy == 0)
                hiddenBy = up->ID;
        }
        if ((hiddenBy == 0) != (task->HideID == 0))
            return QStringLiteral("hide mark of %1").arg(task->ID);
        // Checks one end of the links only: an ID in Depends must belong to a task of the
        // document. Predecessors are not looked at here.
        for (unsigned int id : task->Depends) {
            if (!doc.getTaskInfoByID(id))
                return QStringLiteral("link to missing %1").arg(id);
        }
        open.append(task);
    }
    if (doc.m_rowColumn->m_rowHeights.size() != tasks.size())
        return QStringLiteral("row heights %1 for %2 tasks")
            .arg(doc.m_rowColumn->m_rowHeights.size())
            .arg(tasks.size());
    return QString();
}

// The sheet and every task's assignments and totals, to the last bit.
static QString resourceState(const TLDocument &doc)
{
    // Seventeen significant digits make the text differ whenever two doubles differ, so a cost
    // that is off only by rounding is caught.
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    QString text;
    for (const ResourceInfo *r : doc.m_resourceInfo->m_resources) {
        text += QStringLiteral("[%1|%2|%3|%4|%5|%6|%7|%8|%9")
                    .arg(r->ID)
                    .arg(r->Name, num(r->Unit))
                    .arg(r->Type)
                    .arg(r->CostUnit)
                    .arg(num(r->Cost), num(r->OvertimeCost))
                    .arg(r->OvertimeUnit)
                    .arg(num(r->CostPer))
            + QStringLiteral("|%1|%2|%3]").arg(r->Group, r->Email, r->Notes);
    }
    for (const TLTaskInfo *t : doc.taskList()) {
        // The quotes around the names keep leading and trailing blanks visible, which matters
        // because buildResources() assigns one resource under a name with a blank in front.
        text += QStringLiteral("\n%1 '%2' %3 %4 %5:")
                    .arg(t->ID)
                    .arg(t->Resources, num(t->Cost), num(t->Work), num(t->RemainingCost));
        for (const Resource *a : t->ResourceList) {
            text += QStringLiteral(" (%1 '%2' %3 %4 %5 %6 %7 %8 %9")
                        .arg(a->ID)
                        .arg(a->Name)
                        .arg(a->Type)
                        .arg(num(a->Percent))
                        .arg(a->WorkSecs)
                        .arg(num(a->Cost))
                        .arg(a->CostUnit)
                        .arg(num(a->OvertimeCost))
                        .arg(a->OvertimeUnit)
                + QStringLiteral(" %1)").arg(num(a->CostPer));
        }
    }
    return text;
}

static QString fullState(const TLDocument &doc)
{
    // The two texts overlap in part, but resourceState() spells out each amount in full, and
    // fingerprint() adds order, hyperlinks, fonts and row heights.
    QString text = resourceState(doc);
    text += fingerprint(doc);
    return text;
}

// A summary over tasks 2 and 3, and task 4; Alice (work, 10 an hour, 2 per use) on 2 and,
// named with a blank, on 3; Bob (material, 3 a unit) on 2 and 4; Carol unassigned.
static void buildResources(TLDocument &doc)
{
    using namespace CostFixture;
    // Type 0 is a work resource paid by the hour, type 1 a material paid by the unit; perUse is
    // added once for an assignment.
    auto addRow = [&doc](const QString &name, int id, int type, double cost, double perUse) {
        auto *row = new ResourceInfo;
        row->Name = name;
        row->ID = id;
        row->Type = type;
        row->Cost = cost;
        row->CostPer = perUse;
        row->Group = QStringLiteral("Crew");
        doc.m_resourceInfo->m_resources.append(row);
    };
    addRow(QStringLiteral("Alice"), 1, 0, 10, 2);
    addRow(QStringLiteral("Bob"), 2, 1, 3, 0);
    addRow(QStringLiteral("Carol"), 3, 0, 7, 0);
    // The tasks get IDs 1 to 4 in this order, and the tests look them up by those numbers. The
    // summary covers days 0 to 5, its children two days (0 to 2) and three days (2 to 5).
    TLTaskInfo *summary = addTask(doc, 0, 5);
    TLTaskInfo *a = addTask(doc, 0, 2, summary);
    TLTaskInfo *b = addTask(doc, 2, 5, summary);
    TLTaskInfo *c = addTask(doc, 0, 3);
    // Gives every task a row height, since the undo steps and the checks count on one height per
    // task.
    for (int i = 0; i < doc.taskCount(); ++i)
        doc.m_rowColumn->m_rowHeights.append(30.0);
    a->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    a->addOrDelResourceByName(&doc, QStringLiteral("Bob"), true);
    // The blank in front is deliberate: changing, renaming or deleting "Alice" in the sheet has to
    // reach this assignment too, and resourceSteps() checks that it does.
    b->addOrDelResourceByName(&doc, QStringLiteral(" Alice"), true);
    c->addOrDelResourceByName(&doc, QStringLiteral("Bob"), true);
}

// The sheet dialog's delete: every assignment of the name goes, then the row.
static void deleteResource(TLDocument &doc, const QString &name)
{
    // The last argument of addOrDelResourceByName() chooses between adding (true) and removing
    // (false). The tasks are handled while the row is still in the sheet, and the row goes last.
    for (TLTaskInfo *task : doc.taskList()) {
        if (task->isHaveResource())
            task->addOrDelResourceByName(&doc, name, false);
    }
    doc.m_resourceInfo->deleteResourceByName(name);
}

// Covers the stacks themselves, each kind of step, and long random runs. Most tests reach into the
// stacks and the pending step directly to check counts as well as document state.
class TestUndoStack : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once before the others and cleanup() after each test, including
    // after each row of a test with a _data() slot.
    void initTestCase();
    void cleanup();
    void depthRule_data();
    void depthRule();
    void undoCounts_data();
    void undoCounts();
    void redoKeepsRest();
    void pendingStep();
    void addUndoRedo();
    void deleteUndoRedo();
    void changedTasksKeepFirstAndHyperlinks();
    void optionStep_data();
    void optionStep();
    void themeAndBaseline();
    void columns();
    void retainedValuesComeBack();
    void failedExchangeDropped();
    void randomOutlineEdits();
    void insertStepsKeepWhatTheyChanged();
    void historyComparedInParts();
    void pushStepsKeepWhatTheyMoved();
    void stepThatChangedNothingAfterDelete();
    void randomOutlineEditsWithEmptySteps();
    void pendingStepOfClosedDocument();
    void resourceSteps_data();
    void resourceSteps();
    void resourceStepsWithoutTarget();
    void sheetSnapshotMatchesRowByRow();
    void randomResourceEdits();
};

void TestUndoStack::initTestCase()
{
    // The position in this list is the name ID passed to preUndoAction(): 3 is "Modify", 4 "Add",
    // 6 "Delete", 12 "Link", 25 "Document Resource". The tests compare against these texts and
    // rely on 30 being the last valid ID, so entries must not be moved, added or removed without
    // changing them.
    const char *names[] = { "Unknow", "Cut", "Paste", "Modify", "Add", "Insert", "Delete", "Indent", "Outdent",
        "Mileston", "Move Up", "Move Down", "Link", "UnLink", "Expand", "Collapse", "Expand All", "Collapse All",
        "Outline Level", "Column Hide/Show", "Column Move", "Column Size", "Spelling Check", "Replace Text",
        "Task Resource", "Document Resource", "Edit Hyperlink", "Document Change", "Option", "Split", "SetBaseLine" };
    for (int i = 0; i < 31; ++i)
        ActionManager::s_undoString.insert(i, QString::fromLatin1(names[i]));
    // Names of new tasks start with this column's name: optionStep() expects the first task to be
    // called "Task Name1".
    RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name"));
}

// Both values are static and would otherwise carry over into the next test: a step left pending by
// a test that ended early, and the depth that several tests change. 60 is the depth the others
// count on.
void TestUndoStack::cleanup()
{
    ActionManager::clearUndoAction();
    TLDocument::s_config.m_undoLevel = 60;
}

// Commits a step that holds no backup at all. Such a step still takes a place on the stack and
// moves to the redo stack when undone, which is all the tests of counting need.
static void commitStep(TLDocument &doc, int nameId = 3)
{
    ActionManager::preUndoAction(&doc, nameId, UndoKind::ChangedTasks);
    ActionManager::addUndoAction();
}

// A depth of 0 or less does not switch the history off: the newest step is still kept. With 61
// commits at a depth of 60, one step, the oldest, is dropped.
void TestUndoStack::depthRule_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("commits");
    QTest::addColumn<int>("kept");
    QTest::newRow("61 commits at 60") << 60 << 61 << 60;
    QTest::newRow("depth 0 keeps newest") << 0 << 5 << 1;
    QTest::newRow("negative depth") << -3 << 4 << 1;
    QTest::newRow("below depth") << 10 << 3 << 3;
}

void TestUndoStack::depthRule()
{
    QFETCH(int, level);
    QFETCH(int, commits);
    QFETCH(int, kept);
    TLDocument doc;
    TLDocument::s_config.m_undoLevel = level;
    // Name IDs alternate between 3 and 12, "Modify" for even i and "Link" for odd. After 4 commits
    // the last i is 3, so the newest name must be "Link"; after 61 it is 60, so "Modify". This
    // shows that the old steps are dropped, not the new one.
    for (int i = 0; i < commits; ++i)
        commitStep(doc, 3 + (i % 2) * 9);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), kept);
    // The newest step is last and is the one the last commit made.
    QCOMPARE(doc.m_actionManager.undoActionNames().first(),
        (commits - 1) % 2 ? QStringLiteral("Link") : QStringLiteral("Modify"));
}

// Asking for more steps than there are undoes what there is. Zero and negative counts do nothing.
void TestUndoStack::undoCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("left");
    QTest::newRow("more than stack") << 3 << 0;
    QTest::newRow("zero") << 0 << 2;
    QTest::newRow("negative") << -1 << 2;
    QTest::newRow("one") << 1 << 1;
}

void TestUndoStack::undoCounts()
{
    QFETCH(int, count);
    QFETCH(int, left);
    TLDocument doc;
    commitStep(doc);
    commitStep(doc);
    // Committing a step marks the document as modified, so the mark is taken back here to see
    // whether undo() sets it. A call that undoes nothing must leave it clear.
    doc.m_modified = false;
    doc.m_actionManager.undo(count);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), left);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 2 - left);
    QCOMPARE(doc.m_modified, left != 2);
}

// Follows one history through undo, redo and a new commit, watching the sizes of both stacks.
// undoActionNames() lists the newest step first.
void TestUndoStack::redoKeepsRest()
{
    TLDocument doc;
    commitStep(doc, 4);
    commitStep(doc, 3);
    commitStep(doc, 12);
    QCOMPARE(doc.m_actionManager.undoActionNames(), QStringList({ "Link", "Modify", "Add" }));
    // Of three steps two move to the redo stack and one comes back, leaving two done and one to
    // redo.
    doc.m_actionManager.undo(2);
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 2);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
    // A new commit clears what was left to redo.
    commitStep(doc);
    QVERIFY(doc.m_actionManager.m_redoStack.isEmpty());
    // With nothing left to redo the call must change nothing, so the three done steps stay.
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 3);
    // Redo onto a full stack drops the oldest done step.
    doc.m_actionManager.undo(1);
    // The undo above left two done steps, and the depth is now 2. The redone step would be the
    // third, so one has to go.
    TLDocument::s_config.m_undoLevel = 2;
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 2);
}

// Only one step can be pending at a time, held in the static s_undoAction. The test covers
// committing with none pending, calls that are refused, and a call that replaces the pending step.
void TestUndoStack::pendingStep()
{
    TLDocument doc;
    // Committing without a prepared step does nothing and does not mark the document as modified.
    ActionManager::addUndoAction();
    QVERIFY(!doc.m_modified);
    ActionManager::preUndoAction(&doc, 4, UndoKind::AllTasks);
    TaskAction *first = ActionManager::s_undoAction;
    QVERIFY(first);
    // A null document and the name ID 31, one past the last name, are both refused, and the step
    // already pending stays in place.
    ActionManager::preUndoAction(nullptr, 5, UndoKind::AllTasks);
    ActionManager::preUndoAction(&doc, 31, UndoKind::AllTasks);
    QCOMPARE(ActionManager::s_undoAction, first);
    // A valid second call replaces the pending step instead of adding one. The pointer "first"
    // must not be used from here on, and only "Insert" reaches the stack.
    ActionManager::preUndoAction(&doc, 5, UndoKind::AllTasks);
    QCOMPARE(ActionManager::s_undoAction->m_name, QStringLiteral("Insert"));
    ActionManager::addUndoAction();
    QCOMPARE(doc.m_actionManager.undoActionNames(), QStringList({ "Insert" }));
    QVERIFY(doc.m_modified);
    QVERIFY(!ActionManager::s_undoAction);
}

// Undoing an addition removes the new task, and redo has to bring it back with its ID, hyperlink
// and row height, though it did not exist when the backup was taken.
void TestUndoStack::addUndoRedo()
{
    TLDocument doc;
    doc.addTaskInfo();
    doc.getTaskInfoAt(0)->Hyperlinks.autoAddHyperlink()->Address = QStringLiteral("https://example.org");
    const QString before = fingerprint(doc);
    // This order holds for every step: prepare, back up, edit, commit. The backup must come before
    // the first change, because it holds the state an undo returns to.
    ActionManager::preUndoAction(&doc, 4, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    doc.addTaskInfo();
    doc.getTaskInfoAt(1)->Hyperlinks.autoAddHyperlink()->Address = QStringLiteral("https://example.com");
    doc.m_rowColumn->m_rowHeights[1] = 21.5;
    ActionManager::addUndoAction();
    const QString after = fingerprint(doc);
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(fingerprint(doc), before);
    doc.m_actionManager.redo();
    QCOMPARE(doc.taskCount(), 2);
    QCOMPARE(doc.getTaskInfoAt(1)->ID, 2u);
    QCOMPARE(doc.getTaskInfoAt(1)->Hyperlinks.count(), 1);
    // The row height comes back as it was, not cut to a whole number.
    QCOMPARE(doc.m_rowColumn->m_rowHeights.at(1), 21.5);
    QCOMPARE(fingerprint(doc), after);
}

void TestUndoStack::deleteUndoRedo()
{
    TLDocument doc;
    for (int i = 0; i < 4; ++i)
        doc.addTaskInfo();
    doc.indentTaskByRow(2); // task 3 under task 2
    // Both ends of the link from task 1 to task 4 are written by hand. Deleting task 1 affects
    // task 4 as well, so the undo must restore more than the deleted rows.
    doc.getTaskInfoAt(3)->Predecessors << 1;
    doc.getTaskInfoAt(0)->Depends << 4;
    const QString before = fingerprint(doc);
    ActionManager::preUndoAction(&doc, 6, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    // Row 0 is first task 1 and then task 2. Removing task 2 does not take its child along: of
    // four tasks two remain, 3 and 4, and the undo has to put task 3 back under its parent.
    doc.removeTaskByRow(0);
    doc.removeTaskByRow(0);
    ActionManager::addUndoAction();
    const QString after = fingerprint(doc);
    QCOMPARE(doc.taskCount(), 2);
    doc.m_actionManager.undo(1);
    QCOMPARE(fingerprint(doc), before);
    QCOMPARE(outlineFault(doc), QString());
    doc.m_actionManager.redo();
    QCOMPARE(fingerprint(doc), after);
}

void TestUndoStack::changedTasksKeepFirstAndHyperlinks()
{
    TLDocument doc;
    doc.addTaskInfo();
    TLTaskInfo *task = doc.getTaskInfoAt(0);
    task->Name = QStringLiteral("first");
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    // A task recorded twice in one step keeps its first record, so the undo goes back to "first"
    // and not to "second". The hyperlink is added after the record was taken and still stays
    // through undo and redo: a step of this kind does not take hyperlinks back.
    ActionManager::addChangeTaskInfo(task);
    task->Name = QStringLiteral("second");
    ActionManager::addChangeTaskInfo(task);
    task->Name = QStringLiteral("third");
    task->Hyperlinks.autoAddHyperlink();
    auto *gone = new TLTaskInfo;
    gone->ID = 77;
    doc.appendTaskInfoList(gone);
    // The task was put into the list directly, so its row height is added by hand to keep one
    // height per task.
    doc.m_rowColumn->m_rowHeights.append(30);
    ActionManager::addChangeTaskInfo(gone);
    doc.removeTaskInfoByID(77);
    ActionManager::addUndoAction();
    doc.m_actionManager.undo(1);
    // A snapshot whose task is gone is passed over; the step still counts.
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("first"));
    QCOMPARE(doc.getTaskInfoAt(0)->Hyperlinks.count(), 1);
    doc.m_actionManager.redo();
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("third"));
    QCOMPARE(doc.getTaskInfoAt(0)->Hyperlinks.count(), 1);
}

// The same edits are committed under two names. Only the step named "Option" takes the working
// time and the calendars back; the "Modify" step restores just the task.
void TestUndoStack::optionStep_data()
{
    QTest::addColumn<int>("nameId");
    QTest::addColumn<bool>("restoresWorkingTime");
    QTest::newRow("Option") << 28 << true;
    QTest::newRow("Modify") << 3 << false;
}

void TestUndoStack::optionStep()
{
    QFETCH(int, nameId);
    QFETCH(bool, restoresWorkingTime);
    TLDocument doc;
    doc.addTaskInfo();
    ActionManager::preUndoAction(&doc, nameId, UndoKind::ChangedTasks);
    // This also records the working days, day times and calendars as they are now, with no
    // calendar exception, so it has to run before the first of the changes below.
    ActionManager::backAllTaskData();
    doc.m_workDays[5] = true;
    doc.m_autoPercent = true;
    // The new document has two day times. They are replaced by a single one from 3600 to 7200, so
    // the count tells the old state (2) from the new (1).
    doc.clearDayTimes();
    doc.m_dayTimes.append(new TLDayTime(3600, 7200));
    auto *exception = new TLCalendar;
    exception->CdExceptionName = QStringLiteral("Holiday");
    exception->m_dayTimes.append(new TLDayTime(100, 200));
    doc.m_calendars.append(exception);
    // The list was changed directly, so the document is told about it before anything relies on
    // the calendars.
    doc.calendarsChanged();
    doc.getTaskInfoAt(0)->Name = QStringLiteral("changed");
    ActionManager::addUndoAction();
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.getTaskInfoAt(0)->Name, QStringLiteral("Task Name1"));
    QCOMPARE(doc.m_workDays[5], !restoresWorkingTime);
    QCOMPARE(doc.m_autoPercent, !restoresWorkingTime);
    QCOMPARE(doc.m_dayTimes.size(), restoresWorkingTime ? 2 : 1);
    QCOMPARE(doc.m_calendars.size(), restoresWorkingTime ? 0 : 1);
    // Both cases end the same way: the "Option" step puts the new working time back, and in the
    // "Modify" case it was never taken away.
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_dayTimes.size(), 1);
    QCOMPARE(doc.m_dayTimes.at(0)->start, 3600u);
    QCOMPARE(doc.m_calendars.size(), 1);
    QCOMPARE(doc.m_calendars.at(0)->CdExceptionName, QStringLiteral("Holiday"));
    QCOMPARE(doc.m_calendars.at(0)->m_dayTimes.size(), 1);
}

// Three steps on two single values. The theme goes 2, 5, 6 and the baseline cost 10, 99.5, 1;
// undoing them shows which value each kind of step carries.
void TestUndoStack::themeAndBaseline()
{
    TLDocument doc;
    doc.m_themeIndex = 2;
    ActionManager::preUndoAction(&doc, 27, UndoKind::ThemeIndex);
    // The old theme has to be put into the pending step by hand, whereas the baseline cost is
    // taken by preUndoAction() itself, so it must still be the old one when that is called.
    ActionManager::s_undoAction->m_themeIndex = doc.m_themeIndex;
    doc.m_themeIndex = 5;
    ActionManager::addUndoAction();
    doc.m_baselineCost = 10.0;
    ActionManager::preUndoAction(&doc, 27, UndoKind::BaselineCost);
    doc.m_baselineCost = 99.5;
    ActionManager::addUndoAction();
    // Both bits: only the theme is exchanged.
    ActionManager::preUndoAction(&doc, 27, UndoKind::ThemeIndex | UndoKind::BaselineCost);
    ActionManager::s_undoAction->m_themeIndex = 5;
    doc.m_themeIndex = 6;
    doc.m_baselineCost = 1.0;
    ActionManager::addUndoAction();
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.m_themeIndex, 5);
    QCOMPARE(doc.m_baselineCost, 1.0);
    // The step with both bits left the baseline at 1. It is set by hand to 99.5, the value the
    // second step was committed with, before that step is undone.
    doc.m_baselineCost = 99.5;
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.m_baselineCost, 10.0);
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.m_themeIndex, 2);
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_themeIndex, 5);
}

// Covers order, visibility and width of the columns in one step. The unchanged count after the
// undo shows that the list is replaced and not added to.
void TestUndoStack::columns()
{
    TLDocument doc;
    doc.m_rowColumn->initColumnDataList();
    const int count = doc.m_rowColumn->m_colDataList.size();
    QVERIFY(count > 2);
    const QString firstKey = doc.m_rowColumn->m_colDataList.at(0)->Key;
    ActionManager::preUndoAction(&doc, 20, UndoKind::Columns);
    ActionManager::backupAllColData();
    doc.m_rowColumn->moveColumnDataList(0, 2);
    doc.m_rowColumn->m_colDataList.at(1)->IsHide = true;
    doc.m_rowColumn->m_colDataList.at(1)->Width = 77;
    ActionManager::addUndoAction();
    doc.m_actionManager.undo(1);
    QCOMPARE(doc.m_rowColumn->m_colDataList.size(), count);
    QCOMPARE(doc.m_rowColumn->m_colDataList.at(0)->Key, firstKey);
    doc.m_actionManager.redo();
    QCOMPARE(doc.m_rowColumn->m_colDataList.at(1)->Width, 77.0);
    QVERIFY(doc.m_rowColumn->m_colDataList.at(1)->IsHide);
}

// These four values belong to the task but are not shown by any edit, so a deleted task that came
// back without them would go unnoticed in the window.
void TestUndoStack::retainedValuesComeBack()
{
    TLDocument doc;
    doc.addTaskInfo();
    TLTaskInfo *task = doc.getTaskInfoAt(0);
    task->m_uid = 42;
    task->m_microWBS = QStringLiteral("1.2.3");
    task->m_predecessorUIDs << 7;
    task->m_assignResourceUID = QStringLiteral("5");
    ActionManager::preUndoAction(&doc, 6, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    doc.removeTaskByRow(0);
    ActionManager::addUndoAction();
    doc.m_actionManager.undo(1);
    // The deletion took the old object out of the list, so the pointer from before must not be
    // used again; the restored task is fetched afresh.
    task = doc.getTaskInfoAt(0);
    QVERIFY(task);
    QCOMPARE(task->m_uid, 42u);
    QCOMPARE(task->m_microWBS, QStringLiteral("1.2.3"));
    QCOMPARE(task->m_predecessorUIDs, QList<unsigned int>({ 7 }));
    QCOMPARE(task->m_assignResourceUID, QStringLiteral("5"));
}

void TestUndoStack::failedExchangeDropped()
{
    TLDocument doc;
    // The step is of the hyperlink kind but names no task, so undoing it has nothing to work on.
    // undo(2) first moves the plain step above it to the redo stack, then meets this one and drops
    // it.
    ActionManager::preUndoAction(&doc, 26, UndoKind::Hyperlinks);
    ActionManager::addUndoAction();
    commitStep(doc);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 2);
    doc.m_actionManager.undo(2);
    // The hyperlink step named no task: it is gone from both stacks.
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 0);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
}

// Runs 400 random edits, undoing and redoing each at once, then walks the whole history back and
// forward. states[i] is the document before step i, so undoing step i must give states[i].
void TestUndoStack::randomOutlineEdits()
{
    TLDocument doc;
    // The depth must exceed the number of edits, since a dropped step would break the match
    // between steps and states.
    TLDocument::s_config.m_undoLevel = 100000;
    for (int i = 0; i < 4; ++i)
        doc.addTaskInfo();
    // The seed is fixed, so every run makes the same edits and a failing step can be reproduced.
    QRandomGenerator random(20261212);
    QStringList states { fingerprint(doc) };
    for (int step = 0; step < 400; ++step) {
        const int rows = doc.visibleRowCount();
        // The row runs from -1 to the number of rows, so edits on rows just outside the list are
        // tried as well and must leave the document whole.
        const int row = int(random.bounded(rows + 1)) - (random.bounded(10) == 0 ? 1 : 0);
        const int op = int(random.bounded(10));
        static const int nameIds[] = { 4, 5, 5, 6, 7, 8, 10, 11, 14, 15 };
        // Indent, outdent, expand and collapse leave the set and order of tasks as they are, so
        // their steps need only the changed tasks. The other operations add, remove or move tasks
        // and use the kind for all tasks.
        const bool inPlace = op == 4 || op == 5 || op >= 8;
        ActionManager::preUndoAction(&doc, nameIds[op], inPlace ? UndoKind::ChangedTasks : UndoKind::AllTasks);
        ActionManager::backAllTaskData();
        switch (op) {
        case 0:
            doc.addTaskInfo();
            break;
        case 1:
            doc.insertTaskByRow(row);
            break;
        case 2:
            doc.insertSubTaskByRow(row);
            break;
        case 3:
            // Keeps deletions from emptying the document, which would leave the later operations
            // little to work on.
            if (rows > 2)
                doc.removeTaskByRow(row);
            break;
        case 4:
            doc.indentTaskByRow(row);
            break;
        case 5:
            doc.outdentTaskByRow(row);
            break;
        case 6:
            doc.moveUpByRow(row);
            break;
        case 7:
            doc.moveDownByRow(row);
            break;
        case 8:
            doc.expandTaskInfo(doc.getTaskInfoByRow(row));
            break;
        case 9:
            if (TLTaskInfo *task = doc.getTaskInfoByRow(row); task && task->isParent())
                doc.collapseTaskInfo(task);
            break;
        }
        if (step % 7 == 3 && doc.taskCount() > 2) {
            // Links come and go with the tasks they join.
            TLTaskInfo *a = doc.getTaskInfoAt(int(random.bounded(doc.taskCount())));
            TLTaskInfo *b = doc.getTaskInfoAt(int(random.bounded(doc.taskCount())));
            // No link is added from a task to itself or between two tasks already linked in either
            // direction. Both tasks are recorded before the change, since each holds one end of
            // the link.
            if (a != b && !a->Depends.contains(b->ID) && !b->Depends.contains(a->ID)) {
                ActionManager::addChangeTaskInfo(a);
                ActionManager::addChangeTaskInfo(b);
                a->Depends << b->ID;
                b->Predecessors << a->ID;
            }
        }
        const QString fault = outlineFault(doc);
        QVERIFY2(fault.isEmpty(),
            qPrintable(QStringLiteral("step %1 op %2 row %3: %4").arg(step).arg(op).arg(row).arg(fault)));
        const QString now = fingerprint(doc);
        // An edit that changed nothing is not committed; its pending step is replaced by the next
        // preUndoAction(). After the undo and redo the step is back on the stack, so steps and
        // states grow together.
        if (now != states.last()) {
            ActionManager::addUndoAction();
            doc.m_actionManager.undo(1);
            QVERIFY2(fingerprint(doc) == states.last(),
                qPrintable(QStringLiteral("immediate undo of step %1 op %2 row %3").arg(step).arg(op).arg(row)));
            doc.m_actionManager.redo();
            QVERIFY2(fingerprint(doc) == now, qPrintable(QStringLiteral("immediate redo of step %1").arg(step)));
            states.append(now);
        }
    }
    // Guards against a run in which most edits did nothing and the checks below would prove
    // little.
    QVERIFY(states.size() > 100);
    const int steps = doc.m_actionManager.m_undoStack.size();
    QCOMPARE(steps, states.size() - 1);
    for (int i = steps - 1; i >= 0; --i) {
        const QString name = doc.m_actionManager.undoActionNames().first();
        doc.m_actionManager.undo(1);
        const QString now = fingerprint(doc);
        // Finds the first character that differs and prints up to 600 characters around it from
        // both texts, since the whole texts are too long to compare by eye.
        if (now != states.at(i)) {
            int d = 0;
            while (d < now.size() && d < states.at(i).size() && now.at(d) == states.at(i).at(d))
                ++d;
            qWarning() << name;
            qWarning() << "now" << now.mid(qMax(0, d - 300), 600);
            qWarning() << "was" << states.at(i).mid(qMax(0, d - 300), 600);
        }
        QVERIFY2(now == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
    }
    for (int i = 1; i <= steps; ++i) {
        doc.m_actionManager.redo();
        QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
    }
}

// Add Task a third down a plan: the new row moves every bar below it, and the window lays
// them out again. Each step keeps the tasks its edit changed, not a record of every task,
// and the history's copy of a task below stays the one copy, taking its moved bar in place:
// each step once made a new copy of every task below the row (115 MiB a step at 100,000
// tasks). Undo and redo give every state back.
void TestUndoStack::insertStepsKeepWhatTheyChanged()
{
    TLDocument doc;
    TLProjectGenerator(7, 3000).generate(doc);
    ChainFixture::settleAsOpened(doc);
    ActionManager &actions = doc.m_actionManager;
    // The new row goes in a third of the way down, so about two thirds of the tasks lie below it
    // and have their bars moved.
    const int row = doc.visibleRowCount() / 3;
    // The last task is remembered by its ID, because each insertion shifts its position.
    const unsigned int lastId = doc.getTaskInfoAt(doc.taskCount() - 1)->ID;
    const TLTaskInfo *copyOfLast = nullptr;
    QStringList states { fingerprint(doc) };
    const int edits = 6;
    for (int i = 0; i < edits; ++i) {
        // The target alternates between two neighbouring rows, so the edits do not all hit the
        // same place.
        QVERIFY(TLTaskEdits::insertTask(&doc, row + i % 2) != 0);
        // As the window lays the bars after an edit, and sorts out the step when idle.
        doc.m_taskCollection->updateRageAndTaskPoint();
        actions.settleWhenIdle();
        states.append(fingerprint(doc));
        // The first edit counts what the plan left to count (its tasks' late dates), which its
        // step keeps; from there on, each step keeps what it changed.
        if (i == 0)
            copyOfLast = actions.m_taskShadow.entries().value(lastId).task.get();
        QVERIFY(copyOfLast);
        // The completed parts of the bars, whose kept times the new row shifted, are those
        // worked out afresh.
        for (const TLTaskInfo *task : doc.taskList()) {
            // The width is worked out on a clone, leaving the document's task as the edit left it.
            // The bytes are compared because QCOMPARE accepts doubles that are merely close, and
            // here the shifted value must be the very same one.
            std::unique_ptr<TLTaskInfo> afresh(TLTaskCopy::clone(*task));
            TLTaskInfo::updateOneTaskFirstWidth(&doc, afresh.get());
            QVERIFY(std::memcmp(&afresh->FirstWidth, &task->FirstWidth, sizeof(double)) == 0);
        }
    }
    QCOMPARE(actions.m_undoStack.size(), edits);
    // The pointer is compared, not the content: the same object after six edits shows that the
    // copy was updated in place and not made anew.
    QCOMPARE(actions.m_taskShadow.entries().value(lastId).task.get(), copyOfLast);
    // Starts at 1, because the first step also holds the late dates counted then. The others must
    // stay below 50 recorded tasks, however many lie below the new row. They must also no longer
    // be deferred, or the count would say nothing.
    for (int i = 1; i < edits; ++i) {
        const auto *step = dynamic_cast<const TaskAction *>(actions.m_undoStack.at(i));
        QVERIFY(step && !step->isDeferred());
        QVERIFY2(step->m_undoItemDatas.size() < 50, qPrintable(QString::number(step->m_undoItemDatas.size())));
    }
    // The second round matters because undo and redo exchange state with the step: a step damaged
    // by its first use would fail only when used again.
    for (int round = 0; round < 2; ++round) {
        for (int i = edits - 1; i >= 0; --i) {
            actions.undo();
            QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
            QCOMPARE(outlineFault(doc), QString());
        }
        for (int i = 1; i <= edits; ++i) {
            actions.redo();
            QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
        }
    }
    // A step after the undos and redos, undone and redone again.
    QVERIFY(TLTaskEdits::insertTask(&doc, 2) != 0);
    const QString after = fingerprint(doc);
    actions.undo();
    QVERIFY(fingerprint(doc) == states.last());
    actions.redo();
    QVERIFY(fingerprint(doc) == after);
}

// The history compares every task with its copy while idle in parts, edits made between
// them: an edit ends the pass, the next starts over, and the copies it leaves are what one
// whole comparison leaves. Undo and redo give every state back.
void TestUndoStack::historyComparedInParts()
{
    TLDocument doc;
    TLProjectGenerator(11, 6000).generate(doc);
    ChainFixture::settleAsOpened(doc);
    ActionManager &actions = doc.m_actionManager;
    // Demands that the history's copies equal the document: as many entries as tasks, the same
    // order, and for each task a copy equal in its bars and in everything else. The two
    // comparisons are needed together, as each covers only a part.
    const auto copiesAreTheTasks = [&doc, &actions] {
        const TaskShadow &shadow = actions.m_taskShadow;
        QCOMPARE(shadow.entries().size(), doc.taskCount());
        QCOMPARE(shadow.order().size(), doc.taskCount());
        for (int pos = 0; pos < doc.taskCount(); ++pos) {
            const TLTaskInfo *task = doc.getTaskInfoAt(pos);
            QCOMPARE(shadow.order().at(pos), task->ID);
            const TLTaskInfo *copy = shadow.entries().value(task->ID).task.get();
            QVERIFY(copy && TLTaskCopy::sameBars(*copy, *task) && TLTaskCopy::sameButBars(*copy, *task));
        }
    };
    // A value counted behind the pass, as the idle counts do, without a step.
    for (int parts = 0; !actions.settlePartWhenIdle(0);) {
        if (++parts == 2) {
            doc.getTaskInfoAt(0)->RemainingCost += 1;
            doc.touchTasks();
        }
    }
    QVERIFY(actions.shadowCurrent());
    copiesAreTheTasks();
    // A failed QCOMPARE inside the lambda leaves only the lambda, so the test has to ask whether
    // it failed and stop by itself.
    if (QTest::currentTestFailed())
        return;
    QStringList states { fingerprint(doc) };
    for (int edit = 0; edit < 4; ++edit) {
        int parts = 0;
        while (!actions.settlePartWhenIdle(0)) { // parts of 1,024 tasks
            QVERIFY(!actions.shadowCurrent());
            // The edit is made once, after the third part; the counter runs on after it, so the
            // pass that starts over is not disturbed again.
            if (++parts != 3)
                continue;
            // Behind the part compared and ahead of it, in turn.
            TLTaskInfo *task = doc.getTaskInfoAt(edit % 2 ? doc.taskCount() - 2 : 1);
            // Edits 0 and 1 set durations of 3.5 and 4.5, first on the second task and then on the
            // last but one. Edits 2 and 3 insert a row, first near the top and then near the end.
            if (edit < 2)
                QVERIFY(TLTaskEdits::setDuration(&doc, task, 3.5 + edit) != 0);
            else
                QVERIFY(TLTaskEdits::insertTask(&doc, edit % 2 ? doc.visibleRowCount() - 1 : 2) != 0);
            doc.m_taskCollection->updateRageAndTaskPoint();
            states.append(fingerprint(doc));
        }
        // With fewer than three parts no edit would have been made in the middle of a comparison,
        // and the test would prove nothing.
        QVERIFY(parts >= 3);
        QVERIFY(actions.shadowCurrent());
        copiesAreTheTasks();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(actions.m_undoStack.size(), 4);
    for (int i = 3; i >= 0; --i) {
        actions.undo();
        QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
    }
    for (int i = 1; i <= 4; ++i) {
        actions.redo();
        QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
    }
}

// Longer and longer durations of a chain's first task, each pushing every task after it, as
// a window makes them. A step keeps of a pushed task only the place it moved it from, a few
// bytes, not a copy of the task (1.2 KB a task a step: 7 GB for sixty steps at 100,000
// tasks); the history's copies stay one a task. Undo and redo give every state back.
void TestUndoStack::pushStepsKeepWhatTheyMoved()
{
    TLDocument doc;
    const int tasks = 400;
    ChainFixture::generate(doc, 42, tasks);
    ActionManager &actions = doc.m_actionManager;
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    // Both pointers stay usable through the loop, as changing a duration edits the tasks in place.
    const TLTaskInfo *last = doc.getTaskInfoAt(doc.taskCount() - 1);
    QStringList states { fingerprint(doc) };
    const int edits = 5;
    for (int i = 0; i < edits; ++i) {
        const unsigned int finishBefore = last->Finish;
        // The durations are 2, 3, 4, 5 and 6, each longer than the last. The check on the last
        // task's finish shows that the push really ran through to the end of the chain.
        QVERIFY(TLTaskEdits::setDuration(&doc, first, 2.0 + i) != 0);
        doc.m_taskCollection->updateRageAndTaskPoint();
        actions.settleWhenIdle();
        QVERIFY(last->Finish > finishBefore);
        states.append(fingerprint(doc));
    }
    QCOMPARE(actions.m_undoStack.size(), edits);
    qsizetype totalCopies = 0;
    for (int i = 0; i < edits; ++i) {
        const auto *step = dynamic_cast<const TaskAction *>(actions.m_undoStack.at(i));
        QVERIFY(step && !step->isDeferred());
        // Whole copies are for tasks an edit changed otherwise (none here: the edited task's
        // own duration and finish are part of its place).
        totalCopies += step->m_undoItemDatas.size();
        // At least 399 of the 400 tasks must be recorded as moves, and together they must take
        // less than 32 × 400 = 12,800 bytes. Over all five steps at most five whole copies are
        // allowed, one for each edit.
        QVERIFY2(step->moves().count() >= tasks - 1, qPrintable(QString::number(step->moves().count())));
        QVERIFY2(step->moves().bytes() < 32 * tasks, qPrintable(QString::number(step->moves().bytes())));
    }
    QVERIFY2(totalCopies <= edits, qPrintable(QString::number(totalCopies)));
    for (int round = 0; round < 2; ++round) {
        for (int i = edits - 1; i >= 0; --i) {
            actions.undo();
            QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
        }
        for (int i = 1; i <= edits; ++i) {
            actions.redo();
            QVERIFY2(fingerprint(doc) == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
        }
    }
}

// Six tasks, the third under the second: outdent it, delete the second, then outdent a
// top-level task, which changes nothing but is committed as the grid commits it. Undoing
// all of it gives the first document back, outline and all, and redo the last one.
void TestUndoStack::stepThatChangedNothingAfterDelete()
{
    // Rows count from 0, so row 2 is task 3, which becomes a child of task 2. Three commits
    // follow, of which the last changes nothing.
    TLDocument doc;
    TLDocument::s_config.m_undoLevel = 100;
    for (int i = 0; i < 6; ++i)
        doc.addTaskInfo();
    doc.indentTaskByRow(2);
    QCOMPARE(doc.getTaskInfoByRow(2)->Level, 2);
    const QString start = fingerprint(doc);
    const int before = doc.m_actionManager.m_undoStack.size();

    // This outdent makes task 3 a top-level task before its former parent is deleted, so undoing
    // the delete must not put it back under task 2; only undoing this step may.
    ActionManager::preUndoAction(&doc, 8, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    doc.outdentTaskByRow(2);
    ActionManager::addUndoAction();
    const QString outdented = fingerprint(doc);

    ActionManager::preUndoAction(&doc, 6, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    doc.removeTaskByRow(1);
    ActionManager::addUndoAction();
    const QString deleted = fingerprint(doc);

    ActionManager::preUndoAction(&doc, 8, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    doc.outdentTaskByRow(0);
    ActionManager::addUndoAction();
    // Outdenting a task that is already at the top level changes nothing, yet the step is
    // committed above.
    QCOMPARE(fingerprint(doc), deleted);

    // A single undo passes over the empty step and takes back the delete below it, so the user
    // does not see an undo that does nothing.
    doc.m_actionManager.undo(1);
    QCOMPARE(fingerprint(doc), outdented);
    QVERIFY2(outlineFault(doc).isEmpty(), qPrintable(outlineFault(doc)));
    doc.m_actionManager.undo(1);
    QVERIFY2(outlineFault(doc).isEmpty(), qPrintable(outlineFault(doc)));
    QCOMPARE(fingerprint(doc), start);
    // The empty step left no trace: two steps to redo, the stack as it was.
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), before);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 2);
    // Nothing is left to undo, so the call must leave both the document and the steps to redo as
    // they are.
    doc.m_actionManager.undo(1);
    QCOMPARE(fingerprint(doc), start);
    doc.m_actionManager.redo();
    QCOMPARE(fingerprint(doc), outdented);
    doc.m_actionManager.redo();
    QCOMPARE(fingerprint(doc), deleted);
    QVERIFY2(outlineFault(doc).isEmpty(), qPrintable(outlineFault(doc)));
}

// Outline edits at random, committed as the grid and the menus commit them: indent and
// outdent always (also where they change nothing), the others when they changed the
// list. Nothing is undone in between, so the steps settle only as the document moves
// on. Then everything is undone, redone and undone again, each step compared with the
// whole document it must give back.
void TestUndoStack::randomOutlineEditsWithEmptySteps()
{
    // Each seed gives its own fixed series of edits on a fresh document, so the message with seed
    // and step is enough to find a failure again.
    for (const quint32 seed : { 58u, 20261213u, 7u }) {
        TLDocument doc;
        TLDocument::s_config.m_undoLevel = 100000;
        for (int i = 0; i < 6; ++i)
            doc.addTaskInfo();
        QRandomGenerator random(seed);
        QStringList states { fingerprint(doc) };
        for (int step = 0; step < 300; ++step) {
            const int rows = doc.visibleRowCount();
            // The row stays inside the list here. The bound is at least 1 even when no row is
            // visible, as a bound of 0 gives no range to draw from.
            const int row = int(random.bounded(qMax(rows, 1)));
            const int op = int(random.bounded(7));
            static const int nameIds[] = { 7, 8, 6, 5, 10, 11, 4 };
            // Operations 0 and 1 are indent and outdent. They are committed even when they changed
            // nothing, which puts empty steps between the real ones.
            const bool inPlace = op <= 1;
            ActionManager::preUndoAction(&doc, nameIds[op], inPlace ? UndoKind::ChangedTasks : UndoKind::AllTasks);
            ActionManager::backAllTaskData();
            switch (op) {
            case 0:
                doc.indentTaskByRow(row);
                break;
            case 1:
                doc.outdentTaskByRow(row);
                break;
            case 2:
                if (rows > 2)
                    doc.removeTaskByRow(row);
                break;
            case 3:
                doc.insertTaskByRow(row);
                break;
            case 4:
                doc.moveUpByRow(row);
                break;
            case 5:
                doc.moveDownByRow(row);
                break;
            case 6:
                doc.addTaskInfo();
                break;
            }
            const QString fault = outlineFault(doc);
            QVERIFY2(fault.isEmpty(),
                qPrintable(QStringLiteral("seed %1 step %2 op %3: %4").arg(seed).arg(step).arg(op).arg(fault)));
            const QString now = fingerprint(doc);
            // A state is added only for a real change, while an indent or outdent is committed
            // either way. The history may therefore hold more commits than there are states, and
            // the undos below must still go back one state at a time. Other edits without effect
            // have their pending step thrown away.
            if (inPlace || now != states.last())
                ActionManager::addUndoAction();
            else
                ActionManager::clearUndoAction();
            if (now != states.last())
                states.append(now);
        }
        QVERIFY(states.size() > 50);
        for (int round = 0; round < 2; ++round) {
            // The last state is the present one, so the first undo leads to the one before it, at
            // size - 2. Each undo must reach the next state however many empty steps lie between.
            for (int i = states.size() - 2; i >= 0; --i) {
                doc.m_actionManager.undo(1);
                const QString fault = outlineFault(doc);
                QVERIFY2(
                    fault.isEmpty(), qPrintable(QStringLiteral("seed %1 undo to %2: %3").arg(seed).arg(i).arg(fault)));
                QVERIFY2(fingerprint(doc) == states.at(i),
                    qPrintable(QStringLiteral("seed %1 round %2: undo back to state %3").arg(seed).arg(round).arg(i)));
            }
            // Only the steps that changed something were kept.
            QVERIFY(doc.m_actionManager.m_undoStack.isEmpty());
            // There is one step fewer than there are states, since the first state was not made by
            // a step.
            QCOMPARE(doc.m_actionManager.m_redoStack.size(), states.size() - 1);
            for (int i = 1; i < states.size(); ++i) {
                doc.m_actionManager.redo();
                QVERIFY2(fingerprint(doc) == states.at(i),
                    qPrintable(QStringLiteral("seed %1 round %2: redo to state %3").arg(seed).arg(round).arg(i)));
            }
        }
    }
}

// The pending step is static and belongs to a document, so it must go when that document is
// destroyed. The commit afterwards then finds nothing pending and does not touch the deleted
// document.
void TestUndoStack::pendingStepOfClosedDocument()
{
    auto *doc = new TLDocument;
    ActionManager::preUndoAction(doc, 4, UndoKind::AllTasks);
    delete doc;
    QVERIFY(!ActionManager::s_undoAction);
    ActionManager::addUndoAction();
}

void TestUndoStack::resourceSteps_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("expected");
    // With 8 hours a day, Alice works 16 hours on task 2 and 24 on task 3. Raising her rate from
    // 10 to 20 gives 16 × 20 + 2 = 322 and 24 × 20 + 2 = 482, the 2 being her cost per use.
    QTest::newRow("rate of one resource") << 0 << "a: 322 b: 482";
    // Bob turns from material into work, so on task 2 he costs 16 × 3 = 48 instead of 3. Without
    // him the task still costs Alice's 16 × 10 + 2 = 162, and task 3, which he is not on, stays at
    // 24 × 10 + 2 = 242.
    QTest::newRow("type of one resource") << 1 << "a: 162 b: 242";
    QTest::newRow("rename in the sheet's cell") << 2 << "a: Alicia; Bob b: Alicia";
    QTest::newRow("add a resource") << 3 << "rows: 4";
    QTest::newRow("delete with its assignments") << 4 << "a: Bob b: ";
    QTest::newRow("rename across tasks") << 5 << "a: Alicia; Bob b: Alicia";
    QTest::newRow("one task's assignments") << 6 << "d: Alice";
    QTest::newRow("group of the sheet") << 7 << "group: Site";
}

// Makes one edit for each data row, checks its effect first, and then undoes and redoes the step
// twice, comparing tasks and sheet in full each time.
void TestUndoStack::resourceSteps()
{
    QFETCH(int, edit);
    QFETCH(QString, expected);
    TLDocument doc;
    buildResources(doc);
    ResourceInfoData *sheet = doc.m_resourceInfo;
    ResourceInfo *alice = sheet->getResourceInfoByName(QStringLiteral("Alice"));
    ResourceInfo *bob = sheet->getResourceInfoByName(QStringLiteral("Bob"));
    TLTaskInfo *a = doc.getTaskInfoByID(2);
    TLTaskInfo *b = doc.getTaskInfoByID(3);
    TLTaskInfo *d = doc.getTaskInfoByID(4);
    // Alice's 16 hours at 10 plus 2 for her use make 162, and one unit of Bob's material adds 3.
    QCOMPARE(a->Cost, 162.0 + 3.0);
    const QString before = fullState(doc);
    QString seen;
    switch (edit) {
    case 0:
        ActionManager::preUndoAction(&doc, 25, UndoKind::DocResource);
        ActionManager::addDocResource(alice);
        // The new rate is written to the row first; changeAllTaskSameNameResource() then carries
        // it into the assignments of that name and their tasks' costs.
        alice->Cost = 20;
        alice->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeCost);
        seen = QStringLiteral("a: %1 b: %2").arg(a->Cost - 3.0).arg(b->Cost);
        break;
    case 1:
        ActionManager::preUndoAction(&doc, 25, UndoKind::DocResource);
        ActionManager::addDocResource(bob);
        bob->Type = 0;
        bob->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeType);
        seen = QStringLiteral("a: %1 b: %2").arg(a->Cost - 48.0).arg(b->Cost);
        break;
    case 2:
    case 5:
        // The two renames make the same edit and differ in the kind of step, which decides what an
        // undo brings back. Both records are taken in either case.
        ActionManager::preUndoAction(
            &doc, edit == 2 ? 25 : 24, edit == 2 ? UndoKind::DocResource : UndoKind::ResourceName);
        ActionManager::addDocResource(alice);
        ActionManager::addEditTaskResourceName(alice);
        // The assignments are renamed while the row still has its old name, which is what they are
        // found by; only then does the row change.
        doc.replaceTaskResourceName(alice->Name, QStringLiteral("Alicia"));
        alice->Name = QStringLiteral("Alicia");
        seen = QStringLiteral("a: %1 b: %2").arg(a->Resources, b->Resources);
        break;
    case 3: {
        ActionManager::preUndoAction(&doc, 25, UndoKind::AllDocResources);
        ActionManager::backupAllDocResources();
        auto *row = new ResourceInfo;
        row->Name = QStringLiteral("resource4");
        row->ID = 4;
        sheet->m_resources.append(row);
        seen = QStringLiteral("rows: %1").arg(sheet->m_resources.size());
        break;
    }
    case 4:
        ActionManager::preUndoAction(&doc, 25, UndoKind::AllDocResources);
        ActionManager::backupAllDocResources();
        // The row is deleted here, so "alice" must not be used after this. Task 3 had no other
        // resource and must end with no cost.
        deleteResource(doc, QStringLiteral("Alice"));
        seen = QStringLiteral("a: %1 b: %2").arg(a->Resources, b->Resources);
        QCOMPARE(b->Cost, 0.0);
        break;
    case 6:
        ActionManager::preUndoAction(&doc, 24, UndoKind::TaskResources);
        ActionManager::addTaskAllResources(d);
        // Task 4 starts with Bob only. Alice is added before he is removed, so she is then the
        // first in the list. Her share is written directly, and updateCostAndWork() brings the
        // task's totals into line with it.
        d->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
        d->addOrDelResourceByName(&doc, QStringLiteral("Bob"), false);
        d->ResourceList.first()->Percent = 0.5;
        d->updateCostAndWork(&doc);
        seen = QStringLiteral("d: %1").arg(d->Resources);
        break;
    case 7:
        ActionManager::preUndoAction(&doc, 24, UndoKind::AllDocResources);
        ActionManager::backupAllDocResources();
        for (ResourceInfo *row : sheet->m_resources)
            row->Group = QStringLiteral("Site");
        seen = QStringLiteral("group: %1").arg(alice->Group);
        break;
    }
    QCOMPARE(seen, expected);
    ActionManager::addUndoAction();
    const QString after = fullState(doc);
    // An edit without effect would make the comparisons after undo and redo pass for no reason.
    QVERIFY(after != before);
    for (int round = 0; round < 2; ++round) {
        doc.m_actionManager.undo(1);
        QCOMPARE(fullState(doc), before);
        doc.m_actionManager.redo();
        QCOMPARE(fullState(doc), after);
    }
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 1);
}

void TestUndoStack::resourceStepsWithoutTarget()
{
    TLDocument doc;
    buildResources(doc);
    // The row of a one-resource step is gone by the time of the undo: the step is dropped.
    ActionManager::preUndoAction(&doc, 25, UndoKind::DocResource);
    ActionManager::addDocResource(doc.m_resourceInfo->getResourceInfoByName(QStringLiteral("Carol")));
    ActionManager::addUndoAction();
    // A task step whose task is gone likewise.
    ActionManager::preUndoAction(&doc, 24, UndoKind::TaskResources);
    ActionManager::addTaskAllResources(doc.getTaskInfoByID(4));
    ActionManager::addUndoAction();
    // A whole-sheet step that never took the sheet must not empty it.
    ActionManager::preUndoAction(&doc, 25, UndoKind::AllDocResources);
    ActionManager::addUndoAction();
    // The row and the task are removed outside any step, so the history does not know that the
    // targets of the first two steps are gone.
    doc.m_resourceInfo->deleteResourceByName(QStringLiteral("Carol"));
    doc.removeTaskInfoByID(4);
    const QString state = resourceState(doc);
    // The undo meets the newest step first. The whole-sheet step without a backup changes nothing
    // and moves to the redo stack, while the other two find no target and are dropped. That leaves
    // one step to redo, none to undo, and the two rows Alice and Bob.
    doc.m_actionManager.undo(3);
    QCOMPARE(resourceState(doc), state);
    QCOMPARE(doc.m_resourceInfo->m_resources.size(), 2);
    QCOMPARE(doc.m_actionManager.m_redoStack.size(), 1);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 0);
}

void TestUndoStack::sheetSnapshotMatchesRowByRow()
{
    // The backup of the whole sheet must find the same assignments for each row as a search for
    // that row alone, also where name and ID disagree about which row an assignment belongs to.
    TLDocument doc;
    buildResources(doc);
    // Awkward ties: an assignment naming one row and carrying another's ID, a row
    // repeating an ID, an empty name, and a task holding one resource twice.
    TLTaskInfo *d = doc.getTaskInfoByID(4);
    // Task 4's assignment keeps the name Bob but now carries Carol's ID, so it can be matched to
    // either row. Carol is then assigned to the same task under her own name.
    d->ResourceList.first()->ID = 3;
    d->addOrDelResourceByName(&doc, QStringLiteral("Carol"), true);
    // This row repeats Bob's ID and has no name, so it can be matched by ID alone or by an empty
    // name.
    auto *twin = new ResourceInfo;
    twin->ID = 2;
    doc.m_resourceInfo->m_resources.append(twin);
    auto *again = new Resource(*doc.getTaskInfoByID(2)->ResourceList.first());
    doc.getTaskInfoByID(2)->ResourceList.append(again);
    // The action is used directly instead of through the stack, because only its backup is of
    // interest here.
    TaskAction action(&doc, QStringLiteral("Document Resource"), UndoKind::AllDocResources);
    action.backupAllDocResources();
    // Writes a row's assignments as text in the order they were stored, so the comparison covers
    // their order too.
    auto describe = [](const UndoDocResourceItem *item) {
        QStringList pairs;
        for (const UndoDocResourceItem::TaskResources *pair : item->m_taskResources) {
            QStringList names;
            for (const Resource *a : pair->second)
                names << QStringLiteral("%1/%2").arg(a->ID).arg(a->Name);
            pairs << QStringLiteral("%1:%2").arg(pair->first).arg(names.join(QLatin1Char(',')));
        }
        return pairs.join(QLatin1Char(' '));
    };
    QCOMPARE(action.m_undoDocResources.size(), 4);
    int pairs = 0;
    for (int i = 0; i < 4; ++i) {
        UndoDocResourceItem single(*doc.m_resourceInfo->m_resources.at(i));
        action.getAllContainResrourceTask(&single, doc.m_resourceInfo->m_resources.at(i));
        QCOMPARE(describe(action.m_undoDocResources.at(i)), describe(&single));
        pairs += single.m_taskResources.size();
    }
    // The fixed total makes sure the rows really have assignments, as two empty results would also
    // compare equal.
    QCOMPARE(pairs, 8);
}

// Mixes edits of the sheet and of assignments with adding and deleting tasks, so that steps of
// different kinds lie on top of each other. As in the outline test, states[i] is the document
// before step i.
void TestUndoStack::randomResourceEdits()
{
    TLDocument doc;
    TLDocument::s_config.m_undoLevel = 100000;
    buildResources(doc);
    QRandomGenerator random(20261213);
    auto state = [&doc] { return fullState(doc); };
    QStringList states { state() };
    // Starts above the sheet's IDs 1 to 3 and counts up for both IDs and names, so no new row or
    // name clashes with an earlier one.
    int nextId = 10;
    for (int step = 0; step < 300; ++step) {
        ResourceInfoData *sheet = doc.m_resourceInfo;
        const int rows = sheet->m_resources.size();
        ResourceInfo *row = rows > 0 ? sheet->m_resources.at(int(random.bounded(rows))) : nullptr;
        TLTaskInfo *task = doc.getTaskInfoAt(int(random.bounded(doc.taskCount())));
        const int op = int(random.bounded(7));
        switch (op) {
        case 0: {
            ActionManager::preUndoAction(&doc, 25, UndoKind::AllDocResources);
            ActionManager::backupAllDocResources();
            auto *added = new ResourceInfo;
            added->ID = nextId;
            added->Name = QStringLiteral("R%1").arg(nextId++);
            added->Type = int(random.bounded(2));
            added->Cost = random.bounded(20);
            sheet->m_resources.append(added);
            break;
        }
        case 1:
            // The sheet can run empty after enough deletions. This "continue" moves on to the next
            // round of the loop, before any step has been prepared.
            if (!row)
                continue;
            ActionManager::preUndoAction(&doc, 25, UndoKind::AllDocResources);
            ActionManager::backupAllDocResources();
            deleteResource(doc, row->Name);
            break;
        case 2:
            if (!row)
                continue;
            ActionManager::preUndoAction(&doc, 25, UndoKind::DocResource);
            ActionManager::addDocResource(row);
            row->Cost = random.bounded(30);
            row->changeAllTaskSameNameResource(&doc, ResourceInfo::ChangeCost);
            break;
        case 3: {
            if (!row)
                continue;
            ActionManager::preUndoAction(&doc, 24, UndoKind::ResourceName);
            ActionManager::addEditTaskResourceName(row);
            const QString name = QStringLiteral("N%1").arg(nextId++);
            // Here too the assignments are renamed by the row's old name before the row itself
            // changes.
            doc.replaceTaskResourceName(row->Name, name);
            row->Name = name;
            break;
        }
        case 4:
            if (!row || task->isParent())
                continue;
            ActionManager::preUndoAction(&doc, 24, UndoKind::TaskResources);
            ActionManager::addTaskAllResources(task);
            // Turns the assignment over: a resource the task already has is removed, one it lacks
            // is added. Summary tasks are left out above.
            task->addOrDelResourceByName(&doc, row->Name, !task->getResourceByName(row->Name));
            break;
        case 5:
            ActionManager::preUndoAction(&doc, 4, UndoKind::AllTasks);
            ActionManager::backAllTaskData();
            doc.addTaskInfo();
            break;
        case 6:
            // Only top-level tasks without children are deleted, and only while at least three
            // tasks exist, so the document never runs out of tasks to pick from.
            if (doc.taskCount() < 3 || task->isParent() || task->ParentID != 0)
                continue;
            ActionManager::preUndoAction(&doc, 6, UndoKind::AllTasks);
            ActionManager::backAllTaskData();
            doc.removeTaskInfoByID(task->ID);
            break;
        }
        const QString now = state();
        // An edit can leave everything as it was, for instance when the random rate equals the old
        // one. Its step stays uncommitted and is replaced by the next one prepared.
        if (now == states.last())
            continue;
        ActionManager::addUndoAction();
        doc.m_actionManager.undo(1);
        QVERIFY2(
            state() == states.last(), qPrintable(QStringLiteral("immediate undo of step %1 op %2").arg(step).arg(op)));
        doc.m_actionManager.redo();
        QVERIFY2(state() == now, qPrintable(QStringLiteral("immediate redo of step %1 op %2").arg(step).arg(op)));
        states.append(now);
    }
    QVERIFY(states.size() > 100);
    const int steps = doc.m_actionManager.m_undoStack.size();
    // One step for each change, with no step dropped on the way: the walk below relies on this
    // when it matches step i with states[i].
    QCOMPARE(steps, states.size() - 1);
    for (int i = steps - 1; i >= 0; --i) {
        doc.m_actionManager.undo(1);
        QVERIFY2(state() == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
    }
    for (int i = 1; i <= steps; ++i) {
        doc.m_actionManager.redo();
        QVERIFY2(state() == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
    }
}

QTEST_MAIN(TestUndoStack)
#include "tst_undostack.moc"
