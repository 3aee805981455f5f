#ifndef GANTTPDFEXPORT_P_H
#define GANTTPDFEXPORT_P_H

// Small cairo helpers shared by the drawing steps of the PDF page.
#include <QByteArray>
#include <QColor>
#include <QString>

#include <cairo.h>

namespace PdfDraw {

// Room kept free on each side of a table cell's text, so it never touches a rule.
constexpr double kCellPad = 2.0;

inline void setColor(cairo_t *cr, const QColor &color)
{
    cairo_set_source_rgb(cr, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0);
}

inline void setRgb(cairo_t *cr, int r, int g, int b) { cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0); }

inline double textWidth(cairo_t *cr, const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.toUtf8().constData(), &extents);
    return extents.width;
}

inline double fontHeight(cairo_t *cr)
{
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return extents.height;
}

inline void showText(cairo_t *cr, double x, double y, const QString &text)
{
    if (text.isEmpty())
        return;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.toUtf8().constData());
}

inline void line(cairo_t *cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

} // namespace PdfDraw

#endif
