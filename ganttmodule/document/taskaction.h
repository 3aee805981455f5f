#ifndef TASKACTION_H
#define TASKACTION_H

#include "tlopeaction.h"
#include "undoitemdata.h"

#include <QList>
#include <QSet>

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
    void backupAllColData();
    void addHyperlink(TLTaskInfo *task);
    // The resource sheet keeps no rows of its own yet: these record nothing.
    void addDocResource(ResourceInfo *resource);
    void backupAllDocResources();
    void addTaskAllResources(TLTaskInfo *task);
    void addEditTaskResourceName(ResourceInfo *resource);

    bool isExist(TLTaskInfo *task) const;
    void clearUndoItemDatas();
    void clearUndoColDatas();

    QList<UndoItemData *> m_undoItemDatas;
    QList<UndoColData *> m_undoColDatas;
    UndoHyperlinkItem *m_hyperlinkItem = nullptr;
    UndoOptionItemData *m_optionItemData = nullptr;
    int m_themeIndex = 0;
    double m_baselineCost = 0.0;
    // The name id it was opened with: the working-time step is known by it, not by its translated text.
    const int m_nameId;

private:
    bool m_allTasksTaken = false;
    // The ids of m_undoItemDatas: a snapshot of every task asks for each one.
    QSet<unsigned int> m_takenIds;
    void appendRecord(UndoItemData *record);
    bool isOptionStep() const;
    UndoItemData *snapshotOf(const TLTaskInfo *task, int pos) const;
    UndoOptionItemData *optionFromDocument() const;
    void optionToDocument(const UndoOptionItemData *option) const;
    void swapAllTasks();
    void swapChangedTasks();
    void swapColumns();
    bool swapHyperlinks();
};

#endif
