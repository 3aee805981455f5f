#include "backstage/printpapers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrintPapers {

QList<QPageSize> supportedSizes(const QPrinter *printer)
{
    QList<QPageSize> sizes;
    if (printer)
        sizes = QPrinterInfo(*printer).supportedPageSizes();
    if (sizes.isEmpty())
        sizes = { QPageSize(QPageSize::A3), QPageSize(QPageSize::A4), QPageSize(QPageSize::A5),
            QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal) };
    return sizes;
}

QString name(const QPageSize &size)
{
    const QString full = size.name();
    const int slash = full.indexOf(QLatin1String(" / "));
    return slash > 0 ? full.left(slash) : full;
}

QString sizeText(const QPageSize &size)
{
    QString unit;
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        unit = QStringLiteral(" mm");
        break;
    case QPageSize::Inch:
        unit = QStringLiteral(" in");
        break;
    case QPageSize::Point:
        unit = QStringLiteral(" pt");
        break;
    default:
        return QString();
    }
    const QSizeF s = size.definitionSize();
    return QStringLiteral("%1%2%3%4").arg(s.width()).arg(unit + QStringLiteral(" x ")).arg(s.height()).arg(unit);
}

unsigned unitCode(const QPageSize &size)
{
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        return 1;
    case QPageSize::Inch:
        return 5;
    case QPageSize::Point:
        return 10;
    default:
        return 0;
    }
}

} // namespace PrintPapers
