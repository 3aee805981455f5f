// The native package (.tlpx): a zip of document.xml and two empty parts, written in a
// private folder and put in place only when complete; and its document part.
#include "document/tldocument.h"

#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "runinglog.h"
#include "tlfilepathmanager.h"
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
    // Made inside the private temporary area, which the next start clears, so a save or
    // load that was killed leaves nothing behind for long.
    WorkFolder()
        : m_system(workTemplate())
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
    static QString workTemplate()
    {
        const QString area = TLFilePathManager::temporaryArea();
        return area.isEmpty() ? QDir::tempPath() + QStringLiteral("/tavlo-work-XXXXXX")
                              : area + QStringLiteral("/work-XXXXXX");
    }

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
        return saveXml(target, false, true);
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

void TLDocument::prefetchPackage(const QString &path, std::function<void()> beforeParsing)
{
    // Parsed on the worker too: only putting the tasks in the document is left for later.
    TLZip::prefetchXmlEntry(path, QStringLiteral("document.xml"), MaxDocumentPartSize,
        [beforeParsing](const QByteArray &bytes) {
            if (beforeParsing)
                beforeParsing();
            return stageDocumentBytes(bytes, 0);
        });
}

bool TLDocument::loadFromTLGT(const QString &path)
{
    // Only the document part is read, straight from the archive: nothing else in the
    // package, however large or strange, is unpacked anywhere.
    QByteArray bytes;
    std::shared_ptr<void> staged;
    if (!TLZip::readXmlEntry(path, QStringLiteral("document.xml"), MaxDocumentPartSize, bytes, &staged))
        return false;
    if (staged)
        takeStagedDocument(staged, 0);
    else if (!readDocumentBytes(bytes, 0))
        return false;
    setFilePath(path, QString());
    return true;
}

namespace {
bool partIsXml(const QString &path, const QString &part)
{
    QByteArray bytes;
    QDomDocument xml;
    return TLZip::readXmlEntry(path, part, TLDocument::MaxDocumentPartSize, bytes)
        && XmlParser::setContentSafe(xml, bytes);
}
} // namespace

bool TLDocument::loadStructureFromZPX(const QString &path)
{
    return partIsXml(path, QStringLiteral("document.xml")) && partIsXml(path, QStringLiteral("page/page.xml"));
}

bool TLDocument::loadStructure(const QString &path)
{
    if (!path.endsWith(nativeSuffix))
        return false;
    // A document part the loader took has been parsed already; only the page part is left.
    if (loadFromFile(path))
        return partIsXml(path, QStringLiteral("page/page.xml"));
    return loadStructureFromZPX(path);
}
