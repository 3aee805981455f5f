/*
 * Default behaviour of FormatHost: two static colours shared between hosts, swatch lookup, and
 * picture paths chosen by display scale.
 */
#include "format/formathost.h"

#include "ribbonkit/ribbongalleryitem.h"

#include "format/unitutil.h"

#include <QWidget>

#include <cmath>

QColor FormatHost::s_fillColor = QColor(255, 255, 255);
QColor FormatHost::s_fontColor = QColor(255, 255, 255);

QColor FormatHost::galleryItemColor(Ribbon::RibbonGalleryItem *item) const
{
    if (!item)
        return QColor();
    const QVariant value = item->data(Qt::UserRole);
    return value.userType() == QMetaType::QColor ? value.value<QColor>() : QColor();
}

// A cross-cast on the widget's dynamic type; null in gives null out.
FormatHost *FormatHost::of(QWidget *widget) { return dynamic_cast<FormatHost *>(widget); }

QString FormatHost::picturePath(const QString &area, const QString &rest)
{
    // Scale 1.05 is off by 0.05 and takes image32; 1.25 takes image.
    const bool large = std::abs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%3").arg(area, large ? QStringLiteral("image32") : QStringLiteral("image"), rest);
}
