// The link lines: each finish-to-start link routed from the end of its predecessor's bar
// to its successor's bar, with rounded corners and a filled arrow head, in the
// document's link style. Only links that cross the exposed rows are drawn.
#include "chart/ganttgraphicsview.h"

#include "document/tldocument.h"
#include "format/tllinedash.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QPainter>

#include <cmath>

namespace {

// Draws the dependency lines between task bars in view coordinates. drawDepenLine is the entry: it
// finds the exposed rows, draws the links of tasks in or near them through drawLinksOfRows, then
// adds long links from a cached list of row spans, which refreshLongLinks rebuilds when the value
// from linkKey changes. Both paths end in drawOneLink, which turns two tasks into LinkEnd values,
// lets linkRoute build the line and the arrow head, and paints them. drawDepenLine checks that the
// document and its row data exist, and the methods it calls rely on that check.
bool isMilestoneMark(const TLTaskInfo *task)
{
    return (task->Milestone || task->Start == task->Finish) && !task->MilestoneBar;
}

// Where a link meets a milestone mark: the diamond sits half of (unit width - 15)
// right of its begin.
double milestoneOffset(int unitWidth)
{
    // Unit widths other than these three take no offset, so a new zoom step needs its own case
    // here.
    switch (unitWidth) {
    case 20:
        return 2.5;
    case 60:
        return 22.5;
    case 100:
        return 42.5;
    default:
        return 0.0;
    }
}

// A corner at c reached from the current point, which lies k before it: the curve ends
// k past c in the new direction (dx, dy).
void corner(QPainterPath &path, const QPointF &c, double k, double dx, double dy)
{
    // The current point doubles as the first control point and c is the second, so the curve
    // leaves straight towards c and bends there. With k = 0 it shrinks to a point at c, which
    // gives a square corner.
    path.cubicTo(path.currentPosition(), c, QPointF(c.x() + dx * k, c.y() + dy * k));
}

// Rows a link may span and still be found from the rows near the screen.
const int shortLinkRows = 64;

} // namespace

// Builds the line and its head as separate paths, because the caller strokes the first and fills
// the second. Bar x values come in scene coordinates and go through mapX here, while both tops
// must already be view coordinates.
void GanttGraphicsView::linkRoute(
    const LinkEnd &pred, const LinkEnd &succ, int predRowHeight, QPainterPath *route, QPainterPath *head) const
{
    // A milestone mark has no bar end to leave from, so the line starts 15 px right of the middle
    // between its begin and end.
    const double predEnd = pred.milestoneMark ? (pred.beginX + pred.endX) / 2 : pred.endX;
    const double xs = mapX(predEnd) + (pred.milestoneMark ? 15 : 0);
    const double sceneStart = predEnd + (pred.milestoneMark ? 15 : 0);
    const double yP = pred.top + 8;
    const double offset = succ.milestoneMark ? milestoneOffset(m_unitWidth) : 0.0;
    const double xe = mapX(succ.beginX) + offset;
    const double sceneXe = succ.beginX + offset;
    const double leg = succ.milestoneMark ? xe + 15 : xe + 4.5;
    const double k = m_document ? m_document->getlineroundingsize() / 8 : 0.0;
    const int h = predRowHeight / 2;
    // A successor on the same row counts as up, so its arrow enters from below.
    const bool up = succ.top <= pred.top;
    const double sign = up ? -1 : 1;
    const double top = succ.top;

    QPainterPath path(QPointF(xs, yP));
    // The direct route goes right, then turns once. It is also taken for a small overlap: with the
    // predecessor ending at 100 and a bar beginning at 99, 106 <= 106.5 holds; beginning at 98
    // gives 106 <= 105.5, and the line goes around.
    if (sceneStart <= sceneXe || xs + 6 <= xe + 7.5) {
        path.lineTo(leg - k, yP);
        corner(path, QPointF(leg, yP), k, 0, sign);
    } else {
        // Around the predecessor: right of its end, along its row's edge, back left.
        const double turn = xs + 6;
        path.lineTo(turn - k, yP);
        corner(path, QPointF(turn, yP), k, 0, sign);
        // Half the predecessor's row height away from yP, the line turns back left. Each straight
        // piece stops k short of its corner, since corner() expects the current point there.
        path.lineTo(turn, yP + sign * h - sign * k);
        corner(path, QPointF(turn, yP + sign * h), k, -1, 0);
        const double back = succ.milestoneMark ? xe + 15 : xe + 4;
        path.lineTo(back + k, yP + sign * h);
        if (up) {
            const double endY = succ.milestoneMark ? top + 15 + k : top + 17 + k;
            path.cubicTo(QPointF(back + k, yP - h), QPointF(back, yP - h), QPointF(back, endY));
        } else {
            const double x = succ.milestoneMark ? xe + 15 : xe + 4.5;
            path.cubicTo(QPointF(x + k, yP + h), QPointF(x, yP + h), QPointF(x, yP + h + k));
        }
    }
    // The line stops 1 or 2 px short of a bar's arrow tip, and half a pixel from a milestone's, so
    // that its square cap stays within the head.
    if (up)
        path.lineTo(succ.milestoneMark ? QPointF(xe + 15, top + 15) : QPointF(xe + 4.5, top + 17));
    else
        path.lineTo(succ.milestoneMark ? QPointF(xe + 15, top + 0.5) : QPointF(xe + 4.5, top - 1));
    *route = path;

    QPainterPath arrow;
    if (up && succ.milestoneMark) {
        arrow.moveTo(xe + 15, top + 15.5);
        arrow.lineTo(xe + 10, top + 20.5);
        arrow.lineTo(xe + 20, top + 20.5);
    } else if (up) {
        // The tip points up at the bar's lower side and the base lies 5 px below it, 5 px to each
        // side of xe + 4.25.
        arrow.moveTo(xe + 4.25, top + 15);
        arrow.lineTo(xe - 0.75, top + 20);
        arrow.lineTo(xe + 9.25, top + 20);
    } else {
        arrow.moveTo(leg, top);
        arrow.lineTo(leg - 5, top - 5);
        arrow.lineTo(leg + 5, top - 5);
    }
    arrow.closeSubpath();
    *head = arrow;
}

// predPos must be the position of pred, because its row height sets how far a detour runs above or
// below the predecessor.
void GanttGraphicsView::drawOneLink(QPainter &painter, TLTaskInfo *pred, int predPos, TLTaskInfo *succ)
{
    LinkEnd p;
    p.beginX = pred->BarBegin.x();
    p.endX = pred->BarBegin.x() + pred->CountWidth;
    p.top = viewY(pred->BarBegin.y());
    p.milestoneMark = isMilestoneMark(pred);
    // A bar's end is its begin plus CountWidth; a mark uses BarEnd instead, since linkRoute takes
    // the middle of the two.
    if (p.milestoneMark)
        p.endX = pred->BarEnd.x();
    LinkEnd s;
    s.beginX = succ->BarBegin.x();
    s.endX = succ->BarEnd.x();
    s.top = viewY(succ->BarBegin.y());
    s.milestoneMark = isMilestoneMark(succ);
    QPainterPath route;
    QPainterPath head;
    linkRoute(p, s, int(m_document->m_rowColumn->getRowHeightByPos(predPos, true)), &route, &head);

    const QColor color = m_document->getlineCol();
    const int width = int(m_document->getlinewidth());
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const int style = m_document->getLineindex();
    if (style > 0) {
        // The document's table: style k is the dash kind k + 1, lengths in pen widths.
        TLLineDash dash;
        dash.m_kind = quint32(style + 1);
        QVector<double> pattern;
        dash.getDashArray(pattern);
        pen.setStyle(Qt::CustomDashLine);
        // Qt reads a dash pattern as pairs of dash and gap, so a list of odd length is not passed
        // on.
        if (pattern.size() % 2 == 0)
            pen.setDashPattern(pattern);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(route);
    // The head gets a solid pen, since a dashed outline would break up its small triangle.
    painter.setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(color);
    painter.drawPath(head);
    painter.setBrush(Qt::NoBrush);
}

// Sums up the state the long link list was built from. The last undo step is part of it because
// sizes alone can repeat: undoing one step and making another edit brings the undo stack back to
// its former size.
GanttGraphicsView::LinkKey GanttGraphicsView::linkKey() const
{
    LinkKey key;
    key.doc = m_document;
    key.tasks = m_document->taskCount();
    key.rows = m_document->visibleRowCount();
    const ActionManager &steps = m_document->m_actionManager;
    key.lastStep = steps.m_undoStack.isEmpty() ? nullptr : steps.m_undoStack.last();
    key.undoSteps = steps.m_undoStack.size();
    key.redoSteps = steps.m_redoStack.size();
    return key;
}

void GanttGraphicsView::refreshLongLinks()
{
    const LinkKey key = linkKey();
    // Scanning all tasks on each paint would be slow in a big document, so an unchanged key keeps
    // the list.
    if (key == m_longLinksKey)
        return;
    m_longLinks.clear();
    const int count = m_document->taskCount();
    for (int pos = 0; pos < count; ++pos) {
        const TLTaskInfo *pred = m_document->getTaskInfoAt(pos);
        if (!pred || pred->Depends.isEmpty() || pred->HideID != 0)
            continue;
        const int predRow = m_document->getRowByPos(pos);
        for (unsigned int id : pred->Depends) {
            const int succRow = m_document->getRowByTaskID(id);
            // A successor without a row is left out. A distance of 64 rows is still short and
            // found by the row scan; 65 is the first that is stored.
            if (succRow < 0 || qAbs(succRow - predRow) <= shortLinkRows)
                continue;
            LinkSpan span;
            span.low = qMin(predRow, succRow);
            span.high = qMax(predRow, succRow);
            // Position and ID are kept instead of task pointers, and the tasks are looked up again
            // when drawing.
            span.predPos = pos;
            span.succId = id;
            m_longLinks.append(span);
        }
    }
    m_longLinksKey = key;
}

void GanttGraphicsView::drawLinksOfRows(QPainter &painter, int fromRow, int toRow, int firstRow, int lastRow)
{
    for (int row = fromRow; row <= toRow; ++row) {
        const int pos = m_document->getPosByRow(row);
        TLTaskInfo *pred = m_document->getTaskInfoAt(pos);
        if (!pred || pred->Depends.isEmpty())
            continue;
        const bool predExposed = row >= firstRow && row <= lastRow;
        for (unsigned int id : qAsConst(pred->Depends)) {
            TLTaskInfo *succ = m_document->getTaskInfoByID(id);
            if (!succ || succ->HideID != 0)
                continue;
            if (!predExposed) {
                const int succRow = m_document->getRowByTaskID(id);
                // With rows 100 to 120 exposed and the predecessor on row 80, a successor on row
                // 90 is skipped, while one on row 130 is drawn because its line passes through.
                if (row < firstRow ? succRow < firstRow : succRow > lastRow)
                    continue;
            }
            drawOneLink(painter, pred, pos, succ);
        }
    }
}

void GanttGraphicsView::drawDepenLine(QPainter &painter)
{
    if (!m_document || !m_document->m_rowColumn)
        return;
    int firstRow;
    int lastRow;
    if (!exposedRows(&firstRow, &lastRow))
        return;
    // Links of the tasks near the exposed rows, of which a short link must have an end;
    // the long ones that pass the exposed rows from farther away, from their spans.
    const int rows = m_document->visibleRowCount();
    // With rows 200 to 230 exposed, rows 136 to 294 are scanned, cut to the rows that exist.
    const int from = qMax(0, firstRow - shortLinkRows);
    const int to = qMin(rows - 1, lastRow + shortLinkRows);
    drawLinksOfRows(painter, from, to, firstRow, lastRow);
    refreshLongLinks();
    for (const LinkSpan &span : qAsConst(m_longLinks)) {
        if (span.high < firstRow || span.low > lastRow)
            continue;
        TLTaskInfo *pred = m_document->getTaskInfoAt(span.predPos);
        TLTaskInfo *succ = m_document->getTaskInfoByID(span.succId);
        const int predRow = m_document->getRowByPos(span.predPos);
        // A long link whose predecessor lies in the scanned rows was already drawn above; without
        // this test it would be painted twice.
        if (!pred || !succ || succ->HideID != 0 || (predRow >= from && predRow <= to))
            continue;
        drawOneLink(painter, pred, span.predPos, succ);
    }
}
