// The document's side of the Microsoft Project XML exchange: the import of a whole
// file and the export that refills the file kept from it.
#include "document/tldocument.h"

#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tlfreshtaskids.h"
#include "model/tllocaldays.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "mspdi/tlmsexport.h"
#include "mspdi/tlmstime.h"
#include "mspdi/tlmsxmlsink.h"
#include "tlallocationprobe.h"
#include "tlboundedread.h"
#include "tlstartworker.h"
#include "xmlparser.h"

#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <utility>

namespace {
const QString projectNamespace = QStringLiteral("http://schemas.microsoft.com/project");
constexpr unsigned int daySecs = 86400;
constexpr double newRowHeight = 30.0;

// "hh:mm:ss" of a default time; missing or unreadable parts count 0.
unsigned int defaultTimeSecs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    quint64 secs = 0;
    const quint64 scale[3] = { 3600, 60, 1 };
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        secs += quint64(parts.at(i).toUInt()) * scale[i];
    return unsigned(qMin<quint64>(secs, daySecs));
}

// Copies the children of `source` below the sink's current element: element names,
// nesting and the texts of leaf elements. A work list, so deep nesting cannot
// exhaust the stack.
void copyChildren(TLMsXmlSink &sink, const QDomElement &source)
{
    QVector<QDomElement> stack;
    QDomElement c = source.firstChildElement();
    for (;;) {
        if (c.isNull()) {
            if (stack.isEmpty())
                break;
            sink.close();
            c = stack.takeLast().nextSiblingElement();
            continue;
        }
        const QDomElement first = c.firstChildElement();
        if (first.isNull()) {
            sink.leaf(c.tagName(), c.text());
            c = c.nextSiblingElement();
        } else {
            sink.open(c.tagName());
            stack.append(c);
            c = first;
        }
    }
}

// The key of a link in a set. Qt's hash of a 64-bit number folds its two halves
// together, so keys made of two small ids would crowd into a few buckets; this mixing
// is one to one, so distinct links keep distinct keys.
quint64 linkKey(unsigned int from, unsigned int to)
{
    quint64 k = (quint64(from) << 32) | to;
    k = (k ^ (k >> 30)) * 0xbf58476d1ce4e5b9ULL;
    k = (k ^ (k >> 27)) * 0x94d049bb133111ebULL;
    return k ^ (k >> 31);
}

// Drops the links that close a cycle, walking successors depth first from each task
// in list order, so that scheduling over a file's links always ends. The links to drop
// are taken out of both lists once the walk is done, not one at a time. `indexById`
// gives each task's place in `tasks`.
void dropCyclicLinks(const QList<TLTaskInfo *> &tasks, const QHash<unsigned int, int> &indexById,
    QVector<QPair<const TLTaskInfo *, const TLTaskInfo *>> &droppedLinks)
{
    QSet<quint64> dropped;
    QVector<char> state(tasks.size(), 0); // 1 on the current path, 2 finished
    struct Frame
    {
        int task;
        int next;
    };
    QVector<Frame> stack;
    for (int root = 0; root < tasks.size(); ++root) {
        if (state.at(root))
            continue;
        state[root] = 1;
        stack.append({ root, 0 });
        while (!stack.isEmpty()) {
            Frame &frame = stack.last();
            const TLTaskInfo *task = tasks.at(frame.task);
            if (frame.next >= task->Depends.size()) {
                state[frame.task] = 2;
                stack.removeLast();
                continue;
            }
            const int successor = indexById.value(task->Depends.at(frame.next++), -1);
            if (successor < 0)
                continue;
            if (state.at(successor) == 1) {
                if (!dropped.contains(linkKey(task->ID, tasks.at(successor)->ID)))
                    droppedLinks.append({ task, tasks.at(successor) });
                dropped.insert(linkKey(task->ID, tasks.at(successor)->ID));
            } else if (state.at(successor) == 0) {
                state[successor] = 1;
                stack.append({ successor, 0 });
            }
        }
    }
    if (dropped.isEmpty())
        return;
    for (TLTaskInfo *task : tasks) {
        QList<unsigned int> depends;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (!dropped.contains(linkKey(task->ID, id)))
                depends.append(id);
        }
        QList<unsigned int> predecessors;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (!dropped.contains(linkKey(id, task->ID)))
                predecessors.append(id);
        }
        task->Depends = depends;
        task->Predecessors = predecessors;
    }
}

// The tasks sharing each UID, in list order, without a list per UID: `first` gives the
// place of the first task with a UID, and `after` the place of the next one with the
// same UID (-1 after the last).
struct TasksByUid
{
    explicit TasksByUid(const QList<TLTaskInfo *> &tasks)
        : after(tasks.size(), -1)
    {
        first.reserve(tasks.size());
        for (int i = tasks.size() - 1; i >= 0; --i) {
            const auto it = first.find(tasks.at(i)->m_uid);
            if (it == first.end()) {
                first.insert(tasks.at(i)->m_uid, i);
            } else {
                after[i] = it.value();
                it.value() = i;
            }
        }
    }
    QHash<unsigned int, int> first;
    QVector<int> after;
};
// Everything one pass over the file gathers before the document takes any of it, so
// that a file refused halfway leaves the document as it was.
struct MsImport
{
    QDomDocument kept;
    QVector<QPair<unsigned int, unsigned int>> dayTimes;
    QString defaultStartTime;
    QString defaultFinishTime;
    unsigned int projectStart = 0;
    unsigned int projectFinish = 0;
    bool fromMpp = false; // a file converted from .mpp (see TLDocument::isMPPXML)
    bool tasksRead = false;
    // The bound the reading was refused for (None when it was not), and the bound in force
    // where it follows the file's size.
    TLDocument::LoadLimit limit = TLDocument::LoadLimit::None;
    qint64 bound = 0;
    // How many more elements and texts the parts kept whole for the export (all but the
    // tasks and assignments, and the first of each) may hold.
    qint64 keptNodes = 0;
    // The most tasks the file may hold (TLDocument::xmlTasks).
    qint64 mostTasks = 0;
    // The first Task was the project summary (see isProjectSummary).
    bool hasSummary = false;
    QList<TLTaskInfo *> tasks;
    // Tasks split by a Stop and a Resume: the task and its Resume.
    QVector<QPair<TLTaskInfo *, unsigned int>> resumes;
    QVector<QVector<TLMsAssignment>> assignments;
    // The tasks whose dates the file fixes: opening it does not move them (see
    // TLDocument::settleLinksOnOpen).
    QSet<const TLTaskInfo *> keptDates;
    // The links dropped because they closed a loop, for the user to be told.
    QVector<QPair<const TLTaskInfo *, const TLTaskInfo *>> droppedLinks;
    // Equal short texts of tasks and assignments share one copy.
    TLMsTextPool pool;

    ~MsImport() { qDeleteAll(tasks); }
    void dropTasks()
    {
        qDeleteAll(tasks);
        tasks.clear();
        resumes.clear();
        keptDates.clear();
        droppedLinks.clear();
    }
};

// Whether a Task element is the project summary that Microsoft Project writes first: it
// says so by its UID 0 or its outline level 0. Files from other programs, and files made
// by hand, often begin with an ordinary task instead.
bool isProjectSummary(const QDomElement &task)
{
    for (const char *name : { "UID", "OutlineLevel" }) {
        bool ok = false;
        const QDomElement e = task.firstChildElement(QLatin1String(name));
        if (!e.isNull() && e.text().trimmed().toUInt(&ok) == 0 && ok)
            return true;
    }
    return false;
}

// A task element already taken out of the stream, read again by the task reader. Its
// values passed the limits as the file wrote them; written again as UTF-8 they may be
// longer (an ISO-8859-1 or UTF-16 file), which must not refuse them now. A refusal is
// passed on to the reader of the file, with its reason.
bool parseTaskElement(TLTaskInfo *task, const QDomElement &element, TLMsTaskReading &reading, XmlSafeReader &outer)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    XmlSafeReader reader(text.toUtf8(), false, true);
    text.clear();
    if (reader.readNextStartElement() && task->parseXml(reader, reading))
        return true;
    outer.raiseError(
        reader.hasError() ? reader.errorMessage() : QStringLiteral("A task could not be read."), reader.tooLarge());
    return false;
}

// The Tasks element: its first child is kept whole for the export, as the template of
// every task written and, when it is the project summary, to be written back as such;
// every other child is a task, read straight into it.
void readTasks(XmlSafeReader &reader, MsImport &import, QDomElement &kept)
{
    import.dropTasks();
    import.tasksRead = true;
    import.hasSummary = false;
    const TLMsTime window(import.defaultStartTime, import.defaultFinishTime);
    const QString now = TLMsTime::nowText();
    unsigned int nextId = 1;
    const qint64 today = QDateTime(TLMsTime::today(), QTime(0, 0)).toSecsSinceEpoch();
    unsigned int lastStart = unsigned(qBound<qint64>(0, today, 0xFFFFFFFFLL));
    QString text;
    bool first = true;
    while (reader.readNextStartElement(&text)) {
        QDomElement firstElement;
        if (first) {
            firstElement = reader.readElementTexts(import.kept, &import.keptNodes);
            kept.appendChild(firstElement);
            first = false;
            import.hasSummary = isProjectSummary(firstElement);
            if (import.hasSummary)
                continue;
        }
        if (import.tasks.size() >= import.mostTasks) {
            import.limit = TLDocument::LoadLimit::ProjectXmlTasks;
            import.bound = import.mostTasks;
            reader.raiseError(QStringLiteral("The file holds more tasks than a file of its size may."), true);
            return;
        }
        auto *task = new TLTaskInfo;
        import.tasks.append(task);
        // The values of a task appended at the end, before the element fills it.
        task->ID = nextId++;
        task->Level = 1;
        task->ParentID = 0;
        task->DurationUnits = TLTaskInfo::Day;
        task->Start = lastStart;
        task->Finish = lastStart + daySecs;
        TLMsReader::initTask(*task, now);
        TLMsTaskReading reading(window, &import.pool, import.fromMpp);
        const bool read = firstElement.isNull() ? task->parseXml(reader, reading)
                                                : parseTaskElement(task, firstElement, reading, reader);
        // A task that did not read ends the whole reading: the open fails with the reason
        // rather than go on with the tasks after it read as the project's own elements.
        if (!read) {
            if (!reader.hasError())
                reader.raiseError(QStringLiteral("A task could not be read."));
            return;
        }
        if (task->Finish < task->Start)
            task->Finish = task->Start;
        if (reading.resumed)
            import.resumes.append({ task, reading.resume });
        // Must start on, or must finish on, a date: the date is the plan's, not the links'.
        const int constraint = task->m_microConstraintType.toInt();
        if (reading.manual || reading.actualStart || constraint == 2 || constraint == 3)
            import.keptDates.insert(task);
        lastStart = task->Start;
    }
    if (first && !text.isEmpty())
        kept.appendChild(import.kept.createTextNode(text));
}

// The Assignments element: each one is read for the task it names; the first is
// also kept whole, the template of the export.
void readAssignments(XmlSafeReader &reader, MsImport &import, QDomElement &kept)
{
    QVector<TLMsAssignment> read;
    QString text;
    bool first = true;
    while (reader.readNextStartElement(&text)) {
        if (first) {
            const QDomElement element = reader.readElementTexts(import.kept, &import.keptNodes);
            kept.appendChild(element);
            read.append(TLMsAssignment::fromElement(element));
            first = false;
        } else {
            read.append(TLMsAssignment::read(reader, &import.pool));
        }
    }
    if (first && !text.isEmpty())
        kept.appendChild(import.kept.createTextNode(text));
    import.assignments.append(read);
}

// Which bound the file passes before any parser reads it (None when none), counted from its bytes
// as ASCII markup: no tag holds more than MaxProjectXmlAttributes attributes (the parser
// compares each with every one before it, and no part of the format has any but the root's
// namespaces), and the parts kept whole hold no more elements and CDATA sections than
// `keptNodes`, which a tree would otherwise be built up to. The elements of the Tasks and
// Assignments inside the root are not kept, but the first of each. A file in a wide encoding
// is left to the readers' own bounds.
TLDocument::LoadLimit projectBoundPassed(const QByteArray &bytes, qint64 keptNodes)
{
    const QByteArray head = bytes.left(4);
    if (head.contains('\0') || head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff"))
        return TLDocument::LoadLimit::None;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    int depth = 0;
    int listDepth = 0; // the depth of the open Tasks or Assignments, 0 when none
    bool firstSeen = false;
    int templateDepth = 0; // the depth of the list's first element while it is open, else 0
    qint64 kept = 0;
    const auto close = [&]() {
        if (depth == templateDepth)
            templateDepth = 0;
        if (depth == listDepth)
            listDepth = 0;
        --depth;
    };
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p || ++p >= end)
            break;
        const bool inKept = listDepth == 0 || templateDepth != 0;
        if (*p == '!') {
            if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0) {
                p = XmlParser::pastMarker(p + 3, end, "-->");
            } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
                p = XmlParser::pastMarker(p + 8, end, "]]>");
                if (inKept && ++kept > keptNodes)
                    return TLDocument::LoadLimit::ProjectXmlKeptNodes;
            } else {
                p = XmlParser::pastMarker(p, end, ">");
            }
            continue;
        }
        if (*p == '?') {
            p = XmlParser::pastMarker(p, end, "?>");
            continue;
        }
        if (*p == '/') {
            close();
            p = XmlParser::pastMarker(p, end, ">");
            continue;
        }
        const char *name = p;
        while (p < end && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != '/' && *p != '>')
            ++p;
        const QByteArray tag = QByteArray::fromRawData(name, int(p - name));
        ++depth;
        if (listDepth != 0 && depth == listDepth + 1 && !firstSeen) {
            firstSeen = true;
            templateDepth = depth;
        }
        if ((listDepth == 0 || templateDepth != 0) && ++kept > keptNodes)
            return TLDocument::LoadLimit::ProjectXmlKeptNodes;
        int attributes = 0;
        char last = 0;
        while (p < end && *p != '>') {
            if (*p == '"' || *p == '\'') {
                if (++attributes > TLDocument::MaxProjectXmlAttributes)
                    return TLDocument::LoadLimit::ProjectXmlAttributes;
                const char *closing = static_cast<const char *>(std::memchr(p + 1, *p, size_t(end - p - 1)));
                p = closing ? closing + 1 : end;
                last = 0;
                continue;
            }
            last = *p++;
        }
        if (p < end)
            ++p;
        if (last == '/') {
            close();
        } else if (depth == 2 && listDepth == 0 && (tag == "Tasks" || tag == "Assignments")) {
            listDepth = depth;
            firstSeen = false;
        }
    }
    return TLDocument::LoadLimit::None;
}

// The bound a refused reading passed, when the reader stopped for one: the count of tasks
// was settled where it was passed; the kept elements ran out, or a piece or the nesting
// passed the readers' own bounds.
void noteBoundPassed(const XmlSafeReader &reader, MsImport &import, qint64 fileBytes)
{
    if (import.limit != TLDocument::LoadLimit::None)
        return;
    if (reader.tooDeep()) {
        import.limit = TLDocument::LoadLimit::Nesting;
    } else if (reader.tooLarge() && import.keptNodes <= 0) {
        import.limit = TLDocument::LoadLimit::ProjectXmlKeptNodes;
        import.bound = TLDocument::keptXmlNodes(fileBytes);
    } else if (reader.tooLarge()) {
        import.limit = TLDocument::LoadLimit::Piece;
    }
}

bool readProject(const QByteArray &bytes, MsImport &import)
{
    import.keptNodes = TLDocument::keptXmlNodes(bytes.size());
    import.mostTasks = TLDocument::xmlTasks(bytes.size());
    import.limit = projectBoundPassed(bytes, import.keptNodes);
    if (import.limit != TLDocument::LoadLimit::None) {
        if (import.limit == TLDocument::LoadLimit::ProjectXmlKeptNodes)
            import.bound = import.keptNodes;
        return false;
    }
    XmlSafeReader reader(bytes);
    if (!reader.readNextStartElement()) {
        noteBoundPassed(reader, import, bytes.size());
        return false;
    }
    QDomElement root = import.kept.createElement(reader.name().toString());
    import.kept.appendChild(root);
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (name == QLatin1String("Tasks") || name == QLatin1String("Assignments")) {
            QDomElement kept = import.kept.createElement(name);
            root.appendChild(kept);
            if (name == QLatin1String("Tasks"))
                readTasks(reader, import, kept);
            else
                readAssignments(reader, import, kept);
            continue;
        }
        // Every other part is copied whole by the export: names and texts only.
        const QDomElement child = reader.readElementTexts(import.kept, &import.keptNodes);
        root.appendChild(child);
        if (name == QLatin1String("DefaultStartTime")) {
            import.dayTimes.append({ defaultTimeSecs(child.text()), 43200 });
            import.defaultStartTime = child.text();
        } else if (name == QLatin1String("DefaultFinishTime")) {
            const unsigned int finish = defaultTimeSecs(child.text());
            for (auto &period : import.dayTimes)
                period.second = finish;
            import.defaultFinishTime = child.text();
        } else if (name == QLatin1String("StartDate")) {
            TLMsTime::readClockInstant(child.text(), &import.projectStart);
        } else if (name == QLatin1String("FinishDate")) {
            TLMsTime::readClockInstant(child.text(), &import.projectFinish);
        }
    }
    // What follows the root must still be well-formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        noteBoundPassed(reader, import, bytes.size());
    return !reader.hasError();
}

// What the tasks read say of each other, settled where they were read (on the worker
// when the file was read ahead) so that the document only takes them in.
void relateTasks(const QList<TLTaskInfo *> &tasks, QVector<QPair<const TLTaskInfo *, const TLTaskInfo *>> &droppedLinks)
{
    // IDs must be unique, not 0 and within the range new IDs are counted in: a task given a
    // taken, empty or larger one gets a free one. The links name UIDs, so they stay.
    TLFreshTaskIds fresh(tasks);
    QHash<unsigned int, int> indexById;
    indexById.reserve(tasks.size());
    for (int i = 0; i < tasks.size(); ++i) {
        TLTaskInfo *task = tasks.at(i);
        if (task->ID == 0 || task->ID > TLTaskInfo::MaxID || indexById.contains(task->ID))
            task->ID = fresh.next();
        indexById.insert(task->ID, i);
    }

    // Outline: a task's parent is the nearest task before it with a lower level,
    // when that level is exactly one less; a task after a jump in levels stays on top.
    QVector<TLTaskInfo *> path;
    for (TLTaskInfo *task : qAsConst(tasks)) {
        while (!path.isEmpty() && path.last()->Level >= task->Level)
            path.removeLast();
        if (!path.isEmpty() && path.last()->Level == task->Level - 1) {
            task->ParentID = path.last()->ID;
            path.last()->Childs.append(task->ID);
        }
        path.append(task);
    }

    // Links: every finish-to-start, one per pair of tasks.
    const TasksByUid byUid(tasks);
    // A task meets each predecessor once, so neither list can already hold the other's
    // id. Its own list starts empty and is searched while short; a task with many
    // predecessors has them looked up in a set rather than in the growing list.
    constexpr int shortList = 16;
    for (TLTaskInfo *task : qAsConst(tasks)) {
        QSet<unsigned int> linked;
        for (unsigned int uid : qAsConst(task->m_predecessorUIDs)) {
            for (int p = byUid.first.value(uid, -1); p >= 0; p = byUid.after.at(p)) {
                TLTaskInfo *predecessor = tasks.at(p);
                if (predecessor == task)
                    continue;
                if (linked.isEmpty() && task->Predecessors.size() >= shortList) {
                    for (unsigned int id : qAsConst(task->Predecessors))
                        linked.insert(id);
                }
                const bool known = linked.isEmpty() ? task->Predecessors.contains(predecessor->ID)
                                                    : linked.contains(predecessor->ID);
                if (known)
                    continue;
                if (!linked.isEmpty())
                    linked.insert(predecessor->ID);
                predecessor->Depends.append(task->ID);
                task->Predecessors.append(predecessor->ID);
            }
        }
    }
    dropCyclicLinks(tasks, indexById, droppedLinks);
}

void importTasks(TLDocument *doc, const QList<TLTaskInfo *> &tasks)
{
    doc->clearTaskInfoList();
    if (doc->m_rowColumn)
        doc->m_rowColumn->m_rowHeights.clear();
    // Two fonts shared by all tasks, rather than one made for each.
    const QFont fonts[2] = { TLTaskInfo::defaultFont(false), TLTaskInfo::defaultFont(true) };
    for (TLTaskInfo *task : qAsConst(tasks)) {
        task->Font = fonts[task->isParent() ? 1 : 0];
        doc->appendTaskInfoList(task);
        if (doc->m_rowColumn)
            doc->m_rowColumn->m_rowHeights.append(newRowHeight);
    }
}

void importAssignments(TLDocument *doc, const QVector<TLMsAssignment> &assignments)
{
    // Each task takes the first Assignment that names its UID; several tasks sharing
    // a UID take that UID's Assignments in turn.
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    TasksByUid waiting(tasks);
    for (const TLMsAssignment &a : assignments) {
        if (!a.hasTaskUid)
            continue;
        const auto it = waiting.first.find(a.taskUid);
        if (it == waiting.first.end() || it.value() < 0)
            continue;
        a.applyTo(tasks.at(it.value()));
        it.value() = waiting.after.at(it.value());
    }
}

// Project dates of a document with tasks are task time and go through the rules of
// the tasks' own dates; the clock dates imported for a project without tasks keep
// their dates with the working day's times.
QString projectStartText(const TLMsTime &window, unsigned int t, bool taskTime)
{
    return taskTime ? window.startText(t) : TLDocument::uintToMicroTimeFormat(t, window.startText(), true);
}

QString projectFinishText(const TLMsTime &window, unsigned int t, unsigned int start, bool taskTime)
{
    return taskTime ? window.finishText(t, start) : TLDocument::uintToMicroTimeFormat(t, window.finishText(), true);
}

void writeSummary(TLMsXmlSink &sink, TLDocument *doc, const QDomElement &summary, const TLMsTime &window)
{
    const bool haveTasks = doc->taskCount() > 0;
    const unsigned int start = doc->m_projectStart;
    const unsigned int finish = doc->m_projectFinish;
    const QString duration
        = TLTaskInfo::durTomicroFormat(TLTaskInfo::durationSecs(doc, start, finish, TLTaskInfo::Day));
    for (QDomElement e = summary.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QLatin1String("Start") || name == QLatin1String("EarlyStart")) {
            sink.leaf(name, projectStartText(window, start, haveTasks));
        } else if (name == QLatin1String("LateStart")) {
            sink.leaf(name, projectStartText(window, doc->m_projectLateStart, haveTasks));
        } else if (name == QLatin1String("Finish") || name == QLatin1String("EarlyFinish")) {
            sink.leaf(name, projectFinishText(window, finish, start, haveTasks));
        } else if (name == QLatin1String("LateFinish")) {
            sink.leaf(name, projectFinishText(window, doc->m_projectLateFinish, doc->m_projectLateStart, haveTasks));
        } else if (name == QLatin1String("Duration") || name == QLatin1String("RemainingDuration")) {
            sink.leaf(name, duration);
        } else if (!e.firstChildElement().isNull()) {
            // Extended attributes and baselines keep their structure.
            sink.open(name);
            copyChildren(sink, e);
            sink.close();
        } else {
            sink.leaf(name, e.text());
        }
    }
}
} // namespace

qint64 TLDocument::s_minXmlTasks = TLDocument::MinXmlTasks;

bool TLDocument::hasProjectXml() const { return m_projectXml && !m_projectXml->documentElement().isNull(); }

bool TLDocument::loadFromXml(const QString &path)
{
    const bool converted = isMPPXML;
    const bool loaded = loadXmlDocument(path, 0);
    // Only ever set around one import.
    isMPPXML = false;
    if (!loaded)
        return false;
    // A file converted from .mpp lives in the temporary area and is removed after the
    // import: the document keeps no path, so saving asks for one.
    if (!converted)
        setFilePath(path, QString());
    else
        setFileName(QFileInfo(path).completeBaseName());
    return true;
}

namespace {
// Far above the largest project the importer is measured with (a million tasks), below
// what one byte array can hold.
const qint64 s_maxXmlBytes = qint64(1) << 30;
} // namespace

namespace {
// What the reading of a file depends on besides its bytes: the document's values before
// it, and whether the file was converted from .mpp.
struct MsInputs
{
    QString defaultStartTime;
    QString defaultFinishTime;
    unsigned int projectStart = 0;
    unsigned int projectFinish = 0;
    bool fromMpp = false;

    bool operator==(const MsInputs &o) const
    {
        return defaultStartTime == o.defaultStartTime && defaultFinishTime == o.defaultFinishTime
            && projectStart == o.projectStart && projectFinish == o.projectFinish && fromMpp == o.fromMpp;
    }
};

// The size and the time of the last change, to know the file read is still the file.
QPair<qint64, qint64> stampOf(const QString &path)
{
    const QFileInfo info(path);
    return { info.size(), info.lastModified().toMSecsSinceEpoch() };
}

// Why a file was not read: damaged, refused for its encoding, or for one of the bounds
// (TLDocument::LoadLimit), with the bound in force.
struct MsRefusal
{
    TLDocument::LoadError error = TLDocument::LoadError::Damaged;
    TLDocument::LoadLimit limit = TLDocument::LoadLimit::None;
    qint64 bound = 0;
};

// The file read and parsed apart from any document, on any thread: it touches nothing
// shared but the clock and the zone tables, which each thread keeps for itself. Null when
// the file cannot be read or is refused; then `why` says why, and which bound the file
// passed, anywhere in it.
std::unique_ptr<MsImport> parseProjectFile(const QString &path, const MsInputs &inputs, MsRefusal *why = nullptr)
{
    const auto refuse = [why](TLDocument::LoadError reason, TLDocument::LoadLimit limit = TLDocument::LoadLimit::None,
                            qint64 bound = 0) {
        if (why)
            *why = MsRefusal { reason, limit, bound };
        return nullptr;
    };
    refuse(TLDocument::LoadError::Damaged);
    // Read as bytes: the parser finds the encoding itself, and text mode would break
    // any file that is not in an ASCII-compatible encoding.
    // Only a plain file is read, and only up to a size no project file reaches: a named pipe
    // would block for ever and a link to a device would never end.
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    if (info.size() > s_maxXmlBytes)
        return refuse(TLDocument::LoadError::TooLarge, TLDocument::LoadLimit::ProjectXmlBytes, s_maxXmlBytes);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = readBounded(source, s_maxXmlBytes, info.size());
    source.close();
    if (bytes.size() > s_maxXmlBytes)
        return refuse(TLDocument::LoadError::TooLarge, TLDocument::LoadLimit::ProjectXmlBytes, s_maxXmlBytes);
    if (!XmlParser::encodingRefusal(bytes).isEmpty())
        return refuse(TLDocument::LoadError::Encoding);
    // One pass that refuses files that are not well-formed, that declare entities or
    // that nest too deeply; the document takes nothing before it has ended.
    auto import = std::make_unique<MsImport>();
    import->defaultStartTime = inputs.defaultStartTime;
    import->defaultFinishTime = inputs.defaultFinishTime;
    import->projectStart = inputs.projectStart;
    import->projectFinish = inputs.projectFinish;
    import->fromMpp = inputs.fromMpp;
    // Every date read asks for its local midnight: the zone is read once.
    const TLLocalDays::ZoneHold zone;
    if (!readProject(bytes, *import)) {
        if (import->limit == TLDocument::LoadLimit::None)
            return refuse(TLDocument::LoadError::Damaged);
        const bool deep = import->limit == TLDocument::LoadLimit::Nesting;
        return refuse(
            deep ? TLDocument::LoadError::TooDeep : TLDocument::LoadError::TooLarge, import->limit, import->bound);
    }
    if (import->tasksRead)
        relateTasks(import->tasks, import->droppedLinks);
    return import;
}

// One file read ahead at a time.
struct XmlPrefetch
{
    QString path; // canonical
    MsInputs inputs;
    std::future<std::pair<QPair<qint64, qint64>, std::unique_ptr<MsImport>>> result;
};
QMutex s_prefetchMutex;
std::unique_ptr<XmlPrefetch> s_prefetch;

// The file read ahead, when it is this file, read with these inputs and unchanged since.
// Any earlier one is dropped: it would only hold memory.
std::unique_ptr<MsImport> takePrefetched(const QString &path, const MsInputs &inputs)
{
    std::unique_ptr<XmlPrefetch> prefetch;
    {
        QMutexLocker lock(&s_prefetchMutex);
        prefetch = std::move(s_prefetch);
    }
    if (!prefetch)
        return nullptr;
    auto result = prefetch->result.get();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || canonical != prefetch->path || !(inputs == prefetch->inputs)
        || result.first != stampOf(canonical))
        return nullptr;
    return std::move(result.second);
}
} // namespace

void TLDocument::prefetchProjectXml(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    auto prefetch = std::make_unique<XmlPrefetch>();
    prefetch->path = canonical;
    // A fresh document's values, which the document that opens the file will have.
    prefetch->inputs.fromMpp = isMPPXML;
    const MsInputs inputs = prefetch->inputs;
    prefetch->result = TLStartWorker::run([canonical, inputs] {
        // Stamped before the read: a change during it shows as a different stamp.
        const QPair<qint64, qint64> stamp = stampOf(canonical);
        return std::make_pair(stamp, parseProjectFile(canonical, inputs));
    });
    QMutexLocker lock(&s_prefetchMutex);
    s_prefetch = std::move(prefetch);
}

bool TLDocument::loadXmlDocument(const QString &path, unsigned int)
{
    MsInputs inputs;
    inputs.defaultStartTime = m_defaultStartTime;
    inputs.defaultFinishTime = m_defaultFinishTime;
    inputs.projectStart = m_projectStart;
    inputs.projectFinish = m_projectFinish;
    inputs.fromMpp = isMPPXML;
    std::unique_ptr<MsImport> read = takePrefetched(path, inputs);
    m_loadError = LoadError::Damaged;
    if (!read) {
        MsRefusal why;
        read = parseProjectFile(path, inputs, &why);
        if (!read) {
            if (why.limit != LoadLimit::None)
                refuseLoad(why.limit, why.bound);
            else
                m_loadError = why.error;
            return false;
        }
    }
    m_loadError = LoadError::None;
    MsImport &import = *read;

    // Kept for the export: the file without its tasks and assignments.
    *m_projectXml = import.kept;
    m_projectXmlHasSummary = import.hasSummary;
    clearDayTimes();
    for (const auto &period : qAsConst(import.dayTimes))
        m_dayTimes.append(new TLDayTime(period.first, period.second));
    m_defaultStartTime = import.defaultStartTime;
    m_defaultFinishTime = import.defaultFinishTime;
    m_projectStart = import.projectStart;
    m_projectFinish = import.projectFinish;
    if (import.tasksRead) {
        for (const auto &link : qAsConst(import.droppedLinks))
            noteDroppedLink(link.first, link.second);
        importTasks(this, import.tasks);
        import.tasks.clear();
        // Loops the plain links do not show run through the outline (a summary linked to
        // its own sub-task): they lose a link each, as on opening a package.
        dropLinksLoopingThroughOutline();
    }
    // Assignments go to the tasks they name, wherever they stand in the file.
    for (const QVector<TLMsAssignment> &assignments : qAsConst(import.assignments))
        importAssignments(this, assignments);

    // Working periods that are empty or reversed would stall every walk over working
    // time; without any, the document keeps the two periods of a new document.
    for (int i = m_dayTimes.size() - 1; i >= 0; --i) {
        TLDayTime *period = m_dayTimes.at(i);
        period->finish = qMin(period->finish, daySecs);
        if (period->start >= period->finish)
            delete m_dayTimes.takeAt(i);
    }
    if (m_dayTimes.isEmpty()) {
        m_dayTimes.append(new TLDayTime(28800, 43200));
        m_dayTimes.append(new TLDayTime(46800, 61200));
    }
    // A split is measured in working time, so only now that the working time is known.
    if (import.tasksRead) {
        const TLMsTime window(m_defaultStartTime, m_defaultFinishTime);
        auto working
            = [this](const QDate &date) { return TLTaskInfo::isWorkday(this, QDateTime(date, QTime(12, 0))) != 0; };
        for (const auto &split : qAsConst(import.resumes)) {
            TLTaskInfo *task = split.first;
            const qint64 gap = window.workBetween(task->m_stop, split.second, working);
            task->Finish = qMax(task->Start, window.workBack(task->Finish, gap, working));
        }
    }
    // The tasks were appended without the chart's range and bars following each one;
    // they are laid out once, now that every task, link and working period is in.
    if (import.tasksRead && m_taskCollection)
        m_taskCollection->updateRageAndTaskPoint();
    // Tasks that start before their predecessors end follow them now, as the links of
    // the program say.
    if (import.tasksRead) {
        const QSet<const TLTaskInfo *> &kept = import.keptDates;
        settleLinksOnOpen([&kept](const TLTaskInfo *task) { return kept.contains(task); });
    }
    return true;
}

bool TLDocument::syncXml(QDomElement &target, QDomElement &source, QDomDocument &document)
{
    TLMsDomSink sink(document, target);
    copyChildren(sink, source);
    return true;
}

int TLDocument::deepestOutlineLevel() const
{
    int deepest = 0;
    for (const TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task)
            deepest = qMax(deepest, task->Level);
    }
    return deepest;
}

bool TLDocument::saveXml(const QString &path, bool asCopy, bool adoptPath)
{
    m_saveError = 0;
    m_saveErrorFolder.clear();
    // Only a document that was imported has a file to refill.
    if (!hasProjectXml())
        return false;
    // Refused before anything is written: the outline numbers of a deeper outline would
    // make a file quadratic in its depth, and the memory to build them could run out.
    if (deepestOutlineLevel() > MaxProjectXmlOutlineLevel)
        return saveFailed(SaveOutlineTooDeep);
    // The file is a save file until it is complete, and is discarded as the failure
    // unwinds: the old file stays whole.
    try {
        return writeProjectXml(path, asCopy, adoptPath);
    } catch (const std::bad_alloc &) {
        return saveFailed(SaveOutOfMemory);
    }
}

bool TLDocument::writeProjectXml(const QString &path, bool asCopy, bool adoptPath)
{
    settleLateDates();
    const bool haveTasks = !m_taskList.isEmpty();
    if (haveTasks) {
        unsigned int start = 0xFFFFFFFFu, lateStart = 0xFFFFFFFFu, finish = 0, lateFinish = 0;
        for (const TLTaskInfo *task : qAsConst(m_taskList)) {
            start = qMin(start, task->Start);
            finish = qMax(finish, task->Finish);
            lateStart = qMin(lateStart, task->LateStart);
            lateFinish = qMax(lateFinish, task->LateFinish);
        }
        m_projectStart = start;
        m_projectFinish = finish;
        m_projectLateStart = lateStart;
        m_projectLateFinish = lateFinish;
    }
    const TLMsTime window(m_defaultStartTime, m_defaultFinishTime);
    const QDomElement root = m_projectXml->documentElement();
    const QDomElement summary = root.firstChildElement(QStringLiteral("Tasks")).firstChildElement();
    TLMsExportContext context;
    // Only the project summary holds a UID of its own; the first task of a file without
    // one is written as the task it is.
    context.build(this, m_projectXmlHasSummary ? summary.firstChildElement(QStringLiteral("UID")).text().toUInt() : 0u);

    QSaveFile file(path);
    // A failed write leaves the system's reason in errno, which the message names.
    const auto writeFailed = [this, &file](int code) {
        if (code == 0 && file.error() == QFileDevice::ResourceError)
            code = ENOSPC;
        return saveFailed(code != 0 ? code : EIO);
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return writeFailed(errno);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << QLatin1String("<?xml version=\"1.0\"?>\n");

    TLMsStreamSink sink(stream, 0);
    sink.openWithAttribute(root.tagName(), QStringLiteral("xmlns"), projectNamespace);
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString name = c.tagName();
        if (c.firstChildElement().isNull()) {
            QString text;
            if (name == QLatin1String("LastSaved"))
                text = TLMsTime::nowText();
            else if (name == QLatin1String("StartDate"))
                text = projectStartText(window, m_projectStart, haveTasks);
            else if (name == QLatin1String("FinishDate"))
                text = projectFinishText(window, m_projectFinish, m_projectStart, haveTasks);
            else
                text = c.text();
            sink.leaf(name, text);
            continue;
        }
        sink.open(name);
        if (name == QLatin1String("Tasks")) {
            const QDomElement first = c.firstChildElement();
            if (m_projectXmlHasSummary) {
                sink.open(first.tagName());
                writeSummary(sink, this, first, window);
                sink.close();
            }
            const TLMsTemplate templ = TLMsTemplate::forTask(first);
            for (const TLTaskInfo *task : qAsConst(m_taskList)) {
                sink.open(first.tagName());
                TLMsWriter::writeTask(sink, *task, templ, window, &context, this);
                sink.close();
            }
            TLAllocationProbe::pass("save.projectXml");
        } else if (name == QLatin1String("Assignments")) {
            const QDomElement first = c.firstChildElement();
            const TLMsTemplate templ = TLMsTemplate::forAssignment(first);
            for (const TLTaskInfo *task : qAsConst(m_taskList)) {
                sink.open(first.tagName());
                TLMsWriter::writeAssignment(sink, *task, templ, window, context.uidOf(task));
                sink.close();
            }
        } else {
            copyChildren(sink, c);
        }
        sink.close();
    }
    sink.close();
    stream.flush();
    // The file's own buffer is emptied here: commit would not notice a failure to.
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        const int code = errno;
        file.cancelWriting();
        return writeFailed(code);
    }
    // The file is replaced only once all of it was written; then the work is saved,
    // unless this was a copy, which leaves the document as it was.
    errno = 0;
    if (!file.commit())
        return writeFailed(errno);
    if (!asCopy) {
        if (adoptPath)
            setFilePath(path, QString());
        m_modified = false;
    }
    return true;
}
