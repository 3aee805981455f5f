/*
 * Checks a typed duration and explains a refusal. parse cleans the text, reads the number and
 * compares it with limit; message words the status and quotes limit again, so both need the same
 * document and unit.
 */
#include "model/durationtext.h"

#include "format/dataformat.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

double DurationText::limit(TLDocumentBase *doc, unsigned int unit)
{
    // A working day of 8:30 to 17:00 is 8.5 hours: the limits follow it to the minute.
    const double hours = doc ? double(TLTaskInfo::dayWorkSecs(doc)) / 3600.0 : 8.0;
    switch (unit) {
    case TLTaskInfo::Year:
        return 50;
    case TLTaskInfo::Quarter:
        return 266;
    case TLTaskInfo::Month:
        return 800;
    case TLTaskInfo::Week:
        return 3428;
    case TLTaskInfo::Day:
        return 17144;
    case TLTaskInfo::Hour:
        // With a day of 8.5 hours this is 145,724; without a document, 8 hours are assumed. The
        // minute figure is 17144 * 60 per hour.
        return 17144 * hours;
    case TLTaskInfo::Minute:
        return 1028640 * hours;
    default:
        return 17144;
    }
}

DurationText::Status DurationText::parse(
    TLDocumentBase *doc, unsigned int unit, const QString &text, const QString &suffix, double *value)
{
    QString number = text.trimmed();
    const QString unitName = suffix.trimmed();
    // "1,500 days" with the suffix "days" becomes 1500. Commas are dropped wherever they stand, so
    // "1,5" reads as 15.
    if (!unitName.isEmpty() && number.endsWith(unitName))
        number.chop(unitName.size());
    number = number.trimmed();
    number.remove(QLatin1Char(','));
    bool ok = false;
    // The C locale fixes the point as decimal sign, whatever the user's settings.
    const double v = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(v))
        return NotANumber;
    if (v < 0)
        return Negative;
    // The limit itself is still accepted.
    if (v > limit(doc, unit))
        return TooLarge;
    if (value)
        *value = v;
    return Ok;
}

QString DurationText::message(TLDocumentBase *doc, unsigned int unit, Status status, const QString &text)
{
    switch (status) {
    case NotANumber:
        return QCoreApplication::translate("DurationText", "\"%1\" is not a duration. Type a number, such as 3.")
            .arg(text.trimmed());
    case Negative:
        return QCoreApplication::translate("DurationText", "A duration cannot be negative.");
    case TooLarge:
        return QCoreApplication::translate("DurationText", "A duration can be at most %1 %2.")
            .arg(DataFormat::formatNumber(limit(doc, unit), 3, 2, 1), TLDocumentBase::getNameByMinorUnit(unit, false));
    default:
        return QString();
    }
}
