// The repair of outside outlines and links against a plain walk per task and per link:
// the repair avoids those walks, and must come to exactly the same outline, hide marks
// and links on damaged random data. Then the loops through the outline a file may hold.
#include "document/tldocument.h"
#include "model/tllinkloops.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

// Both tests damage or build outlines by hand and run repairOutline(). The first compares the
// result with plainRepair() on random data, the second with expected links written out in its
// table.
class TestOutlineRepair : public QObject
{
    Q_OBJECT
private slots:
    void sameAsPlainWalks_data();
    void sameAsPlainWalks();
    void loopsThroughTheOutlineDropped_data();
    void loopsThroughTheOutlineDropped();
};

namespace {
// Keeps the first of each ID and the order of the rest, so 3, 5, 3, 7 becomes 3, 5, 7. The index
// stays put after a removal, because the next ID has moved into that place.
void uniqueIds(QList<unsigned int> &ids)
{
    QSet<unsigned int> seen;
    for (int i = 0; i < ids.size();) {
        if (seen.contains(ids.at(i))) {
            ids.removeAt(i);
        } else {
            seen.insert(ids.at(i));
            ++i;
        }
    }
}

// The repair written plainly: each task walks up to the top for its hide mark, and each
// link walks the links kept so far for a way back.
void plainRepair(const QList<TLTaskInfo *> &tasks)
{
    // New IDs start above the highest one present, so they cannot meet an ID further down. IDs 2,
    // 0, 2 become 2, 3, 4: the first holder keeps its ID, and links to 2 then mean that task.
    unsigned int next = 0;
    for (const TLTaskInfo *task : tasks)
        next = qMax(next, task->ID);
    QSet<unsigned int> ids;
    for (TLTaskInfo *task : tasks) {
        if (task->ID == 0 || ids.contains(task->ID))
            task->ID = ++next;
        ids.insert(task->ID);
    }
    // Holds the branch from the top level down to the task handled last. Only a task on it can be
    // a parent, so a ParentID that is missing, later, in a closed branch or the task's own is not
    // found and becomes 0.
    QList<TLTaskInfo *> open;
    QHash<unsigned int, TLTaskInfo *> byId;
    for (TLTaskInfo *task : tasks) {
        byId.insert(task->ID, task);
        int depth = -1;
        if (task->ParentID != 0) {
            for (int i = open.size() - 1; i >= 0; --i) {
                if (open.at(i)->ID == task->ParentID) {
                    depth = i;
                    break;
                }
            }
        }
        if (depth < 0)
            task->ParentID = 0;
        // Closes what lies below the parent. With 1, 2, 3 open and a task under 1, depth is 0,
        // only 1 stays open and the level is 2. With no parent the whole branch is closed.
        while (open.size() > depth + 1)
            open.removeLast();
        task->Level = open.size() + 1;
        open.append(task);
        task->Childs.clear();
    }
    // A second pass, since Childs was being cleared in the first. The lookup cannot fail: a
    // ParentID that is still not zero was found among the open tasks.
    for (TLTaskInfo *task : tasks) {
        if (task->ParentID != 0)
            byId.value(task->ParentID)->Childs.append(task->ID);
    }
    // A hide mark stays if it names a collapsed ancestor at any height; otherwise it becomes the
    // nearest one, or 0 if there is none. With 1 and 3 collapsed above task 4, a mark of 1 stays
    // and a mark of 9 becomes 3. The walk ends at the top because no task has ID 0 any more.
    for (TLTaskInfo *task : tasks) {
        unsigned int nearest = 0;
        bool markIsCollapsedAncestor = false;
        for (TLTaskInfo *up = byId.value(task->ParentID); up; up = byId.value(up->ParentID)) {
            if (up->IsToggler) {
                if (nearest == 0)
                    nearest = up->ID;
                if (up->ID == task->HideID)
                    markIsCollapsedAncestor = true;
            }
        }
        if (!markIsCollapsedAncestor)
            task->HideID = nearest;
    }
    // Gathers links from both ends, so one named by a single side counts too. Links to the task
    // itself or to unknown IDs are left out here. The order of gathering matters, as it decides
    // which link of a loop is kept.
    QHash<unsigned int, QList<unsigned int>> successors;
    for (TLTaskInfo *task : tasks) {
        for (unsigned int id : qAsConst(task->Depends)) {
            if (id != task->ID && byId.contains(id))
                successors[task->ID].append(id);
        }
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (id != task->ID && byId.contains(id))
                successors[id].append(task->ID);
        }
    }
    QHash<unsigned int, QList<unsigned int>> kept;
    // Says whether the links kept so far lead from one task to another, looking at each task once
    // at most.
    auto reaches = [&kept](unsigned int from, unsigned int to) {
        QSet<unsigned int> seen;
        QVector<unsigned int> stack { from };
        while (!stack.isEmpty()) {
            const unsigned int id = stack.takeLast();
            if (id == to)
                return true;
            if (seen.contains(id))
                continue;
            seen.insert(id);
            for (unsigned int n : kept.value(id))
                stack.append(n);
        }
        return false;
    };
    // Packs a link into one number, with the task it leaves in the upper 32 bits and the one it
    // enters in the lower 32, so two different links cannot share a key.
    QSet<quint64> edges;
    for (TLTaskInfo *task : tasks) {
        QList<unsigned int> list = successors.value(task->ID);
        uniqueIds(list);
        for (unsigned int id : qAsConst(list)) {
            // A link is dropped if its end already leads back to its start. With 1 to 2 and 2 to 3
            // kept, 3 to 1 would close a loop and is left out.
            if (reaches(id, task->ID))
                continue;
            kept[task->ID].append(id);
            edges.insert((quint64(task->ID) << 32) | id);
        }
    }
    // What was already listed keeps its order; only dropped links and repeats go. The loop after
    // this one then appends a kept link at the end that did not name it. describe() prints the
    // lists in order, so both steps count.
    for (TLTaskInfo *task : tasks) {
        QList<unsigned int> depends;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (edges.contains((quint64(task->ID) << 32) | id))
                depends.append(id);
        }
        QList<unsigned int> predecessors;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (edges.contains((quint64(id) << 32) | task->ID))
                predecessors.append(id);
        }
        uniqueIds(depends);
        uniqueIds(predecessors);
        task->Depends = depends;
        task->Predecessors = predecessors;
    }
    for (TLTaskInfo *from : tasks) {
        for (unsigned int id : kept.value(from->ID)) {
            TLTaskInfo *to = byId.value(id);
            if (!from->Depends.contains(id))
                from->Depends.append(id);
            if (!to->Predecessors.contains(from->ID))
                to->Predecessors.append(from->ID);
        }
    }
}

// Damaged data: repeated and zero ids, parents that are missing, later or looping,
// hide marks anywhere, links to missing tasks, to themselves and in loops.
void fill(TLDocument &doc, quint32 seed, int count, int idRange)
{
    // The same seed and sizes give the same damage, which lets two documents be filled alike and a
    // failing seed be run again.
    QRandomGenerator random(seed);
    // Gives 0 to idRange + 1, so zero comes up as well. With six tasks and a range of 4 there are
    // only the values 0 to 5, and repeats are common.
    auto anyId = [&] { return unsigned(random.bounded(idRange + 2)); };
    for (int i = 0; i < count; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = anyId();
        // Mostly the task just before or one a little above, as real outlines have.
        task->ParentID = random.bounded(4) == 0 ? anyId() : unsigned(qMax(0, i + 1 - int(random.bounded(4))));
        task->IsToggler = random.bounded(3) == 0;
        task->HideID = random.bounded(2) == 0 ? anyId() : 0;
        // A task gets up to three links, each written at one end only, so the repair has to supply
        // the other end.
        const int links = int(random.bounded(4));
        for (int l = 0; l < links; ++l)
            (random.bounded(2) ? task->Depends : task->Predecessors).append(anyId());
        doc.appendTaskInfoList(task);
    }
}

// Prints the fields the repair sets, one line per task. The lists keep their stored order, so a
// difference in order alone fails the test. Note that d shows Depends and s shows Predecessors.
QString describe(const QList<TLTaskInfo *> &tasks)
{
    QStringList lines;
    auto ids = [](const QList<unsigned int> &list) {
        QStringList parts;
        for (unsigned int id : list)
            parts << QString::number(id);
        return parts.join(QLatin1Char(','));
    };
    for (const TLTaskInfo *t : tasks)
        lines << QStringLiteral("%1 p%2 l%3 h%4 c[%5] d[%6] s[%7]")
                     .arg(t->ID)
                     .arg(t->ParentID)
                     .arg(t->Level)
                     .arg(t->HideID)
                     .arg(ids(t->Childs), ids(t->Depends), ids(t->Predecessors));
    return lines.join(QLatin1Char('\n'));
}
} // namespace

void TestOutlineRepair::sameAsPlainWalks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("idRange");
    QTest::newRow("few tasks, many repeated ids") << 6 << 4;
    QTest::newRow("small") << 12 << 14;
    QTest::newRow("medium") << 60 << 70;
    QTest::newRow("large, dense links") << 300 << 120;
    // The IDs are spread so widely that random links and parents hardly ever meet a task, and
    // adding 2 to the range still fits an int.
    QTest::newRow("ids far apart") << 200 << 2000000000;
}

void TestOutlineRepair::sameAsPlainWalks()
{
    QFETCH(int, count);
    QFETCH(int, idRange);
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // Both repairs change the tasks in place, so each needs its own copy of the damaged data.
        TLDocument repaired;
        TLDocument plain;
        fill(repaired, seed, count, idRange);
        fill(plain, seed, count, idRange);
        repaired.repairOutline();
        plainRepair(plain.taskList());
        // plainRepair() looks only at loops made of links alone. Loops that run through summaries
        // and their sub-tasks are dropped here with TLLinkLoops, or the plain result would keep
        // links that repairOutline() removes.
        TLLinkLoops::dropFrom(&plain, TLLinkLoops::onOrAfterLoops(&plain));
        const QString got = describe(repaired.taskList());
        const QString expected = describe(plain.taskList());
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("seed %1:\n%2\nexpected\n%3").arg(seed).arg(got, expected)));
        // No loop is left, as a walk from every task's start finds: it drops nothing.
        QCOMPARE(TLLinkLoops::dropFrom(&repaired, repaired.taskList()), 0);
    }
}

void TestOutlineRepair::loopsThroughTheOutlineDropped_data()
{
    // Tasks as "id:parent", links as "from>to"; what the repair keeps and drops.
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("dropped");
    const QStringList summaryAB { "1:0", "2:1", "3:1", "4:0" };
    // Task 3 is part of the summary 1, so a link from 1 to 3 makes it wait for a span it belongs
    // to. The link 2 to 4 leaves the summary and stays.
    QTest::newRow("a summary linked to its own sub-task")
        << summaryAB << QStringList { "1>3", "2>4" } << QStringList { "2>4" } << QStringList { "1>3" };
    QTest::newRow("a sub-task linked to its own summary")
        << summaryAB << QStringList { "2>3", "3>1" } << QStringList { "2>3" } << QStringList { "3>1" };
    // S1 {A}, S2 {B}: A -> S2 and B -> S1 hold each summary behind the other.
    const QStringList twoSummaries { "1:0", "2:1", "3:0", "4:3" };
    QTest::newRow("links each way under two summaries")
        << twoSummaries << QStringList { "2>3", "4>1" } << QStringList { "2>3" } << QStringList { "4>1" };
    // Both links lead from the first summary to the second, so nothing comes back. The kept links
    // are listed by the outline order of their first task, not in the order they were made.
    QTest::newRow("a chain through two summaries, no loop")
        << twoSummaries << QStringList { "2>3", "1>4" } << QStringList { "1>4", "2>3" } << QStringList {};
    QTest::newRow("sub-tasks linked inside their summary")
        << summaryAB << QStringList { "2>3", "1>4" } << QStringList { "1>4", "2>3" } << QStringList {};
}

void TestOutlineRepair::loopsThroughTheOutlineDropped()
{
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, links);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, dropped);
    TLDocument doc;
    // Only ID, parent and name are given, as raw data; levels and Childs are left for
    // repairOutline() to work out.
    for (const QString &spec : qAsConst(tasks)) {
        auto *task = new TLTaskInfo;
        task->ID = spec.section(QLatin1Char(':'), 0, 0).toUInt();
        task->ParentID = spec.section(QLatin1Char(':'), 1, 1).toUInt();
        task->Name = QStringLiteral("T%1").arg(task->ID);
        doc.appendTaskInfoList(task);
    }
    for (const QString &spec : qAsConst(links)) {
        TLTaskInfo *from = doc.getTaskInfoByID(spec.section(QLatin1Char('>'), 0, 0).toUInt());
        TLTaskInfo *to = doc.getTaskInfoByID(spec.section(QLatin1Char('>'), 1, 1).toUInt());
        // The link is written at both ends, so that one missing afterwards was dropped for its
        // loop and not for being half a link.
        from->Depends.append(to->ID);
        to->Predecessors.append(from->ID);
    }
    doc.repairOutline();
    QStringList left;
    for (const TLTaskInfo *task : doc.taskList()) {
        for (unsigned int id : task->Depends) {
            left << QStringLiteral("%1>%2").arg(task->ID).arg(id);
            // A link that stays must still be known at its other end.
            QVERIFY(doc.getTaskInfoByID(id)->Predecessors.contains(task->ID));
        }
    }
    QCOMPARE(left, kept);
    // The user is told which links the file lost.
    QStringList told;
    for (const QString &spec : qAsConst(dropped))
        told << QStringLiteral("T%1 \u2192 T%2")
                    .arg(spec.section(QLatin1Char('>'), 0, 0), spec.section(QLatin1Char('>'), 1, 1));
    // The notice names tasks, not IDs, which is why the tasks were given names: dropping 1 to 3 is
    // told as T1 and T3 with an arrow between.
    QCOMPARE(doc.takeNotice().droppedLinks, told);
}

QTEST_GUILESS_MAIN(TestOutlineRepair)
#include "tst_outlinerepair.moc"
