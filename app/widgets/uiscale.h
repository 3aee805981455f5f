#pragma once
// Interface sizes are designed at 96 dpi and scaled here; pictures come in two
// sets, "image32" for an interface scale near 1 and "image" (twice the pixels)
// otherwise.

#include <QPixmap>
#include <QString>

class UiScale
{
public:
    static double factor();
    // A design size in pixels, scaled and truncated.
    static int px(double designPixels);
    static bool smallPictures();
    // The name of the picture set in use: "image32" or "image".
    static QString pictureSet();
    // The path with every "%1" replaced by the picture set, e.g.
    // ":/button/%1/button/close.png".
    static QString picture(const QString &pattern);
    // The picture scaled into size x size, aspect ratio kept, smoothly.
    static QPixmap scaledPicture(const QString &path, int size);
    // The picture at half its pixel size times the scale, as a double-size set
    // picture must be shown; unchanged at scale 1 and 2.
    static QPixmap adjustedPicture(const QString &path);
    // The picture at designSize times the scale; unchanged at scale 1 and 2, where
    // the two sets already fit.
    static QPixmap atScale(const QPixmap &picture, const QSize &designSize);
};
