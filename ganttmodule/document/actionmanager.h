#ifndef ACTIONMANAGER_H
#define ACTIONMANAGER_H

#include "document/taskshadow.h"
#include "tlganttmodule_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTimer;
class ResourceInfo;
class TaskAction;
class TLDocument;
class TLOpeAction;
class TLTaskInfo;

// A document's undo and redo stacks, and the process-wide protocol every editing
// command follows: open a pending step, snapshot what the edit touches, edit, commit.
class TLGANTTMODULE_EXPORT ActionManager
{
public:
    ActionManager() = default;
    virtual ~ActionManager();
    ActionManager(const ActionManager &) = delete;
    ActionManager &operator=(const ActionManager &) = delete;

    void setDocument(TLDocument *doc) { m_document = doc; }
    TLDocument *document() const { return m_document; }

    void undo(int count = 1);
    void redo();
    // An edit that failed half-way (memory ran out) is taken back by the pending step this
    // document opened, as an undo would, and the step is dropped: the undo and redo stacks
    // stay as they were. False when there was no such step.
    bool takeBackPendingStep();
    // How many times undo or redo ran: what gives copies back into the tasks.
    quint64 historyMoves() const { return m_historyMoves; }
    void addUndoAction(TLOpeAction *action, bool clearRedo);
    void addRedoAction(TLOpeAction *action);
    int getUndoLevel() const;
    QStringList undoActionNames() const;
    // Every done step that still shares the shadow sorts out the tasks it changed; a
    // step that changed nothing is dropped. Runs before the document moves on. True
    // when the shadow was brought up to the document on the way.
    bool settleDeferredSteps();
    // Whether a done step still shares the shadow: the idle time after an edit settles it,
    // so that the next edit does not begin by comparing every task.
    bool hasDeferredSteps() const;
    static void emptyActionStack(QList<TLOpeAction *> &stack);
    // Copies into the shadow, a slice at a time while the event loop is idle, the tasks
    // it lacks: after a document is opened (every task) and after an undo or redo that
    // took back the copies of the tasks it gave back. What it copies, the next step
    // need not. Stops by itself when the shadow is whole.
    void fillShadowWhenIdle();
    // One slice of that: false while tasks remain to copy.
    bool fillShadowSlice();
    // For the idle time after an edit: the late dates it left due are counted, the done steps
    // sort out the tasks they changed and the shadow takes the tasks as they now stand, so
    // that the next step finds its copies ready and compared rather than comparing every
    // task as it opens. Nothing while a step is open.
    void settleWhenIdle();
    // The same in parts of about `budgetMs` (at least 1,024 tasks compared), input handled
    // between them, or at once when it is negative: true once settled.
    bool settlePartWhenIdle(int budgetMs);
    // Whether the shadow was brought up to the document when idle and no task was touched
    // since (TLDocumentBase::taskStamp): a step opening now may share it as it is.
    bool shadowCurrent() const;
    // The same, once: the step that opens takes it, and its edit will touch the tasks.
    bool takeCurrentShadow();
    // For the caller that dropped the open step knowing its edit touched no task: the
    // shadow that step took is current again, unless an edit was announced since. A step
    // opened at a press and dropped for another edit at the release (a link drawn from a
    // bar) would otherwise have that edit compare every task again.
    void takeBackShadow();

    // The protocol.
    static QString undoName(int id);
    static void preUndoAction(TLDocument *doc, int nameId, unsigned int kind);
    static void addUndoAction();
    static void clearUndoAction();
    static void addChangeTaskInfo(TLTaskInfo *task);
    static void backAllTaskData();
    static void backupAllColData();
    static void addTaskInfoHyperlink(TLTaskInfo *task);
    static void addDocResource(ResourceInfo *resource);
    static void backupAllDocResources();
    static void addTaskAllResources(TLTaskInfo *task);
    static void addEditTaskResourceName(ResourceInfo *resource);

    // The name id of the working-time dialog's step, which also restores the working time.
    static const int OptionNameId = 28;

    QList<TLOpeAction *> m_undoStack;
    QList<TLOpeAction *> m_redoStack;

    static TaskAction *s_undoAction;
    static QMap<int, QString> s_undoString;

    // The tasks as the last step found them, which the steps that save every task compare with.
    TaskShadow m_taskShadow;

private:
    void markModified();
    // Whether the slack texts `action` gives back are written in another unit than the lower
    // scale's now; it holds the present unit from then on.
    void noteSlackUnit(TLOpeAction *action, bool *otherUnit) const;

    TLDocument *m_document = nullptr;
    quint64 m_historyMoves = 0;
    QTimer *m_fillTimer = nullptr;
    bool m_shadowCurrent = false;
    quint64 m_shadowStamp = 0;
    // The open step took the current shadow at this stamp.
    bool m_shadowLent = false;
};

#endif
