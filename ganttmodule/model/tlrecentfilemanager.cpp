/*
 * Keeps two lists, files and folders, newest first, and turns them into rows for display. An
 * addition goes from addOpenFileInfo or addSaveFileInfo, which settle the storage type, to
 * addRecentFile and, for local files, addRecentFolder; each drops the matching entry before
 * putting the new one in front. The lists are cut to m_maxCount only when rows are asked for, so
 * save may write longer ones. load reads through parse, which adds to the lists rather than
 * replacing them.
 */
#include "model/tlrecentfilemanager.h"

#include "tlfilepathmanager.h"
#include "xmlparser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// Works on the text of the path alone, without touching the disk. A bare file name gives ".".
QString folderOf(const QString &path) { return QFileInfo(path).path(); }

QString lastComponent(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

// True when `path` is `folder` itself or lies inside it, comparing whole components,
// so that the home folder /home/me does not match /home/meeting.
bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Trailing slashes go first, since the test below adds its own: "/home/me/" would otherwise be
    // compared as "/home/me//" and match nothing.
    QString base = folder;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return path == base || path.startsWith(base + QLatin1Char('/'));
}

QString reduceKnownFolder(const QString &path)
{
    // The order matters: the documents and desktop folders usually lie inside the home folder, and
    // the first match wins. With home first, /home/me/Documents/plans would become
    // me/Documents/plans instead of Documents/plans.
    const QString known[] = { documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation) };
    for (const QString &folder : known) {
        if (isInside(path, folder)) {
            QString base = folder;
            while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
                base.chop(1);
            // The folder's own name is put back before the rest, which still begins with its
            // slash: "Documents" + "/plans".
            return lastComponent(base) + path.mid(base.size());
        }
    }
    return path;
}

// The text after the path component `name` ("Personal", "Public", "Team"), or a
// null text when the path has no such component.
QString afterComponent(const QString &path, const QString &name)
{
    const QString marker = QLatin1Char('/') + name;
    int from = 0;
    for (;;) {
        const int at = path.indexOf(marker, from);
        if (at < 0)
            return QString();
        const int end = at + marker.size();
        // The match must end at a slash or at the end of the path. In /Personality/Personal/x the
        // first hit is followed by "i" and is passed over; the second gives "/x". A path ending in
        // the component gives an empty but non-null text, because callers use isNull to tell
        // "nothing after it" from "not found".
        if (end == path.size() || path.at(end) == QLatin1Char('/'))
            return path.mid(end).isNull() ? QStringLiteral("") : path.mid(end);
        from = at + 1;
    }
}

// An entry is identified by path and type together, so the same path under another type stays. The
// team name is not compared: adding a file again with a new team name replaces the old entry.
void removeFirst(QList<TLRecentFileManager::RecFile> &list, const QString &path, unsigned int type)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).m_path == path && list.at(i).m_type == type) {
            list.removeAt(i);
            return;
        }
    }
}

void appendEntries(const QDomElement &list, QList<TLRecentFileManager::RecFile> &entries)
{
    // A null list element has no children, so a file without this section adds nothing. Document
    // order is kept, which keeps the newest entry first.
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        TLRecentFileManager::RecFile entry;
        // A missing or unreadable number gives 0, a type for which shownLocation returns an empty
        // text.
        entry.m_type = e.attribute(QStringLiteral("Type")).toUInt();
        entry.m_path = e.attribute(QStringLiteral("V"));
        entry.m_teamName = e.attribute(QStringLiteral("TeamName"));
        entries.append(entry);
    }
}

void writeEntries(QDomDocument &doc, QDomElement &parent, const QString &listName, const QString &entryName,
    const QList<TLRecentFileManager::RecFile> &entries)
{
    QDomElement list = doc.createElement(listName);
    for (const TLRecentFileManager::RecFile &entry : entries) {
        QDomElement e = doc.createElement(entryName);
        e.setAttribute(QStringLiteral("V"), entry.m_path);
        e.setAttribute(QStringLiteral("Type"), entry.m_type);
        // Left out when empty; appendEntries then reads the absent attribute back as an empty
        // text.
        if (!entry.m_teamName.isEmpty())
            e.setAttribute(QStringLiteral("TeamName"), entry.m_teamName);
        list.appendChild(e);
    }
    parent.appendChild(list);
}
} // namespace

TLRecentFileManager::TLRecentFileManager()
    : m_recentFileFolder(documentsFolder())
    , m_libraryFolder(documentsFolder())
    , m_symbolFolder(documentsFolder())
{
}

void TLRecentFileManager::addRecentFile(const QString &path, unsigned int type, const QString &teamName)
{
    removeFirst(m_files, path, type);
    m_files.prepend(RecFile { type, path, teamName });
    addRecentFolder(path, type, teamName);
}

void TLRecentFileManager::addRecentFolder(const QString &path, unsigned int type, const QString &teamName)
{
    // Only folders of local files (type 1) are remembered; for the other types the folder list
    // stays as it is.
    if (type != 1)
        return;
    const QString folder = folderOf(path);
    removeFirst(m_folders, folder, 1);
    m_folders.prepend(RecFile { 1, folder, teamName });
}

void TLRecentFileManager::addSaveFileInfo(const QString &path, unsigned int type, const QString &teamName)
{
    // Set for every type, cloud files included, unlike the folder list.
    m_recentFileFolder = folderOf(path);
    if (type != 0) {
        addRecentFile(path, type, teamName);
        return;
    }
    // Type 0 means the caller doesn't know the storage, so it is guessed from the path, local when
    // nothing matches. The tests run in order: /Team/a/Personal/b.x contains both markers and
    // counts as team (4). The guessed entry carries no team name.
    unsigned int guessed = 1;
    if (path.contains(QLatin1String("/Team/")))
        guessed = 4;
    else if (path.contains(QLatin1String("/Personal/")))
        guessed = 2;
    else if (path.contains(QLatin1String("/Public/")))
        guessed = 3;
    addRecentFile(path, guessed, QString());
}

void TLRecentFileManager::addOpenFileInfo(const QString &path, unsigned int type, const QString &teamName)
{
    addSaveFileInfo(path, type, teamName);
}

void TLRecentFileManager::delRecentFile(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

// Removes the newest entry with this path, whatever its type; older ones under other types stay.
void TLRecentFileManager::delRecentFile(const QString &path)
{
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files.at(i).m_path == path) {
            m_files.removeAt(i);
            return;
        }
    }
}

void TLRecentFileManager::delRecentFolder(int index)
{
    if (index >= 0 && index < m_folders.size())
        m_folders.removeAt(index);
}

void TLRecentFileManager::moveRecentFileTop(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.move(index, 0);
}

void TLRecentFileManager::moveRecentFolderTop(int index)
{
    if (index >= 0 && index < m_folders.size())
        m_folders.move(index, 0);
}

void TLRecentFileManager::shorten(QList<RecFile> &list) const
{
    // A negative maximum counts as 0; otherwise the loop would go on removing from an empty list.
    // Entries go from the end, where the oldest are.
    const int limit = qMax(0, m_maxCount);
    while (list.size() > limit)
        list.removeLast();
}

QString TLRecentFileManager::shownLocation(
    const QString &folder, unsigned int type, const QString &teamName, bool isFolder)
{
    Q_UNUSED(isFolder) // files and folders are shown alike: whole components, nothing cut
    QString shown;
    switch (type) {
    case 1:
        shown = reduceKnownFolder(folder);
        break;
    case 2:
    case 3: {
        const QString rest = afterComponent(folder, QLatin1String(type == 2 ? "Personal" : "Public"));
        // /c/Personal/a/b is shown as ">a>b" and /c/Personal itself as an empty text; without the
        // component the whole path is shown.
        shown = rest.isNull() ? folder : rest;
        break;
    }
    case 4: {
        const QString rest = afterComponent(folder, QStringLiteral("Team"));
        if (rest.isNull())
            shown = folder;
        else
            shown = teamName.isEmpty() ? rest : QLatin1Char('/') + teamName;
        break;
    }
    default:
        break;
    }
    shown.replace(QLatin1Char('/'), QLatin1Char('>'));
    return shown;
}

void TLRecentFileManager::getRecentFiles(QVector<RecFileInfo> &items)
{
    // Cuts the stored list itself, so the dropped entries are also gone from the next save. Rows
    // are appended to items, whose earlier contents stay.
    shorten(m_files);
    for (const RecFile &entry : qAsConst(m_files)) {
        RecFileInfo item;
        item.m_type = int(entry.m_type);
        item.m_path = entry.m_path;
        item.m_name = QFileInfo(entry.m_path).fileName();
        item.m_folder = shownLocation(folderOf(entry.m_path), entry.m_type, entry.m_teamName, false);
        items.append(item);
    }
}

void TLRecentFileManager::getRecentFolder(QVector<RecFileInfo> &items)
{
    shorten(m_folders);
    for (const RecFile &entry : qAsConst(m_folders)) {
        RecFileInfo item;
        item.m_type = int(entry.m_type);
        item.m_path = entry.m_path;
        const int slash = entry.m_path.lastIndexOf(QLatin1Char('/'));
        item.m_name = slash < 0 ? entry.m_path : entry.m_path.mid(slash + 1);
        // The top folder of a cloud store gets no name of its own; shownLocation likewise gives an
        // empty text for it, unless a team name is known.
        if ((entry.m_type == 2 && item.m_name == QLatin1String("Personal"))
            || (entry.m_type == 3 && item.m_name == QLatin1String("Public"))
            || (entry.m_type == 4 && item.m_name == QLatin1String("Team")))
            item.m_name.clear();
        item.m_folder = shownLocation(entry.m_path, entry.m_type, entry.m_teamName, true);
        items.append(item);
    }
}

// This and the two setters below expect the path of a file and keep its folder: /a/b/c.x stores
// /a/b, while /a/b without a final slash would store /a.
void TLRecentFileManager::setRecentFileFolder(const QString &path) { m_recentFileFolder = folderOf(path); }

void TLRecentFileManager::setLibraryFolder(const QString &path) { m_libraryFolder = folderOf(path); }

void TLRecentFileManager::setSymbolFolder(const QString &path) { m_symbolFolder = folderOf(path); }

bool TLRecentFileManager::save() const
{
    const QString path = TLFilePathManager::configPath(QStringLiteral("RecentFiles.xml"));
    if (path.isEmpty())
        return false;
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("RecentFiles"));
    doc.appendChild(root);
    auto addFolder = [&](const QString &name, const QString &value) {
        QDomElement e = doc.createElement(name);
        e.setAttribute(QStringLiteral("V"), value);
        root.appendChild(e);
    };
    // These single elements share the name "RecentFile" with the entries of the file list, but sit
    // directly under the root, while the entries are one level deeper. parse looks at direct
    // children only, so the two don't mix.
    addFolder(QStringLiteral("RecentFile"), m_recentFileFolder);
    addFolder(QStringLiteral("RecentSymbol"), m_symbolFolder);
    addFolder(QStringLiteral("RecentLibrary"), m_libraryFolder);
    writeEntries(doc, root, QStringLiteral("RecentFiles"), QStringLiteral("RecentFile"), m_files);
    writeEntries(doc, root, QStringLiteral("RecentFolders"), QStringLiteral("RecentFolder"), m_folders);
    return XmlParser::writeFileAtomic(path, doc.toByteArray(4));
}

void TLRecentFileManager::load()
{
    const QString path = TLFilePathManager::configPath(QStringLiteral("RecentFiles.xml"));
    QDomDocument doc;
    // Without a readable file the folders and lists keep their current values.
    if (path.isEmpty() || !TLFilePathManager::loadXmlFile(doc, path))
        return;
    QDomElement root = doc.firstChildElement(QStringLiteral("RecentFiles"));
    parse(root);
}

bool TLRecentFileManager::parse(const QDomElement &root)
{
    // A document with another root name arrives here as a null element and changes nothing, yet
    // counts as success.
    if (root.isNull())
        return true;
    // Each folder is replaced only when its element is present; an element without "V" sets it to
    // an empty text.
    const QDomElement file = root.firstChildElement(QStringLiteral("RecentFile"));
    if (!file.isNull())
        m_recentFileFolder = file.attribute(QStringLiteral("V"));
    const QDomElement symbol = root.firstChildElement(QStringLiteral("RecentSymbol"));
    if (!symbol.isNull())
        m_symbolFolder = symbol.attribute(QStringLiteral("V"));
    const QDomElement library = root.firstChildElement(QStringLiteral("RecentLibrary"));
    if (!library.isNull())
        m_libraryFolder = library.attribute(QStringLiteral("V"));
    appendEntries(root.firstChildElement(QStringLiteral("RecentFiles")), m_files);
    appendEntries(root.firstChildElement(QStringLiteral("RecentFolders")), m_folders);
    return true;
}
