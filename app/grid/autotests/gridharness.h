#ifndef GRIDHARNESS_H
#define GRIDHARNESS_H

// A grid on its own, offscreen, around a document built from a project description, with a
// stand-in for the main window that records what the grid asks of it.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/documentfollower.h"
#include "testsupport/projectfixture.h"
#include "testsupport/viewdriver.h"
#include "widgets/dialogseam.h"

#include "document/taskedits.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QScrollBar>

#include <memory>

class TestGridHost : public GridHost
{
public:
    TLDocument *currentDocument() const override { return m_follower.follow(m_doc.get()); }
    // The grid's own part of the window's refresh; with `sizes` its scene is sized first.
    void refreshViews(bool sizes)
    {
        ++m_viewPortCalls;
        if (!m_grid)
            return;
        if (sizes) {
            m_grid->updateSceneWidth();
            m_grid->updateSceneHeight();
        }
        m_grid->viewport()->update();
    }
    void cutSlot() override { m_clipboardCalls += QLatin1Char('x'); }
    void copySlot() override { m_clipboardCalls += QLatin1Char('c'); }
    void pasteSlot() override { m_clipboardCalls += QLatin1Char('v'); }
    // The window's one notification, of the grid's own changes and of the document's
    // announcements: every one is kept, those with a change of the document apart; the grid
    // is refreshed as the window refreshes it.
    void edited(unsigned int changes) override
    {
        m_changes.append(changes);
        if (changes & TLChange::Document)
            m_edits.append(changes);
        if (changes & ViewChange::History)
            ++m_undoButtonCalls;
        if (changes & (TLChange::Document | ViewChange::Spans))
            refreshViews(true);
        else if (changes & ViewChange::Shown)
            refreshViews(false);
    }
    bool drop(QDropEvent *) override
    {
        ++m_drops;
        return m_takesDrops;
    }
    void editResources() override { ++m_editResourcesCalls; }
    bool isGanttShown() const override { return m_ganttShown; }
    bool toggleResourceRows(bool expand) override
    {
        m_resourceToggles.append(expand);
        return true;
    }

    std::unique_ptr<TLDocument> m_doc;
    GtTreeView *m_grid = nullptr;
    QList<unsigned int> m_changes;
    QList<unsigned int> m_edits;
    int m_viewPortCalls = 0;
    int m_undoButtonCalls = 0;
    int m_drops = 0;
    bool m_takesDrops = true;
    int m_editResourcesCalls = 0;
    bool m_ganttShown = true;
    QList<bool> m_resourceToggles;
    QString m_clipboardCalls;
    DocumentFollower m_follower { this };
};

struct GridHarness
{
    explicit GridHarness(const QString &description, const QSize &size = QSize(1200, 420))
        : scene(0, 0, 500, 400)
    {
        host.m_doc = ProjectFixture::build(description);
        grid = std::make_unique<GtTreeView>(&scene, &host);
        host.m_grid = grid.get();
        grid->resize(size);
        grid->show();
        host.refreshViews(true);
    }
    ~GridHarness() { host.m_grid = nullptr; }

    TLDocument *doc() const { return host.m_doc.get(); }
    QWidget *viewport() const { return grid->viewport(); }
    int column(GridColumnKind kind) const
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->columnKind(c) == kind)
                return c;
        }
        return -1;
    }
    void showAllColumns()
    {
        for (RowColumnData::ColumnData *entry : qAsConst(doc()->m_rowColumn->m_colDataList))
            entry->IsHide = false;
        host.refreshViews(true);
    }
    // Scrolls a column into view, as the user would before pressing in it.
    void scrollTo(int column)
    {
        grid->horizontalScrollBar()->setValue(qMax(0, int(grid->columnX(column)) - viewport()->width() + 20));
    }
    // The middle of a cell, in viewport pixels.
    QPoint cell(int row, int column) const
    {
        const double left = grid->columnX(column - 1) - grid->hScroll();
        const double top = grid->rowTop(row) - grid->vScroll();
        const double height = doc()->m_rowColumn->getRowHeightByRow(row);
        return QPoint(int(left + grid->columnWidth(column) / 2), int(top + height / 2));
    }
    QPoint cell(int row, GridColumnKind kind) const { return cell(row, column(kind)); }
    QPoint header(int column) const
    {
        const double left = grid->columnX(column - 1) - grid->hScroll();
        return QPoint(int(left + grid->columnWidth(column) / 2), 20);
    }
    // Viewport x of a column's right edge.
    int edge(int column) const { return int(grid->columnX(column)) - grid->hScroll(); }

    // Checks that the last edit was one undo step of this name that takes the document back to
    // `before`, and that redo brings the edit back.
    bool undoRedoRoundTrip(const QByteArray &before, const QString &name) const
    {
        const QByteArray after = ProjectFixture::snapshot(*doc());
        const QStringList names = doc()->m_actionManager.undoActionNames();
        if (names.isEmpty() || names.first() != name) { // newest first
            qWarning() << "undo steps" << names << "expected last" << name;
            return false;
        }
        const int level = doc()->m_actionManager.m_undoStack.size();
        doc()->m_actionManager.undo();
        doc()->invalidateRows();
        if (ProjectFixture::snapshot(*doc()) != before) {
            qWarning() << "undo did not restore the document";
            return false;
        }
        doc()->m_actionManager.redo();
        doc()->invalidateRows();
        if (ProjectFixture::snapshot(*doc()) != after || doc()->m_actionManager.m_undoStack.size() != level) {
            qWarning() << "redo did not bring the edit back";
            return false;
        }
        return true;
    }

    TestGridHost host;
    QGraphicsScene scene;
    std::unique_ptr<GtTreeView> grid;
};

#endif
