#include "backstage/printlayout.h"

#include "format/tlprintconfig.h"
#include "format/unitutil.h"

#include <QtMath>

namespace {

// Round half up for either sign, as the sheet arithmetic expects.
int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

} // namespace

double PrintSheets::sheetWidth() const { return scale > 0 ? roundHalfUp(pageWidth / scale) : 0.0; }

double PrintSheets::sheetHeight() const { return scale > 0 ? roundHalfUp(pageHeight / scale) : 0.0; }

QSizeF PrintLayout::orientedPageSize(const TLPrintConfig &config)
{
    const double w = UnitUtil::unitToPixel(config.Width, config.Unit);
    const double h = UnitUtil::unitToPixel(config.Height, config.Unit);
    const double small = qMin(w, h);
    const double large = qMax(w, h);
    return config.Portrait ? QSizeF(small, large) : QSizeF(large, small);
}

double PrintLayout::marginLeft(const TLPrintConfig &config) { return config.Left * UnitUtil::dpiScale(); }

double PrintLayout::marginTop(const TLPrintConfig &config) { return config.Top * UnitUtil::dpiScale(); }

PrintSheets PrintLayout::sheets(const TLPrintConfig &config, const QSizeF &drawing)
{
    const QSizeF extent(drawing.width() + 2 * marginLeft(config), drawing.height() + 2 * marginTop(config));
    return sheets(config.FittoSheet, config.Zoom, config.HSheet, config.VSheet, orientedPageSize(config), extent);
}

int PrintLayout::sheetsFor(double length, double sheetLength)
{
    if (sheetLength <= 0 || length <= 0)
        return 0;
    return qRound(length / sheetLength + 0.49);
}

PrintSheets PrintLayout::sheets(
    bool fitToSheets, int zoomPercent, int across, int down, const QSizeF &page, const QSizeF &extent)
{
    PrintSheets result;
    result.pageWidth = page.width();
    result.pageHeight = page.height();
    if (page.width() <= 0 || page.height() <= 0)
        return result;
    if (fitToSheets) {
        result.across = qMax(across, 0);
        result.down = qMax(down, 0);
        // An empty drawing has nothing to fit: it is printed at its own size.
        if (extent.width() <= 0 || extent.height() <= 0)
            result.scale = 1.0;
        else
            result.scale
                = qMin(result.across * page.width() / extent.width(), result.down * page.height() / extent.height());
        if (result.scale <= 0)
            result.across = result.down = 0;
        return result;
    }
    result.scale = zoomPercent * 0.01;
    if (result.scale <= 0)
        return result;
    result.across = sheetsFor(extent.width() * result.scale, page.width());
    result.down = sheetsFor(extent.height() * result.scale, page.height());
    return result;
}

QRectF PrintLayout::sheetRect(
    const PrintSheets &sheets, int index, const QSizeF &drawing, double marginLeft, double marginTop)
{
    if (index < 0 || index >= sheets.count())
        return QRectF();
    const double w = sheets.sheetWidth();
    const double h = sheets.sheetHeight();
    const int row = index / sheets.across;
    const int column = index % sheets.across;
    const double x = column * w - marginLeft - (w * sheets.across - (drawing.width() + 2 * marginLeft)) * 0.5;
    const double y = row * h - marginTop - (h * sheets.down - (drawing.height() + 2 * marginTop) + 30) * 0.5;
    return QRectF(x, y, w, h);
}

bool PrintLayout::parseZoom(const QString &text, double *percent)
{
    QString number = text;
    number.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    if (!ok || value < 1 || !qIsFinite(value))
        return false;
    if (percent)
        *percent = value;
    return true;
}
