#ifndef DURATIONTEXT_H
#define DURATIONTEXT_H

// A duration as a user types it, read by one rule wherever it is typed (the grid's cell and
// the side panel): a plain number in the task's unit, at most what the schedule can count.
#include "tlganttmodule_export.h"

#include <QString>

class TLDocumentBase;

class TLGANTTMODULE_EXPORT DurationText
{
public:
    enum Status
    {
        Ok,
        NotANumber,
        Negative,
        TooLarge
    };

    // The largest duration of this unit a task can take: about 47 years of working time,
    // counted in working hours of the document's day for hours and minutes.
    static double limit(TLDocumentBase *doc, unsigned int unit);
    // Reads `text`, which may end in the unit name `suffix` and group its digits with commas;
    // `value` is set only when the status is Ok.
    static Status parse(
        TLDocumentBase *doc, unsigned int unit, const QString &text, const QString &suffix, double *value);
    // The user's explanation of a refused text; empty for Ok.
    static QString message(TLDocumentBase *doc, unsigned int unit, Status status, const QString &text);
};

#endif
