#pragma once
// How the shown view is spread over paper: the oriented page size of a print setup, the
// scale and the grid of sheets that the zoom or the fit-to counts give, and where each
// sheet lies in the drawing. Pure arithmetic, shared by the print job, the preview, the
// picture export and the setup dialog's sketch, so that all of them count alike.

#include <QRectF>
#include <QSizeF>
#include <QString>

class TLPrintConfig;

struct PrintSheets
{
    int across = 0;
    int down = 0;
    double pageWidth = 0.0; // oriented page, pixels at 96 dpi
    double pageHeight = 0.0;
    double scale = 0.0; // drawing pixels to page pixels

    int count() const { return across > 0 && down > 0 ? across * down : 0; }
    // One sheet in drawing pixels.
    double sheetWidth() const;
    double sheetHeight() const;
};

class PrintLayout
{
public:
    // The setup's paper in pixels (fixed 96 dpi), the smaller side across for portrait.
    static QSizeF orientedPageSize(const TLPrintConfig &config);
    // Margins in drawing pixels: the left one on both sides, the top one above and below.
    static double marginLeft(const TLPrintConfig &config);
    static double marginTop(const TLPrintConfig &config);

    // Scale and sheet counts for a drawing of `drawing` pixels (margins not included).
    static PrintSheets sheets(const TLPrintConfig &config, const QSizeF &drawing);
    // The same from plain numbers: `extent` is the drawing plus its margins.
    static PrintSheets sheets(
        bool fitToSheets, int zoomPercent, int across, int down, const QSizeF &page, const QSizeF &extent);
    // A zoomed length of `sheets` sheet lengths takes qRound(sheets + 0.49) sheets: an
    // overflow below a hundredth of a sheet stays on the sheets before.
    static int sheetsFor(double length, double sheetLength);

    // The rectangle of sheet `index` (left to right, then top to bottom) in drawing
    // coordinates whose origin is the drawing's top-left corner, margins outside it:
    // the drawing is centred across the sheets; down them the sheets start 15 pixels
    // higher than centring would put them.
    static QRectF sheetRect(
        const PrintSheets &sheets, int index, const QSizeF &drawing, double marginLeft, double marginTop);

    // A zoom typed as "80", "80 %" or "80%": true with the percent when it is a number of
    // at least 1 (a zoom of 0 would print nothing).
    static bool parseZoom(const QString &text, double *percent);
};
