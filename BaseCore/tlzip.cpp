#include "tlzip.h"

#include "tllargepages.h"

#include "tlsavejournal.h"

#include <KArchive>
#include <KArchiveDirectory>
#include <KArchiveFile>
#include <KZip>
#include <KZipFileEntry>

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScopedPointer>
#include <QTemporaryFile>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {
const qint64 ChunkSize = 64 * 1024;
// The archive is written without zip64 records, so no member may reach 4 GiB.
const qint64 MaxMemberSize = qint64(0xFFFFFFFEu);

// Keeps errno: a save that failed reads the system's reason after its warning is out.
void warn(const QString &text)
{
    const int error = errno;
    qWarning().noquote() << text;
    errno = error;
}

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool lstatPath(const QString &path, struct stat &st) { return ::lstat(native(path).constData(), &st) == 0; }

QDateTime fileTime(time_t seconds) { return QDateTime::fromSecsSinceEpoch(qint64(seconds)); }

// ---- packing ----

bool addFile(KZip &archive, const QString &path, const QString &name)
{
    // No link is followed and nothing but a plain file is read (a pipe would block).
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxMemberSize)
        return false;
    const qint64 size = qint64(st.st_size);
    const QDateTime mtime = fileTime(st.st_mtime);
    if (!archive.prepareWriting(name, QString(), QString(), size, 0100644, fileTime(st.st_atime), mtime, mtime))
        return false;
    QByteArray buffer(int(ChunkSize), Qt::Uninitialized);
    qint64 written = 0;
    bool ok = true;
    while (ok) {
        const qint64 n = file.read(buffer.data(), ChunkSize);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        written += n;
        ok = written <= size && archive.writeData(buffer.constData(), n);
    }
    // A file that changed size while read is not what the folder held.
    return archive.finishWriting(written) && ok && written == size;
}

// KZip stores names as UTF-8 but leaves the general-purpose flag that says so unset, so
// other readers would take a non-ASCII name for code page 437. Sets the flag in the
// central directory and the local headers of our own, just written archive.
bool markUtf8Names(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - (22 + 0xFFFF));
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.read(size - tailStart);
    const int end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > tail.size())
        return false;
    const auto u16
        = [](const QByteArray &b, int at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; };
    const auto u32 = [&u16](const QByteArray &b, int at) { return u16(b, at) | u16(b, at + 2) << 16; };
    const qint64 directorySize = u32(tail, end + 12);
    const qint64 directoryStart = u32(tail, end + 16);
    if (directoryStart + directorySize > tailStart + end || !file.seek(directoryStart))
        return false;
    QByteArray directory = file.read(directorySize);
    if (directory.size() != directorySize)
        return false;
    bool changed = false;
    for (int at = 0; at + 46 <= directory.size();) {
        if (!directory.mid(at, 4).startsWith(QByteArray("PK\x01\x02", 4)))
            return false;
        const int nameLength = int(u16(directory, at + 28));
        const int recordLength = 46 + nameLength + int(u16(directory, at + 30)) + int(u16(directory, at + 32));
        if (at + recordLength > directory.size())
            return false;
        const QByteArray name = directory.mid(at + 46, nameLength);
        const bool ascii = std::all_of(name.cbegin(), name.cend(), [](char c) { return quint8(c) < 0x80; });
        if (!ascii) {
            directory[at + 9] = char(quint8(directory[at + 9]) | 0x08);
            const qint64 local = u32(directory, at + 42);
            char flags[2];
            if (!file.seek(local + 7) || file.read(flags, 1) != 1)
                return false;
            flags[0] = char(quint8(flags[0]) | 0x08);
            if (!file.seek(local + 7) || file.write(flags, 1) != 1)
                return false;
            changed = true;
        }
        at += recordLength;
    }
    if (changed && (!file.seek(directoryStart) || file.write(directory) != directory.size()))
        return false;
    return file.flush();
}

// How many members of the archive's central directory carry `name`. The archive
// reader keeps the first of several silently while other tools take the last, so a
// name given twice makes the archive mean different things to different readers.
int memberCount(const QString &zipPath, const QString &name)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - (22 + 0xFFFF));
    if (!file.seek(tailStart))
        return 0;
    const QByteArray tail = file.read(size - tailStart);
    const int end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > tail.size())
        return 0;
    const auto u16
        = [](const QByteArray &b, int at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; };
    const auto u32 = [&u16](const QByteArray &b, int at) { return u16(b, at) | u16(b, at + 2) << 16; };
    const qint64 directorySize = u32(tail, end + 12);
    const qint64 directoryStart = u32(tail, end + 16);
    if (directorySize > MaxMemberSize || directoryStart + directorySize > size || !file.seek(directoryStart))
        return 0;
    const QByteArray directory = file.read(directorySize);
    const QByteArray wanted = name.toUtf8();
    int count = 0;
    for (int at = 0; at + 46 <= directory.size();) {
        if (!directory.mid(at, 4).startsWith(QByteArray("PK\x01\x02", 4)))
            break;
        const int nameLength = int(u16(directory, at + 28));
        if (at + 46 + nameLength > directory.size())
            break;
        if (directory.mid(at + 46, nameLength) == wanted)
            ++count;
        at += 46 + nameLength + int(u16(directory, at + 30)) + int(u16(directory, at + 32));
    }
    return count;
}

// Unlike a QDir listing, tells an unreadable folder from an empty one.
bool listFolder(const QString &folder, QStringList &names)
{
    DIR *dir = ::opendir(native(folder).constData());
    if (!dir)
        return false;
    errno = 0;
    while (const dirent *item = ::readdir(dir)) {
        const QString name = QFile::decodeName(item->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
        errno = 0;
    }
    const bool ok = errno == 0;
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return ok;
}

bool addFolderContent(KZip &archive, const QString &root, const QString &skipped)
{
    // Folders in breadth-first order, each one's items by name, for a stable archive.
    QStringList folders { QString() };
    for (int i = 0; i < folders.size(); ++i) {
        const QString relative = folders.at(i);
        const QString folder = relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
        QStringList names;
        if (!listFolder(folder, names)) {
            warn(QStringLiteral("Cannot open ") + folder);
            return false;
        }
        if (names.isEmpty() && !relative.isEmpty() && !archive.writeDir(relative, QString(), QString(), 040755)) {
            warn(QStringLiteral("Cannot add ") + folder);
            return false;
        }
        for (const QString &name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            const QString entry = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            if (path == skipped)
                continue;
            struct stat st;
            if (!lstatPath(path, st)) {
                warn(QStringLiteral("Cannot add ") + path);
                return false;
            }
            if (S_ISDIR(st.st_mode)) {
                folders.append(entry);
            } else if (!addFile(archive, path, entry)) {
                warn(QStringLiteral("Cannot add ") + path);
                return false;
            }
        }
    }
    return true;
}

// ---- unpacking ----

struct Planned
{
    QString path; // relative to the target, '/'-separated
    const KArchiveFile *file = nullptr; // null for a folder
};

bool safeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool plainFile(const KArchiveFile *file, const QString &path)
{
    if (!file->symLinkTarget().isEmpty())
        return false;
    const mode_t type = file->permissions() & S_IFMT;
    if (type != 0 && type != S_IFREG)
        return false;
    if (file->size() < 0)
        return false;
    // The tree drops a leading "/" and folds "a/../"; the stored name must need neither.
    if (const auto *zipEntry = dynamic_cast<const KZipFileEntry *>(file)) {
        if (QDir::cleanPath(zipEntry->path()) != path)
            return false;
    }
    return true;
}

// Checks the whole archive before anything is written.
bool plan(const KArchiveDirectory *root, QVector<Planned> &items)
{
    struct Pending
    {
        const KArchiveDirectory *dir;
        QString path;
    };
    QVector<Pending> pending { { root, QString() } };
    qint64 total = 0;
    for (int i = 0; i < pending.size(); ++i) {
        const Pending current = pending.at(i);
        const QStringList names = current.dir->entries();
        for (const QString &name : names) {
            if (!safeName(name))
                return false;
            if (items.size() >= TLZip::MaxEntries)
                return false;
            const KArchiveEntry *entry = current.dir->entry(name);
            if (!entry)
                return false;
            const QString path = current.path.isEmpty() ? name : current.path + QLatin1Char('/') + name;
            if (entry->isDirectory()) {
                if (!entry->symLinkTarget().isEmpty())
                    return false;
                pending.append({ static_cast<const KArchiveDirectory *>(entry), path });
                items.append({ path, nullptr });
            } else if (entry->isFile()) {
                const auto *file = static_cast<const KArchiveFile *>(entry);
                if (!plainFile(file, path))
                    return false;
                // Text and pictures shrink a few dozen times at most; a member that
                // would grow far more than that is built to fill the disk.
                const auto *zipEntry = dynamic_cast<const KZipFileEntry *>(file);
                if (zipEntry && file->size() > TLZip::RatioCheckedSize
                    && file->size() / TLZip::MaxRatio > zipEntry->compressedSize())
                    return false;
                total += file->size();
                if (total > TLZip::MaxTotalSize)
                    return false;
                items.append({ path, file });
            } else {
                return false;
            }
        }
    }
    return true;
}

bool writeMember(const KArchiveFile *member, int fd)
{
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QScopedPointer<QIODevice> in(member->createDevice());
    if (!in || !in->isOpen())
        return false;
    const qint64 size = member->size();
    QByteArray buffer(int(ChunkSize), Qt::Uninitialized);
    qint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        // Ask for one byte more than is left, so data beyond the stated size shows.
        const qint64 n = in->read(buffer.data(), qMin(ChunkSize, size - written + 1));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        written += n;
        if (written > size || out.write(buffer.constData(), n) != n)
            return false;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer.constData()), uInt(n));
    }
    if (written != size)
        return false;
    if (const auto *zipEntry = dynamic_cast<const KZipFileEntry *>(member)) {
        if ((crc & 0xffffffffUL) != (zipEntry->crc32() & 0xffffffffUL))
            return false;
    }
    if (!out.flush())
        return false;
    out.close();
    return out.error() == QFileDevice::NoError;
}

// Watches the bytes of an XML part as they are inflated.
class XmlStart
{
public:
    // `packed`: the part's size in the archive.
    explicit XmlStart(qint64 packed)
        : m_allowed(TLZip::XmlBytesFloor + qMax<qint64>(packed, 0) * TLZip::XmlBytesPerPackedByte)
    {
    }

    // Whether the bytes were refused for being more than their elements can need.
    bool tooLarge() const { return m_tooLarge; }

    // False as soon as the bytes so far cannot begin an XML document, or are more than
    // the elements among them can need (see TLZip::XmlBytesPerElement).
    bool accept(const char *data, qint64 size)
    {
        m_seen += size;
        if (!countElements(data, size)) {
            m_tooLarge = true;
            return false;
        }
        if (m_wide)
            return true;
        qint64 i = 0;
        if (!m_started && size > 0) {
            m_started = true;
            const QByteArray head = QByteArray::fromRawData(data, int(qMin<qint64>(size, 3)));
            // UTF-16 text holds NUL bytes of its own: the parser judges it.
            if (head.startsWith("\xfe\xff") || head.startsWith("\xff\xfe") || head.startsWith(QByteArray("\0<", 2))
                || head.startsWith(QByteArray("<\0", 2))) {
                m_wide = true;
                return true;
            }
            if (head.startsWith("\xef\xbb\xbf"))
                i = 3;
        }
        for (; i < size; ++i) {
            const char c = data[i];
            if (c == 0)
                return false;
            if (!m_markup) {
                if (c == '<')
                    m_markup = true;
                else if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                    return false;
            }
        }
        return true;
    }

private:
    // Start tags are a '<' before anything but '/', '!' or '?': a comment, a text or a
    // value of any length holds none. In a wide encoding every '<' byte counts.
    bool countElements(const char *data, qint64 size)
    {
        for (const char *p = data, *end = data + size; p < end; ++p) {
            p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (!p)
                break;
            const char next = p + 1 < end ? p[1] : 'x';
            if (m_wide || (next != '/' && next != '!' && next != '?'))
                m_allowed += TLZip::XmlBytesPerElement;
        }
        return m_seen <= m_allowed;
    }

    bool m_started = false;
    bool m_markup = false;
    bool m_wide = false;
    bool m_tooLarge = false;
    qint64 m_seen = 0;
    qint64 m_allowed;
};

// The member named `name` if it is a file under a plain name ("folder/file"), else null.
const KArchiveFile *namedFile(const KZip &archive, const QString &name)
{
    const KArchiveEntry *entry = archive.directory()->entry(name);
    if (!entry || !entry->isFile() || name != QDir::cleanPath(name) || name.startsWith(QLatin1Char('/')))
        return nullptr;
    return static_cast<const KArchiveFile *>(entry);
}

// One member's bytes as they are inflated, each piece checked as it comes (by `xml`, when
// given) and the whole at its end: its stated size and its checksum.
class MemberReader
{
public:
    MemberReader(const KArchiveFile *member, XmlStart *xml)
        : m_member(member)
        , m_zipped(dynamic_cast<const KZipFileEntry *>(member))
        , m_xml(xml)
        , m_size(member->size())
    {
    }

    // False for a member larger than `maxSize` (or than one read can hold), or unreadable.
    bool open(qint64 maxSize)
    {
        if (m_size < 0 || m_size > maxSize || m_size >= qint64(INT_MAX))
            return false;
        m_in.reset(m_member->createDevice());
        return m_in && m_in->isOpen();
    }

    qint64 size() const { return m_size; }
    bool ended() const { return m_ended; }
    bool failed() const { return m_failed; }

    // Fills up to `most` bytes at `to`, never past the stated size: how many, 0 at the end
    // once the member checked out whole, -1 on any fault.
    qint64 read(char *to, qint64 most)
    {
        if (m_failed)
            return -1;
        if (m_ended)
            return 0;
        // At the stated size one byte more is asked for, so data beyond it shows.
        char spare;
        const qint64 wanted = qMin(most, m_size - m_done);
        const qint64 n = wanted > 0 ? m_in->read(to, wanted) : m_in->read(&spare, 1);
        if (n < 0 || (wanted == 0 && n > 0) || (n > 0 && m_xml && !m_xml->accept(to, n)))
            return fail();
        if (n == 0) {
            m_ended = true;
            if (m_done != m_size || (m_zipped && (m_crc & 0xffffffffUL) != (m_zipped->crc32() & 0xffffffffUL)))
                return fail();
            return 0;
        }
        m_crc = crc32(m_crc, reinterpret_cast<const Bytef *>(to), uInt(n));
        m_done += n;
        return n;
    }

private:
    qint64 fail()
    {
        m_failed = true;
        return -1;
    }

    const KArchiveFile *const m_member;
    const KZipFileEntry *const m_zipped;
    XmlStart *const m_xml;
    const qint64 m_size;
    QScopedPointer<QIODevice> m_in;
    uLong m_crc = crc32(0L, Z_NULL, 0);
    qint64 m_done = 0;
    bool m_ended = false;
    bool m_failed = false;
};

bool readMember(const KArchiveFile *member, qint64 maxSize, QByteArray &bytes, XmlStart *xml = nullptr)
{
    MemberReader reader(member, xml);
    if (!reader.open(maxSize))
        return false;
    const qint64 size = reader.size();
    // An XML part is judged by its first bytes before room is taken for all of it: a small
    // archive can claim a part of a hundred megabytes that is nothing but NUL bytes.
    bytes.resize(int(xml ? qMin(ChunkSize, size) : size));
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size() && bytes.size() < size) {
            bytes.resize(int(size));
            TLLargePages::advise(bytes.data() + done, size_t(size - done));
        }
        char *to = bytes.data() + done;
        const qint64 wanted = qMin(ChunkSize, qint64(bytes.size()) - done);
        // Only what this read is to fill: the stated size may be a lie.
        TLLargePages::populate(to, size_t(wanted));
        const qint64 n = reader.read(to, wanted);
        if (n <= 0)
            return n == 0;
        done += n;
    }
}

class Extraction
{
public:
    explicit Extraction(const QString &base)
        : m_base(base)
    {
    }

    bool makeFolder(const QString &relative)
    {
        const QString path = m_base + QLatin1Char('/') + relative;
        struct stat st;
        if (lstatPath(path, st))
            return S_ISDIR(st.st_mode); // a link standing there could lead anywhere
        if (errno != ENOENT || ::mkdir(native(path).constData(), 0777) != 0)
            return false;
        m_folders.append(path);
        return true;
    }

    bool makeFile(const QString &relative, const KArchiveFile *member)
    {
        const QString path = m_base + QLatin1Char('/') + relative;
        struct stat st;
        const bool existed = lstatPath(path, st);
        if (existed && !S_ISREG(st.st_mode))
            return false;
        if (!existed && errno != ENOENT)
            return false;
        const int fd = ::open(
            native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (fd < 0)
            return false;
        if (!existed)
            m_files.append(path);
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        return writeMember(member, fd);
    }

    // Takes away what this extraction made, newest first.
    void undo()
    {
        for (const QString &file : qAsConst(m_files))
            ::unlink(native(file).constData());
        for (int i = m_folders.size() - 1; i >= 0; --i)
            ::rmdir(native(m_folders.at(i)).constData());
    }

private:
    QString m_base;
    QStringList m_files;
    QStringList m_folders;
};
} // namespace

bool TLZip::zip(const QString &zipPath, const QDir &folder, int *error, const std::function<int()> &beforeReplace)
{
    // What stopped the save, for the message that tells the user: the system's error number
    // of the failed step, read before anything else can change it.
    const auto fail = [&](int code, const QString &what) {
        if (error)
            *error = code != 0 ? code : EIO;
        warn(what);
        return false;
    };
    // A link at the target is kept: the archive replaces the file it points to.
    QFileInfo target(zipPath);
    if (target.isSymLink() && !target.canonicalFilePath().isEmpty())
        target = QFileInfo(target.canonicalFilePath());
    const QString finalPath = target.absoluteFilePath();
    if (zipPath.isEmpty())
        return fail(ENOENT, QStringLiteral("Cannot create ") + zipPath);
    if (target.isDir())
        return fail(EISDIR, QStringLiteral("Cannot create ") + zipPath);
    // The system says why the file may not be written: no permission, or a file system
    // mounted read-only, which no change of permission mends.
    if (target.exists() && ::access(native(finalPath).constData(), W_OK) != 0)
        return fail(errno == EROFS ? EROFS : EACCES, QStringLiteral("Cannot create ") + zipPath);
    const QString root = QDir::cleanPath(folder.absolutePath());
    struct stat st;
    if (::stat(native(root).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fail(errno, QStringLiteral("Cannot open ") + root);

    // The archive grows in a save file beside the target and replaces it only when complete.
    QTemporaryFile saveFile(TLSaveJournal::partialTemplate(target.absolutePath(), target.fileName()));
    errno = 0;
    if (!saveFile.open())
        return fail(errno, QStringLiteral("Cannot create ") + zipPath);
    const QString savePath = saveFile.fileName();
    const TLSaveJournal journal(savePath);
    // A write that failed leaves its reason in errno; a full disk is also told by the file.
    const auto writeError = [&saveFile](int code) {
        if (code == 0 && saveFile.error() == QFileDevice::ResourceError)
            return ENOSPC;
        return code;
    };
    bool ok = false;
    int code = 0;
    {
        KZip archive(&saveFile);
        errno = 0;
        if (!archive.open(QIODevice::WriteOnly))
            return fail(writeError(errno), QStringLiteral("Cannot create ") + zipPath);
        ok = addFolderContent(archive, root, QFileInfo(savePath).absoluteFilePath());
        code = ok ? 0 : errno;
        errno = 0;
        const bool closed = archive.close();
        if (ok && !closed)
            code = errno;
        ok = closed && ok;
    }
    if (ok && saveFile.error() != QFileDevice::NoError) {
        ok = false;
        code = errno;
    }
    if (!ok)
        return fail(writeError(code), QStringLiteral("Cannot create ") + zipPath);
    // Durable before it takes the target's name; a replaced target keeps its permissions.
    errno = 0;
    ok = saveFile.open() && markUtf8Names(saveFile) && saveFile.flush();
    code = errno;
    saveFile.close();
    if (!ok)
        return fail(writeError(code), QStringLiteral("Cannot create ") + zipPath);
    if (beforeReplace) {
        if (const int refused = beforeReplace()) {
            if (error)
                *error = refused;
            warn(QStringLiteral("Not replaced: ") + zipPath);
            return false;
        }
    }
    if (!TLSaveJournal::commitPartial(savePath, finalPath, &code))
        return fail(code, QStringLiteral("Cannot create ") + zipPath);
    saveFile.setAutoRemove(false);
    return true;
}

bool TLZip::unZip(const QString &zipPath, QString &folder)
{
    // Only a plain file is handed to the archive reader: a pipe would block it for ever.
    const QFileInfo source(zipPath);
    KZip archive(zipPath);
    if (!source.isFile() || !archive.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("Cannot open ") + zipPath);
        warn(QStringLiteral("Is it a valid zip file?"));
        return false;
    }
    QVector<Planned> items;
    if (folder.isEmpty() || !plan(archive.directory(), items)) {
        warn(QStringLiteral("Cannot extract ") + zipPath);
        return false;
    }
    // Folders made here for the target go again on failure, deepest first.
    QStringList madeFolders;
    for (QString missing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); !QFileInfo::exists(missing);
         missing = QFileInfo(missing).path())
        madeFolders.append(missing);
    if (!QDir().mkpath(folder)) {
        warn(QStringLiteral("Cannot create ") + folder);
        return false;
    }
    const QString base = QFileInfo(folder).canonicalFilePath();
    Extraction extraction(base);
    bool ok = !base.isEmpty();
    for (const Planned &item : qAsConst(items)) {
        ok = ok && (item.file ? extraction.makeFile(item.path, item.file) : extraction.makeFolder(item.path));
        if (!ok)
            break;
    }
    archive.close();
    if (!ok) {
        extraction.undo();
        for (const QString &made : qAsConst(madeFolders))
            ::rmdir(native(made).constData());
        warn(QStringLiteral("Cannot extract ") + zipPath);
    }
    return ok;
}

bool TLZip::readEntry(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes)
{
    return readPart(zipPath, name, maxSize, bytes, false);
}

bool TLZip::hasEntry(const QString &zipPath, const QString &name)
{
    KZip archive(zipPath);
    if (!QFileInfo(zipPath).isFile() || !archive.open(QIODevice::ReadOnly))
        return false;
    const bool found = archive.directory()->entry(name) != nullptr;
    archive.close();
    return found;
}

bool TLZip::readXmlEntry(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes)
{
    return readPart(zipPath, name, maxSize, bytes, true);
}

bool TLZip::readXmlEntry(
    const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, std::shared_ptr<void> *digested)
{
    return readPart(zipPath, name, maxSize, bytes, true, digested);
}

bool TLZip::readPart(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool xml,
    std::shared_ptr<void> *digested)
{
    bool ok = false;
    if (digested)
        digested->reset();
    if (xml && takePrefetched(zipPath, name, maxSize, bytes, ok, digested))
        return ok;
    return readFromArchive(zipPath, name, maxSize, bytes, xml);
}

namespace {
thread_local TLZip::XmlRefusal s_lastXmlRefusal = TLZip::XmlRefusal::None;
} // namespace

bool TLZip::lastXmlPartTooLarge() { return s_lastXmlRefusal == XmlRefusal::PastElements; }

bool TLZip::lastXmlPartOverSize() { return s_lastXmlRefusal == XmlRefusal::PastSize; }

TLZip::XmlRefusal TLZip::lastXmlRefusal() { return s_lastXmlRefusal; }

void TLZip::setLastXmlRefusal(XmlRefusal refusal) { s_lastXmlRefusal = refusal; }

bool TLZip::readFromArchive(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool xml)
{
    bytes.clear();
    setLastXmlRefusal(XmlRefusal::None);
    const QFileInfo source(zipPath);
    KZip archive(zipPath);
    if (!source.isFile() || !archive.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("Cannot open ") + zipPath);
        warn(QStringLiteral("Is it a valid zip file?"));
        return false;
    }
    const KArchiveFile *file = namedFile(archive, name);
    bool ok = file != nullptr;
    if (ok) {
        const auto *zipped = dynamic_cast<const KZipFileEntry *>(file);
        XmlStart start(zipped ? zipped->compressedSize() : file->size());
        ok = plainFile(file, name) && memberCount(zipPath, name) <= 1
            && readMember(file, maxSize, bytes, xml ? &start : nullptr);
        // A part larger than the reader takes at all, whatever its elements, says so too.
        const qint64 size = file->size();
        if (xml && (size > maxSize || size >= qint64(INT_MAX)))
            setLastXmlRefusal(XmlRefusal::PastSize);
        else if (start.tooLarge())
            setLastXmlRefusal(XmlRefusal::PastElements);
    }
    archive.close();
    if (!ok) {
        bytes.clear();
        warn(QStringLiteral("Cannot read ") + name + QStringLiteral(" in ") + zipPath);
    }
    return ok;
}

std::shared_ptr<void> TLZip::digestXmlEntry(
    const QString &zipPath, const QString &name, qint64 maxSize, const StreamDigest &digest)
{
    const QFileInfo source(zipPath);
    KZip archive(zipPath);
    if (!digest || !source.isFile() || !archive.open(QIODevice::ReadOnly))
        return nullptr;
    const KArchiveFile *file = namedFile(archive, name);
    if (!file || !plainFile(file, name) || memberCount(zipPath, name) > 1)
        return nullptr;
    const auto *zipped = dynamic_cast<const KZipFileEntry *>(file);
    XmlStart start(zipped ? zipped->compressedSize() : file->size());
    MemberReader reader(file, &start);
    if (!reader.open(maxSize))
        return nullptr;
    std::shared_ptr<void> digested = digest([&reader](char *to, qint64 most) { return reader.read(to, most); });
    // What the digest left unread still counts: the part must be whole.
    if (digested && !reader.ended()) {
        QByteArray rest(int(ChunkSize), Qt::Uninitialized);
        qint64 n;
        while ((n = reader.read(rest.data(), rest.size())) > 0) { }
        if (n < 0)
            digested.reset();
    }
    if (reader.failed())
        digested.reset();
    archive.close();
    return digested;
}
