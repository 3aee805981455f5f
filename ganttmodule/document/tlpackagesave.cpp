// A package written aside: the plan taken from the document at once, its parts laid out in a
// private folder and packed into an archive that replaces the target only when complete, on a
// thread that reads nothing of the document.
#include "document/tlpackagesave.h"

#include "document/actionmanager.h"
#include "document/savepacking.h"
#include "document/tldocument.h"
#include "document/tldocumentpart_p.h"
#include "document/tlsaveguard.h"
#include "document/tlsaverescue.h"

#include "runinglog.h"
#include "tlallocationprobe.h"
#include "tlfilepathmanager.h"
#include "tltemporarydir.h"
#include "tlzip.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <cerrno>
#include <new>

namespace {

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

// The system's error number of a failed write, 0 when it was written.
int writePart(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return errno != 0 ? errno : EIO;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int code = errno;
    file.close();
    if (written && file.error() == QFile::NoError)
        return 0;
    if (code == 0 && file.error() == QFile::ResourceError)
        return ENOSPC;
    return code != 0 ? code : EIO;
}

// What writing and packing the parts gave: the error number of the step that failed, or one of
// TLDocument's Save... reasons, and whether it failed in the private work area.
struct PackageWritten
{
    int error = 0;
    bool inWorkArea = false;
    qint64 partSize = 0;
};

// What the target looked like when the plan was taken: another writer's file put there
// since (another window saving the same project, say) is not replaced unseen.
struct TargetStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;

    static TargetStamp of(const QString &path)
    {
        TargetStamp stamp;
        struct stat st;
        // Through a link, as the archive replaces the file a link points to.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            stamp.exists = true;
            stamp.device = st.st_dev;
            stamp.inode = st.st_ino;
            stamp.size = st.st_size;
            stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        }
        return stamp;
    }
    bool operator==(const TargetStamp &o) const
    {
        return exists == o.exists
            && (!exists || (device == o.device && inode == o.inode && size == o.size && modified == o.modified));
    }
};

// The parts laid out in the work folder. Reads only the part taken from the document, never
// the document: it runs aside.
PackageWritten layOutParts(const QString &folder, const TLDocumentPart &part)
{
    PackageWritten out;
    // The parts are laid out in the private work area first: a failure there is that
    // area's, not the target's (a full /tmp, say). No "media" folder: nothing is stored in
    // it, and the zip would keep it as an entry.
    QDir dir(folder);
    dir.mkpath(QStringLiteral("page"));
    dir.mkpath(QStringLiteral("rels"));
    out.inWorkArea = true;
    if ((out.error = writePart(folder + QLatin1String("page/page.xml"), emptyPart(QStringLiteral("Page")))))
        return out;
    if ((out.error
            = writePart(folder + QLatin1String("rels/page_rels.xml"), emptyPart(QStringLiteral("Relationships")))))
        return out;
    const TLDocumentPartWritten written = writeDocumentPartFile(part, folder + QLatin1String("document.xml"));
    if (written.opened)
        out.partSize = written.size;
    if ((out.error = documentPartError(written))) {
        out.inWorkArea = out.error > 0;
        return out;
    }
    out.inWorkArea = false;
    return out;
}

// The parts laid out in `folder`, packed into an archive beside the target that replaces it
// only once complete, and only if the target is still what it was when the plan was taken.
// Packing a large plan takes most of a second (deflate).
void packParts(const QString &folder, const QString &path, const TargetStamp &target, PackageWritten *out)
{
    int code = 0;
    const auto unchanged = [&path, &target] {
        SavePacking::beforeReplace(path);
        // A target removed meanwhile holds nothing to lose, as the check at the start sees it.
        const TargetStamp now = TargetStamp::of(path);
        return !now.exists || now == target ? 0 : int(TLDocument::SaveChangedOnDisk);
    };
    if (!TLZip::zip(path, QDir(folder), &code, unchanged))
        out->error = code != 0 ? code : EIO;
}

// The writes under way, of every document.
QSet<TLPackageSave *> &runningWrites()
{
    static QSet<TLPackageSave *> writes;
    return writes;
}

} // namespace

struct TLPackageSave::Write
{
    QString path;
    std::unique_ptr<WorkFolder> work;
    QString folder;
    QString area;
    TLDocumentPart part;
    TargetStamp target;
    PackageWritten written;
    // Whether the writer's work ran: a write that never ran wrote nothing.
    bool ran = false;
    // Null when the write ran here, the system having given no thread.
    std::unique_ptr<QThread> thread;
    // The document's recovery copy, which the next start writes from the work folder if the
    // program is killed once the plan was taken (layOutAtGuard); empty for none.
    QString recovery;
    qint64 takenMs = 0;

    // Takes the plan from `doc`, the tasks shared with `history` when given. False, with the
    // reason in *failure, when no private folder could be made.
    bool take(const TLDocument &doc, const QString &targetPath, ActionManager *history, Outcome *failure)
    {
        path = targetPath;
        target = TargetStamp::of(targetPath);
        errno = 0;
        work = std::make_unique<WorkFolder>();
        folder = work->path();
        // A failure in the work area is that area's, not the target's (a full /tmp, say).
        area = QFileInfo(QDir::cleanPath(folder)).path();
        if (folder.isEmpty()) {
            failure->error = errno != 0 ? errno : EIO;
            failure->folder = TLFilePathManager::temporaryArea();
            return false;
        }
        // The plan as it stands now is what the file gets, whatever the window does while it
        // is written (a relayout of the bars, the idle work, the next edit).
        takenMs = QDateTime::currentMSecsSinceEpoch();
        takeDocumentPartOf(doc, part);
        takeTaskCopiesOf(doc, part, history);
        TLAllocationProbe::pass("save.package");
        return true;
    }

    // The writer's work: touches nothing of the document.
    void run()
    {
        try {
            // Worded here: a guard reads nothing of the environment (TLSaveRescue::markText).
            const QByteArray markText
                = recovery.isEmpty() ? QByteArray() : TLSaveRescue::markText(folder, recovery, takenMs);
            if (!layOutAtGuard(markText))
                written = layOutAndMark(markText);
            if (!written.error)
                packParts(folder, path, target, &written);
        } catch (const std::bad_alloc &) {
            written = PackageWritten();
            written.error = TLDocument::SaveOutOfMemory;
        }
        if (!recovery.isEmpty())
            TLSaveRescue::unmark(folder);
        releaseUnsharedCopies(part);
        part.sheet.clear();
        work.reset();
        ran = true;
    }

    // A save with a recovery copy has its plan laid out and its folder marked by a guard: the
    // edits since the last autosave copy are in memory alone until the folder is marked, and
    // a program killed meanwhile leaves that work to the guard, for the next start to pack.
    // False when no guard did it: the writer then does.
    bool layOutAtGuard(const QByteArray &markText)
    {
        if (recovery.isEmpty())
            return false;
        const std::unique_ptr<TLSaveGuard> guard = TLSaveGuard::start([this, &markText] {
            SavePacking::inGuard();
            const PackageWritten laid = layOutAndMark(markText);
            QByteArray report;
            QDataStream out(&report, QIODevice::WriteOnly);
            out << qint32(laid.error) << laid.inWorkArea << qint64(laid.partSize);
            return report;
        });
        QByteArray report;
        if (!guard || !guard->finish(&report))
            return false;
        QDataStream in(report);
        qint32 error = 0;
        bool inWorkArea = false;
        qint64 partSize = 0;
        in >> error >> inWorkArea >> partSize;
        if (in.status() != QDataStream::Ok)
            return false;
        written.error = error;
        written.inWorkArea = inWorkArea;
        written.partSize = partSize;
        return true;
    }

    // The parts laid out and, when whole, the folder marked with `markText` (none if empty).
    PackageWritten layOutAndMark(const QByteArray &markText) const
    {
        PackageWritten laid;
        try {
            laid = layOutParts(folder, part);
        } catch (const std::bad_alloc &) {
            laid = PackageWritten();
            laid.error = TLDocument::SaveOutOfMemory;
        }
        if (laid.error == 0 && !markText.isEmpty())
            TLSaveRescue::writeMark(folder, markText);
        return laid;
    }

    Outcome outcome() const
    {
        Outcome out;
        if (!ran) {
            out.error = EAGAIN;
            return out;
        }
        out.error = written.error;
        out.partSize = written.partSize;
        if (written.error > 0 && written.inWorkArea)
            out.folder = area;
        return out;
    }
};

TLPackageSave::TLPackageSave(TLDocument *doc)
    : QObject(doc)
    , m_doc(doc)
{
}

TLPackageSave::~TLPackageSave()
{
    // A document going away waits for its file: the writer reads only what it was given.
    if (m_write && m_write->thread)
        m_write->thread->wait();
    runningWrites().remove(this);
}

TLPackageSave *TLPackageSave::running(const TLDocument *doc)
{
    for (TLPackageSave *save : qAsConst(runningWrites())) {
        if (save->m_doc == doc && !save->m_copy)
            return save;
    }
    return nullptr;
}

TLPackageSave *TLPackageSave::copying(const TLDocument *doc)
{
    for (TLPackageSave *save : qAsConst(runningWrites())) {
        if (save->m_doc == doc && save->m_copy)
            return save;
    }
    return nullptr;
}

void TLPackageSave::waitForCopies(const TLDocument *doc)
{
    while (TLPackageSave *copy = copying(doc))
        copy->wait();
}

TLPackageSave *TLPackageSave::begin(TLDocument *doc, const QString &path, Outcome *failure, const QString &recovery)
{
    return start(doc, path, failure, false, recovery);
}

TLPackageSave *TLPackageSave::beginCopy(TLDocument *doc, const QString &path, Outcome *failure)
{
    return start(doc, path, failure, true, QString());
}

TLPackageSave *TLPackageSave::start(
    TLDocument *doc, const QString &path, Outcome *failure, bool copy, const QString &recovery)
{
    Outcome ignored;
    if (!failure)
        failure = &ignored;
    *failure = Outcome();
    if (!doc)
        return nullptr;
    if (path.isEmpty()) {
        failure->error = ENOENT;
        return nullptr;
    }
    // Never two writers on one file.
    if (TLPackageSave *under = copy ? copying(doc) : running(doc)) {
        under->followWith(false);
        under->wait();
    }
    // The writes this document made before, unless one is still telling its end.
    for (TLPackageSave *old : doc->findChildren<TLPackageSave *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (old->m_ended && old->m_busy == 0)
            delete old;
    }
    auto write = std::make_unique<Write>();
    try {
        if (!write->take(*doc, path, &doc->m_actionManager, failure))
            return nullptr;
    } catch (const std::bad_alloc &) {
        failure->error = TLDocument::SaveOutOfMemory;
        return nullptr;
    }
    write->recovery = recovery;
    auto *save = new TLPackageSave(doc);
    save->m_path = path;
    save->m_copy = copy;
    save->m_write = std::move(write);
    // The mark stays until the file is whole at its name. A crash once the plan was taken
    // leaves the edits to the recovery, one before to the autosave copy, which goes on being
    // written.
    save->m_modifiedCount = doc->modifiedCount();
    runningWrites().insert(save);
    Write *job = save->m_write.get();
    job->thread.reset(QThread::create([save, job] {
        job->run();
        // Ended on the document's thread, unless wait() ended it first; the call goes with
        // the write if the document goes first.
        QMetaObject::invokeMethod(
            save, [save] { save->end(); }, Qt::QueuedConnection);
    }));
    if (SavePacking::startThread(*job->thread) != 0) {
        // No thread to be had (a process limit, no memory for its stack): the file is written
        // here, the window waiting, and ends as a write aside would.
        job->thread.reset();
        job->run();
        QMetaObject::invokeMethod(
            save, [save] { save->end(); }, Qt::QueuedConnection);
    }
    return save;
}

void TLPackageSave::waitForAll()
{
    // A write's end may begin the save that follows it.
    while (!runningWrites().isEmpty())
        (*runningWrites().begin())->wait();
}

TLPackageSave::Outcome TLPackageSave::writeHere(const TLDocument &doc, const QString &path)
{
    Write write;
    Outcome failure;
    if (!write.take(doc, path, nullptr, &failure))
        return failure;
    SavePacking::runAside([&write] { write.run(); });
    return write.outcome();
}

bool TLPackageSave::wait()
{
    ++m_busy;
    m_waited = true;
    if (!m_ended && m_write && m_write->thread)
        SavePacking::waitAside([this] { return m_ended || m_write->thread->wait(10); });
    end();
    --m_busy;
    return m_outcome.error == 0;
}

void TLPackageSave::end()
{
    if (m_ended || !m_write)
        return;
    ++m_busy;
    if (m_write->thread)
        m_write->thread->wait();
    m_outcome = m_write->outcome();
    // The copies the undo history shares lose this holder here, on the thread that changes them.
    m_write.reset();
    m_ended = true;
    runningWrites().remove(this);
    const bool saved = m_outcome.error == 0;
    if (m_copy) {
        emit finished(saved);
        --m_busy;
        return;
    }
    // A failed write leaves the mark as it is. A finished one clears it unless the document
    // was edited meanwhile: the file lacks that edit. Only a document the file holds whole
    // takes a new name for its autosave copy; else the copy it has stays its recovery.
    if (saved && m_doc->modifiedCount() == m_modifiedCount) {
        m_doc->m_modified = false;
        if (m_doc->m_filePath == m_path)
            m_doc->setFilePath(m_path, QString());
    }
    emit finished(saved);
    --m_busy;
}
