/*
 * Lays out a table's heads and cells and finds the row, cell or head under a point. A row is
 * filled before it goes into the table, since append adds the sizes it finds at that moment.
 * Column changes run over the rows and the heads, and each list checks the index against its own
 * size. A resize takes separate calls: updateColWidth changes widths and totals, while columns to
 * the right move only through updateColumnPoint or the two calls behind it.
 */
#include "document/customtable.h"

#include "format/unitutil.h"

namespace {
double scaled(double pixels) { return pixels * UnitUtil::dpiScale96(); }

// The same column move for cells and heads: side by side in list order, each index
// equal to its position afterwards.
template <typename Item> void moveItems(QList<Item *> &items, int from, int to)
{
    if (from < 0 || to < 0 || from >= items.size() || to >= items.size() || from == to)
        return;
    Item *moved = items.at(from);
    const double w = moved->m_width;
    if (from < to) {
        // The columns passed over close the gap first, as the moved one takes its x from the
        // shifted item at `to`. With widths 100, 50 and 80 at x 0, 100 and 150, moving 0 to 2 puts
        // the others at 0 and 50 and the moved one at 50 + 80 = 130.
        for (int i = from + 1; i <= to; ++i) {
            items.at(i)->m_pos.rx() -= w;
            items.at(i)->m_column -= 1;
        }
        moved->m_pos.setX(items.at(to)->m_pos.x() + items.at(to)->m_width);
        moved->m_column = to;
    } else {
        // The target's x and column are read before the loop below pushes it right.
        moved->m_pos.setX(items.at(to)->m_pos.x());
        moved->m_column = items.at(to)->m_column;
        for (int i = to; i < from; ++i) {
            items.at(i)->m_pos.rx() += w;
            items.at(i)->m_column += 1;
        }
    }
    items.move(from, to);
}
} // namespace

HeadItem::HeadItem()
    : m_width(scaled(100.0))
{
}

Cell::Cell()
    : m_width(scaled(100.0))
    , m_height(scaled(30.0))
{
}

TableRow::~TableRow() { qDeleteAll(m_cells); }

void TableRow::clearCell()
{
    qDeleteAll(m_cells);
    m_cells.clear();
}

void TableRow::append(Cell *cell)
{
    if (!cell)
        return;
    m_cells.append(cell);
    // Widths add up, while height and y are simply those of the last cell appended.
    m_width += cell->m_width;
    m_height = cell->m_height;
    m_y = cell->m_pos.y();
}

Cell *TableRow::getCellByPos(int pos) const { return (pos >= 0 && pos < m_cells.size()) ? m_cells.at(pos) : nullptr; }

// Right and top edges belong to a cell, left and bottom ones do not, so neighbours never both
// claim a shared edge: with cells from 0 to 100 and 100 to 200, x 100 is in the first.
Cell *TableRow::getCellByPoint(const QPointF &p) const
{
    for (Cell *cell : m_cells) {
        if (cell->m_pos.x() < p.x() && p.x() <= cell->m_pos.x() + cell->m_width && cell->m_pos.y() <= p.y()
            && p.y() < cell->m_pos.y() + cell->m_height)
            return cell;
    }
    return nullptr;
}

void TableRow::moveColumn(int from, int to) { moveItems(m_cells, from, to); }

void TableRow::updateColWidth(int column, double width)
{
    if (column < 0 || column >= m_cells.size())
        return;
    m_width += width - m_cells.at(column)->m_width;
    m_cells.at(column)->m_width = width;
}

void TableRow::updateCellPoint(int column, const QPointF &offset)
{
    // The last cell has nothing to its right; a column of -1 moves the whole row.
    if (column >= m_cells.size() - 1)
        return;
    for (int i = qMax(0, column + 1); i < m_cells.size(); ++i) {
        m_cells.at(i)->m_pos += offset;
        m_y = m_cells.at(i)->m_pos.y();
    }
}

void TableRow::updateCellColX(int column, double x)
{
    if (column >= 0 && column < m_cells.size())
        m_cells.at(column)->m_pos.setX(x);
}

ResourceTableRow::ResourceTableRow() { m_height = scaled(21.0); }

void ResourceTableRow::appendChildID(unsigned int id)
{
    if (m_childIds.contains(id))
        return;
    // Keeps the IDs unique and descending: 5, 9 and 7 appended in turn give 9, 7, 5.
    for (int i = 0; i < m_childIds.size(); ++i) {
        if (m_childIds.at(i) < id) {
            m_childIds.insert(i, id);
            return;
        }
    }
    m_childIds.append(id);
}

unsigned int ResourceTableRow::getChildByPos(int pos) const
{
    return (pos >= 0 && pos < m_childIds.size()) ? m_childIds.at(pos) : 0xffffffffu;
}

CustomTable::CustomTable()
    : m_height(scaled(40.0))
{
}

CustomTable::~CustomTable()
{
    clearTableRow();
    clearHeadItemList();
}

void CustomTable::init()
{
    clearTableRow();
    m_x = 0.0;
    m_y = 0.0;
    m_width = 0.0;
    // The heads survive init, so their height stays counted; append adds the rows to it.
    m_height = scaled(40.0);
}

void CustomTable::clearTableRow()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

void CustomTable::clearHeadItemList()
{
    qDeleteAll(m_heads);
    m_heads.clear();
}

void CustomTable::append(TableRow *row)
{
    if (!row)
        return;
    m_rows.append(row);
    m_width = row->m_width;
    m_height += row->m_height;
}

TableRow *CustomTable::getRowByPos(int pos) const
{
    return (pos >= 0 && pos < m_rows.size()) ? m_rows.at(pos) : nullptr;
}

HeadItem *CustomTable::getHeadItemByPos(int pos) const
{
    return (pos >= 0 && pos < m_heads.size()) ? m_heads.at(pos) : nullptr;
}

HeadItem *CustomTable::getShowItemByPos(int n) const
{
    int shown = 0;
    for (HeadItem *head : m_heads) {
        if (head->m_hidden)
            continue;
        // Counts shown heads only: with the second of three hidden, n = 1 gives the third.
        if (shown == n)
            return head;
        ++shown;
    }
    return nullptr;
}

HeadItem *CustomTable::getHeadItemByName(const QString &name) const
{
    for (HeadItem *head : m_heads) {
        if (head->m_name == name)
            return head;
    }
    return nullptr;
}

int CustomTable::headShowItemSize() const
{
    int shown = 0;
    for (const HeadItem *head : m_heads)
        shown += head->m_hidden ? 0 : 1;
    return shown;
}

TableRow *CustomTable::getRowByPoint(const QPointF &p, bool headerGivesFirstRow) const
{
    const double dy = p.y() - m_y;
    if (dy > m_height || dy < 0)
        return nullptr;
    // The head area answers with the first row whatever x is, or with null when there are no rows.
    if (headerGivesFirstRow && dy <= scaled(40.0))
        return m_rows.value(0, nullptr);
    for (TableRow *row : m_rows) {
        if (row->m_y <= p.y() && p.y() < row->m_y + row->m_height && m_x <= p.x() && p.x() <= m_x + m_width)
            return row;
    }
    return nullptr;
}

Cell *CustomTable::getCellByPt(const QPointF &p) const
{
    if (p.x() < m_x || p.x() > m_x + m_width || p.y() < scaled(40.0) || p.y() > m_y + m_height)
        return nullptr;
    for (const TableRow *row : m_rows) {
        if (Cell *cell = row->getCellByPoint(p))
            return cell;
    }
    return nullptr;
}

HeadItem *CustomTable::getHeadItemByPoint(const QPointF &p, bool atEdge) const
{
    // At an edge, a head is hit up to this far on either side of its right border; where two such
    // ranges overlap, the earlier head in the list wins.
    const double grip = scaled(2.0);
    for (HeadItem *head : m_heads) {
        if (head->m_hidden)
            continue;
        const double edge = head->m_pos.x() + head->m_width;
        const bool inX
            = atEdge ? (edge - grip <= p.x() && p.x() <= edge + grip) : (head->m_pos.x() < p.x() && p.x() <= edge);
        // m_height covers the rows as well, so a point over a row also finds its column's head.
        if (inX && head->m_pos.y() <= p.y() && p.y() <= head->m_pos.y() + m_height)
            return head;
    }
    return nullptr;
}

void CustomTable::updateColWidth(int column, double width)
{
    for (TableRow *row : qAsConst(m_rows))
        row->updateColWidth(column, width);
    if (column >= 0 && column < m_heads.size()) {
        // The old head width must be read before it is replaced; without a head the table's total
        // stays.
        m_width += width - m_heads.at(column)->m_width;
        m_heads.at(column)->m_width = width;
    }
}

void CustomTable::updateCellPoint(int column, const QPointF &offset)
{
    for (TableRow *row : qAsConst(m_rows))
        row->updateCellPoint(column, offset);
}

void CustomTable::updateHeadItemPoint(int column, const QPointF &offset)
{
    if (column >= m_heads.size() - 1)
        return;
    for (int i = qMax(0, column + 1); i < m_heads.size(); ++i)
        m_heads.at(i)->m_pos += offset;
}

void CustomTable::updateColumnPoint(int column, const QPointF &point)
{
    QPointF offset = point;
    // For a negative column, `point` is the new origin instead of an offset: a table at (10, 0)
    // given (30, 0) has its cells and heads moved 20 right.
    if (column < 0) {
        offset = point - QPointF(m_x, m_y);
        if (offset.x() == 0.0 && offset.y() == 0.0)
            return;
    }
    updateCellPoint(column, offset);
    updateHeadItemPoint(column, offset);
}

void CustomTable::updateHideColumnX(int column, double x)
{
    if (column < 0)
        return;
    for (TableRow *row : qAsConst(m_rows))
        row->updateCellColX(column, x);
    if (column < m_heads.size())
        m_heads.at(column)->m_pos.setX(x);
}

void CustomTable::updateTableRowWidth(double dw)
{
    // Changes the stored totals only; cells and heads keep their widths.
    for (TableRow *row : qAsConst(m_rows))
        row->m_width += dw;
    m_width += dw;
}

void CustomTable::moveColumn(int from, int to)
{
    for (TableRow *row : qAsConst(m_rows))
        row->moveColumn(from, to);
    moveItems(m_heads, from, to);
}
