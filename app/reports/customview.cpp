/*
 * Lays out, paints and mouse-edits a table drawn straight onto a graphics view's viewport. Layout
 * runs in a fixed order: the heads and rows give the table size, the table size gives the scene
 * rect, and the two together give the table's position, so each step needs the one before it.
 * Painting then reads those positions and skips what is scrolled away. A press, move and release
 * share the held head, the drag mode and the guide line's x, where 0 means that no line is shown
 * and nothing will be applied.
 */
#include "reports/customview.h"

#include "reports/reportshost.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"

#include <QGraphicsScene>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {
const double kHeadHeight = 40.0;

// Scales a design length by the screen factor; with a factor of 1.5 the 40-unit head becomes 60.
// Lengths compared with scene positions go through here, so that hit distances and drawing stay in
// step.
double px(double pixels) { return pixels * UnitUtil::dpiScale96(); }
} // namespace

QColor CustomView::s_titleColor(245, 161, 81, 255);

CustomView::CustomView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_host(host)
{
    // Returning here leaves the table null, which is why the other methods test it before use.
    if (!m_host)
        return;
    m_rightMargin = px(30.0);
    // The colour is shared by all views, so constructing another view with a host puts it back to
    // this value.
    s_titleColor = QColor(245, 161, 81, 255);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, moves arrive only while a button is held, and the resize cursor could not
    // appear on hover.
    viewport()->setMouseTracking(true);
    m_table = new CustomTable;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CustomView::vReportsBarChange);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CustomView::hReportsBarChange);
}

CustomView::~CustomView() { delete m_table; }

TLDocument *CustomView::document() const { return m_host ? m_host->currentDocument() : nullptr; }

bool CustomView::isPreview() const { return m_host && m_host->isPreview(); }

// The division is in whole steps: a 600 dpi device gives 600 / 72 = 8, so a 12 point font becomes
// 1.5 points. Below 144 dpi the factor is 1 or less and the font stays as it is.
QFont CustomView::paperFont(QFont font, const QPainter &painter) const
{
    const QPaintDevice *device = painter.device();
    const int factor = device && isPreview() ? int(device->logicalDpiX() / 72.0) : 1;
    if (factor > 1)
        font.setPointSizeF(font.pointSizeF() / factor);
    return font;
}

void CustomView::setDescribeAndNameList(const QString &describe, const QStringList &names)
{
    if (!m_table)
        return;
    m_describe = describe;
    // The held head belongs to the list cleared next, so it is dropped first and an unfinished
    // drag ends here.
    m_operHeadItem = nullptr;
    m_table->clearHeadItemList();
    const QString start = RowColumnData::s_columnNames.value(2);
    const QString finish = RowColumnData::s_columnNames.value(3);
    double x = 0.0;
    for (int i = 0; i < names.size(); ++i) {
        auto *head = new HeadItem;
        head->m_name = names.at(i);
        // The empty checks matter because every string contains the empty string; with no column
        // names loaded, all heads would otherwise come out wide.
        const bool wide = (!start.isEmpty() && head->m_name.contains(start))
            || (!finish.isEmpty() && head->m_name.contains(finish));
        head->m_width = px(wide ? 120.0 : 100.0);
        head->m_pos = QPointF(x, 0.0);
        head->m_column = i;
        // Heads are laid edge to edge from x 0: widths of 100, 120 and 100 start at 0, 100 and
        // 220.
        x += head->m_width;
        m_table->m_heads.append(head);
    }
}

// Must run after heads are shown, hidden or resized and after rows change, since painting and
// centring use the stored size. Hidden heads add no width. At scale 1, two rows of 30 give a
// height of 40 + 60 = 100.
void CustomView::updateTableSize()
{
    if (!m_table)
        return;
    double width = 0.0;
    for (const HeadItem *head : qAsConst(m_table->m_heads))
        width += head->m_hidden ? 0.0 : head->m_width;
    double height = px(kHeadHeight);
    for (const TableRow *row : qAsConst(m_table->m_rows))
        height += row->m_height;
    m_table->m_width = width;
    m_table->m_height = height;
}

// The scene is never smaller than the view, which leaves a small table room to be centred. For a
// large table the extra 62 of height, halved by centring, leaves 31 above it, enough for the
// 26-high description.
void CustomView::updateSceneSize()
{
    if (!m_table || !scene())
        return;
    const double w = qMax(double(width()), m_table->m_width + m_rightMargin);
    const double h = qMax(double(height()), m_table->m_height + px(62.0));
    scene()->setSceneRect(0, 0, w, h);
}

// Expects a table; the caller has checked for it. A row without cells keeps its old y.
void CustomView::syncRowY()
{
    for (TableRow *row : qAsConst(m_table->m_rows)) {
        if (!row->m_cells.isEmpty())
            row->m_y = row->m_cells.first()->m_pos.y();
    }
}

void CustomView::updateInitiShowPosition()
{
    if (!m_table || !scene())
        return;
    QPointF origin(0.0, 0.0);
    // A table 400 wide in a scene 1000 wide starts at x 300. When centring is off the table sits
    // at the scene's origin.
    if (m_isCenter) {
        const QRectF rect = scene()->sceneRect();
        origin = QPointF((rect.width() - m_table->m_width) / 2.0, (rect.height() - m_table->m_height) / 2.0);
    }
    // Compared with the position recorded at the end of the last move, so repeated calls with
    // unchanged sizes do nothing.
    const QPointF offset = origin - QPointF(m_table->m_x, m_table->m_y);
    if (offset.isNull())
        return;
    m_table->updateColumnPoint(-1, origin);
    // Row selection and the visibility test use the row's own y, so it has to follow the moved
    // cells.
    syncRowY();
    m_table->m_x = origin.x();
    m_table->m_y = origin.y();
}

QPoint CustomView::toPaint(const QPointF &scenePoint) const
{
    if (isPreview())
        return QPoint(int(scenePoint.x()), int(scenePoint.y()));
    return mapFromScene(scenePoint);
}

// The x is a column's left edge, so the slack on the left keeps a column that starts before the
// window but reaches into it. With the bar at 500, a width of 800 and scale 1, x from 400 to 1300
// passes. Bar values serve as scene coordinates because the scene rect starts at 0.
bool CustomView::xVisible(double x) const
{
    if (isPreview())
        return true;
    const int sx = horizontalScrollBar()->value();
    return !(x < sx - px(100.0) || x > width() + sx);
}

bool CustomView::yVisible(double y) const
{
    if (isPreview())
        return true;
    const int sy = verticalScrollBar()->value();
    return !(y < sy - px(100.0) || y > height() + sy);
}

void CustomView::repaintViewport() { viewport()->update(); }

QString CustomView::fitText(const QString &text, double width) const
{
    if (TLDocument::getTextWidth(text, font()) > width)
        return TLDocument::getElidedText(text, int(width), font());
    return text;
}

// Saving and restoring the painter keeps the caller's pen, with which the head texts are drawn
// between lines.
void CustomView::drawLine(const QPoint &from, const QPoint &to, const QColor &color, QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

// Columns draw only their left edges, so the table's right edge is closed here, in two parts: the
// head's height, or from below the head to the bottom.
void CustomView::drawLastVerLine(QPainter &painter, bool header)
{
    if (!m_table)
        return;
    const double x = m_table->m_x + m_table->m_width;
    const double top = header ? m_table->m_y : m_table->m_y + px(kHeadHeight);
    const double bottom = header ? m_table->m_y + px(kHeadHeight) : m_table->m_y + m_table->m_height;
    drawLine(toPaint(QPointF(x, top)), toPaint(QPointF(x, bottom)), m_lineColor, painter);
}

// The order is the stacking: the selected row's fill goes under the cell texts, and the drag line
// goes last, over everything. The font set first is the one that head and body texts use.
void CustomView::drawCusomView(QPainter &painter)
{
    painter.setFont(paperFont(QFont(), painter));
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawDescribeText(painter);
    drawSelectRow(painter);
    drawHead(painter);
    drawTableBody(painter);
    drawOperateColLine(painter);
}

void CustomView::drawDescribeText(QPainter &painter)
{
    if (!m_table || m_describe.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(s_titleColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QFont font;
    font.setPointSize(12);
    painter.setFont(paperFont(font, painter));
    const QPoint topLeft = toPaint(QPointF(m_table->m_x, m_table->m_y - px(26.0)));
    painter.drawText(
        QRect(topLeft, QSize(int(m_table->m_width), int(px(26.0)))), Qt::AlignLeft | Qt::TextWrapAnywhere, m_describe);
    painter.restore();
}

void CustomView::drawSelectRow(QPainter &painter)
{
    TLDocument *doc = document();
    if (!m_table || !doc || !m_selectRow)
        return;
    const QPoint topLeft = toPaint(QPointF(m_table->m_x, m_selectRow->m_y));
    painter.fillRect(QRect(topLeft, QSize(int(m_table->m_width), int(m_selectRow->m_height))), doc->themeColor(1));
}

void CustomView::drawHead(QPainter &painter)
{
    if (!m_table)
        return;
    painter.save();
    const double x0 = m_table->m_x;
    const double y0 = m_table->m_y;
    const double w = m_table->m_width;
    const double h = px(kHeadHeight);
    painter.fillRect(QRect(toPaint(QPointF(x0, y0)), QSize(int(w), int(h))), QColor(241, 241, 241));
    drawLine(toPaint(QPointF(x0, y0)), toPaint(QPointF(x0 + w, y0)), m_lineColor, painter);
    drawLine(toPaint(QPointF(x0, y0 + h)), toPaint(QPointF(x0 + w, y0 + h)), m_lineColor, painter);
    for (const HeadItem *head : qAsConst(m_table->m_heads)) {
        if (!head || head->m_hidden || !xVisible(head->m_pos.x()))
            continue;
        drawLine(
            toPaint(QPointF(head->m_pos.x(), y0)), toPaint(QPointF(head->m_pos.x(), y0 + h)), m_lineColor, painter);
        painter.drawText(QRect(toPaint(QPointF(head->m_pos.x(), y0)), QSize(int(head->m_width), int(h))),
            Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, head->m_name);
    }
    drawLastVerLine(painter, true);
    painter.restore();
}

void CustomView::drawTableBody(QPainter &painter)
{
    if (!m_table || m_table->m_rows.isEmpty())
        return;
    const double x0 = m_table->m_x;
    const double bodyTop = m_table->m_y + px(kHeadHeight);
    const double bottom = m_table->m_y + m_table->m_height;
    // The vertical lines span the whole body, so they are drawn once, along with the first visible
    // row, and not again for each row.
    bool firstPainted = true;
    for (const TableRow *row : qAsConst(m_table->m_rows)) {
        if (!row || !yVisible(row->m_y))
            continue;
        const Cell *last = nullptr;
        for (const Cell *cell : row->m_cells) {
            if (!cell)
                continue;
            // Recorded before the visibility test, so a row still gets its bottom line when its
            // last cells are scrolled out of sight.
            last = cell;
            if (!xVisible(cell->m_pos.x()))
                continue;
            const QString text = fitText(cell->m_text, cell->m_width);
            painter.save();
            painter.setPen(cell->m_textColor);
            painter.drawText(QRect(toPaint(cell->m_pos), QSize(int(cell->m_width), int(cell->m_height))),
                Qt::AlignHCenter | Qt::AlignVCenter, text);
            painter.restore();
            if (firstPainted)
                drawLine(toPaint(QPointF(cell->m_pos.x(), bodyTop)), toPaint(QPointF(cell->m_pos.x(), bottom)),
                    m_lineColor, painter);
        }
        firstPainted = false;
        if (last) {
            const double y = last->m_pos.y() + last->m_height;
            drawLine(toPaint(QPointF(x0, y)), toPaint(QPointF(x0 + m_table->m_width, y)), m_lineColor, painter);
        }
    }
    drawLastVerLine(painter, false);
}

// Resizing shows one dashed line down the table; moving shows a dashed line with short bars at the
// top and bottom of the head, marking the gap where the column would land.
void CustomView::drawOperateColLine(QPainter &painter)
{
    if (!m_table || !m_operHeadItem || m_operLineX == 0.0)
        return;
    const double top = m_table->m_y;
    const double bottom = m_table->m_y + m_table->m_height;
    if (!m_isMoveColumn) {
        painter.save();
        painter.setPen(QPen(QColor(255, 172, 38), 2, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawLine(mapFromScene(QPointF(m_operLineX, top)), mapFromScene(QPointF(m_operLineX, bottom)));
        painter.restore();
        return;
    }
    painter.setPen(QPen(QColor(100, 100, 100), 2, Qt::DashLine));
    painter.drawLine(mapFromScene(QPointF(m_operLineX, top + 1)), mapFromScene(QPointF(m_operLineX, bottom + 1)));
    painter.setPen(QPen(QColor(100, 100, 100), 2, Qt::SolidLine));
    painter.drawLine(mapFromScene(QPointF(m_operLineX - 5, top + 1)), mapFromScene(QPointF(m_operLineX + 5, top + 1)));
    painter.drawLine(mapFromScene(QPointF(m_operLineX - 5, top + px(kHeadHeight))),
        mapFromScene(QPointF(m_operLineX + 5, top + px(kHeadHeight))));
}

// The table is not made of scene items, and which cells are painted depends on the bar values, so
// a scroll repaints the whole viewport.
void CustomView::vReportsBarChange(int) { viewport()->update(0, 0, width(), height()); }

void CustomView::hReportsBarChange(int) { viewport()->update(0, 0, width(), height()); }

// Shows the cell's full text, which may be elided in the painted table. Elsewhere the event takes
// its normal course.
bool CustomView::viewportEvent(QEvent *event)
{
    // Tooltips arrive at the viewport, the widget under the pointer.
    if (event->type() == QEvent::ToolTip && m_table) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QPointF p = mapToScene(help->pos());
        if (const Cell *cell = m_table->getCellByPt(p)) {
            QToolTip::showText(help->globalPos(), cell->m_text);
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

void CustomView::mousePressEvent(QMouseEvent *event)
{
    if (m_table) {
        const QPointF p = mapToScene(event->pos());
        if (event->button() == Qt::LeftButton) {
            m_pressX = p.x();
            // The edge is tried first, so a press near it resizes and a press elsewhere on the
            // head starts a move.
            m_operHeadItem = m_table->getHeadItemByPoint(p, true);
            if (m_operHeadItem && m_canResizeColumn) {
                m_isMoveColumn = false;
                m_operLineX = p.x();
            } else if (!m_operHeadItem && m_canMoveColumn) {
                // The line's x is not set here: a move becomes effective only once the pointer has
                // travelled far enough, so a plain click on a head reorders nothing.
                m_operHeadItem = m_table->getHeadItemByPoint(p, false);
                m_isMoveColumn = m_operHeadItem != nullptr;
            } else {
                // An edge under the press while resizing is off: no operation.
                m_operHeadItem = nullptr;
            }
            repaintViewport();
            if (p.y() > m_table->m_y + px(kHeadHeight))
                m_selectRow = m_table->getRowByPoint(p, false);
        } else {
            // Pressing another button cancels a drag in progress, as release acts only on a held
            // head and a nonzero line.
            m_operHeadItem = nullptr;
            m_operLineX = 0.0;
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void CustomView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_table) {
        const QPointF p = mapToScene(event->pos());
        if (!m_operHeadItem) {
            if (m_canResizeColumn && m_table->getHeadItemByPoint(p, true)) {
                viewport()->setCursor(Qt::SplitHCursor);
            } else {
                viewport()->setCursor(Qt::ArrowCursor);
                m_operLineX = 0.0;
            }
        } else if (m_isMoveColumn && m_canMoveColumn) {
            viewport()->setCursor(Qt::SizeAllCursor);
            const HeadItem *target = m_table->getHeadItemByPoint(p, false);
            // Off the heads, or within 10 scaled units of the press, the line is cleared and a
            // release here moves nothing.
            if (!target || qAbs(p.x() - m_pressX) < px(10.0)) {
                m_operLineX = 0.0;
                viewport()->setCursor(Qt::ArrowCursor);
            } else if (p.x() >= target->m_pos.x() + target->m_width / 2.0) {
                const int index = m_table->m_heads.indexOf(const_cast<HeadItem *>(target));
                const HeadItem *next = m_table->getHeadItemByPos(index + 1);
                m_operLineX = next ? next->m_pos.x() : target->m_pos.x() + target->m_width;
            } else {
                m_operLineX = target->m_pos.x();
            }
        } else if (!m_isMoveColumn && m_canResizeColumn) {
            m_operLineX = qMax(p.x(), m_operHeadItem->m_pos.x() + px(30.0));
            viewport()->setCursor(Qt::SplitHCursor);
        }
        repaintViewport();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void CustomView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_table && m_operHeadItem && m_operLineX != 0.0) {
        const QPointF p = mapToScene(event->pos());
        if (m_isMoveColumn) {
            if (const HeadItem *target = m_table->getHeadItemByPoint(p, false)) {
                // The target index is adjusted for the half dropped on. Moving column 4 onto the
                // right half of column 1 gives 2; moving column 1 onto the left half of column 3
                // also gives 2. If the result equals the start, nothing moves.
                int to = target->m_column;
                const int from = m_operHeadItem->m_column;
                const double middle = target->m_pos.x() + target->m_width / 2.0;
                if (from > to && p.x() >= middle)
                    ++to;
                else if (from < to && p.x() < middle)
                    --to;
                if (from != to)
                    m_table->moveColumn(from, to);
            }
        } else {
            // The change is measured from the press, not from the column's edge, so a press
            // without movement gives 0. A column from 100 to 200 pressed at 198 and dragged to 110
            // has its line held at 130, so d is -68 and the width becomes 32.
            const double d = m_operLineX - m_pressX;
            const int column = m_operHeadItem->m_column;
            m_table->updateColWidth(column, m_operHeadItem->m_width + d);
            m_table->updateColumnPoint(column, QPointF(d, 0.0));
            if (scene()) {
                // The scene changes by the same amount, so the scroll range follows the new width.
                const QRectF rect = scene()->sceneRect();
                scene()->setSceneRect(0, 0, rect.width() + d, rect.height());
            }
        }
        repaintViewport();
    }
    // Cleared whether or not anything was applied, so the next move is treated as hovering again.
    m_operHeadItem = nullptr;
    m_isMoveColumn = false;
    m_operLineX = 0.0;
    QGraphicsView::mouseReleaseEvent(event);
}

void CustomView::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before the base class paints, because a widget can
        // have only one active painter at a time.
        QPainter painter(viewport());
        drawCusomView(painter);
    }
    QGraphicsView::paintEvent(event);
}

// The scene rect must be renewed first, since centring reads it.
void CustomView::resizeEvent(QResizeEvent *event)
{
    updateSceneSize();
    if (m_table)
        updateInitiShowPosition();
    QGraphicsView::resizeEvent(event);
}
