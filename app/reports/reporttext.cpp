/*
 * Fixes in one place how values are written: dates in the default format with hours and minutes
 * added, and money as the default currency sign followed by a number grouped by three with two
 * decimals.
 */
#include "reports/reporttext.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tltaskinfo.h"

namespace ReportText {

QString dateText(TLDocument *doc, unsigned int taskTime, bool isStart)
{
    return DataFormat::toLocalDateString(
        TLTaskInfo::showDateTime(doc, taskTime, isStart), DataFormat::deftDateFormat() + QStringLiteral(" hh:mm"));
}

QString number(double value, int group, int decimals) { return DataFormat::formatNumber(value, group, decimals, 1); }

QString currencySign() { return DataFormat::deftCurrencySign(); }

QString money(double value) { return currencySign() + number(value, 3, 2); }

QString hourUnit() { return TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false); }

} // namespace ReportText
