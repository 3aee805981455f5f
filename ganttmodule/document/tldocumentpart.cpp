// The document part of the native package, "document.xml": written as a stream in the
// very bytes the DOM writer gives, and read as a stream into a staging area that only
// replaces the document's content once the whole part has been read.
#include "document/tldocument.h"

#include "document/savepacking.h"
#include "document/taskshadow.h"
#include "document/tldocumentpart_p.h"
#include "document/tltaskcopy.h"

#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/tltaskxml.h"
#include "tlxmlfastreader.h"
#include "tlxmlreader.h"
#include "tlxmlwriter.h"
#include "xmlparser.h"

#include <QBuffer>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The timescale a file keeps: the units the user chose, not those an auto zoom narrowed
// them to for this window (the zoom chooses again when the file is opened).
struct KeptUnits
{
    int major = 0;
    int minor = 0;
    int width = 0;
};

KeptUnits keptUnitsOf(const TLDocument &doc)
{
    KeptUnits units { doc.m_majorUnit, doc.m_minorUnit, doc.m_unitWidth };
    if (doc.m_taskCollection)
        doc.m_taskCollection->chosenUnits(&units.major, &units.minor, &units.width);
    return units;
}
QDomElement option(QDomDocument &doc, const QString &name, const QString &value)
{
    QDomElement e = doc.createElement(name);
    e.setAttribute(QStringLiteral("V"), value);
    return e;
}

unsigned int unsignedValue(const QString &text)
{
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

bool flagValue(const QString &text)
{
    // "1"/"0" as written; "TRUE" in any case as older files wrote it.
    if (text.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    return unsignedValue(text) != 0;
}

QString workDaysText(const bool (&days)[7])
{
    QStringList texts;
    for (bool working : days)
        texts << QString::number(working ? 1 : 0);
    return texts.join(QLatin1Char(';'));
}

QString periodsText(const QList<TLDayTime *> &periods, bool finishes)
{
    QStringList texts;
    for (const TLDayTime *period : periods) {
        if (period)
            texts << QString::number(finishes ? period->finish : period->start);
    }
    return texts.join(QLatin1Char(';'));
}

void streamOption(TLXmlWriter &w, const char *name, const QString &value)
{
    w.startElement(QLatin1String(name));
    w.attribute(QLatin1String("V"), value);
    w.endElement();
}

void beginRead(TLDocument &doc, const QString &guid)
{
    if (!guid.isEmpty())
        doc.m_docGuid = guid;
    doc.clearDayTimes();
}

// One child of the root, whatever reader found it.
void readPart(TLDocument &doc, const QDomElement &e, unsigned int flags, bool &tasksRead)
{
    const QString tag = e.tagName();
    if (tag == QLatin1String("GanttOption")) {
        for (QDomElement o = e.firstChildElement(); !o.isNull(); o = o.nextSiblingElement()) {
            const QString key = o.tagName();
            const QString v = o.attribute(QStringLiteral("V"));
            if (v.isEmpty())
                continue;
            if (key == QLatin1String("WorkDay")) {
                const QStringList parts = v.split(QLatin1Char(';'));
                for (int i = 0; i < 7 && i < parts.size(); ++i)
                    doc.m_workDays[i] = parts.at(i) == QLatin1String("1");
            } else if (key == QLatin1String("MajorUnit")) {
                doc.m_majorUnit = int(unsignedValue(v));
            } else if (key == QLatin1String("MinorUnit")) {
                doc.m_minorUnit = int(unsignedValue(v));
            } else if (key == QLatin1String("ProjectUnit")) {
                doc.m_projectUnit = int(unsignedValue(v));
            } else if (key == QLatin1String("StartDate")) {
                doc.m_startDate = unsignedValue(v);
            } else if (key == QLatin1String("FinishDate")) {
                doc.m_finishDate = unsignedValue(v);
            } else if (key == QLatin1String("UnitWidth")) {
                doc.m_unitWidth = int(unsignedValue(v));
            } else if (key == QLatin1String("ThemeIndex")) {
                doc.m_themeIndex = int(unsignedValue(v));
            } else if (key == QLatin1String("BaselineCost")) {
                bool ok = false;
                const double cost = v.trimmed().toDouble(&ok);
                doc.m_baselineCost = ok ? cost : 0.0;
            } else if (key == QLatin1String("AutoZoom")) {
                doc.m_autoZoom = flagValue(v);
            } else if (key == QLatin1String("Auto")) {
                doc.m_autoPercent = flagValue(v);
            } else if (key == QLatin1String("StartTime")) {
                const QStringList parts = v.split(QLatin1Char(';'));
                // A day has at most a few periods; a longer list is damage, not data.
                for (int i = 0; i < parts.size() && doc.m_dayTimes.size() < 1440; ++i)
                    doc.m_dayTimes.append(new TLDayTime(unsignedValue(parts.at(i)), 43200));
            } else if (key == QLatin1String("FinishTime")) {
                const QStringList parts = v.split(QLatin1Char(';'));
                for (int i = 0; i < parts.size() && i < doc.m_dayTimes.size(); ++i)
                    doc.m_dayTimes.at(i)->finish = unsignedValue(parts.at(i));
            } else if (key == QLatin1String("CustomizeTitlt")) {
                doc.m_customizeTitle = v;
            }
        }
    } else if (tag == QLatin1String("TaskList")) {
        doc.clearTaskInfoList();
        for (QDomElement t = e.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
            auto *task = new TLTaskInfo;
            task->parse(t, flags);
            doc.appendTaskInfoList(task);
        }
        tasksRead = true;
    } else if (tag == QLatin1String("ResourceInfo")) {
        if (doc.m_resourceInfo)
            doc.m_resourceInfo->parse(e);
    } else if (tag == QLatin1String("PrintCfg")) {
        doc.m_printConfig.parse(e);
    } else if (tag == QLatin1String("WaterMark")) {
        doc.m_watermark.parse(e, flags);
    } else if (tag == QLatin1String("RowColumn")) {
        if (doc.m_rowColumn)
            doc.m_rowColumn->parse(e, false);
    } else if (tag == QLatin1String("CdCalendarList")) {
        doc.clearCalendar();
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            auto *calendar = new TLCalendar;
            calendar->parse(c, flags);
            doc.m_calendars.append(calendar);
        }
        doc.calendarsChanged();
    } else if (tag == QLatin1String("lineStyleInformation")) {
        const QString index = e.attribute(QStringLiteral("line_index"));
        if (!index.isEmpty())
            doc.m_lineIndex = int(index.toDouble());
        const QString color = e.attribute(QStringLiteral("line_Color"));
        if (!color.isEmpty()) {
            QColor c(color);
            c.setAlpha(255);
            doc.m_lineColor = c;
        }
        const QString width = e.attribute(QStringLiteral("line_width"));
        if (!width.isEmpty())
            doc.m_lineWidth = width.toDouble();
        const QString round = e.attribute(QStringLiteral("line_roundsize"));
        if (!round.isEmpty())
            doc.m_lineRoundSize = round.toDouble();
    }
}

void finishRead(TLDocument &doc, bool tasksRead)
{
    // A file without working periods gets the standard day back, not an empty one.
    if (doc.m_dayTimes.isEmpty()) {
        doc.m_dayTimes.append(new TLDayTime(28800, 43200));
        doc.m_dayTimes.append(new TLDayTime(46800, 61200));
    }
    if (tasksRead) {
        // A task that finishes before it starts would keep its reversed dates through
        // every reschedule and save; it gets no length, as in an imported project.
        for (TLTaskInfo *task : doc.taskList()) {
            if (task && task->Finish < task->Start)
                task->Finish = task->Start;
        }
        doc.repairOutline();
    }
    if (doc.m_rowColumn) {
        QList<double> &heights = doc.m_rowColumn->m_rowHeights;
        while (heights.size() < doc.taskCount())
            heights.append(30.0);
        while (heights.size() > doc.taskCount())
            heights.removeLast();
    }
}

// The stream reader normalises a raw tab or line break inside an attribute value to a
// space, as XML says; the DOM parser keeps it. Our writer never leaves one raw, so a
// file that holds one came from elsewhere and is read the DOM's way.
bool rawBlankInAttribute(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    const auto skipTo = [&end](const char *from, const char *marker) -> const char * {
        const size_t length = std::strlen(marker);
        for (const char *at = from; at + length <= end; ++at) {
            at = static_cast<const char *>(std::memchr(at, marker[0], size_t(end - at)));
            if (!at || at + length > end)
                return nullptr;
            if (std::memcmp(at, marker, length) == 0)
                return at + length;
        }
        return nullptr;
    };
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            return false;
        const qint64 left = end - p;
        const char *marker = nullptr;
        if (left >= 4 && std::memcmp(p, "<!--", 4) == 0)
            marker = "-->";
        else if (left >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0)
            marker = "]]>";
        else if (left >= 2 && p[1] == '?')
            marker = "?>";
        else if (left >= 2 && p[1] == '!')
            return true; // a document type: the careful road in any case
        if (marker) {
            p = skipTo(p + 2, marker);
            if (!p)
                return false;
            continue;
        }
        for (++p; p < end && *p != '>'; ++p) {
            if (*p != '"' && *p != '\'')
                continue;
            const char quote = *p;
            for (++p; p < end && *p != quote; ++p) {
                if (*p == '\t' || *p == '\n' || *p == '\r')
                    return true;
            }
        }
    }
    return false;
}

// What a streamed read found, kept apart from the document until all of it is read.
class StagedPart
{
public:
    ~StagedPart()
    {
        for (const QVector<TLTaskInfo *> &list : qAsConst(m_taskLists))
            qDeleteAll(list);
    }

    QString m_guid;
    QDomDocument m_owner;
    // In file order: an element for the DOM-side readers, or (null) the next task list.
    QVector<QDomElement> m_items;
    QVector<QVector<TLTaskInfo *>> m_taskLists;
};

enum class StreamResult
{
    Read,
    Refused,
    Unsure
};

template <typename Reader> StreamResult readStaged(Reader &reader, unsigned int flags, StagedPart &staged)
{
    if (!reader.readRoot())
        return reader.tooDeep() || reader.tooLarge() ? StreamResult::Refused : StreamResult::Unsure;
    // Compared as written, prefix and all, as the DOM reader compares.
    const auto rootAttributes = reader.attributes();
    for (const auto &attribute : rootAttributes) {
        if (attribute.qualifiedName() == QLatin1String("DocGuid"))
            staged.m_guid = attribute.value().toString();
    }
    while (reader.nextChildElement()) {
        const QStringRef tag = reader.name();
        if (tag == QLatin1String("TaskList")) {
            QVector<TLTaskInfo *> tasks;
            TLTaskXml::ReadShare share;
            while (reader.nextChildElement()) {
                auto *task = new TLTaskInfo;
                tasks.append(task);
                TLTaskXml::read(reader, *task, flags, &share);
            }
            staged.m_taskLists.append(tasks);
            staged.m_items.append(QDomElement());
        } else if (tag == QLatin1String("GanttOption") || tag == QLatin1String("ResourceInfo")
            || tag == QLatin1String("PrintCfg") || tag == QLatin1String("WaterMark")
            || tag == QLatin1String("RowColumn") || tag == QLatin1String("CdCalendarList")
            || tag == QLatin1String("lineStyleInformation")) {
            staged.m_items.append(reader.readDomElement(staged.m_owner));
        } else {
            reader.skipElement();
        }
    }
    // Whatever follows the root must still be well-formed.
    reader.readToEnd();
    if (reader.tooDeep() || reader.tooLarge())
        return StreamResult::Refused;
    return reader.failed() ? StreamResult::Unsure : StreamResult::Read;
}

// What a streamed read staged replaces the document's content.
void takeStaged(TLDocument &doc, StagedPart &staged, unsigned int flags)
{
    beginRead(doc, staged.m_guid);
    bool tasksRead = false;
    int list = 0;
    for (const QDomElement &e : qAsConst(staged.m_items)) {
        if (!e.isNull()) {
            readPart(doc, e, flags, tasksRead);
            continue;
        }
        doc.clearTaskInfoList();
        QVector<TLTaskInfo *> &tasks = staged.m_taskLists[list++];
        for (TLTaskInfo *task : qAsConst(tasks))
            doc.appendTaskInfoList(task);
        tasks.clear();
        tasksRead = true;
    }
    finishRead(doc, tasksRead);
}
} // namespace

// The parts after the task list that other classes build as DOM trees: resources, grid,
// print setup, calendars and watermark; both writers take them from here.
void appendSheetPartsOf(const TLDocument &owner, QDomDocument &doc, QDomElement &root)
{
    if (owner.m_resourceInfo)
        owner.m_resourceInfo->save(root);
    else
        root.appendChild(doc.createElement(QStringLiteral("ResourceInfo")));

    QDomElement rowColumn = doc.createElement(QStringLiteral("RowColumn"));
    if (owner.m_rowColumn) {
        // A blank row writes no task: it writes no height either, so the heights stay
        // with their tasks when read back.
        QList<double> heights = owner.m_rowColumn->m_rowHeights;
        for (int pos = qMin(heights.size(), owner.taskList().size()) - 1; pos >= 0; --pos) {
            if (!owner.taskList().at(pos) || owner.taskList().at(pos)->isEmpty())
                heights.removeAt(pos);
        }
        qSwap(owner.m_rowColumn->m_rowHeights, heights);
        owner.m_rowColumn->save(rowColumn);
        qSwap(owner.m_rowColumn->m_rowHeights, heights);
    }
    root.appendChild(rowColumn);
    QDomElement print = doc.createElement(QStringLiteral("PrintCfg"));
    owner.m_printConfig.saveTo(print);
    root.appendChild(print);

    if (!owner.m_calendars.isEmpty()) {
        QDomElement list = doc.createElement(QStringLiteral("CdCalendarList"));
        for (const TLCalendar *calendar : owner.m_calendars) {
            if (calendar)
                calendar->saveTo(list, 0);
        }
        root.appendChild(list);
    }
    owner.m_watermark.saveTo(root, 0);
}

void TLDocument::appendSheetParts(QDomDocument &doc, QDomElement &root) const { appendSheetPartsOf(*this, doc, root); }

QByteArray TLDocument::documentXmlDom() const
{
    settleLateDates();
    settleFirstWidths();
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Document"));
    root.setAttribute(QStringLiteral("DocGuid"), m_docGuid);
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
    doc.appendChild(root);

    QDomElement options = doc.createElement(QStringLiteral("GanttOption"));
    QStringList days;
    for (bool working : m_workDays)
        days << QString::number(working ? 1 : 0);
    QStringList starts;
    QStringList finishes;
    for (const TLDayTime *period : m_dayTimes) {
        if (!period)
            continue;
        starts << QString::number(period->start);
        finishes << QString::number(period->finish);
    }
    options.appendChild(option(doc, QStringLiteral("WorkDay"), days.join(QLatin1Char(';'))));
    const KeptUnits units = keptUnitsOf(*this);
    options.appendChild(option(doc, QStringLiteral("MajorUnit"), QString::number(quint32(units.major))));
    options.appendChild(option(doc, QStringLiteral("MinorUnit"), QString::number(quint32(units.minor))));
    options.appendChild(option(doc, QStringLiteral("ProjectUnit"), QString::number(quint32(m_projectUnit))));
    // The shortest text that reads back as the same number.
    options.appendChild(option(
        doc, QStringLiteral("BaselineCost"), QString::number(m_baselineCost, 'g', QLocale::FloatingPointShortest)));
    options.appendChild(option(doc, QStringLiteral("StartDate"), QString::number(m_startDate)));
    options.appendChild(option(doc, QStringLiteral("FinishDate"), QString::number(m_finishDate)));
    options.appendChild(option(doc, QStringLiteral("StartTime"), starts.join(QLatin1Char(';'))));
    options.appendChild(option(doc, QStringLiteral("FinishTime"), finishes.join(QLatin1Char(';'))));
    options.appendChild(option(doc, QStringLiteral("UnitWidth"), QString::number(units.width)));
    options.appendChild(option(doc, QStringLiteral("AutoZoom"), QString::number(m_autoZoom ? 1 : 0)));
    options.appendChild(option(doc, QStringLiteral("Auto"), QString::number(m_autoPercent ? 1 : 0)));
    options.appendChild(option(doc, QStringLiteral("ThemeIndex"), QString::number(m_themeIndex)));
    options.appendChild(option(doc, QStringLiteral("CustomizeTitlt"), m_customizeTitle));
    root.appendChild(options);

    if (!m_taskList.isEmpty()) {
        QDomElement list = doc.createElement(QStringLiteral("TaskList"));
        for (const TLTaskInfo *task : m_taskList) {
            if (task)
                task->saveTo(list, 0);
        }
        root.appendChild(list);
    }
    appendSheetParts(doc, root);

    QDomElement line = doc.createElement(QStringLiteral("lineStyleInformation"));
    line.setAttribute(QStringLiteral("line_index"), QString::number(m_lineIndex));
    line.setAttribute(QStringLiteral("line_Color"), m_lineColor.name(QColor::HexRgb));
    line.setAttribute(QStringLiteral("line_width"), QString::number(m_lineWidth, 'g', 16));
    line.setAttribute(QStringLiteral("line_roundsize"), QString::number(m_lineRoundSize, 'g', 16));
    root.appendChild(line);
    return doc.toByteArray(4);
}

void takeDocumentPartOf(const TLDocument &doc, TLDocumentPart &part)
{
    // Each task's late dates and slack are written with it, and its bar's completed part.
    doc.settleLateDates();
    doc.settleFirstWidths();
    part.guid = doc.m_docGuid;
    const KeptUnits units = keptUnitsOf(doc);
    part.options = {
        { "WorkDay", workDaysText(doc.m_workDays) },
        { "MajorUnit", QString::number(quint32(units.major)) },
        { "MinorUnit", QString::number(quint32(units.minor)) },
        { "ProjectUnit", QString::number(quint32(doc.m_projectUnit)) },
        // The shortest text that reads back as the same number.
        { "BaselineCost", QString::number(doc.m_baselineCost, 'g', QLocale::FloatingPointShortest) },
        { "StartDate", QString::number(doc.m_startDate) },
        { "FinishDate", QString::number(doc.m_finishDate) },
        { "StartTime", periodsText(doc.m_dayTimes, false) },
        { "FinishTime", periodsText(doc.m_dayTimes, true) },
        { "UnitWidth", QString::number(units.width) },
        { "AutoZoom", QString::number(doc.m_autoZoom ? 1 : 0) },
        { "Auto", QString::number(doc.m_autoPercent ? 1 : 0) },
        { "ThemeIndex", QString::number(doc.m_themeIndex) },
        { "CustomizeTitlt", doc.m_customizeTitle },
    };
    part.tasks.reserve(size_t(doc.taskList().size()));
    for (const TLTaskInfo *task : doc.taskList()) {
        if (task)
            part.tasks.push_back(task);
    }
    QDomElement root = part.sheet.createElement(QStringLiteral("Document"));
    part.sheet.appendChild(root);
    appendSheetPartsOf(doc, part.sheet, root);
    part.lineIndex = QString::number(doc.m_lineIndex);
    part.lineColor = doc.m_lineColor.name(QColor::HexRgb);
    part.lineWidth = QString::number(doc.m_lineWidth, 'g', 16);
    part.lineRoundSize = QString::number(doc.m_lineRoundSize, 'g', 16);
}

void takeTaskCopiesOf(const TLDocument &doc, TLDocumentPart &part, ActionManager *history)
{
    part.tasks.clear();
    part.copies.clear();
    part.tasks.reserve(size_t(doc.taskList().size()));
    part.copies.reserve(size_t(doc.taskList().size()));
    // The undo history keeps a copy of every task. Compared with every task here (what
    // changed without an edit's notice, a bar moved with the axis say, is copied again), a
    // copy like its task is shared rather than made again: a hundred thousand tasks are
    // compared in a fraction of the time their copies take, and input waits for no more.
    // Shared, a copy is never changed in place (the history changes only those it alone
    // holds). A step left open, or tasks sharing an id, leave the copies unsure: every task
    // is copied then.
    if (history)
        history->settleWhenIdle();
    const bool current = history && !ActionManager::s_undoAction && history->shadowCurrent();
    const TaskShadow::Entries &entries = doc.m_actionManager.m_taskShadow.entries();
    for (const TLTaskInfo *task : doc.taskList()) {
        if (!task)
            continue;
        std::shared_ptr<const TLTaskInfo> copy;
        if (current) {
            const auto it = entries.constFind(task->ID);
            if (it != entries.cend() && it->task && TLTaskCopy::sameBars(*it->task, *task))
                copy = it->task;
        }
        if (!copy)
            copy = TLTaskCopy::snapshot(*task);
        part.tasks.push_back(copy.get());
        part.copies.push_back(std::move(copy));
    }
}

void TLDocument::takeDocumentPart(TLDocumentPart &part, bool copyTasks) const
{
    takeDocumentPartOf(*this, part);
    if (copyTasks)
        takeTaskCopiesOf(*this, part, nullptr);
}

namespace {
// Reads nothing but the part: runs on any thread.
bool writePart(const TLDocumentPart &part, QIODevice *device, bool *readable)
{
    TLXmlWriter w(device, 4);
    w.writeDeclaration();
    w.startElement(QLatin1String("Document"));
    w.attribute(QLatin1String("DocGuid"), part.guid);
    w.attribute(QLatin1String("Version"), QStringLiteral("2.1"));

    w.startElement(QLatin1String("GanttOption"));
    for (const auto &option : part.options)
        streamOption(w, option.first, option.second);
    w.endElement();

    if (!part.tasks.empty()) {
        w.startElement(QLatin1String("TaskList"));
        for (const TLTaskInfo *task : part.tasks)
            TLTaskXml::write(w, *task, 0);
        w.endElement();
    }
    const QDomElement root = part.sheet.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        w.writeElement(e);

    w.startElement(QLatin1String("lineStyleInformation"));
    w.attribute(QLatin1String("line_index"), part.lineIndex);
    w.attribute(QLatin1String("line_Color"), part.lineColor);
    w.attribute(QLatin1String("line_width"), part.lineWidth);
    w.attribute(QLatin1String("line_roundsize"), part.lineRoundSize);
    w.endElement();
    w.endElement();
    // Measured as the readers measure: what they take, they wrote.
    if (readable)
        *readable = w.longestPiece() <= XmlParser::maxTokenBytes() && w.longestCData() <= XmlParser::maxCDataBytes();
    return w.flush();
}
} // namespace

bool TLDocument::writeDocumentXml(QIODevice *device, bool *readable) const
{
    TLDocumentPart part;
    takeDocumentPart(part, false);
    return writePart(part, device, readable);
}

QByteArray TLDocument::documentXml() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeDocumentXml(&buffer);
    return buffer.data();
}

TLDocumentPartWritten writeDocumentPartFile(const TLDocumentPart &part, const QString &path)
{
    TLDocumentPartWritten result;
    QFile file(path);
    errno = 0;
    result.opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (result.opened)
        result.written = writePart(part, &file, &result.readable) && file.flush();
    result.code = errno;
    result.size = file.size();
    file.close();
    result.fileError = file.error();
    return result;
}

int documentPartError(const TLDocumentPartWritten &written)
{
    const int code = written.code;
    if (!written.opened)
        return code != 0 ? code : EIO;
    if (!written.written || written.fileError != QFile::NoError) {
        if (code == 0 && written.fileError == QFile::ResourceError)
            return ENOSPC;
        return code != 0 ? code : EIO;
    }
    // A part the reader would refuse must never replace a file that opens: such a
    // save fails and the old package stays.
    if (written.size > TLDocument::maxDocumentPartSize()) {
        qWarning().noquote() << QStringLiteral("The document is too large to be saved in one package.");
        return TLDocument::SavePartTooLarge;
    }
    if (!written.readable) {
        qWarning().noquote() << QStringLiteral("The document holds a text too long to be read back.");
        return TLDocument::SaveTextTooLong;
    }
    return 0;
}

void releaseUnsharedCopies(TLDocumentPart &part)
{
    // Freeing a hundred thousand copies is no short wait: those that no one else holds go
    // here, on the writer's thread; those the undo history shares only lose a holder.
    for (std::shared_ptr<const TLTaskInfo> &copy : part.copies) {
        if (copy.use_count() == 1)
            copy.reset();
    }
}

bool TLDocument::saveDocument(const QString &folder)
{
    m_saveError = 0;
    // Writing the part of a large plan takes about half a second: it is written aside from a
    // copy of the tasks, taken here in one go, so that the window goes on drawing and nothing
    // it does meanwhile (a relayout of the bars, the idle work) reaches the file half-way.
    auto part = std::make_unique<TLDocumentPart>();
    takeDocumentPart(*part, true);
    const QString path = folder + QLatin1String("document.xml");
    TLDocumentPartWritten written;
    SavePacking::runAside([&] {
        written = writeDocumentPartFile(*part, path);
        releaseUnsharedCopies(*part);
    });
    part.reset();
    if (written.opened)
        m_savedPartSize = written.size;
    if (const int error = documentPartError(written))
        return saveFailed(error);
    return true;
}

bool TLDocument::loadDocument(const QString &folder, unsigned int flags)
{
    QFile file(folder + QLatin1String("document.xml"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxDocumentPartSize())
        return false;
    const QByteArray bytes = file.read(maxDocumentPartSize());
    file.close();
    return readDocumentBytes(bytes, flags);
}

std::shared_ptr<void> TLDocument::stageDocumentBytes(const QByteArray &bytes, unsigned int flags)
{
    auto staged = std::make_shared<StagedPart>();
    TLXmlFastReader reader(bytes);
    if (readStaged(reader, flags, *staged) != StreamResult::Read)
        return nullptr;
    return staged;
}

std::shared_ptr<void> TLDocument::stageDocumentStream(
    const std::function<qint64(char *to, qint64 most)> &more, unsigned int flags)
{
    auto staged = std::make_shared<StagedPart>();
    TLXmlFastReader reader(more);
    if (readStaged(reader, flags, *staged) != StreamResult::Read)
        return nullptr;
    return staged;
}

void TLDocument::takeStagedDocument(const std::shared_ptr<void> &staged, unsigned int flags)
{
    takeStaged(*this, *static_cast<StagedPart *>(staged.get()), flags);
}

bool TLDocument::readDocumentBytes(const QByteArray &bytes, unsigned int flags)
{
    // Before any reader: each measures the bytes as ASCII markup.
    if (!XmlParser::encodingRefusal(bytes).isEmpty()) {
        m_loadError = LoadError::Encoding;
        return false;
    }
    m_loadError = LoadError::Damaged;
    {
        // Our own writer's plain XML first, straight from the bytes; whatever that reader
        // does not take (it takes no raw blank in a value either) goes the careful way.
        // A value too long for it is too long for every reader.
        StagedPart staged;
        TLXmlFastReader reader(bytes);
        switch (readStaged(reader, flags, staged)) {
        case StreamResult::Read:
            takeStaged(*this, staged, flags);
            m_loadError = LoadError::None;
            return true;
        case StreamResult::Refused:
            // This reader fails on nesting and leaves it to the careful one: a piece.
            refuseLoad(LoadLimit::Piece);
            return false;
        case StreamResult::Unsure:
            break;
        }
    }
    if (!rawBlankInAttribute(bytes)) {
        StagedPart staged;
        TLXmlReader reader(bytes);
        switch (readStaged(reader, flags, staged)) {
        case StreamResult::Refused:
            if (reader.tooDeep())
                refuseLoad(LoadLimit::Nesting);
            else if (reader.tooLarge())
                refuseLoad(LoadLimit::Piece);
            return false;
        case StreamResult::Read:
            takeStaged(*this, staged, flags);
            m_loadError = LoadError::None;
            return true;
        case StreamResult::Unsure:
            break;
        }
    }
    // Anything the stream reader stumbled on is the careful DOM parser's to judge.
    QDomDocument xml;
    if (!XmlParser::piecesWithinLimits(bytes)) {
        refuseLoad(LoadLimit::Piece);
        return false;
    }
    if (!XmlParser::setContentSafe(xml, bytes)) {
        // It refuses what nests too deep as well: said as such, not as damage. Asked only of
        // the bytes it refused, so that a part it reads is not read twice.
        bool tooDeep = false;
        if (!XmlParser::nestingWithin(bytes, XmlParser::maxNesting, &tooDeep) && tooDeep)
            refuseLoad(LoadLimit::Nesting);
        return false;
    }
    if (!readDocumentXml(xml, flags))
        return false;
    m_loadError = LoadError::None;
    return true;
}

bool TLDocument::readDocumentXml(const QDomDocument &xml, unsigned int flags)
{
    const QDomElement root = xml.documentElement();
    if (root.isNull())
        return false;
    beginRead(*this, root.attribute(QStringLiteral("DocGuid")));
    bool tasksRead = false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        readPart(*this, e, flags, tasksRead);
    finishRead(*this, tasksRead);
    return true;
}
