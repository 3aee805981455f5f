/*
 * Derives interface sizes and pictures from one scale, which is asked for again at each call and
 * not stored here. px() scales lengths, picture() fills in the set, and the pixmap functions
 * resize.
 */
#include "widgets/uiscale.h"

#include "format/unitutil.h"
#include "widgets/stylesheets.h"

#include <cmath>

double UiScale::factor() { return UnitUtil::dpiScale96(); }

int UiScale::px(double designPixels) { return int(designPixels * factor()); }

// Factors from about 0.9 to 1.1 count as 1.
bool UiScale::smallPictures() { return std::abs(factor() - 1.0) <= 0.1; }

QString UiScale::pictureSet() { return smallPictures() ? QStringLiteral("image32") : QStringLiteral("image"); }

QString UiScale::picture(const QString &pattern)
{
    // Every picture path is built here, so the pictures are registered before use.
    StyleSheets::initResources();
    QString path = pattern;
    return path.replace(QLatin1String("%1"), pictureSet());
}

QPixmap UiScale::scaledPicture(const QString &path, int size)
{
    // The path may not have come through picture(), so the resources are registered here too.
    StyleSheets::initResources();
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap UiScale::adjustedPicture(const QString &path)
{
    StyleSheets::initResources();
    QPixmap pixmap(path);
    const double scale = factor();
    if (pixmap.isNull() || scale == 1.0 || scale == 2.0)
        return pixmap;
    // Both steps round to whole pixels: a side of 33 at scale 1.5 becomes 17, then 26.
    return pixmap.scaled(pixmap.size() / 2 * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap UiScale::atScale(const QPixmap &picture, const QSize &designSize)
{
    const double scale = factor();
    if (picture.isNull() || scale == 1.0 || scale == 2.0)
        return picture;
    return picture.scaled(designSize * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
