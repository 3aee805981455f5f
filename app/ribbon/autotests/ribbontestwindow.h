#pragma once
// A stand-in for the main window of the find pane and the column dialog: a widget that holds a
// document built from a project description, the grid and the chart over it, and answers what
// the dialogs ask of their host. The dialogs take it as their parent, as they take the window.
#include "ribbon/findreplacedialog.h"
#include "ribbon/ribbondialoghost.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/documentfollower.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"

#include "document/taskedits.h"

#include <QComboBox>
#include <QDebug>
#include <QGraphicsScene>

#include <memory>

class RibbonTestWindow : public QWidget, public GridHost, public RibbonDialogHost
{
public:
    explicit RibbonTestWindow(const QString &description)
        : m_doc(ProjectFixture::build(description))
    {
        resize(1400, 600);
        m_grid = new GtTreeView(&m_gridScene, this, this);
        m_grid->resize(1200, 420);
        m_chart = new GanttGraphicsView(&m_chartScene, this);
        m_chart->setDocument(m_doc.get());
        m_pane = new FindReplaceDialog(this);
        show();
        refreshViews(true);
    }
    // The views go before the document they read.
    ~RibbonTestWindow() override { qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)); }

    TLDocument *currentDocument() const override { return m_follower.follow(m_doc.get()); }
    GtTreeView *taskGrid() const override { return m_grid; }
    ResourceTableView *resourceTableView() const override { return m_resourceTable; }
    // The window's one notification: the grid refreshed as the window refreshes it, the undo
    // buttons and the side panel counted.
    void edited(unsigned int changes) override
    {
        if (changes & (TLChange::Document | ViewChange::Spans))
            refreshViews(true);
        else if (changes & ViewChange::Shown)
            refreshViews(false);
        if (changes & (TLChange::Document | ViewChange::History))
            ++m_undoButtonCalls;
        if (changes & (TLChange::Document | ViewChange::Current | ViewChange::Selection))
            ++m_dockingCalls;
    }
    void refreshViews(bool sizes)
    {
        if (sizes) {
            m_grid->updateSceneWidth();
            m_grid->updateSceneHeight();
        }
        m_grid->viewport()->update();
    }

    TLDocument *doc() const { return m_doc.get(); }
    TLTaskInfo *task(const QString &name) const
    {
        for (TLTaskInfo *task : m_doc->taskList()) {
            if (task->Name == name)
                return task;
        }
        return nullptr;
    }
    // The shown index of a column by its title; -1 when hidden.
    int column(const QString &title) const { return m_doc->m_rowColumn->getColumnByName(title); }
    void showColumn(const QString &title, bool shown)
    {
        if (RowColumnData::ColumnData *entry = m_doc->m_rowColumn->getColumnDataByName(title))
            entry->IsHide = !shown;
        refreshViews(true);
    }
    // The pane's column choice, as the user picks it from the box.
    void chooseColumn(const QString &title)
    {
        m_pane->updateColumnsBox();
        const int index = title.isEmpty() ? 0 : m_pane->columnsBox()->findText(title);
        m_pane->onActivated(qMax(index, 0));
    }

    // Checks that the last edit was one undo step of this name that takes the document back to
    // `before`, and that redo brings the edit back.
    bool undoRedoRoundTrip(const QByteArray &before, const QString &name) const
    {
        const QByteArray after = ProjectFixture::snapshot(*m_doc);
        const QStringList names = m_doc->m_actionManager.undoActionNames();
        if (names.isEmpty() || names.first() != name) {
            qWarning() << "undo steps" << names << "expected last" << name;
            return false;
        }
        m_doc->m_actionManager.undo();
        m_doc->invalidateRows();
        if (ProjectFixture::snapshot(*m_doc) != before) {
            qWarning() << "undo did not restore the document";
            return false;
        }
        m_doc->m_actionManager.redo();
        m_doc->invalidateRows();
        if (ProjectFixture::snapshot(*m_doc) != after) {
            qWarning() << "redo did not bring the edit back";
            return false;
        }
        return true;
    }

    std::unique_ptr<TLDocument> m_doc;
    QGraphicsScene m_gridScene { 0, 0, 500, 400 };
    QGraphicsScene m_chartScene { 0, 0, 500, 400 };
    GtTreeView *m_grid = nullptr;
    GanttGraphicsView *m_chart = nullptr;
    FindReplaceDialog *m_pane = nullptr;
    ResourceTableView *m_resourceTable = nullptr;
    int m_undoButtonCalls = 0;
    int m_dockingCalls = 0;
    DocumentFollower m_follower { this };
};
