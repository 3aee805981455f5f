#ifndef LINKPAGE_H
#define LINKPAGE_H

#include "widgets/nofocusdelegate.h"
#include <QWidget>

class LinkPage;
class PanelHost;
class QLabel;
class QMessageBox;
class QTabWidget;
class QTableWidget;
class TLDocument;
class TLTaskCollection;
class TLTaskInfo;

// The side panel's third page: the active task's predecessors and successors, each row a link
// the user can replace by ID or by name, remove, or give a new lag.
class LinkPage : public QWidget
{
    Q_OBJECT
public:
    explicit LinkPage(QWidget *parent = nullptr);

    void updateLinkPage();
    void updateStyleSheet();
    void insertTableRow(QTableWidget *table, TLTaskInfo *task, int row, bool isPredecessor);
    // The lag between the active task and a linked one as working time in the document's minor
    // unit, one decimal; never negative.
    double getDurationValue(TLTaskInfo *task, TLTaskInfo *linked, bool isPredecessor) const;
    unsigned int getTagByTaskID(unsigned int id) const;

    QTabWidget *tabWidget() const { return m_tabWidget; }
    QTableWidget *predecessorTable() const { return m_predecessorTable; }
    QTableWidget *successorTable() const { return m_successorTable; }
    QLabel *noTaskLabel() const { return m_noTaskLabel; }
    PanelHost *host() const { return m_host; }
    TLTaskInfo *activeTask() const { return m_taskInfo; }

    // The editors' state: what the row of the editor opened last showed.
    int m_nameEditPos = -1;
    unsigned int m_idEditTag = 0;
    TLTaskInfo *m_lagTask = nullptr;

public slots:
    void tabChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createLinkPage();

    PanelHost *m_host = nullptr;
    TLTaskCollection *m_taskCollection = nullptr;
    TLTaskInfo *m_taskInfo = nullptr;
    QLabel *m_noTaskLabel = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QTableWidget *m_predecessorTable = nullptr;
    QTableWidget *m_successorTable = nullptr;
};

// The editors of the link page's tables and the commits they make: one undo step per edit,
// the link error box for a refused link.
class ItemDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    ItemDelegate(PanelHost *host, QWidget *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    QMessageBox *errorBox() const { return m_errorBox; }

public slots:
    void onActived(int index);
    void editingIDFinished();
    void durationEditFinished();

private:
    // A commit closes the editor that made it, and the toolkit may report the end of the same
    // edit again as the editor loses focus: the second report must do nothing.
    bool alreadyCommitted();
    void makeLink(TLTaskInfo *chosen, TLTaskInfo *replaced, bool fromIdEditor, bool idTextEmpty);
    void showLinkError();

    PanelHost *m_host = nullptr;
    LinkPage *m_linkPage = nullptr;
    QMessageBox *m_errorBox = nullptr;
};

#endif
