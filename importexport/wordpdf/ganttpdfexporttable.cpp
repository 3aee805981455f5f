// The task table on the left of the PDF page: row fills, titles, separators and cells.
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "wordpdf/ganttpdfexport.h"
#include "wordpdf/ganttpdfexport_p.h"

namespace {

// These ids must agree with the date cases of getColumnContent. They only affect how a title is
// centred.
bool isDateColumn(int id) { return (id >= 2 && id <= 3) || (id >= 12 && id <= 15) || id == 20 || id == 21; }

// Marks of the priorities 1 to 8: a disc from green (low) to red (high) with its number.
QColor priorityColor(int priority)
{
    static const QColor colors[8] = { QColor(76, 175, 80), QColor(124, 179, 66), QColor(175, 180, 43),
        QColor(253, 216, 53), QColor(255, 179, 0), QColor(251, 140, 0), QColor(244, 81, 30), QColor(229, 57, 53) };
    // Clamped before use as an index, so a priority of 0 takes the first colour and 9 the last.
    return colors[qBound(1, priority, 8) - 1];
}

// A cell's text stays between its column's rules: smaller type first, down to seven
// tenths of the row's size, then cut with an ellipsis. Text running into the next cell
// would read as another value ("Alice; Bob$2,640"). Leaves the font size set.
QString fitToCell(cairo_t *cr, const QString &text, double room, double size)
{
    // The size has to be set before anything is measured. The caller must have selected the font
    // already, since every width below depends on it.
    cairo_set_font_size(cr, size);
    if (text.isEmpty())
        return text;
    // Happens in the name column when the indent uses up the whole width.
    if (room <= 0)
        return QString();
    const double width = PdfDraw::textWidth(cr, text);
    if (width <= room)
        return text;
    // With size 9 and room 40, a text 50 wide goes to 7.2. One 100 wide would need 3.6, so it
    // stops at 6.3 and is cut below.
    const double smaller = qMax(size * 0.7, size * room / width);
    cairo_set_font_size(cr, smaller);
    // Measured again, because glyph widths need not shrink in exact proportion to the size.
    if (PdfDraw::textWidth(cr, text) <= room)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The longest beginning that fits with the ellipsis, found by halving.
    int fits = 0;
    // A beginning of fits characters has been found to fit, or is 0; one of over characters is
    // taken as too long. If 4 of 10 fit, mid runs 5, 2, 3, 4 and the loop ends with fits at 4 and
    // over at 5.
    int over = text.size();
    while (over - fits > 1) {
        const int mid = (fits + over) / 2;
        if (PdfDraw::textWidth(cr, text.left(mid).trimmed() + ellipsis) <= room)
            fits = mid;
        else
            over = mid;
    }
    // When not even one character fits, the ellipsis stands alone, even if it is wider than the
    // room.
    return fits > 0 ? text.left(fits).trimmed() + ellipsis : ellipsis;
}

} // namespace

// The fills are opaque and have to come before drawDataTableContent, or they would cover its text
// and separators.
void GanttPdfExport::drawRowFillColor()
{
    if (!m_doc || !m_doc->m_rowColumn || !m_cairo)
        return;
    int k = 0;
    for (const TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID != 0)
            continue;
        // A row with no colour, or with a name Qt doesn't know, stays unfilled but still counts,
        // so later fills keep to their own tasks.
        const QString name = task->getBackgroundColor();
        if (!name.isEmpty()) {
            QColor color;
            color.setNamedColor(name);
            if (color.isValid()) {
                PdfDraw::setColor(m_cairo, color);
                // One unit short in both directions, which leaves the rules on the right and at
                // the bottom of the row uncovered.
                cairo_rectangle(m_cairo, 80, 120 + 24 * k, m_tableWidth - 1, 23);
                cairo_fill(m_cairo);
            }
        }
        ++k;
    }
}

// Draws the title band, 40 high like the timescale's head, so the rows of table and chart both
// start at 120. Without a document or its columns only the empty band appears.
void GanttPdfExport::drawDataTableFrame()
{
    if (!m_cairo)
        return;
    cairo_t *cr = m_cairo;
    selectFont(m_fontFamily);
    cairo_set_font_size(cr, 9);
    PdfDraw::setRgb(cr, 241, 241, 241);
    cairo_rectangle(cr, 80, 80, m_tableWidth, 40);
    cairo_fill(cr);
    const double h = PdfDraw::fontHeight(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_save(cr);
    if (m_doc && m_doc->m_rowColumn) {
        const RowColumnData *columns = m_doc->m_rowColumn;
        // The baseline, not the top of the text: with h = 11 it lies at 80 + 14.5 + 11 - 2 =
        // 103.5.
        const double titleY = 80 + (40 - h) / 2 + h - 2;
        const double bottom = 120 + 24 * m_rowCount;
        double x = 80;
        for (int c = 0; c < columns->columnCount(); ++c) {
            const RowColumnData::ColumnData *column = columns->getColumnDataByColumn(c);
            const int id = column ? columnIdOfKey(column->Key) : -1;
            // An unknown column gets no title and doesn't move x. drawDataTableContent skips it in
            // the same way, which keeps the cells under their titles.
            if (id < 0)
                continue;
            const int w = columnWidth(id);
            const QString title = fitToCell(cr, column->Key, w - 2 * PdfDraw::kCellPad, 9);
            const double tw = PdfDraw::textWidth(cr, title);
            const double left = (id == 1 || isDateColumn(id)) ? x + (w - tw) / 2 : x + (w - tw - 1) / 2;
            PdfDraw::setRgb(cr, 0, 0, 0);
            PdfDraw::showText(cr, left, titleY, title);
            cairo_set_font_size(cr, 9);
            // Moved on before the rule is drawn, so the rule stands at this column's right edge.
            x += w;
            PdfDraw::setRgb(cr, 190, 190, 190);
            PdfDraw::line(cr, x, 80, x, bottom);
        }
    }
    cairo_restore(cr);
}

// Draws all row separators first, then the cells row by row. It takes the line width from the
// context; drawDataTableFrame leaves 0.5 there, so that method is expected to run first.
void GanttPdfExport::drawDataTableContent()
{
    if (!m_doc || !m_doc->m_rowColumn || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    cairo_set_font_size(cr, 9);
    // Measured once, at size 9 and with the font current at this point. Every row uses this height
    // for its baseline, whatever its own font.
    const double h = PdfDraw::fontHeight(cr);
    const RowColumnData *columns = m_doc->m_rowColumn;
    // The shown columns are the same for every row: recognise them once.
    QVector<QPair<QString, int>> shown;
    for (int c = 0; c < columns->columnCount(); ++c) {
        if (const RowColumnData::ColumnData *column = columns->getColumnDataByColumn(c))
            shown.append({ column->Key, columnIdOfKey(column->Key) });
    }
    // The row separators make one path: one operation for the page, not one per row.
    PdfDraw::setRgb(cr, 190, 190, 190);
    for (int row = 0; row < m_rowCount; ++row) {
        cairo_move_to(cr, 80, 120 + 24 * row);
        cairo_line_to(cr, 80 + m_tableWidth, 120 + 24 * row);
    }
    cairo_stroke(cr);
    int k = -1;
    for (TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID != 0)
            continue;
        ++k;
        const double bottom = 144 + 24 * k;
        // For the first row, with h = 10, the baseline is 144 - 7 - 2 = 135.
        const double textY = bottom - (24 - h) / 2 - 2;
        const QFont &font = task->Font;
        const bool bold = font.weight() >= 58;
        // Qt reports -1 for a font given in pixels, so such a font falls back to 9.
        const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
        // This dark gray remains when the task names no colour or one Qt doesn't recognise.
        QColor textColor(60, 60, 60);
        if (!task->getFontColor().isEmpty()) {
            QColor named;
            named.setNamedColor(task->getFontColor());
            if (named.isValid())
                textColor = named;
        }
        double x = 80;
        for (const auto &column : qAsConst(shown)) {
            const int id = column.second;
            if (id < 0)
                continue;
            const int w = columnWidth(id);
            // Saved for each cell, because fitToCell may leave a smaller size and the priority
            // mark changes font and colour.
            cairo_save(cr);
            // The priority is drawn as a mark, so it needs no text here.
            const QString text = id == 6 ? QString() : getColumnContent(task, column.first);
            selectFont(font.family(), bold, text);
            cairo_set_font_size(cr, size);
            PdfDraw::setColor(cr, textColor);
            if (id == 1) {
                // The name is the one column aligned to the left, so that its indent shows the
                // level. In a column 150 wide, level 2 leaves 150 - 40 - 2 = 108 for the text; at
                // level 8 nothing is left and the name is not shown.
                const double indent = 20.0 * task->Level;
                // fitToCell runs as an argument, before showText draws, so the size it settles on
                // is already in force.
                PdfDraw::showText(cr, x + indent, textY, fitToCell(cr, text, w - indent - PdfDraw::kCellPad, size));
            } else if (id == 6) {
                // Shown as at most 8; the document keeps what it has.
                const int priority = qMin(task->Priority, 8);
                // Zero shows a fixed text in place of a mark, and a negative priority leaves the
                // cell empty.
                if (priority == 0) {
                    const QString none = TranslateText::s_translateText.value(0);
                    PdfDraw::showText(cr, x + (w - PdfDraw::textWidth(cr, none)) / 2, textY, none);
                } else if (priority > 0) {
                    drawPriorityMark(priority, QRectF(x + (w - 12) / 2.0, bottom - 18, 12, 12));
                }
            } else {
                const QString shown = fitToCell(cr, text, w - 2 * PdfDraw::kCellPad, size);
                // Measured after fitting, at the reduced size: centring by the first width would
                // shift the text to the left.
                PdfDraw::showText(cr, x + (w - PdfDraw::textWidth(cr, shown)) / 2, textY, shown);
            }
            cairo_restore(cr);
            x += w;
        }
    }
}

// Relies on the caller for a valid m_cairo and for a priority from 1 to 8.
void GanttPdfExport::drawPriorityMark(int priority, const QRectF &square)
{
    cairo_t *cr = m_cairo;
    cairo_save(cr);
    const QPointF centre = square.center();
    PdfDraw::setColor(cr, priorityColor(priority));
    cairo_arc(cr, centre.x(), centre.y(), square.width() / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    selectFont(QStringLiteral("DejaVu Sans"), true);
    cairo_set_font_size(cr, 8);
    const QString digit = QString::number(priority);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, digit.toUtf8().constData(), &extents);
    PdfDraw::setRgb(cr, 255, 255, 255);
    // Centres the visible ink and not the pen position, hence the bearings. An ink box 4 wide and
    // 6 high with bearings 0.5 and -6 starts 2.5 left of the centre, with its baseline 3 below it.
    PdfDraw::showText(cr, centre.x() - extents.width / 2 - extents.x_bearing,
        centre.y() - extents.height / 2 - extents.y_bearing, digit);
    cairo_restore(cr);
}

// Turns a column key into the cell's text for one task. The key goes through columnIdOfKey, as the
// column widths do, and an unknown key or a missing value gives an empty string.
QString GanttPdfExport::getColumnContent(TLTaskInfo *task, const QString &key) const
{
    if (!m_doc || !task)
        return QString();
    m_doc->settleLateDates();
    const QString pattern = DataFormat::deftDateFormat();
    const auto date = [this](unsigned int time, bool isStart, const QString &p) {
        return DataFormat::toLocalDateString(TLTaskInfo::showDateTime(m_doc, time, isStart), p);
    };
    const auto number = [](double value, int decimals) { return DataFormat::formatNumber(value, 3, decimals, 1); };
    const bool summaryWithResources = task->isParent() && task->isSubHaveResource(m_doc);
    // A summary counts as costed through the resources of its subtasks, even if it has none
    // itself. Without any, both cost columns stay empty and show no zero amount.
    const bool costed = task->isHaveResource() || summaryWithResources;
    const QString currency = DataFormat::deftCurrencySign();
    switch (columnIdOfKey(key)) {
    case 0:
        return QString::number(m_doc->getTagByTaskID(task->ID));
    case 1:
        return task->Name;
    case 2:
    case 12:
        return TLShownTime::startText(m_doc, task, TLDocument::s_config.m_isShowSpecificTime);
    case 3:
    case 13:
        return TLShownTime::finishText(m_doc, task, TLDocument::s_config.m_isShowSpecificTime);
    case 14:
        return date(task->LateStart, true, pattern);
    case 15:
        // Zero stands for no time here and in the two baseline columns, and gives an empty cell.
        return task->LateFinish ? date(task->LateFinish, false, pattern) : QString();
    case 20:
        return task->BaseStart ? date(task->BaseStart, true, pattern) : QString();
    case 21:
        return task->BaseFinish ? date(task->BaseFinish, false, pattern) : QString();
    case 4:
        return number(TLTaskInfo::getDurValueByTaskInfo(m_doc, task), 1) + QLatin1Char(' ')
            + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    case 5:
        // Percent is a fraction, so 0.455 is passed on as 45.5.
        return number(task->Percent * 100.0, 1) + QLatin1Char('%');
    case 7:
        return task->Resources;
    case 9:
        return costed ? currency + number(task->Cost, 2) : QString();
    case 10:
        // Asked before the task's own resources, so a parent that has both shows its work in hours
        // and not in its own duration unit.
        if (summaryWithResources)
            return number(task->Work, 2) + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
        if (task->isHaveResource())
            return number(task->Work, 2) + QLatin1Char(' ')
                + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
        return QString();
    case 18:
        return task->CriticalPath ? TranslateText::s_translateText.value(1) : QString();
    case 19:
        return task->Notes;
    case 25:
        return task->CustomizeColunmName;
    case 11:
        return costed ? currency + number(task->RemainingCost, 2) : QString();
    case 8:
        return task->Hyperlinks.isEmpty() ? QString() : task->getHyperlinksContent(false);
    case 16:
        return task->EarlySlack;
    case 17:
        return task->LateSlack;
    case 22:
        // As the grid shows it: nothing without a baseline cost, not a lone currency sign.
        return task->BaselineCost.isEmpty() ? QString() : currency + number(task->BaselineCost.toDouble(), 2);
    case 23:
        return QString::number(task->Level);
    default:
        return QString();
    }
}
