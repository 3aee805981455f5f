#include "model/tllatedates.h"

#include "format/dataformat.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <QVector>

#include <cstring>

namespace {
constexpr double noChain = -1.0;

quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}
} // namespace

unsigned int TLLateDates::unitOf(const TLDocumentBase *doc)
{
    const int minor = doc ? doc->getMinorUnit() : int(TLTaskInfo::Day);
    if (minor == TLTaskInfo::Day || minor == TLTaskInfo::Hour || minor == TLTaskInfo::Minute)
        return unsigned(minor);
    return TLTaskInfo::Day;
}

TLLateDates::TLLateDates(TLDocumentBase *doc)
    // Every task is measured once and counts back at most twice: sized up front, the
    // tables never grow on the way.
    : TLLateDates(doc, doc ? doc->taskCount() : 0)
{
}

TLLateDates::TLLateDates(TLDocumentBase *doc, int tasks)
    : m_doc(doc)
    , m_unit(unitOf(doc))
    , m_spans(doc, m_unit)
{
    if (doc && tasks > 0) {
        m_measures.reserve(size_t(tasks));
        m_countedBack.reserve(size_t(tasks));
    }
}

double TLLateDates::duration(const TLTaskInfo *task)
{
    Measure &known = entryOf(task);
    if (!known.hasDuration) {
        known.duration = TLTaskInfo::getDurationValue(m_doc, m_spans.secs(task->Start, task->Finish), int(m_unit));
        known.hasDuration = true;
    }
    return known.duration;
}

TLLateDates::Measure &TLLateDates::entryOf(const TLTaskInfo *task)
{
    if (Measure *known = m_measures.find(task))
        return *known;
    Measure &measure = m_measures[task];
    double duration = 0.0;
    double tail = 0.0;
    if (m_known && m_known->measured(task, duration, tail)) {
        measure.duration = duration;
        measure.tail = tail;
        measure.hasDuration = true;
        measure.hasTail = true;
    }
    return measure;
}

bool TLLateDates::measured(const TLTaskInfo *task, double &duration, double &tail)
{
    const Measure *known = m_measures.find(task);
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
    // Depth-first over the successors with an explicit stack, so a long chain cannot
    // exhaust the call stack. A successor still on the path closes a cycle, which only
    // damaged data can hold; it is treated like a missing task, so the walk ends.
    struct Frame
    {
        const TLTaskInfo *task;
        int next;
        double best;
    };
    QVector<Frame> stack;
    const auto push = [&](const TLTaskInfo *t) {
        stack.append({ t, 0, noChain });
        entryOf(t).onPath = true;
    };
    if (!entryOf(task).hasTail)
        push(task);
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        const TLTaskInfo *current = frame.task;
        if (current->Depends.isEmpty()) {
            frame.best = 0.0;
            frame.next = 0;
        } else if (frame.next < current->Depends.size()) {
            const TLTaskInfo *successor = m_doc->getTaskInfoByID(current->Depends.at(frame.next++));
            if (!successor)
                continue;
            // Read by value: measuring the successor may add to the table.
            const Measure known = entryOf(successor);
            if (known.onPath) {
                m_metLoop = true;
                continue;
            }
            if (!known.hasTail) {
                push(successor);
                continue;
            }
            if (known.tail >= 0.0)
                frame.best = qMax(frame.best, duration(successor) + known.tail);
            continue;
        }
        // All successors seen: the task's chain is final.
        const double best = frame.best;
        Measure &measure = entryOf(current);
        measure.tail = best;
        measure.hasTail = true;
        measure.onPath = false;
        stack.removeLast();
        if (!stack.isEmpty() && best >= 0.0) {
            Frame &parent = stack.last();
            parent.best = qMax(parent.best, duration(current) + best);
        }
    }
    return qMax(0.0, entryOf(task).tail);
}

unsigned int TLLateDates::countBack(unsigned int from, double amount)
{
    const Count key { from, bitsOf(amount) };
    if (const unsigned int *known = m_countedBack.find(key))
        return *known;
    // On a long chain most tasks count back further than task time reaches; each such
    // walk ends at the floor only after all its passes, so the first one is walked and
    // the rest take where it ended.
    Floor *floor = beyondFloor(from, amount) ? &m_floors[from] : nullptr;
    if (floor && floor->counted) {
        m_countedBack[key] = floor->endsAt;
        return floor->endsAt;
    }
    const unsigned int t = TLTaskInfo::backwardsDateTime(m_doc, from, -amount, m_unit);
    if (floor) {
        floor->counted = true;
        floor->endsAt = t;
    }
    m_countedBack[key] = t;
    return t;
}

bool TLLateDates::beyondFloor(unsigned int from, double amount)
{
    if (!m_doc || TLWorkdayIndex::s_literalWalks)
        return false;
    auto it = m_floors.find(from);
    if (it == m_floors.end()) {
        Floor floor;
        floor.reach
            = TLTaskInfo::getDurationValue(m_doc, TLTaskInfo::durationSecs(m_doc, 0, from, m_unit), int(m_unit));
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
