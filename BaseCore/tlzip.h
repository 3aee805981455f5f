#ifndef TLZIP_H
#define TLZIP_H

#include "tlbasecore_export.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

// Packs a folder into a zip archive and unpacks one into a folder: the program's
// packages (.tlpx) and the Office parts (.xlsx, .docx).
class TLBASECORE_EXPORT TLZip
{
public:
    // Writes the whole content of `folder` (not the folder itself) to a new archive at
    // `zipPath`. False when the archive cannot be made or any item cannot be added; a file
    // already at `zipPath` is replaced only by a complete archive. `error`, when given, gets
    // the system's error number of the step that failed (ENOSPC, EACCES, ENOENT ...), or
    // EIO when the system gave none. `beforeReplace`, when given, is asked once the archive is
    // complete, just before it takes the target's place: a non-zero answer stops the save with
    // that reason, the target untouched.
    static bool zip(const QString &zipPath, const QDir &folder, int *error = nullptr,
        const std::function<int()> &beforeReplace = std::function<int()>());
    // Extracts the archive into `folder` (made when missing; the text is not changed).
    // Archives come from anywhere: only plain files and folders are made, all inside
    // `folder`, within the limits below; false on any failure, and what this call made
    // is taken away again.
    static bool unZip(const QString &zipPath, QString &folder);
    // Reads the one plain-file member `name` ("folder/file") into `bytes` without writing
    // anything anywhere; the rest of the archive is not looked at. False when the archive
    // cannot be read, the member is missing, holds more than `maxSize` bytes or does not
    // match its checksum; `bytes` is then empty.
    static bool readEntry(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes);
    // True when the archive can be opened and holds a member `name`, of any kind: tells a
    // part that is missing from one that cannot be read.
    static bool hasEntry(const QString &zipPath, const QString &name);
    // As readEntry, for an XML part: refused at the first bytes that cannot be XML text
    // (anything but markup first, or a NUL byte in 8-bit text) without inflating the
    // rest, so a small archive cannot make its reader inflate a huge part for nothing.
    static bool readXmlEntry(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes);
    // Starts reading the XML part `name` on a worker thread; the next readXmlEntry of the
    // same part with the same limit takes what it read, unless the archive has changed on
    // disk since. A start-up reads the project this way while the window is being built.
    // `digest`, when given, runs on the same worker over the bytes read, and what it gives is
    // handed over with them: a start-up also parses the part before the window wants it.
    using Digest = std::function<std::shared_ptr<void>(const QByteArray &)>;
    // A part's bytes as they come (see digestXmlEntry), and what digests them.
    using Source = std::function<qint64(char *to, qint64 most)>;
    using StreamDigest = std::function<std::shared_ptr<void>(const Source &more)>;
    // With `streamDigest`, the worker first digests the part as it is inflated
    // (digestXmlEntry): only when that gives nothing is the part read whole for `digest`.
    static void prefetchXmlEntry(const QString &zipPath, const QString &name, qint64 maxSize, Digest digest = {},
        StreamDigest streamDigest = {});
    // As readXmlEntry; `digested` gets the digest's result of a prefetch taken (null if none).
    static bool readXmlEntry(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes,
        std::shared_ptr<void> *digested);

    // The XML part `name` handed to `digest` as it is inflated, a piece at a time, with the
    // checks readXmlEntry makes: the part is never held whole. `more` fills up to `most`
    // bytes at `to` and gives how many, 0 at the end, -1 when the part fails a check. What
    // `digest` gives once the part was read to its end, whole and matching its checksum;
    // null otherwise, and the caller reads the part whole, which says why it fails.
    static std::shared_ptr<void> digestXmlEntry(
        const QString &zipPath, const QString &name, qint64 maxSize, const StreamDigest &digest);
    // Whether a prefetch of this part waits to be taken by readXmlEntry.
    static bool prefetched(const QString &zipPath, const QString &name, qint64 maxSize);

    // The largest member one read can hold: what fits in one QByteArray, with room to spare.
    static constexpr qint64 MaxPartSize = qint64(2047) * 1024 * 1024;
    static const int MaxEntries = 65536;
    static const qint64 MaxTotalSize = qint64(2) * 1024 * 1024 * 1024;
    // Members above this size may inflate to at most MaxRatio times their stored size.
    static const qint64 RatioCheckedSize = qint64(1024) * 1024;
    static const int MaxRatio = 256;
    // What an XML part may unpack to: 64 MiB, 16 bytes for each byte it is packed in (a
    // picture's base64 or long texts of little repetition) and 64 KiB for each element in it
    // (a task's notes, a long cell text). A part of comments, blanks or one endless text
    // packs up to a thousand times: 9 MB of such a package part unpacked to 2 GB, read for
    // 40 s, where a plan of its few elements needs next to nothing. It is refused as soon
    // as its bytes pass the bound, before the rest is unpacked.
    // Whether the last XML part this thread read was refused for unpacking to more than the
    // bound below (or the prefetch it took was).
    static bool lastXmlPartTooLarge();
    // Whether it was refused for being larger than the most the reader was asked to take.
    static bool lastXmlPartOverSize();
    enum class XmlRefusal
    {
        None,
        PastElements,
        PastSize
    };
    static XmlRefusal lastXmlRefusal();
    static constexpr qint64 XmlBytesFloor = qint64(64) * 1024 * 1024;
    static constexpr qint64 XmlBytesPerPackedByte = 16;
    static constexpr qint64 XmlBytesPerElement = 64 * 1024;

private:
    static void setLastXmlRefusal(XmlRefusal refusal);
    static bool readPart(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool xml,
        std::shared_ptr<void> *digested = nullptr);
    static bool readFromArchive(
        const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool xml);
    // True when a prefetch of this part was taken; `ok` and `bytes` are then its result.
    static bool takePrefetched(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool &ok,
        std::shared_ptr<void> *digested);
};

#endif
