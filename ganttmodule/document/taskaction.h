#ifndef TASKACTION_H
#define TASKACTION_H

#include "document/taskshadow.h"
#include "document/tlopeaction.h"
#include "document/tltaskmoves.h"
#include "format/tlwatermark.h"
#include "model/undoitemdata.h"

#include <QList>
#include <QSet>

class Resource;
class ResourceInfo;
class TLTaskInfo;

// The one concrete undo step: it holds the state before the edit and, on every undo
// and redo alike, exchanges it with the document's present state.
class TLGANTTMODULE_EXPORT TaskAction : public TLOpeAction
{
public:
    TaskAction(TLDocument *doc, const QString &name, unsigned int kind, int nameId = -1);
    ~TaskAction() override;

    bool execute() override;
    bool unExecute() override;
    bool swapData();

    void addChangeTask(TLTaskInfo *task);
    void backupAllTaskData();
    // Keeps, of the tasks backupAllTaskData found, those changed since: at the step's
    // undo, or when a later step saves every task again. Until then the step gives back
    // every task, also those changed after its commit (a refresh that follows it).
    void settleSnapshots();
    // The same, when the step still shares the document's shadow as it was taken: the
    // pass that brings the shadow up to date for the next step finds the changed tasks,
    // so the tasks are compared once, not once to settle and again to copy. True when
    // it settled the step that way (the shadow is then up to date with the document).
    bool settleWithShadowSync();
    // The shadow was brought up to date as this step opened: saving every task takes it
    // as it stands, without comparing every task again.
    void takeSyncedShadow() { m_shadowSynced = true; }
    // True while the step shares the shadow and has not sorted out its changed tasks.
    bool isDeferred() const { return m_deferred; }
    // True for a settled step that only gives back tasks and found none changed: an
    // edit that changed nothing (outdenting a top-level task) is no step.
    bool changesNothing() const;
    // The tasks a settled step keeps as the place a push moved them from, not as copies.
    const TLTaskMoves &moves() const { return m_moves; }
    // The lower scale's unit that the slack texts this step gives back are written in: that
    // of its opening, then that of the undo or redo that last exchanged them.
    int m_slackUnit = 0;
    void backupAllColData();
    void addHyperlink(TLTaskInfo *task);
    void addDocResource(ResourceInfo *resource);
    void backupAllDocResources();
    void addTaskAllResources(TLTaskInfo *task);
    void addEditTaskResourceName(ResourceInfo *resource);
    // A paste may add resources to the sheet: the step then also gives the sheet back,
    // whatever kind it was opened with. Takes the sheet's snapshot unless it was taken.
    void coverAllDocResources();
    // The kinds the step exchanges: those it was opened with, and what a paste added.
    unsigned int kinds() const { return m_undoKind | m_addedKinds; }

    bool isExist(TLTaskInfo *task) const;
    void getAllContainResrourceTask(UndoDocResourceItem *item, ResourceInfo *row);
    void clearUndoItemDatas();
    void clearUndoColDatas();
    void clearUndoDocResources();

    QList<UndoItemData *> m_undoItemDatas;
    QList<UndoColData *> m_undoColDatas;
    UndoHyperlinkItem *m_hyperlinkItem = nullptr;
    UndoOptionItemData *m_optionItemData = nullptr;
    UndoDocResourceItem *m_docResource = nullptr;
    QList<UndoDocResourceItem *> m_undoDocResources;
    UndoTaskResourceItem *m_taskResources = nullptr;
    UndoEditResourceName *m_editResourceName = nullptr;
    int m_themeIndex = 0;
    double m_baselineCost = 0.0;
    // The page watermark before the step, when the step covers it.
    TLWatermark m_watermark;
    // The custom column's title is its key, so it travels with the column snapshot.
    QString m_customizeTitle;
    QString m_customizeColumnName;
    // The name id it was opened with: the working-time step is known by it, not by its translated text.
    const int m_nameId;

private:
    bool m_allTasksTaken = false;
    // A step that rebuilds the whole list on undo and shares the shadow's copies: the order
    // of the list's ids and the row heights before its edit (one number a task, the heights
    // shared until the document changes them). Once it has sorted out its tasks it keeps
    // copies of those its edit changed or removed only; the others are the document's own
    // tasks, which no later step has changed while this one is undone.
    bool m_ordered = false;
    QVector<unsigned int> m_order;
    QList<double> m_heights;
    // Every task as backupAllTaskData found it, shared with the document's shadow, until
    // the step is committed and keeps only the changed ones.
    bool m_deferred = false;
    bool m_shadowSynced = false;
    TaskShadow::Entries m_before;
    bool m_allDocResourcesTaken = false;
    unsigned int m_addedKinds = 0;
    // Beside the row snapshots: the assignments, cost and work of the tasks they touch,
    // so that undo gives the tasks back exactly as they were (a rename given back by
    // name alone would lose the blanks an assignment's name had). For one row or one
    // name, the tasks holding it; for the whole sheet, every task with assignments or
    // cost (the lists of tasks that a row's own pairs hold are not repeated).
    QList<UndoTaskResourceItem *> m_docResourceTasks;
    QList<UndoTaskResourceItem *> m_allDocResourceTasks;
    QList<UndoTaskResourceItem *> m_editNameTasks;
    // The ids of m_undoItemDatas: a snapshot of every task asks for each one.
    QSet<unsigned int> m_takenIds;
    // The tasks of a settled step whose bar alone moved (the axis changed under them):
    // the bar as it was, exchanged with the task's on undo and redo. A task is either
    // here or in m_undoItemDatas, never in both.
    struct BarRecord
    {
        unsigned int id = 0;
        TLTaskBars bars;
    };
    QVector<BarRecord> m_barRecords;
    // The tasks of a settled step that a push moved and that changed nothing else: the
    // place each had, exchanged with the task's on undo and redo like the bars above.
    TLTaskMoves m_moves;
    void appendRecord(UndoItemData *record);
    bool isOptionStep() const;
    UndoItemData *snapshotOf(const TLTaskInfo *task, int pos) const;
    void backupRemainingTasks();
    void keepChanged(const QVector<TaskShadow::Change> &changes);
    UndoOptionItemData *optionFromDocument() const;
    void optionToDocument(const UndoOptionItemData *option) const;
    void swapAllTasks();
    void swapOrderedTasks();
    void swapChangedTasks();
    void swapColumns();
    bool swapHyperlinks();
    bool swapDocResource();
    bool swapAllDocResources();
    bool swapTaskResources();
    bool swapEditResourceName();
    QList<UndoDocResourceItem *> sheetSnapshot(bool withTasks);
    QList<UndoTaskResourceItem *> taskSnapshots(
        const ResourceInfo *row, const QList<UndoDocResourceItem *> &rows) const;
    void restoreTasks(const QList<UndoTaskResourceItem *> &stored, const QList<UndoTaskResourceItem *> &current,
        const QList<UndoDocResourceItem *> &storedRows, bool wholeSheet);
    void setTaskResources(TLTaskInfo *task, const QList<Resource *> &assignments, double cost, double work);
};

#endif
