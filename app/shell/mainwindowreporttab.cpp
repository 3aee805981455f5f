// The Report page: built, then taken off the ribbon at once. What stays are its actions,
// with their shortcuts and connections, whose states the other commands keep current.
#include "shell/mainwindow.h"

#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"

#include <QAction>

// Both early returns come before the first makeCommand, so without a page or a group no zoom
// command is made. Out and In act when triggered, while Auto Zoom is checkable and acts on a
// change of its state.
void MainWindow::createGroupZoom(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "view", "In.png", tr("Zoom"));
    if (!group)
        return;
    QAction *out = makeCommand(QStringLiteral("Out"), ribbonPicture("view", "Out.png"), QT_TR_NOOP("Out"),
        QT_TR_NOOP("Zoom out."), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(out, SIGNAL(triggered()), this, SLOT(zoomOutGantt()));
    placeLarge(group, out);
    QAction *in
        = makeCommand(QStringLiteral("In"), ribbonPicture("view", "In.png"), QT_TR_NOOP("In"), QT_TR_NOOP("Zoom in."));
    // Plus needs Shift on many keyboards, so Ctrl+= is accepted as well and the same key zooms in
    // without Shift.
    in->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    connect(in, SIGNAL(triggered()), this, SLOT(zoomInGantt()));
    placeLarge(group, in);
    QAction *autoZoom = makeCommand(QStringLiteral("Auto Zoom"), ribbonPicture("view", "auto-zoom.png"),
        QT_TR_NOOP("Auto Zoom"), QT_TR_NOOP("Check auto zoom, uncheck the value of the zoom."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), true);
    // Set before the connection below, so giving the start state cannot run autoZoomGantt().
    autoZoom->setChecked(false);
    // The slot takes no argument, so the bool of toggled is dropped. It runs on checking and on
    // unchecking, also when code calls setChecked() with a different state.
    connect(autoZoom, SIGNAL(toggled(bool)), this, SLOT(autoZoomGantt()));
    placeLarge(group, autoZoom);
}

void MainWindow::createGroupExpand(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "view", "Expand.png", tr("Expand"));
    if (!group)
        return;
    struct Button
    {
        // Passed to makeCommand twice, as its first argument and as the caption, so rewording a
        // row changes both.
        const char *caption;
        const char *picture;
        // Null for Expand All and Collapse All, which hand makeCommand no tip text.
        const char *tip;
        QKeySequence keys;
        // The string made by SLOT(), which connect() looks up at run time: a misspelt slot still
        // compiles, but its connection fails.
        const char *slot;
    };
    // Expand and Collapse share Ctrl+D: the page is never shown, so neither fires.
    const Button buttons[] = {
        { QT_TR_NOOP("Expand"), "Expand.png", QT_TR_NOOP("Expand the selected collapsed task."),
            QKeySequence(Qt::CTRL | Qt::Key_D), SLOT(expandItem()) },
        { QT_TR_NOOP("Collapse"), "Collapse.png", QT_TR_NOOP("Collapse the selected expanded task."),
            QKeySequence(Qt::CTRL | Qt::Key_D), SLOT(collapseItem()) },
        { QT_TR_NOOP("Expand All"), "Expand-all.png", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
            SLOT(expandAllItem()) },
        { QT_TR_NOOP("Collapse All"), "Collapse-all.png", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            SLOT(collapseAllGantt()) },
    };
    // The buttons are placed in the order of the rows.
    for (const Button &b : buttons) {
        QAction *act
            = makeCommand(QLatin1String(b.caption), ribbonPicture("view", b.picture), b.caption, b.tip, b.keys);
        connect(act, SIGNAL(triggered()), this, b.slot);
        placeLarge(group, act);
    }
}

void MainWindow::createGroupColumns(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "view", "Columns.png", tr("Columns"));
    if (!group)
        return;
    QAction *columns = makeCommand(QStringLiteral("Columns"), ribbonPicture("view", "Columns.png"),
        QT_TR_NOOP("Columns"), QT_TR_NOOP("The display position of the selectable column and the mobile column."));
    // Connected by member pointer, so the compiler checks showColumns, unlike the string form used
    // for the zoom and expand commands.
    connect(columns, &QAction::triggered, this, &MainWindow::showColumns);
    placeLarge(group, columns);
}
