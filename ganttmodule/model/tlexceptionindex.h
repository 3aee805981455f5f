#ifndef TLEXCEPTIONINDEX_H
#define TLEXCEPTIONINDEX_H

#include "tlganttmodule_export.h"

#include <QDate>

#include <algorithm>
#include <vector>

class TLCalendar;
class TLDocumentBase;

// The active calendar exceptions of a document by date: for any date, those covering
// it in list order, found by a binary search over the dates where that set changes.
// A long plan has a holiday every few weeks, and the working-time walks ask about
// every date they cross; a scan of the list at each question made a push of links
// cost more the longer the plan was.
//
// Built once per revision of the document's calendars: whoever changes the list, its
// order or an exception calls TLDocumentBase::calendarsChanged().
class TLGANTTMODULE_EXPORT TLExceptionIndex
{
public:
    // The index of the document's exceptions as they were at their last change. The
    // reference holds until the next call for another document or revision.
    static const TLExceptionIndex &of(const TLDocumentBase *doc);

    class Covering
    {
    public:
        Covering(const TLCalendar *const *begin, const TLCalendar *const *end)
            : m_begin(begin)
            , m_end(end)
        {
        }
        const TLCalendar *const *begin() const { return m_begin; }
        const TLCalendar *const *end() const { return m_end; }
        bool isEmpty() const { return m_begin == m_end; }

    private:
        const TLCalendar *const *m_begin;
        const TLCalendar *const *m_end;
    };

    // The active exceptions covering a date (as TLCalendar::contains), in list order.
    Covering at(const QDate &date) const;

    // Whether any exception gives its dates working periods of their own.
    bool hasOwnPeriods() const { return m_anyOwn; }

    // Each run of dates from first to last (Julian days, both included) that the same
    // exceptions cover, one at least with periods of its own, in order:
    // f(runFirst, runLast, covering). False, and nothing given, where so many exceptions
    // overlap that the index asks them one by one: the caller then asks date by date.
    template <typename F> bool forEachOwnRun(qint64 first, qint64 last, F f) const
    {
        if (m_linear)
            return false;
        auto it = std::upper_bound(
            m_own.cbegin(), m_own.cend(), first, [](qint64 d, const Segment &s) { return d < s.first; });
        if (it != m_own.cbegin() && (it - 1)->last >= first)
            --it;
        const TLCalendar *const *base = m_covering.data();
        for (; it != m_own.cend() && it->first <= last; ++it)
            f(qMax(first, it->first), qMin(last, it->last), Covering(base + it->begin, base + it->end));
        return true;
    }

    explicit TLExceptionIndex(const TLDocumentBase *doc);

private:
    // Dates first to last (Julian days, both included) covered by the same exceptions,
    // those at m_covering[begin, end).
    struct Segment
    {
        qint64 first;
        qint64 last;
        int begin;
        int end;
    };
    std::vector<Segment> m_segments;
    std::vector<const TLCalendar *> m_covering;
    // Every active exception in list order, asked one by one when so many overlap that
    // the segments would hold too many of them (only a damaged or hostile file).
    std::vector<const TLCalendar *> m_active;
    bool m_linear = false;
    // The segments of which an exception has periods of its own.
    std::vector<Segment> m_own;
    bool m_anyOwn = false;
};

#endif
