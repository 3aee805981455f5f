#include "document/clipbdmanager.h"

#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlfreshtaskids.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/tltaskxml.h"
#include "tlallocationprobe.h"
#include "tlxmlfastreader.h"
#include "tlxmlreader.h"
#include "xmlparser.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QSet>

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

const QString ClipbdManager::s_mimeType = QStringLiteral("application/tavlo-xml");

namespace {
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// The clipboard's resources join the sheet by trimmed name: a name the sheet has is
// not added again, whatever its blanks, and a new row whose ID the sheet already uses
// gets a free one. The pasted assignments then carry the IDs of the rows they name.
// A pending step of this document gives the sheet back on undo together with its tasks.
void mergeResources(TLDocument *doc, std::vector<std::unique_ptr<ResourceInfo>> &rows,
    const std::vector<std::unique_ptr<TLTaskInfo>> &tasks)
{
    ResourceInfoData *sheet = doc->m_resourceInfo;
    if (!sheet)
        return;
    QHash<QString, const ResourceInfo *> byName;
    QSet<int> ids;
    qint64 largest = 0;
    for (const ResourceInfo *row : qAsConst(sheet->m_resources)) {
        if (!row)
            continue;
        const QString key = row->Name.trimmed();
        if (!byName.contains(key))
            byName.insert(key, row);
        ids.insert(row->ID);
        largest = qMax<qint64>(largest, row->ID);
    }
    QList<ResourceInfo *> added;
    // Every ID below it is taken: once the largest is the largest there is, the free ones
    // are sought from where the last search ended, not from 1 for each row again.
    qint64 lowestFree = 1;
    for (std::unique_ptr<ResourceInfo> &row : rows) {
        const QString key = row->Name.trimmed();
        if (byName.contains(key))
            continue;
        if (ids.contains(row->ID) || row->ID <= 0) {
            qint64 id = largest + 1;
            if (id > std::numeric_limits<int>::max()) {
                while (ids.contains(int(lowestFree)))
                    ++lowestFree;
                id = lowestFree;
            }
            row->ID = int(id);
        }
        ids.insert(row->ID);
        largest = qMax<qint64>(largest, row->ID);
        byName.insert(key, row.get());
        added.append(row.release());
    }
    if (!added.isEmpty()) {
        if (TaskAction *step = ActionManager::s_undoAction; step && step->m_document == doc)
            step->coverAllDocResources();
        for (ResourceInfo *row : qAsConst(added))
            sheet->m_resources.append(row);
    }
    for (const std::unique_ptr<TLTaskInfo> &task : tasks) {
        for (Resource *assignment : qAsConst(task->ResourceList)) {
            if (!assignment)
                continue;
            if (const ResourceInfo *row = byName.value(assignment->Name.trimmed()))
                assignment->ID = row->ID;
        }
    }
}
} // namespace

void ClipbdManager::appendTopTaskList(TLTaskInfo *task, QList<int> &rows)
{
    if (!task || !m_document || rows.isEmpty() || !m_document->m_taskCollection)
        return;
    QList<TLTaskInfo *> parents;
    m_document->parentTaskList(task, parents);
    for (int row : qAsConst(rows)) {
        const TLTaskInfo *selected = m_document->getTaskInfoByRow(row);
        if (selected && selected != task && parents.contains(const_cast<TLTaskInfo *>(selected)))
            return;
    }
    if (!m_topTaskIDs.contains(task->ID))
        m_topTaskIDs.append(task->ID);
}

void ClipbdManager::topTaskListByMultiRow(QList<int> &rows)
{
    if (!m_document || rows.isEmpty())
        return;
    m_topTaskIDs.clear();
    for (int row : qAsConst(rows)) {
        if (TLTaskInfo *task = m_document->getTaskInfoByRow(row))
            appendTopTaskList(task, rows);
    }
}

bool ClipbdManager::isTopTask(TLTaskInfo *task) const
{
    return task && m_document && m_topTaskIDs.contains(task->ID) && m_document->getTaskInfoByID(task->ID);
}

QByteArray ClipbdManager::clipboardData(const QList<unsigned int> &ids) const
{
    // The tasks are written whole, late dates included: those an edit left due are
    // counted first, or the copy would carry the ones from before the edit.
    m_document->settleLateDates();
    m_document->settleFirstWidths();
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Clipboard"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
    doc.appendChild(root);
    QDomElement list = doc.createElement(QStringLiteral("TaskList"));
    root.appendChild(list);
    QStringList heights;
    for (unsigned int id : ids) {
        const TLTaskInfo *task = m_document->getTaskInfoByID(id);
        // A blank row writes no task, and so no height that a later task would take.
        if (!task || task->isEmpty())
            continue;
        task->saveTo(list, 0);
        const double height = m_document->m_rowColumn->getRowHeightByPos(m_document->getPosByID(id), false);
        heights << QString::number(height, 'g', QLocale::FloatingPointShortest);
    }
    QDomElement rowHeights = doc.createElement(QStringLiteral("RowHeightList"));
    rowHeights.setAttribute(QStringLiteral("RowHeight"), heights.join(QLatin1Char(';')));
    root.appendChild(rowHeights);
    QDomElement rowColumn = doc.createElement(QStringLiteral("RowColumn"));
    m_document->m_rowColumn->save(rowColumn);
    root.appendChild(rowColumn);
    QDomElement resources = doc.createElement(QStringLiteral("ResourceInfo"));
    if (m_document->m_resourceInfo)
        m_document->m_resourceInfo->save(resources);
    else
        resources.appendChild(doc.createElement(QStringLiteral("ResourceInfo")));
    root.appendChild(resources);
    return doc.toByteArray(1);
}

void ClipbdManager::getCopyIDList(QList<unsigned int> &ids, QList<int> &rows)
{
    if (!m_document || rows.isEmpty() || !m_document->m_taskCollection || !m_document->m_rowColumn)
        return;
    m_topTaskIDs.clear();
    m_sourceDocument = m_document;
    for (int row : qAsConst(rows)) {
        if (TLTaskInfo *task = m_document->getTaskInfoByRow(row))
            appendTopTaskList(task, rows);
    }
    for (unsigned int id : qAsConst(m_topTaskIDs)) {
        const TLTaskInfo *task = m_document->getTaskInfoByID(id);
        if (!task)
            continue;
        if (!ids.contains(id))
            ids.append(id);
        QList<unsigned int> subIds;
        m_document->subTaskIDs(task, subIds);
        for (unsigned int subId : qAsConst(subIds)) {
            if (!ids.contains(subId))
                ids.append(subId);
        }
    }
    const QByteArray data = clipboardData(ids);
    QClipboard *clipboard = systemClipboard();
    if (!clipboard)
        return;
    auto *mime = new QMimeData;
    mime->setData(s_mimeType, data);
    clipboard->setMimeData(mime, QClipboard::Clipboard);
}

void ClipbdManager::copy(QList<int> &rows)
{
    QList<unsigned int> ids;
    getCopyIDList(ids, rows);
}

void ClipbdManager::cut(QList<int> &rows)
{
    if (!m_document || rows.isEmpty() || !m_document->m_taskCollection)
        return;
    m_sourceDocument = m_document;
    QList<unsigned int> ids;
    getCopyIDList(ids, rows);
    const QSet<unsigned int> cutIds(ids.begin(), ids.end());
    for (unsigned int id : qAsConst(ids)) {
        TLTaskInfo *task = m_document->getTaskInfoByID(id);
        if (!task)
            continue;
        if (task->ParentID != 0) {
            TLTaskInfo *parent = m_document->getTaskInfoByID(task->ParentID);
            if (parent && !cutIds.contains(parent->ID))
                parent->removeTaskChildIDByID(id);
        }
        for (int i = task->Depends.size() - 1; i >= 0; --i) {
            const unsigned int other = task->Depends.at(i);
            if (cutIds.contains(other))
                continue;
            task->Depends.removeAt(i);
            if (TLTaskInfo *next = m_document->getTaskInfoByID(other))
                next->removeDependOnIDByID(id);
        }
        for (int i = task->Predecessors.size() - 1; i >= 0; --i) {
            const unsigned int other = task->Predecessors.at(i);
            if (cutIds.contains(other))
                continue;
            task->Predecessors.removeAt(i);
            if (TLTaskInfo *previous = m_document->getTaskInfoByID(other))
                previous->removeDependIDByID(id);
        }
    }
    for (unsigned int id : qAsConst(ids)) {
        TLTaskInfo *task = m_document->getTaskInfoByID(id);
        if (!task)
            continue;
        const unsigned int parentId = task->ParentID;
        m_document->removeTaskInfoByID(id);
        TLTaskInfo *parent = parentId != 0 ? m_document->getTaskInfoByID(parentId) : nullptr;
        if (parent && !parent->isParent())
            parent->Font.setWeight(QFont::Normal);
    }
    m_document->updateAllSummarySpans();
}

bool ClipbdManager::paste(int row, int)
{
    m_refusal = Refusal::NothingToPaste;
    if (!m_document || !m_document->m_taskCollection || !m_document->m_rowColumn)
        return false;
    QClipboard *clipboard = systemClipboard();
    if (!clipboard)
        return false;
    const QMimeData *mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime || !mime->hasFormat(s_mimeType))
        return false;
    return pasteData(mime->data(s_mimeType), row);
}

namespace {
bool isNameEnd(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>'; }
} // namespace

qint64 ClipbdManager::taskCount(const QByteArray &data, qint64 most) { return measure(data, most).tasks; }

ClipbdManager::Measure ClipbdManager::measure(const QByteArray &data, qint64 most)
{
    // Tags are followed by their nesting only, with a flag per open element that says
    // whether it is a TaskList: every element directly inside one becomes a task. Quoted
    // attribute values, comments, CDATA and declarations are stepped over, so no '<' in
    // them is taken for a tag; a parser refuses what this reads wrongly anyway.
    static const char taskList[] = "TaskList";
    const qint64 listLength = qint64(sizeof(taskList) - 1);
    std::vector<bool> open;
    Measure counted;
    const char *p = data.constData();
    const char *const end = p + data.size();
    while (
        p < end && counted.tasks <= most && counted.elements <= MaxPasteElements && counted.values <= MaxPasteValues) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p || ++p >= end)
            break;
        if (*p == '!') {
            if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0)
                p = XmlParser::pastMarker(p + 3, end, "-->");
            else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0)
                p = XmlParser::pastMarker(p + 8, end, "]]>");
            else
                p = XmlParser::pastMarker(p, end, ">");
            continue;
        }
        if (*p == '?') {
            p = XmlParser::pastMarker(p, end, "?>");
            continue;
        }
        if (*p == '/') {
            if (!open.empty())
                open.pop_back();
            p = XmlParser::pastMarker(p, end, ">");
            continue;
        }
        const char *name = p;
        while (p < end && !isNameEnd(*p))
            ++p;
        ++counted.elements;
        if (!open.empty() && open.back())
            ++counted.tasks;
        const bool isList = p - name == listLength && std::memcmp(name, taskList, size_t(listLength)) == 0;
        char last = 0;
        while (p < end && *p != '>') {
            if (*p == '"' || *p == '\'') {
                ++counted.values;
                const char *close = static_cast<const char *>(std::memchr(p + 1, *p, size_t(end - p - 1)));
                p = close ? close + 1 : end;
                last = 0;
                continue;
            }
            last = *p++;
        }
        if (p < end)
            ++p;
        if (last != '/')
            open.push_back(isList);
    }
    return counted;
}

namespace {
// What one reading of the clipboard's data found, kept apart from any document.
struct ClipboardContent
{
    std::vector<std::unique_ptr<TLTaskInfo>> tasks;
    std::vector<std::unique_ptr<ResourceInfo>> resources;
    QList<double> heights;
};

enum class ReadResult
{
    Read,
    Unreadable,
    // Refused for nesting deeper than XmlParser::maxNesting.
    TooDeep,
    // Refused for a piece past XmlParser::maxTokenBytes or a tag of more than
    // XmlParser::MaxAttributes attributes.
    TooLarge,
    // The fast reader met what it does not take: the careful one is to judge.
    Unsure
};

template <typename Attributes> QString attributeText(const Attributes &attributes, QLatin1String name)
{
    for (const auto &attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    }
    return QString();
}

// The data streamed, element by element, as a package's document part is read. A tree of
// the whole data cost a few hundred bytes for each element and attribute value, so that
// thirty megabytes of empty values held the window two minutes at 1.8 GB; read as a stream
// a value costs nothing beyond what the plan keeps of it. The clipboard's element is the
// root or its first child of that name; of its parts, the task list, the row heights and
// the resource rows are read (the document's columns stay its own: pasting rows is no
// reason to lose them), and nothing else is kept.
template <typename Reader> ReadResult readWith(Reader &reader, ClipboardContent &content)
{
    const auto refused = [&reader]() {
        return reader.tooDeep() ? ReadResult::TooDeep : reader.tooLarge() ? ReadResult::TooLarge : ReadResult::Unsure;
    };
    const auto finish = [&reader, &refused]() {
        reader.readToEnd();
        if (reader.tooDeep() || reader.tooLarge())
            return refused();
        return reader.failed() ? ReadResult::Unsure : ReadResult::Read;
    };
    if (!reader.readRoot())
        return refused();
    if (reader.name() != QLatin1String("Clipboard")) {
        bool found = false;
        while (!found && reader.nextChildElement()) {
            found = reader.name() == QLatin1String("Clipboard");
            if (!found)
                reader.skipElement();
        }
        if (!found) {
            const ReadResult result = finish();
            return result == ReadResult::Read ? ReadResult::Unreadable : result;
        }
    }
    while (reader.nextChildElement()) {
        const QStringRef tag = reader.name();
        if (tag == QLatin1String("TaskList")) {
            TLTaskXml::ReadShare share;
            while (reader.nextChildElement()) {
                auto task = std::make_unique<TLTaskInfo>();
                TLTaskXml::read(reader, *task, 0, &share);
                content.tasks.push_back(std::move(task));
            }
        } else if (tag == QLatin1String("RowHeightList")) {
            const QString text = attributeText(reader.attributes(), QLatin1String("RowHeight"));
            if (!text.isEmpty()) {
                for (const QString &piece : text.split(QLatin1Char(';'))) {
                    bool ok = false;
                    const double h = piece.toDouble(&ok);
                    content.heights.append(ok && h > 0.0 && h < 10000.0 ? h : 30.0);
                }
            }
            reader.skipElement();
        } else if (tag == QLatin1String("ResourceInfo")) {
            // The rows of the first element inside, each from its attributes alone.
            if (reader.nextChildElement()) {
                QDomDocument scratch;
                while (reader.nextChildElement()) {
                    QDomElement element = scratch.createElement(QStringLiteral("Column"));
                    for (const auto &attribute : reader.attributes())
                        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
                    auto row = std::make_unique<ResourceInfo>();
                    row->resourceInfoParse(element);
                    content.resources.push_back(std::move(row));
                    reader.skipElement();
                }
                reader.skipElement();
            }
        } else {
            reader.skipElement();
        }
    }
    return finish();
}

// The data with a document type that declares nothing (a bare name, an external
// identifier never fetched, an empty subset) turned into blanks: it brings nothing, and the
// stream readers take no document type at all. One that declares anything is refused.
QByteArray withoutBareDocumentType(const QByteArray &data)
{
    const int at = data.indexOf("<!DOCTYPE");
    if (at < 0 || XmlParser::documentTypeDeclares(data))
        return data;
    // Only in the prolog: no element may open before it.
    for (int i = data.indexOf('<'); i >= 0 && i < at; i = data.indexOf('<', i + 1)) {
        const char next = i + 1 < data.size() ? data.at(i + 1) : '\0';
        if (next != '?' && next != '!')
            return data;
    }
    int end = at + 9;
    char quote = 0;
    bool subset = false;
    for (; end < data.size(); ++end) {
        const char c = data.at(end);
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '>' && !subset) {
            break;
        }
    }
    if (end >= data.size())
        return data;
    QByteArray blanked = data;
    std::memset(blanked.data() + at, ' ', size_t(end + 1 - at));
    return blanked;
}

// The clipboard's tasks, resources and row heights: our own writer's plain XML straight
// from the bytes, and whatever that reader does not take the careful way. Unsure only
// when neither could read them.
ReadResult readData(const QByteArray &original, ClipboardContent &content)
{
    const QByteArray data = withoutBareDocumentType(original);
    {
        TLXmlFastReader reader(data);
        const ReadResult fast = readWith(reader, content);
        if (fast != ReadResult::Unsure)
            return fast;
    }
    content = ClipboardContent();
    TLXmlReader reader(data);
    return readWith(reader, content);
}
} // namespace

bool ClipbdManager::pasteData(const QByteArray &data, int row)
{
    m_refusal = Refusal::NothingToPaste;
    if (!m_document || !m_document->m_rowColumn)
        return false;
    m_refusal = Refusal::TooLarge;
    if (data.size() > MaxDataSize)
        return false;
    // Every measure below reads the bytes as ASCII markup.
    m_refusal = Refusal::Encoding;
    if (!XmlParser::encodingRefusal(data).isEmpty())
        return false;
    // Measured before it is read: parsing a flood of tiny tasks takes far more time and
    // memory than its bytes suggest, and would only end in a refusal or a failed allocation.
    // Many elements become objects of the plan (tasks, resource rows, assignments, links):
    // a flood of any kind costs as a flood of tasks does.
    const Measure counted = measure(data, MaxPasteTasks);
    m_refusal = Refusal::TooManyTasks;
    if (counted.tasks > MaxPasteTasks)
        return false;
    m_refusal = Refusal::TooManyElements;
    if (counted.elements > MaxPasteElements)
        return false;
    m_refusal = Refusal::TooManyValues;
    if (counted.values > MaxPasteValues)
        return false;
    ClipboardContent content;
    // Everything is read before the document is touched. Data that needs more memory to
    // read than there is refuses the paste, as an open is refused: this document and every
    // other, with their unsaved edits, go on as they were.
    try {
        m_refusal = Refusal::Unreadable;
        switch (readData(data, content)) {
        case ReadResult::Read:
            break;
        case ReadResult::TooDeep:
            m_refusal = Refusal::TooDeep;
            return false;
        case ReadResult::TooLarge:
            m_refusal = Refusal::PieceTooLarge;
            return false;
        case ReadResult::Unreadable:
        case ReadResult::Unsure:
            return false;
        }
        TLAllocationProbe::pass("paste.read");
    } catch (const std::bad_alloc &) {
        m_refusal = Refusal::OutOfMemory;
        return false;
    }
    std::vector<std::unique_ptr<TLTaskInfo>> &pasted = content.tasks;
    std::vector<std::unique_ptr<ResourceInfo>> &resources = content.resources;
    const QList<double> &heights = content.heights;
    m_refusal = Refusal::NothingToPaste;
    if (pasted.empty())
        return false;
    m_refusal = Refusal::None;

    // The clipboard's outline, read as outside data: a task's parent must be one of the
    // pasted summaries open above it, which rules out loops and unknown parents.
    const int n = int(pasted.size());
    QVector<int> parentIndex(n, -1);
    QHash<unsigned int, int> indexOfOld;
    {
        QVector<int> open;
        for (int i = 0; i < n; ++i) {
            TLTaskInfo *task = pasted[size_t(i)].get();
            int depth = -1;
            if (task->ParentID != 0) {
                for (int k = open.size() - 1; k >= 0; --k) {
                    if (pasted[size_t(open.at(k))]->ID == task->ParentID) {
                        depth = k;
                        break;
                    }
                }
            }
            open.resize(depth + 1);
            parentIndex[i] = depth >= 0 ? open.at(depth) : -1;
            open.append(i);
            if (!indexOfOld.contains(task->ID))
                indexOfOld.insert(task->ID, i);
        }
    }

    TLTaskInfo *target = row >= 0 ? m_document->getTaskInfoByRow(row) : nullptr;
    TLTaskInfo *targetParent
        = target && target->ParentID != 0 ? m_document->getTaskInfoByID(target->ParentID) : nullptr;
    const unsigned int topParent = targetParent && targetParent->Childs.contains(target->ID) ? targetParent->ID : 0;
    const int topLevel = target && topParent != 0 ? target->Level : 1;

    QVector<unsigned int> oldIds(n);
    QVector<unsigned int> newIds(n);
    TLFreshTaskIds fresh(m_document->taskList());
    for (int i = 0; i < n; ++i) {
        oldIds[i] = pasted[size_t(i)]->ID;
        newIds[i] = fresh.next();
    }
    m_pastedTopIds.clear();
    auto mapped = [&](unsigned int oldId) -> unsigned int {
        const int i = indexOfOld.value(oldId, -1);
        return i >= 0 ? newIds.at(i) : 0;
    };

    // Each task's subtree is the run of tasks after it up to subtreeEnd, and its nearest
    // collapsed ancestor follows from its parent's: no walk up a deep outline per task.
    QVector<int> subtreeEnd(n);
    for (int i = n - 1; i >= 0; --i) {
        subtreeEnd[i] = qMax(subtreeEnd.at(i), i);
        if (parentIndex.at(i) >= 0)
            subtreeEnd[parentIndex.at(i)] = qMax(subtreeEnd.at(parentIndex.at(i)), subtreeEnd.at(i));
    }
    QVector<int> collapsedAbove(n, -1);
    for (int i = 0; i < n; ++i) {
        TLTaskInfo *task = pasted[size_t(i)].get();
        const int p = parentIndex.at(i);
        if (p >= 0)
            collapsedAbove[i] = pasted[size_t(p)]->IsToggler ? p : collapsedAbove.at(p);
        task->ID = newIds.at(i);
        task->Childs.clear();
        if (p < 0) {
            task->ParentID = topParent;
            task->Level = topLevel;
            task->HideID = 0;
        } else {
            TLTaskInfo *parent = pasted[size_t(p)].get();
            task->ParentID = parent->ID;
            task->Level = parent->Level + 1;
            parent->Childs.append(task->ID);
            // Hidden only under a pasted collapsed ancestor, now with its new id: the one
            // it named when that is one, else the nearest.
            const int mark = indexOfOld.value(task->HideID, -1);
            const bool markCollapsedAbove
                = mark >= 0 && mark < i && subtreeEnd.at(mark) >= i && pasted[size_t(mark)]->IsToggler;
            const int hiddenBy = markCollapsedAbove ? mark : collapsedAbove.at(i);
            task->HideID = hiddenBy >= 0 ? newIds.at(hiddenBy) : 0;
        }
    }

    // Links: inside the clipboard they follow the new ids; to a task of this document
    // they stay only where the order of dates allows, and never to a summary the pasted
    // rows come under (no sub-task can follow or precede its own summary); unknown ids are
    // dropped.
    QSet<unsigned int> above;
    for (const TLTaskInfo *t = topParent != 0 ? m_document->getTaskInfoByID(topParent) : nullptr;
         t && !above.contains(t->ID); t = t->ParentID != 0 ? m_document->getTaskInfoByID(t->ParentID) : nullptr)
        above.insert(t->ID);
    for (int i = 0; i < n; ++i) {
        TLTaskInfo *task = pasted[size_t(i)].get();
        QList<unsigned int> depends;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (const unsigned int m = mapped(id)) {
                depends.append(m);
            } else if (TLTaskInfo *other = m_document->getTaskInfoByID(id); other && !above.contains(id)) {
                // As for a predecessor below: the task ends before its successor starts.
                if (task->Finish <= other->Start)
                    depends.append(id);
            }
        }
        QList<unsigned int> predecessors;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (const unsigned int m = mapped(id)) {
                predecessors.append(m);
            } else if (TLTaskInfo *other = m_document->getTaskInfoByID(id); other && !above.contains(id)) {
                if (task->Start >= other->Finish)
                    predecessors.append(id);
            }
        }
        task->Depends = depends;
        task->Predecessors = predecessors;
    }

    mergeResources(m_document, resources, pasted);

    int pos = target ? m_document->getPosByID(target->ID) : m_document->taskCount();
    if (topParent != 0) {
        TLTaskInfo *parent = m_document->getTaskInfoByID(topParent);
        int index = parent->Childs.indexOf(target->ID);
        for (int i = 0; i < n; ++i) {
            if (parentIndex.at(i) < 0)
                parent->insertTaskChildID(index++, newIds.at(i));
        }
    }
    // All tasks go in before the links are looked up: a look-up by id between two
    // insertions would index the whole document again each time.
    QList<TLTaskInfo *> inserted;
    for (int i = 0; i < n; ++i) {
        if (parentIndex.at(i) < 0)
            m_pastedTopIds.append(newIds.at(i));
        TLTaskInfo *task = pasted[size_t(i)].release();
        m_document->insertTaskInfoAt(pos, task);
        m_document->m_rowColumn->insertRowHeightByPos(pos, i < heights.size() ? heights.at(i) : 30.0);
        ++pos;
        inserted.append(task);
    }
    TLAllocationProbe::pass("paste.inserted");
    // The new ids are a run of numbers above every id the document had, unless that run
    // would pass the largest id, where they fill the gaps below.
    const bool run = newIds.last() - newIds.first() == unsigned(n - 1);
    const QSet<unsigned int> gaps = run ? QSet<unsigned int>() : QSet<unsigned int>(newIds.begin(), newIds.end());
    auto isNew = [&](unsigned int id) { return run ? id >= newIds.first() && id <= newIds.last() : gaps.contains(id); };
    for (TLTaskInfo *task : qAsConst(inserted)) {
        for (unsigned int id : qAsConst(task->Depends)) {
            TLTaskInfo *other = m_document->getTaskInfoByID(id);
            if (other && !other->Predecessors.contains(task->ID) && !isNew(id))
                other->Predecessors.append(task->ID);
        }
        for (unsigned int id : qAsConst(task->Predecessors)) {
            TLTaskInfo *other = m_document->getTaskInfoByID(id);
            if (other && !other->Depends.contains(task->ID) && !isNew(id))
                other->Depends.append(task->ID);
        }
    }
    // The summaries the rows came under hold no link that runs through the pasted tasks
    // back to themselves, as after an indent: it could never be kept. A link one summary
    // drops may close a loop only through a link the next one drops: those go back.
    m_document->m_droppedSummaryLinks.clear();
    for (unsigned int id : qAsConst(above))
        m_document->deleteSummaryLinks(m_document->getTaskInfoByID(id));
    m_document->putBackSummaryLinks();
    // Links among the pasted tasks may close loops in hostile data: the repair drops them.
    m_document->repairOutline();
    m_document->updateAllSummarySpans();
    return true;
}
