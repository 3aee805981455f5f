/*
 * Scales the picture at screen scales other than 1.0 and 2.0, then shows it through QLabel.
 */
#include "widgets/pixlabel.h"

#include "widgets/kitbridge.h"

#include "format/unitutil.h"

PixLabel::PixLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PixLabel::setPixmap(QPixmap &pixmap, int w, int h)
{
    const double s = UnitUtil::dpiScale96();
    if (s != 1.0 && s != 2.0 && !pixmap.isNull()) {
        // Fits the box without distortion: 100 x 50 into 40 x 40 gives 40 x 20.
        if (w != 0 && h != 0)
            pixmap = pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            pixmap = KitBridge::rescaled(pixmap);
    }
    QLabel::setPixmap(pixmap);
}

void PixLabel::setPixmap(QPixmap &pixmap, QSize size) { setPixmap(pixmap, size.width(), size.height()); }
