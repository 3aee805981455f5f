#include "chart/ganttgraphicsview.h"

#include "widgets/custommenu.h"
#include "widgets/viewdrops.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/clock.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <climits>
#include <cstring>

bool GanttGraphicsView::s_isSetVerBarZero = true;
bool GanttGraphicsView::s_darkStyle = false;
int GanttGraphicsView::s_lateDatesPartMs = 30;

namespace {
// One edge-scroll step a frame, about as fast as the repaints it used to ride on.
const int edgeScrollInterval = 15;
} // namespace

GanttGraphicsView::GanttGraphicsView(QWidget *parent)
    : QGraphicsView(new QGraphicsScene(parent), parent)
{
    scene()->setParent(this);
    init();
}

GanttGraphicsView::GanttGraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    init();
}

GanttGraphicsView::~GanttGraphicsView() = default;

void GanttGraphicsView::init()
{
    const unsigned int now = unsigned(Clock::now().toSecsSinceEpoch());
    m_rangeStart = m_rangeFinish = now;
    // Scene x 0 stays at the viewport's left edge and y 0 at its top however small the
    // scene, so a scroll value is a pixel offset.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking);
    viewport()->setAttribute(Qt::WA_MouseTracking);
    setFrameShape(QFrame::NoFrame);

    m_linkMenu = new CustomMenu(this);
    m_linkMenu->setMouseTracking(true);
    connect(m_linkMenu, &QMenu::triggered, this, &GanttGraphicsView::cancelDependOrDependOn);
    connect(m_linkMenu, &QMenu::hovered, this, &GanttGraphicsView::hoveredMenu);
    connect(m_linkMenu, &CustomMenu::leavePupop, this, &GanttGraphicsView::leveMenu);
    connect(m_linkMenu, &QMenu::aboutToHide, this, &GanttGraphicsView::hideMenu);

    m_contextMenu = new CustomMenu(this);
    auto *today = new QAction(tr("Show Today Line"), this);
    today->setCheckable(true);
    connect(today, &QAction::triggered, this, &GanttGraphicsView::showToDayLine);
    m_contextMenu->addAction(today);
    auto *rollToday = new QAction(tr("Roll To Today"), this);
    connect(rollToday, &QAction::triggered, this, &GanttGraphicsView::goToToday);
    m_contextMenu->addAction(rollToday);
    auto *rollSelected = new QAction(tr("Roll To Selected"), this);
    connect(rollSelected, &QAction::triggered, this, &GanttGraphicsView::goToSelected);
    m_contextMenu->addAction(rollSelected);
    // The last entry: the right click enables it for a task split twice or more.
    auto *cancel = new QAction(tr("Cancel Split"), this);
    connect(cancel, &QAction::triggered, this, &GanttGraphicsView::cancelSplit);
    m_contextMenu->addAction(cancel);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GanttGraphicsView::vGtViewScrollBarChange);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GanttGraphicsView::hGtViewScrollBarChange);

    m_edgeScroll.setInterval(edgeScrollInterval);
    connect(&m_edgeScroll, &QTimer::timeout, this, &GanttGraphicsView::edgeScrollStep);
    m_idleWork.setSingleShot(true);
    m_idleWork.setInterval(0);
    m_shadowWork.setSingleShot(true);
    m_shadowWork.setInterval(0);
    connect(&m_shadowWork, &QTimer::timeout, this, [this] {
        if (!m_document)
            return;
        // The index of the task names, which the first Add Task would otherwise build, in
        // parts as the late dates are: input is handled between them.
        if (!m_document->taskNamesCounted()) {
            m_document->countTaskNamesPart(s_lateDatesPartMs);
            m_shadowWork.start();
            return;
        }
        if (!m_document->m_actionManager.settlePartWhenIdle(s_lateDatesPartMs))
            m_shadowWork.start();
    });
    connect(&m_idleWork, &QTimer::timeout, this, [this] {
        if (!m_document)
            return;
        if (m_document->firstWidthsDue()) {
            if (m_document->settleFirstWidthsPart(s_lateDatesPartMs))
                m_document->m_actionManager.fillShadowWhenIdle();
            m_idleWork.start(0);
            return;
        }
        if (m_document->lateDatesDue()) {
            // In parts, input handled between them: a push of a long chain counts every
            // task's late dates again. The undo history's copies come in a slice of their
            // own once none is due.
            m_document->countLateDatesPart(s_lateDatesPartMs);
            m_idleWork.start(0);
            return;
        }
        m_shadowWork.start();
    });
}

void GanttGraphicsView::setDocument(TLDocument *doc)
{
    // The idle work is for the document the drag edited; another one's late dates, left due,
    // are counted by whatever reads them.
    if (doc != m_document) {
        m_idleWork.stop();
        m_shadowWork.stop();
        m_laidKept = false;
    }
    m_document = doc;
    if (doc)
        doc->setLateDatesWhenIdle(true);
    invalidateLinks();
    endLinkDrag();
    updateInterfaceUinit();
    updateSceneRect();
    viewport()->update();
}

TLTaskCollection *GanttGraphicsView::collection() const { return m_document ? m_document->m_taskCollection : nullptr; }

void GanttGraphicsView::updateGtGraphicsView()
{
    TLTaskCollection *c = collection();
    if (!c)
        return;
    horizontalScrollBar()->setValue(0);
    // Stays: a document newly shown is laid out and rolled up once in full, no edit.
    // Shown again with nothing its pass reads changed since (back from another view), the
    // pass would count the same bars, roll-up and costs: on a large plan a whole pass over
    // every task, and the undo history's comparison of every task after it.
    const LaidKey key = laidKey();
    // The chart's width counts only where it widens the axis to fill the chart, which the pass
    // undoes and does again: a plan wider than the chart was, and is, lays the same bars.
    const auto widens = [this](int chartWidth) { return qint64(m_laidAxisWidth) <= qint64(chartWidth) + 30; };
    const bool same = m_laidKept && key == m_laidKey
        && (key.width == m_laidKey.width || (!widens(key.width) && !widens(m_laidKey.width)));
    if (!same) {
        // The completed parts are counted for the rows the first frame shows, the rest after it.
        m_document->deferFirstWidths();
        m_document->layoutAll();
        m_document->updateRemainingCostsAndNames();
        // The first frame of a document reads late dates only for the critical bars and the
        // grid's late columns, which count those of their own rows: the rest are counted once
        // the frame is out, or by whatever reads them first.
        m_document->deferLateDates();
        m_laidAxisWidth = c->totalWidth;
    }
    m_idleWorkAfterPaint = true;
    updateInterfaceUinit();
    updateTooSmallTotalWidth(c);
    updateSceneRect();
    if (same)
        m_laidKey.totalWidth = c->totalWidth;
    else
        m_laidKey = laidKey();
    m_laidKept = true;
    if (s_isSetVerBarZero) {
        verticalScrollBar()->setValue(0);
        s_isSetVerBarZero = false;
    }
    viewport()->update();
}

GanttGraphicsView::LaidKey GanttGraphicsView::laidKey() const
{
    LaidKey key;
    TLTaskCollection *c = collection();
    if (!c)
        return key;
    key.doc = m_document;
    key.collection = c;
    key.planStamp = m_document->planStamp();
    key.calendarRevision = m_document->calendarRevision();
    key.workingTime = m_document->workingTimeKey();
    key.tasks = m_document->taskCount();
    key.majorUnit = m_document->m_majorUnit;
    key.minorUnit = m_document->m_minorUnit;
    key.unitWidth = m_document->m_unitWidth;
    key.autoZoom = m_document->m_autoZoom;
    key.dpiScale = UnitUtil::dpiScale96();
    key.width = width();
    key.totalWidth = c->totalWidth;
    // A bar's row: folding a summary or a row's height moves the bars below it without an
    // edit of the plan.
    const RowColumnData *grid = m_document->m_rowColumn;
    quint64 rows = 14695981039346656037ull;
    const auto mix = [&rows](quint64 value) {
        rows ^= value;
        rows *= 1099511628211ull;
    };
    for (int pos = 0; pos < key.tasks; ++pos) {
        const TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        mix(quintptr(task));
        mix(task ? task->HideID : 0u);
        if (grid) {
            const double height = grid->getRowHeightByPos(pos, true);
            quint64 bits = 0;
            memcpy(&bits, &height, sizeof bits);
            mix(bits);
        }
    }
    key.rows = rows;
    return key;
}

void GanttGraphicsView::updateInterfaceUinit()
{
    if (!m_document) {
        m_majorUnit = 3;
        m_minorUnit = 4;
        m_unitWidth = 100;
        return;
    }
    m_majorUnit = m_document->m_majorUnit;
    m_minorUnit = m_document->getMinorUnit();
    m_unitWidth = m_document->m_unitWidth;
}

bool GanttGraphicsView::showsDocumentScale() const
{
    if (!m_document)
        return true;
    return m_majorUnit == m_document->m_majorUnit && m_minorUnit == m_document->getMinorUnit()
        && m_unitWidth == m_document->m_unitWidth;
}

void GanttGraphicsView::updateSceneRect()
{
    invalidateLinks();
    TLTaskCollection *c = collection();
    if (!c) {
        setSceneRect(0, 0, 0, 0);
        emit sceneHeightChanged(0);
        return;
    }
    m_totalWidth = c->totalWidth;
    const int count = m_document->taskCount();
    const int height = count > 0 ? int(m_document->getRowYByPos(count - 1, false)) : 0;
    setSceneRect(0, 0, m_totalWidth, height);
    emit sceneHeightChanged(height);
}

void GanttGraphicsView::updateTooSmallTotalWidth(TLTaskCollection *c)
{
    if (!c || !m_document)
        return;
    if (width() + 30 < int(qMin<unsigned int>(c->totalWidth, INT_MAX)))
        return;
    c->updateTooSmallTotalWidth(width(), m_minorUnit);
    updateSceneRect();
    viewport()->update();
}

QPointF GanttGraphicsView::mapFromSize(const QPoint &p) const
{
    return QPointF(p.x() + m_hScrollValue, p.y() + m_vScrollValue);
}

void GanttGraphicsView::vGtViewScrollBarChange(int value)
{
    if (value == m_vScrollValue)
        return;
    m_vScrollValue = value;
    emit verticalScrollChanged(value);
    viewport()->update();
}

void GanttGraphicsView::followVerticalScroll(int value)
{
    // The chart's own bar clamps the value and reports back; equal values end the echo.
    verticalScrollBar()->setValue(value);
}

void GanttGraphicsView::hGtViewScrollBarChange(int value)
{
    // The start of a link being drawn stays on its bar.
    m_linkStartPos.rx() += m_hScrollValue - value;
    m_hScrollValue = value;
    m_isMouseInside = true;
    viewport()->update();
}

void GanttGraphicsView::scrollContentsBy(int, int)
{
    // The header stays put while the body scrolls, so nothing is moved as pixels: the
    // scroll slots repaint from the model.
}

void GanttGraphicsView::showToDayLine()
{
    m_showTodayLine = !m_showTodayLine;
    if (auto *a = m_contextMenu->actions().value(0))
        a->setChecked(m_showTodayLine);
    if (m_showTodayLine)
        goToToday();
    viewport()->update();
}

void GanttGraphicsView::paintEvent(QPaintEvent *event)
{
    if (!m_document)
        return;
    {
        QPainter painter(viewport());
        m_exposed = event->rect();
        drawTaskView(painter, true);
        if (m_isMouseInside) {
            drawReducedRect(painter);
            drawAddRect(painter);
        }
        toDayRedLien(painter);
    }
    QGraphicsView::paintEvent(event);
    // A timer started before this paint could run before it: the frame's pixels reach the
    // screen as this paint returns.
    if (m_idleWorkAfterPaint) {
        m_idleWorkAfterPaint = false;
        if (m_document->lateDatesDue() || m_document->firstWidthsDue() || !m_document->m_actionManager.shadowCurrent())
            m_idleWork.start(m_idleWorkAfterEdit ? afterEditDelayMs : 0);
        m_idleWorkAfterEdit = false;
    }
}

void GanttGraphicsView::paintForPrint(QPainter &painter)
{
    const int v = m_vScrollValue;
    const int h = m_hScrollValue;
    m_vScrollValue = m_hScrollValue = 0;
    m_printing = true;
    m_exposed
        = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
    drawTaskView(painter, false);
    m_printing = false;
    m_vScrollValue = v;
    m_hScrollValue = h;
}

void GanttGraphicsView::resizeEvent(QResizeEvent *event)
{
    updateTooSmallTotalWidth(collection());
    QGraphicsView::resizeEvent(event);
}

void GanttGraphicsView::enterEvent(QEvent *event)
{
    m_isMouseInside = true;
    viewport()->update();
    QWidget::enterEvent(event);
}

void GanttGraphicsView::leaveEvent(QEvent *event)
{
    m_isMouseInside = false;
    viewport()->update();
    QWidget::leaveEvent(event);
}

void GanttGraphicsView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!ViewDrops::acceptMove(event))
        QGraphicsView::dragMoveEvent(event);
}

void GanttGraphicsView::dropEvent(QDropEvent *event)
{
    bool handled = false;
    emit dropped(event, &handled);
    if (handled)
        event->accept();
    else
        QGraphicsView::dropEvent(event);
}

void GanttGraphicsView::beginLinkDrag(const QPointF &start)
{
    m_dragMode = DragLink;
    m_linkStartPos = start;
    m_linkEndPos = start;
    viewport()->update();
}

void GanttGraphicsView::moveLinkDrag(const QPointF &end)
{
    m_linkEndPos = end;
    if (edgeScrollWanted()) {
        if (!m_edgeScroll.isActive())
            m_edgeScroll.start();
    } else {
        m_edgeScroll.stop();
    }
    viewport()->update();
}

void GanttGraphicsView::endLinkDrag()
{
    m_edgeScroll.stop();
    if (m_dragMode == DragLink)
        viewport()->update();
    m_dragMode = DragUndecided;
}

bool GanttGraphicsView::edgeScrollWanted() const
{
    if (m_dragMode != DragLink)
        return false;
    const QScrollBar *hb = horizontalScrollBar();
    const QScrollBar *vb = verticalScrollBar();
    const int wv = width() - (vb->isVisible() ? vb->width() : 0);
    const int hv = height() - (hb->isVisible() ? hb->height() : 0);
    const QPointF &e = m_linkEndPos;
    return (e.x() >= wv && hb->value() < hb->maximum()) || (e.x() <= 0 && hb->value() > 0)
        || (e.y() >= hv && vb->value() < vb->maximum()) || (e.y() <= 0 && vb->value() > 0);
}

void GanttGraphicsView::edgeScrollStep()
{
    // First matching edge only, one pixel a step.
    if (!edgeScrollWanted()) {
        m_edgeScroll.stop();
        return;
    }
    QScrollBar *hb = horizontalScrollBar();
    QScrollBar *vb = verticalScrollBar();
    const int wv = width() - (vb->isVisible() ? vb->width() : 0);
    const int hv = height() - (hb->isVisible() ? hb->height() : 0);
    const QPointF &e = m_linkEndPos;
    if (e.x() >= wv && hb->value() < hb->maximum())
        hb->setValue(m_hScrollValue + 1);
    else if (e.x() <= 0 && hb->value() > 0)
        hb->setValue(m_hScrollValue - 1);
    else if (e.y() >= hv && vb->value() < vb->maximum())
        vb->setValue(m_vScrollValue + 1);
    else if (e.y() <= 0 && vb->value() > 0)
        vb->setValue(m_vScrollValue - 1);
}

double GanttGraphicsView::mapX(double sceneX) const
{
    return m_printing ? sceneX : double(qRound(sceneX - m_hScrollValue));
}

double GanttGraphicsView::lastRowBottom() const
{
    const int count = m_document ? m_document->taskCount() : 0;
    return count > 0 ? m_document->getRowYByPos(count - 1, false) : 0.0;
}

bool GanttGraphicsView::exposedRows(int *firstRow, int *lastRow) const
{
    const int rows = m_document && m_document->m_rowColumn ? m_document->m_rowColumn->rowCount() : 0;
    if (rows <= 0)
        return false;
    const double top = m_exposed.top() + m_vScrollValue;
    const double bottom = m_exposed.bottom() + 1 + m_vScrollValue;
    int first = m_document->getRowByPtY(top, true);
    if (first < 0)
        first = top <= m_document->getRowYByRow(-1, false) ? 0 : rows;
    int last = m_document->getRowByPtY(bottom, true);
    if (last < 0)
        last = first < rows ? rows - 1 : -1;
    if (first >= rows || last < 0)
        return false;
    *firstRow = qMax(0, first - 1);
    *lastRow = qMin(rows - 1, last + 1);
    return true;
}
