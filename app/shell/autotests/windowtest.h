#pragma once
// Drives the main window as the window tests need it: a selection of grid rows, and the
// check that an edit just made is one step of the window's own Undo and Redo.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"

#include "grid/gttreeview.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "document/tldocument.h"

#include <QAction>
#include <QTest>

namespace WindowTest {

inline void select(MainWindow &window, const QList<int> &rows)
{
    GtTreeView *grid = window.treeView();
    grid->clickMutiRow(false, false, -1);
    for (int row : rows)
        grid->clickMutiRow(true, true, row);
    if (!rows.isEmpty())
        grid->pressGanttViewSelectTreeView(rows.first());
    window.updateUIBtnStatus(GridHost::AllGroups);
}

// The swatch of the window's shared colour panel with this tooltip ("Red"), or null.
inline Ribbon::RibbonGalleryItem *colorItem(MainWindow &window, const QString &tip)
{
    Ribbon::RibbonGalleryGroup *panel = window.colorPanel();
    for (int i = 0; i < panel->itemCount(); ++i) {
        if (panel->item(i)->toolTip() == tip)
            return panel->item(i);
    }
    return nullptr;
}

// Undo gives back the document as `before` holds it, Redo the edit again.
inline void checkUndoRedo(MainWindow &window, const QByteArray &before)
{
    TLDocument *doc = window.currentDocument();
    const QByteArray after = ProjectFixture::snapshot(*doc);
    QVERIFY2(after != before, "the edit changed nothing");
    QVERIFY(window.action(QStringLiteral("Undo"))->isEnabled());
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(window.action(QStringLiteral("Redo"))->isEnabled());
    window.action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(ProjectFixture::snapshot(*doc), after);
}

} // namespace WindowTest
