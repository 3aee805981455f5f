/*
 * Checks which links between tasks a plan accepts, which ones outline edits must drop, and how a
 * damaged plan is repaired. Each test builds a small plan in a fresh document with the fixture's
 * addTask and link, where link joins two tasks without asking the rules, so that forbidden links
 * can be set up too. The rules are then run on the task collection directly, or through the
 * indent, outdent, cut and paste edits, which also leave undo steps. A link lives at both ends, in
 * the predecessor's Depends and the successor's Predecessors, and a summary counts together with
 * the tasks under it, so a loop may close through the outline.
 */
#include "schedulefixture.h"
#include "testsupport/tleditcheck.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"

#include <QtTest>

#include <functional>

using namespace ScheduleFixture;

namespace {
using Plan = std::function<void(TLDocument &doc)>;
using Edit = std::function<unsigned int(TLDocument &doc)>;

// Every link as "pred>succ" by the tasks' names less "Task ", in list order: a pasted task
// takes a new id but keeps its name. A link held on one end only shows with a "?".
QString linksOf(const TLDocument &doc)
{
    // An id with no task behind it prints as "#7" for id 7, so a dangling link shows up in the
    // comparison instead of crashing the test.
    const auto name = [&doc](unsigned int id) {
        const TLTaskInfo *t = doc.getTaskInfoByID(id);
        return t ? t->Name.mid(5) : QStringLiteral("#%1").arg(id);
    };
    QStringList links;
    for (const TLTaskInfo *t : doc.taskList()) {
        // This pass lists every link found in a Depends list, marking it "2>3?" when task 3 does
        // not name task 2 as a predecessor.
        for (unsigned int id : t->Depends) {
            const TLTaskInfo *succ = doc.getTaskInfoByID(id);
            const bool both = succ && succ->Predecessors.contains(t->ID);
            links << name(t->ID) + QLatin1Char('>') + name(id) + (both ? QString() : QStringLiteral("?"));
        }
        // This pass adds only links missing from the predecessor's Depends, so a link held at both
        // ends is listed once. If task 4 names 5 as predecessor but 5 does not name 4, the result
        // is "?5>4".
        for (unsigned int id : t->Predecessors) {
            const TLTaskInfo *pred = doc.getTaskInfoByID(id);
            if (!pred || !pred->Depends.contains(t->ID))
                links << QStringLiteral("?") + name(id) + QLatin1Char('>') + name(t->ID);
        }
    }
    return links.join(QLatin1Char(' '));
}
} // namespace

// QTest::addColumn and QFETCH need both function types known to the meta-type system. The macro
// has to stand at global scope, outside the unnamed namespace, and ahead of the first use of the
// types as columns.
Q_DECLARE_METATYPE(Plan)
Q_DECLARE_METATYPE(Edit)

// Which links may be added, which are dropped, and the repair of damaged outlines and links.
class TestLinkRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once, before the first test.
    void initTestCase()
    {
        fillVocabulary();
        TLEditCheck::fillStepNames();
    }
    void refused_data();
    void refused();
    void keepsRowOrder();
    void unfinishedPredecessorResetsProgress_data();
    void unfinishedPredecessorResetsProgress();
    void reachesThroughOutline();
    void newSummaryDropsLinks();
    void outlineEditsDropOnlyLinksClosingALoop_data();
    void outlineEditsDropOnlyLinksClosingALoop();
    void pasteUnderNestedSummariesDropsOneLink();
    // QtTest runs this after every test function and every data row. The call names no document,
    // so steps recorded by one row would otherwise still be there when the next row counts its
    // own.
    void cleanup() { ActionManager::clearUndoAction(); }
    void lag_data();
    void lag();
    void repairDamaged_data();
    void repairDamaged();
    void repairLeavesSoundPlans();

private:
    // S (1) holds A (2); B (3), C (4) and D (5) stand alone; A -> B -> C.
    static void plan(TLDocument &doc)
    {
        addTask(doc, 1, day(8), day(10));
        TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
        TLTaskInfo *b = addTask(doc, 3, day(10), day(12));
        TLTaskInfo *c = addTask(doc, 4, day(12), day(16));
        addTask(doc, 5, day(16), day(18));
        link(a, b);
        link(b, c);
        doc.m_taskCollection->updateRageAndTaskPoint();
    }
};

void TestLinkRules::refused_data()
{
    QTest::addColumn<unsigned int>("pred");
    QTest::addColumn<unsigned int>("succ");
    QTest::addColumn<bool>("added");
    // The ids are those of plan(): 1 is the summary S, 2 is A under it, 3 is B, 4 is C and 5 is D.
    QTest::newRow("to itself") << 3u << 3u << false;
    QTest::newRow("twice") << 2u << 3u << false;
    QTest::newRow("summary to its sub-task") << 1u << 2u << false;
    QTest::newRow("sub-task to its summary") << 2u << 1u << false;
    // A -> B -> C exists, so C -> A would give 2 > 3 > 4 > 2.
    QTest::newRow("closing the loop") << 4u << 2u << false;
    // C is not linked to A here, but S holds A: 4 > 1 leads into 2, and 2 > 3 > 4 leads back.
    QTest::newRow("into the loop's summary") << 4u << 1u << false;
    QTest::newRow("back from the middle") << 3u << 2u << false;
    QTest::newRow("forward") << 4u << 5u << true;
    // A second way from A to C beside A -> B -> C is allowed, since both run forward and neither
    // returns to A.
    QTest::newRow("skipping ahead") << 2u << 4u << true;
    QTest::newRow("summary to an outside task") << 1u << 5u << true;
}

void TestLinkRules::refused()
{
    QFETCH(unsigned int, pred);
    QFETCH(unsigned int, succ);
    QFETCH(bool, added);
    TLDocument doc;
    plan(doc);
    TLTaskInfo *p = doc.getTaskInfoByID(pred);
    TLTaskInfo *s = doc.getTaskInfoByID(succ);
    // Both lists are copied before the call, so that a refusal can be shown to leave either end as
    // it was. For "twice" this also proves that no duplicate id is added.
    const QList<unsigned int> depends = p->Depends;
    const QList<unsigned int> predecessors = s->Predecessors;
    QCOMPARE(doc.m_taskCollection->taskDependTask(p, s), added);
    if (added) {
        QVERIFY(p->Depends.contains(succ));
        QVERIFY(s->Predecessors.contains(pred));
    } else {
        QCOMPARE(p->Depends, depends);
        QCOMPARE(s->Predecessors, predecessors);
    }
    // A missing task is refused with false, whatever the data row.
    QVERIFY(!doc.m_taskCollection->taskDependTask(nullptr, s));
}

void TestLinkRules::keepsRowOrder()
{
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *upper = addTask(doc, 2, day(9), day(10));
    TLTaskInfo *middle = addTask(doc, 3, day(9), day(10));
    TLTaskInfo *lower = addTask(doc, 4, day(9), day(10));
    doc.m_taskCollection->updateRageAndTaskPoint();
    // The links are made in the order 3, 4, 2, yet Depends must read 2, 3, 4: a new link is put in
    // by the row of its task, not at the end.
    QVERIFY(doc.m_taskCollection->taskDependTask(p, middle));
    QVERIFY(doc.m_taskCollection->taskDependTask(p, lower));
    QVERIFY(doc.m_taskCollection->taskDependTask(p, upper));
    QCOMPARE(p->Depends, QList<unsigned int>({ 2, 3, 4 }));
    TLTaskInfo *q = addTask(doc, 5, day(8), day(9));
    // Run again because q was added after the first call, and its row decides where it goes among
    // the predecessors of middle.
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(doc.m_taskCollection->taskDependTask(q, middle));
    QCOMPARE(middle->Predecessors, QList<unsigned int>({ 1, 5 }));
}

void TestLinkRules::unfinishedPredecessorResetsProgress_data()
{
    QTest::addColumn<double>("predPercent");
    QTest::addColumn<double>("succPercent");
    QTest::newRow("predecessor half done") << 0.5 << 0.0;
    QTest::newRow("predecessor complete") << 1.0 << 0.25;
}

void TestLinkRules::unfinishedPredecessorResetsProgress()
{
    QFETCH(double, predPercent);
    QFETCH(double, succPercent);
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *other = addTask(doc, 2, day(9), day(10));
    TLTaskInfo *s = addTask(doc, 3, day(9), day(10));
    // This link exists before the rule is tried, so other shows whether the reset reaches
    // successors p already had, and not just the new one.
    link(p, other);
    p->Percent = predPercent;
    other->Percent = 0.25;
    s->Percent = 0.25;
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(doc.m_taskCollection->taskDependTask(p, s));
    QCOMPARE(s->Percent, succPercent);
    // With p at 0.5 both successors fall from 0.25 to 0, and with p at 1.0 both keep 0.25.
    QCOMPARE(other->Percent, succPercent);
}

void TestLinkRules::reachesThroughOutline()
{
    TLDocument doc;
    plan(doc);
    TLTaskCollection *c = doc.m_taskCollection;
    TLTaskInfo *s = doc.getTaskInfoByID(1);
    TLTaskInfo *a = doc.getTaskInfoByID(2);
    TLTaskInfo *cc = doc.getTaskInfoByID(4);
    // The first argument is the task looked for and the second is where the search starts: C is
    // found from A through B, but A is not found from C.
    QVERIFY(c->taskEqualDependTask(cc, a));
    QVERIFY(!c->taskEqualDependTask(a, cc));
    QVERIFY(!c->taskEqualDependTask(s, cc));
    // A link into a summary reaches the tasks under it.
    TLTaskInfo *d = doc.getTaskInfoByID(5);
    // D -> S is the only link out of D, so A can be reached from D only by going down from S to
    // its sub-task.
    link(d, s);
    QVERIFY(c->taskEqualDependTask(a, d));
    QVERIFY(!c->taskEqualDependTask(nullptr, d));
}

void TestLinkRules::newSummaryDropsLinks()
{
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *d = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *x = addTask(doc, 3, day(10), day(12));
    TLTaskInfo *y = addTask(doc, 4, day(6), day(8));
    TLTaskInfo *keep = addTask(doc, 5, day(12), day(14));
    // d -> x -> s (downstream of d into the new summary), s -> y -> d (upstream).
    link(d, x);
    link(x, s);
    link(s, y);
    link(y, d);
    link(x, keep);
    // Only links of s itself may go. The loops d > x > s and s > y > d both close through d being
    // under s, and losing x > s and s > y breaks them, so d's own links and x > keep stay.
    doc.m_taskCollection->deleteDependOrDependOnID(s);
    QVERIFY(!linked(x, s));
    QVERIFY(!linked(s, y));
    QVERIFY(linked(d, x));
    QVERIFY(linked(y, d));
    QVERIFY(linked(x, keep));
}

void TestLinkRules::outlineEditsDropOnlyLinksClosingALoop_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("links");
    // Builds tasks 1, 2, 3 and so on, one per row, each a day after the one before. The list gives
    // the parent ids, with 0 for the top level: { 0, 1, 1, 0 } is task 1 holding 2 and 3, then
    // task 4.
    const auto tasks = [](TLDocument &doc, const QList<unsigned int> &parents) {
        for (int i = 0; i < parents.size(); ++i)
            addTask(doc, unsigned(i + 1), day(8 + i), day(9 + i), parents.at(i));
    };
    const auto links = [](TLDocument &doc, const QList<QPair<unsigned int, unsigned int>> &pairs) {
        for (const auto &p : pairs)
            link(doc.getTaskInfoByID(p.first), doc.getTaskInfoByID(p.second));
    };
    // Rows count from 0, so indent(1) acts on task 2. The lambda is wrapped in Edit because a data
    // row accepts only the exact type of its column.
    const auto indent = [](int row) { return Edit([row](TLDocument &d) { return TLTaskEdits::indent(&d, { row }); }); };
    const auto outdent
        = [](int row) { return Edit([row](TLDocument &d) { return TLTaskEdits::outdent(&d, { row }); }); };
    // The last row cut, and pasted at `row`.
    const auto moveLastTo = [](int row) {
        return Edit([row](TLDocument &d) {
            if (TLTaskEdits::cut(&d, { d.visibleRowCount() - 1 }) == TLChange::None)
                return 0u;
            return TLTaskEdits::paste(&d, row, 0, d.m_clipboard.m_topTaskIDs);
        });
    };

    // Links that close no loop stay.
    QTest::newRow("indent: both linked to one successor") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0 });
        links(doc, { { 1, 3 }, { 2, 3 } });
    }) << indent(1) << "1>3 2>3";
    QTest::newRow("indent: both after one predecessor") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0 });
        links(doc, { { 1, 2 }, { 1, 3 } });
    }) << indent(2) << "1>2 1>3";
    // 2 > 3 > 4 and 1 > 4 meet at task 4, but nothing leads from 4 back to 1 or 2, so being
    // downstream is no reason to drop a link.
    QTest::newRow("indent: the summary's successor downstream of the sub-task") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0, 0 });
        links(doc, { { 1, 4 }, { 2, 3 }, { 3, 4 } });
    }) << indent(1) << "1>4 2>3 3>4";
    QTest::newRow("outdent: both linked to one successor") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 1, 1, 0 });
        links(doc, { { 2, 4 }, { 3, 4 } });
    }) << outdent(1) << "2>4 3>4";
    QTest::newRow("paste: the summary and the pasted task after one predecessor") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 1, 0, 0 });
        links(doc, { { 3, 1 }, { 3, 4 } });
    }) << moveLastTo(1) << "3>1 3>4";

    // Links that would close a loop go, and only they.
    QTest::newRow("indent: the summary linked to its sub-task") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0 });
        links(doc, { { 1, 2 }, { 2, 3 } });
    }) << indent(1) << "2>3";
    // With 2 under 1, the path 2 > 3 > 1 comes back to 2, so 3 > 1 goes. Task 4 cannot be reached
    // from 2, so 4 > 1 stays although it enters the same summary.
    QTest::newRow("indent: into the summary from downstream") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0, 0 });
        links(doc, { { 2, 3 }, { 3, 1 }, { 4, 1 } });
    }) << indent(1) << "2>3 4>1";
    // The mirror case: 1 > 3 > 2 ends inside task 1, so 1 > 3 goes, while 1 > 4 leads nowhere back
    // and stays.
    QTest::newRow("indent: from the summary to upstream") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0, 0 });
        links(doc, { { 1, 3 }, { 3, 2 }, { 1, 4 } });
    }) << indent(1) << "1>4 3>2";
    // Moved out one level, task 2 takes the row below it, task 3, as its sub-task. Then 2 > 4 > 3
    // ends inside 2, and 2 > 4 goes.
    QTest::newRow("outdent: from the new summary to upstream") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 1, 1, 0 });
        links(doc, { { 2, 4 }, { 4, 3 } });
    }) << outdent(1) << "4>3";
    QTest::newRow("paste: under its own predecessor") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 1, 0 });
        links(doc, { { 1, 3 } });
    }) << moveLastTo(1) << "";
    // 2 under 1 closes 1 > 2 > 3 > 5 > 1, so 5 > 1 goes; 4 under 3 then closes 3 > 5 > 4,
    // and 3 > 5 goes, which was the other loop's way round: 5 > 1 comes back.
    QTest::newRow("indent of two rows: a link the second drop frees") << Plan([=](TLDocument &doc) {
        tasks(doc, { 0, 0, 0, 0, 0 });
        links(doc, { { 2, 3 }, { 3, 5 }, { 5, 1 }, { 5, 4 } });
    }) << Edit([](TLDocument &d) {
        return TLTaskEdits::indent(&d, { 1, 3 });
    }) << "2>3 5>1 5>4";
}

void TestLinkRules::outlineEditsDropOnlyLinksClosingALoop()
{
    QFETCH(Plan, plan);
    QFETCH(Edit, edit);
    QFETCH(QString, links);
    TLDocument doc;
    plan(doc);
    // The plan is scheduled before the edit, and the links are noted after that, so the text in
    // before is the state that undo has to bring back.
    doc.rescheduleAll();
    const QString before = linksOf(doc);
    // Without this check, an edit that did nothing would pass every row that expects its links
    // unchanged.
    QVERIFY(edit(doc) != TLChange::None);
    QCOMPARE(linksOf(doc), links);
    // The edit's steps (a paste's cut before it) give the links it dropped back.
    const int steps = doc.m_actionManager.m_undoStack.size();
    QVERIFY(steps > 0);
    doc.m_actionManager.undo(steps);
    QCOMPARE(linksOf(doc), before);
    for (int i = 0; i < steps; ++i)
        doc.m_actionManager.redo();
    QCOMPARE(linksOf(doc), links);
    // What stays is what a link drawn anew would be allowed to be.
    for (TLTaskInfo *pred : doc.taskList()) {
        // The loop runs over a copy because its body removes ids from pred->Depends and puts them
        // back. Both ends must be removed first, as a link that already exists is refused. Once
        // accepted it is in the plan again, so the next link is judged against all the others.
        for (unsigned int id : QList<unsigned int>(pred->Depends)) {
            TLTaskInfo *succ = doc.getTaskInfoByID(id);
            pred->removeDependIDByID(id);
            succ->removeDependOnIDByID(pred->ID);
            QVERIFY2(doc.m_taskCollection->taskDependTask(pred, succ), qPrintable(pred->Name + " > " + succ->Name));
        }
    }
}

// Pasted under a summary inside another, P closes one loop through both: O holds I, which
// holds P; P -> X, X is in Y, and Y -> O. A -> I, from O's first sub-task, leads round only
// through Y -> O. Each summary drops the links into it that its start leads to, and I,
// taken first while Y -> O was still there, dropped A -> I as well. Which summary went
// first was the order of a hash: every order now keeps A -> I.
void TestLinkRules::pasteUnderNestedSummariesDropsOneLink()
{
    for (int seed = 0; seed < 16; ++seed) {
        // Set before the document is built, so that the hashes filled for it use this seed and the
        // summaries may come up in a different order in each round.
        qSetGlobalQHashSeed(seed);
        TLDocument doc;
        // Rows: Y, X under Y, O, A under O, I under O, J under I, and P.
        const QList<unsigned int> parents = { 0, 1, 0, 3, 3, 5, 0 };
        for (int i = 0; i < parents.size(); ++i)
            addTask(doc, unsigned(i + 1), day(8 + i), day(9 + i), parents.at(i));
        link(doc.getTaskInfoByID(1), doc.getTaskInfoByID(3));
        link(doc.getTaskInfoByID(4), doc.getTaskInfoByID(5));
        link(doc.getTaskInfoByID(7), doc.getTaskInfoByID(2));
        doc.rescheduleAll();
        QVERIFY(TLTaskEdits::cut(&doc, { doc.visibleRowCount() - 1 }) != TLChange::None);
        // With P cut, row 5 is J, a sub-task of I, so P lands under I (5), which is itself under O
        // (3). The loop is then 7 > 2, up to 1, 1 > 3, and down through 5 to 7, and only 1 > 3 may
        // go.
        QVERIFY(TLTaskEdits::paste(&doc, 5, 0, doc.m_clipboard.m_topTaskIDs) != TLChange::None);
        QCOMPARE(doc.getTaskInfoByID(7)->ParentID, 5u);
        QCOMPARE(linksOf(doc), QStringLiteral("4>5 7>2"));
        // cleanup() runs only after the whole function, so each round has to clear its own steps
        // before the next document is made.
        ActionManager::clearUndoAction();
    }
    // Minus one makes Qt choose a random seed again for the tests that follow.
    qSetGlobalQHashSeed(-1);
}

void TestLinkRules::lag_data()
{
    QTest::addColumn<unsigned int>("finish");
    QTest::addColumn<unsigned int>("start");
    QTest::addColumn<double>("lag");
    QTest::newRow("none") << day(10) << day(10) << 0.0;
    // A successor that starts before its predecessor ends gives a lag of zero, not a negative one.
    QTest::newRow("reversed") << day(11) << day(10) << 0.0;
    QTest::newRow("two working days") << day(10) << day(12) << 2.0;
    // Four calendar days apart, but two of them are not worked, which leaves 2.0.
    QTest::newRow("over the weekend") << day(12) << day(16) << 2.0;
    // Times here count 160 to the minute: 7680 is 48 minutes, a tenth of an eight-hour day.
    QTest::newRow("48 minutes: a tenth") << day(10) << day(10) + 7680 << 0.1;
    // 2400 is 15 minutes, about 0.03 of a working day, which rounds to 0.0 as lags are kept to one
    // decimal.
    QTest::newRow("below a twentieth") << day(10) << day(10) + 2400 << 0.0;
}

void TestLinkRules::lag()
{
    QFETCH(unsigned int, finish);
    QFETCH(unsigned int, start);
    QFETCH(double, lag);
    TLDocument doc;
    // QCOMPARE allows doubles a small relative difference, so 0.1 need not match to the last bit,
    // but an expected zero must be exactly zero.
    QCOMPARE(TLTaskCollection::linkLag(&doc, finish, start), lag);
}

void TestLinkRules::repairDamaged_data()
{
    QTest::addColumn<QString>("damage");
    // The number of repairs the first call must report. It is not always the number of links or
    // parents damaged: one link from a task to itself counts as two.
    QTest::addColumn<int>("repairs");
    QTest::newRow("links in a ring") << "ring" << 1;
    QTest::newRow("link to itself") << "self" << 2;
    QTest::newRow("sub-task linked to its summary") << "toSummary" << 1;
    QTest::newRow("summary linked to its sub-task") << "fromSummary" << 1;
    QTest::newRow("ring through the outline") << "throughOutline" << 1;
    QTest::newRow("parents in a ring") << "parentRing" << 2;
    QTest::newRow("missing parent") << "missingParent" << 1;
    QTest::newRow("own parent") << "ownParent" << 2;
    QTest::newRow("predecessor side only") << "halfRing" << 1;
}

void TestLinkRules::repairDamaged()
{
    QFETCH(QString, damage);
    QFETCH(int, repairs);
    TLDocument doc;
    // The sound base is a summary 1 holding 2 and 3, with 2 > 3, and two top-level tasks with 4 >
    // 5. Each branch below adds one kind of damage to it.
    TLTaskInfo *s = addTask(doc, 1, day(8), day(12));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *b = addTask(doc, 3, day(10), day(12), 1);
    TLTaskInfo *c = addTask(doc, 4, day(12), day(16));
    TLTaskInfo *d = addTask(doc, 5, day(16), day(18));
    link(a, b);
    link(c, d);
    if (damage == QLatin1String("ring")) {
        link(d, c);
    } else if (damage == QLatin1String("self")) {
        link(c, c);
    } else if (damage == QLatin1String("toSummary")) {
        link(b, s);
    } else if (damage == QLatin1String("fromSummary")) {
        link(s, a);
    } else if (damage == QLatin1String("throughOutline")) {
        // With 3 under 1, the two links close 3 > 4 > 5 > 1, which leads back down to 3.
        link(b, c);
        link(d, s);
    } else if (damage == QLatin1String("parentRing")) {
        // Tasks 4 and 5 name each other as parent and as child, so going up from either one never
        // reaches the top level.
        c->ParentID = 5;
        d->ParentID = 4;
        c->Childs = { 5 };
        d->Childs = { 4 };
    } else if (damage == QLatin1String("missingParent")) {
        // No task has id 77, so the parent cannot be found.
        d->ParentID = 77;
    } else if (damage == QLatin1String("ownParent")) {
        d->ParentID = 5;
        d->Childs = { 5 };
    } else if (damage == QLatin1String("halfRing")) {
        // Only the successor's end is written: 5 does not list 4 in Depends. The ring can be seen
        // only by reading Predecessors as well.
        c->Predecessors.append(d->ID);
    }
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), repairs);
    // A second run must find nothing, which shows that the first one left no damage and made none
    // of its own.
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), 0);
    // The sound part of the plan is untouched.
    QVERIFY(linked(a, b));
    QCOMPARE(a->ParentID, 1u);
    QCOMPARE(s->Childs, QList<unsigned int>({ 2, 3 }));
    if (damage == QLatin1String("ring") || damage == QLatin1String("halfRing")) {
        // Of the two links in the ring, the one made first stays and the one that closed it goes.
        QVERIFY(linked(c, d));
        QVERIFY(!linked(d, c));
    } else if (damage == QLatin1String("throughOutline")) {
        QVERIFY(linked(b, c));
        QVERIFY(!linked(d, s));
    } else if (damage == QLatin1String("parentRing")) {
        // The parent id that closed the ring goes; the link from the sub-task into its
        // new summary goes with it.
        QCOMPARE(c->ParentID, 5u);
        QCOMPARE(d->ParentID, 0u);
        QVERIFY(!linked(c, d));
        QCOMPARE(d->Level, 1);
        QCOMPARE(c->Level, 2);
        QCOMPARE(d->Childs, QList<unsigned int>({ 4 }));
        QVERIFY(c->Childs.isEmpty());
    } else if (damage == QLatin1String("missingParent") || damage == QLatin1String("ownParent")) {
        QCOMPARE(d->ParentID, 0u);
        QVERIFY(d->Childs.isEmpty());
    } else if (damage == QLatin1String("self")) {
        QVERIFY(!c->Depends.contains(c->ID));
    }
    // These two matter for "toSummary" and "fromSummary". In the other rows the links were never
    // made, so both checks simply hold.
    QVERIFY(!linked(b, s));
    QVERIFY(!linked(s, a));
    // After the repair every propagation ends at once.
    doc.m_taskCollection->updateTaskCollection();
    // Task 4 ended on day 16, just when 5 starts. Stretching it to day 17 must push 5 along where
    // the link survived; some repairs, such as that of "parentRing", remove it, hence the
    // condition.
    c->stretch(&doc, doc.m_taskCollection->positionFromSecs(day(17)), true);
    if (linked(c, d))
        QVERIFY(d->Start >= c->Finish);
}

void TestLinkRules::repairLeavesSoundPlans()
{
    TLDocument doc;
    plan(doc);
    TLTaskInfo *b = doc.getTaskInfoByID(3);
    TLTaskInfo *d = doc.getTaskInfoByID(5);
    // Both S and B now lead to D, while B also follows A, which is inside S. Several paths to one
    // task are no loop, so the repair must count zero and leave the lists in the same order.
    link(doc.getTaskInfoByID(1), d);
    link(b, d);
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), 0);
    QCOMPARE(b->Depends, QList<unsigned int>({ 4, 5 }));
    QCOMPARE(d->Predecessors, QList<unsigned int>({ 1, 3 }));
}

// Supplies main(), which creates the application object and runs the tests. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestLinkRules)
#include "tst_linkrules.moc"
