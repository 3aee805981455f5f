// The chart's time background: the header bands with their texts, the zoom buttons,
// the body's grid lines, non-working time and the band behind selected rows.
#include "chart/charttimescale.h"
#include "chart/ganttgraphicsview.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Paints the chart's time axis and the background behind the bars, limited to the exposed area.
// drawMajorAndMinor and drawBodyVerLineAndWeekenRect each build a ChartTimescale, ask exposedCells
// which cells to paint and walk them; the first hands period labels to drawMajor, the second
// shades non-working time and draws grid lines. Sizes are given in pixels at 96 dpi and multiplied
// by the dpi scale. The zoom buttons share the top header band with the period labels, so
// drawMajor asks zoomButtonsLeft where its text must end. exposedPart cuts the body's rectangles
// and lines to what is being repainted.
const double headerHeight = 40.0;

QColor headerFill(bool dark) { return dark ? QColor(72, 70, 70) : QColor(241, 241, 241); }
QColor minorTextColor(bool dark) { return dark ? QColor(228, 228, 228) : QColor(30, 30, 30); }
const QColor majorDateColor(25, 50, 76);

// Navy on paper, where the light grey of the screen would be faint.
QPen bandPen(bool printing)
{
    return QPen(printing ? QColor(25, 50, 76) : QColor(190, 190, 190), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

// Gives the inclusive range of cells to paint. When there are none, last ends up below first, so
// the callers' loops do not run; a scale without cells gives 0 and -1.
void GanttGraphicsView::exposedCells(const ChartTimescale &scale, qint64 *first, qint64 *last) const
{
    const qint64 n = scale.cellCount();
    // The lower limit of 1 keeps the divisions below from dividing by zero.
    const double uw = qMax(1, m_unitWidth) * UnitUtil::dpiScale96();
    // A cell is painted when its left edge lies within one cell left of the exposed
    // area and its right end; printing exposes the page's clip.
    const double left = m_exposed.left() + m_hScrollValue - uw;
    // QRect::right() is the last pixel inside, hence the + 1. With cells of 20 px, a scroll of 100
    // and pixels 0 to 199 exposed, left is 80 and right is 300, which gives cells 4 to 15.
    const double right = m_exposed.right() + 1 + m_hScrollValue;
    *first = qBound<qint64>(0, qint64(std::ceil(left / uw)), n);
    *last = qBound<qint64>(-1, qint64(std::floor(right / uw)), n - 1);
}

void GanttGraphicsView::drawHead(QPainter &painter)
{
    TLTaskCollection *c = collection();
    if (!c)
        return;
    const bool dark = isDarkStyle();
    const double scale = UnitUtil::dpiScale96();
    // The header is two bands of equal height: the major labels in the upper half, the minor ones
    // in the lower.
    const double h = headerHeight * scale;
    // Painter coordinates, not scrolled; only the exposed part is drawn.
    const double w = qMin<double>(c->totalWidth, m_exposed.right() + 2.0);
    painter.fillRect(QRectF(2, 0, w - 2, h), headerFill(dark));
    painter.setPen(QPen(dark ? QColor(0, 255, 0) : QColor(190, 190, 190), 1));
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));
    painter.setPen(bandPen(m_printing));
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    painter.drawLine(QPointF(0, h), QPointF(w, h));
    // The chart's right border is drawn when its end lies within the exposed width. The rectangle
    // has no width, so exposedPart cuts it vertically and keeps its x.
    if (c->totalWidth <= unsigned(m_exposed.right() + 1)) {
        const QRectF border = exposedPart(QRectF(c->totalWidth, 0, 0, lastRowBottom() + 1));
        painter.drawLine(QPointF(c->totalWidth, 0), QPointF(c->totalWidth, border.bottom()));
    }
    if (dark) {
        // Painted last so that the green line covers the band line at the header's lower edge.
        painter.setPen(QPen(QColor(0, 255, 0), 1));
        painter.drawLine(QPointF(0, h), QPointF(w, h));
    }
}

// Draws one period's separator and label in the upper band. x is a painter coordinate, already
// scaled and scrolled, while room is the free width before scaling.
void GanttGraphicsView::drawMajor(QPainter &painter, double x, const QDateTime &date, int kind, int room)
{
    const bool dark = isDarkStyle();
    const double scale = UnitUtil::dpiScale96();
    const double h = headerHeight * scale / 2;
    // The zoom buttons sit on the top band: the label under them ends before them, in a
    // shorter form or elided, rather than being painted over.
    const double buttons = zoomButtonsLeft();
    // Without buttons the limit is infinite and room stays as it is. At scale 1 with the buttons
    // starting at 756, a label at x = 700 with room 130 would reach 830, past 754, so room becomes
    // 54.
    const bool underButtons = x + room * scale > buttons - 2;
    if (underButtons)
        room = qMax(0, int(std::floor((buttons - 2 - x) / scale)));
    const int docMinor = m_document->getMinorUnit();
    // A text never runs over the next major's separator: it takes a shorter form of its
    // date, or is elided, where the period is narrower than the date.
    const QFontMetrics metrics = painter.fontMetrics();
    const auto fitted = [&](const std::function<QString(const QDateTime &)> &text, double left) {
        // left is the text's indent from the separator. Room 54 with an indent of 2 leaves 50 px
        // after the 2 px margin.
        const int space = int((room - left) * scale) - 2;
        return ChartTimescale::fitMajorText(
            text, date, space, [&](const QString &t) { return metrics.horizontalAdvance(t); },
            [&](const QString &t, int w) { return metrics.elidedText(t, Qt::ElideRight, qMax(0, w)); });
    };
    switch (kind) {
    case ChartTimescale::MajorYear:
    case ChartTimescale::MajorYearDate: {
        // The separator takes the pen the minor text left.
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        painter.setPen(QPen(minorTextColor(dark), 1));
        const bool withDate = kind == ChartTimescale::MajorYearDate;
        QString text = ChartTimescale::majorYearText(date, m_unitWidth, withDate, docMinor);
        double width = withDate ? 130 : 80;
        if (withDate && docMinor == TLTaskInfo::Quarter && m_unitWidth == 20) {
            width = 80;
            if (getTextWidth(text) > 80)
                text = getElidedText(text, 100);
        }
        if (withDate) {
            const QString fit = fitted(
                [&](const QDateTime &d) { return ChartTimescale::majorYearText(d, m_unitWidth, withDate, docMinor); },
                1);
            // The fitted text is taken when it differs from the full one, so a quarter text elided
            // above is kept where the full text would have fit.
            if (fit != ChartTimescale::majorYearText(date, m_unitWidth, withDate, docMinor))
                text = fit;
        }
        // The rectangle ends within the room even when the usual width is larger. A room of 1 or
        // less leaves no width, and the text is skipped.
        const double textWidth = qMin<double>(width, room - 1) * scale;
        if (underButtons)
            text = metrics.elidedText(text, Qt::ElideRight, qMax(0, int(textWidth)));
        if (textWidth > 0)
            painter.drawText(QRectF(x + 1, 0, textWidth, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    case ChartTimescale::MajorMoreDate:
        painter.setPen(bandPen(m_printing));
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        painter.setPen(QPen(majorDateColor, 1));
        // The separator is already drawn at this point, so a period too narrow for text still
        // shows where it starts.
        if (room <= 2)
            break;
        painter.drawText(QRectF(x + 2, 0, qMin(130, room - 2) * scale, h), Qt::AlignLeft | Qt::AlignVCenter,
            fitted(
                [&](const QDateTime &d) {
                    return ChartTimescale::majorMoreText(d, m_unitWidth, docMinor, m_document->m_majorUnit);
                },
                2));
        break;
    case ChartTimescale::MajorHour:
        // Unlike the date labels, the separator here has the same colour as the text.
        painter.setPen(QPen(minorTextColor(dark), 1));
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        if (room <= 1)
            break;
        painter.drawText(QRectF(x + 1, 0, qMin(120, room - 1) * scale, h), Qt::AlignLeft | Qt::AlignVCenter,
            fitted(ChartTimescale::majorHourText, 1));
        break;
    default:
        break;
    }
}

// Walks the exposed cells, drawing each one's minor text and, where a period begins, its major
// label. The minor text comes first because the year label's separator reuses its pen.
void GanttGraphicsView::drawMajorAndMinor(QPainter &painter)
{
    if (!collection())
        return;
    const bool dark = isDarkStyle();
    const double scale = UnitUtil::dpiScale96();
    const double uw = m_unitWidth * scale;
    const ChartTimescale timescale(m_document, m_minorUnit, m_majorUnit, m_unitWidth);
    qint64 first;
    qint64 last;
    exposedCells(timescale, &first, &last);
    // The week scale's majors fall between cells: a label whose cell lies left of the
    // exposed area may still reach into it.
    const int majorReach = 130; // the widest major text's rectangle
    // Going eight cells back covers 160 px at a unit width of 20, more than the 130 px a label can
    // reach. These extra cells can draw a major label but no minor text.
    const qint64 weekFirst = m_minorUnit == TLTaskInfo::Week ? qMax<qint64>(0, first - 8) : first;
    for (qint64 i = weekFirst; i <= last; ++i) {
        const ChartTimescale::Cell cell = timescale.cellAt(i);
        const double x = mapX(uw * i);
        if (i >= first) {
            painter.setPen(bandPen(m_printing));
            painter.drawLine(QPointF(x, 21 * scale), QPointF(x, 40 * scale));
            painter.setPen(QPen(minorTextColor(dark), 1));
            painter.drawText(QRectF(x, 20 * scale, uw, 20 * scale), Qt::AlignCenter,
                ChartTimescale::minorText(m_minorUnit, m_unitWidth, cell));
        }
        if (m_minorUnit == TLTaskInfo::Week) {
            QDateTime boundary;
            int bx = 0;
            // The boundary can fall inside the week, so the label goes to bx and not to the cell's
            // left edge.
            if (timescale.weekMajor(i, &boundary, &bx))
                drawMajor(
                    painter, mapX(bx), boundary, ChartTimescale::MajorMoreDate, timescale.majorRoom(i, bx, majorReach));
        } else if (i >= first) {
            const int kind = timescale.majorAt(cell);
            // The cell's x is multiplied in 64 bits and capped at INT_MAX, since a long chart at a
            // fine scale could overflow an int.
            const int room = kind == ChartTimescale::NoMajor
                ? 0
                : timescale.majorRoom(i, int(qMin<qint64>(i * m_unitWidth, INT_MAX)), majorReach);
            // The label's time is built from the cell's day and its hour, with the minutes at
            // zero.
            if (kind == ChartTimescale::MajorHour)
                drawMajor(painter, x, QDateTime(cell.date.date(), QTime(cell.hour, 0)), kind, room);
            else if (kind != ChartTimescale::NoMajor)
                drawMajor(painter, x, cell.date, kind, room);
        }
    }
}

// Within each cell the shading is painted before the grid line, so the line stays visible on top
// of it.
void GanttGraphicsView::drawBodyVerLineAndWeekenRect(QPainter &painter)
{
    if (!collection() || !m_document->m_rowColumn)
        return;
    const bool dark = isDarkStyle();
    const double scale = UnitUtil::dpiScale96();
    const double uw = m_unitWidth * scale;
    const double bottom = lastRowBottom();
    const double shadeBottom = m_document->getRowYByRow(m_document->m_rowColumn->rowCount() - 1, false);
    const QColor shade = dark && m_minorUnit != TLTaskInfo::Week ? QColor(211, 201, 191) : m_document->themeColor(5);
    // The thin pen keeps the grid light on screen; printing uses the full width of 1.
    QPen line = dark ? QPen(QColor(0, 255, 0), 1) : QPen(QColor(25, 50, 76), m_printing ? 1.0 : 0.1);
    line.setStyle(Qt::SolidLine);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::BevelJoin);

    const ChartTimescale timescale(m_document, m_minorUnit, m_majorUnit, m_unitWidth);
    qint64 first;
    qint64 last;
    exposedCells(timescale, &first, &last);
    for (qint64 i = first; i <= last; ++i) {
        const ChartTimescale::Cell cell = timescale.cellAt(i);
        const double x = mapX(uw * i);
        bool offDay = false;
        switch (m_minorUnit) {
        case TLTaskInfo::Week:
            // A week cell is split into seven equal days, each tested on its own. The extra pixel
            // closes gaps left by fractional widths: with uw = 70, day 6 runs from 60 to 71, and
            // the next cell's grid line at 70 is painted over it afterwards.
            for (int d = 0; d < 7; ++d) {
                if (!TLTaskInfo::isWorkday(m_document, cell.date.addDays(d)))
                    painter.fillRect(
                        exposedPart(QRectF(x + uw * d / 7.0, -m_vScrollValue, uw / 7.0 + 1, bottom)), shade);
            }
            break;
        case TLTaskInfo::Day:
            offDay = !TLTaskInfo::isWorkday(m_document, cell.date);
            break;
        case TLTaskInfo::Hour:
        case TLTaskInfo::Minute:
            // A window or a break that starts on the half hour shades only its part of the cell.
            for (const QPair<double, double> &span : timescale.offSpans(cell))
                painter.fillRect(exposedPart(QRectF(x + uw * span.first, 0, uw * (span.second - span.first),
                                     shadeBottom - m_vScrollValue)),
                    shade);
            break;
        // Coarser units get grid lines without shading.
        default:
            break;
        }
        if (offDay)
            painter.fillRect(exposedPart(QRectF(x, 0, uw, shadeBottom - m_vScrollValue)), shade);
        painter.setPen(line);
        // The line is cut to the exposed height, which spares drawing it down the whole length of
        // a tall chart.
        const QRectF lineSpan = exposedPart(QRectF(x, -m_vScrollValue, 0, bottom));
        painter.drawLine(QPointF(x, lineSpan.top()), QPointF(x, lineSpan.bottom()));
    }
}

// Fills the full chart width behind each exposed row whose task is marked Highlighted.
void GanttGraphicsView::drawSelectLineRect(QPainter &painter)
{
    TLTaskCollection *c = collection();
    int firstRow;
    int lastRow;
    if (!c || !exposedRows(&firstRow, &lastRow))
        return;
    const QColor fill = isDarkStyle() ? QColor(60, 60, 60) : m_document->themeColor(1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int pos = m_document->getPosByRow(row);
        const TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        if (!task || !task->Highlighted)
            continue;
        const int h = int(m_document->m_rowColumn->getRowHeightByPos(pos, true));
        // This y is the row's lower edge, so the height is taken off to get the top: a lower edge
        // of 100, a height of 25 and a scroll of 40 put the band at 35.
        const int bottom = int(m_document->getRowYByPos(pos, false));
        painter.fillRect(exposedPart(QRectF(0, bottom - h - m_vScrollValue, int(c->totalWidth), h)), fill);
    }
}

double GanttGraphicsView::zoomButtonsLeft() const
{
    // Infinity stands for no buttons, so drawMajor's comparison fails and labels keep their full
    // room. That is the case when the mouse is outside or the chart is being printed.
    if (!m_isMouseInside || m_printing)
        return std::numeric_limits<double>::infinity();
    const double v = width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    // The minus button starts 43 px from the right edge and its frame 1 px further left. This must
    // change together with the offsets in drawZoomButton.
    return v - 44 * UnitUtil::dpiScale96();
}

// Paints one button and stores its rectangle in the matching member, so that member holds the
// place from the last time the button was painted.
void GanttGraphicsView::drawZoomButton(QPainter &painter, bool zoomIn)
{
    const double s = UnitUtil::dpiScale96();
    // A visible vertical scroll bar takes up part of the width, so the buttons move left by its
    // width.
    const double v = width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    // The minus 20 px left of the plus, both in the header's right corner.
    const double left = v - (zoomIn ? 23 : 43) * s;
    const QRectF button(left, 3 * s, 14 * s, 14 * s);
    (zoomIn ? m_zoomInRect : m_zoomOutRect) = button;
    QColor fill = Qt::white;
    // Pressed is tested before hovered, because the mouse is usually over the button while it is
    // pressed.
    if (button.contains(m_pressPos))
        fill = QColor(171, 189, 221);
    else if (button.contains(m_hoverPos))
        fill = QColor(215, 224, 241);
    painter.fillRect(button, fill);
    painter.setPen(QColor(190, 190, 190));
    painter.drawRect(QRectF(left - s, 2 * s, 15 * s, 15 * s));
    painter.setPen(QColor(115, 115, 115));
    if (zoomIn) {
        // The strokes cross at v - 16 and y = 10, the middle of a button that runs from v - 23 to
        // v - 9 and from 3 to 17.
        painter.drawLine(QPointF(v - 20 * s, 10 * s), QPointF(v - 12 * s, 10 * s));
        painter.drawLine(QPointF(v - 16 * s, 6 * s), QPointF(v - 16 * s, 14 * s));
    } else {
        painter.drawLine(QPointF(v - 40 * s, 10 * s), QPointF(v - 33 * s, 10 * s));
    }
    painter.setPen(QColor(30, 30, 30));
}

void GanttGraphicsView::drawReducedRect(QPainter &painter) { drawZoomButton(painter, false); }

void GanttGraphicsView::drawAddRect(QPainter &painter) { drawZoomButton(painter, true); }

// Cuts a rectangle to the area being repainted. One that lies fully outside gets a size of zero
// instead of a negative one: with pixels 0 to 99 exposed, a rectangle from 150 to 200 ends up with
// height 0.
QRectF GanttGraphicsView::exposedPart(const QRectF &rect) const
{
    // Vertical only for zero-width rectangles (lines): they keep their x.
    const double top = qMax(rect.top(), double(m_exposed.top()));
    const double bottom = qMin(rect.bottom(), double(m_exposed.bottom() + 1));
    // Lines are passed in as rectangles of zero width. Cutting them sideways as well would move a
    // line left of the exposed area onto its edge.
    if (rect.width() <= 0)
        return QRectF(rect.left(), top, 0, qMax(0.0, bottom - top));
    const double left = qMax(rect.left(), double(m_exposed.left()));
    const double right = qMin(rect.right(), double(m_exposed.right() + 1));
    return QRectF(left, top, qMax(0.0, right - left), qMax(0.0, bottom - top));
}

// Measures with the widget's font, whereas drawMajor's fitting uses the metrics of the painter's
// font.
int GanttGraphicsView::getTextWidth(const QString &text) const { return TLDocument::getTextWidth(text, font()); }

QString GanttGraphicsView::getElidedText(const QString &text, int width) const
{
    return TLDocument::getElidedText(text, width, font());
}
