#ifndef TLWORKSPANS_H
#define TLWORKSPANS_H

#include "tlganttmodule_export.h"

#include <QHash>
#include <QVector>

class TLDocumentBase;

// The working seconds of spans of task time, as TLTaskInfo::durationSecs counts them in
// one unit, remembered by the span's place in the week. Where no calendar exception
// covers a date near the span and the clocks keep 24 hours on every one of them, the
// same span whole weeks earlier or later holds the same working time; the tasks of a
// plan repeat a few such shapes, so a pass over every task measures each shape once.
// Valid only while the working time, the calendars and the time zone stay as they are.
class TLGANTTMODULE_EXPORT TLWorkSpans
{
public:
    TLWorkSpans(TLDocumentBase *doc, unsigned int unit);

    unsigned int secs(unsigned int start, unsigned int finish);

private:
    // False when the span has no shape to share: then it is measured on its own.
    bool shapeOf(unsigned int start, unsigned int finish, quint64 &key) const;
    bool coveredByException(qint64 firstDay, qint64 lastDay) const;

    TLDocumentBase *m_doc;
    unsigned int m_unit;
    // The dates the calendar exceptions cover, as sorted runs of Julian days that
    // neither overlap nor touch.
    struct Run
    {
        qint64 first;
        qint64 last;
    };
    QVector<Run> m_exceptions;
    QHash<quint64, unsigned int> m_known;
};

#endif
