#ifndef WORKMEMO_P_H
#define WORKMEMO_P_H

// Working time measured and walked during one pass over every task (a full reschedule,
// a layout, the late dates), remembered by its inputs: the same task is measured by the
// roll-ups, the bars and the late dates in turn, and many tasks share their dates. Only
// for passes inside which no working time, calendar or time zone changes.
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
    template <typename Key, typename Value> class Table
    {
    public:
        const Value *find(const Key &key) const
        {
            if (m_entries.empty())
                return nullptr;
            for (size_t i = slotOf(key);; i = (i + 1) & (m_entries.size() - 1)) {
                const Entry &e = m_entries[i];
                if (!e.used)
                    return nullptr;
                if (e.key == key)
                    return &e.value;
            }
        }
        void insert(const Key &key, const Value &value)
        {
            if ((m_size + 1) * 4 > m_entries.size() * 3)
                grow();
            for (size_t i = slotOf(key);; i = (i + 1) & (m_entries.size() - 1)) {
                Entry &e = m_entries[i];
                if (!e.used) {
                    e = Entry { key, value, true };
                    ++m_size;
                    return;
                }
                if (e.key == key) {
                    e.value = value;
                    return;
                }
            }
        }
        size_t size() const { return m_size; }
        // Room for n values before the table grows.
        void reserve(size_t n)
        {
            size_t entries = 1024;
            while (entries * 3 < n * 4)
                entries *= 2;
            if (entries > m_entries.size())
                rehash(entries);
        }

    private:
        struct Entry
        {
            Key key {};
            Value value {};
            bool used = false;
        };
        size_t slotOf(const Key &key) const
        {
            quint64 x = bitsOf(key);
            x = (x ^ (x >> 33)) * 0xFF51AFD7ED558CCDull;
            x = (x ^ (x >> 33)) * 0xC4CEB9FE1A85EC53ull;
            return size_t(x ^ (x >> 33)) & (m_entries.size() - 1);
        }
        void grow() { rehash(m_entries.empty() ? 1024 : m_entries.size() * 2); }
        void rehash(size_t entries)
        {
            std::vector<Entry> old;
            old.swap(m_entries);
            m_entries.resize(entries);
            m_size = 0;
            for (const Entry &e : old) {
                if (e.used)
                    insert(e.key, e.value);
            }
        }
        std::vector<Entry> m_entries;
        size_t m_size = 0;
    };

    Table<quint64, double> workDays; // TLTaskInfo::totalWorkDays by span
    Table<Walk, unsigned int> walks; // TLTaskInfo::backwardsDateTime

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
