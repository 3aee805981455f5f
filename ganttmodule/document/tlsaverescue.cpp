// The marks of saves' work folders, and the start's packing of those a killed program left.
#include "document/tlsaverescue.h"

#include "tlfilepathmanager.h"
#include "tlzip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QLatin1String markSuffix(".rescue");
// A mark holds a path and a number: anything longer is no mark of ours.
constexpr qint64 MaxMarkBytes = 8192;

// The copy a mark may write: a plain package name in the autosave folder, nowhere else.
bool isRecoveryCopy(const QString &path)
{
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    return QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(folder) && name.endsWith(QLatin1String(".tlpx"))
        && name.size() > 5 && !name.startsWith(QLatin1Char('.'));
}

bool partsWhole(const QString &folder)
{
    const QDir dir(folder);
    for (const char *part : { "document.xml", "page/page.xml", "rels/page_rels.xml" }) {
        const QFileInfo info(dir.filePath(QLatin1String(part)));
        if (!info.isFile() || info.isSymLink())
            return false;
    }
    return true;
}

// The plan goes where the copy is unless that copy was written after the plan was taken: it
// may hold later edits, and both are offered.
QString rescuedPath(const QString &copy, qint64 takenMs)
{
    const QFileInfo existing(copy);
    if (!existing.exists() || existing.lastModified().toMSecsSinceEpoch() < takenMs)
        return copy;
    return existing.absolutePath() + QLatin1Char('/') + existing.completeBaseName() + QLatin1String("_saved.tlpx");
}

} // namespace

QString TLSaveRescue::markOf(const QString &folder) { return QDir::cleanPath(folder) + markSuffix; }

bool TLSaveRescue::mark(const QString &folder, const QString &copyPath, qint64 takenMs)
{
    return writeMark(folder, markText(folder, copyPath, takenMs));
}

QByteArray TLSaveRescue::markText(const QString &folder, const QString &copyPath, qint64 takenMs)
{
    if (!TLFilePathManager::isInsideTemporaryArea(QDir::cleanPath(folder)) || !isRecoveryCopy(copyPath))
        return QByteArray();
    return copyPath.toUtf8() + '\n' + QByteArray::number(takenMs) + '\n';
}

bool TLSaveRescue::writeMark(const QString &folder, const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    // Written aside and renamed: a mark is whole or absent.
    const QString path = markOf(folder);
    const QString partial = path + QLatin1String(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    if (!written || ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

void TLSaveRescue::unmark(const QString &folder) { QFile::remove(markOf(folder)); }

int TLSaveRescue::rescueAbandoned()
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return 0;
    int written = 0;
    const QDir dir(area);
    for (const QFileInfo &info : dir.entryInfoList({ QLatin1String("*") + markSuffix }, QDir::Files | QDir::Hidden)) {
        const QString markPath = info.absoluteFilePath();
        QFile file(markPath);
        QByteArray text;
        if (!info.isSymLink() && info.size() <= MaxMarkBytes && file.open(QIODevice::ReadOnly))
            text = file.read(MaxMarkBytes);
        file.close();
        const QList<QByteArray> lines = text.split('\n');
        const QString copy = QString::fromUtf8(lines.value(0));
        bool number = false;
        const qint64 takenMs = lines.value(1).toLongLong(&number);
        const QString folder = markPath.chopped(markSuffix.size());
        if (number && isRecoveryCopy(copy) && partsWhole(folder)
            && TLZip::zip(rescuedPath(copy, takenMs), QDir(folder)))
            ++written;
        // Only now: a start killed while it packs leaves the mark to the next one.
        QFile::remove(markPath);
    }
    return written;
}
