/*
 * Gives widgets the ribbon kit's dark flag and screen look-up, and chooses, loads and scales
 * pictures by the display scale.
 */
#include "widgets/kitbridge.h"

#include "format/unitutil.h"
#include "ribbonkit/actionmenu.h"
#include "ribbonkit/officestyle.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {
// Shared by every caller; null means the real screen is asked.
QRect s_screenOverride;
} // namespace

bool KitBridge::isOffice2013Dark() { return Ribbon::OfficeStyle::s_isOffice2013Dark; }

QRect KitBridge::screenGeometry(const QWidget *widget)
{
    if (!s_screenOverride.isNull())
        return s_screenOverride;
    return Ribbon::ActionMenu::screenGeometry(const_cast<QWidget *>(widget));
}

void KitBridge::setScreenGeometryOverride(const QRect &rect) { s_screenOverride = rect; }

// At scale 1, "dock" and "top.png" give ":/dock/image32/dock/top.png"; at 1.25 the set is "image".
// The three-argument arg() fills all places in one pass, so a percent sign in a name is left
// alone.
QString KitBridge::picturePath(const QString &area, const QString &name)
{
    const bool large = std::abs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%1/%3").arg(area, large ? QStringLiteral("image32") : QStringLiteral("image"), name);
}

QPixmap KitBridge::picture(const QString &area, const QString &name) { return QPixmap(picturePath(area, name)); }

QPixmap KitBridge::arrowPicture(const QString &area, bool up, int side)
{
    QPixmap arrow = picture(area, up ? QStringLiteral("top.png") : QStringLiteral("down.png"));
    if (!arrow.isNull())
        return arrow;
    arrow = QPixmap(side, side);
    // A new pixmap's contents are undefined until filled.
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 96, 96));
    const double mid = side / 2.0;
    const double tipY = up ? side * 0.3 : side * 0.7;
    const double baseY = up ? side * 0.7 : side * 0.3;
    // For an up arrow of side 10 the tip is at (5, 3) and the base runs from 2 to 8 at y = 7; down
    // swaps the two heights.
    const QPointF triangle[] = { QPointF(mid, tipY), QPointF(side * 0.2, baseY), QPointF(side * 0.8, baseY) };
    painter.drawPolygon(triangle, 3);
    return arrow;
}

QPixmap KitBridge::rescaled(const QPixmap &pixmap)
{
    const double s = UnitUtil::dpiScale96();
    if (pixmap.isNull() || s == 1.0 || s == 2.0)
        return pixmap;
    // The halving is done in whole pixels first: at scale 1.5 a width of 32 or 33 becomes 16 * 1.5
    // = 24.
    return pixmap.scaled(
        int(pixmap.width() / 2 * s), int(pixmap.height() / 2 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
