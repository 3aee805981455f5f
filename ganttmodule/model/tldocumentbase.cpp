/*
 * Answers look-ups between task IDs, list positions and visible rows, and keeps the notices,
 * pre-edit dates and working time keys that scheduling relies on. The look-ups use mutable indexes
 * built on first need: an ID leads to a position, and a position to a row through a running count
 * of shown tasks. ID hits are checked against the list, while the row index trusts its valid flag,
 * so changes to HideID must be announced. Because const look-ups may rebuild these indexes, one
 * document must not be queried from two threads at once.
 */
#include "model/tldocumentbase.h"

#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tllinkloops.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"

#include <QCoreApplication>

#include <atomic>
#include <utility>

TLConfig TLDocumentBase::s_config;

// Deletes none of the tasks, calendars or day periods held by raw pointer; their owner has to free
// them.
TLDocumentBase::~TLDocumentBase() = default;

quint64 TLDocumentBase::nextCalendarRevision()
{
    // Documents may be read on another thread than the one that schedules them.
    static std::atomic<quint64> s_revision { 0 };
    // Incremented before it is returned, so the first revision is 1 and 0 is never handed out.
    return ++s_revision;
}

bool TLDocumentBase::stringToBool(const QString &text) { return DataFormat::stringToBool(text); }

QString TLDocumentBase::noticeLabel(const TLTaskInfo *task)
{
    if (!task)
        return QString();
    // Collapses line breaks and runs of blanks, so a label stays on one line; a name made only of
    // blanks falls back to the ID.
    const QString name = task->Name.simplified();
    return name.isEmpty() ? QString::number(task->ID) : name;
}

void TLDocumentBase::noteDroppedLink(const TLTaskInfo *from, const TLTaskInfo *to)
{
    m_notice.droppedLinks.append(noticeLabel(from) + QStringLiteral(" \u2192 ") + noticeLabel(to));
}

int TLDocumentBase::dropLinksLoopingThroughOutline()
{
    // The finder that refuses such links as they are made and drops them after outline
    // edits, walked only from where the plan has loops.
    QVector<QPair<TLTaskInfo *, TLTaskInfo *>> looping;
    const int dropped = TLLinkLoops::dropFrom(this, TLLinkLoops::onOrAfterLoops(this), &looping);
    for (const auto &link : qAsConst(looping))
        noteDroppedLink(link.first, link.second);
    return dropped;
}

void TLDocumentBase::noteHeldTask(const TLTaskInfo *task)
{
    // A task can be held repeatedly before the notice is taken; remembering its ID keeps it to one
    // entry.
    if (task && !m_heldNoted.contains(task->ID)) {
        m_heldNoted.insert(task->ID);
        m_notice.heldTasks.append(noticeLabel(task));
    }
}

void TLDocumentBase::noteDurationKept(const TLTaskInfo *task)
{
    if (task)
        m_notice.durationsKept.append(noticeLabel(task));
}

// True means this call took the snapshot. A nested step gets false and leaves the outer edit's
// dates untouched, since overwriting them would measure lags from half-moved tasks. An empty plan
// also gives false.
bool TLDocumentBase::takeDatesBeforeEdit()
{
    if (!s_config.m_isKeepTimeFromtask || !m_datesBeforeEdit.isEmpty())
        return false;
    m_datesBeforeEdit.reserve(m_taskList.size());
    for (const TLTaskInfo *t : qAsConst(m_taskList))
        m_datesBeforeEdit.insert(t, { t->Start, t->Finish, t->Predecessors });
    return !m_datesBeforeEdit.isEmpty();
}

// On false, start and finish are left as the caller set them.
bool TLDocumentBase::datesBeforeEdit(const TLTaskInfo *task, unsigned int &start, unsigned int &finish) const
{
    const auto it = m_datesBeforeEdit.constFind(task);
    if (it == m_datesBeforeEdit.cend())
        return false;
    start = it->start;
    finish = it->finish;
    return true;
}

bool TLDocumentBase::linkedBeforeEdit(const TLTaskInfo *pred, const TLTaskInfo *succ) const
{
    if (m_datesBeforeEdit.isEmpty())
        return true;
    const auto it = m_datesBeforeEdit.constFind(succ);
    // A task made during the edit is not in the snapshot, so its links count as new.
    return it != m_datesBeforeEdit.cend() && pred && it->predecessors.contains(pred->ID);
}

TLDocumentBase::Notice TLDocumentBase::takeNotice()
{
    // Cleared together with the notice; otherwise a task held again later would be missing from
    // the next one.
    m_heldNoted.clear();
    return std::exchange(m_notice, Notice());
}

void TLDocumentBase::rebuildIdIndex() const
{
    // Both stores are emptied because indexedPos() picks the table whenever it is not empty; a
    // leftover table would hide a newly filled hash.
    m_idIndex.clear();
    m_posById.clear();
    m_indexedIds.resize(m_taskList.size());
    unsigned int largest = 0;
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        m_indexedIds[pos] = m_taskList.at(pos) ? m_taskList.at(pos)->ID : 0u;
        largest = qMax(largest, m_indexedIds.at(pos));
    }
    // With 100 tasks the limit is 4 * 100 + 1024 = 1424: a largest ID of 1423 uses the table, 1424
    // the hash. The 64-bit arithmetic keeps large IDs from overflowing, and the limit bounds the
    // table's size.
    const bool dense = qint64(largest) < 4 * qint64(m_taskList.size()) + 1024;
    if (dense)
        m_posById.fill(-1, int(largest) + 1);
    else
        m_idIndex.reserve(m_taskList.size());
    // Walk from the end so that the first task with an id wins.
    for (int pos = m_taskList.size() - 1; pos >= 0; --pos) {
        if (!m_taskList.at(pos))
            continue;
        if (dense)
            m_posById[int(m_indexedIds.at(pos))] = pos;
        else
            m_idIndex.insert(m_indexedIds.at(pos), pos);
    }
    m_idIndexValid = true;
}

int TLDocumentBase::indexedPos(unsigned int id) const
{
    if (!m_posById.isEmpty())
        return id < unsigned(m_posById.size()) ? m_posById.at(int(id)) : -1;
    return m_idIndex.value(id, -1);
}

// Compares the whole list, so getPosByID() calls it only on a miss, before trusting that the ID is
// really absent.
bool TLDocumentBase::idsUnchanged() const
{
    if (m_indexedIds.size() != m_taskList.size())
        return false;
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        if ((m_taskList.at(pos) ? m_taskList.at(pos)->ID : 0u) != m_indexedIds.at(pos))
            return false;
    }
    return true;
}

// With four tasks of which positions 1 and 2 are hidden, m_rowPositions becomes {0, 3} and
// m_shownUpTo {1, 1, 1, 2}.
void TLDocumentBase::rebuildRows() const
{
    m_rowPositions.clear();
    m_shownUpTo.resize(m_taskList.size());
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        const TLTaskInfo *task = m_taskList.at(pos);
        if (task && task->HideID == 0)
            m_rowPositions.append(pos);
        m_shownUpTo[pos] = m_rowPositions.size();
    }
    m_rowsValid = true;
    m_rowBottomsValid = false;
}

// If the task at position 5 changes its ID from 7 to 9, asking for 7 finds position 5 but fails
// the check, and asking for 9 misses while idsUnchanged() is false. Either way the index is
// rebuilt and asked again.
int TLDocumentBase::getPosByID(unsigned int id) const
{
    if (m_idIndexValid) {
        const int pos = indexedPos(id);
        if (pos >= 0) {
            if (pos < m_taskList.size() && m_taskList.at(pos) && m_taskList.at(pos)->ID == id)
                return pos;
        } else if (idsUnchanged()) {
            return -1; // a true miss: no id was written since the index was built
        }
    }
    // A stale entry: task ids were written since the index was built.
    rebuildIdIndex();
    return indexedPos(id);
}

int TLDocumentBase::visibleRowCount() const
{
    if (!m_rowsValid)
        rebuildRows();
    return m_rowPositions.size();
}

int TLDocumentBase::getPosByRow(int row) const
{
    if (!m_rowsValid)
        rebuildRows();
    return (row >= 0 && row < m_rowPositions.size()) ? m_rowPositions.at(row) : -1;
}

int TLDocumentBase::getRowByPos(int pos) const
{
    if (pos < 0 || pos >= m_taskList.size())
        return -1;
    if (!m_rowsValid)
        rebuildRows();
    // A hidden task gets the row of the nearest shown task above it: a count of {1, 1, 1, 2} gives
    // row 0 for position 2 and row 1 for position 3. With nothing shown so far the result is -1.
    return m_shownUpTo.at(pos) - 1;
}

int TLDocumentBase::getTagByRow(int row) const
{
    const int pos = getPosByRow(row);
    return pos < 0 ? 0 : pos + 1;
}

double TLDocumentBase::getDurationValue(unsigned int start, unsigned int finish, unsigned int unit, bool forDisplay)
{
    if (start >= finish)
        return 0.0;
    // The unit is passed to both steps: first to measure the span in seconds, then to convert
    // those seconds into a value.
    const double value
        = TLTaskInfo::getDurationValue(this, TLTaskInfo::durationSecs(this, start, finish, unit), int(unit));
    return forDisplay ? roundedAsShown(value, unit) : value;
}

double TLDocumentBase::roundedAsShown(double value, unsigned int unit)
{
    const int decimals = unit == TLTaskInfo::Minute ? 0 : (unit <= TLTaskInfo::Quarter ? 3 : 1);
    // Rounds by formatting to text and parsing it back, so the number matches what the formatter
    // prints.
    return DataFormat::formatNumber(value, 0, decimals, 1).toDouble();
}

// The unit indexes both arrays, so they must keep the same order and length as the bound below.
// Full names are only marked for translation here and translated at each call, which follows a
// language change.
QString TLDocumentBase::getNameByMinorUnit(unsigned int unit, bool fullName)
{
    static const char *const shortNames[] = { "y", "q", "mon", "w", "d", "h", "min" };
    static const char *const fullNames[] = { QT_TRANSLATE_NOOP("QObject", "Year"),
        QT_TRANSLATE_NOOP("QObject", "Quarter"), QT_TRANSLATE_NOOP("QObject", "Month"),
        QT_TRANSLATE_NOOP("QObject", "Week"), QT_TRANSLATE_NOOP("QObject", "Workday"),
        QT_TRANSLATE_NOOP("QObject", "Hour"), QT_TRANSLATE_NOOP("QObject", "Minute") };
    if (unit > 6)
        return QString();
    if (fullName)
        return QCoreApplication::translate("QObject", fullNames[unit]);
    return QString::fromLatin1(shortNames[unit]);
}

// The large multiplier keeps the unit apart from the time zone generation added later: unit 4 with
// generation 1 and unit 5 with generation 0 give different seeds.
quint64 TLDocumentBase::workingTimeKey() const { return workingTimeKeyFrom(quint64(getMinorUnit()) * 1000003u); }

quint64 TLDocumentBase::workingHoursKey() const { return workingTimeKeyFrom(0); }

quint64 TLDocumentBase::workingTimeKeyFrom(quint64 seed) const
{
    quint64 h = seed + TLLocalDays::generation();
    // Each step depends on the result so far, so the order of periods and calendars affects the
    // key as well as their contents.
    const auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ull; };
    // Mixes 1 or 2 rather than 1 or 0, because a zero mixed into a zero hash would leave it at
    // zero.
    for (bool working : m_workDays)
        mix(working ? 1 : 2);
    for (const TLDayTime *period : m_dayTimes) {
        if (period) {
            mix(period->start);
            mix(period->finish);
        }
    }
    for (const TLCalendar *calendar : m_calendars) {
        if (!calendar)
            continue;
        mix(quint64(calendar->CdStartDate.toJulianDay()));
        mix(quint64(calendar->CdFinishDate.toJulianDay()));
        mix(calendar->CdIsException ? 3 : 4);
        mix(calendar->CdIsWork ? 5 : 6);
        for (const TLDayTime *period : calendar->m_dayTimes) {
            if (period) {
                mix(period->start);
                mix(period->finish);
            }
        }
    }
    return h;
}
