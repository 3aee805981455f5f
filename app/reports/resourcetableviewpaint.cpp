// Painting of the resource table: selection, rows with their expand boxes, the header and the
// guide line of a column operation.
#include "reports/resourcetableview.h"

#include "reports/reportshost.h"

#include "document/customtable.h"
#include "document/tldocument.h"

#include <QPainter>

namespace {
const QColor kGridColor(180, 180, 180);
const double kHeadHeight = 40.0;
} // namespace

// Paints in layers, each over the one before: the fill of the active row, the rows, the header
// band, then the guide line. Positions are kept in table coordinates and go through toPaint just
// before drawing, while widths and heights are used as they are, cut to whole pixels.
void ResourceTableView::drawLeftTableView(QPainter &painter)
{
    if (!m_table)
        return;
    painter.setFont(paperFont(QFont(), painter));
    painter.setRenderHint(QPainter::Antialiasing, false);
    TLDocument *doc = document();
    const double x0 = m_table->m_x;
    const double w = m_table->m_width;
    const double bottom = m_table->m_height;

    // Filled before the rows so that their texts and grid lines stay on top. An active row with a
    // non-zero m_hiddenBy gets no fill, as the loop below does not draw it either.
    if (m_activeRow && doc && m_activeRow->m_hiddenBy == 0)
        painter.fillRect(QRect(toPaint(QPointF(x0, m_activeRow->m_y)), QSize(int(w), int(m_activeRow->m_height))),
            doc->themeColor(1));

    const QString nameTitle = s_leftResViewNames.value(1);
    for (int rowIndex = 0; rowIndex < m_table->m_rows.size(); ++rowIndex) {
        const auto *row = static_cast<const ResourceTableRow *>(m_table->m_rows.at(rowIndex));
        // Tested before ensureCells, so a row that is hidden or out of view costs no cell texts.
        if (row->m_hiddenBy != 0 || !yVisible(row->m_y))
            continue;
        // Must come before getCellByPos: a column without a cell is skipped below, together with
        // its grid line.
        ensureCells(rowIndex);
        for (const HeadItem *head : qAsConst(m_table->m_heads)) {
            if (head->m_hidden)
                continue;
            const Cell *cell = row->getCellByPos(head->m_column);
            if (!cell || !xVisible(cell->m_pos.x()))
                continue;
            const QPoint at = toPaint(QPointF(cell->m_pos.x(), row->m_y));
            const int cw = int(cell->m_width);
            const int ch = int(row->m_height);
            painter.save();
            painter.setPen(cell->m_textColor);
            if (head->m_name == nameTitle) {
                // A group row leaves 18 pixels for its expand box, and a task row is set in
                // further, to 40. The indent is also taken off the width given to fitText, so the
                // text ends at the cell's right edge.
                const int indent = row->m_parentRowId == 0 ? 18 : 40;
                painter.drawText(QRect(at.x() + indent, at.y(), cw - indent, ch), Qt::AlignLeft | Qt::AlignVCenter,
                    fitText(cell->m_text, cw - indent));
                if (row->m_parentRowId == 0 && !row->m_childIds.isEmpty()) {
                    // A one-pixel outline of an 11 by 11 rectangle covers 12 pixels each way,
                    // hence the 12 in the centring: in a row 30 high the box starts 9 down and
                    // leaves 9 below.
                    const QRect box(at.x() + 4, at.y() + (ch - 12) / 2, 11, 11);
                    painter.setPen(Qt::black);
                    painter.drawRect(box);
                    painter.drawLine(box.x() + 3, box.y() + 6, box.x() + 9, box.y() + 6);
                    // The horizontal stroke alone is a minus, for an open group; this second
                    // stroke makes it a plus.
                    if (row->m_collapsed)
                        painter.drawLine(box.x() + 6, box.y() + 3, box.x() + 6, box.y() + 9);
                }
            } else {
                painter.drawText(
                    QRect(at.x(), at.y(), cw, ch), Qt::AlignHCenter | Qt::AlignVCenter, fitText(cell->m_text, cw));
            }
            painter.restore();
            // The column lines run through the row only; together they make the whole column.
            drawLine(toPaint(QPointF(head->m_pos.x(), row->m_y)),
                toPaint(QPointF(head->m_pos.x(), row->m_y + row->m_height)), kGridColor, painter);
        }
        const double y = row->m_y + row->m_height;
        drawLine(toPaint(QPointF(x0, y)), toPaint(QPointF(x0 + w, y)), kGridColor, painter);
    }
    // Each column draws just its left line, so the right edge of the table needs its own.
    drawLine(toPaint(QPointF(x0 + w, kHeadHeight)), toPaint(QPointF(x0 + w, bottom)), kGridColor, painter);

    // Painted after the rows to cover whatever part of them lies under the header band.
    painter.fillRect(QRect(toPaint(QPointF(x0, m_table->m_y)), QSize(int(w), int(kHeadHeight))), QColor(241, 241, 241));
    drawLine(toPaint(QPointF(x0, m_table->m_y)), toPaint(QPointF(x0 + w, m_table->m_y)), kGridColor, painter);
    drawLine(toPaint(QPointF(x0, m_table->m_y + kHeadHeight)), toPaint(QPointF(x0 + w, m_table->m_y + kHeadHeight)),
        kGridColor, painter);
    QFont headFont;
    headFont.setPointSize(9);
    painter.save();
    painter.setFont(paperFont(headFont, painter));
    for (const HeadItem *head : qAsConst(m_table->m_heads)) {
        if (head->m_hidden)
            continue;
        const double hx = head->m_pos.x();
        drawLine(
            toPaint(QPointF(hx, m_table->m_y)), toPaint(QPointF(hx, m_table->m_y + kHeadHeight)), kGridColor, painter);
        if (!xVisible(hx))
            continue;
        painter.drawText(QRect(toPaint(QPointF(hx, m_table->m_y)), QSize(int(head->m_width), int(kHeadHeight))),
            Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, head->m_name);
    }
    painter.restore();
    drawOperateColLine(painter);
}
