#pragma once
// Drives the main window as the window tests need it: a selection of grid rows, and the
// check that an edit just made is one step of the window's own Undo and Redo.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/taskpage.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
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
    window.updateUIBtnStatus(GridHost::SelectionGroups);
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

// What the views show of the document, as text: the grid's cells and scene, the bars and the
// chart's scale, the side panel's fields and the commands' states. A view the window did not
// bring up to date after a change shows what it showed before it.
inline QString viewsShow(MainWindow &window)
{
    TLDocument *doc = window.currentDocument();
    QStringList lines;
    GtTreeView *grid = window.treeView();
    const RowColumnData *columns = doc->m_rowColumn;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns->columnCount(); ++column)
            cells << columns->itemText(row, column);
        lines << cells.join(QLatin1Char('|'));
    }
    lines << QStringLiteral("grid scene %1 x %2")
                 .arg(grid->scene()->sceneRect().width())
                 .arg(grid->scene()->sceneRect().height());
    GanttGraphicsView *chart = window.ganttView();
    lines << QStringLiteral("chart scene %1 x %2, unit width %3")
                 .arg(chart->sceneRect().width())
                 .arg(chart->sceneRect().height())
                 .arg(chart->unitWidth());
    for (const TLTaskInfo *t : doc->taskList())
        lines << QStringLiteral("bar %1: %2 %3 %4 %5")
                     .arg(t->Name)
                     .arg(t->BarBegin.x())
                     .arg(t->BarBegin.y())
                     .arg(t->CountWidth)
                     .arg(t->FirstWidth);
    TaskPage *page = window.taskPage();
    lines << QStringLiteral("panel %1 | %2 | %3 | %4 | %5")
                 .arg(page->nameEdit()->text(), page->startEdit()->dateTime().toString(Qt::ISODate),
                     page->finishEdit()->dateTime().toString(Qt::ISODate))
                 .arg(page->durationSpin()->value())
                 .arg(page->progressSpin()->value());
    for (const char *command : { "Undo", "Redo", "Save", "Indent Task", "Outdent Task", "Move Up", "Move Down", "Link",
             "Unlink", "Milestone", "Remove Task" }) {
        const QAction *act = window.action(QLatin1String(command));
        lines << QStringLiteral("%1 %2").arg(QLatin1String(command)).arg(act && act->isEnabled());
    }
    return lines.join(QLatin1Char('\n'));
}

// The lines two texts of viewsShow differ in, for a failure message.
inline QString differentLines(const QString &got, const QString &wanted)
{
    const QStringList a = got.split(QLatin1Char('\n'));
    const QStringList b = wanted.split(QLatin1Char('\n'));
    QStringList out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            out << QStringLiteral("shown: %1\nwanted: %2").arg(a.value(i), b.value(i));
    }
    return out.join(QLatin1Char('\n'));
}

// What the views show once the window has laid out and refreshed everything, whatever changed.
inline QString viewsRefreshed(MainWindow &window)
{
    if (TLTaskCollection *c = window.currentDocument()->m_taskCollection)
        c->updateRageAndTaskPoint();
    window.updateViewPort(true);
    window.updateUIBtnStatus(GridHost::AllGroups);
    window.taskPage()->updateTaskInfoPage();
    return viewsShow(window);
}

// Undo gives back the document as `before` holds it, Redo the edit again. With `views`, the
// window's views follow each: after Undo they show what a full refresh shows, after Redo what
// they showed after the edit.
inline void checkUndoRedo(MainWindow &window, const QByteArray &before, bool views = false)
{
    TLDocument *doc = window.currentDocument();
    const QByteArray after = ProjectFixture::snapshot(*doc);
    const QString shownAfter = viewsShow(window);
    QVERIFY2(after != before, "the edit changed nothing");
    QVERIFY(window.action(QStringLiteral("Undo"))->isEnabled());
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    if (views) {
        const QString shown = viewsShow(window);
        const QString full = viewsRefreshed(window);
        QVERIFY2(shown == full, qPrintable(QStringLiteral("after Undo\n") + differentLines(shown, full)));
    }
    QVERIFY(window.action(QStringLiteral("Redo"))->isEnabled());
    window.action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(ProjectFixture::snapshot(*doc), after);
    if (views) {
        const QString shown = viewsShow(window);
        QVERIFY2(shown == shownAfter, qPrintable(QStringLiteral("after Redo\n") + differentLines(shown, shownAfter)));
    }
}

} // namespace WindowTest
