#pragma once
// The value texts every report and resource view writes: dates, grouped numbers, money and
// the short unit names.
#include <QString>

class TLDocument;

namespace ReportText {

// A task time as the date and clock time the user reads: a finish one second before its end.
QString dateText(TLDocument *doc, unsigned int taskTime, bool isStart);
// Fixed-point with `decimals` decimals, grouped by three when `group` is 3, trailing zeros and
// a bare point dropped.
QString number(double value, int group, int decimals);
// The default currency's sign, then the number grouped with 2 decimals.
QString currencySign();
QString money(double value);
// The short name of the hour unit ("h").
QString hourUnit();

} // namespace ReportText
