#pragma once
// The Gantt chart beside the task grid: a graphics view whose scene holds no items and
// only gives the scroll range; every pixel is painted from the current document on each
// paint, and only where the paint is exposed. The chart keeps no copy of task data.
//
// The chart and the grid never see each other; the main window joins them:
//  - verticalScrollChanged(int) -> the grid's vertical scroll bar setValue(int), and the
//    grid's vertical scroll bar valueChanged(int) -> followVerticalScroll(int);
//  - sceneHeightChanged(int) -> the grid's scene height, so both scroll the same rows;
//  - setDocument() on every switch of the current document, updateGtGraphicsView()
//    after a document was opened, switched or replaced, updateSceneRect() after rows
//    changed and viewport()->update() after any other change.

#include "document/taskedits.h"

#include <QGraphicsView>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <memory>

class ChartHost;
class CustomMenu;
class QMenu;
class TLDocument;
class TLTaskCollection;
class TLTaskInfo;
class TLWatermark;
class ChartTimescale;

class GanttGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // BarDragMode of a bar drag.
    enum BarDragMode
    {
        DragUndecided = 0,
        DragMove = 1,
        DragLink = 2
    };

    explicit GanttGraphicsView(QWidget *parent = nullptr);
    GanttGraphicsView(QGraphicsScene *scene, QWidget *parent);
    ~GanttGraphicsView() override;

    void setDocument(TLDocument *doc);
    // The grid and main window side of the drags and menus; may be null.
    void setHost(ChartHost *host) { m_host = host; }
    ChartHost *host() const { return m_host; }
    // Drops what the chart keeps between paints about the plan's links.
    void invalidateLinks() { m_longLinksKey = LinkKey(); }
    TLDocument *document() const { return m_document; }

    // Refreshes after the model changed.
    void updateGtGraphicsView();
    // After an edit: once the chart's next frame is out and the event loop is idle, the work
    // the edit left for later is done (late dates, the undo step's sorting out of the tasks it
    // changed), so that the next edit does not begin with it.
    void idleWorkAfterFrame()
    {
        m_idleWorkAfterPaint = true;
        m_idleWorkAfterEdit = true;
    }
    void updateInterfaceUinit();
    // Whether the header paints the units and unit width the document's bars were laid on.
    bool showsDocumentScale() const;
    void updateSceneRect();
    void updateTooSmallTotalWidth(TLTaskCollection *collection);
    QPointF mapFromSize(const QPoint &p) const;

    // Painting; also what printing calls, with print mode on.
    void drawTaskView(QPainter &painter, bool drawWatermark);
    void drawHead(QPainter &painter);
    void drawMajorAndMinor(QPainter &painter);
    void drawBodyVerLineAndWeekenRect(QPainter &painter);
    void drawSelectLineRect(QPainter &painter);
    void drawReducedRect(QPainter &painter);
    void drawAddRect(QPainter &painter);
    void drawDepenLine(QPainter &painter);
    void drawBaseLine(QPainter &painter, TLTaskInfo *task);
    void drawTaskText(QPainter &painter, TLTaskInfo *task);
    void toDayRedLien(QPainter &painter);
    QPainterPath drawMilestonePath(TLTaskInfo *task) const;
    QPainterPath drawMilestonePathAlone(TLTaskInfo *task) const;
    QPainterPath drawParentTaskPath(TLTaskInfo *task) const;
    void drawCanDenpenTaskPath(TLTaskInfo *task, QPainter &painter);
    int getTextWidth(const QString &text) const;
    QString getElidedText(const QString &text, int width) const;

    // Printing: draws the whole chart unscrolled and without screen-only marks onto a
    // painter the caller translated and clipped to one sheet.
    void paintForPrint(QPainter &painter);
    bool isPrinting() const { return m_printing; }

    // The watermark the gallery previews while the pointer rests on it; null for none.
    void setPreviewWatermark(TLWatermark *watermark) { m_previewWatermark = watermark; }
    // The ribbon's dark style, mirrored by the main window.
    static void setDarkStyle(bool dark) { s_darkStyle = dark; }
    static bool isDarkStyle() { return s_darkStyle; }
    // The longest part of the idle work a key may wait behind (the late-date count, and the
    // names, completed bar parts and undo history's comparison after opening); 0 for the
    // least part each takes, as a test steps through them.
    static void setLateDatesPartMs(int ms) { s_lateDatesPartMs = ms; }
    static int lateDatesPartMs() { return s_lateDatesPartMs; }

    // A link being drawn (the bar drags use these): its start on the pressed bar and its
    // loose end, in viewport coordinates. While the end lies on an edge the chart keeps
    // scrolling by a timer, never from inside a paint.
    void beginLinkDrag(const QPointF &start);
    void moveLinkDrag(const QPointF &end);
    void endLinkDrag();
    bool isEdgeScrolling() const { return m_edgeScroll.isActive(); }

    int vScrollValue() const { return m_vScrollValue; }
    int hScrollValue() const { return m_hScrollValue; }
    // The zoom buttons where they were last painted, in viewport pixels.
    QRectF zoomOutRect() const { return m_zoomOutRect; }
    QRectF zoomInRect() const { return m_zoomInRect; }
    bool isTodayLineShown() const { return m_showTodayLine; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *linkMenu() const;
    int unitWidth() const { return m_unitWidth; }
    int minorUnit() const { return m_minorUnit; }
    int majorUnit() const { return m_majorUnit; }
    // The timescale the working-hours dialog chose; the document's own units return with
    // the next refresh from the document.
    void setUnits(int majorUnit, int minorUnit)
    {
        m_majorUnit = majorUnit;
        m_minorUnit = minorUnit;
    }

    // Zoom one step out (step -1) or in (step 1); nothing beyond the coarsest or finest
    // level. The ribbon's Out and In commands and the header buttons call these.
    void reduUnitWidthOrIncreaseTiemUnit(int step);
    void increaseUnitWidthOrReduTimeUnit(int step);
    bool canZoomIn() const;
    bool canZoomOut() const;
    // Fills the link menu from the first active task's predecessors and successors.
    void updateMenu();

    // Feedback tooltips; each returns the text shown (empty when nothing was shown).
    TLTaskInfo *showTaskInformation(const QPoint &pos, TLTaskInfo *task);
    QString taskInformationText(TLTaskInfo *task) const;
    QString showStretchFirstInformation(TLTaskInfo *task);
    QString showStretchSecondInformation(TLTaskInfo *task);
    QString showSplitSecondInformation(TLTaskInfo *task, double x);

    // The link's route and arrow head in viewport coordinates. Exposed for the tests.
    struct LinkEnd
    {
        double beginX = 0; // scene x of the bar begin
        double endX = 0; // scene x of the bar end
        double top = 0; // viewport y of the bar band's top
        bool milestoneMark = false; // a milestone drawn without its bar
    };
    void linkRoute(
        const LinkEnd &pred, const LinkEnd &succ, int predRowHeight, QPainterPath *route, QPainterPath *head) const;

    static bool s_isSetVerBarZero;

signals:
    // The vertical scroll value the grid must follow.
    void verticalScrollChanged(int value);
    // The height both views scroll over (the bottom of the last row).
    void sceneHeightChanged(int height);
    // Drops of files and library items, for the main window to open.
    void dropped(QDropEvent *event, bool *handled);

public slots:
    void vGtViewScrollBarChange(int value);
    void hGtViewScrollBarChange(int value);
    // Follows the grid's vertical scroll value.
    void followVerticalScroll(int value);
    void showToDayLine();
    void goToToday();
    void goToSelected();
    void cancelSplit();
    void cancelDependOrDependOn(QAction *action);
    void hoveredMenu(QAction *action);
    void leveMenu();
    void hideMenu();
    // A start or finish typed elsewhere (the grid, the side panel, replace): moves or
    // stretches the task. Records no undo step: the callers open and commit one around it.
    void gtDateTimeChaged(const QDateTime &dateTime, uint taskId, int column);
    // Moves the task's start to the time given, or ends it one second after it; whether or
    // not the grid shows the date's column. Records no undo step.
    void applyTaskDate(const QDateTime &dateTime, TLTaskInfo *task, bool isStart);

protected:
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void init();
    // The drags, by the step of a press, move and release they serve.
    struct BarGeometry;
    BarGeometry barGeometry(TLTaskInfo *task) const;
    bool pressOnTask(TLTaskInfo *task, const QPoint &pos, bool left);
    void updateHoverCursor(const QPoint &pos);
    void setChartCursor(Qt::CursorShape shape);
    void handleDragStep(TLTaskInfo *task, const QPoint &pos);
    void barDragStep(TLTaskInfo *task, const QPoint &pos);
    void splitDragStep(TLTaskInfo *task, const QPoint &pos);
    void releaseEdit(TLTaskInfo *task, const QPoint &pos);
    bool finishMove(TLTaskInfo *task);
    // False when the split left no gap.
    bool finishSplit(TLTaskInfo *task);
    void resetDrag();
    bool splitMode() const;
    // Today clamped to the time axis.
    unsigned int todayOnAxis() const;
    void zoomDone(unsigned int oldMinor);
    QString scaleUnitText(int *code) const;
    double splitDuration(TLTaskInfo *task) const;
    unsigned int draggedFinish(TLTaskInfo *task, unsigned int end, int code, double *duration) const;
    void showTip(const QPointF &at, const QString &text, const QRect &area);
    void edgeScrollStep();
    bool edgeScrollWanted() const;
    TLTaskCollection *collection() const;
    // Scene x to the viewport (unmapped while printing); y is scene y less the scroll.
    double mapX(double sceneX) const;
    double viewY(double sceneY) const { return sceneY - m_vScrollValue; }
    // The visible rows the paint exposes, one row of margin each side; false for none.
    bool exposedRows(int *firstRow, int *lastRow) const;
    // The minor cells the paint exposes.
    void exposedCells(const ChartTimescale &scale, qint64 *first, qint64 *last) const;
    double lastRowBottom() const;
    // The part of a rectangle in the exposed area; long thin shapes cost their length.
    QRectF exposedPart(const QRectF &rect) const;
    void drawTask(QPainter &painter, int pos, TLTaskInfo *task, qint64 today);
    void drawSplitBar(
        QPainter &painter, TLTaskInfo *task, double x0, double x1, double y, const QColor &bar, const QColor &done);
    void drawLinkDragMarks(QPainter &painter);
    void drawMajor(QPainter &painter, double x, const QDateTime &date, int kind, int room);
    void drawZoomButton(QPainter &painter, bool zoomIn);
    // The left edge of the zoom buttons' frames in the header's right corner, in viewport
    // pixels; +infinity while they do not show (the pointer is away, or printing).
    double zoomButtonsLeft() const;
    void drawOneLink(QPainter &painter, TLTaskInfo *pred, int predPos, TLTaskInfo *succ);
    void drawLinksOfRows(QPainter &painter, int fromRow, int toRow, int firstRow, int lastRow);
    void refreshLongLinks();

    TLDocument *m_document = nullptr;
    ChartHost *m_host = nullptr;
    QMenu *m_contextMenu = nullptr;
    CustomMenu *m_linkMenu = nullptr;
    bool m_isResizing = false;
    bool m_isProgressDrag = false;
    bool m_isBarDrag = false;
    bool m_isRightPressed = false;
    bool m_linkMenuHidden = false;
    // A hover over the link menu marked the link's partner task.
    bool m_linkHoverMarked = false;
    // A drag edit opened its undo step at the press and commits it at the release when
    // the document changed.
    std::unique_ptr<TLUndoStep> m_step;
    double m_pressPercent = 0.0;
    // The split task's dates at the press: its drag moves the finish as it goes.
    unsigned int m_pressStart = 0;
    unsigned int m_pressFinish = 0;
    // The pressed bar's gaps: a move's preview shifts them as it goes.
    QList<unsigned int> m_pressGaps;
    double m_dragOffset = 0.0;
    QPoint m_dragStartPos;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    QPoint m_rightDragPos;
    QPoint m_rightPressPos;
    int m_vScrollValue = 0;
    int m_hScrollValue = 0;
    int m_pressRow = -1;
    int m_unitWidth = 100;
    bool m_isMouseInside = false;
    bool m_showTodayLine = false;
    QPointF m_pressPos;
    QPointF m_hoverPos;
    QPointF m_linkEndPos;
    QPointF m_linkStartPos;
    QRectF m_zoomOutRect;
    QRectF m_zoomInRect;
    int m_dragMode = DragUndecided;
    int m_majorUnit = 3;
    int m_minorUnit = 4;
    unsigned int m_totalWidth = 0;
    unsigned int m_rangeStart = 0;
    unsigned int m_rangeFinish = 0;

    bool m_printing = false;
    QRect m_exposed; // the area being painted, in viewport (or, printing, page) pixels
    int m_fontDivisor = 1;
    TLWatermark *m_previewWatermark = nullptr;
    QTimer m_edgeScroll;
    // Once the event loop is idle after an edit: the late dates it left due, and the undo
    // history's copies of the tasks it changed.
    QTimer m_idleWork;
    // Then the undo history's comparison of every task, the largest part.
    QTimer m_shadowWork;
    static constexpr int afterEditDelayMs = 40;
    // A document newly shown or edited: the idle work waits for the frame that shows it.
    bool m_idleWorkAfterPaint = false;
    // After an edit the idle work waits a little: the frame may still have layout to apply
    // (commands the edit enabled relay the ribbon out on the next animation tick), which
    // work of this size would hold back.
    bool m_idleWorkAfterEdit = false;
    // Links spanning many rows, by their rows, so that a paint finds those passing the
    // screen without walking the whole plan. Kept while the document shows no change:
    // every edit commits an undo step, and a refresh from outside drops them.
    struct LinkSpan
    {
        int low = 0;
        int high = 0;
        int predPos = 0;
        unsigned int succId = 0;
    };
    struct LinkKey
    {
        const TLDocument *doc = nullptr;
        int tasks = -1;
        int rows = -1;
        const void *lastStep = nullptr;
        int undoSteps = -1;
        int redoSteps = -1;
        bool operator==(const LinkKey &o) const
        {
            return doc == o.doc && tasks == o.tasks && rows == o.rows && lastStep == o.lastStep
                && undoSteps == o.undoSteps && redoSteps == o.redoSteps;
        }
    };
    LinkKey linkKey() const;
    QVector<LinkSpan> m_longLinks;
    LinkKey m_longLinksKey;
    // What the bars, the summaries' roll-up and the remaining costs were last counted from in
    // full when the chart was shown: showing it again with all of it the same (back from
    // another view, nothing edited) counts the same answers, so it is not counted again.
    struct LaidKey
    {
        const TLDocument *doc = nullptr;
        const TLTaskCollection *collection = nullptr;
        quint64 planStamp = 0;
        quint64 calendarRevision = 0;
        quint64 workingTime = 0;
        quint64 rows = 0;
        int tasks = -1;
        int majorUnit = 0;
        int minorUnit = 0;
        int unitWidth = 0;
        bool autoZoom = false;
        double dpiScale = 0.0;
        int width = -1; // compared apart, where it counts
        unsigned int totalWidth = 0;
        bool operator==(const LaidKey &o) const
        {
            return doc == o.doc && collection == o.collection && planStamp == o.planStamp
                && calendarRevision == o.calendarRevision && workingTime == o.workingTime && rows == o.rows
                && tasks == o.tasks && majorUnit == o.majorUnit && minorUnit == o.minorUnit && unitWidth == o.unitWidth
                && autoZoom == o.autoZoom && dpiScale == o.dpiScale && totalWidth == o.totalWidth;
        }
    };
    LaidKey laidKey() const;
    LaidKey m_laidKey;
    bool m_laidKept = false;
    // The axis's width as the last full pass laid it, before any widening to the chart's width.
    unsigned int m_laidAxisWidth = 0;
    static bool s_darkStyle;
    static int s_lateDatesPartMs;
};
