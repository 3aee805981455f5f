/*
 * Paints a scaled picture of a drawing lying on the printer's sheets, with a legend below it. The
 * setters store the paper, drawing, zoom, mode and sheet counts, and paintEvent works everything
 * out anew from them. sheetCount decides how many sheets there are, paintEvent finds one scale
 * that fits them into the widget, and drawZoomLines or drawFitLines adds the cuts between sheets.
 * The host must be set before setSizeIndex, which takes the drawing's size from it; without a host
 * nothing is sketched.
 */
#include "backstage/printzoomview.h"

#include "backstage/printhost.h"
#include "backstage/printlayout.h"

#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor kGrey(160, 160, 160);
const QColor kHatch(150, 240, 100);

// White goes down first because the pattern brush leaves the gaps between its strokes unpainted.
void hatch(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, Qt::white);
    painter.fillRect(rect, QBrush(kHatch, Qt::BDiagPattern));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void line(QPainter &painter, Qt::PenStyle style, const QColor &color, double x1, double y1, double x2, double y2)
{
    painter.setPen(QPen(color, 1, style));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

} // namespace

PrintZoomView::PrintZoomView(QWidget *parent)
    : QWidget(parent)
{
    resize(310, 250);
}

// Orientation 1 swaps the sides: paper of 21 x 29.7 cm is stored with the width from 29.7 and the
// height from 21. It asks for no repaint, unlike the other setters.
void PrintZoomView::setSizeIndex(int orientation, const QSizeF &paperCm, TLDocument *doc)
{
    if (!doc)
        return;
    m_orientation = orientation;
    // Paper goes to pixels because sheetCount and paintEvent set it directly against the drawing's
    // size.
    const double w = UnitUtil::unitToPixel(paperCm.width(), QStringLiteral("cm"));
    const double h = UnitUtil::unitToPixel(paperCm.height(), QStringLiteral("cm"));
    m_paperWidth = orientation == 1 ? h : w;
    m_paperHeight = orientation == 1 ? w : h;
    const QSizeF drawing = m_host ? m_host->printDrawingSize() : QSizeF();
    m_drawingWidth = drawing.width() + 2 * PrintLayout::marginLeft(doc->m_printConfig);
    m_drawingHeight = drawing.height() + 2 * PrintLayout::marginTop(doc->m_printConfig);
}

void PrintZoomView::setMode(bool adjust)
{
    m_adjustMode = adjust;
    update();
}

// The factor is 1.0 for 100 %. One above 5000 is stored too but asks for no repaint.
void PrintZoomView::setZoomSize(double factor)
{
    m_zoom = factor;
    if (factor <= 5000)
        update();
}

void PrintZoomView::setHorizontalSheet(int sheets)
{
    m_hSheet = sheets;
    update();
}

void PrintZoomView::setVerticalSheet(int sheets)
{
    m_vSheet = sheets;
    update();
}

// The zoom counts only in zoom mode; fit mode returns the chosen numbers whatever the drawing's
// size. paintEvent takes the empty size as a sign to draw only the legend.
QSize PrintZoomView::sheetCount() const
{
    if (m_paperWidth <= 0 || m_paperHeight <= 0)
        return QSize(0, 0);
    if (!m_adjustMode)
        return QSize(m_hSheet, m_vSheet);
    return QSize(PrintLayout::sheetsFor(m_drawingWidth * m_zoom, m_paperWidth),
        PrintLayout::sheetsFor(m_drawingHeight * m_zoom, m_paperHeight));
}

// The boxes are 12 high from H - 19, so their middle is H - 13, and the texts are centred on that
// line.
void PrintZoomView::drawLegend(QPainter &painter)
{
    const int H = height();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(40, H - 19, 22, 12));
    // Each text as wide as it is in this font and language; the second box follows it.
    const QFontMetrics metrics(painter.font());
    const QString drawing = tr("Drawing Page");
    const QString paper = tr("Print Paper");
    const int drawingWidth = qMax(108, metrics.horizontalAdvance(drawing) + 2);
    const int textHeight = qMax(16, metrics.height());
    painter.drawText(
        QRect(70, H - 13 - textHeight / 2, drawingWidth, textHeight), Qt::AlignLeft | Qt::AlignVCenter, drawing);
    // With the least text width of 108 the second box starts at 180 and its text at 210.
    const int second = 70 + drawingWidth + 2;
    hatch(painter, QRect(second, H - 19, 22, 12));
    painter.setPen(Qt::black);
    painter.drawText(
        QRect(second + 30, H - 13 - textHeight / 2, qMax(180, metrics.horizontalAdvance(paper) + 2), textHeight),
        Qt::AlignLeft | Qt::AlignVCenter, paper);
}

void PrintZoomView::paintEvent(QPaintEvent *event)
{
    if (!m_host) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(150, 150, 150));
    QFont font;
    font.setPointSize(12);
    painter.setFont(font);
    drawLegend(painter);

    // Room for the sketch: 10 pixels left, right and above, and 34 below for the legend. A widget
    // of 310 x 250 leaves 290 x 206.
    const double A = width() - 20;
    const double B = height() - 44;
    const double Pw = m_paperWidth;
    const double Ph = m_paperHeight;
    const QSize counts = sheetCount();
    // Nothing to scale by until the paper, the drawing and the zoom are known.
    if (Pw <= 0 || Ph <= 0 || m_drawingWidth <= 0 || m_drawingHeight <= 0 || counts.isEmpty() || A <= 0 || B <= 0)
        return;

    double pw, ph, Sw, Sh, dw, dh;
    if (m_adjustMode) {
        const double Zw = m_drawingWidth * m_zoom;
        const double Zh = m_drawingHeight * m_zoom;
        // One scale for both directions keeps the proportions, and the larger of sheets and
        // drawing sets it so that both fit. Two sheets of 800 x 1000 side by side under a drawing
        // of 1200 x 900 in a room of 290 x 206 give min(290/1600, 206/1000) = 0.18125, so a sheet
        // is 145 wide and the drawing 217.5.
        const double k = qMin(A / qMax(Pw * counts.width(), Zw), B / qMax(Ph * counts.height(), Zh));
        pw = Pw * k;
        ph = Ph * k;
        Sw = counts.width() * pw;
        Sh = counts.height() * ph;
        dw = Zw * k;
        dh = Zh * k;
    } else {
        // Here the sheets alone set the scale; the drawing is fitted to them below.
        const double k = qMin(A / (Pw * m_hSheet), B / (Ph * m_vSheet));
        pw = Pw * k;
        ph = Ph * k;
        Sw = m_hSheet * pw;
        Sh = m_vSheet * ph;
        const double w = m_drawingWidth * k;
        const double h = m_drawingHeight * k;
        // Grows or shrinks the drawing until it meets the sheets' edge in one direction. For
        // sheets of 290 x 181.25 and a drawing of 145 x 72.5 the factor is min(2, 2.5) = 2, giving
        // 290 x 145.
        const double fit = qMin(Sw / w, Sh / h);
        dw = w * fit;
        dh = h * fit;
    }
    // The sheets are centred in the room and the drawing is centred on the sheets; the 10 is the
    // margin.
    const int x0 = qRound((A - Sw) / 2 + 10);
    const int y0 = qRound((B - Sh) / 2 + 10);
    const int dx = qRound((A - Sw) / 2 + 10 + (Sw - dw) / 2);
    const int dy = qRound((B - Sh) / 2 + 10 + (Sh - dh) / 2);
    // Within 3 pixels both ways the drawing counts as covering its sheets, and no hatching is
    // painted. Otherwise the hatching must come before the white page, which is painted over it,
    // and the cuts come last.
    const bool fills = qAbs(Sw - dw) <= 3 && qAbs(Sh - dh) <= 3;
    if (!fills)
        hatch(painter, QRect(x0, y0, int(Sw), int(Sh)));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(dx, dy, int(dw), int(dh)));

    if (m_adjustMode)
        drawZoomLines(painter, counts.width(), counts.height(), pw, ph, x0, y0, Sw, Sh, dx, dy, dw, dh);
    else
        drawFitLines(painter, pw, ph, x0, y0, Sw, Sh, dx, dy, dw, dh);

    if (!fills)
        return;
    // A folded corner says that the drawing fills its sheets.
    const int R = dx + int(dw);
    // The fold sits at the upper left in zoom mode and at the upper right in fit mode.
    const int cx = m_adjustMode ? x0 : R - 23;
    if (m_adjustMode) {
        line(painter, Qt::DashLine, kGrey, x0 + 1, y0 + 23, x0 + 23, y0 + 1);
        line(painter, Qt::SolidLine, Qt::black, x0 + 1, y0 + 23, x0 + 23, y0 + 23);
        line(painter, Qt::SolidLine, Qt::black, x0 + 23, y0 + 1, x0 + 23, y0 + 23);
    } else {
        line(painter, Qt::DashLine, kGrey, R - 23, y0 + 1, R, y0 + 23);
        line(painter, Qt::SolidLine, Qt::black, R - 23, y0 + 1, R - 23, y0 + 23);
        line(painter, Qt::SolidLine, Qt::black, R - 23, y0 + 23, R, y0 + 23);
    }
    const QPolygon corner = m_adjustMode
        ? QPolygon({ QPoint(cx + 1, y0 + 1), QPoint(cx + 22, y0 + 1), QPoint(cx + 1, y0 + 22) })
        : QPolygon({ QPoint(R - 22, y0 + 1), QPoint(R - 1, y0 + 1), QPoint(R - 1, y0 + 22) });
    // No pen, so the triangle gets no outline of its own; white first covers any cut running
    // through the corner.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(corner);
    painter.setBrush(QBrush(kHatch, Qt::BDiagPattern));
    painter.drawPolygon(corner);
}

// Dashed cuts run across the drawing, solid ones go on over the bare sheets. c sheets have c - 1
// cuts: three across are cut at pw and 2 * pw.
void PrintZoomView::drawZoomLines(QPainter &painter, int c, int r, double pw, double ph, int x0, int y0, double Sw,
    double Sh, int dx, int dy, double dw, double dh)
{
    // A single sheet has no cut inside; its edge is marked only where the drawing is larger by
    // more than a pixel.
    if (c == 1 && r == 1) {
        if (dw - pw > 1)
            line(painter, Qt::DashLine, kGrey, x0 + pw, y0 + 1, x0 + pw, dy + dh - 1);
        if (dh - ph > 1)
            line(painter, Qt::DashLine, kGrey, x0 + 1, y0 + ph, dx + dw - 1, y0 + ph);
        return;
    }
    for (int i = 1; i < c; ++i)
        line(painter, Qt::DashLine, kGrey, x0 + i * pw, y0 + 1, x0 + i * pw, dy + dh - 1);
    for (int i = 1; i < r; ++i)
        line(painter, Qt::DashLine, kGrey, x0 + 1, y0 + i * ph, dx + dw - 1, y0 + i * ph);
    if (dw < Sw)
        for (int i = 1; i < c; ++i)
            line(painter, Qt::SolidLine, kGrey, x0 + i * pw, dy + dh, x0 + i * pw, y0 + Sh - 1);
    if (dh < Sh)
        for (int i = 1; i < r; ++i)
            line(painter, Qt::SolidLine, kGrey, dx + dw, y0 + i * ph, x0 + Sw - 1, y0 + i * ph);
}

// Cuts farther from the sheets' edge than the drawing's extent are solid over the full length,
// nearer ones dashed. With pw = 90 and dw = 150 the cut at 90 is dashed and the one at 180 solid.
void PrintZoomView::drawFitLines(
    QPainter &painter, double pw, double ph, int x0, int y0, double Sw, double Sh, int dx, int dy, double dw, double dh)
{
    const int n = m_hSheet;
    const int m = m_vSheet;
    for (int i = 1; i < n; ++i)
        if (i * pw - dw > 1)
            line(painter, Qt::SolidLine, kGrey, x0 + i * pw, y0 + 1, x0 + i * pw, y0 + Sh - 1);
    for (int i = 1; i < m; ++i)
        if (i * ph - dh > 1)
            line(painter, Qt::SolidLine, kGrey, x0 + 1, y0 + i * ph, x0 + Sw - 1, y0 + i * ph);
    // The fitted drawing meets the sheets in at least one direction, so bare sheet is left over in
    // the other only. If the widths agree, the upright cuts go on below the drawing; otherwise the
    // level ones go on to its right.
    if (n > 1 || m > 1) {
        if (Sw - dw <= 1) {
            if (Sh - dh > 1 && n > 1)
                for (int i = 1; i < n; ++i)
                    line(painter, Qt::SolidLine, kGrey, x0 + i * pw, dy + dh + 1, x0 + i * pw, y0 + Sh - 1);
        } else if (m > 1) {
            for (int i = 1; i < m; ++i)
                line(painter, Qt::SolidLine, kGrey, dx + dw + 1, y0 + i * ph, x0 + Sw - 1, y0 + i * ph);
        }
    }
    // A drawing no larger than one sheet is crossed by no cut.
    if (pw < dw || ph < dh) {
        for (int i = 1; i < n; ++i)
            if (i * pw + 1 < dw)
                line(painter, Qt::DashLine, kGrey, x0 + i * pw, y0 + 1, x0 + i * pw, dy + dh - 1);
        for (int i = 1; i < m; ++i)
            if (i * ph + 1 < dh)
                line(painter, Qt::DashLine, kGrey, x0 + 1, y0 + i * ph, dx + dw - 1, y0 + i * ph);
    }
}
