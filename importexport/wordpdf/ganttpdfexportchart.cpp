// The chart body of the PDF page: bars, summary brackets, milestones, link lines,
// then the page outline and the watermark on top.
#include "document/tldocument.h"
#include "format/tlwatermark.h"
#include "model/tltaskinfo.h"
#include "wordpdf/ganttpdfexport.h"
#include "wordpdf/ganttpdfexport_p.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// On/off lengths of the 23 link-line styles; style i uses row i + 1, row 0 is unused.
const double kDashPatterns[24][6] = {
    { 0, 0, 0, 0, 0, 0 },
    { 1, 0, 0, 0, 0, 0 },
    { 11, 5, 0, 0, 0, 0 },
    { 2, 5, 0, 0, 0, 0 },
    { 11, 5, 2.5, 5, 0, 0 },
    { 11, 5, 2.5, 5, 2.5, 5 },
    { 11, 5, 11, 5, 2.5, 5 },
    { 25, 5, 6, 5, 0, 0 },
    { 25, 5, 6, 5, 6, 5 },
    { 6, 4, 0, 0, 0, 0 },
    { 2.5, 2.5, 0, 0, 0, 0 },
    { 6, 2.5, 2.5, 2.5, 0, 0 },
    { 6, 2.5, 2.5, 2.5, 2.5, 2.5 },
    { 6, 2.5, 6, 2.5, 2.5, 2.5 },
    { 12, 3, 4, 3, 0, 0 },
    { 12, 3, 4, 3, 4, 3 },
    { 21, 10, 0, 0, 0, 0 },
    { 2.5, 10, 0, 0, 0, 0 },
    { 21, 10, 2.5, 10, 0, 0 },
    { 21, 10, 2.5, 10, 2.5, 10 },
    { 21, 10, 21, 10, 2.5, 10 },
    { 52, 10, 10, 10, 0, 0 },
    { 52, 10, 10, 10, 10, 10 },
    { 3.8, 1.2, 0, 0, 0, 0 },
};

// A milestone with MilestoneBar set counts as an ordinary bar here. drawTask and drawTaskDepend
// both ask this one test, so a link always starts and ends on the shape that was really drawn.
bool isDiamond(const TLTaskInfo *task) { return task->Milestone && !task->MilestoneBar; }

void fillRect(cairo_t *cr, const QColor &color, double x, double y, double w, double h)
{
    // Callers pass remainders without checking them. With a width of 100 and a progress of 120 the
    // body part would be -20 wide, and cairo would draw that to the left of x; here it draws
    // nothing.
    if (w <= 0 || h <= 0)
        return;
    PdfDraw::setColor(cr, color);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

} // namespace

// Gives each task that is not hidden a row, in list order, and draws its shape and two texts
// there. The last step moves m_rowsDone on. drawTaskDepend and drawTaskTableFrame subtract that
// counter, so called after this method they count from the next rows, not from the ones just
// drawn.
void GanttPdfExport::drawTask()
{
    if (!m_doc || !m_cairo)
        return;
    m_doc->settleLateDates();
    m_doc->settleFirstWidths();
    cairo_t *cr = m_cairo;
    // Local midnight, not the present moment: a task that starts at any hour today is not yet
    // before it and so can't count as delayed.
    const auto today = unsigned(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    // The rows that fit between the margins, rounded down, or the rows still left if they are
    // fewer. A page 1000 high holds 800 / 24 = 33. The outer qMax keeps the counter from moving
    // backwards.
    const int rows = qMax(0, qMin(m_rowCount - m_rowsDone, (m_pageHeight - 200) / 24));
    const QColor progressColor = m_doc->themeColor(4);
    int k = 0;
    for (TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID != 0)
            continue;
        const double x0 = timeX(task->Start);
        const double x1 = timeX(task->Finish);
        const double w = x1 - x0;
        // Row 0 spans 120 to 144. The bar is 12 high and starts 6 below the row's top, which
        // leaves 6 free under it as well.
        const double y = 126 + 24 * k;
        ++k;
        if (isDiamond(task)) {
            drawMilestone(QPointF(cellMiddleX(task->Finish), y));
        } else {
            // The highlight colours are drawn, not written into the document's theme.
            QColor body = m_doc->themeColor(2);
            if (m_doc->m_showCritical && task->CriticalPath)
                body = QColor(QStringLiteral("#f78a88"));
            // All three must hold: not fully done, begun before today, and the moment belonging to
            // the finished share also before today. Gray is set after the critical red, so a task
            // that is both turns gray when both highlights are on.
            const bool delayed = task->Percent != 1.0 && task->Start < today
                && TLTaskInfo::getTaskPercentFinishSecs(m_doc, task) < today;
            if (m_doc->m_showDelayed && delayed)
                body = QColor(Qt::gray);
            // A bar the chart view never measured has no progress to show.
            const double p = task->CountWidth > 0 ? task->FirstWidth / task->CountWidth * w : 0.0;
            // The parent test comes first, so a parent that has split points is still drawn as one
            // unbroken bracket.
            if (task->isParent()) {
                drawBracket(QPointF(x0, y), w, p, body);
            } else if (task->SplitPointList.size() < 2) {
                // The two parts share an edge and don't overlap: with w = 100 and p = 30 the
                // progress takes 30 and the body the other 70. A negative p draws no progress and
                // leaves the body its full width.
                fillRect(cr, progressColor, x0, y, p, 12);
                fillRect(cr, body, x0 + qMax(p, 0.0), y, w - qMax(p, 0.0), 12);
            } else {
                // A local copy, since the trimming and sorting below must not reach the document's
                // own list.
                QList<unsigned int> points = task->SplitPointList;
                // Each gap needs a start and an end, so an odd point is dropped. It is the last
                // one stored, not the latest in time, because this runs before the sort. At least
                // two points remain, which keeps xs[0] and xs[m - 1] valid.
                if (points.size() > 1 && points.size() % 2 == 1)
                    points.removeLast();
                std::sort(points.begin(), points.end());
                const int m = points.size();
                QVector<double> xs(m);
                double gaps = 0.0;
                for (int i = 0; i < m; ++i)
                    xs[i] = timeX(points.at(i));
                // Points 0 and 1 bound the first gap, 2 and 3 the second. For a bar from 0 to 100
                // with points at 20, 30, 60 and 70 the gaps add up to 20, and at 50 percent the
                // progress is 40.
                for (int i = 0; i + 1 < m; i += 2)
                    gaps += xs[i + 1] - xs[i];
                const double progress = std::trunc((w - gaps) * task->Percent);
                // The progress is laid over the segments from the left.
                double done = 0.0;
                // Takes what is left of the progress, up to the segment's own width. In the
                // example above the segments get 20 of 20, 20 of 30 and 0 of 30. A point outside
                // the bar makes a negative width; qMax keeps the bounds of qBound in order, and
                // such a segment draws nothing and uses up no progress.
                const auto segment = [&](double a, double b) {
                    const double width = b - a;
                    const double inside = qBound(0.0, progress - done, qMax(width, 0.0));
                    fillRect(cr, progressColor, a, y, inside, 12);
                    fillRect(cr, body, a + inside, y, width - inside, 12);
                    done += qMax(width, 0.0);
                };
                segment(x0, xs[0]);
                for (int i = 1; i + 1 < m; i += 2)
                    segment(xs[i], xs[i + 1]);
                segment(xs[m - 1], x1);
            }
        }
        // Save and restore around each text keep its font, size and colour from reaching the next
        // drawing step. Both texts stop at size 10, whatever the task asks for.
        cairo_save(cr);
        selectFont(task->getBefontName(), false, task->getBetext());
        cairo_set_font_size(cr, qMin(task->getBetextsize(), 10));
        PdfDraw::setColor(cr, task->getBetextColor());
        PdfDraw::showText(cr, x0 + w, y + 7.5, task->getBetext());
        cairo_restore(cr);
        cairo_save(cr);
        selectFont(task->getIfontName(), false, task->getItext());
        cairo_set_font_size(cr, qMin(task->getItextsize(), 10));
        PdfDraw::setColor(cr, task->getItextColor());
        // Starts 5 left of the bar's middle whatever the length of the text; it is not measured
        // and centred.
        PdfDraw::showText(cr, x0 + w / 2 - 5, y + 7.5, task->getItext());
        cairo_restore(cr);
    }
    m_rowsDone += rows;
}

// The point is the top corner of a diamond 12 wide and 12 high. Its right corner lies 6 right and
// 6 down, exactly where drawTaskDepend starts the link of a milestone, so the two have to change
// together.
void GanttPdfExport::drawMilestone(const QPointF &top)
{
    if (!m_doc || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    PdfDraw::setColor(cr, m_doc->themeColor(7));
    cairo_move_to(cr, top.x(), top.y());
    cairo_line_to(cr, top.x() + 6, top.y() + 6);
    cairo_line_to(cr, top.x(), top.y() + 12);
    cairo_line_to(cr, top.x() - 6, top.y() + 6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The plain form in the theme's colour. drawTask calls drawBracket itself, because it may have a
// highlight colour to pass.
void GanttPdfExport::drawParent(const QPointF &topLeft, double width, double progressWidth)
{
    if (m_doc)
        drawBracket(topLeft, width, progressWidth, m_doc->themeColor(2));
}

void GanttPdfExport::drawBracket(const QPointF &topLeft, double width, double progressWidth, const QColor &body)
{
    if (!m_doc || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    const double x = topLeft.x();
    const double y = topLeft.y();
    // A bracket narrower than its two caps keeps its ends apart.
    const double cap = width < 12 ? std::trunc(width) * 0.5 : 6;
    // For a width of 5 the caps are 2.5 each and the extent is 7, so 2 remain between them. A
    // width of 0 still gives a mark 2 wide, so a summary without length stays visible.
    const double extent = width < 12 ? width + 2 : width;
    PdfDraw::setColor(cr, body);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 12);
    cairo_line_to(cr, x + cap, y + 8.4);
    cairo_line_to(cr, x + extent - cap, y + 8.4);
    cairo_line_to(cr, x + extent, y + 12);
    cairo_line_to(cr, x + extent, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Only as high as the bar between the caps, so the tips below 8.4 keep the body colour even at
    // full progress.
    fillRect(cr, m_doc->themeColor(4), x, y, progressWidth, 8.4);
}

// Goes through each visible task's dependencies and draws a line from its end to the successor,
// then an arrowhead. A link is drawn only if the successor is found, visible and among this page's
// rows.
void GanttPdfExport::drawTaskDepend()
{
    if (!m_doc || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    const int rows = qMin((m_pageHeight - 200) / 24, m_rowCount - m_rowsDone);
    const int style = m_doc->getLineindex();
    // An index above 22 falls back to row 1, whose off lengths are all zero, which gives an
    // unbroken line.
    const double *dashes = kDashPatterns[style <= 22 ? style + 1 : 1];
    const QColor lineColor = m_doc->getlineCol();
    const double lineWidth = m_doc->getlinewidth() / 5;
    int a = -1;
    for (const TLTaskInfo *pred : m_doc->taskList()) {
        if (pred->HideID != 0)
            continue;
        ++a;
        if (pred->Depends.isEmpty())
            continue;
        const bool predDiamond = isDiamond(pred);
        const double xs = predDiamond ? cellMiddleX(pred->Finish) + 6 : timeX(pred->Finish);
        const double ys = 24 * a + 132;
        for (int i = 0; i < pred->Depends.size(); ++i) {
            const TLTaskInfo *succ = m_doc->getTaskInfoByID(pred->getDependIDAt(i));
            if (!succ || succ->HideID != 0)
                continue;
            const int row = m_doc->getRowByTaskID(succ->ID);
            const int b = row - m_rowsDone;
            // A negative row means that the task has no row; the other tests drop successors
            // before or after this page and links within one row.
            if (row < 0 || b < 0 || b >= rows || b == a)
                continue;
            const bool below = b > a;
            // A bar is entered 3 inside its left end, so the arrow meets its edge and not its
            // corner; a diamond is entered at its tip.
            const double xe = isDiamond(succ) ? cellMiddleX(succ->Finish) : timeX(succ->Start) + 3;
            // The arrow stops 1 short of the shape. For b = 2 the bar spans 174 to 186, so it ends
            // at 173 from above and at 187 from below.
            const double ye = below ? 24 * b + 125 : 24 * b + 139;
            cairo_move_to(cr, xs, ys);
            // A successor too close to the diamond's right corner can't be reached by one bend
            // without running back over the diamond. The line goes 6 right, half a row towards the
            // successor, back to xe and then in; ym falls on the border between two rows.
            if (predDiamond && xe - xs < 6) {
                const double ym = below ? ys + 12 : ys - 12;
                cairo_line_to(cr, xs + 6, ys);
                cairo_line_to(cr, xs + 6, ym);
                cairo_line_to(cr, xe, ym);
            } else {
                cairo_line_to(cr, xe, ys);
            }
            cairo_line_to(cr, xe, ye);
            // The path built above outlives this, as cairo keeps the path outside the saved state.
            // Only width, colour and dash are confined to the link line.
            cairo_save(cr);
            cairo_set_line_width(cr, lineWidth);
            PdfDraw::setColor(cr, lineColor);
            // All six lengths are passed for every style: a trailing pair of zeros adds nothing to
            // the pattern.
            cairo_set_dash(cr, dashes, 6, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
            const double base = below ? ye - 4 : ye + 4;
            PdfDraw::setRgb(cr, 47, 47, 62);
            cairo_move_to(cr, xe - 2.5, base);
            cairo_line_to(cr, xe, ye);
            cairo_line_to(cr, xe + 2.5, base);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// The frame keeps a margin of 80 on each side, hence the 160 taken off both sizes. The file name
// stands just above it and is not centred by its measured width.
void GanttPdfExport::drawOutline()
{
    if (!m_cairo)
        return;
    cairo_t *cr = m_cairo;
    PdfDraw::setRgb(cr, 190, 190, 190);
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, 80, 80, m_pageWidth - 160, m_pageHeight - 160);
    cairo_stroke(cr);
    if (TLDocument::AddfilenamePDF_flag && m_doc) {
        cairo_save(cr);
        selectFont(m_fontFamily, false, m_doc->m_fileName);
        cairo_set_font_size(cr, 24);
        PdfDraw::setRgb(cr, 0, 0, 0);
        PdfDraw::showText(cr, (m_pageWidth - 160) / 2 + 30, 75, m_doc->m_fileName);
        cairo_restore(cr);
    }
}

void GanttPdfExport::drawWaterMark()
{
    if (!m_doc || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    const TLWatermark &mark = m_doc->m_watermark;
    if (mark.Type == 1 && !mark.Data.isNull()) {
        // Painted from memory: no intermediate file is left behind.
        QImage picture = mark.Data.toImage();
        if (mark.Gray)
            picture = TLWatermark::toGray(picture);
        // One image pixel becomes one page unit: the picture is placed by the page height but
        // never scaled to the page.
        paintImage(picture, QRectF(100, m_pageHeight / 4, picture.width(), picture.height()));
    } else if (mark.Type == 2 && !mark.Text.isEmpty()) {
        cairo_save(cr);
        selectFont(QStringLiteral("宋体"), false, mark.Text);
        const int size = mark.FontSize > 0 ? mark.FontSize : 72;
        cairo_set_font_size(cr, size);
        // Moves the origin to where the text starts, so the rotation below turns the text about
        // its own beginning. On a page of 800 by 1000 that is 300 across and 625 down.
        cairo_translate(cr, m_pageWidth / 2 - m_pageWidth / 8, m_pageHeight / 2 + m_pageHeight / 8);
        PdfDraw::setColor(cr, mark.Color);
        if (size >= 72)
            cairo_scale(cr, 1.2, 1.2);
        // Minus 36 degrees: cairo's y axis points down, so a negative angle makes the text rise to
        // the right.
        if (mark.Mode == 1)
            cairo_rotate(cr, -M_PI / 5);
        PdfDraw::showText(cr, 0, 0, mark.Text);
        cairo_restore(cr);
    }
}

void GanttPdfExport::paintImage(const QImage &image, const QRectF &rect)
{
    // The size test also protects the divisions in the scale below.
    if (!m_cairo || image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // This Qt format has the pixel layout cairo expects for ARGB32. Cairo doesn't copy the data,
    // so argb must live until the surface is finished.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
        const_cast<uchar *>(argb.constBits()), CAIRO_FORMAT_ARGB32, argb.width(), argb.height(), argb.bytesPerLine());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_save(m_cairo);
    cairo_translate(m_cairo, rect.x(), rect.y());
    // Maps the image onto the rectangle, each direction by itself: 400 by 200 pixels in a
    // rectangle of 200 by 200 give 0.5 and 1, so the proportions are the caller's concern.
    cairo_scale(m_cairo, rect.width() / argb.width(), rect.height() / argb.height());
    cairo_set_source_surface(m_cairo, surface, 0, 0);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
    // The PDF surface copies the pixels when the page is written; finish the use now.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

// A file that can't be loaded leaves the page as it is, and the caller is not told.
void GanttPdfExport::exportImageFromFile(const QString &path, const QRectF &rect)
{
    QImage image;
    if (image.load(path, "PNG"))
        paintImage(image, rect);
}

// The name written may differ from the path given: "plot" becomes "plot.png", and a known suffix
// goes to its format and back, so the file carries the suffix that formatToSuffix returns. False
// means a null image or a failed write.
bool GanttPdfExport::saveImageToFile(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return image.save(path + QStringLiteral(".png"), "PNG");
    const QString format = suffixToFormat(suffix);
    const QString written = formatToSuffix(format);
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? path : path.left(dot + 1);
    // JPEG is written at the highest quality; -1 leaves the choice to Qt.
    const int quality = (written == QLatin1String("jpeg") || written == QLatin1String("jpg")) ? 100 : -1;
    return image.save(base + written, format.toUtf8().constData(), quality);
}

QString GanttPdfExport::suffixToFormat(const QString &suffix) { return TLDocument::suffixToFormat(suffix); }

QString GanttPdfExport::formatToSuffix(const QString &format) { return TLDocument::formatToSuffix(format); }
