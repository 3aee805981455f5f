#include "shell/mainwindow.h"

#include "shell/splashscreen.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include "unitutil.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>

namespace {

QString pictureSet(const char *area)
{
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%1/").arg(QLatin1String(area), native ? QLatin1String("image32") : QLatin1String("image"));
}

} // namespace

QAction *MainWindow::addCommand(Ribbon::RibbonGroup *group, const QString &key, const QString &picture,
    const QString &caption, bool checkable)
{
    auto *act = new QAction(QIcon(picture), caption, this);
    act->setCheckable(checkable);
    if (group)
        group->addAction(act, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::InstantPopup);
    m_actions.insert(key, act);
    return act;
}

void MainWindow::createTopQuickAccessBar()
{
    Ribbon::RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    if (!bar)
        return;
    bar->setCustomizeToolTip(tr("Customize quick access toolbar."));
    bar->setSeparatorText(tr("Customize Quick Access Toolbar"));
    const QString dir = pictureSet("topbar");
    struct Entry {
        const char *key;
        const char *picture;
        QKeySequence::StandardKey keys;
        const char *tip;
    };
    const Entry entries[] = { { QT_TR_NOOP("Undo"), "undo.png", QKeySequence::Undo, nullptr },
        { QT_TR_NOOP("Redo"), "redo.png", QKeySequence::Redo, QT_TR_NOOP("Redo the previously undone action.") },
        { QT_TR_NOOP("New"), "newAdd.png", QKeySequence::New, QT_TR_NOOP("Create a new document.") },
        { QT_TR_NOOP("Open"), "open.png", QKeySequence::Open, QT_TR_NOOP("Open an existing document.") },
        { QT_TR_NOOP("Save"), "save.png", QKeySequence::Save, QT_TR_NOOP("Save the active document.") },
        { QT_TR_NOOP("Print"), "print.png", QKeySequence::Print, QT_TR_NOOP("Print the active document.") } };
    for (const Entry &e : entries) {
        auto *act = new QAction(QIcon(dir + QLatin1String(e.picture)), tr(e.key), this);
        act->setShortcuts(e.keys);
        if (e.tip)
            act->setToolTip(tr(e.tip));
        bar->addAction(act);
        if (qstrcmp(e.key, "Print") != 0)
            bar->setActionVisible(act, true);
        m_actions.insert(QLatin1String(e.key), act);
    }
    action(QStringLiteral("Undo"))->setEnabled(false);
    action(QStringLiteral("Redo"))->setEnabled(false);
    connect(action(QStringLiteral("Undo")), &QAction::triggered, this, &MainWindow::undoSlot);
    connect(action(QStringLiteral("Redo")), &QAction::triggered, this, &MainWindow::redoSlot);
    createUndoDropDown();
    // The print command opens the File view's print page rather than printing at once.
    connect(action(QStringLiteral("Print")), &QAction::triggered, this, [this] {
        if (m_backstage)
            m_backstage->open();
    });
    ribbonBar()->showQuickAccessBar(true);
}

void MainWindow::createToolsRibbon()
{
    Ribbon::RibbonPage *home = ribbonBar()->addPage(tr("Home"));
    createHomePage(home);
    SplashScreen::updateProgress();

    // Built, then taken off the bar: the window keeps driving their commands.
    Ribbon::RibbonPage *report = ribbonBar()->addPage(tr("Report"));
    createReportPage(report);
    createGroupThemes(report);
    ribbonBar()->removePage(report);
    Ribbon::RibbonPage *project = ribbonBar()->addPage(tr("Project"));
    createGroupSchedule(project);
    ribbonBar()->removePage(project);

    Ribbon::RibbonPage *view = ribbonBar()->addPage(tr("View"));
    createViewPage(view);
    SplashScreen::updateProgress();
    Ribbon::RibbonPage *help = ribbonBar()->addPage(tr("Help"));
    createHelpPage(help);
    SplashScreen::updateProgress();
    m_pages = { home, view, report, project };
}

void MainWindow::createHomePage(Ribbon::RibbonPage *page)
{
    const QString home = pictureSet("home");
    const QString proj = pictureSet("project");
    const QString view = pictureSet("view");

    m_homeViewGroup = page->addGroup(tr("Gantt"));
    addCommand(m_homeViewGroup, QStringLiteral("Gantt Chart"), home + QLatin1String("Gantt-Chart.png"), tr("Gantt Chart"), true);
    addCommand(m_homeViewGroup, QStringLiteral("Resource Status"), view + QLatin1String("Resource-Status.png"), tr("Resource Status"), true);
    addCommand(m_homeViewGroup, QStringLiteral("Working Calendar"), view + QLatin1String("Calendar.png"), tr("Working Calendar"), true);
    connect(action(QStringLiteral("Gantt Chart")), &QAction::triggered, this, [this] {
        showView(0);
        setChangeViewBtn(true);
        updateUIBtnStatus(990);
    });
    connect(action(QStringLiteral("Resource Status")), &QAction::triggered, this, [this] {
        showView(1);
        setChangeViewBtn(false);
        updateUIBtnStatus(990);
    });
    connect(action(QStringLiteral("Working Calendar")), &QAction::triggered, this, [this] { showView(3); });

    Ribbon::RibbonGroup *clip = page->addGroup(tr("Clip"));
    addCommand(clip, QStringLiteral("Patse"), home + QLatin1String("1_paste.png"), tr("Patse"));
    addCommand(clip, QStringLiteral("Cut"), home + QLatin1String("1_cut.png"), tr("Cut"));
    addCommand(clip, QStringLiteral("Copy"), home + QLatin1String("1_copy.png"), tr("Copy"));
    addCommand(clip, QStringLiteral("Form Brush"), home + QLatin1String("1_brush.png"), tr("Form Brush"));

    m_formatFontGroup = page->addGroup(tr("Format Font"));
    createFontBoxes();
    m_formatFontGroup->addWidget(m_fontFamilyBox);
    m_formatFontGroup->addWidget(m_fontSizeBox);
    connect(m_fontFamilyBox, &QComboBox::textActivated, this, [this](const QString &family) {
        QFont font;
        font.setFamily(family);
        setTextFormat(font, 32);
    });
    connect(m_fontSizeBox, &QComboBox::currentTextChanged, this, &MainWindow::textSize);
    connect(addCommand(m_formatFontGroup, QStringLiteral("Plus"), home + QLatin1String("1_plusSize.png"), tr("Plus")),
        &QAction::triggered, this, [this] { fontSizeUpOrDown(true); });
    connect(addCommand(m_formatFontGroup, QStringLiteral("Minus"), home + QLatin1String("1_minusSize.png"), tr("Minus")),
        &QAction::triggered, this, [this] { fontSizeUpOrDown(false); });
    struct Style {
        const char *key;
        const char *picture;
        unsigned selector;
    };
    const Style styles[] = { { QT_TR_NOOP("Bold"), "1_textBold.png", 64 }, { QT_TR_NOOP("Italic"), "1_textItalic.png", 128 },
        { QT_TR_NOOP("Underline"), "1_textUnderline.png", 256 },
        { QT_TR_NOOP("Strikethrough"), "1_strikethrough.png", 512 } };
    for (const Style &st : styles) {
        QAction *act = addCommand(m_formatFontGroup, QLatin1String(st.key), home + QLatin1String(st.picture), tr(st.key), true);
        const unsigned selector = st.selector;
        connect(act, &QAction::triggered, this, [this, selector](bool on) {
            QFont font;
            font.setWeight(on ? QFont::Bold : QFont::Normal);
            font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
            font.setUnderline(on);
            font.setStrikeOut(on);
            setTextFormat(font, selector);
        });
    }

    createColorButtons(m_formatFontGroup);

    Ribbon::RibbonGroup *task = page->addGroup(tr("Task"));
    addCommand(task, QStringLiteral("Add Task"), home + QLatin1String("Add-Task.png"), tr("Add Task"));
    addCommand(task, QStringLiteral("Add Sub Task"), proj + QLatin1String("Add-SubTask.png"), tr("Add Sub Task"));
    addCommand(task, QStringLiteral("Milestone"), home + QLatin1String("Milestone.png"), tr("Milestone"), true);
    addCommand(task, QStringLiteral("Insert Hyperlink"), home + QLatin1String("Insert-hyperlink.png"), tr("Insert Hyperlink"));
    addCommand(task, QStringLiteral("Set Baseline"), proj + QLatin1String("SetBaseline.png"), tr("Set Baseline"));
    // Kept off the group: reached by its slot only.
    connect(addCommand(nullptr, QStringLiteral("Periodicity Task"), home + QLatin1String("Periodicity-Task.png"),
                tr("Periodicity Task")),
        &QAction::triggered, this, &MainWindow::taskcycle);

    Ribbon::RibbonGroup *general = page->addGroup(tr("General"));
    const char *const generals[][2] = { { QT_TR_NOOP("Insert Task"), "Insert-Task.png" },
        { QT_TR_NOOP("Remove Task"), "Remove-Task.png" }, { QT_TR_NOOP("Outdent Task"), "Outdent-Task.png" },
        { QT_TR_NOOP("Indent Task"), "Indent-Task.png" }, { QT_TR_NOOP("Split Task"), "Split-Task.png" },
        { QT_TR_NOOP("Move Up"), "Move-Up.png" }, { QT_TR_NOOP("Move Down"), "Move-Down.png" },
        { QT_TR_NOOP("Link"), "Link.png" }, { QT_TR_NOOP("Unlink"), "UnLink.png" },
        { QT_TR_NOOP("Selected"), "Selected.png" }, { QT_TR_NOOP("Today"), "Today.png" },
        { QT_TR_NOOP("Progress"), "3_progress.png" } };
    for (const auto &g : generals)
        addCommand(general, QLatin1String(g[0]), home + QLatin1String(g[1]), tr(g[0]));

    Ribbon::RibbonGroup *work = page->addGroup(tr("Work"));
    addCommand(work, QStringLiteral("Working Hours"), home + QLatin1String("working-time.png"), tr("Working Hours"));
    addCommand(work, QStringLiteral("Export PDF"), view + QLatin1String("Export.png"), tr("Export PDF"));
    addCommand(work, QStringLiteral("Edit Resources"), home + QLatin1String("Resources.png"), tr("Edit Resources"));
    addCommand(work, QStringLiteral("Scoll to task"), home + QLatin1String("scrollToTask.png"), tr("Scoll to task"));

    Ribbon::RibbonGroup *tools = page->addGroup(tr("Tools"));
    addCommand(tools, QStringLiteral("Find"), home + QLatin1String("find.png"), tr("Find"));
    addCommand(tools, QStringLiteral("Spelling Check"), home + QLatin1String("spelling.png"), tr("Spelling Check"));
}

void MainWindow::createReportPage(Ribbon::RibbonPage *page)
{
    const QString view = pictureSet("view");
    Ribbon::RibbonGroup *zoom = page->addGroup(tr("Zoom"));
    addCommand(zoom, QStringLiteral("In"), view + QLatin1String("In.png"), tr("In"));
    addCommand(zoom, QStringLiteral("Out"), view + QLatin1String("Out.png"), tr("Out"));
    addCommand(zoom, QStringLiteral("Auto Zoom"), view + QLatin1String("auto-zoom.png"), tr("Auto Zoom"), true);
    Ribbon::RibbonGroup *expand = page->addGroup(tr("Expand"));
    addCommand(expand, QStringLiteral("Expand"), view + QLatin1String("Expand.png"), tr("Expand"));
    addCommand(expand, QStringLiteral("Collapse"), view + QLatin1String("Collapse.png"), tr("Collapse"));
    addCommand(expand, QStringLiteral("Expand All"), view + QLatin1String("Expand-all.png"), tr("Expand All"));
    addCommand(expand, QStringLiteral("Collapse All"), view + QLatin1String("Collapse-all.png"), tr("Collapse All"));
    addCommand(page->addGroup(tr("Columns")), QStringLiteral("Columns"), view + QLatin1String("Columns.png"), tr("Columns"));
}

void MainWindow::createGroupSchedule(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = page->addGroup(QIcon(pictureSet("view") + QLatin1String("Columns.png")), tr("Schedule"));
    if (group) {
        group->setControlsCentering(true);
        group->addSeparator();
    }
    QAction *act = addCommand(group, QStringLiteral("Mobile Project"), pictureSet("project") + QLatin1String("Move-Task.png"),
        tr("Mobile Project"));
    act->setToolTip(tr("Adjust the start and end dates for all tasks based on the new project start date."));
    connect(act, &QAction::triggered, this, &MainWindow::mobileProject);
}

void MainWindow::createViewPage(Ribbon::RibbonPage *page)
{
    const QString view = pictureSet("view");
    const QString rep = pictureSet("reports");
    Ribbon::RibbonGroup *gantt = page->addGroup(tr("Gantt"));
    addCommand(gantt, QStringLiteral("View/Gantt Chart"), pictureSet("home") + QLatin1String("Gantt-Chart.png"), tr("Gantt Chart"), true);
    addCommand(gantt, QStringLiteral("View/Calendar"), view + QLatin1String("Calendar.png"), tr("Calendar"), true);
    connect(action(QStringLiteral("View/Gantt Chart")), &QAction::triggered, action(QStringLiteral("Gantt Chart")), &QAction::trigger);
    connect(action(QStringLiteral("View/Calendar")), &QAction::triggered, this, [this] { showView(3); });
    addCommand(page->addGroup(tr("Resource")), QStringLiteral("View/Resource Status"), view + QLatin1String("Resource-Status.png"),
        tr("Resource Status"), true);
    connect(action(QStringLiteral("View/Resource Status")), &QAction::triggered, action(QStringLiteral("Resource Status")),
        &QAction::trigger);

    struct Report {
        const char *group;
        const char *caption;
        QString picture;
    };
    // The report each button builds; the others only show the report view.
    const QHash<QString, int> kinds { { QStringLiteral("Critical Tasks"), 6 }, { QStringLiteral("Delay Tasks"), 7 },
        { QStringLiteral("Behind Tasks"), 8 }, { QStringLiteral("Top Level Cost"), 9 },
        { QStringLiteral("Resource Cost"), 10 }, { QStringLiteral("Task Work"), 11 },
        { QStringLiteral("Resource Work"), 12 }, { QStringLiteral("Task Allocation"), 13 } };
    const Report reports[] = { { QT_TR_NOOP("Task Reports"), QT_TR_NOOP("Resources"), view + QLatin1String("Resources-Table.png") },
        { QT_TR_NOOP("Task Reports"), QT_TR_NOOP("Cost"), view + QLatin1String("Cost-Table.png") },
        { QT_TR_NOOP("Task Reports"), QT_TR_NOOP("Underway"), view + QLatin1String("Underway.png") },
        { QT_TR_NOOP("Task Reports"), QT_TR_NOOP("Recent"), view + QLatin1String("Recent.png") },
        { QT_TR_NOOP("Task Reports"), QT_TR_NOOP("Export"), view + QLatin1String("Export.png") },
        { QT_TR_NOOP("Tasks Informations"), QT_TR_NOOP("Critical Tasks"), rep + QLatin1String("Critical-Taskes.png") },
        { QT_TR_NOOP("Tasks Informations"), QT_TR_NOOP("Delay Tasks"), rep + QLatin1String("Delay-Tasks.png") },
        { QT_TR_NOOP("Tasks Informations"), QT_TR_NOOP("Behind Tasks"), rep + QLatin1String("Behind-Tasks.png") },
        { QT_TR_NOOP("Cost"), QT_TR_NOOP("Top Level Cost"), rep + QLatin1String("Top-Level-Cost.png") },
        { QT_TR_NOOP("Cost"), QT_TR_NOOP("Resource Cost"), rep + QLatin1String("Resources-Cost.png") },
        { QT_TR_NOOP("Work"), QT_TR_NOOP("Task Work"), rep + QLatin1String("Tasks-work.png") },
        { QT_TR_NOOP("Work"), QT_TR_NOOP("Resource Work"), rep + QLatin1String("Resources-Work.png") },
        { QT_TR_NOOP("Work"), QT_TR_NOOP("Task Allocation"), rep + QLatin1String("Task-Allocation.png") } };
    Ribbon::RibbonGroup *group = nullptr;
    QString groupTitle;
    for (const Report &r : reports) {
        if (groupTitle != QLatin1String(r.group)) {
            groupTitle = QLatin1String(r.group);
            group = page->addGroup(tr(r.group));
        }
        QAction *act = addCommand(group, QStringLiteral("Report/") + QLatin1String(r.caption), r.picture, tr(r.caption), true);
        const int kind = kinds.value(QLatin1String(r.caption), -1);
        connect(act, &QAction::triggered, this, [this, kind] {
            if (kind < 0)
                showView(2);
            else
                showReport(kind);
        });
    }
    Ribbon::RibbonGroup *deal = page->addGroup(tr("Deal"));
    addCommand(deal, QStringLiteral("Outline Level"), view + QLatin1String("Outline-level.png"), tr("Outline Level"));
    addCommand(deal, QStringLiteral("File Recovery"), view + QLatin1String("2_recovery.png"), tr("File Recovery"));
    addCommand(deal, QStringLiteral("WaterMark"), view + QLatin1String("wetermark.png"), tr("WaterMark"), true);
}

void MainWindow::createHelpPage(Ribbon::RibbonPage *page)
{
    createGroupHelp(page);
    createGroupContact(page);
}
