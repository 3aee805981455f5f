#pragma once
// The program's one top-level window: the open documents and the current one, the task
// grid beside the Gantt chart, the side dock, the ribbon with its commands and the File
// view. Start-up reaches it through s_mainwindow, openFile and the client slots.

#include "backstage/exporthost.h"
#include "backstage/printhost.h"
#include "chart/charthost.h"
#include "dialogs/ganttoptionhost.h"
#include "dialogs/projectdialoghost.h"
#include "format/formathost.h"
#include "grid/gridhost.h"
#include "panels/panelhost.h"
#include "reports/reportshost.h"
#include "ribbon/ribbondialoghost.h"
#include "shell/copylocks.h"
#include "shell/diskstamps.h"
#include "shell/ribbonwindow.h"
#include "widgets/clocktimer.h"

#include "format/tlwatermark.h"

#include <QColor>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QToolButton>

class FindReplaceDialog;
class GanttGraphicsView;
class GtTreeView;
class LayoutMenu;
class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QGraphicsScene;
class QLabel;
class QPropertyAnimation;
class QSplitter;
class QTableWidget;
class QStackedWidget;
class QTimer;
class ReportsView;
class ResourceStatusView;
class ResourceTableView;
class QToolButton;
class QDockWidget;
class QVBoxLayout;
class QDragEnterEvent;
class QDropEvent;
class MdiTitle;
class TLDocument;
class StyleButton;
class TLTaskCollection;
class TLTaskInfo;

class HyperLinkPage;
class LinkPage;
class ProjectPage;
class TaskPage;
class WidgetGalleryUndo;

class SpellCheckWidget;
class StylePage;

class DocBtnItem;
class FlowLayout;
class LoadingDialog;
class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class TemplateListWidget;
class PrintPreviewWidget;
class QPrinter;
class QPainter;

namespace Ribbon {
class RibbonBackstagePage;
class RibbonSliderPane;
class RibbonBackstageView;
class RibbonGallery;
class RibbonGalleryGroup;
class RibbonGalleryItem;
class RibbonGroup;
class RibbonPage;
}

class MainWindow : public RibbonWindow,
                   public GridHost,
                   public ChartHost,
                   public ProjectDialogHost,
                   public GanttOptionHost,
                   public PanelHost,
                   public ReportsHost,
                   public FormatHost,
                   public PrintHost,
                   public ExportHost,
                   public RibbonDialogHost
{
    Q_OBJECT
public:
    // Whole: everything at once. FileViewFirst: a start with no file, whose first picture is
    // the File view covering the whole window, builds the ribbon's pages, the views and the
    // side panels under it after that picture (finishBuilding), or at the first input.
    // DocumentFirst: a start with a file builds what a shown project's first picture holds
    // (the views, the Home tab and the other tabs' names, the quick access bar, the side
    // panel) and the File view's pages, the other tabs' groups and the find dialog after
    // that picture, or at the first input.
    enum class Build
    {
        Whole,
        FileViewFirst,
        DocumentFirst
    };
    explicit MainWindow(QWidget *parent = nullptr, Build build = Build::Whole);
    ~MainWindow() override;
    void finishBuilding();
    bool isBuilt() const { return !m_buildOnDemand; }

    // Opens a project file, or shows it when it is open already; false when it could
    // not be opened (reported to the user, except for an unknown suffix).
    bool openFile(const QString &path, const QString &altPath = QString());
    // openFile, then the file goes into the recent list: only once it opened.
    bool openAndRemember(const QString &path);
    // What the recent list learns of a file that opened or was written, by its type's rule.
    static void rememberFile(const QString &path, bool written);
    int isDocumentOpened(const QString &path) const;
    // Takes ownership of a document built elsewhere and makes it current.
    void addDocument(TLDocument *doc);

    // Documents: the list, the tab strip, saving, closing, export, autosave copies
    // (mainwindowfile.cpp, mainwindowsave.cpp, mainwindowrecovery.cpp).
    TLDocument *newDocument();
    TLDocument *docByIndex(int index) const;
    void setActDocument(TLDocument *doc) { m_currentDoc = doc; }
    // Takes the document out of the list and destroys it (its autosave copy goes too).
    void removeDocument(TLDocument *doc) override;
    // Asks whether a modified document is saved first; false keeps it open.
    bool canClose(TLDocument *doc) override;
    // The close question, then removal; false when the document stays open.
    bool closeDocument(int index);
    // Every document in turn; false at the first one that stays open, and while a document
    // is written before it closes (the window closes once the last one is on disk).
    bool closeAllDocuments();
    // Writes the document to its own path; a failure is reported and changes nothing.
    bool saveDocument(TLDocument *doc);
    // PDF, .xlsx, .xls or .docx by the filter's ending; may append the suffix to
    // fileName. The spreadsheet and Word ones ask the column-mapping dialog first (false,
    // nothing written, when it is cancelled). The result is opened only after a complete
    // write; failures are reported.
    bool exportToFile(QString &fileName, const QString &filter);
    // An autosave copy: opened untitled and modified, under its own autosave name; refused
    // while another running instance holds it.
    bool openRecoveryCopy(const QString &path);
    // The locks of the autosave copies this window writes or has opened.
    const CopyLocks &copyLocks() const { return m_copyLocks; }
    void drag(QDragEnterEvent *event);
    bool drop(QDropEvent *event) override;
    MdiTitle *mdiTitle() const { return m_mdiTitle; }
    static QString saveAsFilter(const TLDocument *doc);
    // The watermark gallery of the View tab's WaterMark button.
    Ribbon::RibbonGalleryGroup *createWaterMarkGalleryItems();
    static QPixmap generateWatermarkIcon(int index);
    const TLWatermark &hoverWatermark() const { return m_hoverWatermark; }

    // Set when the user asked for a restart after changing the language; read by
    // start-up after the event loop, cleared by a refused close.
    bool restartOnExit() const { return m_restartOnExit; }
    void setRestartOnExit(bool restart) { m_restartOnExit = restart; }

    // Fills the process-wide word tables in the user's language; once per process.
    static void initialize();

    // The window's own refreshes, which the rooms reach through `edited`.
    // Re-enables the ribbon commands named by the mask's bits (GridHost::UIBtnStatusMask).
    void updateUIBtnStatus(unsigned mask);
    // Repaints grid and chart; with `recompute` the bars and scene sizes are laid out first.
    void updateViewPort(bool recompute);
    void updateUndoOrRedoBtn();
    void updateDockingPages();

    // GridHost
    TLDocument *currentDocument() const override { return m_currentDoc; }
    // What a room changed of what the views show (ViewChange bits); the document's own
    // changes come from the document (documentChanged).
    void edited(unsigned int changes) override;
    void gridScrolled(int value) override;
    void setMyCursor(const QCursor &cursor) override;
    void cutSlot() override;
    void copySlot() override;
    void pasteSlot() override;
    void showColumns() override;
    void editResources() override { resource(); }
    bool isGanttShown() const override;
    bool toggleResourceRows(bool expand) override;

    // ChartHost: the chart's drags and menus reach the grid through the window.
    bool isSplitMode() const override;
    void setSplitMode(bool on) override;
    bool takeSkipNextPress() override;
    void hideEditors() override;
    // Ends the grid's open edit, committing it; false when its value was refused.
    bool finishGridEdit();
    void focusGrid() override;
    void pressRow(int row, bool ctrl, bool toggle) override;
    void selectRows(const QPoint &from, const QPoint &to) override;
    void repaintGrid() override;
    void rollToSelected() override { selected(); }
    void setZoomEnabled(bool zoomIn, bool zoomOut) override;
    const TLWatermark *previewWatermark() const override;

    // ProjectDialogHost and GanttOptionHost: what the dialogs of the ribbon commands ask
    // of the window (mainwindowhosts.cpp).
    bool hasTaskGrid() const override { return m_treeView != nullptr; }
    bool hasChartView() const override { return m_ganttView != nullptr; }
    QList<int> selectedRows() const override;

    // PanelHost: the side pages' edits reach the grid and the chart through the window.
    void repaintGridRow(TLTaskInfo *) override { repaintGrid(); }
    void repaintChart() override;
    void closeGridEditors() override { hideEditors(); }
    void showGridDuration(double value) override;
    void milestoneBar() override;
    void focusChart() override;
    void focusViews() override;
    TaskPage *taskPage() const { return m_taskPage; }
    // The side panel's Link page, built when first asked for.
    LinkPage *linkPage()
    {
        ensureDockPage(2);
        return m_linkPage;
    }

    // ReportsHost: the report and resource views in the central stack.
    void setSelectedEnabled(bool on) override;
    void manageResourceColumns() override;
    // The window's busy overlay around the usage view's rebuild.
    void showLoading(const QString &text) override;
    void closeLoading() override;
    // FormatHost: after a spelling replacement the grid shows the task's name cell.
    void showTaskNameCell(int row) override;
    ReportsView *reportsView() const { return m_reportsView; }
    // A report of ReportsView's kinds, built from the current document and shown.
    void showReport(int kind);
    WidgetGalleryUndo *undoGallery() const { return m_undoGallery; }

    // The command of a caption as the ribbon shows it ("View/..." for the View tab's copies
    // of the view buttons); null for an unknown caption.
    QAction *action(const QString &caption) const { return m_actions.value(caption); }
    GtTreeView *treeView() const { return m_treeView; }
    GanttGraphicsView *ganttView() const { return m_ganttView; }
    QDockWidget *dockWidget() const { return m_dockWidget; }
    QStackedWidget *dockStack() const { return m_dockStack; }
    QComboBox *fontSizeBox() const { return m_fontSizeBox; }
    // The Options page's switches; asking for one makes the page's controls.
    QCheckBox *changeDelayBox();
    QCheckBox *keepDelayBox();
    ClockTimer *saveTimer() const { return m_saveTimer; }
    bool isDockFolded() const { return m_dockFolded; }
    bool isDockIdle() const { return m_dockIdle; }
    int currentViewKind() const { return m_viewKind; }
    TLTaskCollection *getTaskCollection() const;

    // Command-state rules for the given visible rows.
    void setActUpOrDeEnableByRowList(QList<int> &rows);
    void setActMoveUpEnableByRowList(QList<int> &rows);
    void setActMoveDownEnableByRowList(QList<int> &rows);
    void setActExpAndCollEnableByRowList(QList<int> &rows);
    void setActMilestoneEnableByRowList(QList<int> &rows);
    void setActSplitEnableByRowList(QList<int> &rows);
    void setGtTreeActEnable(bool on);
    void setChangeViewBtn(bool on);
    void setAutoZoomChecked(bool on) override;
    void updateFontBtnByRow(int row);
    void updateActZoom();

    // Text format of the selected tasks, one property per call, as one undo step.
    void setTextFormat(const QFont &font, unsigned int selector);
    void fontSizeUpOrDown(bool up);
    void getOutlineLevelTaskIDList(int level, QList<unsigned int> &ids);

    // Galleries (mainwindowgallery.cpp): built before the ribbon; the theme galleries sit on
    // the taken-off Report page and follow the current document's theme.
    void createGalleryItems();
    void createGroupThemes(Ribbon::RibbonPage *page);
    void updateThemeIndex();
    Ribbon::RibbonGalleryGroup *themeGalleryGroup() const { return m_themeGalleryGroup; }
    Ribbon::RibbonGalleryGroup *textBkGalleryGroup() const { return m_textBkGroup; }
    Ribbon::RibbonGalleryGroup *undoGalleryGroup() const { return m_undoGalleryGroup; }
    Ribbon::RibbonGallery *themeGallery() const { return m_themeGallery; }
    int themeIndex() const { return m_themeIndex; }
    static QList<QColor> s_textBkColors;

    // Fill and text colour of the selected tasks (mainwindowcolors.cpp), one undo step; an
    // invalid fill colour removes the fill.
    void setTaskColor(bool fill, const QColor &colour);
    // The colour galleries' items, after a colour joined the recently used ones.
    void updateColorPanel();
    void updateColorButtons(TLTaskInfo *task);
    Ribbon::RibbonGalleryGroup *colorPanel() const override { return m_colorPanel; }
    StyleButton *fillColorButton() const { return m_btnFillColor; }
    StyleButton *fontColorButton() const { return m_btnFontColor; }

    static MainWindow *s_mainwindow;
    static QList<TLDocument *> m_documents;
    // Whether the file name is printed on pages and PDFs; true at every start.
    static bool AddProjectName_flag;

    // The Help tab's groups and what they open: the maker's site for each language id
    // (0 to 7), bounds-checked by homeLink.
    static const QString HOME_LINKS[8];
    static QString homeLink(int langId);
    void createGroupHelp(Ribbon::RibbonPage *page);
    void createGroupContact(Ribbon::RibbonPage *page);

public slots:
    void onlineTutorial();
    void frequentlyAskedQuestions();
    void showShortCut();
    void visitHomePage();
    void contactTavloplanSupport();
    void aboutTavloplan();
    void checkForUpdate();

public slots:
    // Brings the window to the front.
    void windowActivated();
    void closeTheParogram();
    // A file handed over by the desktop, the command line or a later start: opened and
    // recorded in the recent files; an empty text or "New Version" only activates.
    void otherClientOpen(const QString &path);
    void startFileRecovery();
    // Nothing: every document saves on its own (Save, the close question, autosave).
    void saveAllFile() { }

    void activeDocChanged(TLDocument *doc);
    void showView(int kind);
    // One view shown beside whatever else shows (the tab strip and the chart follow it), or
    // hidden; showView is the switch that shows one alone.
    void taskView(bool show);
    void resourceView(bool show);
    void reportsView(bool show);
    void calendarView(bool show);
    void clickedButton(int index);
    void DockWidgetStatus();
    void closeDockWidget(bool open);
    void saveTimerTimeOut();
    void setViewFocus();
    void openStartFile() { }
    void selectAll();
    void hiedAllBtn();
    void mobileProject() { }
    void AddProjectName_checked(bool on);
    void ChangeDelaytime(bool on);
    void keepTheDelayTime(bool on);
    void undoSlot();
    void redoSlot();

    // Documents (mainwindowfile.cpp and beside it).
    void newDrawing();
    void open();
    void save();
    void saveAs();
    void undoItemPressed(Ribbon::RibbonGalleryItem *item);
    void undoToIndex(int index);
    void showFileRecoveryDialog();
    void viewFileRecovery();
    void clickedWatermarkItem(Ribbon::RibbonGalleryItem *item);
    void moveHoverWatermark(Ribbon::RibbonGalleryItem *item);
    void hoverLeavePage();
    void removeWatermark();
    // The watermark dialog on the current document; its OK is one undo step.
    void customizeWatermark();
    void textSize(const QString &size);

    // Ribbon commands of the Home and View tabs and of the taken-off Report page
    // (mainwindowcommands.cpp); each edit is one undo step of the grid or the chart.
    void formbrushSlot();
    void selected();
    void today();
    void scrollToTask();
    void resource();
    void progressMapperChanged(int index);
    void showGanttOption();
    void indentTask();
    void link();
    void unLink();
    void milestone() override;
    void taskcycle();
    void insertHyperlink() override;
    void setBaseLine();
    void removeBaseLine();
    void startSpellCheck();
    SpellCheckWidget *spellCheckWidget() const { return m_spellCheckWidget; }
    void showFindReplaceDialog();
    void showGanttView();
    void resourceStatus();
    void showWorkingCalendar();
    void zoomInGantt();
    void zoomOutGantt();
    void autoZoomGantt();
    void expandItem();
    void collapseItem();
    void expandAllItem();
    void collapseAllGantt();
    void outlineMapperChanged(int level);

    void clickedThemeItem(Ribbon::RibbonGalleryItem *item);
    void moveHoverThemes(Ribbon::RibbonGalleryItem *item);
    void themesLeaveGallery();

    // Find and replace, column management (mainwindowfind.cpp). The find pane is made once,
    // hidden, by createFindReplaceDialog; the Home tab's Tools group shows it.
public:
    GtTreeView *taskGrid() const override { return m_treeView; }
    ResourceTableView *resourceTableView() const override { return m_resourceTable; }
    FindReplaceDialog *findReplaceDialog() const { return m_findReplaceDialog; }
    void createFindReplaceDialog();
    // The custom column is known by the current document's title for it.
    void registerCustomColumnTitle();
public slots:
    void updateHoverWidgetPos();
    void findReplaceClosed();
    void findThePreviousText(const QString &search);
    void findTheNextText(const QString &search);
    void replaceTheText(const QString &search, const QString &replacement);
    void replaceTheAllText(const QString &search, const QString &replacement);

private:
    FindReplaceDialog *m_findReplaceDialog = nullptr;

    // Ribbon command tabs: the Home, View and Report pages' builders and the slots behind
    // their commands (mainwindowhome.cpp, mainwindowfontgroup.cpp, mainwindowviewtab.cpp,
    // mainwindowreporttab.cpp, mainwindowreports.cpp).
public:
    void createHomeShowView(Ribbon::RibbonPage *page);
    void createGroupClipboard(Ribbon::RibbonPage *page);
    void createGroupFormatFont(Ribbon::RibbonPage *page);
    void createFormatFont(Ribbon::RibbonGroup *group);
    void createGroupTask(Ribbon::RibbonPage *page);
    void createGroupGeneral(Ribbon::RibbonPage *page);
    void createGroupWork(Ribbon::RibbonPage *page);
    void createGroupReplace(Ribbon::RibbonPage *page);
    void createRepShowView(Ribbon::RibbonPage *page);
    void createTaskAndResorucesReports(Ribbon::RibbonPage *page);
    void createDataprogress(Ribbon::RibbonPage *page);
    void createCostReports(Ribbon::RibbonPage *page);
    void createWorkReports(Ribbon::RibbonPage *page);
    void createWaterMark(Ribbon::RibbonPage *page);
    void createGroupZoom(Ribbon::RibbonPage *page);
    void createGroupExpand(Ribbon::RibbonPage *page);
    void createGroupColumns(Ribbon::RibbonPage *page);
    // Unchecks the report buttons and WaterMark; unless only those, checks the kind's button
    // and unchecks the six view buttons.
    void updateReportsBtnChecked(int kind, bool reportsOnly);
    QComboBox *fontFamilyBox() const { return m_fontFamilyBox; }
    QMenu *outlineMenu() const { return m_outlineMenu; }
    ResourceTableView *resourceTable() const { return m_resourceTable; }
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *fillColorMenu() const { return m_fillColorMenu; }
    // Picture of a ribbon command: the large set at the native scale, else the small one.
    static QString ribbonPicture(const char *area, const char *file);

public slots:
    void textFamily(const QString &family);
    void textFamilyPreview(int row);
    void textSizePreview(int row);
    void hoverLeave();
    void plusFontSize();
    void reduceFontSize();
    void textBold();
    void textItalic();
    void textUnderline();
    void charStrikethrough();
    void textColorSlot();
    void NoColor();
    void moreFillColor();
    // Called with each colour chosen in the colour dialog for a fill; keeps nothing.
    void addCustomColor(const QColor &) { }
    void TextMoreFontColor();
    void defaultFillColorChange(Ribbon::RibbonGalleryItem *item);
    void defaultFontColorChange(Ribbon::RibbonGalleryItem *item);
    void showAllLevels();
    void taskVisibleCol();
    void resorucesTable();
    void criticalTasks();
    void delayTasks();
    void behindTasks();
    void toplevelCost();
    void resourceCost();
    void toplevelWork();
    void resourceWork();
    void taskAllocation();

private:
    QAction *makeCommand(const QString &key, const QString &picture, const char *caption, const char *tip = nullptr,
        const QKeySequence &keys = QKeySequence(), bool checkable = false);
    void placeLarge(Ribbon::RibbonGroup *group, QAction *act, QMenu *menu = nullptr,
        QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    void addScaledSpacing(Ribbon::RibbonGroup *group, int size);
    // A group with its controls centred, as most groups of the tabs are.
    Ribbon::RibbonGroup *addCentredGroup(
        Ribbon::RibbonPage *page, const char *area, const char *picture, const QString &caption);
    void checkViewButtons(int kind);
    void addReportButton(
        Ribbon::RibbonGroup *group, const char *caption, const char *picture, const char *tip, const char *slot);
    void runReport(int kind, const QStringList &titles);
    bool outlineResourceRows(int index);
    void applyFontSizeText();
    void takeGalleryColor(bool fill, Ribbon::RibbonGalleryItem *item);
    QMenu *m_viewMenu = nullptr;
    QMenu *m_outlineMenu = nullptr;
    QMenu *m_fillColorMenu = nullptr;
    QMenu *m_fontColorMenu = nullptr;
    QToolButton *m_btnBold = nullptr;
    QToolButton *m_btnItalic = nullptr;
    QToolButton *m_btnUnderline = nullptr;

protected:
    void mousePressEvent(QMouseEvent *) override { }
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void dockWidthValueChanged(const QVariant &value);
    void changeThemeDockWidth();

private:
    void initData();
    void createDocumentUi();
    // The central view of a kind (0 grid and chart, 1 resources, 2 reports, 3 calendar).
    QWidget *centralView(int kind) const;
    // The showing half of showView: the view, its tab strip and a fresh chart.
    void revealView(int kind);
    // Makes the document current; the grid, chart and panels follow it. The File view closes
    // unless it is where the document was chosen.
    void makeCurrent(TLDocument *doc, bool closeFileView);
    void createViewsAndQuickAccess();
    void createRibbonAndPanels();
    void createFirstScreenRibbonAndPanels();
    void buildRestAfterFirstScreen();
    // What opening a document needs built: with a file, it is there from the start.
    void buildForDocument();
    void createTopQuickAccessBar();
    void createBackstage();
    void createBackstageEntry();
    void fillBackstage();
    void createToolsRibbon();
    void createHomeRibbon();
    void createRestOfRibbon();
    void createThemeGalleryItems();
    void createHelpPage(Ribbon::RibbonPage *page);
    void createGroupSchedule(Ribbon::RibbonPage *page);
    void createDockWidget();
    void createDockButtons(QWidget *frame);
    QAction *addCommand(Ribbon::RibbonGroup *group, const QString &key, const QString &picture, const QString &caption,
        bool checkable = false);
    void enable(const char *caption, bool on);
    void enableAll(const QStringList &captions, bool on);
    // Save's rule: the document holds unsaved changes, or a grid cell's edit is open (Save
    // and its shortcut commit it first, also in a document unmodified until then).
    bool hasSomethingToSave(const TLDocument *doc) const;
    void startDockAnimation(bool unfold, int duration);
    // The width the open dock takes again when it unfolds.
    int openWidth() const;
    // The one listener of the documents: a document's announcement of a step committed,
    // undone or redone, mapped as every other change is.
    void listenTo(TLDocument *doc);
    void documentChanged(unsigned int changes);
    // While the window's Undo or Redo runs: the document's announcement then comes with
    // snapshots given back.
    bool m_historyStepping = false;
    // Maps what changed (TLChange and ViewChange bits) to grid, chart, side panel, commands
    // and undo buttons.
    void refreshViews(unsigned int changes);
    void runLinkCommand(void (GtTreeView::*command)());
    void runClipboardCommand(void (GtTreeView::*command)());
    void createColorButtons();
    StyleButton *makeColorButton(bool fill);
    void buildColorMenu(LayoutMenu *menu, bool fill);
    void createWidgetGroup();
    void ensureDockPage(int index);
    // The grid's and chart's scene sizes and a repaint, without laying out the bars again.
    void resizeViews(bool recompute);
    // The list of steps under the Undo button; filled from the current document when it opens.
    void createUndoDropDown();
    // Documents (mainwindowfile.cpp).
    QWidget *createDocumentTabs();
    void connectDocumentCommands();
    void hideWatermarkMenu();
    void showDocument(TLDocument *doc);
    void addDocumentTab(TLDocument *doc);
    void refreshDocumentTab(TLDocument *doc);
    bool loadBySuffix(
        TLDocument *doc, const QString &path, const QString &suffix, bool *cancelled, bool askColumns = true);
    bool saveAsDocument(TLDocument *doc, const QString &path, bool xml);
    // Save As of a package written aside: true when the write began; its end is told.
    bool saveAsAside(TLDocument *doc, const QString &path);
    // Begins writing `doc` to the package at `path` aside, as Save (or, with `saveAs`, Save As:
    // the document takes the path once the file is there) writes it; true when the write
    // began. With `closing`, a write that fails or is refused keeps the document open: the
    // close waiting for it is dropped (keepOpen).
    bool beginSaveAside(TLDocument *doc, const QString &path, bool saveAs, bool closing);

    // Closing (mainwindowclose.cpp). What the close of a document comes to: it goes, it stays
    // (the user kept it, or its save failed), or it goes once its file is written.
    enum class CloseStep
    {
        Close,
        Keep,
        Wait
    };
    // The save question, and the save it asks for, for one document; canClose's answer.
    CloseStep askToClose(TLDocument *doc);
    // Closes `doc` once the write under way ends: when the file then holds it, it goes; else
    // it is asked about again.
    void closeAfterWrite(TLDocument *doc);
    void goOnClosing(TLDocument *doc);
    // The close waiting for `doc`'s write is dropped: the document stays, and so does the
    // window.
    void keepOpen(TLDocument *doc);
    // Closes the window once no document waits for its write, when a close asked for it.
    void closeWhenWritten();
    // A Save As answer: the types that keep the project are saved and adopted, the others
    // exported; true when the file was written.
    bool saveOrExport(TLDocument *doc, QString path, const QString &chosenFilter);
    // The Open command's file dialog, shown from the Open page's Local Document category.
    void browseForFile();
    // The File view on its Save As page, where a new or renamed project is given its place.
    void showSaveAsPage();
    void reportFailure(const QString &title, const QString &text);
    // What the document had to change of what a file or an edit said (links dropped because
    // they closed a loop, tasks held at the end of task time), told once in one box.
    void tellNotice(TLDocument *doc, const QString &title);
    // A file asked for that did not open, and why: told at once, or with the others of a
    // batch when one is open (a drop, the files handed over by later starts).
    void reportOpenFailure(const QString &path, const QString &reason);
    // Why the file at path cannot be opened, seen before any reading: not found, a folder,
    // not a regular file, an unknown type, no permission. Empty when nothing is seen.
    static QString openRefusal(const QString &path);
    // The reason for a file a reader refused.
    static QString damagedReason(const TLDocument *doc);
    // Failures are gathered from the first begin until the matching end, then told in one box.
    void beginOpenBatch();
    void endOpenBatch();
    // "Open file failed!" over the first `shown` files, each with its reason, and how many
    // more failed.
    static QString failedFilesText(const QStringList &paths, const QStringList &reasons, int shown = 10);
    // True when the path may be written: unchanged on disk since the document read or
    // saved it, or the user chose to replace it.
    bool confirmOverwriteChanged(TLDocument *doc, const QString &path);
    // Whether the user replaces the file at `path`, which another program changed since.
    bool replaceChangedFile(const QString &path);
    void setWaitCursor(bool wait);

    TLDocument *m_currentDoc = nullptr;
    int m_untitledIndex = 1;
    int m_themeIndex = 0;
    bool m_restartOnExit = false;
    // The documents that close once their file is written, the write going on while the window
    // takes input; and whether the window closes (or the program restarts) after them.
    QSet<TLDocument *> m_closingAfterWrite;
    bool m_closeAfterWrites = false;
    // Set while closeAllDocuments asks: a write that ends meanwhile does not close the window.
    bool m_closingAll = false;
    bool m_milestoneBarOption = true;
    int m_viewKind = -1;

    GtTreeView *m_treeView = nullptr;
    GanttGraphicsView *m_ganttView = nullptr;
    QSplitter *m_ganttSplitter = nullptr;
    QLabel *m_welcomeLabel = nullptr;
    ReportsView *m_reportsView = nullptr;
    QWidget *m_resourceView = nullptr;
    ResourceTableView *m_resourceTable = nullptr;
    ResourceStatusView *m_resourceStatus = nullptr;
    QWidget *m_calendarView = nullptr;

    QHash<QString, QAction *> m_actions;
    // Each open document's grid scroll (horizontal, vertical), kept while another is shown:
    // a tab comes back where it was left, and a new one opens at its top.
    QHash<const TLDocument *, QPoint> m_docScroll;
    QList<Ribbon::RibbonPage *> m_pages;
    Ribbon::RibbonGroup *m_formatFontGroup = nullptr;
    Ribbon::RibbonGroup *m_homeViewGroup = nullptr;
    QComboBox *m_fontFamilyBox = nullptr;
    QComboBox *m_fontSizeBox = nullptr;
    Ribbon::RibbonBackstageView *m_backstage = nullptr;
    ClockTimer *m_saveTimer = nullptr;
    DiskStamps m_diskStamps;
    // The files that failed to open in the open batch, and why (see beginOpenBatch).
    int m_openBatch = 0;
    QStringList m_failedOpens;
    QStringList m_failedReasons;
    // Files handed over by later starts come one message each: their batch ends when no
    // more has come for a moment.
    QTimer *m_handOverBatch = nullptr;
    bool m_handOverOpen = false;
    bool m_autosaveFailureShown = false;
    CopyLocks m_copyLocks;
    // Keeps the locks of the open documents' copies only.
    void syncCopyLocks();
    // Tells an autosave copy's end: a failure once while the copies keep failing.
    void autosaveEnded(bool saved);
    // Where the document's recovery copy goes, its lock taken; empty when it has none.
    QString recoveryCopyPath(const TLDocument *doc);
    MdiTitle *m_mdiTitle = nullptr;
    Ribbon::RibbonGalleryGroup *m_waterMarkGroup = nullptr;
    TLWatermark m_hoverWatermark;

    QDockWidget *m_dockWidget = nullptr;
    QStackedWidget *m_dockStack = nullptr;
    QList<QToolButton *> m_dockButtons;
    QToolButton *m_foldButton = nullptr;
    QWidget *m_dockLine = nullptr;
    QPropertyAnimation *m_minWidthAnimation = nullptr;
    QPropertyAnimation *m_maxWidthAnimation = nullptr;
    int m_dockTicks = 0;
    bool m_firstTaskPageSize = true;
    bool m_dockFolded = false;
    // The open dock's width when it last folded: unfolding gives it back, so that a page
    // wider than the least open width is not cut at the window's edge.
    int m_dockOpenWidth = 0;
    bool m_dockIdle = true;
    QObject *m_buildOnDemand = nullptr;
    Build m_build = Build::Whole;
    Ribbon::RibbonPage *m_viewPage = nullptr;
    Ribbon::RibbonPage *m_helpPage = nullptr;

    // Side pages (the style page is a stand-in until its room delivers it) and the one
    // hyperlink dialog.
    TaskPage *m_taskPage = nullptr;
    ProjectPage *m_projectPage = nullptr;
    LinkPage *m_linkPage = nullptr;
    StylePage *m_stylePage = nullptr;
    SpellCheckWidget *m_spellCheckWidget = nullptr;
    HyperLinkPage *m_hyperLinkPage = nullptr;

    Ribbon::RibbonGalleryGroup *m_textBkGroup = nullptr;
    Ribbon::RibbonGalleryGroup *m_undoGalleryGroup = nullptr;
    WidgetGalleryUndo *m_undoGallery = nullptr;
    Ribbon::RibbonGalleryGroup *m_themeGalleryGroup = nullptr;
    Ribbon::RibbonGallery *m_themeGallery = nullptr;
    Ribbon::RibbonGallery *m_themePopupGallery = nullptr;

    Ribbon::RibbonGalleryGroup *m_colorPanel = nullptr;
    StyleButton *m_btnFillColor = nullptr;
    StyleButton *m_btnFontColor = nullptr;

    QCheckBox *m_changeDelayBox = nullptr;
    QCheckBox *m_keepDelayBox = nullptr;

    // File view (backstage): the entries, their pages and the recent lists
    // (mainwindowbackstage*.cpp).
public:
    Ribbon::RibbonBackstageView *backstageView() const { return m_backstage; }
    Ribbon::RibbonBackstagePage *openPage() const { return m_openPage; }
    Ribbon::RibbonBackstagePage *saveAsPage() const { return m_saveAsPage; }
    Ribbon::RibbonBackstagePage *exportPage() const { return m_exportPage; }
    Ribbon::RibbonBackstagePage *optionsPage() const { return m_optionsPage; }
    QListWidget *recentFileList() const { return m_recentFileList; }
    QListWidget *recentFolderList() const { return m_recentFolderList; }
    QListWidget *saveFolderList() const { return m_saveFolderList; }
    const QList<DocBtnItem *> &docItems() const { return m_docItems; }
    QButtonGroup *openGroup() const { return m_openGroup; }
    // The Export and New pages are filled when first shown or when one of these asks.
    QButtonGroup *exportGroup();
    // The Options page's controls are made when it is first shown or one of these asks.
    QButtonGroup *optionsGroup();
    QStackedWidget *openStack() const { return m_openStack; }
    QStackedWidget *exportStack();
    QStackedWidget *optionsStack();
    QComboBox *dateFormatCombo();
    QComboBox *currencyCombo();
    QComboBox *languageCombo();
    QCheckBox *exportFileNameBox();
    QSpinBox *undoLevelBox();
    QSpinBox *recentFileNumBox();
    QSpinBox *autoSaveBox();
    TemplateListWidget *templateList();
    LoadingDialog *loadingDialog() const { return m_loadingDialog; }

public slots:
    void jumpToFirstPage();
    // The quick access bar's Print: the File view on its Print page, not a print job.
    void jumpToBackstagePrint();
    void showBackstage();
    void hideBackstage();
    void changePageActive();
    void backstageInit();
    void backstageValid();
    void openButtonClicked();
    void saveAsButtonClicked();
    void exportButtonClicked();
    void optionsButtonClicked();
    void openButtonToggled(QAbstractButton *button, bool checked);
    void saveAsButtonToggled(QAbstractButton *button, bool checked);
    void exportButtonToggled(QAbstractButton *button, bool checked);
    void optionsButtonToggled(QAbstractButton *button, bool checked);
    void updateOpenRecentFileList();
    void updateOpenRecentFolderList();
    void updateSaveRecentFolderList();
    void addToDocItems();
    void docItemTop();
    void docItemClosed();
    void openRecentFileClicked();
    void openRecentFolderClicked();
    void saveRecentFolderClicked();
    void createNewProjectWidget();
    void createProjByExistingProj() { }
    void userSignIn() override { }
    void importProj();
    void generalUndoChanged(int value);
    void generalFileChanged(int value);
    void generalSaveAutoChanged(int minutes);
    void generalDefDataFmtChanged(int index);
    void generalDefUnitChanged(int index);
    void defautLanguageComboChanged(int index);

private:
    void createOpenPage(Ribbon::RibbonBackstageView *view);
    QWidget *createOpenRecentWidget();
    QWidget *createOpenLocalWidget();
    void createNewPage(Ribbon::RibbonBackstageView *view);
    void createSaveAsPage(Ribbon::RibbonBackstageView *view);
    QWidget *createSaveLocalWidget();
    void createExportSendPage(Ribbon::RibbonBackstageView *view);
    void fillExportPage();
    void fillNewPage();
    void createImportPage(Ribbon::RibbonBackstageView *view);
    void createOptionsPage(Ribbon::RibbonBackstageView *view);
    void fillOptionsPage();
    QWidget *createGeneralWidget();
    QWidget *createLanguageWidget();
    void setEntryEnabled(QWidget *page, bool on);
    // The recent row under a shared Top or Close button: its list, its position there
    // and its position among all rows; false when the button is on no row.
    bool sharedButtonRow(QObject *button, QListWidget **list, int *row, int *position) const;
    void reformatViews();
    // The side panel's date editors follow the default date format; the resource views follow
    // the date format and the currency.
    void updateTimeFormat();
    void updateResourceSplitter();
    // Lets go of what the File view shares between windows.
    void releaseBackstage();

    Ribbon::RibbonBackstagePage *m_openPage = nullptr;
    Ribbon::RibbonBackstagePage *m_newPage = nullptr;
    Ribbon::RibbonBackstagePage *m_savePage = nullptr;
    Ribbon::RibbonBackstagePage *m_saveAsPage = nullptr;
    Ribbon::RibbonBackstagePage *m_printPage = nullptr;
    Ribbon::RibbonBackstagePage *m_importPage = nullptr;
    Ribbon::RibbonBackstagePage *m_exportPage = nullptr;
    Ribbon::RibbonBackstagePage *m_closePage = nullptr;
    Ribbon::RibbonBackstagePage *m_optionsPage = nullptr;
    Ribbon::RibbonBackstagePage *m_exitPage = nullptr;
    QStackedWidget *m_openStack = nullptr;
    QStackedWidget *m_saveAsStack = nullptr;
    QStackedWidget *m_exportStack = nullptr;
    QStackedWidget *m_optionsStack = nullptr;
    QButtonGroup *m_openGroup = nullptr;
    QButtonGroup *m_saveAsGroup = nullptr;
    QButtonGroup *m_exportGroup = nullptr;
    QButtonGroup *m_optionsGroup = nullptr;
    int m_openIndex = -1;
    int m_saveAsIndex = -1;
    QListWidget *m_recentFileList = nullptr;
    QListWidget *m_recentFolderList = nullptr;
    QListWidget *m_saveFolderList = nullptr;
    QList<DocBtnItem *> m_docItems;
    TemplateListWidget *m_templateList = nullptr;
    FlowLayout *m_templateLayout = nullptr;
    QSpinBox *m_undoLevelBox = nullptr;
    QSpinBox *m_recentFileNumBox = nullptr;
    QSpinBox *m_autoSaveBox = nullptr;
    QCheckBox *m_exportFileNameBox = nullptr;
    QComboBox *m_dateFormatCombo = nullptr;
    QComboBox *m_currencyCombo = nullptr;
    QComboBox *m_languageCombo = nullptr;
    LoadingDialog *m_loadingDialog = nullptr;
    // Printing and the export pages (mainwindowprint.cpp, mainwindowprintdraw.cpp,
    // mainwindowexport.cpp): the File view's Print page, the sheets of the shown view, the
    // Gantt PDF command and pictures of the view.
public:
    // Fills the frame's Print page; the printer is made here, the printers are listed when
    // the page is first shown (updateDocToPrint).
    void createPrintPage(Ribbon::RibbonBackstagePage *page);
    Ribbon::RibbonBackstagePage *printPage() const { return m_printPage; }
    PrintPreviewWidget *printPreviewWidget() const { return m_printPreview; }
    StyleButton *printerButton() const { return m_printerBtn; }
    StyleButton *paperButton() const { return m_paperSizeBtn; }
    StyleButton *orientationButton() const { return m_orientationBtn; }
    Ribbon::RibbonGalleryGroup *paperGroup() const { return m_paperGroup; }
    Ribbon::RibbonGalleryGroup *printerGroup() const { return m_printerGroup; }
    Ribbon::RibbonGallery *paperGallery() const { return m_paperGallery; }
    Ribbon::RibbonGallery *orientationPopupGallery() const { return m_orientationGallery; }
    QCheckBox *printToFileBox() const { return m_printToFile; }
    QSpinBox *copiesBox() const { return m_copiesBox; }
    // The controls the page builds and keeps hidden, since the page offers no range of its own
    // (a range is chosen in the printer dialog): the page range with From and To, the
    // collation, the documents and the page box.
    StyleButton *pageRangeButton() const { return m_pageRangeBtn; }
    Ribbon::RibbonGallery *pageRangeGallery() const { return m_pageRangeGallery; }
    StyleButton *collationButton() const { return m_uncollatedBtn; }
    Ribbon::RibbonGallery *collationGallery() const { return m_uncollatedGallery; }
    QSpinBox *fromPageBox() const { return m_fromBox; }
    QSpinBox *toPageBox() const { return m_toBox; }
    QListWidget *printDocumentList() const { return m_printDocList; }
    QPushButton *previousPageButton() const { return m_previousPageBtn; }
    QPushButton *nextPageButton() const { return m_nextPageBtn; }
    QLineEdit *pageEdit() const { return m_pageEdit; }
    const QStringList &printerNames() const { return m_printerNames; }
    QPrinter *printer() const override { return m_printer; }
    QSizeF printDrawingSize() const override { return m_printDrawingSize; }
    QImage renderDrawing() override;
    bool isPreview() const override { return s_isPreView; }

    // Sheets down and across, the oriented page in pixels; returns the scale (0 without a
    // document, grid or task collection).
    double calcPrintSheet(int &down, int &across, double &pageWidth, double &pageHeight);
    // The number of sheets the shown view prints on, as the preview shows them.
    int printSheetCount();
    // The drawing of the shown view, margins not included.
    QSizeF measureDrawing() const;
    // The sheets `first` to `last` (counted from 1 in the preview's order; `last` 0: to the
    // last sheet) on the painter, active on `printer`; with `onOpenPage` the first of them
    // takes the page already open. Returns the number of sheets painted.
    int drawPrintPage(QPrinter *printer, QPainter &painter, bool onOpenPage, int first = 1, int last = 0);
    void drawPrintWaterMark(QPainter &painter, int w, int h, TLDocument *doc);
    static double getDevice(QPainter &painter);
    // True while one sheet is being painted.
    static bool s_isPreView;
    QSizeF m_printDrawingSize;

public slots:
    void exportPDFGantt() override;
    void updateDocToPrint();
    void checkedPaperSizeGallery();
    void updatePaperList();
    void updateOrientation();
    void painterReadyGallery(Ribbon::RibbonGalleryItem *item);
    void paperSizeGallery(Ribbon::RibbonGalleryItem *item);
    void setPaperSizeBtnIcon(const QString &name);
    void orientationGallery(Ribbon::RibbonGalleryItem *item);
    void numberOfPrint(int copies);
    void printPropertyDialog();
    void printSetupDialog();
    void getPrintSizeIndex(int &orientation, int &paper);
    void quickPrint();
    void printPreview(QPrinter *printer);
    // Prints the sheets of the range the printer dialog chose, or all of them. False when
    // nothing could be painted (no printer, a file that cannot be written, a range past the
    // last sheet, no document); a message says why.
    bool printDocument(QPrinter *printer);
    void updatePreviewSliderValue();
    void singlePageView();
    void allPagePreview();
    void fitInView();
    void fitToWidth();
    void previewSliderValueChanged(int value);
    // Slots of the hidden controls (mainwindowprintrange.cpp).
    void pagePrintSelectGallery(Ribbon::RibbonGalleryItem *item);
    void updatePrintRange();
    void updatePrintRangeButton(int index);
    void startPrintPage(int from);
    void endPrintPage(int to);
    void uncollatedGallery(Ribbon::RibbonGalleryItem *item);
    void currentDocChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void thePreviousPage();
    void theNextPage();
    void jumpToPage(const QString &text);
    void pageEditFinished();
    void updateDataToPrintUi();

private:
    void createPrintPageRange();
    void createUncollated();
    void createDocuments();
    void createPageNavigation();
    // The sheets the preview holds: what the page range and the page box count.
    int printPageCount() const;
    void updatePageButtons();
    // The range entry From and To now describe, applied to the button and the printer.
    void matchPrintRange();
    void fillPrintDocuments();
    void showOrientationEntry(int index);
    void createPrintPageGalleryItems();
    void createPrinter(QVBoxLayout *column);
    void createOrientation(QVBoxLayout *column);
    void createPaperSize(QVBoxLayout *column);
    QWidget *createPreviewWdiget();
    void listPrinters();
    void showPaperEntry(int index);
    // `onPaper`: a printed or previewed sheet, which carries the file name when the option
    // asks for it; a picture of the view does not.
    void paintShownView(QPainter &painter, const QSizeF &drawing, double marginTop, bool onPaper = false);

    QPrinter *m_printer = nullptr;
    bool m_printersListed = false;
    QStringList m_printerNames;
    QStringList m_paperNames;
    QStringList m_paperSizeTexts;
    QStringList m_orientationTexts;
    QStringList m_orientationIcons;
    Ribbon::RibbonGalleryGroup *m_printerGroup = nullptr;
    Ribbon::RibbonGalleryGroup *m_orientationGroup = nullptr;
    Ribbon::RibbonGalleryGroup *m_paperGroup = nullptr;
    Ribbon::RibbonGallery *m_printerGallery = nullptr;
    Ribbon::RibbonGallery *m_orientationGallery = nullptr;
    Ribbon::RibbonGallery *m_paperGallery = nullptr;
    StyleButton *m_printerBtn = nullptr;
    StyleButton *m_orientationBtn = nullptr;
    StyleButton *m_paperSizeBtn = nullptr;
    QCheckBox *m_printToFile = nullptr;
    QSpinBox *m_copiesBox = nullptr;
    PrintPreviewWidget *m_printPreview = nullptr;
    QLabel *m_previewZoomLabel = nullptr;
    Ribbon::RibbonSliderPane *m_previewSlider = nullptr;
    QList<QToolButton *> m_previewButtons;
    Ribbon::RibbonGalleryGroup *m_pageRangeGroup = nullptr;
    Ribbon::RibbonGalleryGroup *m_collationGroup = nullptr;
    Ribbon::RibbonGallery *m_pageRangeGallery = nullptr;
    Ribbon::RibbonGallery *m_uncollatedGallery = nullptr;
    StyleButton *m_pageRangeBtn = nullptr;
    StyleButton *m_uncollatedBtn = nullptr;
    QSpinBox *m_fromBox = nullptr;
    QSpinBox *m_toBox = nullptr;
    QListWidget *m_printDocList = nullptr;
    QPushButton *m_previousPageBtn = nullptr;
    QPushButton *m_nextPageBtn = nullptr;
    QLineEdit *m_pageEdit = nullptr;
    QLabel *m_pageCountLabel = nullptr;

    // Window look: the working calendar view, the font boxes, the colour swatches, the view
    // buttons and the window's first placement (mainwindowlook.cpp).
public:
    QColor galleryItemColor(Ribbon::RibbonGalleryItem *item) const override;
    QWidget *calendarView() const { return m_calendarView; }
    void setChartUnits(int majorUnit, int minorUnit) override;
    QColor reportTitleColor() const override;
    void setReportTitleColor(const QColor &colour) override;
    void setOptionsCurrency(int index) override;
    void revealGridColumn(int columnKey) override;
    // The geometry the window takes without a stored placement: the default rectangle, kept
    // inside the screen's available area.
    static QRect defaultGeometry(const QRect &available);
    // The stored placement fitted to the available area of the screen it opens on.
    static QRect storedGeometry(const QRect &stored, const QRect &available);
    // Starts the autosave timer at the stored interval, or stops it for "0 minutes".
    void applyAutoSaveInterval();
    // Writes settings.xml and the recent lists; a failure is reported once.
    void saveSettingsFiles();

private:
    QTableWidget *createCalendarView();
    void fitCalendarCell(QTableWidget *table);
    // Until the user moves the splitter, the grid shows whole columns: as many as fit in half
    // of the grid and chart, never fewer than ID and name. Afterwards it only widens the grid
    // to its ID and name columns when the splitter left it narrower.
    void fitGridShare();
    bool m_gridShareByUser = false;

    // Workbook import without the column-mapping dialog: the columns matched by title are
    // taken, and the project stays marked unsaved (mainwindowfile.cpp).
public:
    bool importfile(const QString &path);

private:
    bool openPath(const QString &path, const QString &altPath, bool askColumns);
};
