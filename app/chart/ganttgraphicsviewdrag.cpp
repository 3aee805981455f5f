// Mouse editing on the chart: moving a bar (its successors pushed), stretching its
// finish, dragging its progress, splitting it, drawing a link from one bar to another,
// the rubber band, panning with the right button and the hover pointer. Every edit is one
// undo step: the tasks are saved when the drag starts and the step is committed at the
// release only when the document changed. A bar edit's late dates, which every task's may
// follow, are counted once the event loop is idle or when first read, not in the release.
#include "chart/charthost.h"
#include "chart/ganttgraphicsview.h"

#include "document/taskedits.h"
#include "document/tlbaredits.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/custommenu.h"
#include "widgets/dialogseam.h"

#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace {

const int headerHeight = 40;
const int bandHeight = 16;
// The band a move or link must leave before the drag decides what it is.
const int dragThreshold = 5;
// The width of the progress and finish handles a press is taken by.
const double handleWidth = 5;

bool isMilestoneShown(const TLTaskInfo *task) { return task->Milestone || task->Start == task->Finish; }
bool isMilestoneMark(const TLTaskInfo *task) { return isMilestoneShown(task) && !task->MilestoneBar; }

} // namespace

struct GanttGraphicsView::BarGeometry
{
    double top = 0; // viewport y of the bar band
    double px = 0; // end of the completed part
    double bx = 0; // bar start
    double fx = 0; // bar end
    double mark = 0; // left of a milestone mark
    double end = 0; // after the bar's last painted pixel
    bool inBand(const QPoint &p) const { return p.y() >= top && p.y() <= top + bandHeight && p.y() > headerHeight; }
    bool inPressBody(double x) const { return (bx + 3 < x && x <= px - 3) || (px + 1 <= x && x < fx - 2); }
    bool inHoverBody(double x) const { return bx + 2 < x && x < fx && x != px; }
    bool onMark(double x) const { return mark < x && x < mark + 15; }
    // The handles take a bar's ends and its progress end, the rest moves it. A bar whose
    // move zone is narrower than a handle (a few pixels at the scale of a large project) is
    // moved from anywhere on it, and stretched only by the part of its finish handle beyond
    // its end, where the user sees no bar: a press aimed at its middle once stretched it.
    bool isNarrow() const
    {
        const double moveZone = qMax(0.0, (px - 3) - (bx + 3)) + qMax(0.0, (fx - 2) - (px + 1));
        return moveZone < handleWidth;
    }
    // The progress handle's reach left of the bar counts as the bar: a narrow target.
    bool onNarrowBar(double x) const { return bx - 3 <= x && x < end; }
    bool pastNarrowEnd(double x) const { return end <= x && x <= end + 2; }
};

GanttGraphicsView::BarGeometry GanttGraphicsView::barGeometry(TLTaskInfo *task) const
{
    m_document->settleFirstWidths();
    BarGeometry g;
    g.top = task->BarBegin.y() - m_vScrollValue;
    g.px = mapX(task->BarBegin.x() + task->FirstWidth);
    g.bx = g.px - task->FirstWidth;
    g.fx = mapX(task->BarBegin.x() + task->CountWidth);
    // A bar shorter than half a pixel still takes one: the press finds it where it would be.
    g.end = mapX(task->BarBegin.x()) + qMax(1L, std::lround(task->CountWidth));
    // The mark's diamond is drawn about the middle of the bar's span.
    g.mark = mapX(task->BarBegin.x() + (task->BarEnd.x() - task->BarBegin.x()) / 2) - 7.5;
    return g;
}

bool GanttGraphicsView::splitMode() const { return m_host && m_host->isSplitMode(); }

void GanttGraphicsView::setChartCursor(Qt::CursorShape shape)
{
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void GanttGraphicsView::resetDrag()
{
    m_isResizing = false;
    m_isProgressDrag = false;
    m_isBarDrag = false;
    m_dragMode = DragUndecided;
    m_dragStartPos = QPoint();
    m_linkStartPos = QPointF();
    m_linkEndPos = QPointF();
    m_pressPercent = 0;
    m_edgeScroll.stop();
}

// Opens the step of an edit that will change tasks other than the pressed one (a move
// pushes successors, a progress rolls up into summaries): every task is saved.
static std::unique_ptr<TLUndoStep> openAllTasksStep(TLDocument *doc, int nameId)
{
    auto step = std::make_unique<TLUndoStep>(doc, nameId);
    step->saveAllTasks();
    return step;
}

bool GanttGraphicsView::pressOnTask(TLTaskInfo *task, const QPoint &pos, bool left)
{
    if (!left)
        return true;
    TLTaskCollection *c = collection();
    const BarGeometry g = barGeometry(task);
    const double x = pos.x();
    auto armBarDrag = [&](Qt::CursorShape shape) {
        m_isBarDrag = true;
        m_pressGaps = task->SplitPointList;
        m_dragStartPos = pos;
        m_linkStartPos = pos;
        setChartCursor(shape);
    };
    if (splitMode()) {
        if (!g.inBand(pos) || !g.inPressBody(x))
            return true;
        if (isMilestoneShown(task) || task->SplitPointList.size() > 1) {
            m_host->setSplitMode(false);
            return false;
        }
        m_step = openAllTasksStep(m_document, UndoName::Split);
        m_pressStart = task->Start;
        m_pressFinish = task->Finish;
        armBarDrag(Qt::SplitHCursor);
        TLBarEdits::startSplit(m_document, task, c->secsFromPosition(m_hScrollValue + x));
        return true;
    }
    if (isMilestoneMark(task)) {
        if (g.onMark(x) && g.inBand(pos)) {
            m_step = openAllTasksStep(m_document, UndoName::Modify);
            armBarDrag(Qt::SizeAllCursor);
        }
        return true;
    }
    if (isMilestoneShown(task)) {
        // A milestone's bar may have no width: its diamond is a handle too.
        if ((g.inPressBody(x) || g.onMark(x)) && g.inBand(pos)) {
            m_step = openAllTasksStep(m_document, UndoName::Modify);
            armBarDrag(Qt::SizeAllCursor);
        }
        return true;
    }
    const bool narrow = g.isNarrow();
    if ((narrow ? g.onNarrowBar(x) : g.inPressBody(x)) && g.inBand(pos)) {
        m_step = openAllTasksStep(m_document, UndoName::Modify);
        c->assignmentsplitxpointlist(task);
        armBarDrag(Qt::SizeAllCursor);
        return true;
    }
    const QRectF progressHandle(g.px - 3, g.top, handleWidth, bandHeight);
    const QRectF finishHandle(g.fx - 3, g.top, handleWidth, bandHeight);
    if (narrow) {
        m_dragStartPos = pos;
        m_isResizing = !task->isParent() && g.pastNarrowEnd(x) && g.inBand(pos);
        m_isProgressDrag = false;
        if (m_isResizing)
            m_step = openAllTasksStep(m_document, UndoName::Modify);
        setChartCursor(m_isResizing ? Qt::SizeHorCursor : Qt::ArrowCursor);
    } else if (task->SplitPointList.isEmpty() && !task->isParent() && progressHandle.contains(pos)
        && pos.y() > headerHeight) {
        m_dragStartPos = pos;
        m_isResizing = true;
        // A bar too short to aim at its progress is narrow: it never comes here.
        m_isProgressDrag = true;
        m_pressPercent = task->Percent;
        m_step = openAllTasksStep(m_document, UndoName::Modify);
        setChartCursor(Qt::SizeHorCursor);
    } else if (!task->isParent() && finishHandle.contains(pos) && pos.y() > headerHeight) {
        m_dragStartPos = pos;
        m_isResizing = true;
        m_isProgressDrag = false;
        m_step = openAllTasksStep(m_document, UndoName::Modify);
        setChartCursor(Qt::SizeHorCursor);
    } else {
        m_dragStartPos = pos;
        m_isResizing = false;
        setChartCursor(Qt::ArrowCursor);
    }
    return true;
}

void GanttGraphicsView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    m_dragOffset = 0;
    if (event->button() == Qt::RightButton) {
        m_isRightPressed = true;
        m_rightDragPos = m_rightPressPos = pos;
    }
    if (m_host && m_host->takeSkipNextPress()) {
        m_host->hideEditors();
        return;
    }
    if (m_host)
        m_host->focusGrid();
    TLTaskCollection *c = collection();
    if (!c) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    m_pressRow = -1;
    m_pressPos = pos;
    if (m_zoomOutRect.contains(pos))
        reduUnitWidthOrIncreaseTiemUnit(-1);
    else if (m_zoomInRect.contains(pos))
        increaseUnitWidthOrReduTimeUnit(1);
    if (pos.y() < headerHeight * UnitUtil::dpiScale96())
        return;
    // A step a drag left open is dropped.
    m_step.reset();
    m_pressRow = m_document->getRowByPtY(pos.y() + m_vScrollValue, false);
    const bool left = event->button() == Qt::LeftButton;
    TLTaskInfo *task = m_pressRow >= 0 ? m_document->getTaskInfoByRow(m_pressRow) : nullptr;
    if (task && !pressOnTask(task, pos, left)) {
        m_pressRow = -1;
        return;
    }

    const bool armed = m_isBarDrag || m_isResizing || m_isProgressDrag;
    if (!m_isRightPressed && !armed && (m_bandStart.x() == 0 || m_bandStart.y() == 0) && !m_linkMenuHidden && left)
        m_bandStart = m_bandEnd = QPoint(pos.x(), pos.y() + m_vScrollValue);
    else
        m_bandStart = m_bandEnd = QPoint();
    m_linkMenuHidden = false;

    if (m_pressRow >= 0) {
        const bool ctrl = event->modifiers() == Qt::ControlModifier;
        if (m_host)
            m_host->pressRow(m_pressRow, ctrl, ctrl && left);
        else if (task)
            c->setTaskInfoActive(task);
        if (m_host)
            m_host->edited(ViewChange::Selection | ViewChange::Spans);
    }

    if (!left && event->button() == Qt::RightButton && task) {
        resetDrag();
        const QPointF scenePoint(pos.x() + m_hScrollValue, pos.y() + m_vScrollValue);
        TLTaskInfo *onBar = m_document->getTaskInfoByToScenePoint(scenePoint, true);
        if (onBar && (!onBar->Depends.isEmpty() || !onBar->Predecessors.isEmpty())) {
            updateMenu();
            m_isRightPressed = false;
            m_isResizing = false;
            m_rightDragPos = QPoint();
            DialogSeam::execMenu(m_linkMenu, event->globalPos());
            return;
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void GanttGraphicsView::updateHoverCursor(const QPoint &pos)
{
    if (!m_document->m_rowColumn)
        return;
    int first;
    int last;
    const QRect saved = m_exposed;
    m_exposed = viewport()->rect();
    const bool any = exposedRows(&first, &last);
    m_exposed = saved;
    if (!any)
        return;
    const QScrollBar *vb = verticalScrollBar();
    const QScrollBar *hb = horizontalScrollBar();
    const bool inside = pos.x() < width() - (vb->isVisible() ? vb->width() : 0) - 4
        && pos.y() < height() - (hb->isVisible() ? hb->height() : 0) - 4 && pos.y() > headerHeight;
    const bool split = splitMode();
    for (int row = first; row <= last; ++row) {
        TLTaskInfo *task = m_document->getTaskInfoByRow(row);
        if (!task)
            continue;
        if (m_dragMode == DragLink) {
            setChartCursor(Qt::DragLinkCursor);
            return;
        }
        const BarGeometry g = barGeometry(task);
        const bool band = g.inBand(pos) && inside;
        // The scan looks at the row under the pointer only, except while a drag is armed.
        const bool pressed = row == m_pressRow;
        if (!split && isMilestoneShown(task)) {
            const bool over = g.onMark(pos.x()) || (!isMilestoneMark(task) && g.inHoverBody(pos.x()));
            if ((m_isBarDrag && pressed) || (band && over)) {
                setChartCursor(Qt::SizeAllCursor);
                return;
            }
            continue;
        }
        // A narrow bar shows the press's zones: moved from all of it, stretched past its end.
        const bool narrow = !split && g.isNarrow();
        const bool handle = band
            && (narrow ? g.pastNarrowEnd(pos.x())
                       : (QRectF(g.px - 3, g.top, 4, bandHeight).contains(pos)
                           || QRectF(g.fx - 3, g.top, 4, bandHeight).contains(pos)));
        if (!split && m_isResizing && pressed && !task->isParent()) {
            setChartCursor(Qt::SizeHorCursor);
            return;
        }
        if (handle && !task->isParent() && !isMilestoneShown(task)) {
            setChartCursor(Qt::SizeHorCursor);
            return;
        }
        const bool body = narrow ? g.onNarrowBar(pos.x()) : g.inHoverBody(pos.x());
        if ((m_isBarDrag && pressed) || (band && body)) {
            setChartCursor(split ? Qt::SplitHCursor : Qt::SizeAllCursor);
            return;
        }
    }
}

void GanttGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    // A pointer passing over the chart changes only its cursor and the zoom buttons' hover:
    // the whole chart is repainted only while a press drags something along.
    const bool overZoom = m_zoomInRect.contains(pos) || m_zoomOutRect.contains(pos);
    const bool wasOverZoom = m_zoomInRect.contains(m_hoverPos) || m_zoomOutRect.contains(m_hoverPos);
    if (m_pressRow >= 0 || m_bandStart.y() != 0 || m_isRightPressed || m_dragMode != DragUndecided
        || event->buttons() != Qt::NoButton)
        viewport()->update();
    else if (overZoom != wasOverZoom)
        viewport()->update(m_zoomInRect.united(m_zoomOutRect).toAlignedRect().adjusted(-1, -1, 1, 1));
    m_hoverPos = pos;
    TLTaskCollection *c = collection();
    if (!c) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (m_isRightPressed) {
        if (m_rightDragPos.x() == 0 || m_rightDragPos.y() == 0)
            m_rightDragPos = pos;
        bool panned = false;
        if (m_rightDragPos.x() > 0 && pos.x() != m_rightDragPos.x()) {
            horizontalScrollBar()->setValue(m_hScrollValue - (pos.x() - m_rightDragPos.x()));
            m_rightDragPos.setX(pos.x());
            panned = true;
        }
        if (m_rightDragPos.y() > 0 && pos.y() != m_rightDragPos.y()) {
            // The grid follows through verticalScrollChanged.
            verticalScrollBar()->setValue(m_vScrollValue - (pos.y() - m_rightDragPos.y()));
            m_rightDragPos.setY(pos.y());
            panned = true;
        }
        if (panned) {
            setChartCursor(Qt::OpenHandCursor);
            return;
        }
    }
    setChartCursor(Qt::ArrowCursor);
    if (m_bandStart.y() != 0) {
        m_bandEnd = pos;
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    updateHoverCursor(pos);
    TLTaskInfo *task = m_pressRow >= 0 ? m_document->getTaskInfoByRow(m_pressRow) : nullptr;
    if (!task)
        return;
    if (!m_isBarDrag) {
        handleDragStep(task, pos);
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    barDragStep(task, pos);
}

void GanttGraphicsView::handleDragStep(TLTaskInfo *task, const QPoint &pos)
{
    if (splitMode() || !m_isResizing || task->isParent() || isMilestoneShown(task)) {
        m_isResizing = false;
        setChartCursor(Qt::ArrowCursor);
        return;
    }
    const double bv = task->BarBegin.x() - m_hScrollValue;
    const double x = pos.x();
    if (!m_isProgressDrag || !task->SplitPointList.isEmpty()) {
        if (m_isProgressDrag || x < bv) {
            setChartCursor(Qt::ArrowCursor);
            return;
        }
        // A split bar can only be lengthened.
        if (!task->SplitPointList.isEmpty() && x + m_hScrollValue <= task->BarEnd.x())
            return;
        TLBarEdits::stretchTo(task, x - bv);
        setChartCursor(Qt::SizeHorCursor);
        showStretchSecondInformation(task);
        return;
    }
    if (x < bv || x > bv + task->CountWidth) {
        setChartCursor(Qt::ArrowCursor);
        return;
    }
    TLBarEdits::progressTo(m_document, task, task->BarBegin.x() + (x - bv));
    setChartCursor(Qt::SizeHorCursor);
    showStretchFirstInformation(task);
}

void GanttGraphicsView::barDragStep(TLTaskInfo *task, const QPoint &pos)
{
    if (m_dragMode == DragUndecided) {
        const int dx = pos.x() - m_dragStartPos.x();
        const int dy = pos.y() - m_dragStartPos.y();
        if (qAbs(dx) >= dragThreshold && qAbs(dy) < dragThreshold) {
            m_dragMode = DragMove;
        } else if (qAbs(dx) < dragThreshold && qAbs(dy) >= dragThreshold && !splitMode()) {
            beginLinkDrag(m_linkStartPos);
            moveLinkDrag(pos);
            setChartCursor(Qt::DragLinkCursor);
            return;
        } else {
            return;
        }
    }
    if (m_dragMode == DragLink) {
        moveLinkDrag(pos);
        setChartCursor(Qt::DragLinkCursor);
        return;
    }
    if (splitMode()) {
        splitDragStep(task, pos);
        return;
    }
    const double step = pos.x() - m_dragStartPos.x() - m_dragOffset;
    TLBarEdits::moveBy(m_document, task, step);
    m_dragOffset = pos.x() - m_dragStartPos.x();
    setChartCursor(Qt::SizeAllCursor);
    // The bar's old and new places are the only pixels that changed.
    viewport()->update();
}

void GanttGraphicsView::splitDragStep(TLTaskInfo *task, const QPoint &pos)
{
    setChartCursor(Qt::SplitHCursor);
    if (task->isParent() || pos.x() < m_dragStartPos.x())
        return;
    TLBarEdits::splitTo(m_document, task, pos.x() + m_hScrollValue, pos.x() - m_dragStartPos.x() - m_dragOffset);
    m_dragOffset = pos.x() - m_dragStartPos.x();
    showSplitSecondInformation(task, pos.x());
    if (m_host)
        m_host->repaintGrid();
}

void GanttGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    TLTaskCollection *c = collection();
    if (!c) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (m_isRightPressed && pos == m_rightPressPos && !m_linkMenu->isVisible()) {
        const QList<QAction *> actions = m_contextMenu->actions();
        if (!actions.isEmpty())
            actions.last()->setEnabled(c->activeTask && c->activeTask->SplitPointList.size() >= 2);
        DialogSeam::execMenu(m_contextMenu, event->globalPos());
    }
    if (!m_rightDragPos.isNull())
        setChartCursor(Qt::ArrowCursor);
    m_rightDragPos = m_rightPressPos = QPoint();
    m_isRightPressed = false;
    if (!m_bandStart.isNull()) {
        if (m_host)
            m_host->selectRows(m_bandStart, QPoint(pos.x(), pos.y() + m_vScrollValue));
        m_bandStart = m_bandEnd = QPoint();
        m_linkEndPos = QPointF();
    }
    if (m_zoomInRect.contains(m_hoverPos) || m_zoomOutRect.contains(m_hoverPos))
        viewport()->update();
    m_pressPos = QPointF();
    TLTaskInfo *task = m_pressRow >= 0 ? m_document->getTaskInfoByRow(m_pressRow) : nullptr;
    if (!task) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    releaseEdit(task, pos);
    updateTooSmallTotalWidth(c);
    resetDrag();
    m_pressRow = -1;
    if (m_host) {
        m_host->setSplitMode(false);
        m_host->repaintGrid();
    }
    // Whatever the release did not commit is dropped.
    m_step.reset();
    endLinkDrag();
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->update();
    // The release's frame shows no late date unless the critical bars or a grid column read
    // them, and those count them as they read: the rest are counted once the frame is out,
    // and the next press finds the undo history's copies of the moved tasks ready.
    if (m_document->lateDatesDue())
        m_idleWork.start(0);
}

void GanttGraphicsView::releaseEdit(TLTaskInfo *task, const QPoint &pos)
{
    TLTaskCollection *c = collection();
    // The document announces the committed step, and the views follow it.
    auto commit = [this](unsigned int changes) {
        if (m_step)
            m_step->commit(changes);
        m_step.reset();
    };
    if (m_isProgressDrag) {
        const unsigned int changes = TLBarEdits::takeProgress(m_document, task, m_pressPercent);
        if (changes & TLChange::Progress)
            commit(changes);
        if (changes & TLChange::HeldBack) {
            QMessageBox box(QMessageBox::Information, tr("Tavloplan"), tr("Make sure the front task is complete."),
                QMessageBox::Ok, this);
            DialogSeam::execMessageBox(&box);
        }
    }
    TLTaskInfo::s_isSetTime = false;

    if (m_dragMode == DragLink) {
        // The drag only drew a line: the step the press opened holds no change, and the
        // link's own step may share the copies of the tasks it took.
        if (m_step) {
            m_step.reset();
            m_document->m_actionManager.takeBackShadow();
        }
        const QPointF scenePoint(pos.x() + m_hScrollValue, pos.y() + m_vScrollValue);
        TLTaskInfo *target = m_document->getTaskInfoByToScenePoint(scenePoint, true);
        // The new successor is pushed behind the pressed task, as every route links.
        const unsigned int changes = target ? TLTaskEdits::link(m_document, { task, target }) : 0u;
        if (changes) {
            updateInterfaceUinit();
            updateSceneRect();
        }
    } else if (!m_isProgressDrag && m_isResizing && !task->isParent()) {
        if (TLBarEdits::takeStretch(m_document, task))
            commit(TLTaskEdits::afterBarEdit(m_document, task, false));
        // Stays: the stretched bar is drawn from the model again, taken or not.
        c->updateRageAndTaskPoint();
        updateInterfaceUinit();
        updateSceneRect();
    } else if (m_isBarDrag && m_dragMode == DragMove) {
        // The edit layer tells whether the release changed the plan.
        const bool changed = splitMode() ? finishSplit(task) : finishMove(task);
        // The completed part and the roll-ups of the moved bar; the late dates are left due.
        const unsigned int changes = TLTaskEdits::afterBarEdit(m_document, task, false);
        if (changed)
            commit(changes);
    } else if (m_isBarDrag && splitMode() && m_step) {
        // A split press without a drag opens no gap: the point it set goes, and nothing is
        // recorded.
        if (finishSplit(task))
            commit(TLTaskEdits::afterBarEdit(m_document, task, false));
    }
}

bool GanttGraphicsView::finishMove(TLTaskInfo *task)
{
    const bool moved = TLBarEdits::takeMove(m_document, task, m_pressGaps);
    updateInterfaceUinit();
    updateSceneRect();
    return moved;
}

bool GanttGraphicsView::finishSplit(TLTaskInfo *task)
{
    const bool split = TLBarEdits::takeSplit(m_document, task, m_pressStart, m_pressFinish);
    updateInterfaceUinit();
    updateSceneRect();
    viewport()->update();
    return split;
}
