// The chart's body: row lines, baselines, bars by kind, bar labels and the today line.
// Painting reads the document and writes nothing into it: colours for critical and
// delayed tasks and the milestone look of a zero-length task are display values only.
#include "chart/ganttgraphicsview.h"

#include "document/tldocument.h"
#include "format/elidedtext.h"
#include "format/tlwatermark.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/clock.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The height of an ordinary bar, shared by the fills, the outlines and the inside label's box. The
// milestone and summary paths carry their own numbers, so a change here does not reach them.
const double bandHeight = 16.0;

// Whole pixels: x and widths to the nearest (halves away from zero), y and heights cut.
QRect pixelRect(double x, double y, double w, double h)
{
    // For example (10.5, 20.9, 7.4, 16) gives x 11, y 20, width 7 and height 16.
    return QRect(int(std::lround(x)), int(y), int(std::lround(w)), int(h));
}

QPen outlinePen(const QColor &color) { return QPen(QBrush(color), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

bool isMilestoneShown(const TLTaskInfo *task) { return task->Milestone || task->Start == task->Finish; }

// A milestone with MilestoneBar set is drawn as a bar with a diamond added; this one is the
// diamond alone.
bool isMilestoneMark(const TLTaskInfo *task) { return isMilestoneShown(task) && !task->MilestoneBar; }

// The split points in pairs (gap start, gap end), sorted, a lone last point dropped.
QList<unsigned int> sortedSplitPoints(const TLTaskInfo *task)
{
    // Works on a copy, so sorting for display leaves the task's own list in its stored order.
    QList<unsigned int> points = task->SplitPointList;
    // The drop comes before the sort, so it is the last stored point that goes, not the latest in
    // time: 50, 80, 30 becomes 50, 80. A single point is kept, and drawTask does not count it as a
    // split.
    if (points.size() % 2 == 1 && points.size() > 1)
        points.removeLast();
    std::sort(points.begin(), points.end());
    return points;
}

// The device's resolution over 72, whole; printed font sizes are divided by it.
int fontDivisor(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    // Cut to a whole number: 96 dpi gives 1 and 600 dpi gives 8. Below 72 dpi the cut gives 0,
    // which the return turns into 1 because callers divide by it.
    const int d = device ? int(device->logicalDpiX() / 72.0) : 1;
    return d > 0 ? d : 1;
}

QFont labelFont(const QString &family, int pointSize, const QString &design, int divisor)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Whole-number division, held at 1 or more because QFont does not accept a point size of zero:
    // size 9 with divisor 8 gives 1, and size 6 would give 0.
    font.setPointSize(qMax(1, pointSize / divisor));
    // A design name outside these four leaves the default weight and slant. The weights are on Qt
    // 5's scale, where 50 is normal and 75 is bold.
    if (design == QLatin1String("Regular")) {
        font.setWeight(50);
    } else if (design == QLatin1String("Bold")) {
        font.setWeight(75);
    } else if (design == QLatin1String("Italic")) {
        font.setItalic(true);
    } else if (design == QLatin1String("Bold Italic")) {
        font.setWeight(75);
        font.setItalic(true);
    }
    return font;
}

} // namespace

// Paints one frame from back to front, so the order of the calls decides what covers what. The
// values the rows need (font divisor, late dates, completed widths) are set before the first
// drawTask. Without a document nothing is drawn.
void GanttGraphicsView::drawTaskView(QPainter &painter, bool drawWatermark)
{
    if (!m_document)
        return;
    QFont font = painter.font();
    font.setPointSize(9);
    // Set anew on each call, because drawTaskText reads it later: a screen frame after a printed
    // one must not keep the printer's divisor.
    m_fontDivisor = 1;
    if (m_printing) {
        // When printing, the caller's painter state is put back at both exits below; each return
        // after this point needs its own restore.
        painter.save();
        m_fontDivisor = fontDivisor(painter);
        font.setPointSize(qMax(1, 9 / m_fontDivisor));
    }
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    TLTaskCollection *c = collection();
    if (!c) {
        if (m_printing)
            painter.restore();
        return;
    }
    m_rangeStart = c->rangeStart;
    m_rangeFinish = c->rangeFinish;

    if (drawWatermark) {
        if (m_document->m_watermarkHover && m_previewWatermark)
            m_previewWatermark->draw(painter);
        else
            m_document->m_watermark.draw(painter);
    } else if (m_document->m_watermarkHover && m_previewWatermark) {
        // A hovered preview is drawn even when the caller asked for no watermark; above, it takes
        // the place of the document's own.
        m_previewWatermark->draw(painter);
    }

    drawBodyVerLineAndWeekenRect(painter);
    if (!m_printing)
        drawSelectLineRect(painter);

    // Midnight at the start of today, worked out once for all rows. drawTask tests for earlier
    // than this, so work reaching exactly midnight does not count as delayed.
    const qint64 today = QDateTime(Clock::today(), QTime(0, 0)).toSecsSinceEpoch();
    int firstRow;
    int lastRow;
    // The two row numbers hold no value until this call returns true, so they are read only inside
    // this block.
    if (exposedRows(&firstRow, &lastRow)) {
        // The critical bars of a frame show the late dates as they are, never those before
        // an edit; the rows off screen are counted when the event loop is idle, or by
        // whatever reads them first.
        // So are the completed parts of a document newly shown.
        const bool lateDates = m_document->m_showCritical && m_document->lateDatesDue();
        if (lateDates || m_document->firstWidthsDue()) {
            QVector<TLTaskInfo *> shown;
            for (int row = firstRow; row <= lastRow; ++row) {
                TLTaskInfo *task = m_document->getTaskInfoAt(m_document->getPosByRow(row));
                if (task && task->HideID == 0)
                    shown.append(task);
            }
            if (lateDates)
                m_document->settleLateDatesOf(shown);
            // Also runs when just the late dates were due. drawTask takes the completed part from
            // FirstWidth, so this has to come before the loop that draws.
            m_document->settleFirstWidthsOf(shown);
        }
        for (int row = firstRow; row <= lastRow; ++row) {
            const int pos = m_document->getPosByRow(row);
            if (TLTaskInfo *task = m_document->getTaskInfoAt(pos))
                drawTask(painter, pos, task, today);
        }
    }
    // Over every bar: the candidates and the line of a link being drawn.
    if (m_dragMode == DragLink && !m_printing)
        drawLinkDragMarks(painter);
    drawDepenLine(painter);
    drawHead(painter);
    drawMajorAndMinor(painter);
    if (m_printing)
        painter.restore();
}

// Draws one row: row line, baseline, bar by kind, selection outline, the diamond of a barred
// milestone, then the labels. A hidden task leaves no mark, not even its row line.
void GanttGraphicsView::drawTask(QPainter &painter, int pos, TLTaskInfo *task, qint64 today)
{
    if (task->HideID != 0)
        return;
    const bool dark = isDarkStyle();
    const TLTaskCollection *c = collection();

    QColor bar = m_document->themeColor(2);
    if (m_document->m_showCritical && task->CriticalPath)
        bar = QColor(QStringLiteral("#f78a88"));
    // Tested after the critical colour and so wins over it: a task both critical and late is grey.
    // A task started on Monday whose progress reaches Tuesday noon turns grey on Wednesday, unless
    // it is complete.
    if (m_document->m_showDelayed && task->Percent != 1.0 && qint64(task->Start) < today
        && qint64(TLTaskInfo::getTaskPercentFinishSecs(m_document, task)) < today)
        bar = Qt::gray;
    const QColor done = m_document->themeColor(4);

    // Row line.
    QPen rowPen(dark ? QColor(0, 255, 0) : QColor(25, 50, 76), dark || m_printing ? 1.0 : 0.1, Qt::SolidLine,
        Qt::RoundCap, Qt::BevelJoin);
    painter.setPen(rowPen);
    const int r = int(m_document->getRowYByPos(pos, false) - m_vScrollValue);
    // Thin pens are stroked along their whole length: only the exposed part is drawn.
    painter.drawLine(
        QPointF(qMax(0, m_exposed.left()), r), QPointF(qMin<double>(c->totalWidth, m_exposed.right() + 1.0), r));

    const double x0 = mapX(task->BarBegin.x());
    const double x1 = mapX(task->BarEnd.x());
    const double y = int(viewY(task->BarBegin.y()));
    const double barWidth = task->CountWidth;
    // The width is cut before pixelRect could round it up: 40.8 gives an outline of 40, not 41.
    const QRect outline = pixelRect(x0, y, std::trunc(barWidth), bandHeight);
    const QPen selectPen = outlinePen(m_document->themeColor(3));
    // A gap needs both its start and its end, so a single stored point still draws a plain bar.
    const bool split = task->SplitPointList.size() >= 2;

    // Comes before the bar so that the bar lies on top wherever the two meet.
    drawBaseLine(painter, task);

    painter.setPen(Qt::NoPen);
    const auto plainBar = [&] {
        // With x0 at 50, CountWidth 100 and FirstWidth 30, the completed part fills 50 to 80 and
        // the next line fills 80 to 150.
        painter.fillRect(pixelRect(x0, y, task->FirstWidth, bandHeight), done);
        painter.fillRect(pixelRect(x0 + task->FirstWidth, y, barWidth - task->FirstWidth, bandHeight), bar);
    };
    // What a selection outlines; selection marks are never printed.
    QPainterPath frame;
    const bool milestoneWithBar = isMilestoneShown(task) && task->MilestoneBar;
    if (milestoneWithBar || (!isMilestoneShown(task) && !task->isParent())) {
        if (split)
            drawSplitBar(painter, task, x0, x1, y, bar, done);
        else
            plainBar();
        // A split bar gets one frame from end to end, its gaps included.
        frame.addRect(outline);
    } else if (isMilestoneShown(task)) {
        frame = drawMilestonePathAlone(task);
        painter.fillPath(frame, m_document->themeColor(7));
    } else if (!split) {
        // A summary still holding split points draws no bar at all.
        frame = drawParentTaskPath(task);
        painter.fillPath(frame, bar);
        // 11 is the depth of the summary's body between its two end points, so the completed strip
        // does not fill the space below it.
        painter.fillRect(pixelRect(x0, y, task->FirstWidth, 11), done);
    }
    // The frame stays empty for a summary holding split points, which therefore shows no selection
    // either.
    if (task->Highlighted && !m_printing && !frame.isEmpty()) {
        painter.setPen(selectPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(frame);
    }
    // Painted after the selection outline, so the diamond lies over the frame of its bar.
    if (milestoneWithBar)
        painter.fillPath(drawMilestonePath(task), m_document->themeColor(7));

    drawTaskText(painter, task);
}

// Cuts the bar at its gaps and colours each piece up to the progress. With x0 10, x1 100, a gap
// from 40 to 60 and FirstWidth 60, the pieces are 10 to 40 and 60 to 100. Progress ends at 70, so
// the first piece is all completed and the second is completed up to 70.
void GanttGraphicsView::drawSplitBar(
    QPainter &painter, TLTaskInfo *task, double x0, double x1, double y, const QColor &bar, const QColor &done)
{
    const TLTaskCollection *c = collection();
    const QList<unsigned int> points = sortedSplitPoints(task);
    QVector<double> xs;
    xs.reserve(points.size());
    for (unsigned int t : points)
        xs.append(mapX(c->positionFromSecs(t)));
    // The completed part ends where the task's progress reaches in working time, its gaps
    // left out (TLTaskInfo::getTaskPercentFinishSecs): a share of the parts' pixels would
    // count nights and days off as work, unlike the progress it shows.
    const double doneEnd = x0 + task->FirstWidth;
    // Segments: bar begin to the first gap, between the gaps, the last gap to the end.
    QVector<QPair<double, double>> segments;
    double from = x0;
    for (int i = 0; i + 1 < xs.size(); i += 2) {
        segments.append(qMakePair(from, xs.at(i)));
        from = xs.at(i + 1);
    }
    // A last gap that reaches the bar's end leaves no piece after it.
    if (from < x1)
        segments.append(qMakePair(from, x1));
    for (const auto &segment : qAsConst(segments)) {
        const double s = segment.first;
        const double w = segment.second - segment.first;
        // A piece wholly before the progress end gives its full width, one wholly after it gives
        // 0, and just the piece holding that end is painted in both colours.
        const double part = qBound(0.0, doneEnd - s, w);
        if (part > 0)
            painter.fillRect(pixelRect(s, y, part, bandHeight), done);
        if (part < w)
            painter.fillRect(pixelRect(s + part, y, w - part, bandHeight), bar);
    }
}

void GanttGraphicsView::drawBaseLine(QPainter &painter, TLTaskInfo *task)
{
    const TLTaskCollection *c = collection();
    // A zero at either end means the task has no baseline to show.
    if (!c || !task || task->BaseLinePointxBegin == 0 || task->BaseLinePointxEnd == 0)
        return;
    // Four pixels below the lower edge of the 16 pixel bar.
    const double y = viewY(task->BarBegin.y()) + 20;
    // Both ends are drawn in by one pixel, since the pen's default square cap adds half its width
    // of 3 beyond each end.
    const double b = mapX(c->positionFromSecs(task->BaseLinePointxBegin)) + 1;
    const double e = mapX(c->positionFromSecs(task->BaseLinePointxEnd)) - 1;
    painter.setPen(QPen(Qt::gray, 3));
    painter.drawLine(QPointF(b, y), QPointF(e, y));
}

void GanttGraphicsView::drawTaskText(QPainter &painter, TLTaskInfo *task)
{
    if (!collection() || !task)
        return;
    const QString inside = task->getItext();
    const QString after = task->getBetext();
    if (inside.isEmpty() && after.isEmpty())
        return;
    // The labels set their own font and pen; the restore keeps them from reaching the next row.
    painter.save();
    const double top = task->BarBegin.y() - m_vScrollValue;
    if (!inside.isEmpty()) {
        painter.setFont(labelFont(task->getIfontName(), task->getItextsize(), task->getIfontDesign(), m_fontDivisor));
        painter.setPen(task->getItextColor());
        const double width = task->BarEnd.x() - task->BarBegin.x();
        // Centred and cut at the bar's ends; one far longer than the bar shows its start instead,
        // elided: its middle would cost the whole label to find.
        const int room = int(qMin(width, double(m_exposed.width())));
        painter.drawText(QRectF(task->BarBegin.x() - m_hScrollValue, top, width, bandHeight), Qt::AlignCenter,
            ElidedText::longerThanShown(inside, room) ? ElidedText::right(painter.fontMetrics(), inside, room)
                                                      : inside);
    }
    if (!after.isEmpty()) {
        painter.setFont(
            labelFont(task->getBefontName(), task->getBetextsize(), task->getBefontDesign(), m_fontDivisor));
        painter.setPen(task->getBetextColor());
        // What the painted area shows of it.
        const double x = task->BarEnd.x() - m_hScrollValue;
        // The pixels between the bar's end and the right edge of the painted area: with the edge
        // at 799 and x at 700 there are 100. A bar ending beyond the edge gives 0, not a negative
        // room.
        const int room = int(qMax(0.0, m_exposed.right() + 1 - x));
        // Drawing at a point places the text's baseline there, so 12.5 sets the letters within the
        // 16 pixel band.
        painter.drawText(QPointF(x, top + 12.5), ElidedText::head(painter.fontMetrics(), after, room));
    }
    painter.restore();
}

void GanttGraphicsView::drawLinkDragMarks(QPainter &painter)
{
    TLTaskCollection *c = collection();
    TLTaskInfo *active = c ? c->activeTask : nullptr;
    drawCanDenpenTaskPath(active, painter);
    // The link's end is in viewport pixels and the lookup wants scene ones, so the scroll values
    // are added. releaseEdit looks up its target in the same way.
    const QPointF scenePoint(int(m_linkEndPos.x()) + m_hScrollValue, int(m_linkEndPos.y()) + m_vScrollValue);
    if (TLTaskInfo *target = m_document->getTaskInfoByToScenePoint(scenePoint, true)) {
        painter.setPen(outlinePen(m_document->themeColor(3)));
        painter.setBrush(Qt::NoBrush);
        // Follows the shapes of drawTask so the outline fits what is on screen; a milestone with a
        // bar gets the rectangle unless it is a summary.
        if (isMilestoneMark(target))
            painter.drawPath(drawMilestonePathAlone(target));
        else if (target->isParent())
            painter.drawPath(drawParentTaskPath(target));
        else
            painter.drawRect(pixelRect(mapX(target->BarBegin.x()), int(viewY(target->BarBegin.y())),
                std::trunc(target->CountWidth), bandHeight));
    }
    if (active) {
        // Smoothing is for this slanted line alone and is switched off again, as the rest of the
        // frame is drawn without it.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QBrush(m_document->themeColor(6)), 0.3, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        // The line starts at the pressed x but at half the height of the 16 pixel bar, wherever in
        // the band the press was.
        painter.drawLine(QPointF(m_linkStartPos.x(), active->BarBegin.y() + 8 - m_vScrollValue), m_linkEndPos);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

void GanttGraphicsView::toDayRedLien(QPainter &painter)
{
    TLTaskCollection *c = collection();
    if (!c || !m_showTodayLine || m_printing)
        return;
    // Noon of today, kept on the time axis when today lies outside it.
    const qint64 noon = QDateTime(Clock::today(), QTime(0, 0)).toSecsSinceEpoch() + 43200;
    // qBound needs its upper limit no lower than its lower one, which qMax ensures when the finish
    // lies before the start. A today after the range puts the line at the range's finish.
    const qint64 onAxis = qBound<qint64>(c->rangeStart, noon, qMax<qint64>(c->rangeStart, c->rangeFinish));
    const double x = mapX(c->positionFromSecs(unsigned(onAxis)));
    painter.save();
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    painter.restore();
}

QPainterPath GanttGraphicsView::drawMilestonePath(TLTaskInfo *task) const
{
    QPainterPath path;
    // An empty path tells the caller there is nothing to draw; a milestone without a bar belongs
    // to drawMilestonePathAlone.
    if (!task || !isMilestoneShown(task) || !task->MilestoneBar)
        return path;
    // The middle of the bar, from which the diamond reaches 7.5 to each side: a bar from 100 to
    // 140 has it at 112.5 to 127.5 before scrolling.
    const double m = mapX(task->BarBegin.x() + (task->BarEnd.x() - task->BarBegin.x()) / 2);
    const double t0 = task->BarEnd.y() + 0.1 - m_vScrollValue;
    path.moveTo(m - 7.5, t0 + 7.5);
    path.lineTo(m, t0);
    path.lineTo(m + 7.5, t0 + 7.5);
    path.lineTo(m, task->BarEnd.y() + 15 - m_vScrollValue);
    path.lineTo(m - 7.5, t0 + 7.5);
    return path;
}

QPainterPath GanttGraphicsView::drawMilestonePathAlone(TLTaskInfo *task) const
{
    QPainterPath path;
    // MilestoneBar is not tested here: the callers sort out milestones with a bar before they ask
    // for this path.
    if (!task || !isMilestoneShown(task))
        return path;
    const double m = mapX(task->BarBegin.x() + (task->BarEnd.x() - task->BarBegin.x()) / 2);
    const double t0 = task->BarBegin.y() + 0.5 - m_vScrollValue;
    path.moveTo(m, t0 + 7.5);
    path.lineTo(m + 7.5, t0);
    path.lineTo(m + 15, t0 + 7.5);
    path.lineTo(m + 7.5, t0 + 15);
    path.lineTo(m, t0 + 7.5);
    return path;
}

// Outlines a summary as a body 11 deep whose two ends run down to points at 16. A task that is not
// a summary gives an empty path.
QPainterPath GanttGraphicsView::drawParentTaskPath(TLTaskInfo *task) const
{
    QPainterPath path;
    if (!task || !task->isParent())
        return path;
    const double x0 = mapX(task->BarBegin.x());
    const double w = task->CountWidth;
    const double y = task->BarBegin.y() - m_vScrollValue;
    const double sceneWidth = task->BarEnd.x() - task->BarBegin.x();
    // The end points slope over 8 pixels, or over half of a bar narrower than 16, so that the
    // slopes meet and do not cross: a width of 10 gives 5 from each side.
    const double c = sceneWidth < 16 ? sceneWidth / 2 : 8;
    path.moveTo(x0, y);
    path.lineTo(x0, y + 16);
    path.lineTo(x0 + c, y + 11);
    path.lineTo(x0 + w - c, y + 11);
    path.lineTo(x0 + w, y + 16);
    path.lineTo(x0 + w, y);
    path.closeSubpath();
    return path;
}

// Outlines the pressed task's siblings in yellow while a link is drawn. The task itself and hidden
// ones are passed over, and a task with ParentID 0 gets no outlines.
void GanttGraphicsView::drawCanDenpenTaskPath(TLTaskInfo *task, QPainter &painter)
{
    if (!task || !task->ParentID || !m_document)
        return;
    const TLTaskInfo *parent = m_document->getTaskInfoByID(task->ParentID);
    if (!parent)
        return;
    painter.setPen(QPen(QBrush(Qt::yellow), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (unsigned int id : parent->Childs) {
        TLTaskInfo *sibling = m_document->getTaskInfoByID(id);
        if (!sibling || sibling == task || sibling->HideID != 0)
            continue;
        // A milestone mark that still holds split points is outlined as a summary or a rectangle
        // instead of a diamond.
        if (isMilestoneMark(sibling) && sibling->SplitPointList.isEmpty())
            painter.drawPath(drawMilestonePathAlone(sibling));
        else if (sibling->isParent())
            painter.drawPath(drawParentTaskPath(sibling));
        else
            painter.drawRect(QRectF(std::lround(mapX(sibling->BarBegin.x())), sibling->BarBegin.y() - m_vScrollValue,
                sibling->CountWidth, bandHeight));
    }
}
