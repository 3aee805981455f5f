#pragma once
// Small helpers the widget tests share beside ViewDriver: solid pictures, pixel
// probes and events without data.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace WidgetTest {

inline QPixmap solidPixmap(int w, int h, const QColor &colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

inline QImage grabImage(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

inline bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QColor pixel(const QImage &image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

inline int countColour(const QImage &image, const QColor &colour, int tolerance = 0)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(pixel(image, x, y), colour, tolerance))
                ++n;
    return n;
}

// Enter, Leave and other events without data.
inline void sendSimple(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace WidgetTest
