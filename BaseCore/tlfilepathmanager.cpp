/*
 * Works out where files go and creates some of the folders on the way. configPath() builds the
 * per-user configuration folder and configDir() adds a subfolder to it, while macAppPath() is the
 * base of the application's data folders. Temporary paths start from temporaryArea(), which makes
 * and checks a folder private to the user on each call. When a configuration or temporary folder
 * cannot be had, the result is an empty string, so callers test for that first.
 */
#include "tlfilepathmanager.h"

#include "xmlparser.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int TLFilePathManager::s_tmpFileInd = 1;
int TLFilePathManager::s_tmpFolderInd = 1;

namespace {
// Returns the count, then advances it, padded to at least three digits: 1 gives "001", 1000 stays
// "1000". The counters live in memory and start at 1 in each process.
QString counterText(int &counter)
{
    QString text = QString::number(counter++);
    while (text.size() < 3)
        text.prepend(QLatin1Char('0'));
    return text;
}

bool makePath(const QString &path) { return QDir().mkpath(path) && QFileInfo(path).isDir(); }
} // namespace

QString TLFilePathManager::folderName()
{
    // Never the translated product name: a language change must not move the folder.
    return QStringLiteral("TavloProject");
}

QString TLFilePathManager::configPath(const QString &name)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A relative base would make the folder depend on the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QString();
    // The suffix tests below need trailing slashes gone; a lone "/" is kept.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);

    QString path = base;
    // Adds only the missing parts: "/a" gives "/a/Tavlo/TavloProject", and "/a/Tavlo" gains just
    // the last folder.
    if (!path.endsWith(folderName())) {
        if (!path.endsWith(QLatin1String("Tavlo")))
            path += QLatin1String("/Tavlo");
        path += QLatin1Char('/') + folderName();
    }
    if (!makePath(path))
        return QString();
    if (!name.isEmpty())
        path += QLatin1Char('/') + name;
    return path;
}

QString TLFilePathManager::configDir(const QString &sub)
{
    const QString config = configPath();
    if (config.isEmpty())
        return QString();
    if (sub.isEmpty())
        return config;
    const QString path = config + QLatin1Char('/') + sub;
    // mkdir() fails on an existing folder, hence the test first. It makes one level, so the parent
    // of a nested `sub` must exist.
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
        return QString();
    return path;
}

QString TLFilePathManager::macAppPath()
{
    const QString override = qEnvironmentVariable("TAVLOPLAN_DATA_DIR");
    if (!override.isEmpty())
        return QDir::cleanPath(override);
    QString dir = QCoreApplication::applicationDirPath();
    const int slash = dir.lastIndexOf(QLatin1Char('/'));
    // "/opt/app/bin" gives "/opt/app"; a folder directly under the root is kept whole.
    if (slash > 0)
        dir.truncate(slash);
    return dir;
}

QString TLFilePathManager::appConfigDir() { return macAppPath() + QLatin1String("/Config/"); }

QString TLFilePathManager::appLibraryDir() { return macAppPath() + QLatin1String("/library/"); }

bool TLFilePathManager::loadXmlFile(QDomDocument &doc, const QString &path) { return XmlParser::loadFile(path, doc); }

// Unpadded hex, then a decimal from 0 to 255: 10:15:30.255 gives "af1eff" and the number. Names
// can repeat; templatePathName() reserves a unique one.
QString TLFilePathManager::fileRandName(const QTime &time)
{
    QString name = QString::number(time.hour(), 16) + QString::number(time.minute(), 16)
        + QString::number(time.second(), 16) + QString::number(time.msec(), 16);
    name += QString::number(QRandomGenerator::global()->bounded(256));
    return name;
}

QString TLFilePathManager::fileRandName() { return fileRandName(QTime::currentTime()); }

QString TLFilePathManager::shortRandName()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("ddhh"))
        + QString::number(QRandomGenerator::global()->bounded(256), 16);
}

QString TLFilePathManager::temporaryArea()
{
    const QString tmp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (tmp.isEmpty())
        return QString();
    const QString area
        = QDir::cleanPath(tmp) + QLatin1Char('/') + folderName() + QLatin1Char('-') + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(area);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // Refuse an area that someone else made for us: a link, not ours or not private.
    struct stat st;
    // lstat() looks at a link itself, where stat() would follow it. These tests come before
    // chmod(), which follows links.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    // The user's own folder with wider rights is narrowed, not refused: 0755 leaves 055 under the
    // mask, so it becomes 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return area;
}

bool TLFilePathManager::isInsideTemporaryArea(const QString &path)
{
    const QString area = temporaryArea();
    if (area.isEmpty() || path.isEmpty())
        return false;
    // Resolves ".." first, so a path that climbs out of the area fails the prefix test.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps siblings out: an area ending in "-100" does not match a path under
    // "-1000".
    return clean.startsWith(area + QLatin1Char('/')) && clean.size() > area.size() + 1;
}

QString TLFilePathManager::templatePath(const QString &name)
{
    const QString area = temporaryArea();
    if (area.isEmpty())
        return QString();
    if (name.isEmpty())
        return area;
    return area + QLatin1Char('/') + name;
}

QString TLFilePathManager::templatePathName(const QString &suffix)
{
    const QString area = temporaryArea();
    if (area.isEmpty())
        return QString();
    // Reserve the name by creating the file, so two callers never share it.
    QTemporaryFile file(area + QLatin1String("/tavlo_temp_XXXXXXXX") + suffix);
    // Keeps the reserved file when `file` goes out of scope; deleting it is left to the caller.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString path = file.fileName();
    file.close();
    return path;
}

QString TLFilePathManager::templateFolder()
{
    const QString area = temporaryArea();
    if (area.isEmpty())
        return QString();
    QTemporaryDir dir(area + QLatin1String("/XXXXXXXX"));
    if (!dir.isValid())
        return QString();
    // Without this the folder would be deleted on return.
    dir.setAutoRemove(false);
    return dir.path() + QLatin1Char('/');
}

QString TLFilePathManager::fileIndStr() { return counterText(s_tmpFileInd); }

QString TLFilePathManager::folderIndStr() { return counterText(s_tmpFolderInd); }
