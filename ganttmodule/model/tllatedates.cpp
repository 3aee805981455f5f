#include "model/tllatedates.h"

#include "format/dataformat.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"
#include "model/workmemo_p.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr double noChain = -1.0;
// Slots for the late starts counted last: enough for the chain lengths a large plan
// shares, small enough to stay in the processor's cache.
constexpr size_t maxRecent = 1 << 14;

quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}
} // namespace

unsigned int TLLateDates::unitOf(const TLDocumentBase *doc)
{
    return unitFor(doc ? doc->getMinorUnit() : int(TLTaskInfo::Day));
}

unsigned int TLLateDates::unitFor(int minorUnit)
{
    if (minorUnit == TLTaskInfo::Day || minorUnit == TLTaskInfo::Hour || minorUnit == TLTaskInfo::Minute)
        return unsigned(minorUnit);
    return TLTaskInfo::Day;
}

TLLateDates::TLLateDates(TLDocumentBase *doc)
    : TLLateDates(doc, InParts())
{
    placeTasks(m_doc ? m_doc->taskList().size() : 0);
}

TLLateDates::TLLateDates(TLDocumentBase *doc, InParts)
    : m_doc(doc)
    , m_unit(unitOf(doc))
    , m_spans(doc, m_unit)
{
    if (!doc)
        return;
    const QList<TLTaskInfo *> &list = doc->taskList();
    m_byPlace.resize(size_t(list.size()));
    // Ids run from 1 in most plans; larger ones, and all of them once one repeats, are
    // looked up in the document's index.
    m_placeOfId.assign(2 * size_t(list.size()) + 1024, -1);
}

bool TLLateDates::placeTasks(int count)
{
    if (!m_doc)
        return true;
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    const int end = int(qMin<qint64>(list.size(), qint64(m_placed) + qMax(0, count)));
    for (int place = m_placed; place < end; ++place) {
        prefetchTaskAhead(list, place);
        const TLTaskInfo *task = list.at(place);
        if (!task)
            continue;
        m_latestFinish = qMax(m_latestFinish, task->Finish);
        if (task->ID < m_placeOfId.size()) {
            int &first = m_placeOfId[task->ID];
            m_repeatedId = m_repeatedId || first >= 0;
            if (first < 0)
                first = place;
        }
    }
    m_placed = end;
    if (m_placed < list.size())
        return false;
    if (m_repeatedId)
        m_placeOfId.clear();
    return true;
}

int TLLateDates::placeOfId(unsigned int id) const
{
    if (id < m_placeOfId.size())
        return m_placeOfId[id];
    return m_doc->getPosByID(id);
}

TLLateDates::TLLateDates(TLDocumentBase *doc, int tasks)
    : m_doc(doc)
    , m_unit(unitOf(doc))
    , m_spans(doc, m_unit)
{
    // Every task is measured once and counts back at most twice: sized up front, the
    // tables never grow on the way.
    if (doc && tasks > 0) {
        m_measures.reserve(size_t(tasks));
        m_countedBack.reserve(size_t(tasks));
    }
}

int TLLateDates::placeOf(const TLTaskInfo *task)
{
    if (m_byPlace.empty() || !task)
        return -1;
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    const int size = qMin(list.size(), int(m_byPlace.size()));
    // The task asked about last, or the one after or before it: a pass goes down or up
    // the list (from the end of the list, its start is next).
    for (const int step : { 0, 1, -1 }) {
        int at = m_lastPlace + step;
        if (at >= size)
            at = 0;
        else if (at < 0)
            at = size - 1;
        if (at >= 0 && list.at(at) == task) {
            m_lastPlace = at;
            return at;
        }
    }
    const int at = placeOfId(task->ID);
    if (at >= 0 && at < size && list.at(at) == task) {
        m_lastPlace = at;
        return at;
    }
    return -1;
}

TLLateDates::Measure &TLLateDates::entryOf(const TLTaskInfo *task, int place)
{
    Measure *measure = place >= 0 ? &m_byPlace[size_t(place)] : m_measures.find(task);
    if (!measure)
        measure = &m_measures[task];
    if (!measure->met) {
        measure->met = true;
        double duration = 0.0;
        double tail = 0.0;
        if (m_known && m_known->measured(task, duration, tail)) {
            measure->duration = duration;
            measure->tail = tail;
            measure->hasDuration = true;
            measure->hasTail = true;
        }
    }
    return *measure;
}

double TLLateDates::duration(const TLTaskInfo *task) { return duration(task, entryOf(task)); }

double TLLateDates::duration(const TLTaskInfo *task, Measure &measure)
{
    if (!measure.hasDuration) {
        measure.duration = TLTaskInfo::getDurationValue(m_doc, m_spans.secs(task->Start, task->Finish), int(m_unit));
        measure.hasDuration = true;
    }
    return measure.duration;
}

bool TLLateDates::measured(const TLTaskInfo *task, double &duration, double &tail)
{
    const int place = placeOf(task);
    const Measure *known = place >= 0 ? &m_byPlace[size_t(place)] : m_measures.find(task);
    if (!known || !known->hasDuration || !known->hasTail)
        return false;
    duration = known->duration;
    tail = known->tail;
    return true;
}

double TLLateDates::longestTail(const TLTaskInfo *task)
{
    if (!m_doc || !task)
        return 0.0;
    return longestTail(task, placeOf(task));
}

void TLLateDates::updateAll(unsigned int projectFinish)
{
    if (!m_doc)
        return;
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    // Measures handed in from an earlier pass, or a table sized for fewer tasks: in
    // list order, as each task is met.
    const bool fromTheEnd = !m_known && !m_byPlace.empty() && int(m_byPlace.size()) == list.size();
    if (fromTheEnd) {
        for (int place = list.size() - 1; place >= 0 && !m_metLoop; --place) {
            if (TLTaskInfo *task = list.at(place))
                task->updateEarlyLate(m_doc, projectFinish, *this);
        }
        if (!m_metLoop)
            return;
        // The counts back stay: they are kept by their amounts, not by task.
        std::fill(m_byPlace.begin(), m_byPlace.end(), Measure());
        m_measures = {};
        m_path.clear();
        m_lastPlace = -1;
        m_metLoop = false;
    }
    for (TLTaskInfo *task : list) {
        if (task)
            task->updateEarlyLate(m_doc, projectFinish, *this);
    }
}

bool TLLateDates::sweepsInParts() const
{
    return m_doc && !m_known && !m_byPlace.empty() && int(m_byPlace.size()) == m_doc->taskList().size();
}

int TLLateDates::updateDown(unsigned int projectFinish, int place, int count)
{
    const QList<TLTaskInfo *> &list = m_doc->taskList();
    for (; place >= 0 && count > 0 && !m_metLoop; --place, --count) {
        if (TLTaskInfo *task = list.at(place))
            task->updateEarlyLate(m_doc, projectFinish, *this);
    }
    return place;
}

double TLLateDates::longestTail(const TLTaskInfo *task, int place)
{
    // Depth-first over the successors with an explicit stack, so a long chain cannot
    // exhaust the call stack. A successor still on the path closes a cycle, which only
    // damaged data can hold; it is treated like a missing task, so the walk ends.
    const bool byPlace = !m_byPlace.empty();
    const auto push = [&](const TLTaskInfo *t, int place) {
        m_path.push_back({ t, place, 0, -1, noChain });
        entryOf(t, place).onPath = true;
    };
    if (!entryOf(task, place).hasTail)
        push(task, place);
    while (!m_path.empty()) {
        Frame &frame = m_path.back();
        const TLTaskInfo *current = frame.task;
        if (current->Depends.isEmpty()) {
            frame.best = 0.0;
            frame.next = 0;
        } else if (frame.next < current->Depends.size()) {
            const int at = placeOfId(current->Depends.at(frame.next++));
            const TLTaskInfo *successor = m_doc->getTaskInfoAt(at);
            if (!successor)
                continue;
            const int successorPlace = byPlace && at < int(m_byPlace.size()) ? at : -1;
            // Read by value: measuring the successor may add to the table.
            const Measure known = entryOf(successor, successorPlace);
            if (known.onPath) {
                m_metLoop = true;
                continue;
            }
            if (!known.hasTail) {
                push(successor, successorPlace);
                continue;
            }
            if (known.tail >= 0.0) {
                const double chain = duration(successor, entryOf(successor, successorPlace)) + known.tail;
                if (frame.best < chain) {
                    frame.best = chain;
                    frame.bestNext = successorPlace;
                }
            }
            continue;
        }
        // All successors seen: the task's chain is final.
        const double best = frame.best;
        const int donePlace = frame.place;
        Measure &measure = entryOf(current, donePlace);
        measure.tail = best;
        measure.hasTail = true;
        measure.onPath = false;
        measure.next = frame.bestNext;
        m_path.pop_back();
        if (!m_path.empty() && best >= 0.0) {
            Frame &parent = m_path.back();
            const double chain = duration(current, entryOf(current, donePlace)) + best;
            if (parent.best < chain) {
                parent.best = chain;
                parent.bestNext = donePlace;
            }
        }
    }
    return qMax(0.0, entryOf(task, place).tail);
}

unsigned int TLLateDates::countableFrom(unsigned int from) const
{
    // The last date of task time ends at 06:28:15 on 7 February 2106 (UTC): its working
    // window lies past that end, so a count from a time on it (the finish of a task held
    // there) found no clock time for it and came out a day short, and the chain before
    // the held tasks showed slack it does not have. When that date and the days off before
    // it hold no working time, the count starts where the last working day ends instead,
    // which holds the same working time after it: none.
    constexpr qint64 lastSecond = std::numeric_limits<unsigned int>::max();
    const QDate last = TLLocalDays::dateOf(lastSecond);
    const qint64 lastMidnight = TLLocalDays::at(last, 0);
    if (!m_doc || qint64(from) < lastMidnight || !TLTaskInfo::isHaveWorkDay(m_doc))
        return from;
    const TLWorkdayIndex &index = TLWorkdayIndex::of(m_doc);
    QDate day = last;
    for (int i = 0; i < 7 && index.workday(day) == 0; ++i)
        day = day.addDays(-1);
    // A working day that is the last date or the one before it ends on the last date.
    if (index.workday(day) == 0 || day.daysTo(last) < 2)
        return from;
    return unsigned(TLLocalDays::at(day.addDays(1), 0));
}

unsigned int TLLateDates::countBack(unsigned int from, double amount)
{
    const Count key { from, bitsOf(amount) };
    if (const unsigned int *known = m_countedBack.find(key))
        return *known;
    const unsigned int t = countOnce(from, amount);
    m_countedBack[key] = t;
    return t;
}

unsigned int TLLateDates::countOnce(unsigned int from, double amount)
{
    from = countableFrom(from);
    // On a long chain most tasks count back further than task time reaches; each such
    // walk ends at the floor only after all its passes, so the first one is walked and
    // the rest take where it ended.
    Floor *floor = beyondFloor(from, amount) ? &m_floors[from] : nullptr;
    if (floor && floor->counted)
        return floor->endsAt;
    // This pass keeps its own counts: the memo of walks would only grow by one for each.
    WorkingTime::Memo *memo = WorkingTime::Memo::of(m_doc);
    if (memo)
        ++memo->unkeptWalks;
    const auto keepAgain = qScopeGuard([memo] {
        if (memo)
            --memo->unkeptWalks;
    });
    const unsigned int t = TLTaskInfo::backwardsDateTime(m_doc, from, -amount, m_unit);
    if (floor) {
        floor->counted = true;
        floor->endsAt = t;
    }
    return t;
}

unsigned int TLLateDates::lateStartAt(int place, unsigned int from, double amount)
{
    // Only the task's own late start is kept with it: its duration and chain as this
    // pass measured them, counted back from where every late start of the pass is.
    Measure &measure = m_byPlace[size_t(place)];
    if (!measure.hasDuration || !measure.hasTail || from != m_chainFrom
        || bitsOf(amount) != bitsOf(measure.duration + qMax(0.0, measure.tail)))
        return countBack(from, amount);
    if (!measure.counted) {
        if (m_recent.empty()) {
            size_t count = 64;
            while (count < maxRecent && count < 2 * m_byPlace.size())
                count *= 2;
            m_recent.resize(count);
        }
        const quint64 bits = bitsOf(amount);
        const quint64 spread = bits * 0x9E3779B97F4A7C15ull;
        Recent &recent = m_recent[size_t(spread >> 40) & (m_recent.size() - 1)];
        if (recent.amount != bits || recent.from != from) {
            recent.amount = bits;
            recent.from = from;
            recent.at = countOnce(from, amount);
        }
        measure.lateStart = recent.at;
        measure.counted = true;
    }
    return measure.lateStart;
}

void TLLateDates::countChain(const TLTaskInfo *task, unsigned int from, double duration, double tail,
    unsigned int &lateStart, unsigned int &lateFinish)
{
    const int place = placeOf(task);
    if (!m_chainFromSet) {
        m_chainFrom = from;
        m_chainFromSet = true;
    }
    if (place < 0) {
        lateStart = countBack(from, duration + tail);
        lateFinish = countBack(from, tail);
        return;
    }
    lateStart = lateStartAt(place, from, duration + tail);
    const int next = m_byPlace[size_t(place)].next;
    lateFinish = next >= 0 ? lateStartAt(next, from, tail) : countBack(from, tail);
}

bool TLLateDates::beyondFloor(unsigned int from, double amount)
{
    if (!m_doc || TLWorkdayIndex::s_literalWalks)
        return false;
    auto it = m_floors.find(from);
    if (it == m_floors.end()) {
        // Measured up to the day before the last date of task time at most: a span that
        // ends on the last date measures as no working time at all, and every count back
        // from there then took where the first one ended, whatever its amount. The days
        // left out lie within the week to spare below.
        constexpr qint64 lastSecond = std::numeric_limits<unsigned int>::max();
        const qint64 dayBefore = TLLocalDays::at(TLLocalDays::dateOf(lastSecond).addDays(-1), 0);
        const unsigned int to = unsigned(qBound<qint64>(0, dayBefore, qint64(from)));
        Floor floor;
        floor.reach = TLTaskInfo::getDurationValue(m_doc, TLTaskInfo::durationSecs(m_doc, 0, to, m_unit), int(m_unit));
        it = m_floors.insert(from, floor);
    }
    // A working week to spare: the walk's own measure of the same span differs from
    // this one by parts of a day at its ends.
    double week = 7.0;
    if (m_unit != TLTaskInfo::Day)
        week = 7.0 * double(TLTaskInfo::dayWorkSecs(m_doc)) / (m_unit == TLTaskInfo::Hour ? 3600.0 : 60.0);
    return amount > it.value().reach + week;
}

double TLLateDates::slack(unsigned int from, unsigned int to)
{
    if (!m_doc || from >= to)
        return 0.0;
    const double value = TLTaskInfo::getDurationValue(m_doc, m_spans.secs(from, to), int(m_unit));
    const quint64 key = bitsOf(value);
    auto it = m_shown.constFind(key);
    if (it != m_shown.constEnd())
        return it.value();
    const double shown = TLDocumentBase::roundedAsShown(value, m_unit);
    m_shown.insert(key, shown);
    return shown;
}

bool TLLateDates::critical(unsigned int finish, unsigned int lateFinish)
{
    if (m_unit == TLTaskInfo::Day)
        return slack(finish, lateFinish) == 0.0;
    if (!m_doc || finish >= lateFinish)
        return true;
    if (!m_daySpans)
        m_daySpans.emplace(m_doc, TLTaskInfo::Day);
    const double days = TLTaskInfo::getDurationValue(m_doc, m_daySpans->secs(finish, lateFinish), TLTaskInfo::Day);
    return TLDocumentBase::roundedAsShown(days, TLTaskInfo::Day) == 0.0;
}

QString TLLateDates::slackText(double value)
{
    const quint64 key = bitsOf(value);
    auto it = m_texts.constFind(key);
    if (it != m_texts.constEnd())
        return it.value();
    const QString text = DataFormat::formatNumber(value, 3, 2, 1) + QLatin1Char(' ')
        + TLDocumentBase::getNameByMinorUnit(m_unit, false);
    m_texts.insert(key, text);
    return text;
}

unsigned int TLLateDates::projectFinish(const TLDocumentBase *doc)
{
    unsigned int finish = 0;
    for (const TLTaskInfo *task : doc->taskList()) {
        if (task)
            finish = qMax(finish, task->Finish);
    }
    return finish;
}
