// The pushed tasks' records of an undo step: every kept value comes back to the bit, and so
// does the way back, whether a bar's end is kept as a distance or as it was; the ends of a
// chain pushed alike cost a record next to nothing.
#include "chainfixture.h"
#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tltaskcopy.h"
#include "document/tltaskmoves.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "testsupport/tlprojectgenerator.h"

#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The bar values of every task, each to the bit.
QString barsOf(const TLDocument &doc)
{
    QString text;
    for (const TLTaskInfo *task : doc.taskList()) {
        for (double value : { task->BarBegin.x(), task->BarBegin.y(), task->BarEnd.x(), task->BarEnd.y(),
                 task->CountWidth, task->FirstWidth })
            text += QString::number(bitsOf(value), 16) + QLatin1Char(' ');
        text += QStringLiteral("%1 %2|").arg(task->Start).arg(task->Finish);
    }
    return text;
}
} // namespace

class TestTLTaskMoves : public QObject
{
    Q_OBJECT
private slots:
    void endsComeBackToTheBit_data();
    void endsComeBackToTheBit();
    void endsPushedAlikeCostNothing();
    void chainPushesUndoneToTheBit();
};

void TestTLTaskMoves::endsComeBackToTheBit_data()
{
    // The bar's begin of consecutive tasks as it was and as it is (its end 7.5 further on).
    QTest::addColumn<QVector<double>>("was");
    QTest::addColumn<QVector<double>>("now");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("pushed alike") << QVector<double> { 100, 200, 300, 400 } << QVector<double> { 130, 230, 330, 430 };
    QTest::newRow("pushed apart") << QVector<double> { 0.25, 5.5, 1e6, 1e16, -3e3, 12.0 }
                                  << QVector<double> { 3.0, 2.25, -1e6 + 0.3, 0.0, 2e3, 4.0 };
    // 3.0 + (0.1 - 3.0) is not 0.1: the record keeps the value as it was.
    QTest::newRow("a distance that misses") << QVector<double> { 0.1, 0.1 } << QVector<double> { 3.0, 3.0 };
    QTest::newRow("alike around one that misses")
        << QVector<double> { 100, 0.1, 300, 400 } << QVector<double> { 130, 3.0, 330, 430 };
    QTest::newRow("signed zero, infinity, not a number")
        << QVector<double> { -0.0, inf, 5.0, nan, 1.0 } << QVector<double> { 0.0, 5.0, inf, 1.0, nan };
}

void TestTLTaskMoves::endsComeBackToTheBit()
{
    QFETCH(QVector<double>, was);
    QFETCH(QVector<double>, now);
    std::vector<std::unique_ptr<TLTaskInfo>> tasks;
    TLTaskMoves moves;
    for (int i = 0; i < was.size(); ++i) {
        tasks.push_back(std::make_unique<TLTaskInfo>());
        TLTaskInfo &task = *tasks.back();
        task.ID = unsigned(i + 1);
        task.Start = 1000u * unsigned(i + 1);
        task.BarBegin = QPointF(was.at(i), 10.0);
        task.BarEnd = QPointF(was.at(i) + 7.5, 10.0);
        const TLTaskPlace before = TLTaskPlace::of(task);
        task.Start += 3600;
        task.BarBegin.rx() = now.at(i);
        task.BarEnd.rx() = now.at(i) + 7.5;
        moves.append(task.ID, before, TLTaskPlace::of(task));
    }
    QCOMPARE(moves.count(), was.size());
    const auto taskOf
        = [&tasks](unsigned int id) { return id >= 1 && id <= tasks.size() ? tasks.at(id - 1).get() : nullptr; };
    // Undone, redone, undone again: the records made by each exchange hold as the first did.
    for (int round = 0; round < 3; ++round) {
        moves.exchange(taskOf);
        const QVector<double> &expected = round % 2 == 0 ? was : now;
        for (int i = 0; i < expected.size(); ++i) {
            const TLTaskInfo &task = *tasks.at(i);
            QCOMPARE(bitsOf(task.BarBegin.x()), bitsOf(expected.at(i)));
            QCOMPARE(bitsOf(task.BarEnd.x()), bitsOf(expected.at(i) + 7.5));
            QCOMPARE(task.Start, 1000u * unsigned(i + 1) + (round % 2 == 0 ? 0u : 3600u));
            QCOMPARE(task.BarBegin.y(), 10.0);
        }
    }
}

// A thousand bars each moved as far as the one before: the ends are kept as that one
// distance, written once, where each end as it was took eight bytes a task.
void TestTLTaskMoves::endsPushedAlikeCostNothing()
{
    TLTaskMoves moves;
    TLTaskInfo task;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        task.ID = unsigned(i + 1);
        task.Start = 86400u * unsigned(i);
        task.BarBegin = QPointF(40.0 * i, 24.0 * i);
        task.BarEnd = QPointF(40.0 * i + 30.0, 24.0 * i);
        const TLTaskPlace before = TLTaskPlace::of(task);
        task.Start += 86400;
        task.BarBegin.rx() += 40.0;
        task.BarEnd.rx() += 40.0;
        moves.append(task.ID, before, TLTaskPlace::of(task));
    }
    moves.squeeze();
    QCOMPARE(moves.count(), count);
    QVERIFY2(moves.bytes() < 4 * count, qPrintable(QString::number(moves.bytes())));
}

// Longer and longer durations of a chain's first task, each pushing every task after it:
// undo and redo give every bar back to the bit, and the steps keep a few bytes of each
// pushed task.
void TestTLTaskMoves::chainPushesUndoneToTheBit()
{
    // A step is recorded under its name.
    for (int kind = 0; kind < 31; ++kind)
        ActionManager::s_undoString.insert(kind, QStringLiteral("Step %1").arg(kind));
    TLDocument doc;
    const int tasks = 300;
    ChainFixture::generate(doc, 7, tasks);
    ActionManager &actions = doc.m_actionManager;
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    QStringList states { barsOf(doc) };
    const int edits = 4;
    qsizetype kept = 0;
    int moved = 0;
    for (int i = 0; i < edits; ++i) {
        QVERIFY(TLTaskEdits::setDuration(&doc, first, 2.0 + i) != 0);
        doc.m_taskCollection->updateRageAndTaskPoint();
        actions.settleWhenIdle();
        states.append(barsOf(doc));
        QVERIFY(states.last() != states.at(states.size() - 2));
    }
    for (const TLOpeAction *action : actions.m_undoStack) {
        const auto *step = dynamic_cast<const TaskAction *>(action);
        QVERIFY(step);
        kept += step->moves().bytes();
        moved += step->moves().count();
    }
    QVERIFY2(moved >= edits * (tasks - 1), qPrintable(QStringLiteral("%1 bytes for %2 tasks").arg(kept).arg(moved)));
    QVERIFY2(kept < 12 * moved, qPrintable(QStringLiteral("%1 bytes for %2 tasks").arg(kept).arg(moved)));
    for (int round = 0; round < 2; ++round) {
        for (int i = edits - 1; i >= 0; --i) {
            actions.undo();
            QVERIFY2(barsOf(doc) == states.at(i), qPrintable(QStringLiteral("undo back to state %1").arg(i)));
        }
        for (int i = 1; i <= edits; ++i) {
            actions.redo();
            QVERIFY2(barsOf(doc) == states.at(i), qPrintable(QStringLiteral("redo to state %1").arg(i)));
        }
    }
}

QTEST_MAIN(TestTLTaskMoves)
#include "tst_tltaskmoves.moc"
