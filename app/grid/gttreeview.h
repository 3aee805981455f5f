#ifndef GTTREEVIEW_H
#define GTTREEVIEW_H

// The task grid: the current document's tasks as an outline table, left of the Gantt chart.
// The scene holds no items; it only gives the scroll bars their range. The grid paints itself
// from the document on every paint, rows exposed by the paint only, and keeps no task data.
#include "grid/gridcelltext.h"
#include "model/tlhyperlink.h"

#include <QGraphicsView>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QVector>

#include <functional>

class GridHost;
class QCalendarWidget;
class QComboBox;
class QDate;
class QDateTime;
class QDateTimeEdit;
class QKeyEvent;
class DoubleSpinBox;
class QLineEdit;
class QMenu;
class QToolButton;
class RowColumnData;
class TLDocument;
class TLTaskInfo;

class GtTreeView : public QGraphicsView
{
    Q_OBJECT
public:
    // The editor kinds of showOnlyOne: 0 hides them all.
    enum EditorKind
    {
        NoEditor = 0,
        DateEditor = 1,
        TextEditor = 2,
        ValueEditor = 3,
        PriorityEditor = 4,
        ResourcesEditor = 5,
        BaselineEditor = 6
    };

    static constexpr int HeaderHeight = 40;

    GtTreeView(QGraphicsScene *scene, GridHost *host, QWidget *parent = nullptr);
    ~GtTreeView() override;

    GridHost *host() const { return m_host; }
    void setHost(GridHost *host) { m_host = host; }
    TLDocument *document() const;

    // Geometry, in document x (viewport x + horizontal scroll) unless named otherwise.
    int columnCount() const;
    int rowCount() const;
    double columnX(int column) const; // right edge; columnX(c - 1) is the left edge
    double columnWidth(int column) const; // never narrower than the widest number or date it holds
    double fittedWidth(GridColumnKind kind) const;
    int columnFromPos(double viewportX, bool edge) const;
    QPointF mapFromSize(const QPoint &p) const;
    GridColumnKind columnKind(int column) const;
    // Top of a visible row in document y (the bottom of the row above; 40 for row 0).
    double rowTop(int row) const;
    // The rows whose cells the paints so far laid out: a paint lays out what it shows.
    int rowsLaidOut() const { return m_rowsLaidOut; }

    void showOnlyOne(int kind);
    // The family (mode 1) or point size (mode 2) the ribbon's font lists preview on the
    // selected rows while the pointer rests on an entry; mode 0 ends the preview.
    void setPreviewFont(const QFont &font, int mode)
    {
        m_previewFont = font;
        m_previewFontMode = mode;
    }
    int previewFontMode() const { return m_previewFontMode; }
    // Closes the editors without committing what they hold: Escape, and the views' own
    // reasons (a scroll, a row command that already ended the edit).
    void hideEditors();
    // Escape: the cell's editor and the column title's close, what they hold thrown away and
    // the task, the title and the undo history as they were. False when neither was open.
    bool cancelEditing();
    // Ends the open editor's edit as Return does: what it holds goes into its task as one
    // undo step and the editor closes. False when the value was refused: its one message was
    // shown and the editor stays open for another try. True when no editor was open. Every
    // way of leaving a cell but Escape comes here first, so nothing typed is lost.
    bool finishEditing();
    // Whether a cell's in-place editor is open (the column title's editor is none).
    bool isEditingCell() const { return shownCellEditor() != nullptr; }
    void clearInterface();
    bool isHaveBtnShow() const;
    void updateViewRow(TLTaskInfo *task);
    void updateSceneWidth();
    // Scene height from the rows, so that the last row can be scrolled into view.
    void updateSceneHeight();

    void setActUpgradeEnable(bool enable);
    void setActDegradedEnable(bool enable);
    void setActMoveUpEnable(bool enable);
    void setActMoveDownEnable(bool enable);
    void setActExpandAllEnable(bool enable);
    void setActCollapaseAllEnable(bool enable);

    // Painting: on screen only the rows and columns inside `exposed` (viewport pixels);
    // for print everything.
    void drawTreeView(QPainter &painter, bool onScreen, const QRect &exposed = QRect());
    // Printing: the whole grid from its origin, unscrolled, only the rows under the painter's
    // clip (a sheet paints its own strip of a long project, not every row again). With
    // `withFileName` the document's file name is written in a band of its own above the
    // header (FileNameBand), so rows and header keep their places.
    void paintForPrint(QPainter &painter, bool withFileName = false);
    static constexpr QRect FileNameBand { 0, -35, 2000, 30 };
    void drawMoveSelecMutilRow(const QPoint &start, const QPoint &end, QPainter &painter);

    // Selection.
    void clickMutiRow(bool multi, bool toggle, int row);
    void setClickMutiRowActive();
    void outRowSetLastRow();
    void selectMutiRow(const QPoint &start, const QPoint &end);
    void clearSelMutiData();
    void oneRow();
    void getTopMultiRowList(QList<int> &rows, QList<int> &topRows);
    void setActiveTaskInfoByRow(int row);
    void pressGanttViewSelectTreeView(int row);
    bool pressParentToggler(TLDocument *doc, TLTaskInfo *task, const QPoint &p);
    // Makes a row and column current with a fresh selection, expanding the summaries above
    // the task first when it is hidden, and scrolls it into view.
    void selectTask(TLTaskInfo *task, int column);

    // Editors, hyperlinks, durations.
    void pressRowShowBtn(QMouseEvent *event, TLTaskInfo *task, bool fromKeyboard);
    double accordToUnitSetSboxValue(TLDocument *doc, int unit, double value);
    void openHyperlink(int index);
    QString tooltipText(const QPoint &viewportPos) const;
    // Outline label of a task's top-level ancestor: prefix + ID, with a "." before the ID
    // of a summary.
    QString getTaskNumLever(TLTaskInfo *task, const QString &prefix) const;
    // A cell text shortened to a column width, less the cell's margins, in the grid's own font.
    QString getElidedText(const QString &text, int width) const;

    // Getters for the chart, the shell and the tests.
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    // Moves the current cell alone: the selection, the editors and the scroll stay.
    void setCurrentCell(int row, int column)
    {
        m_currentRow = row;
        m_currentColumn = column;
    }
    const QList<int> &selectedRows() const { return m_selectedRows; }
    QRectF cellRect() const { return m_cellRect; }
    int vScroll() const { return m_vScroll; }
    int hScroll() const { return m_hScroll; }
    bool isSplitMode() const { return m_isSplitMode; }
    void setSplitMode(bool on) { m_isSplitMode = on; }
    bool skipNextPress() const { return m_skipNextPress; }
    void setSkipNextPress(bool on) { m_skipNextPress = on; }
    QDateTimeEdit *dateTimeEdit() const { return m_dateTimeEdit; }
    DoubleSpinBox *valueSpinBox() const { return m_valueSpinBox; }
    QComboBox *priorityBox() const { return m_priorityBox; }
    QLineEdit *resourcesEdit() const { return m_resourcesEdit; }
    QLineEdit *textEdit() const { return m_textEdit; }
    QLineEdit *customizeTitleEdit() const { return m_customizeEdit; }
    QLineEdit *baselineEdit() const { return m_baselineEdit; }
    QMenu *headerMenu() const { return m_headerMenu; }
    QMenu *treeMenu() const { return m_treeMenu; }
    QMenu *hyperlinkMenuWidget() const { return m_hyperlinkMenu; }
    const TLHyperlinkSheet &hyperlinkSheet() const { return m_hyperlinkSheet; }

    // Editing: keyboard opening, the current cell, refilling the open editor.
    void enterToEditTask();
    // F2: the current cell's editor with the cursor after its text, nothing selected.
    void editCellAtEnd();
    void updataItem(int row, int column, bool keepSelection);
    void updateControlText(int row);
    // The text commit's re-entrancy guard, held while a commit runs: the editingFinished
    // that a question box's focus change sends meanwhile is not a second commit.
    static int s_textEditGuard;

    // Whether painting uses the dark style's colours; the shell follows the ribbon's style.
    static bool s_isDark;
    // Painting for print or preview: everything, unmapped, without selection marks.
    static bool s_isPreView;

public slots:
    // Cell commits, each one undo step; false when the value was refused (the duplicate
    // name declined, the duration no duration, the percent no percent) and the cell kept its
    // value.
    bool taskNameBCostNotesEdit();
    void dateTimeEditingFinished();
    bool durationEditText(const QString &text);
    void priorityBoxChanged(int index);
    void customizeEdit();
    void baselineEditFinished();
    void clickBaselinTimeBtn();
    void baselinStartAndFinish(const QDate &date);

    // Row commands.
    void addTask();
    void insertTask();
    void addSubTask();
    void removeTask();
    void indentTask();
    void outdentTask();
    void moveUp();
    void moveDown();

    // Outline, link and milestone commands.
    void link();
    void unLink();
    void milestone();
    void milestoneBar();
    void expandItem();
    void collapseItem();
    void expandAllItem();
    void collapseAllItem();
    void splitTask() { m_isSplitMode = true; }
    // Scrolls the chart and the grid to the current task; the window does it.
    void rollToSelected();
    // The hyperlink dialog for the selected task; the window holds it.
    void insertHyperlink();

    // Menus, resources, clipboard.
    void hideColumn();
    void custColumn();
    void showTreeMenu();
    void hideTreeMenu();
    void updateResourcesMenu();
    void resourcesTriggered(int index);
    void cut();
    void copy();
    void paste();

    void horizontalBarSlot(int value);
    void verticalBarSlot(int value);
    void hyperlinkMenu(QAction *action);
    void hideMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Navigation keys; true for an arrow key.
    bool keyPress(QKeyEvent *event);
    // Ctrl+Home and Ctrl+End: the row becomes current and selected, in the current column.
    void goToRow(int row);
    // Tab and Shift+Tab: the edit ends as Return ends it, and the next (previous) cell of
    // the row becomes current; a refused value keeps the editor and the cell. The row's
    // first and last cells hold it.
    void tabAlongRow(bool back);
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Colors;
    Colors colors() const;
    RowColumnData *rowColumn() const;
    TLDocument *readyDocument() const;
    // After an edit of the layer: the message the progress rule asks for, the grid's repaint
    // and the host's one notification.
    void showEdited(unsigned int changes);
    int firstExposedRow(double top) const;
    void buildEditors();
    // The baseline cell's drop-down calendar, made when first opened.
    QCalendarWidget *baselineCalendar();
    void buildMenus();

    void drawRowFillColor(TLDocument *doc, QPainter &painter, int first, int last);
    void drawSelecRow(QPainter &painter, int first, int last);
    void drawSelecMutilRow(QPainter &painter);
    void drawBodyVerLine(QPainter &painter);
    void drawBodyHorLineAndColumnInfo(TLDocument *doc, QPainter &painter, int first, int last, bool onScreen);
    void drawColumnInfo(int row, TLTaskInfo *task, QPainter &painter, bool onScreen);
    // Whether the cells of a column starting at `columnLeft` (document x) are painted.
    bool columnPainted(double columnLeft, bool onScreen) const;
    // The late dates an edit left due, counted for the rows a paint is about to show when
    // one of its painted columns reads them; the rest stay due.
    void countLateDatesOfRows(TLDocument *doc, int first, int last, bool onScreen);
    void drawSelectControlLine(QPainter &painter);
    void drawHead(QPainter &painter, bool onScreen);
    static void drawHeadTitle(QPainter &painter, const QRectF &cell, const QString &title);
    void drawChangeHeadSizeLine(QPainter &painter);
    void drawPicture(QPainter &painter, const QRectF &cell, int picture) const;

    void pressHeader(QMouseEvent *event, const QPoint &p, int edgeCol, int underCol);
    void runTreeMenu(TLTaskInfo *task);
    void showHyperlinkPopup(TLTaskInfo *task, const QPoint &p);
    void placeEditor(QWidget *editor, const QFont &font, double x, double top, double width, double height);
    // Where a task's name starts in its cell: one step a level, wider at the top level.
    static double nameIndent(const TLTaskInfo *task);
    // The line edit of the editor shown, when it is one that takes typed text; null otherwise.
    QLineEdit *shownLineEdit() const;
    // The in-place editor shown over a cell (the column title's editor is none); null when
    // none is.
    QWidget *shownCellEditor() const;
    // Commits the shown cell editor's value by the route Return takes; false when refused.
    bool commitShownEditor();
    void refocusEditor();
    // Notes what each editor shows as filled from the task; `filledUnchanged` tells whether
    // one still shows it.
    void rememberFilledTexts();
    bool filledUnchanged(const QObject *editor, const QString &text) const;
    // A commit made as the editor lost the focus (a click elsewhere), remembering a refusal
    // for the press that took the focus, which then leaves the editor open.
    void commitOnFocusOut(const std::function<bool()> &commit);
    // Keys and presses that end an edit: Return, Tab and Shift+Tab in an editor (true when
    // the key is taken); a press anywhere else in the window while one is open.
    bool editorKey(QObject *watched, QKeyEvent *event);
    bool pressEndsEdit(QObject *watched) const;
    // A key typed on a selected cell: its editor opens holding that key's text alone.
    void startTyping(QKeyEvent *event);
    void resizeColumn();
    TLTaskInfo *currentTask() const;
    // After a row command: the current row and the selection moved with the rows.
    void afterRowCommand();
    void moveRows(bool up);
    // The tasks of the selected rows, in the selection's order.
    QList<TLTaskInfo *> selectedTasks() const;
    void expandOrCollapseAll(bool expand);
    void moveColumn();

    GridHost *m_host = nullptr;
    bool m_isSplitMode = false;
    QDateTimeEdit *m_dateTimeEdit = nullptr;
    DoubleSpinBox *m_valueSpinBox = nullptr;
    QComboBox *m_priorityBox = nullptr;
    QLineEdit *m_resourcesEdit = nullptr;
    QToolButton *m_resourcesBtn = nullptr;
    QLineEdit *m_textEdit = nullptr;
    QPoint m_pressPos;
    QRectF m_cellRect;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    bool m_isMovingColumn = false;
    int m_moveTargetColumn = -1;
    double m_dragLineX = 0.0;
    int m_headerColumn = -1;
    int m_vScroll = 0;
    int m_hScroll = 0;
    int m_rowCount = -1;
    int m_currentRow = -1;
    int m_currentColumn = -1;
    QRectF m_togglerRect;
    QRectF m_multiSelRect;
    QMenu *m_headerMenu = nullptr;
    QLineEdit *m_customizeEdit = nullptr;
    QMenu *m_treeMenu = nullptr;
    QMenu *m_hyperlinkMenu = nullptr;
    QMenu *m_resourcesMenu = nullptr;
    QLineEdit *m_baselineEdit = nullptr;
    QToolButton *m_baselineBtn = nullptr;
    QCalendarWidget *m_baselineCalendar = nullptr;
    TLHyperlinkSheet m_hyperlinkSheet;
    QAction *m_actEditResources = nullptr;
    QAction *m_actHideColumn = nullptr;
    QAction *m_actRemoveTask = nullptr;
    QAction *m_actOutdent = nullptr;
    QAction *m_actIndent = nullptr;
    QAction *m_actMoveUp = nullptr;
    QAction *m_actMoveDown = nullptr;
    QAction *m_actExpandAll = nullptr;
    QAction *m_actCollapseAll = nullptr;
    QAction *m_actMilestone = nullptr;
    QAction *m_actInsertHyperlink = nullptr;
    QAction *m_actRollToSelected = nullptr;
    bool m_skipNextPress = false;
    // A commit's message is open (a refused value, a percent held back): the editor's own
    // commits wait for it.
    bool m_commitMessageOpen = false;
    // The focus left the editor by a press and its value was refused: the press that took
    // the focus leaves the editor open.
    bool m_refusedOnFocusOut = false;
    // finishEditing is running: a scroll its commit causes does not end the edit again.
    bool m_finishingEdit = false;
    // The document the open editor was opened on; an editor never commits into another, nor
    // stays over another's rows.
    const TLDocument *m_editDocument = nullptr;
    // When a press last opened an editor (ms since the epoch of a steady clock), so that the
    // double click it begins puts the cursor at the end of the text.
    qint64 m_pressOpenedAt = 0;
    // What each in-place editor showed when it was filled from its task: an editor left
    // showing it holds no typing, and committing it would put the rounded text (a duration
    // to one decimal, a date without its time) in place of the task's value.
    QHash<const QObject *, QString> m_filledTexts;
    int m_multiFirstRow = -1;
    int m_multiLastRow = -1;
    QList<int> m_selectedRows;
    // The tasks the last selection marked, and the document, task count and undo or redo
    // count it marked them at: while all hold, only these can carry a mark.
    QVector<unsigned int> m_markedIds;
    const TLDocument *m_marksDocument = nullptr;
    int m_marksTaskCount = -1;
    quint64 m_marksHistoryMoves = 0;
    QList<unsigned int> m_copiedTaskIds;
    QFont m_previewFont;
    int m_previewFontMode = 0;
    bool m_printFileName = false;
    int m_rowsLaidOut = 0;
    // The widths the widest values need, by column kind, for the date format, time shown
    // and digits of the task count they were measured with.
    mutable QHash<int, double> m_fitWidths;
    mutable QString m_fitFormat;
    mutable int m_fitDigits = 0;
    mutable bool m_fitWithTime = false;
};

#endif
