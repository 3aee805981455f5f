#include "shell/mainwindow.h"
#include "shell/buildondemand.h"
#include "shell/startup.h"

#include "shell/splashscreen.h"
#include "widgets/clocktimer.h"
#include "widgets/dialogseam.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/mdititle.h"
#include "panels/taskpage.h"
#include "pictures/pictures.h"
#include "reports/reportsview.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"

#include "document/savepacking.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/tltaskcollection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

MainWindow *MainWindow::s_mainwindow = nullptr;
QList<TLDocument *> MainWindow::m_documents;
bool MainWindow::AddProjectName_flag = true;

MainWindow::MainWindow(QWidget *parent, Build build)
    : RibbonWindow(parent)
{
    Startup::mark("window: ribbon window");
    setContextMenuPolicy(Qt::NoContextMenu);
    initPictures();
    initData();
    initialize();
    s_mainwindow = this;

    setWindowFlags(Qt::Window);
    const double s = UnitUtil::dpiScale96();
    setWindowIcon(QIcon(qAbs(s - 1.0) <= 0.1 ? QStringLiteral(":/skin/image32/desktop.png")
                                             : QStringLiteral(":/skin/image/desktop.png")));
    setMinimumSize(int(920 * s), int(640 * s));
    const QRect stored = TLDocument::s_config.m_windowRect;
    if (stored.right() < stored.left() || stored.bottom() < stored.top())
        setGeometry(defaultGeometry(screen() ? screen()->availableGeometry() : QRect()));
    else {
        // A window whose corner is on a screen keeps its stored place and size (the settings
        // reader already refused sizes out of range); one stored on a screen no longer there is
        // fitted to the screen it now opens on.
        QScreen *target = QGuiApplication::screenAt(stored.topLeft());
        const QRect placed
            = target ? stored : storedGeometry(stored, screen() ? screen()->availableGeometry() : QRect());
        move(placed.topLeft());
        resize(placed.size());
    }
    setAcceptDrops(true);

    Startup::mark("window: pictures, data");
    m_build = build;
    if (build == Build::Whole) {
        createViewsAndQuickAccess();
        createBackstage();
        Startup::mark("window: File view");
        createRibbonAndPanels();
    } else if (build == Build::DocumentFirst) {
        createViewsAndQuickAccess();
        createBackstageEntry();
        createFirstScreenRibbonAndPanels();
        // Whatever reaches the window before the rest is built has it built first.
        m_buildOnDemand = new BuildOnDemand(this);
    } else {
        createBackstage();
        Startup::mark("window: File view");
        // Whatever reaches the window before the rest is built has it built first.
        m_buildOnDemand = new BuildOnDemand(this);
    }
    // The program starts in the File view, with only what needs no document enabled.
    m_backstage->open();
    backstageInit();
    SplashScreen::updateProgress();
    Startup::mark("window: File view opened");

    m_saveTimer = new ClockTimer(this);
    connect(m_saveTimer, &ClockTimer::timeout, this, &MainWindow::saveTimerTimeOut);
    applyAutoSaveInterval();
    connect(ribbonBar(), &Ribbon::RibbonBar::ribbonFocus, this, &MainWindow::setViewFocus);

    auto *exit = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F5), this);
    connect(exit, &QShortcut::activated, this, &QWidget::close);
    setWindowTitle(tr("Quillfern Tavloplan"));
}

void MainWindow::createViewsAndQuickAccess()
{
    createDocumentUi();
    Startup::mark("window: document views");
    createGalleryItems();
    createTopQuickAccessBar();
    SplashScreen::updateProgress();
    Startup::mark("window: galleries, quick access");
}

void MainWindow::createRibbonAndPanels()
{
    createToolsRibbon();
    Startup::mark("window: ribbon");
    createDockWidget();
    Startup::mark("window: side panels");
    createFindReplaceDialog();
    connectDocumentCommands();
    updateUIBtnStatus(GridHost::AllGroups);
    Startup::mark("window: dialogs, commands");
}

void MainWindow::createFirstScreenRibbonAndPanels()
{
    createHomeRibbon();
    Startup::mark("window: Home tab");
    createDockWidget();
    Startup::mark("window: side panels");
    connectDocumentCommands();
    updateUIBtnStatus(GridHost::AllGroups);
    Startup::mark("window: commands");
}

void MainWindow::buildRestAfterFirstScreen()
{
    fillBackstage();
    createRestOfRibbon();
    createFindReplaceDialog();
    // The commands of the tabs just filled: their connections and the state of the document
    // shown meanwhile.
    connectDocumentCommands();
    updateUIBtnStatus(GridHost::AllGroups);
    if (m_currentDoc)
        checkViewButtons(m_viewKind);
    // As a window built at once: the File button sets its entries for the document shown.
    backstageInit();
    updateOpenRecentFileList();
    if (m_backstage->isOpen()) {
        // Still open when the file handed over could not be opened: its pages came after it
        // opened, and none was shown, the view left blank beside its entries.
        if (!m_backstage->activePage())
            m_backstage->setActivePage(m_openPage);
        showBackstage();
    }
}

void MainWindow::buildForDocument()
{
    // A start with a file has the document's parts already; the rest still waits for the
    // first picture.
    if (m_build != Build::DocumentFirst)
        finishBuilding();
}

void MainWindow::finishBuilding()
{
    if (!m_buildOnDemand)
        return;
    // Called from the stand-in's own filter as well: it goes once that has returned.
    QCoreApplication::instance()->removeEventFilter(m_buildOnDemand);
    m_buildOnDemand->deleteLater();
    m_buildOnDemand = nullptr;
    if (m_build == Build::DocumentFirst) {
        QWidget *focus = QApplication::focusWidget();
        buildRestAfterFirstScreen();
        if (focus && QApplication::focusWidget() != focus)
            focus->setFocus();
        Startup::mark("window: built after the first paint");
        return;
    }
    // Under the File view, which covers the whole window: nothing of it shows until the view
    // closes, and the view keeps the focus and the state its entries had.
    QWidget *focus = QApplication::focusWidget();
    createViewsAndQuickAccess();
    createRibbonAndPanels();
    if (m_backstage->isOpen()) {
        m_backstage->raise();
        showBackstage();
        if (!m_currentDoc)
            backstageInit();
    }
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus();
    Startup::mark("window: built after the first paint");
}

MainWindow::~MainWindow()
{
    // The window is hidden while it is whole: an editor that commits as it loses the focus
    // asks its host for the document, and the hosts' parts of this window are gone by the
    // time the window's widget part would hide it. No document is current by then, as
    // before, so nothing is applied.
    m_currentDoc = nullptr;
    hide();
    // The views are destroyed one by one after this: a signal from one (a scroll as the grid
    // goes) must not reach slots that use a view already gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // Nor may a view call this window as its host: the scenes go before the views, and a
    // view whose scene goes scrolls, which the grid reports to its host.
    if (m_treeView)
        m_treeView->setHost(nullptr);
    if (m_ganttView)
        m_ganttView->setHost(nullptr);
    // A successful close has closed the documents; a window destroyed without one still
    // owns them.
    qDeleteAll(m_documents);
    m_documents.clear();
    m_currentDoc = nullptr;
    releaseBackstage();
    if (s_mainwindow == this)
        s_mainwindow = nullptr;
}

void MainWindow::initData()
{
    m_currentDoc = nullptr;
    m_untitledIndex = 1;
    m_themeIndex = 0;
    m_restartOnExit = false;
    m_treeView = nullptr;
    m_ganttView = nullptr;
    m_firstTaskPageSize = true;
    m_dockFolded = false;
    m_dockIdle = true;
}

void MainWindow::createDocumentUi()
{
    auto *gridScene = new QGraphicsScene(0, 0, 500, 400, this);
    m_treeView = new GtTreeView(gridScene, this, this);
    m_treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_treeView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Scene-width changes must not move the columns: the view keeps its left edge.
    m_treeView->setTransformationAnchor(QGraphicsView::NoAnchor);

    auto *chartScene = new QGraphicsScene(0, 0, 500, 400, this);
    m_ganttView = new GanttGraphicsView(chartScene, this);
    m_ganttView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ganttView->setHost(this);
    // The chart follows the grid through gridScrolled; the grid follows the chart here.
    connect(
        m_ganttView, &GanttGraphicsView::verticalScrollChanged, m_treeView->verticalScrollBar(), &QScrollBar::setValue);

    m_ganttSplitter = new QSplitter(Qt::Horizontal);
    m_ganttSplitter->setOpaqueResize(false);
    m_ganttSplitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: rgb(241, 241, 241);}"));
    m_ganttSplitter->setHandleWidth(3);
    m_ganttSplitter->setContentsMargins(0, 0, 0, 0);
    m_ganttSplitter->addWidget(m_treeView);
    m_ganttSplitter->addWidget(m_ganttView);
    // The chart takes the larger share: the grid's columns are read at a glance, the time
    // axis needs the room.
    m_ganttSplitter->setStretchFactor(0, 2);
    m_ganttSplitter->setStretchFactor(1, 3);
    m_ganttSplitter->setChildrenCollapsible(false);
    m_ganttSplitter->hide();
    connect(m_ganttSplitter, &QSplitter::splitterMoved, this, [this] {
        m_gridShareByUser = true;
        m_treeView->updateSceneWidth();
        updateViewPort(true);
    });

    // The report view and the resource pair (table left, usage right) read the titles
    // initialize() filled.
    m_reportsView = new ReportsView(new QGraphicsScene(this), this);
    m_reportsView->hide();
    auto *resources = new QSplitter(Qt::Horizontal);
    m_resourceTable = new ResourceTableView(new QGraphicsScene(this), this);
    m_resourceStatus = new ResourceStatusView(new QGraphicsScene(this), this);
    m_resourceTable->setStatusView(m_resourceStatus);
    m_resourceStatus->setTableView(m_resourceTable);
    resources->addWidget(m_resourceTable);
    resources->addWidget(m_resourceStatus);
    // Both halves share the room; neither may be squeezed away.
    resources->setStyleSheet(m_ganttSplitter->styleSheet());
    resources->setHandleWidth(3);
    resources->setStretchFactor(0, 3);
    resources->setStretchFactor(1, 4);
    resources->setChildrenCollapsible(false);
    resources->hide();
    m_resourceView = resources;
    m_calendarView = createCalendarView();
    m_calendarView->hide();

    auto *all = new QShortcut(QKeySequence::SelectAll, this);
    connect(all, &QShortcut::activated, this, &MainWindow::selectAll);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &MainWindow::hiedAllBtn);

    m_welcomeLabel = new QLabel(tr("Welcome to Quillfern Tavloplan"));
    m_welcomeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_welcomeLabel->setAlignment(Qt::AlignCenter);
    m_welcomeLabel->setStyleSheet(QStringLiteral("QLabel{color: rgb(180, 180, 180);}"));
    QFont font;
    font.setPointSize(36);
    m_welcomeLabel->setFont(font);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createDocumentTabs());
    layout->addWidget(m_ganttSplitter);
    layout->addWidget(m_welcomeLabel);
    layout->addWidget(m_reportsView);
    layout->addWidget(m_resourceView);
    layout->addWidget(m_calendarView);
    setCentralWidget(central);
}

void MainWindow::showView(int kind)
{
    if (kind < 0 || kind > 3)
        return;
    for (int i = 0; i < 4; ++i) {
        if (i != kind)
            centralView(i)->hide();
    }
    revealView(kind);
    m_viewKind = kind;
    checkViewButtons(kind);
    if (kind == 1)
        updateResourceSplitter();
    else if (m_resourceTable)
        // What the resource views computed is made again when they are next shown: kept, it
        // held memory by the plan's size while nothing showed it.
        m_resourceTable->releaseRows();
}

QWidget *MainWindow::centralView(int kind) const
{
    QWidget *views[] = { m_ganttSplitter, m_resourceView, m_reportsView, m_calendarView };
    return kind >= 0 && kind < 4 ? views[kind] : nullptr;
}

void MainWindow::revealView(int kind)
{
    QWidget *view = centralView(kind);
    if (!view)
        return;
    m_welcomeLabel->hide();
    // The resource views read the plan's own dates, work and costs, not the chart's bars nor the
    // summaries' roll-up: the chart hidden behind them is laid out when it is shown again, not
    // for them (a whole pass over a large plan, and the undo history's comparison after it).
    if (kind != 1)
        m_ganttView->updateGtGraphicsView();
    // The document tabs belong to the task and calendar views.
    if (m_mdiTitle)
        m_mdiTitle->setVisible(kind == 0 || kind == 3);
    view->show();
    if (kind == 0)
        QTimer::singleShot(0, this, &MainWindow::fitGridShare);
    if (kind == 3)
        fitCalendarCell(qobject_cast<QTableWidget *>(m_calendarView));
}

void MainWindow::taskView(bool show) { show ? revealView(0) : m_ganttSplitter->hide(); }

void MainWindow::resourceView(bool show)
{
    if (!show) {
        m_resourceView->hide();
        if (m_resourceTable)
            m_resourceTable->releaseRows();
        return;
    }
    revealView(1);
    updateResourceSplitter();
}

void MainWindow::reportsView(bool show) { show ? revealView(2) : m_reportsView->hide(); }

void MainWindow::calendarView(bool show) { show ? revealView(3) : m_calendarView->hide(); }

TLTaskCollection *MainWindow::getTaskCollection() const
{
    return m_currentDoc ? m_currentDoc->m_taskCollection : nullptr;
}

void MainWindow::activeDocChanged(TLDocument *doc) { makeCurrent(doc, true); }

void MainWindow::makeCurrent(TLDocument *doc, bool closeFileView)
{
    // An edit open in the grid belongs to the document shown so far: it goes in there, and
    // its editor never stays over the rows of the next (refused, its message said so).
    if (doc != m_currentDoc && m_treeView && !m_treeView->finishEditing())
        m_treeView->hideEditors();
    if (m_currentDoc && m_currentDoc != doc && m_treeView && m_documents.contains(m_currentDoc))
        m_docScroll.insert(
            m_currentDoc, QPoint(m_treeView->horizontalScrollBar()->value(), m_treeView->verticalScrollBar()->value()));
    const bool switched = doc != m_currentDoc;
    m_currentDoc = doc;
    registerCustomColumnTitle();
    m_ganttView->setDocument(doc);
    m_treeView->clickMutiRow(false, false, -1);
    if (doc) {
        if (closeFileView)
            m_backstage->close();
        // Showing the chart lays out its bars and counts the late dates once.
        showView(0);
    } else {
        for (QWidget *view : { static_cast<QWidget *>(m_ganttSplitter), m_resourceView,
                 static_cast<QWidget *>(m_reportsView), m_calendarView })
            view->hide();
        if (m_mdiTitle)
            m_mdiTitle->show();
        m_welcomeLabel->show();
        m_viewKind = -1;
    }
    resizeViews(true);
    if (doc && switched && m_treeView) {
        const QPoint scroll = m_docScroll.take(doc);
        m_treeView->horizontalScrollBar()->setValue(scroll.x());
        m_treeView->verticalScrollBar()->setValue(scroll.y());
    }
    updateUIBtnStatus(GridHost::AllGroups);
    // The side pages show the task of the document now shown, never one of the last.
    if (switched) {
        updateDockingPages();
        if (m_taskPage)
            m_taskPage->updateTaskInfoPage();
    }
}

void MainWindow::addDocument(TLDocument *doc)
{
    buildForDocument();
    m_documents.append(doc);
    listenTo(doc);
    ++m_untitledIndex;
    addDocumentTab(doc);
    activeDocChanged(doc);
}

void MainWindow::updateViewPort(bool recompute)
{
    // Row commands change spans (a summary takes a new sub-task) without laying the bars
    // out again; the bars are part of the document, so this runs whether shown or not.
    if (recompute) {
        if (TLTaskCollection *c = getTaskCollection())
            c->updateTaskPoint(); // stays: the views' one refresh, for callers outside the edit layer
    }
    resizeViews(recompute);
}

void MainWindow::resizeViews(bool recompute)
{
    if (!m_treeView || !m_ganttView || !m_ganttSplitter->isVisible())
        return;
    const bool gridBlocked = m_treeView->blockSignals(true);
    const bool chartBlocked = m_ganttView->blockSignals(true);
    if (recompute) {
        m_treeView->updateSceneWidth();
        m_treeView->updateSceneHeight();
        m_ganttView->updateSceneRect();
    }
    m_treeView->viewport()->update();
    m_ganttView->viewport()->update();
    m_treeView->blockSignals(gridBlocked);
    m_ganttView->blockSignals(chartBlocked);
    // Scenes that shrank (rows undone at the end) clamp each view's scroll value on its own,
    // the chart's while its signal to the grid was held: the grid takes the chart's value, as
    // it does whenever the chart clamps, so that both show the same rows.
    if (m_treeView->verticalScrollBar()->value() != m_ganttView->vScrollValue())
        m_treeView->verticalScrollBar()->setValue(m_ganttView->vScrollValue());
}

void MainWindow::gridScrolled(int value)
{
    if (m_ganttView)
        m_ganttView->followVerticalScroll(value);
}

void MainWindow::setMyCursor(const QCursor &cursor)
{
    if (!m_treeView || !m_ganttView)
        return;
    m_ganttView->setCursor(cursor);
    m_treeView->setCursor(cursor);
    setCursor(cursor);
}

int MainWindow::isDocumentOpened(const QString &path) const
{
    for (int i = 0; i < m_documents.size(); ++i) {
        if (DiskStamps::isSameFile(m_documents.at(i)->m_filePath, path))
            return i;
    }
    return -1;
}

void MainWindow::windowActivated()
{
    if (!isActiveWindow()) {
        activateWindow();
        // Out of the minimised state, not out of a maximised one: a file handed over by
        // another start, or the first show before the window manager has activated the
        // window, must not shrink a maximised window to its normal place.
        const Qt::WindowStates kept = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (kept) {
            setWindowState((windowState() & ~Qt::WindowMinimized) | kept);
            show();
        } else {
            showNormal();
        }
        raise();
    }
}

void MainWindow::closeTheParogram() { close(); }

void MainWindow::otherClientOpen(const QString &path)
{
    windowActivated();
    if (path.isEmpty() || path == QLatin1String("New Version"))
        return;
    buildForDocument();
    // A start hands over each of its files apart, and the start-up opens its own one by
    // one: the failures of those that come together are told in one box, once no more
    // has come for a moment after the last one was opened (a long open holds the next
    // ones back).
    if (!m_handOverBatch) {
        m_handOverBatch = new QTimer(this);
        m_handOverBatch->setSingleShot(true);
        m_handOverBatch->setInterval(300);
        connect(m_handOverBatch, &QTimer::timeout, this, [this] {
            m_handOverOpen = false;
            endOpenBatch();
        });
    }
    if (!m_handOverOpen) {
        m_handOverOpen = true;
        beginOpenBatch();
    }
    // Not ended while a file opens, whatever the opening waits for.
    m_handOverBatch->stop();
    openAndRemember(path);
    if (m_handOverOpen)
        m_handOverBatch->start();
}

void MainWindow::setViewFocus()
{
    if (m_treeView)
        m_treeView->setFocus();
}

void MainWindow::selectAll()
{
    if (!m_currentDoc || !m_treeView)
        return;
    for (int row = 0; row < m_treeView->rowCount(); ++row)
        m_treeView->clickMutiRow(true, false, row);
    updateUIBtnStatus(GridHost::SelectionGroups);
    updateViewPort(false);
}

void MainWindow::hiedAllBtn()
{
    // Escape throws away what is being typed, in a cell or in a panel's field, and leaves the
    // task and the undo history as they were; the focus leaving an editor would commit it.
    // Only with nothing typed does it show the current cell alone. Over the File view it
    // leaves the view, as its back button does.
    if (m_backstage && m_backstage->isOpen()) {
        m_backstage->close();
        return;
    }
    if (m_taskPage && m_taskPage->discardTyping())
        return;
    if (!m_treeView)
        return;
    m_treeView->cancelEditing();
    m_treeView->setFocus();
    updateViewPort(true);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab) {
        setViewFocus();
        return;
    }
    RibbonWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    updateViewPort(true);
    if (m_resourceTable && m_resourceTable->isVisible())
        m_resourceTable->updateSceneSize();
    ribbonBar()->resize(width(), ribbonBar()->height());
    RibbonWindow::resizeEvent(event);
    updateHoverWidgetPos();
    // The splitter takes its new size when the layout runs, after this event.
    if (!m_gridShareByUser && m_ganttSplitter && m_ganttSplitter->isVisible())
        QTimer::singleShot(0, this, &MainWindow::fitGridShare);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close that comes while a save is waited for (the window drawing, input held) keeps the
    // window and its documents; a save written aside while the window takes input is waited
    // for by the close question of its document.
    if (SavePacking::active()) {
        event->ignore();
        return;
    }
    finishBuilding();
    const double s = UnitUtil::dpiScale96();
    if (isMaximized() || isFullScreen())
        TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    else {
        QRect rect(pos(), size());
        if (qAbs(s - 1.0) > 1e-9)
            rect.moveTop(rect.top() - int(2 * s));
        TLDocument::s_config.m_windowRect = rect;
    }
    if (m_backstage && m_backstage->isVisible())
        m_backstage->close();
    // What the grid's editor holds is part of the document the save question asks about; a
    // refused value keeps the window, and the editor, open.
    if (!finishGridEdit() || !closeAllDocuments()) {
        // The user kept a document open: the window stays and a requested restart is dropped.
        // Documents still being written keep it until their files are on disk; it closes
        // then, and restarts when that was asked for.
        if (!m_closeAfterWrites)
            m_restartOnExit = false;
        event->ignore();
        return;
    }
    saveSettingsFiles();
    RibbonWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    static bool s_firstShow = true;
    if (s_firstShow) {
        s_firstShow = false;
        const QRect stored = TLDocument::s_config.m_windowRect;
        if (stored.right() < stored.left() || stored.bottom() < stored.top())
            setWindowState(windowState() | Qt::WindowMaximized);
        QTimer::singleShot(200, this, &MainWindow::openStartFile);
    }
    RibbonWindow::showEvent(event);
}
