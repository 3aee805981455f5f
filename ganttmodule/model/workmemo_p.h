#ifndef WORKMEMO_P_H
#define WORKMEMO_P_H

// Working time measured and walked during one pass over every task (a full reschedule,
// a layout, the late dates), remembered by its inputs: the same task is measured by the
// roll-ups, the bars and the late dates in turn, and many tasks share their dates. Only
// for passes inside which no working time, calendar or time zone changes.
#include <QHash>

#include <cstring>

class TLDocumentBase;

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

    QHash<quint64, double> workDays; // TLTaskInfo::totalWorkDays by span
    QHash<Walk, unsigned int> walks; // TLTaskInfo::backwardsDateTime

private:
    const TLDocumentBase *m_doc = nullptr;
    Memo *m_outer = nullptr;
    bool m_serving = false;
};

inline uint qHash(const Memo::Walk &w, uint seed = 0)
{
    return ::qHash(w.amountBits, seed) ^ ::qHash((quint64(w.from) << 8) | w.unit, seed);
}
} // namespace WorkingTime

#endif
