// Painting and mouse of the usage view: non-working shading, selection, body, the frozen
// "Information" column, the two-row header, the zoom buttons, the row-kind button and the
// today line.
#include "reports/resourcestatusview.h"

#include "reports/reportshost.h"
#include "reports/resourcetableview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "widgets/custommenu.h"
#include "widgets/dialogseam.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
const QColor kGridColor(180, 180, 180);
// Two header rows of 20 each. layoutRows starts the usage rows at y 40 as well, so the two values
// must change together.
const double kHeadHeight = 40.0;
// A few screens of rows.
const int kMostFilledRows = 400;
} // namespace

// The order of the calls is the stacking order, later painting covering earlier. Shading and the
// selected row go under the grid and texts, the frozen column covers the periods scrolled beneath
// it, then the header goes on, and the blue frame lies over all of them.
void ResourceStatusView::drawRightStatusView(QPainter &painter)
{
    if (!m_table)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The rows scrolled past keep their cells until they are many: then the rows shown now
    // make theirs again.
    if (m_filledRows > kMostFilledRows)
        releaseCells();
    // Only days and hours can be wholly non-working; a week or a longer period mixes both, so it
    // gets no shading.
    if (m_unit == TLTaskInfo::Day || m_unit == TLTaskInfo::Hour)
        drawWeekenRect(painter);
    drawSelectRow(painter);
    drawTableBody(painter);
    drawFirstCol(painter);
    drawHead(painter);
    drawSelectRect(painter);
}

void ResourceStatusView::drawWeekenRect(QPainter &painter)
{
    TLDocument *doc = document();
    if (!m_table || !doc)
        return;
    const QColor shade = doc->themeColor(5);
    const int firstHour = TLTaskInfo::startOrFinishHour(doc, true);
    const QList<QDateTime> &dates = periodDates(m_unit);
    for (const HeadItem *head : qAsConst(m_table->m_heads)) {
        // Column 0 is "Information", so column n shows period n − 1, the index into the dates.
        // Column 0 gives −1 and is skipped below, as is a column that has no date.
        const int period = head->m_column - 1;
        if (head->m_hidden || period < 0 || period >= dates.size() || !xVisible(head->m_pos.x()))
            continue;
        // The period's own date, not its title read back: a shortened title would not parse.
        bool off = false;
        if (m_unit == TLTaskInfo::Day) {
            off = !TLTaskInfo::isWorkday(doc, dates.at(period));
        } else {
            // An hour is tested on the converted clock time, not on the stored date, and is shaded
            // when it falls outside working time or on a non-working day. Dropping the second test
            // would leave the working hours of a day off unshaded.
            const QDateTime clock = QDateTime::fromSecsSinceEpoch(
                TLTaskInfo::secsDayTransHour(doc, unsigned(dates.at(period).toSecsSinceEpoch())));
            off = !(TLTaskInfo::isWorkTime(doc, clock) && TLTaskInfo::isWorkday(doc, clock));
            Q_UNUSED(firstHour)
        }
        if (!off)
            continue;
        // The shade starts under the header, and its height is reduced by the same amount, so it
        // ends at the table's bottom edge.
        const QPoint at = toPaint(QPointF(head->m_pos.x(), kHeadHeight));
        painter.fillRect(QRect(at, QSize(int(head->m_width), int(m_table->m_height - kHeadHeight))), shade);
    }
}

void ResourceStatusView::drawSelectRow(QPainter &painter)
{
    TLDocument *doc = document();
    // m_hiddenBy is 0 for a shown row. Hidden rows are laid out at y −1, so without this test the
    // highlight would be painted over the header.
    if (!m_table || !doc || !m_fillRow || m_fillRow->m_hiddenBy != 0)
        return;
    painter.fillRect(
        QRect(toPaint(QPointF(m_table->m_x, m_fillRow->m_y)), QSize(int(m_table->m_width), int(m_fillRow->m_height))),
        doc->themeColor(1));
}

// Draws the vertical grid lines first, then the texts and bottom line of each visible row. Only
// rows that pass the visibility test get cells, which keeps a large plan affordable.
void ResourceStatusView::drawTableBody(QPainter &painter)
{
    if (!m_table)
        return;
    const double bottom = m_table->m_height;
    const double right = m_table->m_x + m_table->m_width;
    // Each column draws only its left edge, so the last shown column must also draw the right edge
    // of the table. The last entry of the list will not do, as it may be hidden.
    const HeadItem *last = nullptr;
    for (const HeadItem *head : qAsConst(m_table->m_heads)) {
        if (!head->m_hidden)
            last = head;
    }
    // Column 0 is left to drawFirstCol, which paints it at a fixed place.
    for (int h = 1; h < m_table->m_heads.size(); ++h) {
        const HeadItem *head = m_table->m_heads.at(h);
        if (head->m_hidden || !xVisible(head->m_pos.x()))
            continue;
        drawLine(toPaint(QPointF(head->m_pos.x(), kHeadHeight)), toPaint(QPointF(head->m_pos.x(), bottom)), kGridColor,
            painter);
        if (head == last) {
            const double edge = head->m_pos.x() + head->m_width;
            drawLine(toPaint(QPointF(edge, kHeadHeight)), toPaint(QPointF(edge, bottom)), kGridColor, painter);
        }
    }
    for (int rowIndex = 0; rowIndex < m_table->m_rows.size(); ++rowIndex) {
        const auto *row = static_cast<const ResourceTableRow *>(m_table->m_rows.at(rowIndex));
        if (row->m_hiddenBy != 0 || !yVisible(row->m_y))
            continue;
        // Must come before getCellByPos: a row that was never shown, or whose cells were released
        // at the start of this paint, has none until now.
        ensureCells(rowIndex);
        for (int h = 1; h < m_table->m_heads.size(); ++h) {
            const HeadItem *head = m_table->m_heads.at(h);
            if (head->m_hidden)
                continue;
            const Cell *cell = row->getCellByPos(head->m_column);
            if (!cell || cell->m_text.isEmpty() || !xVisible(cell->m_pos.x()))
                continue;
            // The colour was set with the cell, so over-allocated periods come out red without any
            // test here.
            painter.setPen(cell->m_textColor);
            painter.drawText(
                QRect(toPaint(QPointF(cell->m_pos.x(), row->m_y)), QSize(int(cell->m_width), int(row->m_height))),
                Qt::AlignHCenter | Qt::AlignVCenter, fitText(cell->m_text, cell->m_width));
        }
        const double y = row->m_y + row->m_height;
        drawLine(toPaint(QPointF(m_table->m_x, y)), toPaint(QPointF(right, y)), kGridColor, painter);
    }
}

// Paints the row-kind column at viewport x 0 and takes only y from the scene. It has to run after
// drawTableBody, whose period texts would otherwise show through the column.
void ResourceStatusView::drawFirstCol(QPainter &painter)
{
    if (!m_table || m_table->m_heads.isEmpty())
        return;
    const double width = m_table->m_heads.first()->m_width;
    const bool preview = isPreview();
    for (int rowIndex = 0; rowIndex < m_table->m_rows.size(); ++rowIndex) {
        const auto *row = static_cast<const ResourceTableRow *>(m_table->m_rows.at(rowIndex));
        if (row->m_hiddenBy != 0 || !yVisible(row->m_y))
            continue;
        ensureCells(rowIndex);
        const Cell *cell = row->getCellByPos(0);
        if (!cell)
            continue;
        // Frozen: always at the viewport's left edge, whatever the horizontal scroll.
        const int y = preview ? int(row->m_y) : toPaint(QPointF(0, row->m_y)).y();
        // The fill begins one pixel down because the pixel row at y holds the bottom line of the
        // row above, which would otherwise be erased.
        painter.fillRect(QRect(0, y + 1, int(width), int(row->m_height) - 1), QColor(250, 250, 250));
        painter.setPen(cell->m_textColor);
        painter.drawText(QRect(0, y, int(width), int(row->m_height)),
            Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, cell->m_text);
        const int bottom = y + int(row->m_height);
        drawLine(QPoint(0, bottom), QPoint(int(width), bottom), kGridColor, painter);
    }
    const int top = preview ? int(kHeadHeight) : toPaint(QPointF(0, kHeadHeight)).y();
    const int bottom = preview ? int(m_table->m_height) : toPaint(QPointF(0, m_table->m_height)).y();
    drawLine(QPoint(int(width), top), QPoint(int(width), bottom), kGridColor, painter);
}

// Hangs everything from m_table->m_y, unlike the body, which uses the rows' own y values. Fonts
// and pens change several times here, so the painter's state is saved and restored for the drawing
// that follows.
void ResourceStatusView::drawHead(QPainter &painter)
{
    if (!m_table)
        return;
    painter.save();
    const double x0 = m_table->m_x;
    const double y0 = m_table->m_y;
    const double w = m_table->m_width;
    painter.fillRect(QRect(toPaint(QPointF(x0, y0)), QSize(int(w), int(kHeadHeight))), QColor(241, 241, 241));
    for (double y : { y0, y0 + 20.0, y0 + kHeadHeight })
        drawLine(toPaint(QPointF(x0, y)), toPaint(QPointF(x0 + w, y)), kGridColor, painter);
    QFont small;
    small.setPointSize(7);
    for (const MajorHeadItem *major : qAsConst(m_majorHeads)) {
        if (!xVisible(major->m_x))
            continue;
        drawLine(toPaint(QPointF(major->m_x, y0)), toPaint(QPointF(major->m_x, y0 + 20)), kGridColor, painter);
        painter.setPen(Qt::black);
        painter.setFont(paperFont(QFont(), painter));
        painter.drawText(QRect(toPaint(QPointF(major->m_x + 2, y0)), QSize(140, 20)),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, major->m_text);
    }
    // The left edge is summed from the widths of the shown columns, so a hidden one takes no room.
    // With widths 150, 60 and 60 the columns start at 0, 150 and 210.
    double x = 0.0;
    for (int h = 0; h < m_table->m_heads.size(); ++h) {
        const HeadItem *head = m_table->m_heads.at(h);
        if (head->m_hidden)
            continue;
        drawLine(toPaint(QPointF(x, y0 + 20)), toPaint(QPointF(x, y0 + kHeadHeight)), kGridColor, painter);
        // The title of column 0 is left out here, as it is drawn last at a fixed place.
        if (h > 0 && xVisible(x)) {
            painter.setPen(Qt::black);
            painter.setFont(paperFont(small, painter));
            painter.drawText(QRect(toPaint(QPointF(x, y0 + 20)), QSize(int(head->m_width), 20)),
                Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, head->m_name);
        }
        x += head->m_width;
    }
    // The frozen column's header cell, over the scrolled periods.
    const HeadItem *first = m_table->m_heads.value(0);
    if (first) {
        QFont nine;
        nine.setPointSize(9);
        painter.setFont(paperFont(nine, painter));
        const int top = isPreview() ? int(y0) : toPaint(QPointF(0, y0)).y();
        // Covers top + 21 to top + 39, so the lines at 20 and 40 drawn earlier stay visible while
        // period titles scrolled beneath are hidden.
        painter.fillRect(QRect(0, top + 21, int(first->m_width), 19), QColor(241, 241, 241));
        drawLine(QPoint(int(first->m_width), top + 20), QPoint(int(first->m_width), top + 40), kGridColor, painter);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, top + 20, int(first->m_width), 20),
            Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, first->m_name);
    }
    painter.restore();
}

// Frames the whole band that faces one row of the resource table. The frame row belongs to that
// table, so its height spans the band, while the width is taken from the usage table. With fewer
// than two shown kinds the band is a single row and the highlight is enough.
void ResourceStatusView::drawSelectRect(QPainter &painter)
{
    if (!m_table || !m_frameRow || m_showKinds.size() < 2 || m_frameRow->m_hiddenBy != 0)
        return;
    painter.save();
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(
        toPaint(QPointF(m_table->m_x, m_frameRow->m_y)), QSize(int(m_table->m_width), int(m_frameRow->m_height))));
    painter.restore();
}

// Recomputes the button's place on every paint and stores it for the mouse handlers, so the click
// area follows the view's width and the scroll bar. With a width of 800 and a bar of 17 it spans x
// 740 to 754. Until the first painting with the mouse inside, the rectangle is empty and catches
// no press.
void ResourceStatusView::drawReducedRect(QPainter &painter)
{
    const int v = width();
    const int s = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    m_zoomOutRect = QRectF(v - 43 - s, 3, 14, 14);
    // A pressed button is also hovered, so the press must be tested first.
    const QColor fill = m_zoomOutRect.contains(m_pressPos) ? QColor(171, 189, 221)
        : m_zoomOutRect.contains(m_hoverPos)               ? QColor(215, 224, 241)
                                                           : QColor(Qt::white);
    painter.fillRect(m_zoomOutRect, fill);
    drawLine(QPoint(v - 40 - s, 10), QPoint(v - 33 - s, 10), QColor(115, 115, 115), painter);
    painter.save();
    painter.setPen(QColor(190, 190, 190));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(v - 44 - s, 2, 15, 15));
    painter.restore();
}

// Sits 20 pixels to the right of the zoom-out button and follows the same rules: with a width of
// 800 and a bar of 17 it spans x 760 to 774. The second line turns the minus into a plus.
void ResourceStatusView::drawAddRect(QPainter &painter)
{
    const int v = width();
    const int s = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    m_zoomInRect = QRectF(v - 23 - s, 3, 14, 14);
    const QColor fill = m_zoomInRect.contains(m_pressPos) ? QColor(171, 189, 221)
        : m_zoomInRect.contains(m_hoverPos)               ? QColor(215, 224, 241)
                                                          : QColor(Qt::white);
    painter.fillRect(m_zoomInRect, fill);
    drawLine(QPoint(v - 20 - s, 10), QPoint(v - 12 - s, 10), QColor(115, 115, 115), painter);
    drawLine(QPoint(v - 16 - s, 6), QPoint(v - 16 - s, 14), QColor(115, 115, 115), painter);
    painter.save();
    painter.setPen(QColor(190, 190, 190));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(v - 24 - s, 2, 15, 15));
    painter.restore();
}

void ResourceStatusView::drawSetColumnPix(QPainter &painter)
{
    const bool scaled = qAbs(devicePixelRatioF() - 1.0) > 0.1;
    const QPixmap picture(
        scaled ? QStringLiteral(":/skin/image/option.png") : QStringLiteral(":/skin/image32/option.png"));
    // mousePressEvent tests for this place with its own numbers, so both must move together.
    if (!picture.isNull())
        painter.drawPixmap(QRect(10, 3, 14, 14), picture);
}

void ResourceStatusView::drawTodyRedVerLine(double x, QPainter &painter)
{
    // Only x is mapped from the scene; the line runs the full height of the view whatever the
    // vertical scroll.
    const int vx = mapFromScene(QPointF(x, 0)).x();
    drawLine(QPoint(vx, 0), QPoint(vx, height()), Qt::red, painter);
}

void ResourceStatusView::toDayRedLien(QPainter &painter)
{
    if (m_showTodayLine)
        drawTodyRedVerLine(selected(true, false) + 150, painter);
}

void ResourceStatusView::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class runs, because
        // QGraphicsView::paintEvent opens its own on the viewport and a widget allows one active
        // painter at a time. Scene items therefore appear over what is drawn here.
        QPainter painter(viewport());
        drawRightStatusView(painter);
        if (m_mouseInside) {
            drawReducedRect(painter);
            drawAddRect(painter);
        }
        drawSetColumnPix(painter);
        drawOperateColLine(painter);
        // Today outside the axis has no column to mark.
        if (m_showTodayLine) {
            const double x = selected(true, false);
            if (x >= 0)
                drawTodyRedVerLine(x + 150, painter);
        }
    }
    QGraphicsView::paintEvent(event);
}

void ResourceStatusView::runKindMenu(const QPoint &globalPos) { DialogSeam::execMenu(m_infoMenu, globalPos); }

// Finds the selected row again by its height, since a rebuild replaces the row objects and the old
// pointer can't be kept. Callers must save y before the rebuild. The result is null where no row
// lies at that height.
void ResourceStatusView::refindFillRow(double y)
{
    if (m_table)
        m_fillRow = static_cast<ResourceTableRow *>(m_table->getRowByPoint(QPointF(0, y), false));
}

void ResourceStatusView::mousePressEvent(QMouseEvent *event)
{
    if (!m_table) {
        CustomView::mousePressEvent(event);
        return;
    }
    const QPointF p = mapToScene(event->pos());
    if (event->button() == Qt::RightButton) {
        runKindMenu(event->globalPos());
    } else if (event->button() == Qt::LeftButton) {
        // A press in the header leaves the selection alone. Below it, the same y is looked up in
        // both tables, as a resource row and its band share their heights: one gives the frame,
        // the other the highlighted row.
        if (p.y() > m_table->m_y + kHeadHeight && m_leftTable) {
            m_frameRow = static_cast<ResourceTableRow *>(m_leftTable->getRowByPoint(QPointF(0, p.y()), false));
            m_fillRow = static_cast<ResourceTableRow *>(m_table->getRowByPoint(p, false));
            if (m_tableView) {
                // m_rowId ties a usage row to its resource row. A press on empty space passes
                // null, which clears the active row there too.
                m_tableView->setActiveTableRow(m_fillRow ? m_tableView->getTableRowByID(m_fillRow->m_rowId) : nullptr);
                m_tableView->viewport()->update();
            }
        }
        // Kept in viewport coordinates, like the button rectangles, whereas p is in scene
        // coordinates.
        m_pressPos = event->pos();
        if (m_zoomOutRect.contains(m_pressPos)) {
            zoomOutOrIn(TLTaskInfo::Year);
            return;
        }
        if (m_zoomInRect.contains(m_pressPos)) {
            zoomOutOrIn(TLTaskInfo::Hour);
            return;
        }
        if (m_fillRow)
            refindFillRow(m_fillRow->m_y);
        if (QRectF(QPointF(10, 3), QPointF(23, 16)).contains(m_pressPos))
            runKindMenu(event->globalPos());
    }
    CustomView::mousePressEvent(event);
}

void ResourceStatusView::mouseMoveEvent(QMouseEvent *event)
{
    m_hoverPos = event->pos();
    // Over a button the base handler is skipped, so it can't set another cursor, and the repaint
    // brings up the hover colour.
    if (m_zoomOutRect.contains(m_hoverPos) || m_zoomInRect.contains(m_hoverPos)) {
        viewport()->setCursor(Qt::ArrowCursor);
        repaintViewport();
        return;
    }
    CustomView::mouseMoveEvent(event);
}

void ResourceStatusView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_zoomOutRect.contains(m_hoverPos) || m_zoomInRect.contains(m_hoverPos))
        repaintViewport();
    // The point (0, 0) lies outside both buttons, which start at y 3, so neither is painted as
    // pressed any more.
    m_pressPos = QPointF(0, 0);
    // Ends a column resize for the upper labels, which are kept apart from the columns. It reads
    // the drag state before the base handler gets the event. The width test prevents a division by
    // zero.
    if (m_operHeadItem && m_operLineX != 0.0 && !m_isMoveColumn && m_operHeadItem->m_width > 0) {
        const double d = m_operLineX - m_pressX;
        const double headX = m_operHeadItem->m_pos.x();
        const double factor = (m_operHeadItem->m_width + d) / m_operHeadItem->m_width;
        for (MajorHeadItem *major : qAsConst(m_majorHeads)) {
            // A label of the resized column keeps its relative place in it. For a column at 210,
            // widened from 60 to 90, the factor is 1.5: a label at 210 stays, one at 230 moves to
            // 240.
            if (major->m_column == m_operHeadItem->m_column)
                major->m_x = (major->m_x - headX) * factor + headX;
            else if (major->m_x >= m_pressX - 5)
                major->m_x += d;
        }
    }
    CustomView::mouseReleaseEvent(event);
}

void ResourceStatusView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        if (m_tableView && document()) {
            // Saved before zooming, which replaces the rows. −1 stands for no selection, and a
            // hidden row has that y too, so neither is looked up afterwards.
            const double y = m_fillRow ? m_fillRow->m_y : -1.0;
            zoomOutOrIn(event->angleDelta().y() >= 0 ? TLTaskInfo::Hour : TLTaskInfo::Year);
            if (y >= 0)
                refindFillRow(y);
        }
        // Accepted even when nothing was zoomed, so Ctrl with the wheel does not scroll the view.
        // The comparison is exact: Ctrl together with Shift scrolls as usual.
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void ResourceStatusView::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    repaintViewport();
    CustomView::enterEvent(event);
}

void ResourceStatusView::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    repaintViewport();
    CustomView::leaveEvent(event);
}

void ResourceStatusView::resizeEvent(QResizeEvent *event)
{
    // Rebuilds only when the table is at most 30 pixels wider than the view. A table of 900 is
    // rebuilt in a view of 1000, one of 5000 keeps its rows. A width of 0 means there is no
    // laid-out table yet.
    if (m_table && m_table->m_width != 0.0 && m_table->m_width <= width() + 30) {
        const double y = m_fillRow ? m_fillRow->m_y : -1.0;
        updateInternalData();
        if (y >= 0)
            refindFillRow(y);
    }
    CustomView::resizeEvent(event);
}
