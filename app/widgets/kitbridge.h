#pragma once
// What the widget kit needs of the ribbon kit, behind small functions: the
// ribbon kit's dark flag, the screen a popup may use and the picture-set rule.

#include <QPixmap>
#include <QRect>
#include <QString>

class QWidget;

class KitBridge
{
public:
    // The ribbon's dark colour scheme is active (its dark colours paint). The
    // ribbon kit owns the flag (Ribbon::OfficeStyle::s_isOffice2013Dark); it is
    // read at every paint, so a theme switch shows at the next repaint.
    static bool isOffice2013Dark();

    // The screen area a popup of this widget may use: the ribbon kit's look-up
    // (the available geometry of the widget's own screen, or of the primary
    // screen when it has none yet).
    static QRect screenGeometry(const QWidget *widget);
    // Tests place popups against a screen of their own; a null rectangle restores
    // the real screens.
    static void setScreenGeometryOverride(const QRect &rect);

    // A picture of the program by the picture-set rule: "image32" within 0.1 of
    // scale 1, "image" otherwise, e.g. picture("dock", "top.png").
    static QString picturePath(const QString &area, const QString &name);
    static QPixmap picture(const QString &area, const QString &name);
    // A small arrow picture ("top.png" or "down.png" of an area), or a plain drawn
    // triangle of the given side when the picture set lacks it.
    static QPixmap arrowPicture(const QString &area, bool up, int side);
    // A picture rescaled to half its size times the scale, unless the scale is 1 or 2.
    static QPixmap rescaled(const QPixmap &pixmap);
};
