// The native package (.tlpx): a zip of document.xml and two empty parts, written in a
// private folder and put in place only when complete; and its document part.
#include "tldocument.h"

#include "resourceinfodata.h"
#include "rowcolumndata.h"
#include "runinglog.h"
#include "tlcalendar.h"
#include "tlfilepathmanager.h"
#include "tltaskinfo.h"
#include "tltemporarydir.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {
const QLatin1String nativeSuffix(".tlpx");

// A private folder for one save or load, removed with its content afterwards.
class WorkFolder
{
public:
    WorkFolder()
    {
        if (m_system.isValid()) {
            m_path = m_system.path();
            RuningLog::log(QStringLiteral("Save QTemporaryDir information.") + m_path);
        } else {
            m_path = m_fallback.path();
            if (m_path.endsWith(QLatin1Char('/')))
                m_path.chop(1);
            RuningLog::log(QStringLiteral("Save templateFolder information.") + m_path);
        }
        if (!m_path.isEmpty() && !m_path.endsWith(QLatin1Char('/')))
            m_path += QLatin1Char('/');
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_system;
    TLTemporaryDir m_fallback;
    QString m_path;
};

QByteArray emptyPart(const QString &root)
{
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    doc.appendChild(doc.createElement(root));
    return doc.toByteArray(4);
}

bool writePart(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFile::NoError;
}

QString autosaveName(const QString &name)
{
    // Only a plain file name: nothing that could name a place outside the autosave folder.
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^\\w \\-]")), QStringLiteral("_"));
    if (safe.isEmpty())
        safe = QStringLiteral("project");
    const quint32 random = QRandomGenerator::global()->generate();
    return safe + QLatin1String("_backup_") + QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0'));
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
} // namespace

void TLDocument::setFilePath(const QString &path, const QString &sourcePath)
{
    m_filePath = path;
    m_sourcePath = sourcePath;
    if (!sourcePath.isEmpty()) {
        m_fileName = QFileInfo(sourcePath).completeBaseName();
        m_filePath = sourcePath;
    } else {
        m_fileName = QFileInfo(path).completeBaseName();
    }
    m_autosaveName = autosaveName(m_fileName);
}

void TLDocument::setFileName(const QString &name)
{
    m_fileName = name;
    if (m_autosaveName.isEmpty())
        m_autosaveName = autosaveName(name);
}

QString TLDocument::fileSaveName() const { return QFileInfo(m_filePath).fileName(); }

bool TLDocument::save(const QString &path)
{
    const QString target = path.isEmpty() ? m_filePath : path;
    if (target.endsWith(nativeSuffix))
        return saveTo(target, false, true);
    // Microsoft Project XML files take the exchange's own road; nothing else is written.
    if (target.endsWith(QLatin1String(".xml")))
        return saveXml(target, false, false);
    return false;
}

bool TLDocument::saveToTLGT(const QString &path, bool asCopy, bool adoptPath)
{
    return saveTo(path.isEmpty() ? m_filePath : path, asCopy, adoptPath);
}

bool TLDocument::saveTo(const QString &path, bool asCopy, bool adoptPath)
{
    if (path.isEmpty())
        return false;
    WorkFolder work;
    const QString folder = work.path();
    if (folder.isEmpty())
        return false;
    // No "media" folder: nothing is stored in it, and the zip would keep it as an entry.
    QDir dir(folder);
    dir.mkpath(QStringLiteral("page"));
    dir.mkpath(QStringLiteral("rels"));
    if (!writePart(folder + QLatin1String("page/page.xml"), emptyPart(QStringLiteral("Page"))))
        return false;
    if (!writePart(folder + QLatin1String("rels/page_rels.xml"), emptyPart(QStringLiteral("Relationships"))))
        return false;
    if (!saveDocument(folder))
        return false;
    // The archive replaces the target only once it is complete; a failed save leaves the
    // old file, the path and the modified mark as they were.
    if (!TLZip::zip(path, QDir(folder)))
        return false;
    if (!asCopy) {
        if (adoptPath)
            setFilePath(path, QString());
        m_modified = false;
    }
    return true;
}

bool TLDocument::saveBackup()
{
    if (m_autosaveName.isEmpty())
        return false;
    if (!m_modified)
        return true;
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty())
        return false;
    return saveToTLGT(folder + QLatin1Char('/') + m_autosaveName + nativeSuffix, true, true);
}

bool TLDocument::loadFromFile(const QString &path)
{
    if (!path.endsWith(nativeSuffix))
        return false;
    return loadFromTLGT(path);
}

bool TLDocument::loadFromTLGT(const QString &path)
{
    WorkFolder work;
    QString folder = work.path();
    if (folder.isEmpty() || !TLZip::unZip(path, folder))
        return false;
    if (!loadDocument(folder, 0))
        return false;
    setFilePath(path, QString());
    return true;
}

bool TLDocument::loadStructureFromZPX(const QString &path)
{
    WorkFolder work;
    QString folder = work.path();
    if (folder.isEmpty() || !TLZip::unZip(path, folder))
        return false;
    QDomDocument xml;
    if (!TLFilePathManager::loadXmlFile(xml, folder + QLatin1String("document.xml")))
        return false;
    QDomDocument page;
    return TLFilePathManager::loadXmlFile(page, folder + QLatin1String("page/page.xml"));
}

bool TLDocument::loadStructure(const QString &path)
{
    if (!path.endsWith(nativeSuffix))
        return false;
    loadFromFile(path);
    return loadStructureFromZPX(path);
}

QByteArray TLDocument::documentXml() const
{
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
    options.appendChild(option(doc, QStringLiteral("MajorUnit"), QString::number(quint32(m_majorUnit))));
    options.appendChild(option(doc, QStringLiteral("MinorUnit"), QString::number(quint32(m_minorUnit))));
    options.appendChild(option(doc, QStringLiteral("ProjectUnit"), QString::number(quint32(m_projectUnit))));
    // The shortest text that reads back as the same number.
    options.appendChild(option(
        doc, QStringLiteral("BaselineCost"), QString::number(m_baselineCost, 'g', QLocale::FloatingPointShortest)));
    options.appendChild(option(doc, QStringLiteral("StartDate"), QString::number(m_startDate)));
    options.appendChild(option(doc, QStringLiteral("FinishDate"), QString::number(m_finishDate)));
    options.appendChild(option(doc, QStringLiteral("StartTime"), starts.join(QLatin1Char(';'))));
    options.appendChild(option(doc, QStringLiteral("FinishTime"), finishes.join(QLatin1Char(';'))));
    options.appendChild(option(doc, QStringLiteral("UnitWidth"), QString::number(m_unitWidth)));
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
    if (m_resourceInfo)
        m_resourceInfo->save(root);
    else
        root.appendChild(doc.createElement(QStringLiteral("ResourceInfo")));

    QDomElement rowColumn = doc.createElement(QStringLiteral("RowColumn"));
    if (m_rowColumn) {
        // A blank row writes no task: it writes no height either, so the heights stay
        // with their tasks when read back.
        QList<double> heights = m_rowColumn->m_rowHeights;
        for (int pos = qMin(heights.size(), m_taskList.size()) - 1; pos >= 0; --pos) {
            if (!m_taskList.at(pos) || m_taskList.at(pos)->isEmpty())
                heights.removeAt(pos);
        }
        qSwap(m_rowColumn->m_rowHeights, heights);
        m_rowColumn->save(rowColumn);
        qSwap(m_rowColumn->m_rowHeights, heights);
    }
    root.appendChild(rowColumn);
    QDomElement print = doc.createElement(QStringLiteral("PrintCfg"));
    m_printConfig.saveTo(print);
    root.appendChild(print);

    if (!m_calendars.isEmpty()) {
        QDomElement list = doc.createElement(QStringLiteral("CdCalendarList"));
        for (const TLCalendar *calendar : m_calendars) {
            if (calendar)
                calendar->saveTo(list, 0);
        }
        root.appendChild(list);
    }
    m_watermark.saveTo(root, 0);

    QDomElement line = doc.createElement(QStringLiteral("lineStyleInformation"));
    line.setAttribute(QStringLiteral("line_index"), QString::number(m_lineIndex));
    line.setAttribute(QStringLiteral("line_Color"), m_lineColor.name(QColor::HexRgb));
    line.setAttribute(QStringLiteral("line_width"), QString::number(m_lineWidth, 'g', 16));
    line.setAttribute(QStringLiteral("line_roundsize"), QString::number(m_lineRoundSize, 'g', 16));
    root.appendChild(line);
    return doc.toByteArray(4);
}

bool TLDocument::saveDocument(const QString &folder)
{
    return writePart(folder + QLatin1String("document.xml"), documentXml());
}

bool TLDocument::loadDocument(const QString &folder, unsigned int flags)
{
    QFile file(folder + QLatin1String("document.xml"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDocumentPartSize)
        return false;
    const QByteArray bytes = file.read(MaxDocumentPartSize);
    file.close();
    QDomDocument xml;
    if (!XmlParser::setContentSafe(xml, bytes))
        return false;
    return readDocumentXml(xml, flags);
}

bool TLDocument::readDocumentXml(const QDomDocument &xml, unsigned int flags)
{
    const QDomElement root = xml.documentElement();
    if (root.isNull())
        return false;
    const QString guid = root.attribute(QStringLiteral("DocGuid"));
    if (!guid.isEmpty())
        m_docGuid = guid;
    clearDayTimes();
    bool tasksRead = false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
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
                        m_workDays[i] = parts.at(i) == QLatin1String("1");
                } else if (key == QLatin1String("MajorUnit")) {
                    m_majorUnit = int(unsignedValue(v));
                } else if (key == QLatin1String("MinorUnit")) {
                    m_minorUnit = int(unsignedValue(v));
                } else if (key == QLatin1String("ProjectUnit")) {
                    m_projectUnit = int(unsignedValue(v));
                } else if (key == QLatin1String("StartDate")) {
                    m_startDate = unsignedValue(v);
                } else if (key == QLatin1String("FinishDate")) {
                    m_finishDate = unsignedValue(v);
                } else if (key == QLatin1String("UnitWidth")) {
                    m_unitWidth = int(unsignedValue(v));
                } else if (key == QLatin1String("ThemeIndex")) {
                    m_themeIndex = int(unsignedValue(v));
                } else if (key == QLatin1String("BaselineCost")) {
                    bool ok = false;
                    const double cost = v.trimmed().toDouble(&ok);
                    m_baselineCost = ok ? cost : 0.0;
                } else if (key == QLatin1String("AutoZoom")) {
                    m_autoZoom = flagValue(v);
                } else if (key == QLatin1String("Auto")) {
                    m_autoPercent = flagValue(v);
                } else if (key == QLatin1String("StartTime")) {
                    const QStringList parts = v.split(QLatin1Char(';'));
                    // A day has at most a few periods; a longer list is damage, not data.
                    for (int i = 0; i < parts.size() && m_dayTimes.size() < 1440; ++i)
                        m_dayTimes.append(new TLDayTime(unsignedValue(parts.at(i)), 43200));
                } else if (key == QLatin1String("FinishTime")) {
                    const QStringList parts = v.split(QLatin1Char(';'));
                    for (int i = 0; i < parts.size() && i < m_dayTimes.size(); ++i)
                        m_dayTimes.at(i)->finish = unsignedValue(parts.at(i));
                } else if (key == QLatin1String("CustomizeTitlt")) {
                    m_customizeTitle = v;
                }
            }
        } else if (tag == QLatin1String("TaskList")) {
            clearTaskInfoList();
            for (QDomElement t = e.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
                auto *task = new TLTaskInfo;
                task->parse(t, flags);
                appendTaskInfoList(task);
            }
            tasksRead = true;
        } else if (tag == QLatin1String("ResourceInfo")) {
            if (m_resourceInfo)
                m_resourceInfo->parse(e);
        } else if (tag == QLatin1String("PrintCfg")) {
            m_printConfig.parse(e);
        } else if (tag == QLatin1String("WaterMark")) {
            m_watermark.parse(e, flags);
        } else if (tag == QLatin1String("RowColumn")) {
            if (m_rowColumn)
                m_rowColumn->parse(e, false);
        } else if (tag == QLatin1String("CdCalendarList")) {
            clearCalendar();
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                auto *calendar = new TLCalendar;
                calendar->parse(c, flags);
                m_calendars.append(calendar);
            }
        } else if (tag == QLatin1String("lineStyleInformation")) {
            const QString index = e.attribute(QStringLiteral("line_index"));
            if (!index.isEmpty())
                m_lineIndex = int(index.toDouble());
            const QString color = e.attribute(QStringLiteral("line_Color"));
            if (!color.isEmpty()) {
                QColor c(color);
                c.setAlpha(255);
                m_lineColor = c;
            }
            const QString width = e.attribute(QStringLiteral("line_width"));
            if (!width.isEmpty())
                m_lineWidth = width.toDouble();
            const QString round = e.attribute(QStringLiteral("line_roundsize"));
            if (!round.isEmpty())
                m_lineRoundSize = round.toDouble();
        }
    }
    // A file without working periods gets the standard day back, not an empty one.
    if (m_dayTimes.isEmpty()) {
        m_dayTimes.append(new TLDayTime(28800, 43200));
        m_dayTimes.append(new TLDayTime(46800, 61200));
    }
    if (tasksRead)
        repairOutline();
    if (m_rowColumn) {
        QList<double> &heights = m_rowColumn->m_rowHeights;
        while (heights.size() < m_taskList.size())
            heights.append(30.0);
        while (heights.size() > m_taskList.size())
            heights.removeLast();
    }
    return true;
}
