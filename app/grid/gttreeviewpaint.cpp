/*
 * Paints the task grid and its header, both on screen and for print. paintEvent() and
 * paintForPrint() lead into drawTreeView(), which works out the range of rows to show and then
 * draws the layers from back to front: row fills, selection, grid lines with cell contents, header
 * and drag line. The layers share the scroll offsets, which turn grid positions into viewport
 * positions and which paintForPrint() sets to zero for its run. Late dates have to be counted for
 * the rows in range before their cells are drawn, because the cell code only reads what was
 * counted.
 */
#include "grid/gttreeview.h"

#include "grid/gridhost.h"
#include "grid/gridpictures.h"

#include "document/tldocument.h"
#include "format/elidedtext.h"
#include "format/tlwatermark.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QVector>

#include <algorithm>

// The colours and pens of one paint, worked out afresh by colors() whenever a layer asks, so a
// change of style or theme shows at the next repaint.
struct GtTreeView::Colors
{
    QColor text;
    QPen gridLine;
    QPen border; // the grid's left border and the header's top edge: never the dark style's green
    QColor headerFill;
    QColor selectionFill;
    QPen frame;
    QColor background;
};

namespace {

QPen linePen(const QColor &color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// Printed fonts shrink by the printer's resolution over 72, in whole steps.
int deviceFactor(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    // The quotient is cut to a whole number: 600 dpi gives 8 (from 8.33) and 96 dpi gives 1. Below
    // 72 dpi it would be 0, and callers divide by it, hence the floor of 1 on return.
    const int factor = device ? int(device->logicalDpiX() / 72.0) : 1;
    return factor > 0 ? factor : 1;
}

} // namespace

// The dark style is tested first, so theme colours reach only the light style, with fixed colours
// standing in when there is no document. Light lines are 0.3 wide on screen and 1.0 in the
// preview.
GtTreeView::Colors GtTreeView::colors() const
{
    const TLDocument *doc = document();
    const bool print = s_isPreView;
    const QColor light(25, 50, 76);
    Colors p;
    p.text = s_isDark ? QColor(228, 228, 228) : QColor(30, 30, 30);
    p.gridLine = s_isDark ? linePen(QColor(0, 255, 0), 1.0) : linePen(light, print ? 1.0 : 0.3);
    p.border = linePen(light, print ? 1.0 : 0.3);
    p.headerFill = s_isDark ? QColor(72, 70, 70) : QColor(241, 241, 241);
    p.selectionFill = s_isDark ? QColor(60, 60, 60) : (doc ? doc->themeColor(1) : QColor(Qt::lightGray));
    p.frame = QPen(QBrush(s_isDark ? QColor(255, 255, 255) : (doc ? doc->themeColor(0) : QColor(Qt::darkBlue))), 2.0,
        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.background = s_isDark ? QColor(45, 45, 48) : QColor(255, 255, 255);
    return p;
}

// Turns a viewport y into a row by adding the scroll offset. When the lookup finds no row (-1),
// the answer is row 0, so callers can start a loop from it directly.
int GtTreeView::firstExposedRow(double top) const
{
    const TLDocument *doc = document();
    const int row = doc ? doc->getRowByPtY(top + m_vScroll, true) : -1;
    return qMax(row, 0);
}

void GtTreeView::paintEvent(QPaintEvent *event)
{
    if (!m_host)
        return;
    TLDocument *doc = document();
    if (doc) {
        // The painter lives only inside this block. It must be finished before
        // QGraphicsView::paintEvent() opens its own on the same viewport, since a widget takes one
        // painter at a time. That later call also puts the scene's items on top of the grid.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), colors().background);
        drawTreeView(painter, true, event->rect());
    }
    QGraphicsView::paintEvent(event);
}

// The one path for screen and print. On screen the rows come from the exposed strip; in print they
// come from the painter's clip, or are all rows if there is none. An empty range has last below
// first, and the row loops then do nothing.
void GtTreeView::drawTreeView(QPainter &painter, bool onScreen, const QRect &exposed)
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // While m_watermarkHover is set the document's own watermark is left out, and in print it is
    // not drawn here at all. A preview watermark from the host is drawn in both cases.
    if (onScreen && !doc->m_watermarkHover)
        doc->m_watermark.draw(painter);
    if (const TLWatermark *preview = m_host ? m_host->previewWatermark() : nullptr)
        const_cast<TLWatermark *>(preview)->draw(painter);

    // Only the rows under the exposed strip are walked; rows are found by prefix sums, so a
    // paint costs the same at the top of a long project as at its end.
    int first = 0;
    int last = rowCount() - 1;
    if (onScreen) {
        // A null rectangle stands for the whole viewport. The strip's top is then moved down to
        // the foot of the header, because what lies above it is covered by the header anyway.
        const QRect area = exposed.isNull() ? viewport()->rect() : exposed;
        first = firstExposedRow(qMax(area.top(), HeaderHeight));
        // No row under the strip's foot means it ends above the first row (a strip of the
        // header, or a button over it repainted with what lies beneath): it shows no row
        // but the top one, not every row of the plan. Below the last row is the last row.
        const int bottom = doc->getRowByPtY(area.bottom() + m_vScroll, true);
        last = qMin(last, bottom < 0 ? first : bottom);
    } else if (painter.hasClipping()) {
        // No scroll offset is added here, since paintForPrint() has set both to zero and the clip
        // is already in grid positions. A clip that ends within the header gives last = -1, so no
        // row is drawn; one that finds no row at its foot runs on to the last row.
        const QRectF clip = painter.clipBoundingRect();
        first = qMax(0, doc->getRowByPtY(qMax(clip.top(), double(HeaderHeight)), true));
        const int bottom = doc->getRowByPtY(clip.bottom(), true);
        last = clip.bottom() <= HeaderHeight ? -1 : qMin(last, bottom < 0 ? last : bottom);
    }

    // The order of the calls is the stacking order. The selection covers a row's own fill, text
    // and lines go over both, and the header comes after the body so that it hides rows scrolled
    // beneath it.
    drawRowFillColor(doc, painter, first, last);
    if (!s_isPreView) {
        drawSelecRow(painter, first, last);
        drawSelecMutilRow(painter);
    }
    drawMoveSelecMutilRow(m_bandStart, m_bandEnd, painter);
    drawBodyVerLine(painter);
    drawBodyHorLineAndColumnInfo(doc, painter, first, last, onScreen);
    if (!s_isPreView)
        drawSelectControlLine(painter);
    drawHead(painter, onScreen);
    drawChangeHeadSizeLine(painter);
}

// Paints with both scroll offsets at zero, so positions are those of the whole grid, then puts
// them back. The members are restored by hand, so a return added in between would leave the view
// scrolled to its origin. m_printFileName holds for this one call and takes effect only while
// s_isPreView is also set.
void GtTreeView::paintForPrint(QPainter &painter, bool withFileName)
{
    const int h = m_hScroll;
    const int v = m_vScroll;
    m_hScroll = m_vScroll = 0;
    m_printFileName = withFileName;
    drawTreeView(painter, false);
    m_printFileName = false;
    m_hScroll = h;
    m_vScroll = v;
}

// Fills rows whose task has a colour of its own; an empty BackGroundColor leaves the view's
// background showing.
void GtTreeView::drawRowFillColor(TLDocument *doc, QPainter &painter, int first, int last)
{
    const double right = columnX(columnCount() - 1) - m_hScroll;
    for (int row = first; row <= last; ++row) {
        const TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->BackGroundColor.isEmpty())
            continue;
        painter.fillRect(QRectF(0, rowTop(row) - m_vScroll, right, doc->m_rowColumn->getRowHeightByRow(row)),
            QColor(task->BackGroundColor));
    }
}

void GtTreeView::drawSelecRow(QPainter &painter, int first, int last)
{
    const TLDocument *doc = readyDocument();
    if (!doc)
        return;
    const Colors colors = this->colors();
    const double right = columnX(columnCount() - 1) - m_hScroll;
    // The binary search needs m_selectedRows in ascending order. With rows 2, 5 and 9 selected and
    // the range 4 to 8, it starts at 5 and stops on reaching 9.
    auto it = std::lower_bound(m_selectedRows.cbegin(), m_selectedRows.cend(), first);
    for (; it != m_selectedRows.cend() && *it <= last; ++it) {
        const QRectF band(0, rowTop(*it) - m_vScroll, right, doc->m_rowColumn->getRowHeightByRow(*it));
        painter.fillRect(band, colors.selectionFill);
        // Whole rows are framed only when no column is current. Otherwise the frame belongs to the
        // single cell that drawSelectControlLine() outlines.
        if (m_currentColumn < 0) {
            painter.setPen(colors.frame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(band);
        }
    }
}

void GtTreeView::drawSelecMutilRow(QPainter &painter)
{
    if (m_multiSelRect.height() <= 0)
        return;
    const Colors colors = this->colors();
    QColor fill = colors.selectionFill;
    // The theme colour is made opaque, so the band hides the row fills beneath it.
    fill.setAlpha(255);
    const QRectF band(int(m_multiSelRect.x()) - m_hScroll, m_multiSelRect.y() - m_vScroll, m_multiSelRect.width(),
        m_multiSelRect.height());
    painter.fillRect(band, fill);
    painter.setPen(colors.frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
}

// Draws the band of a drag in progress. The start's y is a grid position and the end's y a
// viewport position, so the scroll offset is subtracted for the top and added for the height. With
// a scroll of 100, a start of 300 and an end of 260, the band has top 200 and height 60, and so
// ends at 260.
void GtTreeView::drawMoveSelecMutilRow(const QPoint &start, const QPoint &end, QPainter &painter)
{
    if (start.y() <= HeaderHeight)
        return;
    int height = end.y() - start.y() + m_vScroll;
    // With the end inside the header, the height is corrected by the difference, which puts that
    // edge of the band exactly at the foot of the header.
    if (end.y() < HeaderHeight)
        height += HeaderHeight - end.y();
    painter.fillRect(QRect(start.x(), start.y() - m_vScroll, end.x() - start.x(), height), colors().selectionFill);
}

// Draws the right edge of each column from the header down to the last row's lower line. The
// preview uses unscrolled positions and draws every column; on screen, lines outside the viewport
// are skipped.
void GtTreeView::drawBodyVerLine(QPainter &painter)
{
    const TLDocument *doc = readyDocument();
    if (!doc)
        return;
    painter.setPen(colors().gridLine);
    const double bottom = doc->getRowYByRow(rowCount() - 1, false) - (s_isPreView ? 0 : m_vScroll);
    const int count = columnCount();
    double x = 0.0;
    for (int c = 0; c < count; ++c) {
        x += columnWidth(c);
        const double vx = s_isPreView ? x : x - m_hScroll;
        if (!s_isPreView && (vx < 0 || vx > viewport()->width()))
            continue;
        painter.drawLine(QPointF(vx, HeaderHeight), QPointF(vx, bottom));
    }
}

void GtTreeView::drawBodyHorLineAndColumnInfo(TLDocument *doc, QPainter &painter, int first, int last, bool onScreen)
{
    const Colors colors = this->colors();
    const double right = columnX(columnCount() - 1) - m_hScroll;
    // Must run before the loop, because drawColumnInfo() reads late dates without counting them.
    countLateDatesOfRows(doc, first, last, onScreen);
    for (int row = first; row <= last; ++row) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->HideID != 0)
            continue;
        const double y = doc->getRowYByRow(row, false) - m_vScroll;
        // The y is the row's lower line, so a negative value means the whole row is above the
        // viewport.
        if (onScreen && y < 0)
            continue;
        painter.setPen(colors.gridLine);
        painter.drawLine(QPointF(0, y), QPointF(right, y));
        // Set again for each row: on screen drawColumnInfo() does not restore the painter, and a
        // task's own font colour would otherwise carry over to the next row.
        painter.setPen(colors.text);
        ++m_rowsLaidOut;
        drawColumnInfo(row, task, painter, onScreen);
    }
    if (!onScreen && s_isPreView && m_printFileName && !doc->m_fileName.isEmpty()) {
        painter.save();
        QFont font;
        font.setWeight(QFont::Bold);
        font.setPointSizeF(16.0 / deviceFactor(painter));
        painter.setFont(font);
        painter.setPen(colors.text);
        painter.drawText(
            FileNameBand.translated(m_hScroll, -m_vScroll), Qt::AlignHCenter | Qt::AlignVCenter, doc->m_fileName);
        painter.restore();
    }
    painter.setPen(colors.border);
    painter.drawLine(QPointF(0, 0), QPointF(0, int(doc->getRowYByRow(rowCount() - 1, false)) - m_vScroll));
}

// Goes by the column's left edge alone. With m_hScroll at 500, left edges from 300 up to 500 plus
// the view's width pass; in print every column does. Counting and drawing share this test, so late
// dates are counted whenever a column that shows them is about to be painted.
bool GtTreeView::columnPainted(double columnLeft, bool onScreen) const
{
    return !onScreen || (columnLeft >= m_hScroll - 200 && columnLeft <= m_hScroll + width());
}

// Late dates are counted only when they are due and a column about to be painted reads them. If
// not, they stay due and the paint does not pay for them.
void GtTreeView::countLateDatesOfRows(TLDocument *doc, int first, int last, bool onScreen)
{
    if (!doc->lateDatesDue())
        return;
    bool reads = false;
    double left = 0.0;
    for (int c = 0; c < columnCount() && !reads; ++c) {
        reads = columnPainted(left, onScreen) && GridCellText::readsLateDates(columnKind(c));
        left += columnWidth(c);
    }
    if (!reads)
        return;
    // A printed sheet is one of many that together show every row: counted once, whole.
    if (!onScreen) {
        doc->settleLateDates();
        return;
    }
    // The rows off screen are counted when the event loop is idle, or by whatever reads
    // them first: a release's frame on a long plan pays for what it shows.
    QVector<TLTaskInfo *> shown;
    for (int row = first; row <= last; ++row) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        // These are the same conditions under which the drawing loop keeps a row. If the two
        // drifted apart, a row could be drawn with late dates that were not counted.
        if (task && task->HideID == 0 && doc->getRowYByRow(row, false) >= m_vScroll)
            shown.append(task);
    }
    doc->settleLateDatesOf(shown);
}

// Draws one row's cells from left to right: the name column with its indent and fold box, the
// others as a picture or centred text. In print the painter is saved and restored around the row;
// on screen its pen and font are left changed.
void GtTreeView::drawColumnInfo(int row, TLTaskInfo *task, QPainter &painter, bool onScreen)
{
    TLDocument *doc = readyDocument();
    if (row < 0 || !doc || !task || row >= rowCount())
        return;
    const double scale = UnitUtil::dpiScale96();
    QFont font = task->Font;
    // A font being tried out is shown on the selected tasks only and is not written to them. Mode
    // 1 takes the family from m_previewFont, and any other positive mode takes only the size.
    if (m_previewFontMode > 0) {
        for (int selected : qAsConst(m_selectedRows)) {
            const TLTaskInfo *other = doc->getTaskInfoByRow(selected);
            if (other && other->ID == task->ID) {
                if (m_previewFontMode == 1)
                    font.setFamily(m_previewFont.family());
                else
                    font.setPointSizeF(m_previewFont.pointSizeF());
                break;
            }
        }
    }
    if (!onScreen) {
        painter.save();
        font.setPointSizeF(font.pointSizeF() / deviceFactor(painter));
    }
    if (!task->FontColor.isEmpty())
        painter.setPen(QColor(task->FontColor));
    painter.setFont(font);

    const int count = columnCount();
    const double top = rowTop(row) - m_vScroll;
    const double height = doc->m_rowColumn->getRowHeightByRow(row);
    double left = 0.0;
    for (int c = 0; c < count; ++c) {
        const double width = columnWidth(c);
        const double columnLeft = left;
        // Advanced before the visibility test, so that skipped columns still push the later ones
        // to the right.
        left += width;
        if (!columnPainted(columnLeft, onScreen))
            continue;
        const QRectF cellRect(columnLeft - m_hScroll, top, width, height);
        const GridColumnKind kind = columnKind(c);
        if (kind == GridColumnKind::Task) {
            const double indent = nameIndent(task);
            if (task->Level > 0) {
                painter.drawText(QRectF(cellRect.x() + indent, top, width - indent, height),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    ElidedText::right(painter.fontMetrics(), task->Name, int(width - indent)));
            }
            if (task->isParent()) {
                const QPen textPen = linePen(s_isDark ? QColor(228, 228, 228) : QColor(30, 30, 30), 1.0);
                painter.setPen(linePen(s_isDark ? QColor(0, 255, 0) : QColor(25, 50, 76), 1.0));
                // The fold box sits just left of the name. At scale 1, with the column at 100, an
                // indent of 40 and no scroll, it spans 126 to 138 and the name starts at 140. It
                // is drawn only if the column reaches beyond 142, so a narrow column does not let
                // it spill into the next.
                const double x = columnLeft + indent - 14 * scale - m_hScroll;
                const double y = doc->getRowYByRow(row, true) - m_vScroll + 1;
                m_togglerRect = QRectF(x, y, 12 * scale, 12 * scale);
                if (left - m_hScroll > x + 16 * scale) {
                    painter.drawRect(m_togglerRect);
                    // The upright stroke makes a plus when IsToggler is set; without it the box
                    // shows a minus.
                    if (task->IsToggler)
                        painter.drawLine(QPointF(x + 6 * scale, y + 3 * scale), QPointF(x + 6 * scale, y + 9 * scale));
                    painter.drawLine(QPointF(x + 3 * scale, y + 6 * scale), QPointF(x + 9 * scale, y + 6 * scale));
                }
                // The rest of a summary's row is in the default colour, whatever its own.
                painter.setPen(textPen);
            }
            continue;
        }
        // Late dates as countLateDatesOfRows left them: this row's are counted.
        const GridCell content = GridCellText::cellAsCounted(doc, row, task, kind);
        if (content.picture != GridCell::NoPicture) {
            drawPicture(painter, cellRect, content.picture);
            continue;
        }
        if (content.text.isEmpty())
            continue;
        // Measured in the row's own font (a task may have a larger one than the grid's): a
        // centred text wider than its cell loses digits at both ends and reads as another
        // value ("997" for 99977), so whatever does not fit is shortened visibly with "…".
        const int room = int(width) - (content.elide ? 12 : 4);
        painter.drawText(cellRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
            ElidedText::right(painter.fontMetrics(), content.text, qMax(room, 0)));
    }
    if (!onScreen)
        painter.restore();
}

// Builds a label from the prefix and the ID of the topmost ancestor, not of the task itself. With
// prefix P, a task under summary 3, itself under summary 1, gives "P.1"; a lone top task 5 gives
// "P5". The dot marks a top task that has children.
QString GtTreeView::getTaskNumLever(TLTaskInfo *task, const QString &prefix) const
{
    TLDocument *doc = document();
    if (!doc || !task)
        return QString();
    // Up to the top, through the outline walk that stops on loops in damaged data.
    QList<TLTaskInfo *> parents;
    doc->parentTaskList(task, parents);
    const TLTaskInfo *top = parents.isEmpty() ? task : parents.last();
    const QString id = QString::number(top->ID);
    return top->isParent() ? QString(prefix + QLatin1Char('.') + id) : QString(prefix + id);
}

// Measures in the view's font with the 12 pixel margin that drawColumnInfo() uses for elided
// cells, whereas the painting measures in the row's own font.
QString GtTreeView::getElidedText(const QString &text, int width) const
{
    return ElidedText::right(fontMetrics(), text, width - 12);
}

void GtTreeView::drawPicture(QPainter &painter, const QRectF &cell, int picture) const
{
    const QPixmap pixmap
        = picture == GridCell::HyperlinkPicture ? GridPictures::hyperlink() : GridPictures::priority(picture);
    if (pixmap.isNull())
        return;
    // Centres the 20 pixel picture: a cell 60 wide and 30 high puts it 20 in and 5 down. In a cell
    // 20 wide or less it starts at the left edge.
    const int h = cell.width() > 20 ? int((cell.width() - 20) / 2) : 0;
    const QRect target(int(cell.x() + h), int(cell.y() + (cell.height() - 20) / 2), 20, 20);
    painter.drawPixmap(target, pixmap.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Outlines the current cell, which needs both a row and a column. m_cellRect is in grid positions,
// so the scroll offsets are taken off here.
void GtTreeView::drawSelectControlLine(QPainter &painter)
{
    if (m_currentRow < 0 || m_currentColumn < 0)
        return;
    painter.setPen(colors().frame);
    painter.setBrush(Qt::NoBrush);
    const QRect frame(int(m_cellRect.x()) - m_hScroll, int(m_cellRect.y() - m_vScroll), int(m_cellRect.width()),
        int(m_cellRect.height()));
    painter.drawRects(&frame, 1);
}

// Titles break between words ("Remaining Work"), never inside one ("Remaining Wor k"), on at
// most two lines; a column the user made narrower than that shows each line elided.
void GtTreeView::drawHeadTitle(QPainter &painter, const QRectF &cell, const QString &title)
{
    // Measured for the painter's own device, so that line widths are right at the printer's
    // resolution as well as on screen.
    const QFontMetricsF metrics(painter.font(), painter.device());
    QStringList lines = RowColumnData::titleLines(title, metrics);
    double widest = 0.0;
    for (const QString &line : qAsConst(lines))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    if (widest <= cell.width()) {
        painter.drawText(cell, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignVCenter, title);
        return;
    }
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, qMax(0.0, cell.width() - 2.0));
    // Without the word wrap flag, the text breaks only at the joined line ends, and the shortened
    // lines are not wrapped a second time.
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, lines.join(QLatin1Char('\n')));
}

// The header follows the horizontal scroll but not the vertical one, so it stays at the top of the
// view. On screen its fill runs across the whole width, past the last column; in print it ends
// with the columns.
void GtTreeView::drawHead(QPainter &painter, bool onScreen)
{
    if (!readyDocument())
        return;
    const Colors colors = this->colors();
    // A fresh default font is set because, on screen, the painter still holds the font of the last
    // row drawn.
    QFont font;
    if (!onScreen) {
        painter.save();
        font.setPointSizeF(font.pointSizeF() / deviceFactor(painter));
    }
    painter.setFont(font);
    const double right = onScreen ? width() - 1 : columnX(columnCount() - 1);
    // A QRect made from two points includes both corners, hence the 1 taken off each.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(int(right) - 1, HeaderHeight - 1)), colors.headerFill);
    painter.setPen(colors.gridLine);
    painter.drawLine(QPointF(0, HeaderHeight), QPointF(right, HeaderHeight));
    painter.drawLine(QPointF(0, 0), QPointF(0, HeaderHeight));
    const RowColumnData *columns = rowColumn();
    const int count = columnCount();
    double left = 0.0;
    for (int c = 0; c < count; ++c) {
        const RowColumnData::ColumnData *entry = columns->getColumnDataByColumn(c);
        const double width = columnWidth(c);
        const double l = onScreen ? left - m_hScroll : left;
        left += width;
        const double r = onScreen ? left - m_hScroll : left;
        if (onScreen && (r < 0 || l > this->width()))
            continue;
        painter.setPen(colors.text);
        drawHeadTitle(painter, QRectF(l, 0, width, HeaderHeight), entry ? entry->Key : QString());
        painter.setPen(colors.gridLine);
        painter.drawLine(QPointF(r, 0), QPointF(r, HeaderHeight));
    }
    painter.setPen(colors.border);
    painter.drawLine(QPointF(0, 0), QPointF(right, 0));
    if (!onScreen)
        painter.restore();
}

void GtTreeView::drawChangeHeadSizeLine(QPainter &painter)
{
    // Zero stands for no drag in progress. The position is used as it is, without a scroll offset.
    if (m_dragLineX == 0.0)
        return;
    const double x = m_dragLineX;
    const int h = height();
    // Moving a column shows a grey dashed line with a short solid bar across it at the top and at
    // the foot of the header; otherwise the line is plain orange.
    if (m_isMovingColumn) {
        const QColor move(100, 100, 100);
        painter.setPen(QPen(move, 2, Qt::DashLine));
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        painter.setPen(QPen(move, 2, Qt::SolidLine));
        painter.drawLine(QPointF(x - 5, 0), QPointF(x + 5, 0));
        painter.drawLine(QPointF(x - 5, HeaderHeight), QPointF(x + 5, HeaderHeight));
    } else {
        painter.setPen(QPen(QColor(255, 172, 38), 2, Qt::DashLine));
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
    }
}
