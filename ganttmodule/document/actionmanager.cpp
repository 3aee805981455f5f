#include "document/actionmanager.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/tllatedates.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// Tasks copied per slice: some milliseconds of work, so that input waits no longer.
constexpr int fillSlice = 2000;

// A step given back may start the plan before the time axis the edits after it left: the
// axis is measured again over the plan. Links are kept through positions on the axis, and
// a time before its start has none, so a pass over the plan as it stands would place a
// successor at the axis start instead of behind its predecessor. The bars are left to the
// layout that follows (the window's, or the next move's, which finds the axis changed):
// laying every bar here as well would double an undo's cost on a large plan.
void reachAxisBackToPlan(TLDocument *doc)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (!c)
        return;
    for (const TLTaskInfo *task : doc->taskList()) {
        if (task && task->Start < c->rangeStart) {
            c->updateRange();
            c->updateTotalWidth();
            return;
        }
    }
}
} // namespace

TaskAction *ActionManager::s_undoAction = nullptr;
QMap<int, QString> ActionManager::s_undoString;

ActionManager::~ActionManager()
{
    delete m_fillTimer;
    emptyActionStack(m_undoStack);
    emptyActionStack(m_redoStack);
}

bool ActionManager::fillShadowSlice()
{
    if (!m_document)
        return true;
    // A step that still shares the shadow's table would have it copied whole by the
    // first change: the shadow is filled once the step has sorted out its tasks.
    if (hasDeferredSteps())
        return true;
    // Nor while the completed parts of the bars are still to count (a document newly shown,
    // its first frame not yet out): the copies would hold them stale, and counting them
    // here would hold that frame back. The chart has the filling go on once they are counted.
    if (m_document->firstWidthsDue())
        return true;
    return m_taskShadow.fill(m_document, fillSlice);
}

void ActionManager::fillShadowWhenIdle()
{
    if (!m_document || !QCoreApplication::instance())
        return;
    if (!m_fillTimer) {
        m_fillTimer = new QTimer;
        m_fillTimer->setInterval(0);
        QObject::connect(m_fillTimer, &QTimer::timeout, [this] {
            if (fillShadowSlice())
                m_fillTimer->stop();
        });
    }
    m_fillTimer->start();
}

void ActionManager::settleWhenIdle() { settlePartWhenIdle(-1); }

bool ActionManager::settlePartWhenIdle(int budgetMs)
{
    if (!m_document)
        return true;
    m_document->settleLateDates();
    m_document->settleFirstWidths();
    if (s_undoAction)
        return true;
    // A step left to sort out its tasks does it in the pass that compares them: in one piece.
    bool synced = settleDeferredSteps();
    if (!synced && budgetMs < 0) {
        synced = m_taskShadow.sync(m_document);
    } else if (!synced) {
        // Half compared, the copies are no step's to share: a step opening between the parts
        // compares every task itself, and that ends this pass.
        m_shadowCurrent = false;
        const TaskShadow::PartResult part = m_taskShadow.syncPart(m_document, qint64(budgetMs) * 1000000);
        if (part == TaskShadow::More)
            return false;
        synced = part == TaskShadow::Done;
    }
    m_shadowCurrent = synced;
    m_shadowStamp = m_document->taskStamp();
    return true;
}

bool ActionManager::shadowCurrent() const
{
    return m_shadowCurrent && m_document && m_shadowStamp == m_document->taskStamp();
}

bool ActionManager::takeCurrentShadow()
{
    const bool current = shadowCurrent();
    m_shadowCurrent = false;
    m_shadowLent = current;
    return current;
}

void ActionManager::takeBackShadow()
{
    if (m_shadowLent && m_document && m_shadowStamp == m_document->taskStamp())
        m_shadowCurrent = true;
    m_shadowLent = false;
}

void ActionManager::emptyActionStack(QList<TLOpeAction *> &stack)
{
    qDeleteAll(stack);
    stack.clear();
}

void ActionManager::markModified()
{
    if (m_document)
        m_document->noteModified();
}

int ActionManager::getUndoLevel() const { return TLDocument::s_config.m_undoLevel; }

void ActionManager::undo(int count)
{
    if (m_undoStack.isEmpty() || count <= 0)
        return;
    ++m_historyMoves;
    // What a step gives back is exchanged with the tasks as they stand, late dates
    // included: the redo must hold the counted ones.
    if (m_document) {
        m_document->settleLateDates();
        m_document->settleFirstWidths();
    }
    unsigned int changes = 0;
    bool undone = false;
    bool otherUnit = false;
    for (int i = 0; i < count && !m_undoStack.isEmpty(); ++i) {
        TLOpeAction *action = m_undoStack.takeLast();
        if (auto *taskAction = dynamic_cast<TaskAction *>(action)) {
            const bool deferred = taskAction->isDeferred();
            taskAction->settleSnapshots();
            // A step that changed nothing is no undo: the next one goes in its place.
            if (deferred && taskAction->changesNothing()) {
                delete action;
                --i;
                continue;
            }
        }
        noteSlackUnit(action, &otherUnit);
        if (action->unExecute()) {
            changes |= action->m_changes;
            undone = true;
            m_redoStack.append(action);
            markModified();
        } else {
            delete action;
        }
    }
    if (undone)
        reachAxisBackToPlan(m_document);
    if (undone && otherUnit && m_document)
        m_document->updateSlackTexts();
    // Once for the steps undone together, with what they changed.
    if (undone && m_document)
        m_document->announce(changes);
    fillShadowWhenIdle();
}

bool ActionManager::takeBackPendingStep()
{
    TaskAction *action = s_undoAction;
    if (!action || !m_document || action->m_document != m_document)
        return false;
    s_undoAction = nullptr;
    m_shadowLent = false;
    ++m_historyMoves;
    action->settleSnapshots();
    const bool undone = action->unExecute();
    delete action;
    if (undone) {
        reachAxisBackToPlan(m_document);
        m_document->announce(TLChange::Document);
    }
    fillShadowWhenIdle();
    return undone;
}

void ActionManager::noteSlackUnit(TLOpeAction *action, bool *otherUnit) const
{
    auto *step = dynamic_cast<TaskAction *>(action);
    if (!step || !m_document)
        return;
    const int now = m_document->getMinorUnit();
    if (TLLateDates::unitFor(step->m_slackUnit) != TLLateDates::unitFor(now))
        *otherUnit = true;
    step->m_slackUnit = now;
}

void ActionManager::redo()
{
    if (m_redoStack.isEmpty())
        return;
    ++m_historyMoves;
    if (m_document) {
        m_document->settleLateDates();
        m_document->settleFirstWidths();
    }
    TLOpeAction *action = m_redoStack.takeLast();
    bool otherUnit = false;
    noteSlackUnit(action, &otherUnit);
    if (action->execute()) {
        reachAxisBackToPlan(m_document);
        if (otherUnit && m_document)
            m_document->updateSlackTexts();
        addUndoAction(action, false);
        if (m_document)
            m_document->announce(action->m_changes);
    } else {
        delete action;
    }
    fillShadowWhenIdle();
}

bool ActionManager::settleDeferredSteps()
{
    bool synced = false;
    for (int i = m_undoStack.size() - 1; i >= 0; --i) {
        auto *step = dynamic_cast<TaskAction *>(m_undoStack.at(i));
        if (!step || !step->isDeferred())
            continue;
        // The newest such step shares the shadow as it stands: the pass that brings the
        // shadow up to date sorts out its tasks too.
        if (!synced)
            synced = step->settleWithShadowSync();
        step->settleSnapshots();
        if (step->changesNothing())
            delete m_undoStack.takeAt(i);
    }
    return synced;
}

bool ActionManager::hasDeferredSteps() const
{
    for (const TLOpeAction *action : m_undoStack) {
        const auto *step = dynamic_cast<const TaskAction *>(action);
        if (step && step->isDeferred())
            return true;
    }
    return false;
}

void ActionManager::addUndoAction(TLOpeAction *action, bool clearRedo)
{
    if (!action)
        return;
    if (clearRedo)
        emptyActionStack(m_redoStack);
    // One step goes per push, also when the depth was lowered below the stack's length;
    // a depth of 0 or less still keeps the newest step.
    const int n = m_undoStack.size();
    if (n > 0 && n >= getUndoLevel())
        delete m_undoStack.takeFirst();
    m_undoStack.append(action);
    markModified();
}

void ActionManager::addRedoAction(TLOpeAction *action)
{
    if (!action)
        return;
    m_redoStack.append(action);
    markModified();
}

QStringList ActionManager::undoActionNames() const
{
    QStringList names;
    for (int i = m_undoStack.size() - 1; i >= 0; --i)
        names.append(m_undoStack.at(i)->m_name);
    return names;
}

QString ActionManager::undoName(int id) { return s_undoString.value(id); }

void ActionManager::preUndoAction(TLDocument *doc, int nameId, unsigned int kind)
{
    const QString name = undoName(nameId);
    if (!doc || name.isEmpty())
        return;
    // The steps compare and copy whole tasks, late dates included.
    doc->settleLateDates();
    doc->settleFirstWidths();
    bool synced = doc->m_actionManager.settleDeferredSteps();
    // Compared with every task when the event loop was last idle, and no task touched since:
    // the step need not compare them all again before the edit.
    synced = doc->m_actionManager.takeCurrentShadow() || synced;
    delete s_undoAction;
    s_undoAction = new TaskAction(doc, name, kind, nameId);
    if (synced)
        s_undoAction->takeSyncedShadow();
}

void ActionManager::addUndoAction()
{
    TaskAction *action = s_undoAction;
    if (!action)
        return;
    s_undoAction = nullptr;
    if (!action->m_document) {
        delete action;
    } else {
        action->m_document->m_actionManager.m_shadowLent = false;
        action->m_document->m_actionManager.addUndoAction(action, true);
    }
}

void ActionManager::clearUndoAction()
{
    delete s_undoAction;
    s_undoAction = nullptr;
}

void ActionManager::addChangeTaskInfo(TLTaskInfo *task)
{
    if (s_undoAction && task)
        s_undoAction->addChangeTask(task);
}

void ActionManager::backAllTaskData()
{
    if (s_undoAction)
        s_undoAction->backupAllTaskData();
}

void ActionManager::backupAllColData()
{
    if (s_undoAction)
        s_undoAction->backupAllColData();
}

void ActionManager::addTaskInfoHyperlink(TLTaskInfo *task)
{
    if (s_undoAction && task)
        s_undoAction->addHyperlink(task);
}

void ActionManager::addDocResource(ResourceInfo *resource)
{
    if (s_undoAction && resource)
        s_undoAction->addDocResource(resource);
}

void ActionManager::backupAllDocResources()
{
    if (s_undoAction)
        s_undoAction->backupAllDocResources();
}

void ActionManager::addTaskAllResources(TLTaskInfo *task)
{
    if (s_undoAction && task)
        s_undoAction->addTaskAllResources(task);
}

void ActionManager::addEditTaskResourceName(ResourceInfo *resource)
{
    if (s_undoAction && resource)
        s_undoAction->addEditTaskResourceName(resource);
}
