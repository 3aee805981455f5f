// The chart's stepwise zoom (header buttons, Control + wheel, the ribbon), its context
// and link menus, and dates typed elsewhere applied to a task.
#include "chart/charthost.h"
#include "chart/ganttgraphicsview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/clock.h"
#include "widgets/custommenu.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <climits>

namespace {

const int narrowest = 20;
const int widest = 100;
const int widthStep = 40;
const int coarsestUnit = TLTaskInfo::Year;
const int finestUnit = TLTaskInfo::Minute;

} // namespace

QMenu *GanttGraphicsView::linkMenu() const { return m_linkMenu; }

bool GanttGraphicsView::canZoomIn() const
{
    return m_document && !(m_document->m_unitWidth >= widest && m_document->getMinorUnit() >= finestUnit);
}

bool GanttGraphicsView::canZoomOut() const
{
    return m_document && !(m_document->m_unitWidth <= narrowest && m_document->getMinorUnit() <= coarsestUnit);
}

void GanttGraphicsView::reduUnitWidthOrIncreaseTiemUnit(int step)
{
    TLTaskCollection *c = collection();
    if (!c)
        return;
    const int old = m_document->getMinorUnit();
    if (m_document->m_unitWidth > narrowest) {
        m_document->m_unitWidth = qMax(narrowest, m_document->m_unitWidth + step * widthStep);
        c->unitWidth = m_document->m_unitWidth;
        // Stays (here and below): zooming is view state; the bars are laid out at the new scale.
        c->updateRageAndTaskPoint();
        updateTooSmallTotalWidth(c);
    } else if (m_document->m_unitWidth == narrowest && old > coarsestUnit) {
        const int minor = old - 1;
        // The major unit stays coarser than the minor one.
        if (old - 2 >= 0 && old - 2 < m_document->m_majorUnit)
            m_document->m_majorUnit = old - 2;
        m_document->m_minorUnit = m_document->m_majorUnit != 0 ? minor - m_document->m_majorUnit - 1 : minor;
        m_document->m_unitWidth = widest;
        c->unitWidth = widest;
        c->updateRageAndTaskPoint();
    } else {
        return;
    }
    zoomDone(unsigned(old));
}

void GanttGraphicsView::increaseUnitWidthOrReduTimeUnit(int step)
{
    TLTaskCollection *c = collection();
    if (!c)
        return;
    const int old = m_document->getMinorUnit();
    if (m_document->m_unitWidth < widest) {
        m_document->m_unitWidth = qMin(widest, m_document->m_unitWidth + step * widthStep);
        c->unitWidth = m_document->m_unitWidth;
    } else if (m_document->m_unitWidth == widest && old < finestUnit) {
        // The old minor unit becomes the major one.
        m_document->m_majorUnit = old;
        m_document->m_minorUnit = old != 0 ? 0 : 1;
        m_document->m_unitWidth = narrowest;
        c->unitWidth = narrowest;
    } else {
        return;
    }
    c->updateRageAndTaskPoint();
    updateTooSmallTotalWidth(c);
    zoomDone(unsigned(old));
}

void GanttGraphicsView::zoomDone(unsigned int oldMinor)
{
    // A zoom is the user's choice of scale, as a timescale chosen in the working hours is: the
    // automatic fit, which every edit, undo and redo would run again, gives way to it until it
    // is asked for again. Like the scale itself it is view state kept with the next save.
    m_document->m_autoZoom = false;
    updateInterfaceUinit();
    updateSceneRect();
    m_document->updateSlackAndUnit(oldMinor);
    if (m_host) {
        m_host->setZoomEnabled(canZoomIn(), canZoomOut());
        m_host->edited(ViewChange::Scale);
    }
    viewport()->update();
}

void GanttGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier || !m_document) {
        QGraphicsView::wheelEvent(event);
        event->accept();
        return;
    }
    if (event->angleDelta().y() < 0 || (event->angleDelta().y() == 0 && event->angleDelta().x() < 0))
        reduUnitWidthOrIncreaseTiemUnit(-1);
    else
        increaseUnitWidthOrReduTimeUnit(1);
    m_unitWidth = m_document->m_unitWidth;
    if (m_host)
        m_host->repaintGrid();
    viewport()->update();
    event->accept();
}

unsigned int GanttGraphicsView::todayOnAxis() const
{
    TLTaskCollection *c = collection();
    const qint64 t = QDateTime(Clock::today(), QTime(0, 0)).toSecsSinceEpoch();
    if (!c)
        return unsigned(qMax<qint64>(0, t));
    if (t <= qint64(c->rangeStart))
        return c->rangeStart;
    if (t >= qint64(c->rangeFinish))
        return c->rangeFinish;
    return unsigned(t);
}

void GanttGraphicsView::goToToday()
{
    TLTaskCollection *c = collection();
    if (!c)
        return;
    horizontalScrollBar()->setValue(int(c->positionFromSecs(todayOnAxis()) - c->unitWidth));
}

void GanttGraphicsView::goToSelected()
{
    if (m_host)
        m_host->rollToSelected();
}

void GanttGraphicsView::cancelSplit()
{
    TLTaskCollection *c = collection();
    TLTaskInfo *task = c ? c->activeTask : nullptr;
    if (!task || task->SplitPointList.isEmpty())
        return;
    if (!TLTaskEdits::removeSplits(m_document, task))
        return;
    updateSceneRect();
    viewport()->update();
}

void GanttGraphicsView::updateMenu()
{
    if (!m_document)
        return;
    m_linkMenu->clear();
    TLTaskInfo *task = nullptr;
    for (TLTaskInfo *t : m_document->taskList()) {
        if (t && t->Highlighted) {
            task = t;
            break;
        }
    }
    if (!task)
        return;
    auto addEntries = [this](const QList<unsigned int> &ids) {
        for (unsigned int id : ids) {
            if (TLTaskInfo *partner = m_document->getTaskInfoByID(id))
                m_linkMenu->addAction(
                    QString::number(m_document->getTagByTaskID(id)) + QStringLiteral(": ") + partner->Name);
        }
    };
    addEntries(task->Predecessors);
    m_linkMenu->addSeparator();
    addEntries(task->Depends);
}

// The partner an entry of the link menu names: entry i is predecessor i, and past the
// separator successor i - predecessors - 1. Null for the separator or a missing task.
static TLTaskInfo *linkPartner(
    TLDocument *doc, TLTaskInfo *active, const QList<QAction *> &actions, QAction *action, bool *predecessor)
{
    const int i = actions.indexOf(action);
    if (i < 0 || !active)
        return nullptr;
    // Entries are listed only for partners that exist, so count them the same way.
    QList<unsigned int> preds;
    for (unsigned int id : active->Predecessors) {
        if (doc->getTaskInfoByID(id))
            preds.append(id);
    }
    QList<unsigned int> succs;
    for (unsigned int id : active->Depends) {
        if (doc->getTaskInfoByID(id))
            succs.append(id);
    }
    if (i < preds.size()) {
        *predecessor = true;
        return doc->getTaskInfoByID(preds.at(i));
    }
    const int s = i - preds.size() - 1;
    if (s < 0 || s >= succs.size())
        return nullptr;
    *predecessor = false;
    return doc->getTaskInfoByID(succs.at(s));
}

void GanttGraphicsView::hoveredMenu(QAction *action)
{
    TLTaskCollection *c = collection();
    if (!c || !c->activeTask)
        return;
    c->clearDependOrDependOnActive();
    bool predecessor = false;
    if (TLTaskInfo *partner = linkPartner(m_document, c->activeTask, m_linkMenu->actions(), action, &predecessor)) {
        partner->Highlighted = true;
        m_linkHoverMarked = true;
    }
    viewport()->update();
}

void GanttGraphicsView::leveMenu()
{
    if (TLTaskCollection *c = collection())
        c->clearDependOrDependOnActive();
    m_linkHoverMarked = false;
    viewport()->update();
}

void GanttGraphicsView::hideMenu()
{
    m_bandStart = m_bandEnd = QPoint();
    m_linkMenuHidden = true;
    // The link partner a hover marked loses its mark with the menu: the grid clears only
    // the marks of the rows it selected.
    if (m_linkHoverMarked) {
        m_linkHoverMarked = false;
        if (TLTaskCollection *c = collection())
            c->clearDependOrDependOnActive();
        viewport()->update();
    }
}

void GanttGraphicsView::cancelDependOrDependOn(QAction *action)
{
    TLTaskCollection *c = collection();
    TLTaskInfo *active = c ? c->activeTask : nullptr;
    if (!active)
        return;
    bool predecessor = false;
    TLTaskInfo *partner = linkPartner(m_document, active, m_linkMenu->actions(), action, &predecessor);
    if (!partner)
        return;
    partner->Highlighted = false;
    if (predecessor)
        TLTaskEdits::unlinkPair(m_document, partner, active);
    else
        TLTaskEdits::unlinkPair(m_document, active, partner);
    invalidateLinks();
    viewport()->update();
}

void GanttGraphicsView::gtDateTimeChaged(const QDateTime &dateTime, uint taskId, int column)
{
    TLTaskCollection *c = collection();
    if (column < 0 || !c || !m_document->m_rowColumn)
        return;
    const RowColumnData::ColumnData *data = m_document->m_rowColumn->getColumnDataByColumn(column);
    TLTaskInfo *task = m_document->getTaskInfoByID(taskId);
    if (!data || !task)
        return;
    const bool isStart = data->Key == RowColumnData::s_columnNames.value(2);
    const bool isFinish = !isStart && data->Key == RowColumnData::s_columnNames.value(3);
    if (isStart || isFinish)
        applyTaskDate(dateTime, task, isStart);
}

void GanttGraphicsView::applyTaskDate(const QDateTime &dateTime, TLTaskInfo *task, bool isStart)
{
    TLTaskCollection *c = collection();
    if (!c || !task)
        return;
    // The model's side is the edit layer's, as one step; the chart lays out its own scene.
    const qint64 secs = dateTime.toSecsSinceEpoch();
    if (secs <= 0)
        return;
    TLUndoStep step(m_document, UndoName::Modify);
    step.saveAllTasks();
    unsigned int changes = TLChange::None;
    if (isStart) {
        if (secs > qint64(UINT_MAX) - 1)
            return;
        changes = TLTaskEdits::applyStart(m_document, task, unsigned(secs));
        if (!changes)
            return;
        updateTooSmallTotalWidth(c);
    } else {
        // A finish past what the model's times hold is clamped like any far finish.
        changes = TLTaskEdits::applyFinish(m_document, task, unsigned(qMin(secs, qint64(UINT_MAX) - 1) + 1));
    }
    updateInterfaceUinit();
    updateSceneRect();
    if (changes)
        step.commit(changes);
    viewport()->update();
}
