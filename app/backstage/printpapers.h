#pragma once
// The paper sizes the Print page and the setup dialog offer: those the printer reports,
// or A3, A4, A5, Letter and Legal when it reports none (no printer installed).
#include <QList>
#include <QPageSize>
#include <QString>

class QPrinter;

namespace PrintPapers {

QList<QPageSize> supportedSizes(const QPrinter *printer);
// The short name the page shows: "Letter" for Qt's "Letter / ANSI A".
QString name(const QPageSize &size);
// "210 mm x 297 mm", "8.5 in x 11 in"; empty for a size defined in another unit.
QString sizeText(const QPageSize &size);
// The setup's unit code for the size's definition unit: 1 mm, 5 in, 10 pt; 0 for another.
unsigned unitCode(const QPageSize &size);

} // namespace PrintPapers
