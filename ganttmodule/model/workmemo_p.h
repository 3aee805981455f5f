#ifndef WORKMEMO_P_H
#define WORKMEMO_P_H

// Working time measured and walked during one pass over every task (a full reschedule,
// a layout, the late dates), remembered by its inputs: the same task is measured by the
// roll-ups, the bars and the late dates in turn, and many tasks share their dates. Only
// for passes inside which no working time, calendar or time zone changes.
#include "model/tlopentable.h"

#include <QHash>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

class TLDocumentBase;
class TLWorkdayIndex;

namespace WorkingTime {
class Memo
{
public:
    // The first memo alive for a document serves it; one made inside it changes nothing.
    explicit Memo(const TLDocumentBase *doc);
    ~Memo();
    Memo(const Memo &) = delete;
    Memo &operator=(const Memo &) = delete;

    // The memo serving doc, or null outside every pass.
    static Memo *of(const TLDocumentBase *doc);

    struct Walk
    {
        unsigned int from;
        unsigned int unit;
        quint64 amountBits;
        bool operator==(const Walk &o) const { return from == o.from && unit == o.unit && amountBits == o.amountBits; }
    };
    static Walk walk(unsigned int from, double amount, unsigned int unit)
    {
        Walk w { from, unit, 0 };
        std::memcpy(&w.amountBits, &amount, sizeof amount);
        return w;
    }
    static quint64 span(unsigned int start, unsigned int finish) { return (quint64(start) << 32) | finish; }
    static quint64 bitsOf(quint64 key) { return key; }
    static quint64 bitsOf(const Walk &w)
    {
        return w.amountBits ^ (((quint64(w.from) << 8) | w.unit) * 0x9E3779B97F4A7C15ull);
    }

    // A pass over every task remembers tens of thousands of values: kept in one open
    // table each, not a node per value.
    struct Bits
    {
        quint64 operator()(quint64 key) const { return bitsOf(key); }
        quint64 operator()(const Walk &w) const { return bitsOf(w); }
    };
    template <typename Key, typename Value> using Table = TLOpenTable<Key, Value, Bits>;

    Table<quint64, double> workDays; // TLTaskInfo::totalWorkDays by span
    // Above 0 while spans are measured that no one will ask for again (the trials of a
    // count's exact end): they are not kept, or the table would grow by several spans a
    // count, and a pass over a long plan would slow with the table's size.
    int unkeptSpans = 0;
    Table<Walk, unsigned int> walks; // TLTaskInfo::backwardsDateTime
    // Above 0 while walks are counted that whoever asks keeps itself (the late dates,
    // a count or two for every task): neither looked up nor kept here.
    int unkeptWalks = 0;

    // The slots of a date no calendar exception covers, by minute of the day: the walks
    // ask for the slot around each clock time they step to, and outside exceptions
    // every date has the same ones. Which date was asked last, and whether it is such
    // a date, is kept beside them, since a walk asks about one date many times running.
    struct PlainSlots
    {
        std::vector<int> start; // WorkingTime::slotStart
        std::vector<int> end; // WorkingTime::slotEnd
        std::vector<char> work; // WorkingTime::isWorkAt
        qint64 lastDay = std::numeric_limits<qint64>::min();
        bool lastPlain = false;
    };
    PlainSlots plainSlots;

    // The working days of the pass's calendars, taken once: shared, not copied, since a
    // pass may be a single push of links in a plan with hundreds of exceptions.
    std::shared_ptr<const TLWorkdayIndex> workdayIndex;

private:
    const TLDocumentBase *m_doc = nullptr;
    Memo *m_outer = nullptr;
    bool m_serving = false;
};

} // namespace WorkingTime

#endif
