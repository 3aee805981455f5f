// A task's side of the Microsoft Project XML exchange: its kept values, the reader
// of one Task element and the writer of one.
#include "model/tltaskinfo.h"

#include "document/tldocument.h"
#include "model/undoitemdata.h"
#include "mspdi/tlmsexport.h"
#include "mspdi/tlmstime.h"
#include "mspdi/tlmsxmlsink.h"
#include "xmlparser.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
using TextMember = QString TLTaskInfo::*;

// Elements the reader interprets.
enum ReadField
{
    ReadNone = 0,
    ReadName,
    ReadID,
    ReadUID,
    ReadStart,
    ReadFinish,
    ReadLateStart,
    ReadLateFinish,
    ReadStop,
    ReadResume,
    ReadDuration,
    ReadMilestone,
    ReadPercent,
    ReadOutlineLevel,
    ReadNotes,
    ReadCustomColumn,
    ReadPredecessorLink,
    ReadManual,
    ReadActualStart
};

// Elements the writer computes; copied texts are rules from CopiedBase on.
enum WriteRule
{
    WriteNone = 0,
    WriteUID,
    WriteID,
    WriteName,
    WriteType,
    WriteStart,
    WriteFinish,
    WriteLateStart,
    WriteLateFinish,
    WriteStopResume,
    WriteMilestone,
    WritePercent,
    WriteDuration,
    WriteRemainingDuration,
    WriteNotes,
    WriteCustomColumn,
    WriteLevelAssignments,
    WriteOutlineLevel,
    WriteOutlineNumber,
    WriteSummary,
    WriteConstraintDate,
    CopiedBase = 100
};

const QVector<TextMember> &retainedMembers()
{
    static const QVector<TextMember> members = {
#define TL_MS_MEMBER(name, constructed, appended) &TLTaskInfo::m_micro##name,
        TL_MS_TASK_TEXTS(TL_MS_MEMBER)
#undef TL_MS_MEMBER
    };
    return members;
}

const QStringList &retainedNames()
{
    static const QStringList names = {
#define TL_MS_NAME(name, constructed, appended) QStringLiteral(#name),
        TL_MS_TASK_TEXTS(TL_MS_NAME)
#undef TL_MS_NAME
    };
    return names;
}

// The reader's code of each element name: a ReadField, or RetainedBase plus the index
// of a retained text. Looked up with the reader's own view of the name, so that no
// element name is copied: an open table of twice as many slots as names, one hash and
// mostly one comparison per element.
constexpr int RetainedBase = 1000;

class ReadCodes
{
public:
    ReadCodes()
    {
        QVector<QPair<QString, int>> codes = {
            { QStringLiteral("Name"), ReadName },
            { QStringLiteral("ID"), ReadID },
            { QStringLiteral("UID"), ReadUID },
            { QStringLiteral("Start"), ReadStart },
            { QStringLiteral("Finish"), ReadFinish },
            { QStringLiteral("LateStart"), ReadLateStart },
            { QStringLiteral("LateFinish"), ReadLateFinish },
            { QStringLiteral("Stop"), ReadStop },
            { QStringLiteral("Resume"), ReadResume },
            { QStringLiteral("Duration"), ReadDuration },
            { QStringLiteral("Milestone"), ReadMilestone },
            { QStringLiteral("PercentComplete"), ReadPercent },
            { QStringLiteral("OutlineLevel"), ReadOutlineLevel },
            { QStringLiteral("Notes"), ReadNotes },
            { QStringLiteral("CustomizeColunmName"), ReadCustomColumn },
            { QStringLiteral("PredecessorLink"), ReadPredecessorLink },
            { QStringLiteral("Manual"), ReadManual },
            { QStringLiteral("ActualStart"), ReadActualStart },
        };
        const QStringList &names = retainedNames();
        for (int i = 0; i < names.size(); ++i) {
            // A name the reader interprets is read as such, never kept as a text.
            bool interpreted = false;
            for (const auto &c : qAsConst(codes))
                interpreted = interpreted || c.first == names.at(i);
            if (!interpreted)
                codes.append({ names.at(i), RetainedBase + i });
        }
        int size = 16;
        while (size < codes.size() * 2)
            size *= 2;
        m_mask = uint(size - 1);
        m_slots.resize(size);
        for (const auto &c : qAsConst(codes)) {
            uint at = qHash(c.first) & m_mask;
            while (m_slots.at(int(at)).code != ReadNone)
                at = (at + 1) & m_mask;
            m_slots[int(at)] = { c.first, c.second };
        }
    }

    int code(const QStringRef &name) const
    {
        for (uint at = qHash(name) & m_mask;; at = (at + 1) & m_mask) {
            const Slot &slot = m_slots.at(int(at));
            if (slot.code == ReadNone || slot.name == name)
                return slot.code;
        }
    }

private:
    struct Slot
    {
        QString name;
        int code = ReadNone;
    };
    QVector<Slot> m_slots;
    uint m_mask = 0;
};

int readCode(const QStringRef &name)
{
    static const ReadCodes codes;
    return codes.code(name);
}

const QHash<QString, int> &writeRules()
{
    static const QHash<QString, int> rules = [] {
        QHash<QString, int> h;
        const QStringList &names = retainedNames();
        for (int i = 0; i < names.size(); ++i)
            h.insert(names.at(i), CopiedBase + i);
        const QPair<const char *, int> computed[] = { { "UID", WriteUID }, { "ID", WriteID }, { "Name", WriteName },
            { "Type", WriteType }, { "Start", WriteStart }, { "EarlyStart", WriteStart }, { "Finish", WriteFinish },
            { "EarlyFinish", WriteFinish }, { "LateStart", WriteLateStart }, { "LateFinish", WriteLateFinish },
            { "Stop", WriteStopResume }, { "Resume", WriteStopResume }, { "Milestone", WriteMilestone },
            { "PercentComplete", WritePercent }, { "Duration", WriteDuration },
            { "RemainingDuration", WriteRemainingDuration }, { "Notes", WriteNotes },
            { "CustomizeColunmName", WriteCustomColumn }, { "LevelAssignments", WriteLevelAssignments },
            { "OutlineLevel", WriteOutlineLevel }, { "OutlineNumber", WriteOutlineNumber }, { "Summary", WriteSummary },
            { "ConstraintDate", WriteConstraintDate } };
        for (const auto &c : computed)
            h.insert(QLatin1String(c.first), c.second);
        return h;
    }();
    return rules;
}

// Every element the writer fills, in the order of the Microsoft Project schema. A task
// is written with all of them, whatever the template holds: a project summary that
// lacks "Type" or "Duration" must not strip the names and durations of every task.
// "Stop" and "Resume" mark an interrupted task and are written only where the
// template has them.
const QStringList &writtenOrder()
{
    static const QStringList order = [] {
        QStringList names = { QStringLiteral("UID"), QStringLiteral("ID"), QStringLiteral("Name"),
            QStringLiteral("Type"), QStringLiteral("IsNull"), QStringLiteral("CreateDate"), QStringLiteral("WBS"),
            QStringLiteral("OutlineNumber"), QStringLiteral("OutlineLevel"), QStringLiteral("Priority"),
            QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Duration"),
            QStringLiteral("DurationFormat"), QStringLiteral("Work"), QStringLiteral("ResumeValid"),
            QStringLiteral("EffortDriven"), QStringLiteral("Recurring"), QStringLiteral("OverAllocated"),
            QStringLiteral("Estimated"), QStringLiteral("Milestone"), QStringLiteral("Summary"),
            QStringLiteral("Critical"), QStringLiteral("IsSubproject"), QStringLiteral("IsSubprojectReadOnly"),
            QStringLiteral("ExternalTask"), QStringLiteral("EarlyStart"), QStringLiteral("EarlyFinish"),
            QStringLiteral("LateStart"), QStringLiteral("LateFinish"), QStringLiteral("StartVariance"),
            QStringLiteral("FinishVariance"), QStringLiteral("WorkVariance"), QStringLiteral("FreeSlack"),
            QStringLiteral("TotalSlack"), QStringLiteral("FixedCost"), QStringLiteral("FixedCostAccrual"),
            QStringLiteral("PercentComplete"), QStringLiteral("PercentWorkComplete"), QStringLiteral("Cost"),
            QStringLiteral("OvertimeCost"), QStringLiteral("OvertimeWork"), QStringLiteral("ActualDuration"),
            QStringLiteral("ActualCost"), QStringLiteral("ActualOvertimeCost"), QStringLiteral("ActualWork"),
            QStringLiteral("ActualOvertimeWork"), QStringLiteral("RegularWork"), QStringLiteral("RemainingDuration"),
            QStringLiteral("RemainingCost"), QStringLiteral("RemainingWork"), QStringLiteral("RemainingOvertimeCost"),
            QStringLiteral("RemainingOvertimeWork"), QStringLiteral("ACWP"), QStringLiteral("CV"),
            QStringLiteral("ConstraintType"), QStringLiteral("CalendarUID"), QStringLiteral("ConstraintDate"),
            QStringLiteral("LevelAssignments"), QStringLiteral("LevelingCanSplit"), QStringLiteral("LevelingDelay"),
            QStringLiteral("LevelingDelayFormat"), QStringLiteral("IgnoreResourceCalendar"), QStringLiteral("Notes"),
            QStringLiteral("HideBar"), QStringLiteral("Rollup"), QStringLiteral("BCWS"), QStringLiteral("BCWP"),
            QStringLiteral("PhysicalPercentComplete"), QStringLiteral("EarnedValueMethod"),
            QStringLiteral("ActualWorkProtected"), QStringLiteral("ActualOvertimeWorkProtected"),
            QStringLiteral("CustomizeColunmName") };
        // A retained text added later still gets written, at the end.
        for (const QString &name : retainedNames()) {
            if (!names.contains(name))
                names.append(name);
        }
        return names;
    }();
    return order;
}

unsigned int clampedTime(qint64 value) { return unsigned(qBound<qint64>(0, value, 0xFFFFFFFFLL)); }

// Percentages are whole numbers in a Microsoft Project file.
QString wholePercent(double fraction)
{
    if (!(fraction > 0.0))
        return QStringLiteral("0");
    return QString::number(qRound(qMin(fraction, 1.0) * 100.0));
}

// The outline number of a task from its ancestors, for a task written on its own.
QString outlineNumberOf(const TLTaskInfo &task, const TLDocumentBase *doc)
{
    QStringList parts;
    QSet<const TLTaskInfo *> seen;
    const TLTaskInfo *current = &task;
    while (current && !seen.contains(current)) {
        seen.insert(current);
        const TLTaskInfo *parent = current->ParentID ? doc->getTaskInfoByID(current->ParentID) : nullptr;
        int index = 0;
        if (parent) {
            index = parent->Childs.indexOf(current->ID) + 1;
        } else {
            for (const TLTaskInfo *t : doc->taskList()) {
                if (t && (t->ParentID == 0 || !doc->getTaskInfoByID(t->ParentID)))
                    ++index;
                if (t == current)
                    break;
            }
        }
        parts.prepend(QString::number(qMax(index, 1)));
        current = parent;
    }
    return parts.join(QLatin1Char('.'));
}
} // namespace

unsigned int TLTaskInfo::stringTimeToUint(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    const quint64 secs
        = quint64(parts.at(0).toUInt()) * 3600 + quint64(parts.at(1).toUInt()) * 60 + parts.at(2).toUInt();
    return unsigned(qMin<quint64>(secs, 0xFFFFFFFFULL));
}

QString TLTaskInfo::durTomicroFormat(unsigned int secs)
{
    const unsigned int real = secs / 3;
    return QStringLiteral("PT%1H%2M%3S").arg(secs / 10800).arg(real % 3600 / 60).arg(real % 60);
}

void TLMsReader::initTask(TLTaskInfo &task, const QString &now)
{
    task.m_uid = task.ID;
#define TL_MS_APPENDED(name, constructed, appended) task.m_micro##name = QStringLiteral(appended);
    TL_MS_TASK_TEXTS(TL_MS_APPENDED)
#undef TL_MS_APPENDED
    task.m_microCreateDate = now;
    task.m_microWBS = QString::number(quint64(task.m_uid) + 1);
#define TL_MS_ASSIGN_APPENDED(name, appended) task.m_assign##name = QStringLiteral(appended);
    TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_APPENDED)
#undef TL_MS_ASSIGN_APPENDED
}

bool TLTaskInfo::initMicroAttr(bool)
{
    TLMsReader::initTask(*this, TLMsTime::nowText());
    return true;
}

QString TLMsTextPool::copy(const QString &text)
{
    return text.isEmpty() ? QString() : QString(text.constData(), text.size());
}

QString TLMsTextPool::take(const QString &text)
{
    // Long texts are names and notes, rarely repeated; the pool stays small.
    if (text.size() > 24 || m_texts.size() >= 4096)
        return copy(text);
    const auto it = m_texts.constFind(text);
    if (it != m_texts.constEnd())
        return *it;
    const QString kept = copy(text);
    m_texts.insert(kept);
    return kept;
}

TLMsTaskReading::TLMsTaskReading(const TLMsTime &w, TLMsTextPool *p)
    : TLMsTaskReading(w, p, TLDocument::isMPPXML)
{
}

bool TLTaskInfo::parseXml(XmlSafeReader &reader, TLMsTaskReading &reading)
{
    const TLMsTime &window = reading.window;
    const QVector<TextMember> &members = retainedMembers();
    // A Resume means something only after this task's own Stop.
    bool haveStop = false;
    // One buffer for the texts of all elements: most are only converted, and what is
    // kept is copied out of it.
    QString text;
    auto kept = [&reading, &text]() { return reading.pool ? reading.pool->take(text) : TLMsTextPool::copy(text); };
    while (reader.readNextStartElement()) {
        const int code = readCode(reader.name());
        if (code == ReadNone) {
            reader.skipCurrentElement();
            continue;
        }
        if (code == ReadPredecessorLink) {
            // Every link becomes a finish-to-start one; the others, and lags, are noted,
            // so that opening the file places the task as they say and an export writes
            // them back.
            const int firstUid = m_predecessorUIDs.size();
            QString type;
            QString lag;
            QString format;
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("PredecessorUID")) {
                    // Read as the task's own UID is, or a link to a UID past the signed
                    // range would name no task.
                    reader.readElementText(text);
                    m_predecessorUIDs.append(text.toUInt());
                } else if (reader.name() == QLatin1String("Type")) {
                    // Kept only when it says something else than the usual: a plain
                    // link costs no text of its own.
                    reader.readElementText(text);
                    const QString t = text.trimmed();
                    if (t != QLatin1String("1"))
                        type = TLMsTextPool::copy(t);
                } else if (reader.name() == QLatin1String("LinkLag")) {
                    reader.readElementText(text);
                    const QString t = text.trimmed();
                    if (!t.isEmpty() && t != QLatin1String("0"))
                        lag = TLMsTextPool::copy(t);
                } else if (reader.name() == QLatin1String("LagFormat")) {
                    reader.readElementText(text);
                    format = TLMsTextPool::copy(text.trimmed());
                } else {
                    reader.skipCurrentElement();
                }
            }
            // Finish-to-start is what a link without a type is. A link without lag is
            // kept too when its lag has a format of its own (days, hours ...): written
            // as a plain link, it would come back with the format 0.
            const bool loose
                = !type.isEmpty() || lag.toDouble() != 0.0 || (!format.isEmpty() && format != QLatin1String("0"));
            for (int i = firstUid; loose && i < m_predecessorUIDs.size(); ++i)
                m_looseLinks.append({ m_predecessorUIDs.at(i), type, lag, format });
            continue;
        }
        reader.readElementText(text);
        switch (code) {
        case ReadName:
            Name = TLMsTextPool::copy(text);
            break;
        case ReadID:
            ID = text.toUInt();
            break;
        case ReadUID:
            m_uid = text.toUInt();
            break;
        case ReadStart:
            window.readDateTimeHeld(text, &Start);
            break;
        case ReadFinish:
            window.readDateTimeHeld(text, &Finish);
            break;
        case ReadLateStart:
            window.readDateTime(text, &LateStart);
            break;
        case ReadLateFinish:
            window.readDateTime(text, &LateFinish);
            break;
        case ReadStop:
            if (window.readDateTime(text, &m_stop))
                haveStop = true;
            break;
        case ReadResume:
            if (haveStop && window.readDateTime(text, &reading.resume))
                reading.resumed = true;
            break;
        case ReadDuration:
            DurationSecs = TLMsTime::readDuration(text);
            break;
        case ReadMilestone: {
            const bool set = text.toInt() != 0;
            Milestone = reading.fromMpp ? !set : set;
            break;
        }
        case ReadPercent: {
            // A share done outside 0 to 100 % would make remaining work negative.
            const double percent = text.toDouble() / 100.0;
            Percent = percent > 0.0 ? qMin(percent, 1.0) : 0.0;
            break;
        }
        case ReadOutlineLevel:
            m_microOutlineLevel = kept();
            Level = qMax(0, m_microOutlineLevel.toInt());
            break;
        case ReadNotes:
            Notes = TLMsTextPool::copy(text);
            break;
        case ReadCustomColumn:
            CustomizeColunmName = TLMsTextPool::copy(text);
            break;
        case ReadManual:
            reading.manual = text.trimmed() == QLatin1String("1");
            break;
        case ReadActualStart:
            reading.actualStart = !text.trimmed().isEmpty();
            break;
        default:
            this->*members.at(code - RetainedBase) = kept();
            break;
        }
    }
    return !reader.hasError();
}

TLMsTemplate TLMsTemplate::forTask(const QDomElement &templ)
{
    TLMsTemplate result;
    const QHash<QString, int> &rules = writeRules();
    QSet<QString> seen;
    for (QDomElement child = templ.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const int rule = rules.value(name, WriteNone);
        if (rule == WriteNone || seen.contains(name))
            continue;
        seen.insert(name);
        result.entries.append({ name, rule });
    }
    // The names the template lacks go after the nearest one before them in the
    // schema's order that it has, so a template in schema order keeps that order.
    int at = 0;
    for (const QString &name : writtenOrder()) {
        int found = -1;
        for (int i = 0; i < result.entries.size() && found < 0; ++i) {
            if (result.entries.at(i).name == name)
                found = i;
        }
        if (found >= 0) {
            at = found + 1;
            continue;
        }
        result.entries.insert(at++, { name, rules.value(name) });
    }
    return result;
}

void TLMsWriter::writeTask(TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTemplate &templ, const TLMsTime &window,
    const TLMsExportContext *context, TLDocumentBase *doc)
{
    const QVector<TextMember> &members = retainedMembers();
    // Imported tasks count by working days; other units are measured over the working time.
    const unsigned int duration = (task.DurationUnits == TLTaskInfo::Week || task.DurationUnits == TLTaskInfo::Day)
        ? task.DurationSecs
        : TLTaskInfo::durationSecs(doc, task.Start, task.Finish, TLTaskInfo::Day);
    auto put = [&sink](const QString &name, const QString &text) {
        if (!text.isEmpty())
            sink.leaf(name, text);
    };
    for (const TLMsTemplate::Entry &entry : templ.entries) {
        QString text;
        switch (entry.rule) {
        case WriteUID:
            text = QString::number(context ? context->uidOf(&task) : task.m_uid);
            break;
        case WriteID:
            text = QString::number(task.ID);
            break;
        case WriteName:
            text = task.Name;
            break;
        case WriteType:
            text = task.m_microType;
            break;
        case WriteStart:
        case WriteStopResume:
            text = window.startText(task.Start);
            break;
        case WriteFinish:
            text = window.finishText(task.Finish, task.Start);
            break;
        case WriteLateStart:
            text = window.startText(task.LateStart);
            break;
        case WriteLateFinish:
            text = window.finishText(task.LateFinish, task.LateStart);
            break;
        case WriteMilestone:
            text = task.Milestone ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case WritePercent:
            text = wholePercent(task.Percent);
            break;
        case WriteDuration:
            text = TLTaskInfo::durTomicroFormat(duration);
            break;
        case WriteRemainingDuration: {
            const double done = qBound(0.0, task.Percent, 1.0);
            text = TLTaskInfo::durTomicroFormat(unsigned(std::llround(duration * (1.0 - done))));
            break;
        }
        case WriteNotes:
            text = task.Notes;
            break;
        case WriteCustomColumn:
            text = task.CustomizeColunmName;
            break;
        case WriteConstraintDate:
            text = window.startText(task.Start);
            break;
        case WriteLevelAssignments:
            text = task.m_microLevelAssignments;
            break;
        case WriteOutlineLevel:
            // The outline may have been edited since the import: these follow the document.
            text = QString::number(task.Level);
            break;
        case WriteOutlineNumber:
            if (context)
                text = context->outlineNumbers.value(&task);
            else
                text = doc ? outlineNumberOf(task, doc) : task.m_microOutlineNumber;
            break;
        case WriteSummary:
            text = task.isParent() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        default:
            if (entry.rule >= CopiedBase && entry.rule - CopiedBase < members.size())
                text = task.*members.at(entry.rule - CopiedBase);
            break;
        }
        put(entry.name, text);
    }

    // Links last, whatever place the template gave its own; a predecessor the
    // document no longer holds makes no link. A link read as another type than
    // finish-to-start, or with a lead or a lag, is written back as it was read.
    for (unsigned int id : task.Predecessors) {
        const TLTaskInfo *predecessor = doc ? doc->getTaskInfoByID(id) : nullptr;
        if (!predecessor)
            continue;
        const unsigned int uid = context ? context->uidById.value(id, predecessor->m_uid) : predecessor->m_uid;
        QString type = QStringLiteral("1");
        QString lag = QStringLiteral("0");
        QString format = QStringLiteral("0");
        if (const TLMsLink *loose = task.looseLinkFrom(predecessor)) {
            if (!loose->type.isEmpty())
                type = loose->type;
            if (!loose->lag.isEmpty())
                lag = loose->lag;
            if (!loose->format.isEmpty())
                format = loose->format;
        }
        sink.open(QStringLiteral("PredecessorLink"));
        sink.leaf(QStringLiteral("PredecessorUID"), QString::number(uid));
        sink.leaf(QStringLiteral("Type"), type);
        sink.leaf(QStringLiteral("CrossProject"), QStringLiteral("0"));
        sink.leaf(QStringLiteral("LinkLag"), lag);
        sink.leaf(QStringLiteral("LagFormat"), format);
        sink.close();
    }
}

bool TLTaskInfo::saveXml(QDomElement &task, QDomElement &templ, QDomDocument &doc, QString startText,
    QString finishText, TLDocumentBase *document) const
{
    TLMsDomSink sink(doc, task);
    TLMsWriter::writeTask(
        sink, *this, TLMsTemplate::forTask(templ), TLMsTime(startText, finishText), nullptr, document);
    return true;
}

void TLMsExportContext::build(const TLDocument *doc, unsigned int reservedUid)
{
    // Every task's late dates are written beside its own.
    doc->settleLateDates();
    uidById.clear();
    uidByTask.clear();
    outlineNumbers.clear();
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    // UIDs are the format's signed integers: one past the largest is no UID another program
    // reads, and counting on from it would wrap.
    const unsigned int largest = TLTaskInfo::MaxID;
    unsigned int highest = reservedUid <= largest ? reservedUid : 0;
    for (const TLTaskInfo *task : tasks) {
        if (task && task->m_uid <= largest)
            highest = qMax(highest, task->m_uid);
    }
    // A task keeps its UID unless it has none (0 belongs to the project summary), one past
    // the largest, or one an earlier task holds already; those get UIDs past the highest in
    // use, or once those run out the lowest free ones. The links and assignments written
    // name the UIDs given here.
    QSet<unsigned int> used;
    used.insert(reservedUid);
    QSet<unsigned int> held;
    unsigned int low = 0;
    const auto freeUid = [&]() -> unsigned int {
        while (highest < largest) {
            if (!used.contains(++highest))
                return highest;
        }
        if (held.isEmpty()) {
            for (const TLTaskInfo *task : tasks) {
                if (task && task->m_uid <= largest)
                    held.insert(task->m_uid);
            }
        }
        while (used.contains(++low) || held.contains(low)) { }
        return low;
    };
    QHash<unsigned int, int> childCount;
    for (const TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        unsigned int uid = task->m_uid;
        if (uid == 0 || uid > largest || used.contains(uid))
            uid = freeUid();
        used.insert(uid);
        uidByTask.insert(task, uid);
        if (!uidById.contains(task->ID))
            uidById.insert(task->ID, uid);

        const TLTaskInfo *parent = task->ParentID ? doc->getTaskInfoByID(task->ParentID) : nullptr;
        const QString parentNumber = parent ? outlineNumbers.value(parent) : QString();
        const unsigned int key = parentNumber.isEmpty() ? 0u : task->ParentID;
        const int index = ++childCount[key];
        outlineNumbers.insert(task,
            parentNumber.isEmpty() ? QString::number(index) : parentNumber + QLatin1Char('.') + QString::number(index));
    }
}

unsigned int TLMsExportContext::uidOf(const TLTaskInfo *task) const { return uidByTask.value(task, task->m_uid); }

namespace {
// The kept links in one text of an undo record: texts from a file may hold any
// printable character, so the fields and the links are parted by control characters.
const QChar s_fieldMark(0x1f);
const QChar s_linkMark(0x1e);

QString looseLinksText(const QVector<TLMsLink> &links)
{
    QStringList parts;
    for (const TLMsLink &link : links)
        parts.append(QString::number(link.predecessorUid) + s_fieldMark + link.type + s_fieldMark + link.lag
            + s_fieldMark + link.format);
    return parts.join(s_linkMark);
}

QVector<TLMsLink> looseLinksOf(const QString &text)
{
    QVector<TLMsLink> links;
    for (const QString &part : text.split(s_linkMark, Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(s_fieldMark);
        // Records made before the lag's format was kept hold three fields.
        if (fields.size() == 3 || fields.size() == 4)
            links.append({ fields.at(0).toUInt(), fields.at(1), fields.at(2), fields.value(3) });
    }
    return links;
}
} // namespace

const TLMsLink *TLTaskInfo::looseLinkFrom(const TLTaskInfo *predecessor) const
{
    for (const TLMsLink &link : m_looseLinks) {
        if (predecessor && link.predecessorUid == predecessor->m_uid)
            return &link;
    }
    return nullptr;
}

void TLTaskInfo::getMicroUndoVal(UndoItemData *record) const
{
    if (!record)
        return;
    QStringList predecessors;
    for (unsigned int uid : m_predecessorUIDs)
        predecessors.append(QString::number(uid));
    QVector<QString> &texts = record->m_stringList;
    texts << QStringLiteral("MSPDI") << QString::number(m_uid) << QString::number(m_stop)
          << predecessors.join(QLatin1Char(',')) << looseLinksText(m_looseLinks);
#define TL_MS_UNDO(name, constructed, appended) texts << m_micro##name;
    TL_MS_TASK_TEXTS(TL_MS_UNDO)
#undef TL_MS_UNDO
#define TL_MS_ASSIGN_UNDO(name, appended) texts << m_assign##name;
    TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_UNDO)
#undef TL_MS_ASSIGN_UNDO
}

void TLTaskInfo::setMicroUndoVal(const UndoItemData *record)
{
    if (!record)
        return;
    // The block stands at the end of the texts, behind its marker; a record without
    // it leaves the values alone.
    int assignCount = 0;
#define TL_MS_ASSIGN_COUNT(name, appended) ++assignCount;
    TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_COUNT)
#undef TL_MS_ASSIGN_COUNT
    const int blockSize = 5 + retainedMembers().size() + assignCount;
    const QVector<QString> &texts = record->m_stringList;
    int i = texts.size() - blockSize;
    if (i < 0 || texts.at(i) != QLatin1String("MSPDI"))
        return;
    ++i;
    m_uid = texts.at(i++).toUInt();
    m_stop = texts.at(i++).toUInt();
    m_predecessorUIDs.clear();
    for (const QString &uid : texts.at(i++).split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_predecessorUIDs.append(uid.toUInt());
    m_looseLinks = looseLinksOf(texts.at(i++));
#define TL_MS_UNDO_SET(name, constructed, appended) m_micro##name = texts.at(i++);
    TL_MS_TASK_TEXTS(TL_MS_UNDO_SET)
#undef TL_MS_UNDO_SET
#define TL_MS_ASSIGN_UNDO_SET(name, appended) m_assign##name = texts.at(i++);
    TL_MS_ASSIGN_TEXTS(TL_MS_ASSIGN_UNDO_SET)
#undef TL_MS_ASSIGN_UNDO_SET
}
