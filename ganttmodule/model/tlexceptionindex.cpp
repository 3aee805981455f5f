#include "model/tlexceptionindex.h"

#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace {
// Beyond this many entries of the segments the exceptions are asked one by one: only
// thousands of exceptions all overlapping each other come near it.
constexpr size_t maxCovering = size_t(1) << 21;
} // namespace

const TLExceptionIndex &TLExceptionIndex::of(const TLDocumentBase *doc)
{
    // A few indexes kept, by the revision they were built from: a revision is never
    // given to two documents, so a stale index is never used by mistake. An edit works
    // on a document and its undo copies in turn. Scheduling runs on the main thread only.
    struct Kept
    {
        quint64 revision = 0;
        std::unique_ptr<TLExceptionIndex> index;
        quint64 used = 0;
    };
    static std::array<Kept, 4> s_kept;
    static quint64 s_clock = 0;
    if (!doc) {
        static const TLExceptionIndex s_empty(nullptr);
        return s_empty;
    }
    const quint64 revision = doc->calendarRevision();
    Kept *oldest = &s_kept[0];
    for (Kept &kept : s_kept) {
        if (kept.index && kept.revision == revision) {
            kept.used = ++s_clock;
            return *kept.index;
        }
        if (kept.used < oldest->used)
            oldest = &kept;
    }
    oldest->index = std::make_unique<TLExceptionIndex>(doc);
    oldest->revision = revision;
    oldest->used = ++s_clock;
    return *oldest->index;
}

TLExceptionIndex::TLExceptionIndex(const TLDocumentBase *doc)
{
    if (!doc)
        return;
    // A sweep over the starts and ends of the active exceptions. Julian days compare as
    // the dates do, a missing date (below every date) included.
    struct Bound
    {
        qint64 day;
        int index;
        bool open;
    };
    std::vector<Bound> bounds;
    const QList<TLCalendar *> &calendars = doc->m_calendars;
    for (int i = 0; i < calendars.size(); ++i) {
        const TLCalendar *c = calendars.at(i);
        if (!c || !c->CdIsException)
            continue;
        m_active.push_back(c);
        m_anyOwn = m_anyOwn || !c->m_dayTimes.isEmpty();
        const qint64 first = c->CdStartDate.toJulianDay();
        const qint64 last = c->CdFinishDate.toJulianDay();
        if (first > last)
            continue;
        bounds.push_back({ first, i, true });
        bounds.push_back({ last + 1, i, false });
    }
    std::sort(bounds.begin(), bounds.end(), [](const Bound &a, const Bound &b) { return a.day < b.day; });
    std::set<int> covering;
    for (size_t b = 0; b < bounds.size();) {
        const qint64 day = bounds[b].day;
        for (; b < bounds.size() && bounds[b].day == day; ++b) {
            if (bounds[b].open)
                covering.insert(bounds[b].index);
            else
                covering.erase(bounds[b].index);
        }
        if (covering.empty() || b == bounds.size())
            continue;
        if (m_covering.size() + covering.size() > maxCovering) {
            m_linear = true;
            m_segments.clear();
            m_covering.clear();
            return;
        }
        const int begin = int(m_covering.size());
        bool own = false;
        for (int index : covering) {
            m_covering.push_back(calendars.at(index));
            own = own || !calendars.at(index)->m_dayTimes.isEmpty();
        }
        m_segments.push_back({ day, bounds[b].day - 1, begin, int(m_covering.size()) });
        if (own)
            m_own.push_back(m_segments.back());
    }
    m_active.clear();
    m_active.shrink_to_fit();
}

TLExceptionIndex::Covering TLExceptionIndex::at(const QDate &date) const
{
    if (m_linear) {
        // Rare enough that a list built for the question does: kept per thread of questions.
        static thread_local std::vector<const TLCalendar *> s_found;
        s_found.clear();
        for (const TLCalendar *c : m_active) {
            if (c->contains(date))
                s_found.push_back(c);
        }
        return Covering(s_found.data(), s_found.data() + s_found.size());
    }
    const qint64 day = date.toJulianDay();
    const auto it = std::upper_bound(
        m_segments.cbegin(), m_segments.cend(), day, [](qint64 d, const Segment &s) { return d < s.first; });
    if (it == m_segments.cbegin())
        return Covering(nullptr, nullptr);
    const Segment &s = *(it - 1);
    if (day > s.last)
        return Covering(nullptr, nullptr);
    const TLCalendar *const *base = m_covering.data();
    return Covering(base + s.begin, base + s.end);
}
