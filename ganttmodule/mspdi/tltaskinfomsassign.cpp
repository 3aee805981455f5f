// A task's Microsoft Project Assignment: the kept assignment texts, and the one
// Assignment an export writes per task with the day-by-day split of its work.
#include "model/tltaskinfo.h"

#include "document/tldocument.h"
#include "mspdi/tlmsexport.h"
#include "mspdi/tlmstime.h"
#include "mspdi/tlmsxmlsink.h"
#include "xmlparser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <utility>

namespace {
using TextMember = QString TLTaskInfo::*;

constexpr unsigned int daySecs = 86400;
constexpr unsigned int noon = 43200;
constexpr unsigned int afterNoonHour = 46800;
// The noon hour's 3600 clock seconds times 3, the scale on which eight working hours make 86400,
// as in TLMsTime::readDuration.
constexpr qint64 noonHourWork = 10800;
// Whole days written one element each; a longer run is summed into one more
// element, so a span of decades cannot swell the file without bound.
constexpr qint64 maxDayElements = 3660;

// Where a kept text lives in the task, and what is written in its place when the task holds none.
struct AssignText
{
    TextMember member;
    const char *fallback;
};

// Built from the same macro list as assignIndex and assignMembers, so a name added to that list
// reaches the reading and the writing together.
const QHash<QString, AssignText> &assignTexts()
{
    static const QHash<QString, AssignText> texts = {
#define TL_MS_ASSIGN_ENTRY(name, appended) { QStringLiteral(#name), { &TLTaskInfo::m_assign##name, appended } },
        TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_ENTRY)
#undef TL_MS_ASSIGN_ENTRY
    };
    return texts;
}

enum AssignRule
{
    // Also what a lookup of an unknown name yields; writeAssignment then has no text and writes no
    // element.
    AssignNone = 0,
    AssignUID,
    AssignPercentWork,
    AssignStart,
    AssignFinish,
    AssignMilestone,
    AssignKept, // one of the fourteen assignment texts
    AssignTaskText // a kept Task text
};

// `member` is set only for the two rules that copy a text, `fallback` only for AssignKept.
struct RuleInfo
{
    int rule = AssignNone;
    TextMember member = nullptr;
    const char *fallback = nullptr;
};

// Maps an element name to the way its text is made. QHash::insert replaces an existing key, so the
// order of the three groups matters: a kept assignment text would win over a computed rule of the
// same name, and a Task text over both.
const QHash<QString, RuleInfo> &assignRules()
{
    static const QHash<QString, RuleInfo> rules = [] {
        QHash<QString, RuleInfo> h;
        h.insert(QStringLiteral("UID"), { AssignUID, nullptr, nullptr });
        // One assignment is written per task, so the task's UID serves as the assignment's own UID
        // as well.
        h.insert(QStringLiteral("TaskUID"), { AssignUID, nullptr, nullptr });
        h.insert(QStringLiteral("PercentWorkComplete"), { AssignPercentWork, nullptr, nullptr });
        h.insert(QStringLiteral("Start"), { AssignStart, nullptr, nullptr });
        // Stop and Resume are written with the task's start, like Start itself, whatever the
        // progress.
        h.insert(QStringLiteral("Stop"), { AssignStart, nullptr, nullptr });
        h.insert(QStringLiteral("Resume"), { AssignStart, nullptr, nullptr });
        h.insert(QStringLiteral("Finish"), { AssignFinish, nullptr, nullptr });
        h.insert(QStringLiteral("Milestone"), { AssignMilestone, nullptr, nullptr });
        for (auto it = assignTexts().cbegin(); it != assignTexts().cend(); ++it)
            h.insert(it.key(), { AssignKept, it.value().member, it.value().fallback });
        const QPair<const char *, TextMember> taskTexts[] = {
            { "ActualCost", &TLTaskInfo::m_microActualCost },
            { "ActualOvertimeCost", &TLTaskInfo::m_microActualOvertimeCost },
            { "ActualOvertimeWork", &TLTaskInfo::m_microActualOvertimeWork },
            { "ActualWork", &TLTaskInfo::m_microActualWork },
            { "ACWP", &TLTaskInfo::m_microACWP },
            { "Cost", &TLTaskInfo::m_microCost },
            { "CV", &TLTaskInfo::m_microCV },
            { "FinishVariance", &TLTaskInfo::m_microFinishVariance },
            { "WorkVariance", &TLTaskInfo::m_microWorkVariance },
            { "LevelingDelay", &TLTaskInfo::m_microLevelingDelay },
            { "LevelingDelayFormat", &TLTaskInfo::m_microLevelingDelayFormat },
            { "Overallocated", &TLTaskInfo::m_microOverAllocated },
            { "OvertimeCost", &TLTaskInfo::m_microOvertimeCost },
            { "OvertimeWork", &TLTaskInfo::m_microOvertimeWork },
            { "RegularWork", &TLTaskInfo::m_microRegularWork },
            { "RemainingCost", &TLTaskInfo::m_microRemainingCost },
            { "RemainingOvertimeCost", &TLTaskInfo::m_microRemainingOvertimeCost },
            { "RemainingOvertimeWork", &TLTaskInfo::m_microRemainingOvertimeWork },
            { "RemainingWork", &TLTaskInfo::m_microRemainingWork },
            { "StartVariance", &TLTaskInfo::m_microStartVariance },
            { "Work", &TLTaskInfo::m_microWork },
            { "BCWS", &TLTaskInfo::m_microBCWS },
            { "BCWP", &TLTaskInfo::m_microBCWP },
            { "ActualWorkProtected", &TLTaskInfo::m_microActualWorkProtected },
            { "ActualOvertimeWorkProtected", &TLTaskInfo::m_microActualOvertimeWorkProtected },
            { "CreationDate", &TLTaskInfo::m_microCreateDate },
        };
        for (const auto &t : taskTexts)
            h.insert(QLatin1String(t.first), { AssignTaskText, t.second, nullptr });
        return h;
    }();
    return rules;
}

// Held to the unsigned range before the cast, so that a negative amount becomes 0 instead of
// wrapping to a huge one.
QString workText(qint64 secs) { return TLTaskInfo::durTomicroFormat(unsigned(qBound<qint64>(0, secs, 0xFFFFFFFFLL))); }

// Only the date comes from the instant; the clock time is `timeText` as given.
QString dateAt(qint64 instant, const QString &timeText)
{
    return TLDocument::uintToMicroTimeFormat(unsigned(qBound<qint64>(0, instant, 0xFFFFFFFFLL)), timeText, true);
}

// Writes one piece of the split. Type tells finished work (2) from remaining work (1), and `value`
// is the work as a duration text, not the clock time between the two ends.
void timephased(
    TLMsXmlSink &sink, bool done, unsigned int uid, const QString &start, const QString &finish, const QString &value)
{
    sink.open(QStringLiteral("TimephasedData"));
    sink.leaf(QStringLiteral("Type"), done ? QStringLiteral("2") : QStringLiteral("1"));
    sink.leaf(QStringLiteral("UID"), QString::number(uid));
    sink.leaf(QStringLiteral("Start"), start);
    sink.leaf(QStringLiteral("Finish"), finish);
    sink.leaf(QStringLiteral("Unit"), QStringLiteral("2"));
    sink.leaf(QStringLiteral("Value"), value);
    sink.close();
}

// One element per whole day from `from`, each from the time text to the same time
// of the next date.
void wholeDays(TLMsXmlSink &sink, bool done, unsigned int uid, qint64 from, qint64 days, const QString &timeText)
{
    // For 4000 days, 3660 elements are written one by one, and the last 340 days go into one more
    // element holding their summed work. For 0 days nothing is written.
    const qint64 single = qMin(days, maxDayElements);
    // Each day's end is the next day's start: every date text is made once.
    const QString dayWork = workText(daySecs);
    QString dayStart = dateAt(from, timeText);
    for (qint64 k = 0; k < single; ++k) {
        QString dayEnd = dateAt(from + (k + 1) * daySecs, timeText);
        timephased(sink, done, uid, dayStart, dayEnd, dayWork);
        dayStart = std::move(dayEnd);
    }
    if (days > single)
        timephased(
            sink, done, uid, dayStart, dateAt(from + days * daySecs, timeText), workText((days - single) * daySecs));
}

// Splits the task into finished whole days, a finished part day, remaining whole days and a
// remaining part day. Take three days from a midnight, 25 percent done, in an 08:00 to 17:00 day:
// 64800 of 259200 seconds are done, no whole day, and the part day ends at 14:45:00 with 62100 of
// work. Of the remaining 194400, two whole days run from 14:45:00 to 14:45:00, and the last piece
// runs to 17:00:00 with 24300. The two part days add up to 86400, one day's work.
void timephasedWork(TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTime &window, unsigned int uid)
{
    if (task.Finish <= task.Start)
        return;
    const qint64 s = task.Start;
    const qint64 f = task.Finish;
    const qint64 sT = window.dayStart();
    const qint64 fT = window.dayFinish();
    // Percent is a fraction. Holding it to 0 through 1 keeps the finished part within the task's
    // span.
    const double p = qBound(0.0, task.Percent, 1.0);
    const qint64 done = qint64(double(f - s) * p);
    const qint64 d = done / daySecs;
    const qint64 rem = done - d * daySecs;

    wholeDays(sink, true, uid, s, d, window.startText());
    // Here finished work turns into remaining work. The remaining pieces start at this instant and
    // at the clock text beside it, so both must move together.
    const qint64 boundary = s + done;
    QString boundaryText = window.startText();
    if (rem != 0) {
        const qint64 e = sT + (fT - sT) * rem / daySecs;
        const QString endText = TLMsTime::clockText(unsigned(e));
        // An end after noon has the noon hour inside its span, so that hour's work comes off.
        const qint64 work = e <= noon ? 3 * (e - sT) : 3 * (e - sT) - noonHourWork;
        timephased(sink, true, uid, dateAt(s + d * daySecs, window.startText()), dateAt(s + d * daySecs, endText),
            workText(work));
        boundaryText = endText;
    }

    // Measured from the boundary, not from the percentage again, so finished and remaining time
    // add up to exactly the task's span.
    const qint64 remaining = f - boundary;
    const qint64 rd = remaining / daySecs;
    wholeDays(sink, false, uid, boundary, rd, boundaryText);
    if (remaining != rd * daySecs) {
        // A finish at midnight is exclusive and belongs to the day before, so it is shown as the
        // day's finish time.
        const unsigned int todF = TLDocument::getUintTime(unsigned(f));
        qint64 e2 = todF == 0 ? fT : window.clockOf(todF);
        // Unlike in TLMsTime::finishText, 13:00:00 itself also becomes 12:00:00 here; no work lies
        // between the two.
        if (e2 > noon && e2 <= afterNoonHour)
            e2 = noon;
        const qint64 b = TLTaskInfo::stringTimeToUint(boundaryText);
        const qint64 last = boundary + rd * daySecs;
        // Taking this off `last` gives the local midnight of its date, onto which the finishing
        // clock time is then added.
        const unsigned int todLast = TLDocument::getUintTime(unsigned(qBound<qint64>(0, last, 0xFFFFFFFFLL)));
        const qint64 work = b <= noon ? 3 * (e2 - b) - noonHourWork : 3 * (e2 - b);
        timephased(sink, false, uid, dateAt(last, boundaryText),
            TLDocument::uintToMicroTimeFormat(unsigned(qBound<qint64>(0, last - todLast, 0xFFFFFFFFLL)), unsigned(e2)),
            workText(work));
    }
}
// The index of a kept assignment text by element name, -1 for any other. A handful
// of names, compared with the reader's own view of the name rather than a copy.
int assignIndex(const QStringRef &name)
{
    static const QStringList names = {
#define TL_MS_ASSIGN_NAME(name, appended) QStringLiteral(#name),
        TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_NAME)
#undef TL_MS_ASSIGN_NAME
    };
    // The position found here is what TLMsAssignment keeps and applyTo later uses in
    // assignMembers, so both lists must have the same order; the shared macro list gives them
    // that.
    for (int i = 0; i < names.size(); ++i) {
        if (name == names.at(i))
            return i;
    }
    return -1;
}

const QVector<TextMember> &assignMembers()
{
    static const QVector<TextMember> members = {
#define TL_MS_ASSIGN_MEMBER(name, appended) &TLTaskInfo::m_assign##name,
        TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_MEMBER)
#undef TL_MS_ASSIGN_MEMBER
    };
    return members;
}
} // namespace

TLMsAssignment TLMsAssignment::read(XmlSafeReader &reader, TLMsTextPool *pool)
{
    TLMsAssignment result;
    // Only the first TaskUID names the task, readable or not.
    bool uidSeen = false;
    // One buffer serves all elements and is overwritten by the next, so a kept text is taken from
    // the pool or copied to its own size.
    QString text;
    while (reader.readNextStartElement()) {
        const bool uid = !uidSeen && reader.name() == QLatin1String("TaskUID");
        const int index = assignIndex(reader.name());
        if (!uid && index < 0) {
            // Skipping to the end of an unwanted element keeps the loop on the Assignment's direct
            // children; otherwise it would go down into nested ones.
            reader.skipCurrentElement();
            continue;
        }
        reader.readElementText(text);
        if (uid) {
            uidSeen = true;
            // An unreadable number gives 0 with hasTaskUid false, which tells it from a real UID
            // of 0.
            result.taskUid = text.toUInt(&result.hasTaskUid);
        }
        if (index >= 0)
            result.texts.append({ index, pool ? pool->take(text) : TLMsTextPool::copy(text) });
    }
    return result;
}

// The DOM counterpart of read, without a pool. A missing TaskUID gives a null element with empty
// text, so the conversion fails and hasTaskUid stays false.
TLMsAssignment TLMsAssignment::fromElement(const QDomElement &assignment)
{
    TLMsAssignment result;
    result.taskUid = assignment.firstChildElement(QStringLiteral("TaskUID")).text().toUInt(&result.hasTaskUid);
    for (QDomElement child = assignment.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // The QStringRef only points into `name`, which therefore has to be a local that outlives
        // the call.
        const int index = assignIndex(QStringRef(&name));
        if (index >= 0)
            result.texts.append({ index, child.text() });
    }
    return result;
}

// Sets only the texts that the file gave, and the task's other assignment texts stay as they are.
// If an element was repeated, the last one wins. `task` must not be null.
void TLMsAssignment::applyTo(TLTaskInfo *task) const
{
    const QVector<TextMember> &members = assignMembers();
    for (const auto &text : texts)
        task->*members.at(text.first) = text.second;
}

TLMsTemplate TLMsTemplate::forAssignment(const QDomElement &templ)
{
    TLMsTemplate result;
    const QHash<QString, RuleInfo> &rules = assignRules();
    QSet<QString> seen;
    for (QDomElement child = templ.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // Elements with structure of their own (TimephasedData, Baseline, ExtendedAttribute)
        // and elements the task has no value for are not written.
        if (!child.firstChildElement().isNull() || !rules.contains(name) || seen.contains(name))
            continue;
        seen.insert(name);
        // The rule number stays 0 here, because writeAssignment looks the rule up again by name.
        result.entries.append({ name, 0 });
    }
    return result;
}

// Writes the template's elements in the template's order, each with the text its rule makes, and
// then the split of the work. An element whose text comes out empty is left out.
void TLMsWriter::writeAssignment(
    TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTemplate &templ, const TLMsTime &window, unsigned int uid)
{
    const QHash<QString, RuleInfo> &rules = assignRules();
    for (const TLMsTemplate::Entry &entry : templ.entries) {
        const RuleInfo info = rules.value(entry.name);
        QString text;
        switch (info.rule) {
        case AssignUID:
            text = QString::number(uid);
            break;
        case AssignPercentWork: {
            const double p = task.Percent;
            // A fraction of 0.125 is 12.5 percent and is written as "13"; anything above 1 is
            // written as "100", and zero or less as "0".
            text = p > 0.0 ? QString::number(qRound(qMin(p, 1.0) * 100.0)) : QStringLiteral("0");
            break;
        }
        case AssignStart:
            text = window.startText(task.Start);
            break;
        case AssignFinish:
            text = window.finishText(task.Finish, task.Start);
            break;
        case AssignMilestone:
            text = task.Milestone ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case AssignKept:
            // A task that never had the values of a new task (pasted, loaded from a
            // package) is written with them rather than with empty elements.
            text = task.*(info.member);
            if (text.isEmpty())
                text = QString::fromLatin1(info.fallback);
            break;
        case AssignTaskText:
            // These texts have no fallback, so a task without one gets no element.
            text = task.*(info.member);
            break;
        default:
            break;
        }
        if (!text.isEmpty())
            sink.leaf(entry.name, text);
    }
    timephasedWork(sink, task, window, uid);
}

// Runs the shared writer on a DOM sink, so the new elements appear below the caller's
// `assignment`. The template and the window are worked out anew on each call, the UID is the
// task's own, and the result is true in every case.
bool TLTaskInfo::saveAssign(
    QDomElement &assignment, QDomElement &templ, QDomDocument &doc, QString startText, QString finishText) const
{
    TLMsDomSink sink(doc, assignment);
    TLMsWriter::writeAssignment(
        sink, *this, TLMsTemplate::forAssignment(templ), TLMsTime(startText, finishText), m_uid);
    return true;
}
