// The Home tab: seven groups built in the order they stand on the page. Commands are kept
// by caption in m_actions, where the command-state table finds them. Actions that no group
// places (Working Calendar, Form Brush, Insert Task ...) exist for that table only: with no
// button they are invisible and their shortcuts never fire.
#include "shell/mainwindow.h"

#include "grid/gttreeview.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"

#include "format/unitutil.h"
#include "pictures/pictures.h"

#include <QAction>
#include <QMenu>
#include <QSignalMapper>

// The area goes into the path twice: "home" and "find.png" give :/home/image32/home/find.png near
// scale 1.0 and :/home/image/home/find.png at 1.5. Resource paths are case sensitive, so file
// names have to be spelled as they are stored.
QString MainWindow::ribbonPicture(const char *area, const char *file)
{
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%1/%3")
        .arg(QLatin1String(area), native ? QLatin1String("image32") : QLatin1String("image"), QLatin1String(file));
}

// Creates an action owned by the window and files it in m_actions. The key is stored untranslated,
// while caption and tip go through tr and so have to be literals marked with QT_TR_NOOP by the
// caller. Using a key again replaces the earlier entry in the table, though the earlier action
// stays alive.
QAction *MainWindow::makeCommand(const QString &key, const QString &picture, const char *caption, const char *tip,
    const QKeySequence &keys, bool checkable)
{
    auto *act = new QAction(pictureIcon(picture), tr(caption), this);
    if (!keys.isEmpty())
        act->setShortcut(keys);
    // Without a tip the action shows Qt's default one, which is made from its caption.
    if (tip)
        act->setToolTip(tr(tip));
    act->setCheckable(checkable);
    // An empty key keeps the action out of the table; the entries of the baseline menu use this,
    // and only their menu leads to them.
    if (!key.isEmpty())
        m_actions.insert(key, act);
    return act;
}

// Adds a large button with its caption under the picture. With InstantPopup a click opens the menu
// and does not trigger the action; with MenuButtonPopup the button triggers the action and its
// arrow opens the menu.
void MainWindow::placeLarge(
    Ribbon::RibbonGroup *group, QAction *act, QMenu *menu, QToolButton::ToolButtonPopupMode mode)
{
    if (!group)
        return;
    // The action carries the menu, so that code holding only the action reaches the entries;
    // the button drops down the action's menu. Handing the button the same menu as well would
    // make the action its menu action twice, and the button would lose it.
    if (menu)
        act->setMenu(menu);
    // The button exists only after this call, so the search by action below has to follow it.
    group->addAction(act, Qt::ToolButtonTextUnderIcon, nullptr, mode);
    // Also for a button whose action gets its menu later (WaterMark).
    if (Ribbon::RibbonButton *button = group->buttonForAction(act))
        button->setPopupMode(mode);
}

// The page must not be null, which the callers test beforehand. The group that comes back may be
// null, and they test that too before they fill it.
Ribbon::RibbonGroup *MainWindow::addCentredGroup(
    Ribbon::RibbonPage *page, const char *area, const char *picture, const QString &caption)
{
    Ribbon::RibbonGroup *group = page->addGroup(pictureIcon(ribbonPicture(area, picture)), caption);
    if (group)
        group->setControlsCentering(true);
    return group;
}

// The scaled width is truncated: 9 at a scale of 1.25 gives 11. Because a null group is ignored,
// callers need no test of their own.
void MainWindow::addScaledSpacing(Ribbon::RibbonGroup *group, int size)
{
    if (group)
        group->addSpacing(int(size * UnitUtil::dpiScale96()), 0);
}

// Makes the view switch: two checkable actions that show which view is on, and a separate action
// for the large button. The button's action is not checkable, so clicking it switches the view
// without leaving the button pressed.
void MainWindow::createHomeShowView(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    const QString gantt = ribbonPicture("home", "Gantt-Chart.png");
    m_homeViewGroup = page->addGroup(QIcon(gantt), tr("Gantt"));
    if (!m_homeViewGroup)
        return;
    m_homeViewGroup->setControlsCentering(true);
    QAction *chart = makeCommand(QStringLiteral("Gantt Chart"), gantt, QT_TR_NOOP("Gantt Chart"), nullptr,
        QKeySequence(Qt::CTRL | Qt::Key_G), true);
    // Connections made with SIGNAL and SLOT are matched by text at run time. A renamed slot still
    // compiles, and then the command does nothing but log a warning.
    connect(chart, SIGNAL(triggered()), this, SLOT(showGanttView()));
    QAction *status = makeCommand(QStringLiteral("Resource Status"), ribbonPicture("view", "Resource-Status.png"),
        QT_TR_NOOP("Resource Status"), nullptr, QKeySequence(Qt::CTRL | Qt::Key_U), true);
    connect(status, SIGNAL(triggered()), this, SLOT(resourceStatus()));
    QAction *calendar = makeCommand(QStringLiteral("Working Calendar"), gantt, QT_TR_NOOP("Working Calendar"), nullptr,
        QKeySequence(Qt::SHIFT | Qt::Key_W), true);
    connect(calendar, SIGNAL(triggered()), this, SLOT(showWorkingCalendar()));

    // The group owns the menu, which goes to the button through addAction below. Unlike in
    // placeLarge, the action itself carries no menu here.
    m_viewMenu = new QMenu(m_homeViewGroup);
    m_viewMenu->addAction(chart);
    m_viewMenu->addAction(status);
    // The button shows the Gantt view; its arrow offers the two views.
    QAction *button = makeCommand(QStringLiteral("Home/Gantt View"), gantt, QT_TR_NOOP("Gantt Chart"),
        QT_TR_NOOP("Switch to Gantt Chart.<br/><br/>Click the arrow to select a different view."));
    connect(button, SIGNAL(triggered()), this, SLOT(showGanttView()));
    m_homeViewGroup->addAction(button, Qt::ToolButtonTextUnderIcon, m_viewMenu, QToolButton::MenuButtonPopup, gantt);
    addScaledSpacing(m_homeViewGroup, 9);
}

// The actions are made in one order and placed in another: the buttons read Copy, Paste, a
// separator and Cut. The order of the addAction calls at the end decides what the user sees.
void MainWindow::createGroupClipboard(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = page->addGroup(QIcon(ribbonPicture("home", "1_cut.png")), tr("Clip"));
    if (!group)
        return;
    group->setControlsGrouping(true);
    QAction *cut = makeCommand(QStringLiteral("Cut"), ribbonPicture("home", "1_cut.png"), QT_TR_NOOP("Cut"),
        QT_TR_NOOP("Cut the selection and put it on the clipboard."), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(cut, &QAction::triggered, this, &MainWindow::cutSlot);
    // This spelling is the key in m_actions and also the source text for the translation, so
    // look-ups and translation files have to use it unchanged.
    QAction *paste = makeCommand(QStringLiteral("Patse"), ribbonPicture("home", "1_paste.png"), QT_TR_NOOP("Patse"),
        QT_TR_NOOP("Insert clipboard contents."), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, this, &MainWindow::pasteSlot);
    QAction *copy = makeCommand(QStringLiteral("Copy"), ribbonPicture("home", "1_copy.png"), QT_TR_NOOP("Copy"),
        QT_TR_NOOP("Copy the selection and put in on the clipboard."), QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, &MainWindow::copySlot);
    QAction *brush = makeCommand(QStringLiteral("Form Brush"), ribbonPicture("home", "1_brush.png"),
        QT_TR_NOOP("Form Brush"), QT_TR_NOOP("Copy the selected content format and apply it to another."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(brush, SIGNAL(triggered()), this, SLOT(formbrushSlot()));
    group->addAction(copy, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
    group->addAction(paste, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
    group->addSeparator();
    group->addAction(cut, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
}

// createFormatFont uses the group without testing it, so the test here has to stay in front of the
// call.
void MainWindow::createGroupFormatFont(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    m_formatFontGroup = addCentredGroup(page, "home", "5_gantt.png", tr("Format Font"));
    if (!m_formatFontGroup)
        return;
    createFormatFont(m_formatFontGroup);
}

// The add commands connect straight to the grid, so m_treeView must exist before this runs;
// connecting to a null receiver fails and leaves the buttons without effect.
void MainWindow::createGroupTask(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "home", "Add-Task.png", tr("Task"));
    if (!group)
        return;
    addScaledSpacing(group, 3);

    // Shift+Enter stands only in the tip. The action gets no shortcut, so the key has to be
    // handled elsewhere; the same goes for Ctrl+Enter on the next command.
    QAction *add = makeCommand(QStringLiteral("Add Task"), ribbonPicture("home", "Add-Task.png"),
        QT_TR_NOOP("Add Task"), QT_TR_NOOP("(Shift+Enter)Add a new task at the end."));
    connect(add, SIGNAL(triggered(bool)), m_treeView, SLOT(addTask()));
    placeLarge(group, add);
    addScaledSpacing(group, 9);

    QAction *sub = makeCommand(QStringLiteral("Add Sub Task"), ribbonPicture("project", "Add-SubTask.png"),
        QT_TR_NOOP("Add Sub Task"),
        QT_TR_NOOP("(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected "
                   "task."));
    connect(sub, SIGNAL(triggered(bool)), m_treeView, SLOT(addSubTask()));
    placeLarge(group, sub);
    addScaledSpacing(group, 9);

    const char *baselineTip = QT_TR_NOOP("Take a snapshot of the schedule that contains information about tasks, "
                                         "resources, and assignments.<br/><br/>Compare multiple baselines to see "
                                         "trends in your project.");
    // This action has no slot: its button opens the menu at once, and the two entries do the work.
    // Code that triggers "Set Baseline" by its key therefore sets no baseline.
    QAction *baseline = makeCommand(QStringLiteral("Set Baseline"), ribbonPicture("project", "SetBaseline.png"),
        QT_TR_NOOP("Set Baseline"), baselineTip);
    // The group is the menu's parent because setting a menu on an action does not hand over
    // ownership.
    auto *baselineMenu = new QMenu(group);
    QAction *set = makeCommand(QString(), QString(), QT_TR_NOOP("Set Baseline"), baselineTip);
    connect(set, SIGNAL(triggered()), this, SLOT(setBaseLine()));
    QAction *remove = makeCommand(
        QString(), QString(), QT_TR_NOOP("Remove baseline"), QT_TR_NOOP("Delete the previously set baseline."));
    connect(remove, SIGNAL(triggered()), this, SLOT(removeBaseLine()));
    baselineMenu->addAction(set);
    baselineMenu->addAction(remove);
    placeLarge(group, baseline, baselineMenu, QToolButton::InstantPopup);
    addScaledSpacing(group, 9);

    // Checkable, so a click has already flipped the check when milestone runs. The slot takes no
    // argument and does not receive the new state.
    QAction *milestone
        = makeCommand(QStringLiteral("Milestone"), ribbonPicture("home", "Milestone.png"), QT_TR_NOOP("Milestone"),
            QT_TR_NOOP("The milestone task is used to mark events in the project with a duration of zero."),
            QKeySequence(), true);
    connect(milestone, SIGNAL(triggered(bool)), this, SLOT(milestone()));
    placeLarge(group, milestone);
    addScaledSpacing(group, 9);

    // This command and the hyperlink one are connected but get no button in the group. They stay
    // reachable through their keys in m_actions.
    QAction *cycle = makeCommand(QStringLiteral("Periodicity Task"), ribbonPicture("home", "Periodicity-Task.png"),
        QT_TR_NOOP("Periodicity Task"),
        QT_TR_NOOP("Insert tasks that occur periodically during project implementation.<br/><br/>For example, you "
                   "could define weekly status meetings as repetitive tasks"));
    connect(cycle, SIGNAL(triggered(bool)), this, SLOT(taskcycle()));
    QAction *link = makeCommand(QStringLiteral("Insert Hyperlink"), ribbonPicture("home", "Insert-hyperlink.png"),
        QT_TR_NOOP("Insert Hyperlink"),
        QT_TR_NOOP("Insert a link to a task for quick access to webpage, file or folder. <br />                  "
                   "                    <br /> Hyperlink can also take you to a certain topic."),
        QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(link, SIGNAL(triggered()), this, SLOT(insertHyperlink()));
}

// Fills the group from a small command table after the Progress menu, then adds commands that have
// no button. m_treeView must be set beforehand, as it is the receiver of several connections.
void MainWindow::createGroupGeneral(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "home", "gantt-options.png", tr("General"));
    if (!group)
        return;
    addScaledSpacing(group, 5);

    QAction *progress = makeCommand(QStringLiteral("Progress"), ribbonPicture("home", "3_progress.png"),
        QT_TR_NOOP("Progress"), QT_TR_NOOP("Progress"));
    auto *menu = new QMenu;
    // The mapper sends the position of the entry and not its percentage: choosing "75" calls
    // progressMapperChanged with 3. A change to the list of steps has to be matched in that slot.
    auto *mapper = new QSignalMapper;
    const char *const steps[] = { "0", "25", "50", "75", "100" };
    for (int i = 0; i < 5; ++i) {
        auto *entry = new QAction(QLatin1String(steps[i]), this);
        connect(entry, SIGNAL(triggered()), mapper, SLOT(map()));
        mapper->setMapping(entry, i);
        menu->addAction(entry);
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &MainWindow::progressMapperChanged);
    placeLarge(group, progress, menu, QToolButton::InstantPopup);
    addScaledSpacing(group, 9);

    // Describes one large button. The caption serves twice, as the untranslated key in m_actions
    // and as the text that makeCommand translates.
    struct Command
    {
        const char *caption;
        const char *picture;
        const char *tip;
        // The text produced by SLOT, compared with the receiver's slots only at run time.
        const char *slot;
        // Either the grid or the window. It is read while the table is being built, so a grid
        // created later would not be picked up.
        QObject *receiver;
    };
    // The rows stand in the order of the buttons, and slot and receiver belong together:
    // outdentTask is looked for on the grid, but indentTask on the window.
    const Command commands[] = {
        { QT_TR_NOOP("Outdent Task"), "Outdent-Task.png",
            QT_TR_NOOP("(Ctrl + Left)Outdent task, which may become a summary task."), SLOT(outdentTask()),
            m_treeView },
        { QT_TR_NOOP("Indent Task"), "Indent-Task.png",
            QT_TR_NOOP("(Ctrl + Right)Indent task, this task becomes a subtask of the previous task."),
            SLOT(indentTask()), this },
        { QT_TR_NOOP("Split Task"), "Split-Task.png",
            QT_TR_NOOP("If you need to complete a task on a different date, you can split the task.<br/><br/>Click "
                       "split tasks, and then click the task bar chart that you want to split.You can then drag the "
                       "split section to the new date."),
            SLOT(splitTask()), m_treeView },
        { QT_TR_NOOP("Link"), "Link.png", QT_TR_NOOP("Select at least two tasks to link."), SLOT(link()), this },
        { QT_TR_NOOP("Unlink"), "UnLink.png", QT_TR_NOOP("Unlink select tasks."), SLOT(unLink()), this },
    };
    // Indent, Link and Unlink go through the window, which also refreshes the chart.
    for (const Command &c : commands) {
        QAction *act = makeCommand(QLatin1String(c.caption), ribbonPicture("home", c.picture), c.caption, c.tip);
        connect(act, SIGNAL(triggered(bool)), c.receiver, c.slot);
        placeLarge(group, act);
        addScaledSpacing(group, 9);
    }

    // Kept for the command-state table and reached by the grid's own keys and menus; the four
    // row commands also run the grid's command when triggered from code.
    const char *const unplaced[][2]
        = { { QT_TR_NOOP("Insert Task"), "Insert-Task.png" }, { QT_TR_NOOP("Remove Task"), "Remove-Task.png" },
              { QT_TR_NOOP("Move Up"), "Move-Up.png" }, { QT_TR_NOOP("Move Down"), "Move-Down.png" },
              { QT_TR_NOOP("Selected"), "Selected.png" }, { QT_TR_NOOP("Today"), "Today.png" } };
    // The returned actions are not kept; the connections below fetch them again by key, so the
    // names there have to match the first column exactly.
    for (const auto &u : unplaced)
        makeCommand(QLatin1String(u[0]), ribbonPicture("home", u[1]), u[0]);
    // These four go straight to the grid, while Selected and Today below go through the window's
    // own slots.
    connect(action(QStringLiteral("Insert Task")), &QAction::triggered, m_treeView, &GtTreeView::insertTask);
    connect(action(QStringLiteral("Remove Task")), &QAction::triggered, m_treeView, &GtTreeView::removeTask);
    connect(action(QStringLiteral("Move Up")), &QAction::triggered, m_treeView, &GtTreeView::moveUp);
    connect(action(QStringLiteral("Move Down")), &QAction::triggered, m_treeView, &GtTreeView::moveDown);
    // The chart's own scrolls: to the selected task's bar, and to today as the clock gives it.
    connect(action(QStringLiteral("Selected")), &QAction::triggered, this, &MainWindow::selected);
    connect(action(QStringLiteral("Today")), &QAction::triggered, this, &MainWindow::today);
}

// The title passes a second text to tr to tell this "Work" from others with the same spelling. A
// translation is found only under the same pair, so changing that text loses it.
void MainWindow::createGroupWork(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group
        = addCentredGroup(page, "home", "Milestone.png", tr("Work", "the Home group of working hours"));
    if (!group)
        return;
    addScaledSpacing(group, 7);
    QAction *hours = makeCommand(QStringLiteral("Working Hours"), ribbonPicture("home", "working-time.png"),
        QT_TR_NOOP("Working Hours"), QT_TR_NOOP("Change working hours, add exception day, time format, etc."));
    connect(hours, SIGNAL(triggered(bool)), this, SLOT(showGanttOption()));
    placeLarge(group, hours);
    // Two gaps in a row are each truncated on their own: at 1.25 they give 11 and 8, which is 19,
    // where a single gap of 16 would give 20.
    addScaledSpacing(group, 9);
    addScaledSpacing(group, 7);
    // Key and caption differ here: look-ups in m_actions have to use "Scoll to task", while the
    // user sees the caption.
    QAction *scroll = makeCommand(QStringLiteral("Scoll to task"), ribbonPicture("home", "scrollToTask.png"),
        QT_TR_NOOP("Scroll to task"),
        QT_TR_NOOP("Move to the area on the view containing the task bar for the selected item."));
    connect(scroll, SIGNAL(triggered(bool)), this, SLOT(scrollToTask()));
    placeLarge(group, scroll);
    addScaledSpacing(group, 9);

    QAction *resources = makeCommand(QStringLiteral("Edit Resources"), ribbonPicture("home", "Resources.png"),
        QT_TR_NOOP("Edit Resources"),
        QT_TR_NOOP("Can add resources or set resource information. <br />                                      <br "
                   "/> Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete "
                   "tasks."),
        QKeySequence(Qt::CTRL | Qt::Key_R));
    // The slot is reached by Ctrl+R or by triggering the action through its key.
    connect(resources, SIGNAL(triggered(bool)), this, SLOT(resource()));
    // No button shows it: the window holds it, or its key would reach no one.
    addAction(resources);
    // Its picture path has no extension on purpose; the action is never shown.
    QAction *pdf
        = makeCommand(QStringLiteral("Export PDF"), ribbonPicture("home", "Export-PDF"), QT_TR_NOOP("Export PDF"));
    connect(pdf, &QAction::triggered, this, &MainWindow::exportPDFGantt);
}

// Builds the icon-only tools group. Both actions sit on buttons here, and that is what makes
// Ctrl+F and F7 work, since Qt serves an action's shortcut only through a widget that holds it.
void MainWindow::createGroupReplace(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = page->addGroup(QIcon(ribbonPicture("home", "spelling.png")), tr("Tools"));
    if (!group)
        return;
    group->setObjectName(QStringLiteral("m_groupReplace"));
    group->setControlsGrouping(true);
    QAction *find = makeCommand(QStringLiteral("Find"), ribbonPicture("home", "find.png"), QT_TR_NOOP("Find"),
        QT_TR_NOOP("Find and replace the text in the document."), QKeySequence(Qt::CTRL | Qt::Key_F));
    // The slot returns without doing anything until createFindReplaceDialog has made the pane.
    // With the pane already open, the command moves the keyboard focus back to its search text.
    connect(find, SIGNAL(triggered()), this, SLOT(showFindReplaceDialog()));
    group->addAction(find, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
    group->addSeparator();
    QAction *spelling = makeCommand(QStringLiteral("Spelling Check"), ribbonPicture("home", "spelling.png"),
        QT_TR_NOOP("Spelling Check"), QT_TR_NOOP("Check the spelling of text. <br />"), QKeySequence(Qt::Key_F7));
    connect(spelling, SIGNAL(triggered()), this, SLOT(startSpellCheck()));
    group->addAction(spelling, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup);
}
