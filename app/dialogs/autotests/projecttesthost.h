#pragma once
// The project dialogs' window, as the tests see it: the document, a selection the test
// sets, and a record of the refreshes the dialogs' notifications ask for.
#include "dialogs/projectdialoghost.h"
#include "refreshnames.h"
#include "testsupport/documentfollower.h"
#include "testsupport/projectfixture.h"

#include <QTest>

#include <QStringList>

class ProjectTestHost : public ProjectDialogHost
{
public:
    TLDocument *currentDocument() const override { return follower.follow(document); }
    QList<int> selectedRows() const override { return selection; }
    void edited(unsigned int changes) override { calls << refreshNames(changes); }
    void revealGridColumn(int key) override { calls << QStringLiteral("reveal %1").arg(key); }

    TLDocument *document = nullptr;
    QList<int> selection;
    QStringList calls;
    DocumentFollower follower { this };
};

// A plan on its host, with the document as it was before the test's edit:
//     HostedPlan hosted(plan());
//     auto &[doc, host, before] = hosted;
struct HostedPlan
{
    explicit HostedPlan(std::unique_ptr<TLDocument> plan)
        : doc(std::move(plan))
    {
        host.document = doc.get();
        before = ProjectFixture::snapshot(*doc);
    }

    std::unique_ptr<TLDocument> doc;
    ProjectTestHost host;
    QByteArray before;
};

// After one edit: exactly one step under `name`; undo gives back the whole document as
// it was, redo the edit.
inline void checkOneStep(TLDocument &doc, const QByteArray &before, const QString &name)
{
    QCOMPARE(doc.m_actionManager.undoActionNames(), QStringList { name });
    QVERIFY(doc.m_modified);
    const QByteArray after = ProjectFixture::snapshot(doc);
    QVERIFY(after != before);
    doc.m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(doc), before);
    doc.m_actionManager.redo();
    QCOMPARE(ProjectFixture::snapshot(doc), after);
}
