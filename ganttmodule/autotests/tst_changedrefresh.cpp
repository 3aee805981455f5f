// The refreshes after an edit that redo only what the edit changed (late dates, bars,
// undo snapshots) must give exactly what the full refreshes give.
#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tltaskcopy.h"
#include "model/resource.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "schedulefixture.h"
#include "testsupport/tlprojectgenerator.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

class TestChangedRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void copiesHeldUntilExit();
    void lateDatesAfterRandomEdits_data();
    void lateDatesAfterRandomEdits();
    void rowsCountedAheadCountAgainAfterAChange();
    void lateDatesCountedInParts_data();
    void lateDatesCountedInParts();
    void barProgressCountedInParts();
    void barWidthsSetInParts_data();
    void barWidthsSetInParts();
    void barsAfterRandomEdits();
    void barsAfterDurationEdits_data();
    void barsAfterDurationEdits();
    void barsAfterPushesFromHeads_data();
    void barsAfterPushesFromHeads();
    void sameAllSeesEachValue_data();
    void sameAllSeesEachValue();
    void swapExchangesEachValue_data();
    void swapExchangesEachValue();
    void exchangedStepsAndIdleCopies_data();
    void exchangedStepsAndIdleCopies();
    void undoGivesBackChangedTasks();
    void undoAfterChangesOutsideSteps();
    void undoOfAddedTasks();
    void editLayerStepsGiveBackWholeDocument_data();
    void editLayerStepsGiveBackWholeDocument();
    void barsMovedByTheAxisComeBack_data();
    void barsMovedByTheAxisComeBack();
};

namespace {
QString barState(const TLDocument &doc)
{
    QString text;
    for (const TLTaskInfo *t : doc.taskList()) {
        text += QStringLiteral("%1:%2,%3,%4,%5,%6\n")
                    .arg(t->ID)
                    .arg(t->BarBegin.x(), 0, 'g', 17)
                    .arg(t->BarBegin.y(), 0, 'g', 17)
                    .arg(t->BarEnd.x(), 0, 'g', 17)
                    .arg(t->CountWidth, 0, 'g', 17)
                    .arg(t->FirstWidth, 0, 'g', 17);
    }
    return text;
}

// The document part, the row heights and the task values it leaves out.
QString wholeState(const TLDocument &doc)
{
    QString text = QString::fromUtf8(doc.documentXml());
    for (const TLTaskInfo *t : doc.taskList()) {
        text += QStringLiteral("|%1 %2 %3 %4 %5")
                    .arg(t->ID)
                    .arg(t->HideID)
                    .arg(t->Level)
                    .arg(t->LateStart)
                    .arg(t->LateSlack);
    }
    for (double h : doc.m_rowColumn->m_rowHeights)
        text += QStringLiteral(";%1").arg(h, 0, 'g', 17);
    return text;
}

// Where two long states part, for a failure message.
QString whereTheyPart(const QString &got, const QString &wanted)
{
    int i = 0;
    while (i < got.size() && i < wanted.size() && got.at(i) == wanted.at(i))
        ++i;
    const int from = qMax(0, i - 120);
    return QStringLiteral("got ...%1... wanted ...%2...").arg(got.mid(from, 240), wanted.mid(from, 240));
}

void generate(TLDocument &doc, quint32 seed, int tasks)
{
    TLProjectGenerator(seed, tasks).generate(doc);
    while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
        doc.m_rowColumn->m_rowHeights.append(30.0);
    doc.invalidateRows();
    doc.m_autoZoom = false;
    doc.rescheduleAll();
}

// A generated plan whose leaves are a tenth to nine tenths done, its bars laid out.
void generateWithProgress(TLDocument &doc)
{
    generate(doc, 9, 3000);
    int leaf = 0;
    for (TLTaskInfo *t : doc.taskList()) {
        if (!t->isParent())
            t->Percent = (leaf++ % 10) / 10.0;
    }
    doc.updateAllSummaryPercent();
    doc.m_taskCollection->updateRageAndTaskPoint();
}

// Every bar's completed part as counted afresh, to the bit; empty when so.
QString widthsAfresh(TLDocument &doc)
{
    for (const TLTaskInfo *task : doc.taskList()) {
        std::unique_ptr<TLTaskInfo> afresh(TLTaskCopy::clone(*task));
        TLTaskInfo::updateOneTaskFirstWidth(&doc, afresh.get());
        if (std::memcmp(&afresh->FirstWidth, &task->FirstWidth, sizeof(double)) != 0)
            return QStringLiteral("%1: %2, afresh %3").arg(task->Name).arg(task->FirstWidth).arg(afresh->FirstWidth);
    }
    return QString();
}

TLTaskInfo *pickLeaf(TLDocument &doc, QRandomGenerator &random)
{
    for (int tries = 0; tries < 100; ++tries) {
        TLTaskInfo *t = doc.getTaskInfoAt(random.bounded(doc.taskCount()));
        if (t && !t->isParent())
            return t;
    }
    return doc.getTaskInfoAt(0);
}

TLTaskInfo *latestFinish(TLDocument &doc)
{
    TLTaskInfo *last = nullptr;
    for (TLTaskInfo *t : doc.taskList()) {
        if (!last || t->Finish > last->Finish)
            last = t;
    }
    return last;
}

constexpr unsigned int day = 86400;
} // namespace

void TestChangedRefresh::initTestCase()
{
    const char *names[] = { "Unknow", "Cut", "Paste", "Modify" };
    for (int i = 0; i < 4; ++i)
        ActionManager::s_undoString.insert(i, QString::fromLatin1(names[i]));
    // The edit layer's own steps (indent, link and the rest) need a name to open.
    for (int i = 4; i <= UndoName::SetBaseLine; ++i)
        ActionManager::s_undoString.insert(i, QStringLiteral("Step %1").arg(i));
}

void TestChangedRefresh::cleanup() { ActionManager::clearUndoAction(); }

void TestChangedRefresh::lateDatesAfterRandomEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("rowsFirst");
    QTest::newRow("a") << 3u << false;
    QTest::newRow("b") << 29u << false;
    QTest::newRow("c") << 101u << false;
    QTest::newRow("a, a frame's rows first") << 3u << true;
    QTest::newRow("b, a frame's rows first") << 29u << true;
}

// Each edit is followed by the pass after an edit, then by the full pass: the full pass
// must find nothing to change. With rowsFirst the edit leaves its late dates due, as a
// bar drag does, and a frame's rows are counted before the rest: those rows must hold
// what the full pass gives, and the pass after them must still find every change.
void TestChangedRefresh::lateDatesAfterRandomEdits()
{
    QFETCH(quint32, seed);
    QFETCH(bool, rowsFirst);
    QRandomGenerator rows(seed + 1);
    TLDocument doc;
    generate(doc, seed, 300);
    doc.updateChangedTaskEarlyLate();
    QRandomGenerator random(seed);
    unsigned int nextId = doc.maxTaskID() + 1;
    for (int step = 0; step < 80; ++step) {
        const int kind = random.bounded(8);
        TLTaskInfo *t = pickLeaf(doc, random);
        switch (kind) {
        case 0: { // a task moved, its length kept
            const int days = random.bounded(5) - 2;
            t->Start += unsigned(days * int(day));
            t->Finish += unsigned(days * int(day));
            break;
        }
        case 1: // a longer or shorter task
            t->Finish = qMax(t->Start + day, t->Finish + unsigned((random.bounded(5) - 2) * int(day)));
            break;
        case 2: // started or not
            t->Percent = t->Percent == 0.0 ? 0.5 : 0.0;
            break;
        case 3: { // a new link forward in the list
            const int from = doc.getPosByID(t->ID);
            TLTaskInfo *to = doc.getTaskInfoAt(qMin(doc.taskCount() - 1, from + 1 + random.bounded(10)));
            if (to != t && !t->Depends.contains(to->ID)) {
                t->Depends.append(to->ID);
                to->Predecessors.append(t->ID);
            }
            break;
        }
        case 4: // a link dropped
            if (!t->Depends.isEmpty()) {
                TLTaskInfo *to = doc.getTaskInfoByID(t->Depends.takeLast());
                if (to)
                    to->Predecessors.removeAll(t->ID);
            }
            break;
        case 5: { // the project finish moved later or earlier
            TLTaskInfo *last = latestFinish(doc);
            last->Finish = random.bounded(2) ? last->Finish + 3 * day : qMax(last->Start + day, last->Finish - 3 * day);
            break;
        }
        case 6: { // a task added behind another
            auto *added = new TLTaskInfo;
            added->ID = nextId++;
            added->Start = t->Finish;
            added->Finish = t->Finish + 2 * day;
            t->Depends.append(added->ID);
            added->Predecessors.append(t->ID);
            doc.appendTaskInfoList(added);
            doc.m_rowColumn->m_rowHeights.append(30.0);
            break;
        }
        case 7: // a task removed, its id still named by the tasks before it, and
                // another added: the count stays
            if (t->Depends.isEmpty() && t->ParentID == 0) {
                auto *added = new TLTaskInfo;
                added->ID = nextId++;
                added->Start = t->Start;
                added->Finish = t->Finish + day;
                doc.removeTaskInfoByID(t->ID);
                doc.appendTaskInfoList(added);
            }
            break;
        }
        QVector<TLTaskInfo *> shown;
        QString shownState;
        if (rowsFirst) {
            doc.deferLateDates();
            const int first = rows.bounded(doc.taskCount() - 30);
            for (int pos = first; pos < first + 20; ++pos)
                shown.append(doc.getTaskInfoAt(pos));
            doc.settleLateDatesOf(shown);
            // A second view of the same frame, its rows half the first one's: those are
            // taken as counted, the others counted.
            QVector<TLTaskInfo *> beside = shown.mid(10);
            for (int pos = first + 20; pos < first + 30; ++pos)
                beside.append(doc.getTaskInfoAt(pos));
            doc.settleLateDatesOf(beside);
            shown += beside.mid(10);
            shownState = ScheduleFixture::lateStateOf(shown);
            doc.settleLateDates();
        } else {
            doc.updateChangedTaskEarlyLate();
        }
        const QString changed = ScheduleFixture::lateState(doc);
        doc.updateAllTaskEarlyLate();
        QCOMPARE(changed, ScheduleFixture::lateState(doc));
        QCOMPARE(shownState, ScheduleFixture::lateStateOf(shown));
    }
}

// Rows a frame counted while the late dates are due are taken as counted by the next
// frame only while nothing they were counted from changed: here each step moves or
// stretches a task among the rows, without the full count between, and counts the same
// rows again. They must hold what the full count gives.
void TestChangedRefresh::rowsCountedAheadCountAgainAfterAChange()
{
    TLDocument doc;
    generate(doc, 11, 300);
    doc.updateChangedTaskEarlyLate();
    QRandomGenerator random(11);
    int moved = 0;
    for (int step = 0; step < 40; ++step) {
        const int first = random.bounded(doc.taskCount() - 20);
        QVector<TLTaskInfo *> shown;
        for (int pos = first; pos < first + 20; ++pos)
            shown.append(doc.getTaskInfoAt(pos));
        doc.deferLateDates();
        doc.settleLateDatesOf(shown);
        TLTaskInfo *t = shown.at(random.bounded(shown.size()));
        if (t->isParent())
            continue;
        if (random.bounded(2)) {
            t->Start += day;
            t->Finish += day;
        } else {
            t->Finish += 2 * day;
        }
        doc.deferLateDates();
        const QString before = ScheduleFixture::lateState(doc);
        doc.settleLateDatesOf(shown);
        moved += ScheduleFixture::lateState(doc) != before ? 1 : 0;
        const QString counted = ScheduleFixture::lateStateOf(shown);
        doc.updateAllTaskEarlyLate();
        QCOMPARE(counted, ScheduleFixture::lateStateOf(shown));
    }
    // The changes did move the rows' late dates: the second count had work to do.
    QVERIFY(moved > 10);
}

// Every task moved a day, as a push of the whole plan moves it, then the late dates counted
// in the least parts the count takes. Whatever comes between two parts (a read, a change
// left due, a change counted at once) or none, the late dates end as a full count gives
// them, the tasks the parts had counted before a change included.
void TestChangedRefresh::lateDatesCountedInParts_data()
{
    // Parts of 256 tasks: the 2,000 are counted in eight, then what the count measured is
    // kept in parts too. The tables of 10,000 tasks take more than one part to make.
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("phase");
    for (const char *phase : { "making", "counting", "keeping" }) {
        QTest::addRow("nothing, %s", phase) << QStringLiteral("nothing") << QString::fromLatin1(phase);
        QTest::addRow("a read, %s", phase) << QStringLiteral("read") << QString::fromLatin1(phase);
        QTest::addRow("a change left due, %s", phase) << QStringLiteral("due") << QString::fromLatin1(phase);
        QTest::addRow("a change counted at once, %s", phase) << QStringLiteral("now") << QString::fromLatin1(phase);
    }
}

void TestChangedRefresh::lateDatesCountedInParts()
{
    QFETCH(QString, between);
    QFETCH(QString, phase);
    const bool keeping = phase == QLatin1String("keeping");
    TLDocument doc;
    generate(doc, 5, phase == QLatin1String("making") ? 10000 : 2000);
    doc.updateChangedTaskEarlyLate();
    for (TLTaskInfo *t : doc.taskList()) {
        t->Start += day;
        t->Finish += day;
    }
    doc.deferLateDates();
    int parts = 0;
    // A part into the making of the tables (after the first look), a few parts into the
    // count, or a part into the keeping.
    const int partsBefore = phase == QLatin1String("making") ? 2 : 5;
    while ((keeping ? !doc.keepingLateDates() : parts < partsBefore) && !doc.countLateDatesPart(0))
        ++parts;
    if (keeping)
        doc.countLateDatesPart(0);
    QVERIFY(doc.lateDatesDue());
    QCOMPARE(doc.keepingLateDates(), keeping);
    if (between == QLatin1String("read")) {
        doc.settleLateDates();
        QVERIFY(!doc.lateDatesDue());
    } else if (between != QLatin1String("nothing")) {
        // A task the parts counted first: they run from the end of the list.
        TLTaskInfo *t = doc.getTaskInfoAt(doc.taskCount() - 5);
        for (int pos = doc.taskCount() - 5; t->isParent(); --pos)
            t = doc.getTaskInfoAt(pos);
        t->Finish += 3 * day;
        if (between == QLatin1String("due"))
            doc.deferLateDates();
        else
            doc.updateChangedTaskEarlyLate();
    }
    while (!doc.countLateDatesPart(0))
        ++parts;
    QVERIFY(!doc.lateDatesDue());
    const QString counted = ScheduleFixture::lateState(doc);
    doc.updateAllTaskEarlyLate();
    const QString full = ScheduleFixture::lateState(doc);
    QVERIFY2(counted == full, qPrintable(whereTheyPart(counted, full)));
}

// The completed parts of the bars of a plan newly shown, counted while idle in parts of 256
// tasks, with the chart zoomed, progress changed and a row added between them: they end as
// every bar's part counted afresh.
void TestChangedRefresh::barProgressCountedInParts()
{
    TLDocument doc;
    generateWithProgress(doc);
    doc.settleFirstWidths();
    doc.deferFirstWidths();
    int parts = 0;
    while (!doc.settleFirstWidthsPart(0)) {
        QVERIFY(doc.firstWidthsDue());
        switch (++parts) {
        case 2:
            doc.m_unitWidth *= 2;
            doc.m_taskCollection->updateRageAndTaskPoint();
            break;
        case 4: // behind the part counted
            doc.getTaskInfoAt(doc.taskCount() / 10)->Percent = 0.35;
            doc.touchTasks();
            break;
        case 6: // an edit settles what is left at once
            QVERIFY(TLTaskEdits::insertTask(&doc, 3) != 0);
            doc.m_taskCollection->updateRageAndTaskPoint(); // as the window lays the bars after it
            break;
        }
    }
    QCOMPARE(parts, 6);
    QVERIFY(!doc.firstWidthsDue());
    const QString differs = widthsAfresh(doc);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestChangedRefresh::barWidthsSetInParts_data()
{
    // 3,000 tasks in parts of 256: the walks end in the twelfth part, the widths are set in
    // the parts after it. What comes between two parts of the widths.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("change");
    QTest::newRow("a zoom") << 15 << "zoom";
    QTest::newRow("a zoom before the last part") << 22 << "zoom";
    QTest::newRow("progress, the bars as they were") << 16 << "progress";
    QTest::newRow("a task moved and its bar laid") << 17 << "moved";
    QTest::newRow("the working day longer") << 18 << "hours";
}

void TestChangedRefresh::barWidthsSetInParts()
{
    QFETCH(int, at);
    QFETCH(QString, change);
    TLDocument doc;
    generateWithProgress(doc);
    doc.deferFirstWidths();
    int parts = 0;
    bool changed = false;
    while (!doc.settleFirstWidthsPart(0)) {
        if (++parts != at)
            continue;
        changed = true;
        TLTaskInfo *task = doc.getTaskInfoAt(doc.taskCount() / 10);
        if (change == QLatin1String("zoom")) {
            doc.m_unitWidth *= 2;
            doc.m_taskCollection->updateRageAndTaskPoint();
        } else if (change == QLatin1String("progress")) {
            task->Percent = 0.35;
            doc.touchTasks();
        } else if (change == QLatin1String("moved")) {
            task->Start += day;
            task->Finish += day;
            doc.touchTasks();
            TLTaskCollection *c = doc.m_taskCollection;
            c->beginDeferredLayout();
            c->updateRageAndTaskPoint();
            c->endDeferredLayout();
        } else {
            TLDayTime *last = doc.m_dayTimes.last();
            last->finish += 3600;
            doc.m_taskCollection->updateRageAndTaskPoint();
        }
    }
    QVERIFY2(changed, qPrintable(QStringLiteral("only %1 parts").arg(parts)));
    QVERIFY(!doc.firstWidthsDue());
    const QString differs = widthsAfresh(doc);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestChangedRefresh::barsAfterRandomEdits()
{
    TLDocument doc;
    generate(doc, 57, 300);
    TLTaskCollection *c = doc.m_taskCollection;
    QRandomGenerator random(57);
    for (int step = 0; step < 60; ++step) {
        TLTaskInfo *t = pickLeaf(doc, random);
        switch (random.bounded(5)) {
        case 0:
            t->Start += day;
            t->Finish += day;
            break;
        case 1:
            t->Finish = qMax(t->Start + day, t->Finish - day);
            break;
        case 2:
            t->Percent = random.bounded(10) / 10.0;
            break;
        case 3: // a bar dragged by hand but not applied
            t->BarBegin.rx() += 17;
            break;
        case 4: // the plan grows past the axis
            latestFinish(doc)->Finish += 20 * day;
            break;
        }
        c->beginDeferredLayout();
        c->updateRageAndTaskPoint();
        c->endDeferredLayout();
        const QString changed = barState(doc);
        c->updateRageAndTaskPoint();
        QCOMPARE(changed, barState(doc));
    }
}

void TestChangedRefresh::barsAfterDurationEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("autoZoom");
    QTest::newRow("fixed scale") << 61u << false;
    QTest::newRow("zoomed to fit") << 62u << true;
}

// A duration typed in the grid sets the task's finish and bar itself, then pushes its
// successors: the bars after each edit are those a full layout lays.
void TestChangedRefresh::barsAfterDurationEdits()
{
    QFETCH(quint32, seed);
    QFETCH(bool, autoZoom);
    TLDocument doc;
    generate(doc, seed, 300);
    doc.m_autoZoom = autoZoom;
    doc.rescheduleAll();
    TLTaskCollection *c = doc.m_taskCollection;
    QRandomGenerator random(seed);
    for (int step = 0; step < 60; ++step) {
        // Now and then the plan's last task, whose finish is the axis end.
        TLTaskInfo *t = random.bounded(6) == 0 ? latestFinish(doc) : pickLeaf(doc, random);
        if (t->isParent())
            continue;
        TLTaskEdits::setDuration(&doc, t, 1 + random.bounded(9));
        const QString changed = barState(doc);
        const unsigned int start = c->rangeStart;
        const unsigned int finish = c->rangeFinish;
        c->updateRageAndTaskPoint();
        QCOMPARE(c->rangeStart, start);
        QCOMPARE(c->rangeFinish, finish);
        const QString laid = barState(doc);
        QVERIFY2(changed == laid, qPrintable(whereTheyPart(changed, laid)));
    }
}

void TestChangedRefresh::barsAfterPushesFromHeads_data()
{
    // Heads moved later push their chains; moved earlier, the links keep their lag or
    // the chain stays. A long shift pushes some chains past the plan's finish.
    QTest::addColumn<int>("shiftDays");
    QTest::addColumn<int>("checkEvery");
    QTest::newRow("later, checked after each push") << 2 << 1;
    QTest::newRow("later, checked after several") << 2 << 7;
    QTest::newRow("past the finish") << 60 << 3;
    QTest::newRow("earlier") << -3 << 5;
}

void TestChangedRefresh::barsAfterPushesFromHeads()
{
    // Each push is a propagation of its own that lays only the bars it moved; between
    // full layouts the bars must still be those a full layout lays.
    QFETCH(int, shiftDays);
    QFETCH(int, checkEvery);
    TLDocument doc;
    generate(doc, 91, 400);
    TLTaskCollection *c = doc.m_taskCollection;
    QList<QPair<TLTaskInfo *, unsigned int>> heads;
    for (TLTaskInfo *t : doc.taskList()) {
        if (t->isParent() || t->Depends.isEmpty() || !t->Predecessors.isEmpty())
            continue;
        heads.append({ t, t->Finish });
        t->Start = unsigned(qint64(t->Start) + qint64(shiftDays) * day);
        t->Finish = unsigned(qint64(t->Finish) + qint64(shiftDays) * day);
    }
    QVERIFY(heads.size() > 10);
    c->updateRageAndTaskPoint();
    const QString before = barState(doc);
    for (int i = 0; i < heads.size(); ++i) {
        TLTaskInfo *head = heads.at(i).first;
        for (unsigned int id : QList<unsigned int>(head->Depends)) {
            if (TLTaskInfo *next = doc.getTaskInfoByID(id))
                c->compareTaskAndDepenTask(head, next, heads.at(i).second);
        }
        if (i % checkEvery != 0 && i + 1 != heads.size())
            continue;
        const QString changed = barState(doc);
        c->updateRageAndTaskPoint();
        QCOMPARE(changed, barState(doc));
    }
    if (shiftDays > 0)
        QVERIFY(barState(doc) != before);
}

void TestChangedRefresh::sameAllSeesEachValue_data()
{
    QTest::addColumn<int>("field");
    const char *names[] = { "name", "start", "late slack", "link", "bar", "split x", "font", "assignment cost",
        "hyperlink", "kept import text", "completed width" };
    for (int i = 0; i < int(sizeof names / sizeof *names); ++i)
        QTest::newRow(names[i]) << i;
}

namespace {
// Changes the one value a row of sameAllSeesEachValue_data names.
void changeField(TLTaskInfo &t, int field)
{
    switch (field) {
    case 0:
        t.Name += QLatin1Char('!');
        break;
    case 1:
        t.Start += 1;
        break;
    case 2:
        t.LateSlack = QStringLiteral("1 d");
        break;
    case 3:
        t.Depends.append(9);
        break;
    case 4:
        t.BarBegin.ry() += 0.5;
        break;
    case 5:
        t.SplitAbscissaList[1] = 2.5;
        break;
    case 6:
        t.Font.setBold(true);
        break;
    case 7:
        t.ResourceList.first()->Cost = 12.5;
        break;
    case 8:
        t.Hyperlinks.autoAddHyperlink();
        break;
    case 9:
        t.m_microWBS = QStringLiteral("1.2");
        break;
    case 10:
        t.FirstWidth = -0.0;
        break;
    }
}
// A task with a value in each kind of member the copies compare field by field.
void fillSample(TLTaskInfo &task)
{
    task.ID = 4;
    task.Name = QStringLiteral("Build");
    task.SplitAbscissaList = { 1.0, 2.0 };
    task.ResourceList.append(new Resource);
}
} // namespace

void TestChangedRefresh::sameAllSeesEachValue()
{
    QFETCH(int, field);
    TLTaskInfo task;
    fillSample(task);
    QScopedPointer<TLTaskInfo> copy(TLTaskCopy::clone(task));
    QVERIFY(TLTaskCopy::sameAll(task, *copy));
    changeField(*copy, field);
    QVERIFY(!TLTaskCopy::sameAll(task, *copy));
    // The bar's place alone is kept apart by a step: every other value must be seen by
    // the other half, or a step would give back the bar and lose that value.
    const bool barValue = field == 4 || field == 10;
    QCOMPARE(TLTaskCopy::sameBars(task, *copy), !barValue);
    QCOMPARE(TLTaskCopy::sameButBars(task, *copy), barValue);
}

void TestChangedRefresh::swapExchangesEachValue_data() { sameAllSeesEachValue_data(); }

void TestChangedRefresh::swapExchangesEachValue()
{
    // Two tasks that differ in one value each way, and a task with values everywhere
    // against a blank one: after the exchange each is what the other was.
    QFETCH(int, field);
    TLTaskInfo a;
    fillSample(a);
    a.Hyperlinks.autoAddHyperlink();
    QScopedPointer<TLTaskInfo> b(TLTaskCopy::clone(a));
    changeField(*b, field);
    QScopedPointer<TLTaskInfo> wasA(TLTaskCopy::clone(a));
    QScopedPointer<TLTaskInfo> wasB(TLTaskCopy::clone(*b));
    TLTaskCopy::swapAll(a, *b);
    QVERIFY(TLTaskCopy::sameAll(a, *wasB));
    QVERIFY(TLTaskCopy::sameAll(*b, *wasA));

    TLDocument doc;
    generate(doc, 12, 40);
    TLTaskInfo blank;
    for (const TLTaskInfo *task : doc.taskList()) {
        QScopedPointer<TLTaskInfo> full(TLTaskCopy::clone(*task));
        full->Font.setItalic(true);
        full->FontColor = QStringLiteral("#102030");
        full->m_Istyletext = QStringLiteral("inside");
        full->m_BestyletextCol = QColor(1, 2, 3);
        full->PreSplitPointList << 5 << 6;
        QScopedPointer<TLTaskInfo> wasFull(TLTaskCopy::clone(*full));
        QScopedPointer<TLTaskInfo> empty(TLTaskCopy::clone(blank));
        TLTaskCopy::swapAll(*full, *empty);
        QVERIFY(TLTaskCopy::sameAll(*empty, *wasFull));
        QVERIFY(TLTaskCopy::sameAll(*full, blank));
    }
}

void TestChangedRefresh::exchangedStepsAndIdleCopies_data()
{
    QTest::addColumn<bool>("idleCopies");
    // What the shadow copies between the steps: nothing, or every task it lacks.
    QTest::newRow("no idle copies") << false;
    QTest::newRow("every task copied at idle") << true;
}

void TestChangedRefresh::exchangedStepsAndIdleCopies()
{
    // An undo exchanges its copies with the tasks when it holds them alone, and the
    // shadow then lacks the tasks it gave back until it copies them again, at idle or
    // at the next step. Steps, undos and redos in turn give back the whole document
    // whatever was copied between them.
    QFETCH(bool, idleCopies);
    TLDocument doc;
    generate(doc, 11, 120);
    ActionManager &actions = doc.m_actionManager;
    const auto idle = [&] {
        while (idleCopies && !actions.fillShadowSlice()) { }
    };
    doc.getTaskInfoAt(3)->Hyperlinks.autoAddHyperlink();
    const QString start = wholeState(doc);
    QRandomGenerator random(11);
    // A step that changes many tasks.
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    for (int i = 0; i < 30; ++i)
        pickLeaf(doc, random)->Name += QStringLiteral(" a");
    latestFinish(doc)->Finish += 2 * day;
    doc.m_taskCollection->updateRageAndTaskPoint();
    doc.updateChangedTaskEarlyLate();
    ActionManager::addUndoAction();
    const QString afterA = wholeState(doc);
    for (int round = 0; round < 2; ++round) {
        actions.undo();
        QCOMPARE(wholeState(doc), start);
        idle();
        actions.redo();
        QCOMPARE(wholeState(doc), afterA);
        idle();
    }
    // A step after an undo, with the shadow as the idle copies left it.
    actions.undo();
    idle();
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    for (int i = 0; i < 5; ++i)
        pickLeaf(doc, random)->Notes = QStringLiteral("b");
    doc.getTaskInfoAt(3)->Name = QStringLiteral("b");
    ActionManager::addUndoAction();
    const QString afterB = wholeState(doc);
    idle();
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    doc.getTaskInfoAt(3)->Name = QStringLiteral("c");
    latestFinish(doc)->Finish += day;
    doc.updateChangedTaskEarlyLate();
    ActionManager::addUndoAction();
    const QString afterC = wholeState(doc);
    actions.undo();
    QCOMPARE(wholeState(doc), afterB);
    idle();
    actions.undo();
    QCOMPARE(wholeState(doc), start);
    QCOMPARE(doc.getTaskInfoAt(3)->Hyperlinks.count(), 1);
    actions.redo();
    QCOMPARE(wholeState(doc), afterB);
    idle();
    actions.redo();
    QCOMPARE(wholeState(doc), afterC);
}

// A step that saves every task keeps the tasks its edit changed: undo gives back the
// whole document, redo the edited one, also when the edit moved the project finish.
void TestChangedRefresh::undoGivesBackChangedTasks()
{
    TLDocument doc;
    generate(doc, 7, 200);
    doc.updateChangedTaskEarlyLate();
    QStringList states { wholeState(doc) };
    QRandomGenerator random(7);
    for (int step = 0; step < 6; ++step) {
        ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
        ActionManager::backAllTaskData();
        TLTaskInfo *t = pickLeaf(doc, random);
        t->Name += QStringLiteral(" edited");
        if (step % 2 == 0)
            latestFinish(doc)->Finish += 2 * day;
        t->Start += day;
        t->Finish += day;
        t->Start -= day; // back where it was: no change of its start to give back
        if (step == 3)
            doc.m_rowColumn->m_rowHeights[doc.getPosByID(t->ID)] = 44.5;
        doc.m_taskCollection->updateRageAndTaskPoint();
        doc.updateChangedTaskEarlyLate();
        ActionManager::addUndoAction();
        states.append(wholeState(doc));
    }
    for (int step = 6; step > 0; --step) {
        doc.m_actionManager.undo();
        QCOMPARE(wholeState(doc), states.at(step - 1));
    }
    for (int step = 1; step <= 6; ++step) {
        doc.m_actionManager.redo();
        QCOMPARE(wholeState(doc), states.at(step));
    }
}

// Values changed without a step (a layout, a refresh) before a step opens, or after it
// was committed, are part of what that step's undo gives back.
void TestChangedRefresh::undoAfterChangesOutsideSteps()
{
    TLDocument doc;
    generate(doc, 8, 60);
    TLTaskInfo *a = doc.getTaskInfoAt(5);
    TLTaskInfo *b = doc.getTaskInfoAt(9);
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    a->Name = QStringLiteral("first");
    ActionManager::addUndoAction();
    b->Notes = QStringLiteral("outside any step");
    a->Notes = QStringLiteral("outside too");
    const QString before = wholeState(doc);
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    a->Name = QStringLiteral("second");
    b->Name = QStringLiteral("second b");
    ActionManager::addUndoAction();
    // A refresh right after the commit still belongs to the step.
    doc.getTaskInfoAt(12)->LateSlack = QStringLiteral("refreshed after");
    const QString after = wholeState(doc);
    doc.m_actionManager.undo();
    QCOMPARE(wholeState(doc), before);
    QCOMPARE(b->Notes, QStringLiteral("outside any step"));
    doc.m_actionManager.redo();
    QCOMPARE(wholeState(doc), after);
}

// A step that rebuilds the list gives back the tasks before a paste-like edit added some.
void TestChangedRefresh::undoOfAddedTasks()
{
    TLDocument doc;
    generate(doc, 9, 80);
    ActionManager::preUndoAction(&doc, 3, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    doc.getTaskInfoAt(1)->Name = QStringLiteral("renamed");
    ActionManager::addUndoAction();
    const QString before = wholeState(doc);
    ActionManager::preUndoAction(&doc, 2, UndoKind::AllTasks);
    ActionManager::backAllTaskData();
    unsigned int id = doc.maxTaskID();
    for (int i = 0; i < 5; ++i) {
        auto *added = new TLTaskInfo;
        added->ID = ++id;
        added->Start = latestFinish(doc)->Finish;
        added->Finish = added->Start + day;
        doc.insertTaskInfoAt(40, added);
        doc.m_rowColumn->m_rowHeights.insert(40, 30.0);
    }
    doc.getTaskInfoAt(0)->Name = QStringLiteral("pasted over");
    doc.updateChangedTaskEarlyLate();
    ActionManager::addUndoAction();
    const QString after = wholeState(doc);
    doc.m_actionManager.undo();
    QCOMPARE(wholeState(doc), before);
    // The rebuilt list holds new task objects: the step before must still come back.
    doc.m_actionManager.undo();
    QCOMPARE(doc.getTaskInfoAt(1)->Name == QStringLiteral("renamed"), false);
    doc.m_actionManager.redo();
    QCOMPARE(wholeState(doc), before);
    doc.m_actionManager.redo();
    QCOMPARE(wholeState(doc), after);
}

// Made before main, so destroyed after everything the copies' store makes when first
// used (this is the first test to take copies): copies held by an object that outlives
// the test must still go back at exit, more of them than the store's first block.
static std::vector<std::shared_ptr<const TLTaskInfo>> s_heldUntilExit;

void TestChangedRefresh::copiesHeldUntilExit()
{
    TLTaskInfo task;
    task.Name = QStringLiteral("kept to the end");
    for (int i = 0; i < 300; ++i)
        s_heldUntilExit.push_back(TLTaskCopy::snapshot(task));
    QCOMPARE(s_heldUntilExit.back()->Name, task.Name);
}

namespace {
// One edit through the edit layer, as the views make it; false when the plan offered no
// task it could make it on.
using EditLayerEdit = bool (*)(TLDocument &doc, int turn);

// The turn-th plain task with successors, from a third down the plan.
TLTaskInfo *leafWithSuccessors(TLDocument &doc, int turn)
{
    int found = 0;
    for (int pos = doc.taskCount() / 3; pos < doc.taskCount(); ++pos) {
        TLTaskInfo *t = doc.getTaskInfoAt(pos);
        if (!t->isParent() && !t->Milestone && !t->Depends.isEmpty() && found++ == turn)
            return t;
    }
    return nullptr;
}

bool cellEdit(TLDocument &doc, int turn)
{
    TLTaskInfo *t = leafWithSuccessors(doc, turn);
    return t && (TLTaskEdits::setDuration(&doc, t, 9.0 + turn) & TLChange::Dates);
}

bool indent(TLDocument &doc, int turn)
{
    // A plain task right below a sibling, which it joins as a sub-task: the sibling turns
    // summary and rolls up.
    int found = 0;
    for (int row = 1; row < doc.visibleRowCount(); ++row) {
        TLTaskInfo *t = doc.getTaskInfoByRow(row);
        const TLTaskInfo *above = doc.getTaskInfoByRow(row - 1);
        if (t->isParent() || above->isParent() || above->Level != t->Level || found++ != turn * 7 + 3)
            continue;
        TLUndoStep step(&doc, UndoName::Indent);
        step.saveAllTasks();
        doc.indentTaskByRow(row);
        step.commit(TLTaskEdits::afterOutline(&doc, { t }));
        return true;
    }
    return false;
}

bool link(TLDocument &doc, int turn)
{
    // An early task before a late one that does not follow it yet: the late one and all
    // after it are pushed.
    const int n = doc.taskCount();
    for (int i = turn; i < n / 2; ++i) {
        TLTaskInfo *a = doc.getTaskInfoAt(i);
        TLTaskInfo *b = doc.getTaskInfoAt(n - 1 - i);
        if (a->isParent() || b->isParent() || a->Depends.contains(b->ID) || b->Depends.contains(a->ID))
            continue;
        if (TLTaskEdits::link(&doc, { a, b }) & TLChange::Links)
            return true;
    }
    return false;
}

bool moveDownChain(TLDocument &doc, int turn)
{
    // As the chart drops a dragged bar: a week later, every successor pushed.
    TLTaskInfo *t = leafWithSuccessors(doc, turn);
    if (!t)
        return false;
    TLTaskCollection *c = doc.m_taskCollection;
    TLUndoStep step(&doc, UndoName::Modify);
    step.saveAllTasks();
    const unsigned int old = t->Start;
    t->updateMoveAfter(&doc, c->positionFromSecs(t->Start + 7 * day));
    c->updateDependonTask(t, &doc, old);
    c->updateRageAndTaskPoint();
    step.commit(TLTaskEdits::afterBarEdit(&doc, t));
    return t->Start != old;
}

bool rollUp(TLDocument &doc, int turn)
{
    // Progress on a sub-task without predecessors rolls up into every summary above it.
    int found = 0;
    for (TLTaskInfo *t : doc.taskList()) {
        if (t->isParent() || t->ParentID == 0 || !t->Predecessors.isEmpty() || found++ < turn)
            continue;
        // A task already half done takes a quarter.
        if (TLTaskEdits::setProgress(&doc, { t }, t->Percent == 0.5 ? 0.25 : 0.5) & TLChange::Progress)
            return true;
    }
    return false;
}
} // namespace

Q_DECLARE_METATYPE(EditLayerEdit)

void TestChangedRefresh::editLayerStepsGiveBackWholeDocument_data()
{
    QTest::addColumn<QList<EditLayerEdit>>("edits");
    QTest::newRow("cell edits") << QList<EditLayerEdit> { cellEdit, cellEdit, cellEdit };
    QTest::newRow("indents") << QList<EditLayerEdit> { indent, indent, indent };
    QTest::newRow("links") << QList<EditLayerEdit> { link, link, link };
    QTest::newRow("moves down chains") << QList<EditLayerEdit> { moveDownChain, moveDownChain, moveDownChain };
    QTest::newRow("roll-ups") << QList<EditLayerEdit> { rollUp, rollUp, rollUp };
    QTest::newRow("each in turn") << QList<EditLayerEdit> { cellEdit, indent, link, moveDownChain, rollUp, cellEdit };
}

void TestChangedRefresh::editLayerStepsGiveBackWholeDocument()
{
    // Edits in a row, each one step, each followed by the views' refresh outside any
    // step: every step opened after another sorts out what the one before changed, so a
    // task a step missed would come back wrong on its undo. Undo gives back the whole
    // document as it was before each step, redo as it was after.
    QFETCH(QList<EditLayerEdit>, edits);
    TLDocument doc;
    generate(doc, 5, 400);
    doc.updateChangedTaskEarlyLate();
    ActionManager &actions = doc.m_actionManager;
    QStringList states { wholeState(doc) };
    for (int i = 0; i < edits.size(); ++i) {
        const int steps = actions.m_undoStack.size();
        QVERIFY2(edits.at(i)(doc, i), qPrintable(QStringLiteral("edit %1 found no task").arg(i)));
        QCOMPARE(actions.m_undoStack.size(), steps + 1);
        doc.m_taskCollection->updateRageAndTaskPoint();
        doc.updateChangedTaskEarlyLate();
        states.append(wholeState(doc));
        QVERIFY2(states.last() != states.at(i), qPrintable(QStringLiteral("edit %1 changed nothing").arg(i)));
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = edits.size(); i > 0; --i) {
            actions.undo();
            QVERIFY2(wholeState(doc) == states.at(i - 1), qPrintable(QStringLiteral("undo of edit %1").arg(i - 1)));
        }
        for (int i = 1; i <= edits.size(); ++i) {
            actions.redo();
            QVERIFY2(wholeState(doc) == states.at(i), qPrintable(QStringLiteral("redo of edit %1").arg(i - 1)));
        }
    }
    // A step after the redos, undone: the redone steps hold their tasks for good.
    actions.undo();
    QVERIFY(edits.first()(doc, edits.size()));
    actions.undo();
    QCOMPARE(wholeState(doc), states.at(edits.size() - 1));
}

void TestChangedRefresh::barsMovedByTheAxisComeBack_data()
{
    // How the step sorts out its tasks: at its own undo, or when the next step opens (the
    // pass that brings the shadow up to date); with the shadow filled at idle or not.
    QTest::addColumn<bool>("nextStep");
    QTest::addColumn<bool>("idleCopies");
    QTest::newRow("settled at its undo") << false << false;
    QTest::newRow("settled at its undo, idle copies") << false << true;
    QTest::newRow("settled by the next step") << true << false;
    QTest::newRow("settled by the next step, idle copies") << true << true;
}

void TestChangedRefresh::barsMovedByTheAxisComeBack()
{
    // A cell edit that moves the plan's start far back: the automatic zoom picks another
    // scale and every bar moves, the tasks' dates but a few do not. The step keeps those
    // bars as they were without a copy of each task; undo must still give back every
    // bar, hidden ones included, bit for bit, and redo the moved ones.
    QFETCH(bool, nextStep);
    QFETCH(bool, idleCopies);
    // Every value of every task, the bars to the last bit. The scale the zoom chose is
    // the window's to choose again after an undo, from the dates given back.
    const auto taskState = [](const TLDocument &doc) -> QString {
        return QString::fromUtf8(TLProjectGenerator::writeTaskElements(doc)) + barState(doc)
            + ScheduleFixture::lateState(doc);
    };
    TLDocument doc;
    generate(doc, 13, 400);
    doc.m_autoZoom = true;
    // Some bars out of sight: a collapsed summary hides its sub-tasks.
    for (TLTaskInfo *t : doc.taskList()) {
        if (t->isParent() && t->ParentID == 0) {
            doc.collapseTaskInfo(t);
            break;
        }
    }
    doc.rescheduleAll();
    ActionManager &actions = doc.m_actionManager;
    const auto idle = [&] {
        while (idleCopies && !actions.fillShadowSlice()) { }
    };
    idle();
    const QString before = taskState(doc);
    const QString barsBefore = barState(doc);
    const int minorBefore = doc.getMinorUnit();
    // The first task to start, without predecessors to hold it.
    TLTaskInfo *first = nullptr;
    for (TLTaskInfo *t : doc.taskList()) {
        if (!t->isParent() && !t->Milestone && t->Predecessors.isEmpty() && (!first || t->Start < first->Start))
            first = t;
    }
    QVERIFY(first);
    const auto startBack = [&](unsigned int days) {
        const unsigned int at = TLTaskInfo::secsDayTransHour(&doc, first->Start - days * day);
        return TLTaskEdits::setStart(&doc, first, QDateTime::fromSecsSinceEpoch(at)) & TLChange::Dates;
    };
    QVERIFY(startBack(700));
    QVERIFY(doc.getMinorUnit() != minorBefore);
    const QString after = taskState(doc);
    int moved = 0;
    const QStringList was = barsBefore.split(QLatin1Char('\n'));
    const QStringList now = barState(doc).split(QLatin1Char('\n'));
    for (int i = 0; i < was.size() && i < now.size(); ++i)
        moved += was.at(i) != now.at(i) ? 1 : 0;
    QVERIFY2(moved > doc.taskCount() / 2, qPrintable(QString::number(moved)));
    auto *step = dynamic_cast<TaskAction *>(actions.m_undoStack.last());
    QVERIFY(step);
    if (nextStep) {
        // A rename of another task: its step sorts out the one before.
        QVERIFY(TLTaskEdits::rename(&doc, doc.getTaskInfoAt(1), QStringLiteral("next")) & TLChange::Text);
        QVERIFY(!step->isDeferred());
        idle();
        actions.undo();
        QVERIFY2(taskState(doc) == after, qPrintable(whereTheyPart(taskState(doc), after)));
    }
    actions.undo();
    QVERIFY(!step->isDeferred());
    // The moved bars came back without a copy of each of their tasks.
    QVERIFY2(
        step->m_undoItemDatas.size() < doc.taskCount() / 4, qPrintable(QString::number(step->m_undoItemDatas.size())));
    QVERIFY2(taskState(doc) == before, qPrintable(whereTheyPart(taskState(doc), before)));
    for (int round = 0; round < 2; ++round) {
        idle();
        actions.redo();
        QVERIFY2(taskState(doc) == after, qPrintable(whereTheyPart(taskState(doc), after)));
        idle();
        actions.undo();
        QVERIFY2(taskState(doc) == before, qPrintable(whereTheyPart(taskState(doc), before)));
    }
    // A step after the undo: the bars as the undo left them are what it gives back.
    QVERIFY(startBack(300));
    actions.undo();
    QVERIFY2(taskState(doc) == before, qPrintable(whereTheyPart(taskState(doc), before)));
}

QTEST_GUILESS_MAIN(TestChangedRefresh)
#include "tst_changedrefresh.moc"
