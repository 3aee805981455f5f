#pragma once
// The project dialogs' window, as the tests see it: the document, a selection the test
// sets, and a record of the refreshes the dialogs asked for.
#include "dialogs/projectdialoghost.h"

#include <QStringList>

class ProjectTestHost : public ProjectDialogHost
{
public:
    TLDocument *currentDocument() const override { return document; }
    QList<int> selectedRows() const override { return selection; }
    void updateViewPort(bool) override { calls << QStringLiteral("viewport"); }
    void updateUndoOrRedoBtn() override { calls << QStringLiteral("undo buttons"); }
    void updateDockingPages() override { calls << QStringLiteral("pages"); }
    void revealGridColumn(int key) override { calls << QStringLiteral("reveal %1").arg(key); }

    TLDocument *document = nullptr;
    QList<int> selection;
    QStringList calls;
};
