#ifndef PANELHARNESS_H
#define PANELHARNESS_H

// A stand-in for the main window: a plain widget that is the panels' host, holds the open
// documents and records what the pages ask of it.
#include "panels/panelhost.h"
#include "testsupport/documentfollower.h"
#include "testsupport/projectfixture.h"

#include "document/taskedits.h"
#include "model/tltaskcollection.h"

#include <QDebug>
#include <QWidget>

#include <memory>
#include <vector>

class TestPanelHost : public QWidget, public PanelHost
{
public:
    // Hidden while whole: a page's editor that commits as it loses the focus asks its host.
    ~TestPanelHost() override { hide(); }
    TLDocument *currentDocument() const override { return m_follower.follow(m_current); }
    QList<int> selectedRows() const override { return m_selected; }
    void edited(unsigned int changes) override
    {
        m_changes.append(changes);
        if (changes & ViewChange::History)
            ++m_undoButtonCalls;
    }
    void repaintChart() override { ++m_chartRepaints; }
    void milestone() override { ++m_milestoneCalls; }
    bool canClose(TLDocument *document) override
    {
        m_asked.append(document);
        return !m_refuse.contains(document);
    }
    void removeDocument(TLDocument *document) override
    {
        m_removed.append(document);
        for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
            if (it->get() == document) {
                m_documents.erase(it);
                break;
            }
        }
    }

    // Opens a document built from a description and makes it current.
    TLDocument *open(const QString &description, const QString &name = QStringLiteral("Plan"))
    {
        m_documents.push_back(ProjectFixture::build(description));
        m_current = m_documents.back().get();
        m_current->m_fileName = name;
        return m_current;
    }
    // Makes the task of a row the grid's current and only selected row.
    TLTaskInfo *select(int row, const QList<int> &alsoSelected = {})
    {
        TLTaskInfo *task = m_current->getTaskInfoByRow(row);
        m_current->m_taskCollection->setTaskInfoActive(task);
        m_selected = QList<int> { row } + alsoSelected;
        return task;
    }

    std::vector<std::unique_ptr<TLDocument>> m_documents;
    TLDocument *m_current = nullptr;
    QList<int> m_selected;
    QList<unsigned int> m_changes;
    int m_undoButtonCalls = 0;
    int m_chartRepaints = 0;
    int m_milestoneCalls = 0;
    QList<TLDocument *> m_asked;
    QList<TLDocument *> m_refuse;
    QList<TLDocument *> m_removed;
    DocumentFollower m_follower { this };
};

// Checks that the last edit was one undo step of this name that takes the document back to
// `before`, and that redo brings the edit back.
inline bool undoRedoRoundTrip(TLDocument *doc, const QByteArray &before, const QString &name)
{
    const QByteArray after = ProjectFixture::snapshot(*doc);
    const QStringList names = doc->m_actionManager.undoActionNames();
    if (names.isEmpty() || names.first() != name) {
        qWarning() << "undo steps" << names << "expected last" << name;
        return false;
    }
    const int depth = names.size();
    doc->m_actionManager.undo(1);
    if (ProjectFixture::snapshot(*doc) != before) {
        qWarning() << "undo did not restore the document";
        return false;
    }
    doc->m_actionManager.redo();
    if (ProjectFixture::snapshot(*doc) != after || doc->m_actionManager.undoActionNames().size() != depth) {
        qWarning() << "redo did not bring the edit back";
        return false;
    }
    return true;
}

#endif
